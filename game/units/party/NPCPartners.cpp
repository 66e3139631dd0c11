// The game's own partners of the NPCs: the running scene's clock; the
// trade stock, the maps' markers and the quest board say once that the
// game does not have them yet.

#include "game/units/party/NPCPartners.h"

#include "game/CurrentScene.h"
#include "game/actors/ActorScene.h"
#include "game/units/BaseUnit.h"
#include "game/units/party/NPCUnit.h"
#include "game/world/GameMaps.h"

namespace Ashgrave
{

namespace
{

/// The game's partners: the scene's clock and the maps' markers; the others
/// are not in the game yet.
class CGameNPCPartners : public INPCPartners
{
public:
    int GetTimeOfDay() override
    {
        auto* scene = dynamic_cast<CActorScene*>(CurrentScene().GetCurrentScene());
        return scene != nullptr ? scene->GetDayNightCycle().GetCurrentTime() : -1;
    }
    void GenerateTradeStock(CNPCUnit&) override { CBaseUnit::NoteAbsent("the NPCs' trade stock (the unit inventory)"); }
    bool AddTradeItem(CNPCUnit&, TorvaneApi::IActor*) override
    {
        CBaseUnit::NoteAbsent("the NPCs' trade stock (the unit inventory)");
        return false;
    }
    void SelectTradeItem(CNPCUnit&, int) override { CBaseUnit::NoteAbsent("the trade window"); }
    void SetMarkerVisible(CNPCUnit& npc, int kind, bool visible) override
    {
        GameMaps().OnBothMaps([&](CGameMinimap& map) { map.SetActorMarkerVisible(kind, &npc, visible); });
    }
    void RemoveMarker(CNPCUnit& npc, int kind) override
    {
        GameMaps().OnBothMaps([&](CGameMinimap& map) { map.RemoveActorMarker(kind, &npc); });
    }
    void FillQuestBoard() override { CBaseUnit::NoteAbsent("the quest board"); }
};

}

template <>
INPCPartners& CFaceLookup<INPCPartners>::Own()
{
    static CGameNPCPartners partners;
    return partners;
}

}
