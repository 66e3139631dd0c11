/*
 * Routes each call of a flow state by the operation its table row gives: the inherited behaviour,
 * nothing, or the attached screen. ScreenFor answers null both for an operation not meant for the
 * screen and for a state without one, so handlers need a single test. Enter and Leave run the base
 * class first and add the screen's work.
 */
#include "game/flow/states/ShellGameState.h"

#include <utility>

namespace Ashgrave
{

// The row is kept by reference, so it must outlive the state.
CShellGameState::CShellGameState(const SGameStateRow& stateRow, const CGameStateLinks* stateLinks)
    : CGameState(stateRow.name, stateLinks), row(stateRow)
{
}

CShellGameState::~CShellGameState() = default;

std::unique_ptr<IGameScreen> CShellGameState::SetScreen(std::unique_ptr<IGameScreen> next)
{
    // After the swap `next` holds the former screen, so the caller receives its ownership and
    // decides when it is destroyed.
    std::swap(screen, next);
    return next;
}

IGameScreen* CShellGameState::ScreenFor(EStateOp op) const
{
    return op == EStateOp::Screen ? screen.get() : nullptr;
}

// Each handler calls its screen last: a screen may release the machine (and
// with it this state) from inside the call.

bool CShellGameState::Enter(Core::CLogicState* previous)
{
    // Every state restarts its run data on entry, its screen's work comes on top.
    const bool entered = CGameState::Enter(previous);
    if (IGameScreen* target = ScreenFor(row.enter))
        target->Enter(previous);
    return entered;
}

bool CShellGameState::Leave(Core::CLogicState* next)
{
    const bool left = CGameState::Leave(next);
    if (IGameScreen* target = ScreenFor(row.leave))
        target->Leave(next);
    return left;
}

void CShellGameState::Update(int elapsedMilliseconds)
{
    // Empty skips the base update too; Inherited runs it alone, and Screen runs it before the
    // screen's own.
    if (row.update == EStateOp::Empty)
        return;
    CGameState::Update(elapsedMilliseconds);
    if (IGameScreen* target = ScreenFor(row.update))
        target->Update(elapsedMilliseconds);
}

bool CShellGameState::Check()
{
    if (row.check == EStateOp::Inherited)
        return CGameState::Check();
    IGameScreen* target = ScreenFor(row.check);
    // Empty, or Screen with none attached, answers false.
    return target != nullptr && target->Check();
}

void CShellGameState::OnMouseEvent(const SMouseEvent& event)
{
    if (row.mouse == EStateOp::Inherited)
        CGameState::OnMouseEvent(event);
    else if (IGameScreen* target = ScreenFor(row.mouse))
        target->OnMouseEvent(event);
}

void CShellGameState::OnKeyEvent(const SKeyEvent& event)
{
    if (row.key == EStateOp::Inherited)
        CGameState::OnKeyEvent(event);
    else if (IGameScreen* target = ScreenFor(row.key))
        target->OnKeyEvent(event);
}

void CShellGameState::OnGUIEvent(int id, int widgetId)
{
    // There is no inherited branch: with an operation other than Screen the event is dropped.
    if (IGameScreen* target = ScreenFor(row.gui))
        target->OnGUIEvent(id, widgetId);
}

void CShellGameState::PausedUpdate(uint64_t elapsedMilliseconds)
{
    if (row.paused == EStateOp::Inherited)
        CGameState::PausedUpdate(elapsedMilliseconds);
    else if (IGameScreen* target = ScreenFor(row.paused))
        target->PausedUpdate(elapsedMilliseconds);
}

}
