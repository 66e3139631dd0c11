// The character window's pages that are still being written: the doctrine
// descriptions and the doctrine pane. Each says once in the game's log that
// it does nothing yet, so the refresh, the tooltips and the clicks that
// already reach them run.

#include "game/character/CharacterGUI.h"

#include "game/GameLog.h"

#include <string>

namespace Ashgrave
{

namespace
{

void NotePageToCome(const std::string& page)
{
    WriteGameLogOnce("Not in the game yet, so the character window skips it: " + page, Core::LMT_INFO);
}

}

std::string CCharacterGUI::DescribeDoctrine(const std::string&)
{
    NotePageToCome("the doctrine descriptions");
    return std::string();
}

void CCharacterGUI::ShowDoctrineDetails(CDoctrine*) { NotePageToCome("the doctrine pane"); }

}
