/*
 * Answers the role-playing rules' questions about the running game and carries their news to its
 * quests, game mode, HUD, maps and effects. The scene is looked up through SceneFace at the moment
 * of each call, and a missing scene or quest manager gives null, zero, false or no action. News
 * for the HUD goes through WithPlayerHUD, in part by way of the helpers WithStatus and
 * WithPartyCard. Units arrive as IRpgUnit and are cast to the game's own classes, so a unit of
 * another kind is passed over.
 */
#include "game/rules/rpg/SceneRpgWorld.h"

#include "game/base/SceneFace.h"
#include "game/base/SpawnerTemplatesScene.h"
#include "game/base/GameScene.h"
#include "game/rules/rpg/Doctrine.h"
#include "game/world/effects/EffectScene.h"
#include "game/world/inventory/PartyList.h"
#include "game/world/units/party/TeammateUnit.h"
#include "game/screens/dialog/DialogWindow.h"
#include "game/screens/hud/PlayerHUD.h"
#include "game/world/modes/GameMode.h"
#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestManager.h"
#include "game/world/quests/QuestManagerWorld.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/Location.h"
#include "game/screens/windows/GameMaps.h"
#include "game/world/units/UnitScene.h"

#include <functional>
#include <vector>

namespace Ashgrave
{

IRpgUnit* CSceneRpgWorld::GetPlayerUnit()
{
    IUnitScene* scene = SceneFace<IUnitScene>();
    return scene != nullptr ? scene->GetPlayerUnit() : nullptr;
}

int CSceneRpgWorld::GetUnitCount()
{
    const IUnitScene* scene = SceneFace<IUnitScene>();
    return scene != nullptr ? static_cast<int>(scene->GetUnits().size()) : 0;
}

// A caller that walks from 0 to GetUnitCount asks for the list anew at each step, so it may shrink
// in between. An index past the end gives null, and callers have to expect that.
IRpgUnit* CSceneRpgWorld::GetUnitAt(int index)
{
    const IUnitScene* scene = SceneFace<IUnitScene>();
    if (scene == nullptr || index < 0)
        return nullptr;
    // The list is copied into a local, so the size test and the access see the same units.
    const std::vector<CBaseUnit*> units = scene->GetUnits();
    return static_cast<std::size_t>(index) < units.size() ? units[static_cast<std::size_t>(index)] : nullptr;
}

bool CSceneRpgWorld::IsResistant(IRpgUnit* unit)
{
    // The flag is the one the console's SwitchUnitFlag sets on the unit.
    const CBaseUnit* baseUnit = dynamic_cast<CBaseUnit*>(unit);
    return baseUnit != nullptr && baseUnit->NoFatigue;
}

void CSceneRpgWorld::ApplyEnemySpawnerTemplate(const std::string& templateName)
{
    if (ISpawnerTemplatesScene* scene = SceneFace<ISpawnerTemplatesScene>())
        scene->RefreshSpawnersOfTemplate(templateName);
}

void CSceneRpgWorld::PassEventToDialogWindow(const CGameEvent& event) { GetDialogWindow().OnGameEvent(event); }

void CSceneRpgWorld::PassEventToQuestManager(const CGameEvent& event)
{
    // Before the first scene built its quests there are no conditions to hear it.
    CQuestManager* quests = QuestManager();
    if (quests != nullptr && quests->IsInitialised())
        quests->ExecuteEvent(event);
}

bool CSceneRpgWorld::IsQuestActive(const std::string& questName)
{
    CQuestManager* quests = QuestManager();
    // The state is part of the search, so a quest of that name in any other state counts as not
    // active.
    return quests != nullptr && quests->FindQuest(questName, RPG_QUEST_STATE_ACTIVE) != nullptr;
}

void CSceneRpgWorld::GenerateRandomQuest(int questKind, const std::string& locationName)
{
    CQuestManager* quests = QuestManager();
    if (quests == nullptr)
        return;
    // The cast gives null for an unknown name and for an actor that is not a CLocation. The quest
    // is still requested then, with a null location.
    auto* location = dynamic_cast<CLocation*>(QuestManagerWorld().FindLocationActor(locationName));
    quests->GenerateRandomQuest(questKind, location);
}

void CSceneRpgWorld::PassEventToGameMode(const CGameEvent& event)
{
    const IGameScene* scene = SceneFace<IGameScene>();
    // No scene and a scene without a mode both end in null here, and the event is dropped.
    if (CGameMode* mode = scene != nullptr ? scene->GetGameMode() : nullptr)
        mode->OnGameEvent(event);
}

void CSceneRpgWorld::ShowEventMessage(int kind, const std::string& text)
{
    WithPlayerHUD(
        [&](CPlayerHUD& hud) { hud.Messages.ShowMessage(static_cast<std::uint32_t>(kind), text); });
}

void CSceneRpgWorld::PostServiceNotice(const std::string& text)
{
    WithPlayerHUD([&](CPlayerHUD& hud) {
        if (CHUDQuestLines* lines = hud.GetQuestLines())
            lines->PostNotice(text);
    });
}

// Two texts take different ways: `notice` goes to the quest lines and their log, `shown` to the
// HUD's messages.
void CSceneRpgWorld::AnnounceService(const std::string& notice, int kind, const std::string& shown)
{
    WithPlayerHUD([&](CPlayerHUD& hud) {
        if (CHUDQuestLines* lines = hud.GetQuestLines())
        {
            lines->PostNotice(notice);
            lines->PostLogText(notice);
        }
        // Stands outside the test above, so the message appears even when the HUD has no quest
        // lines.
        hud.Messages.ShowMessage(static_cast<std::uint32_t>(kind), shown);
    });
}

// ---------------------------------------------------------------------------
// the HUD

namespace
{

/// Runs `step` on the built HUD's status indicators.
void WithStatus(const std::function<void(CHUDStatusIndicators&)>& step)
{
    WithPlayerHUD([&step](CPlayerHUD& hud) {
        // The indicators can be missing although the HUD is there, and then the step is skipped.
        if (CHUDStatusIndicators* status = hud.GetStatus())
            step(*status);
    });
}

/// Runs `step` on the built HUD's party cards with the unit as the game's unit; nothing for another kind of unit.
void WithPartyCard(IRpgUnit* unit, const std::function<void(CHUDPartyPanel&, CBaseUnit*)>& step)
{
    // The cast is done once here, so a step receives a unit that is never null and needs no test
    // of its own.
    CBaseUnit* baseUnit = dynamic_cast<CBaseUnit*>(unit);
    if (baseUnit != nullptr)
        WithPlayerHUD([&](CPlayerHUD& hud) { step(hud.PartyPanel, baseUnit); });
}

}

void CSceneRpgWorld::SetPlayerLevel(std::int16_t level)
{
    WithStatus([level](CHUDStatusIndicators& status) { status.SetPlayerLevel(level); });
}

void CSceneRpgWorld::SetPartyMemberLevel(IRpgUnit* unit, std::int16_t level)
{
    WithPartyCard(unit, [level](CHUDPartyPanel& panel, CBaseUnit* member) { panel.SetPartyMemberLevel(member, level); });
}

void CSceneRpgWorld::ShowHealth(float current, float maximum)
{
    WithStatus([=](CHUDStatusIndicators& status) { status.SetHealth(current, maximum); });
}

void CSceneRpgWorld::ShowStamina(float current, float maximum)
{
    WithStatus([=](CHUDStatusIndicators& status) { status.SetStamina(current, maximum); });
}

void CSceneRpgWorld::ShowPartyMemberHealth(IRpgUnit* unit, float current, float maximum)
{
    WithPartyCard(unit, [=](CHUDPartyPanel& panel, CBaseUnit* member) {
        panel.SetPartyMemberHealth(member, current, maximum);
    });
}

// Puts one text in all three places: notice, log and messages. ShowPromotionNotice differs in
// giving the log its own text and showing no message.
void CSceneRpgWorld::ShowLevelMessage(int kind, const std::string& text)
{
    WithPlayerHUD([&](CPlayerHUD& hud) {
        if (CHUDQuestLines* lines = hud.GetQuestLines())
        {
            lines->PostNotice(text);
            lines->PostLogText(text);
        }
        hud.Messages.ShowMessage(static_cast<std::uint32_t>(kind), text);
    });
}

void CSceneRpgWorld::ShowPromotionNotice(const std::string& notice, const std::string& logText)
{
    WithPlayerHUD([&](CPlayerHUD& hud) {
        if (CHUDQuestLines* lines = hud.GetQuestLines())
        {
            lines->PostNotice(notice);
            lines->PostLogText(logText);
        }
    });
}

void CSceneRpgWorld::StartLevelUpFlash()
{
    WithStatus([](CHUDStatusIndicators& status) { status.ShowLevelUpImage(); });
}

void CSceneRpgWorld::PulseAvatarBorder(bool on)
{
    WithStatus([on](CHUDStatusIndicators& status) { status.PulseAvatarBorder(on); });
}

void CSceneRpgWorld::SetDoctrineIcon(int doctrineId, const std::string& tooltip, const std::string& image, bool show)
{
    WithStatus([&](CHUDStatusIndicators& status) {
        // The values are filled in by position, so their order here must follow that of
        // HUDDoctrineIcon. The same goes for HUDTargetInfo in ShowTargetInfo.
        status.SetDoctrineIcon(HUDDoctrineIcon{doctrineId, tooltip, image, show});
    });
}

void CSceneRpgWorld::SetDoctrineIconProgress(int doctrineId, float fraction)
{
    WithStatus([=](CHUDStatusIndicators& status) { status.SetDoctrineTimer(doctrineId, fraction); });
}

void CSceneRpgWorld::ShowTargetInfo(const std::string& name, const std::string& icon, int level, float current,
                                    float maximum, int flags, bool alive)
{
    WithPlayerHUD([&](CPlayerHUD& hud) {
        if (CHUDTargetPanel* targets = hud.GetTargets())
            targets->ShowTargetInfo(HUDTargetInfo{name, icon, level, current, maximum, flags, alive});
    });
}

void CSceneRpgWorld::SetMinimapKindVisible(int kind, bool visible)
{
    // Both maps get the same setting in one call, so they cannot drift apart through this method.
    GameMaps().OnBothMaps([=](IMapView& map) { map.SetKindVisible(kind, visible); });
}

// ---------------------------------------------------------------------------
// the party and the scene's effects

int CSceneRpgWorld::GetPartyBestSkillLevel(int skillKind) { return GetPartyList().GetBestSkill(skillKind); }

int CSceneRpgWorld::GetPartyBestPrimaryValue(int kind) { return GetPartyList().GetBestPrimaryAttribute(kind); }

float CSceneRpgWorld::GetPartyBestBonus(const std::string& bonusName)
{
    // The party list numbers its bonuses by the doctrine effect kinds they sum.
    const int kind = DoctrineEffectKindFromName(bonusName);
    // Kind 0 stands for a name that is not known. The party list is not asked then, and the result
    // of 0 reads like having no bonus.
    return kind != 0 ? GetPartyList().GetBestBonus(kind) : 0.0f;
}

int CSceneRpgWorld::CountConsciousPartyMembers() { return GetPartyList().CountConsciousMembers(); }

int CSceneRpgWorld::GetTeammatesCommand()
{
    IUnitScene* scene = SceneFace<IUnitScene>();
    // Without a scene the answer is 0, the same as a teammate order of 0.
    return scene != nullptr ? scene->GetTeammateOrder() : 0;
}

// A fixed answer: through this class the doctrine trace is never reported as on.
bool CSceneRpgWorld::IsDoctrineTraceOn() { return false; }

bool CSceneRpgWorld::IsPlayerControlled(IRpgUnit& unit)
{
    const CTeammateUnit* teammate = dynamic_cast<CTeammateUnit*>(&unit);
    return teammate != nullptr && teammate->PlayerControlled;
}

void CSceneRpgWorld::AddTeammateBonus(IRpgUnit& unit, int effectKind, float percent)
{
    CBaseUnit* member = dynamic_cast<CBaseUnit*>(&unit);
    if (member == nullptr)
        return;
    // Each call adds to what is there: 10 percent and then 5 percent of kind 10 leave a damage
    // bonus of 15. Kinds without a case, such as 13, change nothing. Anyone summing the effects
    // afresh has to call ResetTeammateBonuses first, or the old sums stay in.
    switch (effectKind)
    {
    case 10:
        member->TeammateDamageBonus += percent;
        break;
    case 11:
        member->TeammateSpeedBonus += percent;
        break;
    case 12:
        member->TeammateAttackSpeedBonus += percent;
        break;
    case 14:
        member->TeammateRangeBonus += percent;
        break;
    default:
        break;
    }
}

void CSceneRpgWorld::ResetTeammateBonuses(IRpgUnit& unit)
{
    if (CBaseUnit* member = dynamic_cast<CBaseUnit*>(&unit))
    {
        // These are the four fields AddTeammateBonus adds to. A new case there needs its reset
        // here, or its bonus would grow with every new sum.
        member->TeammateDamageBonus = 0.0f;
        member->TeammateSpeedBonus = 0.0f;
        member->TeammateAttackSpeedBonus = 0.0f;
        member->TeammateRangeBonus = 0.0f;
    }
}

void CSceneRpgWorld::SpawnLevelUpEffect(int effectType)
{
    IEffectScene* effects = SceneFace<IEffectScene>();
    IUnitScene* scene = SceneFace<IUnitScene>();
    CBaseUnit* player = scene != nullptr ? scene->GetPlayerUnit() : nullptr;
    // The effect needs both scenes' answers: one to spawn it and the player unit for its position.
    // If either is missing, nothing is spawned.
    if (effects != nullptr && player != nullptr)
        effects->SpawnEffect(effectType, player->GetPosition(), nullptr, false, 0);
}

void CSceneRpgWorld::StartEventEffect(int effectType)
{
    // Needs no player unit, since the effect is started at the origin and not at a unit's
    // position.
    if (IEffectScene* effects = SceneFace<IEffectScene>())
        effects->SpawnEffect(effectType, TorvaneMath::CVector3(0.0f, 0.0f, 0.0f), nullptr, false, 0);
}

}
