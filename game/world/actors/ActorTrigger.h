#ifndef ASHGRAVE_ACTORTRIGGER_H
#define ASHGRAVE_ACTORTRIGGER_H

// A trigger area ("RoundTrigger"): a sphere of "Radius" around the trigger's
// position that watches one reference, named by "Actor_reference" (the
// player by default): the actor of that name, or, when there is none, the
// camera of that name. Its owner drives it: each update, while it is
// enabled, it raises 120 ("OnEnterArea") when the reference comes within
// the radius, 121 ("OnLeaveArea") when it leaves and 122 ("OnTrigger")
// while it stays; 120 and 121 also go to the actor the trigger is attached
// to. A trigger nobody owns is updated by the logic module.
//
// The reference is found once and watched: when it goes away it is never
// read again, and the next update looks for the name afresh (a camera found
// for the name stands for it until it goes or the name changes). Radius and
// reference name are taken from their properties when these are written,
// so a frame of many triggers does no look-ups by name. The box kinds
// (ActorBoxTriggers.h) differ only by the shape of their area.

#include "game/world/actors/TriggerBody.h"

#include "logic/Actor.h"

#include <Core/WatchedPointer.h>
#include <TorvaneMath/Vector3.h>

#include <string>

namespace TorvaneApi
{
class ICamera;
}

namespace Ashgrave
{

/// The shape of a trigger's area.
enum class ETriggerArea
{
    Sphere,   ///< nearer the trigger than its radius
    Box,      ///< the box of its node (TriggerBody.h)
};

/// A round trigger area, the base of the game's trigger areas.
class CActorTrigger : public Axilane::CActor, public CTriggerBody
{
public:
    /// The event raised when the reference enters the area.
    static constexpr int kEnterEvent = 120;
    /// The event raised when the reference leaves the area.
    static constexpr int kLeaveEvent = 121;
    /// The event raised while the reference stays inside.
    static constexpr int kInsideEvent = 122;

    /// A round trigger of that name, scripting object, type name and factory; enabled, nothing inside.
    CActorTrigger(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                  const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    ~CActorTrigger() override;

    /// The actor's rows, then "Actor_reference" and "Radius".
    static const Core::CPropertyTable& ClassProperties();

    /// While enabled: the area events of the reference's move since the last
    /// update. Its owners update many triggers each frame, so the look that
    /// raises nothing is inline; no trigger class updates otherwise.
    void Update(int) final
    {
        if (!Enabled)
            return;
        TorvaneApi::IActor* watched = reference.Get();
        const bool now = watched != nullptr ? AreaHolds(watched->GetPosition()) : IsReferenceInside();
        const bool was = inside;
        inside = now;
        if (now != was)
            RaiseArea(now ? kEnterEvent : kLeaveEvent);
        else if (now)
            RaiseArea(kInsideEvent);
    }
    /// The actor's dispatch; 120 and 121 then go on to the actor the trigger is attached to.
    int RaiseEvent(Core::IEvent* event) override;
    /// A scene file's "Node" component is the node a box area stands on.
    void OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* siblings) override;
    /// Forgets its node or mesh-instance component when that is the one
    /// detached, then the actor's own detach.
    void OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* siblings) override;

    /// Whether the reference stands in the area; false without one.
    bool IsReferenceInside()
    {
        TorvaneMath::CVector3 at;
        return ReferencePosition(at) && AreaHolds(at);
    }
    /// Whether the area holds the point: nearer the trigger than the radius,
    /// or, for a box area, in the box (a point on a face counts as inside).
    bool AreaHolds(const TorvaneMath::CVector3& point)
    {
        // The trigger's own place: no trigger class moves it elsewhere than GetPosition does.
        return area == ETriggerArea::Sphere ? point.SquaredDistance(position) < squaredRadius : BoxHolds(point);
    }
    /// Raises 120 on the trigger and marks it fired (and the reference inside).
    void Fire();
    /// The actor named by "Actor_reference", or null.
    TorvaneApi::IActor* FindReference();
    /// The radius "Radius" gives; negative while its text is no finite radius (nothing is then inside).
    float GetRadius() const { return radius; }
    /// The shape of the area.
    ETriggerArea GetArea() const { return area; }

    /// Whether the trigger watches its reference.
    bool Enabled = true;
    /// Whether Fire ran.
    bool Fired = false;

protected:
    /// A trigger of that area: the box kinds give Box.
    CActorTrigger(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                  const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory, ETriggerArea theArea);

private:
    const Core::CPropertyTable* GetClassPropertyTable() const override;
    /// Raises the area event `id` on the trigger.
    void RaiseArea(int id);
    /// Whether the trigger's own handler of `id` already passes the event to the owner.
    bool OwnHandlerPassesOn(int id) const;
    /// The reference's position: the watched actor's, else what LookUpReference finds.
    bool ReferencePosition(TorvaneMath::CVector3& at)
    {
        if (TorvaneApi::IActor* actor = reference.Get())
        {
            at = actor->GetPosition();
            return true;
        }
        return LookUpReference(at);
    }
    /// Without a watched actor: the actor of the name, else the camera of
    /// the name (watched once found); false without either.
    bool LookUpReference(TorvaneMath::CVector3& at);
    /// Whether the point lies in the box: that of the node, or without one
    /// the cube of half edge "Radius" around the trigger.
    bool BoxHolds(const TorvaneMath::CVector3& point);
    /// A new "Actor_reference": the old reference is forgotten.
    void SetReferenceName(const std::string& name);
    /// A new "Radius"; a text that is no finite, non-negative number leaves no area.
    void SetRadiusText(const std::string& text);

    // What every update reads, together.
    ETriggerArea area;
    bool inside = false;   ///< the reference was inside at the last look
    float squaredRadius;
    Core::CWatchedPointer<TorvaneApi::IActor> reference;

    float radius;
    std::string referenceName;
    Core::CWatchedPointer<TorvaneApi::ICamera> referenceCamera;
};

}

#endif
