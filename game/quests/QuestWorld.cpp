// The game's own world of the quests: the game's quest manager, the running
// scene's clock, units and spawners, the player's unit, the party and the
// maps. The runner of the quests' event texts and the dialog window's
// options are not in the game yet: those partners say once that they are absent.

#include "game/quests/QuestWorld.h"

#include "game/quests/QuestManager.h"

#include "game/CurrentScene.h"
#include "game/actors/ActorScene.h"
#include "game/inventory/PartyList.h"
#include "game/rpg/UnitRpgManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/enemies/EnemyLoot.h"
#include "game/units/party/NPCUnit.h"
#include "game/units/party/TeammateUnit.h"
#include "game/world/GameMaps.h"
#include "game/world/Minimap.h"

namespace Ashgrave
{

namespace
{

/// The quests' world over the scene the game plays now.
class CGameQuestWorld : public IQuestWorld
{
public:
    IQuestManagerLinks* GetQuestManager() override { return QuestManager(); }
    void RunQuestEvent(CQuest&, const std::string&) override { CBaseUnit::NoteAbsent("the quest events"); }

    bool HasScene() override { return Scene() != nullptr; }
    std::string GetCurrentSceneName() override { return CurrentScene().GetCurrentSceneName(); }
    int GetTimeOfDay() override
    {
        CActorScene* scene = Scene();
        return scene != nullptr ? scene->GetDayNightCycle().GetCurrentTime() : -1;
    }
    int CountSpawnedEnemies() override
    {
        CActorScene* scene = Scene();
        return scene != nullptr ? scene->CountSpawnedDedaros() : -1;
    }
    int CountControlledTeammates() override
    {
        CActorScene* scene = Scene();
        return scene != nullptr ? scene->CountPlayerControlledTeammates() : 0;
    }
    bool IsTeammateControlled(const std::string& templateName) override
    {
        CActorScene* scene = Scene();
        auto* teammate = scene != nullptr ? dynamic_cast<CTeammateUnit*>(scene->FindTeammateUnit(templateName))
                                          : nullptr;
        return teammate != nullptr && teammate->IsPlayerControlled();
    }
    void ShowNpcQuestMarker(const std::string& templateName, bool reward) override
    {
        CActorScene* scene = Scene();
        auto* npc = scene != nullptr ? dynamic_cast<CNPCUnit*>(scene->FindNPCUnit(templateName)) : nullptr;
        if (npc == nullptr)
            return;
        if (reward)
            npc->QuestReward = true;
        else
            npc->NewQuest = true;
    }
    void CreateTeammateSpawner(const std::string& templateName, int level, bool playerControlled) override
    {
        if (CActorScene* scene = Scene())
            scene->CreateTeammateSpawner(templateName, level, playerControlled);
    }

    int CountPlayerItems(const std::string& itemName) override
    {
        CTeammateUnit* player = PlayerTeammate();
        return player != nullptr ? player->HasInventoryItem(itemName) : -1;
    }
    int CountPlayerWeapons(int attackType, int weaponType) override
    {
        CTeammateUnit* player = PlayerTeammate();
        return player != nullptr ? player->Inventory.CountWeapons(attackType, weaponType) : -1;
    }
    bool GetPlayerTiredness(float& tiredness) override
    {
        CTeammateUnit* player = PlayerTeammate();
        if (player == nullptr || !player->TirednessTracked)
            return false;
        tiredness = player->Tiredness;
        return true;
    }
    bool GivePlayerItem(const std::string& templateName, int) override
    {
        // The units add items by template only: the reward's quality is not kept.
        CActorScene* scene = Scene();
        CBaseUnit* player = scene != nullptr ? scene->GetPlayerBaseUnit() : nullptr;
        return player != nullptr && player->AddItemsByTemplate(templateName, 1);
    }
    std::string PickRandomWeaponName(const std::string& weaponClass) override
    {
        return PickRandomWeaponTemplate(weaponClass);
    }
    void GivePartyExperience(int actionId) override
    {
        CPartyList& party = GetPartyList();
        party.Rebuild();
        for (unsigned int index = 0; index < party.GetMemberCount(); ++index)
            if (CBaseUnit* member = party.GetMember(index))
                member->GetRpgRecord().experienceManager.GetExperienceFromAction(actionId);
    }

    void RemoveDialogOption(std::int32_t, const std::string&) override
    {
        CBaseUnit::NoteAbsent("the dialog window's options");
    }
    void RemoveQuestTarget(TorvaneApi::IActor* actor) override
    {
        GameMaps().OnBothMaps([actor](CGameMinimap& map) { map.RemoveQuestTarget(actor); });
    }

private:
    /// The current scene actor, or null.
    static CActorScene* Scene() { return dynamic_cast<CActorScene*>(CurrentScene().GetCurrentScene()); }
    /// The player's unit as a teammate (the main character is one), or null.
    static CTeammateUnit* PlayerTeammate()
    {
        CActorScene* scene = Scene();
        return scene != nullptr ? dynamic_cast<CTeammateUnit*>(scene->GetPlayerBaseUnit()) : nullptr;
    }
};

}

template <>
IQuestWorld& CFaceLookup<IQuestWorld>::Own()
{
    // Never destroyed: quests held by the game singleton may still leave the
    // quest manager's lists while the library's statics go.
    static CGameQuestWorld* const world = new CGameQuestWorld;
    return *world;
}

}
