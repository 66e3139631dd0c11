// The character window's pages that are still being written: the promotion
// panel, the skill-bonus marks and the skills page. Each says
// once in the game's log that it does nothing yet, so the refresh and the
// tooltips that already reach them run.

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

void CCharacterGUI::RefreshPromotionOptions() { NotePageToCome("the promotion panel"); }

void CCharacterGUI::MarkLearnableSkillBonus(int) { NotePageToCome("marking the skill bonuses that can be learned"); }

CBaseUnit* CCharacterGUI::ShowSkillInfo(int)
{
    NotePageToCome("the skills page");
    return nullptr;
}

}
