// Scripts driving bodies, geometries, rays and collision groups of a real
// headless world: values cross as the math classes, lists as arrays, the
// two removal forms of a group are told apart by the argument's Lua type,
// and failures read as the engine words them.

#include "tests/scripting/PhysicsBindingsFixture.h"

#include <TorvaneApi/Physics.h>
#include <TorvaneApi/PhysicsListener.h>

namespace
{

using TestSupport::CLuaCase;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

/// A listener as the modules that install one implement it.
class CQuietListener : public TorvaneApi::IListener
{
};

class PhysicsShapeBindingsTest : public TestSupport::CPhysicsBindingsTest
{
protected:
    PhysicsShapeBindingsTest()
    {
        world = World("w");
        group = world->AddCollisionGroup("group", 0, 1, 0, 0, 0, 0, 0, 0, 0);
        Global("group", group);
        Global("floor", Box(world, "floor", CVector3(0, 0, 0)));
        Global("wall", world->AddStaticBox("wall", CVector3(20, 0, 0), CQuaternion(), CVector3(1, 1, 1), nullptr,
                                           CVector3(1, 1, 1), group, nullptr));
        Global("body", world->AddDynamicBox("crate", CVector3(0, 5, 0), CQuaternion(), CVector3(1, 1, 1), nullptr,
                                            CVector3(1, 1, 1), nullptr, nullptr, nullptr));
        Global("ray", world->AddRay("ray", 0, CVector3(0, 5, 0), CVector3(0, -1, 0), 10, 0));
        Global("listener", static_cast<TorvaneApi::IListener*>(&listener));
    }

    TorvaneApi::IWorld* world = nullptr;
    TorvaneApi::ICollisionGroup* group = nullptr;
    CQuietListener listener;
};

TEST_F(PhysicsShapeBindingsTest, ScriptsDriveShapesAndRaysOfAWorld)
{
    const CLuaCase cases[] = {
        {"body:GetName()", "crate"},
        {"(function() body:SetPosition(Vector3(1, 2, 3)); return body:GetPointWorldPosition(Vector3()):GetY() end)()",
         "2"},
        // half a turn about y sends the body's x axis to -x
        {"(function() body:SetOrientation(Quaternion(0, 0, 1, 0)); return body:GetVectorToWorld(Vector3(1, 0, 0)):GetX() end)()",
         "-1"},
        // the body's geometries come back as an array of shapes
        {"#body:GetStaticShapes()", "1"},
        {"body:GetStaticShapes()[1]:GetDynamicShape():GetName()", "crate"},
        {"(function() floor:SetPosition(Vector3(0, 0, 0)); return floor:GetPosition():Length() end)()", "0"},
        // the length entries keep their interface spelling only
        {"ray:Collide(floor)", "true"},
        {"(function() ray:SetLenght(4); return ray:GetLenght() end)()", "4"},
        {"ray:Collide(floor)", "false"},
        {"ray.SetLength", "nil"},
        {"(function() ray:Collide({floor, wall}); ray:Collide(); return 'cast' end)()", "cast"},
        // a listener can be held but answers nothing
        {"listener.GetName", "nil"},
        {"listener:GetName()", "error: attempt to call method 'GetName'"},
    };
    ExpectCases(cases);
}

TEST_F(PhysicsShapeBindingsTest, AGroupRemovesAShapeObjectFromItselfAndANameFromTheWorld)
{
    const CLuaCase cases[] = {
        {"group:GetStaticShapeCount()", "1"},
        {"(function() group:RemoveStaticShape(wall); return group:GetStaticShapeCount() end)()", "0"},
        {"(function() group:RemoveStaticShape('floor'); return 'removed' end)()", "removed"},
    };
    ExpectCases(cases);
    EXPECT_TRUE(world->HasStaticShape("wall"));
    EXPECT_FALSE(world->HasStaticShape("floor"));
}

TEST_F(PhysicsShapeBindingsTest, FailedCallsAreCleanScriptErrors)
{
    const CLuaCase cases[] = {
        {"group:RemoveStaticShape(nil)", "error: ICollisionGroup:RemoveStaticShape() threw an exception"},
        {"group:ContainsStaticShape(floor)", "error: ICollisionGroup:ContainsStaticShape() threw an exception"},
        {"ray:Collide(nil)", "error: IRay:Collide() threw an exception"},
        {"body.GetName(nil)", "error: No matching overload"},
        {"ray:SetLenght('long')", "error: No matching overload"},
        {"body:SetPosition(floor)", "error: No matching overload"},
        // the classes are unrelated in Lua: a ray is no static shape
        {"group:RemoveStaticShape(ray)", "error: No matching overload"},
    };
    ExpectCases(cases);
}

}
