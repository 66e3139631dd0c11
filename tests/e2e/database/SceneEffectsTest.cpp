// The sample's start-up scene with effect objects saved and loaded back, on
// a copy: a first run lets the showcase module add a particle fountain,
// billboards, a billboard chain and a ribbon trail to the scene and the
// recorder save it. A second run starts on the saved scene without the
// showcase, so everything it shows comes from the scene's files, and saves
// it again: both saves write the same Graphics folder, no database error
// is logged, and the window shows the effects moving.

#include "SampleScene.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

namespace
{

using namespace HostRunner;

const char* const StartScene = "/Scenes/Start.scs";

/// The files of a folder and their texts, by name.
std::map<std::string, std::string> FolderTexts(const std::string& folder)
{
    std::map<std::string, std::string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            texts[std::filesystem::relative(entry.path(), folder).string()] = ReadFile(entry.path().string());
    return texts;
}


class SceneEffectsEndToEnd : public SampleScene::CSampleSceneTest
{
protected:
    void SetUp() override
    {
        CSampleSceneTest::SetUp();
        originalSettings = ReadFile(bin + "/Main.ini");
        originalModules = ReadFile(bin + "/modules.cfg");
    }

    /// The copy's modules with `extra` added, its settings with `sections`.
    void Configure(const std::string& extra, const std::string& sections)
    {
        std::string modules = originalModules;
        modules.insert(modules.find("[/modules]"), extra);
        WriteBin("modules.cfg", modules);
        WriteBin("Main.ini", originalSettings + "\n" + sections);
        std::filesystem::remove(bin + "/Recorder.txt");
        std::filesystem::remove(bin + "/Main.log");
    }

    /// Whether the recorder's scene save has run.
    bool SceneSaved() const { return Recorded().find("Post save 0x42") != std::string::npos; }

    std::string originalSettings, originalModules;
};

TEST_F(SceneEffectsEndToEnd, EffectObjectsSavedWithTheSceneComeBackOnTheNextStartAndSaveTheSameFiles)
{
    const std::string graphics = game + "/Scenes/Start/Graphics";
    const std::string recorder = std::string("[recorder]\nScene = ") + StartScene + "\nSceneSaveAfterUpdates = 60\n";
    Configure("TestRecorder\nTestShowcase\n", recorder + "QuitAfterUpdates = 70\n\n[showcase]\nShow=particles billboards\n");
    const HostRun showing = Run();
    ASSERT_EQ("exit code 0", showing.Outcome()) << Diagnostics();
    ASSERT_TRUE(SceneSaved()) << Diagnostics();
    ExpectNoLoadErrors();
    const std::map<std::string, std::string> first = FolderTexts(graphics);
    for (const char* file : {"particles.xml", "billboardsets.xml", "billboardchains.xml", "ribbontrails.xml"})
    {
        ASSERT_EQ(1u, first.count(file)) << file;
        EXPECT_NE(std::string::npos, first.at(file).find("Name=\"Show")) << file << ":\n" << first.at(file);
    }

    // The second start loads the saved scene: the effects come from its files.
    Configure("TestRecorder\n", recorder);
    Window window = 0;
    SGrab before, after;
    const HostRun loading = Run(0, [&] {
        if (window == 0 && (window = FindWindow()) == 0)
            return false;
        if (!SceneSaved())
            return false;
        XRaiseWindow(display, window);
        XFlush(display);
        before = GrabAll(window);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        after = GrabAll(window);
        Close(window);
        return true;
    });
    ASSERT_EQ("exit code 0", loading.Outcome()) << Diagnostics();
    ExpectNoLoadErrors();
    EXPECT_EQ(first, FolderTexts(graphics)) << "the second save wrote another Graphics folder";
    ASSERT_FALSE(after.pixels.empty()) << "the window could not be grabbed";
    EXPECT_GT(before.Differences(after), 100) << "the loaded effects do not move";
    ExpectNormalEnd();
}

}
