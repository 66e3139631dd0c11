#ifndef TORVANEAPI_PHYSICSLISTENER_H
#define TORVANEAPI_PHYSICSLISTENER_H

// The listener a world consults and tells about contacts and steps.

#include <TorvaneApi/PhysicsTypes.h>

namespace TorvaneApi
{

/// Implemented by the modules that install a listener on a world. Scripts
/// can hold one but call nothing on it. Every operation does nothing by
/// default, so a listener overrides only what it needs; the flags say which
/// of the world's decisions it takes over or hears about. Any object handed
/// to an operation may be null (an engine object nobody asked the API for);
/// a contact lives only during the call it is handed to.
class IListener
{
public:
    virtual ~IListener() = default;

    /// Free for the implementer's own use: worlds never call it.
    virtual void OnListenerData(void* /*data*/) {}
    /// The world is about to be emptied.
    virtual void OnWorldCleared(IWorld* /*world*/) {}
    /// Two shapes touch: false drops the contact; with ExclusiveCollision
    /// the answer alone decides whether the pair collides.
    virtual bool OnCollision(IStaticShape* /*first*/, IStaticShape* /*second*/, IContact* /*contact*/)
    {
        return true;
    }
    /// A breakable joint of the body broke (only with ReportsJointBreaks).
    virtual void OnJointBroken(IJoint* /*joint*/, IDynamicShape* /*body*/) {}
    /// A fixed step of the world is about to be simulated.
    virtual void OnStep(IWorld* /*world*/) {}
    /// A contact between shapes of these materials goes on (only with ReportsMaterialContacts).
    virtual void OnMaterialContact(IPhysicsMaterial* /*first*/, IPhysicsMaterial* /*second*/, IContact* /*contact*/)
    {
    }
    /// The contact's surface may be set here; with OverridesMaterials the
    /// shapes' own materials are not combined into it.
    virtual void OnContactMaterial(IStaticShape* /*first*/, IStaticShape* /*second*/, IContact* /*contact*/) {}

    /// Free for the implementer's own use: worlds never read it.
    bool UserFlagFirst = false;
    /// Free for the implementer's own use: worlds never read it.
    bool UserFlagSecond = false;
    /// OnCollision's answer alone decides whether a contact becomes a joint.
    bool ExclusiveCollision = false;
    /// OnContactMaterial sets the contact's surface instead of the materials.
    bool OverridesMaterials = false;
    /// OnMaterialContact hears every contact that goes on.
    bool ReportsMaterialContacts = false;
    /// OnJointBroken hears every breakable joint that breaks.
    bool ReportsJointBreaks = false;
};

}

#endif
