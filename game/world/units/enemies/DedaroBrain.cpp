/*
 * Supplies the game's own planner and states for enemies, and answers the planners' questions
 * about targets, walk speeds and animations. Those questions use dedaro slots, while the enemy
 * stores its animations by enemy slot, so a table translates between the two. Slots out of range
 * give an empty name, a null state or a zero speed.
 */
#include "game/world/units/enemies/DedaroBrain.h"

#include "game/world/ai/AIPlanner.h"
#include "game/world/units/enemies/EnemyUnit.h"

#include <cstddef>

namespace Ashgrave
{

namespace
{

/// The game's brain: the dedaro planner of the enemy's kind and the nine dedaro states.
class CGameDedaroBrain : public IDedaroBrain
{
public:
    std::unique_ptr<CAIPlanner> MakePlanner(CEnemyUnit& unit) override { return MakeDedaroPlanner(unit.GetTypeName()); }
    bool InitilizeStates(CEnemyUnit& unit) override
    {
        InitilizeDedaroStates(unit);
        return true;
    }
};

/// The enemy's slot of each dedaro slot, in the order of EDedaroAnimation.
const int kEnemySlotOfDedaroSlot[] = {
    ENEMY_WALK1, ENEMY_WALK2, ENEMY_WALK3, ENEMY_WALK4, ENEMY_RUN1,  ENEMY_RUN2,  ENEMY_RUN3,  ENEMY_STAND1, ENEMY_STAND2,
    ENEMY_ATK1,  ENEMY_ATK2,  ENEMY_ATK3,  ENEMY_HURT1, ENEMY_HURT2, ENEMY_HURT3, ENEMY_HURT4, ENEMY_SPAWN, ENEMY_TAUNT,
};
// Adding a dedaro slot without extending the table stops the build here, but the order is not
// checked: value 7 must stay the first stand, as in the enum.
static_assert(sizeof(kEnemySlotOfDedaroSlot) / sizeof(kEnemySlotOfDedaroSlot[0]) ==
                  static_cast<std::size_t>(EDedaroAnimation::Count),
              "every dedaro slot has the enemy's slot");

/// The enemy's slot of a dedaro slot, or -1 out of range.
int EnemySlot(EDedaroAnimation slot)
{
    const int index = static_cast<int>(slot);
    return index >= 0 && index < static_cast<int>(EDedaroAnimation::Count) ? kEnemySlotOfDedaroSlot[index] : -1;
}

}

// The stored target is read only while the unit says it has one; otherwise the answer is null.
TorvaneApi::IActor* CEnemyUnit::GetForcedTarget() { return HasForcedTarget() ? ForcedTarget.Get() : nullptr; }

float CEnemyUnit::GetWalkSpeed(int slot) { return slot >= 0 && slot < kWalkSlots ? WalkSpeeds[slot] : 0.0f; }

std::string CEnemyUnit::GetAnimationName(EDedaroAnimation slot)
{
    const int enemySlot = EnemySlot(slot);
    return enemySlot >= 0 ? GetSlotAnimationName(enemySlot) : std::string();
}

std::string CEnemyUnit::GetSlotAnimationName(int slot) const { return EnemyAnimationName(slot); }

TorvaneApi::IAnimationState* CEnemyUnit::GetAnimation(EDedaroAnimation slot)
{
    // A null answer can mean a slot out of range or one whose animation was never bound.
    const int enemySlot = EnemySlot(slot);
    return enemySlot >= 0 ? AnimationSlots[static_cast<std::size_t>(enemySlot)] : nullptr;
}

template <>
IDedaroBrain& CFaceLookup<IDedaroBrain>::Own()
{
    static CGameDedaroBrain brain;
    return brain;
}

}
