/*
 * Ties scene components to physics worlds, stock materials, bodies, geometries and collision
 * groups. Worlds and materials are looked up directly in the physics interface, while the other
 * three are searched for by name in a world linked beforehand. The body and geometry setters pass
 * values through the guards at the top before the physics object sees them, and their getters copy
 * the object's state into cached members. What a geometry's scale means depends on its type
 * number, which is asked for on each read and write. The geometry component also passes contacts
 * on to its parent actor and leaves the general collider's list when destroyed.
 */
#include "logic/components/PhysicsShapeComponents.h"

#include "logic/LogicManager.h"

#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/PhysicsCollisionGroup.h>
#include <TorvaneApi/PhysicsDynamicShape.h>
#include <TorvaneApi/PhysicsStaticShape.h>

namespace Axilane
{

namespace
{

// The geometry kinds whose dimensions the scale stands for.
const int kBoxGeometry = 1;
const int kSphereGeometry = 2;
const int kCapsuleGeometry = 3;
// These numbers are compared with what GetType answers, so they must agree with the physics
// module's numbering. A type not named here, such as 4, falls to the default cases of GetScale and
// SetScale.
const int kCylinderGeometry = 7;

/// Positions and rotations from scripts reach ODE, which takes no NaN.
void CheckPlacement(const TorvaneMath::CVector3& value, const char* function)
{
    // Each part is checked by itself, since one bad part is enough to spoil the vector. The
    // function argument carries the calling setter's name to the guard.
    Core::ValueGuard::CheckFinite(value.x, function);
    Core::ValueGuard::CheckFinite(value.y, function);
    Core::ValueGuard::CheckFinite(value.z, function);
}

void CheckRotation(const TorvaneMath::CQuaternion& value, const char* function)
{
    // The guard takes w first. All four are plain floats, so a swapped order would still compile.
    Core::ValueGuard::CheckQuaternion(value.w, value.x, value.y, value.z, function);
}

/// A dimension ODE takes: finite and not negative.
float Dimension(float value, const char* function)
{
    // Handing the checked value back lets a call stand directly in a setter's argument list. Zero
    // passes, as it is not negative.
    return Core::ValueGuard::CheckFinite(value, function, Core::ValueGuard::NotNegative());
}

}

// ---- CComponentWorld ---------------------------------------------------------------

const Core::CPropertyTable& CComponentWorld::ClassProperties()
{
    // A world is not searched for inside another world, so there is no "World" row and PhysicsLink
    // asks the interface itself.
    static const Core::CPropertyTable table =
        PhysicsLink(CommonRows(Rows("CComponentWorld", ".\\ComponentWorld"), kNotPlaceable), "Object",
                    Core::CPT_WORLD, "The world, by name", &TorvaneApi::IPhysicsInterface::WorldGet)
            .Build();
    return table;
}

// ---- CComponentPhysicsMaterial -----------------------------------------------------

const Core::CPropertyTable& CComponentPhysicsMaterial::ClassProperties()
{
    // Stock materials belong to the interface rather than to a world, so this kind needs no world
    // link either.
    static const Core::CPropertyTable table =
        PhysicsLink(CommonRows(Rows("CComponentPhysicsMaterial", ".\\ComponentPhysicsMaterial"), kNotPlaceable),
                    "Object", Core::CPT_PHYSICSMATERIAL, "The material, by name in the stock",
                    &TorvaneApi::IPhysicsInterface::MaterialGetFromStock)
            .Build();
    return table;
}

// ---- CComponentBody ----------------------------------------------------------------

const Core::CPropertyTable& CComponentBody::ClassProperties()
{
    // Read this from the inside out: Access gives "Automatic_update" a getter and a setter that
    // convert between text and bool, then "World" and "Object" are added. "Object" has to be set
    // after "World", because its text changes nothing while no world is linked.
    static const Core::CPropertyTable table =
        WorldObjectLink(
            WorldLink(CommonRows(Rows("CComponentBody", ".\\ComponentBody"), kPlaceable)
                          .Access("Automatic_update",
                                  [](CComponentBody& c) {
                                      return Core::PropertyText::FromBool(c.GetAutomaticUpdate());
                                  },
                                  [](CComponentBody& c, const std::string& text) {
                                      c.SetAutomaticUpdate(Core::PropertyText::ToBool(text));
                                  }),
                      "The world the body is found in", &CComponentBody::world),
            Core::CPT_BODY, "The body, by name in the world", &CComponentBody::world,
            &TorvaneApi::IWorld::GetDynamicShape)
            .Build();
    return table;
}

TorvaneMath::CVector3& CComponentBody::GetPosition()
{
    // The simulation moves the body between calls, so the position is asked for again each time
    // rather than taken from the cache.
    return Refreshed(position, [](TorvaneApi::IDynamicShape& body) { return body.GetPosition(); });
}

TorvaneMath::CQuaternion& CComponentBody::GetOrientation()
{
    return Refreshed(orientation, [](TorvaneApi::IDynamicShape& body) { return body.GetOrientation(); });
}

TorvaneMath::CVector3& CComponentBody::GetScale()
{
    // Reset on each call because the caller gets a reference it can write through: a (2, 2, 2)
    // left there by one caller is gone at the next read.
    scale = TorvaneMath::CVector3(1, 1, 1);
    return scale;
}

void CComponentBody::SetPosition(const TorvaneMath::CVector3& value)
{
    // The check comes before anything is stored or forwarded, whether or not a body is linked. If
    // the guard throws, cache and body both keep their old position.
    CheckPlacement(value, "CComponentBody::SetPosition");
    Forwarded(position, value, [](TorvaneApi::IDynamicShape& body, const TorvaneMath::CVector3& v) {
        body.SetPosition(v);
    });
}

void CComponentBody::SetOrientation(const TorvaneMath::CQuaternion& value)
{
    // Guarded first for the same reason as in SetPosition: a refused rotation must reach neither
    // the cache nor the body.
    CheckRotation(value, "CComponentBody::SetOrientation");
    Forwarded(orientation, value, [](TorvaneApi::IDynamicShape& body, const TorvaneMath::CQuaternion& q) {
        body.SetOrientation(q);
    });
}

// ---- CComponentGeometry ------------------------------------------------------------

CComponentGeometry::~CComponentGeometry()
{
    // Registered or not, and by whichever road: the list must not keep a
    // freed component for the next contact to call.
    CLogicManager::GetInstance()->GeometryComponentUnregisterFromGeneralCollider(this);
}

const Core::CPropertyTable& CComponentGeometry::ClassProperties()
{
    // The flag's row is added before "World" and "Object", and its default option 0 is "False",
    // the first of the two listed. As with a body, the world must be linked before the geometry's
    // name can be looked up.
    static const Core::CPropertyTable table =
        WorldObjectLink(
            WorldLink(CommonRows(Rows("CComponentGeometry", ".\\ComponentGeometry"), kPlaceable)
                          .Linked(
                              "Accept_general_collider_callback", Core::CPT_BOOL, Core::CPropertyTable::READ_ONLY,
                              "Listed with the general collider (registering is the logic interface's)",
                              [](CComponentGeometry& c) {
                                  return Core::PropertyText::FromBool(c.GetAcceptGeneralColliderCallback());
                              },
                              [](CComponentGeometry& c, const std::string& text) {
                                  c.SetAcceptGeneralColliderCallback(Core::PropertyText::ToBool(text));
                              })
                          .Options({"False", "True"})
                          .DefaultOption(0),
                      "The world the geometry is found in", &CComponentGeometry::world),
            Core::CPT_GEOMETRY, "The geometry, by name in the world", &CComponentGeometry::world,
            &TorvaneApi::IWorld::GetStaticShape)
            .Build();
    return table;
}

TorvaneMath::CVector3& CComponentGeometry::GetPosition()
{
    return Refreshed(position, [](TorvaneApi::IStaticShape& geometry) { return geometry.GetPosition(); });
}

TorvaneMath::CQuaternion& CComponentGeometry::GetOrientation()
{
    return Refreshed(orientation, [](TorvaneApi::IStaticShape& geometry) { return geometry.GetOrientation(); });
}

TorvaneMath::CVector3& CComponentGeometry::GetScale()
{
    // Read once: the geometry may go between a test and its use.
    TorvaneApi::IStaticShape* geometry = componentObject.Get();
    // With no geometry there is no type to ask for, so the cached scale goes back unchanged.
    if (geometry == nullptr)
        return scale;
    switch (geometry->GetType())
    {
    // A box fills all three parts; the other kinds write just the parts they use and leave the
    // rest as cached. From a cached (1, 1, 1), a sphere of radius 2 gives (2, 1, 1), and a capsule
    // of length 3 and radius 0.5 gives (3, 0.5, 1).
    case kBoxGeometry: scale = geometry->BoxGeometryGetSize(); break;
    case kSphereGeometry: scale.x = geometry->SphereGeometryGetRadius(); break;
    // Length goes to x and radius to y, as in SetScale. Both places must change together, or a
    // scale read and written back would alter the shape.
    case kCapsuleGeometry:
        scale.x = geometry->CapsuleGeometryGetLength();
        scale.y = geometry->CapsuleGeometryGetRadius();
        break;
    case kCylinderGeometry:
        scale.x = geometry->CylinderGeometryGetLength();
        scale.y = geometry->CylinderGeometryGetRadius();
        break;
    default: break;   // the other kinds have no dimensions a scale stands for
    }
    return scale;
}

void CComponentGeometry::SetPosition(const TorvaneMath::CVector3& value)
{
    // Guarded ahead of Forwarded, so a value the guard refuses by throwing never gets to the
    // geometry.
    CheckPlacement(value, "CComponentGeometry::SetPosition");
    Forwarded(position, value, [](TorvaneApi::IStaticShape& geometry, const TorvaneMath::CVector3& v) {
        geometry.SetPosition(v);
    });
}

void CComponentGeometry::SetOrientation(const TorvaneMath::CQuaternion& value)
{
    CheckRotation(value, "CComponentGeometry::SetOrientation");
    Forwarded(orientation, value, [](TorvaneApi::IStaticShape& geometry, const TorvaneMath::CQuaternion& q) {
        geometry.SetOrientation(q);
    });
}

void CComponentGeometry::SetScale(const TorvaneMath::CVector3& value)
{
    TorvaneApi::IStaticShape* geometry = componentObject.Get();
    // Without a geometry the value has no meaning to apply, and it is not cached for a geometry
    // linked later.
    if (geometry == nullptr)
        return;
    const char* function = "CComponentGeometry::SetScale";
    switch (geometry->GetType())
    {
    // The arguments are evaluated before the call, so all three dimensions have passed the guard
    // by the time the box changes.
    case kBoxGeometry:
        geometry->BoxGeometrySetSize(TorvaneMath::CVector3(Dimension(value.x, function), Dimension(value.y, function),
                                                           Dimension(value.z, function)));
        break;
    // Only x counts for a sphere: (2, 5, 7) gives radius 2.
    case kSphereGeometry: geometry->SphereGeometrySetRadius(Dimension(value.x, function)); break;
    case kCapsuleGeometry:
    {
        // Both values are checked before either is set. Were the length set first, a radius on
        // which the guard throws would leave the capsule half changed.
        const float length = Dimension(value.x, function);
        const float radius = Dimension(value.y, function);
        geometry->CapsuleGeometrySetLength(length);
        geometry->CapsuleGeometrySetRadius(radius);
        break;
    }
    case kCylinderGeometry:
    {
        // Same mapping and same order as for the capsule: (4, 1, 9) gives length 4 and radius 1,
        // and the 9 is not used.
        const float length = Dimension(value.x, function);
        const float radius = Dimension(value.y, function);
        geometry->CylinderGeometrySetLength(length);
        geometry->CylinderGeometrySetRadius(radius);
        break;
    }
    // Types without a scale ignore the call, matching GetScale, which leaves the cached value
    // alone for them.
    default: break;
    }
}

void CComponentGeometry::GeneralColliderCallback(TorvaneApi::IContact* contact,
                                                 TorvaneApi::IComponentStaticShape* other)
{
    // The parent is read once and tested, since a component without an actor has nobody to pass
    // the contact to.
    if (TorvaneApi::IActor* actor = GetParentActor())
        actor->ForwardToParents(contact, this, other);
}

// ---- CComponentSpace ---------------------------------------------------------------

const Core::CPropertyTable& CComponentSpace::ClassProperties()
{
    // The group is looked up like a body or a geometry, but the kind is not placeable and forwards
    // no transform to it.
    static const Core::CPropertyTable table =
        WorldObjectLink(WorldLink(CommonRows(Rows("CComponentSpace", ".\\ComponentSpace"), kNotPlaceable),
                                  "The world the group is found in", &CComponentSpace::world),
                        Core::CPT_SPACE, "The collision group, by name in the world", &CComponentSpace::world,
                        &TorvaneApi::IWorld::GetCollisionGroup)
            .Build();
    return table;
}

// ---- registration ------------------------------------------------------------------

void AddPhysicsShapeComponents(SceneComponentCreators& creators)
{
    // Several keys differ from the class they create: "DynamicShape" makes a CComponentBody,
    // "StaticShape" a CComponentGeometry and "CollisionGroup" a CComponentSpace. Search by the
    // key, not the class name, when tracing where a component comes from.
    creators["World"] = &CreateSceneComponent<CComponentWorld>;
    creators["PhysicsMaterial"] = &CreateSceneComponent<CComponentPhysicsMaterial>;
    creators["DynamicShape"] = &CreateSceneComponent<CComponentBody>;
    creators["StaticShape"] = &CreateSceneComponent<CComponentGeometry>;
    creators["CollisionGroup"] = &CreateSceneComponent<CComponentSpace>;
}

}
