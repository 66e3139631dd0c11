// Scripts on static geometry, planes, shadow-camera setups, the render
// queue, paged vegetation, manual objects and projectors of the real
// graphics module over a headless Ogre.

#include "tests/scripting/graphics/GraphicsBindingsFixture.h"

#include "tests/support/MeshFixtures.h"

#include "graphics/objects/RenderSystemCapabilities.h"

#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreRenderSystemCapabilities.h>

#include <TorvaneApi/GraphicsPagedGeometryPages.h>

namespace
{

using TestSupport::CLuaCase;
using TorvaneMath::CRectangle;
using TorvaneMath::CVector3;

// Publishes graphics objects as Lua globals, runs tables of script expressions against them and
// compares each result, as text, with the one listed. The constructor builds a new set of objects
// for each test on the headless facade of the base class, so a test may change or remove them
// without touching the next. Within one test the rows share a Lua state and its objects and count
// on running from top to bottom: a setting, global or tree left by one row is what later rows
// read. Shadow-camera setups and the capabilities are published inside the tests that use them.
class SceneResourceBindingsTest : public TestSupport::CGraphicsBindingsTest
{
protected:
    SceneResourceBindingsTest()
    {
        TorvaneApi::IGraphicsInterface& graphics = headless.facade;
        // Ogre outlives each test's facade: the mesh is made once.
        if (!Ogre::MeshManager::getSingleton().resourceExists("RockMesh"))
            TestSupport::MakeSharedCubeMesh("RockMesh");
        // Must follow the mesh's creation, since the instance refers to it by name. Scripts pass
        // `rock` to the static geometry and to the tree loader.
        Global("rock", graphics.MeshInstanceAdd("Rock", "RockMesh"));
        Global("sg", graphics.StaticGeometryAdd("Rocks", TorvaneApi::STATIC_GEOMETRY_TYPE(0), true));
        // The ground plane: normal straight up, through the origin, so a point's distance is
        // simply its Y. The pointer is kept besides the Lua global because PlaneRemove takes the
        // plane itself, not a name.
        plane = graphics.PlaneAdd(CVector3(0, 1, 0), 0.0f);
        Global("plane", plane);
        Global("mo", graphics.ManualObjectAdd("Shape"));
        Global("pj", graphics.ProjectorAdd("Lamp"));
        Global("rq", graphics.GetRenderQueue());
        // No camera is given, which is why scripts later expect pg:GetCamera() to be nil. The
        // geometry's own bounds stay default; the two loaders below bring their own.
        TorvaneApi::IPagedGeometry* forest = graphics.PagedGeometryAdd("Forest", nullptr, 0, CRectangle());
        Global("pg", forest);
        // The loaders belong to `forest`, so it has to exist first, and removing it later is
        // expected to end the grass loader too. Both cover 0 to 100 on each axis;
        // trees:GetBounds():GetRight() reads that 100 back.
        Global("grass", graphics.PageLoaderAddGrassLoader("Grass", forest, CRectangle(0, 0, 100, 100)));
        Global("trees", graphics.PageLoaderAddTreeLoader2D("Trees", forest, CRectangle(0, 0, 100, 100)));
    }

    /// The plane scripts hold as `plane`.
    TorvaneApi::IPlane* plane = nullptr;
};

TEST_F(SceneResourceBindingsTest, EveryClassBindsItsListedOperations)
{
    // Each number is the exact size of a class's scripting surface, so binding or dropping an
    // operation means changing its entry here. Zero is a real expectation: the class must be
    // registered though it offers nothing to call.
    ExpectBoundCounts({{"IStaticGeometry", 20},
                       {"IPlane", 6},
                       {"IUniformCameraSetup", 0},
                       {"IUniformFocusedCameraSetup", 2},
                       {"IPlaneOptimalCameraSetup", 0},
                       {"ILISPSMCameraSetup", 6},
                       {"IRenderSystem", 6},
                       {"IRenderSystemCapabilities", 16},
                       {"IPagedGeometry", 29},
                       {"IBatchedGeometry", 6},
                       {"IBatchPage", 11},
                       {"IImpostorPage", 14},
                       {"IGrassLoader", 8},
                       {"IGrassLayer", 19},
                       {"ITreeLoader2D", 9},
                       {"ITreeLoader3D", 9},
                       {"IRenderQueue", 9},
                       {"IRenderQueueGroup", 6},
                       {"IManualObject", 58},
                       {"IProjector", 37}});
    // Overloads share one name, so they are counted apart. The manual object test calls this one
    // with a Vector2 and with two numbers, and expects four numbers to match none of the five.
    EXPECT_EQ(5, BoundOverloads("IManualObject")["TextureCoord"]);
    // One overload takes a name and a default, the other an entity, a name and a default; the
    // argument count decides between them.
    EXPECT_EQ(2, BoundOverloads("IPagedGeometry")["GetCustomParam"]);
    // The member-less setups and the classes no object is ever of are still classes.
    const CLuaCase cases[] = {
        {"type(IUniformCameraSetup)", "userdata"},
        {"type(IPlaneOptimalCameraSetup)", "userdata"},
        {"type(IBatchedGeometry)", "userdata"},
        {"type(IImpostorPage)", "userdata"},
        {"IUniformCameraSetup()", "error: "},
        {"IStaticGeometry()", "error: "},
    };
    ExpectCases(cases);
}

// Reading a member that is not bound gives nil instead of raising an error, so rows such as
// `sg.Clone == nil` check that an operation is absent without calling it.
TEST_F(SceneResourceBindingsTest, StaticGeometryPlanesAndTheRenderQueue)
{
    // select('#', ...) counts returned values: "0" means the call succeeded and returned nothing,
    // whereas a returned nil would count as 1. A rendering distance of 10 reads back squared as
    // 100. The plane starts facing up, so (0, -5, 0) is on side -1. Set then rebuilds it from
    // three points: the edges (1, 0, 0) and (0, 0, 1) have the cross product (0, -1, 0), so it now
    // faces down and (0, 3, 0) is the point on side -1.
    const CLuaCase cases[] = {
        {"sg:GetName()", "Rocks"},
        {"select('#', sg:AddMeshInstance(rock, Vector3(0, 0, 0), Quaternion(1, 0, 0, 0), Vector3(1, 1, 1)))", "0"},
        {"select('#', sg:Build())", "0"},
        {"(function() sg:SetRenderingDistance(10) return sg:GetSquaredRenderingDistance() end)()", "100"},
        {"(function() sg:SetOrigin(Vector3(1, 2, 3)) return sg:GetOrigin():GetY() end)()", "2"},
        // A result is a copy: changing it leaves the geometry as it was.
        {"(function() local o = sg:GetOrigin() o:SetY(99) return sg:GetOrigin():GetY() end)()", "2"},
        {"sg:AddMeshInstance(plane, Vector3(), Quaternion(), Vector3())", "error: No matching overload"},
        {"sg:GetPropertyValue('Name', nil)", "Rocks"},
        {"sg.Clone == nil and sg.SetName == nil and sg.SetVisibilityFlags == nil", "true"},
        {"plane:GetDistance(Vector3(0, 5, 0))", "5"},
        {"plane:GetSide(Vector3(0, -5, 0))", "-1"},
        {"plane:ProjectVector(Vector3(1, 1, 0)):GetY()", "0"},
        {"(function() plane:Set(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 1)) return plane:GetSide(Vector3(0, 3, 0)) end)()", "-1"},
        {"plane.GetName == nil and plane.GetPropertyValue == nil and plane.SetPropertyValue == nil", "true"},
        {"(function() rq:SetDefaultQueueGroup(60) return rq:GetDefaultQueueGroup() end)()", "60"},
        {"(function() local g = rq:GetQueueGroup(70) g:SetShadowsEnabled(false) return rq:GetQueueGroup(70):GetShadowsEnabled() end)()", "false"},
        {"rq.GetName == nil and rq.GetPropertyValue == nil and rq:GetQueueGroup(1).SetPropertyValue == nil", "true"},
    };
    ExpectCases(cases);
}

TEST_F(SceneResourceBindingsTest, ShadowCameraSetupsAreHeldAndPassedWithoutMembers)
{
    // These are only strings, so they may name globals that are published further down. The first
    // row assigns `held` without `local`, which makes it a global the second row can read; that
    // row checks that a setup stored in a table and passed through a function still equals the
    // original. The focused setup refuses SetOptimalAdjustFactor, which the LISPSM setup accepts.
    const CLuaCase cases[] = {
        {"(function() held = {gapi_uniform = uniform} return type(uniform) end)()", "userdata"},
        {"(function(s) return s end)(held.gapi_uniform) == uniform", "true"},
        {"uniform:GetUseAgressiveFocusRegion()", "error: "},
        {"optimal.SetUseAgressiveFocusRegion == nil", "true"},
        {"plane:Set(uniform, Vector3(), Vector3())", "error: No matching overload"},
        {"(function() focused:SetUseAgressiveFocusRegion(false) return focused:GetUseAgressiveFocusRegion() end)()", "false"},
        {"(function() lispsm:SetOptimalAdjustFactor(0.5) return lispsm:GetOptimalAdjustFactor() end)()", "0.5"},
        {"(function() lispsm:SetUseSimpleOptimalAdjust(false) return lispsm:GetUseSimpleOptimalAdjust() end)()", "false"},
        {"focused:SetOptimalAdjustFactor(1)", "error: "},
        {"lispsm.GetName == nil and lispsm.GetPropertyValue == nil", "true"},
    };
    TorvaneApi::IGraphicsInterface& graphics = headless.facade;
    // Each setup on a light of its own: setting one on the scene releases the one before.
    Global("uniform", graphics.ShadowCameraSetupSetUniformForLight(graphics.LightAdd("A")));
    Global("focused", graphics.ShadowCameraSetupSetUniformFocusedForLight(graphics.LightAdd("B")));
    // This setup also needs a plane to work from; it gets one of its own, separate from the
    // fixture's `plane` that the rows address.
    Global("optimal", graphics.ShadowCameraSetupSetPlaneOptimalForLight(graphics.LightAdd("C"),
                                                                        graphics.PlaneAdd(CVector3(0, 1, 0), 0.0f)));
    Global("lispsm", graphics.ShadowCameraSetupSetLISPSMForLight(graphics.LightAdd("D")));
    // Runs last, once all four setups are published; before that the rows would index nil globals.
    ExpectCases(cases);
}

TEST_F(SceneResourceBindingsTest, PagedVegetationAndItsLoaders)
{
    // The two kinds of custom parameter are kept apart. 'windFactorX' is set only under the entity
    // 'wind' and 'density' only by name, so asking for each the other way returns the default
    // passed in, 7 and 8. The grass density must be read as 1 before a later row sets 0.5, and
    // `layer` is a global because the density map rows reuse it. There nil fits the overload and
    // the call itself throws, while true fits no overload at all. The tree count goes 0, 1, 0: the
    // deletion at x 10, z 20 hits the one tree added there.
    const CLuaCase cases[] = {
        // Three arguments reach the operations by entity and name, two those by name.
        {"(function() pg:SetCustomParam('wind', 'windFactorX', 2) return pg:GetCustomParam('wind', 'windFactorX', 0) end)()", "2"},
        {"(function() pg:SetCustomParam('density', 5) return pg:GetCustomParam('density', 0) end)()", "5"},
        {"pg:GetCustomParam('wind', 'density', 7)", "7"},
        {"pg:GetCustomParam('windFactorX', 8)", "8"},
        {"pg:SetCustomParam('density')", "error: No matching overload"},
        {"(function() pg:SetVisible(false) return pg:GetVisible() end)()", "false"},
        {"pg:GetCamera()", "nil"},
        {"(function() pg:SetGrassPageLoader(grass) return pg:GetGrassPageLoader():GetDensityFactor() end)()", "1"},
        {"pg:GetTree3DPageLoader()", "nil"},
        {"select('#', pg:ReloadGeometryPages(Rectangle(0, 0, 10, 10)))", "0"},
        {"select('#', pg:ReloadGeometryPages(Vector3(0, 0, 0), 5))", "0"},
        {"pg:ReloadGeometryPages(Vector3(0, 0, 0))", "error: No matching overload"},
        {"(function() grass:SetDensityFactor(0.5) return grass:GetDensityFactor() end)()", "0.5"},
        {"(function() grass:SetWindDirection(Vector3(1, 0, 0)) return grass:GetWindDirection():GetX() end)()", "1"},
        {"(function() layer = grass:AddLayer('BaseWhite') return #grass:GetLayerList() end)()", "1"},
        {"select('#', grass:GetLayerList()[1]:SetDensity(2))", "0"},
        {"layer:SetDensityMap(nil, 0)", "error: IGrassLayer:SetDensityMap() threw an exception"},
        {"layer:SetDensityMap(true, 0)", "error: No matching overload"},
        {"select('#', layer:SetMapBounds(Rectangle(0, 0, 100, 100)))", "0"},
        {"grass:GetPropertyValue('Name', nil)", "error: IGrassLoader:GetPropertyValue() threw an exception"},
        {"(function() trees:SetMaximumScale(3) return trees:GetMaximumScale() end)()", "3"},
        {"trees:GetBounds():GetRight()", "100"},
        {"#trees:GetTrees()", "0"},
        {"select('#', trees:AddTree(rock, Vector3(10, 0, 20), Degree(90), 2))", "0"},
        // A tree has no Lua class: each comes as a table of its fields.
        {"#trees:GetTrees()", "1"},
        {"trees:GetTrees()[1].position:GetZ()", "20"},
        {"math.abs(trees:GetTrees()[1].yaw - 90) < 2", "true"},
        {"trees:GetTrees()[1].scale", "2"},
        {"trees:GetTrees()[1].meshInstance ~= nil", "true"},
        {"select('#', trees:DeleteTrees(10, 20, 1, nil))", "0"},
        {"#trees:GetTrees()", "0"},
        {"trees.GetName == nil and trees.GetPropertyValue == nil and trees.SetColorMap == nil", "true"},
    };
    ExpectCases(cases);
}

TEST_F(SceneResourceBindingsTest, ManualObjectsAreBuiltVertexByVertex)
{
    // Position starts a new vertex, and the normal, texture coordinate and colour after it belong
    // to that vertex, so the order of rows matters. Three vertices are laid down, mixing vector
    // and plain number overloads, and Triangle(0, 1, 2) joins them by index. The two refused calls
    // come before End to show that a failed match leaves the open section usable: exactly one
    // section results. The farthest vertex is 1 from the origin, hence a radius above 0.
    // ConvertToMesh needs the finished section, so it comes last.
    const CLuaCase cases[] = {
        {"select('#', mo:Begin('BaseWhite', 4))", "0"},
        {"select('#', mo:Position(0, 0, 0))", "0"},
        {"select('#', mo:Normal(Vector3(0, 1, 0)))", "0"},
        {"select('#', mo:TextureCoord(Vector2(0, 0)))", "0"},
        {"select('#', mo:Colour(ColourValue(1, 1, 1, 1)))", "0"},
        {"select('#', mo:Position(Vector3(1, 0, 0)))", "0"},
        {"select('#', mo:Normal(0, 1, 0))", "0"},
        {"select('#', mo:TextureCoord(1, 0))", "0"},
        {"select('#', mo:Colour(1, 1, 1, 1))", "0"},
        {"select('#', mo:Position(0, 0, 1))", "0"},
        {"select('#', mo:Normal(0, 1, 0))", "0"},
        {"select('#', mo:TextureCoord(0, 1))", "0"},
        {"select('#', mo:Colour(1, 1, 1, 1))", "0"},
        {"select('#', mo:Triangle(0, 1, 2))", "0"},
        {"mo:TextureCoord(1, 2, 3, 4)", "error: No matching overload"},
        {"mo:Colour(1, 1, 1)", "error: No matching overload"},
        {"select('#', mo:End())", "0"},
        {"mo:GetNumSections()", "1"},
        {"mo:GetBoundingRadius() > 0", "true"},
        {"mo:GetParentNode()", "nil"},
        {"mo:IsAttached()", "false"},
        {"(function() mo:SetRenderQueueGroup(80) return mo:GetRenderQueueGroup() end)()", "80"},
        {"mo.GetName == nil and mo.GetParentTagPoint == nil", "true"},
        {"mo:ConvertToMesh('ShapeMesh', 'General') ~= nil", "true"},
    };
    ExpectCases(cases);
}

TEST_F(SceneResourceBindingsTest, ProjectorsAndTheirMatrices)
{
    // Multiplying `f` by 2 gives a new value held only by the local, so the projector still
    // answers 0.5. A manual object is refused where a plane is wanted. The two matrix getters
    // differ from absent members: they are bound and can be called, but their results are of a
    // type Lua has no class for, so the error comes when the result is handed back.
    const CLuaCase cases[] = {
        {"pj:GetName()", "Lamp"},
        {"(function() pj:SetFov(Radian(0.5)) return pj:GetFov():ValueRadians() end)()", "0.5"},
        {"(function() local f = pj:GetFov() f = f * 2 return pj:GetFov():ValueRadians() end)()", "0.5"},
        {"(function() pj:SetFrustumOffset(1, 2) return pj:GetFrustumOffsetY() end)()", "2"},
        {"(function() pj:SetProjectionType(1) return pj:GetProjectionType() end)()", "1"},
        {"(function() pj:EnableCustomNearClipPlane(plane) return pj:IsCustomNearClipPlaneEnabled() end)()", "true"},
        {"(function() pj:DisableCustomNearClipPlane() return pj:IsCustomNearClipPlaneEnabled() end)()", "false"},
        {"select('#', pj:EnableReflection(plane))", "0"},
        {"pj:EnableReflection(mo)", "error: No matching overload"},
        // No script value is a 4x4 matrix, and none can be made of one.
        {"pj:SetCustomProjectionMatrix(true, nil)", "error: No matching overload"},
        {"pj:IsCustomProjectionMatrixEnabled()", "false"},
        {"pj:GetWorldTransforms()", "error: unregistered class"},
        {"pj:GetReflectionMatrix()", "error: unregistered class"},
        {"pj:GetPropertyValue('Name', nil)", "Lamp"},
        {"pj.IsReflected == nil and pj.GetViewMatrix == nil and pj.GetParent == nil", "true"},
    };
    ExpectCases(cases);
}

TEST_F(SceneResourceBindingsTest, TheRenderSystemCapabilitiesAnswerTheirLimits)
{
    // The headless Ogre has no render system: the capabilities' object is
    // made over capabilities of the test's own.
    Ogre::RenderSystemCapabilities ogreCapabilities;
    ogreCapabilities.setNumTextureUnits(8);
    // The one capability switched on here. A number that matches no capability, such as 999, must
    // answer false and not raise an error, whereas nil is turned away before the call is made.
    ogreCapabilities.setCapability(Ogre::RSC_ANISOTROPY);
    // Takes the address of the Ogre object, so it is declared after it and destroyed before it.
    // Both are locals and have to stay alive until ExpectCases has returned.
    TorvaneApi::CRenderSystemCapabilities capabilities(&ogreCapabilities);
    // The cast publishes the object under the interface type, the one bound as a Lua class, and
    // not under its concrete type.
    Global("caps", static_cast<TorvaneApi::IRenderSystemCapabilities*>(&capabilities));
    const CLuaCase cases[] = {
        {"caps:GetNumTextureUnits()", "8"},
        {"caps:HasCapability(2)", "true"},
        {"caps:HasCapability(999)", "false"},
        {"caps:HasCapability(nil)", "error: No matching overload"},
        {"type(caps:GetMaxVertexProgramVersion())", "string"},
        {"caps.GetName == nil and caps.GetPropertyValue == nil", "true"},
    };
    ExpectCases(cases);
}

TEST_F(SceneResourceBindingsTest, RemovedObjectsRefuseEveryCall)
{
    TorvaneApi::IGraphicsInterface& graphics = headless.facade;
    // The scene's setup goes when another takes its place.
    Global("replaced", graphics.ShadowCameraSetupSetLISPSM());
    // Takes the place of the LISPSM setup just published, which ends that setup while the script
    // still holds it as `replaced`.
    graphics.ShadowCameraSetupSetUniform();
    graphics.ProjectorRemove("Lamp");
    graphics.ManualObjectRemove("Shape");
    graphics.StaticGeometryRemove("Rocks");
    graphics.PagedGeometryRemove("Forest");
    // Ends the plane behind both the Lua global and the fixture's pointer, so nothing after this
    // may use `plane` from C++.
    graphics.PlaneRemove(plane);
    // The globals are still there, but each call must fail with an error that starts with the
    // method's own name, unlike the "No matching overload" of a wrong argument. `grass` was never
    // removed by itself: it refuses because its paged geometry is gone. The arguments are valid,
    // so only the removal can be the cause.
    const CLuaCase cases[] = {
        {"pj:GetFov()", "error: GetFov"},
        {"mo:GetNumSections()", "error: GetNumSections"},
        {"sg:GetOrigin()", "error: GetOrigin"},
        {"pg:GetVisible()", "error: GetVisible"},
        {"grass:GetDensityFactor()", "error: GetDensityFactor"},
        {"replaced:GetOptimalAdjustFactor()", "error: GetOptimalAdjustFactor"},
        {"plane:GetSide(Vector3())", "error: GetSide"},
    };
    ExpectCases(cases);
}

}
