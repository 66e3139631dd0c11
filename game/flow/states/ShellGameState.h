#ifndef ASHGRAVE_SHELLGAMESTATE_H
#define ASHGRAVE_SHELLGAMESTATE_H

// A game state made from its row of the state table: the row says, for each
// operation, whether the state keeps the default, does nothing or hands the
// call to its screen. Without a screen the handed calls do nothing, so the
// flow runs before the screens exist.

#include "game/flow/states/GameScreen.h"
#include "game/flow/states/GameState.h"
#include "game/flow/states/GameStateTable.h"

#include <memory>

namespace Ashgrave
{

/// One of the game's flow states, as its table row describes it.
class CShellGameState : public CGameState
{
public:
    /// The state of `stateRow` (kept, a row of GameStateRows) reaching the scene through `stateLinks`.
    CShellGameState(const SGameStateRow& stateRow, const CGameStateLinks* stateLinks);
    ~CShellGameState() override;

    /// The state's row (its class name and operations).
    const SGameStateRow& GetRow() const { return row; }
    /// The state's screen, or null.
    IGameScreen* GetScreen() const { return screen.get(); }
    /// Takes `next` as the state's screen (may be null); hands back the one it replaces.
    std::unique_ptr<IGameScreen> SetScreen(std::unique_ptr<IGameScreen> next);

    bool Enter(Core::CLogicState* previous) override;
    bool Leave(Core::CLogicState* next) override;
    void Update(int elapsedMilliseconds) override;
    bool Check() override;
    void OnMouseEvent(const SMouseEvent& event) override;
    void OnKeyEvent(const SKeyEvent& event) override;
    void OnGUIEvent(int id, int widgetId) override;
    void PausedUpdate(uint64_t elapsedMilliseconds) override;

private:
    /// The screen when `op` hands the call to it, else null.
    IGameScreen* ScreenFor(EStateOp op) const;

    const SGameStateRow& row;
    std::unique_ptr<IGameScreen> screen;
};

}

#endif
