// What the scene's game mode asks of it: the defend areas and monster
// spawners of its lists, the kill type of a dead unit, and the texts,
// events and screens the mode hands to the game. The HUD's texts go to the
// game log (the HUD's windows are not in the game); its progress bar,
// score label, map markers and the panel's hints are noted once.

#include "game/world/actors/ActorScene.h"

#include "game/base/GameLog.h"
#include "game/base/EngineApis.h"
#include "game/base/GameFlow.h"
#include "game/world/actors/SceneDefendArea.h"
#include "game/world/actors/SceneEnemySpawner.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/data/RPGMonstersTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/views/PanelMenuHints.h"
#include "game/world/views/PlayerHUDViewAccess.h"

#include <Core/Log.h>
#include <Core/CoreException.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsAnimations.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Sound.h>

#include <cmath>
#include <cstdlib>

namespace Ashgrave
{

namespace
{

/// A whole number from a property's text (truncated toward zero); `fallback`
/// when the object lacks the property or its text is not a finite number.
int ReadWholeProperty(Core::CPropertiesCollection& object, const std::string& name, int fallback)
{
    std::string text;
    // The text is looked for first, so a missing property answers with the fallback before any
    // parsing.
    if (!ReadPropertyText(object, name, text))
        return fallback;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // An end pointer that has not moved means no number was found. Text after a number is ignored:
    // "12abc" reads as 12 and "-3.7" as -3. The finite test turns away "nan" and "inf", which
    // strtod accepts, and the 1.0e9 bound keeps the cast below within the range of an int.
    if (end == text.c_str() || !std::isfinite(value) || std::fabs(value) > 1.0e9)
        return fallback;
    return static_cast<int>(value);
}

/// One line of the HUD's texts in the game log.
void LogHudText(const std::string& what, const std::string& text)
{
    if (Core::ILog* log = GameLog())
        log->Write("Ashgrave - HUD " + what + ": " + text + "\n", Core::LMT_INFO);
}

}

// The list holds plain actors, so each one is asked for the defend area interface and those
// without it are passed over. The visitor runs inside the list's walk.
void CActorScene::ForEachDefendArea(const std::function<void(ISceneDefendArea&)>& visit)
{
    DefendAreas.ForEach([&visit](Axilane::CActor* actor) {
        if (auto* area = dynamic_cast<ISceneDefendArea*>(actor))
            visit(*area);
    });
}

// Makes the same interface test as ForEachDefendArea, so the count equals the number of visits
// that method makes. Keep the two tests alike.
int CActorScene::CountDefendAreas()
{
    int count = 0;
    DefendAreas.ForEach([&count](Axilane::CActor* actor) {
        if (dynamic_cast<ISceneDefendArea*>(actor) != nullptr)
            ++count;
    });
    return count;
}

void CActorScene::ForEachWaveSpawner(const std::function<void(const SWaveSpawner&)>& visit)
{
    EnemySpawners.ForEach([&visit](Axilane::CActor* actor) {
        SWaveSpawner wave;
        wave.spawner = dynamic_cast<ISceneEnemySpawner*>(actor);
        if (wave.spawner == nullptr)
            return;
        // The stage falls back to -1, so a spawner without the property stays distinct from one
        // that names stage 0. The two wave numbers fall back to 0. The values are read anew on
        // each walk, so an edited property counts from the next call.
        wave.stage = ReadWholeProperty(*actor, "Spawn_in_game_stage", -1);
        wave.eachNWave = ReadWholeProperty(*actor, "Spawn_each_n_wave", 0);
        wave.startingWave = ReadWholeProperty(*actor, "Spawn_starting_wave_n", 0);
        visit(wave);
    });
}

// Goes from the unit to its template's name, then to the template, then to the template's "Type".
// A missing link anywhere on the way gives 0, so callers cannot tell an unknown template from a
// unit that does not count.
int CActorScene::GetKillType(CBaseUnit* unit)
{
    // Only hostile units count: every enemy, and goons while they are the party's enemies.
    if (unit == nullptr || unit->Faction == 0)
        return 0;
    std::string templateName;
    if (!ReadPropertyText(*unit, "Template", templateName) || templateName.empty())
        return 0;
    CRPGMonstersTemplate* found = RpgGame().GetTemplates().FindMonstersTemplate(templateName);
    // "Type" is read from the template, not from the unit, so all units of one template share a
    // kill type.
    return found != nullptr ? ReadWholeProperty(*found, "Type", 0) : 0;
}

void CActorScene::RaiseGameEvent(int type, int value)
{
    // The event lives in this call's frame: the pointer is good only until DispatchGameEvent
    // returns, and a handler that needs the event later has to copy it.
    const CGameEvent event = CGameEvent::Value(type, value);
    RpgGame().DispatchGameEvent(&event);
}

void CActorScene::PostNotice(const std::string& text)
{
    // Logged before the HUD is asked, so the notice is in the log even when the HUD has no quest
    // lines to show it.
    LogHudText("notice", text);
    WithPlayerHUDView([&](IPlayerHUDView& hud) {
        if (IHUDQuestLines* lines = hud.GetQuestLines())
            lines->PostNotice(text);
    });
}

// The kind only becomes part of the log label: kind 2 writes "Ashgrave - HUD log 2: " and then the
// text.
void CActorScene::PostLogText(const std::string& text, int kind) { LogHudText("log " + std::to_string(kind), text); }

void CActorScene::PostQuestNotice(const std::string& text)
{
    // An empty text leaves no log line but still reaches the quest lines below; PostNotice, by
    // contrast, logs whatever it is given.
    if (!text.empty())
        LogHudText("quest notice", text);
    WithPlayerHUDView([&](IPlayerHUDView& hud) {
        if (IHUDQuestLines* lines = hud.GetQuestLines())
            lines->PostQuestNotice(text);
    });
}

void CActorScene::ShowProgress(bool shown, float value, float maximum, const std::string& label)
{
    WithPlayerHUDView([&](IPlayerHUDView& hud) {
        // Value and maximum travel together as they came in; nothing is scaled or clamped here, so
        // the receiver works out the filled share itself.
        if (IHUDStatusIndicators* status = hud.GetStatus())
            status->ShowProgress(HUDProgress{shown, value, maximum, label});
    });
}

void CActorScene::ShowScoreLabel(bool shown)
{
    WithPlayerHUDView([shown](IPlayerHUDView& hud) {
        if (IHUDPlayerPanel* panel = hud.GetPlayerPanel())
            panel->ShowScoreLabel(shown);
    });
}

void CActorScene::ClearTargetInfo() { RpgGame().GetRpgWorld().ShowTargetInfo("", "", 0, 0.0f, 0.0f, 0, false); }

void CActorScene::EnableMapWindows() { Minimap.SetMapsEnabled(true); }

void CActorScene::AddDefendAreaMarkers()
{
    // Each listed actor is handed on as it is, without the interface test that CountDefendAreas
    // makes.
    DefendAreas.ForEach([this](Axilane::CActor* area) { Minimap.AddGameModeMarkers(area); });
}

void CActorScene::AddBuildingMarker(TorvaneApi::IActor* building) { Minimap.AddBuildingMarkers(building); }

void CActorScene::OnPlayerInBuilding(bool inside)
{
    // Indoors the music ducks and no rain or snow is seen; the weather
    // itself goes on.
    if (inside)
        MusicManager.OnEnterBuilding();
    else
        MusicManager.OnLeaveBuilding();
    // Runs on entering and on leaving, with the flag turned round: inside true hides the weather's
    // look, inside false brings it back.
    DayNightCycle.ShowWeatherLook(!inside);
}

void CActorScene::SetMarkerKindVisible(int kind, bool shown)
{
    RpgGame().GetRpgWorld().SetMinimapKindVisible(kind, shown);
}

void CActorScene::ShowPlayerDeadScreen() { GameFlow().MoveToState("PlayerDead"); }

void CActorScene::ShowSceneState(const std::string& name)
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (graphics == nullptr)
        return;
    // Held from before the node list is fetched until the last node is set, so the whole switch
    // happens in one section.
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    for (TorvaneApi::INode* node : graphics->NodeGetAll())
    {
        std::string state;
        // Only nodes that carry a "SceneState" property are touched. With the name "Night", a node
        // marked "Night" is shown, one marked "Day" is hidden, and one without the property keeps
        // its visibility. The comparison is exact, upper and lower case included.
        if (node != nullptr && ReadPropertyText(*node, "SceneState", state))
            node->SetVisible(state == name, true);
    }
}

void CActorScene::SetMeshInstanceMaterial(const std::string& meshInstance, const std::string& material)
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (graphics == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    // Asked by name first, so a mesh instance that the scene does not have is passed over quietly.
    if (!graphics->HasMeshInstance(meshInstance))
        return;
    if (TorvaneApi::IMeshInstance* instance = graphics->MeshInstanceGet(meshInstance))
        instance->SetMaterialName(material);
}

void CActorScene::TurnPlayerUnitAround()
{
    if (CBaseUnit* unit = GetPlayerBaseUnit())
    {
        // The whole vector is negated, height included: (0.6, 0, -0.8) becomes (-0.6, 0, 0.8). A
        // second call turns the unit back.
        const TorvaneMath::CVector3 facing = unit->GetDirection();
        unit->SetDirection(-facing);
    }
}

void CActorScene::ReplaceGameHints(const std::vector<std::string>& hints) { PanelMenuHints().ReplaceHints(hints); }

void CActorScene::DisableMapWindows() { Minimap.SetMapsEnabled(false); }

// Moves the eye and the ear to the same place and facing. The graphics section closes with its
// block before the sound section is opened, so this method never holds both at once. Without one
// of the two interfaces the other is still placed.
void CActorScene::PlaceViewer(const TorvaneMath::CVector3& at, const TorvaneMath::CVector3& facing)
{
    if (TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics())
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
        TryGraphicsStep("placing the main camera", [&] {
            // The camera kept by the scene goes first; the lookup by name serves while the scene
            // holds none, as before PostSerialize has found it.
            TorvaneApi::ICamera* camera = MainCamera != nullptr ? MainCamera : graphics->CameraGet("MainCamera");
            camera->SetPosition(at);
            camera->SetDirection(facing);
        });
    }
    if (TorvaneApi::ISoundInterface* sound = EngineApis().GetSound())
    {
        const TorvaneApi::CHeldContext<TorvaneApi::ISoundInterface> held(sound);
        TryGraphicsStep("placing the sound listener", [&] {
            if (TorvaneApi::ISoundListener* listener = sound->ListenerGet())
            {
                listener->SetPosition(at);
                listener->SetDirection(facing);
            }
        });
    }
}

void CActorScene::ResumeMeshInstanceAnimations(const std::string& meshInstance)
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (graphics == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    TryGraphicsStep("resuming an animation", [&] {
        // The name is checked before the instance is fetched, and the instance must be registered
        // for animation before its collection is asked for. A miss at any of these steps ends the
        // call without effect.
        if (!graphics->HasMeshInstance(meshInstance))
            return;
        TorvaneApi::IMeshInstance* instance = graphics->MeshInstanceGet(meshInstance);
        if (instance == nullptr || !graphics->AnimationIsMeshInstanceRegistered(instance))
            return;
        if (TorvaneApi::IAnimationsCollection* animations = instance->GetAnimationsCollection())
            animations->Resume();
    });
}

void CActorScene::SpawnModeEffect(int type, const TorvaneMath::CVector3& place, int skip)
{
    SpawnEffect(type, place, nullptr, false, skip);
}

void CActorScene::ForEachStandingTeammate(const std::function<void(CBaseUnit&)>& visit)
{
    Units.ForEach([&visit](CBaseUnit* unit) {
        // The type is compared by its exact name, so a unit whose type name differs is left out
        // even if its class is related. Inactive units and those that are down are left out too.
        if (unit->GetTypeName() == "TeammateUnit" && unit->Active && !unit->IsDown())
            visit(*unit);
    });
}

}
