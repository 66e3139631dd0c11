#include "game/flow/states/GameStates.h"

#include "game/flow/states/ShellGameState.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Ashgrave
{

/// Marks one call of the machine: what the call releases or replaces is
/// deleted only when the outermost call returns, so a state or screen that
/// ends the machine from inside its own handler returns through live code.
class CGameStates::CDispatch
{
public:
    explicit CDispatch(CGameStates& theMachine) : machine(theMachine) { ++machine.dispatchDepth; }
    ~CDispatch()
    {
        if (--machine.dispatchDepth == 0)
            machine.DropRetired();
    }
    CDispatch(const CDispatch&) = delete;
    CDispatch& operator=(const CDispatch&) = delete;

private:
    CGameStates& machine;
};

CGameStates::CGameStates() = default;

CGameStates::~CGameStates()
{
    ReleaseStates();
    DropRetired();
}

bool CGameStates::InitilizeStates(Core::CLogicState*)
{
    CDispatch call(*this);
    if (states.empty())
    {
        std::map<std::string, std::unique_ptr<CShellGameState>> made;
        for (const char* name : GameStateCreationOrder())
            made[name] = std::make_unique<CShellGameState>(*FindGameStateRow(name), &links);
        for (const SGameStateRow& row : GameStateRows())
        {
            if (AddState(made[row.name].get()))
                made[row.name].release();
        }
        GetState("StoryBoard")->SetNextState(GetState("GameRuntime"));
        GetState("Ep1Intro")->SetNextState(GetState("GameRuntime"));
    }
    return Core::CStateable::InitilizeStates(GetState("SceneLoad"));
}

void CGameStates::UpdateStates(int elapsedMilliseconds)
{
    CDispatch call(*this);
    Core::CStateable::UpdateStates(elapsedMilliseconds);
    SettleCurrent();
}

void CGameStates::ReleaseStates()
{
    if (dispatchDepth == 0)
    {
        Core::CStateable::ReleaseStates();
        return;
    }
    retiredStates.splice(retiredStates.end(), states);
    currentState = nullptr;
    inactive = true;
}

bool CGameStates::MoveToState(Core::CLogicState* state)
{
    CDispatch call(*this);
    const bool moved = Core::CStateable::MoveToState(state);
    return SettleCurrent() && moved;
}

bool CGameStates::SettleCurrent()
{
    if (retiredStates.empty() || currentState == nullptr)
        return true;
    if (std::find(retiredStates.begin(), retiredStates.end(), currentState) == retiredStates.end())
        return true;
    // The machine was released while the base was moving it: the move
    // lands on nothing (or where a rebuild from inside the call started).
    currentState = states.empty() ? nullptr : GetState("SceneLoad");
    return false;
}

void CGameStates::PausedUpdate(uint64_t elapsedMilliseconds)
{
    CDispatch call(*this);
    if (CGameState* current = GetCurrentGameState())
        current->PausedUpdate(elapsedMilliseconds);
}

bool CGameStates::OnKeyEvent(const SKeyEvent& event)
{
    if (inactive || currentState == nullptr)
        return false;
    CDispatch call(*this);
    // Without the game's global key rules the link is null and no key is
    // taken before the state: the menus then answer Escape and Space
    // themselves.
    IGlobalKeys* keys = links.GetGlobalKeys();
    if (keys != nullptr && keys->HandleKey(event))
        return true;
    // The global handling may have moved the machine on: the state current now takes the key.
    if (CGameState* current = GetCurrentGameState())
        current->OnKeyEvent(event);
    return true;
}

bool CGameStates::OnMouseEvent(const SMouseEvent& event)
{
    if (inactive || currentState == nullptr)
        return false;
    CDispatch call(*this);
    SwitchWeapon(event);
    if (CGameState* current = GetCurrentGameState())
        current->OnMouseEvent(event);
    return true;
}

void CGameStates::SwitchWeapon(const SMouseEvent& event)
{
    constexpr int kMouseReleased = 0;
    constexpr int kMiddleButton = 5;
    constexpr int kWeaponSlots = 3; // the slots run 1, 2, 3 and round again
    if (event.state != kMouseReleased || event.type != kMiddleButton)
        return;
    IGameStateScene* scene = links.GetScene();
    if (scene == nullptr || !scene->HasPlayer())
        return;
    const int slot = scene->GetWeaponSlot();
    scene->SetWeaponSlot(slot >= 1 && slot < kWeaponSlots ? slot + 1 : 1);
}

void CGameStates::OnGUIEvent(int id, int widgetId)
{
    if (!inactive)
        DeliverGUIEvent(id, widgetId);
}

void CGameStates::DeliverGUIEvent(int id, int widgetId)
{
    CDispatch call(*this);
    if (CGameState* current = GetCurrentGameState())
        current->OnGUIEvent(id, widgetId);
}

CGameState* CGameStates::GetGameState(const std::string& name) const
{
    return dynamic_cast<CGameState*>(GetState(name));
}

CGameState* CGameStates::GetCurrentGameState() const
{
    return dynamic_cast<CGameState*>(currentState);
}

bool CGameStates::SetScreen(const std::string& name, std::unique_ptr<IGameScreen> screen)
{
    CShellGameState* state = dynamic_cast<CShellGameState*>(GetState(name));
    if (state == nullptr)
        return false;
    Retire(state->SetScreen(std::move(screen)));
    return true;
}

void CGameStates::SetScene(std::unique_ptr<IGameStateScene> scene)
{
    Retire(links.SetScene(std::move(scene)));
}

void CGameStates::SetGlobalKeys(std::unique_ptr<IGlobalKeys> keys)
{
    Retire(links.SetGlobalKeys(std::move(keys)));
}

void CGameStates::Retire(std::shared_ptr<void> doomed)
{
    // Outside a call nothing can be running in the replaced part: it goes now.
    if (dispatchDepth > 0 && doomed)
        retiredParts.push_back(std::move(doomed));
}

void CGameStates::DropRetired()
{
    std::list<Core::CLogicState*> doomed;
    doomed.swap(retiredStates);
    for (Core::CLogicState* state : doomed)
        delete state;
    retiredParts.clear();
}

}
