// Real input on the text and container windows of the engine's GUI: xdotool
// types into an edit box, drags a frame window by its title bar and presses
// its close button, and clicks a tab of a tab control. The windows are made
// through the GUI API object (only their window operations are used here;
// what no wrapper offers, such as adding tabs, is done on CEGUI), and their
// events arrive through that object's subscriptions at the engine's
// receiver, with the kind's starting id as ID and the window's ID number as
// Data.
#include <gtest/gtest.h>
#include "tests/support/GuiInputScene.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/ProcessWatchdog.h"

#include "graphics/gui/GuiAPIInterface.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"

#include <CEGUI/CEGUI.h>

#include <chrono>
#include <string>
#include <vector>

using namespace Prismane;

namespace
{

using TestSupport::CTracingReceiver;
using TestSupport::WaitFor;

constexpr std::chrono::seconds inputHangLimit(180);

class TextAndContainerInputTest : public TestSupport::CGuiInputTest
{
};

TEST_F(TextAndContainerInputTest, TypingAndEditingKeysInAClickedEditBoxLeaveTheTextAndReturnAcceptsItOnce)
{
    TestSupport::ProcessWatchdog watchdog("text and container input test", inputHangLimit);
    TestSupport::CLockedJournal trace;
    CTracingReceiver receiver(trace);
    TorvaneApi::IGUIWindow* box = nullptr;
    CEGUI::Editbox* cegui = nullptr;
    // CEGUI's own view of the keys, to tell a key the listener lost from one
    // the edit box ignored.
    TestSupport::CLockedJournal keys;
    OnGraphicsThread([&] {
        box = Add("TaharezLook/Editbox", "Entry", 20, 20, 200, 32, 12);
        ASSERT_NE(nullptr, box);
        cegui = dynamic_cast<CEGUI::Editbox*>(TorvaneApi::CeguiWindowOf(box));
        ASSERT_NE(nullptr, cegui);
        cegui->subscribeEvent(CEGUI::Window::EventKeyDown, [&keys](const CEGUI::EventArgs& args) {
            keys.Add("down " + std::to_string(int(static_cast<const CEGUI::KeyEventArgs&>(args).scancode)));
            return false;
        });
        facade->SubscribeWindowToTextAcceptEditBoxEvent(box, &receiver);
    });
    ASSERT_NE(nullptr, cegui);

    Click(cegui);
    ASSERT_TRUE(WaitFor([&] { return Reading<bool>([&] { return cegui->hasInputFocus(); }); },
                        TestSupport::kWaitLimit))
        << "the click gave the edit box no input focus" << log.Text();

    // Each step waits for CEGUI to see its keys, so that a lost key shows
    // where it was lost.
    const struct
    {
        const char* keys;
        const char* text;
        std::size_t caret;
    } steps[] = {{"type --delay 50 abc", "abc", 3},
                 {"key Left", "abc", 2},
                 {"key Delete", "ab", 2},
                 {"key BackSpace", "a", 1}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.keys);
        Xdotool(step.keys);
        const bool seen = WaitFor(
            [&] {
                return Reading<bool>([&] {
                    return cegui->getText() == step.text && cegui->getCaretIndex() == step.caret;
                });
            },
            TestSupport::kWaitLimit);
        EXPECT_TRUE(seen) << "text \"" << Reading<std::string>([&] { return std::string(cegui->getText().c_str()); })
                          << "\", caret " << Reading<std::size_t>([&] { return cegui->getCaretIndex(); })
                          << "; CEGUI saw " << ::testing::PrintToString(keys.Entries()) << log.Text();
    }
    // Typing and editing accept nothing.
    EXPECT_TRUE(trace.Entries().empty()) << ::testing::PrintToString(trace.Entries());

    Xdotool("key Return");
    EXPECT_EQ(std::vector<std::string>{"47 12"}, Settled(trace, 1))
        << "CEGUI saw " << ::testing::PrintToString(keys.Entries()) << log.Text();
    // The wrapper reads what was typed.
    EXPECT_EQ("a", Reading<std::string>([&] { return box->GetText(); }));
}

TEST_F(TextAndContainerInputTest, DraggingAFrameWindowsTitleBarMovesItByTheDragAndItsCloseButtonTellsOnce)
{
    TestSupport::ProcessWatchdog watchdog("text and container input test", inputHangLimit);
    TestSupport::CLockedJournal trace;
    CTracingReceiver receiver(trace);
    TorvaneApi::IGUIWindow* frame = nullptr;
    CEGUI::Window *titlebar = nullptr, *close = nullptr;
    OnGraphicsThread([&] {
        frame = Add("TaharezLook/FrameWindow", "Frame", 20, 20, 180, 120, 13);
        ASSERT_NE(nullptr, frame);
        auto* cegui = dynamic_cast<CEGUI::FrameWindow*>(TorvaneApi::CeguiWindowOf(frame));
        ASSERT_NE(nullptr, cegui);
        cegui->setText("Frame");
        titlebar = cegui->getTitlebar();
        close = cegui->getCloseButton();
        ASSERT_TRUE(cegui->isDragMovingEnabled());
        ASSERT_TRUE(cegui->isCloseButtonEnabled());
        facade->SubscribeWindowToCloseClickedFrameWindowEvent(frame, &receiver);
    });
    ASSERT_NE(nullptr, titlebar);

    const float x = Reading<float>([&] { return frame->GetXPosition(); });
    const float y = Reading<float>([&] { return frame->GetYPosition(); });
    ASSERT_EQ(20.0f, x);
    ASSERT_EQ(20.0f, y);

    // Grip the title bar left of its middle, clear of the close button.
    const CEGUI::Rectf bar = Reading<CEGUI::Rectf>([&] { return titlebar->getUnclippedOuterRect().get(); });
    const CEGUI::Vector2f grip(float(int(bar.left() + 30)), float(int(bar.top() + bar.getHeight() / 2)));
    ASSERT_EQ(titlebar, Reading<CEGUI::Window*>([&] {
                  return TorvaneApi::CeguiWindowOf(sheet)->getTargetChildAtPosition(grip, true);
              }));
    PointAt(grip.d_x, grip.d_y);
    Xdotool("mousedown 1");
    ASSERT_TRUE(WaitFor([&] { return Reading<bool>([&] { return titlebar->isCapturedByThis(); }); },
                        TestSupport::kWaitLimit))
        << "the title bar never took the drag" << log.Text();
    PointAt(grip.d_x + 50, grip.d_y + 40);
    Xdotool("mouseup 1");
    ASSERT_TRUE(WaitFor([&] { return !Reading<bool>([&] { return titlebar->isCapturedByThis(); }); },
                        TestSupport::kWaitLimit))
        << log.Text();
    EXPECT_EQ(x + 50, Reading<float>([&] { return frame->GetXPosition(); }));
    EXPECT_EQ(y + 40, Reading<float>([&] { return frame->GetYPosition(); }));
    // A drag is no close click.
    EXPECT_TRUE(trace.Entries().empty()) << ::testing::PrintToString(trace.Entries());

    // The close button moved with the window.
    Click(close);
    EXPECT_EQ(std::vector<std::string>{"57 13"}, Settled(trace, 1)) << log.Text();
    // Telling is all a close click does: the window stays where it is.
    EXPECT_EQ(x + 50, Reading<float>([&] { return frame->GetXPosition(); }));
    EXPECT_TRUE(Reading<bool>([&] { return TorvaneApi::CeguiWindowOf(frame)->isVisible(); }));
}

TEST_F(TextAndContainerInputTest, AClickOnTheSecondTabSelectsItsPageAndTellsTheTabControl)
{
    TestSupport::ProcessWatchdog watchdog("text and container input test", inputHangLimit);
    TestSupport::CLockedJournal trace;
    CTracingReceiver receiver(trace);
    TorvaneApi::IGUIWindow* tabs = nullptr;
    CEGUI::TabControl* cegui = nullptr;
    CEGUI::Window *first = nullptr, *second = nullptr, *secondButton = nullptr;
    OnGraphicsThread([&] {
        tabs = Add("TaharezLook/TabControl", "Tabs", 20, 20, 260, 180, 14);
        ASSERT_NE(nullptr, tabs);
        cegui = dynamic_cast<CEGUI::TabControl*>(TorvaneApi::CeguiWindowOf(tabs));
        ASSERT_NE(nullptr, cegui);
        CEGUI::WindowManager& windows = CEGUI::WindowManager::getSingleton();
        first = windows.createWindow("DefaultWindow", "FirstPage");
        first->setText("First");
        second = windows.createWindow("DefaultWindow", "SecondPage");
        second->setText("Second");
        cegui->addTab(first);
        cegui->addTab(second);
        // The tab control makes one button per page; the page's is found by
        // its target, as the control keeps that look-up to itself.
        CEGUI::Window* pane = cegui->getChild(CEGUI::TabControl::TabButtonPaneName);
        for (std::size_t i = 0; i < pane->getChildCount(); ++i)
            if (auto* button = dynamic_cast<CEGUI::TabButton*>(pane->getChildAtIdx(i)))
                if (button->getTargetWindow() == second)
                    secondButton = button;
        ASSERT_NE(nullptr, secondButton);
        // Subscribed after the pages went in: adding the first page selects it.
        facade->SubscribeWindowToSelectionChangedTabControlEvent(tabs, &receiver);
    });
    ASSERT_NE(nullptr, secondButton);
    ASSERT_EQ(0u, Reading<std::size_t>([&] { return cegui->getSelectedTabIndex(); }));
    // Layout finishes on the graphics thread; wait for the button to have an area.
    ASSERT_TRUE(WaitFor([&] {
        return Reading<bool>([&] { return secondButton->getUnclippedOuterRect().get().getWidth() > 4; });
    }, TestSupport::kWaitLimit));

    Click(secondButton);
    EXPECT_EQ(std::vector<std::string>{"80 14"}, Settled(trace, 1)) << log.Text();
    EXPECT_EQ(1u, Reading<std::size_t>([&] { return cegui->getSelectedTabIndex(); }));
    EXPECT_TRUE(Reading<bool>([&] { return cegui->isTabContentsSelected(second); }));
    EXPECT_TRUE(Reading<bool>([&] { return second->isVisible() && !first->isVisible(); }));
}

}
