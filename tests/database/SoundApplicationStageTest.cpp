// The scene's sound application (sounds.xml in the scene's sound folder):
// the module's rows, its listener and its six kinds of objects, kept through
// the sound double.

#include "tests/support/StageSerializer.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/Log.h>

#include "tests/database/LoggedFolder.h"
#include "tests/support/RecordingEditor.h"
#include "tests/support/SoundDouble.h"
#include "tests/support/StubGraphicsInterface.h"
#include "tests/support/sound/StubSoundObjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using TestSupport::ReadFile;
using TestSupport::WriteFile;

/// A filter of a module whose objects declare no rows at all.
class CBareFilter : public CStubSoundFilter
{
public:
    explicit CBareFilter(const std::string& name) { SetName(name); }
};

/// The sound double with failures a test switches on: no listener, a
/// buffer look-up that throws, a bare filter in the module's list, and
/// sources the module refuses ("Refused" throws, "Lost" answers null).
class CSound : public TestSupport::CSoundInterfaceDouble
{
public:
    TorvaneApi::ISoundListener* ListenerGet() override
    {
        return noListener ? nullptr : CSoundInterfaceDouble::ListenerGet();
    }
    TorvaneApi::ISoundBuffer* BufferGet(const std::string& name) override
    {
        TorvaneApi::ISoundBuffer* buffer = CSoundInterfaceDouble::BufferGet(name);
        if (buffer == nullptr && bufferGetThrows)
            throw std::runtime_error("no such buffer");
        return buffer;
    }
    TorvaneApi::ISoundSource* SourceAdd(const std::string& name) override
    {
        if (name == "Refused")
            throw Core::CCoreException(Core::E_INVALID_OPERATION, "Refused", "CSound::SourceAdd", "test", 0);
        return name == "Lost" ? nullptr : CSoundInterfaceDouble::SourceAdd(name);
    }
    void SoundFilterGetAll(std::vector<TorvaneApi::ISoundFilter*>& list) override
    {
        CSoundInterfaceDouble::SoundFilterGetAll(list);
        if (bareFilter)
            list.push_back(bareFilter.get());
    }

    bool noListener = false;
    bool bufferGetThrows = false;
    std::unique_ptr<CBareFilter> bareFilter;
};

std::string Line(const char* what, const std::string& name, const char* tail)
{
    return std::string("Database - Reading ") + what + " ' " + name + " ' failed. Some " + tail +
           " correctly\n";
}

class SoundApplicationStageTest : public TestSupport::LoggedFolderTest
{
protected:
    void SetUp() override
    {
        LoggedFolderTest::SetUp();
        stages.paths.sceneSounds = folder;
        stages.modules.sound = &sound;
        stages.mode = Vaultane::SM_BY_PATH;
    }

    void Run(bool load, std::uint16_t mode = Vaultane::SM_BY_PATH)
    {
        stages.loading = load;
        stages.mode = mode;
        stages.SerializeSoundApplication();
    }

    /// Saves `from` and answers the file.
    std::string Saved(TorvaneApi::ISoundInterface& from, std::uint16_t mode = Vaultane::SM_BY_PATH)
    {
        stages.modules.sound = &from;
        Run(false, mode);
        return ReadFile(Path());
    }

    /// Writes `text` as the file and loads it into the test's module.
    void Load(const std::string& text, std::uint16_t mode = Vaultane::SM_BY_PATH)
    {
        WriteFile(Path(), text);
        stages.modules.sound = &sound;
        Run(true, mode);
    }

    bool Called(const TestSupport::CSoundInterfaceDouble& module, const std::string& line) const
    {
        const TestSupport::SoundCalls& calls = module.GetCalls();
        return std::find(calls.begin(), calls.end(), line) != calls.end();
    }

    std::string Path() const { return folder + "/sounds.xml"; }

    /// One object of each kind with values in its rows, and the module's and
    /// the listener's rows set.
    void FillScene(CSound& module)
    {
        module.SetDopplerFactor(1.5f);
        module.SetPropertyValue("Model", "2", module.GetCollection("Distance"));
        module.ListenerGet()->SetGain(0.75f);
        module.ListenerGet()->SetMetersPerUnit(2);
        module.BufferAdd("step.wav");
        TorvaneApi::ISoundStream* music =
            module.SoundStreamAdd("Music", "C:\\media\\music.ogg", false, TorvaneApi::GSSC_OGG);
        music->SetPropertyValue("Type", "Ogg file");
        music->SetGain(0.5f);
        music->SetLoop(true);
        TorvaneApi::ISoundSource* steps = module.SourceAdd("Steps");
        steps->SetPropertyValue("Buffer", "step.wav");
        steps->SetInstanced(true);
        steps->SetGain(0.25f);
        module.EffectAdd("Hall")->SetPropertyValue("Preset", "Cathedral");
        module.FilterAdd("Low")->SetPropertyValue("Type", "3");
        module.EffectSlotAdd("Send")->SetGain(0.5f);
    }

    CSound sound;
    TestSupport::CStageSerializer stages;
};

const char* const EmptyApplication = "<Application>\n"
                                     "    <Distance>\n"
                                     "        <Model Custom=\"False\" Value=\"\" />\n"
                                     "    </Distance>\n"
                                     "    <Doppler_factor Custom=\"False\" Value=\"0\" />\n"
                                     "    <Listener>\n"
                                     "        <Gain Custom=\"False\" Value=\"0\" />\n"
                                     "        <Meters_per_unit Custom=\"False\" Value=\"0\" />\n"
                                     "    </Listener>\n"
                                     "    <Buffers />\n"
                                     "    <Streams />\n"
                                     "    <Sources />\n"
                                     "    <Effects />\n"
                                     "    <Filters />\n"
                                     "    <EffectSlots />\n"
                                     "</Application>\n";

TEST_F(SoundApplicationStageTest, AnEmptySceneSavesTheModulesRowsTheListenerAndSixEmptySections)
{
    EXPECT_EQ(EmptyApplication, Saved(sound));
    EXPECT_EQ("", log.Text());
}

// Save, load into a fresh module, save again: the same file, every object
// made through the module with its values.
TEST_F(SoundApplicationStageTest, EveryKindRoundTripsWithItsRows)
{
    CSound original;
    FillScene(original);
    const std::string first = Saved(original);
    for (const char* element : {"<Buffer Name=\"step.wav\" Instanced=\"False\">",
                                "<Stream Name=\"Music\" Type=\"Ogg file\" Path=\"music.ogg\" Instanced=\"False\">",
                                "<Source Name=\"Steps\" Buffer=\"step.wav\" Instanced=\"True\">",
                                "<Effect Name=\"Hall\" Instanced=\"False\">", "<Filter Name=\"Low\" Instanced=\"False\">",
                                "<EffectSlot Name=\"Send\" Instanced=\"False\">"})
        EXPECT_NE(std::string::npos, first.find(element)) << element << "\n" << first;
    // A row that is not saved (the buffer's frequency) has no element.
    EXPECT_EQ(std::string::npos, first.find("Frequency")) << first;

    Load(first);
    EXPECT_EQ(first, Saved(sound));
    EXPECT_EQ("", log.Text());
    for (const char* call :
         {"SoundModule:SetDopplerFactor(1.5f)", "SoundModule:SetDistanceModel(2)", "Listener:SetGain(0.75f)",
          "Listener:SetMetersPerUnit(2f)", "SoundModule:BufferGet('step.wav')", "SoundModule:BufferAdd('step.wav')",
          "SoundModule:SoundStreamAdd('Music', 'music.ogg', false, 2)", "Music:SetLoop(true)",
          "SoundModule:SourceAdd('Steps')", "Steps:SetGain(0.25f)", "SoundModule:EffectAdd('Hall')",
          "Hall:SetPreset('Cathedral')", "SoundModule:FilterAdd('Low')", "Low:SetType(3)",
          "SoundModule:EffectSlotAdd('Send')", "Send:SetGain(0.5f)"})
        EXPECT_TRUE(Called(sound, call)) << call;
    // The stream's rows bring back the path it was opened from.
    EXPECT_EQ("C:\\media\\music.ogg", sound.SoundStreamGet("Music")->GetPropertyValue("Path"));
    EXPECT_EQ("True", sound.SourceGet("Steps")->GetPropertyValue("Instanced"));
}

TEST_F(SoundApplicationStageTest, LoadingTheEmptySceneSetsTheRowsAndCreatesNothing)
{
    CSound original;
    original.SetDopplerFactor(3);
    original.ListenerGet()->SetGain(0.5f);
    Load(Saved(original));
    EXPECT_FLOAT_EQ(3, sound.KeptValue<float>("DopplerFactor"));
    EXPECT_TRUE(Called(sound, "Listener:SetGain(0.5f)"));
    EXPECT_EQ(0, sound.BufferGetCount() + sound.SourceGetCount() + sound.EffectGetCount() + sound.FilterGetCount() +
                     sound.EffectSlotGetCount());
    std::vector<TorvaneApi::ISoundStream*> streams;
    sound.SoundStreamGetAll(streams);
    EXPECT_TRUE(streams.empty());
}

// A stream keeps its file name only, whichever separator its folder uses.
TEST_F(SoundApplicationStageTest, AStreamsPathLosesItsFolder)
{
    const struct
    {
        const char* path;
        const char* saved;
    } cases[] = {{"C:\\media\\music.ogg", "music.ogg"},
                 {"media/sub/music.ogg", "music.ogg"},
                 {"media/sub\\music.ogg", "music.ogg"},
                 {"music.ogg", "music.ogg"},
                 {"media\\", ""}};
    for (const auto& test : cases)
    {
        CSound module;
        module.SoundStreamAdd("Music", test.path, false, TorvaneApi::GSSC_WAV_FILE);
        const std::string text = Saved(module);
        EXPECT_NE(std::string::npos, text.find("Path=\"" + std::string(test.saved) + "\" Instanced")) << text;
    }
}

TEST_F(SoundApplicationStageTest, AStreamsTypeTextGivesItsContainerNumber)
{
    const struct
    {
        const char* type;
        int container;
    } cases[] = {{"Wav file", 0}, {"Mpeg stream", 1}, {"Ogg file", 2}, {"None", 3}, {"Flac", 0}, {"", 0}};
    for (const auto& test : cases)
    {
        sound.ClearCalls();
        Load(std::string("<Application><Streams><Stream Name=\"S\" Type=\"") + test.type +
             "\" Path=\"a.ogg\" Instanced=\"False\" /></Streams></Application>");
        EXPECT_TRUE(Called(sound, "SoundModule:SoundStreamAdd('S', 'a.ogg', false, " +
                                      std::to_string(test.container) + ")"))
            << test.type;
    }
}

// The reader takes sections in any order, as often as they come, whatever
// its objects' element names; a file without a listener, or with an empty
// one, loads the rest once; any other element is a row of the module.
TEST_F(SoundApplicationStageTest, SectionsLoadInDocumentOrderWhateverTheirObjectsAreCalled)
{
    Load("<Root>"
         "<EffectSlots><Anything Name=\"Send\" /></EffectSlots>"
         "<Sources><Source Name=\"A\" /></Sources>"
         "<Listener />"
         "<Doppler_factor Custom=\"False\" Value=\"4\" />"
         "<Sources><Whatever Name=\"B\"><Gain Custom=\"False\" Value=\"0.5\" /></Whatever></Sources>"
         "<sources><Source Custom=\"False\" Value=\"NotASection\" /></sources>"
         "</Root>");
    std::vector<std::string> made;
    for (const std::string& call : sound.GetCalls())
        if (call.find("Add(") != std::string::npos || call.find("Listener") == 0)
            made.push_back(call);
    EXPECT_EQ((std::vector<std::string>{"SoundModule:EffectSlotAdd('Send')", "SoundModule:SourceAdd('A')",
                                        "SoundModule:SourceAdd('B')"}),
              made);
    EXPECT_TRUE(Called(sound, "B:SetGain(0.5f)"));
    EXPECT_FLOAT_EQ(4, sound.KeptValue<float>("DopplerFactor"));
    // "sources" is no section: read as a collection of the module, its row
    // names no property of the module and costs that element only.
    EXPECT_EQ("Database - Reading sound application ' sources ' failed. The application might not sound as "
              "expected\n"
              "Database - sounds.xml: SoundModule sources Source 'NotASection' is refused (Property not found)\n",
              log.Text());
}

// A prefab save writes only what belongs to the prefab, and leaves it
// belonging no more; the listener goes in every mode, the module's own rows
// in every mode but a merge.
TEST_F(SoundApplicationStageTest, APrefabSaveWritesItsObjectsOnlyAndAMergeSaveNoModuleRows)
{
    CSound module;
    module.SourceAdd("Kept")->SetPropertyValue("Prefab_state", "True");
    module.SourceAdd("Left");
    module.EffectAdd("Hall")->SetPropertyValue("Prefab_state", "True");
    const std::string prefab = Saved(module, Vaultane::SM_PREFAB);
    EXPECT_NE(std::string::npos, prefab.find("<Source Name=\"Kept\"")) << prefab;
    EXPECT_NE(std::string::npos, prefab.find("<Effect Name=\"Hall\"")) << prefab;
    EXPECT_EQ(std::string::npos, prefab.find("Left")) << prefab;
    EXPECT_EQ(std::string::npos, prefab.find("Value=\"True\"")) << prefab;
    EXPECT_EQ("False", module.SourceGet("Kept")->GetPropertyValue("Prefab_state"));
    EXPECT_NE(std::string::npos, prefab.find("<Doppler_factor")) << prefab;
    EXPECT_NE(std::string::npos, prefab.find("<Listener>")) << prefab;

    const std::string merge = Saved(module, Vaultane::SM_MERGE);
    EXPECT_EQ(0u, merge.find("<Application>\n    <Listener>\n")) << merge;
    EXPECT_NE(std::string::npos, merge.find("Name=\"Left\"")) << merge;
}

// A prefab load prefixes every object but buffers, which its instances
// share by name, and takes no settings of the module.
TEST_F(SoundApplicationStageTest, APrefabLoadPrefixesAllButBuffersAndSkipsTheModulesRows)
{
    TorvaneApi::ISoundBuffer* existing = sound.BufferAdd("step.wav");
    stages.names.prefabPrefix = "Door1_";
    Load("<Application><Doppler_factor Custom=\"False\" Value=\"4\" />"
         "<Listener><Gain Custom=\"False\" Value=\"0.5\" /></Listener>"
         "<Buffers><Buffer Name=\"step.wav\"><Prefab_state Custom=\"False\" Value=\"True\" /></Buffer></Buffers>"
         "<Streams><Stream Name=\"Creak\" Type=\"Ogg file\" Path=\"creak.ogg\" /></Streams>"
         "<Sources><Source Name=\"Knock\" Buffer=\"step.wav\" /></Sources>"
         "<Effects><Effect Name=\"Hall\" /></Effects><Filters><Filter Name=\"Low\" /></Filters>"
         "<EffectSlots><EffectSlot Name=\"Send\" /></EffectSlots></Application>",
         Vaultane::SM_PREFAB);
    EXPECT_EQ("", log.Text());
    EXPECT_EQ(1, sound.BufferGetCount());
    EXPECT_EQ("True", existing->GetPropertyValue("Prefab_state"));
    EXPECT_NE(nullptr, sound.SoundStreamGet("Door1_Creak"));
    EXPECT_NE(nullptr, sound.SourceGet("Door1_Knock"));
    EXPECT_NE(nullptr, sound.EffectGet("Door1_Hall"));
    EXPECT_NE(nullptr, sound.FilterGet("Door1_Low"));
    EXPECT_NE(nullptr, sound.EffectSlotGet("Door1_Send"));
    EXPECT_FALSE(Called(sound, "SoundModule:SetDopplerFactor(4f)"));
    EXPECT_TRUE(Called(sound, "Listener:SetGain(0.5f)"));
}

// The module may answer null where an object was asked for, or refuse one:
// that element (or the listener) is logged and the rest loads.
TEST_F(SoundApplicationStageTest, ARefusedOrMissingObjectCostsItsElementOnly)
{
    sound.noListener = true;
    sound.bufferGetThrows = true;
    Load("<Application Name=\"Scene\">"
         "<Listener><Gain Custom=\"False\" Value=\"0.5\" /><Meters_per_unit Custom=\"False\" Value=\"2\" /></Listener>"
         "<Buffers><Buffer Name=\"new.wav\" /></Buffers>"
         "<Sources><Source Name=\"Refused\" /><Source Name=\"Lost\" />"
         "<Source Name=\"Typo\"><Gian Custom=\"False\" Value=\"1\" /><Gain Custom=\"False\" Value=\"1\" /></Source>"
         "<Source Name=\"Fine\"><Gain Custom=\"False\" Value=\"0.5\" /></Source></Sources>"
         "<Effects><Effect Name=\"Hall\" /></Effects></Application>");
    EXPECT_EQ("Database - Reading listener ' Scene ' failed. The application might not sound as expected\n" +
                  Line("sound source", "Refused", "sounds may not work") +
                  Line("sound source", "Lost", "sounds may not work") +
                  Line("sound source", "Typo", "sounds may not work") +
                  "Database - sounds.xml: Typo Gian '1' is refused (Property not found)\n",
              log.Text());
    // A buffer look-up that throws makes the buffer.
    EXPECT_NE(nullptr, sound.BufferGet("new.wav"));
    EXPECT_NE(nullptr, sound.SourceGet("Typo"));
    EXPECT_FALSE(Called(sound, "Typo:SetGain(1f)"));
    EXPECT_TRUE(Called(sound, "Fine:SetGain(0.5f)"));
    EXPECT_NE(nullptr, sound.EffectGet("Hall"));
}

// One listener row refused costs that row: the next one still arrives.
TEST_F(SoundApplicationStageTest, ARefusedListenerRowCostsThatRowOnly)
{
    Load("<Application><Listener><Loudness Custom=\"False\" Value=\"1\" />"
         "<Gain Custom=\"False\" Value=\"0.5\" /></Listener></Application>");
    EXPECT_EQ("Database - Reading listener '  ' failed. The application might not sound as expected\n"
              "Database - sounds.xml: Listener Loudness '1' is refused (Property not found)\n",
              log.Text());
    EXPECT_TRUE(Called(sound, "Listener:SetGain(0.5f)"));
}

// Objects without the identifying rows still save: the object's own name,
// not instanced.
TEST_F(SoundApplicationStageTest, AnObjectWithoutNameOrInstancedRowsSavesAndTheListenerMayBeMissing)
{
    sound.bareFilter = std::make_unique<CBareFilter>("Bare");
    sound.noListener = true;
    const std::string text = Saved(sound);
    EXPECT_NE(std::string::npos, text.find("<Filter Name=\"Bare\" Instanced=\"False\" />")) << text;
    EXPECT_NE(std::string::npos, text.find("<Listener />")) << text;
    EXPECT_EQ("Database - The sound module has no listener: ' " + Path() + " ' is saved with an empty one\n",
              log.Text());
}

TEST_F(SoundApplicationStageTest, AnObjectNotToBeSavedIsLeftOut)
{
    sound.SourceAdd("Kept");
    sound.SourceAdd("Temporary")->SetSerializable(false);
    const std::string text = Saved(sound);
    EXPECT_NE(std::string::npos, text.find("Kept")) << text;
    EXPECT_EQ(std::string::npos, text.find("Temporary")) << text;
}

// Without the sound module the scene's sounds are unknown: the file stays.
TEST_F(SoundApplicationStageTest, WithoutTheSoundModuleTheFileIsKeptAndNothingLoads)
{
    WriteFile(Path(), EmptyApplication);
    stages.modules.sound = nullptr;
    Run(false);
    EXPECT_EQ(EmptyApplication, ReadFile(Path()));
    EXPECT_EQ("Database - ' " + Path() + " ' is not saved: its module is absent\n", log.Text());
    EXPECT_EQ(Core::LMT_WARNING, log.Lines().at(0).second);
    Run(true);
    EXPECT_EQ(1u, log.Lines().size());
}

// Bad input costs what it touches: a file that does not parse loads
// nothing (TinyXML's error is logged), an element without a name is refused
// with its line, a stream without a type or a path is made with type 0 and
// no path, and the elements around them load.
TEST_F(SoundApplicationStageTest, BadInputCostsOnlyWhatItTouches)
{
    const struct
    {
        const char* file;
        const char* logged; ///< a part of the only line logged; empty: none
        const char* call;   ///< a call the load still made; empty: none
    } cases[] = {
        {"<Application><Sources><Source Name=\"A\" /></Application>", "Error reading end tag. at row 1", ""},
        {"<Application><Sources><Source /><Source Name=\"A\" /></Sources></Application>",
         "Database - Reading sound source '  ' failed. Some sounds may not work correctly\n",
         "SoundModule:SourceAdd('A')"},
        {"<Application><Streams><Stream Name=\"S\" /></Streams></Application>", "",
         "SoundModule:SoundStreamAdd('S', '', false, 0)"},
        {"<Application><Sources><Source Name=\"A\"><Gain Custom=\"False\" /></Source></Sources></Application>",
         "Database - Row ' Gain ' of ' A ' has no value and is skipped\n", "SoundModule:SourceAdd('A')"},
    };
    for (const auto& test : cases)
    {
        CSound module;
        const std::size_t before = log.Lines().size();
        WriteFile(Path(), test.file);
        stages.modules.sound = &module;
        Run(true);
        const std::vector<TestSupport::CMemoryLog::Line> lines = log.Lines();
        if (std::string(test.logged).empty())
            EXPECT_EQ(before, lines.size()) << test.file;
        else
        {
            ASSERT_EQ(before + 1, lines.size()) << test.file;
            EXPECT_NE(std::string::npos, lines.back().first.find(test.logged)) << lines.back().first;
        }
        if (std::string(test.call).empty())
            EXPECT_EQ(0, module.SourceGetCount()) << test.file;
        else
            EXPECT_TRUE(Called(module, test.call)) << test.file;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
}

// ---- while the editor runs ---------------------------------------------------

class SoundApplicationEditorTest : public SoundApplicationStageTest
{
protected:
    void SetUp() override
    {
        SoundApplicationStageTest::SetUp();
        editor.sound = &sound;
        stages.modules.editor = &editor;
        stages.names.prefabPrefix = "P_";
    }

    CStubGraphicsInterface graphics;
    TestSupport::CRecordingEditor editor{graphics};
};

const char* const EditorScene =
    "<Application>"
    "<Listener><Gain Custom=\"False\" Value=\"0.5\" /></Listener>"
    "<Buffers><Buffer Name=\"step.wav\" Instanced=\"True\" /></Buffers>"
    "<Streams><Stream Name=\"Music\" Type=\"Ogg file\" Path=\"music.ogg\" /></Streams>"
    "<Sources><Source Name=\"Steps\" Buffer=\"step.wav\" Instanced=\"False\" />"
    "<Source Name=\"Shot\" Buffer=\"step.wav\" Instanced=\"True\">"
    "<Gain Custom=\"False\" Value=\"0.25\" /></Source></Sources>"
    "<Effects><Effect Name=\"Hall\" /></Effects><Filters><Filter Name=\"Low\" /></Filters>"
    "<EffectSlots><EffectSlot Name=\"Send\"><Gain Custom=\"False\" Value=\"0.5\" /></EffectSlot></EffectSlots>"
    "</Application>";

/// The editor calls of a load that makes every object of EditorScene but
/// the instanced source in the editor, under names beginning with `prefix`.
std::vector<std::string> EditorCalls(const std::string& prefix, bool buffer)
{
    std::vector<std::string> calls{"SoundListenerGet MainListener"};
    if (buffer)
        calls.insert(calls.end(), {"SoundBufferCreate step.wav 1 0 0", "NotifyObjectLoaded step.wav"});
    for (const std::string call : {"SoundStreamCreate Music music.ogg 0 0", "NotifyObjectLoaded Music",
                                    "SoundSourceCreate Steps step.wav 0 0", "NotifyObjectLoaded Steps",
                                    "SoundEffectCreate Hall 0", "NotifyObjectLoaded Hall",
                                    "SoundFilterCreate Low 0 0", "NotifyObjectLoaded Low",
                                    "SoundEffectSlotCreate Send 0 0", "NotifyObjectLoaded Send"})
    {
        const std::string::size_type name = call.find(' ') + 1;
        calls.push_back(call.substr(0, name) + prefix + call.substr(name));
    }
    return calls;
}

std::string Skipped(const char* what, const std::string& name)
{
    return std::string("Database - The editor makes no ") + what + " in this kind of load: ' " + name +
           " ' is skipped\n";
}

// A buffer always goes to the editor (a prefab's to the module, unprefixed);
// the others unless instanced. A merge makes none of them in the editor.
TEST_F(SoundApplicationEditorTest, EachModeMakesTheObjectsWhereItShould)
{
    const struct
    {
        std::uint16_t mode;
        std::vector<std::string> calls;
        const char* shot;   ///< the instanced source, made through the module
        std::string lines;
    } cases[] = {
        {Vaultane::SM_BY_PATH, EditorCalls("", true), "Shot", ""},
        {Vaultane::SM_SNAPSHOT, EditorCalls("", true), "Shot", ""},
        {Vaultane::SM_PREFAB, EditorCalls("P_", false), "P_Shot", ""},
        {Vaultane::SM_MERGE, {"SoundListenerGet MainListener"}, "Shot",
         Skipped("sound buffer", "step.wav") + Skipped("sound stream", "Music") + Skipped("sound source", "Steps") +
             Skipped("sound effect", "Hall") + Skipped("sound filter", "Low") +
             Skipped("sound effect slot", "Send")},
    };
    for (const auto& test : cases)
    {
        CSound module;
        editor.sound = &module;
        editor.calls.clear();
        WriteFile(Path(), EditorScene);
        stages.modules.sound = &module;
        const std::size_t linesBefore = log.Lines().size();
        Run(true, test.mode);

        EXPECT_EQ(test.calls, editor.calls) << test.mode;
        EXPECT_TRUE(Called(module, std::string(test.shot) + ":SetGain(0.25f)")) << test.mode;
        EXPECT_TRUE(Called(module, "Listener:SetGain(0.5f)")) << test.mode;
        std::string lines;
        for (std::size_t index = linesBefore; index < log.Lines().size(); ++index)
            lines += log.Lines()[index].first;
        EXPECT_EQ(test.lines, lines) << test.mode;
        // What the editor made receives its rows.
        if (test.mode != Vaultane::SM_MERGE)
        {
            EXPECT_TRUE(Called(module, std::string(test.mode == Vaultane::SM_PREFAB ? "P_" : "") + "Send:SetGain(0.5f)"));
            // A prefab's buffer too, the module's under its plain name.
            EXPECT_NE(nullptr, module.BufferGet("step.wav")) << test.mode;
        }
        editor.sound = &sound;
    }
}

TEST_F(SoundApplicationEditorTest, AnObjectOrListenerTheEditorDoesNotGiveCostsItsElementOnly)
{
    editor.withListener = false;
    editor.refusedSounds = {"Music", "Hall"};
    Load(EditorScene);
    EXPECT_EQ("Database - Reading listener '  ' failed. The application might not sound as expected\n" +
                  Line("sound stream", "Music", "sound sources may not load") +
                  Line("sound effect", "Hall", "sounds may not work"),
              log.Text());
    EXPECT_NE(nullptr, sound.SourceGet("Steps"));
    EXPECT_NE(nullptr, sound.FilterGet("Low"));
    EXPECT_TRUE(Called(sound, "Send:SetGain(0.5f)"));
}

/// The serializer noting that the stage after the sound application ran.
class CSoundSceneStages : public TestSupport::CStageSerializer
{
public:
    void SerializeScriptingProcesses() override { laterStageRan = true; }

    bool laterStageRan = false;
};

// Through the stage driver: a scene save and load bring the sounds back, and
// a row a source refuses costs that source, not the later stages.
TEST_F(SoundApplicationStageTest, ASceneSaveAndLoadBringTheSoundsBackAndTheLaterStagesRun)
{
    CSoundSceneStages scene;
    CSound original;
    FillScene(original);
    scene.modules.sound = &original;
    std::filesystem::create_directory(folder + "/Scenes");
    const std::string archive = folder + "/Scenes/Level1.scs";
    ASSERT_TRUE(scene.SerializeProjectOrScene(archive, false, Core::SF_SCENE | Core::SF_BY_PATH)) << log.Text();
    const std::string path = scene.paths.sceneSounds + "/sounds.xml";
    std::string saved = ReadFile(path);
    ASSERT_NE(std::string::npos, saved.find("<Source Name=\"Steps\"")) << saved;

    saved.replace(saved.find("<Buffer Custom"), 0, "<Bogus Custom=\"False\" Value=\"1\" />");
    WriteFile(path, saved);
    scene.modules.sound = &sound;
    scene.SerializeProjectOrScene(archive, true, Core::SF_SCENE | Core::SF_BY_PATH);
    EXPECT_TRUE(scene.laterStageRan);
    EXPECT_EQ(1, log.Count(Line("sound source", "Steps", "sounds may not work"))) << log.Text();
    EXPECT_NE(nullptr, sound.EffectSlotGet("Send"));
    EXPECT_TRUE(Called(sound, "Send:SetGain(0.5f)"));
    EXPECT_TRUE(Called(sound, "Listener:SetGain(0.75f)"));
}

}
