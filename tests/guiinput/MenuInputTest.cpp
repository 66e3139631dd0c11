// Real input on a menu bar: a click on a bar item opens its popup menu, a
// click on an item of the popup tells that item's subscriber once.
#include <gtest/gtest.h>
#include "tests/support/GuiInputScene.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/ProcessWatchdog.h"

#include <TorvaneApi/GUIMenus.h>

#include <CEGUI/CEGUI.h>

#include <chrono>
#include <string>
#include <vector>

namespace
{

using TestSupport::CTracingReceiver;
using TestSupport::WaitFor;

constexpr std::chrono::seconds menuHangLimit(180);

class MenuInputTest : public TestSupport::CGuiInputTest
{
};

TEST_F(MenuInputTest, AClickOnABarItemOpensItsPopupAndAClickOnAPopupItemTellsItOnce)
{
    TestSupport::ProcessWatchdog watchdog("menu input test", menuHangLimit);
    TestSupport::CLockedJournal trace;
    CTracingReceiver receiver(trace);
    TorvaneApi::IGUIMenuItem* file = nullptr;
    TorvaneApi::IGUIMenuItem* open = nullptr;
    TorvaneApi::IGUIPopupMenu* popup = nullptr;
    OnGraphicsThread([&] {
        auto* bar = Add<TorvaneApi::IGUIMenu>("TaharezLook/Menubar", "Bar", 0, 0, 320, 28, 20);
        ASSERT_NE(nullptr, bar);
        file = bar->AddItem("File");   // the item's window name; its text comes apart
        ASSERT_NE(nullptr, file);
        file->SetText("File");
        TorvaneApi::IGUIWindow* made = facade->WindowAdd("TaharezLook/PopupMenu", "FilePopup", "");
        popup = dynamic_cast<TorvaneApi::IGUIPopupMenu*>(made);
        ASSERT_NE(nullptr, popup);
        file->SetPopupMenu(popup);
        open = popup->AddItem("Open");
        ASSERT_NE(nullptr, open);
        open->SetText("Open");
        TorvaneApi::CeguiWindowOf(open)->setID(21);
        facade->SubscribeWindowToClickedMenuItemEvent(open, &receiver);
    });
    ASSERT_NE(nullptr, open);
    CEGUI::Window* fileWindow = TorvaneApi::CeguiWindowOf(file);
    CEGUI::Window* openWindow = TorvaneApi::CeguiWindowOf(open);
    // Layout finishes on the graphics thread; wait for the bar item to have an area.
    ASSERT_TRUE(WaitFor([&] {
        return Reading<bool>([&] { return fileWindow->getUnclippedOuterRect().get().getWidth() > 4; });
    }, TestSupport::kWaitLimit));

    Click(fileWindow);
    ASSERT_TRUE(WaitFor([&] {
        return Reading<bool>([&] {
            return popup->IsPopupMenuOpen() && openWindow->isEffectiveVisible() &&
                   openWindow->getUnclippedOuterRect().get().getWidth() > 4;
        });
    }, TestSupport::kWaitLimit)) << log.Text();
    EXPECT_TRUE(trace.Entries().empty());

    Click(openWindow);
    EXPECT_EQ(std::vector<std::string>{"169 21"}, Settled(trace, 1)) << log.Text();
}

}
