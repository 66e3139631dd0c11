// A physics world saved with the running scene and loaded back, on a copy of
// the sample whose start-up scene gains a world: a box body on the cube's
// node, high above a ground plane. The start event lets it fall; the
// recorder saves the scene while it falls, loads that save, saves the
// loaded scene at once under another path and again later under a third
// (each save of its own scene folder, so that all three can be read):
// the box comes back at the height it was saved at and falls on from there,
// and no load or save logs a failure.

#include "tests/e2e/database/SampleScene.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{

using namespace HostRunner;

const float kDropHeight = 30.0f;
const char* const kBody = "FallingCube";

/// A row of the file's format.
std::string Row(const std::string& name, const std::string& value)
{
    return "<" + name + " Custom=\"False\" Value=\"" + value + "\" />";
}

std::string Vector(const std::string& name, float x, float y, float z)
{
    return "<" + name + ">" + Row("X", std::to_string(x)) + Row("Y", std::to_string(y)) + Row("Z", std::to_string(z)) +
           "</" + name + ">";
}

/// The scene's worlds file: the world "Fall" with its root group, the box
/// body on the cube's node at kDropHeight, its box, and the ground plane.
std::string FallingBoxWorld()
{
    const std::string geometry = "<Geometry Collision_group_parent=\"RootSpace\" Mesh_template=\"\" Instanced=\"False\" ";
    return "<Worlds><World Name=\"Fall\" Step=\"0.01\" Instanced=\"False\">" + Vector("Gravity", 0, -9.8f, 0) +
           "<Spaces><Space Name=\"RootSpace\" Type=\"Hash\" Collision_group_parent=\"\" Instanced=\"False\" />"
           "</Spaces><Bodies><Body Name=\"" + kBody + "\" Instanced=\"False\">" +
           Vector("Position", -1.5f, kDropHeight, 0) + Row("Node", "CubeNode") + "</Body></Bodies><Geometries>" +
           geometry + "Name=\"CubeBox\" Dynamic_shape_parent=\"" + kBody + "\" Type=\"Box\">" +
           "<Size>" + Row("Width", "1") + Row("Height", "1") + Row("Depth", "1") + "</Size></Geometry>" + geometry +
           "Name=\"Ground\" Dynamic_shape_parent=\"\" Type=\"Plane\">" + Vector("Direction", 0, 1, 0) +
           "<Size>" + Row("Distance", "0") + "</Size></Geometry></Geometries><Joints /><Forces /><Triggers /><Rays />"
           "</World></Worlds>";
}

/// The height of the body in a saved worlds file; NaN when the file or the
/// body's row is missing.
double SavedHeight(const std::string& file)
{
    const std::string text = ReadFile(file);
    const std::size_t body = text.find("<Body Name=\"" + std::string(kBody) + "\"");
    const std::size_t position = text.find("<Position>", body);
    const std::size_t y = text.find("<Y Custom=\"False\" Value=\"", position);
    if (body == std::string::npos || position == std::string::npos || y == std::string::npos)
        return std::nan("");
    return std::strtod(text.c_str() + text.find("Value=\"", y) + 7, nullptr);
}

class ScenePhysicsEndToEnd : public SampleScene::CConfiguredSampleTest
{
protected:
    std::string WorldsOf(const std::string& scene) const { return game + "/Scenes/" + scene + "/Physics/pworlds.xml"; }
};

TEST_F(ScenePhysicsEndToEnd, ABoxSavedWhileItFallsComesBackAtItsHeightAndFallsOn)
{
    std::filesystem::create_directories(game + "/Scenes/Start/Physics");
    WriteFile(WorldsOf("Start"), FallingBoxWorld());
    Configure("TestRecorder\n", "[recorder]\nScene = /Scenes/Start.scs\nSceneSaveAfterUpdates = 30\n"
                                "SceneLoadAfterUpdates = 130\nSceneSavesAs = 130=/Scenes/Loaded.scs "
                                "230=/Scenes/Later.scs\nQuitAfterUpdates = 240\n");
    const HostRun run = Run();
    ASSERT_EQ("exit code 0", run.Outcome()) << Diagnostics();
    ExpectNoLoadErrors();
    const double saved = SavedHeight(WorldsOf("Start"));
    const double loaded = SavedHeight(WorldsOf("Loaded"));
    const double later = SavedHeight(WorldsOf("Later"));
    ASSERT_LT(saved, kDropHeight - 1e-3) << "the box did not fall before the first save" << Diagnostics();
    ASSERT_GT(saved, 1.0) << "the box landed before the first save" << Diagnostics();
    EXPECT_NE(std::string::npos, Recorded().find("Post load 0x42")) << "the recorder's load did not run";
    // The save asked for in the update of the load runs right after it,
    // before the world steps: the box is where the first save left it.
    EXPECT_NEAR(saved, loaded, 1e-4) << "the box did not come back at its saved height";
    EXPECT_LT(later, loaded - 1e-3) << "the loaded box does not fall";
    // The later save holds the whole world as the file gave it.
    const std::string file = ReadFile(WorldsOf("Later"));
    for (const char* kept : {"<Geometry Name=\"CubeBox\"", "<Geometry Name=\"Ground\"", "Value=\"CubeNode\""})
        EXPECT_NE(std::string::npos, file.find(kept)) << kept << "\n" << file;
    ExpectNormalEnd();
}

}
