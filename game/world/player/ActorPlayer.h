#ifndef ASHGRAVE_ACTORPLAYER_H
#define ASHGRAVE_ACTORPLAYER_H

// The scene's "Player" actor: the link between the person at the keyboard
// and the unit that person steers. It holds the camera, the controlled unit
// and the current controller, none of them owned; hands its update and its
// key and mouse events to the controller; keeps the sound listener and its
// own "Node" component on the unit; and carries the rules for the moment
// the controlled unit goes down and for bringing it back.
//
// Every holder lets go in any order: the controller and this actor forget
// each other when either goes, and the scene tells the actor when the unit
// leaves.

#include "game/world/actors/ScenePlayer.h"
#include "game/base/input/InputEventCopy.h"

#include "logic/Actor.h"

#include <cstdint>
#include <string>

namespace TorvaneApi
{
class ICamera;
class IControlExecutionInfo;
}

namespace Ashgrave
{

class CBaseUnit;
class CPlayerBaseController;

/// The player actor ("Player").
class CActorPlayer : public Axilane::CActor, public IScenePlayer
{
public:
    /// A player of that name, scripting object, type name and factory; a human one without a unit.
    CActorPlayer(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                 const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// Lets go of the controller when it still holds this actor.
    ~CActorPlayer() override;

    /// The actor's rows and "PlayerType" and "controllingUnit".
    static const Core::CPropertyTable& ClassProperties();

    // --- actor hooks ------------------------------------------------------

    /// The controlled unit's position; the actor's own without a unit.
    TorvaneMath::CVector3& GetPosition() override;
    /// With a camera: moves the unit there (when there is one), then the actor.
    void SetPosition(const TorvaneMath::CVector3& position) override;
    /// Remembers a "Node" component.
    void OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* siblings) override;
    /// Forgets its "Node" component, which then hears of its detachment.
    void OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* siblings) override;
    /// The controller's update, then the sound listener and the node follow the unit.
    void Update(int elapsedMilliseconds) override;
    /// A Warning without a controlled unit.
    void GetDiagnostics(std::list<TorvaneApi::CComponentMessage>& messages) override;
    /// Hands every event to the actor's dispatch but those of ids 100..105.
    int RaiseEvent(Core::IEvent* event) override;
    /// After a scene load by path: no automatic update, and the scene's "MainCamera".
    int PostSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;
    /// The engine's keyboard hook: its copy to OnKeyboardInput.
    void HandleKeyboardInput(TorvaneApi::IControlExecutionInfo* state) override;
    /// The engine's mouse hook: its copy to OnMouseInput.
    void HandleMouseInput(TorvaneApi::IControlExecutionInfo* state) override;

    // --- the player's own operations ---------------------------------------

    /// With a camera, a unit and a controller, the key event goes to the controller.
    void OnKeyboardInput(const SKeyEvent& event);
    /// With a camera, a unit and a controller, the mouse event goes to the controller.
    void OnMouseInput(const SMouseEvent& event);
    /// The unit faints; the main character's death message, infection and
    /// exposure rules; the experience debt of its level; game event 14.
    void OnControlledUnitDown() override;
    /// The unit stands up at the arrival or respawn point; the party's
    /// healthy teammates beside it; full health and stamina.
    void RespawnControlledUnit();

    // --- IScenePlayer ---------------------------------------------------------

    /// The controlled unit, or null.
    CBaseUnit* GetControlledUnit() override { return controlledUnit; }
    /// Whether a controller is set.
    bool HasCurrentController() override { return controller != nullptr; }
    /// The current controller forgets this actor.
    void ReleaseCurrentController() override;
    /// Forgets the unit when it is the actor leaving the scene.
    void ForgetActor(TorvaneApi::IActor* actor) override;

    // --- reading and setting ----------------------------------------------------

    /// The camera, or null.
    TorvaneApi::ICamera* GetCamera() const { return camera; }
    /// Sets the camera (not owned; null: none).
    void SetCamera(TorvaneApi::ICamera* theCamera) { camera = theCamera; }
    /// Sets the controlled unit (not owned; null: none).
    void SetControlledUnit(CBaseUnit* unit) { controlledUnit = unit; }
    /// The current controller, or null.
    CPlayerBaseController* GetController() const { return controller; }
    /// Sets the current controller (not owned; null: none); the controller
    /// it replaces forgets this player, so that neither outlives a link to
    /// the other.
    void SetController(CPlayerBaseController* theController);
    /// 0 "Human", 1 "AI", 2 "Network".
    int GetPlayerType() const { return playerType; }
    /// Whether the controllers take input.
    bool AreControlsEnabled() const { return controlsEnabled; }
    /// Gives or takes away the controls.
    void SetControlsEnabled(bool on) { controlsEnabled = on; }
    /// The attached "Node" component, or null.
    TorvaneApi::IComponent* GetNodeComponent() const { return nodeComponent; }

    /// "PlayerType": one of its three texts sets the type; any other text keeps it.
    void SetPropertyPlayerType(const std::string& text);
    /// "controllingUnit": empty clears the unit, a unit's name takes that
    /// unit, any other name keeps the unit.
    void SetPropertyControllingUnit(const std::string& text);

private:
    const Core::CPropertyTable* GetClassPropertyTable() const override;

    TorvaneApi::ICamera* camera = nullptr;
    CBaseUnit* controlledUnit = nullptr;
    int playerType = 0;
    TorvaneApi::IComponent* nodeComponent = nullptr;
    CPlayerBaseController* controller = nullptr;
    bool controlsEnabled = true;
};

}

#endif
