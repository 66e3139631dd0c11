// The sample project as run.sh runs it, on a copy: the host with Axilane,
// Prismane and Vaultane loads the project, then its start-up scene from the
// scene's XML files, and the window shows the scene's meshes in their
// materials, lit by its light, through its camera.

#include "tests/e2e/database/SampleScene.h"

#include <string>

namespace
{

using namespace HostRunner;

class StartupSceneEndToEnd : public SampleScene::CSampleSceneTest
{
};

TEST_F(StartupSceneEndToEnd, TheHostRendersTheSampleSceneLoadedFromItsFilesLitAndWithoutErrors)
{
    Window window = 0;
    SGrab grab;
    const HostRun run = RunUntilTheSceneShows(window, grab);

    ASSERT_EQ("exit code 0", run.Outcome()) << Diagnostics();
    ASSERT_NE(window, Window(0)) << "the window never opened" << Diagnostics();
    ASSERT_FALSE(grab.pixels.empty()) << "the window could not be grabbed";

    ExpectTheSceneInItsColours(grab);
    ExpectNoLoadErrors();
    ExpectNormalEnd();
}

}
