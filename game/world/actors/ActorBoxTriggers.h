#ifndef ASHGRAVE_ACTORBOXTRIGGERS_H
#define ASHGRAVE_ACTORBOXTRIGGERS_H

// The trigger areas shaped as a box: the plain box trigger ("BoxTrigger"),
// the safe haven a party arrives at ("SafeHeavenTrigger") and the sound
// volume whose reverb preset the music takes while the player stands in it
// ("SoundEffectVolume"). Their area is the unit box of the trigger's node
// as the node places, turns and scales it (TriggerBody.h); a trigger
// without a node stands for the cube of half edge "Radius" around its
// position. Enter, leave and inside events are those of the round trigger.

#include "game/world/actors/ActorTrigger.h"

#include <string>

namespace Ashgrave
{

/// A box trigger area.
class CActorBoxTrigger : public CActorTrigger
{
public:
    /// A box trigger of that name, scripting object, type name and factory.
    CActorBoxTrigger(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                     const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
};

/// A safe haven: the box a party that arrives by its name stands in.
class CActorSafeHeavenTrigger : public CActorTrigger
{
public:
    /// A safe-haven trigger of that name, scripting object, type name and factory.
    CActorSafeHeavenTrigger(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                            const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
};

/// A sound volume: a box whose "Effect_preset" names the reverb heard while the player is inside.
class CActorSoundVolume : public CActorBoxTrigger
{
public:
    /// A sound volume of that name, scripting object, type name and factory.
    CActorSoundVolume(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                      const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);

    /// The box trigger's rows, then "Effect_preset".
    static const Core::CPropertyTable& ClassProperties();

    /// The box test: whether the player stands in the volume now.
    bool HoldsPlayer() { return IsReferenceInside(); }
    /// The reverb preset of the volume ("Effect_preset").
    std::string GetEffectPreset();

private:
    const Core::CPropertyTable* GetClassPropertyTable() const override;
};

}

#endif
