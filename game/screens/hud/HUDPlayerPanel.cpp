/*
 * Reads the player unit's state from the scene into a plain HUDPlayerView and writes it to the HUD
 * as texts, tooltips, bars and warning icons. The scene's side, CScenePlayerGame, does the reading
 * of units, quests, game mode and key bindings; the panel asks for them through IHUDPlayerGame and
 * does the drawing. UpdatePlayerPanel redraws the whole panel at intervals paced by
 * PanelRefreshRamp, while RefreshWeaponPanel redraws the weapon corner at once and sets that ramp
 * up for a full refresh. The window pointers arrive through SetWindows and hold until
 * ForgetWindows; in between, a null pointer generally just leaves its part undrawn. UpdatePulses
 * moves the two warning borders on its own path.
 */
#include "game/screens/hud/HUDPlayerPanel.h"

#include "game/base/EngineApis.h"
#include "game/base/ProjectPlace.h"
#include "game/base/SceneFace.h"
#include "game/world/actors/SceneCombatant.h"
#include "game/screens/hud/HUDIndicators.h"
#include "game/screens/hud/HUDPanelParts.h"
#include "game/base/input/GameKeyBindings.h"
#include "game/base/input/KeyBindings.h"
#include "game/world/modes/GameMode.h"
#include "game/world/modes/GameModes.h"
#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestManager.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/data/RPGQuestsTemplate.h"
#include "game/base/input/KeyConfigNames.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/Lantern.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/UnitAmmunition.h"
#include "game/world/units/Weapon.h"
#include "game/world/units/WeaponKinds.h"
#include "game/world/units/party/TeammateUnit.h"
#include "game/world/things/DayNightCycleManager.h"
#include "game/world/things/DayNightCycleScene.h"
#include "game/world/views/HUDScene.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIWindow.h>

#include <algorithm>

namespace Ashgrave
{

namespace
{

/// The texts' centres on their parents.
constexpr float kPanelAmmoCentre = 400.0f;
constexpr float kPanelFlareCentre = 176.0f;
constexpr float kPanelSerumCentre = 408.0f;
/// A status bar at 100 %.
constexpr float kPanelStatusBarHeight = 42.0f;
/// A full lantern.
constexpr float kPanelLanternFullCharge = 12960000.0f;
/// The warning borders' pulse: 0.6 s out, 0.6 s in, endless, down to 0.3.
constexpr float kPanelWarningFade = 0.6f;
constexpr float kPanelWarningMinimumAlpha = 0.3f;
/// The attack kind of a firearm.
constexpr int kPanelFirearm = 2;
/// The game mode number of the defend-area mode.
constexpr std::int32_t kPanelDefendAreaMode = 1;

// Inline tags the GUI reads inside a text. A tag holds until the next one, so the tooltips put
// kPanelPlain after a highlighted value to return to the regular black font.
const char* const kPanelKeyPrefix = "[font='Postface-13Bold'][colour='FF494137']";
const char* const kPanelValue = "[font='Journal-16Bold'][colour='FF004080']";
const char* const kPanelPlain = "[font='Journal-16'][colour='FF000000']";
const char* const kPanelKey = "[font='Journal-16Bold'][colour='FFFF0000']";

// Stopping puts back the alpha that the fader changed, so the border does not begin its new run
// half faded. The -1 is the endless repeat count.
void RestartWarningPulse(CGUIFader& pulse, TorvaneApi::IGUIWindow* border)
{
    pulse.Stop();
    pulse.Start(border, kPanelWarningFade, kPanelWarningFade, -1, kPanelWarningMinimumAlpha);
}

// This helper and the next two accept a null window and then do nothing, so callers can pass the
// builder's pointers on without testing them.
void SetPanelText(TorvaneApi::IGUIWindow* window, const std::string& text)
{
    if (window != nullptr)
        window->SetText(text);
}

void SetPanelTooltip(TorvaneApi::IGUIWindow* window, const std::string& text)
{
    if (window != nullptr)
        window->SetTooltipText(text);
}

void SetPanelImage(TorvaneApi::IGUIWindow* window, const std::string& image)
{
    if (window != nullptr)
        window->SetPropertyValue("Image", image);
}

/// A bar that grows upwards from the bottom edge of `base`: `percent` of the full height.
void RaiseStatusBar(TorvaneApi::IGUIWindow* bar, TorvaneApi::IGUIWindow& base, float percent)
{
    if (bar == nullptr)
        return;
    // The height is a share of 42 pixels, and the percentage is taken as given, with no clamp to
    // 100. At 50 the bar is 21 high.
    const float height = percent * kPanelStatusBarHeight / 100.0f;
    // Positions count downwards from the top, so the bar's top is moved as its height changes to
    // keep its foot on the base's bottom edge. With a base at y 100 that is 42 high, a bar of 21
    // starts at 121 and ends at 142.
    bar->SetPosition(bar->GetXPosition(), base.GetYPosition() + base.GetHeight() - height);
    bar->SetHeight(height);
}

/// The stores of the throwables, in the unit's ammunition.
constexpr int kGrenadeStore = 6;
constexpr int kMineStore = 7;
constexpr int kFlareStore = 8;

/// A throwable the unit carries: equipped while it holds the thrower.
HUDSupplyView SupplyView(CBaseUnit& unit, bool equipped, int store)
{
    HUDSupplyView supply;
    supply.equipped = equipped;
    // A unit without this store keeps the view's initial count and capacity.
    if (const CUnitAmmunition::SStore* rounds = unit.Ammunition.GetStore(store))
    {
        supply.count = rounds->count;
        // The capacity shown includes the unit's bonus on top of the store's own maximum, so both
        // have to be added wherever the limit is displayed.
        supply.capacity = rounds->maximum + rounds->bonus;
    }
    return supply;
}

/// The unit's weapon in hand: its rounds loaded and in reserve, picture and badges.
HUDWeaponView WeaponView(CBaseUnit& unit)
{
    HUDWeaponView view;
    CWeapon* weapon = unit.GetCurrentWeapon();
    if (weapon == nullptr)
        return view;
    view.present = true;
    view.attackKind = weapon->attackType;
    view.magazineSize = weapon->magazineCapacity;
    // The view carries the rounds missing from the magazine, not those in it; ShowAmmunition
    // subtracts them from the size again. A magazine of 30 with 12 loaded gives 18 here and 12
    // there.
    view.spentRounds = static_cast<std::int16_t>(weapon->magazineCapacity - weapon->ammoCount);
    // The total covers the loaded rounds and, for a magazine weapon, the matching store: 12 loaded
    // and 90 stored make 102. Other weapons count just what they have loaded.
    std::int32_t total = weapon->ammoCount;
    if (auto* magazine = dynamic_cast<CMagazineWeapon*>(weapon))
        if (const CUnitAmmunition::SStore* store = unit.Ammunition.GetStore(magazine->ammoStore))
            total += store->count;
    // The sum is made in 32 bits and capped before it is narrowed. Without the cap a total of
    // 40000 would wrap to a negative number, and ShowAmmunition would take the weapon for an empty
    // one.
    view.ammunition = static_cast<std::int16_t>(std::min<std::int32_t>(total, 32767));
    if (weapon->rpgTemplate != nullptr)
        view.inventoryPicture = weapon->rpgTemplate->GetPropertyValue("Inventory_pic");
    view.rankIcon = CUnitRpgManager::ItemRankIcon(weapon->rank);
    return view;
}

}

// --- the scene's side -----------------------------------------------------------

bool CScenePlayerGame::HasPlayerActorUnit()
{
    IUnitScene* scene = SceneFace<IUnitScene>();
    return scene != nullptr && scene->GetPlayerUnit() != nullptr;
}

// Returns false without a scene or a player unit and then leaves the caller's view untouched, so
// the view may be used only after a true result.
bool CScenePlayerGame::GetPlayerView(HUDPlayerView& view)
{
    IUnitScene* scene = SceneFace<IUnitScene>();
    CBaseUnit* unit = scene != nullptr ? scene->GetPlayerUnit() : nullptr;
    if (unit == nullptr)
        return false;
    // Starts from a fresh view: the parts below are filled in only when the unit has them, and
    // values from an earlier unit must not show through.
    view = HUDPlayerView();
    view.name = unit->GetDisplayName();
    if (auto* combatant = dynamic_cast<ISceneCombatant*>(unit))
    {
        view.infected = combatant->IsInfected();
        view.infection = combatant->GetInfection();
        view.tired = combatant->IsTired();
        view.tiredness = combatant->GetTiredness();
    }
    CUnitRpgManager& record = unit->GetRpgRecord();
    // Each secondary attribute may be absent. For health and stamina the view then keeps its
    // initial values, and RefreshPanel moves a bar only when the maximum is above zero.
    if (const CRPGAttribute* health = record.GetSecondaryAttribute(RPG_HEALTH))
    {
        view.health = health->current;
        view.maximumHealth = health->maximum;
    }
    if (const CRPGAttribute* stamina = record.GetSecondaryAttribute(RPG_STAMINA))
    {
        view.stamina = stamina->current;
        view.maximumStamina = stamina->maximum;
    }
    if (const CRPGAttribute* encumbrance = record.GetSecondaryAttribute(RPG_ENCUMBRANCE))
    {
        view.encumbrance = encumbrance->current;
        view.maximumEncumbrance = encumbrance->maximum;
    }
    else
        // Without the attribute the unit is never over-encumbered.
        view.maximumEncumbrance = 1.0f;
    view.level = record.characterLevel;
    view.experience = record.characterExperience;
    view.levelExperience = record.previousLevelThreshold;
    view.nextLevelExperience = record.nextLevelThreshold;
    view.serum = record.serum;
    view.weapon = WeaponView(*unit);
    // Being equipped depends on the thrower object alone, not on the count: a unit holding the
    // thrower with no grenades left still shows its zero.
    view.grenades = SupplyView(*unit, unit->GrenadeThrower != nullptr, kGrenadeStore);
    view.mines = SupplyView(*unit, unit->MinePlanter != nullptr, kMineStore);
    view.flares = SupplyView(*unit, unit->FlareThrower != nullptr, kFlareStore);
    if (auto* member = dynamic_cast<CTeammateUnit*>(unit))
    {
        // What the Heal and Drink keys have to use.
        view.medicalKits = member->Inventory.CountMedicalKits();
        view.water = member->Inventory.CountWater();
    }
    if (unit->Lantern != nullptr)
    {
        view.hasLantern = true;
        // The battery level is scaled up to charge units here and divided by the same constant in
        // RefreshPanel. A level of 0.5 becomes 6480000 and then 0.5 again, so both places must use
        // the same full charge.
        view.lanternCharge = unit->Lantern->GetBatteryLevel() * kPanelLanternFullCharge;
    }
    return true;
}

bool CScenePlayerGame::IsEditorMode() { return ProjectPlace().IsEditorMode(); }

// Returns false without a scene or a mode and leaves both results unset. The score is computed for
// the defend-area mode class; other modes report 0.
bool CScenePlayerGame::GetGameMode(std::int32_t& number, int& score)
{
    IHUDScene* scene = SceneFace<IHUDScene>();
    CGameMode* mode = scene != nullptr ? scene->GetGameMode() : nullptr;
    if (mode == nullptr)
        return false;
    number = mode->GetNumber();
    auto* waves = dynamic_cast<CGameModeDefendArea*>(mode);
    score = waves != nullptr ? waves->GetScore().ComputeScore() : 0;
    return true;
}

// The time is one number, hours times 100 plus minutes: 1345 is 13:45. Without a scene it is noon.
int CScenePlayerGame::GetTimeOfDay()
{
    IDayNightCycleScene* scene = SceneFace<IDayNightCycleScene>();
    return scene != nullptr ? scene->GetDayNightCycle().GetCurrentTime() : 1200;
}

bool CScenePlayerGame::GetTrackedQuestAlias(std::string& alias)
{
    const CQuestManager* quests = QuestManager();
    const CQuest* quest = quests != nullptr ? quests->GetTrackedQuest() : nullptr;
    if (quest == nullptr)
        return false;
    alias = quest->Template->GetPropertyValue("Alias");
    return true;
}

void CScenePlayerGame::GetActionBinding(int action, int& mouseCode, int& key)
{
    const CKeyBindings& bindings = GameKeyBindings();
    mouseCode = bindings.GetMouseButtonForAction(action);
    key = bindings.GetKeyForAction(action);
}

std::string CScenePlayerGame::GetKeyName(int code) { return KeyCodeName(code); }

// --- the player panel ---------------------------------------------------------------

CHUDPlayerPanel::CHUDPlayerPanel(CHUDStatusIndicators& theIndicators, TorvaneApi::IGUIInterface* theGui,
                                 IHUDPlayerGame* theGame)
    : indicators(theIndicators), gui(theGui), game(theGame)
{
    // The ramp begins as finished, so the first UpdatePlayerPanel that finds a player and a mode
    // draws the panel without waiting.
    PanelRefreshRamp.done = true;
}

TorvaneApi::IGUIWindow* CHUDPlayerPanel::Window(const std::string& name) const
{
    TorvaneApi::IGUIInterface* found = gui != nullptr ? gui : EngineApis().GetGUI();
    return found != nullptr ? found->WindowGet(name) : nullptr;
}

// Asks whether the window is present before fetching it and gives null when it is not. It serves
// labels that a layout may lack, whereas Window fetches the name directly and is for windows the
// layout has to contain.
TorvaneApi::IGUIWindow* CHUDPlayerPanel::OptionalWindow(const std::string& name) const
{
    TorvaneApi::IGUIInterface* found = gui != nullptr ? gui : EngineApis().GetGUI();
    return found != nullptr && found->IsWindowPresent(name) ? found->WindowGet(name) : nullptr;
}

IHUDPlayerGame& CHUDPlayerPanel::Game() const
{
    // Made at the first call and shared by the panels that were given no game of their own. It
    // lasts until the program ends, so the returned reference stays valid.
    static CScenePlayerGame sceneGame;
    return game != nullptr ? *game : sceneGame;
}

void CHUDPlayerPanel::SetWindows(const SHUDPlayerPanelWindows& theWindows) { windows = theWindows; }

// To be called when the GUI's windows go, before any further update: the pointers are not owned,
// and with them cleared the null tests in the drawing methods skip their parts.
void CHUDPlayerPanel::ForgetWindows()
{
    windows = SHUDPlayerPanelWindows();
    // A fresh pulse forgets its window without the alpha stopping would put back.
    noAmmoPulse = CGUIFader();
    encumbrancePulse = CGUIFader();
}

std::string CHUDPlayerPanel::ShortcutKeyName(int action)
{
    int mouseCode = 0;
    int key = 0;
    Game().GetActionBinding(action, mouseCode, key);
    // Mouse buttons share the name lookup with keys, shifted by kMouseNameBase. The mouse binding
    // is tried first, and the keyboard key is named only when the mouse code has no name, so an
    // action bound to both shows its mouse button.
    std::string name = Game().GetKeyName(mouseCode + kMouseNameBase);
    if (name == kNoKeyName)
        name = Game().GetKeyName(key);
    return name;
}

void CHUDPlayerPanel::ShowAmmunition(const HUDPlayerView& view)
{
    const HUDWeaponView& weapon = view.weapon;
    if (weapon.present && weapon.attackKind == kPanelFirearm)
    {
        const std::int16_t total = weapon.ammunition;
        const std::int16_t size = weapon.magazineSize;
        // Splits the total into the magazine and the rest. With size 30, 18 spent and a total of
        // 102, loaded is 12, so the labels read 12/30 and 90. When the total is no more than what
        // is loaded, the total itself is shown and the reserve is 0.
        const auto loaded = static_cast<std::int16_t>(size - weapon.spentRounds);
        const std::int16_t shown = total == 0 ? 0 : (loaded < total ? loaded : total);
        const std::int16_t reserve = loaded < total ? static_cast<std::int16_t>(total - loaded) : 0;
        if (windows.weaponAmmo != nullptr)
            SetCentredText(*windows.weaponAmmo, FormatHUDText("%d/%d", shown, size), kPanelAmmoCentre);
        if (windows.weaponMaxAmmo != nullptr)
            SetCentredText(*windows.weaponMaxAmmo, FormatHUDText("%d", reserve), kPanelAmmoCentre);
        if (windows.noAmmoIcon != nullptr)
        {
            // The icon's visibility serves as the memory of the last state, so the pulse starts
            // only on the change to empty. Restarting it at each refresh would throw the border
            // back to the start of its fade again and again.
            if (total <= 0 && !windows.noAmmoIcon->IsVisible())
            {
                TorvaneApi::IGUIWindow* border = Window("NoAmmoIconBorder");
                windows.noAmmoIcon->Show();
                ShowPanelPart(border);
                windows.noAmmoIcon->SetTooltipText("No ammo");
                RestartWarningPulse(noAmmoPulse, border);
            }
            else if (total > 0 && windows.noAmmoIcon->IsVisible())
            {
                windows.noAmmoIcon->Hide();
                HidePanelPart(Window("NoAmmoIconBorder"));
                // Stopped after hiding, as the fade is endless and would otherwise go on working
                // on a hidden border.
                noAmmoPulse.Stop();
            }
        }
    }
    else
    {
        // With bare hands or a weapon that is no firearm there are no rounds to count. The texts
        // are emptied and the warning is taken down, or those of the firearm held before would
        // stay on screen.
        SetPanelText(windows.weaponAmmo, std::string());
        SetPanelText(windows.weaponMaxAmmo, std::string());
        if (windows.noAmmoIcon != nullptr && windows.noAmmoIcon->IsVisible())
        {
            windows.noAmmoIcon->Hide();
            HidePanelPart(Window("NoAmmoIconBorder"));
            noAmmoPulse.Stop();
        }
    }
    if (view.hasWeaponSlot)
        for (TorvaneApi::IGUIWindow* window : {windows.weaponAvatar, windows.weaponAmmo, windows.weaponMaxAmmo})
            SetPanelTooltip(window, view.weaponSlotDescription);
}

void CHUDPlayerPanel::RefreshWeaponPanel()
{
    if (!Game().HasPlayerActorUnit())
        return;
    // The bare hand goes in first and a weapon's picture replaces it below, so an unarmed player,
    // or one whose view cannot be read, does not keep the picture of the last weapon.
    SetPanelImage(windows.weaponAvatar, "set:Dedaro_Inventory image:Unarmed");
    HUDPlayerView view;
    if (!Game().GetPlayerView(view))
        return;
    if (view.weapon.present)
    {
        // A weapon made without an item template has no picture: it keeps
        // the bare hand, since an image the set lacks stops the refresh.
        if (!view.weapon.inventoryPicture.empty())
            SetPanelImage(windows.weaponAvatar, "set:Dedaro_Inventory image:" + view.weapon.inventoryPicture);
        SetPanelImage(windows.weaponRarity, view.weapon.rankIcon);
        SetPanelImage(windows.weaponEnhanceAmmo, view.weapon.enhancedAmmoDamage == 0.0f
                                                     ? "set:TaharezLook image:Empty"
                                                     : "set:Dedaro_PlayerHUD image:EnhanceAmmo");
    }
    if (windows.encumbranceIcon != nullptr)
    {
        // Reaching the limit already counts: 50 of 50 shows the icon and 49.9 hides it. As with
        // the ammunition warning, the visibility test keeps the pulse from restarting while
        // nothing has changed.
        if (view.encumbrance >= view.maximumEncumbrance && !windows.encumbranceIcon->IsVisible())
        {
            TorvaneApi::IGUIWindow* border = Window("EncumbranceIconBorder");
            windows.encumbranceIcon->Show();
            ShowPanelPart(border);
            RestartWarningPulse(encumbrancePulse, border);
        }
        else if (view.encumbrance < view.maximumEncumbrance && windows.encumbranceIcon->IsVisible())
        {
            windows.encumbranceIcon->Hide();
            HidePanelPart(Window("EncumbranceIconBorder"));
            encumbrancePulse.Stop();
        }
    }
    // Runs for an unarmed player too, since its other branch is what clears the round counts.
    ShowAmmunition(view);
    // Run out: the next update refreshes the whole panel.
    PanelRefreshRamp.Start(0.0f, 0.0f, 1.0f, 0.0f, 0.0f, false);
}

void CHUDPlayerPanel::UpdatePlayerPanel(int elapsedMilliseconds)
{
    IHUDPlayerGame& source = Game();
    if (!source.HasPlayerActorUnit() || source.IsEditorMode())
        return;
    HUDPlayerView view;
    std::int32_t modeNumber = 0;
    int score = 0;
    // Both reads must succeed before anything is drawn. While there is no game mode the ramp does
    // not advance either, so the wait resumes where it stood.
    if (!source.GetPlayerView(view) || !source.GetGameMode(modeNumber, score))
        return;
    if (!PanelRefreshRamp.done)
    {
        // The ramp runs in seconds, hence the factor. The update that finishes it still returns;
        // the refresh comes with the following one.
        PanelRefreshRamp.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
        return;
    }
    RefreshPanel(view);

    if (modeNumber == kPanelDefendAreaMode)
    {
        if (windows.score != nullptr)
        {
            if (windows.scoreBackground != nullptr && !windows.scoreBackground->IsVisible())
                windows.scoreBackground->Show();
            // A negative score is displayed as 0; the mode's own score is not changed.
            windows.score->SetText(FormatHUDText("Score: %d", std::max(0, score)));
            if (!windows.score->IsVisible())
                windows.score->Show();
        }
    }
    else
        for (TorvaneApi::IGUIWindow* window : {windows.score, windows.scoreBackground})
            if (window != nullptr && window->IsVisible())
                window->Hide();

    // Begins the next wait once the drawing is done. Until this ramp finishes, further updates
    // only advance it, which spares the panel from formatting its texts and looking up key names
    // each frame.
    PanelRefreshRamp.Start(0.0f, 1.0f, 1.0f, 0.0f, 0.0f, false);
}

// Touches only windows whose visibility differs from the wanted one. The next full refresh decides
// again by the game mode, so in the defend-area mode a hidden label comes back with it.
void CHUDPlayerPanel::ShowScoreLabel(bool visible)
{
    for (TorvaneApi::IGUIWindow* window : {windows.scoreBackground, windows.score})
        if (window != nullptr && window->IsVisible() != visible)
        {
            if (visible)
                window->Show();
            else
                window->Hide();
        }
}

void CHUDPlayerPanel::ShowSupply(const HUDSupplyView& supply, int action, TorvaneApi::IGUIWindow* count,
                                 TorvaneApi::IGUIWindow* avatar, const char* button, const char* what, float centre)
{
    // Without the thrower the count is emptied rather than shown as 0/0, and no key name is looked
    // up.
    if (!supply.equipped)
    {
        SetPanelText(count, std::string());
        return;
    }
    const std::string text = FormatHUDText("%d/%d", supply.count, supply.capacity);
    if (count != nullptr)
    {
        // A centre of zero or less means the label places its own text. Grenades and mines pass 0,
        // while flares pass 176 to have theirs centred on that point of the parent.
        if (centre > 0.0f)
            SetCentredText(*count, text, centre);
        else
            count->SetText(text);
    }
    const std::string key = ShortcutKeyName(action);
    // For three grenades of five this reads "Grenades: 3 / 5" with the shortcut key on a second
    // line. The arguments alternate between tags and values and must keep the order of the format.
    const std::string tooltip = FormatHUDText("%s: %s%d / %d%s\nShortcut key: %s%s", what, kPanelValue, supply.count,
                                              supply.capacity, kPanelPlain, kPanelKey, key.c_str());
    SetPanelTooltip(count, tooltip);
    SetPanelTooltip(avatar, tooltip);
    SetPanelText(OptionalWindow(button), kPanelKeyPrefix + key);
}

void CHUDPlayerPanel::ShowStock(int count, int action, TorvaneApi::IGUIWindow* text, TorvaneApi::IGUIWindow* icon,
                                const char* button, const char* what)
{
    // Unlike a throwable, a stock has no equipped state: none left is shown as a plain 0, and the
    // tooltip and key label are still set.
    SetPanelText(text, FormatHUDText("%d", count));
    const std::string key = ShortcutKeyName(action);
    const std::string tooltip = FormatHUDText("%s: %s%d%s\nShortcut key: %s%s", what, kPanelValue, count, kPanelPlain,
                                              kPanelKey, key.c_str());
    SetPanelTooltip(text, tooltip);
    SetPanelTooltip(icon, tooltip);
    SetPanelText(OptionalWindow(button), kPanelKeyPrefix + key);
}

void CHUDPlayerPanel::ShowStocks(const HUDPlayerView& view)
{
    ShowStock(view.medicalKits, ACTION_MEDICAL_KIT, windows.healthPacks, windows.healthPackIcon, "HealthPackBtn",
              "Medical kits");
    ShowStock(view.water, ACTION_WATER, windows.water, windows.waterIcon, "StaminaDrinksBtn", "Water");
}

void CHUDPlayerPanel::RefreshSupplies()
{
    // The game is paused while the inventory is open, and the paused game
    // runs no panel refresh: the inventory's own changes come here.
    HUDPlayerView view;
    if (!Game().HasPlayerActorUnit() || !Game().GetPlayerView(view))
        return;
    // Redraws just the two stocks and leaves the ramp alone, so the timing of the full refresh
    // does not shift.
    ShowStocks(view);
}

void CHUDPlayerPanel::RefreshPanel(const HUDPlayerView& view)
{
    // Reads a view of its own instead of taking this one, so it needs no refresh around it and
    // depends on nothing set up here.
    UpdateStatusIcons();
    indicators.UpdateResearchPoints();
    ShowAmmunition(view);

    // The bars move with each change of the player unit's health and
    // stamina, but a unit that became the player's after its values were
    // set (a new story's character, whatever the last one died with) never
    // told them: they follow the unit here too.
    if (view.maximumHealth > 0.0f)
        indicators.SetHealth(view.health, view.maximumHealth);
    // Without a positive maximum there is nothing to measure against, and the bar keeps its last
    // state.
    if (view.maximumStamina > 0.0f)
        indicators.SetStamina(view.stamina, view.maximumStamina);

    ShowSupply(view.grenades, ACTION_GRENADE, windows.grenadeAmmo, windows.grenadeAvatar, "GrenadeBtn", "Grenades",
               0.0f);
    ShowSupply(view.mines, ACTION_MINE, windows.mineAmmo, windows.mineAvatar, "MinesBtn", "Mines", 0.0f);
    ShowSupply(view.flares, ACTION_FLARE, windows.flareAmmo, windows.flareAvatar, "FlaresBtn", "Flares",
               kPanelFlareCentre);

    if (windows.serum != nullptr)
    {
        // The label drops the fraction and the tooltip keeps two decimals: 12.75 shows as 12 on
        // the panel and 12.75 in the tooltip.
        SetCentredText(*windows.serum, FormatHUDText("%d", static_cast<int>(view.serum)), kPanelSerumCentre);
        windows.serum->SetTooltipText(FormatHUDText("Serum: %s%6.2f%s", kPanelValue, view.serum, kPanelPlain));
    }

    ShowStocks(view);

    if (windows.experience != nullptr)
    {
        const int experience = static_cast<int>(view.experience);
        const int next = static_cast<int>(view.nextLevelExperience);
        const int previous = static_cast<int>(view.levelExperience);
        const std::string summary = FormatHUDText(
            "[font='Journal-20Bold'][colour='FF000000']%s%s\t\t\t\t\t\t\t\t\t   \nLevel: %s%d%s\t\t\t\t\t\t\t\t\t   \n"
            "Experience: %s%d / %d%s\t\t\t\t\t\t\t\t\t   \nDebt experience: %s%d%s",
            view.name.c_str(), kPanelPlain, kPanelValue, view.level, kPanelPlain, kPanelValue, experience, next,
            kPanelPlain, kPanelKey, static_cast<int>(view.debtExperience), kPanelPlain);
        // The portrait, level, select button and experience bar share one summary. It is built
        // only when the experience window exists, so without that window none of the four gets it.
        SetPanelTooltip(OptionalWindow("MainCharacterAvatar_StaticImage"), summary);
        SetPanelTooltip(windows.level, summary);
        SetPanelTooltip(windows.playerSelect, summary);
        windows.experience->SetTooltipText(summary);
        // Equal thresholds would divide by zero, so the bar is then left alone. Otherwise the
        // progress is a whole percentage within the level: 1250 between 1000 and 1500 gives 250 *
        // 100 / 500 = 50, or 0.5. The multiplication has to come first, as 250 / 500 in integers
        // is 0.
        if (next != previous)
            windows.experience->SetProgress(static_cast<float>((experience - previous) * 100 / (next - previous)) *
                                            0.01f);
    }

    if (view.hasLantern && windows.lantern != nullptr)
    {
        const float progress = view.lanternCharge / kPanelLanternFullCharge;
        windows.lantern->SetProgress(progress);
        // The percent sign is passed in as an argument, which keeps it from being read as the
        // start of a format directive.
        windows.lantern->SetTooltipText(FormatHUDText("Lantern energy: %s%3.0f%s%s\n\t\t\t\t\t\t\t\t\t\tShortcut key: %sF",
                                                      kPanelValue, progress * 100.0f, "%", kPanelPlain, kPanelKey));
    }

    if (windows.time != nullptr)
    {
        const int time = Game().GetTimeOfDay();
        // Division gives the hour and the remainder the minutes, both padded to two digits: 905
        // becomes 09:05.
        windows.time->SetText(FormatHUDText("%02d:%02d", time / 100, time % 100));
        windows.time->SetTooltipText(
            FormatHUDText("Current time: %s%02d:%02d%s", kPanelValue, time / 100, time % 100, kPanelPlain));
    }

    std::string alias;
    if (Game().GetTrackedQuestAlias(alias))
    {
        if (windows.quest != nullptr)
        {
            // The label keeps the place and width the HUD gives it in the
            // panel and centres the text itself: moved to centre a short
            // title, it would stick out of the panel.
            windows.quest->SetText(alias);
            windows.quest->SetTooltipText(std::string("Current tracked quest \nShortcut key: ") + kPanelKey + "L");
        }
        ShowPanelPart(windows.questBackground);
    }
    else
    {
        // The text, the tooltip and the background go together; otherwise the last quest's tooltip
        // would outlive its title.
        SetPanelText(windows.quest, std::string());
        SetPanelTooltip(windows.quest, std::string());
        HidePanelPart(windows.questBackground);
    }
}

void CHUDPlayerPanel::UpdateStatusIcons()
{
    HUDPlayerView view;
    if (!Game().GetPlayerView(view))
        return;

    if (view.infected)
    {
        // Only the number goes through the formatter. The prose contains bare percent signs, which
        // a format string would take for directives, so it is joined on as plain text.
        std::string text = "[font='Journal-16Bold'][colour='FF000000']Infected: [colour='FF004080']" +
                           FormatHUDText("%4.2f", view.infection) +
                           "% [font='Journal-16'][colour='FF000000']\t\t\t\t\t\t\t\n \n  Infection is signaling how much "
                           "of your body has been taken by the virus, \t\t\t\t\t\t\t\nfull infection meaning death. Make "
                           "sure you're always under 50% infection \t\t\t\t\t\t\t\nin order to not have your health, "
                           "damage and regeneration abilities majorly \t\t\t\t\t\t\t\ndecreased. Use serum when getting "
                           "around this threshold to delay the infection process; \t\t\t\t\t\t\t\nyou should always "
                           "manage your serum quantity to be able to detain the infection when needed.";
        // The two thresholds are tested separately and are exclusive: 30 adds only the serum line,
        // 60 adds the weakness warning and the serum line, and exactly 50 does not bring the
        // warning yet.
        if (view.infection > 50.0f)
            text += "\n[font='Journal-16Bold'][colour='FFFF0000']You are weak! (infected effects explanation)";
        if (view.infection > 25.0f)
            text += "\n \n[font='Journal-16'][colour='FF000000']Click for serum shot "
                    "[font='Journal-16Bold'][colour='FF004080'](" +
                    FormatHUDText("%d", view.serumShotCost) + " serum)";
        TorvaneApi::IGUIWindow* icon = Window("InfectedIcon");
        if (windows.infectedButton != nullptr)
        {
            windows.infectedButton->SetTooltipText(text);
            windows.infectedButton->Show();
            // The button is the base the bar stands on, so the bar can be placed only when the
            // button exists. The infection level is itself the percentage of the bar's height.
            RaiseStatusBar(windows.infectedBar, *windows.infectedButton, view.infection);
        }
        ShowPanelPart(icon);
        ShowPanelPart(windows.infectedBar);
    }
    else
    {
        HidePanelPart(windows.infectedButton);
        HidePanelPart(Window("InfectedIcon"));
        HidePanelPart(windows.infectedBar);
    }

    if (view.tired)
    {
        const std::string text =
            "[font='Journal-16Bold'][colour='FF000000']Tiredness: [colour='FF004080']" +
            FormatHUDText("%4.2f", view.tiredness) +
            "% [font='Journal-16'][colour='FF000000']\t\t\t\n \n  Tiredness reflects how fatigued you are at any given "
            "time. \t\t\t\nHigh tiredness levels will influence the rate of regeneration \t\t\t\nfor stamina and health "
            "and your aiming abilities. You always make \t\t\t\nsure you rest inside buildings until tiredness dropped "
            "to acceptable levels.\t\t\t\n  Avoid staying too long in the rain or snow or your tiredness increase rate "
            "\t\t\t\nwill accelerate.";
        TorvaneApi::IGUIWindow* icon = Window("TirednessIcon");
        // The icon is the base of the tiredness bar and is passed by reference, so it must be
        // present; the bar itself may be null, which RaiseStatusBar tests.
        if (icon != nullptr)
        {
            icon->SetTooltipText(text);
            icon->Show();
            RaiseStatusBar(Window("TirednessProgressImage"), *icon, view.tiredness);
        }
    }

    // The flag decides, not the number: a unit that is not tired passes 0, so a leftover value
    // cannot keep the penalty indicators up. Infection is treated the same way below.
    const float tiredness = view.tired ? view.tiredness : 0.0f;
    indicators.UpdateAccuracyPenalty(view.health, tiredness);
    indicators.UpdateSlowRegeneration(view.infected ? view.infection : 0.0f, tiredness);
}

// Kept apart from UpdatePlayerPanel, whose early returns would stall the fades between refreshes.
// It needs the elapsed time regularly for the borders to pulse smoothly; a stopped pulse may be
// updated as well.
void CHUDPlayerPanel::UpdatePulses(int elapsedMilliseconds)
{
    noAmmoPulse.Update(elapsedMilliseconds);
    encumbrancePulse.Update(elapsedMilliseconds);
}

}
