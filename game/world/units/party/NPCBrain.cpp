// The game's own NPC brain: the party's AI (game/ai/party) gives an NPC its
// five states and its way of walking to a position; the AI unit's planner
// serves it, as an NPC has no planner of its own.

#include "game/world/units/party/NPCBrain.h"

#include "game/world/ai/AIPlanner.h"
#include "game/world/ai/party/PartyUnit.h"
#include "game/world/units/party/NPCUnit.h"

#include <TorvaneMath/Vector3.h>

namespace Ashgrave
{

namespace
{

/// The party's AI for an NPC.
class CGameNPCBrain : public INPCBrain
{
public:
    std::unique_ptr<CAIPlanner> MakePlanner(CNPCUnit&) override { return nullptr; }
    bool InitilizeStates(CNPCUnit& npc) override
    {
        MakeNPCStates(npc);
        return true;
    }
    bool WalkTo(CNPCUnit& npc, const TorvaneMath::CVector3& position) override
    {
        NPCGoTo(npc, position);
        return true;
    }
};

}

template <>
INPCBrain& CFaceLookup<INPCBrain>::Own()
{
    static CGameNPCBrain brain;
    return brain;
}

}
