// Real input on the toggle and range controls of the engine's GUI: xdotool
// clicks check boxes and radio buttons, drags a slider's thumb and turns the
// wheel over a scroll bar. The controls are made through the GUI API object
// and each change is read back through their wrappers; the events arrive
// through that object's subscriptions, at the engine's receiver, with the
// kind's starting id as ID and the window's ID number as Data.
#include <gtest/gtest.h>
#include "tests/support/GuiInputScene.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/ProcessWatchdog.h"

#include "graphics/gui/GuiAPIInterface.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"

#include <TorvaneApi/GUIButtons.h>

#include <CEGUI/CEGUI.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

using namespace Prismane;

namespace
{

using TestSupport::CTracingReceiver;
using TestSupport::WaitFor;

constexpr std::chrono::seconds controlsHangLimit(180);

class ButtonInputTest : public TestSupport::CGuiInputTest
{
};

TEST_F(ButtonInputTest, AClickOnACheckBoxFlipsItAndGivesOneStateEventPerClick)
{
    TestSupport::ProcessWatchdog watchdog("button input test", controlsHangLimit);
    TestSupport::CLockedJournal trace;
    CTracingReceiver receiver(trace);
    TorvaneApi::IGUICheckbox* box = nullptr;
    const std::string event = "46 11";
    OnGraphicsThread([&] {
        box = Add<TorvaneApi::IGUICheckbox>("TaharezLook/Checkbox", "Box", 20, 20, 120, 32, 11);
        ASSERT_NE(nullptr, box);
        facade->SubscribeWindowToCheckStateChangeCheckBoxEvent(box, &receiver);
    });
    ASSERT_NE(nullptr, box);

    // Held down, the box is pushed but not yet selected: the two states differ.
    const CEGUI::Vector2f middle = MiddleOf(TorvaneApi::CeguiWindowOf(box));
    PointAt(middle.d_x, middle.d_y);
    Xdotool("mousedown 1");
    ASSERT_TRUE(WaitFor([&] { return Reading<bool>([&] { return box->IsPushed(); }); }, TestSupport::kWaitLimit))
        << log.Text();
    EXPECT_FALSE(Reading<bool>([&] { return box->GetSelected(); }));
    EXPECT_TRUE(trace.Entries().empty());
    Xdotool("mouseup 1");
    EXPECT_EQ(std::vector<std::string>{event}, Settled(trace, 1)) << log.Text();
    EXPECT_TRUE(Reading<bool>([&] { return box->GetSelected(); }));
    EXPECT_FALSE(Reading<bool>([&] { return box->IsPushed(); }));

    // A second click clears it again, with its own event.
    WaitPastDoubleClick();
    Click(box);
    EXPECT_EQ((std::vector<std::string>{event, event}), Settled(trace, 2)) << log.Text();
    EXPECT_FALSE(Reading<bool>([&] { return box->GetSelected(); }));
}

TEST_F(ButtonInputTest, AClickOnAnotherRadioButtonOfTheGroupMovesTheSelectionAndTellsBoth)
{
    TestSupport::ProcessWatchdog watchdog("button input test", controlsHangLimit);
    TestSupport::CLockedJournal trace;
    CTracingReceiver receiver(trace);
    TorvaneApi::IGUIRadioButton *first = nullptr, *second = nullptr;
    OnGraphicsThread([&] {
        first = Add<TorvaneApi::IGUIRadioButton>("TaharezLook/RadioButton", "First", 20, 60, 120, 32, 21);
        second = Add<TorvaneApi::IGUIRadioButton>("TaharezLook/RadioButton", "Second", 20, 120, 120, 32, 22);
        ASSERT_TRUE(first != nullptr && second != nullptr);
        first->SetGroupID(5);
        second->SetGroupID(5);
        first->SetSelected(true);
        facade->SubscribeWindowToSelectStateChangeRadioButtonEvent(first, &receiver);
        facade->SubscribeWindowToSelectStateChangeRadioButtonEvent(second, &receiver);
    });
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);

    Click(second);
    std::vector<std::string> events = Settled(trace, 2);
    // Which of the two CEGUI tells first is its own affair.
    std::sort(events.begin(), events.end());
    EXPECT_EQ((std::vector<std::string>{"45 21", "45 22"}), events) << log.Text();
    EXPECT_FALSE(Reading<bool>([&] { return first->IsSelected(); }));
    EXPECT_TRUE(Reading<bool>([&] { return second->IsSelected(); }));
    // The group's selection is the wrapper the GUI API object made.
    EXPECT_EQ(second, Reading<TorvaneApi::IGUIRadioButton*>([&] { return first->GetSelectedButtonInGroup(); }));

    // A click on the selected button keeps it selected and tells nobody:
    // once CEGUI has seen the button go up, no state event follows.
    TestSupport::CLockedJournal ups;
    OnGraphicsThread([&] {
        TorvaneApi::CeguiWindowOf(second)->subscribeEvent(CEGUI::Window::EventMouseButtonUp,
                                                          [&ups](const CEGUI::EventArgs&) {
                                                              ups.Add("up");
                                                              return false;
                                                          });
    });
    WaitPastDoubleClick();
    Click(second);
    ASSERT_EQ(std::vector<std::string>{"up"}, Settled(ups, 1)) << log.Text();
    EXPECT_EQ(2u, trace.Entries().size()) << ::testing::PrintToString(trace.Entries());
    EXPECT_TRUE(Reading<bool>([&] { return second->IsSelected(); }));
}

TEST_F(ButtonInputTest, DraggingASlidersThumbChangesItsValueBetweenTrackStartAndEnd)
{
    TestSupport::ProcessWatchdog watchdog("button input test", controlsHangLimit);
    TestSupport::CLockedJournal trace;
    CTracingReceiver receiver(trace);
    TorvaneApi::IGUISlider* slider = nullptr;
    CEGUI::Window* thumb = nullptr;
    const std::string started = "73 31", changed = "72 31", ended = "74 31";
    OnGraphicsThread([&] {
        // TaharezLook's slider is upright, its value growing upwards.
        slider = Add<TorvaneApi::IGUISlider>("TaharezLook/Slider", "Slider", 200, 20, 24, 200, 31);
        ASSERT_NE(nullptr, slider);
        slider->SetMaxValue(100);
        slider->SetCurrentValue(0);
        thumb = static_cast<CEGUI::Slider*>(TorvaneApi::CeguiWindowOf(slider))->getThumb();
        facade->SubscribeWindowToThumbTrackStartedSliderEvent(slider, &receiver);
        facade->SubscribeWindowToValueChangedSliderEvent(slider, &receiver);
        facade->SubscribeWindowToThumbTrackEndedSliderEvent(slider, &receiver);
    });
    ASSERT_NE(nullptr, slider);

    const CEGUI::Vector2f grip = MiddleOf(thumb);
    PointAt(grip.d_x, grip.d_y);
    Xdotool("mousedown 1");
    ASSERT_TRUE(WaitFor([&] { return !trace.Entries().empty(); }, TestSupport::kWaitLimit)) << log.Text();
    PointAt(grip.d_x, grip.d_y - 100);
    Xdotool("mouseup 1");
    ASSERT_TRUE(WaitFor([&] { return trace.Entries().back() == ended; }, TestSupport::kWaitLimit))
        << ::testing::PrintToString(trace.Entries()) << log.Text();
    WaitFor([] { return false; }, std::chrono::milliseconds(300));

    const float value = Reading<float>([&] { return slider->GetCurrentValue(); });
    EXPECT_GT(value, 0.0f);
    EXPECT_LT(value, 100.0f);
    // Track start, one or more value changes while the thumb moves, track end.
    const std::vector<std::string> events = trace.Entries();
    ASSERT_GE(events.size(), 3u) << ::testing::PrintToString(events);
    EXPECT_EQ(started, events.front());
    EXPECT_EQ(ended, events.back());
    EXPECT_TRUE(std::all_of(events.begin() + 1, events.end() - 1, [&](const std::string& e) { return e == changed; }))
        << ::testing::PrintToString(events);
}

TEST_F(ButtonInputTest, OneWheelNotchOverAScrollBarMovesItByOneStep)
{
    TestSupport::ProcessWatchdog watchdog("button input test", controlsHangLimit);
    TestSupport::CLockedJournal trace;
    CTracingReceiver receiver(trace);
    TorvaneApi::IGUIScrollbar* bar = nullptr;
    CEGUI::Vector2f track;
    const std::string moved = "191 41";
    OnGraphicsThread([&] {
        bar = Add<TorvaneApi::IGUIScrollbar>("TaharezLook/VerticalScrollbar", "Bar", 260, 20, 24, 200, 41);
        ASSERT_NE(nullptr, bar);
        bar->SetDocumentSize(100);
        bar->SetPageSize(10);
        bar->SetStepSize(7);
        bar->SetScrollPosition(40);
        facade->SubscribeWindowToScrollPositionChangedScrollBarEvent(bar, &receiver);
        // A point of the track below the thumb, off the buttons; the thumb
        // moves a step's worth of track at most, so it stays clear.
        CEGUI::Scrollbar* cegui = static_cast<CEGUI::Scrollbar*>(TorvaneApi::CeguiWindowOf(bar));
        const float below = cegui->getThumb()->getUnclippedOuterRect().get().bottom();
        const float end = cegui->getIncreaseButton()->getUnclippedOuterRect().get().top();
        const CEGUI::Rectf area = cegui->getUnclippedOuterRect().get();
        track = CEGUI::Vector2f(float(int(area.left() + area.getWidth() / 2)), float(int((below + end) / 2)));
        ASSERT_EQ(cegui, cegui->getParent()->getTargetChildAtPosition(track));
    });
    ASSERT_NE(nullptr, bar);
    PointAt(track.d_x, track.d_y);

    // Down goes towards the document's end, up back towards its start.
    const struct
    {
        const char* notch;
        float position;
    } notches[] = {{"click 5", 47}, {"click 4", 40}, {"click 4", 33}};
    std::vector<std::string> expected;
    for (const auto& notch : notches)
    {
        SCOPED_TRACE(notch.notch);
        const float before = Reading<float>([&] { return bar->GetScrollPosition(); });
        Xdotool(notch.notch);
        WaitFor([&] { return Reading<float>([&] { return bar->GetScrollPosition(); }) != before; },
                TestSupport::kWaitLimit);
        expected.push_back(moved);
        EXPECT_EQ(expected, Settled(trace, expected.size())) << log.Text();
        EXPECT_EQ(notch.position, Reading<float>([&] { return bar->GetScrollPosition(); }));
    }
}

}
