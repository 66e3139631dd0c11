// The game's own NPC brain until the party's AI is in the game: it gives
// nothing and says so once, and the NPC keeps the AI unit's planner, the
// unit base's states and its own step to a position.

#include "game/units/party/NPCBrain.h"

#include "game/ai/AIPlanner.h"
#include "game/units/BaseUnit.h"

#include <TorvaneMath/Vector3.h>

namespace Ashgrave
{

namespace
{

/// The game's brain until the party's AI is in the game: nothing, said once.
class CAbsentNPCBrain : public INPCBrain
{
public:
    std::unique_ptr<CAIPlanner> MakePlanner(CNPCUnit&) override
    {
        CBaseUnit::NoteAbsent("the party's AI (the NPCs' planner and states)");
        return nullptr;
    }
    bool InitilizeStates(CNPCUnit&) override
    {
        CBaseUnit::NoteAbsent("the party's AI (the NPCs' planner and states)");
        return false;
    }
    bool WalkTo(CNPCUnit&, const TorvaneMath::CVector3&) override
    {
        CBaseUnit::NoteAbsent("the party's AI (the NPCs' planner and states)");
        return false;
    }
};

}

template <>
INPCBrain& CFaceLookup<INPCBrain>::Own()
{
    static CAbsentNPCBrain brain;
    return brain;
}

}
