/*
 * Supplies the default dedaro brain behind CFaceLookup. Asked for a planner, it reports the
 * absence and returns null, which tells the enemy to keep the AI unit's planner.
 */
#include "game/units/enemies/DedaroBrain.h"

#include "game/ai/AIPlanner.h"
#include "game/units/enemies/EnemyUnit.h"

namespace Ashgrave
{

namespace
{

/// The brain while the game has no dedaro AI: nothing, said once.
class CAbsentDedaroBrain : public IDedaroBrain
{
public:
    std::unique_ptr<CAIPlanner> MakePlanner(CEnemyUnit&) override
    {
        CBaseUnit::NoteAbsent("the dedaro AI planners");
        return nullptr;
    }
    bool InitilizeStates(CEnemyUnit&) override
    {
        CBaseUnit::NoteAbsent("the dedaro unit states");
        return false;
    }
};

}

template <>
IDedaroBrain& CFaceLookup<IDedaroBrain>::Own()
{
    // Made on the first call and kept, so the returned reference stays valid.
    static CAbsentDedaroBrain absent;
    return absent;
}

}
