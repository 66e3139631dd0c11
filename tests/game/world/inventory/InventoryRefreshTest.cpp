// The inventory window rebuilt from a party member: the slot counts and
// overlays, the bare-hands tooltip of an empty weapon slot, the supplies,
// the name, the popups and trade panel put away, the auto-equip box, the
// encumbrance bar, and a window left alone while scrapping.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/world/inventory/InventoryFixture.h"
#include "tests/game/support/MenuSectionFakes.h"
#include "tests/game/support/ScreenGuiFakes.h"

#include "game/base/text/TextFunctions.h"
#include "game/world/units/party/TeammateUnit.h"

#include <string>

namespace InventoryRefreshTests
{

using InventoryFixture::CInventoryItem;
using InventoryFixture::CItemStats;

// Runs the real refresh code against a fake GUI that keeps each window's text, picture, tooltip
// and state as a record to read back. A test first makes the windows and binds them to inventory
// records, then fills the inventory, calls the refresh and looks the windows up by name. The items
// shown belong to a separate teammate, while the serum comes from the player. The encumbrance test
// works on the fixture's own inventory, which the player owns.
class InventoryRefreshTest : public InventoryFixture::CInventoryTest
{
public:
    void SetUp() override
    {
        CInventoryTest::SetUp();
        // Has to be in place before any refresh, which reaches the windows through these handed
        // interfaces.
        apis.gui = &gui;
        gui.font = &font;
        Template("Stone", 4, {{"Stackable", "1"}, {"Weight", "0.5"}, {"Inventory_pic", "Stone"}});
        // An empty weapon slot describes the bare hands from this template, which the window test
        // looks for as "Unarmed".
        Template("Fists", 1, {{"Subtype", "21"}, {"Related_skill", "102"}, {"Attack_speed", "0.8"}});
    }
    MenuFakes::CWindowRecord& W(const std::string& name) { return gui.Record(name); }
    /// Binds a record to a button and overlays of that name.
    void Bind(CInventoryItem& item, const std::string& name)
    {
        // The refresh writes through these pointers and the tests read the same windows by name,
        // so the suffixes used here have to match those in the checks.
        item.slotWindow = gui.Make("TaharezLook/Button", name);
        item.imageWindow = gui.Make("TaharezLook/StaticImage", name + "Image");
        item.rankWindow = gui.Make("TaharezLook/StaticImage", name + "Rank");
        item.enhancementWindow = gui.Make("TaharezLook/StaticImage", name + "Enhancement");
        item.selectionWindow = gui.Make("TaharezLook/StaticImage", name + "Selection");
    }

    MenuFakes::CMenuGUI gui;
    ScreenFakes::CFakeFont font;
    // Declared last and so destroyed first, while the GUI it points to still exists.
    GameFaceFakes::CHandedApis apis;
};

TEST_F(InventoryRefreshTest, TheEncumbranceBarFillsByTheLoadAndTurnsRedPastTheLimit)
{
    gui.Make("TaharezLook/ProgressBar", "Encumbrance_ProgressBar");
    // The limit is written to this attribute's maximum, and the update leaves the computed load in
    // its current value.
    Ashgrave::CRPGAttribute& encumbrance = *player.RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_ENCUMBRANCE);
    struct SRow
    {
        int stones;      ///< in one stack
        bool weapon;     ///< a 4.5 rifle in a weapon slot
        float limit;
        float progress;
        const char* look;
    };
    // 102 stones weigh 51, and with the rifle 55.5 of 50, so the bar stops at 1.0 and changes its
    // look. 50 stones weigh 25, half the limit. With a limit of 0 and no load the bar has to read
    // 0 rather than the result of a division by zero.
    const SRow rows[] = {{102, true, 50.0f, 1.0f, "Dedaro/PlayerHUD/HealthProgressBar"},
                         {50, false, 50.0f, 0.5f, "Dedaro/PlayerHUD/StaminaProgressBar"},
                         {0, false, 0.0f, 0.0f, "Dedaro/PlayerHUD/StaminaProgressBar"}};
    Template("Rifle", 1, {{"Weight", "4.5"}});
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.stones);
        // The inventory is shared by all rows, so both the list and the weapon slot are emptied
        // before each.
        for (CInventoryItem& item : inventory.items)
            item.MakeEmpty();
        inventory.GetWeaponSlot(1)->MakeEmpty();
        for (int stone = 0; stone < row.stones; ++stone)
            inventory.AddItem(game.templates.FindItemsTemplate("Stone"), CItemStats(), false);
        if (row.weapon)
            inventory.AddItem(game.templates.FindItemsTemplate("Rifle"), CItemStats(), true);
        encumbrance.maximum = row.limit;
        // The load is summed anew from the records: after the 55.5 of the first row the second
        // must give exactly 25.
        inventory.UpdateEncumbrance();
        const float total = row.stones * 0.5f + (row.weapon ? 4.5f : 0.0f);
        EXPECT_FLOAT_EQ(total, encumbrance.current);
        EXPECT_FLOAT_EQ(row.progress, W("Encumbrance_ProgressBar").progress);
        EXPECT_EQ(row.look, W("Encumbrance_ProgressBar").look);
        // Built with the game's own number formatting, so the check covers the two values and
        // their order, not how they are rounded.
        EXPECT_NE(std::string::npos, W("Encumbrance_ProgressBar").tooltip.find(Ashgrave::FloatToString(total, true) +
                                                                               " / " +
                                                                               Ashgrave::FloatToString(row.limit, true)));
    }
}

TEST_F(InventoryRefreshTest, TheActiveWeaponSlotsPictureStandsOutAndTheOtherTwoAreDimmed)
{
    Ashgrave::CTeammateUnit mate("Bob", nullptr, "TeammateUnit", nullptr);
    for (int slot = 1; slot <= 3; ++slot)
        Bind(*mate.Inventory.GetWeaponSlot(slot), "EqpBtn" + std::to_string(slot));
    // Hidden beforehand to prove that the refresh shows a picture again, even for a slot that is
    // not active.
    W("EqpBtn2Image").visible = false;
    struct SRow
    {
        int active;
        float alphas[3];
    };
    // With 0 no slot is active and all three pictures are dimmed.
    const SRow rows[] = {{1, {1.0f, 0.35f, 0.35f}}, {3, {0.35f, 0.35f, 1.0f}}, {0, {0.35f, 0.35f, 0.35f}}};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.active);
        mate.ActiveWeaponSlot = row.active;
        mate.RefreshWeaponSlotIcons();
        for (int slot = 1; slot <= 3; ++slot)
        {
            const MenuFakes::CWindowRecord& picture = W("EqpBtn" + std::to_string(slot) + "Image");
            // Weapon slots are counted from 1, the expected values from 0.
            EXPECT_FLOAT_EQ(row.alphas[slot - 1], picture.alpha) << slot;
            EXPECT_TRUE(picture.visible) << slot;
        }
    }
}

TEST_F(InventoryRefreshTest, TheWindowShowsTheMembersSlotsSuppliesAndNameAndPutsThePopupsAway)
{
    Ashgrave::CTeammateUnit mate("Bob", nullptr, "TeammateUnit", nullptr);
    mate.DisplayName = "Bob";
    // The windows must exist before the refresh, and a few of them are there only to be seen
    // hidden afterwards.
    for (const char* name : {"InvName", "Equip", "PopupWeapon", "SellItem", "NPCTradeWindow", "InvPlayerSerum",
                             "InvPlayerSerumText", "Ammo1", "Ammo1Text", "Ammo1Text_2", "Ammo6Text", "InvFlares"})
        gui.Make("DefaultWindow", name);
    gui.Make("TaharezLook/Checkbox", "AutoEquipBtn");
    W("InvName").y = 40.0f;
    // The width decides the label's place: centred on 300 it starts at 300 - 300 / 2 = 150. The
    // height of 40 must stay as it is.
    W("InvName").width = 300.0f;
    // Old text shows that the refresh clears the field and does not just leave it empty.
    W("InvFlares").text = "old";
    CInventoryItem* const slots[] = {&mate.Inventory.items[0], &mate.Inventory.items[1], &mate.Inventory.items[2],
                                     &mate.Inventory.items[3], &mate.Inventory.items[4]};
    // One, two and three digits, and a single piece. The fifth slot gets nothing and stands for an
    // empty record.
    const int counts[] = {1, 7, 42, 250};
    for (int index = 0; index < 5; ++index)
        Bind(*slots[index], "InvBtn" + std::to_string(index + 1));
    Bind(*mate.Inventory.GetWeaponSlot(1), "EqpBtn1");
    for (int index = 0; index < 4; ++index)
        for (int piece = 0; piece < counts[index]; ++piece)
        {
            // One stack per record: a name of its own each.
            const std::string name = "Stone" + std::to_string(index);
            // Called again for each piece, but a name that is already there gives back the same
            // template, so the pieces share a stack.
            Template(name, 4, {{"Stackable", "1"}, {"Inventory_pic", "Stone"}});
            mate.Inventory.AddItem(game.templates.FindItemsTemplate(name), CItemStats(), false);
        }
    // These two marks each switch on one overlay: the enchantment on the second button, the
    // selection frame on the third.
    slots[1]->stats.enchantDamage = 2.0f;
    slots[2]->stats.spareValue = 1;
    // Copied before the refresh. The tooltip gains a sell price, which must not end up in the
    // record's own description.
    const std::string stored = slots[0]->description;
    // Stores are counted from 0 and their windows from 1, so store 0 shows in Ammo1 and store 5 in
    // Ammo6.
    Ashgrave::CUnitAmmunition::SStore& pistol = *mate.Ammunition.GetStore(0);
    pistol.count = 30;
    pistol.maximum = 100;
    pistol.bonus = 20;
    mate.Ammunition.GetStore(5)->count = 5;
    // Set on the player and not on the teammate, since the window shows the player's serum.
    player.RpgRecord.serum = 12.5f;
    mate.Inventory.autoEquip = true;

    mate.RefreshInventoryWindow();

    // Counts are padded with spaces to eight characters, so they line up at the right. A single
    // piece shows no number.
    const char* const texts[] = {"", "       7", "      42", "     250", ""};
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(texts[index], W("InvBtn" + std::to_string(index + 1)).text) << index;
    EXPECT_EQ("set:Dedaro_Inventory image:Stone", W("InvBtn1Image").properties.at("Image"));
    EXPECT_EQ("FFCE9A63", W("InvBtn1").properties.at("HoverTextColour"));
    EXPECT_NE(std::string::npos, W("InvBtn1").tooltip.find("Sell price: "));
    EXPECT_EQ(stored, slots[0]->description) << "the stored record keeps its text";
    EXPECT_EQ("set:Dedaro_PlayerHUD image:EnhanceAmmo", W("InvBtn2Enhancement").properties.at("Image"));
    EXPECT_EQ("set:TaharezLook image:Empty", W("InvBtn1Enhancement").properties.at("Image"));
    EXPECT_EQ("set:Dedaro_Windows image:BlueSelection", W("InvBtn3Selection").properties.at("Image"));
    EXPECT_EQ("Empty", W("InvBtn5").tooltip);
    EXPECT_EQ("set:Dedaro_Inventory image:Nothing", W("InvBtn5Image").properties.at("Image"));
    EXPECT_NE(std::string::npos, W("EqpBtn1").tooltip.find("Unarmed")) << "an empty weapon slot shows the fists";

    EXPECT_EQ("030/", W("Ammo1Text").text);
    // The upper figure includes the bonus: 100 + 20.
    EXPECT_EQ("120", W("Ammo1Text_2").text);
    EXPECT_EQ("05/", W("Ammo6Text").text);
    EXPECT_EQ("FFFFFFFF", W("Ammo1Text").properties.at("NormalTextColour"));
    EXPECT_NE(std::string::npos, W("Ammo1").tooltip.find("Pistol bullets: [font='Journal-16Bold'][colour='FF004080']30 / 120"));
    EXPECT_EQ("", W("InvFlares").text);

    EXPECT_EQ("Bob", W("InvName").text);
    EXPECT_FLOAT_EQ(150.0f, W("InvName").x) << "the label centred on 300, wherever its text ends";
    EXPECT_EQ("HorzCentred", W("InvName").properties.at("HorzFormatting")) << "and its text centred in it";
    EXPECT_FLOAT_EQ(40.0f, W("InvName").y);
    EXPECT_EQ("Equip - Bob", W("Equip").text);
    EXPECT_FALSE(W("PopupWeapon").visible);
    EXPECT_FALSE(W("SellItem").visible);
    EXPECT_FALSE(W("NPCTradeWindow").visible) << "no trade partner";
    EXPECT_EQ("12.50", W("InvPlayerSerumText").text);
    auto* autoEquipBox = dynamic_cast<MenuFakes::CMenuCheckbox*>(gui.WindowGet("AutoEquipBtn"));
    EXPECT_TRUE(autoEquipBox->selected);
    // The box's report of that change comes through the game's queue, after
    // the refresh: the guard waits for it. A box already showing the flag
    // reports nothing and raises no guard that would swallow a real click.
    EXPECT_TRUE(mate.Inventory.autoEquipSyncing);
    // Lowered by hand, as the box's report does not arrive within this test. The second refresh
    // then finds the box already ticked and must leave the guard down.
    mate.Inventory.autoEquipSyncing = false;
    mate.RefreshInventoryWindow();
    EXPECT_FALSE(mate.Inventory.autoEquipSyncing);

    // While scrapping the window keeps what it shows.
    mate.ScrapMode = true;
    // A new name makes a refresh visible: had the window been rebuilt, it would read "Robert".
    mate.DisplayName = "Robert";
    mate.RefreshInventoryWindow();
    EXPECT_EQ("Bob", W("InvName").text);
}

}
