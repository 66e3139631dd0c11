#ifndef KINETAR_API_GEOMETRY_H
#define KINETAR_API_GEOMETRY_H

// The API object of one static collision shape. A thin view: almost every
// value is read live from the wrapped geometry and every operation goes to
// it. The geometry owns this object through its back link and releases it
// when it is destroyed, so the pointer held here is always valid.

#include <TorvaneApi/Physics.h>

#include <Core/PropertyTable.h>

#include <string>

namespace Kinetar
{
namespace Ode
{
class CGeometry;
}
}

namespace TorvaneApi
{

class CPhysicsAPIInterface;
class CWorld;
class IGraphicsInterface;

/// A static shape (object type 37): the geometry's pose, filters, material
/// and kind values, and its property table.
class CGeometry : public IStaticShape
{
public:
    /// Wraps geometry, made in world (not owned, may be null in tests).
    CGeometry(Kinetar::Ode::CGeometry* theGeometry, CWorld* theWorld);
    /// Touches nothing: the geometry is being destroyed.
    ~CGeometry() override = default;
    CGeometry(const CGeometry&) = delete;
    CGeometry& operator=(const CGeometry&) = delete;

    /// The class's property table for a geometry of ODE class odeClass (each
    /// kind shows its own size collections).
    static const Core::CPropertyTable& ClassProperties(int odeClass);

    /// The wrapped geometry.
    Kinetar::Ode::CGeometry* GetGeometry() const { return geometry; }
    /// The world API object the shape was made in.
    CWorld* GetWorldObject() const { return world; }

    // ---- Core::CBase --------------------------------------------------------
    /// Deletes this object (the geometry's link is the only owner).
    void ReleaseApiObject() override;
    /// The API name (empty until SetName).
    std::string& GetName() override { return objectName; }
    /// A new shape of the same kind, place and material, of unit size, in
    /// base (a collision group) or this shape's own group.
    Core::CBase* Clone(const std::string& name, Core::CBase* base) override;

    // ---- IStaticShape -------------------------------------------------------
    /// The world the shape was made in.
    IWorld* GetParentWorld() override;
    /// Installs the material's record, its bitfields and its contact values.
    void SetMaterial(IPhysicsMaterial* material) override;
    /// The material record's API object (made on first need), or null.
    IPhysicsMaterial* GetMaterial() override;
    /// Attaches the geometry to the body.
    void SetDynamicShape(IDynamicShape* body) override;
    /// The API object of the body, or null.
    IDynamicShape* GetDynamicShape() override;
    /// The position on the body (nothing without a body).
    void SetOffsetPosition(const TorvaneMath::CVector3& position) override;
    /// The position on the body given in world coordinates.
    void SetWorldOffsetPosition(const TorvaneMath::CVector3& position) override;
    /// The orientation on the body (nothing without a body).
    void SetOffsetQuaternion(const TorvaneMath::CQuaternion& orientation) override;
    /// The orientation on the body given in world coordinates.
    void SetWorldOffsetQuaternion(const TorvaneMath::CQuaternion& orientation) override;
    /// The position on the body.
    TorvaneMath::CVector3 GetOffsetPosition() override;
    /// The orientation on the body.
    TorvaneMath::CQuaternion GetOffsetQuaternion() override;
    /// Whether the shape sits away from its body's origin.
    bool IsOffset() override;
    /// Puts the shape back at its body's origin.
    void ClearOffset() override;
    /// Places the shape (planes have no place).
    void SetPosition(const TorvaneMath::CVector3& position) override;
    /// Turns the shape (planes have no orientation).
    void SetOrientation(const TorvaneMath::CQuaternion& orientation) override;
    /// The position; zero for a plane.
    TorvaneMath::CVector3 GetPosition() override;
    /// The orientation; identity for a plane.
    TorvaneMath::CQuaternion GetOrientation() override;
    /// The linked API object of the space holding the geometry, or null.
    ICollisionGroup* GetCollisionGroup() override;
    /// The world the shape was made in.
    IWorld* GetWorld() override;
    /// Takes part in collisions again.
    void Enable() override;
    /// Takes no part in collisions.
    void Disable() override;
    /// Whether the geometry takes part in collisions.
    bool IsEnabled() override;
    /// The kind code of the geometry's class.
    int GetType() override;
    /// The categories the geometry belongs to.
    void SetCategoryBitfield(unsigned long bits) override;
    /// The categories the geometry collides with.
    void SetCollisionBitfield(unsigned long bits) override;
    /// The categories the geometry belongs to.
    unsigned long GetCategoryBitfield() override;
    /// The categories the geometry collides with.
    unsigned long GetCollisionBitfield() override;
    /// The most contacts per collision.
    void SetMaxContacts(unsigned int count) override;
    /// The most contacts per collision.
    unsigned int GetMaxContacts() override;
    /// Always 0: the contact count is not tracked per geometry.
    unsigned int GetContactHighWaterMark() override;
    /// Points the geometry at a record; nothing else changes.
    void SetPhysicalMaterial(Kinetar::CPhysicalMaterial* material) override;
    /// The geometry's record, or null.
    Kinetar::CPhysicalMaterial* GetPhysicalMaterial() override;
    /// Friction of the shared record.
    void SetFriction(float value) override;
    /// Friction of the shared record; 0 without one.
    float GetFriction() override;
    /// Bounciness of the shared record.
    void SetBounciness(float value) override;
    /// Bounciness of the shared record; 0 without one.
    float GetBounciness() override;
    /// ERP of the shared record.
    void SetERP(float value) override;
    /// ERP of the shared record; 0 without one.
    float GetERP() override;
    /// CFM of the shared record.
    void SetCFM(float value) override;
    /// CFM of the shared record; 0 without one.
    float GetCFM() override;
    /// Keeps a number with this shape (not in the shared record: shapes
    /// sharing a material need numbers of their own).
    void SetId(float id) override;
    /// The number last given to SetId (0 at first).
    float GetId() override;
    /// Density of the shared record.
    void SetDensity(float value) override;
    /// Density of the shared record; 0 without one.
    float GetDensity() override;
    /// Gives the shape an outline in its world's debug display.
    void CreateDebugObject() override;
    /// Draws the shape's outline in the selected colour.
    void MarkObjectAsSelected() override;
    /// Draws the shape's outline in the plain colour again.
    void RevertSelectedObject() override;
    /// Removes the shape's outline.
    void DestroyDebugObject() override;

    /// Sphere radius.
    void SphereGeometrySetRadius(float radius) override;
    /// Sphere radius.
    float SphereGeometryGetRadius() override;
    /// Depth of a point in the sphere.
    float SphereGetPointDepth(const TorvaneMath::CVector3& point) override;
    /// Box size.
    void BoxGeometrySetSize(const TorvaneMath::CVector3& size) override;
    /// Box size.
    TorvaneMath::CVector3 BoxGeometryGetSize() override;
    /// Depth of a point in the box.
    float BoxGetPointDepth(const TorvaneMath::CVector3& point) override;
    /// Plane normal and distance.
    void PlaneGeometrySetDefinition(const TorvaneMath::CVector3& normal, float distance) override;
    /// Plane normal.
    TorvaneMath::CVector3 PlaneGeometryGetDirection() override;
    /// Plane distance.
    float PlaneGeometryGetDistance() override;
    /// Depth of a point behind the plane.
    float PlaneGetPointDepth(const TorvaneMath::CVector3& point) override;
    /// Capsule radius.
    void CapsuleGeometrySetRadius(float radius) override;
    /// Capsule length.
    void CapsuleGeometrySetLength(float length) override;
    /// Capsule radius.
    float CapsuleGeometryGetRadius() override;
    /// Capsule length.
    float CapsuleGeometryGetLength() override;
    /// Depth of a point in the capsule.
    float CapsuleGetPointDepth(const TorvaneMath::CVector3& point) override;
    /// Cylinder radius.
    void CylinderGeometrySetRadius(float radius) override;
    /// Cylinder length.
    void CylinderGeometrySetLength(float length) override;
    /// Cylinder radius.
    float CylinderGeometryGetRadius() override;
    /// Cylinder length.
    float CylinderGeometryGetLength() override;
    /// Depth of a point in the cylinder.
    float CylinderGetPointDepth(const TorvaneMath::CVector3& point) override;
    /// Ray start.
    void RayGeometrySetStart(const TorvaneMath::CVector3& start) override;
    /// Ray direction.
    void RayGeometrySetDirection(const TorvaneMath::CVector3& direction) override;
    /// Ray length.
    void RayGeometrySetLength(float length) override;
    /// Ray start.
    TorvaneMath::CVector3 RayGeometryGetStart() override;
    /// Ray direction.
    TorvaneMath::CVector3 RayGeometryGetDirection() override;
    /// Ray length.
    float RayGeometryGetLength() override;
    /// Terrain height under a point.
    float TerrainGeometryGetHeightAt(const TorvaneMath::CVector3& point) override;
    /// Depth of a point under the terrain.
    float TerrainGetPointDepth(const TorvaneMath::CVector3& point) override;
    /// The trigger flags.
    void SetTriggerFlags(int flags) override;
    /// The trigger flags.
    int GetTriggerFlags() override;
    /// Nothing: this module builds no composite shapes to encapsulate others.
    void SetEncapsulator(IStaticShape* shape) override;
    /// Null: no shape is ever encapsulated.
    IStaticShape* GetEncapsulator() override;

protected:
    /// The table of the wrapped geometry's kind.
    const Core::CPropertyTable* GetClassPropertyTable() const override;

private:
    class CRows;

    /// Whether the geometry moves with a body.
    bool HasBody() const;
    /// Whether ODE gives the geometry a pose (an infinite plane has none).
    bool IsPlaceable() const;
    /// The registered name of the body the geometry moves with; empty for none.
    std::string BodyName() const;
    /// The API object of the space holding the geometry; null when none.
    Core::CBase* SpaceObject() const;
    /// The name of that API object; empty without one.
    std::string CollisionGroupName() const;
    /// read(material) of the shape's material object, "0" without one.
    template <class Read>
    std::string MaterialText(Read read)
    {
        IPhysicsMaterial* material = GetMaterial();
        return material != nullptr ? read(*material) : std::string("0");
    }
    /// Makes the stock's material of that name the shape's; unknown names change nothing.
    void InstallStockMaterial(const std::string& name);
    /// The facade that made the shape's world; null in tests.
    CPhysicsAPIInterface* Facade() const;
    /// The graphics module's interface; null when headless.
    IGraphicsInterface* Graphics() const;
    /// Sets the node's two static-shape link rows (no node or no graphics: nothing).
    void WriteNodeLinks(const std::string& node, const std::string& shapeName, const std::string& worldName);
    /// The "Node_link" write: unlinks the old node, links the new one.
    void LinkNode(const std::string& node);
    /// A unit-sized shape of this kind, place and material.
    IStaticShape* CloneShape(const std::string& name, ICollisionGroup* group);
    /// The triangle-mesh copy from "Mesh_template"; null when that mesh is not loaded.
    IStaticShape* CloneTrimesh(const std::string& name, ICollisionGroup* group);

    Kinetar::Ode::CGeometry* geometry;   ///< owns this object through its back link
    CWorld* world;                       ///< not owned
    std::string nodeLink;                ///< scene node shown with the shape; empty for none
    float id = 0.0f;                     ///< the caller's number (SetId), kept per shape
};

}

#endif
