#include "game/rules/rpg/GameEventDispatch.h"

#include "game/base/GameLog.h"
#include "game/rules/rpg/Achievements.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RpgUnit.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"

#include <Core/Log.h>

namespace Ashgrave
{

namespace
{

const char* const kDispatchTeammateType = "TeammateUnit";

}

void DispatchToListeners(const CGameEvent& event, IRpgWorld& world, CAchievements& achievements,
                         bool& noPlayerNoted)
{
    world.PassEventToQuestManager(event);
    IRpgUnit* player = world.GetPlayerUnit();
    if (player != nullptr)
    {
        player->GetRpgRecord().OnGameEvent(event);
        // A listener may remove units while it handles the event, so the
        // list's length is read again before each position.
        for (int index = 0; index < world.GetUnitCount(); ++index)
        {
            IRpgUnit* unit = world.GetUnitAt(index);
            if (unit != nullptr && unit->GetTypeName() == kDispatchTeammateType)
                unit->GetRpgRecord().OnGameEvent(event);
        }
    }
    else if (!noPlayerNoted)
    {
        noPlayerNoted = true;
        if (Core::ILog* log = GameLog())
            log->Write("A game event came without a scene player; the characters' records do not see game events "
                       "until there is one\n",
                       Core::LMT_INFO);
    }
    achievements.OnGameEvent(event);
    world.PassEventToDialogWindow(event);
    world.PassEventToGameMode(event);
    // The player's unit is read again: a listener may have changed the scene.
    if (event.type == GAME_EVENT_PLAYER_DEAD)
        if (IRpgUnit* down = world.GetPlayerUnit())
            ++down->GetRpgRecord().timesDown;
}

}
