#include "rpg/RpgWorld.h"

#include "GameManager.h"

#include <Core/Log.h>

namespace Ashgrave
{

namespace
{

const char* const kAbsentScene = "the scene's player and party";

}

void CAbsentRpgWorld::Note(const char* partner)
{
    if (!noted.insert(partner).second)
        return;
    if (Core::ILog* log = GetRPGGameManager().GetGameLog())
        log->Write(std::string("Not in the game yet, so the role-playing rules skip it: ") + partner + "\n",
                   Core::LMT_INFO);
}

IRpgUnit* CAbsentRpgWorld::GetPlayerUnit()
{
    Note(kAbsentScene);
    return nullptr;
}

int CAbsentRpgWorld::GetUnitCount()
{
    Note(kAbsentScene);
    return 0;
}

IRpgUnit* CAbsentRpgWorld::GetUnitAt(int)
{
    Note(kAbsentScene);
    return nullptr;
}

// --- levels, rewards and the HUD's level display -----------------------------

// --- doctrines and the HUD's doctrine icons ----------------------------------

// --- game events, experience, trade and achievements -------------------------

}
