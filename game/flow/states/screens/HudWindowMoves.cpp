/*
 * Re-parents the HUD windows that must outlive a change of screen. The public functions assemble
 * lists of window names and pass them to one helper, which looks each name up and adds the window
 * found to the target. Calling them again with another target moves the same windows on, so a
 * screen borrows them and the running game later takes them back by the same route.
 */
#include "game/flow/states/screens/HudWindowMoves.h"

#include "game/base/console/LogConsole.h"
#include "game/screens/hud/PlayerHUD.h"
#include "game/flow/states/screens/ScreenWindows.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <vector>

namespace Ashgrave
{

namespace
{

const char* const kHudRoot = "PlayerDefaultHUD";

/// The moves' look-ups; one report per missing name for the whole game.
CScreenWindows& MovedWindows()
{
    static CScreenWindows windows;
    return windows;
}

/// Moves each named window under `target`, skipping the missing ones.
void MoveUnder(TorvaneApi::IGUIWindow* target, const std::vector<std::string>& names)
{
    // A sheet that was not found arrives here as null, and then every window keeps its present
    // parent.
    if (target == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(CScreenWindows::GUI());
    for (const std::string& name : names)
        if (TorvaneApi::IGUIWindow* window = MovedWindows().Find(name))
            target->AddChildWindow(window);
}

/// The name with its digits 1 to 5 appended, in that order.
std::vector<std::string> Numbered(const std::string& name)
{
    std::vector<std::string> names;
    // "OngoingDoctrine" becomes "OngoingDoctrine1" to "OngoingDoctrine5".
    for (char digit = '1'; digit <= '5'; ++digit)
        names.push_back(name + digit);
    return names;
}

}

void AttachQuestLineWindows(TorvaneApi::IGUIWindow* target)
{
    std::vector<std::string> names;
    for (char digit = '1'; digit <= '5'; ++digit)
        for (const char* part : {"QuestLine#GeneralImage_StaticImage", "QuestLine#BackgroundImage_StaticImage",
                                 "QuestWindow#_StaticImage", "QuestLineBtn#"})
        {
            std::string name = part;
            name[name.find('#')] = digit;
            names.push_back(name);
        }
    MoveUnder(target, names);
}

void AttachTopCenterWindow(TorvaneApi::IGUIWindow* target) { MoveUnder(target, {"TopCenterWindow"}); }

void AttachHUDOverlayWindows(TorvaneApi::IGUIWindow* target)
{
    if (target == nullptr)
        return;
    std::vector<std::string> names = {"SubtitlesBackgroundImage", "SubtitlesIcon", "SubtitlesWin"};
    {
        // With the HUD's root as target the button's name is left off the list, so that call does
        // not change the button's parent.
        TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(CScreenWindows::GUI());
        // The "next" button of the subtitles belongs to the other screens only.
        if (target != MovedWindows().Find(kHudRoot))
            names.push_back("SubtitlesNext");
    }
    names.push_back("Resting_Image");
    for (const std::string& name : Numbered("OngoingDoctrine"))
        names.push_back(name);
    for (const std::string& name : Numbered("OngoingDoctrineTimer"))
        names.push_back(name);
    for (const char* name : {"HelpInfo", "TutorialLineBackgroundImage_StaticImage", "TutorialWindowBig",
                             "ResearchPointsBtn", "ResearchPointsIcon", "RightBottomWindow", "LeftBottomWindow"})
        names.push_back(name);
    MoveUnder(target, names);
    WithPlayerHUD([target](CPlayerHUD& hud) {
        hud.PartyPanel.AttachPartyPanel(target);
        hud.Hints.AttachHintWindow(target);
    });
    GetLogConsole().AttachTo(target);
}

std::string TrimString(const std::string& text, char character)
{
    const std::string::size_type first = text.find_first_not_of(character);
    // Covers both an empty text and one made of the character alone. Past this point a character
    // to keep exists, so find_last_not_of below finds one too.
    if (first == std::string::npos)
        return std::string();
    // For "  ab " and a blank, first is 2 and the last kept index is 3, so 3 - 2 + 1 = 2
    // characters remain: "ab".
    return text.substr(first, text.find_last_not_of(character) - first + 1);
}

}
