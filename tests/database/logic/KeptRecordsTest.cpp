// Records of a type no registered factory makes (the module that registers
// it is not loaded) on the real logic and scripting modules: a load keeps
// them as read, makes nothing of them and warns once per type; the next
// save writes every file back byte for byte, the kept records in their
// places and the live objects' links to them as they were.

#include "tests/database/logic/LogicStageFixture.h"

#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Behavior.h>
#include <TorvaneApi/Graph.h>

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

// Named, not anonymous: the unity build puts the logic stages' tests in one unit.
namespace KeptRecordsTests
{

using LogicStageTests::LogicStageTest;
using TestSupport::ReadFile;
using TestSupport::WriteFile;
using Vaultane::CFileSystemDatabaseSerializerInterface;

typedef void (CFileSystemDatabaseSerializerInterface::*Stage)();

/// `text` with its one `from` replaced by `to`; fails the test when `from` is not there once.
std::string ReplacedOnce(const std::string& text, const std::string& from, const std::string& to)
{
    const std::string::size_type at = text.find(from);
    EXPECT_NE(std::string::npos, at) << from << " is not in\n" << text;
    EXPECT_EQ(std::string::npos, text.find(from, at + 1)) << from << " is in it twice:\n" << text;
    return at == std::string::npos ? text : text.substr(0, at) + to + text.substr(at + from.size());
}

/// The log lines since the fixture's mark, with their message types.
std::vector<TestSupport::CMemoryLog::Line> LinesSince(const TestSupport::CMemoryLog& log, size_t mark)
{
    const std::vector<TestSupport::CMemoryLog::Line> lines = log.Lines();
    return std::vector<TestSupport::CMemoryLog::Line>(lines.begin() + static_cast<std::ptrdiff_t>(mark), lines.end());
}

class KeptRecordsTest : public LogicStageTest
{
protected:
    void SetUp() override
    {
        LogicStageTest::SetUp();
        serializer.paths.projectAIScripting = folder + "/project";
    }

    /// The one Warning a load logs for the type "Missing" of `noun`, kept
    /// from `file`; the test fails on any other line.
    void ExpectOneWarning(const std::string& noun, const std::string& file)
    {
        const std::vector<TestSupport::CMemoryLog::Line> lines = LinesSince(log, mark);
        ASSERT_EQ(1u, lines.size()) << NewLog();
        EXPECT_EQ("Database - No registered factory makes the " + noun + " type ' Missing ': 1 record of it in ' " +
                      file + " ' is kept as read, for the next save to write back\n",
                  lines[0].first);
        EXPECT_EQ(Core::LMT_WARNING, lines[0].second);
    }
};

// Each kind of logic record: three live records saved, the middle one's
// type made unknown in the file; a load makes the two others and keeps it,
// and the save gives the file back unchanged.
TEST_F(KeptRecordsTest, ARecordNoFactoryMakesIsKeptAndSavedBackInItsPlace)
{
    struct SKind
    {
        const char* noun;
        Stage stage;
        std::string file;
        /// Makes the live records "A", "B" and "C".
        std::function<void()> make;
        /// What the load saw live afterwards, by name.
        std::function<std::vector<std::string>()> live;
        /// The head of "B"'s record as the save writes it.
        std::string head;
    };
    const auto names = [](const auto& objects) {
        std::vector<std::string> found;
        for (auto* object : objects)
            found.push_back(object->GetName());
        return found;
    };
    const std::vector<SKind> kinds = {
        {"actor", &CFileSystemDatabaseSerializerInterface::SerializeScriptingAIActors, File("actors.xml"),
         [&] {
             for (const char* name : {"A", "B", "C"})
                 logic.ActorAdd(name, "Default", nullptr);
         },
         [&] { return names(logic.ActorGetAll()); }, "<Actor Name=\"B\" Type=\"Default\""},
        {"component", &CFileSystemDatabaseSerializerInterface::SerializeScriptingAIComponents,
         File("components.xml"),
         [&] {
             for (const char* name : {"A", "B", "C"})
                 logic.ComponentAdd(name, "Bool", nullptr);
         },
         [&] { return names(logic.ComponentGetAll()); }, "<Component Name=\"B\" Type=\"Bool\""},
        {"behavior", &CFileSystemDatabaseSerializerInterface::SerializeScriptingAIBehaviors, File("behaviors.xml"),
         [&] {
             for (const char* name : {"A", "B", "C"})
                 logic.BehaviorAdd(name, "Default", nullptr);
         },
         [&] { return names(logic.BehaviorGetAll()); }, "<Behavior Name=\"B\" Type=\"Default\""},
        {"graph", &CFileSystemDatabaseSerializerInterface::SerializeLogicGraphs, File("graphs.xml"),
         [&] {
             logic.GraphNodeAdd("N");
             for (const char* name : {"A", "B", "C"})
                 logic.GraphAdd(name, "Path", nullptr)->AddNode(logic.GraphNodeGet("N"));
         },
         [&] { return names(logic.GraphGetAll()); }, "<Graph Name=\"B\" Type=\"Path\""},
    };
    for (const SKind& kind : kinds)
    {
        SCOPED_TRACE(kind.noun);
        FreshModules();
        kind.make();
        Run(kind.stage, false);
        const std::string head = kind.head.substr(0, kind.head.find(" Type=")) + " Type=\"Missing\"";
        const std::string saved = ReplacedOnce(ReadFile(kind.file), kind.head, head);
        WriteFile(kind.file, saved);

        FreshModules();
        Run(kind.stage, true);
        ExpectOneWarning(kind.noun, kind.file);
        EXPECT_EQ((std::vector<std::string>{"A", "C"}), kind.live());
        Run(kind.stage, false);
        EXPECT_EQ(saved, ReadFile(kind.file));
        // A load anew forgets what the last one kept: nothing is written twice.
        Run(kind.stage, true);
        Run(kind.stage, false);
        EXPECT_EQ(saved, ReadFile(kind.file));
    }
}

// A project's factory record whose factory is not registered (its module
// is absent) is kept the same way, in the factories' order.
TEST_F(KeptRecordsTest, AFactoryRecordOfAnAbsentModuleIsKeptAndSavedBackInItsPlace)
{
    const auto factories = &CFileSystemDatabaseSerializerInterface::SerializeScriptingAIComponentFactories;
    const std::string file = folder + "/project/components.xml";
    Run(factories, false);
    const std::string saved = ReadFile(file);
    ASSERT_NE(std::string::npos, saved.find("<Factory Name=\"Bool\">")) << saved;

    TorvaneApi::IComponentFactory* absent = logic.ComponentFactoryGet("Bool");
    logic.ComponentFactoryUnregister("Bool");
    WriteFile(file, ReplacedOnce(saved, "<Factory Name=\"Bool\">", "<Factory Name=\"Missing\">"));
    const std::string kept = ReadFile(file);
    FreshModules();
    Run(factories, true);
    Run(factories, false);
    logic.ComponentFactoryRegister(absent);
    ExpectOneWarning("component", file);
    EXPECT_EQ(kept, ReadFile(file));
}

// The live objects around kept records keep their links to them: a kept
// actor's component, behavior and child actor are saved with it as their
// parent, a live actor's lists and a live component's attached behaviors
// keep the entries naming kept records in their places.
TEST_F(KeptRecordsTest, LiveObjectsKeepTheirLinksToKeptRecords)
{
    const auto behaviors = &CFileSystemDatabaseSerializerInterface::SerializeScriptingAIBehaviors;
    const auto components = &CFileSystemDatabaseSerializerInterface::SerializeScriptingAIComponents;
    const auto actors = &CFileSystemDatabaseSerializerInterface::SerializeScriptingAIActors;
    TorvaneApi::IBehavior* walk = logic.BehaviorAdd("Walk", "Default", nullptr);
    TorvaneApi::IBehavior* charm = logic.BehaviorAdd("Charm", "Default", nullptr);
    TorvaneApi::IComponent* gem = logic.ComponentAdd("Gem", "Bool", nullptr);
    TorvaneApi::IComponent* lamp = logic.ComponentAdd("Lamp", "Bool", nullptr);
    TorvaneApi::IComponent* torch = logic.ComponentAdd("Torch", "Bool", nullptr);
    torch->AttachBehavior(charm);
    torch->AttachBehavior(walk);
    TorvaneApi::IActor* golem = logic.ActorAdd("Golem", "Default", nullptr);
    TorvaneApi::IActor* hero = logic.ActorAdd("Hero", "Default", nullptr);
    TorvaneApi::IActor* squire = logic.ActorAdd("Squire", "Default", nullptr);
    golem->ComponentAdd(torch);
    golem->ComponentAdd(walk);
    golem->ComponentAdd(squire);
    hero->ComponentAdd(gem);
    hero->ComponentAdd(lamp);
    hero->AttachBehavior(walk);
    hero->AttachBehavior(charm);
    for (Stage stage : {behaviors, components, actors})
        Run(stage, false);
    // Golem, Gem and Charm become records of a type no factory makes.
    WriteFile(File("behaviors.xml"), ReplacedOnce(ReadFile(File("behaviors.xml")),
                                                  "<Behavior Name=\"Charm\" Type=\"Default\"",
                                                  "<Behavior Name=\"Charm\" Type=\"Missing\""));
    WriteFile(File("components.xml"), ReplacedOnce(ReadFile(File("components.xml")),
                                                   "<Component Name=\"Gem\" Type=\"Bool\"",
                                                   "<Component Name=\"Gem\" Type=\"Missing\""));
    WriteFile(File("actors.xml"), ReplacedOnce(ReadFile(File("actors.xml")), "<Actor Name=\"Golem\" Type=\"Default\"",
                                               "<Actor Name=\"Golem\" Type=\"Missing\""));
    const std::vector<std::string> files = {"behaviors.xml", "components.xml", "actors.xml"};
    std::vector<std::string> before;
    for (const std::string& name : files)
        before.push_back(ReadFile(File(name)));

    FreshModules();
    for (Stage stage : {behaviors, components, actors})
        Run(stage, true);
    EXPECT_EQ(3u, LinesSince(log, mark).size()) << NewLog();
    EXPECT_EQ(std::string::npos, NewLog().find("failed")) << NewLog();
    // What the load made links only live objects.
    EXPECT_EQ((std::list<TorvaneApi::IComponent*>{logic.ComponentGet("Lamp")}),
              logic.ActorGet("Hero")->ComponentGetAll());
    EXPECT_EQ(1u, logic.ActorGet("Hero")->GetAttachedBehaviors().size());
    EXPECT_EQ("", logic.ComponentGet("Torch")->GetPropertyValue("Parent_actor"));
    EXPECT_EQ(1u, logic.ComponentGet("Torch")->GetAttachedBehaviors().size());

    for (Stage stage : {behaviors, components, actors})
        Run(stage, false);
    for (size_t index = 0; index < files.size(); ++index)
        EXPECT_EQ(before[index], ReadFile(File(files[index]))) << files[index];
    EXPECT_NE(std::string::npos, before[1].find("<Parent_actor Custom=\"False\" Value=\"Golem\" />"));
}

}
