#include "game/world/units/party/PartyPartners.h"

#include "game/world/ai/AIPlanner.h"
#include "game/world/ai/party/PartyUnit.h"
#include "game/world/ai/party/TeammateAIPlanner.h"
#include "game/rules/rpg/ItemStats.h"
#include "game/world/units/party/TeammateUnit.h"

namespace Ashgrave
{

namespace
{

/// The game's own partners: the party's AI, the appearance set-up and the
/// items' trade value.
class CGamePartyPartners : public IPartyPartners
{
public:
    bool MakeTeammateStates(CTeammateUnit& unit) override
    {
        Ashgrave::MakeTeammateStates(unit);
        return true;
    }
    std::unique_ptr<CAIPlanner> MakeTeammatePlanner(CTeammateUnit&) override
    {
        return std::make_unique<CTeammateAIPlanner>();
    }
    void SetPlannerTuning(CAIPlanner& planner, const std::string& key, const std::string& value) override
    {
        // Only a teammate planner takes the tuning (the unit checks it made one).
        if (auto* teammatePlanner = dynamic_cast<CTeammateAIPlanner*>(&planner))
            teammatePlanner->SetTuningValue(key, value);
    }
    void ApplyTeammateTemplate(CTeammateUnit& unit, const std::string& templateName) override
    {
        DressTeammate(unit, templateName);
    }
    float ComputeWeaponTradeValue(const CItemStats& stats, float value) override
    {
        return CItemStats::ComputeTradeValue(stats, stats.rarity, value);
    }
};

}

template <>
IPartyPartners& CFaceLookup<IPartyPartners>::Own()
{
    static CGamePartyPartners partners;
    return partners;
}

}
