#ifndef TORVANEAPI_PHYSICSSTATICSHAPE_H
#define TORVANEAPI_PHYSICSSTATICSHAPE_H

// A collision geometry of a physics world as other modules and scripts see it.

#include <TorvaneApi/PhysicsTypes.h>

#include <Core/Base.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>

#include <string>
#include <vector>

namespace Kinetar
{
class CPhysicalMaterial;
}

namespace TorvaneApi
{

/// A geometry (object type 37); may carry the text property "Node_link".
/// Its name is Core::CBase's SetName/GetName: the API name only, the world
/// keeps the name the shape was created with.
class IStaticShape : public Core::CBase
{
public:
    /// The world the shape was created in.
    virtual IWorld* GetParentWorld() = 0;
    /// Makes the material's record the shape's material and applies its
    /// collision bitfields and contact values (material must not be null).
    virtual void SetMaterial(IPhysicsMaterial* material) = 0;
    /// The material's API object, or null when the shape has none.
    virtual IPhysicsMaterial* GetMaterial() = 0;
    /// Attaches the shape to the body so that it moves with it (not null).
    virtual void SetDynamicShape(IDynamicShape* body) = 0;
    /// The body the shape moves with, or null.
    virtual IDynamicShape* GetDynamicShape() = 0;
    /// The shape's position on its body.
    virtual void SetOffsetPosition(const TorvaneMath::CVector3& position) = 0;
    /// Places the shape on its body so that it ends at this world position.
    virtual void SetWorldOffsetPosition(const TorvaneMath::CVector3& position) = 0;
    /// The shape's orientation on its body.
    virtual void SetOffsetQuaternion(const TorvaneMath::CQuaternion& orientation) = 0;
    /// Turns the shape on its body so that it ends with this world orientation.
    virtual void SetWorldOffsetQuaternion(const TorvaneMath::CQuaternion& orientation) = 0;
    /// The shape's position on its body.
    virtual TorvaneMath::CVector3 GetOffsetPosition() = 0;
    /// The shape's orientation on its body.
    virtual TorvaneMath::CQuaternion GetOffsetQuaternion() = 0;
    /// Whether the shape sits away from its body's origin.
    virtual bool IsOffset() = 0;
    /// Puts the shape back at its body's origin.
    virtual void ClearOffset() = 0;
    /// Places the shape (nothing for a plane, which has no place).
    virtual void SetPosition(const TorvaneMath::CVector3& position) = 0;
    /// Turns the shape (nothing for a plane).
    virtual void SetOrientation(const TorvaneMath::CQuaternion& orientation) = 0;
    /// The shape's position (zero for a plane).
    virtual TorvaneMath::CVector3 GetPosition() = 0;
    /// The shape's orientation (identity for a plane).
    virtual TorvaneMath::CQuaternion GetOrientation() = 0;
    /// The collision group holding the shape, or null.
    virtual ICollisionGroup* GetCollisionGroup() = 0;
    /// The world that holds the geometry, or null.
    virtual IWorld* GetWorld() = 0;
    /// Takes part in collisions again.
    virtual void Enable() = 0;
    /// Takes no part in collisions until enabled.
    virtual void Disable() = 0;
    /// Whether the shape takes part in collisions.
    virtual bool IsEnabled() = 0;
    /// The kind code (0 plane, 1 box, 2 sphere, 3 capsule, 4 trimesh,
    /// 5 composite, 6 ray, 7 cylinder, 8 terrain, 9 convex).
    virtual int GetType() = 0;
    /// The categories the shape belongs to.
    virtual void SetCategoryBitfield(unsigned long bits) = 0;
    /// The categories the shape collides with.
    virtual void SetCollisionBitfield(unsigned long bits) = 0;
    /// The categories the shape belongs to.
    virtual unsigned long GetCategoryBitfield() = 0;
    /// The categories the shape collides with.
    virtual unsigned long GetCollisionBitfield() = 0;
    /// The most contacts one collision of the shape produces.
    virtual void SetMaxContacts(unsigned int count) = 0;
    /// The most contacts one collision of the shape produces.
    virtual unsigned int GetMaxContacts() = 0;
    /// The most contacts the shape has produced in one collision.
    virtual unsigned int GetContactHighWaterMark() = 0;
    /// Points the shape at a material record and changes nothing else.
    virtual void SetPhysicalMaterial(Kinetar::CPhysicalMaterial* material) = 0;
    /// The material record, or null.
    virtual Kinetar::CPhysicalMaterial* GetPhysicalMaterial() = 0;
    /// Friction of the material record (shared with every shape using it).
    virtual void SetFriction(float value) = 0;
    /// Friction of the material record; 0 without material.
    virtual float GetFriction() = 0;
    /// Bounciness of the material record.
    virtual void SetBounciness(float value) = 0;
    /// Bounciness of the material record; 0 without material.
    virtual float GetBounciness() = 0;
    /// Error reduction of the material record.
    virtual void SetERP(float value) = 0;
    /// Error reduction of the material record; 0 without material.
    virtual float GetERP() = 0;
    /// Constraint force mixing of the material record.
    virtual void SetCFM(float value) = 0;
    /// Constraint force mixing of the material record; 0 without material.
    virtual float GetCFM() = 0;
    /// Keeps a number with the geometry (the logic module's collider position).
    virtual void SetId(float id) = 0;
    /// The number last given to SetId.
    virtual float GetId() = 0;
    /// Density of the material record.
    virtual void SetDensity(float value) = 0;
    /// Density of the material record; 0 without material.
    virtual float GetDensity() = 0;
    /// Shows the shape's debug outline.
    virtual void CreateDebugObject() = 0;
    /// Shows the debug outline as selected.
    virtual void MarkObjectAsSelected() = 0;
    /// Shows the debug outline as not selected.
    virtual void RevertSelectedObject() = 0;
    /// Removes the debug outline.
    virtual void DestroyDebugObject() = 0;

    // Kind operations: on a shape of another kind a setter does nothing and
    // a getter answers 0 or the zero vector.

    /// Sphere: the radius.
    virtual void SphereGeometrySetRadius(float radius) = 0;
    /// Sphere: the radius.
    virtual float SphereGeometryGetRadius() = 0;
    /// Sphere: how deep the point lies inside (negative: outside).
    virtual float SphereGetPointDepth(const TorvaneMath::CVector3& point) = 0;
    /// Box: the size.
    virtual void BoxGeometrySetSize(const TorvaneMath::CVector3& size) = 0;
    /// Box: the size.
    virtual TorvaneMath::CVector3 BoxGeometryGetSize() = 0;
    /// Box: how deep the point lies inside.
    virtual float BoxGetPointDepth(const TorvaneMath::CVector3& point) = 0;
    /// Plane: the normal and the distance.
    virtual void PlaneGeometrySetDefinition(const TorvaneMath::CVector3& normal, float distance) = 0;
    /// Plane: the normal.
    virtual TorvaneMath::CVector3 PlaneGeometryGetDirection() = 0;
    /// Plane: the distance.
    virtual float PlaneGeometryGetDistance() = 0;
    /// Plane: how deep the point lies behind the plane.
    virtual float PlaneGetPointDepth(const TorvaneMath::CVector3& point) = 0;
    /// Capsule: the radius (the length stays).
    virtual void CapsuleGeometrySetRadius(float radius) = 0;
    /// Capsule: the length (the radius stays).
    virtual void CapsuleGeometrySetLength(float length) = 0;
    /// Capsule: the radius.
    virtual float CapsuleGeometryGetRadius() = 0;
    /// Capsule: the length.
    virtual float CapsuleGeometryGetLength() = 0;
    /// Capsule: how deep the point lies inside.
    virtual float CapsuleGetPointDepth(const TorvaneMath::CVector3& point) = 0;
    /// Cylinder: the radius (the length stays).
    virtual void CylinderGeometrySetRadius(float radius) = 0;
    /// Cylinder: the length (the radius stays).
    virtual void CylinderGeometrySetLength(float length) = 0;
    /// Cylinder: the radius.
    virtual float CylinderGeometryGetRadius() = 0;
    /// Cylinder: the length.
    virtual float CylinderGeometryGetLength() = 0;
    /// Cylinder: how deep the point lies inside.
    virtual float CylinderGetPointDepth(const TorvaneMath::CVector3& point) = 0;
    /// Ray: the start (the direction stays).
    virtual void RayGeometrySetStart(const TorvaneMath::CVector3& start) = 0;
    /// Ray: the direction (the start stays).
    virtual void RayGeometrySetDirection(const TorvaneMath::CVector3& direction) = 0;
    /// Ray: the length.
    virtual void RayGeometrySetLength(float length) = 0;
    /// Ray: the start.
    virtual TorvaneMath::CVector3 RayGeometryGetStart() = 0;
    /// Ray: the direction.
    virtual TorvaneMath::CVector3 RayGeometryGetDirection() = 0;
    /// Ray: the length.
    virtual float RayGeometryGetLength() = 0;
    /// Terrain: the height under the point.
    virtual float TerrainGeometryGetHeightAt(const TorvaneMath::CVector3& point) = 0;
    /// Terrain: how deep the point lies under the surface.
    virtual float TerrainGetPointDepth(const TorvaneMath::CVector3& point) = 0;

    /// The flags the trigger collision test reads.
    virtual void SetTriggerFlags(int flags) = 0;
    /// The flags the trigger collision test reads.
    virtual int GetTriggerFlags() = 0;
    /// The shape that encapsulates this one.
    virtual void SetEncapsulator(IStaticShape* shape) = 0;
    /// The shape that encapsulates this one, or null.
    virtual IStaticShape* GetEncapsulator() = 0;
};

}

#endif
