// Medical kits and water: a medic heals a patient with a kit of its own (or
// of another party member), a drinker gets water; the amount is rolled from
// the item's range, raised by the medic's Medical skill and doctrines and
// lowered by a heavy infection, and is poured in over a ramp by the
// patient's update. Teammates and goons also use a kit on themselves below
// half health, with a pause of a second between two uses.

#include "game/world/inventory/InventoryWindow.h"
#include "game/world/inventory/InventoryTemplates.h"
#include "game/world/inventory/PartyList.h"
#include "game/world/inventory/UnitInventory.h"

#include "game/base/SceneFace.h"
#include "game/world/effects/EffectScene.h"
#include "game/world/views/HUDStatusIndicators.h"
#include "game/world/views/PlayerHUDViewAccess.h"
#include "game/world/modes/GameModeNames.h"
#include "game/world/modes/GameModes.h"
#include "game/world/modes/RunningModeScene.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/rules/rpg/RPGSkill.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/world/units/party/TeammateUnit.h"

#include <TorvaneMath/Vector3.h>

#include <string>
#include <vector>

namespace Ashgrave
{

namespace
{

/// The game event of a used consumable, named by what was used.
constexpr int kConsumableUsedEvent = 55;
/// The game event and the experience action of a treatment given.
constexpr int kTreatmentEvent = 11;
constexpr int kTreatmentAction = 30;
/// The sounds of a used kit and of a drink.
constexpr int kHealthPackEffect = 115;
constexpr int kStaminaDrinkEffect = 116;
/// The HUD message kinds: a refusal, a healing result.
constexpr int kKitRefusalMessage = 2;
constexpr int kKitHealingMessage = 3;
/// A ramp pours its amount in over five seconds, an instant heal over one.
constexpr float kPourSpeed = 0.2f;
constexpr float kInstantPourSpeed = 1.0f;
/// Below this share of its health a teammate uses a kit by itself.
constexpr float kSelfHealBelowPercent = 50.0f;
/// An infection above this lowers what the infected medic achieves.
constexpr float kWeakeningInfection = 50.0f;

const char* const kNoKitText = "You do not have any medical kits available";

void ShowKitMessage(int kind, const std::string& text) { RpgGame().GetRpgWorld().ShowEventMessage(kind, text); }

/// A roll in the template's "Min_damage" .. "Max_damage"; a range whose
/// maximum lies below its minimum rolls the minimum.
int RollKitRange(TorvaneApi::IRPGItemsTemplate* itemTemplate)
{
    const int low = TemplateInt(itemTemplate, "Min_damage");
    const int high = TemplateInt(itemTemplate, "Max_damage");
    return low + RpgGame().GetRandom().Below(high - low + 1);
}

/// A percent roll from 1 to 100 that succeeds at or below `chance`.
bool RollKitChance(float chance) { return static_cast<float>(RpgGame().GetRandom().Below(100) + 1) <= chance; }

/// The roll of the item with the medic's Medical skill, raised by the
/// medic's heal bonus for a heal, then lowered by a heavy infection of a
/// party medic.
int TreatmentPercent(TorvaneApi::IRPGItemsTemplate* itemTemplate, CBaseUnit& medic, bool heal)
{
    const CRPGSkill* medical = medic.RpgRecord.GetSkill(RPG_MEDICAL);
    int percent = RollKitRange(itemTemplate) + (medical != nullptr ? medical->value : 0);
    if (heal)
    {
        const float bonus = medic.RpgRecord.doctrineBonuses.Get("Heal bonus(%)");
        percent = static_cast<int>(static_cast<float>(percent) + static_cast<float>(percent) * bonus / 100.0f);
    }
    const std::string& type = medic.GetTypeName();
    const auto* member = dynamic_cast<const CTeammateUnit*>(&medic);
    if (member != nullptr && (type == "MainCharacterUnit" || type == "TeammateUnit") && member->Infected &&
        member->Infection > kWeakeningInfection)
        percent = static_cast<int>(static_cast<float>(percent) -
                                   static_cast<float>(percent) * member->Infection / 100.0f);
    return percent;
}

/// One piece off the stack, its tooltip anew, the record emptied after the
/// last (the record may be another member's: emptying needs no inventory).
void UseOneKitPiece(CUnitInventory& inventory, CInventoryItem& item)
{
    --item.quantity;
    item.BuildConsumableDescription(false);
    inventory.ClearItem(&item);
}

/// The first record of the list whose template is of that "Type", or null.
CInventoryItem* FirstKitOfType(std::vector<CInventoryItem>& list, int type)
{
    for (CInventoryItem& item : list)
        if (!item.IsEmpty() && TemplateInt(item.itemTemplate, "Type") == type)
            return &item;
    return nullptr;
}

/// The defend-area and survival modes count what the party used.
CGameModeDefendArea* KitCountingMode()
{
    IRunningModeScene* scene = SceneFace<IRunningModeScene>();
    if (scene == nullptr)
        return nullptr;
    const int mode = TeammateSceneGameMode();
    if (mode != kGameModeDefendArea && mode != kGameModeSurvival)
        return nullptr;
    return dynamic_cast<CGameModeDefendArea*>(scene->GetGameMode());
}

/// The treatment's event, experience and sound.
void RewardTreatment(CTeammateUnit& medic, int effect)
{
    const CGameEvent treated(kTreatmentEvent);
    RpgGame().DispatchGameEvent(&treated);
    medic.RpgRecord.experienceManager.GetExperienceFromAction(kTreatmentAction);
    if (IEffectScene* effects = SceneFace<IEffectScene>())
        effects->SpawnEffect(effect, TorvaneMath::CVector3(0.0f, 0.0f, 0.0f), nullptr, false, 0);
}

}

void PulseMainCharacterIcon(CTeammateUnit& unit, bool heal, bool on)
{
    if (unit.GetTypeName() != "MainCharacterUnit")
        return;
    WithPlayerHUDView([heal, on](IPlayerHUDView& hud) {
        if (IHUDStatusIndicators* status = hud.GetStatus())
        {
            if (heal)
                status->PulseHealIcon(on);
            else
                status->PulseDrinkIcon(on);
        }
    });
}

bool CUnitInventory::UseMedicalKit(CTeammateUnit* patient, bool searchParty)
{
    if (ownerUnit == nullptr || patient == nullptr)
        return false;
    const CRPGAttribute* health = patient->RpgRecord.GetSecondaryAttribute(RPG_HEALTH);
    if (health == nullptr || !(health->current < health->maximum))
        return false;
    CInventoryItem* kit = FindMedicalKit();
    if (kit == nullptr || (kit->quantity <= 0 && searchParty))
        kit = GetPartyList().FindMedicalKit();
    if (kit == nullptr)
    {
        ShowKitMessage(kKitRefusalMessage, kNoKitText);
        return false;
    }
    if (kit->quantity <= 0)
    {
        kit->MakeEmpty();
        if (ownerUnit->GetTypeName() == "MainCharacterUnit")
            ShowKitMessage(kKitRefusalMessage, kNoKitText);
        return false;
    }

    int percent = TreatmentPercent(kit->itemTemplate, *ownerUnit, true);
    if (RollKitChance(ownerUnit->RpgRecord.doctrineBonuses.Get("Full heal(%)")))
    {
        ShowKitMessage(kKitHealingMessage, "Your patient has been fully healed");
        percent = 100;
    }
    const int amount = static_cast<int>(static_cast<float>(percent) * health->maximum / 100.0f);
    if (!patient->StartHeal(amount))
        return false;

    const CGameEvent used = CGameEvent::Named(kConsumableUsedEvent, "Health pack");
    RpgGame().DispatchGameEvent(&used);
    if (CGameModeDefendArea* mode = KitCountingMode())
        mode->GetScore().CountHealthPack();

    if (RollKitChance(ownerUnit->RpgRecord.doctrineBonuses.Get("Heal without using health pack(%)")))
    {
        ShowKitMessage(kKitHealingMessage, "You were able to heal your patient without using a medical kit");
        return true;
    }
    UseOneKitPiece(*this, *kit);
    return true;
}

bool CUnitInventory::DrinkWater(CTeammateUnit* drinker)
{
    if (ownerUnit == nullptr || drinker == nullptr)
        return false;
    const CRPGAttribute* stamina = drinker->RpgRecord.GetSecondaryAttribute(RPG_STAMINA);
    if (stamina == nullptr || !(stamina->current < stamina->maximum))
        return false;
    CInventoryItem* water = FirstKitOfType(items, kItemWater);
    if (water == nullptr || water->quantity <= 0)
    {
        if (water != nullptr)
            water->MakeEmpty();
        ShowKitMessage(kKitRefusalMessage, "You don't have any water to drink");
        return false;
    }
    const int percent = TreatmentPercent(water->itemTemplate, *ownerUnit, false);
    const int amount = static_cast<int>(static_cast<float>(percent) * stamina->maximum / 100.0f);
    if (!drinker->StartDrink(amount))
        return false;
    const CGameEvent used = CGameEvent::Named(kConsumableUsedEvent, "Water");
    RpgGame().DispatchGameEvent(&used);
    if (TeammateSceneGameMode() == kGameModeDefendArea)
        if (CGameModeDefendArea* mode = KitCountingMode())
            mode->GetScore().CountWater();
    UseOneKitPiece(*this, *water);
    return true;
}

bool CTeammateUnit::UseMedicalKit(CTeammateUnit* patient, bool searchParty)
{
    InventoryWindow().HideInventoryPopups(*this);
    const bool healed = Inventory.UseMedicalKit(patient != nullptr ? patient : this, searchParty);
    if (!healed)
        return false;
    RewardTreatment(*this, kHealthPackEffect);
    if (GetPartyList().GetSelected() == this)
        InventoryWindow().RefreshInventoryWindow(*this);
    return true;
}

bool CTeammateUnit::DrinkWater(CTeammateUnit* drinker)
{
    InventoryWindow().HideInventoryPopups(*this);
    const bool drunk = Inventory.DrinkWater(drinker != nullptr ? drinker : this);
    if (drunk)
        RewardTreatment(*this, kStaminaDrinkEffect);
    InventoryWindow().RefreshInventoryWindow(*this);
    return drunk;
}

bool CTeammateUnit::StartHeal(int amount)
{
    if (HealthRegenerating)
        return false;
    float speed = kPourSpeed;
    const float instant = RpgRecord.doctrineBonuses.Get("Instant heal(%)");
    if (instant != 0.0f && instant > static_cast<float>(RpgGame().GetRandom().Below(100)))
    {
        ShowKitMessage(kKitHealingMessage, "Instant heal");
        speed = kInstantPourSpeed;
    }
    StartRegeneration(true, amount, 1.0f / speed);
    HealthRegenerationTimer.Update(0.0f);
    PulseMainCharacterIcon(*this, true, true);
    return true;
}

bool CTeammateUnit::StartDrink(int amount)
{
    if (StaminaRegenerating)
        return false;
    StartRegeneration(false, amount, 1.0f / kPourSpeed);
    StaminaRegenerationTimer.Update(0.0f);
    PulseMainCharacterIcon(*this, false, true);
    return true;
}

void CTeammateUnit::AutoUseMedicalKit(int)
{
    if (SelfHealCooling || HealthRegenerating)
        return;
    const CRPGAttribute* health = RpgRecord.GetSecondaryAttribute(RPG_HEALTH);
    if (health == nullptr)
        return;
    // A unit without a maximum has no share of it: 0, which counts as wounded.
    const float percent = health->maximum > 0.0f ? health->current / health->maximum * 100.0f : 0.0f;
    if (!(percent < kSelfHealBelowPercent) || Inventory.CountMedicalKits() <= 0)
        return;
    UseMedicalKit(this, false);
    SelfHealCooling = true;
    SelfHealTimer.Start(0.0f, 1.0f, 1.0f, 0.0f, 0.0f, true);
}

}
