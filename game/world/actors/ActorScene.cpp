// The scene actor's construction, its player actors, its self-check, the
// seams the game manager and the game mode use, and the four operations that
// apply graphics settings to the whole scene.

#include "game/world/actors/ActorScene.h"

#include "game/base/CriticalSectionLock.h"
#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/ProjectPlace.h"
#include "game/world/inventory/PartyList.h"
#include "game/world/actors/ScenePlayer.h"
#include "game/world/modes/GameModes.h"
#include "game/base/save/LoadSaveManager.h"
#include "game/base/settings/GameSettings.h"
#include "game/base/settings/SettingsManager.h"
#include "game/world/units/BaseUnit.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/Log.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsAnimations.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsResources.h>
#include <TorvaneApi/HeldContext.h>

#include <algorithm>
#include <limits>
#include <new>

namespace Ashgrave
{

namespace
{

const char* const kPlayerType = "Player";

/// The props whose wind animation is an "additional animation".
const char* const kWindPropMeshes[] = {"prop_clothes_wire_3m.mesh", "prop_flag.mesh", "prop_clothes_wire_4m.mesh"};

void WriteGameLog(const std::string& line, Core::LOG_MESSAGE_TYPE type)
{
    if (Core::ILog* log = GameLog())
        log->Write(line + "\n", type);
}

}

CActorScene::CActorScene(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                         const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CActor(name, theScriptingObject, theTypeName, theFactory),
      DayNightCycle(this),
      SaveManager(new (std::nothrow) CLoadSaveManager())
{
    // The lights' timer is due at once, the nearby NPCs' too; the wind props
    // wait half a second before their first turn.
    ManagedLightsTimer.Start(0.0f, 0.0f, 1.0f, 0.0f, 0.0f, true);
    NearbyNPCTimer.Start(0.0f, 0.0f, 2.0f, 0.0f, 0.0f, true);
    WindPropsTimer.Start(0.0f, 1.0f, 2.0f, 0.0f, 0.0f, true);
}

// A scene taken down without its release still lets its weapons forget
// the projectiles it deletes.
CActorScene::~CActorScene() { ReleaseProjectiles(); }

// Looked up on first use, not in the constructor: the object's property
// table is fixed by its first look-up, which a derived scene's constructor
// has not reached yet.
Core::CCoreProperty* CActorScene::GetAttackPriorityProperty()
{
    if (AttackPriorityProperty == nullptr)
        AttackPriorityProperty = GetProperty("Use_attack_priority");
    return AttackPriorityProperty;
}

// ---------------------------------------------------------------------------
// player actors and the self-check

void CActorScene::OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* siblings)
{
    CActor::OnComponentAttached(component, siblings);
    auto* child = dynamic_cast<Axilane::CActor*>(component);
    if (child == nullptr || child->GetTypeName() != kPlayerType)
        return;
    std::string playerType;
    if (HumanPlayer == nullptr && ReadPropertyText(*child, "PlayerType", playerType) && playerType == "Human")
        HumanPlayer = child;
    PlayerActors.Append(child);
}

void CActorScene::OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* siblings)
{
    auto* child = dynamic_cast<Axilane::CActor*>(component);
    if (child != nullptr && child->GetTypeName() == kPlayerType)
    {
        PlayerActors.RemoveFirst(child);
        if (HumanPlayer == child)
            HumanPlayer = nullptr;
    }
    // A scene detached from another scene must not hand the notice back to itself.
    if (component != nullptr && component != this)
        component->OnComponentDetached(component, siblings);
}

void CActorScene::GetDiagnostics(std::list<TorvaneApi::CComponentMessage>& messages)
{
    if (PlayerActors.Empty())
        messages.push_back({Core::LMT_ERROR,
                            "No player actor defined for this scene. We need at least one player to start the game"});
    if (HumanPlayer == nullptr)
        messages.push_back({Core::LMT_WARNING, "No human player defined for this scene. We can star the game but we "
                                               "will not be able to interact with it"});
}

bool CActorScene::CallPre(void*) { return true; }

bool CActorScene::CallPost(void*) { return true; }

// ---------------------------------------------------------------------------
// the slice length

void CActorScene::SetUpdateStep(int milliseconds)
{
    // A step of 0 or less would never empty the slice loop.
    if (milliseconds <= 0)
    {
        WriteGameLog("The scene's \"Internal_clock_step\" must be above 0, not " + std::to_string(milliseconds) +
                         ": it slices frames by 40 ms",
                     Core::LMT_WARNING);
        UpdateStep = kDefaultUpdateStep;
        return;
    }
    const int largest = std::numeric_limits<std::int16_t>::max();
    if (milliseconds > largest)
    {
        WriteGameLog("The scene's \"Internal_clock_step\" " + std::to_string(milliseconds) + " is above " +
                         std::to_string(largest) + " ms: it slices frames by " + std::to_string(largest) + " ms",
                     Core::LMT_WARNING);
        milliseconds = largest;
    }
    UpdateStep = static_cast<std::int16_t>(milliseconds);
}

// ---------------------------------------------------------------------------
// the player and the game mode

IScenePlayer* CActorScene::HumanPlayerSide() const { return dynamic_cast<IScenePlayer*>(HumanPlayer); }

CBaseUnit* CActorScene::GetPlayerBaseUnit() const
{
    IScenePlayer* player = HumanPlayerSide();
    return player == nullptr ? nullptr : player->GetControlledUnit();
}

CBaseUnit* CActorScene::GetPlayerUnit() { return GetPlayerBaseUnit(); }

int CActorScene::CountConsciousPartyMembers() { return GetPartyList().CountConsciousMembers(); }

void CActorScene::AddDecal(const std::string& texture, const TorvaneMath::CVector3& where, float width, float height,
                           float rotation, int first, int second)
{
    const float at[3] = {where.x, where.y, where.z};
    const float size[2] = {width, height};
    DecalManager.AddDecal(texture, at, size, &rotation, first != 0, second);
}

void CActorScene::NotifyPlayerUnitDown()
{
    if (IScenePlayer* player = HumanPlayerSide())
        player->OnControlledUnitDown();
}

bool CActorScene::IsPlayerUnitDead()
{
    CBaseUnit* unit = GetPlayerBaseUnit();
    return unit != nullptr && unit->IsDead();
}

void CActorScene::PausedUpdate(int elapsedMilliseconds)
{
    // The music goes on while the game is paused.
    MusicManager.Update(elapsedMilliseconds);
    if (GameMode != nullptr)
        GameMode->PausedUpdate(elapsedMilliseconds);
}

void CActorScene::CreateGameMode(int number, bool initiallyActive, bool pauseAfterEachStage)
{
    std::unique_ptr<CGameMode> mode = NewGameMode(number, this);
    if (mode == nullptr)
        return;
    // The mode it replaces lets go of the scene before it is deleted.
    DestroyGameMode();
    GameMode = std::move(mode);
    // Init sees the constructor's flags; the scene's settings come after it.
    GameMode->Init();
    GameMode->SetActive(initiallyActive);
    GameMode->SetPauseAfterEachStage(pauseAfterEachStage);
}

void CActorScene::DestroyGameMode()
{
    if (GameMode == nullptr)
        return;
    GameMode->Release();
    GameMode.reset();
}

void CActorScene::CheckGameModeStage()
{
    // The mode's end check is its stage check: a done stage is finished.
    if (GameMode != nullptr && GameMode->CheckEnd())
        GameMode->EndGame(true);
}

bool CActorScene::HasGameMode() { return GameMode != nullptr; }

int CActorScene::GetGameModeType() { return GameMode == nullptr ? -1 : GameMode->GetNumber(); }

std::string CActorScene::GetGameModeName()
{
    return GameMode == nullptr ? std::string() : GameModeToName(GameMode->GetNumber());
}

bool CActorScene::GetGameModeSkipsHardcoreSave() { return GameMode != nullptr && GameMode->IsHardcore(); }

void CActorScene::ApplyTimeOfDay() { DayNightCycle.ApplyTimeOfDay(); }

void CActorScene::SetCameraDistances(float horizontal, float behind, float height)
{
    BirdsEyeController.SetCameraDistances(horizontal, behind, height);
}

void CActorScene::UpdatePlayerFrame(int elapsedMilliseconds)
{
    // The game's thread switches, releases and forgets the player inside
    // the same section, so the player it reaches here stays whole.
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> frame(EngineApis().GetGraphics());
    if (HumanPlayer != nullptr && IsEnabled() && !Released)
    {
        HumanPlayer->Update(elapsedMilliseconds);
        PickupItemUI.Update(elapsedMilliseconds);
    }
}

int CActorScene::CurrentTimeOfDay()
{
    CPropertiesCollection* dayNight = GetCollection("DayNight_Cycle");
    return dayNight == nullptr ? 0 : dayNight->GetPropertyValueAsInt("Current_time");
}

// ---------------------------------------------------------------------------
// graphics settings

void CActorScene::AddPathfindingObstacleProperties()
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (!ProjectPlace().IsEditorMode() || graphics == nullptr)
        return;
    CCriticalSectionLock held(graphics->GetCriticalSection());
    for (TorvaneApi::IMeshInstance* instance : graphics->MeshInstanceGetAll())
    {
        if (instance->GetProperty("Pathfinding_obstacle") != nullptr)
            continue;
        Core::CCoreProperty* property = instance->AddProperty("Pathfinding_obstacle");
        property->SetType(Core::CPT_BOOL);
        property->AddOption("False");
        property->AddOption("True");
        property->SetDescription("This tells whether or not this mesh instance influences the pathfinding cell map");
        property->SetFlags(1);
    }
}

void CActorScene::ApplyMaterialLightLimit()
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (graphics == nullptr)
        return;
    const int limit = GameSettings().GetPropertyValueAsInt("Nolights_affecting_materials");
    const auto lights = static_cast<unsigned short>(std::max(0, std::min(limit, 0xFFFF)));
    CCriticalSectionLock held(graphics->GetCriticalSection());
    for (TorvaneApi::IMaterial* material : graphics->MaterialGetAll())
    {
        material->Compile(true);
        TorvaneApi::ITechnique* technique = material->GetBestTechnique(0);
        if (technique == nullptr)
            continue;
        const unsigned short passes = technique->GetNumPasses();
        for (unsigned short index = 0; index < passes; ++index)
            if (TorvaneApi::IPass* pass = technique->GetPass(index))
                pass->SetMaxSimultaneousLights(lights);
    }
}

void CActorScene::ApplyLightShadowSettings()
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (graphics != nullptr)
    {
        const bool otherLights = GameSettings().GetPropertyValueAsBool("Other_lights_shadow");
        CCriticalSectionLock held(graphics->GetCriticalSection());
        for (TorvaneApi::ILight* light : graphics->LightGetAll())
        {
            const std::string& lightName = light->GetName();
            if (lightName != "sun" && lightName != "SHLight" && light->GetProperty("Managed") != nullptr)
                light->SetCastShadows(otherLights);
        }
    }
    // The lanterns of the units follow with the lantern; the sun with the
    // day and night, and the lightning with the day and night's weather.
    DayNightCycle.ApplyLightningShadowSetting();
}

void CActorScene::ApplyWindPropAnimationSetting()
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (graphics == nullptr || GameSettings().GetAdditionalAnimations() == "On")
        return;
    CCriticalSectionLock held(graphics->GetCriticalSection());
    for (TorvaneApi::IMeshInstance* instance : graphics->MeshInstanceGetAll())
    {
        try
        {
            TorvaneApi::IMesh* mesh = instance->GetMesh();
            if (mesh == nullptr)
                continue;
            const std::string& meshName = mesh->GetName();
            if (std::find(std::begin(kWindPropMeshes), std::end(kWindPropMeshes), meshName) !=
                std::end(kWindPropMeshes))
                graphics->AnimationUnregisterMeshInstance(instance);
        }
        catch (const Core::CCoreException&)
        {
            // An instance the animations do not know is no reason to stop.
        }
    }
}

}
