// The controls of the menu screens: every click, check-box change, list
// selection and the console frame's close button reach the game's GUI
// callback; each control gets its look, text colours, font and visibility.
// A table of rows, wired in order.

#include "game/screens/gui/menus/MenuSections.h"
#include "game/screens/gui/menus/MenuSteps.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>

#include <string>
#include <vector>

namespace Ashgrave
{

namespace
{
namespace MenuControlsParts
{

using TorvaneApi::IGUIWindow;

// Chooses the subscription Subscribe makes for a control. A row holds a single value, so
// WireControl subscribes its control to one event.
enum class ControlEvent
{
    Click,
    Check,
    Select,
    Close        ///< a frame window's close button (×)
};

// What DressControl does to visibility as its last step. Layout matches neither of its tests, so
// the control stays as its layout left it.
enum class ControlShow
{
    Layout,
    Shown,
    Hidden
};

// Light and LightOnly get the same colours and differ in the font alone, which is why DressControl
// tests the colours and the font separately.
enum class ControlText
{
    Plain,       ///< no colours, no font
    Light,       ///< light colours and the menu font
    LightOnly    ///< light colours in the layout's font
};

// Work that WireControl does ahead of the subscription. A box checked after subscribing could
// report its starting state to the callback as if the player had changed it.
enum class ControlPrep
{
    None,
    Scale,       ///< scaled from 1024 x 768 before the subscription
    Selected     ///< checked before the subscription
};

/// One control of the menu screens.
struct CControlRow
{
    // Key by which WireRows fetches the window, so it has to match the layout's spelling exactly.
    std::string name;
    ControlEvent event;
    const char* look;   ///< null: the layout's
    ControlShow show;
    // This and prep have defaults, so a row of four values means plain text and no preparation. To
    // set prep, a row must spell out text first, as "CreditsOk" does.
    ControlText text = ControlText::Plain;
    ControlPrep prep = ControlPrep::None;
};

// Looks shared by several rows; changing one restyles each control that names it. kArrange, for
// example, dresses both "InventorySort" and "QuestsAbort".
const char* const kClose = "Dedaro/CharacterSheet/CloseButton";
const char* const kHelp = "Dedaro/CharacterSheet/HelpButton";
const char* const kPlain = "Dedaro/Button";
const char* const kMenu = "Dedaro/MenuButton";
const char* const kList = "Dedaro/ClearListbox";
const char* const kSwitch = "Dedaro/QuestWindow/SwitchQuestCheck";
const char* const kArrange = "Dedaro/CharacterSheet/ArrangeIcons";

// Short names that keep the tables to one line per control. kKept stands for Layout: the row
// neither shows nor hides its control.
constexpr ControlEvent kClick = ControlEvent::Click;
constexpr ControlShow kShown = ControlShow::Shown;
constexpr ControlShow kHidden = ControlShow::Hidden;
constexpr ControlShow kKept = ControlShow::Layout;

// Rows with a null look keep the layout's. Four of those, such as "CreditsOk", are also scaled
// from 1024 x 768. The three doctrine filters start checked, while "TrackQuestBtn" and
// "AutoEquipBtn" keep whatever check state they already have.
std::vector<CControlRow> ScreenControls()
{
    return {
        {"InventoryOk", kClick, kClose, kShown},
        {"InventoryHelp", kClick, kHelp, kShown},
        {"InventoryNext", kClick, "Dedaro/CharacterSheet/NextButton", kShown},
        {"InventoryPrev", kClick, "Dedaro/CharacterSheet/PrevButton", kShown},
        {"InventorySort", kClick, kArrange, kShown},
        {"OptionsKeyConfig", kClick, "Dedaro/OptionsSheet/Keys", kShown},
        {"OptionsOk", kClick, "Dedaro/OptionsSheet/OkButton", kShown},
        {"OptionsCancel", kClick, "Dedaro/OptionsSheet/CancelButton", kShown},
        {"CreditsOk", kClick, nullptr, kShown, ControlText::Plain, ControlPrep::Scale},
        {"WorldmapOk", kClick, kClose, kShown},
        {"QuestsOk", kClick, kClose, kShown},
        {"QuestsHelp", kClick, kHelp, kShown},
        {"QuestsAbort", kClick, kArrange, kKept},
        {"TrackQuestBtn", ControlEvent::Check, nullptr, kHidden},
        {"FilterDoctrinesLvlUpBtn", ControlEvent::Check, nullptr, kKept, ControlText::Plain, ControlPrep::Selected},
        {"FilterDoctrinesSkillBtn", ControlEvent::Check, nullptr, kKept, ControlText::Plain, ControlPrep::Selected},
        {"FilterDoctrinesMiscBtn", ControlEvent::Check, nullptr, kKept, ControlText::Plain, ControlPrep::Selected},
        {"AutoEquipBtn", ControlEvent::Check, nullptr, kShown},
        {"DialogOk", kClick, kClose, kShown},
        {"DialogHelp", kClick, kHelp, kShown},
        {"DialogReplay", kClick, "Dedaro/CharacterSheet/PlaySoundButton", kShown},
        {"ExchangeOk", kClick, nullptr, kShown, ControlText::Plain, ControlPrep::Scale},
        {"ExitOk", kClick, nullptr, kShown, ControlText::Plain, ControlPrep::Scale},
        {"ExitCancel", kClick, nullptr, kShown, ControlText::Plain, ControlPrep::Scale},
        {"ConsoleButtonExecute", kClick, nullptr, kShown},
        {"ConsoleFrame", ControlEvent::Close, nullptr, kKept},
        {"GameEndStatisticsOkButton", kClick, kClose, kKept},
        {"LeaderboardOkButton", kClick, kClose, kShown},
        {"OptionClose", kClick, kClose, kShown},
    };
}

// Built in steps instead of returned as one list, because the numbered bonus buttons come from a
// loop; the order of appending is the order of wiring.
std::vector<CControlRow> SheetControls()
{
    std::vector<CControlRow> rows = {
        {"CharacterOk", kClick, kClose, kShown},
        {"CharacterHelp", kClick, kHelp, kShown},
        {"CharacterInfoOk", kClick, kClose, kShown},
        {"CharacterInfoOkBonuses", kClick, kClose, kShown},
        {"CharacterInfoSkillOk", kClick, kClose, kShown},
        {"CharacterInfoDoctrineOk", kClick, kClose, kShown},
        {"HelpOk", kClick, kClose, kShown},
        {"InvLetterOk", kClick, kClose, kShown},
        {"ChSkillBonusClose", kClick, kClose, kShown},
        {"ChSkillBonuses", kClick, kMenu, kKept, ControlText::Light},
        {"ChUpgradeDoctrine", kClick, "Dedaro/DoctrineSheet/UpgradeButton", kShown, ControlText::Light},
    };
    // Runs from 1 to 5 inclusive, giving "ChSkillBonus1" to "ChSkillBonus5". Unlike
    // "ChSkillBonuses", which opens with the same letters but keeps its layout's visibility, these
    // are shown.
    for (int bonus = 1; bonus <= 5; ++bonus)
        rows.push_back({"ChSkillBonus" + std::to_string(bonus), kClick, kMenu, kShown, ControlText::Light});
    rows.push_back({"CharacterNext", kClick, "Dedaro/CharacterSheet/NextButton", kShown});
    rows.push_back({"CharacterPrev", kClick, "Dedaro/CharacterSheet/PrevButton", kShown});
    return rows;
}

// "PanelMap" alone keeps the visibility of its layout; the other panel buttons are shown outright.
std::vector<CControlRow> PanelControls()
{
    return {
        {"PanelCharacter", kClick, "Dedaro/CharacterSheet/CharacterButton", kShown},
        {"PanelInventory", kClick, "Dedaro/CharacterSheet/InventoryButton", kShown},
        {"PanelQuests", kClick, "Dedaro/CharacterSheet/QuestsButton", kShown},
        {"PanelMap", kClick, "Dedaro/CharacterSheet/MapButton", kKept},
        {"PanelAchievements", kClick, "Dedaro/CharacterSheet/AchivemenetsButton", kShown},
        {"PanelTogglePause", kClick, "Dedaro/CharacterSheet/SubwayTeleportButton", kShown},
        {"PanelDoctrines", kClick, "Dedaro/CharacterSheet/DoctrinesButton", kShown},
        {"PanelJournal", kClick, "Dedaro/CharacterSheet/JournalButton", kShown},
    };
}

/// The quest and journal controls after the callback's "QuestList". The
/// page and view buttons show a quest's or page's name on the menu button's
/// dark face: light text, as every other button of that look has.
std::vector<CControlRow> JournalControls()
{
    // The two kSwitch rows are hidden but still subscribed and coloured, so showing them later
    // needs no further wiring. LightOnly rows keep the layout's font, since the menu font is set
    // for Light alone.
    return {
        {"QuestListHidden", ControlEvent::Select, kList, kKept},
        {"QuestToggleActive", kClick, kSwitch, kHidden, ControlText::Light},
        {"QuestTitle", kClick, kMenu, kShown, ControlText::LightOnly},
        {"QuestState", kClick, kMenu, kShown, ControlText::LightOnly},
        {"JournalList", ControlEvent::Select, kList, kShown},
        {"InfoList", ControlEvent::Select, kList, kShown},
        {"BookList", ControlEvent::Select, kList, kShown},
        {"JournalOk", kClick, kClose, kShown},
        {"JournalHelp", kClick, kHelp, kShown},
        {"JournalState", kClick, kMenu, kShown, ControlText::LightOnly},
        {"JournalNextTag", kClick, nullptr, kShown},
        {"JournalPreviousTag", kClick, nullptr, kShown},
        {"JournalTitle", kClick, kMenu, kShown, ControlText::LightOnly},
        {"JournalToggle", kClick, kSwitch, kHidden, ControlText::Light},
    };
}

// Two name lists with the same event, look and visibility. The first gets the prefix "Ch", so
// "Strength" becomes "ChStrength"; the second is used as written.
std::vector<CControlRow> ValueControls()
{
    std::vector<CControlRow> rows;
    // The prefix is made a std::string before the name is added, because two plain character
    // pointers cannot be joined with +.
    for (const char* name : {"Strength", "Agility", "Accuracy", "Endurance", "Intelligence", "Charisma", "HandToHand",
                             "Melee", "SmallArms", "Rifles", "HeavyWeapons", "Explosives", "Medical", "Mechanical",
                             "Leadership", "Survival", "Health", "Stamina", "Defence", "Armor", "Encumbrance",
                             "CriticalHit", "Damage", "AmmoDamage", "BonusPoints", "Serum", "Penalties"})
        rows.push_back({std::string("Ch") + name, kClick, kPlain, kShown});
    for (const char* name : {"DocOption1", "DocOption2", "DocOption3", "Line1", "Line2", "Line3", "Line4", "Line5"})
        rows.push_back({name, kClick, kPlain, kShown});
    return rows;
}

// "BloodSerum" and "EnhanceAmmo" are wired while hidden, so their clicks are in place before
// anything shows them. "DedaroSpitter" has a null look and keeps the one from its layout.
std::vector<CControlRow> AchievementControls()
{
    return {
        {"DedaroCommon", kClick, kPlain, kShown},
        {"DedaroHalf", kClick, kPlain, kShown},
        {"DedaroFat", kClick, kPlain, kShown},
        {"DedaroCut", kClick, kPlain, kShown},
        {"DedaroTall", kClick, kPlain, kShown},
        {"DedaroWarden", kClick, kPlain, kShown},
        {"DedaroSpitter", kClick, nullptr, kShown},
        {"DedaroBaby", kClick, kPlain, kShown},
        {"DedaroMarauder", kClick, kPlain, kShown},
        {"DedaroHound", kClick, kPlain, kShown},
        {"BloodSerum", kClick, kPlain, kHidden},
        {"EnhanceAmmo", kClick, kPlain, kHidden},
        {"ResolvedQuests", kClick, kPlain, kShown},
        {"AchievementsOk", kClick, kClose, kShown},
        {"AchievementsHelp", kClick, kHelp, kShown},
    };
}

// Maps a row's event to the matching call on steps. It is separate from WireControl so that the
// doctrine list can be subscribed without being dressed.
void Subscribe(CMenuSteps& steps, IGUIWindow* control, ControlEvent event)
{
    // There is no default branch: a new ControlEvent value needs its own case here, or its
    // controls end up with no subscription.
    switch (event)
    {
    case ControlEvent::Click:
        steps.Click(control);
        break;
    case ControlEvent::Check:
        steps.Check(control);
        break;
    case ControlEvent::Select:
        steps.Select(control);
        break;
    case ControlEvent::Close:
        steps.CloseClick(control);
        break;
    }
}

/// Look, colours, font and visibility of a fetched and subscribed control.
void DressControl(IGUIWindow* control, const CControlRow& row)
{
    // Null means the layout's look stays, so Look is never called with a null name from here.
    if (row.look != nullptr)
        CMenuSteps::Look(control, row.look);
    // Light passes this test and the font test below, LightOnly passes just this one, and Plain
    // passes neither.
    if (row.text != ControlText::Plain)
        CMenuSteps::SetColours(control, CMenuSteps::Colours::Light);
    if (row.text == ControlText::Light)
        control->SetFont("InventoryMenu");
    if (row.show == ControlShow::Shown)
        control->Show();
    else if (row.show == ControlShow::Hidden)
        control->Hide();
}

// Prepares, subscribes, then dresses. It takes the window as an argument, so the caller decides
// how it is fetched: WireRows uses Window, "QuestList" uses TableWindow.
void WireControl(CMenuSteps& steps, IGUIWindow* control, const CControlRow& row)
{
    if (row.prep == ControlPrep::Scale)
        steps.Scale(control, 1024, 768);
    if (row.prep == ControlPrep::Selected)
    {
        // The cast is null for a window that is not a check box. The preset is then skipped, but
        // the subscription and the dressing below still take place.
        if (auto* box = dynamic_cast<TorvaneApi::IGUICheckbox*>(control))
            box->SetSelected(true);
    }
    Subscribe(steps, control, row.event);
    DressControl(control, row);
}

// Fetches each window just before wiring it, so a row is finished before the next one is looked
// up.
void WireRows(CMenuSteps& steps, const std::vector<CControlRow>& rows)
{
    for (const CControlRow& row : rows)
        WireControl(steps, steps.Window(row.name), row);
}

}
}

// The tables share one Run call and are wired in the order listed, with "QuestList" and the
// doctrine list placed between them. A new table has to be added here to take effect.
void WireMenuControls(CMenuBuild& build)
{
    using namespace MenuControlsParts;
    CMenuSteps::Run(build, [](CMenuSteps& steps) {
        WireRows(steps, ScreenControls());
        WireRows(steps, SheetControls());
        WireRows(steps, PanelControls());
        // Wired by hand because it comes from TableWindow, which WireRows does not use. The braces
        // build a temporary row that lives until WireControl returns, with text and prep left at
        // their defaults.
        WireControl(steps, steps.TableWindow("QuestList"), {"QuestList", ControlEvent::Select, kList, kShown});
        WireRows(steps, JournalControls());
        // The doctrine list is the character sheet record's; without the
        // record there is none to wire.
        if (IGUIWindow* doctrines = steps.Held("character", "ChDoctrinesList"))
            Subscribe(steps, doctrines, ControlEvent::Select);
        WireRows(steps, ValueControls());
        WireRows(steps, AchievementControls());
    });
}

}
