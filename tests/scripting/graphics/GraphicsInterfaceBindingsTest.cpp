// Scripts drive the graphics module through `gapi`: every operation of the
// API class under its own name, the overloads told apart by their
// arguments, lists as tables, and failures as the engine's Lua errors.

#include "tests/scripting/graphics/GraphicsBindingsFixture.h"


#include <Core/os/CriticalSection.h>
#include <OGRE/OgreMeshManager.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace
{

using TestSupport::CLuaCase;

class GraphicsInterfaceBindingsTest : public TestSupport::CGraphicsBindingsTest
{
protected:
    GraphicsInterfaceBindingsTest()
    {
        // Removed with the fixture, so other suites of the program can make
        // a mesh of that name again.
        headless.ogre.MakeCubeMesh("Cube");
    }

    /// The plane the script's global `name` holds.
    TorvaneApi::IPlane* PlaneGlobal(const char* name)
    {
        return luabind::object_cast<TorvaneApi::IPlane*>(luabind::globals(State())[name]);
    }
};

TEST_F(GraphicsInterfaceBindingsTest, EveryOperationIsBoundOnceForEachParameterList)
{
    ExpectBoundCounts({{"IGraphicsInterface", 381}});

    // The names bound more than once; every other name is bound once.
    const std::map<std::string, int> overloaded = {
        {"TriggeredAreaRemove", 2}, {"ImageAdd", 2}, {"TerrainAddBrush", 2}, {"TerrainRemoveBrush", 2},
        {"PagedGeometryRemove", 2}, {"ParticleSystemRemove", 2}, {"ParticleSystemAttachToNode", 2},
        {"RenderableLineAttachToNode", 2}, {"ManualObjectRemove", 2}, {"CameraRemove", 2},
        {"CameraAttachToNode", 2}, {"ProjectorRemove", 2}, {"MovableTextRemove", 2}, {"LightRemove", 2},
        {"LightAttachToNode", 2}, {"NodeRemove", 2}, {"MeshInstanceRemove", 2}, {"MeshInstanceAttachToNode", 2},
        {"BillboardSetRemove", 2}, {"BillboardSetAttachToNode", 2}, {"RibbonTrailRemove", 2},
        {"BillboardChainRemove", 2}, {"DestroyAnimation", 2}, {"GpuProgramRemove", 2}, {"MeshRemove", 2},
        {"PlaneAdd", 4}, {"MaterialRemove", 2}, {"MaterialSetDefaultTextureFiltering", 2}, {"TextureExists", 2},
        {"TextureRemove", 2}, {"RenderTextureRemove", 2}, {"MultiRenderTargetRemove", 2}, {"FontRemove", 2},
    };
    const std::map<std::string, int> bound = BoundOverloads("IGraphicsInterface");
    EXPECT_EQ(346u, bound.size());
    for (const auto& entry : bound)
    {
        const auto found = overloaded.find(entry.first);
        EXPECT_EQ(found != overloaded.end() ? found->second : 1, entry.second) << entry.first;
    }
    for (const auto& entry : overloaded)
        EXPECT_EQ(1u, bound.count(entry.first)) << entry.first;
}

TEST_F(GraphicsInterfaceBindingsTest, ScriptsMakeFindAndRemoveSceneObjects)
{
    // A script holds the API object's lock within one call only: the call's
    // end leaves what it entered.
    const CLuaCase enter[] = {{"gapi:EnterContext() or 'entered'", "entered"}};
    ExpectCases(enter);
    EXPECT_FALSE(headless.facade.GetCriticalSection()->IsOwnedByCurrentThread());

    const CLuaCase cases[] = {
        {"type(gapi:NodeAdd('Hub'))", "userdata"},
        {"type(gapi:NodeAddAsChild('Arm', 'Hub'))", "userdata"},
        {"type(gapi:MeshInstanceAdd('Crate', 'Cube'))", "userdata"},
        {"type(gapi:LightAdd('Lamp'))", "userdata"},
        {"type(gapi:CameraAdd('Eye'))", "userdata"},
        // Attachment by name and by object.
        {"gapi:MeshInstanceAttachToNode('Crate', 'Hub') or 'attached'", "attached"},
        {"gapi:LightAttachToNode(gapi:LightGet('Lamp'), 'Arm') or 'attached'", "attached"},
        {"gapi:CameraAttachToNode('Eye', 'Arm') or 'attached'", "attached"},
        {"gapi:HasNode('Arm') and gapi:HasMeshInstance('Crate') and gapi:HasLight('Lamp') and gapi:HasCamera('Eye')",
         "true"},
        {"gapi:NodeGet('Hub') ~= nil and gapi:MeshInstanceGet('Crate') ~= nil", "true"},
        // Lists are 1-based tables of objects or of names.
        {"#gapi:LightGetAll()", "1"},
        {"type(gapi:MeshInstanceGetAll()[1])", "userdata"},
        {"type(gapi:NodeGetAll()[1])", "userdata"},
        {"type(gapi:ParticleEmitterGetTypes())", "table"},
        // Removal by object and by name.
        {"gapi:MeshInstanceRemove(gapi:MeshInstanceGet('Crate')) or gapi:HasMeshInstance('Crate')", "false"},
        {"gapi:LightRemove('Lamp') or gapi:HasLight('Lamp')", "false"},
        {"gapi:CameraRemove(gapi:CameraGet('Eye')) or gapi:HasCamera('Eye')", "false"},
        {"gapi:NodeRemove('Arm') or gapi:HasNode('Arm')", "false"},
        {"#gapi:LightGetAll()", "0"},
    };
    ExpectCases(cases);
    EXPECT_FALSE(headless.facade.GetCriticalSection()->IsOwnedByCurrentThread());
}

TEST_F(GraphicsInterfaceBindingsTest, FailuresAndWrongArgumentsAreLuaErrors)
{
    const CLuaCase cases[] = {
        // An engine exception names class and method; its message stays behind.
        {"gapi:LightGet('Nobody')", "error: IGraphicsInterface:LightGet() threw an exception"},
        {"gapi:NodeGet('Nobody')", "error: IGraphicsInterface:NodeGet() threw an exception"},
        {"gapi:PathGet('Nowhere')", "error: IGraphicsInterface:PathGet() threw an exception"},
        {"gapi:InstancedGeometryGetAll()", "error: IGraphicsInterface:InstancedGeometryGetAll() threw an exception"},
        // Wrong argument types reach no operation.
        {"gapi:LightGet(5)", "error: No matching overload"},
        {"gapi:LightAdd('Lamp') and gapi:LightRemove(gapi:NodeAdd('Post'))", "error: No matching overload"},
        {"gapi:HasLight('Lamp')", "true"},
        {"gapi:TextureExists(gapi:NodeGet('Post'))", "error: No matching overload"},
        // A removed object's script value reaches nothing.
        {"(function() local lamp = gapi:LightGet('Lamp'); gapi:LightRemove('Lamp'); return gapi:LightRemove(lamp) "
         "end)()",
         "error: No matching overload"},
        // Interfaces without a Lua class: nil passes as null, an object made
        // for the script cannot be handed to it, and stays the engine's.
        {"gapi:MultiRenderTargetRemove(nil)", "error: IGraphicsInterface:MultiRenderTargetRemove() threw an exception"},
        {"gapi:InstancedGeometryAdd('Grove', false)", "error: Trying to use unregistered class"},
        {"gapi:InstancedGeometryRemove('Grove') or 'removed'", "removed"},
        // The list the operation fills must be a table.
        {"gapi:ResourceGroupListResourceNames(nil, 'General', false)", "error: No matching overload"},
        // The unlisted operations of the interface have no Lua name.
        {"gapi.GetName == nil and gapi.HdrGetToneMapper == nil and gapi.TerrainRemove == nil", "true"},
        {"gapi.GetCriticalSection == nil and gapi.FogGetMode == nil and gapi.PickNode == nil", "true"},
    };
    ExpectCases(cases);
}

TEST_F(GraphicsInterfaceBindingsTest, OverloadsAndResultsAsThePartsTellThem)
{
    const CLuaCase cases[] = {
        {"gapi:Log('anything at all') or gapi:GpuProgramPushSyntaxCode('nonsense') or 'nothing'", "nothing"},
        {"gapi:ShadowsSetTextureSelfShadow(true) or gapi:ShadowsGetTextureSelfShadow()", "1"},
        {"gapi:ShadowsSetTextureSelfShadow(false) or gapi:ShadowsGetTextureSelfShadow()", "0"},
        // ImageAdd without a name makes one up; with a name it takes it.
        {"gapi:ImageAdd() and gapi:ImageGet('Image0') ~= nil", "true"},
        {"gapi:ImageAdd('Picture') and gapi:ImageGet('Picture') ~= nil", "true"},
        // Nil for an object parameter reaches the operation as null, which
        // refuses it.
        {"gapi:AnimationIsMeshInstanceRegistered(nil)",
         "error: IGraphicsInterface:AnimationIsMeshInstanceRegistered() threw an exception"},
        // A colour result is a copy.
        {"(function() local before = gapi:AmbientLightGet(); gapi:AmbientLightSet(ColourValue(1, 0, 0, 1)); "
         "return before == ColourValue(1, 0, 0, 1) end)()",
         "false"},
        {"gapi:AmbientLightGet() == ColourValue(1, 0, 0, 1)", "true"},
        {"type(gapi:PlaneAdd(Vector3(0, 1, 0), 5))", "userdata"},
    };
    ExpectCases(cases);

    // The four plane forms reach four operations: y = 5, y = 2, y = 3 and
    // the unset plane through the origin.
    const CLuaCase planes[] = {
        {"(function() normalAndDistance = gapi:PlaneAdd(Vector3(0, 1, 0), 5); "
         "normalAndPoint = gapi:PlaneAdd(Vector3(0, 1, 0), Vector3(0, 2, 0)); "
         "threePoints = gapi:PlaneAdd(Vector3(0, 3, 0), Vector3(0, 3, 1), Vector3(1, 3, 0)); "
         "unset = gapi:PlaneAdd(); return 'made' end)()",
         "made"},
    };
    ExpectCases(planes);
    const TorvaneMath::CVector3 origin(0, 0, 0);
    EXPECT_FLOAT_EQ(-5.0f, PlaneGlobal("normalAndDistance")->GetDistance(origin));
    EXPECT_FLOAT_EQ(-2.0f, PlaneGlobal("normalAndPoint")->GetDistance(origin));
    EXPECT_FLOAT_EQ(3.0f, std::abs(PlaneGlobal("threePoints")->GetDistance(origin)));
    EXPECT_FLOAT_EQ(0.0f, PlaneGlobal("unset")->GetDistance(origin));
}

TEST_F(GraphicsInterfaceBindingsTest, ListParametersAreFilledInTheScriptsTable)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "GraphicsInterfaceBindingsProbe";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "probe.material") << "// empty\n";
    std::ofstream(folder / "notes.txt") << "notes\n";
    Global("folder", folder.string());

    const CLuaCase cases[] = {
        {"gapi:ResourceGroupAdd('Probe') or "
         "gapi:ResourceGroupAddResourceLocation(folder, 'FileSystem', 'Probe', false) or 'added'",
         "added"},
        // The operation appends to what the table holds.
        {"(function() names = {'kept'}; gapi:ResourceGroupListResourceNames(names, 'Probe', false); "
         "return #names end)()",
         "3"},
        {"names[1]", "kept"},
        {"(function() found = {'a', 'b'}; gapi:ResourceGroupFindResourceNames(found, 'Probe', '*.txt', false); "
         "return table.concat(found, ',') end)()",
         "a,b,notes.txt"},
        {"gapi:ResourceGroupFindResourceNames('found', 'Probe', '*.txt', false)", "error: No matching overload"},
        {"gapi:ResourceGroupRemove('Probe') or 'removed'", "removed"},
    };
    ExpectCases(cases);
    std::filesystem::remove_all(folder);
}

}
