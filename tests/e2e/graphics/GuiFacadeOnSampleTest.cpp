// The sample project as run.sh runs it, on a copy: the graphics module
// publishes its GUI API object beside the graphics one, and the logic module
// finds it at start-up and hands it to its manager, through which the logic's
// GUI components reach the GUI.

#include "tests/e2e/SampleWindow.h"

#include <string>

namespace
{

using namespace HostRunner;

class GuiFacadeEndToEnd : public SampleWindowTest
{
};

TEST_F(GuiFacadeEndToEnd, TheLogicManagerHoldsTheGraphicsModulesGuiObject)
{
    WithoutStartupScene();
    Window window = 0;
    const HostRun run = Run(0, [&] {
        if (!Logged("Graphics - GUI started") || (window = FindWindow()) == 0)
            return false;
        Close(window);
        return true;
    });

    ASSERT_EQ("exit code 0", run.Outcome()) << Diagnostics();
    // The logic module writes this line only when its manager holds the
    // object found under "GraphicModule" 1.00001 as the GUI interface.
    EXPECT_TRUE(Logged("\nLogic - RegisterAditionalInterfaces - GUI interface found (GraphicModule 1.00001)\n"))
        << Diagnostics();
    ExpectNormalEnd();
}

}
