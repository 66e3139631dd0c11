// The main character's save side: the savable object the game's save
// manager visits with its stream, whose chunk is the party save record. The
// record sees the main character, the scene's teammates and the game around
// them through the two subjects below, made afresh for every visit so that
// no subject outlives a teammate.

#include "game/world/units/party/MainCharacterUnit.h"

#include "game/base/CurrentScene.h"
#include "game/base/GameCamera.h"
#include "game/base/SceneFace.h"
#include "game/world/ai/AIPlanner.h"
#include "game/world/ai/AITeammateCommands.h"
#include "game/world/ai/PathFindingDataSource.h"
#include "game/world/quests/QuestScene.h"
#include "game/world/views/PlayerHUDViewAccess.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/data/RPGAlliesTemplate.h"
#include "game/base/save/LoadSaveManager.h"
#include "game/base/save/SerializableInterface.h"
#include "game/world/units/Lantern.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/party/PartyItems.h"
#include "game/world/units/party/PartyScene.h"
#include "game/world/units/party/PartySaveRecord.h"
#include "game/world/views/GameMapsView.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Ashgrave
{

namespace
{

/// How far from the main character a rejoining teammate may be placed.
constexpr float kRejoinRadius = 5.0f;

/// A saved character's items over its unit's inventory, for either face of the record.
template <class TFace>
class TInventorySubject : public TFace
{
public:
    /// The items of that unit's inventory.
    explicit TInventorySubject(CTeammateUnit& theUnit) : owner(theUnit) {}

    /// The item's record; the empty record for an index outside 0 .. 17.
    SSavedItem SaveItem(int index) override
    {
        CInventoryItem* item = ItemAt(index);
        return item != nullptr ? SavedItemOf(*item) : SSavedItem();
    }
    /// Gives the item the record's fields; nothing outside 0 .. 17.
    void LoadItem(int index, const SSavedItem& record) override
    {
        if (CInventoryItem* item = ItemAt(index))
            LoadSavedItem(record, *item);
    }
    /// Empties the item; nothing outside 0 .. 17.
    void ClearItem(int index) override
    {
        if (CInventoryItem* item = ItemAt(index))
            item->MakeEmpty();
    }
    /// The unit's selection of its weapon slot.
    void SelectWeaponSlot(int slot) override { owner.SelectWeaponSlot(slot); }
    /// The inventory's auto-equip setting.
    bool GetAutoEquip() override { return owner.GetAutoEquip(); }
    /// Sets the inventory's auto-equip setting.
    void SetAutoEquip(bool autoEquip) override { owner.SetAutoEquip(autoEquip); }

private:
    /// The backpack item (0 .. 14) or weapon slot (15 .. 17) of the index, or null.
    CInventoryItem* ItemAt(int index)
    {
        return index >= kFirstWeaponSlotItem
                   ? AllyListItem(owner.Inventory, EAllyItemList::WeaponSlots, index - kFirstWeaponSlotItem)
                   : AllyListItem(owner.Inventory, EAllyItemList::Backpack, index);
    }

    CTeammateUnit& owner;
};

/// A teammate of the party as the record sees it.
class CTeammateSaveSubject : public TInventorySubject<IPartyMemberSaveSubject>
{
public:
    CTeammateSaveSubject(CTeammateUnit& theUnit, CBaseUnit& thePlayer)
        : TInventorySubject(theUnit), unit(theUnit), player(thePlayer)
    {
    }

    CUnitRpgManager& GetRpgRecord() override { return unit.RpgRecord; }
    int GetActiveWeaponSlot() override { return unit.ActiveWeaponSlot; }
    std::string GetTemplateName() override
    {
        return unit.Template != nullptr ? unit.Template->GetPropertyValue("Name") : std::string();
    }
    bool UsesLantern() override { return unit.UsesLantern; }
    void SetUsesLantern(bool uses) override
    {
        unit.SetUsesLantern(uses);
        if (uses)
            unit.CreateLantern();
        else
            unit.DestroyLantern();
    }
    bool IsDown() override { return unit.Down; }
    void RejoinParty() override
    {
        unit.PlayerControlled = true;
        GameMapsView().OnBothMaps([this](IMapView& map) { map.AddTeammateMarker(&unit); });
        if (!HUDPartyPanel().HasPartyMember(&unit))
            HUDPartyPanel().AddPartyMember(&unit);
        if (unit.Planner)
            unit.Planner->SetCommand(std::make_unique<CAITeammateCommandRegroup>());
        IUnitScene* scene = CurrentScene().GetUnitScene();
        CPathFindingDataSource* grid = scene != nullptr ? scene->GetPathGrid() : nullptr;
        TorvaneMath::CVector3 free;
        const SUnitBounds bounds = CBaseUnit::GetUnitBoundsByType("TeammateUnit");
        if (grid != nullptr &&
            grid->FindFreeCellNear(player.GetPosition(), kRejoinRadius, bounds.width, bounds.depth, free))
            unit.SetPosition(free);
    }
    void ComeBackDown() override
    {
        unit.SetVisible(false);
        unit.QuietRevive = true;
    }
    std::string GetDialogText() override { return unit.DialogText; }
    void SetDialogText(const std::string& text) override { unit.DialogText = text; }

private:
    CTeammateUnit& unit;
    CBaseUnit& player;
};

/// The main character and the game around it as the record sees them.
class CMainCharacterSaveSubject : public TInventorySubject<IPartySaveSubject>
{
public:
    explicit CMainCharacterSaveSubject(CMainCharacterUnit& theUnit) : TInventorySubject(theUnit), unit(theUnit) {}

    CUnitRpgManager& GetRpgRecord() override { return unit.RpgRecord; }
    int GetActiveWeaponSlot() override { return unit.ActiveWeaponSlot; }
    CLantern* GetLantern() override { return unit.Lantern.get(); }
    CUnitAmmunition& GetAmmunition() override { return unit.Ammunition; }
    SSavedCondition GetCondition() override
    {
        SSavedCondition condition;
        condition.infected = unit.Infected;
        condition.infection = unit.Infection;
        condition.lastInfectionHour = unit.LastInfectionHour;
        condition.treatmentCost = unit.TreatmentCost;
        condition.tirednessEnabled = unit.TirednessTracked;
        condition.tiredness = unit.Tiredness;
        return condition;
    }
    void SetCondition(const SSavedCondition& condition) override
    {
        unit.Infected = condition.infected;
        unit.Infection = condition.infection;
        unit.LastInfectionHour = static_cast<std::int16_t>(condition.lastInfectionHour);
        unit.TreatmentCost = condition.treatmentCost;
        unit.TirednessTracked = condition.tirednessEnabled;
        unit.Tiredness = condition.tiredness;
    }
    SSavedCamera GetCamera() override
    {
        IGameCamera& camera = GameCamera();
        return SSavedCamera{camera.GetCameraDistances(), camera.GetCameraMode()};
    }
    void SetCamera(const SSavedCamera& saved) override
    {
        IGameCamera& camera = GameCamera();
        camera.SetCameraDistances(saved.distances);
        // A mode of its own (1 .. 3) brings its own distances back over the saved ones.
        camera.SetCameraMode(static_cast<std::int16_t>(saved.mode));
        camera.ApplyCameraMode();
    }
    // The scene's flag the record carries is the quests' shop flag: a game
    // saved inside a shop goes on inside it.
    bool GetSceneFlag() override
    {
        const auto* scene = SceneFace<IQuestScene>();
        return scene != nullptr && scene->IsInsideShop();
    }
    void SetSceneFlag(bool flag) override
    {
        if (auto* scene = SceneFace<IQuestScene>())
            scene->SetInsideShop(flag);
    }
    std::vector<IPartyMemberSaveSubject*> GetPartyMembers() override
    {
        std::vector<IPartyMemberSaveSubject*> party;
        auto* scene = SceneFace<IPartyScene>();
        if (scene == nullptr)
            return party;
        for (CBaseUnit* listed : scene->GetUnits())
        {
            auto* teammate = dynamic_cast<CTeammateUnit*>(listed);
            // The party is the player's teammates; goons and the main character are not in it.
            if (teammate == nullptr || listed == &unit || listed->GetTypeName() != "TeammateUnit" ||
                !teammate->PlayerControlled)
                continue;
            party.push_back(Keep(*teammate));
        }
        return party;
    }
    IPartyMemberSaveSubject* FindOrSpawnTeammate(const std::string& templateName) override
    {
        auto* scene = SceneFace<IPartyScene>();
        if (scene == nullptr)
            return nullptr;
        CBaseUnit* found = scene->FindTeammateUnit(templateName);
        if (found == nullptr)
        {
            scene->CreateTeammateSpawner(templateName, 1, true);
            found = scene->FindTeammateUnit(templateName);
        }
        auto* teammate = dynamic_cast<CTeammateUnit*>(found);
        return teammate != nullptr ? Keep(*teammate) : nullptr;
    }
    bool IsSurvivalGame() override { return TeammateSceneGameMode() == 9; }

    // --- the HUD's side of the save: its queues, and its panels around a load

    std::vector<SSavedSubtitle> GetSubtitles() override
    {
        std::vector<SSavedSubtitle> saved;
        WithPlayerHUDView([&saved](IPlayerHUDView& hud) {
            for (const HUDSubtitle& line : hud.GetSubtitles().GetSubtitleQueue())
                saved.push_back(SSavedSubtitle{line.key, line.text, line.icon, line.displayTime});
        });
        return saved;
    }
    void AddSubtitle(const SSavedSubtitle& subtitle) override
    {
        WithPlayerHUDView([&subtitle](IPlayerHUDView& hud) {
            hud.GetSubtitles().AddSubtitle(SHUDSubtitleLine{subtitle.line, subtitle.value, subtitle.speaker, subtitle.sound});
        });
    }
    std::vector<SSavedHint> GetHints() override
    {
        std::vector<SSavedHint> saved;
        WithPlayerHUDView([&saved](IPlayerHUDView& hud) {
            for (const HUDHint& hint : hud.GetHints().GetHints())
                saved.push_back(SSavedHint{hint.title, hint.text});
        });
        return saved;
    }
    void AddHint(const SSavedHint& hint, float value) override
    {
        // A loaded hint waits in the list; the window does not open for it.
        WithPlayerHUDView([&](IPlayerHUDView& hud) { hud.GetHints().AddHint(SHUDNewHint{hint.title, hint.text, value, false}); });
    }
    void ResetHudForLoad() override
    {
        WithPlayerHUDView([](IPlayerHUDView& hud) {
            if (IHUDTargetPanel* targets = hud.GetTargets())
                targets->ShowTargetInfo(HUDTargetInfo{});
            if (IHUDStatusIndicators* status = hud.GetStatus())
            {
                status->ShowProgress(HUDProgress{});
                // The saved doctrines are shown afresh as the load applies them.
                status->ResetDoctrineIcons();
            }
        });
    }
    void RefreshHudAfterLoad() override
    {
        WithPlayerHUDView([](IPlayerHUDView& hud) {
            hud.GetPartyPanel().UpdatePartyAlpha();
            if (IHUDStatusIndicators* status = hud.GetStatus())
                status->ClearTexts();
        });
    }

private:
    /// A subject for the teammate, kept as long as this subject.
    IPartyMemberSaveSubject* Keep(CTeammateUnit& teammate)
    {
        members.push_back(std::make_unique<CTeammateSaveSubject>(teammate, unit));
        return members.back().get();
    }

    CMainCharacterUnit& unit;
    std::vector<std::unique_ptr<CTeammateSaveSubject>> members;
};

/// The savable object of the main character.
class CMainCharacterSaveSide : public CSerializableInterface
{
public:
    explicit CMainCharacterSaveSide(CMainCharacterUnit& theUnit) : unit(theUnit) {}

    bool Serialize(bool load) override { return unit.SerializeParty(*this, load); }

private:
    CMainCharacterUnit& unit;
};

}

std::unique_ptr<CSerializableInterface> MakeMainCharacterSaveSide(CMainCharacterUnit& unit)
{
    auto side = std::make_unique<CMainCharacterSaveSide>(unit);
    // The editor keeps no game: the manager refuses there by itself.
    if (CLoadSaveManager* saves = RpgGame().GetGameSaves())
        saves->RegisterObject(side.get());
    return side;
}

bool CMainCharacterUnit::SerializeParty(CSerializableInterface& stream, bool load)
{
    CMainCharacterSaveSubject subject(*this);
    return CPartySaveRecord::Serialize(stream, subject, load);
}

}
