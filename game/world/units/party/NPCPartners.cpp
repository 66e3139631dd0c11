// The game's own partners of the NPCs: the running scene's clock, the
// NPC's own trade stock and purchases, the maps' markers and the quest
// manager's board.

#include "game/world/units/party/NPCPartners.h"

#include "game/base/SceneFace.h"
#include "game/world/quests/QuestManager.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/ClockScene.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/views/GameMapsView.h"
#include "game/world/things/items/Item.h"

namespace Ashgrave
{

namespace
{

/// The game's partners: the scene's clock, the NPC's trade stock, the
/// maps' markers and the quest board.
class CGameNPCPartners : public INPCPartners
{
public:
    int GetTimeOfDay() override
    {
        auto* clock = SceneFace<IClockScene>();
        return clock != nullptr ? clock->GetTimeOfDay() : -1;
    }
    void GenerateTradeStock(CNPCUnit& npc) override { npc.GenerateTradeStock(); }
    bool AddTradeItem(CNPCUnit& npc, TorvaneApi::IActor* item) override
    {
        return npc.Inventory.AddTradeItem(dynamic_cast<CItem*>(item));
    }
    void SelectTradeItem(CNPCUnit& npc, int index) override { npc.QuickBuy(index); }
    void SetMarkerVisible(CNPCUnit& npc, int kind, bool visible) override
    {
        GameMapsView().OnBothMaps([&](IMapView& map) { map.SetActorMarkerVisible(kind, &npc, visible); });
    }
    void RemoveMarker(CNPCUnit& npc, int kind) override
    {
        GameMapsView().OnBothMaps([&](IMapView& map) { map.RemoveActorMarker(kind, &npc); });
    }
    void FillQuestBoard() override
    {
        // The board NPC tops the board up: the start's own rule does not apply.
        if (CQuestManager* quests = QuestManager())
            quests->FillQuestBoard(false);
    }
};

}

template <>
INPCPartners& CFaceLookup<INPCPartners>::Own()
{
    static CGameNPCPartners partners;
    return partners;
}

}
