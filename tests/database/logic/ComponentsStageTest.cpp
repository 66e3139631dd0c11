// The components stage on the real logic and scripting modules: a scene
// saved, loaded into fresh modules and saved again gives the same file and a
// component whose event runs its linked script; what a save writes; the
// editor's roads by mode; the owner links a save writes, the editor is
// handed and a prefab rewrites; and bad input, each costing its own line.

#include "tests/database/logic/LogicStageFixture.h"

#include "scripting/LUABindInterpretor.h"
#include "tests/support/RecordingLogicEditor.h"
#include "tests/support/LogicFakes.h"
#include "tests/support/StubGraphicsInterface.h"
#include "tests/support/graphics/StubBillboard.h"
#include "tests/support/graphics/StubBillboardSet.h"
#include "tests/support/physics/StubPhysicsInterface.h"
#include "tests/support/physics/StubWorld.h"

#include <Core/Event.h>
#include <TorvaneApi/Behavior.h>
#include <TorvaneApi/EventHandler.h>

#include <gtest/gtest.h>
#include <lua.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Named, not anonymous: the logic stages' tests are one unity target.
namespace ComponentsStageTests
{

using LogicStageTests::LogicStageTest;
using TestSupport::ReadFile;
using TestSupport::WriteFile;
using TorvaneApi::IComponent;
using Vaultane::CFileSystemDatabaseSerializerInterface;

const auto Components = &CFileSystemDatabaseSerializerInterface::SerializeScriptingAIComponents;

/// A handler record with every attribute the stage reads.
std::string HandlerRecord(const std::string& name, const std::string& id, const std::string& event = "",
                          const std::string& scriptCall = "False")
{
    return "<Handler Name=\"" + name + "\" Handler_ID=\"" + id +
           "\" Call_parent_event=\"False\" Call_parent_event_exclusive=\"False\" Call_script_event=\"" + scriptCall +
           "\" Call_script_event_exclusive=\"False\" Propagate_to_children=\"False\" "
           "Propagate_to_children_exclusive=\"False\" System_handler=\"False\" Scripting_event=\"" +
           event + "\" Signal_type=\"Post\" />";
}

/// A component element: `attributes` after "Name" and "Type" (the scripting
/// link included), then its handler records, rows and attached behaviors.
std::string ComponentRecord(const std::string& name, const std::string& type, const std::string& handlers = "",
                            const std::string& rows = "", const std::string& behaviors = "",
                            const std::string& attributes = "Scripting_process=\"\"")
{
    return "<Component Name=\"" + name + "\" Type=\"" + type + "\" " + attributes + " Instanced=\"False\"><Handlers>" +
           handlers + "</Handlers>" + rows + "<Behaviors>" + behaviors + "</Behaviors></Component>";
}

std::string Row(const std::string& name, const std::string& value)
{
    return "<" + name + " Custom=\"False\" Value=\"" + value + "\" />";
}

std::string CustomRow(const std::string& name, const std::string& value)
{
    return "<" + name + " Custom=\"True\" Type=\"String\" Readonly=\"False\" Linked=\"False\" Description=\"\" "
           "Visible=\"True\" Destroyable=\"True\" Options=\"0\" DefaultOptionIndex=\"0\" Flags=\"1\" Value=\"" +
           value + "\" />";
}

std::string Attached(const std::string& name) { return "<Behavior Name=\"" + name + "\" Type=\"Default\" />"; }

const std::string DoorLink = "Scripting_process=\"P\" Scripting_interpretor=\"I\" Scripting_object=\"DoorScript\" "
                             "Scripting_process_type=\"Lua\" Scripting_interpretor_type=\"LuaBind\" "
                             "Scripting_object_type=\"Default\"";

class CSceneBillboardSet;

/// One billboard of a set, known by its index.
class CSceneBillboard : public LogicFakes::Instanced<CStubBillboard>
{
public:
    CSceneBillboard(CSceneBillboardSet* theSet, int theIndex) : Instanced("billboard"), set(theSet), index(theIndex)
    {
    }
    TorvaneApi::IBillboardSet* GetParent() override;
    int GetIndex() override { return index; }

private:
    CSceneBillboardSet* set;
    int index;
};

/// A billboard set of two billboards.
class CSceneBillboardSet : public LogicFakes::Instanced<CStubBillboardSet, Core::BOT_BILLBOARDSET>
{
public:
    explicit CSceneBillboardSet(const std::string& name) : Instanced(name) {}
    TorvaneApi::IBillboard* GetBillboard(unsigned int index) override { return &billboards.at(index); }

private:
    std::vector<CSceneBillboard> billboards{{this, 0}, {this, 1}};
};

TorvaneApi::IBillboardSet* CSceneBillboard::GetParent() { return set; }

/// A graphics and a physics module that note every owner look-up and find
/// only the billboard sets added to `sets`.
class CLookupRecorder : public CStubGraphicsInterface, public CStubPhysicsInterface
{
public:
    TorvaneApi::IBillboardSet* BillboardSetGet(std::string name) override
    {
        looked.push_back("BillboardSet " + name);
        const auto found = sets.find(name);
        return found != sets.end() ? found->second : nullptr;
    }
    TorvaneApi::IWorld* WorldGet(const std::string& name) override
    {
        looked.push_back("World " + name);
        return nullptr;
    }

    std::vector<std::string> looked;
    std::map<std::string, TorvaneApi::IBillboardSet*> sets;
};

/// The physics world the editor works in.
class CEditorWorld : public CStubWorld
{
public:
    CEditorWorld() { SetName("EditorWorld"); }
};

class ComponentsStageTest : public LogicStageTest
{
protected:
    void TearDown() override
    {
        manager->SetGraphicsInterface(nullptr);
        manager->SetPhysicsInterface(nullptr);
        LogicStageTest::TearDown();
    }

    /// "DoorScript" with the event "OnOpen" counting its runs in the Lua
    /// global "opened" (the processes stage's work on a load).
    TorvaneApi::IScriptingObject* DoorScript(const std::string& name = "DoorScript")
    {
        TorvaneApi::IScriptingObject* object = ScriptingObject(name);
        auto* event = static_cast<TorvaneApi::IScriptingEventText*>(object->EventAdd("OnOpen", "LUAText"));
        event->SetScriptingText("opened = (opened or 0) + 1");
        return object;
    }

    int Opened() { return LuaGlobal("opened"); }

    /// Raises the event `id` on the component of that name.
    void Raise(const std::string& name, int id)
    {
        Core::CEvent event;
        event.SetID(id);
        logic.ComponentGet(name)->RaiseEvent(&event);
    }

    /// Loads `records` as the components file.
    void Load(const std::string& records)
    {
        WriteFile(File("components.xml"), "<Components>" + records + "</Components>");
        Run(Components, true);
    }

    /// The names of the logic module's components, in its (name) order.
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (IComponent* component : logic.ComponentGetAll())
            names.push_back(component->GetName());
        return names;
    }

    /// The names of the behaviors attached to the component of that name.
    std::vector<std::string> AttachedTo(const std::string& name)
    {
        std::vector<std::string> names;
        for (TorvaneApi::IBehavior* behavior : logic.ComponentGet(name)->GetAttachedBehaviors())
            names.push_back(behavior->GetName());
        return names;
    }

    std::string ValueOf(const std::string& name, const std::string& row = "Object")
    {
        return logic.ComponentGet(name)->GetPropertyValue(row);
    }
};

// Saved, loaded into fresh modules and saved again: the same file, by name
// order; the loaded component's event runs its linked script, and it is
// attached to its behaviors again; a billboard finds its set and its
// billboard again; the unsaved component stays out.
TEST_F(ComponentsStageTest, RoundTripGivesTheSameFileAndRunsTheLinkedScript)
{
    CSceneBillboardSet set("Set");
    CLookupRecorder graphics;
    graphics.sets["Set"] = &set;
    manager->SetGraphicsInterface(&graphics);
    IComponent* sign = logic.ComponentAdd("Sign", "Billboard", nullptr);
    sign->SetPropertyValue("BillboardSet", "Set");
    sign->SetPropertyValue("Object", "1");
    logic.BehaviorAdd("Steer", "Default", nullptr);
    logic.ComponentAdd("Zeta", "String", nullptr)->SetPropertyValue("Object", "last");
    IComponent* alpha = logic.ComponentAdd("Alpha", "Integer", DoorScript());
    alpha->SetPropertyValue("Object", "7");
    TorvaneApi::IEventHandler* knock =
        alpha->GetBlueprint()->AddEventHandler("OnKnock", TorvaneApi::EHCC_CALL_SCRIPT_EVENT, nullptr, 140, false);
    knock->SetScriptingEvent(alpha->GetScriptingObject()->EventGet("OnOpen"));
    alpha->AttachBehavior(logic.BehaviorGet("Steer"));
    logic.ComponentAdd("Scratch", "String", nullptr)->SetSerializable(false);

    Run(Components, false);
    const std::string saved = ReadFile(File("components.xml"));
    EXPECT_LT(saved.find("Name=\"Alpha\""), saved.find("Name=\"Zeta\"")) << saved;
    EXPECT_NE(std::string::npos, saved.find("Type=\"Billboard\" Object=\"1\"")) << saved;
    EXPECT_NE(std::string::npos, saved.find("Instanced=\"False\" BillboardSet=\"Set\">")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("Scratch"));
    EXPECT_NE(std::string::npos, saved.find("<Behavior Name=\"Steer\" Type=\"Default\" />")) << saved;

    FreshModules();
    DoorScript();
    logic.BehaviorAdd("Steer", "Default", nullptr);
    Run(Components, true);
    EXPECT_EQ("", NewLog());
    EXPECT_EQ((std::vector<std::string>{"Alpha", "Sign", "Zeta"}), Names());
    EXPECT_EQ("1", ValueOf("Sign"));
    EXPECT_EQ("7", ValueOf("Alpha"));
    EXPECT_EQ("last", ValueOf("Zeta"));
    EXPECT_EQ((std::vector<std::string>{"Steer"}), AttachedTo("Alpha"));

    Run(Components, false);
    EXPECT_EQ(saved, ReadFile(File("components.xml")));

    Raise("Alpha", 140);
    EXPECT_EQ(1, Opened());
    // The billboard goes before its set and the graphics module do.
    manager->ResetScene();
    manager->SetGraphicsInterface(nullptr);
}

// A loaded handler whose script never ends is stopped by the scripting
// module's budgets: raising its event returns, with the error of whichever
// budget ran out first (the instructions', or on a busy machine the time's).
TEST_F(ComponentsStageTest, LoadedHandlerOfAScriptThatLoopsForeverIsStopped)
{
    auto* loop = static_cast<TorvaneApi::IScriptingEventText*>(DoorScript()->EventAdd("OnLoop", "LUAText"));
    loop->SetScriptingText("while true do end");
    Load(ComponentRecord("Door", "String", HandlerRecord("OnKnock", "140", "OnLoop", "True"), "", "", DoorLink));
    ASSERT_EQ("", NewLog());
    Raise("Door", 140);
    EXPECT_NE(std::string::npos, NewLog().find("ran out of its")) << NewLog();
}

// A scene without components saves a bare root; a save without the logic
// module keeps the old file and says why; a prefab save writes only the
// components marked for it and resets their mark; the owner links follow
// "Instanced" in their row's order.
TEST_F(ComponentsStageTest, WhatASaveWrites)
{
    Run(Components, false);
    EXPECT_EQ("<Components />\n", ReadFile(File("components.xml")));
    Run(Components, true);
    EXPECT_TRUE(Names().empty());

    WriteFile(File("components.xml"), "<Components>" + ComponentRecord("Kept", "String") + "</Components>");
    serializer.modules.logic = nullptr;
    Run(Components, false);
    EXPECT_NE(std::string::npos, ReadFile(File("components.xml")).find("Kept"));
    EXPECT_TRUE(log.Contains("components.xml ' is not saved: its module is absent"));
    serializer.modules.logic = &logic;

    logic.ComponentAdd("Unit", "TextureUnitState", nullptr)->SetPropertyValue("Prefab_state", "True");
    logic.ComponentAdd("Count", "Integer", nullptr)->SetPropertyValue("Prefab_state", "True");
    logic.ComponentAdd("Unmarked", "String", nullptr);
    serializer.mode = Vaultane::SM_PREFAB;
    Run(Components, false);
    const std::string saved = ReadFile(File("components.xml"));
    EXPECT_NE(std::string::npos,
              saved.find("Scripting_object=\"\" Instanced=\"False\" Material=\"\" Technique=\"\" Pass=\"\">"))
        << saved;
    EXPECT_NE(std::string::npos, saved.find("Type=\"Integer\" Object=\"0\" Scripting_process=\"\" "
                                            "Scripting_interpretor=\"\" Scripting_object=\"\" Instanced=\"False\">"))
        << saved;
    EXPECT_EQ(std::string::npos, saved.find("Unmarked"));
    EXPECT_EQ("False", ValueOf("Unit", "Prefab_state"));
}

// The editor's roads, by mode: what the editor is asked, and under which
// name the component lives; a refused creation costs the component its line.
TEST_F(ComponentsStageTest, EditorRoadsByMode)
{
    struct SCase
    {
        const char* what;
        std::uint16_t mode;
        bool existing;                  ///< the component is there before the load
        std::vector<std::string> calls; ///< what the editor is asked, in order
        const char* name;               ///< where the loaded component lives
        std::vector<std::string> attached;
    };
    const std::string created = "CreateEditorComponent Door String 'Obj' '' '' ''";
    const SCase cases[] = {
        {"by path", Vaultane::SM_BY_PATH, false,
         {created, "RegisterEditorComponent Door", "CreateEditorEventHandler OnKnock 140 Door",
          "AttachEditorBehavior Steer Door"},
         "Door", {"Steer"}},
        {"snapshot", Vaultane::SM_SNAPSHOT, false,
         {created, "RegisterEditorComponent Door", "CreateEditorEventHandler OnKnock 140 Door",
          "AttachEditorBehavior Steer Door"},
         "Door", {"Steer"}},
        {"merge, new", Vaultane::SM_MERGE, false,
         {created, "RegisterEditorComponent Door", "CreateEditorEventHandler OnKnock 140 Door"}, "Door", {}},
        {"merge, reused", Vaultane::SM_MERGE, true, {"CreateEditorEventHandler OnKnock 140 Door"}, "Door", {}},
        {"prefab", Vaultane::SM_PREFAB, false,
         {"CreateEditorComponent Pre_Door String 'Pre_Obj' '' '' ''", "RegisterEditorComponent Pre_Door",
          "CreateEditorProcess Lua", "CreateEditorInterpretor Lua LuaBind",
          "CreateEditorEventHandler OnKnock 140 Pre_Door"},
         "Pre_Door", {}},
        {"prefab, reused", Vaultane::SM_PREFAB, true,
         {"CreateEditorProcess Lua", "CreateEditorInterpretor Lua LuaBind",
          "CreateEditorEventHandler OnKnock 140 Pre_Door"},
         "Pre_Door", {}},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        FreshModules();
        logic.BehaviorAdd("Steer", "Default", nullptr);
        TestSupport::CRecordingLogicEditor editor(logic, &scripting->api);
        serializer.modules.editor = &editor;
        serializer.mode = test.mode;
        serializer.names.prefabPrefix = "Pre_";
        const bool prefab = test.mode == Vaultane::SM_PREFAB;
        if (prefab)
            DoorScript("Pre_DoorScript");
        if (test.existing)
            logic.ComponentAdd(test.name, "String", nullptr);
        Load(ComponentRecord("Door", "String", HandlerRecord("OnKnock", "140", "", "True"), Row("Role", "guard"),
                             Attached("Steer"),
                             "Object=\"Obj\" " + (prefab ? DoorLink : std::string("Scripting_process=\"\""))));
        serializer.modules.editor = nullptr;
        EXPECT_EQ(test.calls, editor.calls);
        EXPECT_EQ((std::vector<std::string>{test.name}), Names());
        EXPECT_EQ("guard", ValueOf(test.name, "Role"));
        EXPECT_EQ(test.attached, AttachedTo(test.name));
        TorvaneApi::IEventHandler* handler = logic.ComponentGet(test.name)->GetBlueprint()->GetEventHandler(140);
        ASSERT_NE(nullptr, handler);
        EXPECT_EQ(TorvaneApi::EHCC_CALL_SCRIPT_EVENT, handler->GetCallConvention());
        if (prefab)
        {
            ASSERT_NE(nullptr, logic.ComponentGet(test.name)->GetScriptingObject());
            EXPECT_EQ("Pre_DoorScript", logic.ComponentGet(test.name)->GetScriptingObject()->GetName());
        }
    }
    FreshModules();
    TestSupport::CRecordingLogicEditor editor(logic, &scripting->api);
    editor.refused.insert("Door");
    serializer.modules.editor = &editor;
    serializer.mode = Vaultane::SM_BY_PATH;
    Load(ComponentRecord("Door", "String") + ComponentRecord("Next", "String"));
    serializer.modules.editor = nullptr;
    EXPECT_EQ((std::vector<std::string>{"Next"}), Names());
    EXPECT_NE(std::string::npos, NewLog().find("Reading ai component ' Door ' failed")) << NewLog();
}

// The owners the editor is handed, by type and mode: the file's owner-link
// attributes (prefixed in a prefab where the row says so) or the editor's
// physics world; empty text for a type without a row.
TEST_F(ComponentsStageTest, EditorOwnersByType)
{
    struct SCase
    {
        const char* type;
        std::uint16_t mode;
        std::string attributes;
        std::vector<std::string> calls; ///< up to the creation
    };
    const SCase cases[] = {
        {"Pass", Vaultane::SM_BY_PATH, "Material=\"M\" Technique=\"T\"",
         {"CreateEditorComponent Door Pass '' 'M' 'T' ''"}},
        {"Pass", Vaultane::SM_PREFAB, "Object=\"O\" Material=\"M\" Technique=\"T\"",
         {"CreateEditorComponent Pre_Door Pass 'Pre_O' 'Pre_M' 'T' ''"}},
        {"TextureUnitState", Vaultane::SM_PREFAB, "Material=\"M\" Technique=\"T\" Pass=\"S\"",
         {"CreateEditorComponent Pre_Door TextureUnitState '' 'Pre_M' 'T' 'S'"}},
        {"Joint", Vaultane::SM_BY_PATH, "World=\"Saved\"",
         {"GetEditorWorld", "CreateEditorComponent Door Joint '' 'EditorWorld' '' ''"}},
        {"Force", Vaultane::SM_PREFAB, "World=\"Saved\"",
         {"CreateEditorComponent Pre_Door Force '' 'Pre_Saved' '' ''"}},
        {"BillboardChainElement", Vaultane::SM_PREFAB, "BillboardChain=\"C\" Chain=\"2\"",
         {"CreateEditorComponent Pre_Door BillboardChainElement '' 'Pre_C' '2' ''"}},
        {"Integer", Vaultane::SM_BY_PATH, "Material=\"M\"", {"CreateEditorComponent Door Integer '' '' '' ''"}},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(std::string(test.type) + " " + std::to_string(test.mode));
        FreshModules();
        TestSupport::CRecordingLogicEditor editor(logic, &scripting->api);
        CEditorWorld world;
        editor.world = &world;
        serializer.modules.editor = &editor;
        serializer.mode = test.mode;
        serializer.names.prefabPrefix = "Pre_";
        Load(ComponentRecord("Door", test.type, "", "", "", test.attributes + " Scripting_process=\"\""));
        serializer.modules.editor = nullptr;
        ASSERT_LE(test.calls.size(), editor.calls.size()) << NewLog();
        EXPECT_EQ(test.calls, std::vector<std::string>(editor.calls.begin(), editor.calls.begin() + test.calls.size()));
    }
}

// A prefab load rewrites its components' links: the prefix before owners
// and the wrapped object, the editor's world for a physics object's world
// (unset without it); a type with a row declares no custom property, a
// type without one does; other rows take their file values.
TEST_F(ComponentsStageTest, PrefabLoadRewritesTheLinks)
{
    struct SCase
    {
        const char* what;
        std::string type;
        std::string rows;
        bool editor;
        std::vector<std::string> looked; ///< the owner look-ups the component makes
        const char* line;                ///< part of the log ("" for silence)
    };
    const SCase cases[] = {
        {"billboard", "Billboard", Row("BillboardSet", "Set") + Row("Role", "guard") + CustomRow("Colour", "red"),
         false, {"BillboardSet Pre_Set"}, "Reading component property' Door ' failed"},
        {"joint without editor", "Joint", Row("World", "Saved") + Row("Role", "guard"), false, {}, ""},
        {"joint with editor", "Joint", Row("World", "Saved") + Row("Role", "guard"), true, {"World EditorWorld"}, ""},
        {"no row", "String", Row("Object", "text") + Row("Role", "guard") + CustomRow("Colour", "red"), false, {},
         ""},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        FreshModules();
        CLookupRecorder modules;
        manager->SetGraphicsInterface(&modules);
        manager->SetPhysicsInterface(&modules);
        TestSupport::CRecordingLogicEditor editor(logic, &scripting->api);
        CEditorWorld world;
        editor.world = &world;
        serializer.modules.editor = test.editor ? &editor : nullptr;
        serializer.mode = Vaultane::SM_PREFAB;
        serializer.names.prefabPrefix = "Pre_";
        Load(ComponentRecord("Door", test.type, "", test.rows));
        serializer.modules.editor = nullptr;
        manager->SetGraphicsInterface(nullptr);
        manager->SetPhysicsInterface(nullptr);
        EXPECT_EQ(test.looked, modules.looked);
        EXPECT_EQ("guard", ValueOf("Pre_Door", "Role"));
        if (*test.line == '\0')
            EXPECT_EQ("", NewLog());
        else
            EXPECT_NE(std::string::npos, NewLog().find(test.line)) << NewLog();
        if (test.type == "String")
        {
            EXPECT_EQ("Pre_text", ValueOf("Pre_Door"));
            EXPECT_EQ("red", ValueOf("Pre_Door", "Colour"));
        }
    }
}

// A prefab or archetype load without the editor creates its components
// under the prefix and attaches them to the prefab's behaviors, which the
// behaviors stage made under the prefix too.
TEST_F(ComponentsStageTest, PrefabLoadWithoutEditorPrefixesTheNames)
{
    logic.BehaviorAdd("Pre_Steer", "Default", nullptr);
    serializer.mode = Vaultane::SM_PREFAB;
    serializer.names.prefabPrefix = "Pre_";
    Load(ComponentRecord("Door", "String", HandlerRecord("OnKnock", "140"), Row("Role", "guard"), Attached("Steer")));
    EXPECT_EQ("", NewLog());
    EXPECT_EQ((std::vector<std::string>{"Pre_Door"}), Names());
    EXPECT_EQ("guard", ValueOf("Pre_Door", "Role"));
    EXPECT_EQ((std::vector<std::string>{"Pre_Steer"}), AttachedTo("Pre_Door"));
    EXPECT_NE(nullptr, logic.ComponentGet("Pre_Door")->GetBlueprint()->GetEventHandler(140));
}

// Each bad record costs its own component, or only the element it is in,
// and its line; the component after it is read.
TEST_F(ComponentsStageTest, BadRecordsCostTheirOwnLine)
{
    struct SCase
    {
        const char* what;
        std::string records;
        std::vector<std::string> loaded; ///< components there afterwards, "Next" aside
        const char* line;                ///< part of the logged line
        const char* doorObject;          ///< "Door"'s "Object" afterwards (when loaded)
    };
    const std::string read = Row("Object", "read");
    const char* const failedDoor = "Reading ai component ' Door ' failed";
    const char* const failedHandlers = "Reading event handlers for ' Door ' failed";
    const char* const failedProperty = "Reading component property' Door ' failed";
    const SCase cases[] = {
        {"name taken", ComponentRecord("Door", "String") + ComponentRecord("Door", "String", "", read), {"Door"},
         failedDoor, ""},
        {"no factory", ComponentRecord("Door", "Nowhere"), {},
         "No registered factory makes the component type ' Nowhere ': 1 record of it", ""},
        {"no Name", "<Component Type=\"String\"><Handlers /></Component>", {}, "Reading ai component '  ' failed", ""},
        {"no Type", "<Component Name=\"Door\"><Handlers /></Component>", {}, failedDoor, ""},
        {"unknown scripting object",
         ComponentRecord("Door", "String", "", read, "",
                         "Scripting_process=\"P\" Scripting_interpretor=\"I\" Scripting_object=\"Nobody\""),
         {"Door"}, failedDoor, ""},
        {"handler ID 2048", ComponentRecord("Door", "String", HandlerRecord("B", "2048"), read), {"Door"},
         failedHandlers, "read"},
        {"handler ID -1", ComponentRecord("Door", "String", HandlerRecord("B", "-1"), read), {"Door"}, failedHandlers,
         "read"},
        {"handler slot taken",
         ComponentRecord("Door", "String", HandlerRecord("A", "140") + HandlerRecord("B", "140"), read), {"Door"},
         failedHandlers, "read"},
        {"handler without Handler_ID",
         ComponentRecord("Door", "String", "<Handler Name=\"A\" />", read), {"Door"}, failedHandlers, "read"},
        {"unknown behavior", ComponentRecord("Door", "String", "", read, Attached("Ghost") + Attached("Steer")),
         {"Door"}, "Reading attached behavior' Door ' failed", "read"},
        {"refused property", ComponentRecord("Door", "String", "", Row("Colour", "red") + read), {"Door"},
         failedProperty, "read"},
        {"refused row of a sub-collection",
         ComponentRecord("Door", "String", "", "<Group>" + Row("Colour", "red") + "</Group>" + read), {"Door"},
         failedProperty, "read"},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        FreshModules();
        ScriptingObject("DoorScript");
        logic.BehaviorAdd("Steer", "Default", nullptr);
        Load(test.records + ComponentRecord("Next", "String", "", Row("Object", "fine")));
        std::vector<std::string> expected = test.loaded;
        expected.push_back("Next");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, Names());
        EXPECT_NE(std::string::npos, NewLog().find(test.line)) << NewLog();
        EXPECT_EQ("fine", ValueOf("Next"));
        if (!test.loaded.empty())
        {
            EXPECT_EQ(test.doorObject, ValueOf("Door"));
            EXPECT_TRUE(AttachedTo("Door").empty());
        }
    }
    // The handler before the refused one stays; the one after is skipped.
    FreshModules();
    Load(ComponentRecord("Door", "String", HandlerRecord("A", "140") + HandlerRecord("B", "2048") +
                                               HandlerRecord("C", "141")));
    EXPECT_NE(nullptr, logic.ComponentGet("Door")->GetBlueprint()->GetEventHandler(140));
    EXPECT_EQ(nullptr, logic.ComponentGet("Door")->GetBlueprint()->GetEventHandler(141));
}

// A row the component refuses is named after the component's line: the
// file, the component, the row (with its group), the value and why.
TEST_F(ComponentsStageTest, ARefusedRowIsNamedAfterTheComponentsLine)
{
    struct SCase
    {
        const char* type;
        std::string rows;
        const char* named;
    };
    const SCase cases[] = {
        {"String", Row("Colour", "red") + Row("Object", "read"),
         "Database - components.xml: Door Colour 'red' is refused (Property not found)\n"},
        {"String", "<Group>" + Row("Shade", "dark") + "</Group>",
         "Database - components.xml: Door Group Shade 'dark' is refused (Property not found)\n"},
        {"Integer", Row("Object", "1e308"), "Database - components.xml: Door Object '1e308' is not a whole number\n"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.rows);
        FreshModules();
        Load(ComponentRecord("Door", c.type, "", c.rows));
        EXPECT_EQ("Database - Reading component property' Door ' failed. The scene may not look correctly\n" +
                      std::string(c.named),
                  NewLog());
    }
}

// Files that hold no component load nothing: empty, cut short, not XML,
// missing (silently); the root and the components are taken by position,
// "Handlers" and "Behaviors" by exact name.
TEST_F(ComponentsStageTest, FilesAreReadByPosition)
{
    struct SCase
    {
        const char* what;
        const char* text;
        const char* line; ///< part of the log
    };
    const SCase cases[] = {
        {"empty", "", "holds no element"},
        {"cut short", "<Components><Component Name=\"Door\" Type=\"String\"", "Error parsing Element. at row 1"},
        {"not XML", "components", "holds no element"},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        FreshModules();
        WriteFile(File("components.xml"), test.text);
        Run(Components, true);
        EXPECT_TRUE(Names().empty());
        EXPECT_NE(std::string::npos, NewLog().find(test.line)) << NewLog();
    }
    FreshModules();
    std::remove(File("components.xml").c_str());
    Run(Components, true);
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ("", NewLog());

    FreshModules();
    logic.BehaviorAdd("Steer", "Default", nullptr);
    WriteFile(File("components.xml"), "<Anything><Thing Name=\"Door\" Type=\"String\" Scripting_process=\"\">"
                                      "<handlers>" + HandlerRecord("A", "140") + "</handlers>" +
                                          Row("Object", "read") + "<Behaviors>" + Attached("Steer") +
                                          "</Behaviors></Thing></Anything>");
    Run(Components, true);
    EXPECT_EQ("read", ValueOf("Door"));
    EXPECT_EQ((std::vector<std::string>{"Steer"}), AttachedTo("Door"));
    EXPECT_EQ(nullptr, logic.ComponentGet("Door")->GetBlueprint()->GetEventHandler(140));
    // "handlers" is a group of rows, whose "Handler" holds no value.
    EXPECT_NE(std::string::npos, NewLog().find("Row ' Handler ' of ' Door ' has no value")) << NewLog();
}

}
