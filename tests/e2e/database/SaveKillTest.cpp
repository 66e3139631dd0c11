// Saves of a big scene killed at any moment leave the old or the new file
// set, which loads. On a copy of the sample whose start-up scene holds the
// whole-project additions (WholeProject.h) and a crowd of 10,000 objects
// (nodes with cubes, falling bodies on them, node components, actors linked
// to script objects with their texts), a first run saves the scene once in
// its saved form. Then each run asks for 20 saves in a row, one per update,
// and the test SIGKILLs the host during them: half of the kills at a seeded
// random moment, half the instant a save's journal appears, so that they
// fall between the renames of its commit. After each kill a fresh host loads
// the scene without a database error and quits; then the scene's files are
// one save's set: every file that no tick changes holds the first save's
// bytes, the bodies' files hold one moment (a body's height in the worlds
// file is its node's in the nodes file), no save went back, and no journal
// or temporary is left.

#include "tests/e2e/database/WholeProject.h"
#include "tests/support/PrivateDisplay.h"

#include <tinyxml.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using namespace HostRunner;
using namespace WholeProject;

const int kCrowd = 2000;          ///< nodes, cubes, bodies, components and actors: 5 x 2000 objects
const int kCrowdScripts = 50;     ///< script objects the crowd's actors share
const double kDropHeight = 5000.0; ///< the bodies fall through the whole test
const int kSaves = 20;
const int kKills = 6;

/// The text of a crowd script object's update event.
std::string CrowdText(int object) { return "-- crowd script " + std::to_string(object) + "\nlocal step = 1\n"; }

std::string CrowdName(int index) { return "Crowd" + std::to_string(index); }

/// The files of the start-up scene a save writes that a tick changes.
bool Moves(const std::string& file)
{
    return file == "Scenes/Start/Graphics/nodes.xml" || file == "Scenes/Start/Physics/pworlds.xml";
}

/// The first element named `element` with the name `name` anywhere below `parent`.
const TiXmlElement* FindNamed(const TiXmlElement* parent, const std::string& element, const std::string& name)
{
    for (const TiXmlElement* child = parent->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement())
    {
        const char* childName = child->Attribute("Name");
        if (child->ValueStr() == element && childName != nullptr && name == childName)
            return child;
        if (const TiXmlElement* found = FindNamed(child, element, name))
            return found;
    }
    return nullptr;
}

/// The height ("Position" "Y") of the element `element` named `name` in the
/// XML text; NaN when the text does not parse or holds no such element.
double Height(const std::string& text, const std::string& element, const std::string& name)
{
    TiXmlDocument document;
    document.Parse(text.c_str());
    const TiXmlElement* root = document.Error() ? nullptr : document.RootElement();
    const TiXmlElement* found = root != nullptr ? FindNamed(root, element, name) : nullptr;
    const TiXmlElement* position = found != nullptr ? found->FirstChildElement("Position") : nullptr;
    const TiXmlElement* y = position != nullptr ? position->FirstChildElement("Y") : nullptr;
    const char* value = y != nullptr ? y->Attribute("Value") : nullptr;
    return value != nullptr ? std::strtod(value, nullptr) : std::nan("");
}

class SaveKillEndToEnd : public SampleScene::CConfiguredSampleTest
{
protected:
    void SetUp() override
    {
        // Its hosts work on a 10,000-object scene for a minute or more and
        // read no pixels: on an X server of their own they run beside the
        // windowed tests instead of holding the shared display.
        ownServer = std::make_unique<TestSupport::CPrivateDisplay>();
        ASSERT_TRUE(ownServer->Started()) << ownServer->Error();
        CConfiguredSampleTest::SetUp();
        std::string objects;
        for (int object = 0; object < kCrowdScripts; ++object)
            objects += ScriptObject(CrowdName(object));
        AddScriptedLogicPhysicsAndSound(game, kDropHeight, objects);
        for (int object = 0; object < kCrowdScripts; ++object)
        {
            std::filesystem::create_directories(std::filesystem::path(EventScript(game, CrowdName(object))).parent_path());
            WriteFile(EventScript(game, CrowdName(object)), CrowdText(object));
        }
        AddCrowd();
    }

    void TearDown() override
    {
        CConfiguredSampleTest::TearDown();
        // After the base has closed its connection to the server.
        ownServer.reset();
    }

    /// The crowd, far beside the view: every object on a node of its own.
    void AddCrowd() const
    {
        std::string nodes, cubes, bodies, components, actors;
        for (int index = 0; index < kCrowd; ++index)
        {
            const std::string name = CrowdName(index);
            const double x = 500.0 + 3.0 * (index % 50), z = 500.0 + 3.0 * (index / 50);
            nodes += Node(name, x, kDropHeight, z);
            cubes += Cube(name + "Cube", name);
            bodies += Body(name + "Body", name, x, kDropHeight, z);
            components += NodeComponent(name + "Part", name);
            actors += Actor(name, CrowdName(index % kCrowdScripts), name + "Part");
        }
        const std::string scene = SceneFolder(game);
        AddToFile(scene + "/Graphics/nodes.xml", "Nodes", nodes);
        AddToFile(scene + "/Graphics/entities.xml", "Entities", cubes);
        // The crowd's bodies join the world "Drop" of the additions.
        std::string worlds = ReadFile(scene + "/Physics/pworlds.xml");
        const std::string keeper = "<Body Name=\"KeeperBody\"";
        worlds.insert(worlds.find(keeper), bodies);
        WriteFile(scene + "/Physics/pworlds.xml", worlds);
        AddToFile(scene + "/AIScripting/components.xml", "Components", components);
        AddToFile(scene + "/AIScripting/actors.xml", "Actors", actors);
    }

    /// Starts the host in the Bin folder; its output goes to host.out.
    pid_t StartHost() const
    {
        const std::string output = folder + "/host.out";
        const std::string host = HostPath();
        const pid_t pid = ::fork();
        if (pid == 0)
        {
            // Only async-signal-safe calls between fork and exec.
            if (::chdir(bin.c_str()) != 0)
                ::_exit(126);
            const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out >= 0)
            {
                ::dup2(out, STDOUT_FILENO);
                ::dup2(out, STDERR_FILENO);
                ::close(out);
            }
            char* const argv[] = {const_cast<char*>(host.c_str()), nullptr};
            ::execv(host.c_str(), argv);
            ::_exit(127);
        }
        return pid;
    }

    /// Polls `done` until it holds (true), the host ends or the time limit
    /// passes (false; a host still running then is killed).
    static bool WaitUntil(pid_t pid, const std::function<bool()>& done, std::chrono::microseconds poll)
    {
        const auto deadline = std::chrono::steady_clock::now() + HostTimeLimit;
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline)
        {
            if (done())
                return true;
            if (::waitpid(pid, &status, WNOHANG) == pid)
                return false;
            std::this_thread::sleep_for(poll);
        }
        return false;
    }

    /// Kills the host and waits for it.
    static void Kill(pid_t pid)
    {
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }

    /// How many of the recorder's lines start with `start`.
    int Count(const std::string& start) const
    {
        int count = 0;
        for (const std::string& line : Lines(Recorded()))
            count += StartsWith(line, start);
        return count;
    }

    /// The journal a scene save's commit keeps in the scenes folder while it
    /// renames its files into place.
    std::string Journal() const { return game + "/Scenes/.torvane-save-journal"; }

    /// The recorder's settings for the start-up scene, with `requests`.
    void ConfigureRun(const std::string& requests)
    {
        Configure("TestRecorder\nTestSound\n", "[recorder]\nScene = /Scenes/Start.scs\n" + requests);
    }

    /// The start-up scene's files, by path below the project.
    std::map<std::string, std::string> SceneFiles() const
    {
        std::map<std::string, std::string> files = SavedTree(game);
        for (auto file = files.begin(); file != files.end();)
            file = StartsWith(file->first, "Scenes/Start") ? std::next(file) : files.erase(file);
        return files;
    }

    /// The height the scene's files give the body KeeperBody, after checking
    /// that they are one save's set: `first`'s bytes where nothing moves,
    /// its files and no other, and one moment in the files that move.
    double CheckOneSet(const std::map<std::string, std::string>& first) const
    {
        const std::map<std::string, std::string> files = SceneFiles();
        std::set<std::string> names, firstNames;
        for (const auto& file : files)
            names.insert(file.first);
        for (const auto& file : first)
            firstNames.insert(file.first);
        EXPECT_EQ(firstNames, names) << "the scene's file set changed";
        for (const auto& [file, bytes] : first)
        {
            if (!Moves(file) && files.count(file) == 1)
            {
                EXPECT_TRUE(files.at(file) == bytes)
                    << file << " is not as saved:\n" << FirstDifference(bytes, files.at(file));
            }
        }
        const std::string nodes = files.count("Scenes/Start/Graphics/nodes.xml")
                                      ? files.at("Scenes/Start/Graphics/nodes.xml") : "";
        const std::string worlds = files.count("Scenes/Start/Physics/pworlds.xml")
                                       ? files.at("Scenes/Start/Physics/pworlds.xml") : "";
        // A body drives its node: one save gives both the same height.
        for (const std::string& name : {std::string("Keeper"), CrowdName(0), CrowdName(kCrowd - 1)})
        {
            const std::string node = name == "Keeper" ? "KeeperNode" : name;
            const double nodeHeight = Height(nodes, "Node", node), bodyHeight = Height(worlds, "Body", name + "Body");
            EXPECT_NEAR(nodeHeight, bodyHeight, 1e-3) << name << ": the nodes and the worlds are of different saves";
        }
        return Height(worlds, "Body", "KeeperBody");
    }

private:
    std::unique_ptr<TestSupport::CPrivateDisplay> ownServer;
};

TEST_F(SaveKillEndToEnd, AKilledSaveOfATenThousandObjectSceneLeavesTheOldOrTheNewFilesWhichLoad)
{
    // The scene in its saved form: the set every later save rewrites. The
    // project is saved with it, as a game saves the whole project. The
    // scene's button component is saved unlinked: its window is the
    // scene's, which the scene's start-up file makes and links again when
    // a fresh host loads it.
    ConfigureRun("ProjectSaveAfterUpdates = 2\nSceneSaveAfterUpdates = 3\nQuitAfterUpdates = 5\n");
    ASSERT_EQ("exit code 0", Run().Outcome()) << Diagnostics();
    ASSERT_EQ(1, Count("Post save 0x42")) << Diagnostics();
    ExpectNoLoadErrors();
    const std::map<std::string, std::string> first = SceneFiles();
    for (int object = 0; object < kCrowdScripts; ++object)
        ASSERT_EQ(CrowdText(object), first.at(std::filesystem::relative(EventScript(game, CrowdName(object)), game)));
    double height = CheckOneSet(first);
    ASSERT_LT(height, kDropHeight) << "the body did not fall before the save";

    std::string saves;
    for (int save = 0; save < kSaves; ++save)
        saves += " " + std::to_string(3 + save);
    std::mt19937 random(20261220u);
    int killedInCommit = 0;
    for (int kill = 0; kill < kKills; ++kill)
    {
        const bool atCommit = kill % 2 == 1;
        SCOPED_TRACE("kill " + std::to_string(kill) + (atCommit ? " at a commit" : " at a random moment"));
        ConfigureRun("SceneSaveAfterUpdates =" + saves + "\nQuitAfterUpdates = 1000\n");
        const pid_t host = StartHost();
        ASSERT_LT(0, host);
        ASSERT_TRUE(WaitUntil(host, [&] { return Count("Pre save 0x42") > 0; }, std::chrono::milliseconds(1)))
            << "the saves did not start" << Diagnostics();
        if (atCommit)
        {
            // After a few whole saves, the instant the next one commits.
            const int whole = std::uniform_int_distribution<int>(0, 6)(random);
            WaitUntil(host, [&] { return Count("Post save 0x42") >= whole; }, std::chrono::milliseconds(1));
            WaitUntil(host, [&] { return std::filesystem::exists(Journal()); }, std::chrono::microseconds(50));
        }
        else
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
        Kill(host);
        killedInCommit += std::filesystem::exists(Journal());

        // A fresh host finishes what the kill left and loads the scene.
        ConfigureRun("QuitAfterUpdates = 3\n");
        ASSERT_EQ("exit code 0", Run().Outcome()) << Diagnostics();
        ASSERT_EQ(1, Count("Post load 0x42")) << Diagnostics();
        ExpectNoLoadErrors();
        EXPECT_FALSE(std::filesystem::exists(Journal()));
        const double now = CheckOneSet(first);
        EXPECT_LE(now, height) << "the scene went back to an older save";
        height = now;
        // A save's temporaries are hidden files beside their targets, ".<name>.tmp<pid>_<n>".
        for (const auto& entry : std::filesystem::recursive_directory_iterator(game + "/Scenes"))
        {
            const std::string name = entry.path().filename().string();
            EXPECT_FALSE(name[0] == '.' && name.find(".tmp") != std::string::npos) << entry.path() << " was left";
        }
    }
    // The kills timed at a commit must have met one at least once: else
    // the test did not see the renames it is about.
    EXPECT_GT(killedInCommit, 0) << "no kill fell inside a commit";
}

}
