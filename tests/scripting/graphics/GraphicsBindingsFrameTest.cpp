// What every graphics class shares: scripts see the classes and the API
// object, and cannot make objects of their own.

#include "tests/scripting/graphics/GraphicsBindingsFixture.h"

#include <string>

namespace
{

using TestSupport::CLuaCase;

class GraphicsBindingsFrameTest : public TestSupport::CGraphicsBindingsTest
{
};

TEST_F(GraphicsBindingsFrameTest, EveryGraphicsInterfaceIsAClassOfItsOwnName)
{
    const char* const classes[] = {
        // scene objects
        "IParticleSystem", "IParticleEmitter", "IParticleAffector", "ICamera", "ILight", "INode", "ISubmeshInstance",
        "IMeshInstance",
        // materials, overlays, targets
        "IMaterial", "ITechnique", "IPass", "ITextureUnitState", "IOverlay", "IOverlayContainer",
        "IOverlayTextAreaElement", "IOverlayPanelElement", "IOverlayBorderPanelElement", "IViewport", "IRenderWindow",
        "ITerrain", "ITerrainBrush", "IImage", "ITriggeredArea", "IGPUProgramParameters", "IGPUNamedConstants",
        "IGPUConstantDefinition", "IGPUAutoConstantEntry", "IManualObject", "IProjector",
        // the API object and its resources
        "IGraphicsInterface", "IPath", "IPathFlow", "IAnimation", "ITexture", "IRenderTexture", "IGPUProgram",
        "IGPUHighLevelProgram", "ISubMesh", "IMovableText",
        // fonts, meshes, skeletons, geometry, shadows, render system
        "IFont", "ISkeleton", "IMesh", "ICompositor", "ICompositorInstance", "ICompositorChain", "IBone", "ITagPoint",
        "ISkeletonInstance", "IStaticGeometry", "IPlane", "IUniformCameraSetup", "IUniformFocusedCameraSetup",
        "IPlaneOptimalCameraSetup", "ILISPSMCameraSetup", "IRenderSystem", "IRenderSystemCapabilities",
        "IPagedGeometry", "IBatchedGeometry", "IBatchPage", "IImpostorPage", "IGrassLoader", "IGrassLayer",
        "ITreeLoader2D", "ITreeLoader3D", "IRenderQueue", "IRenderQueueGroup",
        // billboards and what moves
        "IBillboard", "IBillboardSet", "IRibbonTrail", "IBillboardChain", "IBillboardChainElement", "IAnimationState",
        "IAnimationsCollection", "IFresnelSurface", "IRenderableLine",
    };
    ASSERT_EQ(75u, sizeof(classes) / sizeof(classes[0]));
    for (const char* name : classes)
    {
        SCOPED_TRACE(name);
        EXPECT_EQ("userdata", Evaluate(std::string("type(") + name + ")"));
        EXPECT_TRUE(TestSupport::Contains(Evaluate(std::string(name) + "()"), "error: "));
    }
    // Only the two shadow-camera setups the renderer configures by itself
    // have no entries at all.
    EXPECT_EQ(0, BoundCount("IUniformCameraSetup"));
    EXPECT_EQ(0, BoundCount("IPlaneOptimalCameraSetup"));
}

TEST_F(GraphicsBindingsFrameTest, ClassesAreGlobalsThatMakeNoObjects)
{
    const CLuaCase cases[] = {
        {"type(INode)", "userdata"},
        {"type(IGraphicsInterface)", "userdata"},
        {"gapi ~= nil", "true"},
        {"INode()", "error: "},
        {"IGraphicsInterface()", "error: "},
    };
    ExpectCases(cases);
}

}
