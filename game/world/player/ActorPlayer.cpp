/*
 * Joins a player to the unit it steers: input and frame updates go to a controller, while position
 * calls, the sound listener and the player's node follow the unit. Unit, controller and camera are
 * plain pointers that other code can set or clear, so the methods test them before use. Loading as
 * part of a scene by path finds the camera; until then input is dropped and the player cannot be
 * placed. When the unit falls, the player applies the penalties and then raises a game event;
 * respawning revives the unit, places it, gathers the party and refills the attributes, in that
 * order.
 */
#include "game/world/player/ActorPlayer.h"

#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/SceneFace.h"
#include "game/base/input/InputEventCopy.h"
#include "game/world/player/PlayerControllers.h"
#include "game/world/player/PlayerScene.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/Lantern.h"
#include "game/world/units/party/TeammateUnit.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/Log.h>
#include <Core/PropertyTable.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneApi/Sound.h>

#include <cstdint>

namespace Ashgrave
{

namespace
{

// The index in this list is the stored player type: "Human" is 0, "AI" 1, "Network" 2. A new name
// also needs the count below and the options in the property table changed.
const char* const kPlayerTypes[] = {"Human", "AI", "Network"};
const int kPlayerTypeCount = 3;

/// Event ids the player never hands to its handlers.
const int kPlayerFirstIgnoredEvent = 100;
// Both bounds are included: 100 and 105 are swallowed, 99 and 106 reach the base actor.
const int kPlayerLastIgnoredEvent = 105;

/// The game event of a player's unit going down (its value: the unit's level).
const std::int32_t kPlayerUnitDownEvent = 14;
/// The HUD message of the main character's death.
const int kPlayerDeadMessage = 19;
/// The HUD message of a downed party unit's infection rising.
const int kInfectionRoseMessage = 20;
/// What going down adds to an infected party unit's infection.
constexpr float kDownInfection = 5.0f;
/// What going down adds to a party unit's weather-exposure meter.
constexpr float kDownExposure = 10.0f;

void PlayerWarning(const std::string& line)
{
    if (Core::ILog* log = GameLog())
        log->Write(line + "\n", Core::LMT_WARNING);
}

/// The unit the logic module knows by that name, or null (with a Warning
/// for a name that is no unit).
CBaseUnit* FindControlledUnit(const std::string& name)
{
    // The lookup may throw a core exception for an unknown name; it is left to the caller, which
    // must catch it. A null actor casts to a null unit and gives no warning.
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    if (logic == nullptr)
        return nullptr;
    TorvaneApi::IActor* actor = logic->ActorGet(name);
    auto* unit = dynamic_cast<CBaseUnit*>(actor);
    if (actor != nullptr && unit == nullptr)
        PlayerWarning("The player's \"controllingUnit\" \"" + name + "\" is no unit: the player keeps its unit");
    return unit;
}

Core::CPropertyTable BuildPlayerTable()
{
    // Chained to the base actor's table, so the properties of an actor stay available beside the
    // two added here.
    Core::CPropertyTableBuilder<CActorPlayer> builder("CActorPlayer", "ActorPlayer",
                                                      &Axilane::CActor::ClassProperties());
    builder
        .Linked(
            "PlayerType", Core::CPT_STRING, Core::CPropertyTable::WRITABLE, "Who steers this player",
            [](CActorPlayer& player) {
                // A number outside the list reads as empty text, and the setter ignores that text
                // because it matches no name.
                const int type = player.GetPlayerType();
                return std::string(type >= 0 && type < kPlayerTypeCount ? kPlayerTypes[type] : "");
            },
            [](CActorPlayer& player, const std::string& text) { player.SetPropertyPlayerType(text); })
        .Options({"Human", "AI", "Network"})
        .Initial("Human");
    builder.Linked(
        "controllingUnit", Core::CPT_STRING, Core::CPropertyTable::WRITABLE, "The unit this player steers",
        [](CActorPlayer& player) {
            CBaseUnit* unit = player.GetControlledUnit();
            return unit != nullptr ? unit->GetName() : std::string();
        },
        [](CActorPlayer& player, const std::string& text) { player.SetPropertyControllingUnit(text); });
    return builder.Build();
}

}

CActorPlayer::CActorPlayer(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                           const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CActor(name, theScriptingObject, theTypeName, theFactory)
{
}

// A controller still attached here must let go, or it would keep a pointer to a destroyed player.
CActorPlayer::~CActorPlayer() { ReleaseCurrentController(); }

const Core::CPropertyTable& CActorPlayer::ClassProperties()
{
    // Built at the first call and shared by every player afterwards.
    static const Core::CPropertyTable table = BuildPlayerTable();
    return table;
}

const Core::CPropertyTable* CActorPlayer::GetClassPropertyTable() const { return &ClassProperties(); }

void CActorPlayer::SetPropertyPlayerType(const std::string& text)
{
    // The match is exact, including case; text that matches no name leaves the type as it was.
    for (int type = 0; type < kPlayerTypeCount; ++type)
        if (text == kPlayerTypes[type])
            playerType = type;
}

void CActorPlayer::SetPropertyControllingUnit(const std::string& text)
{
    // Only empty text takes the unit away. A name that leads to no unit keeps the present one.
    if (text.empty())
    {
        controlledUnit = nullptr;
        return;
    }
    try
    {
        if (CBaseUnit* unit = FindControlledUnit(text))
            controlledUnit = unit;
    }
    catch (const Core::CCoreException&)
    {
        // A name the logic module does not know leaves the unit as it was.
    }
}

// ---------------------------------------------------------------------------
// actor hooks

TorvaneMath::CVector3& CActorPlayer::GetPosition()
{
    // The caller gets a reference, with a unit the one the unit hands out, so it should not be
    // held across a change of unit.
    return controlledUnit != nullptr ? controlledUnit->GetPosition() : CActor::GetPosition();
}

void CActorPlayer::SetPosition(const TorvaneMath::CVector3& place)
{
    // Without a camera neither the unit nor the player moves.
    if (camera == nullptr)
        return;
    // The unit moves along with the actor, since position reads are answered by the unit while
    // there is one.
    if (controlledUnit != nullptr)
        controlledUnit->SetPosition(place);
    CActor::SetPosition(place);
}

void CActorPlayer::OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* siblings)
{
    // The node is remembered so that each update can put it where the unit stands.
    if (component != nullptr && component->GetTypeName() == "Node")
        nodeComponent = component;
    CActor::OnComponentAttached(component, siblings);
}

void CActorPlayer::OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* siblings)
{
    if (component != nullptr && component == nodeComponent)
    {
        nodeComponent = nullptr;
        component->OnComponentDetached(component, siblings);
    }
    CActor::OnComponentDetached(component, siblings);
}

void CActorPlayer::Update(int elapsedMilliseconds)
{
    // The controller runs first, and runs even without a unit. The unit is checked only afterwards
    // and its place read last, so listener and node get the position that the controller left this
    // frame.
    if (controller != nullptr)
        controller->Update(static_cast<std::int64_t>(elapsedMilliseconds));
    if (controlledUnit == nullptr)
        return;
    // The player's own lantern drains while it is lit.
    if (controlledUnit->Lantern)
        controlledUnit->Lantern->Update(elapsedMilliseconds);
    const TorvaneMath::CVector3 place = controlledUnit->GetPosition();
    const TorvaneMath::CVector3 heading = controlledUnit->GetDirection();
    if (TorvaneApi::ISoundInterface* sound = EngineApis().GetSound())
        if (TorvaneApi::ISoundListener* listener = sound->ListenerGet())
        {
            listener->SetPosition(place);
            listener->SetDirection(heading);
        }
    if (nodeComponent != nullptr)
        nodeComponent->SetPosition(place);
}

void CActorPlayer::GetDiagnostics(std::list<TorvaneApi::CComponentMessage>& messages)
{
    if (controlledUnit == nullptr)
        messages.push_back({Core::LMT_WARNING,
                            "No controlling actor defined, we need a controlling actor in order to move into the scene"});
}

int CActorPlayer::RaiseEvent(Core::IEvent* event)
{
    if (event != nullptr && event->GetID() >= kPlayerFirstIgnoredEvent && event->GetID() <= kPlayerLastIgnoredEvent)
        return 0;
    return CActor::RaiseEvent(event);
}

int CActorPlayer::PostSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData)
{
    CActor::PostSerialize(archive, load, flags, additionalData);
    const std::uintptr_t bits = reinterpret_cast<std::uintptr_t>(flags);
    // The flags arrive as bits inside a pointer value. The set-up below needs a load with both the
    // by-path and the scene bit; saving or any other load stops here.
    if (!load || (bits & Core::SF_BY_PATH) == 0 || (bits & Core::SF_SCENE) == 0)
        return 0;
    // The scene updates its player at every frame's start; the logic
    // module's own walk would update it a second time.
    SetAutomaticUpdate(false);
    if (TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics())
    {
        // Holds the graphics context until the end of this block, so the camera lookup and its
        // failure path both run under it.
        TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
        try
        {
            camera = graphics->CameraGet("MainCamera");
        }
        catch (const Core::CCoreException&)
        {
            camera = nullptr;
        }
    }
    // Reached with no camera when the graphics module is missing, the lookup threw or it gave
    // null.
    if (camera == nullptr)
        PlayerWarning("The player \"" + GetName() + "\" finds no camera \"MainCamera\": it steers nothing");
    return 0;
}

void CActorPlayer::HandleKeyboardInput(TorvaneApi::IControlExecutionInfo* state)
{
    // The controller receives a copy of the event, not the engine's own state object.
    if (state != nullptr)
        OnKeyboardInput(CopyKeyEvent(*state));
}

void CActorPlayer::HandleMouseInput(TorvaneApi::IControlExecutionInfo* state)
{
    if (state != nullptr)
        OnMouseInput(CopyMouseEvent(*state));
}

// ---------------------------------------------------------------------------
// input, the controller and the unit

void CActorPlayer::OnKeyboardInput(const SKeyEvent& event)
{
    if (camera != nullptr && controlledUnit != nullptr && controller != nullptr)
        controller->OnKeyboardInput(event);
}

void CActorPlayer::OnMouseInput(const SMouseEvent& event)
{
    if (camera != nullptr && controlledUnit != nullptr && controller != nullptr)
        controller->OnMouseInput(event);
}

void CActorPlayer::SetController(CPlayerBaseController* theController)
{
    // Setting the controller that is already in place must not detach it, so only a different one,
    // or null, releases the current one.
    if (theController != controller)
        ReleaseCurrentController();
    controller = theController;
}

void CActorPlayer::ReleaseCurrentController()
{
    CPlayerBaseController* current = controller;
    // Cleared before the detach, so a call back into this player finds no controller and cannot
    // release it twice. A controller that already belongs to another player is left attached
    // there.
    controller = nullptr;
    if (current != nullptr && current->GetPlayer() == this)
        current->Detach();
}

void CActorPlayer::ForgetActor(TorvaneApi::IActor* actor)
{
    // Both sides are compared as the same base type. The null test keeps a null actor from
    // matching an absent unit.
    if (actor != nullptr && actor == static_cast<TorvaneApi::IActor*>(controlledUnit))
        controlledUnit = nullptr;
}

void CActorPlayer::OnControlledUnitDown()
{
    // Call once for each fall: every call adds the penalties again. The local pointer keeps all
    // steps on the same unit even if the player's unit changes meanwhile.
    CBaseUnit* unit = controlledUnit;
    if (unit == nullptr)
        return;
    unit->Faint();
    const int level = unit->GetRpgRecord().characterLevel;
    if (unit->GetTypeName() == "MainCharacterUnit")
    {
        RpgGame().GetRpgWorld().ShowEventMessage(kPlayerDeadMessage, "You are dead");
        if (unit->Vehicle != nullptr)
            unit->GetOutOfVehicle();
    }
    const std::string type = unit->GetTypeName();
    auto* member = dynamic_cast<CTeammateUnit*>(unit);
    // The cast alone is not enough: a class derived from the teammate whose type name is neither
    // of these takes no infection or exposure.
    if (member != nullptr && (type == "TeammateUnit" || type == "MainCharacterUnit"))
    {
        if (member->Infected)
        {
            member->Infection += kDownInfection;
            RpgGame().GetRpgWorld().ShowEventMessage(kInfectionRoseMessage, "Infection increased by 5");
        }
        if (member->WeatherExposureOn)
            member->WeatherExposure += kDownExposure;
    }
    // Debt adds up over falls and grows with the square of the level: level 1 adds 50 * 1 * 2 =
    // 100, level 3 adds 50 * 3 * 4 = 600.
    if (level >= 1)
        unit->GetRpgRecord().experienceManager.debt += 50.0f * float(level) * float(level + 1);
    // Raised last, so handlers see the unit already down with its penalties applied.
    const CGameEvent event = CGameEvent::Value(kPlayerUnitDownEvent, level);
    RpgGame().DispatchGameEvent(&event);
}

void CActorPlayer::RespawnControlledUnit()
{
    CBaseUnit* unit = controlledUnit;
    if (unit == nullptr)
        return;
    unit->Revive();
    // The scene this player plays in: the one it is attached to, else the current one.
    IPlayerScene* scene = dynamic_cast<IPlayerScene*>(GetParentActor());
    if (scene == nullptr)
        scene = SceneFace<IPlayerScene>();
    // The point the player arrived by comes first; the party gathers at the
    // respawn point, where the player started, either way.
    const TorvaneMath::CVector3 respawn = scene != nullptr ? scene->GetPlayerStartPosition() : unit->GetPosition();
    // The teleport is the fallback, for no scene or a scene that reports no placement. Without a
    // scene the target is the unit's own position.
    if (scene == nullptr || !scene->PlaceUnitAtArrivalPoint())
        unit->Teleport(respawn);
    if (scene != nullptr)
    {
        // Counts only teammates actually moved, so skipped ones leave no gap: the first stands at
        // x + 0.5, the second at x + 1.0, with y and z unchanged.
        int place = 1;
        for (CBaseUnit* teammate : scene->GetUnits())
        {
            // Teammates who are down stay where they fell.
            if (teammate == unit || teammate->GetTypeName() != "TeammateUnit" || teammate->IsDown())
                continue;
            Core::CCoreProperty* controlled = teammate->GetProperty("PlayerControlled");
            // The property is looked up first, so its value is read only from units that have it.
            if (controlled == nullptr || !teammate->GetPropertyValueAsBool("PlayerControlled"))
                continue;
            teammate->SetPosition(TorvaneMath::CVector3(respawn.x + 0.5f * float(place), respawn.y, respawn.z));
            ++place;
        }
    }
    CUnitRpgManager& record = unit->GetRpgRecord();
    if (CRPGAttribute* health = record.GetSecondaryAttribute(RPG_HEALTH))
        health->SetBase(health->maximum);
    if (CRPGAttribute* stamina = record.GetSecondaryAttribute(RPG_STAMINA))
        stamina->SetCurrent(stamina->maximum);
    if (Core::ILog* log = GameLog())
    {
        // Looked up again after the refill, so the line reports the health the unit really stands
        // up with; a unit without that attribute logs 0.
        const CRPGAttribute* health = record.GetSecondaryAttribute(RPG_HEALTH);
        const TorvaneMath::CVector3& at = unit->GetPosition();
        log->Write("Ashgrave - " + unit->GetName() + " stands up again at " + std::to_string(at.x) + ", " +
                       std::to_string(at.z) + " with health " +
                       std::to_string(health != nullptr ? health->current : 0.0f) + "\n",
                   Core::LMT_INFO);
    }
}

}
