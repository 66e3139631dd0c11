// The actors stage on the real logic and scripting modules: a scene saved,
// loaded into fresh modules and saved again gives the same file, its links
// and an actor whose event runs its linked script; what a save writes; the
// editor's roads by mode; prefab names; and bad input, each costing its own
// line while the rest loads.

#include "tests/database/logic/LogicStageFixture.h"

#include "scripting/LUABindInterpretor.h"
#include "tests/support/RecordingLogicEditor.h"

#include <Core/CoreProperty.h>
#include <Core/Notifiable.h>
#include <Core/SerializableEvent.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Behavior.h>
#include <TorvaneApi/EventHandler.h>

#include <gtest/gtest.h>
#include <lua.hpp>

#include <algorithm>
#include <sstream>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// Named, not anonymous: the unity build puts the logic stages' tests in one unit.
namespace ActorsStageTests
{

using LogicStageTests::Description;
using LogicStageTests::LogicStageTest;
using TestSupport::ReadFile;
using TestSupport::WriteFile;
using TorvaneApi::IActor;
using TorvaneApi::IComponent;
using Vaultane::CFileSystemDatabaseSerializerInterface;

const auto Actors = &CFileSystemDatabaseSerializerInterface::SerializeScriptingAIActors;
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

/// An actor record: its handler records, then `body` (rows and link lists).
std::string Actor(const std::string& name, const std::string& handlers = "", const std::string& body = "",
                  const std::string& link = "Scripting_process=\"\"", const std::string& type = "Default")
{
    return "<Actor Name=\"" + name + "\" Type=\"" + type + "\" Archetype=\"\" " + link +
           " Instanced=\"False\"><Handlers>" + handlers + "</Handlers>" + body + "</Actor>";
}

/// A link list of that element name naming `names`.
std::string List(const std::string& list, const std::vector<std::string>& names)
{
    std::string text = "<" + list + ">";
    for (const std::string& name : names)
        text += "<Entry Name=\"" + name + "\" Type=\"Any\" />";
    return text + "</" + list + ">";
}

const std::string HeroLink = "Scripting_process=\"P\" Scripting_interpretor=\"I\" Scripting_object=\"HeroScript\" "
                             "Scripting_process_type=\"Lua\" Scripting_interpretor_type=\"LuaBind\" "
                             "Scripting_object_type=\"Default\"";

class ActorsStageTest : public LogicStageTest
{
protected:
    /// The scripts a loaded scene finds in place: "HeroScript" with the
    /// event "OnWake" counting its runs in the global "woken".
    TorvaneApi::IScriptingObject* HeroScript(const std::string& name = "HeroScript")
    {
        TorvaneApi::IScriptingObject* object = ScriptingObject(name);
        auto* event = static_cast<TorvaneApi::IScriptingEventText*>(object->EventAdd("OnWake", "LUAText"));
        event->SetScriptingText("woken = (woken or 0) + 1");
        return object;
    }

    int Woken() { return LuaGlobal("woken"); }

    /// What the components stage would have made before the actors load.
    void Components(const std::string& prefix = "")
    {
        logic.ComponentAdd(prefix + "Torch", "Bool", nullptr)->SetPlaceable(true);
        logic.ComponentAdd(prefix + "Purse", "Float", nullptr);
    }

    /// Loads `records` as the actors file.
    void Load(const std::string& records)
    {
        WriteFile(File("actors.xml"), "<Actors>" + records + "</Actors>");
        Run(Actors, true);
    }

    /// The names of the actors of the logic module, sorted.
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (IActor* actor : logic.ActorGetAll())
            names.push_back(actor->GetName());
        std::sort(names.begin(), names.end());
        return names;
    }

    /// The names of an actor's components (behaviors and child actors included), in order.
    std::vector<std::string> Parts(const std::string& actor)
    {
        std::vector<std::string> names;
        for (IComponent* component : logic.ActorGet(actor)->ComponentGetAll())
            names.push_back(component->GetName());
        return names;
    }

    std::string DescriptionOf(const std::string& name) { return logic.ActorGet(name)->GetPropertyValue("Description"); }

    bool Has(const std::string& text) const { return NewLog().find(text) != std::string::npos; }
};

// Saved, loaded into fresh modules and saved again: the same file; the
// links come back, the placeable component follows the actor, the unsaved
// actor stays out, and the loaded hero's wake-up runs its script.
TEST_F(ActorsStageTest, RoundTripGivesTheSameFileLinksAndRunsTheLinkedScript)
{
    logic.BehaviorAdd("Walk", "Default", nullptr);
    logic.BehaviorAdd("Guard", "Default", nullptr);
    Components();
    IActor* hero = logic.ActorAdd("Hero", "Default", nullptr);
    hero->SetScriptingObject(HeroScript());
    TorvaneApi::IEventHandler* onEnable =
        hero->GetBlueprint()->AddEventHandler("OnEnable", TorvaneApi::EHCC_CALL_SCRIPT_EVENT, nullptr, 1, true);
    onEnable->SetScriptingEvent(hero->GetScriptingObject()->EventGet("OnWake"));
    hero->GetBlueprint()->AddEventHandler("OnShout", TorvaneApi::EHCC_CALL_PARENT_EVENT, nullptr, 140, false);
    hero->SetPropertyValue("Description", "brave");
    hero->SetPosition(TorvaneMath::CVector3(1, 2, 3));
    Core::CCoreProperty* rank = hero->AddProperty("Rank");
    rank->SetFlags(0x1);
    rank->SetDescription("from 1 to 9");
    hero->SetPropertyValue("Rank", "7");
    // The hat comes later in the file than the hero that holds it.
    IActor* hat = logic.ActorAdd("Hat", "Default", nullptr);
    hero->ComponentAdd(logic.ComponentGet("Torch"));
    hero->AddPlaceableComponent(logic.ComponentGet("Torch"));
    hero->ComponentAdd(logic.ComponentGet("Purse"));
    hero->ComponentAdd(logic.BehaviorGet("Walk"));
    hero->ComponentAdd(hat);
    hero->AttachBehavior(logic.BehaviorGet("Guard"));
    // A part made at run time is saved neither as a record nor in its owner's lists.
    IActor* scratch = logic.ActorAdd("Scratch", "Default", nullptr);
    static_cast<IComponent*>(scratch)->SetSerializable(false);
    hero->ComponentAdd(scratch);

    Run(Behaviors, false);
    Run(Actors, false);
    const std::string saved = ReadFile(File("actors.xml"));
    ASSERT_NE(std::string::npos, saved.find("<Actors>")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("Scratch"));
    EXPECT_NE(std::string::npos, saved.find("<Actor Name=\"Hat\" Type=\"Default\" />")) << saved;

    FreshModules();
    HeroScript();
    Components();
    Run(Behaviors, true);
    Run(Actors, true);
    EXPECT_EQ("", NewLog());
    EXPECT_EQ((std::vector<std::string>{"Hat", "Hero"}), Names());
    IActor* loaded = logic.ActorGet("Hero");
    EXPECT_EQ((std::vector<std::string>{"Torch", "Purse", "Walk", "Hat"}), Parts("Hero"));
    EXPECT_EQ(1u, loaded->GetPlaceableComponents().size());
    EXPECT_EQ("7", loaded->GetPropertyValue("Rank"));
    EXPECT_EQ("brave", DescriptionOf("Hero"));
    EXPECT_FLOAT_EQ(2.0f, loaded->GetPosition().y);
    ASSERT_EQ(1u, loaded->GetAttachedBehaviors().size());
    EXPECT_EQ("Guard", loaded->GetAttachedBehaviors().front()->GetName());

    Run(Actors, false);
    EXPECT_EQ(saved, ReadFile(File("actors.xml")));

    loaded->Enable();
    EXPECT_EQ(1, Woken());
}

// A loaded handler whose script never ends is stopped by the scripting
// module's budgets: raising its event returns, with the error of whichever
// budget ran out first (the instructions', or on a busy machine the time's).
TEST_F(ActorsStageTest, LoadedHandlerOfAScriptThatLoopsForeverIsStopped)
{
    auto* loop = static_cast<TorvaneApi::IScriptingEventText*>(HeroScript()->EventAdd("OnLoop", "LUAText"));
    loop->SetScriptingText("while true do end");
    Load(Actor("Hero", Handler("OnEnable", "1", "True", "OnLoop", "True"), "", HeroLink));
    ASSERT_EQ("", NewLog());
    logic.ActorGet("Hero")->Enable();
    EXPECT_TRUE(Has("ran out of its")) << NewLog();
}

// A scene without actors saves a bare root; a save without the logic
// module keeps the old file and says why; a prefab save writes only the
// actors marked for it and resets their mark; an unlinked actor has no
// type attributes and empty lists.
TEST_F(ActorsStageTest, WhatASaveWrites)
{
    Run(Actors, false);
    EXPECT_EQ("<Actors />\n", ReadFile(File("actors.xml")));
    Run(Actors, true);
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ("", NewLog());

    WriteFile(File("actors.xml"), "<Actors>" + Actor("Kept") + "</Actors>");
    serializer.modules.logic = nullptr;
    Run(Actors, false);
    EXPECT_NE(std::string::npos, ReadFile(File("actors.xml")).find("Kept"));
    EXPECT_TRUE(log.Contains("actors.xml ' is not saved: its module is absent"));
    Run(Actors, true);
    serializer.modules.logic = &logic;
    EXPECT_TRUE(Names().empty());

    logic.ActorAdd("Plain", "Default", nullptr);
    Run(Actors, false);
    const std::string plain = ReadFile(File("actors.xml"));
    EXPECT_NE(std::string::npos,
              plain.find("<Actor Name=\"Plain\" Type=\"Default\" Archetype=\"\" Scripting_process=\"\" "
                         "Scripting_interpretor=\"\" Scripting_object=\"\" Instanced=\"False\">\n"
                         "        <Handlers />"))
        << plain;
    EXPECT_NE(std::string::npos,
              plain.find("<Components />\n        <Behaviors />\n        <Actors />\n        <Attached_behaviors />"))
        << plain;

    logic.ActorAdd("Copy", "Default", nullptr)->SetArchetypeParent(logic.ActorGet("Plain"));
    Run(Actors, false);
    EXPECT_NE(std::string::npos, ReadFile(File("actors.xml")).find("<Actor Name=\"Copy\" Type=\"Default\" Archetype=\"Plain\" "));

    logic.ActorAdd("Marked", "Default", nullptr)->SetPropertyValue("Prefab_state", "True");
    serializer.mode = Vaultane::SM_PREFAB;
    Run(Actors, false);
    const std::string prefab = ReadFile(File("actors.xml"));
    EXPECT_NE(std::string::npos, prefab.find("Name=\"Marked\""));
    EXPECT_EQ(std::string::npos, prefab.find("Plain"));
    EXPECT_EQ("False", logic.ActorGet("Marked")->GetPropertyValue("Prefab_state"));
}

// Each bad actor record costs that actor (or one of its lists) and its
// line; the next actor is created, filled and linked all the same.
TEST_F(ActorsStageTest, BadRecordsCostTheirOwnLine)
{
    struct SCase
    {
        const char* what;
        std::string records;
        std::vector<std::string> loaded; ///< actors there afterwards, "Next" aside
        const char* line;                ///< part of the logged line
        std::vector<std::string> parts;  ///< "Hero"'s components afterwards, when it is there
    };
    const char* const failedHero = "Reading ai actor ' Hero ' failed";
    const char* const failedHandlers = "Reading event handlers for ' Hero ' failed";
    const char* const failedLink = "Reading attached behavior' Hero ' failed";
    const std::string links = List("Components", {"Torch"});
    const SCase cases[] = {
        // The second record of a name fills and links the first one's actor.
        {"name taken", Actor("Hero") + Actor("Hero", "", Description("read") + links), {"Hero"}, failedHero, {"Torch"}},
        {"no factory", Actor("Hero", "", links, "Scripting_process=\"\"", "Nowhere"), {},
         "No registered factory makes the actor type ' Nowhere ': 1 record of it", {}},
        {"no Name", "<Actor Type=\"Default\"><Handlers /></Actor>", {}, "Reading ai actor '  ' failed", {}},
        {"no Type", "<Actor Name=\"Hero\"><Handlers /></Actor>", {}, failedHero, {}},
        {"unknown scripting object",
         Actor("Hero", "", Description("read") + links,
               "Scripting_process=\"P\" Scripting_interpretor=\"I\" Scripting_object=\"Nobody\""),
         {"Hero"}, failedHero, {"Torch"}},
        {"handler ID 2048", Actor("Hero", Handler("A", "140") + Handler("B", "2048") + Handler("C", "141"), links),
         {"Hero"}, failedHandlers, {"Torch"}},
        {"handler ID -1", Actor("Hero", Handler("B", "-1"), links), {"Hero"}, failedHandlers, {"Torch"}},
        {"handler without Name", Actor("Hero", "<Handler Handler_ID=\"140\" />", links), {"Hero"}, failedHandlers,
         {"Torch"}},
        {"unknown row", Actor("Hero", "", Description("read") + "<Colour Custom=\"False\" Value=\"red\" />" + links),
         {"Hero"}, failedHero, {"Torch"}},
        {"missing component",
         Actor("Hero", "", List("Components", {"Torch", "Nothing", "Purse"}) + List("Behaviors", {"Walk"})), {"Hero"},
         failedLink, {"Torch", "Walk"}},
        {"link without Name", Actor("Hero", "", "<Components><Entry /></Components>" + List("Behaviors", {"Walk"})),
         {"Hero"}, failedLink, {"Walk"}},
        {"component of another actor",
         Actor("Owner", "", List("Components", {"Purse"})) +
             Actor("Hero", "", List("Components", {"Torch", "Purse"}) + List("Actors", {"Owner"})),
         {"Hero", "Owner"}, failedLink, {"Torch", "Owner"}},
        {"missing child actor", Actor("Hero", "", List("Actors", {"Nobody"}) + links), {"Hero"}, failedLink,
         {"Torch"}},
        {"missing attached behavior", Actor("Hero", "", List("Attached_behaviors", {"Nobody"}) + links), {"Hero"},
         failedLink, {"Torch"}},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        FreshModules();
        ScriptingObject("HeroScript");
        Components();
        logic.BehaviorAdd("Walk", "Default", nullptr);
        logic.ComponentAdd("Lamp", "Bool", nullptr);
        Load(test.records + Actor("Next", "", Description("fine") + List("Components", {"Lamp"})));
        std::vector<std::string> expected = test.loaded;
        expected.push_back("Next");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, Names());
        EXPECT_TRUE(Has(test.line)) << NewLog();
        EXPECT_EQ("fine", DescriptionOf("Next"));
        EXPECT_EQ((std::vector<std::string>{"Lamp"}), Parts("Next"));
        if (std::find(test.loaded.begin(), test.loaded.end(), "Hero") != test.loaded.end())
        {
            EXPECT_EQ(test.parts, Parts("Hero"));
            if (test.records.find("\"read\"") != std::string::npos)
            {
                EXPECT_EQ("read", DescriptionOf("Hero"));
            }
        }
    }
    // The handler before the refused one stays; the one after is skipped.
    FreshModules();
    Load(Actor("Hero", Handler("A", "140") + Handler("B", "2048") + Handler("C", "141")));
    EXPECT_NE(nullptr, logic.ActorGet("Hero")->GetBlueprint()->GetEventHandler(140));
    EXPECT_EQ(nullptr, logic.ActorGet("Hero")->GetBlueprint()->GetEventHandler(141));
    // Actors no factory makes are reported once for their type, as a
    // Warning, by none of the three passes.
    FreshModules();
    Load(Actor("Hero", "", "", "Scripting_process=\"\"", "Nowhere") +
         Actor("Sidekick", "", "", "Scripting_process=\"\"", "Nowhere"));
    const std::vector<TestSupport::CMemoryLog::Line> lines = log.Lines();
    ASSERT_EQ(mark + 1, lines.size()) << NewLog();
    EXPECT_NE(std::string::npos, lines.back().first.find("actor type ' Nowhere ': 2 records of it")) << NewLog();
    EXPECT_EQ(Core::LMT_WARNING, lines.back().second) << NewLog();
}

// Files that hold no actor load nothing: empty, cut short, not XML, absent.
TEST_F(ActorsStageTest, UnreadableFilesLoadNothing)
{
    struct SCase
    {
        const char* what;
        const char* text;
        const char* line;
    };
    const SCase cases[] = {
        {"empty", "", "holds no element"},
        {"cut short", "<Actors><Actor Name=\"Hero\" Type=\"Default\"", "Error parsing Element. at row 1"},
        {"not XML", "actors", "holds no element"},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        FreshModules();
        WriteFile(File("actors.xml"), test.text);
        Run(Actors, true);
        EXPECT_TRUE(Names().empty());
        EXPECT_TRUE(Has(test.line)) << NewLog();
    }
    FreshModules();
    std::remove(File("actors.xml").c_str());
    Run(Actors, true);
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ("", NewLog());
}

// The root and its children may have any name; property elements named
// like a link list are never rows; a child actor later in the file is
// found; reserved names are read as lists only.
TEST_F(ActorsStageTest, ElementNamesAndOrder)
{
    Components();
    WriteFile(File("actors.xml"),
              "<Scene><Thing Name=\"Hero\" Type=\"Default\"><Handlers />" + Description("read") +
                  List("Components", {"Torch"}) + List("Actors", {"Hat"}) + "</Thing>" + Actor("Hat") + "</Scene>");
    Run(Actors, true);
    EXPECT_EQ("", NewLog());
    EXPECT_EQ((std::vector<std::string>{"Torch", "Hat"}), Parts("Hero"));
    EXPECT_EQ("read", DescriptionOf("Hero"));
}

// The editor's roads, by mode: what the editor is asked and under which
// name the actor lives.
TEST_F(ActorsStageTest, EditorRoadsByMode)
{
    struct SCase
    {
        const char* what;
        std::uint16_t mode;
        bool existing;                  ///< the actor is there before the load
        std::vector<std::string> calls; ///< what the editor is asked, in order
        const char* name;               ///< where the loaded record lives
    };
    const std::vector<std::string> links = {"AddEditorComponent Torch Hero", "AddEditorBehavior Walk Hero",
                                            "AddEditorChildActor Hat Hero"};
    const std::vector<std::string> prefabLinks = {"AddEditorComponent Pre_Torch Pre_Hero",
                                                  "AddEditorBehavior Pre_Walk Pre_Hero",
                                                  "AddEditorChildActor Pre_Hat Pre_Hero"};
    auto join = [](std::vector<std::string> first, const std::vector<std::string>& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };
    const SCase cases[] = {
        {"by path", Vaultane::SM_BY_PATH, false,
         join({"CreateEditorActor Hero Default 'Knight' 0 0", "RegisterEditorActor Hero",
               "CreateEditorEventHandler OnShout 140 Hero", "AttachEditorBehavior Guard Hero"},
              links),
         "Hero"},
        {"snapshot", Vaultane::SM_SNAPSHOT, false,
         join({"CreateEditorActor Hero Default 'Knight' 0 0", "RegisterEditorActor Hero",
               "CreateEditorEventHandler OnShout 140 Hero", "AttachEditorBehavior Guard Hero"},
              links),
         "Hero"},
        {"merge, new", Vaultane::SM_MERGE, false,
         join({"CreateEditorActor Hero Default '' 0 0", "RegisterEditorActor Hero",
               "CreateEditorEventHandler OnShout 140 Hero"},
              links),
         "Hero"},
        {"merge, reused", Vaultane::SM_MERGE, true, join({"CreateEditorEventHandler OnShout 140 Hero"}, links),
         "Hero"},
        {"prefab", Vaultane::SM_PREFAB, false,
         join({"CreateEditorActor Pre_Hero Default '' 0 0", "RegisterEditorActor Pre_Hero",
               "CreateEditorProcess Lua", "CreateEditorInterpretor Lua LuaBind",
               "CreateEditorEventHandler OnShout 140 Pre_Hero"},
              prefabLinks),
         "Pre_Hero"},
        {"prefab, reused", Vaultane::SM_PREFAB, true,
         join({"CreateEditorProcess Lua", "CreateEditorInterpretor Lua LuaBind",
               "CreateEditorEventHandler OnShout 140 Pre_Hero"},
              prefabLinks),
         "Pre_Hero"},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        FreshModules();
        const std::string prefix = test.mode == Vaultane::SM_PREFAB ? "Pre_" : "";
        Components(prefix);
        logic.BehaviorAdd("Guard", "Default", nullptr);
        TestSupport::CRecordingLogicEditor editor(logic, &scripting->api);
        serializer.modules.editor = &editor;
        serializer.mode = test.mode;
        serializer.names.prefabPrefix = "Pre_";
        const std::string link = test.mode == Vaultane::SM_PREFAB ? HeroLink : "Scripting_process=\"\"";
        if (test.mode == Vaultane::SM_PREFAB)
            HeroScript("Pre_HeroScript");
        if (test.existing)
            logic.ActorAdd(test.name, "Default", nullptr);
        WriteFile(File("actors.xml"),
                  "<Actors><Actor Name=\"Hero\" Type=\"Default\" Archetype=\"Knight\" " + link +
                      " Instanced=\"False\"><Handlers>" + Handler("OnShout", "140", "False", "", "True") +
                      "</Handlers>" + Description("loaded") + List("Attached_behaviors", {"Guard"}) +
                      List("Components", {"Torch", "Nothing"}) + List("Behaviors", {"Walk"}) +
                      List("Actors", {"Hat"}) + "</Actor></Actors>");
        Run(Actors, true);
        serializer.modules.editor = nullptr;
        std::vector<std::string> calls = test.calls;
        // A component the editor cannot attach costs that component only, silently.
        calls.insert(std::find(calls.begin(), calls.end(), calls[calls.size() - 2]),
                     "AddEditorComponent " + prefix + "Nothing " + test.name);
        EXPECT_EQ(calls, editor.calls);
        EXPECT_EQ("", NewLog());
        EXPECT_EQ((std::vector<std::string>{test.name}), Names());
        EXPECT_EQ("loaded", DescriptionOf(test.name));
        EXPECT_EQ((std::vector<std::string>{prefix + "Torch"}), Parts(test.name));
        EXPECT_EQ(1u, logic.ActorGet(test.name)->GetPlaceableComponents().size());
        TorvaneApi::IEventHandler* handler = logic.ActorGet(test.name)->GetBlueprint()->GetEventHandler(140);
        ASSERT_NE(nullptr, handler);
        EXPECT_EQ(TorvaneApi::EHCC_CALL_SCRIPT_EVENT, handler->GetCallConvention());
        if (test.mode == Vaultane::SM_PREFAB)
        {
            ASSERT_NE(nullptr, logic.ActorGet(test.name)->GetScriptingObject());
            EXPECT_EQ("Pre_HeroScript", logic.ActorGet(test.name)->GetScriptingObject()->GetName());
        }
    }
    FreshModules();
    TestSupport::CRecordingLogicEditor editor(logic, &scripting->api);
    editor.refused.insert("Hero");
    serializer.modules.editor = &editor;
    serializer.mode = Vaultane::SM_BY_PATH;
    Load(Actor("Hero") + Actor("Next"));
    serializer.modules.editor = nullptr;
    EXPECT_EQ((std::vector<std::string>{"Next"}), Names());
    EXPECT_TRUE(Has("Reading ai actor ' Hero ' failed")) << NewLog();
}

// A prefab or archetype load without the editor creates its actors under
// the prefix and links them to the prefixed objects the earlier stages
// made: the archetype finds its actor under the prefix followed by its name.
TEST_F(ActorsStageTest, PrefabLoadWithoutEditorPrefixesTheNames)
{
    serializer.mode = Vaultane::SM_PREFAB;
    serializer.names.prefabPrefix = "Pre_";
    Components("Pre_");
    logic.BehaviorAdd("Pre_Walk", "Default", nullptr);
    logic.BehaviorAdd("Pre_Guard", "Default", nullptr);
    Load(Actor("Knight", Handler("OnShout", "140"),
               Description("loaded") + List("Components", {"Torch"}) + List("Behaviors", {"Walk"}) +
                   List("Actors", {"Hat"}) + List("Attached_behaviors", {"Guard"})) +
         Actor("Hat"));
    EXPECT_EQ("", NewLog());
    EXPECT_EQ((std::vector<std::string>{"Pre_Hat", "Pre_Knight"}), Names());
    EXPECT_EQ("loaded", DescriptionOf("Pre_Knight"));
    EXPECT_EQ((std::vector<std::string>{"Pre_Torch", "Pre_Walk", "Pre_Hat"}), Parts("Pre_Knight"));
    EXPECT_EQ(1u, logic.ActorGet("Pre_Knight")->GetAttachedBehaviors().size());
    EXPECT_NE(nullptr, logic.ActorGet("Pre_Knight")->GetBlueprint()->GetEventHandler(140));
}

/// Stands for the database module the logic module asks to load an
/// archetype: runs the actors stage as the stage driver would, in prefab
/// mode with the prefix the request names (its third field).
class CArchetypeLoader : public Core::INotifiable
{
public:
    explicit CArchetypeLoader(const std::function<void(const std::string&)>& theLoad) : load(theLoad) {}
    int RaiseEvent(Core::IEvent* event) override
    {
        std::istringstream fields(*static_cast<std::string*>(static_cast<Core::CSerializableEvent*>(event)->GetArchive()));
        std::string prefix;
        for (int field = 0; field < 3; ++field)
            std::getline(fields, prefix, ';');
        load(prefix);
        return 0;
    }
    int PostEvent(Core::IEvent*) override { return 1; }
    int RegisterParentModule(Core::IModule*) override { return 0; }

private:
    std::function<void(const std::string&)> load;
};

// An archetype instantiated without the editor finds the actor its load
// made, under the requested name followed by the archetype's, linked to the
// prefixed objects the earlier stages made for it.
TEST_F(ActorsStageTest, ArchetypeFindsTheActorItsLoadMade)
{
    WriteFile(File("actors.xml"), "<Actors>" + Actor("Knight", "", List("Components", {"Sword"})) + "</Actors>");
    CArchetypeLoader loader([&](const std::string& prefix) {
        serializer.mode = Vaultane::SM_PREFAB;
        serializer.names.prefabPrefix = prefix;
        logic.ComponentAdd(prefix + "Sword", "Bool", nullptr);
        Run(Actors, true);
    });
    Core::INotifiable* before = manager->GetModuleNotificationHandler();
    manager->SetModuleNotificationHandler(&loader);
    TorvaneApi::IArchetype* archetype = logic.ActorFactoryGet("Default")->CreateArchetype("Knight", "Knight");
    IActor* first = archetype->CreateActor("Hero");
    IActor* second = archetype->CreateActor("Rival");
    manager->SetModuleNotificationHandler(before);
    EXPECT_EQ("", NewLog());
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("HeroKnight", first->GetName());
    EXPECT_EQ((std::vector<std::string>{"HeroSword"}), Parts("HeroKnight"));
    ASSERT_NE(nullptr, second);
    EXPECT_EQ((std::vector<std::string>{"RivalSword"}), Parts("RivalKnight"));
}

}
