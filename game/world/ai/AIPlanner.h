#ifndef ASHGRAVE_AIPLANNER_H
#define ASHGRAVE_AIPLANNER_H

// A unit's AI planner: its sensories (what the unit notices: a player in
// reach, an obstacle ahead), its planner states (what it is about: idle,
// hunting, following) on a state machine of its own, the order the unit
// follows now and a property collection that the unit kinds' tuning values
// live in. The base builds no sensory and no state: each planner kind adds
// its own when it is initialised with its unit. Every update runs the
// sensories; the states re-plan on the planner's own timer. What the game
// tells the planner (an item was taken, a unit died or fainted, an AI event)
// reaches every sensory and every planner state.

#include "game/world/ai/BaseCommand.h"

#include <Core/LogicState.h>
#include <Core/PropertiesCollection.h>
#include <Core/Stateable.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class CBaseUnit;
class CAIPlanner;

/// What the game tells a planner's sensories and states.
class IAIPlannerNotified
{
public:
    virtual ~IAIPlannerNotified() = default;
    /// An item was taken by some unit; nothing by default.
    virtual void OnItemTaken(TorvaneApi::IActor* item);
    /// A unit died; nothing by default.
    virtual void OnUnitDied(TorvaneApi::IActor* actor);
    /// A unit fainted; nothing by default.
    virtual void OnUnitFainted(TorvaneApi::IActor* actor);
    /// An AI event; nothing by default.
    virtual void OnAIEvent(int value);
};

/// One sense of a planner: it looks at the world on every planner update.
class CAISensory : public IAIPlannerNotified
{
public:
    /// A sensory of that name for the planner.
    CAISensory(CAIPlanner* thePlanner, const std::string& theName) : planner(thePlanner), name(theName) {}
    /// One look at the world; nothing by default.
    virtual void Update(int elapsedMilliseconds);
    /// The sensory's name.
    const std::string& GetName() const { return name; }

protected:
    CAIPlanner* planner; ///< the planner it serves, not owned
    std::string name;    ///< its name
};

/// One state of a planner's state machine.
class CAIPlannerState : public Core::CLogicState, public IAIPlannerNotified
{
public:
    /// A state of that name for the planner.
    CAIPlannerState(CAIPlanner* thePlanner, const std::string& theName)
        : Core::CLogicState(theName), planner(thePlanner)
    {
    }

protected:
    CAIPlanner* planner; ///< the planner it serves, not owned
};

/// The planner base.
class CAIPlanner : public Core::CStateable
{
public:
    /// Milliseconds between two re-plans unless a kind sets its own.
    static constexpr int kDefaultReplanPeriod = 250;

    CAIPlanner();
    /// Releases the states and sensories and frees the current order.
    ~CAIPlanner() override;

    CAIPlanner(const CAIPlanner&) = delete;
    CAIPlanner& operator=(const CAIPlanner&) = delete;

    /// Binds the planner to its unit and builds its states and sensories
    /// (a planner initialised again starts from a fresh set).
    virtual void Init(CBaseUnit* owner);
    /// Runs every sensory, and the states once the re-plan period has passed.
    virtual void Update(int elapsedMilliseconds);
    /// Releases the states and the sensories; the order stays.
    virtual void Release();
    /// Makes the order the current one; the previous order is freed.
    void SetCommand(std::unique_ptr<CBaseCommand> command);
    /// The current order, or null.
    CBaseCommand* GetCommand() const { return current.get(); }
    /// When the current order was set, counted over every planner's orders
    /// (0 before the first): of two planners' orders the later one has the
    /// higher count, so a unit can tell which of two order slots spoke last.
    std::uint64_t GetCommandSerial() const { return currentSerial; }

    /// An item was taken: every sensory and planner state hears it.
    void OnItemTaken(TorvaneApi::IActor* item);
    /// A unit died: every sensory and planner state hears it.
    void OnUnitDied(TorvaneApi::IActor* actor);
    /// A unit fainted: every sensory and planner state hears it.
    void OnUnitFainted(TorvaneApi::IActor* actor);
    /// An AI event: every sensory and planner state hears it.
    void OnAIEvent(int value);
    /// An event with two texts; nothing here.
    virtual void OnEvent(const std::string& first, const std::string& second);

    /// The unit the planner serves, or null before Init.
    CBaseUnit* GetOwner() const { return owner; }
    /// The planner's tuning values.
    Core::CPropertiesCollection& GetProperties() { return properties; }
    /// The sensory of that name, or null.
    CAISensory* GetSensory(const std::string& name) const;
    /// How many sensories the planner has.
    std::size_t GetSensoryCount() const { return sensories.size(); }

    int ReplanPeriod = kDefaultReplanPeriod; ///< milliseconds between re-plans

protected:
    /// Builds the kind's states (added with AddPlannerState) and enters the
    /// first one; nothing in the base.
    virtual void BuildStates();
    /// Builds the kind's sensories (added with AddSensory); nothing in the base.
    virtual void BuildSensories();
    /// Adds a sensory the planner owns; false (nothing) for null.
    bool AddSensory(std::unique_ptr<CAISensory> sensory);
    /// Adds a planner state the planner owns; false (and deleted) when the
    /// machine refuses it.
    bool AddPlannerState(CAIPlannerState* state);
    /// Counts that many milliseconds (0 or more) as passed since the last
    /// re-plan, so that the first one comes that much sooner.
    void AdvanceReplanTimer(int milliseconds);

private:
    /// Tells every sensory and then every planner state.
    template <class Call>
    void Notify(Call call);
    /// Drops states and sensories now.
    void ReleaseNow();

    CBaseUnit* owner = nullptr;                        ///< the unit, not owned
    std::unique_ptr<CBaseCommand> current;             ///< the order followed now
    std::uint64_t currentSerial = 0;                   ///< when it was set (GetCommandSerial)
    inline static std::uint64_t commandsSet = 0;       ///< orders set on any planner so far
    std::vector<std::unique_ptr<CAISensory>> sensories; ///< in the order added
    std::vector<CAIPlannerState*> plannerStates;       ///< owned by the state machine
    Core::CPropertiesCollection properties;            ///< tuning values
    int sinceReplan = 0;                               ///< milliseconds since the last re-plan
    int walking = 0;                                   ///< depth of notifications and updates under way
    bool releasePending = false;                       ///< Release came during a walk
};

}

#endif
