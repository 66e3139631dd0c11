/*
 * Answers every call with a fixed result and keeps no state of its own: initialising returns true,
 * key and mouse events return false, and the rest do nothing.
 */
#include "states/GameStates.h"

namespace Ashgrave
{

CGameStates::CGameStates() = default;
CGameStates::~CGameStates() = default;

bool CGameStates::InitilizeStates(Core::CLogicState*) { return true; }
void CGameStates::PausedUpdate(uint64_t) {}
bool CGameStates::OnKeyEvent(const SKeyEvent&) { return false; }
bool CGameStates::OnMouseEvent(const SMouseEvent&) { return false; }
void CGameStates::OnGUIEvent(int, int) {}

}
