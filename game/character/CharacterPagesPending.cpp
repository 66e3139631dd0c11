// What the information pages call on the character window's pages that
// are still being written: the skill-bonus slots and the doctrine pane.
// Each says once in the game's log that it does nothing yet, so the skill
// page and the doctrine list's selection already run.

#include "game/character/CharacterGUI.h"

#include "game/GameLog.h"

#include <string>

namespace Ashgrave
{

namespace
{

void NotePendingPage(const std::string& page)
{
    WriteGameLogOnce("Not in the game yet, so the character window skips it: " + page, Core::LMT_INFO);
}

}

void CCharacterGUI::RefreshSkillBonuses() { NotePendingPage("the skill-bonus slots"); }

void CCharacterGUI::ShowDoctrineDetails(CDoctrine*) { NotePendingPage("the doctrine pane"); }

}
