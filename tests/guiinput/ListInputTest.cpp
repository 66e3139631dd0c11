// Real input on the list windows of the engine's GUI: xdotool clicks an item
// of a list box, opens a combo box and picks an item of its drop list, and
// clicks a header segment of a multi-column list to flip its sorting. The
// lists are made and filled through the GUI API object; where an item stands
// on the screen is worked out from CEGUI's own list geometry and checked
// against CEGUI's hit test, so that a click lands on the item meant. Events
// arrive through that object's subscriptions at the engine's receiver, with
// the kind's starting id as ID and the window's ID number as Data.
#include <gtest/gtest.h>
#include "tests/support/GuiInputScene.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/ProcessWatchdog.h"

#include "graphics/gui/GuiAPIInterface.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"

#include <TorvaneApi/GUICombobox.h>
#include <TorvaneApi/GUIEditboxes.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/GUIMultiColumnLists.h>

#include <CEGUI/CEGUI.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace
{

using TestSupport::CTracingReceiver;
using TestSupport::WaitFor;

constexpr std::chrono::seconds listHangLimit(180);

/// The middle of a list item's row on the screen, in whole pixels: the rows
/// stack from the top of the list's render area (which CEGUI gives in the
/// list's own pixels), less the vertical scroll. Under the render lock.
CEGUI::Vector2f ItemMiddle(const CEGUI::Listbox& list, std::size_t index)
{
    const CEGUI::Rectf area = list.getListRenderArea();
    const CEGUI::Vector2f origin = list.getUnclippedOuterRect().get().d_min;
    float top = area.top() - list.getVertScrollbar()->getScrollPosition();
    for (std::size_t i = 0; i < index; ++i)
        top += list.getListboxItemFromIndex(i)->getPixelSize().d_height;
    const float height = list.getListboxItemFromIndex(index)->getPixelSize().d_height;
    return CEGUI::Vector2f(float(int(origin.d_x + area.left() + area.getWidth() / 2)),
                           float(int(origin.d_y + top + height / 2)));
}

class ListInputTest : public TestSupport::CGuiInputTest
{
protected:
    /// Where to click item `index` of a list; fails unless CEGUI's hit tests
    /// put that very item, in that very list, under the point.
    CEGUI::Vector2f ItemPoint(CEGUI::Listbox* list, std::size_t index)
    {
        CEGUI::Vector2f at;
        Locked([&] {
            at = ItemMiddle(*list, index);
            EXPECT_EQ(list->getListboxItemFromIndex(index), list->getItemAtPoint(at));
            EXPECT_EQ(list, TorvaneApi::CeguiWindowOf(sheet)->getTargetChildAtPosition(at));
        });
        return at;
    }
};

TEST_F(ListInputTest, AClickOnAListBoxItemSelectsItAndTellsTheSelectionChangeOnce)
{
    TestSupport::ProcessWatchdog watchdog("list input test", listHangLimit);
    TestSupport::CLockedJournal trace;
    CTracingReceiver receiver(trace);
    TorvaneApi::IGUIListbox* list = nullptr;
    TorvaneApi::IGUIListboxItem* beta = nullptr;
    CEGUI::Listbox* cegui = nullptr;
    OnGraphicsThread([&] {
        list = Add<TorvaneApi::IGUIListbox>("TaharezLook/Listbox", "List", 20, 20, 200, 150, 61);
        ASSERT_NE(nullptr, list);
        list->AddItem("alpha", 1);
        beta = list->AddItem("beta", 2);
        list->AddItem("gamma", 3);
        cegui = dynamic_cast<CEGUI::Listbox*>(TorvaneApi::CeguiWindowOf(list));
        facade->SubscribeWindowToSelectionChangedListBoxEvent(list, &receiver);
    });
    ASSERT_NE(nullptr, cegui);
    EXPECT_EQ(0u, Reading<unsigned int>([&] { return list->GetSelectedCount(); }));

    // The second item, so that a fault in placing rows below the first shows.
    const CEGUI::Vector2f at = ItemPoint(cegui, 1);
    ASSERT_FALSE(HasFailure());
    ClickAt(at);
    EXPECT_EQ(std::vector<std::string>{"152 61"}, Settled(trace, 1)) << log.Text();
    EXPECT_TRUE(Reading<bool>([&] { return beta->IsSelected(); }));
    EXPECT_TRUE(Reading<bool>([&] { return cegui->getListboxItemFromIndex(1)->isSelected(); }));
    EXPECT_EQ(1u, Reading<unsigned int>([&] { return list->GetSelectedCount(); }));
    // The selection hands out the wrapper the list made for the item.
    EXPECT_EQ(beta, Reading<TorvaneApi::IGUIListboxItem*>([&] { return list->GetFirstSelectedItem(); }));
}

TEST_F(ListInputTest, PickingAnItemOfAnOpenedComboBoxAcceptsItOnceAndPutsItsTextInTheEditBox)
{
    TestSupport::ProcessWatchdog watchdog("list input test", listHangLimit);
    TestSupport::CLockedJournal trace;
    CTracingReceiver receiver(trace);
    TorvaneApi::IGUICombobox* combo = nullptr;
    CEGUI::Combobox* cegui = nullptr;
    OnGraphicsThread([&] {
        // TaharezLook's combo box lays its drop list out below the edit box,
        // inside the combo box's own area: the height is the list's room.
        combo = Add<TorvaneApi::IGUICombobox>("TaharezLook/Combobox", "Combo", 20, 20, 200, 160, 62);
        ASSERT_NE(nullptr, combo);
        combo->AddItem("red", 1);
        combo->AddItem("green", 2);
        combo->AddItem("blue", 3);
        cegui = dynamic_cast<CEGUI::Combobox*>(TorvaneApi::CeguiWindowOf(combo));
        facade->SubscribeWindowToSelectionAcceptedComboBoxEvent(combo, &receiver);
    });
    ASSERT_NE(nullptr, cegui);
    ASSERT_FALSE(Reading<bool>([&] { return combo->IsDropDownListVisible(); }));

    Click(cegui->getPushButton());
    ASSERT_TRUE(WaitFor([&] { return Reading<bool>([&] { return combo->IsDropDownListVisible(); }); },
                        TestSupport::kWaitLimit))
        << "the drop button opened no list" << log.Text();
    // Opening accepts nothing.
    EXPECT_TRUE(trace.Entries().empty()) << ::testing::PrintToString(trace.Entries());

    const CEGUI::Vector2f at = ItemPoint(cegui->getDropList(), 2);
    ASSERT_FALSE(HasFailure());
    ClickAt(at);
    EXPECT_EQ(std::vector<std::string>{"49 62"}, Settled(trace, 1)) << log.Text();
    EXPECT_EQ("blue", Reading<std::string>([&] { return std::string(cegui->getEditbox()->getText().c_str()); }));
    EXPECT_EQ("blue", Reading<std::string>([&] { return combo->GetEditbox()->GetText(); }));
    TorvaneApi::IGUIListboxItem* selected = Reading<TorvaneApi::IGUIListboxItem*>([&] { return combo->GetSelectedItem(); });
    ASSERT_NE(nullptr, selected);
    EXPECT_EQ("blue", Reading<std::string>([&] { return selected->GetText(); }));
    // Accepting closes the list.
    EXPECT_TRUE(WaitFor([&] { return !Reading<bool>([&] { return combo->IsDropDownListVisible(); }); },
                        TestSupport::kWaitLimit));
}

TEST_F(ListInputTest, ClicksOnTheSortColumnsHeaderSegmentFlipTheSortDirectionAndReorderTheRows)
{
    TestSupport::ProcessWatchdog watchdog("list input test", listHangLimit);
    TorvaneApi::IGUIMultiColumnList* list = nullptr;
    CEGUI::Window* segment = nullptr;
    OnGraphicsThread([&] {
        list = Add<TorvaneApi::IGUIMultiColumnList>("TaharezLook/MultiColumnList", "Grid", 20, 20, 240, 180, 63);
        ASSERT_NE(nullptr, list);
        list->AddColumn("Name", 10, 0.5f);
        list->AddColumn("Size", 20, 0.4f);
        const char* names[] = {"cherry", "apple", "banana"};
        const char* sizes[] = {"3", "1", "2"};
        for (unsigned int i = 0; i < 3; ++i)
        {
            const unsigned int row = list->AddRow(names[i], 100 + i, 10, i + 1);
            list->SetItem(sizes[i], 200 + i, 20u, row);
        }
        list->SetUserSortControlEnabled(true);
        list->SetSortColumn(0);
        list->SetSortDirection(0);
        segment = &static_cast<CEGUI::MultiColumnList*>(TorvaneApi::CeguiWindowOf(list))
                       ->getListHeader()
                       ->getSegmentFromColumn(0);
    });
    ASSERT_NE(nullptr, segment);
    // The rows in display order, each as "<name> <size>": a sort that moved
    // only the sort column's cells would split the pairs.
    const auto rows = [&] {
        return Reading<std::vector<std::string>>([&] {
            std::vector<std::string> shown;
            for (short row = 0; row < short(list->GetRowCount()); ++row)
                shown.push_back(list->GetItemAtGridReference(row, 0)->GetText() + " " +
                                list->GetItemAtGridReference(row, 1)->GetText());
            return shown;
        });
    };
    const auto direction = [&] { return Reading<int>([&] { return list->GetSortDirection(); }); };
    const std::vector<std::string> ascending = {"apple 1", "banana 2", "cherry 3"};
    const std::vector<std::string> descending = {"cherry 3", "banana 2", "apple 1"};
    ASSERT_EQ(0, direction());
    ASSERT_EQ(ascending, rows());
    const CEGUI::Vector2f middle = MiddleOf(segment);
    ASSERT_EQ(segment, Reading<CEGUI::Window*>([&] {
                  return TorvaneApi::CeguiWindowOf(sheet)->getTargetChildAtPosition(middle, true);
              }));

    const struct
    {
        int direction;
        const std::vector<std::string>& rows;
    } clicks[] = {{1, descending}, {0, ascending}};
    for (const auto& click : clicks)
    {
        SCOPED_TRACE(click.direction);
        const int before = direction();
        Click(segment);
        ASSERT_TRUE(WaitFor([&] { return direction() != before; }, TestSupport::kWaitLimit))
            << "the click left the sort direction at " << before << log.Text();
        EXPECT_EQ(click.direction, direction());
        EXPECT_EQ(click.rows, rows());
        // The list still sorts by the clicked column.
        EXPECT_EQ(0u, Reading<unsigned int>([&] { return list->GetSortColumn(); }));
        // A double click is no click to a segment.
        WaitPastDoubleClick();
    }
}

}
