// Dragging items in the inventory window on a real party member: the slot
// a window ID stands for, the drops that swap records and those that are
// refused or only open the sale or the purchase, the party buttons; and the
// letters read from the project's letter folder.
//
// The weapon slot, transfer, sale and purchase operations a drop reaches
// are those of the party member and the trader; a test sees that a drop
// reached one by the selection it set and by what did not move.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/InventoryActionsFixture.h"
#include "tests/game/support/MenuSectionFakes.h"
#include "tests/game/support/PlayerHUDFixture.h"
#include "tests/game/support/RpgFakes.h"
#include "tests/game/support/ScreenGuiFakes.h"
#include "tests/support/TempFolder.h"

#include "game/world/inventory/PartyList.h"
#include "game/flow/states/screens/InventoryScreenGame.h"
#include "game/world/inventory/UnitInventory.h"
#include "game/world/quests/JournalManager.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/TeammateUnit.h"

#include <TorvaneMath/Vector2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace
{

using Ashgrave::CInventoryItem;
using Ashgrave::CUnitInventory;

/// A slot button: its ID, and "Disabled" read as the GUI reads it.
class CSlotWindow : public MenuFakes::CMenuWindow
{
public:
    CSlotWindow(MenuFakes::CMenuGUI& theGui, const std::string& name) : MenuFakes::CMenuWindow(theGui, name, "TaharezLook/Button")
    {
    }
    using MenuFakes::CMenuWindow::GetPropertyValue;
    // Only "Disabled" has an answer; other names give an empty string. It is read from the record
    // at each call, so a change made by Hover shows at once.
    std::string GetPropertyValue(const std::string& name, Core::CPropertiesCollection* = nullptr) override
    {
        return name == "Disabled" ? (record.disabled ? "True" : "False") : std::string();
    }
};

/// A panel whose child under the mouse is whatever the test puts there.
class CPanelWindow : public MenuFakes::CMenuWindow
{
public:
    CPanelWindow(MenuFakes::CMenuGUI& theGui, const std::string& name) : MenuFakes::CMenuWindow(theGui, name, "DefaultWindow") {}
    // The coordinates are ignored, so a test picks the window under the mouse directly and needs
    // no layout. Null means that the mouse is over no child.
    TorvaneApi::IGUIWindow* GetTargetChildAtPosition(float, float) override { return under; }

    // Not owned; the windows in the GUI's map own the slot buttons.
    TorvaneApi::IGUIWindow* under = nullptr;
};

/// The recording GUI with the mouse where the test set it.
class CDragGUI : public MenuFakes::CMenuGUI
{
public:
    // Tests set `cursor` before the call that reads it, as the dragged icon test does with (300,
    // 400).
    TorvaneMath::CVector2 MouseCursorGetPosition() override { return cursor; }
};

/// A party member "Bob" and a partner NPC, the inventory's three panels and
/// slot buttons made on demand.
class InventoryDragDropTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"InventoryWindow", "NPCTradeWindow", "Inventory"})
        {
            auto panel = std::make_unique<CPanelWindow>(gui, name);
            // The plain pointer is taken before the move below, which leaves `panel` null. The GUI
            // owns the panel from then on, and `panels` keeps it under its own type so that Hover
            // can set `under`.
            panels[name] = panel.get();
            gui.windows[name] = std::move(panel);
        }
        apis.gui = &gui;
        world.player = &bob;
        weapon = game.templates.GetOrCreateItemsTemplate("Pipe");
        kit = game.templates.GetOrCreateItemsTemplate("Bandages");
        // The party list is shared by the whole program. Cleared here, it gives a test no members
        // and no trade partner until the test sets them.
        Ashgrave::GetPartyList().Clear();
    }
    // The list may still point at bob or partner, which are destroyed with the fixture, so those
    // pointers must not reach the next test.
    void TearDown() override { Ashgrave::GetPartyList().Clear(); }

    /// The slot button of that ID under the mouse in the panel (a disabled one when asked).
    void Hover(unsigned int id, const char* panel = "InventoryWindow", bool disabled = false)
    {
        // Only one panel may have a child under the mouse. Without this, the slot a drag started
        // from would still be found in its panel when the drop is looked up.
        for (auto& entry : panels)
            entry.second->under = nullptr;
        const std::string name = "Slot" + std::to_string(id);
        // The name depends on the ID alone, so a second Hover over the same ID uses the same
        // button again.
        if (gui.windows.count(name) == 0)
            gui.windows[name] = std::make_unique<CSlotWindow>(gui, name);
        gui.Record(name).id = id;
        // Written at each call, so a later Hover without the flag enables a button that was
        // disabled before.
        gui.Record(name).disabled = disabled;
        panels[panel]->under = gui.windows[name].get();
    }
    /// The record filled with a weapon (of that durability) or a medical kit, shown by that name.
    void Put(CInventoryItem& record, Ashgrave::CRPGItemsTemplate* itemTemplate, const std::string& name,
             int durability = 10)
    {
        record.itemTemplate = itemTemplate;
        // The template's own name and the shown name are kept apart; Held, and so the tests,
        // compare the shown one.
        record.templateName = itemTemplate->GetPropertyValue("Name");
        record.name = name;
        // Any template other than `kit` becomes a weapon.
        record.type = itemTemplate == kit ? Ashgrave::kItemMedicalKit : Ashgrave::kItemWeapon;
        // The default of 10 counts as usable; 0 makes the weapon a broken one that cannot be
        // equipped.
        record.stats.durability = durability;
    }
    /// The shown name a record holds; "-" for an empty record.
    static std::string Held(const CInventoryItem& record) { return record.IsEmpty() ? "-" : record.name; }
    /// Picks up from the slot of `from` and drops on that of `to` (each in its panel).
    bool Drag(unsigned int from, unsigned int to, const char* fromPanel = "InventoryWindow",
              const char* toPanel = "InventoryWindow")
    {
        // Picking up looks for the button under the mouse, so Hover has to come first, and again
        // before the drop.
        Hover(from, fromPanel);
        EXPECT_TRUE(bob.Inventory.PickUpItem()) << "picking up from " << from;
        Hover(to, toPanel);
        const bool dropped = bob.Inventory.DropItem();
        // Holds for refused drops as well, so a second Drag can follow in the same test.
        EXPECT_FALSE(bob.Inventory.dragging) << "every drop ends the drag";
        return dropped;
    }
    // Indexes start at 0, and the first ten records have window IDs from 500: Item(3) is window
    // 503.
    CInventoryItem& Item(int index) { return bob.Inventory.items[static_cast<std::size_t>(index)]; }
    // Numbers run from 1 to 3 and match windows 520 to 522, so Slot(2) is window 521. The result
    // is dereferenced unchecked, so other numbers must not be passed.
    CInventoryItem& Slot(int number) { return *bob.Inventory.GetWeaponSlot(number); }

    CDragGUI gui;
    // Pointers to the three panels by name; the GUI owns them.
    std::map<std::string, CPanelWindow*> panels;
    GameFaceFakes::CHandedApis apis;
    RpgFakes::CFakeWorld world;
    // Built on `world`, which therefore has to be declared before it.
    RpgFakes::CHandedRpgGame game{world};
    Ashgrave::CTeammateUnit bob{"Bob", nullptr, "TeammateUnit", nullptr};
    // Acts as a trader or as a locker, depending on its Locker value, once a test makes it the
    // trade partner.
    Ashgrave::CNPCUnit partner{"Partner", nullptr, "NPCUnit", nullptr};
    Ashgrave::CRPGItemsTemplate* weapon = nullptr;
    // Put compares with this pointer to tell a medical kit from a weapon.
    Ashgrave::CRPGItemsTemplate* kit = nullptr;
};

TEST(InventorySlotIds, EachWindowIdStandsForItsSlotAndTheHudsButtonsForTheirMembers)
{
    RpgFakes::CFakeWorld world;
    RpgFakes::CHandedRpgGame game{world};
    Ashgrave::CTeammateUnit hero("Hero", nullptr, "TeammateUnit", nullptr);
    Ashgrave::CTeammateUnit ann("Ann", nullptr, "TeammateUnit", nullptr);
    world.player = &hero;
    PlayerHUDFixture::CHUDGui hud(1280.0f, 1024.0f);
    hud.Build();
    const PlayerHUDFixture::CHandedHUD handed(hud.hud);
    GameFaceFakes::CHandedApis apis;
    apis.gui = &hud.gui;
    // Adding Ann creates her HUD button, so the button's ID can be read only after this.
    hud.hud.PartyPanel.AddPartyMember(&ann);
    Ashgrave::GetPartyList().Clear();
    // Ann is second in this list, which gives the index 1 expected for her button.
    Ashgrave::GetPartyList().members = {&hero, &ann};
    const unsigned int annButton = hud.gui.Record("AnnTeammateSelBtn").id;

    struct SCase
    {
        unsigned int id;
        // -1 when the ID stands for no slot. Weapon slots give their number from 1; the other
        // kinds count from 0.
        int index;
        int kind;   ///< 9: left as the caller set it
    };
    // Item records are 500 to 509, then 1182 to 1186 for 10 to 14. Weapon slots start at 520.
    // Trade records run down from 580 and then up from 1000: 575 gives 580 - 575 = 5, and 1009
    // gives 10 + 9 = 19. 3000 is the first party button. The IDs 510, 519 and 570 lie just outside
    // a range and must match nothing.
    const SCase cases[] = {
        {500, 0, 0},   {509, 9, 0},   {1182, 10, 0}, {1185, 13, 0},  {1186, 14, 0},       {520, 1, 1},
        {522, 3, 1},   {580, 0, 2},   {575, 5, 2},   {571, 9, 2},    {1000, 10, 2},       {1009, 19, 2},
        {3000, 0, 3},  {510, -1, 9},  {519, -1, 9},  {570, -1, 9},   {annButton, 1, 4},
    };
    for (const SCase& each : cases)
    {
        // No slot kind has the value 9, and it is set anew for each case, so an ID without a slot
        // shows that the caller's value was left alone.
        int kind = 9;
        EXPECT_EQ(each.index, CUnitInventory::GetSlotFromWindowId(each.id, kind)) << each.id;
        EXPECT_EQ(each.kind, kind) << each.id;
    }
    // `hero` and `ann` are locals of this test, so the shared list must let go of them before they
    // end.
    Ashgrave::GetPartyList().Clear();
}

TEST_F(InventoryDragDropTest, DroppingOnTheSlotItCameFromChangesNothing)
{
    Put(Item(3), weapon, "Pipe");
    Put(Slot(2), weapon, "Rifle");
    // 503 is item record 3 and 521 is weapon slot 2, so both sorts of source are tried.
    for (unsigned int id : {503u, 521u})
    {
        EXPECT_FALSE(Drag(id, id)) << id;
        EXPECT_EQ("Pipe", Held(Item(3)));
        EXPECT_EQ("Rifle", Held(Slot(2)));
    }
    // The drag's source pointer is reset even when the drop changed nothing.
    EXPECT_EQ(nullptr, bob.Inventory.dragSourceItem);
}

TEST_F(InventoryDragDropTest, PickingUpNeedsAnItemAnEnabledSlotAndNoDragOrScrappingUnderWay)
{
    // Record 5 is still empty here; the item is put in only afterwards, so that each refusal has
    // one cause.
    Hover(505);
    EXPECT_FALSE(bob.Inventory.PickUpItem()) << "an empty slot";
    Put(Item(5), weapon, "Pipe");
    Hover(505, "InventoryWindow", true);
    EXPECT_FALSE(bob.Inventory.PickUpItem()) << "a disabled slot";
    bob.ScrapMode = true;
    // Enables the button again, so that the refusal below comes from ScrapMode alone.
    Hover(505);
    EXPECT_FALSE(bob.Inventory.PickUpItem()) << "while scrapping";
    bob.ScrapMode = false;
    // The mouse has not moved since the last refusal; only ScrapMode changed.
    ASSERT_TRUE(bob.Inventory.PickUpItem());
    EXPECT_EQ("Pipe", bob.Inventory.dragItem.name);
    // The source is kept as an index into the list, 505 - 500 = 5, not as the window ID.
    EXPECT_EQ(5, bob.Inventory.dragSourceSlot);
    EXPECT_FALSE(bob.Inventory.PickUpItem()) << "a second pick-up while one runs";
}

TEST_F(InventoryDragDropTest, WeaponSlotsTakeOnlyWeaponsAndAWeaponFromASlotOnlyAnEmptyOrWeaponRecord)
{
    struct SCase
    {
        const char* what;
        unsigned int from;
        unsigned int to;
        // What DropItem returns; false goes with both records staying as they were.
        bool dropped;
        const char* slot2;   ///< weapon slot 2 afterwards
        const char* item4;   ///< item record 4 afterwards
    };
    // Window 504 is item record 4 and 521 is weapon slot 2. Dropping on an empty record leaves "-"
    // in the slot, while dropping on a weapon swaps the two.
    const SCase cases[] = {
        {"a medical kit onto a weapon slot", 504, 521, false, "Rifle", "Med kit"},
        {"a slot's weapon onto a medical kit", 521, 504, false, "Rifle", "Med kit"},
        {"a slot's weapon onto an empty record", 521, 504, true, "-", "Rifle"},
        {"a slot's weapon onto a weapon", 521, 504, true, "Pipe", "Rifle"},
        {"a listed weapon onto a weapon slot", 504, 521, true, "Pipe", "Rifle"},
    };
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(each.what);
        // Both records are filled again for each case, because a successful drop has changed them.
        Put(Slot(2), weapon, "Rifle");
        // The words of the label decide what record 4 holds: "empty" is looked for first, then
        // "kit", and otherwise it gets the Pipe. Rewording a label can therefore change the case
        // it tests.
        const std::string target = each.what;
        if (target.find("empty") != std::string::npos)
            Item(4).MakeEmpty();
        else if (target.find("kit") != std::string::npos)
            Put(Item(4), kit, "Med kit");
        else
            Put(Item(4), weapon, "Pipe");
        EXPECT_EQ(each.dropped, Drag(each.from, each.to));
        EXPECT_EQ(each.slot2, Held(Slot(2)));
        EXPECT_EQ(each.item4, Held(Item(4)));
    }
}

TEST_F(InventoryDragDropTest, AWeaponDraggedOutOfItsSlotAndBackIsInTheSlotAgain)
{
    Put(Slot(1), weapon, "Rifle");
    Item(2).MakeEmpty();
    // 520 is weapon slot 1 and 502 is item record 2.
    EXPECT_TRUE(Drag(520, 502));
    EXPECT_EQ("-", Held(Slot(1)));
    EXPECT_EQ("Rifle", Held(Item(2)));
    // The way back drops on a slot the first drag left empty, so an equipped weapon needs no other
    // weapon to swap with.
    EXPECT_TRUE(Drag(502, 520));
    EXPECT_EQ("Rifle", Held(Slot(1)));
    EXPECT_EQ("-", Held(Item(2)));
}

TEST_F(InventoryDragDropTest, ABrokenWeaponIsNotEquippedAndTheHudSaysWhy)
{
    // Durability 0 is what makes the weapon broken.
    Put(Item(7), weapon, "Pipe", 0);
    Put(Slot(1), weapon, "Rifle");
    EXPECT_FALSE(Drag(507, 520));
    EXPECT_EQ("Pipe", Held(Item(7)));
    EXPECT_EQ("Rifle", Held(Slot(1)));
    // Counts exact matches, so other recorded calls do no harm, but a message shown twice would
    // fail.
    EXPECT_EQ(1, std::count(world.calls.begin(), world.calls.end(), "message 11 You may not equip a broken weapon"));
}

TEST_F(InventoryDragDropTest, ATradersGoodsAreBoughtNotTakenWhileALockersSwapWithTheTarget)
{
    Ashgrave::GetPartyList().tradePartner = &partner;
    // The same drag is made twice, and only the Locker value differs.
    for (bool locker : {false, true})
    {
        SCOPED_TRACE(locker ? "locker" : "trader");
        partner.Locker = locker ? 1 : 0;
        // Reset for each round, so the 2 expected below must come from this round's drag.
        partner.Inventory.selectedSlot = -1;
        // Both records are filled again because the locker's round swaps them.
        Put(partner.Inventory.tradeItems[2], weapon, "Axe");
        Put(Item(5), kit, "Med kit");
        // Trade slot 2 is window 578: the first ten run down from 580.
        EXPECT_EQ(locker, Drag(578, 505, "NPCTradeWindow"));
        // Set on the partner and not on Bob, for the locker as well as for the trader.
        EXPECT_EQ(2, partner.Inventory.selectedSlot) << "the purchase acts on the dragged good";
        EXPECT_EQ(locker ? "Axe" : "Med kit", Held(Item(5)));
        EXPECT_EQ(locker ? "Med kit" : "Axe", Held(partner.Inventory.tradeItems[2]));
    }
}

TEST_F(InventoryDragDropTest, DropsOnATradersListStartASaleAndMoveNothing)
{
    Ashgrave::GetPartyList().tradePartner = &partner;
    Put(Item(6), weapon, "Pipe");
    Put(partner.Inventory.tradeItems[0], weapon, "Axe");
    // Window 579 is trade record 1, which is empty. A plain move would have filled it, so its
    // staying empty shows that the drop only prepared the sale.
    EXPECT_FALSE(Drag(506, 579, "InventoryWindow", "NPCTradeWindow"));
    // For a sale the selection is set on the seller, Bob; for a purchase it is set on the partner.
    EXPECT_EQ(6, bob.Inventory.selectedSlot) << "the sale acts on the dragged record";
    EXPECT_EQ("Pipe", Held(Item(6)));
    EXPECT_EQ("-", Held(partner.Inventory.tradeItems[1]));
}

TEST_F(InventoryDragDropTest, PartyButtonsTakeThePartysOwnItemsButNotTheTradersGoods)
{
    Put(Item(2), weapon, "Pipe");
    Put(Slot(3), weapon, "Rifle");
    Put(partner.Inventory.tradeItems[0], weapon, "Axe");
    // Bob is the only member, so the first party button, window 3000, stands for him.
    Ashgrave::GetPartyList().members = {&bob};
    Ashgrave::GetPartyList().tradePartner = &partner;

    EXPECT_FALSE(Drag(580, 3000, "NPCTradeWindow", "Inventory"));
    // Still unset after the refused drop, so the 2 below can only come from the next drag.
    EXPECT_EQ(-1, bob.Inventory.selectedSlot) << "no transfer is prepared";
    EXPECT_EQ("Axe", Held(partner.Inventory.tradeItems[0]));

    // The drop succeeds once the transfer is prepared: the selection names the record, and
    // TransferFromEquipment tells the item list from the weapon slots.
    EXPECT_TRUE(Drag(502, 3000, "InventoryWindow", "Inventory"));
    EXPECT_EQ(2, bob.Inventory.selectedSlot);
    EXPECT_FALSE(bob.TransferFromEquipment);
    EXPECT_TRUE(Drag(522, 3000, "InventoryWindow", "Inventory"));
    EXPECT_TRUE(bob.TransferFromEquipment);
    // The equipment selection is a slot number from 1, so window 522 gives 3, while selectedSlot
    // above is an index from 0.
    EXPECT_EQ(3, bob.Inventory.lastSelectedEquipSlot);
}

TEST_F(InventoryDragDropTest, TheDraggedIconIsCentredOnTheMouse)
{
    // The slot windows are shared by the inventories, so any left from earlier are released before
    // this test sets its own.
    CUnitInventory::ReleaseSharedSlotWindows();
    for (const char* name : {"DragButton", "DragImage", "DragRank", "DragMark"})
        gui.Make("TaharezLook/StaticImage", name);
    CInventoryItem& drag = bob.Inventory.dragItem;
    drag.slotWindow = gui.WindowGet("DragButton");
    drag.imageWindow = gui.WindowGet("DragImage");
    drag.rankWindow = gui.WindowGet("DragRank");
    drag.enhancementWindow = gui.WindowGet("DragMark");
    // Half of 80 by 100 is 40 by 50, so with the mouse at (300, 400) the image's corner goes to
    // (260, 350).
    gui.Record("DragButton").width = 80.0f;
    gui.Record("DragButton").height = 100.0f;
    // Hidden beforehand, so the last check proves that the move shows the button.
    gui.Record("DragButton").visible = false;
    gui.cursor = TorvaneMath::CVector2(300.0f, 400.0f);

    // No pick-up comes first; the call works from the windows set on dragItem.
    bob.Inventory.MoveDraggedIcon();
    EXPECT_FLOAT_EQ(260.0f, gui.Record("DragImage").x);
    EXPECT_FLOAT_EQ(350.0f, gui.Record("DragImage").y);
    // The rank sits 45 right of and 45 below the image's corner: 260 + 45 = 305 and 350 + 45 =
    // 395.
    EXPECT_FLOAT_EQ(305.0f, gui.Record("DragRank").x);
    EXPECT_FLOAT_EQ(395.0f, gui.Record("DragRank").y);
    // The mark is moved in by 10 both ways, from (260, 350) to (270, 360).
    EXPECT_FLOAT_EQ(270.0f, gui.Record("DragMark").x);
    EXPECT_FLOAT_EQ(360.0f, gui.Record("DragMark").y);
    EXPECT_TRUE(gui.Record("DragButton").visible);
}

/// The letter window's three windows on the recording GUI, a project folder
/// with a letter, and the party member holding letter items.
class InventoryLettersTest : public InventoryDragDropTest
{
protected:
    void SetUp() override
    {
        // Runs first, as it hands out the GUI and sets up the party that the rest relies on.
        InventoryDragDropTest::SetUp();
        for (const char* name : {"InvLetter", "InvLetterTitle", "InvLetterInfo"})
            gui.Make("TaharezLook/StaticText", name);
        // Starts hidden, so a visible window later means that a call opened it.
        gui.Record("InvLetter").visible = false;
        // A height the tests expect to find unchanged after the title is centred.
        gui.Record("InvLetterTitle").y = 32.0f;
        gui.font = &font;
        // The program's folder is "Bin" while the letters lie beside it under "Common/Letters", so
        // the path is worked out from the folder above "Bin".
        place.folder = project.path + "/Bin";
        std::filesystem::create_directories(project.path + "/Common/Letters");
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // letter is read.
        std::ofstream(project.path + "/Common/Letters/Orders.jrn") << "Hold the gate.";
        // Lies one folder above the letters, just where the name "../Secret" would lead. Because
        // the file exists, an empty body shows that the name was refused, not that nothing was
        // found.
        std::ofstream(project.path + "/Common/Secret.jrn") << "Not a letter.";
    }
    /// Selects a letter item whose template has that name and the alias "Orders".
    void SelectLetter(const std::string& name)
    {
        Ashgrave::CRPGItemsTemplate* letter = game.templates.GetOrCreateItemsTemplate(name);
        // The template's name picks the file and the alias gives the title, so the title stays
        // "Orders" whatever file is asked for.
        letter->SetPropertyValue("Alias", "Orders");
        CInventoryItem& record = Item(4);
        record.itemTemplate = letter;
        record.type = Ashgrave::kItemLetter;
        // ReadLetter works on the selected record, so the selection is part of the arrangement.
        bob.Inventory.selectedSlot = 4;
    }

    TestSupport::CScratchFolder project;
    GameFaceFakes::CHandedPlace place;
    ScreenFakes::CFakeFont font;
    // Declared before `handed`, which is built on it.
    InventoryActionsFixture::CRecordingNeighbours neighbours;
    InventoryActionsFixture::CHandedNeighbours handed{neighbours};
};

TEST_F(InventoryLettersTest, ALetterShowsItsFilesTextAndAMissingOrEscapingOneShowsAnEmptyBody)
{
    struct SCase
    {
        const char* name;
        const char* body;
    };
    const SCase cases[] = {
        {"Orders", "Hold the gate."},
        {"Lost", ""},
        {"../Secret", ""},
        {"..", ""},
    };
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(each.name);
        // Hidden again for each case, as the previous letter left it open.
        gui.Record("InvLetter").visible = false;
        SelectLetter(each.name);
        bob.Inventory.ReadLetter();
        // Take also empties the notes, which is why each round sees exactly one entry.
        EXPECT_EQ("hide popups", neighbours.Take());
        EXPECT_TRUE(gui.Record("InvLetter").visible);
        // The colour tag comes before the body even when the body is empty.
        EXPECT_EQ(std::string("[colour='FF000000']") + each.body, gui.Record("InvLetterInfo").text);
        EXPECT_EQ("[colour='FF000000']Orders", gui.Record("InvLetterTitle").text);
        // Centred on 250: "Orders" is 60 pixels wide in the fake font.
        EXPECT_FLOAT_EQ(220.0f, gui.Record("InvLetterTitle").x);
        // Centring changes x only: 250 - 60 / 2 = 220, while y keeps the 32 from SetUp.
        EXPECT_FLOAT_EQ(32.0f, gui.Record("InvLetterTitle").y);
        EXPECT_EQ("WordWrapLeftAligned", gui.Record("InvLetterInfo").properties["HorzFormatting"]);
    }
    bob.Inventory.CloseLetter();
    EXPECT_FALSE(gui.Record("InvLetter").visible);
}

TEST_F(InventoryLettersTest, TheJournalKeepsEachLetterReadOnceAmongItsBooks)
{
    Ashgrave::CJournalManager journal;
    // Makes this local journal the one that reading a letter reaches.
    Ashgrave::CHandedFace<Ashgrave::CJournalManager> handedJournal(journal);
    SelectLetter("Orders");
    bob.Inventory.ReadLetter();
    // The second reading must find the letter already among the books and add nothing.
    bob.Inventory.ReadLetter();
    const auto& books = journal.GetEntries(Ashgrave::CJournalManager::kBookPage);
    ASSERT_EQ(1u, books.size());
    EXPECT_EQ("Orders", books[0]->title);
    EXPECT_EQ("Hold the gate.", books[0]->text);
    // The journal is on its book page after the reading.
    EXPECT_EQ(Ashgrave::CJournalManager::kBookPage, journal.GetCurrentPage());
}

TEST_F(InventoryLettersTest, OnlyASelectedLetterOpensTheWindow)
{
    SelectLetter("Orders");
    // The letter's template stays and only the record's type changes, so it is the type that
    // decides.
    Item(4).type = Ashgrave::kItemWeapon;
    bob.Inventory.ReadLetter();
    // The list has 15 records, 0 to 14, so 15 is the first index past its end.
    bob.Inventory.selectedSlot = 15;
    bob.Inventory.ReadLetter();
    EXPECT_FALSE(gui.Record("InvLetter").visible);
    EXPECT_EQ("hide popups, hide popups", neighbours.Take()) << "the popups close in any case";
}

TEST_F(InventoryLettersTest, TheInventoryScreenReachesTheSelectedMembersDragAndLetters)
{
    Ashgrave::IInventoryScreenGame& screen = Ashgrave::InventoryScreenGame();
    // The screen is given no unit; it finds the member through the list and its selectedIndex, so
    // both must be set before the calls.
    Ashgrave::GetPartyList().members = {&bob};
    Ashgrave::GetPartyList().selectedIndex = 0;
    Put(Item(5), weapon, "Pipe");
    Hover(505);
    screen.PickForDrag();
    EXPECT_TRUE(screen.IsDragging());
    Hover(506);
    // Record 6 is empty, so the drop moves the Pipe there.
    EXPECT_TRUE(screen.DropDragged());
    EXPECT_FALSE(screen.IsDragging());
    EXPECT_EQ("Pipe", Held(Item(6)));

    SelectLetter("Orders");
    screen.ShowLetter();
    EXPECT_TRUE(gui.Record("InvLetter").visible);
    screen.HideLetter();
    EXPECT_FALSE(gui.Record("InvLetter").visible);
    screen.ReadLetterItem();
    EXPECT_EQ("[colour='FF000000']Hold the gate.", gui.Record("InvLetterInfo").text);
    // The notes were not taken before, so these two entries cover the whole test, the drag
    // included.
    EXPECT_EQ("hide popups, hide popups", neighbours.Take());
}

}
