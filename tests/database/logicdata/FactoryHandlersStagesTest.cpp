// The project's factory handler files (components.xml, behaviors.xml,
// actors.xml): handlers and archetypes saved, loaded into freshly
// registered factories and saved again; what a load takes from a handler
// element and what it leaves; the editor's road; and bad input, where one
// factory element costs only itself.

#include "tests/database/logicdata/LogicDataFixture.h"

#include "logic/ActorFactory.h"

#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Archetype.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/EventHandler.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace LogicDataTests
{
namespace
{

using Vaultane::CFileSystemDatabaseSerializerInterface;

/// One of the three stages, as the tests tell them apart.
struct SKind
{
    const char* what;
    // Also tells the kinds apart: tests compare it with Actors to decide whether archetypes belong
    // in the pass.
    void (CFileSystemDatabaseSerializerInterface::*stage)();
    const char* file;
    const char* lineHead;
    const char* lineTail;
    // A lookup instead of a stored pointer, because the tests replace the project's factories with
    // FreshProject and have to ask again afterwards. The three factory types are handed out
    // through their common component factory interface, so one loop body serves them all.
    std::function<TorvaneApi::IComponentFactory*(TorvaneApi::ILogicInterface&)> someFactory;
    // The word that starts this kind's entries in the recording editor's call list.
    const char* editorKind;
};

// The actor line ends with a space before its newline and the other two do not. The log is
// compared as whole lines, so that space counts.
const SKind Kinds[] = {
    {"components", &CFileSystemDatabaseSerializerInterface::SerializeScriptingAIComponentFactories, "components.xml",
     "Database - Reading component factory ' ", " ' failed. The scene may not behave correctly\n",
     [](TorvaneApi::ILogicInterface& logic) { return logic.ComponentFactoryGet("Light"); }, "component"},
    {"behaviors", &CFileSystemDatabaseSerializerInterface::SerializeScriptingAIBehaviorFactories, "behaviors.xml",
     "Database - Reading behavior factory ' ", " ' failed. The scene may not behave correctly\n",
     [](TorvaneApi::ILogicInterface& logic) { return logic.BehaviorFactoryGet("Default"); }, "behavior"},
    {"actors", &CFileSystemDatabaseSerializerInterface::SerializeScriptingAIActorFactories, "actors.xml",
     "Database - Reading actor factory ' ", " ' failed. The scene may not behave correctly \n",
     [](TorvaneApi::ILogicInterface& logic) { return logic.ActorFactoryGet("Default"); }, "actor"},
};

const auto Actors = &CFileSystemDatabaseSerializerInterface::SerializeScriptingAIActorFactories;
const auto Components = &CFileSystemDatabaseSerializerInterface::SerializeScriptingAIComponentFactories;

/// A handler element with every attribute a save writes, flags as a save
/// of the call flags 0x8 and 0x10 writes them; `changes` (attribute and
/// value pairs) replaces the values of the attributes it names.
std::string HandlerElement(const std::string& name, const std::string& id,
                           const std::vector<std::pair<std::string, std::string>>& changes = {})
{
    // A vector of pairs keeps the attributes in the order listed, where a map would sort them by
    // name.
    std::vector<std::pair<std::string, std::string>> attributes = {
        {"Name", name},
        {"Handler_ID", id},
        {"Call_parent_event", "False"},
        {"Call_parent_event_exclusive", "False"},
        {"Call_script_event", "True"},
        {"Call_script_event_exclusive", "False"},
        {"Propagate_to_children", "True"},
        {"Propagate_to_children_exclusive", "False"},
        {"System_handler", "False"},
        {"Scripting_event", ""},
        {"Signal_type", "Post"}};
    // A change replaces the value of an attribute already listed. It can't add or remove one, and
    // an unknown name is passed over without a word, so the tests that need an attribute missing
    // spell their element out by hand.
    for (const auto& change : changes)
        for (auto& attribute : attributes)
            if (attribute.first == change.first)
                attribute.second = change.second;
    // Values go in unescaped: a quote, an ampersand or a less-than sign in one would break the XML
    // of the whole test file.
    std::string element = "<Handler";
    for (const auto& attribute : attributes)
        element += " " + attribute.first + "=\"" + attribute.second + "\"";
    return element + " />";
}

class FactoryHandlersStagesTest : public LogicDataTest
{
protected:
    void SetUp() override
    {
        LogicDataTest::SetUp();
        // With the parent folder in place from the start, a missing ActorFolder in a test means
        // that the stage made no folder for the factory, not that there was nowhere to make it.
        std::filesystem::create_directory(serializer.paths.projectArchetypes);
    }

    // Where the archetypes of the actor factory "Default" belong: the path a load gives them, with
    // or without an editor, and the folder an editor's load creates.
    std::string ActorFolder() const { return Core::Os::JoinPath(serializer.paths.projectArchetypes, "Default"); }
    /// A component kind whose factory fills only the common system slots (0, 10, 11, 12).
    std::string ComponentType() const { return "Light"; }
};

TEST_F(FactoryHandlersStagesTest, HandlersAndArchetypesSurviveASaveAndALoadIntoFreshFactories)
{
    for (const SKind& kind : Kinds)
    {
        SCOPED_TRACE(kind.what);
        FreshProject();
        TorvaneApi::IComponentFactory* factory = kind.someFactory(logic);
        // ID 300 lies in the custom range, so the last argument, the system flag, is false.
        factory->GetBlueprint()->AddEventHandler("OnOpened", TorvaneApi::EHCC_CALL_SCRIPT_EVENT, nullptr, 300, false);
        // A system slot the factory leaves free: the load adds it as a system handler again.
        std::int16_t system = 1;
        // Finds the lowest free slot from 1 up. With 0, 10, 11 and 12 filled, as for "Light", it
        // stops at once at 1. The loop has no upper bound: it counts on a free slot below the
        // custom range, since a system handler above that range is refused.
        while (factory->GetBlueprint()->GetEventHandler(system) != nullptr)
            ++system;
        const std::string id = std::to_string(system);
        factory->GetBlueprint()->AddEventHandler("OnSystem", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, nullptr, system,
                                                 true);
        // Archetypes exist on actor factories alone, so the other two kinds skip this step and its
        // check after the load.
        if (kind.stage == Actors)
        {
            logic.ActorFactoryGet("Default")->CreateArchetype("Knight", "KnightActor");
            logic.ActorFactoryGet("Default")->CreateArchetype("Archer", "ArcherActor");
        }
        Run(kind.stage, false);
        const std::string saved = TestSupport::ReadFile(File(kind.file));
        // Matches the two attributes as neighbours, so this also pins down that the ID is written
        // straight after the name.
        EXPECT_NE(std::string::npos, saved.find("Name=\"OnSystem\" Handler_ID=\"" + id + "\""));
        EXPECT_NE(std::string::npos, saved.find("System_handler=\"True\" Scripting_event=\"\" Signal_type=\"Post\""));
        // The system handler was added after OnOpened but has the lower ID: the file lists
        // handlers by ascending ID, not in the order they were added.
        EXPECT_LT(saved.find("Handler_ID=\"" + id + "\""), saved.find("Handler_ID=\"300\""));

        // Starts again with factories that have neither the two handlers nor the archetypes, so
        // whatever is found below came out of the file.
        FreshProject();
        Run(kind.stage, true);
        EXPECT_TRUE(NewLog().empty());
        // Looked up again, because the pointer from before FreshProject belongs to the earlier
        // project's factory.
        factory = kind.someFactory(logic);
        TorvaneApi::IEventHandler* opened = factory->GetBlueprint()->GetEventHandler(300);
        ASSERT_NE(nullptr, opened);
        EXPECT_EQ("OnOpened", opened->GetName());
        EXPECT_EQ(TorvaneApi::EHCC_CALL_SCRIPT_EVENT, opened->GetCallConvention());
        // The load does not read this value from the file; it follows from the slot. 300 is a
        // custom slot and gives "False", while the low slot checked next gives "True".
        EXPECT_EQ("False", opened->GetPropertyValue("System_handler"));
        EXPECT_EQ("True", factory->GetBlueprint()->GetEventHandler(system)->GetPropertyValue("System_handler"));
        if (kind.stage == Actors)
        {
            TorvaneApi::IArchetype* knight = logic.ActorFactoryGet("Default")->GetArchetypes().GetInstance("Knight");
            ASSERT_NE(nullptr, knight);
            EXPECT_EQ("KnightActor", knight->GetActorName());
            // CreateArchetype was given a name and an actor name but no folder: the load works the
            // path out from the Archetypes folder and the factory's type name.
            EXPECT_EQ(ActorFolder(), knight->GetPath());
        }
        Run(kind.stage, false);
        // Comparing the whole file catches what the single checks above don't look at, such as a
        // lost flag, a changed order or a handler written twice.
        EXPECT_EQ(saved, TestSupport::ReadFile(File(kind.file)));
    }
}

// The save writes no file into a factory's archetype folder: it makes none.
TEST_F(FactoryHandlersStagesTest, AnActorFactoryWithoutArchetypesGetsAnEmptyListAndNoFolder)
{
    Run(Actors, false);
    // The element is written even when the list is empty.
    EXPECT_NE(std::string::npos, TestSupport::ReadFile(File("actors.xml")).find("<Archetypes />"));
    EXPECT_FALSE(std::filesystem::exists(ActorFolder()));
}

TEST_F(FactoryHandlersStagesTest, NoRegisteredFactorySavesTheEmptyRoot)
{
    // Takes away the factories registered during SetUp, leaving the stage a logic module with
    // nothing to list.
    manager->ResetProject();
    Run(Components, false);
    // An exact comparison: the root and a newline are the whole file, with no XML declaration
    // before them.
    EXPECT_EQ("<Component_factories />\n", TestSupport::ReadFile(File("components.xml")));
}

TEST_F(FactoryHandlersStagesTest, ASaveWithoutTheLogicModuleKeepsEveryFileAndWarns)
{
    for (const SKind& kind : Kinds)
    {
        SCOPED_TRACE(kind.what);
        // A text that no save writes, so finding it again proves the file was left alone and not
        // merely rewritten with the same content.
        TestSupport::WriteFile(File(kind.file), "<Kept />");
        serializer.modules.logic = nullptr;
        Run(kind.stage, false);
        EXPECT_EQ("<Kept />", TestSupport::ReadFile(File(kind.file)));
        // This searches the log of the whole test, but the message includes the file name, so an
        // earlier pass can't satisfy a later one.
        EXPECT_TRUE(log.Contains(std::string(kind.file) + " ' is not saved: its module is absent"));
    }
}

// What a load takes from a handler element: the name, the id and the six
// flags (exactly "True"); never the system flag, the scripting event or
// the signal type; and nothing for a slot the factory fills itself.
TEST_F(FactoryHandlersStagesTest, ALoadTakesOnlyTheNameTheIdAndTheFlags)
{
    // "Light" fits because its factory fills slot 0 and leaves slot 5 free; the checks below need
    // one of each.
    const std::string type = ComponentType();
    // The element names are deliberately unlike those a save writes: "Whatever", "Other" and
    // "List" are read as root, factory and handler list, so the load goes by nesting and
    // attributes, not by element names.
    TestSupport::WriteFile(
        File("components.xml"),
        "<Whatever><Factory Name=\"Nobody\"><Handlers>" + HandlerElement("Lost", "200") +
            "</Handlers></Factory><Other Name=\"" + type + "\"><List>" +
            HandlerElement("Taken", "0", {{"Call_parent_event_exclusive", "True"}}) +
            HandlerElement("Raised", "201", {{"Signal_type", "Raise"}, {"Scripting_event", "SomeEvent"}}) +
            HandlerElement("System", " +5", {{"System_handler", "False"}}) + "</List></Other></Whatever>");
    // Copied before the load, to show afterwards that "Taken" did not rename the handler the
    // factory put in slot 0.
    const std::string before = logic.ComponentFactoryGet(type)->GetBlueprint()->GetEventHandler(0)->GetName();
    Run(Components, true);
    // The factory of another module is not registered: its record is kept, not read.
    EXPECT_EQ((std::vector<std::string>{"Database - No registered factory makes the component type ' Nobody ': 1 "
                                        "record of it in ' " + File("components.xml") +
                                        " ' is kept as read, for the next save to write back\n"}),
              NewLog());
    TorvaneApi::IEventHandlerBlueprint* blueprint = logic.ComponentFactoryGet(type)->GetBlueprint();
    EXPECT_EQ(before, blueprint->GetEventHandler(0)->GetName());
    // The "Taken" element sets this flag to "True". Its absence shows that an occupied slot is
    // skipped entirely, flags included, and not merged with the record.
    EXPECT_FALSE(blueprint->GetEventHandler(0)->HasCallConvention(TorvaneApi::EHCC_CALL_PARENT_EVENT_EXCLUSIVE));
    TorvaneApi::IEventHandler* raised = blueprint->GetEventHandler(201);
    ASSERT_NE(nullptr, raised);
    EXPECT_EQ(TorvaneApi::EHST_POST, raised->GetSignalType());
    EXPECT_EQ(nullptr, raised->GetScriptingEvent());
    // The ID was written as " +5": leading blanks and a plus sign are accepted and give slot 5.
    ASSERT_NE(nullptr, blueprint->GetEventHandler(5));
    EXPECT_EQ("System", blueprint->GetEventHandler(5)->GetName());
    // The file says "False" here, yet the handler is a system one, because the load decides by the
    // ID.
    EXPECT_EQ("True", blueprint->GetEventHandler(5)->GetPropertyValue("System_handler"));
}

TEST_F(FactoryHandlersStagesTest, AFlagCountsOnlyWhenItReadsExactlyTrue)
{
    const std::string type = ComponentType();
    TestSupport::WriteFile(File("components.xml"),
                           "<Component_factories><Factory Name=\"" + type + "\"><Handlers>" +
                               HandlerElement("H", "202",
                                              {{"Call_parent_event", "true"}, {"Propagate_to_children", "TRUE"}}) +
                               "</Handlers></Factory></Component_factories>");
    Run(Components, true);
    // HandlerElement writes both Call_script_event and Propagate_to_children as "True". The
    // changes turn the second into "TRUE" and Call_parent_event into "true"; neither counts, so
    // the script event flag is left alone in the convention.
    EXPECT_EQ(TorvaneApi::EHCC_CALL_SCRIPT_EVENT,
              logic.ComponentFactoryGet(type)->GetBlueprint()->GetEventHandler(202)->GetCallConvention());
}

// With an editor the handlers go to its register of the stage's kind, and
// the blueprint is left to it.
TEST_F(FactoryHandlersStagesTest, TheEditorRoadRegistersEachHandlerWithTheKindsRegister)
{
    WithEditor();
    for (const SKind& kind : Kinds)
    {
        SCOPED_TRACE(kind.what);
        FreshProject();
        // The call list is compared as a whole below, so calls recorded before this load must not
        // remain in it.
        editor.calls.clear();
        const std::string type = kind.someFactory(logic)->GetTypeName();
        // The ID of a slot the factory fills itself, or empty when it fills none. It is taken
        // before the load, and an empty value drops the "OnTaken" element and its expected call.
        const std::string taken = kind.someFactory(logic)->GetBlueprint()->GetOccupiedSlots().empty() ? "" :
                                  std::to_string(kind.someFactory(logic)->GetBlueprint()->GetOccupiedSlots()[0].first);
        // These elements carry no flags, and the load still logs nothing: the editor road needs
        // just the name and the ID. Without an editor, a missing flag fails the factory element.
        std::string handlers = "<Handler Name=\"OnOpened\" Handler_ID=\"300\" />";
        if (!taken.empty())
            handlers += "<Handler Name=\"OnTaken\" Handler_ID=\"" + taken + "\" />";
        const std::string archetypes = kind.stage == Actors ? "<Archetypes><Archetype Name=\"Knight\""
                                                              " ActorName=\"KnightActor\" /></Archetypes>"
                                                            : "";
        TestSupport::WriteFile(File(kind.file), "<Root><Factory Name=\"" + type + "\"><Handlers>" + handlers +
                                                    "</Handlers>" + archetypes + "</Factory></Root>");
        Run(kind.stage, true);
        const std::string registerName = kind.editorKind;
        // A handler for a free slot is added to the register and then announced as loaded. One for
        // an occupied slot is announced without being added, hence the single call for "OnTaken".
        std::vector<std::string> expected = {registerName + " AddFactoryHandler OnOpened " + type + " 300",
                                             registerName + " NotifyObjectLoaded OnOpened"};
        if (!taken.empty())
            expected.push_back(registerName + " NotifyObjectLoaded OnTaken");
        EXPECT_EQ(expected, editor.calls);
        EXPECT_EQ(nullptr, kind.someFactory(logic)->GetBlueprint()->GetEventHandler(300));
        EXPECT_TRUE(NewLog().empty());
        if (kind.stage == Actors)
        {
            // Unlike a save or a load without an editor, this road creates the folder on disk.
            EXPECT_TRUE(std::filesystem::is_directory(ActorFolder()));
            TorvaneApi::IArchetype* knight = logic.ActorFactoryGet("Default")->GetArchetypes().GetInstance("Knight");
            EXPECT_EQ(ActorFolder(), knight->GetPath());
        }
    }
}

/// An actor factory whose type name would climb out of the Archetypes folder.
class CEscapingActorFactory : public Axilane::CActorFactory
{
public:
    // Set after the base constructor has run, so it replaces whatever type name that one gave.
    CEscapingActorFactory() { typeName = "../Escape"; }
};

// An editor's load makes a factory's archetype folder from its type name:
// one that is no safe folder name makes none, and says so. A save makes no
// archetype folder at all, so it has nothing to say.
TEST_F(FactoryHandlersStagesTest, ATypeNameThatEscapesMakesNoArchetypeFolder)
{
    CEscapingActorFactory* escaping = new CEscapingActorFactory();
    logic.ActorFactoryRegister(escaping);
    escaping->CreateArchetype("Scout", "ScoutActor");
    Run(Actors, false);
    const std::string escaped = Core::Os::JoinPath(folder, "Escape");
    EXPECT_FALSE(std::filesystem::exists(escaped));
    // Counted over the whole log of the test. Zero here and one after the load below means that
    // the load wrote the line.
    EXPECT_EQ(0, log.Count("' ../Escape ' is no safe folder name"));

    FreshProject();
    // The fresh project needs this factory registered again before the load; otherwise the
    // "../Escape" record would just be kept as read and its archetype folder never considered.
    logic.ActorFactoryRegister(new CEscapingActorFactory());
    WithEditor();
    Run(Actors, true);
    EXPECT_FALSE(std::filesystem::exists(escaped));
    EXPECT_EQ(1, log.Count("' ../Escape ' is no safe folder name"));
    // Refusing the folder costs nothing else: the archetype saved in the first half is still
    // loaded.
    EXPECT_NE(nullptr, logic.ActorFactoryGet("../Escape")->GetArchetypes().GetInstance("Scout"));
}

TEST_F(FactoryHandlersStagesTest, WithoutTheEditorArchetypesMakeNoFolderAndStillGetTheirPath)
{
    // Two archetypes share the name "Knight" with different actor names, so the actor name tells
    // which of them was kept.
    TestSupport::WriteFile(File("actors.xml"),
                           "<Actor_factories><Factory Name=\"Default\"><Handlers /><Archetypes>"
                           "<Archetype Name=\"Knight\" ActorName=\"First\" />"
                           "<Archetype Name=\"Knight\" ActorName=\"Second\" />"
                           "</Archetypes></Factory></Actor_factories>");
    Run(Actors, true);
    EXPECT_FALSE(std::filesystem::exists(ActorFolder()));
    TorvaneApi::IArchetype* knight = logic.ActorFactoryGet("Default")->GetArchetypes().GetInstance("Knight");
    ASSERT_NE(nullptr, knight);
    EXPECT_EQ("First", knight->GetActorName());
    // The path is set although the folder it names does not exist.
    EXPECT_EQ(ActorFolder(), knight->GetPath());
    // The second archetype of one name is refused with the factory's line.
    EXPECT_EQ((std::vector<std::string>{"Database - Reading actor factory ' Default ' failed. The scene may not behave "
                                        "correctly \n"}),
              NewLog());
}

// Bad input: the factory's line (and, for a refused id, the line naming it);
// handlers read before the bad element stay, and the next factory element is
// read.
TEST_F(FactoryHandlersStagesTest, BadFactoryElementsCostOnlyThemselves)
{
    struct SCase
    {
        const char* what;
        std::string factory; ///< the bad factory element, naming "Default"
        std::string named;   ///< the line naming the refused attribute, if any
    };
    // Placed before the bad element in each case, to show that handlers already added are not
    // taken back when the factory element fails.
    const std::string first = HandlerElement("Kept", "300");
    // 2048 and -1 lie one step outside the valid range 0 to 2047. A refused ID brings a line of
    // its own; a missing attribute brings just the factory's line, so its last field is empty.
    const SCase cases[] = {
        {"Handler_ID 2048", "<Factory Name=\"Default\"><Handlers>" + first + HandlerElement("Bad", "2048") +
                                "</Handlers></Factory>",
         "Database - actors.xml: Bad Handler_ID '2048' is out of range (must be from 0 to 2047)\n"},
        {"Handler_ID -1", "<Factory Name=\"Default\"><Handlers>" + first + HandlerElement("Bad", "-1") +
                              "</Handlers></Factory>",
         "Database - actors.xml: Bad Handler_ID '-1' is out of range (must be from 0 to 2047)\n"},
        {"a handler without a name", "<Factory Name=\"Default\"><Handlers>" + first +
                                         "<Handler Handler_ID=\"301\" /></Handlers></Factory>", ""},
        {"a handler without an id", "<Factory Name=\"Default\"><Handlers>" + first +
                                        "<Handler Name=\"Bad\" /></Handlers></Factory>", ""},
        {"a handler without a flag", "<Factory Name=\"Default\"><Handlers>" + first +
                                         "<Handler Name=\"Bad\" Handler_ID=\"301\" /></Handlers></Factory>", ""},
        {"an archetype without an actor name", "<Factory Name=\"Default\"><Handlers>" + first +
                                                   "</Handlers><Archetypes><Archetype Name=\"A\" />"
                                                   "</Archetypes></Factory>", ""},
    };
    for (const SCase& bad : cases)
    {
        SCOPED_TRACE(bad.what);
        FreshProject();
        // Three factory elements in a row: one without a name, the bad one, and a good one that
        // names "Default" again. Handler 303 in the last can be there only if reading went on
        // after both failures.
        TestSupport::WriteFile(File("actors.xml"), "<Actor_factories><Factory><Handlers>" + HandlerElement("X", "302") +
                                                       "</Handlers></Factory>" + bad.factory +
                                                       "<Factory Name=\"Default\"><Handlers>" +
                                                       HandlerElement("Next", "303") +
                                                       "</Handlers></Factory></Actor_factories>");
        Run(Actors, true);
        const std::string line = "' failed. The scene may not behave correctly \n";
        // The nameless element leaves nothing between the blanks around the name, hence two spaces
        // between the quotes.
        std::vector<std::string> expected = {"Database - Reading actor factory '  " + line,
                                             "Database - Reading actor factory ' Default " + line};
        // The line naming the refused ID comes last, after the factory's own line, and the
        // comparison checks that order too.
        if (!bad.named.empty())
            expected.push_back(bad.named);
        EXPECT_EQ(expected, NewLog());
        TorvaneApi::IEventHandlerBlueprint* blueprint = logic.ActorFactoryGet("Default")->GetBlueprint();
        EXPECT_NE(nullptr, blueprint->GetEventHandler(300));
        // 301 is the ID on the nameless handler and on the one without flags: an element that
        // fails is not left in the blueprint half read.
        EXPECT_EQ(nullptr, blueprint->GetEventHandler(301));
        EXPECT_NE(nullptr, blueprint->GetEventHandler(303));
    }
}

TEST_F(FactoryHandlersStagesTest, AMalformedFileIsLoggedAndLoadsNothing)
{
    // Neither element is closed, so the text is not well-formed XML.
    TestSupport::WriteFile(File("behaviors.xml"), "<Behavior_factories><Factory Name=\"Default\">");
    Run(&CFileSystemDatabaseSerializerInterface::SerializeScriptingAIBehaviorFactories, true);
    // An ASSERT, not an EXPECT: calling front() on an empty list is undefined, so the test has to
    // stop here.
    ASSERT_FALSE(NewLog().empty());
    EXPECT_NE(std::string::npos, NewLog().front().find("behaviors.xml"));
}

}
}
