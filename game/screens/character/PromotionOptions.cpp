// The promotion panel of the character window. Levelling up earns the main
// character promotions to the next military rank; each one is taken by
// learning one promotion doctrine ("Use_at_levelup" 1) out of up to three
// random offers among those of the promotion's level that the character has
// not learned. The offers of the current scene come first; without any, the
// offers meant for every scene (an empty "Scene") are made.
//
// Every refresh of the window draws the offers anew. A promotion the
// settings have no doctrine for cannot be taken: the panel then shows only
// its title, and nothing waits for the player's click.

#include "game/screens/character/CharacterGUI.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/screens/character/CharacterTexts.h"
#include "game/world/inventory/PartyList.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/BaseUnit.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Ashgrave
{

namespace
{

using TorvaneApi::IGUIWindow;

/// How many offers the panel has.
const std::size_t kOptionCount = 3;
/// Where the title's centre lies in the panel.
const float kTitleCentre = 182.0f;
const char* const kOptionInvitation = " \n[font='Journal-16Bold'][colour='FF004080'](Click to learn this promotion "
                                      "doctrine)[font='Journal-16'][colour='FF000000']";

/// The promotion doctrines of the promotion's level that `record` has not
/// learned, in settings order, among those whose "Scene" is `scene`.
std::vector<std::string> PromotionCandidates(CUnitRpgManager& record, const std::string& scene)
{
    CRpgGameSettings& settings = RpgGame().GetTemplates().GetGameSettings();
    // In 64 bits: the settings' numbers are the game files' and may be anything.
    const std::int64_t perPromotion = record.rank.levelsPerPromotion;
    const std::int64_t target = (static_cast<std::int64_t>(record.rank.promotionsTaken) + 1) * perPromotion;
    std::vector<std::string> names;
    for (int index = 0; index < settings.GetDoctrineCount(); ++index)
    {
        TorvaneApi::IRpgSettingsDoctrine* setting = settings.GetDoctrine(static_cast<unsigned int>(index));
        if (setting == nullptr || setting->GetPropertyValue("Scene") != scene ||
            setting->GetPropertyValueAsInt("Use_at_levelup") != 1 ||
            setting->GetPropertyValueAsInt("Min_player_level") * perPromotion != target)
            continue;
        const std::string name = setting->GetPropertyValue("Name");
        if (record.FindDoctrineByName(name) == nullptr)
            names.push_back(name);
    }
    return names;
}

/// What the panel can offer for the next promotion: the current scene's
/// candidates, or without any, those meant for every scene.
std::vector<std::string> OfferedPromotionDoctrines(CUnitRpgManager& record)
{
    std::vector<std::string> candidates = PromotionCandidates(record, CurrentScene().GetCurrentSceneName());
    if (candidates.empty())
        candidates = PromotionCandidates(record, std::string());
    return candidates;
}

/// The title centred on the panel: "Rank: " and the rank the promotion leads to.
void ShowTitle(TorvaneApi::IGUIInterface* gui, int rank)
{
    IGUIWindow* title = FindCharacterWindow(gui, "DocOpTitle");
    if (title == nullptr)
        return;
    const std::string text = "Rank: " + MilitaryRankName(rank + 1);
    TorvaneApi::IGUIFont* font = title->GetFont(true);
    const float width = font != nullptr ? font->GetTextExtent(text, 1.0f) : 0.0f;
    // As wide as its text: the layout's width, moved by the text's half,
    // would reach past the panel's right edge.
    title->SetPosition(kTitleCentre - width * 0.5f, title->GetYPosition());
    title->SetWidth(width);
    title->SetText(text);
}

}

bool CCharacterGUI::OffersPromotion(CBaseUnit& member)
{
    if (member.GetTypeName() != "MainCharacterUnit")
        return false;
    CUnitRpgManager& record = member.GetRpgRecord();
    return record.GetPendingPromotions() >= 1 && !OfferedPromotionDoctrines(record).empty();
}

void CCharacterGUI::RefreshPromotionOptions()
{
    CBaseUnit* member = GetPartyList().GetSelected();
    if (member == nullptr || member->GetTypeName() != "MainCharacterUnit" || doctrineOptionsPane == nullptr)
        return;
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    CUnitRpgManager& record = member->GetRpgRecord();
    // A promotion is offered while one is earned and not taken and the scene allows a higher rank.
    if (record.GetPendingPromotions() < 1)
    {
        doctrineOptionsPane->Hide();
        return;
    }
    doctrineOptionsPane->Show();
    ShowTitle(gui, record.rank.index);
    for (std::string& name : docOptionNames)
        name.clear();
    for (IGUIWindow* option : docOptionWindows)
        if (option != nullptr)
            option->Show();

    const std::vector<std::string> candidates = OfferedPromotionDoctrines(record);

    // As many offers as there are different candidates, at most three; the
    // options left without one are hidden, so that none offers a stale doctrine.
    const std::size_t different = std::set<std::string>(candidates.begin(), candidates.end()).size();
    const std::size_t offers = std::min(different, kOptionCount);
    for (std::size_t option = offers; option < kOptionCount; ++option)
        if (docOptionWindows[option] != nullptr)
            docOptionWindows[option]->Hide();
    if (offers == 0)
        return;

    CRpgRandom& random = RpgGame().GetRandom();
    const int count = static_cast<int>(candidates.size());
    std::size_t filled = 0;
    while (filled < offers)
    {
        const std::string& drawn = candidates[static_cast<std::size_t>(random.Below(count))];
        if (std::find(docOptionNames.begin(), docOptionNames.begin() + static_cast<std::ptrdiff_t>(filled), drawn) !=
            docOptionNames.begin() + static_cast<std::ptrdiff_t>(filled))
            continue;
        docOptionNames[filled++] = drawn;
    }

    for (int image = 1; image <= static_cast<int>(kOptionCount); ++image)
        if (IGUIWindow* icon = FindCharacterWindow(gui, "DocOptImg_" + std::to_string(image)))
            icon->Hide();
    CRpgGameSettings& settings = RpgGame().GetTemplates().GetGameSettings();
    for (std::size_t option = 0; option < kOptionCount; ++option)
    {
        const std::string& name = docOptionNames[option];
        if (name.empty())
            continue;
        const std::string description = DescribeDoctrine(name);
        const std::string tooltip = (description.empty() ? name : description) + kOptionInvitation;
        TorvaneApi::IRpgSettingsDoctrine* setting = settings.FindDoctrine(name);
        if (setting == nullptr || docOptionWindows[option] == nullptr)
            continue;
        docOptionWindows[option]->SetTooltipText(tooltip);
        if (IGUIWindow* icon = FindCharacterWindow(gui, "DocOptImg_" + std::to_string(option + 1)))
        {
            icon->SetPropertyValue("Image", setting->GetPropertyValue("Icon"));
            icon->Show();
        }
    }
}

}
