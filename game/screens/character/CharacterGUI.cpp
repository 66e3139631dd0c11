// The character window record: its window links, its pulses, the rows of
// the doctrines window and the filter toggle.

#include "game/screens/character/CharacterGUI.h"

#include "game/base/EngineApis.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

namespace Ashgrave
{

// Keeps the character window's links, which TakeWindow stores by window name, HeldWindow reads
// back and ForgetWindows clears. The row names below tie the parts together: a row's place here is
// also its place among the progress bars and level texts, and the bare name plus "Prg" or "Lvl"
// names those windows. The first six rows are attributes and the other ten skills, a split that
// ButtonLink and HeldWindow rely on. The remaining methods advance or stop the highlight pulses
// and switch the doctrine filter.
const std::array<const char*, CCharacterGUI::kRowCount> CCharacterGUI::kRowNames = {
    "ChStrength", "ChAgility",     "ChAccuracy",     "ChEndurance",  "ChIntelligence", "ChCharisma",
    "ChHandToHand", "ChMelee",     "ChSmallArms",    "ChRifles",     "ChHeavyWeapons", "ChExplosives",
    "ChMedical",  "ChMechanical", "ChLeadership",   "ChSurvival"};

namespace
{

/// The plain links by their window names.
struct SLinkName
{
    const char* name;
    // A pointer to a member of exactly this type, so experienceBar and doctrineList, which have
    // more specific types, cannot be listed and are handled by name.
    TorvaneApi::IGUIWindow* CCharacterGUI::*link;
};

const SLinkName kPlainLinks[] = {
    {"ChName", &CCharacterGUI::nameText},
    {"ChLevel", &CCharacterGUI::levelText},
    {"ChAttributes", &CCharacterGUI::attributesPane},
    {"ChSkills", &CCharacterGUI::skillsPane},
    {"ChDoctrines", &CCharacterGUI::doctrinesPane},
    {"ChSecondaryAttributes", &CCharacterGUI::secondaryAttributesText},
    {"ChSecondaryAttributesAlt", &CCharacterGUI::secondaryAttributesAltText},
    {"ChInfo", &CCharacterGUI::infoText},
    {"DoctrineOptions", &CCharacterGUI::doctrineOptionsPane},
};

/// The place of a row's button name in kRowNames; -1 when it is none.
int RowIndex(const std::string& name)
{
    for (int index = 0; index < CCharacterGUI::kRowCount; ++index)
        if (name == CCharacterGUI::kRowNames[static_cast<std::size_t>(index)])
            return index;
    // The place is not the code used by the information pages: "ChAgility" is row 1 here, while
    // the agility page has code 3.
    return -1;
}

/// The row of a bar or level text: the row whose button name is `name`
/// without `suffix`; -1 when it is none.
int RowIndex(const std::string& name, const std::string& suffix)
{
    // The length test comes first so that the subtraction cannot wrap below zero; it also rejects
    // a name that is nothing but the suffix. "ChMeleePrg" passes, is cut to "ChMelee" and gives
    // row 7.
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return -1;
    return RowIndex(name.substr(0, name.size() - suffix.size()));
}

/// The link of a row's button: an attribute's or a skill's.
TorvaneApi::IGUIWindow*& ButtonLink(CCharacterGUI& record, int row)
{
    // Returns a reference so that TakeWindow can assign through it. The row must be 0 to 15; row 7
    // is skillButtons[1].
    return row < 6 ? record.attributeButtons[static_cast<std::size_t>(row)]
                   : record.skillButtons[static_cast<std::size_t>(row - 6)];
}

/// Which "DocOptionN" the name is (0 .. 2); -1 when none.
int OptionIndex(const std::string& name)
{
    // Window names count from 1 and places from 0, so "DocOption1" gives 0 and "DocOption4" gives
    // -1.
    for (int index = 0; index < 3; ++index)
        if (name == "DocOption" + std::to_string(index + 1))
            return index;
    return -1;
}

}

template <>
ICharacterView& CFaceLookup<ICharacterView>::Own()
{
    // The record the character window's lookup gives now: one record,
    // whether the world or the screens ask.
    return CharacterGUI();
}

CCharacterGUI::CCharacterGUI() = default;

CCharacterGUI::~CCharacterGUI() = default;

// Clears pointers without calling the windows behind them. The doctrine rows stay in their vectors
// and lose just their pulses; shownSkill and doctrineFilter are not touched.
void CCharacterGUI::ForgetWindows()
{
    for (const SLinkName& plain : kPlainLinks)
        this->*plain.link = nullptr;
    experienceBar = nullptr;
    doctrineList = nullptr;
    attributeButtons.fill(nullptr);
    skillButtons.fill(nullptr);
    progressBars.fill(nullptr);
    levelTexts.fill(nullptr);
    docOptionWindows.fill(nullptr);
    selectedDoctrineItem = nullptr;
    // A fresh pulse over a running one forgets its window without the
    // alpha that stopping would put back.
    for (CGUIFader& pulse : skillPulses)
        pulse = CGUIFader();
    for (auto* rows : {&levelUpDoctrines, &lootDoctrines, &skillDoctrines})
        for (CDoctrineWindowRow& row : *rows)
            row.pulse = CGUIFader();
}

// Stores the window under its name and tells whether it was taken. A null window clears the link
// and counts as taken; a window of the wrong type also leaves the link null but returns false.
bool CCharacterGUI::TakeWindow(const std::string& name, TorvaneApi::IGUIWindow* window)
{
    for (const SLinkName& plain : kPlainLinks)
        if (name == plain.name)
        {
            this->*plain.link = window;
            return true;
        }
    if (name == "ChExperiencePrg")
    {
        // The cast gives null for a null window and for one that is no progress bar, so the return
        // value has to tell the two apart.
        experienceBar = dynamic_cast<TorvaneApi::IGUIProgressBar*>(window);
        return window == nullptr || experienceBar != nullptr;
    }
    if (name == "ChDoctrinesList")
    {
        doctrineList = dynamic_cast<TorvaneApi::IGUIListbox*>(window);
        return window == nullptr || doctrineList != nullptr;
    }
    if (const int option = OptionIndex(name); option >= 0)
    {
        docOptionWindows[static_cast<std::size_t>(option)] = window;
        return true;
    }
    if (const int row = RowIndex(name, "Prg"); row >= 0)
    {
        auto* bar = dynamic_cast<TorvaneApi::IGUIProgressBar*>(window);
        progressBars[static_cast<std::size_t>(row)] = bar;
        return window == nullptr || bar != nullptr;
    }
    if (const int row = RowIndex(name, "Lvl"); row >= 0)
    {
        levelTexts[static_cast<std::size_t>(row)] = window;
        return true;
    }
    if (const int row = RowIndex(name); row >= 0)
    {
        ButtonLink(*this, row) = window;
        return true;
    }
    // An unknown name changes no link.
    return false;
}

// Mirrors TakeWindow name by name, so a new link belongs in both and in ForgetWindows. Null means
// either an unknown name or a link not set.
TorvaneApi::IGUIWindow* CCharacterGUI::HeldWindow(const std::string& name) const
{
    for (const SLinkName& plain : kPlainLinks)
        if (name == plain.name)
            return this->*plain.link;
    if (name == "ChExperiencePrg")
        return experienceBar;
    if (name == "ChDoctrinesList")
        return doctrineList;
    if (const int option = OptionIndex(name); option >= 0)
        return docOptionWindows[static_cast<std::size_t>(option)];
    if (const int row = RowIndex(name, "Prg"); row >= 0)
        return progressBars[static_cast<std::size_t>(row)];
    if (const int row = RowIndex(name, "Lvl"); row >= 0)
        return levelTexts[static_cast<std::size_t>(row)];
    // The split at six is repeated because ButtonLink needs a record it may change, and this
    // method is const.
    if (const int row = RowIndex(name); row >= 0)
        return row < 6 ? attributeButtons[static_cast<std::size_t>(row)]
                       : skillButtons[static_cast<std::size_t>(row - 6)];
    return nullptr;
}

// Advances the skill pulses alone; those of the doctrine rows need UpdateDoctrinePulses.
void CCharacterGUI::UpdatePulses(int elapsedMilliseconds)
{
    for (CGUIFader& pulse : skillPulses)
        pulse.Update(elapsedMilliseconds);
}

void CCharacterGUI::UpdateDoctrinePulses(int elapsedMilliseconds)
{
    for (std::vector<CDoctrineWindowRow>* rows : {&levelUpDoctrines, &lootDoctrines, &skillDoctrines})
        for (CDoctrineWindowRow& row : *rows)
            row.pulse.Update(elapsedMilliseconds);
}

void CCharacterGUI::HideDoctrineEntries()
{
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    for (std::vector<CDoctrineWindowRow>* rows : {&levelUpDoctrines, &lootDoctrines, &skillDoctrines})
        for (CDoctrineWindowRow& row : *rows)
        {
            // Stopped, not replaced as in ForgetWindows, so the window gets its alpha back before
            // it is hidden.
            row.pulse.Stop();
            if (TorvaneApi::IGUIWindow* highlight = FindCharacterWindow(gui, row.highlightWindow))
                highlight->Hide();
        }
}

// The argument must have exactly one bit set, or adding and subtracting would disturb other bits.
// A filter of 5 becomes 1 with bit 4 and 7 with bit 2.
void CCharacterGUI::ToggleDoctrineFilter(int bit)
{
    if ((doctrineFilter & bit) != 0)
        doctrineFilter -= bit;
    else
        doctrineFilter += bit;
    // Runs after the change so that the list is filled under the new filter.
    FillDoctrineList();
}

TorvaneApi::IGUIWindow* FindCharacterWindow(TorvaneApi::IGUIInterface* gui, const std::string& name)
{
    // The order matters: the interface is tested before it is called, and WindowGet is reached
    // just for a name that is present. Callers therefore need to check for null and nothing else.
    if (gui == nullptr || name.empty() || !gui->IsWindowPresent(name))
        return nullptr;
    return gui->WindowGet(name);
}

}
