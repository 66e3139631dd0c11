// Scripts driving the physics API object, its materials, a vehicle with its
// wheel and engine, and a ragdoll with its bone settings, against the real
// physics module in a headless scene: overloads told apart by the Lua type
// of their arguments, bone settings passed by value, and failures in the
// engine's words.

#include "tests/scripting/PhysicsBindingsFixture.h"

#include <TorvaneApi/Physics.h>

#include <OGRE/OgreMesh.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSkeleton.h>
#include <OGRE/OgreSkeletonManager.h>
#include <OGRE/OgreSubMesh.h>

#include <gtest/gtest.h>

#include <string>

namespace
{

using TestSupport::CLuaCase;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

const char* const kMesh = "ModuleBindingsBody.mesh";
const char* const kSkeleton = "ModuleBindingsBody.skeleton";

class PhysicsModuleBindingsTest : public TestSupport::CPhysicsBindingsTest
{
protected:
    PhysicsModuleBindingsTest() : world(World("Alpha")) { Global("world", world); }

    ~PhysicsModuleBindingsTest() override
    {
        manager.ReleaseAll();
        Ogre::SkeletonManager& skeletons = Ogre::SkeletonManager::getSingleton();
        if (skeletons.resourceExists(kSkeleton, Ogre::RGN_DEFAULT))
            skeletons.remove(kSkeleton, Ogre::RGN_DEFAULT);
    }

    /// Runs a script that must succeed.
    void Run(const std::string& script)
    {
        TorvaneApi::CScriptingError_Struct error;
        ASSERT_TRUE(interpretor.ExecuteText(script, &error)) << error.errorText;
    }

    /// A chassis box with one wheel, as the global `car`.
    void MakeCar()
    {
        ogre.MakeCubeMesh("ModuleBindingsWheel.mesh", 0.8f);
        TorvaneApi::IDynamicShape* chassis =
            world->AddDynamicBox("Chassis", CVector3(0, 2, 0), CQuaternion(), CVector3(1, 1, 1), nullptr,
                                 CVector3(2, 0.5f, 4), nullptr, nullptr, nullptr);
        TorvaneApi::IVehicle* car = world->VehicleAdd("Car", chassis, 0);
        car->AddWheel("ModuleBindingsWheel.mesh", CVector3(1.2f, 1.6f, 1.5f), 20);
        Global("car", car);
    }

    /// A ragdoll of a one-bone skinned cube on a scene node, as the global
    /// `ragdoll`.
    void MakeRagdoll()
    {
        Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create(kSkeleton, Ogre::RGN_DEFAULT, true);
        skeleton->createBone("Root");
        skeleton->setBindingPose();
        Ogre::MeshPtr mesh = ogre.MakeCubeMesh(kMesh, 0.5f);
        mesh->_notifySkeleton(skeleton);
        Ogre::SubMesh* sub = mesh->getSubMesh(0);
        const Ogre::VertexData* vertices = sub->useSharedVertices ? mesh->sharedVertexData : sub->vertexData;
        for (size_t vertex = 0; vertex < vertices->vertexCount; ++vertex)
            sub->addBoneAssignment(Ogre::VertexBoneAssignment{static_cast<unsigned int>(vertex), 0, 1.0f});
        mesh->_compileBoneAssignments();
        ogre.Scene()->getRootSceneNode()->createChildSceneNode("ModuleBindingsNode", Ogre::Vector3(0, 2, 0));
        Global("ragdoll", world->RagdollAdd("Doll", kMesh, "ModuleBindingsNode"));
    }

    TorvaneApi::IWorld* world;
};

TEST_F(PhysicsModuleBindingsTest, ScriptsManageWorldsAndTheMaterialStock)
{
    Run("ice = papi:MaterialAddToStock('Ice')");
    const std::string materials = std::to_string(facade.MaterialGetAll().size());
    const CLuaCase cases[] = {
        {"papi:SetUsePhysics(false)", "false"},
        {"papi:GetUsePhysics()", "false"},
        {"papi:WorldAdd('Beta', Vector3(0, -1, 0), 0.00001, 0.2, 10, 0.001) ~= nil", "true"},
        {"#papi:WorldGetAll()", "2"},
        {"papi:WorldGet('Beta') ~= nil and papi:WorldGetAll()[2] ~= nil", "true"},
        {"papi:WorldGet('Nowhere')", "error: IPhysicsInterface:WorldGet() threw an exception"},
        {"papi:WorldRemove('Beta')", "true"},
        {"papi:HasWorld('Beta')", "false"},
        // Material values, the bit fields past the signed range, and the
        // friction entry listed twice that must still be callable.
        {"ice:SetFriction(0.5) or ice:GetFriction()", "0.5"},
        {"ice:SetIsBouncy(true) or ice:GetIsBouncy()", "true"},
        {"ice:SetCategoryBitfiled(4294967295) or ice:GetCategoryBitfiled()", "4294967295"},
        {"ice:SetAdditionalFrictionMU(3) or ice:GetAdditionalFrictionMU()", "3"},
        {"#papi:MaterialGetAll()", materials},
        {"papi:MaterialNewCopy('Slush', ice):GetFriction()", "0.5"},
        {"papi:MaterialGetFromStock('Nowhere')", "error: IPhysicsInterface:MaterialGetFromStock() threw an exception"},
        // Removal by name and by object.
        {"papi:MaterialRemoveFromStock('Slush') or papi:MaterialExistsInStock('Slush')", "false"},
        {"papi:MaterialRemoveFromStock(ice) or papi:MaterialExistsInStock('Ice')", "false"},
    };
    ExpectCases(cases);
}

TEST_F(PhysicsModuleBindingsTest, VehicleOverloadsFollowTheArgumentTypes)
{
    MakeCar();
    Run("engine = car:GetEngine() engine:SetBrakeForce(100) engine:SetRevLimit(1000)"
        " engine:AddGear(3, 49) engine:AddGear(1, 50)");
    const CLuaCase cases[] = {
        {"car:GetName()", "Car"},
        {"car:GetWheel(0):GetRadius() > 0", "true"},
        {"car:GetWheel(5)", "error: IVehicle:GetWheel() threw an exception"},
        // (throttle, brake), (throttle or brake), (throttle key, brake key).
        {"engine:SetInputs(0.25, 0.5) or engine:GetBrakeForce()", "50"},
        {"engine:SetInputs(-0.25) or engine:GetBrakeForce()", "25"},
        {"engine:SetInputs(false, true) or engine:GetBrakeForce()", "100"},
        // One gear form only: a number selects by position, never "ambiguous".
        {"engine:SetGear(1) or engine:GetGearCode()", "50"},
        {"engine:SetGear(0) or engine:GetGearCode()", "49"},
        // A constant, a straight line, and a curve from an array.
        {"engine:SetTorque(30) or engine:GetPowerAtRPM(1000)", "30"},
        {"engine:SetTorque(10, 20) or engine:GetPowerAtRPM(1000)", "20"},
        {"engine:SetTorque({10, 20, 40}) or engine:GetPowerAtRPM(1000)", "40"},
        {"car:SetInputs(0, 1, 0) or car:SetInputs(0.5, 1) or car:SetInputs(true, false, true, false) or 'driven'",
         "driven"},
    };
    ExpectCases(cases);
}

// Scripts may name files of the project only (a path that leads out is
// refused before the physics module sees it); loading a vehicle or ragdoll
// description must neither open it nor change the object.
TEST_F(PhysicsModuleBindingsTest, ScriptSuppliedDescriptionPathsChangeNothing)
{
    MakeCar();
    MakeRagdoll();
    const CLuaCase cases[] = {
        {"car:Load('/etc/passwd', 'General')", "error: IVehicle:Load() threw an exception"},
        {"car:Load('../x', '')", "error: IVehicle:Load() threw an exception"},
        {"car:Load('car.def', 'General') or car:GetWheel(0) ~= nil", "true"},
        {"ragdoll:LoadFromFile('/etc/passwd', 'General')", "error: IRagdoll:LoadFromFile() threw an exception"},
        {"ragdoll:LoadFromFile('../x', '')", "error: IRagdoll:LoadFromFile() threw an exception"},
        {"ragdoll:LoadFromFile('doll.xml', 'General') or ragdoll:isPhysical()", "false"},
    };
    ExpectCases(cases);
    EXPECT_EQ(2, log.Count("was refused the file '/etc/passwd'"));
}

TEST_F(PhysicsModuleBindingsTest, BoneSettingsCrossByValue)
{
    MakeRagdoll();
    Run("settings = ragdoll:GetDefaultBoneSettings() settings:SetMass(5) ragdoll:SetDefaultBoneSettings(settings)"
        " settings:SetMass(9) ragdoll:SetBoneSettings('Root', settings)");
    const CLuaCase cases[] = {
        {"ragdoll:GetDefaultBoneSettings():GetMass()", "5"},
        {"settings:GetMass()", "9"},
        // The axes are views into the settings: readable, not writable.
        {"settings:GetPrimaryAxis():Length()", "1"},
        {"settings:GetPrimaryAxis():Set(3, 0, 0)", "error: "},
        {"settings:GetPrimaryAxis():Length()", "1"},
        {"settings:SetPrimaryAxis(Vector3(0, 2, 0)) or settings:GetPrimaryAxis():Length()", "2"},
        {"settings:GetGeometryType()", "error: GetGeometryType"},
        {"CBoneSettings()", "error: "},
        {"ragdoll:isStatic()", "false"},
        {"ragdoll:IsStatic()", "error: IsStatic"},
        {"ragdoll:TakePhysicalControl(world, nil, false, nil) or ragdoll:isPhysical()", "true"},
        // The body hit comes back as a second result; the script passes
        // only the ray and the position.
        {"ragdoll:Pick(nil, Vector3(0, 0, 0))", "error: IRagdoll:Pick() threw an exception"},
    };
    ExpectCases(cases);
    EXPECT_FLOAT_EQ(5, world->RagdollGet("Doll")->GetDefaultBoneSettings().GetMass());
}

}
