#ifndef ASHGRAVE_GAMESTATES_H
#define ASHGRAVE_GAMESTATES_H

// The game flow state machine: the 32 named game states and the routing of
// key, mouse and GUI events to the current one. Every part of the game
// changes the flow only by moving the machine to a state by name, so the
// names are an interface (see GameStateTable.h).

#include "game/base/input/InputEventCopy.h"
#include "game/flow/states/GameScreen.h"
#include "game/flow/states/GameStateLinks.h"

#include <Core/Stateable.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace Ashgrave
{

class CGameState;

/// The game flow state machine.
class CGameStates : public Core::CStateable
{
public:
    CGameStates();
    CGameStates(const CGameStates&) = delete;
    CGameStates& operator=(const CGameStates&) = delete;
    /// Releases the states (and their screens).
    ~CGameStates() override;

    /// Builds and adds the game states and enters "SceneLoad"; the argument
    /// is ignored. A second call keeps the states built and enters "SceneLoad" again.
    bool InitilizeStates(Core::CLogicState* initial = nullptr) override;
    /// Updates the current state (see Core::CStateable::UpdateStates).
    void UpdateStates(int elapsedMilliseconds) override;
    /// Deletes the states; from inside one of the machine's own calls the
    /// states go (current null, inactive) at once and are deleted when the call returns.
    void ReleaseStates() override;
    /// Leaves the current state and enters `state` (see Core::CStateable::MoveToState).
    bool MoveToState(Core::CLogicState* state) override;
    using Core::CStateable::MoveToState;

    /// The update while the game is paused: the current state's, active or not.
    void PausedUpdate(uint64_t elapsedMilliseconds);
    /// The global key handling, then the current state's; without global
    /// key handling (a null link) every key goes to the current state. False
    /// (nothing done) while inactive or before the states exist.
    bool OnKeyEvent(const SKeyEvent& event);
    /// A released middle button switches the player's weapon; then the
    /// current state's handling. False (nothing done) while inactive or before the states exist.
    bool OnMouseEvent(const SMouseEvent& event);
    /// Hands a GUI event (its id and widget id) to the current state while active.
    void OnGUIEvent(int id, int widgetId);
    /// Hands a GUI event to the current state whether active or not: the
    /// delivery of the game's GUI callback.
    void DeliverGUIEvent(int id, int widgetId);

    /// True while events reach the states.
    bool IsActive() const { return !inactive; }
    /// The game state of that name, or null.
    CGameState* GetGameState(const std::string& name) const;
    /// The current state as a game state, or null.
    CGameState* GetCurrentGameState() const;

    /// Plugs `screen` into the state `name` (null unplugs); false (the screen
    /// dropped) when there is no such state.
    bool SetScreen(const std::string& name, std::unique_ptr<IGameScreen> screen);
    /// Takes `scene` as the loaded scene (null: none loaded).
    void SetScene(std::unique_ptr<IGameStateScene> scene);
    /// Takes `keys` as the global key handling (null: none).
    void SetGlobalKeys(std::unique_ptr<IGlobalKeys> keys);
    /// The states' links (the scene and the global keys).
    const CGameStateLinks& GetLinks() const { return links; }

private:
    class CDispatch;

    /// Keeps `doomed` alive until the outermost call of the machine returns.
    void Retire(std::shared_ptr<void> doomed);
    /// After a base operation: a current state that was released meanwhile
    /// (a screen ended the machine while it moved) is replaced; false then.
    bool SettleCurrent();
    /// Deletes what was released or replaced during a call that has now returned.
    void DropRetired();
    /// The player's next weapon slot, on a released middle button.
    void SwitchWeapon(const SMouseEvent& event);

    CGameStateLinks links;
    int dispatchDepth = 0;
    std::list<Core::CLogicState*> retiredStates;
    std::vector<std::shared_ptr<void>> retiredParts;
};

}

#endif
