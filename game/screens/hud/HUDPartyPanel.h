#ifndef ASHGRAVE_HUD_HUDPARTYPANEL_H
#define ASHGRAVE_HUD_HUDPARTYPANEL_H

// The party panel along the top left of the in-game screen: one card per
// teammate or goon in the player's party, with the unit's portrait, name,
// level and health bar, and under it five command buttons (talk, go to,
// attack, regroup, hold). The scene adds a card when a party unit enters or
// is recruited and removes it when the unit leaves, is dismissed or is
// forgotten; the cards are made and taken down at run time, their windows
// named after the unit so that each unit's are unique. Clicks on a card's
// buttons come back by window ID and become actions: selecting the member
// for the inventory, character or doctrine windows, talking to it, or
// giving it one of the party orders.
//
// The player's HUD record keeps one CHUDPartyPanel by value and forwards
// to it; the in-game GUI builder hands over the HUD's sheet and the receiver
// of the cards' button events. What the panel reads of a unit and asks of
// it goes through IHUDPartyUnits, the party list and the character window
// through IHUDPartyScreens. The scene reaches the panel through the face
// IHUDPartyPanel. A card holds its unit by pointer only while the unit is in
// the scene: the scene removes the card before the unit goes.
//
// The operations run on the game module's update thread; those that change
// windows hold the GUI's render section meanwhile, as the GUI draws them on
// the graphics thread.

#include "game/world/views/HUDPartyPanel.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Core
{
class IEventable;
}

namespace TorvaneApi
{
class IGUIInterface;
class IGUIProgressBar;
class IGUIWindow;
}

namespace Ashgrave
{

class CBaseCommand;
class CBaseUnit;

/// One card of the party panel: its unit and the twelve windows made for it.
struct HUDPartyMember
{
    CBaseUnit* unit = nullptr;                         ///< the party unit it shows, not owned
    TorvaneApi::IGUIWindow* background = nullptr;      ///< "<unit>TeammateBackground_StaticImage"
    TorvaneApi::IGUIWindow* avatar = nullptr;          ///< "<unit>Avatar_StaticImage"
    TorvaneApi::IGUIWindow* healthBar = nullptr;       ///< "<unit>HealthTeammate_ProgressBar"
    /// The same window as a progress bar (null when it is none), found once:
    /// the health shown every frame makes no cast across the faces.
    TorvaneApi::IGUIProgressBar* healthProgress = nullptr;
    TorvaneApi::IGUIWindow* levelBackground = nullptr; ///< "<unit>TeammateTextBackground_StaticImage"
    TorvaneApi::IGUIWindow* level = nullptr;           ///< "<unit>TeammateLevel_StaticImage"
    TorvaneApi::IGUIWindow* name = nullptr;            ///< "<unit>TeammateName_StaticImage"
    TorvaneApi::IGUIWindow* selectButton = nullptr;    ///< "<unit>TeammateSelBtn"
    TorvaneApi::IGUIWindow* talkButton = nullptr;      ///< "<unit>TeammateTalkBtn"
    TorvaneApi::IGUIWindow* gotoButton = nullptr;      ///< "<unit>TeammateGotoBtn"
    TorvaneApi::IGUIWindow* attackButton = nullptr;    ///< "<unit>TeammateAttackBtn"
    TorvaneApi::IGUIWindow* regroupButton = nullptr;   ///< "<unit>TeammateRegroupBtn"
    TorvaneApi::IGUIWindow* holdButton = nullptr;      ///< "<unit>TeammateHoldBtn"
};

/// What a card shows of its unit when it is made.
struct SHUDPartyCard
{
    std::string displayName;          ///< the name the unit shows
    float level = 0.0f;               ///< its character level
    float experience = 0.0f;          ///< its experience
    float nextLevelExperience = 0.0f; ///< the experience of its next level
    float health = 0.0f;              ///< its current Health
    float maximumHealth = 0.0f;       ///< its maximum Health
    bool hasTemplate = false;         ///< whether the unit has a template
    std::string icon;                 ///< the template's "Icon" (the portrait image)
    std::string description;          ///< the template's "Description" (its journal file's name)
};

/// What the party panel reads of a party unit and asks of it.
class IHUDPartyUnits
{
public:
    virtual ~IHUDPartyUnits() = default;
    /// Whether the unit is in the player's party ("PlayerControlled").
    virtual bool IsPlayerControlled(CBaseUnit& unit) = 0;
    /// Whether the unit is active (it takes orders; the card is drawn full).
    virtual bool IsActive(CBaseUnit& unit) = 0;
    /// Whether the unit is knocked out (set until it is revived).
    virtual bool IsDown(CBaseUnit& unit) = 0;
    /// What its card shows.
    virtual SHUDPartyCard ReadCard(CBaseUnit& unit) = 0;
    /// The template's "Name" into `name`; false when the unit has no template.
    virtual bool ReadTemplateName(CBaseUnit& unit, std::string& name) = 0;
    /// The scene asks the unit to talk: it opens its dialog.
    virtual void Talk(CBaseUnit& unit) = 0;
    /// Makes the order the unit's current command.
    virtual void GiveOrder(CBaseUnit& unit, std::unique_ptr<CBaseCommand> order) = 0;
    /// Rebuilds the unit's inventory window.
    virtual void RefreshInventoryWindow(CBaseUnit& unit) = 0;
};

/// The game's units: their flags and properties, their templates, the
/// current scene's talk and their AI planners. The game has no inventory
/// window yet: refreshing one is noted once.
class CGameHUDPartyUnits : public IHUDPartyUnits
{
public:
    /// The unit's "PlayerControlled" property; false without it.
    bool IsPlayerControlled(CBaseUnit& unit) override;
    /// The unit's `Active`.
    bool IsActive(CBaseUnit& unit) override;
    /// The unit's `Down`.
    bool IsDown(CBaseUnit& unit) override;
    /// The display name, the role-playing record's level, experience and
    /// Health, and the teammate template's "Icon" and "Description".
    SHUDPartyCard ReadCard(CBaseUnit& unit) override;
    /// The teammate template's "Name".
    bool ReadTemplateName(CBaseUnit& unit, std::string& name) override;
    /// The current scene's talk to a teammate; nothing without a scene.
    void Talk(CBaseUnit& unit) override;
    /// Sets the order on the unit's AI planner, as the scene's group orders do.
    void GiveOrder(CBaseUnit& unit, std::unique_ptr<CBaseCommand> order) override;
    /// A party member's inventory window shows its inventory anew; nothing for other units.
    void RefreshInventoryWindow(CBaseUnit& unit) override;
};

/// The party list and the character window, as the panel's select buttons reach them.
class IHUDPartyScreens
{
public:
    virtual ~IHUDPartyScreens() = default;
    /// The 0-based place of the first party list member of that name; -1 when none.
    virtual int IndexOfName(const std::string& name) = 0;
    /// Selects the party list member of that name.
    virtual void SelectByName(const std::string& name) = 0;
    /// Rebuilds the character window for the selected member.
    virtual void RefreshCharacterWindow() = 0;
    /// Shows the selected member's doctrine bonus points in the character window.
    virtual void ShowDoctrineBonusPoints() = 0;
};

/// The game's: the game's party list and character window record; the
/// doctrine bonus points are not shown yet, which is noted once.
class CGameHUDPartyScreens : public IHUDPartyScreens
{
public:
    /// The party list's place of the member; -1 when none.
    int IndexOfName(const std::string& name) override;
    /// The party list selects the member.
    void SelectByName(const std::string& name) override;
    /// The character window record refreshes.
    void RefreshCharacterWindow() override;
    /// Noted once.
    void ShowDoctrineBonusPoints() override;
};

/// What the in-game GUI builder hands the panel; the GUI owns the windows.
struct SHUDPartyPanelWindows
{
    TorvaneApi::IGUIWindow* hudSheet = nullptr;     ///< the HUD's root, "PlayerDefaultHUD": the cards' parent
    Core::IEventable* buttonReceiver = nullptr;     ///< the game's GUI callback, which gets the cards' clicks
};

/// The party panel: the cards, in the order their units joined.
class CHUDPartyPanel : public IHUDPartyPanel
{
public:
    /// The window ID the first card's select button gets.
    static constexpr std::int32_t kFirstWindowId = 3001;
    /// The horizontal distance between two cards, in pixels.
    static constexpr float kCardSpacing = 100.0f;
    /// The row's top under the screen's top margin: the cards stand clear
    /// below the panel menu's command bar (103 high from that margin, 803
    /// wide in the middle), which a row along the top would lie under from
    /// the second card on a screen 1024 wide.
    static constexpr float kRowTop = 97.0f;
    /// How far the row reaches below its top: a card with a name of two
    /// lines and its two rows of command buttons under it.
    static constexpr float kRowDepth = 206.0f;
    /// Alpha of an inactive member's card, every frame.
    static constexpr float kInactiveAlpha = 0.5f;
    /// Alpha of a dimmed member's card until the next frame.
    static constexpr float kDimmedAlpha = 0.2f;

    /// No cards, NextWindowId 3001. The game's units, screens and GUI unless
    /// given (not owned, outliving this).
    explicit CHUDPartyPanel(IHUDPartyUnits* units = nullptr, IHUDPartyScreens* screens = nullptr,
                            TorvaneApi::IGUIInterface* gui = nullptr);
    CHUDPartyPanel(const CHUDPartyPanel&) = delete;
    CHUDPartyPanel& operator=(const CHUDPartyPanel&) = delete;

    /// The HUD's sheet and the button receiver, from the in-game GUI builder.
    void SetWindows(const SHUDPartyPanelWindows& windows);
    /// The GUI went with the windows: forgets the sheet and every card
    /// without a call to a window (the window IDs keep growing).
    void ForgetWindows();

    // --- the cards ----------------------------------------------------------

    /// Makes the unit's card at the end of the row, when it is player
    /// controlled. Each unit is added at most once (its window names must be unique).
    void AddPartyMember(CBaseUnit* unit) override;
    /// Takes the unit's first card and its windows out of the GUI, then lays
    /// the remaining cards out again from the left.
    void RemovePartyMember(CBaseUnit* unit) override;
    /// The unit's card (portrait, health bar, level) at alpha 0.2 until the next frame.
    void DimPartyMember(CBaseUnit* unit) override;
    /// The unit's card at alpha 1.0.
    void UndimPartyMember(CBaseUnit* unit) override;
    /// Whether the unit has a card.
    bool HasPartyMember(const CBaseUnit* unit) const override;

    // --- the cards' contents ------------------------------------------------

    /// The unit's health bars show current / maximum.
    void SetPartyMemberHealth(CBaseUnit* unit, float current, float maximum);
    /// The unit's level texts show the level.
    void SetPartyMemberLevel(CBaseUnit* unit, std::int16_t level);
    /// Each frame: every card at alpha 1.0 while its unit is active, 0.5 while not.
    void UpdatePartyAlpha() override;
    /// Moves every card (fetched by name) onto the sheet, without the
    /// command buttons. A missing window throws the GUI's error.
    void AttachPartyPanel(TorvaneApi::IGUIWindow* sheet);
    /// Shows or hides every card's five command buttons (fetched by name).
    void ShowTeammateCommandButtons(bool show);
    /// Moves every card's five command buttons onto the sheet (the panel
    /// menu's, which is the GUI's root while it is open, so that they draw
    /// and take clicks there). A missing window throws the GUI's error.
    void AttachCommandButtons(TorvaneApi::IGUIWindow* sheet);

    // --- lookups ------------------------------------------------------------

    /// The unit of the last card whose template's "Name" is the name; null when none.
    CBaseUnit* FindPartyMemberByName(std::string name);
    /// The party list place of the member whose select button has the ID; -1 when none.
    int GetPartyIndexBySelectButton(std::uint32_t id) override;

    // --- the buttons --------------------------------------------------------

    /// A click on a card's talk, go-to, attack, regroup or hold button: the
    /// first matching button acts; any other ID does nothing.
    void OnTeammateCommandButton(std::uint32_t id);
    /// A click in the inventory screen: a select button selects its member
    /// and rebuilds its inventory window; any other ID goes to the command buttons.
    void OnInventoryPartyButton(std::uint32_t id);
    /// A click in the character window: a select button selects its member
    /// and rebuilds the window; then the command buttons.
    void OnCharacterPartyButton(std::uint32_t id);
    /// A click in the doctrines window: a select button selects its member
    /// and shows its doctrine bonus points; then the command buttons.
    void OnDoctrinesPartyButton(std::uint32_t id);

    // --- state --------------------------------------------------------------

    /// The cards, in the order they were added.
    const std::vector<HUDPartyMember>& GetPartyMembers() const { return PartyMembers; }
    /// The window ID the next button gets.
    std::int32_t GetNextWindowId() const { return NextWindowId; }
    /// The tooltip of a card's portrait and select button, the journal text at its end.
    static std::string DescriptionText(const SHUDPartyCard& card, const std::string& journal);
    /// The teammate description file's text of a "Description"; "" for an
    /// empty one or a file that cannot be opened.
    static std::string JournalText(const std::string& description);

private:
    IHUDPartyUnits& Units();
    IHUDPartyScreens& Screens();
    TorvaneApi::IGUIInterface* GUI() const;
    /// A new window of the card, on the HUD's sheet, not serialized, in its
    /// look (unless none is given), then sized and placed.
    TorvaneApi::IGUIWindow* MakeWindow(TorvaneApi::IGUIInterface& gui, const std::string& type,
                                       const std::string& name, float width, float height, float x, float y,
                                       const std::string& look = std::string());
    /// A new command or select button in its look, with the next window ID and the push-button event.
    TorvaneApi::IGUIWindow* MakeButton(TorvaneApi::IGUIInterface& gui, const std::string& name,
                                       const std::string& look, float width, float height, float x, float y);
    /// Moves every card along the row to its place from the left, as after a removal.
    void LayOutAfterRemoval();
    /// Moves the windows of every card named by the suffixes onto the sheet.
    template <std::size_t Count>
    void MoveCardWindows(TorvaneApi::IGUIWindow* sheet, const char* const (&suffixes)[Count]);
    /// Sets the alpha of a card's portrait, health bar and level windows.
    static void SetCardAlpha(const HUDPartyMember& member, float alpha);

    IHUDPartyUnits* units;              ///< given ones, or null for the game's
    IHUDPartyScreens* screens;          ///< given ones, or null for the game's
    TorvaneApi::IGUIInterface* gui;     ///< given one, or null for the game's
    SHUDPartyPanelWindows windows;      ///< as the builder gave them
    std::vector<HUDPartyMember> PartyMembers;  ///< in the order added
    std::int32_t NextWindowId = kFirstWindowId; ///< only grows
};

}

#endif
