#ifndef KINETAR_API_RAY_H
#define KINETAR_API_RAY_H

// The API object of one ray of a world. A thin view: every value lives in
// the wrapped engine ray, which owns this object through its back link and
// releases it when it goes, so the pointer held here is always valid.

#include "physics/world/Ray.h"

#include <TorvaneApi/Physics.h>

#include <Core/PropertyTable.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

class CWorld;

/// A ray (object type 42): its placement, casting, force settings and hit
/// receivers, and its property table.
class CRay : public IRay
{
public:
    /// Wraps ray, made in world (not owned).
    CRay(Kinetar::CRay_* theRay, CWorld* theWorld);
    /// Touches nothing: the engine ray is being destroyed.
    ~CRay() override = default;
    CRay(const CRay&) = delete;
    CRay& operator=(const CRay&) = delete;

    /// The shared property table of every ray API object.
    static const Core::CPropertyTable& ClassProperties();

    /// The wrapped engine ray.
    Kinetar::CRay_* GetRay() const { return ray; }

    // ---- Core::CBase --------------------------------------------------------
    /// Deletes this object (the engine ray's link is the only owner).
    void ReleaseApiObject() override;
    /// The engine ray's name.
    std::string& GetName() override { return name; }
    /// A new ray of the world with this ray's type, place, length and
    /// automatic flag, and this object's property values.
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;

    // ---- IRay ---------------------------------------------------------------
    /// The world the ray was made in.
    IWorld* GetWorld() override;
    /// Moves the start, keeping the direction.
    void SetPosition(const TorvaneMath::CVector3& position) override;
    /// Turns the ray, keeping the start; a zero vector is ignored.
    void SetDirection(const TorvaneMath::CVector3& direction) override;
    /// Whether the world casts the ray before every step.
    void SetAutomatic(bool automatic) override;
    /// The length.
    void SetLenght(float length) override;
    /// The force of impact.
    void SetForce(const TorvaneMath::CVector3& force) override;
    /// The most hits one cast reports.
    void SetContactsNumber(int count) override;
    /// The force taken off for each further hit.
    void SetForceToSubstractPerContact(float force) override;
    /// Whether the ray meets shapes at all.
    void Enable(bool enabled) override;
    /// The start.
    TorvaneMath::CVector3 GetPosition() override;
    /// The unit direction.
    TorvaneMath::CVector3 GetDirection() override;
    /// Whether the world casts the ray before every step.
    bool GetAutomatic() override;
    /// The length.
    float GetLenght() override;
    /// The force of impact.
    TorvaneMath::CVector3 GetForce() override;
    /// The most hits one cast reports.
    int GetContactsNumber() override;
    /// The force taken off for each further hit.
    float GetForceToSubstractPerContact() override;
    /// Whether the ray meets shapes at all.
    bool GetEnable() override;
    /// Places the ray at the synchronised camera, looking its way; nothing
    /// without one or when the scene no longer has it.
    void SyncWithCamera() override;
    /// Gives the ray an outline in its world's debug display.
    void CreateDebugObject() override;
    /// Removes the ray's outline.
    void DestroyDebugObject() override;
    /// Draws the ray's outline in the selected colour.
    void MarkObjectAsSelected() override;
    /// Draws the ray's outline in the plain colour again.
    void RevertSelectedObject() override;
    /// Casts against one shape; E_INVALID_POINTER for null.
    bool Collide(IStaticShape* shape) override;
    /// Casts against exactly the listed shapes; E_INVALID_POINTER for a null entry.
    void Collide(const std::vector<IStaticShape*>& shapes) override;
    /// Casts against every shape of the world.
    void Collide() override;
    /// Who hears every hit (null: nobody).
    void SetRayCallback(IRayCallback* callback) override;
    /// Where every hit raises one event (null: nowhere).
    void SetEventableInterface(Core::IEventable* receiver) override;
    /// Who hears every hit.
    IRayCallback* GetRayCallback() override { return callback; }
    /// Where every hit raises one event.
    Core::IEventable* GetEventableInterface() override;
    /// The id of the events hits raise.
    void SetEventableId(short id) override;
    /// The id of the events hits raise.
    short GetEventableId() override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    class CRows;

    /// Hands the engine ray's hits to the API callback in API terms.
    class CHitForwarder : public Kinetar::IRayCallback
    {
    public:
        explicit CHitForwarder(CRay& theOwner) : owner(theOwner) {}
        void OnHit(Core::IBaseApiInterface* ray, Core::IBaseApiInterface* shape,
                   const Kinetar::Ode::CContact& contact) override;

    private:
        CRay& owner;
    };

    /// The "Sync_with_camera" write: empty removes the camera, any other
    /// text must name a camera of the scene (E_ITEM_NOT_FOUND otherwise).
    void SyncWith(const std::string& cameraName);

    Kinetar::CRay_* ray;         ///< owns this object through its back link
    CWorld* world;               ///< not owned
    std::string name;            ///< the engine ray's name, which never changes
    // The camera is kept by name and looked up when used: a camera the
    // scene destroys meanwhile is then simply missing, never dangling.
    std::string cameraName;
    IRayCallback* callback = nullptr;  ///< not owned
    CHitForwarder forwarder{*this};
};

}

#endif
