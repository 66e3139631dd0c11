// The scene's services to the rest of the game: the party orders, the
// finders, the pooled effects, the decals, the camera controllers, the
// weather, the post-process look and the dialogs. The game reaches them
// through the current scene actor.
//
// The unit classes that answer the finders (NPCs, teammates, dedaro
// spawners) carry small scene-side interfaces (actors/SceneNPC.h,
// SceneTeammate.h, SceneEnemySpawner.h): the scene picks the units by type
// name and asks them through those.

#include "game/world/actors/ActorScene.h"

#include "game/base/CriticalSectionLock.h"
#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/world/actors/SceneEnemySpawner.h"
#include "game/world/spawners/AllySpawners.h"
#include "game/world/actors/SceneNPC.h"
#include "game/world/actors/SceneTeammate.h"
#include "game/world/ai/AITeammateCommands.h"
#include "game/world/views/HUDPartnerPicture.h"
#include "game/world/effects/Effect.h"
#include "game/world/player/ActorPlayer.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/base/settings/GameSettings.h"
#include "game/base/settings/SettingsManager.h"
#include "game/world/spawners/SpawnMonsters.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/things/PickableMapObjects.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <Core/PropertiesCollection.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Logic.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace Ashgrave
{

namespace
{

// The finders and orders below compare these texts with a unit's type name exactly, so a unit of
// another type is passed over even if it carries the same interface.
const char* const kTeammateType = "TeammateUnit";
const char* const kGoonType = "GoonUnit";
const char* const kNPCType = "NPCUnit";

/// The number of the next teammate spawner; module-wide, from 0.
std::uint32_t gNextTeammateSpawner = 0;

// Adds the line break itself, so callers pass the bare sentence. Without a game log the line is
// dropped and the caller carries on.
void WriteServicesLog(const std::string& line, Core::LOG_MESSAGE_TYPE type)
{
    if (Core::ILog* log = GameLog())
        log->Write(line + "\n", type);
}

bool IsUnderPlayerControl(CBaseUnit& unit)
{
    // The lookup comes first because not every unit type needs to have this property; a unit
    // without it counts as not controlled, and its value is then not asked for.
    return unit.GetProperty("PlayerControlled") != nullptr && unit.GetPropertyValueAsBool("PlayerControlled");
}

/// A teammate or goon under the player's control that can take an order.
bool TakesPartyOrders(CBaseUnit& unit)
{
    const std::string type = unit.GetTypeName();
    // Both types answer the same orders, but a unit that is down is left out and keeps the command
    // it had.
    return (type == kTeammateType || type == kGoonType) && IsUnderPlayerControl(unit) && !unit.Down;
}

/// The template's "Name", or "" without a template.
std::string TemplateName(Core::CPropertiesCollection* unitTemplate)
{
    std::string name;
    if (unitTemplate != nullptr)
        ReadPropertyText(*unitTemplate, "Name", name);
    return name;
}

/// What "PostProcessEffectsDetails" switches.
struct SPostProcessRow
{
    // Compared with the setting's text letter for letter, so "high" does not find the "High" row.
    const char* details;
    bool bloom;
    bool motionBlur;
    bool distortion;
    // Handed to the units that are invisible at the moment the details are applied.
    const char* invisibleMaterial;
};

// Going down the rows, "Medium" gives up motion blur alone, while "Low" switches all three
// compositors off and also changes the invisible units' material.
const SPostProcessRow kPostProcessRows[] = {
    {"High", true, true, true, "InvisibleUnit"},
    {"Medium", true, false, true, "InvisibleUnit"},
    {"Low", false, false, false, "InvisibleUnitNoShimmering"},
};

const SPostProcessRow* FindPostProcessRow(const std::string& details)
{
    for (const SPostProcessRow& row : kPostProcessRows)
        if (details == row.details)
            return &row;
    // A text that names no row is not mapped to a default; ApplyPostProcessDetails then leaves the
    // compositors and the units as they are.
    return nullptr;
}

}

// ---------------------------------------------------------------------------
// party

template <class Order>
void CActorScene::OrderTeammates(int commandState)
{
    // SetCommand takes a unique pointer, so the command is made inside the walk: one object per
    // unit, none shared between planners.
    Units.ForEach([](CBaseUnit* unit) {
        if (TakesPartyOrders(*unit))
            unit->GetAIPlanner().SetCommand(std::make_unique<Order>());
    });
    // The state is recorded even when no unit qualified. It tells which order was given last, not
    // whether somebody follows it.
    TeammateOrder = commandState;
}

// The number passed has to stay paired with its command class: 1 is attack, 2 is hold and 3 is
// regroup.
void CActorScene::OrderTeammatesAttack() { OrderTeammates<CAITeammateCommandAttack>(1); }

void CActorScene::OrderTeammatesHold() { OrderTeammates<CAITeammateCommandHold>(2); }

void CActorScene::OrderTeammatesRegroup() { OrderTeammates<CAITeammateCommandRegroup>(3); }

void CActorScene::SetGoonsAreEnemies(bool hostile)
{
    // The flag keeps the scene's answer, while the walk below changes the goons already in the
    // list. A goon appended later is not touched by this call.
    GoonsAreEnemies = hostile;
    // A goon's faction is its hostile flag: 0 on the party's side.
    Units.ForEach([hostile](CBaseUnit* unit) {
        if (unit->GetTypeName() == kGoonType)
            unit->Faction = hostile ? 1 : 0;
    });
}

// Counts teammates alone, without goons, and includes those that are down. The result can
// therefore differ from the number of units that would take a party order.
int CActorScene::CountPlayerControlledTeammates()
{
    int count = 0;
    Units.Read([&count](CBaseUnit* unit) {
        if (unit->GetTypeName() == kTeammateType && IsUnderPlayerControl(*unit))
            ++count;
    });
    return count;
}

// Uses a spawner as a throwaway tool: it is created, given its settings, placed at the player, run
// once and removed again, all within this call. A failure while creating it ends the call; a
// failed setting or removal is logged and the rest goes on.
void CActorScene::CreateTeammateSpawner(const std::string& templateName, int level, bool playerControlled)
{
    // An unknown template ends the call before a spawner number is used up.
    if (RpgGame().GetTemplates().FindSpawnAlliesTemplate(templateName) == nullptr)
        return;
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    // Every spawner takes its number, also one the logic module does not make.
    const std::string name = "RPGTeammateSpawner" + std::to_string(gNextTeammateSpawner++);
    if (logic == nullptr)
        return;
    TorvaneApi::IActor* spawner = nullptr;
    try
    {
        // Creation can fail in two ways, by an exception or by a null result. The first is logged
        // with its reason, the second ends the call silently further down.
        spawner = logic->ActorCreate(name, "TeammateSpawner", nullptr);
    }
    catch (const Core::CCoreException& failure)
    {
        WriteServicesLog("The teammate spawner \"" + name + "\" of the template \"" + templateName +
                             "\" is not made: " + failure.GetDescription(),
                         Core::LMT_WARNING);
        return;
    }
    if (spawner == nullptr)
        return;
    try
    {
        // The settings go in before the spawner is initialized and run. They share one try block,
        // so the first that throws skips those after it: if "Level" fails, "Template",
        // "Spawn_radius" and "Use_lantern" keep what the spawner had, and it is still run.
        spawner->SetPropertyValue("PlayerControlled", playerControlled ? "True" : "False");
        spawner->SetPropertyValue("Level", std::to_string(level));
        spawner->SetPropertyValue("Template", templateName);
        spawner->SetPropertyValue("Spawn_radius", "5");
        // The remainder lies in 0 to 99 and passes for 81 to 99, which is 19 values out of 100:
        // roughly one teammate in five carries a lantern.
        spawner->SetPropertyValue("Use_lantern", std::rand() % 100 > 80 ? "True" : "False");
    }
    catch (const Core::CCoreException& failure)
    {
        WriteServicesLog("The teammate spawner \"" + name + "\" lacks a setting: " + failure.GetDescription(),
                         Core::LMT_WARNING);
    }
    // Has to come before the spawning below. Without a player unit the spawner stays where it was
    // created.
    if (CBaseUnit* player = GetPlayerBaseUnit())
        spawner->SetPosition(player->GetPosition());
    // The spawner keeps what it makes: letting go only unlinks the teammate.
    if (auto* recruiter = dynamic_cast<CSpawnTeammates*>(spawner))
    {
        recruiter->SetRunTime(true);
        recruiter->Initialize();
        recruiter->SpawnTeammates();
        recruiter->DestroySpawnedUnits();
    }
    else
        WriteServicesLog("The teammate spawner \"" + name + "\" is no teammate spawner: it spawns nothing",
                         Core::LMT_WARNING);
    // The spawner has done its work; the teammate it made stays.
    try
    {
        // Removal goes by name, which is why the running number in the name matters: it keeps this
        // spawner apart from earlier ones. This is reached as well when the actor turned out to be
        // no teammate spawner.
        logic->ActorRemove(name);
    }
    catch (const Core::CCoreException& failure)
    {
        WriteServicesLog("The teammate spawner \"" + name + "\" is not removed: " + failure.GetDescription(),
                         Core::LMT_WARNING);
    }
}

// ---------------------------------------------------------------------------
// finders and lists

CBaseUnit* CActorScene::FindNPCUnit(const std::string& name)
{
    CBaseUnit* found = nullptr;
    // Returning true ends the walk, so the first match in list order wins when two NPCs share a
    // name. Without a match the result is nullptr.
    Units.ForEachUntil([&](CBaseUnit* unit) {
        auto* npc = dynamic_cast<ISceneNPC*>(unit);
        if (unit->GetTypeName() == kNPCType && npc != nullptr && npc->GetNPCName() == name)
            found = unit;
        return found != nullptr;
    });
    return found;
}

// Matches the "Name" of the unit's template, not the actor's own name. A teammate without a
// template is skipped, so an empty search text does not find it.
CBaseUnit* CActorScene::FindTeammateUnit(const std::string& name)
{
    CBaseUnit* found = nullptr;
    Units.ForEachUntil([&](CBaseUnit* unit) {
        auto* teammate = dynamic_cast<ISceneTeammate*>(unit);
        if (unit->GetTypeName() == kTeammateType && teammate != nullptr &&
            teammate->GetUnitTemplate() != nullptr && TemplateName(teammate->GetUnitTemplate()) == name)
            found = unit;
        return found != nullptr;
    });
    return found;
}

Axilane::CActor* CActorScene::FindPickableUnit(const std::string& name)
{
    Axilane::CActor* found = nullptr;
    Pickables.ForEachUntil([&](Axilane::CActor* pickable) {
        // Pickables are matched by the actor's own name, unlike the NPC and teammate finders.
        if (pickable->GetName() == name)
            found = pickable;
        return found != nullptr;
    });
    return found;
}

// Searches teammates by template name and NPCs by NPC name in a single walk. If one of each shares
// the name, the one earlier in the list is returned. Goons and other unit types are not found
// here.
CBaseUnit* CActorScene::FindUnitByName(const std::string& name)
{
    CBaseUnit* found = nullptr;
    Units.ForEachUntil([&](CBaseUnit* unit) {
        const std::string& type = unit->GetTypeName();
        if (type == kTeammateType)
        {
            auto* teammate = dynamic_cast<ISceneTeammate*>(unit);
            if (teammate != nullptr && teammate->GetUnitTemplate() != nullptr &&
                TemplateName(teammate->GetUnitTemplate()) == name)
                found = unit;
        }
        else if (type == kNPCType)
        {
            auto* npc = dynamic_cast<ISceneNPC*>(unit);
            if (npc != nullptr && npc->GetNPCName() == name)
                found = unit;
        }
        return found != nullptr;
    });
    return found;
}

CEnforcedArea* CActorScene::GetEnforcedArea(std::uint16_t index) const
{
    // The size check and the access both use this one copy, so a change of the list in between
    // cannot upset the index. With three areas, index 2 gives the last and index 3 gives nullptr,
    // as does a listed actor of another class.
    const std::vector<Axilane::CActor*> areas = EnforcedAreas.Snapshot();
    return index < areas.size() ? dynamic_cast<CEnforcedArea*>(areas[index]) : nullptr;
}

int CActorScene::CountSpawnedDedaros()
{
    int count = 0;
    EnemySpawners.ForEach([&count](Axilane::CActor* actor) {
        if (auto* spawner = dynamic_cast<ISceneEnemySpawner*>(actor))
            count += spawner->CountSpawnedUnits();
    });
    return count;
}

void CActorScene::RefreshSpawnersOf(TorvaneApi::IActor* actor)
{
    // Without this check a null actor would match every spawner whose bound actor is null and
    // update them all.
    if (actor == nullptr)
        return;
    EnemySpawners.ForEach([actor](Axilane::CActor* listed) {
        auto* spawner = dynamic_cast<ISceneEnemySpawner*>(listed);
        if (spawner != nullptr && spawner->GetBoundActor() == actor)
            spawner->UpdateActive();
    });
}

void CActorScene::RefreshSpawnersOfTemplate(const std::string& templateName)
{
    EnemySpawners.ForEach([&templateName](Axilane::CActor* listed) {
        auto* spawner = dynamic_cast<CSpawnMonsters*>(listed);
        // Several spawners may use the same template, so the walk does not stop at the first
        // match.
        if (spawner != nullptr && spawner->GetPropertyValue("Template") == templateName)
            spawner->RefreshActive();
    });
}

void CActorScene::ClearNPCQuestMarkers()
{
    Units.ForEach([](CBaseUnit* unit) {
        auto* npc = dynamic_cast<ISceneNPC*>(unit);
        if (unit->GetTypeName() == kNPCType && npc != nullptr)
            npc->ClearQuestMarkers();
    });
}

void CActorScene::ShowDialogPartnerPicture()
{
    // The cast of a null partner gives null, so calling this without a partner shows nothing.
    auto* npc = dynamic_cast<ISceneNPC*>(DialogPartner);
    // The HUD shows the unit with its NPC name and the template's "Picture".
    if (npc != nullptr && npc->GetUnitTemplate() != nullptr)
        HUDPartnerPicture().ShowPartnerPicture(HUDPartnerInfo{
            DialogPartner, npc->GetNPCName(), npc->GetUnitTemplate()->GetPropertyValue("Picture"), true});
    // Cleared whether or not a picture was shown, so the partner is used for one call; another
    // picture needs the partner set anew.
    DialogPartner = nullptr;
}

void CActorScene::TalkToNPC(CBaseUnit* unit)
{
    // A null unit or one that is no NPC is ignored. The type name is not checked here, unlike in
    // the finders.
    if (auto* npc = dynamic_cast<ISceneNPC*>(unit))
        npc->StartDialog();
}

void CActorScene::TalkToTeammate(CBaseUnit* unit)
{
    if (auto* teammate = dynamic_cast<ISceneTeammate*>(unit))
        teammate->StartDialog();
}

// ---------------------------------------------------------------------------
// effects and decals

CEffect* CActorScene::AcquireEffect(int type) { return EffectPool.Acquire(type); }

// Returns nullptr when the place is out of view, when visibility is asked for without a main
// camera, or when the pool gives no effect, so callers must check before using the result.
CEffect* CActorScene::SpawnEffect(int type, const TorvaneMath::CVector3& place, TorvaneApi::IActor* target,
                                  bool onlyIfVisible, int skip)
{
    if (onlyIfVisible)
    {
        if (MainCamera == nullptr)
            return nullptr;
        // The graphics context is held for the visibility test alone and let go at the end of this
        // block, before the pool is used.
        TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
        if (!MainCamera->IsPointVisible(place))
            return nullptr;
    }
    CEffect* effect = EffectPool.Acquire(type);
    if (effect == nullptr)
        return nullptr;
    // Skipping takes the next free effects of the type in turn and gives the
    // passed-over ones back to the end of the queue: the free effects of a
    // type rotate, so that one effect is not restarted while it still shows.
    std::vector<CEffect*> passedOver;
    // With skip 2 and A, B, C coming from the pool in turn, A and B are passed over and C is
    // shown. If the pool gives nothing after B, the loop stops, A is passed over and B is shown:
    // running short lowers the skip but still yields an effect. A skip of 0 shows A.
    for (int taken = 0; taken < skip; ++taken)
    {
        CEffect* next = EffectPool.Acquire(type);
        if (next == nullptr)
            break;
        passedOver.push_back(effect);
        effect = next;
    }
    // Given back only after the loop; recycling inside it could make the pool hand out an effect
    // already passed over.
    for (CEffect* passed : passedOver)
        EffectPool.Recycle(passed);
    // Place and follow target are set before activation, so the effect does not start at the place
    // of its previous use.
    effect->SetPosition(place);
    if (target != nullptr)
        effect->SetFollowTarget(target);
    effect->Activate();
    return effect;
}

void CActorScene::ApplyDecalShadowSetting() { DecalManager.ApplyShadowSetting(); }

// ---------------------------------------------------------------------------
// controllers, weather, post-process look

namespace
{

/// The human player lets its current controller go and takes `next`.
void SwitchController(Axilane::CActor* humanPlayer, CPlayerBaseController& next)
{
    // Without a human player, or with one of another class, the switch does nothing and the
    // controllers stay as they are.
    auto* player = dynamic_cast<CActorPlayer*>(humanPlayer);
    if (player == nullptr)
        return;
    // Not while a frame's start updates the player.
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> frame(EngineApis().GetGraphics());
    // A player without its camera or unit takes the controller but moves nothing.
    if (player->GetCamera() == nullptr || player->GetControlledUnit() == nullptr)
        WriteServicesLog("The human player \"" + player->GetName() + "\" has " +
                             (player->GetCamera() == nullptr ? "no camera" : "no unit to steer") +
                             ": its camera controller moves nothing",
                         Core::LMT_WARNING);
    // The old controller is detached before the new one is attached. When both are the same object
    // it is detached and attached again, and this order leaves it attached at the end.
    if (CPlayerBaseController* current = player->GetController())
        current->Detach();
    player->SetController(&next);
    next.Attach(player);
}

}

// The player is given the address of a controller that belongs to the scene, so it must let go of
// it before the scene goes away; Release() asks it to.
void CActorScene::UseFreeController() { SwitchController(HumanPlayer, FreeController); }

void CActorScene::UseBirdsEyeController() { SwitchController(HumanPlayer, BirdsEyeController); }

void CActorScene::SetWeatherPreset(const std::string& name) { DayNightCycle.SetWeatherPreset(name); }

// Applies the settings text in two independent parts: the compositors of the main camera's
// viewport, then the material of the invisible units.
void CActorScene::ApplyPostProcessDetails()
{
    const SPostProcessRow* row = FindPostProcessRow(GameSettings().GetPostProcessEffectsDetails());
    if (row == nullptr)
        return;
    if (TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics())
    {
        // Held from the camera lookup through the last compositor switch, and released before the
        // units are walked.
        CCriticalSectionLock held(graphics->GetCriticalSection());
        try
        {
            // The scene's own camera comes first; the lookup by name serves a scene that has none
            // set.
            TorvaneApi::ICamera* camera = MainCamera != nullptr ? MainCamera : graphics->CameraGet("MainCamera");
            TorvaneApi::IViewport* viewport = camera->GetViewport();
            // A throw skips the switches after it: if "MotionBlur" fails, "Bloom" already has its
            // new state and "Distortion" keeps the old one.
            graphics->CompositorEnable(viewport, "Bloom", row->bloom);
            graphics->CompositorEnable(viewport, "MotionBlur", row->motionBlur);
            graphics->CompositorEnable(viewport, "Distortion", row->distortion);
        }
        catch (const Core::CCoreException& failure)
        {
            WriteServicesLog(std::string("The post-process details \"") + row->details +
                                 "\" do not reach the compositors of \"MainCamera\": " + failure.GetDescription(),
                             Core::LMT_WARNING);
        }
    }
    // Outside the graphics block on purpose of order: the units get their material even when there
    // is no graphics interface or a compositor failed.
    const std::string material = row->invisibleMaterial;
    Units.ForEach([&material](CBaseUnit* unit) {
        // Visible units are left alone, so one that turns invisible later does not get its
        // material from this call.
        if (unit->Invisible)
            unit->SetInvisibleMaterial(material);
    });
}

}
