#ifndef TORVANEAPI_PHYSICSRAY_H
#define TORVANEAPI_PHYSICSRAY_H

// A ray cast through a physics world, and the receiver of its hits.

#include <TorvaneApi/PhysicsTypes.h>

#include <Core/Base.h>
#include <TorvaneMath/Vector3.h>

#include <string>
#include <vector>

namespace Core
{
class IEventable;
}

namespace TorvaneApi
{

/// Hears every hit a ray reports (the game's weapons and controllers).
class IRayCallback
{
public:
    virtual ~IRayCallback() {}
    /// One hit: the ray, the shape hit (null when it has no API object) and
    /// the contact, valid only during the call.
    virtual void OnRayHit(IRay* ray, IStaticShape* shape, IContact* contact) = 0;
};

/// A ray (object type 42). Its type and force settings are stored for the
/// receivers of its hits; the physics module itself only reports the hits.
class IRay : public Core::CBase
{
public:
    /// The world the ray belongs to.
    virtual IWorld* GetWorld() = 0;
    /// Moves the start, keeping the direction.
    virtual void SetPosition(const TorvaneMath::CVector3& position) = 0;
    /// Turns the ray, keeping the start; a zero vector is ignored.
    virtual void SetDirection(const TorvaneMath::CVector3& direction) = 0;
    /// Whether the world casts the ray before every step.
    virtual void SetAutomatic(bool automatic) = 0;
    /// The length.
    virtual void SetLenght(float length) = 0;
    /// The force of impact.
    virtual void SetForce(const TorvaneMath::CVector3& force) = 0;
    /// The most hits one cast reports.
    virtual void SetContactsNumber(int count) = 0;
    /// The force taken off the force of impact for each further hit.
    virtual void SetForceToSubstractPerContact(float force) = 0;
    /// Whether the ray meets shapes at all.
    virtual void Enable(bool enabled) = 0;
    /// The start.
    virtual TorvaneMath::CVector3 GetPosition() = 0;
    /// The unit direction.
    virtual TorvaneMath::CVector3 GetDirection() = 0;
    /// Whether the world casts the ray before every step.
    virtual bool GetAutomatic() = 0;
    /// The length.
    virtual float GetLenght() = 0;
    /// The force of impact.
    virtual TorvaneMath::CVector3 GetForce() = 0;
    /// The most hits one cast reports.
    virtual int GetContactsNumber() = 0;
    /// The force taken off the force of impact for each further hit.
    virtual float GetForceToSubstractPerContact() = 0;
    /// Whether the ray meets shapes at all.
    virtual bool GetEnable() = 0;
    /// Places the ray at the synchronised camera, looking its way (no camera: nothing).
    virtual void SyncWithCamera() = 0;
    /// Debug outline of the ray.
    virtual void CreateDebugObject() = 0;
    /// Removes the debug outline.
    virtual void DestroyDebugObject() = 0;
    /// Shows the ray as selected.
    virtual void MarkObjectAsSelected() = 0;
    /// Shows the ray as not selected.
    virtual void RevertSelectedObject() = 0;
    /// Casts against one shape (not null); true when it hit it, the hits then reported.
    virtual bool Collide(IStaticShape* shape) = 0;
    /// Casts against exactly the listed shapes (none: nothing is cast) and reports the hits.
    virtual void Collide(const std::vector<IStaticShape*>& shapes) = 0;
    /// Casts against every shape of the world and reports the hits.
    virtual void Collide() = 0;
    /// Who hears every hit (not owned; null: nobody).
    virtual void SetRayCallback(IRayCallback* callback) = 0;
    /// Where every hit raises one event (not owned; null: nowhere).
    virtual void SetEventableInterface(Core::IEventable* receiver) = 0;
    /// Who hears every hit.
    virtual IRayCallback* GetRayCallback() = 0;
    /// Where every hit raises one event.
    virtual Core::IEventable* GetEventableInterface() = 0;
    /// The id of the events hits raise.
    virtual void SetEventableId(short id) = 0;
    /// The id of the events hits raise.
    virtual short GetEventableId() = 0;
};

}

#endif
