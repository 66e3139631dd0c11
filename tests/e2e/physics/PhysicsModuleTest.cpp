// The sample project as run.sh runs it, on a copy, with the physics module
// library in its module list and the recorder beside it: the host loads the
// project and the start-up scene, the physics module answers the start and
// stop events, the project is saved, and the host ends normally.

#include "tests/e2e/SampleWindow.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using namespace HostRunner;

class PhysicsSampleEndToEnd : public SampleWindowTest
{
protected:
    /// The position of `line` among the recorder's observations; -1 when absent.
    long Position(const std::vector<std::string>& lines, const std::string& line) const
    {
        const auto found = std::find(lines.begin(), lines.end(), line);
        return found == lines.end() ? -1 : long(found - lines.begin());
    }

    /// Files a write left behind in the project instead of renaming them.
    std::vector<std::string> LeftoverTemporaryFiles() const
    {
        std::vector<std::string> leftovers;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(game))
        {
            const std::string name = entry.path().filename().string();
            if (StartsWith(name, ".") && name.find(".tmp") != std::string::npos)
                leftovers.push_back(entry.path().string());
        }
        return leftovers;
    }
};

TEST_F(PhysicsSampleEndToEnd, TheHostRunsTheSampleWithThePhysicsModuleThroughStartStopAndASave)
{
    const std::string list = ReadFile(bin + "/modules.cfg");
    ASSERT_NE(list.find("\nKinetar\n"), std::string::npos) << "the sample's module list lacks the physics module";
    std::string withRecorder = list;
    withRecorder.insert(withRecorder.find("[modules]\n") + 10, "TestRecorder\n");
    WriteBin("modules.cfg", withRecorder);
    WriteBin("Main.ini", ReadFile(bin + "/Main.ini") +
                             "\n[recorder]\nStopAfterUpdates = 5\nProjectSaveAfterUpdates = 10\n"
                             "QuitAfterUpdates = 15\n");

    const HostRun run = Run();

    ASSERT_EQ("exit code 0", run.Outcome()) << Diagnostics();
    const std::vector<std::string> seen = Observations();
    const long start = Position(seen, "RaiseEvent 0x10000101");
    const long stop = Position(seen, "RaiseEvent 0x10000102");
    const long saved = Position(seen, "Post save 0x41 " + game);
    EXPECT_GE(start, 0) << Diagnostics();
    EXPECT_GT(stop, start) << Diagnostics();
    EXPECT_GT(saved, stop) << Diagnostics();

    EXPECT_TRUE(Logged("Core - Save request 0x41")) << Diagnostics();
    // Only the physics module writes these lines.
    EXPECT_TRUE(Logged("Kinetar - InitializeData\n")) << Diagnostics();
    EXPECT_TRUE(Logged("Kinetar - EndModule - delete this module\n")) << Diagnostics();
    // The core library reports every module operation that throws as failed.
    for (const std::string& line : Lines(Log()))
        EXPECT_EQ(line.find("failed"), std::string::npos) << "log line: " << line;
    EXPECT_EQ(std::vector<std::string>(), LeftoverTemporaryFiles());
    EXPECT_NE(ReadFile(game + "/Common/Physics/pmaterials.xml").find("Name=\"Default_physics_material\""),
              std::string::npos);
    ExpectNormalEnd();
}

}
