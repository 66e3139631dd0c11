/*
 * Lets a test drive the window screens through the real state machine and read what they did from
 * a list of strings. The fixture fills the GUI, plugs in the screens, loads a fake scene and
 * enters GameRuntime; a test then moves between states or sends clicks and keys, and the screens
 * call the fakes through the handed faces. The fakes share one journal by reference, so the order
 * of calls across them can be compared. Their public fields are the answers the screens get. A
 * fixture built on this one must run this SetUp before adding its own windows.
 */
#ifndef TESTS_GAME_WINDOWSCREENFAKES_H
#define TESTS_GAME_WINDOWSCREENFAKES_H

// What the in-game window screens meet: the game's side (the scene actor's
// real-time flag, the game mode, effects and the HUD) and the party of the
// inventory screen, both writing each call into one journal, a loaded scene
// that notes its updates and the keys its player gets, and the screens' GUI
// with every sheet and frame they name, slot panels that answer the widget
// under the cursor, and sliders.

#include "tests/game/support/ScreenGuiFakes.h"

#include "game/base/FaceLookup.h"
#include "game/base/GameStateScene.h"
#include "game/flow/states/screens/GameScreens.h"
#include "game/flow/states/screens/InventoryScreenGame.h"
#include "game/flow/states/screens/WindowScreenGame.h"

#include <TorvaneApi/GUIButtons.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace WindowFakes
{

using Journal = std::vector<std::string>;

/// The game's side of the windows, journalled.
class CWindowGame : public Ashgrave::IWindowScreenGame
{
public:
    explicit CWindowGame(Journal& theJournal) : journal(theJournal) {}

    bool IsRealTime() override { return realTime; }
    // Without a scene the change is refused: the result is false and the flag stays as it was. A
    // test can set the field directly to get round this.
    bool SetRealTime(bool value) override
    {
        if (!hasScene)
            return false;
        realTime = value;
        return true;
    }
    int GetGameModeType() override { return mode; }
    bool IsSceneOnWorldMap() override { return sceneOnMap; }
    void SpawnEffect(int type) override { journal.push_back("Effect " + std::to_string(type)); }
    void UpdateEffects(int elapsed) override { journal.push_back("Effects " + std::to_string(elapsed)); }
    void TreatPlayerInfection() override { journal.push_back("TreatInfection"); }
    bool IsShiftDown() override { return shift; }
    void FillAchievements() override { journal.push_back("FillAchievements"); }
    void ShowHelp(const std::string& topic) override { journal.push_back("ShowHelp " + topic); }
    void HideHelp() override { journal.push_back("HideHelp"); }
    // Writes the flag as it is at the moment of the call. A screen that redraws the button before
    // changing the flag would therefore leave the old state in the journal.
    void UpdatePauseButton() override { journal.push_back(realTime ? "PauseButton real" : "PauseButton paused"); }
    void UntrackQuest(int id) override { journal.push_back("Untrack " + std::to_string(id)); }
    void HandleHUDButton(int id) override { journal.push_back("HUDButton " + std::to_string(id)); }
    // Records whether a window was given, not which one, so a test can tell a found sheet from a
    // null pointer.
    void ShowMonsterInfo(TorvaneApi::IGUIWindow* window) override
    {
        journal.push_back(std::string("MonsterInfo ") + (window != nullptr ? "onto the sheet" : "nowhere"));
    }
    void AttachTeammateCommandButtons(TorvaneApi::IGUIWindow* window) override
    {
        journal.push_back(std::string("CommandButtons ") + (window != nullptr ? "onto the sheet" : "nowhere"));
    }
    void ShowTeammateCommandButtons(bool show) override
    {
        journal.push_back(show ? "CommandButtons shown" : "CommandButtons hidden");
    }
    void HandleTeammateCommand(int id) override { journal.push_back("TeammateCommand " + std::to_string(id)); }
    void SelectTeammateByButton(int id) override { journal.push_back("SelectTeammate " + std::to_string(id)); }
    void RefreshWeaponPanel() override { journal.push_back("RefreshWeaponPanel"); }

    bool hasScene = true;
    bool realTime = false;
    int mode = 0;
    bool sceneOnMap = false;
    bool shift = false;

private:
    Journal& journal;
};

/// The party of the inventory screen, journalled; only operations are written, not questions.
class CParty : public Ashgrave::IInventoryScreenGame
{
public:
    explicit CParty(Journal& theJournal) : journal(theJournal) {}

    void RebuildParty() override { journal.push_back("RebuildParty"); }
    bool HasSelectedMember() override { return member; }
    bool SelectNextMember() override
    {
        journal.push_back("SelectNext");
        return member;
    }
    bool SelectPreviousMember() override
    {
        journal.push_back("SelectPrevious");
        return member;
    }
    void SelectPlayerMember() override { journal.push_back("SelectPlayer"); }
    void ClearInventoryMarks() override { journal.push_back("ClearInventoryMarks"); }
    bool IsDragging() override { return dragging; }
    bool HasPendingScrapChoice() override { return pendingScrap; }
    // Answers once and resets itself: with the flag set, a first call gives true and a second
    // false. A test that needs the guard twice has to set it again.
    bool ConsumeAutoEquipGuard() override
    {
        const bool was = autoEquipGuard;
        autoEquipGuard = false;
        return was;
    }
    // Leaves no journal entry; a test checks the autoEquip field, which starts as true.
    void InvertAutoEquip() override { autoEquip = !autoEquip; }
    // The attempt is written whether or not the drop succeeds. The drops field decides what the
    // screen is told.
    bool DropDragged() override
    {
        journal.push_back("DropDragged");
        return drops;
    }
    // The first word says on whom the operation works: the selected member, the trade partner or
    // the player. It is needed because the same operation exists for two of them, as with
    // CloseInventoryPopups for member and player.
    void OpenInventoryItemPopup(int slot) override { Note("Member OpenInventoryItemPopup", slot); }
    void OpenEquipmentPopup(int weaponSlot) override { Note("Member OpenEquipmentPopup", weaponSlot); }
    void ShowEquipWeaponPopup() override { Note("Member ShowEquipWeaponPopup"); }
    // The bool becomes 0 or 1 in the journal, so a transfer of the equipped weapon reads "Member
    // ShowTransferPopup 1".
    void ShowTransferPopup(bool equippedWeapon) override { Note("Member ShowTransferPopup", equippedWeapon); }
    void UseSelectedConsumable() override { Note("Member UseSelectedConsumable"); }
    void AskDestroyItem() override { Note("Member AskDestroyItem"); }
    void ConfirmPendingAction() override { Note("Member ConfirmPendingAction"); }
    void CancelPendingAction() override { Note("Member CancelPendingAction"); }
    void CloseInventoryPopups() override { Note("Member CloseInventoryPopups"); }
    void RefreshInventoryWindow() override { Note("Member RefreshInventoryWindow"); }
    void SelectEquipLearn(int weaponSlot) override { Note("Member SelectEquipLearn", weaponSlot); }
    void DropSelectedItem() override { Note("Member DropSelectedItem"); }
    void UnequipSelectedWeapon() override { Note("Member UnequipSelectedWeapon"); }
    void DropSelectedWeapon() override { Note("Member DropSelectedWeapon"); }
    void ArmSelectedWeapon() override { Note("Member ArmSelectedWeapon"); }
    void TransferItemToMember(int partyMember) override { Note("Member TransferItemToMember", partyMember); }
    void UseHealItemOn(int partyMember) override { Note("Member UseHealItemOn", partyMember); }
    void QuickSell(int slot) override { Note("Member QuickSell", slot); }
    void OpenSellPopup(bool equippedWeapon) override { Note("Member OpenSellPopup", equippedWeapon); }
    void SellItem(int pieces) override { Note("Member SellItem", pieces); }
    void SellTypedQuantity() override { Note("Member SellTypedQuantity"); }
    void ConvertSelectedItemToSerum() override { Note("Member ConvertSelectedItemToSerum"); }
    void EnchantAmmo(bool fromItemList) override { Note("Member EnchantAmmo", fromItemList); }
    void AddWeaponBonus(bool fromWeaponSlot) override { Note("Member AddWeaponBonus", fromWeaponSlot); }
    void SelectRepairItem(bool fromWeaponSlot) override { Note("Member SelectRepairItem", fromWeaponSlot); }
    void FieldRepairScrapTarget() override { Note("Member FieldRepairScrapTarget"); }
    void StartScrapSelection() override { Note("Member StartScrapSelection"); }
    void CancelScrapSelection() override { Note("Member CancelScrapSelection"); }
    void FollowDrag() override { Note("Member FollowDrag"); }
    void PickForDrag() override { Note("Member PickForDrag"); }
    void ReadLetterItem() override { Note("Member ReadLetterItem"); }
    void ShowLetter() override { Note("Member ShowLetter"); }
    void HideLetter() override { Note("Member HideLetter"); }
    bool HasTradePartner() override { return partner; }
    // Needs a partner as well, so after ClearTradePartner the answer is false even if the locker
    // field is still set.
    bool IsLocker() override { return partner && locker; }
    // Really drops the partner as well as noting the call: questions the screen asks afterwards in
    // the same click already get the answer for no partner.
    void ClearTradePartner() override
    {
        partner = false;
        journal.push_back("ClearTradePartner");
    }
    void OpenTradeSlotPopup(int slot) override { Note("Partner OpenTradeSlotPopup", slot); }
    void QuickBuy(int slot) override { Note("Partner QuickBuy", slot); }
    void ShowBuyQuantityPopup(bool ask) override { Note("Partner ShowBuyQuantityPopup", ask); }
    void ConfirmBuyQuantity() override { Note("Partner ConfirmBuyQuantity"); }
    void BuyConsumable(int button) override { Note("Partner BuyConsumable", button); }
    void OpenDepositSerumPopup(bool withdraw) override { Note("Player OpenDepositSerumPopup", withdraw); }
    void ConfirmDepositSerum() override { Note("Player ConfirmDepositSerum"); }
    void ClosePlayerInventoryPopups() override { Note("Player CloseInventoryPopups"); }
    void RefreshPlayerInventoryWindow() override { Note("Player RefreshInventoryWindow"); }

    bool member = true;
    bool partner = false;
    bool locker = false;
    bool dragging = false;
    bool pendingScrap = false;
    bool autoEquipGuard = false;
    bool autoEquip = true;
    bool drops = false;

private:
    /// Journals an operation as "<whose> <operation> <argument>" (0 for none, 0 or 1 for a choice).
    void Note(const char* operation, int argument = 0)
    {
        // The number is written in every case, so an operation without an argument must be
        // expected as, for example, "Member ShowLetter 0".
        journal.push_back(std::string(operation) + " " + std::to_string(argument));
    }

    Journal& journal;
};

/// A loaded scene with a player, journalling its updates and the player's keys.
class CScene : public Ashgrave::IGameStateScene
{
public:
    explicit CScene(Journal& theJournal) : journal(theJournal) {}

    bool HasPlayer() const override { return true; }
    void PlayerMouseEvent(const Ashgrave::SMouseEvent&) override { journal.push_back("Player mouse"); }
    // The code is written in decimal: a key given in a test as 0x1E appears as "Player key 30".
    // State and time are left out.
    void PlayerKeyEvent(const Ashgrave::SKeyEvent& event) override
    {
        journal.push_back("Player key " + std::to_string(event.code));
    }
    int GetWeaponSlot() const override { return 1; }
    void SetWeaponSlot(int) override {}
    void Update(int elapsed) override { journal.push_back("Scene " + std::to_string(elapsed)); }
    // Writes nothing, unlike Update. What a test finds in the journal after a paused tick
    // therefore comes from the screen and not from the scene.
    void PausedUpdate(int) override {}

private:
    Journal& journal;
};

/// A widget of a slot panel, with its layout's id.
class CWidget : public ScreenFakes::CScreenWindow
{
public:
    CWidget(const std::string& theName, std::vector<std::string>& theCalls, unsigned int theId)
        : TScreenWindow(theName, theCalls), id(theId)
    {
    }
    // Returns the id the test chose, by which a screen can tell the slots of a panel apart.
    unsigned int GetID() override { return id; }

    unsigned int id;
};

/// A slot panel: the widget under the cursor is the one the test puts there.
class CPanel : public ScreenFakes::CScreenWindow
{
public:
    using TScreenWindow::TScreenWindow;
    // The coordinates are ignored, so a test needs no layout: it sets the widget and sends the
    // mouse event. Both lookups give the same answer, and null stands for nothing under the
    // cursor.
    TorvaneApi::IGUIWindow* GetChildAtPosition(float, float) override { return under; }
    TorvaneApi::IGUIWindow* GetTargetChildAtPosition(float, float) override { return under; }

    // Not owned. The widget a test puts here has to live as long as the panel can still be asked
    // for it.
    TorvaneApi::IGUIWindow* under = nullptr;
};

/// A slider keeping its value.
class CSlider : public GameFakes::TSwitchedWindow<TorvaneApi::IGUISlider>
{
public:
    float GetCurrentValue() override { return value; }
    // Fixed at 100, since SetMaxValue does nothing: a screen that sets another range still reads
    // 100 back.
    float GetMaxValue() override { return 100.0f; }
    float GetClickStep() override { return 0.0f; }
    TorvaneApi::IGUIThumb* GetThumb() override { return nullptr; }
    void InitialiseComponents() override {}
    void SetMaxValue(float) override {}
    // Takes the value as given, without limiting it to the range: 250 is read back as 250.
    void SetCurrentValue(float theValue) override { value = theValue; }
    void SetClickStep(float) override {}

    float value = 0.0f;
};

/// The names of the windows the screens reach.
inline std::vector<const char*> WindowNames()
{
    // Plain windows only. The slot panels and the sliders need types of their own and are made
    // separately in SetUp, where they would replace a plain window of the same name.
    return {"PlayerDefaultHUD", "InGameMenuPanel", "Worldmap", "MapWindow", "Quests", "QuestsWindow", "Journal",
            "JournalWindow", "Achievements", "AchievementsWindow", "Exchange", "Dialog", "DialogWindow",
            "Inventory", "ConfirmAction", "WorldMapWindow2", "TopCenterWindow", "HelpInfo", "QuestLineBtn1",
            "EqPopupWeapon", "DepositSerumEdit", "MultiItemEdit", "MultiItemEditNPC"};
}

/// The game singleton with the screens' GUI and screens, the fakes handed
/// over, a scene loaded and the game running.
class CWindowScreenTest : public ScreenFakes::CScreenTest
{
protected:
    void SetUp() override
    {
        CScreenTest::SetUp();
        for (const char* name : WindowNames())
            gui.windows[name] = std::make_unique<ScreenFakes::CScreenWindow>(name, gui.calls);
        // These two must be CPanel, so that a test can choose what lies under the cursor.
        for (const char* name : {"InventoryWindow", "NPCTradeWindow"})
            gui.windows[name] = std::make_unique<CPanel>(name, gui.calls);
        for (const char* name : {"DepositSerumSlider", "MultiItemSlider", "MultiItemSliderNPC"})
            gui.windows[name] = std::make_unique<CSlider>();
        Ashgrave::CGameStates& states = manager.GetGameStates();
        // The order matters from here on: the screens are plugged in and the scene is set before
        // the first state is entered, and the journal is emptied last, so a test doesn't see what
        // entering GameRuntime wrote.
        Ashgrave::PlugGameScreens(states);
        // The state machine takes ownership of the scene, but the scene writes into this fixture's
        // journal, which is why TearDown has to take it out again.
        states.SetScene(std::make_unique<CScene>(journal));
        states.MoveToState("GameRuntime");
        journal.clear();
    }

    void TearDown() override
    {
        // The scene journals into this test's journal: it goes with it.
        States().SetScene(nullptr);
        // Comes last because States() above still needs the manager. The journal is a member of
        // this class and is destroyed before the base is.
        CScreenTest::TearDown();
    }

    /// Opens the window state from the running game; the journal starts afresh.
    void Open(const char* state)
    {
        // The calls made while opening are thrown away. A test that wants to check them has to use
        // MoveToState itself.
        manager.GetGameStates().MoveToState(state);
        journal.clear();
    }
    // 44 is the event id the screens answer as a button click; other kinds of event go through
    // OnGUIEvent directly.
    void Click(int widget) { manager.GetGameStates().OnGUIEvent(44, widget); }
    void Key(int code, int state, unsigned int time = 0)
    {
        // The event takes the state first and the code third, the other way round from this
        // helper's parameters. Without a time the key is sent at tick 0, which matters to screens
        // that guard against quick repeats.
        manager.GetGameStates().OnKeyEvent(Ashgrave::SKeyEvent{state, 0, code, time});
    }
    Ashgrave::CGameStates& States() { return manager.GetGameStates(); }
    ScreenFakes::CScreenWindow& Window(const std::string& name) { return gui.Window(name); }
    /// Whether `child` was moved under `parent`.
    bool Under(const std::string& child, const std::string& parent)
    {
        // Looks for the window's address among the direct children, so a window nested deeper or
        // another one of the same name doesn't count.
        const auto& children = Window(parent).children;
        return std::find(children.begin(), children.end(), &Window(child)) != children.end();
    }
    // Counts whole entries, argument included: "Scene 40" is not found by asking for "Scene".
    int Count(const std::string& entry) const
    {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }

    // Declared before the fakes, which take a reference to it when they are built, and so
    // destroyed after them.
    Journal journal;
    CWindowGame game{journal};
    CParty party{journal};
    Ashgrave::CHandedFace<Ashgrave::IWindowScreenGame> handedGame{game};
    Ashgrave::CHandedFace<Ashgrave::IInventoryScreenGame> handedParty{party};
};

}

#endif
