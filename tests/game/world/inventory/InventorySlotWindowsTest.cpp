// The inventory records bound to the sample layout's slot windows: the
// overlays made once and shared, their places over the buttons, the drag
// overlays, the styled titles, and the editor's records without overlays.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/MenuSectionFakes.h"
#include "tests/support/BuildTree.h"

#include "game/world/inventory/UnitInventory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace
{

using Ashgrave::CUnitInventory;
using MenuFakes::CWindowRecord;

// Each test loads the sample layouts into a recording GUI, builds inventories against it and reads
// the windows' positions and properties back from the records. The GUI has to be handed to the
// apis before an inventory is built, because the constructor looks up the buttons and makes the
// overlays. Those overlays are shared by all inventories through static state, so they are
// released both before and after a test and none outlives the GUI that made it.
class InventorySlotWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CUnitInventory::ReleaseSharedSlotWindows();
        gui.LoadLayouts(TestSupport::SampleFolder() + "/Media/GUI");
        apis.gui = &gui;
    }
    // This runs before the fixture's members are destroyed, so the overlays are released while
    // their GUI still exists.
    void TearDown() override { CUnitInventory::ReleaseSharedSlotWindows(); }

    /// How many windows the GUI named itself.
    long MadeWindows() const
    {
        return std::count_if(gui.journal.begin(), gui.journal.end(),
                             [](const std::string& line) {
                                 // Searching with rfind from position 0 matches only at the start
                                 // of the line, so this counts the journal's additions of windows
                                 // with a generated name.
                                 return line.rfind("__Auto", 0) == 0 && line.find(" WindowAdd") != std::string::npos;
                             });
    }
    CWindowRecord& Of(TorvaneApi::IGUIWindow* window)
    {
        // The cast to a reference throws std::bad_cast for a window of another class, so a wrong
        // window fails the test at once.
        return dynamic_cast<MenuFakes::CMenuWindow&>(*window).record;
    }

    MenuFakes::CMenuGUI gui;
    GameFaceFakes::CHandedApis apis;
    GameFaceFakes::CHandedPlace place;
};

TEST_F(InventorySlotWindowsTest, RecordsBindToTheirButtonsAndShareOverlaysMadeOnce)
{
    CWindowRecord& button = gui.Record("InvBtn1");
    // The button is placed before the inventories are built, since the overlays take their
    // positions from it at that moment.
    button.x = 10.0f, button.y = 20.0f, button.width = 100.0f, button.height = 100.0f;

    CUnitInventory first;
    CUnitInventory second;
    // Four overlays for each of the 15 items, 20 trade records and 3 weapon slots, plus 3 for the
    // drag record, make 60 + 80 + 12 + 3 = 155. Two inventories exist by now, so the second has
    // made none of its own.
    EXPECT_EQ(15 * 4 + 20 * 4 + 3 * 4 + 3, MadeWindows());

    // The layout numbers its buttons from 1 and the arrays count from 0, so button 15 belongs to
    // items[14].
    EXPECT_EQ(gui.WindowGet("InvBtn15"), first.items[14].slotWindow);
    EXPECT_EQ(gui.WindowGet("EqpBtn3"), first.weaponSlots[2].slotWindow);
    EXPECT_EQ(gui.WindowGet("NpcTradeBtn20"), second.tradeItems[19].slotWindow);
    EXPECT_EQ(gui.WindowGet("InvBtnDragDrop"), second.dragItem.slotWindow);
    EXPECT_EQ("True", gui.Record("InvBtnDragDrop").properties.at("Mouse_pass_trough"));

    ASSERT_NE(nullptr, first.items[0].imageWindow);
    EXPECT_EQ(first.items[0].imageWindow, second.items[0].imageWindow);
    EXPECT_EQ(first.weaponSlots[0].selectionWindow, second.weaponSlots[0].selectionWindow);
    EXPECT_NE(first.items[0].imageWindow, first.items[1].imageWindow);

    // Over the 100 x 100 button at (10, 20): the picture covers it, the rank
    // badge sits in its lower right, the enhancement mark in its upper left.
    const CWindowRecord& picture = Of(first.items[0].imageWindow);
    EXPECT_EQ(10.0f, picture.x);
    EXPECT_EQ(100.0f, picture.width);
    EXPECT_EQ("set:Dedaro_Inventory image:Nothing", picture.properties.at("Image"));
    // Sharing the button's parent gives both the same origin, which is what lets the positions be
    // compared directly.
    EXPECT_EQ(gui.Record("InvBtn1").parent, picture.parent);
    const CWindowRecord& rank = Of(first.items[0].rankWindow);
    // The badge is offset by (65, 45) from the button's corner at (10, 20). It reaches x = 75 + 27
    // = 102 and y = 65 + 48 = 113, inside the button's far corner at (110, 120).
    EXPECT_EQ(75.0f, rank.x);
    EXPECT_EQ(65.0f, rank.y);
    EXPECT_EQ(27.0f, rank.width);
    EXPECT_EQ(48.0f, rank.height);
    const CWindowRecord& enhancement = Of(first.items[0].enhancementWindow);
    EXPECT_EQ(20.0f, enhancement.x);
    EXPECT_EQ(30.0f, enhancement.y);
    EXPECT_EQ(25.0f, enhancement.width);
    EXPECT_TRUE(Of(first.items[0].selectionWindow).visible);
    // The pictures leave the clicks and drags to the button under them.
    for (TorvaneApi::IGUIWindow* overlay : {first.items[0].imageWindow, first.items[0].rankWindow,
                                            first.items[0].enhancementWindow, first.items[0].selectionWindow})
        EXPECT_EQ("True", Of(overlay).properties.at("Mouse_pass_trough"));

    // The drag overlays: hidden, half transparent, above everything.
    const CWindowRecord& drag = Of(first.dragItem.imageWindow);
    EXPECT_FALSE(drag.visible);
    EXPECT_EQ(0.5f, drag.alpha);
    EXPECT_EQ("True", drag.properties.at("Always_on_top"));
    EXPECT_EQ(first.dragItem.rankWindow, second.dragItem.rankWindow);

    EXPECT_EQ("FF494137", gui.Record("ActionText").properties.at("TextColours"));
    EXPECT_EQ("False", gui.Record("ActionText").properties.at("BackgroundEnabled"));
}

TEST_F(InventorySlotWindowsTest, InTheEditorOnlyTheDragRecordGetsOverlays)
{
    // The flag must be set before the constructor runs, because that is where the overlays are
    // made or left out.
    place.editor = true;
    CUnitInventory inventory;
    EXPECT_EQ(gui.WindowGet("InvBtn1"), inventory.items[0].slotWindow);
    EXPECT_EQ(nullptr, inventory.items[0].imageWindow);
    EXPECT_EQ(nullptr, inventory.tradeItems[0].rankWindow);
    EXPECT_EQ(nullptr, inventory.weaponSlots[0].selectionWindow);
    EXPECT_NE(nullptr, inventory.dragItem.imageWindow);
    EXPECT_NE(nullptr, inventory.dragItem.enhancementWindow);
}

// A plain TEST, because the fixture's SetUp loads the layouts and this case needs an inventory
// built without them. It therefore does its own releasing at both ends.
TEST(InventorySlotWindowsBeforeLayoutTest, AnInventoryBuiltBeforeTheLayoutLeavesTheOverlaysToALaterOne)
{
    CUnitInventory::ReleaseSharedSlotWindows();
    MenuFakes::CMenuGUI gui;
    GameFaceFakes::CHandedApis apis;
    GameFaceFakes::CHandedPlace place;
    apis.gui = &gui;
    CUnitInventory early;
    EXPECT_EQ(nullptr, early.items[0].slotWindow);
    EXPECT_EQ(nullptr, early.items[0].imageWindow);

    gui.LoadLayouts(TestSupport::SampleFolder() + "/Media/GUI");
    // The failed first attempt must not count as done: the early inventory found no buttons and
    // made no overlays, and this one still makes them.
    CUnitInventory later;
    EXPECT_NE(nullptr, later.items[0].imageWindow);
    CUnitInventory::ReleaseSharedSlotWindows();
}

}
