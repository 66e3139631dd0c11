/*
 * Connects components to physics triggers and to triggered areas of the graphics module, and
 * manages the event receiver each object reports to. The accept switches give or withdraw that
 * receiver, and both destructors release it before the component's members are destroyed.
 * Position, and for areas scale, is read from and written to the linked object through the
 * component's cached members.
 */
#include "logic/components/TriggerComponents.h"

#include "logic/components/EventReceiverLink.h"
#include "logic/LogicManager.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Physics.h>

namespace Axilane
{

namespace
{

// The ids a triggered area raises on its component; the kind's factory
// names them "OnObjectEnterTrigger", "OnObjectInTrigger", "OnObjectLeaveTrigger".
const SObjectEventIds kAreaEventIds{41, 42, 43};

}

// ---- CComponentTrigger -------------------------------------------------------------

CComponentTrigger::~CComponentTrigger()
{
    // A trigger takes its receiver under its world's lock, which a step on
    // another thread holds while it reports: once back, nothing raises here.
    ReleaseReceiver(componentObject.Get(), Receiver(), &TorvaneApi::ITrigger::GetEventableInterface);
}

const Core::CPropertyTable& CComponentTrigger::ClassProperties()
{
    // WorldLink is the inner call, so the world row comes before the object row. That order
    // matters because GetTrigger is a method of the world held in the member both rows share.
    static const Core::CPropertyTable table =
        WorldObjectLink(WorldLink(CommonRows(Rows("CComponentTrigger", ".\\ComponentTrigger"), kPlaceable), "",
                                  &CComponentTrigger::world),
                        Core::CPT_TRIGGER, "", &CComponentTrigger::world, &TorvaneApi::IWorld::GetTrigger)
            .Build();
    return table;
}

void CComponentTrigger::SetComponentObject(TorvaneApi::ITrigger* trigger) { LinkTrigger(trigger); }

void CComponentTrigger::SetAcceptTriggerEvents(bool accept)
{
    // The flag is stored before the link is checked, so the choice is recorded even while no
    // trigger is linked.
    acceptTriggerEvents = accept;
    // Refusing events passes a null receiver in place of this component's own.
    if (TorvaneApi::ITrigger* trigger = componentObject.Get())
        GiveReceiver(*trigger, accept ? &Receiver() : nullptr, kTriggerEventIds);
}

TorvaneMath::CVector3& CComponentTrigger::GetPosition()
{
    return Refreshed(position, [](TorvaneApi::ITrigger& trigger) { return trigger.GetPosition(); });
}

void CComponentTrigger::SetPosition(const TorvaneMath::CVector3& value)
{
    Forwarded(position, value, [](TorvaneApi::ITrigger& trigger, const TorvaneMath::CVector3& v) {
        trigger.SetPosition(v);
    });
}

// ---- CComponentTriggeredArea -------------------------------------------------------

CComponentTriggeredArea::~CComponentTriggeredArea()
{
    // The area raises from the graphics thread at the end of every frame.
    TorvaneApi::CHeldGraphicsContext held(CLogicManager::GetInstance()->GetGraphicsInterface());
    // The context guard is declared before this call, so it still holds while the receiver is
    // released. It ends with the destructor body, before the members go.
    ReleaseReceiver(componentObject.Get(), Receiver(), &TorvaneApi::ITriggeredArea::GetEventable);
}

const Core::CPropertyTable& CComponentTriggeredArea::ClassProperties()
{
    // This row is written out by hand because its setter has to go through SetComponentObject,
    // which moves the receiver along with the link.
    static const Core::CPropertyTable table =
        CommonRows(Rows("CComponentTriggeredArea", ".\\ComponentTriggeredArea"), kPlaceable)
            .Linked(
                "Object", Core::CPT_TRIGGEREDAREA, Core::CPropertyTable::READ_ONLY, "",
                [](CComponentTriggeredArea& c) { return SceneComponents::NameOf(c.componentObject); },
                [](CComponentTriggeredArea& c, const std::string& text) {
                    // Empty text keeps the current area. A name for which the look-up answers null
                    // does not: SetComponentObject then releases the old area and leaves the
                    // component unlinked.
                    if (text.empty())
                        return;
                    if (TorvaneApi::IGraphicsInterface* graphics = SceneComponents::GraphicsForLink(c, "Object"))
                        c.SetComponentObject(graphics->TriggeredAreaGet(text));
                })
            .Build();
    return table;
}

void CComponentTriggeredArea::SetComponentObject(TorvaneApi::ITriggeredArea* area)
{
    // The old area must let go of the receiver while componentObject still points to it; after the
    // assignment below it could no longer be reached from here. Linking the same area again
    // releases the receiver and then gives it back.
    ReleaseReceiver(componentObject.Get(), Receiver(), &TorvaneApi::ITriggeredArea::GetEventable);
    componentObject = area;
    if (area == nullptr)
        return;
    // A new link always turns events on: after SetAcceptTriggerEvents(false), linking an area sets
    // the flag to true and gives the receiver. Linking null returns earlier and leaves the flag
    // alone.
    acceptAreaEvents = true;
    GiveReceiver(*area, &Receiver(), kAreaEventIds);
}

void CComponentTriggeredArea::SetAcceptTriggerEvents(bool accept)
{
    acceptAreaEvents = accept;
    // The same three ids are passed as when linking, so switching events off and on again restores
    // the same reports.
    if (TorvaneApi::ITriggeredArea* area = componentObject.Get())
        GiveReceiver(*area, accept ? &Receiver() : nullptr, kAreaEventIds);
}

TorvaneMath::CVector3& CComponentTriggeredArea::GetPosition()
{
    return Refreshed(position, [](TorvaneApi::ITriggeredArea& area) { return area.GetPosition(); });
}

TorvaneMath::CVector3& CComponentTriggeredArea::GetScale()
{
    // Scale stands for the area's size with no conversion: SetScale with (2, 3, 4) calls SetSize
    // with (2, 3, 4), and this reads GetSize back.
    return Refreshed(scale, [](TorvaneApi::ITriggeredArea& area) { return area.GetSize(); });
}

void CComponentTriggeredArea::SetPosition(const TorvaneMath::CVector3& value)
{
    Forwarded(position, value, [](TorvaneApi::ITriggeredArea& area, const TorvaneMath::CVector3& v) {
        area.SetPosition(v);
    });
}

void CComponentTriggeredArea::SetScale(const TorvaneMath::CVector3& value)
{
    Forwarded(scale, value, [](TorvaneApi::ITriggeredArea& area, const TorvaneMath::CVector3& v) { area.SetSize(v); });
}

// ---- creators ----------------------------------------------------------------------

void AddTriggerComponents(SceneComponentCreators& creators)
{
    creators["Trigger"] = &CreateSceneComponent<CComponentTrigger>;
    creators["TriggeredArea"] = &CreateSceneComponent<CComponentTriggeredArea>;
}

}
