// The logic module Axilane on the graphics module Prismane in the real
// program, on a copy of the sample project: the logic module finds the
// graphics API object, and a probe module binds an actor to a scene node and
// asks the logic module who owns objects further down the tree, which the
// logic module answers by walking the graphics module's own node wrappers.
// The probe then makes resources, picks and watches an area through the
// graphics API object from its own thread while frames render.

#include "tests/e2e/HostRunner.h"

#include "tests/support/BuildTree.h"
#include "tests/support/XDisplay.h"

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using namespace HostRunner;

class LogicOnGraphicsEndToEnd : public HostTest
{
protected:
    void SetUp() override
    {
        TORVANE_REQUIRE_X_DISPLAY();
        HostTest::SetUp();
        CopyProject(TestSupport::SampleFolder());
        std::string modules = ReadFile(bin + "/modules.cfg");
        const std::string end = "[/modules]";
        ASSERT_NE(modules.find(end), std::string::npos);
        modules.insert(modules.find(end), "TestSceneProbe\n");
        WriteBin("modules.cfg", modules);
        // The probe picks and watches its own objects: the sample's start-up
        // scene would stand in the way of its rays.
        WithoutStartupScene();
    }

    std::vector<std::string> ProbeLines() const { return Lines(ReadFile(bin + "/SceneProbe.txt")); }
};

TEST_F(LogicOnGraphicsEndToEnd, TheLogicModuleFindsTheGraphicsApiAndWalksItsNodesToTheOwningActor)
{
    ASSERT_EQ("exit code 0", Run().Outcome()) << Diagnostics();

    EXPECT_NE(Log().find("\nLogic - RegisterAditionalInterfaces - graphics interface found (GraphicModule 1.0)\n"),
              std::string::npos)
        << Diagnostics();
    // ProbeParent carries the actor; ProbeChild hangs below it and carries
    // ProbeLight; ProbeLoose hangs from the root alone.
    const std::vector<std::string> expected = {
        "ProbeParent child ProbeChild attached ProbeLight",
        "PickActor ProbeChild ProbeActor",
        "PickActor ProbeLight ProbeActor",
        "PickActor ProbeLoose none",
        "MaterialGet ProbeMaterial same",
        "TextureGet ProbeTexture same",
        "ImageAdd Image0",
        "Scene families found",
        "PickMeshInstance ProbePlaneInstance",
        "Area enter ProbePlaneNode",
        "done",
    };
    EXPECT_EQ(expected, ProbeLines()) << Diagnostics();
    ExpectNormalEnd();
}

}
