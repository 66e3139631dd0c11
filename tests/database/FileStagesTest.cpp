// The stages that keep one file each outside the scene objects: the root
// file, the graphics and physics settings, the sound resources, the
// placeholder files and the script texts.

#include "tests/support/StageSerializer.h"
#include "database/module/DatabaseLog.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <TorvaneApi/Physics.h>
#include <TorvaneApi/Scripting.h>
#include <TorvaneApi/Sound.h>

#include "tests/database/LoggedFolder.h"
#include "tests/support/ProjectFolderScope.h"
#include "tests/support/physics/StubPhysicsInterface.h"
#include "tests/support/sound/StubSoundInterface.h"
#include "tests/support/sound/StubSoundObjects.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using TestSupport::ReadFile;
using Vaultane::CFileSystemDatabaseSerializerInterface;

/// The serializer interface with its run state open to the test.
class CStages : public TestSupport::CStageSerializer
{
public:
    using CFileSystemDatabaseSerializerInterface::commandFlags;
};

/// Physics settings: a "Statistics" group and one row of its own.
class CFakePhysics : public CStubPhysicsInterface
{
public:
    // Both values appear word for word in the expected text of ApplicationSettingsFollowTheMode,
    // the group "Statistics" before the row "Show_debug_objects". Change a name, a value or the
    // order here and that text must change too.
    CFakePhysics()
    {
        AddCollection("Statistics")->AddProperty("Bodies")->SetValue("3");
        AddProperty("Show_debug_objects")->SetValue("False");
        // Not saved: only the load test feeds it.
        AddProperty("Renderer_refuses")->SetSerializable(false);
    }
    void SynchroniseWorlds() override {}
    /// "Renderer_refuses" fails as a renderer does: not with the engine's exception.
    using IPhysicsInterface::SetPropertyValue;
    // Declaring this one overload hides every other SetPropertyValue of the base class by name,
    // which is why the using line stands above it.
    void SetPropertyValue(const std::string& name, const std::string& value,
                          Core::CPropertiesCollection* collection = nullptr) override
    {
        if (name == "Renderer_refuses")
            throw std::runtime_error("refused");
        // The call names the base class on purpose: without the qualifier it would call this
        // override again and never end.
        IPhysicsInterface::SetPropertyValue(name, value, collection);
    }
};

// A sound resource with two rows. "Volume" starts at "1", so the "0.5" that the round trip test
// reads back can only come from the loaded file.
class CFakeResource : public CStubSoundResource
{
public:
    explicit CFakeResource(const std::string& file)
    {
        AddProperty("Filename")->SetValue(file);
        AddProperty("Volume")->SetValue("1");
    }
};

/// Knows "a.wav" and "b.wav"; refuses any other file.
class CFakeSound : public CStubSoundInterface
{
public:
    // The order of the two pushes is the order of the Resource elements in the saved sounds.xml.
    // The list receives plain pointers to members of this fake, so nobody may delete them.
    void SoundResourcesGetAll(std::vector<TorvaneApi::ISoundResource*>& list) override
    {
        list.push_back(&a);
        list.push_back(&b);
    }
    TorvaneApi::ISoundResource* ResourceGet(const std::string& file) override
    {
        if (file == "a.wav")
            return &a;
        if (file == "b.wav")
            return &b;
        // This is the engine's own exception type, in contrast to the std::runtime_error of
        // CFakePhysics. The load of "gone.wav" ends here and has to come out as a log line, with
        // the resources after it still read.
        throw Core::CCoreException(Core::CCoreException::E_ITEM_NOT_FOUND, "Resource not found", "ResourceGet",
                                   "Sound", 0);
    }
    void SourceRemove(TorvaneApi::ISoundSource*) override {}
    void BufferRemove(TorvaneApi::ISoundBuffer*) override {}
    void SoundStreamRemove(TorvaneApi::ISoundStream*) override {}
    void FilterRemove(TorvaneApi::ISoundFilter*) override {}
    void EffectRemove(TorvaneApi::ISoundEffect*) override {}
    void EffectSlotRemove(TorvaneApi::ISoundEffectSlot*) override {}

    // Held by value, so the pointers handed out stay good as long as the fake lives, and a test
    // can look at the rows of b directly after a load.
    CFakeResource a{"a.wav"}, b{"b.wav"};
};

// Puts a name and a plain public string behind either script interface. The tests use it over
// CFakeEventText for the event stage and over IScriptingFileText for the file stage, and set or
// read the text without going through the serializer.
template <class Interface>
class CFakeScript : public Interface
{
public:
    // The base is a template parameter, so SetName is found only through this->; an unqualified
    // call would not compile.
    explicit CFakeScript(const std::string& name) { this->SetName(name); }
    std::string GetScriptText() const override { return text; }
    void SetScriptText(const std::string& value) override { text = value; }
    std::string text;
};

/// A text event that only keeps its text (the serializer asks nothing else).
class CFakeEventText : public TorvaneApi::IScriptingEventText
{
public:
    void SetScriptingText(const std::string& value) override { scriptingText = value; }
    void ParametersSet() override {}
    void ParametersRemove() override {}
    TorvaneApi::IScriptingEvent* Clone() override { return nullptr; }
    void Execute(TorvaneApi::CScriptingError_Struct*) override {}
    void Compile(TorvaneApi::CScriptingError_Struct*) override {}
    void Reload() override {}
    int Run(const char*) override { return 0; }
};

class FileStagesTest : public TestSupport::LoggedFolderTest
{
protected:
    void SetUp() override
    {
        // gtest calls just the most derived SetUp, so the base's work is done only because it is
        // called here, and it comes before its folder is used below.
        LoggedFolderTest::SetUp();
        // One folder serves all three settings paths, so graphics.xml, physics.xml and sounds.xml
        // lie directly in it. The root file goes by names.rootFolder instead, which is set to the
        // same place.
        stages.paths.sceneGraphics = stages.paths.scenePhysics = stages.paths.projectSounds = folder;
        stages.names.rootFolder = folder;
    }

    CStages stages;
};

// Each case saves into a folder cleared of the three possible root files, then checks both the
// full text of the expected one and that the two others were not made.
TEST_F(FileStagesTest, RootFileOfEachKindOfSave)
{
    struct Case
    {
        std::uint16_t flags;
        const char* file;
        const char* text;
    };
    const Case cases[] = {
        {Core::SF_SCENE | Core::SF_BY_PATH, "Town.scs", "<Application Version=\"0.300000\" Type=\"Normal\" />\n"},
        {Core::SF_SCENE | Core::SF_SNAPSHOT, "Town.snp", "<Application Version=\"0.300000\" Type=\"Snapshot\" />\n"},
        {Core::SF_SCENE | Core::SF_PREFAB, "Crate/Crate.prefab",
         "<Application Version=\"0.300000\" Type=\"Prefab\" Prefab=\"P1\" Parent=\"PrefabTest\" />\n"},
        // With two kinds requested only the last one's file is written.
        {Core::SF_BY_PATH | Core::SF_PREFAB, "Crate/Crate.prefab",
         "<Application Version=\"0.300000\" Type=\"Prefab\" Prefab=\"P1\" Parent=\"PrefabTest\" />\n"},
    };
    // The scene name gives "Town.scs" and "Town.snp", while a prefab save uses "Crate" for both
    // the folder and the file. The prefix and the parent come out as the attributes Prefab and
    // Parent.
    stages.names.sceneName = "Town";
    stages.names.sceneFolderName = stages.names.prefabName = "Crate";
    stages.names.prefabPrefix = "P1";
    stages.names.prefabParent = "PrefabTest";
    std::filesystem::create_directory(folder + "/Crate");
    const char* const files[] = {"Town.scs", "Town.snp", "Crate/Crate.prefab"};
    for (const Case& test : cases)
    {
        // Files of an earlier case would otherwise still be there and spoil the check below that
        // exactly one file exists.
        for (const char* file : files)
            std::filesystem::remove(folder + "/" + file);
        stages.commandFlags = test.flags;
        stages.SerializeSceneFile();
        EXPECT_EQ(test.text, ReadFile(folder + "/" + test.file)) << test.file;
        // For the last case this is the real point: the by-path flag is set as well, yet Town.scs
        // must be absent and only Crate/Crate.prefab present.
        for (const char* file : files)
            EXPECT_EQ(std::string(file) == test.file, std::filesystem::exists(folder + "/" + file)) << file;
    }

    // Loading the prefab gives back the names it was saved under.
    stages.loading = true;
    // This load reads the Crate/Crate.prefab that the last case of the table left behind, so a
    // prefab case has to stay at the end of the table.
    stages.commandFlags = Core::SF_SCENE | Core::SF_PREFAB;
    stages.SerializeSceneFile();
    // The load fills separate saved fields. Checking prefabParent and prefabPrefix instead would
    // prove nothing, as the test itself set those above.
    EXPECT_EQ("PrefabTest", stages.names.savedPrefabParent);
    EXPECT_EQ("P1", stages.names.savedPrefabPrefix);
}

// By path, the settings are both written and read. A merge writes them but leaves the running
// values alone on a load, and a prefab does neither.
TEST_F(FileStagesTest, ApplicationSettingsFollowTheMode)
{
    CFakePhysics physics;
    stages.modules.physics = &physics;
    struct Case
    {
        std::uint16_t mode;
        bool loading;
        // On a save this means that physics.xml gets written, on a load that its row reaches the
        // module.
        bool touchesFile;
    };
    const Case cases[] = {
        {Vaultane::SM_BY_PATH, false, true},  {Vaultane::SM_BY_PATH, true, true}, {Vaultane::SM_MERGE, false, true},
        {Vaultane::SM_MERGE, true, false},    {Vaultane::SM_PREFAB, false, false}, {Vaultane::SM_PREFAB, true, false},
    };
    const std::string path = folder + "/physics.xml";
    const std::string saved = "<Physics>\n    <Statistics>\n        <Bodies Custom=\"False\" Value=\"3\" />\n"
                              "    </Statistics>\n    <Show_debug_objects Custom=\"False\" Value=\"False\" />\n"
                              "</Physics>\n";
    for (const Case& test : cases)
    {
        // After a save that writes nothing there is no file at all, and ReadFile then gives "",
        // which is what the prefab save expects.
        std::filesystem::remove(path);
        if (test.loading)
            TestSupport::WriteFile(path, "<Physics><Show_debug_objects Value=\"True\" /></Physics>");
        // The cases share one module. The by-path load leaves "True" behind, and without this
        // reset the merge save after it would write "True" and differ from the expected text.
        physics.SetPropertyValue("Show_debug_objects", "False");
        stages.mode = test.mode;
        stages.loading = test.loading;
        stages.SerializePhysicsApplication();
        if (test.loading)
            EXPECT_EQ(test.touchesFile ? "True" : "False", physics.GetPropertyValue("Show_debug_objects"))
                << test.mode;
        else
            EXPECT_EQ(test.touchesFile ? saved : "", ReadFile(path)) << test.mode;
    }
}

// The three top elements have different names, and only the first is the one a save writes. The
// rows below the third must still reach the module, so a load does not go by the name of the top
// element.
TEST_F(FileStagesTest, ApplicationRowsAreReadUnderEveryTopElementAndABadOneCostsOnlyItsElement)
{
    CFakePhysics physics;
    stages.modules.physics = &physics;
    stages.loading = true;
    stages.mode = Vaultane::SM_BY_PATH;
    // The good row stands last on purpose: it is read only if the load gets past both the unknown
    // row "Missing" and the row whose setter throws std::runtime_error.
    TestSupport::WriteFile(folder + "/physics.xml",
                           "<Physics><Missing Value=\"1\" /></Physics>"
                           "<Refused><Renderer_refuses Value=\"1\" /></Refused>"
                           "<More><Show_debug_objects Value=\"True\" /></More>");
    stages.SerializePhysicsApplication();
    EXPECT_EQ("True", physics.GetPropertyValue("Show_debug_objects"));
    // One failure for "Missing" and one for "Renderer_refuses" make 2; a third would mean that the
    // good element was hit as well.
    EXPECT_EQ(2, log.Count("failed")) << log.Text();
}

// A module that is absent on a save has unknown settings, not empty ones:
// its file must survive the save.
TEST_F(FileStagesTest, ASaveWithoutTheModuleKeepsTheFileAndWarns)
{
    // Pairs each file with its stage as a member pointer, so one loop can drive all three. The
    // modules of the fixture's serializer are left unset throughout.
    const struct
    {
        const char* file;
        void (CStages::*stage)();
    } cases[] = {
        {"graphics.xml", &CStages::SerializeGraphicsApplication},
        {"physics.xml", &CStages::SerializePhysicsApplication},
        {"sounds.xml", &CStages::SerializeSoundResources},
    };
    // By path is a mode in which the settings files do get written, so a file that survives here
    // survives because of the absent module and not because of the mode.
    stages.mode = Vaultane::SM_BY_PATH;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        // The log is not cleared between the cases, so the check counts from here: one new line
        // per stage.
        const std::size_t before = log.Lines().size();
        TestSupport::WriteFile(folder + "/" + c.file, "<Kept />");
        (stages.*c.stage)();
        EXPECT_EQ("<Kept />", ReadFile(folder + "/" + c.file));
        // Has to be an ASSERT: with no line in the log, the call of back() below would be
        // undefined behaviour.
        ASSERT_EQ(before + 1, log.Lines().size());
        EXPECT_EQ(Core::LMT_WARNING, log.Lines().back().second);
    }
}

// The save runs first and logs nothing, which the last check confirms because it compares the
// whole log. The file is then replaced by one with two bad entries before a good one, and loaded.
TEST_F(FileStagesTest, SoundResourcesRoundTripAndARefusedOneIsLoggedAndSkipped)
{
    CFakeSound sound;
    stages.modules.sound = &sound;
    stages.SerializeSoundResources();
    // The file name is saved twice, as an attribute of Resource and as an ordinary row. The load
    // text below has only the attribute, so that is what finds the resource.
    EXPECT_EQ("<Resources>\n"
              "    <Resource Filename=\"a.wav\">\n"
              "        <Filename Custom=\"False\" Value=\"a.wav\" />\n"
              "        <Volume Custom=\"False\" Value=\"1\" />\n"
              "    </Resource>\n"
              "    <Resource Filename=\"b.wav\">\n"
              "        <Filename Custom=\"False\" Value=\"b.wav\" />\n"
              "        <Volume Custom=\"False\" Value=\"1\" />\n"
              "    </Resource>\n"
              "</Resources>\n",
              ReadFile(folder + "/sounds.xml"));

    // One entry per outcome: "gone.wav" is refused by ResourceGet, "a.wav" is found but has no row
    // "Missing", and "b.wav" succeeds. The good one is last, so it shows that neither failure
    // stops the loop.
    TestSupport::WriteFile(folder + "/sounds.xml",
                           "<Resources><Resource Filename=\"gone.wav\"><Volume Value=\"0.1\" /></Resource>"
                           "<Resource Filename=\"a.wav\"><Missing Value=\"1\" /></Resource>"
                           "<Resource Filename=\"b.wav\"><Volume Value=\"0.5\" /></Resource></Resources>");
    stages.loading = true;
    stages.SerializeSoundResources();
    EXPECT_EQ("0.5", sound.b.GetPropertyValue("Volume"));
    // A resource that is not found costs one line. One with a bad row costs two: the general
    // failure first, then the row with its value and the reason.
    EXPECT_EQ("Database - Reading sound resource ' gone.wav ' failed. Some sound buffers may not load correctly\n"
              "Database - Reading sound resource ' a.wav ' failed. Some sound buffers may not load correctly\n"
              "Database - sounds.xml: a.wav Missing '1' is refused (Property not found)\n",
              log.Text());
}

TEST_F(FileStagesTest, PlaceholderFilesAreWrittenEmpty)
{
    stages.paths.projectArchetypes = stages.paths.projectPrefabs = folder;
    // The scene's sound file has the same name, sounds.xml, as the project's sound resources, so
    // it gets a folder of its own here.
    stages.paths.sceneSounds = folder + "/scene";
    std::filesystem::create_directory(stages.paths.sceneSounds);
    stages.SerializeArchetypeResources();
    stages.SerializePrefabResources();
    stages.SerializeSoundApplicationFinal();
    for (const char* file : {"archetypes.xml", "pefabs.xml", "scene/sounds.xml"})
    {
        EXPECT_TRUE(std::filesystem::exists(folder + "/" + file)) << file;
        EXPECT_EQ(0u, std::filesystem::file_size(folder + "/" + file)) << file;
    }
    // An empty file has no top element to read, yet loading it must not log a failure.
    stages.loading = true;
    stages.SerializeArchetypeResources();
    EXPECT_EQ("", log.Text());
}

TEST_F(FileStagesTest, ScriptTextsAreKeptByteForByte)
{
    // The folder ends in a backslash, while the files are laid and read with a slash; the stage
    // must take the backslash as a separator and meet the same file.
    const std::string scripts = folder + "\\";
    struct Case
    {
        std::string onDisk;  ///< "" with exists false: no file
        bool exists;
        std::string loaded;
    };
    // Line ends and tabs come through unchanged, but a load stops at a zero byte: of the 7 bytes
    // "abc\0def" it keeps "abc". An empty file empties the text, whereas a file that does not
    // exist leaves it as it was. The length 7 is given because the string constructor would itself
    // stop at the zero.
    const Case cases[] = {
        {"print('hit')\r\n\tend", true, "print('hit')\r\n\tend"},
        {std::string("abc\0def", 7), true, "abc"},
        {"", true, ""},
        {"", false, "unchanged"},
    };
    for (const Case& test : cases)
    {
        // Without this the last case would find the empty file of the case before it and load ""
        // instead of keeping its text.
        std::filesystem::remove(folder + "/OnHit.script");
        if (test.exists)
            TestSupport::WriteFile(folder + "/OnHit.script", test.onDisk);
        CFakeScript<CFakeEventText> event("OnHit");
        event.text = "unchanged";
        stages.loading = true;
        stages.SerializeScriptFile(scripts, &event);
        EXPECT_EQ(test.loaded, event.text);
    }

    CFakeScript<TorvaneApi::IScriptingFileText> file("Main");
    // Four bytes, with a zero in the middle and one that is not valid UTF-8. A save goes by the
    // length of the string, so here the bytes after the zero are kept, unlike on a load.
    file.text = std::string("x\0\xff\n", 4);
    stages.loading = false;
    stages.SerializeScriptingFileText(scripts, &file);
    EXPECT_EQ(file.text, ReadFile(folder + "/Main.script"));
    // Saving an empty text over the four bytes must cut the file to nothing but not remove it.
    // ReadFile gives "" in both cases, so the existence check below is what tells them apart.
    file.text.clear();
    stages.SerializeScriptingFileText(scripts, &file);
    EXPECT_EQ("", ReadFile(folder + "/Main.script"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/Main.script"));
}

TEST_F(FileStagesTest, AScriptFileThatIsNotReadKeepsTheTextWithOneLineNamingItAndWhy)
{
    // The project lies one level below the temporary folder, which leaves room for a file that is
    // beside the project but still cleaned up with the test.
    const std::string project = folder + "/Project";
    const std::string scripts = project + "/Scenes/Start/AIScripting";
    std::filesystem::create_directories(scripts);
    // The link cases are judged against this folder. It is a named local so that it stays in force
    // until the test ends; an unnamed temporary would be gone at the end of the line.
    const TestSupport::CProjectFolderScope scope(project);
    struct Case
    {
        const char* name;
        // A std::function rather than a plain function pointer, because the last case captures the
        // test's folder.
        std::function<void(const std::string&)> lay; ///< puts what the case reads at the path
        const char* reason;
    };
    const Case cases[] = {
        {"missing", [](const std::string&) {}, "no such file"},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }, "not a regular file"},
        // Opened blocking, the FIFO would hold the load until a writer came.
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(0, ::mkfifo(path.c_str(), 0644)); }, "not a regular file"},
        {"a link to /etc/passwd",
         [](const std::string& path) { std::filesystem::create_symlink("/etc/passwd", path); },
         "outside the project folder"},
        {"a link to a file beside the project",
         [&](const std::string& path) {
             TestSupport::WriteFile(folder + "/stolen.script", "stolen = true");
             std::filesystem::create_symlink(folder + "/stolen.script", path);
         },
         "outside the project folder"},
    };
    stages.loading = true;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        const std::string path = scripts + "/OnHit.script";
        // The case before may have left a folder, a FIFO or a link here. remove_all handles each
        // of them, and it removes a link itself without following it to its target.
        std::filesystem::remove_all(path);
        test.lay(path);
        log.Clear();
        CFakeScript<CFakeEventText> event("OnHit");
        event.text = "unchanged";
        stages.SerializeScriptFile(scripts, &event);
        EXPECT_EQ("unchanged", event.text);
        // Compares the whole log, so a second line would fail too. The folder is passed without a
        // closing separator this time, and the logged path shows that the stage adds one.
        EXPECT_EQ("Database - The script file ' " + path + " ' is not read: " + test.reason +
                      ". Its script keeps the text it has\n",
                  log.Text());
    }
}

// Covers the empty name, the two names that mean a folder, separators of both kinds and a line
// break. A refused name writes no file and is quoted in the log.
TEST_F(FileStagesTest, ScriptNamesThatLeaveTheFolderAreRefused)
{
    std::filesystem::create_directory(folder + "/Scripts");
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "..\\up", "line\nbreak"})
    {
        CFakeScript<CFakeEventText> event(name);
        event.text = "text";
        stages.SerializeScriptFile(folder + "/Scripts/", &event);
        // A line break in the name starts a line of the log: that line too
        // names the module, so the name cannot forge a line of its own.
        std::string logged = name;
        // Worked through for the last name: "line", a line break and "break" are expected as
        // "line", a line break and "Database - break". The other names are expected unchanged.
        if (logged.find('\n') != std::string::npos)
            logged.replace(logged.find('\n'), 1, "\nDatabase - ");
        EXPECT_TRUE(log.Contains("' " + logged + " '")) << name;
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder + "/Scripts"));
    EXPECT_EQ(1u, std::distance(std::filesystem::directory_iterator(folder), {}));

    // Dots inside a name climb nowhere: its text is kept as any other.
    CFakeScript<CFakeEventText> dotted("x..y");
    dotted.text = "text";
    stages.SerializeScriptFile(folder + "/Scripts/", &dotted);
    EXPECT_EQ("text", TestSupport::ReadFile(folder + "/Scripts/x..y.script"));
}

}
