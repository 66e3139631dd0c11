// A load that cannot replace the running project or scene leaves it as it
// is: the database module refuses it before any other module prepares, so a
// module standing in for physics keeps its objects, and no folder appears.

#include "database/module/DatabaseAPIInterface.h"
#include "database/module/Vaultane.h"

#include "tests/support/MemoryLog.h"
#include "tests/support/ProjectFolderScope.h"
#include "tests/support/RecordingModule.h"
#include "tests/support/TempFolder.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/Log.h>
#include <Core/ParentModule.h>
#include <Core/SerializableEvent.h>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{

/// A root module with the database module and a recording module in the
/// place of physics (serialization priority 0.9), sharing one log.
class LoadGuardTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        root.RegisterLogHandler(&log);
        database = new Vaultane::CVaultane();
        root.AddChildModule(database);
        root.AddChildModule(new TestSupport::CRecordingModule("Physics", 0.9f, physics));
        root.RegisterLogHandlerToChildren();
    }
    void TearDown() override
    {
        root.EndModule();
        TempFolderTest::TearDown();
    }

    /// Raises a load of `archive` with `flags` on the root; its result.
    int Load(std::string archive, std::uint16_t flags)
    {
        Core::CSerializableEvent request;
        request.SetType(Core::CET_LOAD);
        request.SetData(reinterpret_cast<void*>(static_cast<std::uintptr_t>(flags)));
        request.SetArchive(&archive);
        return root.RaiseEvent(&request);
    }

    /// Every path below the folder.
    std::set<std::string> Tree() const
    {
        std::set<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            paths.insert(entry.path().string());
        return paths;
    }

    /// The Error lines from line `from` on that name `path`.
    int ErrorsNaming(const std::string& path, std::size_t from = 0) const
    {
        const std::vector<TestSupport::CMemoryLog::Line> lines = log.Lines();
        int count = 0;
        for (std::size_t i = from; i < lines.size(); ++i)
            count += lines[i].second == Core::LMT_ERROR && lines[i].first.find("' " + path + " '") != std::string::npos;
        return count;
    }

    /// A scene "Scenes/Level1" as a save leaves it: the root file and its folder.
    std::string SavedScene()
    {
        std::filesystem::create_directories(folder + "/Scenes/Level1");
        return Write("Scenes/Level1.scs", "<Application Version=\"0.300000\" Type=\"Normal\" />");
    }

    /// A project load of a test moves the rule: it is put back afterwards.
    const TestSupport::CProjectFolderScope projectFolder{Core::Os::ProjectFolder()};
    TestSupport::CMemoryLog log;
    Core::CParentModule root;
    Vaultane::CVaultane* database = nullptr;
    std::vector<std::string> physics;
};

const std::uint16_t kSceneLoad = Core::SF_SCENE | Core::SF_BY_PATH;
const std::uint16_t kProjectLoad = Core::SF_PROJECT | Core::SF_BY_PATH;

TEST_F(LoadGuardTest, ALoadOfWhatIsNotThereFailsBeforeAnyModuleReleasesAndCreatesNoFolder)
{
    struct Case
    {
        const char* what;
        std::uint16_t flags;
        std::string archive;  // below the folder
        std::string named;    // the path the Error names, below the folder
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"a missing scene", kSceneLoad, "/Scenes/Level1.scs", "/Scenes/Level1.scs", [] {}},
        {"a scene path that is a folder", kSceneLoad, "/Scenes/Level1.scs", "/Scenes/Level1.scs",
         [this] { std::filesystem::create_directories(folder + "/Scenes/Level1.scs"); }},
        {"a scene whose folder is a file", kSceneLoad, "/Scenes/Level1.scs", "/Scenes/Level1.scs",
         [this] {
             Write("Scenes/Level1", "");
             Write("Scenes/Level1.scs", "<Application />");
         }},
        {"a scene folder without its root file", kSceneLoad, "/Scenes/Level1.scs", "/Scenes/Level1.scs",
         [this] { std::filesystem::create_directories(folder + "/Scenes/Level1/Graphics"); }},
        {"a root file without its scene folder", kSceneLoad, "/Scenes/Level1.scs", "/Scenes/Level1.scs",
         [this] { Write("Scenes/Level1.scs", "<Application />"); }},
        {"a missing project", kProjectLoad, "/Proj", "/Proj", [] {}},
        {"a project path that is a file", kProjectLoad, "/Proj", "/Proj",
         [this] { Write("Proj", ""); }},
        {"a project folder without Common", kProjectLoad, "/Proj", "/Proj",
         [this] { std::filesystem::create_directories(folder + "/Proj/Scenes"); }},
        {"a scene load along with a missing project", kProjectLoad | kSceneLoad, "/Proj", "/Proj",
         [this] { SavedScene(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        std::filesystem::create_directory(folder + "/Scenes");
        c.prepare();
        const std::set<std::string> before = Tree();
        physics.clear();
        const std::size_t logged = log.Lines().size();

        EXPECT_NE(0, Load(folder + c.archive, c.flags));
        EXPECT_TRUE(physics.empty()) << physics.front();
        EXPECT_EQ(1, ErrorsNaming(folder + c.named, logged)) << log.Text();
        EXPECT_EQ(before, Tree());
        // The core's line for the refused hook, and the database's own.
        int errors = 0;
        for (std::size_t i = logged; i < log.Lines().size(); ++i)
            errors += log.Lines()[i].second == Core::LMT_ERROR;
        EXPECT_EQ(2, errors) << log.Text();
    }
}

TEST_F(LoadGuardTest, AnUnreadableRootFileFailsTheLoad)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const std::string scene = SavedScene();
    ASSERT_EQ(0, ::chmod(scene.c_str(), 0));
    EXPECT_NE(0, Load(scene, kSceneLoad));
    EXPECT_TRUE(physics.empty());
    EXPECT_EQ(1, ErrorsNaming(scene)) << log.Text();
    ::chmod(scene.c_str(), 0644);
}

TEST_F(LoadGuardTest, ALoadOfASavedSceneOrProjectRunsEveryModule)
{
    const std::string scene = SavedScene();
    std::filesystem::create_directories(folder + "/Proj/Common");
    const std::vector<std::string> everyHook = {"Physics Pre load", "Physics Serialize", "Physics Post"};
    // Archives may carry fields after the path, and "\\" for "/".
    const std::string scenes[] = {scene, scene + ";Level1", folder + "\\Scenes\\Level1.scs"};
    for (const std::string& archive : scenes)
    {
        SCOPED_TRACE(archive);
        physics.clear();
        EXPECT_EQ(0, Load(archive, kSceneLoad));
        EXPECT_EQ(everyHook, physics);
    }
    physics.clear();
    EXPECT_EQ(0, Load(folder + "/Proj;extra", kProjectLoad));
    EXPECT_EQ(everyHook, physics);
    // Prefabs and merges add to the scene: what they need is their stages' business.
    physics.clear();
    EXPECT_EQ(0, Load(folder + ";Car;PrefabTest;Car", Core::SF_SCENE | Core::SF_PREFAB));
    EXPECT_EQ(everyHook, physics);
    EXPECT_EQ(0, ErrorsNaming(scene));
}

// A save whose files cannot be written answers its failure through every
// layer: the module object to the core, and the API's provider and
// serializer to whoever calls them directly.
TEST_F(LoadGuardTest, AFailedSaveReachesTheCallerOfTheModuleAndOfTheApi)
{
    database->CreateInterfaces();
    TorvaneApi::IDatabaseProvider* provider = database->GetApiObject()->GetDatabaseProvider("FileSystem");
    TorvaneApi::IDatabaseSerializer* serializer = provider->GetDatabaseSerializer("FileSystem");
    std::filesystem::create_directory(folder + "/Scenes");
    std::string scene = folder + "/Scenes/Level1.scs";
    const auto flags = reinterpret_cast<void*>(static_cast<std::uintptr_t>(kSceneLoad));
    ASSERT_EQ(0, database->Serialize(&scene, false, flags, nullptr)) << log.Text();
    EXPECT_TRUE(provider->Serialize(&scene, false, kSceneLoad, nullptr));

    // A folder where the root file goes: the root file cannot be written.
    std::filesystem::remove(scene);
    std::filesystem::create_directory(scene);
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION, database->Serialize(&scene, false, flags, nullptr));
    EXPECT_FALSE(provider->Serialize(&scene, false, kSceneLoad, nullptr));
    EXPECT_FALSE(serializer->Serialize(&scene, false, kSceneLoad, nullptr));
    EXPECT_FALSE(serializer->GetDatabaseSerializerInterface(0.3f)->Serialize(&scene, false, kSceneLoad, nullptr));
    // Through the core: the request's result is the module's.
    Core::CSerializableEvent request;
    request.SetType(Core::CET_SAVE);
    request.SetData(flags);
    request.SetArchive(&scene);
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION, root.RaiseEvent(&request));
    EXPECT_NE(std::string::npos, log.Text().find("Serialize of 'Vaultane' failed")) << log.Text();
    database->DestroyInterfaces();
}

TEST_F(LoadGuardTest, ASceneLeadingOutOfTheRunningProjectIsRefusedUntilItsProjectIsLoaded)
{
    const std::string game = folder + "/Game";
    const std::string other = folder + "/Other";
    const std::string saved = "<Application Version=\"0.300000\" Type=\"Normal\" />";
    for (const std::string& project : {game, other})
        std::filesystem::create_directories(project + "/Common");
    std::filesystem::create_directories(other + "/Scenes/Level1");
    Write("Other/Scenes/Level1.scs", saved);
    std::filesystem::create_directories(game + "/Scenes/Level2");
    Write("Game/Scenes/Level2.scs", saved);
    // Game's scene Linked has its root file in Other, Away its folder.
    std::filesystem::create_symlink(other + "/Scenes/Level1.scs", game + "/Scenes/Linked.scs");
    std::filesystem::create_directories(game + "/Scenes/Linked");
    Write("Game/Scenes/Away.scs", saved);
    std::filesystem::create_symlink(other + "/Scenes/Level1", game + "/Scenes/Away");
    // The module's serializer runs the loads, as in the engine.
    database->CreateInterfaces();
    ASSERT_EQ(0, Load(game, kProjectLoad)) << log.Text();

    struct Case
    {
        const char* what;
        std::string scene;
        std::string reason;
    };
    const Case cases[] = {
        {"a root file linked out", game + "/Scenes/Linked.scs", "it is outside the project folder"},
        {"a scene folder linked out", game + "/Scenes/Away.scs", "its scene folder is outside the project folder"},
        {"climbing out", game + "/../Other/Scenes/Level1.scs", "it is outside the project folder"},
        {"another project's scene", other + "/Scenes/Level1.scs", "it is outside the project folder"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        physics.clear();
        const std::size_t logged = log.Lines().size();
        EXPECT_NE(0, Load(c.scene, kSceneLoad));
        EXPECT_TRUE(physics.empty()) << physics.front();
        EXPECT_EQ(1, ErrorsNaming(c.scene, logged)) << log.Text();
        EXPECT_NE(std::string::npos, log.Text().find("' " + c.scene + " ' cannot be loaded: " + c.reason + "."))
            << log.Text();
    }
    // Loading the other project moves the rule: its scene is its own.
    EXPECT_EQ(0, Load(game + "/Scenes/Level2.scs", kSceneLoad)) << log.Text();
    ASSERT_EQ(0, Load(other, kProjectLoad)) << log.Text();
    physics.clear();
    EXPECT_EQ(0, Load(other + "/Scenes/Level1.scs", kSceneLoad)) << log.Text();
    EXPECT_EQ(3u, physics.size());
    database->DestroyInterfaces();
}

}
