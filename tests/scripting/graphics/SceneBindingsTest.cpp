// The particle, camera, light, node and mesh-instance classes on the
// graphics module's own wrappers: what each class binds, how overloads are
// told apart, what crosses as copies, and script values of objects the
// facade has removed.

#include "tests/scripting/graphics/GraphicsBindingsFixture.h"

#include "graphics/bridge/GraphicsCeilings.h"

#include <Core/INIReader.h>

#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/GraphicsShadows.h>
#include <TorvaneMath/Vector3.h>

#include <OGRE/OgreMesh.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreParticleAffector.h>
#include <OGRE/OgreParticleAffectorFactory.h>
#include <OGRE/OgreParticleEmitter.h>
#include <OGRE/OgreParticleEmitterFactory.h>
#include <OGRE/OgreParticleSystemManager.h>

#include <string>

namespace
{

using TestSupport::CLuaCase;

/// An emitter that emits nothing: the headless Ogre has no emitter types of its own.
class CStillEmitter : public Ogre::ParticleEmitter
{
public:
    explicit CStillEmitter(Ogre::ParticleSystem* system) : ParticleEmitter(system)
    {
        mType = "Still";
        if (createParamDictionary("StillEmitter"))
            addBaseParameters();
    }

    unsigned short _getEmissionCount(Ogre::Real) override { return 0; }
};

/// An affector that changes nothing, likewise.
class CStillAffector : public Ogre::ParticleAffector
{
public:
    explicit CStillAffector(Ogre::ParticleSystem* system) : ParticleAffector(system)
    {
        mType = "Still";
        createParamDictionary("StillAffector");
    }

    void _affectParticles(Ogre::ParticleSystem*, Ogre::Real) override {}
};

class CStillEmitterFactory : public Ogre::ParticleEmitterFactory
{
public:
    Ogre::String getName() const override { return "Still"; }

    Ogre::ParticleEmitter* createEmitter(Ogre::ParticleSystem* system) override
    {
        mEmitters.push_back(new CStillEmitter(system));
        return mEmitters.back();
    }
};

class CStillAffectorFactory : public Ogre::ParticleAffectorFactory
{
public:
    Ogre::String getName() const override { return "Still"; }

    Ogre::ParticleAffector* createAffector(Ogre::ParticleSystem* system) override
    {
        mAffectors.push_back(new CStillAffector(system));
        return mAffectors.back();
    }
};

/// Registers the "Still" emitter and affector types with the process's
/// Ogre once; the factories stay as long as the root does.
void RegisterStillParticleTypes()
{
    static CStillEmitterFactory* emitters = nullptr;
    static CStillAffectorFactory* affectors = nullptr;
    if (emitters != nullptr)
        return;
    emitters = new CStillEmitterFactory;
    affectors = new CStillAffectorFactory;
    Ogre::ParticleSystemManager::getSingleton().addEmitterFactory(emitters);
    Ogre::ParticleSystemManager::getSingleton().addAffectorFactory(affectors);
}

class SceneBindingsTest : public TestSupport::CGraphicsBindingsTest
{
protected:
    SceneBindingsTest()
    {
        headless.ogre.MakeCubeMesh("Cube")->nameSubMesh("Lid", 0);
        headless.ogre.MakeMaterial("Tinted");
        // Vectors have no text of their own: three components rounded to
        // thousandths, -0 shown as 0.
        EXPECT_TRUE(interpretor.ExecuteText("local function r(x) local y = math.floor(x * 1000 + 0.5) / 1000; "
                                            "return y == 0 and 0 or y end "
                                            "function v3(v) return string.format('%g %g %g', r(v:GetX()), "
                                            "r(v:GetY()), r(v:GetZ())) end",
                                            nullptr));
    }
    /// Particle templates outlive the test (one root a process).
    ~SceneBindingsTest() override { Ogre::ParticleSystemManager::getSingleton().removeAllTemplates(); }

    /// Publishes the engine's objects the cases work on.
    void PublishScene()
    {
        Global("node", headless.facade.NodeAdd("Pivot"));
        Global("camera", headless.facade.CameraAdd("Eye"));
        Global("light", headless.facade.LightAdd("Lamp"));
        Global("mesh", headless.facade.MeshInstanceAdd("Crate", "Cube"));
    }
};

TEST_F(SceneBindingsTest, EachClassBindsEveryListedEntryOnce)
{
    ExpectBoundCounts({{"IParticleSystem", 73},
                       {"IParticleEmitter", 42},
                       {"IParticleAffector", 5},
                       {"ICamera", 98},
                       {"ILight", 50},
                       {"INode", 97},
                       {"ISubmeshInstance", 11},
                       {"IMeshInstance", 86}});
    const std::map<std::string, int> node = BoundOverloads("INode");
    EXPECT_EQ(4, node.at("Translate"));
    EXPECT_EQ(2, node.at("Rotate"));
    EXPECT_EQ(2, node.at("GetChildNode"));
    EXPECT_EQ(2, BoundOverloads("ICamera").at("Rotate"));
    const std::map<std::string, int> mesh = BoundOverloads("IMeshInstance");
    EXPECT_EQ(10, mesh.at("DetachObjectFromBone"));
    EXPECT_EQ(2, mesh.at("GetSubMeshInstance"));
    EXPECT_EQ(1, mesh.at("SetPolygonModeOverrideable"));

    PublishScene();
    Global("submesh", headless.facade.MeshInstanceGet("Crate")->GetSubMeshInstance(0));
    const CLuaCase absent[] = {
        {"submesh.GetName", "nil"},
        {"light.GetRenderingDistance", "nil"},
        {"node.GetParentNode", "nil"},
        {"mesh.GetParent", "nil"},
        {"camera.GetParent", "nil"},
        {"mesh.GetCollectionName", "nil"},
    };
    ExpectCases(absent);
}

TEST_F(SceneBindingsTest, OverloadsAndResultsReachTheirOperations)
{
    PublishScene();
    const CLuaCase cases[] = {
        // Translate: a vector, three numbers, axes with three numbers, axes with a vector
        {"(function() node:Translate(Vector3(1, 0, 0), Torvane.GTS_LOCAL); return v3(node:GetPosition()) end)()",
         "1 0 0"},
        {"(function() node:Translate(0, 2, 0, Torvane.GTS_LOCAL); return v3(node:GetPosition()) end)()", "1 2 0"},
        {"(function() swap = Matrix3(0, 1, 0, 1, 0, 0, 0, 0, 1); node:Translate(swap, 5, 0, 0, Torvane.GTS_LOCAL); "
         "return v3(node:GetPosition()) end)()",
         "1 7 0"},
        {"(function() node:Translate(swap, Vector3(0, 4, 0), Torvane.GTS_LOCAL); return v3(node:GetPosition()) "
         "end)()",
         "5 7 0"},
        // Rotate on a camera: by a quaternion, then about an axis by a radian angle
        {"(function() camera:Rotate(Quaternion(Radian(math.pi / 2), Vector3(0, 1, 0))); "
         "return v3(camera:GetDirection()) end)()",
         "-1 0 0"},
        {"(function() camera:Rotate(Vector3(0, 1, 0), Radian(math.pi / 2)); return v3(camera:GetDirection()) end)()",
         "0 0 1"},
        // results are copies
        {"(function() local p = node:GetPosition(); p:SetX(99); return node:GetPosition():GetX() end)()", "5"},
        {"(function() local d = camera:GetDirection(); d:SetZ(7); return camera:GetDirection():GetZ() end)()",
         "1"},
        // children by index and by name
        {"node:CreateChildNode('Child', Vector3(0, 0, 0), Quaternion()):GetName()", "Child"},
        {"node:GetChildNode(0):GetName()", "Child"},
        {"node:GetChildNode('Child'):GetName()", "Child"},
        {"node:GetChildNode('Nobody')", "error: INode:GetChildNode() threw an exception"},
        // the owner, not a parent node
        {"getmetatable(node:GetParent()) == getmetatable(gapi)", "true"},
        // sub-mesh instances by index and by name: the same sub-entity
        {"(function() mesh:GetSubMeshInstance(0):SetMaterialName('Tinted'); "
         "return mesh:GetSubMeshInstance('Lid'):GetMaterialName() end)()",
         "Tinted"},
        {"mesh:GetSubMeshInstance('Nothing')", "error: IMeshInstance:GetSubMeshInstance() threw an exception"},
        {"(function() mesh:SetPolygonModeOverrideable(false); return mesh:GetPolygonModeOverrideable() end)()",
         "false"},
        // nil matches all nine object forms alike; a string picks the name form
        {"mesh:DetachObjectFromBone(nil)", "error: Ambiguous"},
        {"(function() mesh:DetachObjectFromBone(light); return 'detached' end)()", "detached"},
        {"mesh:DetachObjectFromBone('Lamp')", "error: No child object entry found named Lamp"},
        // Clone takes a CBase or nil as the parent and gives a CBase
        {"(function() copy = mesh:Clone('Copy', nil); return copy:GetName() end)()", "Copy"},
        {"copy.GetCollectionName ~= nil and copy.GetSubMeshInstance == nil", "true"},
        {"mesh:Clone('Second', copy):GetName()", "Second"},
        {"mesh:Clone('Third', mesh)", "error: No matching overload"},
        {"mesh:Clone('Third', node)", "error: No matching overload"},
        // no value converts to the 4x4 matrix, nil included
        {"camera:SetCustomProjectionMatrix(true, nil)", "error: No matching overload"},
        {"camera:IsCustomProjectionMatrixEnabled()", "false"},
        {"camera:GetWorldTransforms()", "error: unregistered class"},
        {"node:GetFullTransform()", "error: unregistered class"},
        // a camera's entry on a light, also where both have one of that name
        {"camera.GetFov(light)", "error: No matching overload"},
        {"camera.SetPosition(light, Vector3(1, 2, 3))", "error: No matching overload"},
        {"v3(light:GetPosition())", "0 0 0"},
        {"camera:GetPropertyValue('Name', nil)", "Eye"},
    };
    ExpectCases(cases);

    // Results of other steps' classes, and lists as arrays.
    const CLuaCase results[] = {
        {"light:SetUniformShadowCameraSetup() ~= nil", "true"},
        {"(function() light:ResetShadowCameraSetup(); return 'reset' end)()", "reset"},
        {"camera:GetViewport()", "nil"},
        {"node:HasDynamicShapeAttached()", "false"},
        {"node:GetAttachedDynamicShape()", "error: INode:GetAttachedDynamicShape() threw an exception"},
        {"type(camera:GetLights())", "table"},
        {"mesh:GetManualLODLevelsNumber()", "0"},
    };
    ExpectCases(results);
}

TEST_F(SceneBindingsTest, ParticleSystemsCallTheirOperations)
{
    headless.facade.ParticleSystemCreateTemplate("Sparks", "General");
    Global("system", headless.facade.ParticleSystemAdd("Fountain", "Sparks"));
    Global("node", headless.facade.NodeAdd("Stand"));
    RegisterStillParticleTypes();
    const CLuaCase cases[] = {
        {"system:GetNumEmiters()", "0"},
        {"system:AddEmitter('Missing')", "error: IParticleSystem:AddEmitter() threw an exception"},
        {"system:AddEmitter('Still'):GetParentSystem():GetName()", "Fountain"},
        {"(function() system:GetEmitter(0):SetColour(ColourValue(1, 0, 0), ColourValue(0, 0, 1)); "
         "return system:GetEmitter(0):GetEndColour() == ColourValue(0, 0, 1) end)()",
         "true"},
        {"(function() local e = system:GetEmitter(0); e:SetTimeToLive(2, 4); "
         "return e:GetMinTimeToLive() .. ' ' .. e:GetMaxTimeToLive() end)()",
         "2 4"},
        {"(function() local e = system:GetEmitter(0); e:SetAngle(Radian(0.5)); return e:GetAngle():ValueRadians() end)()",
         "0.5"},
        {"(function() system:GetEmitter(0):SetParameter('emission_rate', '7'); "
         "return system:GetEmitter(0):GetEmissionRate() end)()",
         "7"},
        {"system:GetEmitter(0).SetRepeatDelay", "nil"},
        {"system:AddAffector('Still').GetParentSystem", "nil"},
        {"(function() local a = system:GetAffector(0); return a:SetParameter('missing', '1') end)()", "false"},
        {"system:GetNumAffectors()", "1"},
        // a particle has no Lua class; the pool of a system never updated
        // is empty, so the null particle arrives as nil
        {"system:CreateParticle()", "nil"},
        {"(function() system:SetParticleQuota(50); return system:GetParticleQuota() end)()", "50"},
        {"system.GetNumEmiters(node)", "error: No matching overload"},
        // an emitter removed by its system: its value is refused
        {"(function() kept = system:GetEmitter(0); system:RemoveEmitter(0); return system:GetNumEmiters() end)()", "0"},
        {"kept:GetEmissionRate()", "error: No matching overload"},
    };
    ExpectCases(cases);
}

/// A script keeps values of objects the facade removes.
TEST_F(SceneBindingsTest, ValuesOfRemovedObjectsFailAsScriptErrors)
{
    TorvaneApi::INode* node = headless.facade.NodeAdd("Doomed");
    Global("doomed", node);
    ExpectCases({{"doomed:GetName()", "Doomed"}});
    headless.facade.NodeRemove(node);
    ExpectCases({{"doomed:SetPosition(Vector3(1, 2, 3))", "error: No matching overload"}});
    const std::string failure = Evaluate("doomed:GetName()");
    EXPECT_TRUE(TestSupport::Contains(failure, "INode")) << failure;
    EXPECT_TRUE(TestSupport::Contains(failure, "GetName")) << failure;

    TorvaneApi::ICamera* camera = headless.facade.CameraAdd("Gone");
    TorvaneApi::ILight* light = headless.facade.LightAdd("Gone");
    headless.facade.ParticleSystemCreateTemplate("Smoke", "General");
    TorvaneApi::IParticleSystem* system = headless.facade.ParticleSystemAdd("Gone", "Smoke");
    Global("camera", camera);
    Global("light", light);
    Global("system", system);
    headless.facade.CameraRemove(camera);
    headless.facade.LightRemove(light);
    headless.facade.ParticleSystemRemove(system);
    const CLuaCase others[] = {
        {"camera:GetFov()", "error: No matching overload"},
        {"light:GetPosition()", "error: No matching overload"},
        {"system:GetNumEmiters()", "error: No matching overload"},
    };
    ExpectCases(others);

    TorvaneApi::IMeshInstance* old = headless.facade.MeshInstanceAdd("Old", "Cube");
    const void* oldAddress = old;
    Global("old", old);
    Global("oldPart", old->GetSubMeshInstance(0));
    headless.facade.MeshInstanceRemove(old);
    // A new wrapper very likely takes the old one's address; make sure of it
    // where the allocator allows, and check the old value either way.
    TorvaneApi::IMeshInstance* fresh = nullptr;
    for (int attempt = 0; attempt < 64 && fresh == nullptr; ++attempt)
    {
        TorvaneApi::IMeshInstance* made = headless.facade.MeshInstanceAdd("New" + std::to_string(attempt), "Cube");
        if (made == oldAddress || attempt == 63)
            fresh = made;
        else
            headless.facade.MeshInstanceRemove(made);
    }
    RecordProperty("addressReused", fresh == oldAddress ? "yes" : "no");
    Global("fresh", fresh);
    const CLuaCase cases[] = {
        {"old:GetName()", "error: No matching overload"},
        {"old:GetSubMeshInstancesCount()", "error: No matching overload"},
        {"oldPart:IsVisible()", "error: No matching overload"},
        {"fresh:GetSubMeshInstancesCount()", "1"},
        {"fresh.GetName(old)", "error: No matching overload"},
        {"fresh:ShareSkeletonInstanceWith(old)", "error: No matching overload"},
    };
    ExpectCases(cases);
}

// Node values find their members straight in the class's member table, and
// the node's hot entries take their plain calls themselves: what a script
// sees must stay luabind's, for argument lists they do not take, fields of a
// value's own, members the class gains later, finalisers and values of
// removed nodes.
TEST_F(SceneBindingsTest, NodeValuesFindTheirMembersAsLuabindDoes)
{
    TorvaneApi::INode* node = headless.facade.NodeAdd("Walker");
    Global("walker", node);
    Global("again", node);
    const CLuaCase cases[] = {
        {"walker:GetName()", "Walker"},
        {"walker.Fly", "nil"},
        // the plain calls, and luabind's refusal of every other argument list
        {"(function() walker:SetPosition(Vector3(1, 2, 3)); return v3(walker:GetPosition()) end)()", "1 2 3"},
        {"walker:SetPosition(1, 2, 3)", "error: No matching overload"},
        {"walker:SetPosition()", "error: No matching overload"},
        {"walker:SetPosition(Vector3(1, 2, 3), 4)", "error: No matching overload"},
        {"walker.SetPosition(gapi, Vector3(1, 2, 3))", "error: No matching overload"},
        {"walker.GetName(walker, 1)", "error: No matching overload"},
        {"walker.GetName(Vector3(1, 2, 3))", "error: No matching overload"},
        {"walker.GetName()", "error: No matching overload"},
        // a field of the value's own shadows the member, on that value alone
        {"(function() walker.GetName = function() return 'mine' end; return walker:GetName() end)()", "mine"},
        {"again:GetName()", "Walker"},
        {"(function() again.tag = 'kept'; return again.tag .. ' ' .. again:GetName() end)()", "kept Walker"},
        // a member the class gains later reaches every value
        {"(function() INode.Describe = function(self) return 'node ' .. self:GetName() end; "
         "local fresh = gapi:NodeGet('Walker'); return fresh:Describe() end)()",
         "node Walker"},
    };
    ExpectCases(cases);

    // A class's finaliser runs once for each value collected, the node stays.
    const CLuaCase finalised[] = {
        {"(function() collectgarbage(); finalised = 0; INode.__finalize = function() finalised = finalised + 1 end; "
         "gapi:NodeGet('Walker'); gapi:NodeGet('Walker'); collectgarbage(); collectgarbage(); "
         "INode.__finalize = nil; return finalised end)()",
         "2"},
        {"(function() collectgarbage(); return finalised .. ' ' .. gapi:NodeGet('Walker'):GetName() end)()",
         "2 Walker"},
    };
    ExpectCases(finalised);

    // A view the engine published is taken while it lasts, refused once ended.
    const TorvaneMath::CVector3 spot(4.0f, 5.0f, 6.0f);
    interpretor.SetGlobal("spot", spot);
    ExpectCases({{"(function() kept = spot; walker:SetPosition(kept); return v3(walker:GetPosition()) end)()",
                  "4 5 6"}});
    interpretor.SetGlobal("spot", TorvaneMath::CVector3(0.0f, 0.0f, 0.0f));
    ExpectCases({{"again:SetPosition(kept)", "error: No matching overload"}});

    Global("doomed", node);
    headless.facade.NodeRemove(node);
    const CLuaCase removed[] = {
        {"doomed:SetPosition(Vector3(1, 2, 3))", "error: No matching overload"},
        {"again:GetName()", "error: No matching overload"},
        {"doomed.Describe(doomed)", "error: No matching overload"},
    };
    ExpectCases(removed);
}

// ---- engine objects ----------------------------------------------------------
// (rows: bombs of nodes and of the scene's other objects)

/// Ceilings a few objects above what the scene holds, their refusals in the
/// harness's log; the defaults again afterwards.
class SceneCeilingsBindingsTest : public TestSupport::CGraphicsBindingsTest
{
protected:
    static constexpr int kRoom = 3;   ///< objects of each kind the ceilings let the rows make

    SceneCeilingsBindingsTest()
    {
        Ogre::SceneManager& scene = *headless.ogre.Scene();
        Prismane::CGraphicsCeilings::Read(
            Core::CIniPairs{{"MaxSceneNodes", std::to_string(Prismane::CGraphicsCeilings::NodeCount(scene) + kRoom)},
                            {"MaxSceneObjects",
                             std::to_string(headless.facade.SceneObjectCount() + kRoom)}},
            &log);
    }
    ~SceneCeilingsBindingsTest() override { Prismane::CGraphicsCeilings::Read(Core::CIniPairs(), nullptr); }

    /// Runs `script`; answers "" or the error's text.
    std::string Run(const std::string& script)
    {
        TorvaneApi::CScriptingError_Struct error;
        return interpretor.ExecuteText(script, &error) ? std::string() : error.errorText;
    }
};

TEST_F(SceneCeilingsBindingsTest, BombsOfNodesAndSceneObjectsStopAtTheirCeilingsAndCreationWorksOnceBelow)
{
    struct CBomb
    {
        const char* kind;      ///< the refusal's kind
        const char* make;      ///< a Lua expression making the object `name` (`n` counts the objects)
        const char* remove;    ///< a Lua statement removing it
        const char* entry;     ///< the operation a script's error names
        const char* refusal;   ///< the graphics module's log line
    } bombs[] = {
        {"nodes", "gapi:NodeAdd(name)", "gapi:NodeRemove(name)", "IGraphicsInterface:NodeAdd()",
         "CGraphicsAPIInterface::NodeAdd refused: Too many scene nodes: the ceiling of"},
        // A node's own children count against the same ceiling.
        {"child nodes", "gapi:NodeGet('bomb1'):CreateChildNode(name, Vector3(0, 0, 0), Quaternion(1, 0, 0, 0))",
         "gapi:NodeRemove(name)", "INode:CreateChildNode()", "CNode::CreateChildNode refused: Too many scene nodes"},
        // Objects of several families share the ceiling of scene objects.
        {"scene objects",
         "(n % 3 == 0 and gapi:LightAdd(name)) or (n % 3 == 1 and gapi:ManualObjectAdd(name)) or gapi:CameraAdd(name)",
         "pcall(gapi.LightRemove, gapi, name) pcall(gapi.ManualObjectRemove, gapi, name) "
         "pcall(gapi.CameraRemove, gapi, name)",
         "Add()", "refused: Too many scene objects: the ceiling of"},
    };
    for (const CBomb& bomb : bombs)
    {
        SCOPED_TRACE(bomb.kind);
        const std::string functions = std::string("local function make(name, n) return ") + bomb.make +
                                      " end\nlocal function remove(name) " + bomb.remove + " end\n";
        // The child-node bomb hangs its nodes under a node of its own.
        const bool children = std::string(bomb.kind) == "child nodes";
        const int room = children ? kRoom - 1 : kRoom;
        if (children)
        {
            ASSERT_EQ("", Run("gapi:NodeAdd('bomb1')"));
        }
        const std::string inPcall = functions +
                                    "local made, refused, message = 0, 0, ''\n"
                                    "for n = 1, 1e7 do\n"
                                    "  local ok, e = pcall(make, 'item' .. n, n)\n"
                                    "  if ok then made = made + 1 else refused = refused + 1 message = tostring(e) end\n"
                                    "  if refused == 100 then break end\n"
                                    "end\n"
                                    "assert(made == " +
                                    std::to_string(room) + ", 'made ' .. made)\nassert(message:find('" + bomb.entry +
                                    " threw an exception', 1, true), message)";
        EXPECT_EQ("", Run(inPcall));
        const std::string error = Run(functions + "for n = 1, 1e7 do make('more' .. n, n) end");
        EXPECT_TRUE(TestSupport::Contains(error, std::string(bomb.entry) + " threw an exception")) << error;
        EXPECT_EQ(1, log.Count(bomb.refusal)) << log.Text();
        // Removed, they leave room again, and a new crossing logs again.
        const std::string clear = functions + "for n = 1, " + std::to_string(room) + " do remove('item' .. n) end";
        EXPECT_EQ("", Run(clear));
        EXPECT_EQ("", Run(inPcall));
        EXPECT_EQ(2, log.Count(bomb.refusal)) << log.Text();
        EXPECT_EQ("", Run(clear));
        if (children)
        {
            EXPECT_EQ("", Run("gapi:NodeRemove('bomb1')"));
        }
        EXPECT_EQ("", Run("alive = 1")) << "the interpretor no longer runs scripts";
    }
}

}
