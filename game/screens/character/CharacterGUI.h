#ifndef ASHGRAVE_CHARACTER_CHARACTERGUI_H
#define ASHGRAVE_CHARACTER_CHARACTERGUI_H

// The one record behind the character window (the sheet of the selected
// party member: its information, doctrine, skill and bonus panes) and the
// doctrines window. It keeps links to the window's GUI windows, what the
// window shows now (the selected doctrine item, the shown skill, the
// doctrine filter, the upgrade offer, the promotion options), the pulses
// that make borders and icons blink, and the rows of the doctrines window.
// It keeps no character data: every page reads the selected party member
// and its role-playing record each time it is drawn.
//
// The window links are handed in once by the in-game GUI's builder
// (TakeWindow); any of them may stay null when the layout lacks the window,
// and every user tests a link before use, so a record without windows
// refreshes harmlessly. Windows the record does not link are looked up by
// name when used; a name the loaded layouts lack is skipped.
//
// Threads: only the game's update thread touches the record; the GUI calls
// run inside the GUI's render section.

#include "game/base/FaceLookup.h"
#include "game/screens/gui/fader/GUIFader.h"
#include "game/world/views/CharacterView.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace TorvaneApi
{
class IGUIInterface;
class IGUIListbox;
class IGUIListboxItem;
class IGUIProgressBar;
class IGUIWindow;
}

namespace Ashgrave
{

class CBaseUnit;
class CDoctrine;

/// One row of the doctrines window: a doctrine, its windows and its pulse.
struct CDoctrineWindowRow
{
    std::string entryName;        ///< the row's doctrine (the highest rank learned, once refreshed)
    std::string entryTooltip;     ///< the row's tooltip
    std::string entryWindow;      ///< "DocLvl_%d", "DocMisc_%d" or "DocSkill_%d"
    std::string imageWindow;      ///< the row's icon window
    std::string highlightWindow;  ///< the row's highlight frame
    std::string rankWindow;       ///< the row's rank-image window
    CGUIFader pulse;              ///< runs on the icon window; stops when the row goes
    CDoctrine* learnedDoctrine = nullptr; ///< the member's learned record of the doctrine, not owned; null: not learned
    std::int32_t entryCode = 0;   ///< 101.. level-up, 201.. loot, 301.. skill-bonus rows; carried by the rows' GUI events
};

/// The character window's and the doctrines window's record; the world
/// sees it as the character view.
class CCharacterGUI : public ICharacterView
{
public:
    /// How many primary attributes and skills the sheet shows, each as a button, a bar and a level text.
    static constexpr int kRowCount = 16;
    /// The sixteen row names in link order: the six attributes, then the ten
    /// skills; each bar is the name followed by "Prg", each level text by "Lvl".
    static const std::array<const char*, kRowCount> kRowNames;
    /// The most rows of the level-up and of the loot list.
    static constexpr std::size_t kMaxLevelUpRows = 25;
    /// The most rows of the skill-bonus list.
    static constexpr std::size_t kMaxSkillRows = 50;
    /// The filter bit of the doctrines offered at level-up ("Use_at_levelup").
    static constexpr int kFilterLevelUp = 1;
    /// The filter bit of the skill-bonus doctrines ("Use_as_skill_bonus").
    static constexpr int kFilterSkillBonus = 2;
    /// The filter bit of the loot doctrines ("Use_as_loot").
    static constexpr int kFilterLoot = 4;

    /// Every link null, no selection, no skill page (100), filter 7, idle pulses, empty lists.
    CCharacterGUI();
    /// Stops every pulse (the pulsed windows get their alpha back); releases no window.
    ~CCharacterGUI() override;
    CCharacterGUI(const CCharacterGUI&) = delete;
    CCharacterGUI& operator=(const CCharacterGUI&) = delete;

    // --- the window links (CharacterGUI.cpp) -----------------------------------------

    /// Links `window` under its layout name; false (nothing linked) for a name
    /// the record does not link, or a window of the wrong kind for a bar or the list.
    bool TakeWindow(const std::string& name, TorvaneApi::IGUIWindow* window);
    /// The window linked under that name, or null.
    TorvaneApi::IGUIWindow* HeldWindow(const std::string& name) const;
    /// The GUI goes: every link and every pulse lets go of its window
    /// without a call to it.
    void ForgetWindows();

    // --- pulses and the doctrines window's rows (CharacterGUI.cpp) ---------------------

    /// Advances the fifteen skill pulses by the elapsed time.
    void UpdatePulses(int elapsedMilliseconds);
    /// Advances the pulse of every doctrines-window row: level-up, loot, then skill-bonus rows.
    void UpdateDoctrinePulses(int elapsedMilliseconds);
    /// Stops every row's pulse and hides its highlight frame where the layout has one.
    void HideDoctrineEntries();
    /// Flips the filter bits of `bit` (any set: cleared, else set), then refills the doctrine list.
    void ToggleDoctrineFilter(int bit);

    // --- the doctrine list, the filter and the resets (DoctrineList.cpp) ---------------

    /// Rebuilds the doctrine list of the selected member under the filter, without a selection.
    void FillDoctrineList();
    /// Appends one doctrine's item with the unselected look; nothing without the list.
    void AddDoctrineItem(const std::string& name, int id, int level, bool active);
    /// Gives an item the look of its state; nothing for no item or a level outside 1 .. 4.
    void ColourDoctrineItem(TorvaneApi::IGUIListboxItem* item, int level, bool selected, bool active);
    /// Stores the filter and shows it on the three filter boxes; without all three boxes nothing changes.
    void SetDoctrineFilter(int filter) override;
    /// The filter bits (doctrineFilter).
    int GetDoctrineFilter() const override { return doctrineFilter; }
    /// Stops the fifteen skill pulses and hides the fifteen border windows.
    void ClearSkillHighlights();
    /// Hides the information pane of the code (299, 398, 399, 1168); any other code does nothing.
    void CloseInfoPane(int code);
    /// Shows the skill-bonus window in front of the sheet, with the shown skill's five skill-bonus slots filled.
    void ShowSkillBonusWindow();
    /// Hides the skill-bonus window.
    void HideSkillBonusWindow();

    // --- the whole window (CharacterRefresh.cpp) ---------------------------------------

    /// Rebuilds the sheet of the selected member and puts the window back at
    /// rest (panes closed, highlights cleared, list refilled); nothing without a member.
    void Refresh() override;

    // --- skill bonuses and promotions (SkillBonusPage.cpp, SkillBonusLearning.cpp, --
    // --- PromotionOptions.cpp) --------------------------------------------------------

    /// Fills the skills page's five skill-bonus slots with the skill bonuses
    /// of `shownSkill` and rebuilds skillBonusSlots; nothing without a
    /// selected member or without doctrine settings.
    void RefreshSkillBonuses();
    /// Marks the border of `skill` (101 .. 110) with a pulse when the selected
    /// member can learn one of its skill bonuses now; Explosives, Leadership
    /// and Survival are marked for the main character only.
    void MarkLearnableSkillBonus(int skill);
    /// A click on skill-bonus slot 1 .. 5 (ids 1070 .. 1074): a learned
    /// doctrine opens its pane; one that can be learned now, while the member
    /// has research points, asks "Learn skill bonus?". Other ids do nothing.
    void OnSkillBonusClicked(int id);
    /// A click on a doctrines-window row by its entry code: a learned row
    /// opens its doctrine's pane; an unlearned skill-bonus row (301 .. 399)
    /// whose prerequisites are met asks "Learn skill bonus?".
    void OnDoctrineEntryClicked(int id);
    /// Prepares the promotion panel of the main character: hidden without a
    /// promotion the scene allows, else titled with the next rank and
    /// offering up to three random promotion doctrines not learned yet.
    void RefreshPromotionOptions();
    /// Whether the promotion panel offers `member` a promotion to take now:
    /// the main character with a promotion that the scene allows, and a
    /// promotion doctrine of its level not learned yet to take it with.
    static bool OffersPromotion(CBaseUnit& member);

    // --- the bonuses and penalties page (BonusPenaltyPage.cpp) --------------------------

    /// Shows the selected member's bonuses (`bonuses` true) or penalties on
    /// their page under its centred title; the member, or null (nothing shown) without one.
    CBaseUnit* ShowBonusesPage(bool bonuses);
    /// One line for every value by which the member now exceeds its base:
    /// attribute, skill and secondary increases, the held weapon's bonuses
    /// and the doctrine sums; "None" text when there is none, "" for no member.
    static std::string BuildBonusesText(CBaseUnit* member);
    /// One line for everything that now lowers the member: the held
    /// weapon's wear penalties, a high infection and tiredness; "None" text
    /// when there is none, "" for no member.
    static std::string BuildPenaltiesText(CBaseUnit* member);

    // --- the attribute and skill pages (AttributeSkillPages.cpp) ------------------------

    /// Explains a primary attribute (1 .. 6) for the selected member on the
    /// attribute page and clears the doctrine list's selection; the member, or null.
    CBaseUnit* ShowAttributeInfo(int attribute);
    /// Explains a skill (101 .. 110) on the skill page, remembers it as the
    /// shown skill and refreshes its skill-bonus slots; the member, or null.
    CBaseUnit* ShowSkillInfo(int skill);
    /// Moves the highlight to the doctrine list's newly selected item and shows that doctrine's details.
    void OnDoctrineListSelection();

    // --- the doctrine pane, the doctrines window and learning doctrines ------------------
    // (DoctrineDetails.cpp, DoctrineEntries.cpp, DoctrineLearning.cpp, DoctrineRows.cpp)

    /// A doctrine setting's summary for tooltips: icon, title, rank, effects
    /// and activation conditions (coloured for the selected member, else the
    /// scene's player); "" when no setting has that name.
    std::string DescribeDoctrine(const std::string& name);
    /// Fills the doctrine pane for one of the selected member's doctrines and
    /// offers its next rank as the upgrade; nothing without a member, the
    /// doctrine or its setting.
    void ShowDoctrineDetails(CDoctrine* doctrine);
    /// Brings the doctrines window up to the selected member: its research
    /// points, and each row's learned rank, tooltip, frame, icon, pulse and
    /// rank image. Without a member only the frames hide and the pulses stop.
    void RefreshDoctrineEntries();
    /// Takes the promotion option (1 .. 3): learns its doctrine without the
    /// prerequisites and raises the rank; the window is refreshed either way.
    void ChooseDoctrine(int option);
    /// Asks to confirm the upgrade last offered, when the member meets its
    /// prerequisites and has research points; an upgrade already learned is
    /// refused aloud.
    void ConfirmDoctrineUpgrade();
    /// The confirmed learning of the doctrine the member's pending action names.
    void LearnPendingDoctrine();
    /// The confirmed upgrade to the doctrine the member's pending action names.
    void UpgradePendingDoctrine();
    /// Replaces the doctrines window's three row lists from the game's
    /// doctrine settings and fills the rows' windows; the slot buttons
    /// without a row are hidden.
    void BuildDoctrinesWindow();

    // --- the record, in declaration order ------------------------------------------------

    TorvaneApi::IGUIWindow* nameText = nullptr;                  ///< "ChName"
    TorvaneApi::IGUIWindow* levelText = nullptr;                 ///< "ChLevel"
    TorvaneApi::IGUIProgressBar* experienceBar = nullptr;        ///< "ChExperiencePrg"
    TorvaneApi::IGUIWindow* attributesPane = nullptr;            ///< "ChAttributes"
    TorvaneApi::IGUIWindow* skillsPane = nullptr;                ///< "ChSkills"
    TorvaneApi::IGUIWindow* doctrinesPane = nullptr;             ///< "ChDoctrines"
    TorvaneApi::IGUIListbox* doctrineList = nullptr;             ///< "ChDoctrinesList"
    TorvaneApi::IGUIWindow* secondaryAttributesText = nullptr;   ///< "ChSecondaryAttributes"
    TorvaneApi::IGUIWindow* secondaryAttributesAltText = nullptr; ///< "ChSecondaryAttributesAlt"
    TorvaneApi::IGUIWindow* infoText = nullptr;                  ///< "ChInfo"
    std::array<TorvaneApi::IGUIWindow*, 6> attributeButtons{};   ///< the first six row names
    std::array<TorvaneApi::IGUIWindow*, 10> skillButtons{};      ///< the last ten row names
    std::array<TorvaneApi::IGUIProgressBar*, kRowCount> progressBars{}; ///< row name + "Prg"
    std::array<TorvaneApi::IGUIWindow*, kRowCount> levelTexts{}; ///< row name + "Lvl"
    TorvaneApi::IGUIWindow* doctrineOptionsPane = nullptr;       ///< "DoctrineOptions", the promotion choice
    std::array<TorvaneApi::IGUIWindow*, 3> docOptionWindows{};   ///< "DocOption1" .. "DocOption3"

    TorvaneApi::IGUIListboxItem* selectedDoctrineItem = nullptr; ///< the highlighted item of the list; null: none
    std::int32_t shownSkill = 100;            ///< the skill (101 .. 110) of the skills page; 100: none shown yet
    std::string upgradeDoctrineName;          ///< the lower-cased next rank last offered as an upgrade
    std::int32_t doctrineFilter = 7;          ///< the filter bits (kFilterLevelUp, kFilterSkillBonus, kFilterLoot)
    std::array<CGUIFader, 15> skillPulses;    ///< 0 .. 9 the skill borders, 10 .. 14 the skill-bonus icons
    std::vector<CDoctrineWindowRow> levelUpDoctrines; ///< the level-up rows (at most kMaxLevelUpRows)
    std::vector<CDoctrineWindowRow> lootDoctrines;    ///< the loot rows (at most kMaxLevelUpRows)
    std::vector<CDoctrineWindowRow> skillDoctrines;   ///< the skill-bonus rows (at most kMaxSkillRows)
    std::vector<std::pair<std::string, std::int32_t>> skillBonusSlots; ///< the skills pane's five slots: alias ("" empty) and level
    std::array<std::string, 3> docOptionNames; ///< the doctrines offered as promotion options 1 .. 3
};

/// How the game's parts reach the one character window record.
class ICharacterWindow
{
public:
    virtual ~ICharacterWindow() = default;
    /// The game's character window record.
    virtual CCharacterGUI& GetCharacterGUI() = 0;
};

template <>
ICharacterWindow& CFaceLookup<ICharacterWindow>::Own();

/// The character window record to use now.
inline CCharacterGUI& CharacterGUI() { return CFaceLookup<ICharacterWindow>::Get().GetCharacterGUI(); }

/// The window of that name in the loaded layouts, or null (also without a GUI).
TorvaneApi::IGUIWindow* FindCharacterWindow(TorvaneApi::IGUIInterface* gui, const std::string& name);

}

#endif
