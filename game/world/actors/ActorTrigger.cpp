/*
 * Turns the movement of one named reference into area events. The inline update in the header
 * reads the watched actor directly and comes here only when there is none, through
 * LookUpReference, which tries actors before cameras. Events are built in RaiseArea and pass
 * through RaiseEvent, which serves the trigger first and its parent actor second. The property
 * setters keep the parsed radius, its square and the name that those paths read.
 */
#include "game/world/actors/ActorTrigger.h"

#include "game/base/EngineApis.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/ValueGuard.h>
#include <Core/WatchedPointer.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/Logic.h>

#include <cstdint>

namespace Ashgrave
{

namespace
{

/// The radius a trigger starts with, in world units.
const char* const kTriggerDefaultRadius = "5";
// Must stay equal to the text above: the constructor fills the fields from this number, while the
// property table declares the text.
constexpr float kTriggerDefaultRadiusValue = 5.0f;
/// The reference a trigger starts with.
const char* const kTriggerDefaultReference = "Player";

}

CActorTrigger::CActorTrigger(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                             const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CActorTrigger(name, theScriptingObject, theTypeName, theFactory, ETriggerArea::Sphere)
{
}

// The square comes from the constant because `squaredRadius` is declared, and so initialised,
// before `radius`. A new trigger starts with 5 and 25.
CActorTrigger::CActorTrigger(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                             const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory,
                             ETriggerArea theArea)
    : CActor(name, theScriptingObject, theTypeName, theFactory),
      area(theArea),
      squaredRadius(kTriggerDefaultRadiusValue * kTriggerDefaultRadiusValue),
      radius(kTriggerDefaultRadiusValue),
      referenceName(kTriggerDefaultReference)
{
}

CActorTrigger::~CActorTrigger() = default;

const Core::CPropertyTable& CActorTrigger::ClassProperties()
{
    // Built once, on the first call, and chained to the actor's table.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<CActorTrigger>("CActorTrigger", ".\\ActorTrigger", &CActor::ClassProperties())
            .Kept("Actor_reference", Core::CPT_STRING, Core::CPropertyTable::WRITABLE,
                  "The name of the actor whose distance from the trigger decides its area events", nullptr,
                  [](CActorTrigger& trigger, const std::string& text) { trigger.SetReferenceName(text); })
            .Initial(kTriggerDefaultReference)
            .Kept("Radius", Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE, "The radius of the trigger's area",
                  nullptr, [](CActorTrigger& trigger, const std::string& text) { trigger.SetRadiusText(text); })
            .Initial(kTriggerDefaultRadius)
            .Build();
    return table;
}

const Core::CPropertyTable* CActorTrigger::GetClassPropertyTable() const { return &ClassProperties(); }

void CActorTrigger::SetReferenceName(const std::string& name)
{
    // Writing the same name again keeps the reference already found and saves a new search.
    if (name == referenceName)
        return;
    referenceName = name;
    // Both must go: the update reads `reference` without checking the name, and a held camera
    // stops the search for an actor. `inside` stays, so if the old reference was inside and the
    // new one is outside, the next update raises 121.
    reference = nullptr;
    referenceCamera = nullptr;
}

void CActorTrigger::SetRadiusText(const std::string& text)
{
    try
    {
        radius = Core::ValueGuard::FiniteText<float>(text, "Ashgrave::CActorTrigger::Radius",
                                                     Core::ValueGuard::NotNegative());
        squaredRadius = radius * radius;
    }
    catch (const Core::CCoreException&)
    {
        // The text stays what it was given; the trigger then holds nothing.
        radius = -1.0f;
        // Set directly, not by squaring: -1 squared is 1 and would leave a sphere of one unit. No
        // squared distance is below -1, so even the centre is outside.
        squaredRadius = -1.0f;
    }
}

TorvaneApi::IActor* CActorTrigger::FindReference()
{
    if (TorvaneApi::IActor* found = reference.Get())
        return found;
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    if (referenceName.empty() || logic == nullptr)
        return nullptr;
    try
    {
        reference = logic->ActorGet(referenceName);
    }
    catch (const Core::CCoreException&)
    {
        reference = nullptr;
    }
    return reference.Get();
}

bool CActorTrigger::LookUpReference(TorvaneMath::CVector3& at)
{
    // A camera once found stands for the name until it goes or the name
    // changes: the actors are not searched for it at every update.
    if (referenceCamera.Get() == nullptr)
    {
        // An actor wins over a camera of the same name.
        if (TorvaneApi::IActor* actor = FindReference())
        {
            at = actor->GetPosition();
            return true;
        }
        TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
        if (graphics == nullptr || referenceName.empty())
            return false;
        try
        {
            referenceCamera = graphics->CameraGet(referenceName);
        }
        catch (const Core::CCoreException&)
        {
            // No camera of that name either: `at` is left untouched, and the next update searches
            // again.
            return false;
        }
    }
    TorvaneApi::ICamera* camera = referenceCamera.Get();
    if (camera == nullptr)
        return false;
    at = camera->GetWorldPosition();
    return true;
}

bool CActorTrigger::BoxHolds(const TorvaneMath::CVector3& point)
{
    return BoxAreaHolds(FindAreaNode(), GetPosition(), radius, point);
}

void CActorTrigger::Fire()
{
    Fired = true;
    // Set before the event, as handlers may take the trigger down. The next update then raises 122
    // if the reference is inside, or 121 if not, rather than a second 120.
    inside = true;
    RaiseArea(kEnterEvent);
}

void CActorTrigger::RaiseArea(int id)
{
    // The event lives on the stack, so its pointer is good only during the dispatch.
    Core::CEvent event;
    event.SetID(id);
    RaiseEvent(&event);
}

int CActorTrigger::RaiseEvent(Core::IEvent* event)
{
    // The trigger's own handlers may detach it, or take it down.
    const Core::CWatchedPointer<CActorTrigger> self(this);
    const int result = CActor::RaiseEvent(event);
    // From here members may be gone; only the local result can be returned.
    if (self.Get() == nullptr)
        return result;
    // Read after the trigger's own handlers, so a trigger they detached no longer reports to its
    // former owner.
    TorvaneApi::IActor* owner = GetParentActor();
    if (event != nullptr && owner != nullptr && (event->GetID() == kEnterEvent || event->GetID() == kLeaveEvent) &&
        !OwnHandlerPassesOn(event->GetID()))
        owner->RaiseEvent(event);
    // The owner's result is dropped; callers get the trigger's own.
    return result;
}

bool CActorTrigger::OwnHandlerPassesOn(int id) const
{
    // A run-time trigger's own handlers pass its area events to the owner
    // (Call_parent_event): the owner hears each once, not twice.
    const TorvaneApi::IEventHandlerBlueprint* own = GetBlueprint();
    // The id is the slot index, so 120 needs at least 121 slots.
    if (own == nullptr || id < 0 || id >= own->GetSlotCount())
        return false;
    const TorvaneApi::IEventHandler* handler = own->GetEventHandler(static_cast<std::int16_t>(id));
    if (handler == nullptr)
        return false;
    const std::uint16_t flags = handler->GetCallConvention();
    if ((flags & TorvaneApi::EHCC_CALL_PARENT_EVENT_EXCLUSIVE) != 0)
        return true;
    // With both flags set this gives false, and RaiseEvent delivers the event to the owner itself.
    return (flags & TorvaneApi::EHCC_CALL_PARENT_EVENT) != 0 &&
           (flags & TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE) == 0;
}

void CActorTrigger::OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection*)
{
    NoteAttachedComponent(component);
}

void CActorTrigger::OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* siblings)
{
    ForgetBodyComponent(component);
    CActor::OnComponentDetached(component, siblings);
}

}
