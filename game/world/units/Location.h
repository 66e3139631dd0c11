#ifndef ASHGRAVE_LOCATION_H
#define ASHGRAVE_LOCATION_H

// A quest location ("Location"): a named place of a scene watched by a
// trigger area. When the trigger's reference (the player's party) enters,
// the location tells the game through a game event of type 1 that carries
// its name and the scene's file name, which quests and the journal react
// to; leaving raises type 2. A location marked "Generate_random_quest"
// also has the quest manager make one random quest of its "Quest_type"
// the first time it is entered (once per location object; the flag is not
// saved with the scene, but a loaded game whose random quest the location
// made sets it again). The scene tests the trigger once when it is
// populated, so that a party starting inside counts as entered.

#include "game/world/actors/ActorTrigger.h"
#include "game/world/actors/SceneWorldActors.h"

#include "logic/Actor.h"

#include <Core/WatchedPointer.h>

#include <string>

namespace Ashgrave
{

/// A quest location.
class CLocation : public Axilane::CActor, public ISceneLocation
{
public:
    /// The game event a location raises when its trigger's reference enters.
    static constexpr int kEnteredGameEvent = 1;
    /// The game event a location raises when its trigger's reference leaves.
    static constexpr int kLeftGameEvent = 2;

    /// A location of that name, scripting object, type name and factory; no trigger, no quest made.
    CLocation(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
              const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    ~CLocation() override;

    /// The actor's rows, then "Generate_random_quest" and "Quest_type".
    static const Core::CPropertyTable& ClassProperties();

    /// A "RoundTrigger" or "BoxTrigger" becomes the location's placeable trigger; others are ignored.
    void OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* siblings) override;
    /// The trigger hears of its detachment and is forgotten, then the actor's own detach.
    void OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* siblings) override;
    /// The trigger's update; nothing without a trigger.
    void Update(int elapsedMilliseconds) override;
    /// 120 (entered): the random quest once, when asked for, then game event
    /// 1; 121 (left): game event 2; every other event is ignored. Always 0.
    int RaiseEvent(Core::IEvent* event) override;
    /// Fires the trigger at once when its reference is inside already; nothing without a trigger.
    void CheckTrigger() override;

    /// The location's trigger, or null.
    CActorTrigger* GetTrigger() const { return trigger.Get(); }
    /// Forgets the trigger (its factory took it down).
    void ForgetTrigger() { trigger = nullptr; }
    /// Whether the location has made its random quest.
    bool IsQuestGenerated() const { return questGenerated; }
    /// The location's random quest ended: it may make another one.
    void ForgetGeneratedQuest() { questGenerated = false; }
    /// A loaded game holds the location's random quest: it makes no other one meanwhile.
    void MarkQuestGenerated() { questGenerated = true; }

private:
    const Core::CPropertyTable* GetClassPropertyTable() const override;
    /// Dispatches a game event of the type with the location's name and the scene's file name.
    void TellGame(int type);

    Core::CWatchedPointer<CActorTrigger> trigger;
    bool questGenerated = false;
};

}

#endif
