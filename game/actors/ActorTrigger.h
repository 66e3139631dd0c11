#ifndef ASHGRAVE_ACTORTRIGGER_H
#define ASHGRAVE_ACTORTRIGGER_H

// A trigger area ("RoundTrigger"): a sphere of "Radius" around the trigger's
// position that watches one actor, named by "Actor_reference" (the player
// by default). Its owner drives it: each update, while it is enabled, it
// raises 120 ("OnEnterArea") when the reference comes within the radius,
// 121 ("OnLeaveArea") when it leaves and 122 ("OnTrigger") while it stays;
// 120 and 121 also go to the actor the trigger is attached to. The
// reference is looked up by name at each update, so a reference that goes
// away is never read.

#include "logic/Actor.h"

#include <string>

namespace Ashgrave
{

/// A round trigger area.
class CActorTrigger : public Axilane::CActor
{
public:
    /// The event raised when the reference enters the area.
    static constexpr int kEnterEvent = 120;
    /// The event raised when the reference leaves the area.
    static constexpr int kLeaveEvent = 121;
    /// The event raised while the reference stays inside.
    static constexpr int kInsideEvent = 122;

    /// A trigger of that name, scripting object, type name and factory; enabled, nothing inside.
    CActorTrigger(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                  const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    ~CActorTrigger() override;

    /// The actor's rows, then "Actor_reference" and "Radius".
    static const Core::CPropertyTable& ClassProperties();

    /// While enabled: the area events of the reference's move since the last update.
    void Update(int elapsedMilliseconds) override;
    /// The actor's dispatch; 120 and 121 then go on to the actor the trigger is attached to.
    int RaiseEvent(Core::IEvent* event) override;

    /// Whether the reference's distance to the trigger is less than the radius; false without one.
    bool IsReferenceInside();
    /// Raises 120 on the trigger and marks it fired (and the reference inside).
    void Fire();
    /// The actor named by "Actor_reference", or null.
    TorvaneApi::IActor* FindReference();

    /// Whether the trigger watches its reference.
    bool Enabled = true;
    /// Whether Fire ran.
    bool Fired = false;

private:
    const Core::CPropertyTable* GetClassPropertyTable() const override;
    /// Raises the area event `id` on the trigger.
    void RaiseArea(int id);

    bool inside = false;   ///< the reference was inside at the last look
};

}

#endif
