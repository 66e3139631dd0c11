// Scripts calling a physics world and what it holds (joints, triggers,
// forces, contacts): settings round trips, overloads told apart by the
// arguments' Lua types, engine failures in the engine's words, lists as
// arrays, and a contact view as a collision listener receives it.

#include "tests/scripting/PhysicsBindingsFixture.h"

#include "physics/world/PhysicsApplication.h"
#include "physics/api/Contact.h"
#include "physics/api/World.h"

#include "physics/ode/BoxGeometry.h"
#include "physics/ode/Contact.h"
#include "physics/ode/Space.h"
#include "physics/ode/World.h"

#include <TorvaneApi/Physics.h>

#include <memory>

namespace
{

using TestSupport::CLuaCase;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

class PhysicsWorldBindingsTest : public TestSupport::CPhysicsBindingsTest
{
protected:
    PhysicsWorldBindingsTest() : world(World("w"))
    {
        crate = Box(world, "crate", CVector3(0, 0.9f, 0));
        body = world->AddDynamicBox("body", CVector3(0, 5, 0), CQuaternion(), CVector3(1, 1, 1), nullptr,
                                    CVector3(1, 1, 1), nullptr, nullptr, nullptr);
        other = world->AddDynamicBox("other", CVector3(3, 5, 0), CQuaternion(), CVector3(1, 1, 1), nullptr,
                                     CVector3(1, 1, 1), nullptr, nullptr, nullptr);
        interpretor.ExecuteText("w = papi:WorldGet('w') crate = w:GetStaticShape('crate') "
                                "body = w:GetDynamicShape('body') other = w:GetDynamicShape('other')",
                                nullptr);
    }

    TorvaneApi::IWorld* world;
    TorvaneApi::IStaticShape* crate;
    TorvaneApi::IDynamicShape* body;
    TorvaneApi::IDynamicShape* other;
};

TEST_F(PhysicsWorldBindingsTest, WorldSettingsRoundTripAndItsOverloadsFollowTheArgumentTypes)
{
    const CLuaCase cases[] = {
        {"w:GetName()", "w"},
        {"w:SetErp(0.25) or w:GetErp()", "0.25"},
        {"w:SetDamping(0.5, 0.25) or w:GetLiniarDamping()", "0.5"},
        {"w:SetGravity(Vector3(0, -2, 0)) or 'set'", "set"},
        // No vehicle definitions exist and no chassis mesh is loaded
        // headless: each form fails in the engine, not in the dispatch.
        {"w:VehicleAdd('car', 'sports.def')", "error: IWorld:VehicleAdd() threw an exception"},
        {"w:VehicleAdd('car', 'missing.mesh', 100, Vector3(0, 0, 0), crate)",
         "error: IWorld:VehicleAdd() threw an exception"},
        {"w:VehicleAdd('car', body, 'unused'):GetName()", "car"},
        {"w:HasVehicle('car')", "true"},
        {"w:VehicleAdd('car', 4)", "error: No matching overload"},
        {"w:GetJoint('nothing', 0)", "error: IWorld:GetJoint() threw an exception"},
    };
    ExpectCases(cases);
    EXPECT_FLOAT_EQ(-2, world->GetGravity().y);
}

TEST_F(PhysicsWorldBindingsTest, JointOverloadsAreDifferentOperations)
{
    // An angular motor (kind 6) answers both the axis-less and the numbered
    // angle; a hinge (kind 1) holds one body or two.
    const CLuaCase cases[] = {
        {"w:AddJoint('motor', 6, body, other, 0):GetAxisCount()", "0"},
        {"w:GetJoint('motor', 0):SetAxisCount(1) or w:GetJoint('motor', 0):GetAxisCount()", "1"},
        {"w:GetJoint('motor', 0):SetAngle(1, 0.5) or w:GetJoint('motor', 0):GetAngle(1)", "0.5"},
        {"w:GetJoint('motor', 0):GetAngle(2)", "0"},
        // the axis-less form asks the engine joint, whose first axis it is
        {"w:GetJoint('motor', 0):GetAngle()", "0.5"},
        {"w:AddJoint('hinge', 1, nil, nil, 0):Attach(body) or w:GetJoint('hinge', 0):GetFirstBody():GetName()",
         "body"},
        {"w:GetJoint('hinge', 0):GetSecondBody()", "nil"},
        {"w:GetJoint('hinge', 0):Attach(body, other) or w:GetJoint('hinge', 0):GetSecondBody():GetName()",
         "other"},
        {"w:GetJoint('hinge', 0):Attach(nil)", "error: IJoint:Attach() threw an exception"},
        {"w:GetJoint('hinge', 0):GetAngle('1')", "error: No matching overload"},
    };
    ExpectCases(cases);
}

TEST_F(PhysicsWorldBindingsTest, ListsArriveAsArraysOfTheirObjects)
{
    world->AddForce("wind", TorvaneApi::GFT_LINEAR, TorvaneApi::GFA_LINEAR_EVEN, CVector3(1, 0, 0), CVector3(),
                    CVector3(), 5);
    world->AddForce("blast", TorvaneApi::GFT_LINEAR, TorvaneApi::GFA_LINEAR_EVEN, CVector3(1, 0, 0), CVector3(),
                    CVector3(), 7);
    world->AddTrigger("gate", crate);
    const CLuaCase cases[] = {
        {"#w:ForceGetAll()", "2"},
        {"w:ForceGetAll()[1]:GetDistanceFactor()", "7"},
        {"w:ForceGetAll()[2]:GetDistanceFactor()", "5"},
        {"w:TriggerGetAll()[1]:GetCollisionObject():GetName()", "crate"},
        {"#w:JointGetAll()", "0"},
        {"#w:DynamicShapeGetAll()", "2"},
    };
    ExpectCases(cases);
}

TEST_F(PhysicsWorldBindingsTest, MaterialFrictionSetterIsNotAmbiguous)
{
    const CLuaCase cases[] = {
        {"papi:MaterialAddToStock('ice'):SetAdditionalFrictionMU(0.5) or "
         "papi:MaterialGetFromStock('ice'):GetAdditionalFrictionMU()",
         "0.5"},
    };
    ExpectCases(cases);
}

TEST_F(PhysicsWorldBindingsTest, ContactReadsAndChangesTheEngineContact)
{
    // The floor is the engine's only: nobody asked the API for it.
    Kinetar::CPhysicsApplication& application = *dynamic_cast<TorvaneApi::CWorld&>(*world).GetApplication();
    const dSpaceID root = application.GetWorld()->GetDefaultSpace()->GetId();
    application.AddGeometry("floor", std::make_unique<Kinetar::Ode::CBoxGeometry>(Ogre::Vector3(1, 1, 1), root));
    dContactGeom point{};
    point.depth = 0.5;
    point.side1 = 4;
    Kinetar::Ode::CContact contact(application.FindGeometry("floor"), application.FindGeometry("crate"), point);
    TorvaneApi::CContact view(contact);
    Global("contact", static_cast<TorvaneApi::IContact*>(&view));

    const CLuaCase cases[] = {
        {"contact:GetFirstSide()", "4"},
        {"contact:GetPenetrationDepth()", "0.5"},
        {"contact:GetFirstGeometry()", "nil"},
        {"contact:GetSecondGeometry():GetName()", "crate"},
        {"contact:SetCoulombFriction(0.5, 0.25) or 'set'", "set"},
        {"contact:SetCoulombFriction(0.5)", "error: No matching overload"},
    };
    ExpectCases(cases);
    EXPECT_FLOAT_EQ(0.25f, static_cast<float>(contact.GetOdeContact().surface.mu2));
}

// A script may still hold a world and its shapes when the world goes: a
// later call on them fails as a script error and never reaches the freed
// objects, whether the object is operated on or passed along.
TEST_F(PhysicsWorldBindingsTest, CallsOnARemovedWorldAndItsShapeFailAsScriptErrors)
{
    const CLuaCase cases[] = {
        {"papi:WorldRemove('w')", "true"},
        {"w:GetErp()", "error: No matching overload"},
        {"crate:GetFriction()", "error: No matching overload"},
        {"papi:WorldAdd('v', Vector3(0, -9.8, 0), 0.00001, 0.2, 10, 0.001):RemoveStaticShape(crate)",
         "error: No matching overload"},
    };
    ExpectCases(cases);
}

}
