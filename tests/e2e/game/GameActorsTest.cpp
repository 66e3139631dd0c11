// The game's actors in the real program, on a copy of the sample project
// that keeps the game and starts in the story's first scene (dovo_1: the
// actor "Scene", its "Player" and two "BaseUnit" actors, each with a "Node"
// and a "MeshInstance" component). The actor probe module writes down the logic
// module's actors and actor factories whenever they change; the recorder
// module loads the project a second time, then the scene again, and quits.
// A copy of the scene with an NPC of the sample's NPC templates added shows
// the NPC made through the game's table and dressed from its template.
// Run in the sanitizer build too: the host must end without a report.

#include "tests/e2e/SampleWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{

/// One actor as the probe describes it.
struct SActorSeen
{
    std::string type;
    std::string components;   ///< their types, sorted, by commas

    bool operator==(const SActorSeen& other) const { return type == other.type && components == other.components; }
};

void PrintTo(const SActorSeen& actor, std::ostream* out) { *out << actor.type << " [" << actor.components << "]"; }

typedef std::map<std::string, SActorSeen> CActorsSeen;

std::vector<std::string> Split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;)
    {
        const std::string::size_type end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + separator.size();
    }
}

/// The actors of one "actors" line of the probe (without its first field).
CActorsSeen ParseActors(const std::string& list)
{
    CActorsSeen actors;
    if (list.empty())
        return actors;
    for (const std::string& actor : Split(list, "; "))
    {
        const std::vector<std::string> fields = Split(actor, "\t");
        actors[fields[0]] = SActorSeen{fields.size() > 1 ? fields[1] : "", fields.size() > 2 ? fields[2] : ""};
    }
    return actors;
}

/// The actors a scene file makes: without the ones the running game makes
/// besides (the spawners' characters and the item spawners' and containers'
/// items, named after their maker, and the effect pool's effects, "Effect"
/// and a number).
CActorsSeen SceneFileActors(const CActorsSeen& actors)
{
    CActorsSeen own;
    for (const auto& actor : actors)
    {
        const std::string& name = actor.first;
        const bool pooled = name.rfind("Effect", 0) == 0 && name.size() > 6 &&
                            name.find_first_not_of("0123456789", 6) == std::string::npos;
        const bool spawned = name.find("_Teammate") != std::string::npos || name.find("_NPC") != std::string::npos ||
                             name.find("_Goon") != std::string::npos || name.find("_Item") != std::string::npos;
        if (!pooled && !spawned)
            own.insert(actor);
    }
    return own;
}

class GameActorsTest : public HostRunner::SampleWindowTest
{
protected:
    GameActorsTest() { keepGame = true; }

    void SetUp() override
    {
        SampleWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        std::string modules = HostRunner::ReadFile(bin + "/modules.cfg");
        ASSERT_NE(modules.find("\nAshgrave\n"), std::string::npos) << "the sample's module list lacks the game";
        modules.insert(modules.find("[/modules]"), "TestActorProbe\nTestRecorder\n");
        WriteBin("modules.cfg", modules);
        std::string settings = HostRunner::ReadFile(bin + "/Main.ini");
        const std::string menuScene = "StartupScene = /Scenes/intro2.scs";
        const std::string::size_type startup = settings.find(menuScene);
        ASSERT_NE(startup, std::string::npos);
        settings.replace(startup, menuScene.size(), "StartupScene = " + kStoryScene);
        WriteBin("Main.ini", settings + "\n[recorder]\nLogicTypes = 1\nProjectLoadAfterUpdates = 30\nScene = " +
                                 kStoryScene + "\nSceneLoadAfterUpdates = 60\nQuitAfterUpdates = 90\n");
    }

    /// The probe's lines of one kind ("actors", "factories"), without that first field.
    std::vector<std::string> Probed(const std::string& kind) const
    {
        std::vector<std::string> lines;
        for (const std::string& line : HostRunner::Lines(HostRunner::ReadFile(bin + "/ActorProbe.txt")))
            if (HostRunner::StartsWith(line, kind + "\t"))
                lines.push_back(line.substr(kind.size() + 1));
            else if (line == kind)
                lines.push_back(std::string());
        return lines;
    }

    std::string GameDiagnostics() const
    {
        return Diagnostics() + "--- Ashgrave.log ---\n" + HostRunner::ReadFile(bin + "/Ashgrave.log") +
               "--- ActorProbe.txt ---\n" + HostRunner::ReadFile(bin + "/ActorProbe.txt");
    }

    /// The probe's actor lists, each with the scene file's actors only.
    std::vector<CActorsSeen> SeenSceneActors() const
    {
        std::vector<CActorsSeen> seen;
        for (const std::string& line : Probed("actors"))
            seen.push_back(SceneFileActors(ParseActors(line)));
        return seen;
    }

    /// Adds an "NPCUnit" of the template to the copy's story scene.
    void AddNPCToTheStoryScene(const std::string& name, const std::string& templateName)
    {
        const std::string actorsFile = game + "/Scenes/dovo_1/AIScripting/actors.xml";
        std::string actors = HostRunner::ReadFile(actorsFile);
        const std::string::size_type end = actors.rfind("</Actors>");
        ASSERT_NE(end, std::string::npos);
        actors.insert(end, "    <Actor Name=\"" + name + "\" Type=\"NPCUnit\" Archetype=\"\" Scripting_process=\"\" "
                           "Scripting_interpretor=\"\" Scripting_object=\"\" Instanced=\"False\">\n"
                           "        <Handlers />\n"
                           "        <Position>\n"
                           "            <X Custom=\"False\" Value=\"4.000000\" />\n"
                           "            <Y Custom=\"False\" Value=\"0.000000\" />\n"
                           "            <Z Custom=\"False\" Value=\"2.000000\" />\n"
                           "        </Position>\n"
                           "        <Name Custom=\"False\" Value=\"" + name + "\" />\n"
                           "        <Type Custom=\"False\" Value=\"NPCUnit\" />\n"
                           "        <Template Custom=\"False\" Value=\"" + templateName + "\" />\n"
                           "        <Components />\n"
                           "        <Behaviors />\n"
                           "        <Actors />\n"
                           "        <Attached_behaviors />\n"
                           "    </Actor>\n");
        HostRunner::WriteFile(actorsFile, actors);
    }

    const std::string kStoryScene = "/Scenes/dovo_1.scs";
};

/// The story scene's actors as the sample's files give them.
const CActorsSeen kStoryActors = {
    {"BaseUnit1", {"MainCharacterUnit", "MeshInstance,Node"}},
    {"BaseUnit2", {"BaseUnit", "MeshInstance,Node"}},
    {"DefendArea1", {"DefendArea", "MeshInstance,Node"}},
    {"EnemySpawner1", {"EnemySpawner", "RoundTrigger"}},
    {"EnemySpawner1Trigger", {"RoundTrigger", ""}},
    {"House1", {"Building", "Node,StaticShape"}},
    {"Item1", {"PickupItem", "MeshInstance,Node"}},
    {"ItemContainer1", {"ItemContainer", ""}},
    {"ItemSpawner1", {"ItemSpawner", ""}},
    {"NPCSpawner1", {"NPCSpawner", "RoundTrigger"}},
    {"NPCSpawner1Trigger", {"RoundTrigger", ""}},
    {"NPCSpawner2", {"NPCSpawner", "RoundTrigger"}},
    {"NPCSpawner2Trigger", {"RoundTrigger", ""}},
    {"TeammateSpawner1", {"TeammateSpawner", "RoundTrigger"}},
    {"TeammateSpawner1Trigger", {"RoundTrigger", ""}},
    {"OldHouse", {"Location", "RoundTrigger"}},
    {"OldHouseTrigger", {"RoundTrigger", ""}},
    {"Player", {"Player", ""}},
    {"Runabout1", {"Runabout", "MeshInstance,Node"}},
    {"Scene", {"Scene", "Player"}},
    {"SubwayEntrance1", {"LoadMapTrigger", "Node"}},
};

TEST_F(GameActorsTest, TheStorySceneMakesItsActorsThroughTheGameFactoriesRegisteredOncePerProjectLoad)
{
    const HostRunner::HostRun run = Run();
    ASSERT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();

    // The scene's actors, with their components; after the second project
    // load none (the load releases them all), then the same actors again
    // from the next load of the scene.
    const std::vector<CActorsSeen> seen = SeenSceneActors();
    std::vector<std::size_t> full, empty;
    for (std::size_t at = 0; at < seen.size(); ++at)
    {
        if (seen[at] == kStoryActors)
            full.push_back(at);
        if (seen[at].empty())
            empty.push_back(at);
    }
    ASSERT_FALSE(full.empty()) << GameDiagnostics();
    EXPECT_TRUE(std::any_of(empty.begin(), empty.end(),
                            [&](std::size_t at) { return at > full.front() && at < full.back(); }))
        << "the scene's actors did not come whole at both of its loads, the second project load between\n"
        << GameDiagnostics();
    EXPECT_EQ(kStoryActors, seen.back()) << "the second load's actors stayed to the end\n" << GameDiagnostics();

    // Each project load registers the game's factories once: the logic
    // module's counts are the same after both, and its list holds each
    // game type (a second registration of a type is refused with code 6).
    std::vector<std::string> counts;
    for (const std::string& line : Observations())
        if (HostRunner::StartsWith(line, "LogicTypes "))
            counts.push_back(line);
    ASSERT_EQ(2u, counts.size()) << GameDiagnostics();
    EXPECT_EQ(counts[0], counts[1]);
    const std::vector<std::string> factories = Probed("factories");
    ASSERT_FALSE(factories.empty()) << GameDiagnostics();
    const std::vector<std::string> last = Split(factories.back(), "\t");
    for (const char* type : {"Player", "Scene", "IntroScene", "BaseUnit", "AICoverArea"})
        EXPECT_EQ(1, std::count(last.begin(), last.end(), type)) << type << "\n" << factories.back();

    // The logs name no failure: no refused registration, no actor the database could not make.
    const std::string logs = Log() + HostRunner::ReadFile(bin + "/Ashgrave.log");
    for (const char* failure : {"There is already an actor factory registered", "Reading ai actor",
                                "Reading event handlers", "Reading attached behavior", "Actor cannot be created",
                                "Loaded actor cannot be found"})
        EXPECT_EQ(logs.find(failure), std::string::npos) << failure << GameDiagnostics();
    // Nor does a sanitizer, in the sanitizer build.
    EXPECT_EQ(HostRunner::ReadFile(folder + "/host.out").find("Sanitizer"), std::string::npos) << GameDiagnostics();
    ExpectNormalEnd();
}

/// The actor block of `name` in a scene's actors file, up to its closing line.
std::string ActorBlock(const std::string& actors, const std::string& name)
{
    // At the start of a line: a parent's list names its children indented further.
    std::string::size_type start = actors.find("\n    <Actor Name=\"" + name + "\"");
    const std::string closing = "\n    </Actor>\n";
    const std::string::size_type end = actors.find(closing, start);
    if (start == std::string::npos || end == std::string::npos)
        return std::string();
    ++start;
    return actors.substr(start, end + closing.size() - start);
}

/// Every occurrence of `from` in `text` replaced by `to`.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::string::size_type at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST_F(GameActorsTest, TheTeammateGoonAndNPCSpawnersOfASceneFileLoadWithTheirTriggersThroughTheGameFactories)
{
    if (IsSkipped() || HasFatalFailure())
        return;
    // A copy of the story scene with one spawner of each kind beside the
    // enemy spawner, each with its own round trigger, as the editor writes them.
    const std::string path = game + "/Scenes/dovo_1/AIScripting/actors.xml";
    std::string actors = HostRunner::ReadFile(path);
    const std::string spawner = ActorBlock(actors, "EnemySpawner1");
    const std::string trigger = ActorBlock(actors, "EnemySpawner1Trigger");
    ASSERT_FALSE(spawner.empty() || trigger.empty());
    // The actor's own rows stay; the enemy spawner's give way to the kind's.
    const std::string::size_type ownRows = spawner.find("        <Template ");
    const std::string::size_type components = spawner.find("        <Components />");
    ASSERT_TRUE(ownRows != std::string::npos && components != std::string::npos);
    const std::map<std::string, std::string> kindRows = {
        {"TeammateSpawner", "Template=None Test_spawn=False Level=2 Spawn_radius=5 PlayerControlled=True "
                            "Use_lantern=True Invulnerable=False Attack_priority=1 Valid=True"},
        {"GoonSpawner", "Template=None Test_spawn=False Level=1 Spawn_radius=5 PlayerControlled=False Use_lantern=False"},
        {"NPCSpawner", "Template=None Test_spawn=False Level=1 Spawn_radius=5 Use_lantern=True MovementGraph= "
                       "Interactive=True Valid=True"}};
    std::string added;
    CActorsSeen expected = kStoryActors;
    for (const auto& kind : kindRows)
    {
        const std::string name = kind.first + "1";
        std::string rows;
        for (const std::string& row : Split(kind.second, " "))
        {
            const std::string::size_type equals = row.find('=');
            rows += "        <" + row.substr(0, equals) + " Custom=\"False\" Value=\"" + row.substr(equals + 1) +
                    "\" />\n";
        }
        std::string block = spawner.substr(0, ownRows) + rows + spawner.substr(components);
        block = ReplaceAll(ReplaceAll(block, "EnemySpawner1", name), "\"EnemySpawner\"", "\"" + kind.first + "\"");
        added += block + ReplaceAll(trigger, "EnemySpawner1", name);
        expected[name] = SActorSeen{kind.first, "RoundTrigger"};
        expected[name + "Trigger"] = SActorSeen{"RoundTrigger", ""};
    }
    const std::string::size_type player = actors.find("    <Actor Name=\"Player\"");
    ASSERT_NE(std::string::npos, player);
    actors.insert(player, added);
    HostRunner::WriteFile(path, actors);

    const HostRunner::HostRun run = Run();
    ASSERT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
    const std::vector<CActorsSeen> seen = SeenSceneActors();
    const auto first = std::find(seen.begin(), seen.end(), expected);
    const auto empty = std::find(first, seen.end(), CActorsSeen());
    EXPECT_TRUE(first != seen.end() && std::find(empty, seen.end(), expected) != seen.end())
        << "the scene's actors, at its first and its second load\n" << GameDiagnostics();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(expected, seen.back());
    const std::vector<std::string> factories = Probed("factories");
    ASSERT_FALSE(factories.empty()) << GameDiagnostics();
    const std::vector<std::string> last = Split(factories.back(), "\t");
    for (const auto& kind : kindRows)
        EXPECT_EQ(1, std::count(last.begin(), last.end(), kind.first)) << kind.first << "\n" << factories.back();
    const std::string logs = Log() + HostRunner::ReadFile(bin + "/Ashgrave.log");
    for (const char* failure : {"There is already an actor factory registered", "Actor cannot be created",
                                "Loaded actor cannot be found", "Property not found"})
        EXPECT_EQ(logs.find(failure), std::string::npos) << failure << GameDiagnostics();
    ExpectNormalEnd();
}

TEST_F(GameActorsTest, AnNPCOfTheSceneFileIsMadeThroughTheTableAndDressedFromTheSamplesTemplate)
{
    AddNPCToTheStoryScene("Trader1", "Trader Maren");
    if (HasFatalFailure())
        return;
    const HostRunner::HostRun run = Run();
    ASSERT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();

    // Both loads of the scene make the NPC with its body's two components:
    // the names of the first body are free again for the second.
    CActorsSeen expected = kStoryActors;
    expected["Trader1"] = SActorSeen{"NPCUnit", "MeshInstance,Node"};
    const std::vector<CActorsSeen> seen = SeenSceneActors();
    const auto first = std::find(seen.begin(), seen.end(), expected);
    const auto empty = std::find(first, seen.end(), CActorsSeen());
    EXPECT_TRUE(first != seen.end() && std::find(empty, seen.end(), expected) != seen.end())
        << "the NPC with its body, at the scene's first and its second load\n" << GameDiagnostics();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(expected, seen.back());
    const std::string logs = Log() + HostRunner::ReadFile(bin + "/Ashgrave.log");
    for (const char* failure : {"finds no NPC template", "is not dressed from", "has no body of the mesh",
                                "Actor cannot be created", "Property not found"})
        EXPECT_EQ(logs.find(failure), std::string::npos) << failure << GameDiagnostics();
    EXPECT_EQ(HostRunner::ReadFile(folder + "/host.out").find("Sanitizer"), std::string::npos) << GameDiagnostics();
    ExpectNormalEnd();
}

}
