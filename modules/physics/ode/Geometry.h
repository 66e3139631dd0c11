#ifndef KINETAR_ODE_GEOMETRY_H
#define KINETAR_ODE_GEOMETRY_H

// The base of every collision geometry: owns one ODE geometry (dGeomID) and
// is found back from it (dGeomGetData gives the CGeometry*).
//
// Capsules and cylinders stand along local Y (the axis their masses use in
// CBody), while ODE lays them along local Z: such a kind turns its ODE
// geometry by a fixed "axis turn" that the pose and offset calls here hide.
// A geometry without a body bakes the turn into its own orientation (ODE
// allows offsets only on a body); on a body the turn is an offset.
//
// A CGeometry owns its ODE geometry: a space holding geometries made here
// must not clean them up itself.

#include "physics/ode/ApiLink.h"
#include "physics/ode/DebugObject.h"

#include <ode/ode.h>

#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <cstdint>
#include <memory>
#include <set>
#include <variant>
#include <vector>

namespace Core
{
class IBaseApiInterface;
}

namespace Kinetar
{
class CPhysicalMaterial;
class CRay_;
class CTrigger_;

namespace Ode
{
class CBody;
class ICollisionListener;

/// A collision geometry: pose, body, collision filters and the links the
/// physics module keeps on it.
class CGeometry
{
public:
    /// ODE's class numbers of the kinds made here.
    enum EClass
    {
        SPHERE = dSphereClass,
        BOX = dBoxClass,
        CAPSULE = dCapsuleClass,
        CYLINDER = dCylinderClass,
        PLANE = dPlaneClass,
        RAY = dRayClass,
        CONVEX = dConvexClass,
        TRIANGLE_MESH = dTriMeshClass,
        HEIGHTFIELD = dHeightfieldClass
    };

    /// The material field: a shape's material or, on a ray's geometry, the
    /// ray it belongs to (a ray counts as having no material).
    using MaterialField = std::variant<CPhysicalMaterial*, CRay_*>;

    virtual ~CGeometry();
    CGeometry(const CGeometry&) = delete;
    CGeometry& operator=(const CGeometry&) = delete;

    /// The geometry of an ODE geometry made here; null for other ids.
    static CGeometry* FromId(dGeomID id);

    /// The ODE geometry.
    dGeomID GetId() const { return id; }
    /// ODE's class number (EClass).
    int GetClass() const { return dGeomGetClass(id); }

    /// Places the geometry (moves its body when it has one).
    void SetPosition(const Ogre::Vector3& position);
    /// The geometry's position.
    Ogre::Vector3 GetPosition() const;
    /// Turns the geometry (turns its body when it has one).
    void SetOrientation(const Ogre::Quaternion& orientation);
    /// The geometry's orientation.
    Ogre::Quaternion GetOrientation() const;

    /// Attaches the geometry to a body (null: detaches it; it keeps its pose).
    void SetBody(CBody* body);
    /// The body the geometry moves with; null when none.
    CBody* GetBody() const { return body; }

    /// Takes part in collisions again.
    void Enable() { dGeomEnable(id); }
    /// Takes no part in collisions until enabled.
    void Disable() { dGeomDisable(id); }
    /// Whether the geometry takes part in collisions.
    bool IsEnabled() const { return dGeomIsEnabled(id) != 0; }

    /// The categories the geometry belongs to.
    void SetCategoryBits(std::uint32_t bits) { dGeomSetCategoryBits(id, bits); }
    /// The categories the geometry belongs to.
    std::uint32_t GetCategoryBits() const { return static_cast<std::uint32_t>(dGeomGetCategoryBits(id)); }
    /// The categories the geometry collides with.
    void SetCollideBits(std::uint32_t bits) { dGeomSetCollideBits(id, bits); }
    /// The categories the geometry collides with.
    std::uint32_t GetCollideBits() const { return static_cast<std::uint32_t>(dGeomGetCollideBits(id)); }

    /// The most contacts one collision of this geometry produces (at least 1).
    void SetMaxContacts(unsigned int count) { maxContacts = count == 0 ? 1 : count; }
    /// The most contacts one collision of this geometry produces.
    unsigned int GetMaxContacts() const { return maxContacts; }

    /// The geometry's position on its body (needs a body).
    void SetOffsetPosition(const Ogre::Vector3& position);
    /// The geometry's position on its body.
    Ogre::Vector3 GetOffsetPosition() const;
    /// The geometry's orientation on its body (needs a body).
    void SetOffsetOrientation(const Ogre::Quaternion& orientation);
    /// The geometry's orientation on its body (identity without a body).
    Ogre::Quaternion GetOffsetOrientation() const;
    /// Puts the geometry back at its body's origin.
    void ClearOffset();

    /// The space holding the geometry; null when none.
    dSpaceID GetSpace() const { return dGeomGetSpace(id); }

    /// Collides with another geometry as a world's collision pass does: every
    /// contact found goes to the listener, and those it accepts become
    /// contact joints of the world of the geometries' bodies. Returns the
    /// number found. Holds the process's collision lock.
    int Collide(CGeometry& other, ICollisionListener& listener);

    /// The API object wrapping the geometry; null when none.
    Core::IBaseApiInterface* GetApiLink() const { return apiLink.Get(); }
    /// Links the API object wrapping the geometry; owned: released with it.
    void SetApiLink(Core::IBaseApiInterface* link) { apiLink.Set(link); }

    /// The shape's material (null for none and for a ray's geometry).
    CPhysicalMaterial* GetMaterial() const;
    /// Makes the field hold a shape's material.
    void SetMaterial(CPhysicalMaterial* material) { materialField = material; }
    /// The ray owning this geometry; null unless the field holds a ray.
    CRay_* GetRay() const;
    /// Makes the field hold the ray owning this geometry.
    void SetRay(CRay_* ray) { materialField = ray; }

    /// The trigger this geometry belongs to; null when none.
    CTrigger_* GetTrigger() const { return trigger; }
    /// Links the trigger this geometry belongs to.
    void SetTrigger(CTrigger_* link) { trigger = link; }
    /// The trigger flags.
    std::uint32_t GetTriggerFlags() const { return triggerFlags; }
    /// The trigger flags.
    void SetTriggerFlags(std::uint32_t flags) { triggerFlags = flags; }

    /// The geometry this one belongs to as a part (null: none). Either
    /// geometry going first clears the link.
    void SetEncapsulator(CGeometry* geometry);
    /// The geometry this one belongs to as a part; null when none.
    CGeometry* GetEncapsulator() const { return encapsulator; }

    /// Gives the geometry an outline drawn by `drawer`; nothing when it has one.
    void CreateDebugObject(IDebugDrawer& drawer);
    /// Removes the geometry's outline, if any.
    void DestroyDebugObject() { debugObject.reset(); }
    /// Whether the geometry has an outline.
    bool HasDebugObject() const { return debugObject != nullptr; }
    /// Draws the outline in the selected colour from now on.
    void MarkObjectAsSelected() { selected = true; }
    /// Draws the outline in the plain colour again.
    void RevertSelectedObject() { selected = false; }
    /// Whether the outline is drawn in the selected colour.
    bool IsSelected() const { return selected; }
    /// Appends the outline in world coordinates, two points per segment.
    virtual void AppendOutline(std::vector<Ogre::Vector3>& lines) const;

protected:
    /// Appends the outline in the geometry's own frame (for kinds with a pose).
    virtual void AppendLocalOutline(std::vector<Ogre::Vector3>& lines) const;

    /// Takes ownership of an ODE geometry made by the kind.
    explicit CGeometry(dGeomID theId);
    /// For kinds ODE lays along local Z: turns the ODE geometry so that the
    /// kind stands along local Y (call once, from the constructor).
    void StandAlongY();

private:
    dGeomID id;
    CBody* body = nullptr;
    Ogre::Quaternion axisTurn = Ogre::Quaternion::IDENTITY;
    unsigned int maxContacts = 32;
    CApiLink apiLink;
    MaterialField materialField = static_cast<CPhysicalMaterial*>(nullptr);
    CTrigger_* trigger = nullptr;
    std::uint32_t triggerFlags = 0;
    CGeometry* encapsulator = nullptr;
    std::set<CGeometry*> parts;
    bool selected = false;
    std::unique_ptr<IDebugObject> debugObject;
};

}
}

#endif
