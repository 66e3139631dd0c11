// The behaviors stage on the real logic and scripting modules: a scene saved,
// loaded into fresh modules and saved again gives the same file and a
// behavior whose event runs its linked script; the editor's roads by mode;
// what a save writes by mode; and bad records, each costing its own line.

#include "tests/database/logic/LogicStageFixture.h"

#include "scripting/LUABindInterpretor.h"
#include "tests/support/RecordingLogicEditor.h"

#include <Core/CoreProperty.h>
#include <TorvaneApi/Behavior.h>
#include <TorvaneApi/EventHandler.h>

#include <gtest/gtest.h>
#include <lua.hpp>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace
{

using LogicStageTests::Description;
using LogicStageTests::LogicStageTest;
using TestSupport::ReadFile;
using TestSupport::WriteFile;
using TorvaneApi::IBehavior;
using TorvaneApi::IComponent;
using Vaultane::CFileSystemDatabaseSerializerInterface;

const auto Behaviors = &CFileSystemDatabaseSerializerInterface::SerializeScriptingAIBehaviors;

/// A handler record with every attribute the stage reads.
std::string Handler(const std::string& name, const std::string& id, const std::string& system = "False",
                    const std::string& event = "", const std::string& scriptCall = "False")
{
    return "<Handler Name=\"" + name + "\" Handler_ID=\"" + id +
           "\" Call_parent_event=\"False\" Call_parent_event_exclusive=\"False\" Call_script_event=\"" + scriptCall +
           "\" Call_script_event_exclusive=\"False\" Propagate_to_children=\"False\" "
           "Propagate_to_children_exclusive=\"False\" System_handler=\"" +
           system + "\" Scripting_event=\"" + event + "\" Signal_type=\"Post\" />";
}

/// A behavior record of that name and type with the given handler records
/// and rows (the scripting link's attributes in `link`).
std::string Record(const std::string& name, const std::string& handlers = "", const std::string& rows = "",
                   const std::string& link = "Scripting_process=\"\"", const std::string& type = "Default")
{
    return "<Behavior Name=\"" + name + "\" Type=\"" + type + "\" " + link + " Instanced=\"False\"><Handlers>" +
           handlers + "</Handlers>" + rows + "</Behavior>";
}

const std::string DoorLink = "Scripting_process=\"P\" Scripting_interpretor=\"I\" Scripting_object=\"DoorScript\" "
                             "Scripting_process_type=\"Lua\" Scripting_interpretor_type=\"LuaBind\" "
                             "Scripting_object_type=\"Default\"";

class BehaviorsStageTest : public LogicStageTest
{
protected:
    /// The scripts a loaded scene finds in place (the processes stage's
    /// work): "DoorScript" with the event "OnOpen" counting its runs in the
    /// global "opened".
    TorvaneApi::IScriptingObject* DoorScript(const std::string& name = "DoorScript")
    {
        TorvaneApi::IScriptingObject* object = ScriptingObject(name);
        auto* event = static_cast<TorvaneApi::IScriptingEventText*>(object->EventAdd("OnOpen", "LUAText"));
        event->SetScriptingText("opened = (opened or 0) + 1");
        return object;
    }

    int Opened() { return LuaGlobal("opened"); }

    /// Loads `records` as the behaviors file.
    void Load(const std::string& records)
    {
        WriteFile(File("behaviors.xml"), "<Behaviors>" + records + "</Behaviors>");
        Run(Behaviors, true);
    }

    /// The names of the behaviors of the logic module, sorted.
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (IBehavior* behavior : logic.BehaviorGetAll())
            names.push_back(behavior->GetName());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string DescriptionOf(const std::string& name) { return logic.BehaviorGet(name)->GetPropertyValue("Description"); }
};

// Saved, loaded into fresh modules and saved again: the same file; the
// loaded door's start runs its script; the unsaved behavior stays out.
TEST_F(BehaviorsStageTest, RoundTripGivesTheSameFileAndRunsTheLinkedScript)
{
    IBehavior* door = logic.BehaviorAdd("Door", "Default", nullptr);
    door->SetScriptingObject(DoorScript());
    TorvaneApi::IEventHandler* onStart =
        door->GetBlueprint()->AddEventHandler("OnStart", TorvaneApi::EHCC_CALL_SCRIPT_EVENT, nullptr, 4, true);
    onStart->SetScriptingEvent(door->GetScriptingObject()->EventGet("OnOpen"));
    door->GetBlueprint()->AddEventHandler("OnKnock", TorvaneApi::EHCC_CALL_PARENT_EVENT, nullptr, 140, false);
    door->SetPropertyValue("Description", "wooden");
    Core::CCoreProperty* weight = door->AddProperty("Weight");
    weight->SetFlags(0x1);
    weight->SetDescription("kilograms");
    door->SetPropertyValue("Weight", "12");
    logic.BehaviorAdd("Plain", "Default", nullptr);
    static_cast<IComponent*>(logic.BehaviorAdd("Scratch", "Default", nullptr))->SetSerializable(false);

    Run(Behaviors, false);
    const std::string saved = ReadFile(File("behaviors.xml"));
    ASSERT_NE(std::string::npos, saved.find("<Behaviors>")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("Scratch"));

    FreshModules();
    DoorScript();
    Run(Behaviors, true);
    EXPECT_EQ("", NewLog());
    EXPECT_EQ((std::vector<std::string>{"Door", "Plain"}), Names());
    EXPECT_EQ("12", logic.BehaviorGet("Door")->GetPropertyValue("Weight"));

    Run(Behaviors, false);
    EXPECT_EQ(saved, ReadFile(File("behaviors.xml")));

    logic.BehaviorGet("Door")->Start();
    EXPECT_EQ(1, Opened());
}

// A loaded handler whose script never ends is stopped by the scripting
// module's budgets: raising its event returns, with the error of whichever
// budget ran out first (the instructions', or on a busy machine the time's).
TEST_F(BehaviorsStageTest, LoadedHandlerOfAScriptThatLoopsForeverIsStopped)
{
    auto* loop = static_cast<TorvaneApi::IScriptingEventText*>(DoorScript()->EventAdd("OnLoop", "LUAText"));
    loop->SetScriptingText("while true do end");
    Load(Record("Door", Handler("OnStart", "4", "True", "OnLoop", "True"), "", DoorLink));
    ASSERT_EQ("", NewLog());
    logic.BehaviorGet("Door")->Start();
    EXPECT_NE(std::string::npos, NewLog().find("ran out of its")) << NewLog();
}

// A scene without behaviors saves a bare root; a save without the logic
// module keeps the old file and says why; a prefab save writes only the
// behaviors marked for it and resets their mark.
TEST_F(BehaviorsStageTest, WhatASaveWrites)
{
    Run(Behaviors, false);
    EXPECT_EQ("<Behaviors />\n", ReadFile(File("behaviors.xml")));
    Run(Behaviors, true);
    EXPECT_TRUE(Names().empty());

    WriteFile(File("behaviors.xml"), "<Behaviors>" + Record("Kept") + "</Behaviors>");
    serializer.modules.logic = nullptr;
    Run(Behaviors, false);
    EXPECT_NE(std::string::npos, ReadFile(File("behaviors.xml")).find("Kept"));
    EXPECT_TRUE(log.Contains("behaviors.xml ' is not saved: its module is absent"));
    serializer.modules.logic = &logic;

    logic.BehaviorAdd("Marked", "Default", nullptr)->SetPropertyValue("Prefab_state", "True");
    logic.BehaviorAdd("Unmarked", "Default", nullptr);
    serializer.mode = Vaultane::SM_PREFAB;
    Run(Behaviors, false);
    const std::string saved = ReadFile(File("behaviors.xml"));
    EXPECT_NE(std::string::npos, saved.find("Name=\"Marked\""));
    EXPECT_EQ(std::string::npos, saved.find("Unmarked"));
    EXPECT_EQ("False", logic.BehaviorGet("Marked")->GetPropertyValue("Prefab_state"));
}

// Each bad record costs its own behavior (or only its handlers) and its
// line; the behavior after it is read.
TEST_F(BehaviorsStageTest, BadRecordsCostTheirOwnLine)
{
    struct SCase
    {
        const char* what;
        std::string records;
        std::vector<std::string> loaded; ///< behaviors there afterwards, "Next" aside
        const char* line;                ///< part of the logged line ("" for none)
        std::string nextDescription;     ///< "Next"'s Description afterwards
    };
    const std::string next = Record("Next", "", Description("fine"));
    const std::string failedDoor = "Reading ai behavior ' Door ' failed";
    const std::string failedHandlers = "Reading event handlers for ' Door ' failed";
    const SCase cases[] = {
        {"name taken", Record("Door") + Record("Door", "", Description("second")), {"Door"}, "Reading ai behavior ' Door ' failed", "fine"},
        {"no factory", Record("Door", "", "", "Scripting_process=\"\"", "Nowhere"), {},
         "No registered factory makes the behavior type ' Nowhere ': 1 record of it", "fine"},
        {"no Name", "<Behavior Type=\"Default\"><Handlers /></Behavior>", {}, "Reading ai behavior '  ' failed", "fine"},
        {"no Type", "<Behavior Name=\"Door\"><Handlers /></Behavior>", {}, "Reading ai behavior ' Door ' failed", "fine"},
        {"unknown scripting object",
         Record("Door", Handler("OnKnock", "140"), Description("unread"),
                "Scripting_process=\"P\" Scripting_interpretor=\"I\" Scripting_object=\"Nobody\""),
         {"Door"}, "Reading ai behavior ' Door ' failed", "fine"},
        {"scripting link without object name",
         Record("Door", "", "", "Scripting_process=\"P\" Scripting_interpretor=\"I\""), {"Door"},
         "Reading ai behavior ' Door ' failed", "fine"},
        {"handler ID 2048", Record("Door", Handler("A", "140") + Handler("B", "2048") + Handler("C", "141"), Description("read")),
         {"Door"}, "Reading event handlers for ' Door ' failed", "fine"},
        {"handler ID -1", Record("Door", Handler("B", "-1"), Description("read")), {"Door"},
         "Reading event handlers for ' Door ' failed", "fine"},
        {"handler event unknown", Record("Door", Handler("B", "140", "False", "Nothing"), Description("read")), {"Door"},
         "Reading event handlers for ' Door ' failed", "fine"},
        {"unknown row", Record("Door", "", Description("read") + "<Colour Custom=\"False\" Value=\"red\" />"), {"Door"},
         "Reading ai behavior ' Door ' failed", "fine"},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        FreshModules();
        ScriptingObject("DoorScript");
        Load(test.records + next);
        std::vector<std::string> expected = test.loaded;
        expected.push_back("Next");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, Names());
        EXPECT_NE(std::string::npos, NewLog().find(test.line)) << NewLog();
        EXPECT_EQ(test.nextDescription, DescriptionOf("Next"));
        if (test.records.find("\"read\"") != std::string::npos)
        {
            EXPECT_EQ("read", DescriptionOf("Door"));
        }
        if (test.records.find("\"unread\"") != std::string::npos)
        {
            EXPECT_EQ("", DescriptionOf("Door"));
            EXPECT_TRUE(logic.BehaviorGet("Door")->GetBlueprint()->GetOccupiedSlots().empty());
            EXPECT_EQ(nullptr, logic.BehaviorGet("Door")->GetScriptingObject());
        }
    }
    // The handler before the refused one stays; the one after is skipped.
    FreshModules();
    Load(Record("Door", Handler("A", "140") + Handler("B", "2048") + Handler("C", "141")));
    EXPECT_NE(nullptr, logic.BehaviorGet("Door")->GetBlueprint()->GetEventHandler(140));
    EXPECT_EQ(nullptr, logic.BehaviorGet("Door")->GetBlueprint()->GetEventHandler(141));
}

// A name a component or an actor holds is taken for behaviors too.
TEST_F(BehaviorsStageTest, NamesOfComponentsAndActorsAreTaken)
{
    logic.ComponentAdd("Door", "Light", nullptr);
    logic.ActorAdd("Gate", "Default", nullptr);
    Load(Record("Door") + Record("Gate") + Record("Next"));
    EXPECT_EQ((std::vector<std::string>{"Next"}), Names());
    EXPECT_NE(std::string::npos, NewLog().find("Reading ai behavior ' Door ' failed")) << NewLog();
    EXPECT_NE(std::string::npos, NewLog().find("Reading ai behavior ' Gate ' failed")) << NewLog();
}

// Files that hold no behavior load nothing: empty, cut short, not XML.
TEST_F(BehaviorsStageTest, UnreadableFilesLoadNothing)
{
    struct SCase
    {
        const char* what;
        const char* text;
        const char* line; ///< part of the log ("" for silence)
    };
    const SCase cases[] = {
        {"empty", "", "holds no element"},
        {"cut short", "<Behaviors><Behavior Name=\"Door\" Type=\"Default\"", "Error parsing Element. at row 1"},
        {"not XML", "behaviors", "holds no element"},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        FreshModules();
        WriteFile(File("behaviors.xml"), test.text);
        Run(Behaviors, true);
        EXPECT_TRUE(Names().empty());
        EXPECT_NE(std::string::npos, NewLog().find(test.line)) << NewLog();
    }
    FreshModules();
    std::remove(File("behaviors.xml").c_str());
    Run(Behaviors, true);
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ("", NewLog());
}

// The editor's roads, by mode: what the editor is asked, and under which
// name the behavior lives; a refused creation costs the behavior its line.
TEST_F(BehaviorsStageTest, EditorRoadsByMode)
{
    struct SCase
    {
        const char* what;
        std::uint16_t mode;
        bool existing;                    ///< a "Door" (or "Pre_Door") is there before the load
        std::vector<std::string> calls;   ///< what the editor is asked, in order
        const char* name;                 ///< where the loaded record lives
    };
    const SCase cases[] = {
        {"by path", Vaultane::SM_BY_PATH, false,
         {"CreateEditorBehavior Door Default 0", "RegisterEditorBehavior Door", "CreateEditorEventHandler OnKnock 140 Door"},
         "Door"},
        {"snapshot", Vaultane::SM_SNAPSHOT, false,
         {"CreateEditorBehavior Door Default 0", "RegisterEditorBehavior Door", "CreateEditorEventHandler OnKnock 140 Door"},
         "Door"},
        {"merge, new", Vaultane::SM_MERGE, false,
         {"CreateEditorBehavior Door Default 0", "RegisterEditorBehavior Door", "CreateEditorEventHandler OnKnock 140 Door"},
         "Door"},
        {"merge, reused", Vaultane::SM_MERGE, true, {"CreateEditorEventHandler OnKnock 140 Door"}, "Door"},
        {"prefab", Vaultane::SM_PREFAB, false,
         {"CreateEditorBehavior Pre_Door Default 0", "RegisterEditorBehavior Pre_Door", "CreateEditorProcess Lua",
          "CreateEditorInterpretor Lua LuaBind", "CreateEditorEventHandler OnKnock 140 Pre_Door"},
         "Pre_Door"},
        {"prefab, reused", Vaultane::SM_PREFAB, true,
         {"CreateEditorProcess Lua", "CreateEditorInterpretor Lua LuaBind",
          "CreateEditorEventHandler OnKnock 140 Pre_Door"},
         "Pre_Door"},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        FreshModules();
        TestSupport::CRecordingLogicEditor editor(logic, &scripting->api);
        serializer.modules.editor = &editor;
        serializer.mode = test.mode;
        serializer.names.prefabPrefix = "Pre_";
        const std::string link = test.mode == Vaultane::SM_PREFAB ? DoorLink : "Scripting_process=\"\"";
        if (test.mode == Vaultane::SM_PREFAB)
            DoorScript("Pre_DoorScript");
        if (test.existing)
            logic.BehaviorAdd(test.name, "Default", nullptr);
        Load(Record("Door", Handler("OnKnock", "140", "False", "", "True"), Description("loaded"), link));
        serializer.modules.editor = nullptr;
        EXPECT_EQ(test.calls, editor.calls);
        EXPECT_EQ((std::vector<std::string>{test.name}), Names());
        EXPECT_EQ("loaded", DescriptionOf(test.name));
        TorvaneApi::IEventHandler* handler = logic.BehaviorGet(test.name)->GetBlueprint()->GetEventHandler(140);
        ASSERT_NE(nullptr, handler);
        EXPECT_EQ(TorvaneApi::EHCC_CALL_SCRIPT_EVENT, handler->GetCallConvention());
        if (test.mode == Vaultane::SM_PREFAB)
        {
            ASSERT_NE(nullptr, logic.BehaviorGet(test.name)->GetScriptingObject());
            EXPECT_EQ("Pre_DoorScript", logic.BehaviorGet(test.name)->GetScriptingObject()->GetName());
        }
    }
    FreshModules();
    TestSupport::CRecordingLogicEditor editor(logic, &scripting->api);
    editor.refused.insert("Door");
    serializer.modules.editor = &editor;
    serializer.mode = Vaultane::SM_BY_PATH;
    Load(Record("Door") + Record("Next"));
    serializer.modules.editor = nullptr;
    EXPECT_EQ((std::vector<std::string>{"Next"}), Names());
    EXPECT_NE(std::string::npos, NewLog().find("Reading ai behavior ' Door ' failed")) << NewLog();
}

// On load only "Handlers" is known by name: the root and record names are
// not compared.
TEST_F(BehaviorsStageTest, ElementNamesAreNotCompared)
{
    WriteFile(File("behaviors.xml"), "<Anything><Thing Name=\"Door\" Type=\"Default\">" + Description("read") +
                                         "<Handlers>" + Handler("OnKnock", "140") + "</Handlers></Thing></Anything>");
    Run(Behaviors, true);
    EXPECT_EQ("read", DescriptionOf("Door"));
    EXPECT_NE(nullptr, logic.BehaviorGet("Door")->GetBlueprint()->GetEventHandler(140));
}

// A prefab or archetype load without the editor creates its behaviors under
// the prefix, where the actors' links pass and the archetype look for them.
TEST_F(BehaviorsStageTest, PrefabLoadWithoutEditorPrefixesTheNames)
{
    serializer.mode = Vaultane::SM_PREFAB;
    serializer.names.prefabPrefix = "Pre_";
    Load(Record("Door", Handler("OnKnock", "140"), Description("loaded")));
    EXPECT_EQ((std::vector<std::string>{"Pre_Door"}), Names());
    EXPECT_EQ("loaded", DescriptionOf("Pre_Door"));
}

}
