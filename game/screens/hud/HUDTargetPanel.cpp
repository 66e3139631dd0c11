/*
 * Fills and shows the target panel from one HUDTargetInfo, or hides all of it. ShowTargetInfo does
 * everything in a single pass and keeps nothing of the target between calls, so each call has to
 * set every window again. SetWindows must have supplied the five main windows before anything
 * happens; the background is looked up by name on each call.
 */
#include "game/screens/hud/HUDTargetPanel.h"

#include "game/base/EngineApis.h"
#include "game/screens/hud/HUDIndicators.h"
#include "game/screens/hud/HUDPanelParts.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIWindow.h>

#include <algorithm>
#include <cctype>

namespace Ashgrave
{

namespace
{

/// The name colour of each rank bit; a later row wins over an earlier one.
struct STargetRankColour
{
    std::int32_t flag;
    const char* colour;
};
const STargetRankColour kTargetRankColours[] = {
    {HUDTargetInfo::FLAG_LEADER, "FF004080"},
    {HUDTargetInfo::FLAG_MINI_BOSS, "FFDCBD0E"},
    {HUDTargetInfo::FLAG_BOSS, "FFB20000"},
};
const char* const kTargetDefaultColour = "FF000000";
/// Targets of this name never show.
const char* const kTargetHiddenName = "EXPLODING BARREL";
/// Half the name's width and this more left of the screen's centre.
constexpr float kTargetNameShift = 30.0f;
/// The rank badges sit this far left of the name.
constexpr float kTargetBadgeShift = 20.0f;

}

CHUDTargetPanel::CHUDTargetPanel(TorvaneApi::IGUIInterface* theGui) : gui(theGui) {}

TorvaneApi::IGUIInterface* CHUDTargetPanel::GUI() const
{
    return gui != nullptr ? gui : EngineApis().GetGUI();
}

void CHUDTargetPanel::SetWindows(const SHUDTargetWindows& theWindows) { windows = theWindows; }

void CHUDTargetPanel::ForgetWindows() { windows = SHUDTargetWindows(); }

void CHUDTargetPanel::ShowTargetInfo(HUDTargetInfo info)
{
    // Only these five are required. The badge windows may be null and are not tested here.
    if (windows.portrait == nullptr || windows.health == nullptr || windows.textBackground == nullptr ||
        windows.level == nullptr || windows.name == nullptr)
        return;
    std::string name = info.name;
    // The cast to unsigned char matters: toupper is undefined for negative values, which a plain
    // char above 127 can be. Since the name is in capitals from here on, the hidden name matches
    // in whatever case it arrives.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    TorvaneApi::IGUIInterface* found = GUI();
    TorvaneApi::IGUIWindow* background =
        found != nullptr && found->IsWindowPresent("Monster_WindowBck_StaticImage")
            ? found->WindowGet("Monster_WindowBck_StaticImage")
            : nullptr;
    TorvaneApi::IGUIWindow* const main[] = {windows.portrait, windows.health, windows.textBackground, windows.level,
                                            windows.name};
    struct SBadge
    {
        TorvaneApi::IGUIWindow* window;
        std::int32_t flag;
    };
    const SBadge badges[] = {
        {windows.leader, HUDTargetInfo::FLAG_LEADER},         {windows.miniBoss, HUDTargetInfo::FLAG_MINI_BOSS},
        {windows.boss, HUDTargetInfo::FLAG_BOSS},             {windows.runMutation, HUDTargetInfo::FLAG_RUN},
        {windows.defenseMutation, HUDTargetInfo::FLAG_DEFENSE}, {windows.healthMutation, HUDTargetInfo::FLAG_HEALTH},
        {windows.damageMutation, HUDTargetInfo::FLAG_DAMAGE},
    };

    if (!info.show || name == kTargetHiddenName)
    {
        for (TorvaneApi::IGUIWindow* window : main)
            window->Hide();
        for (const SBadge& badge : badges)
            HidePanelPart(badge.window);
        HidePanelPart(background);
        return;
    }

    windows.portrait->SetPropertyValue("Image", info.portrait);
    // The bar takes a fraction: 50 of 200 health gives 0.25.
    windows.health->SetProgress(info.health / info.maximumHealth);
    windows.level->SetText(FormatHUDText("%d", info.level));
    const char* colour = kTargetDefaultColour;
    // No break on a match, so the last matching row decides: with the leader and boss bits both
    // set, the name gets the boss colour.
    for (const STargetRankColour& rank : kTargetRankColours)
        if ((info.flags & rank.flag) != 0)
            colour = rank.colour;
    windows.name->SetPropertyValue("TextColours", colour);

    const float centre = found != nullptr ? found->GetRenderAreaWidth() * 0.5f : 0.0f;
    // If CentredTextX returns 860, the name goes to 830 and its rank badges to 810. The
    // capitalised name is passed in because the window still holds the previous target's text.
    const float x = CentredTextX(*windows.name, name, centre) - kTargetNameShift;
    const float y = windows.name->GetYPosition();
    windows.name->SetPosition(x, y);
    // A rank icon stands before the name, its middle on the name's line.
    for (TorvaneApi::IGUIWindow* badge : {windows.leader, windows.miniBoss, windows.boss})
        if (badge != nullptr)
            badge->SetPosition(x - kTargetBadgeShift, y + (windows.name->GetHeight() - badge->GetHeight()) * 0.5f);

    windows.name->SetText(name);
    for (TorvaneApi::IGUIWindow* window : main)
        window->Show();
    ShowPanelPart(background);

    // All badges are hidden first so that none remains from the previous target; then each set bit
    // shows its own, and several can show together.
    for (const SBadge& badge : badges)
        HidePanelPart(badge.window);
    for (const SBadge& badge : badges)
        if ((info.flags & badge.flag) != 0)
            ShowPanelPart(badge.window);
}

}
