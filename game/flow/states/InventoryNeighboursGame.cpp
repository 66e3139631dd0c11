// The game's own face of the inventory's neighbours: the inventory's own
// operations, the character window's doctrine learning, the scene's goons
// and the flow states.

#include "game/world/inventory/InventoryNeighbours.h"

#include "game/base/CurrentScene.h"
#include "game/flow/GameManager.h"
#include "game/world/actors/ActorScene.h"
#include "game/screens/character/CharacterGUI.h"
#include "game/rules/rpg/Doctrine.h"
#include "game/flow/states/GameStates.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/TeammateUnit.h"

#include <string>

namespace Ashgrave
{

namespace
{

/// The game's own face: the inventory's own operations, the character
/// window's doctrine learning, the scene's goons and the flow states.
class CGameInventoryNeighbours : public IInventoryNeighbours
{
public:
    void HideInventoryPopups(CTeammateUnit& unit) override { unit.HideInventoryPopups(); }
    void RefreshInventoryWindow(CTeammateUnit& unit) override { unit.RefreshInventoryWindow(); }
    void CompleteSale(CTeammateUnit& unit) override { unit.CompleteSale(); }
    void CompletePurchase(CNPCUnit& partner, CTeammateUnit&) override { partner.CompletePurchase(); }
    void ScrapForParts(CTeammateUnit& unit, CInventoryItem& item) override { unit.Inventory.ScrapForParts(&item); }
    void RebuildDescription(CTeammateUnit& unit, CInventoryItem& item) override
    {
        unit.Inventory.DescribeItem(&item, false, false);
    }
    void ConfirmScrap(CTeammateUnit& unit) override { unit.ConfirmScrap(); }
    void EndScrapMode(CTeammateUnit& unit) override { unit.EndScrapMode(); }
    void LearnPendingDoctrine() override { CharacterGUI().LearnPendingDoctrine(); }
    void UpgradePendingDoctrine() override { CharacterGUI().UpgradePendingDoctrine(); }
    void SetGoonsAreEnemies(bool hostile) override
    {
        if (CActorScene* scene = dynamic_cast<CActorScene*>(CurrentScene().GetCurrentScene()))
            scene->SetGoonsAreEnemies(hostile);
    }
    void MoveToState(const std::string& state) override { GetRPGGameManager().GetGameStates().MoveToState(state); }
    CInventoryItem* FindMedicalKit(CUnitInventory& inventory) override { return inventory.FindMedicalKit(); }
    void ClearBuybackFlags(CUnitInventory& inventory) override { inventory.ClearBuybackFlags(); }
    float GetPartyBonus(CBaseUnit& unit, int code) override
    {
        // A party bonus is the member's doctrine bonus of the effect kind of that number.
        const std::string effect = DoctrineEffectNameOfKind(code);
        return effect.empty() ? 0.0f : unit.RpgRecord.doctrineBonuses.Get(effect);
    }
    void EnchantAmmoText(CTeammateUnit& unit, CInventoryItem& item, std::string& tooltip,
                         TorvaneApi::IGUIWindow&) override
    {
        // The offer disables the enchant buttons itself when the player cannot pay.
        tooltip = unit.GetRpgRecord().GetEnchantAmmoText(&item);
    }
    bool WeaponBonusText(CTeammateUnit& unit, CInventoryItem& item, std::string& tooltip) override
    {
        return unit.GetRpgRecord().GetWeaponBonusText(&item, tooltip);
    }
    bool RepairText(CTeammateUnit& unit, CInventoryItem& item, std::string& tooltip) override
    {
        return unit.GetRpgRecord().GetRepairText(&item, tooltip);
    }
};

}

template <>
IInventoryNeighbours& CFaceLookup<IInventoryNeighbours>::Own()
{
    static CGameInventoryNeighbours own;
    return own;
}

}
