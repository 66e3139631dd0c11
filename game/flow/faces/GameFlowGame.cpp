// The game's own face of the flow of states: the game manager's states.

#include "game/base/GameFlow.h"

#include "game/flow/GameManager.h"
#include "game/flow/states/GameStates.h"

#include <string>

namespace Ashgrave
{

namespace
{

/// The game's own face: the game manager's flow states.
class CGameFlowStates : public IGameFlow
{
public:
    void MoveToState(const std::string& state) override { GetRPGGameManager().GetGameStates().MoveToState(state); }
};

}

template <>
IGameFlow& CFaceLookup<IGameFlow>::Own()
{
    static CGameFlowStates own;
    return own;
}

}
