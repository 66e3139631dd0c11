#ifndef KINETAR_API_TRIGGER_H
#define KINETAR_API_TRIGGER_H

// The API object of one trigger of a world. A thin view over the engine
// trigger, which owns this object through its back link and releases it
// when it goes, so the pointer held here is always valid.

#include "physics/world/Trigger.h"

#include <TorvaneApi/Physics.h>

#include <Core/PropertyTable.h>

#include <string>

namespace TorvaneApi
{

class CWorld;

/// A trigger (object type 43): its watched shape, filter, limits, event ids
/// and receivers, and its property table.
class CTrigger : public ITrigger
{
public:
    /// Wraps trigger, made in world (not owned).
    CTrigger(Kinetar::CTrigger_* theTrigger, CWorld* theWorld);
    /// Touches nothing: the engine trigger is being destroyed.
    ~CTrigger() override = default;
    CTrigger(const CTrigger&) = delete;
    CTrigger& operator=(const CTrigger&) = delete;

    /// The shared property table of every trigger API object.
    static const Core::CPropertyTable& ClassProperties();

    /// The wrapped engine trigger.
    Kinetar::CTrigger_* GetTrigger() const { return trigger; }

    // ---- Core::CBase --------------------------------------------------------
    /// Deletes this object (the engine trigger's link is the only owner).
    void ReleaseApiObject() override;
    /// The engine trigger's name.
    std::string& GetName() override { return name; }
    /// A new trigger of the world, watching nothing, with this object's property values.
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;

    // ---- ITrigger -----------------------------------------------------------
    /// The world the trigger was made in.
    IWorld* GetWorld() override;
    /// Moves the watched shape (its body when it has one); nothing without one.
    void SetPosition(const TorvaneMath::CVector3& position) override;
    /// Where the watched shape (its body when it has one) is; zero without one.
    TorvaneMath::CVector3 GetPosition() override;
    /// The trigger flags a touching shape needs one of.
    void SetMask(unsigned int mask) override;
    /// The trigger flags a touching shape needs one of.
    unsigned int GetMask() override;
    /// Watches the shape from now on; E_INVALID_POINTER for null.
    void SetCollisionObject(IStaticShape* shape) override;
    /// The watched shape's API object; null without one or when it has none.
    IStaticShape* GetCollisionObject() override;
    /// Where every report raises one event (null: nowhere).
    void SetEventableInterface(Core::IEventable* receiver) override;
    /// Where every report raises one event.
    Core::IEventable* GetEventableInterface() override;
    /// Who hears every report (null: nobody).
    void SetTriggerListener(ITriggerListener* listener) override;
    /// Who hears every report.
    ITriggerListener* GetTriggerListener() override { return listener; }
    /// The most reports (0: no limit); the count made so far stays.
    void SetMaximumAttempts(short maximum) override;
    /// The most reports.
    short GetMaximumAttempts() override;
    /// Counts the reports from 0 again.
    void ResetAttempts() override;
    /// The id stored for a shape entering.
    void SetObjectEnterEventId(short id) override;
    /// The id every report raises.
    void SetObjectInEventId(short id) override;
    /// The id stored for a shape leaving.
    void SetObjectLeaveEventId(short id) override;
    /// The id stored for a shape entering.
    short GetObjectEnterEventId() override;
    /// The id every report raises.
    short GetObjectInEventId() override;
    /// The id stored for a shape leaving.
    short GetObjectLeaveEventId() override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    class CRows;

    /// Hands the engine trigger's reports to the API listener in API terms.
    class CTouchForwarder : public Kinetar::ITriggerListener
    {
    public:
        explicit CTouchForwarder(CTrigger& theOwner) : owner(theOwner) {}
        void OnCollision(Core::IBaseApiInterface* trigger, Core::IBaseApiInterface* shape,
                         const Kinetar::Ode::CContact& contact) override;

    private:
        CTrigger& owner;
    };

    /// The "Collision_object" write: empty unlinks; a name that is no static
    /// shape of the world changes nothing and raises nothing.
    void LinkShapeNamed(const std::string& shapeName);
    /// The name of the watched shape's API object; empty without one.
    std::string CollisionObjectName();

    Kinetar::CTrigger_* trigger;  ///< owns this object through its back link
    CWorld* world;                ///< not owned
    std::string name;             ///< the engine trigger's name, which never changes
    ITriggerListener* listener = nullptr;  ///< not owned
    CTouchForwarder forwarder{*this};
};

}

#endif
