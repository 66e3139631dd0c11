#ifndef ASHGRAVE_RUNTIMETRIGGERFACTORY_H
#define ASHGRAVE_RUNTIMETRIGGERFACTORY_H

// The factories of the actors that watch the player through a round trigger
// they carry (the spawners, the quest locations). A scene file's actor comes
// bare from Create and takes the trigger the file attaches. One that game
// code makes (CreateInstance) is Instanced and placeable and gets a trigger
// of its own, made then: the Instanced "RoundTrigger" "RoundTrigger_" + its
// name at its place, referring to "Player"; without one (it cannot be made)
// the actor goes on bare. Its removal takes that trigger down with it. The
// factories differ only by their row (type, events), by the trigger they
// give (placeable, not placeable, or none) and by the class that carries it.

#include "game/base/CriticalSectionLock.h"
#include "game/world/actors/ActorTrigger.h"
#include "game/world/actors/factories/GameActorFactory.h"

#include <string>

namespace Core
{
namespace Os
{
class CCriticalSection;
}
}

namespace Ashgrave
{

/// The trigger a factory gives the actors it makes at run time.
enum class ERunTimeTrigger
{
    None,        ///< none: the actor works without one, and its removal only forgets one it took
    Fixed,       ///< a trigger that is not placeable
    Placeable,   ///< a placeable trigger
};

/// Makes the trigger "RoundTrigger_" + name (placeable when asked) and
/// attaches it to the actor at the actor's place, before and after it
/// becomes the actor's component; nothing when it cannot be made.
void AttachRunTimeTrigger(TorvaneApi::IActor& carrier, const std::string& name, bool placeable);
/// Removes the trigger when both it and the carrier are Instanced.
void RemoveRunTimeTrigger(TorvaneApi::IActor& carrier, TorvaneApi::IActor* trigger);
/// Automatic update off; the row's events in the actor's own blueprint.
void AddRunTimeEvents(TorvaneApi::IActor& carrier, const SFactoryRow& row);
/// The graphics module's render section the removals hold, or null.
Core::Os::CCriticalSection* RunTimeTriggerRenderSection();

/// A factory of TActor objects that carry a run-time trigger; TCarrier is
/// the class (TActor or a base of it) whose trigger its removal takes down.
template <class TActor, class TCarrier = TActor>
class TRunTimeTriggerFactory : public TGameActorFactory<TActor>
{
public:
    /// A factory of the row's type giving its run-time actors that trigger.
    TRunTimeTriggerFactory(const SFactoryRow& theRow, ERunTimeTrigger theTrigger)
        : TGameActorFactory<TActor>(theRow), trigger(theTrigger)
    {
    }

    using CGameActorFactory::CreateInstance;
    /// Create's actor, Instanced and placeable, with its run-time trigger
    /// (none for a factory of none) and the row's events in its own
    /// blueprint; automatic update off.
    TorvaneApi::IActor* CreateInstance(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                                       bool persistent) override
    {
        TorvaneApi::IActor* carrier = this->Create(scriptingObject, name, persistent);
        MarkInstanced(*carrier);
        carrier->SetPlaceable(true);
        if (trigger != ERunTimeTrigger::None)
            AttachRunTimeTrigger(*carrier, name, trigger == ERunTimeTrigger::Placeable);
        AddRunTimeEvents(*carrier, this->GetRow());
        return carrier;
    }
    /// Under the render section: an Instanced carrier's Instanced trigger is
    /// removed and the trigger forgotten (a factory of none forgets it and
    /// removes nothing), then the common removal. Anything but a TCarrier
    /// goes the common factory's way.
    void Destroy(TorvaneApi::IComponent* object) override
    {
        auto* carrier = dynamic_cast<TCarrier*>(object);
        if (carrier == nullptr)
        {
            CGameActorFactory::Destroy(object);
            return;
        }
        // No frame is drawn while the trigger's node and mesh are taken down.
        CCriticalSectionLock held(RunTimeTriggerRenderSection());
        if (trigger == ERunTimeTrigger::None)
            carrier->ForgetTrigger();
        else if (carrier->IsInstanced())
        {
            RemoveRunTimeTrigger(*carrier, carrier->GetTrigger());
            carrier->ForgetTrigger();
        }
        this->CommonRemoval(carrier);
    }

private:
    ERunTimeTrigger trigger;
};

}

#endif
