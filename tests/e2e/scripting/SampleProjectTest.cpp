// The sample project as run.sh runs it, on a copy, with the scripting
// module library in its module list: the host loads the project and the
// start-up scene, closes when its window is closed, and the scripting
// module leaves no Lua state open. The sample's scripts run under the
// default budgets without running out of one. Every line of Main.log names
// the module that wrote it.

#include "tests/e2e/SampleWindow.h"

#include <string>
#include <vector>

namespace
{

using namespace HostRunner;

class ScriptingSampleEndToEnd : public SampleWindowTest
{
};

TEST_F(ScriptingSampleEndToEnd, TheHostLoadsTheSampleWithTheScriptingModuleAndEndsWithEveryLuaStateClosed)
{
    ASSERT_NE(ReadFile(bin + "/modules.cfg").find("\nQuillex\n"), std::string::npos)
        << "the sample's module list lacks the scripting module";
    Window window = 0;
    const HostRun run = Run(0, [&] {
        if (!Logged("Core - Load request 0x42") || (window = FindWindow()) == 0)
            return false;
        Close(window);
        return true;
    });

    ASSERT_EQ("exit code 0", run.Outcome()) << Diagnostics();
    EXPECT_NE(window, Window(0)) << "the window never opened" << Diagnostics();
    // Only the scripting module writes these two lines.
    EXPECT_TRUE(Logged("Scripting - DestroyInterfaces - Lua states left open: 0\n")) << Diagnostics();
    EXPECT_TRUE(Logged("Scripting - EndModule - delete this module\n")) << Diagnostics();
    EXPECT_TRUE(Logged("at most 400000000 instructions and 5000 ms per call and 256 MB per state")) << Diagnostics();
    EXPECT_EQ(std::string::npos, Log().find("ran out of its")) << Diagnostics();
    ExpectNormalEnd();

    // A player reads Main.log: every line names the module that wrote it
    // (CEGUI's own lines, warnings and errors only by default, name CEGUI),
    // and the host's C locale leaves CEGUI nothing to note about it.
    EXPECT_EQ(std::vector<std::string>(), LinesWithoutTheirModule(Log()));
    EXPECT_EQ(std::string::npos, Log().find("The C locale for LC_NUMERIC")) << Diagnostics();
}

}
