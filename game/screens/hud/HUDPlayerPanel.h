#ifndef ASHGRAVE_HUD_HUDPLAYERPANEL_H
#define ASHGRAVE_HUD_HUDPLAYERPANEL_H

// The HUD's player panel: the active weapon with its ammunition, the
// grenades, mines and flares, serum, medical kits and water with their
// shortcut keys, the character summary with level and experience, the
// lantern charge, the time of day, the tracked quest and the defend-area
// score; beside it the infection, tiredness, encumbrance and empty-weapon
// icons. The many texts are rebuilt once a second, not every frame; a
// change that must show at once refreshes the weapon part and brings the
// next full refresh forward.
//
// The player's HUD record makes one CHUDPlayerPanel over its GUI when it
// builds the screen. The in-game GUI builder hands over the windows the
// record holds; the others are fetched by name from the GUI. The player's
// unit, the scene, the quests and the key bindings are read through
// IHUDPlayerGame. Every text is built as a string, whatever the length of a
// name or description.

#include "game/base/FaceLookup.h"
#include "game/base/input/KeyActions.h"
#include "game/base/ramps/EaseRamp.h"
#include "game/screens/gui/fader/GUIFader.h"
#include "game/world/views/HUDPlayerPanel.h"

#include <cstdint>
#include <string>

namespace TorvaneApi
{
class IGUIInterface;
class IGUIProgressBar;
class IGUIWindow;
}

namespace Ashgrave
{

class CHUDStatusIndicators;

/// The player's active weapon as the panel shows it.
struct HUDWeaponView
{
    bool present = false;            ///< the unit has an active weapon
    int attackKind = 0;              ///< 2 for a firearm
    std::int16_t ammunition = 0;     ///< cartridges in all, magazine included
    std::int16_t magazineSize = 0;   ///< rounds a magazine holds
    std::int16_t spentRounds = 0;    ///< rounds fired from the magazine
    std::string inventoryPicture;    ///< its "Inventory_pic"
    std::string rankIcon;            ///< the image reference of its rank's badge
    float enhancedAmmoDamage = 0.0f; ///< damage of its enhanced ammunition; 0 without
};

/// A throwable supply (grenades, mines, flares).
struct HUDSupplyView
{
    bool equipped = false; ///< the unit has the item equipped
    int count = 0;         ///< how many it carries
    int capacity = 0;      ///< how many it can carry (base plus bonus)
};

/// The player's unit as the panel shows it.
struct HUDPlayerView
{
    std::string name;                  ///< its name
    int level = 0;                     ///< character level
    float experience = 0.0f;           ///< experience
    float levelExperience = 0.0f;      ///< experience the current level began at
    float nextLevelExperience = 0.0f;  ///< experience of the next level
    float debtExperience = 0.0f;       ///< experience owed
    float health = 0.0f;               ///< current health
    float maximumHealth = 0.0f;        ///< its maximum; 0 without the attribute
    float stamina = 0.0f;              ///< current stamina
    float maximumStamina = 0.0f;       ///< its maximum; 0 without the attribute
    float serum = 0.0f;                ///< serum carried
    bool infected = false;             ///< the virus is in the unit
    float infection = 0.0f;            ///< percent of the body taken
    int serumShotCost = 0;             ///< serum a shot costs
    bool tired = false;                ///< tiredness counts
    float tiredness = 0.0f;            ///< 0 .. 100
    float encumbrance = 0.0f;          ///< Encumbrance's current value
    float maximumEncumbrance = 0.0f;   ///< its maximum
    HUDWeaponView weapon;              ///< the active weapon
    bool hasWeaponSlot = false;        ///< an active weapon slot is selected
    std::string weaponSlotDescription; ///< that slot's item description
    HUDSupplyView grenades;            ///< grenades
    HUDSupplyView mines;               ///< mines
    HUDSupplyView flares;              ///< flares
    int medicalKits = 0;               ///< medical kits in the inventory
    int water = 0;                     ///< water in the inventory
    bool hasLantern = false;           ///< the unit carries a lantern
    float lanternCharge = 0.0f;        ///< its charge
};

/// What the player panel reads from the game.
class IHUDPlayerGame
{
public:
    virtual ~IHUDPlayerGame() = default;
    /// A scene with a player actor that controls a unit.
    virtual bool HasPlayerActorUnit() = 0;
    /// The scene's player unit; false without one.
    virtual bool GetPlayerView(HUDPlayerView& view) = 0;
    /// Whether the game runs in the editor.
    virtual bool IsEditorMode() = 0;
    /// The scene's game mode number and score; false without a game mode.
    virtual bool GetGameMode(std::int32_t& number, int& score) = 0;
    /// The scene's time of day, hhmm.
    virtual int GetTimeOfDay() = 0;
    /// The "Alias" of the tracked quest; false without a tracked quest with properties.
    virtual bool GetTrackedQuestAlias(std::string& alias) = 0;
    /// The action's mouse code and keyboard key.
    virtual void GetActionBinding(int action, int& mouseCode, int& key) = 0;
    /// The display name of a key code (mouse codes from 1000 on); "N/A" without one.
    virtual std::string GetKeyName(int code) = 0;
};

/// The current scene, its player unit (name, level, experience, serum,
/// health, encumbrance, infection, tiredness, the weapon in hand, the
/// throwables, the lantern), its time of day and the game's key bindings;
/// the inventory's kits and water, the debt experience and the tracked quest
/// read as none until the game keeps them.
class CScenePlayerGame : public IHUDPlayerGame
{
public:
    /// The scene's player unit is there.
    bool HasPlayerActorUnit() override;
    /// The player unit as the panel shows it.
    bool GetPlayerView(HUDPlayerView& view) override;
    /// The game manager's editor flag.
    bool IsEditorMode() override;
    /// The scene's game mode number; the wave modes' computed score, else 0.
    bool GetGameMode(std::int32_t& number, int& score) override;
    /// The scene's day/night clock, hhmm; noon without a scene.
    int GetTimeOfDay() override;
    /// No quest is tracked.
    bool GetTrackedQuestAlias(std::string& alias) override;
    /// The game's key bindings.
    void GetActionBinding(int action, int& mouseCode, int& key) override;
    /// The key configuration's names.
    std::string GetKeyName(int code) override;
};

/// The windows the player panel holds, set by the in-game GUI builder; the GUI owns them.
struct SHUDPlayerPanelWindows
{
    TorvaneApi::IGUIWindow* weaponAvatar = nullptr;      ///< "MainCharacterWeaponAvatar_StaticImage"
    TorvaneApi::IGUIWindow* weaponRarity = nullptr;      ///< "MainCharacterWeaponRarity_StaticImage"
    TorvaneApi::IGUIWindow* weaponEnhanceAmmo = nullptr; ///< "MainCharacterWeaponEnhanceAmmo_StaticImage"
    TorvaneApi::IGUIWindow* weaponAmmo = nullptr;        ///< "MainCharacterWeaponAmmo_StaticImage"
    TorvaneApi::IGUIWindow* weaponMaxAmmo = nullptr;     ///< "MainCharacterWeaponMaxAmmo_StaticImage"
    TorvaneApi::IGUIWindow* noAmmoIcon = nullptr;        ///< "NoAmmoIcon"
    TorvaneApi::IGUIWindow* encumbranceIcon = nullptr;   ///< "EncumbranceIcon"
    TorvaneApi::IGUIWindow* grenadeAvatar = nullptr;     ///< "MainCharacterGrenadeAvatar_StaticImage"
    TorvaneApi::IGUIWindow* grenadeAmmo = nullptr;       ///< "MainCharacterGrenadeAmmo_StaticImage"
    TorvaneApi::IGUIWindow* mineAvatar = nullptr;        ///< "MainCharacterMineAvatar_StaticImage"
    TorvaneApi::IGUIWindow* mineAmmo = nullptr;          ///< "MainCharacterMineAmmo_StaticImage"
    TorvaneApi::IGUIWindow* flareAvatar = nullptr;       ///< "MainCharacterFlareAvatar_StaticImage"
    TorvaneApi::IGUIWindow* flareAmmo = nullptr;         ///< "MainCharacterFlareAmmo_StaticImage"
    TorvaneApi::IGUIWindow* serum = nullptr;             ///< "CurrentSerum_StaticImage"
    TorvaneApi::IGUIWindow* healthPackIcon = nullptr;    ///< "HealthPackIcon_StaticImage"
    TorvaneApi::IGUIWindow* healthPacks = nullptr;       ///< "CurrentHealthPack_StaticImage"
    TorvaneApi::IGUIWindow* waterIcon = nullptr;         ///< "StaminaDrinksIcon_StaticImage"
    TorvaneApi::IGUIWindow* water = nullptr;             ///< "CurrentStaminaDrinks_StaticImage"
    TorvaneApi::IGUIWindow* level = nullptr;             ///< "MainCharacterLevel_StaticImage"
    TorvaneApi::IGUIWindow* playerSelect = nullptr;      ///< "PlayerSelBtn"
    TorvaneApi::IGUIProgressBar* experience = nullptr;   ///< "Experience_ProgressBar", optional
    TorvaneApi::IGUIProgressBar* lantern = nullptr;      ///< "Lantern_ProgressBar", optional
    TorvaneApi::IGUIWindow* time = nullptr;              ///< "CurrentTime_StaticImage", optional
    TorvaneApi::IGUIWindow* quest = nullptr;             ///< "CurrentQuest_StaticImage"
    TorvaneApi::IGUIWindow* questBackground = nullptr;   ///< "CurrentTrackedQuestBackgroundImage_StaticImage"
    TorvaneApi::IGUIWindow* score = nullptr;             ///< "PlayerScore", optional
    TorvaneApi::IGUIWindow* scoreBackground = nullptr;   ///< "PlayerScoreBackgroundImage_StaticImage"
    TorvaneApi::IGUIWindow* infectedButton = nullptr;    ///< "InfectedBtn"
    TorvaneApi::IGUIWindow* infectedBar = nullptr;       ///< "InfectedProgressImage"
};

/// The player panel and its status icons.
class CHUDPlayerPanel : public IHUDPlayerPanel
{
public:
    /// Game actions whose keys the panel shows.
    enum EShortcutAction : int
    {
        ACTION_MEDICAL_KIT = KeyActions::Heal,
        ACTION_WATER = KeyActions::Drink,
        ACTION_FLARE = KeyActions::ThrowFlare,
        ACTION_MINE = KeyActions::PlantMine,
        ACTION_GRENADE = KeyActions::ThrowGrenade
    };

    /// The research points and penalty icons go through `indicators` (the
    /// record's, outliving this); the game's GUI and the current scene unless
    /// `gui` or `game` (not owned, outliving this) are given. The refresh
    /// ramp starts run out, so the first update refreshes at once.
    explicit CHUDPlayerPanel(CHUDStatusIndicators& indicators, TorvaneApi::IGUIInterface* gui = nullptr,
                             IHUDPlayerGame* game = nullptr);
    CHUDPlayerPanel(const CHUDPlayerPanel&) = delete;
    CHUDPlayerPanel& operator=(const CHUDPlayerPanel&) = delete;

    /// The windows the record holds, from the in-game GUI builder.
    void SetWindows(const SHUDPlayerPanelWindows& windows);
    /// The GUI goes: every window and pulse forgotten without a call to a window.
    void ForgetWindows();
    /// The weapon picture, badges, encumbrance and ammunition now, and a full
    /// refresh at the next update; nothing without a player unit.
    void RefreshWeaponPanel() override;
    /// Runs the one-second refresh period by a frame's milliseconds and
    /// refreshes the whole panel when it has run out, the health and
    /// stamina bars with it; nothing without a player unit or a game mode,
    /// or in the editor.
    void UpdatePlayerPanel(int elapsedMilliseconds);
    /// The infection and tiredness icons, then the accuracy and regeneration penalties.
    void UpdateStatusIcons() override;
    /// The medical kits' and the water's counts, tooltips and keys now; nothing without a player unit.
    void RefreshSupplies() override;
    /// Shows or hides "PlayerScore" and its background; nothing for a window not built.
    void ShowScoreLabel(bool visible) override;
    /// The name of the key of a game action: its mouse button's, else its keyboard key's.
    std::string ShortcutKeyName(int action);
    /// Advances the two border pulses by a frame's milliseconds.
    void UpdatePulses(int elapsedMilliseconds);

    /// Whether the refresh period has run out (the next update refreshes).
    bool IsRefreshDue() const { return PanelRefreshRamp.done; }
    /// Whether the empty-weapon border pulses.
    bool IsNoAmmoPulsing() const { return noAmmoPulse.IsActive(); }
    /// Whether the encumbrance border pulses.
    bool IsEncumbrancePulsing() const { return encumbrancePulse.IsActive(); }

private:
    /// The window of that name (throwing the GUI's error when none has it); null without a GUI.
    TorvaneApi::IGUIWindow* Window(const std::string& name) const;
    /// The window of that name, or null when none has it.
    TorvaneApi::IGUIWindow* OptionalWindow(const std::string& name) const;
    /// The game to read.
    IHUDPlayerGame& Game() const;
    /// The magazine and reserve texts and the empty-weapon icon.
    void ShowAmmunition(const HUDPlayerView& view);
    /// One throwable's count, tooltips and key.
    void ShowSupply(const HUDSupplyView& supply, int action, TorvaneApi::IGUIWindow* count,
                    TorvaneApi::IGUIWindow* avatar, const char* button, const char* what, float centre);
    /// One inventory supply's count, tooltips and key.
    void ShowStock(int count, int action, TorvaneApi::IGUIWindow* text, TorvaneApi::IGUIWindow* icon,
                   const char* button, const char* what);
    /// The kits' and the water's counts.
    void ShowStocks(const HUDPlayerView& view);
    /// The whole panel, once a period.
    void RefreshPanel(const HUDPlayerView& view);

    CHUDStatusIndicators& indicators;
    TorvaneApi::IGUIInterface* gui; ///< given one, or null for the game's
    IHUDPlayerGame* game;           ///< given one, or null for the scene's
    SHUDPlayerPanelWindows windows; ///< as the builder gave them
    CEaseRamp PanelRefreshRamp;
    CGUIFader noAmmoPulse;
    CGUIFader encumbrancePulse;
};

}

#endif
