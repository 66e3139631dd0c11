/*
 * Turns a distance test into area events. Update compares the newest test with the remembered
 * inside flag and raises at most one event per call through RaiseArea and RaiseEvent, while Fire
 * enters the area without any test. The reference's name and the radius are read from the
 * properties at each test, so a changed value counts from the next one. Handlers may delete the
 * trigger during a raise, so state is written before it.
 */
#include "game/actors/ActorTrigger.h"

#include "game/EngineApis.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/ValueGuard.h>
#include <Core/WatchedPointer.h>
#include <TorvaneApi/Logic.h>

namespace Ashgrave
{

namespace
{

/// The radius a trigger starts with, in world units.
const char* const kTriggerDefaultRadius = "5";

}

CActorTrigger::CActorTrigger(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                             const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CActor(name, theScriptingObject, theTypeName, theFactory)
{
}

CActorTrigger::~CActorTrigger() = default;

const Core::CPropertyTable& CActorTrigger::ClassProperties()
{
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<CActorTrigger>("CActorTrigger", ".\\ActorTrigger", &CActor::ClassProperties())
            .Stored("Actor_reference", Core::CPT_STRING, Core::CPropertyTable::WRITABLE,
                    "The name of the actor whose distance from the trigger decides its area events", "Player")
            .Stored("Radius", Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE,
                    "The radius of the trigger's area", kTriggerDefaultRadius)
            .Build();
    return table;
}

const Core::CPropertyTable* CActorTrigger::GetClassPropertyTable() const { return &ClassProperties(); }

TorvaneApi::IActor* CActorTrigger::FindReference()
{
    const std::string name = GetPropertyValue("Actor_reference");
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    if (name.empty() || logic == nullptr)
        return nullptr;
    try
    {
        return logic->ActorGet(name);
    }
    catch (const Core::CCoreException&)
    {
        // A failed lookup counts as no reference: if the actor was inside before, the next enabled
        // Update raises 121.
        return nullptr;
    }
}

bool CActorTrigger::IsReferenceInside()
{
    TorvaneApi::IActor* reference = FindReference();
    if (reference == nullptr)
        return false;
    float radius = 0.0f;
    try
    {
        // A radius that fails this check makes the area empty instead of stopping the update.
        radius = Core::ValueGuard::FiniteText<float>(GetPropertyValue("Radius"), "Ashgrave::CActorTrigger::Radius",
                                                     Core::ValueGuard::NotNegative());
    }
    catch (const Core::CCoreException&)
    {
        return false;
    }
    // The comparison is strict: with radius 5, a distance of 4.9 is inside and 5 is outside, and
    // radius 0 holds nothing.
    return reference->GetPosition().Distance(GetPosition()) < radius;
}

void CActorTrigger::Update(int)
{
    // The flag keeps its value while disabled, so a reference that left meanwhile raises 121 on
    // the first update after enabling.
    if (!Enabled)
        return;
    const bool now = IsReferenceInside();
    const bool was = inside;
    // Stored before raising, as no member may be touched once a handler has run. Tests of false,
    // true, true, false raise nothing, 120, 122, 121.
    inside = now;
    if (now && !was)
        RaiseArea(kEnterEvent);
    else if (!now && was)
        RaiseArea(kLeaveEvent);
    else if (now)
        RaiseArea(kInsideEvent);
}

void CActorTrigger::Fire()
{
    Fired = true;
    // With the flag set, the next enabled Update raises 122 if the reference is really inside, or
    // 121 if it is not, but no second 120.
    inside = true;
    RaiseArea(kEnterEvent);
}

void CActorTrigger::RaiseArea(int id)
{
    Core::CEvent event;
    event.SetID(id);
    RaiseEvent(&event);
}

int CActorTrigger::RaiseEvent(Core::IEvent* event)
{
    // The trigger's own handlers may detach it, or take it down.
    const Core::CWatchedPointer<CActorTrigger> self(this);
    const int result = CActor::RaiseEvent(event);
    if (self.Get() == nullptr)
        return result;
    // Read after the trigger's own dispatch, so a handler that detached it also stops the
    // forwarding.
    TorvaneApi::IActor* owner = GetParentActor();
    if (event != nullptr && owner != nullptr && (event->GetID() == kEnterEvent || event->GetID() == kLeaveEvent))
        owner->RaiseEvent(event);
    // The owner's result is dropped; callers get that of the trigger's own dispatch.
    return result;
}

}
