#ifndef ASHGRAVE_MAINCHARACTERAIPLANNER_H
#define ASHGRAVE_MAINCHARACTERAIPLANNER_H

// The planner of the main character. The player steers the unit; the
// planner only helps it out of a jam through its one sensory,
// "HitObstacle": when the unit stopped at an obstacle (its hit-obstacle
// state is armed), it looks for a free spot of the path grid behind the
// unit and steps the unit back onto it, once for each stop. Without a path
// grid, or without a free spot within reach, the unit stays where it is.

#include "game/world/ai/AIPlanner.h"

namespace Ashgrave
{

class IPartyUnit;

/// "HitObstacle": steps a blocked unit back onto a free spot behind it.
class CHitObstacleSensory : public CAISensory
{
public:
    /// The sensory's name.
    static constexpr const char* kName = "HitObstacle";
    /// How far behind the unit the free spot is looked for (metres).
    static constexpr float kStepBack = 1.0f;
    /// How far around that point a free spot may lie (metres).
    static constexpr float kSearchRadius = 1.0f;

    /// The sensory of the planner.
    explicit CHitObstacleSensory(CAIPlanner* thePlanner) : CAISensory(thePlanner, kName) {}
    /// Steps the unit back when it stopped at an obstacle.
    void Update(int elapsedMilliseconds) override;

    int StepsBack = 0; ///< how many times it stepped the unit back
};

/// The main character's planner.
class CMainCharacterAIPlanner : public CAIPlanner
{
public:
    /// Binds the planner to its unit (a party unit); then the base's.
    void Init(CBaseUnit* owner) override;
    /// The party unit the planner serves, or null.
    IPartyUnit* GetParty() const { return party; }

protected:
    /// "HitObstacle".
    void BuildSensories() override;

private:
    IPartyUnit* party = nullptr; ///< the unit, not owned
};

}

#endif
