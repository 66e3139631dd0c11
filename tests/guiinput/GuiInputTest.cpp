// Real input into the GUI of the engine's window: xdotool clicks, moves the
// pointer, types and turns the wheel under X; the GUI events reach their
// receivers and CEGUI sees the keys and the wheel as it should. Each GUI
// event is checked twice: at CEGUI's level (a handler subscribed straight
// to the window) and through the GUI API object the module publishes, which
// subscribes the engine's receiver. Also here, on the same running module:
// the GUI repaired after the render device came back.
#include <gtest/gtest.h>
#include "tests/support/EngineWindowTest.h"
#include "tests/support/GraphicsProject.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/ProcessWatchdog.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XDisplay.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/application/GraphicListenerManager.h"
#include "graphics/gui/GuiAPIInterface.h"
#include "graphics/gui/GuiGraphicListener.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include "graphics/module/GraphicEngineModule.h"

#include <Core/Callback.h>
#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/Eventable.h>

#include <CEGUI/CEGUI.h>
#include <OGRE/Ogre.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

using namespace Prismane;

namespace
{

using TestSupport::WaitFor;

constexpr std::chrono::seconds hangLimit(180);

/// What reached a test's handlers, in order, from the graphics thread.
typedef TestSupport::CLockedJournal CTrace;

using TestSupport::CTracingReceiver;

/// The button's place in the 320 x 240 window, in pixels.
constexpr float buttonLeft = 100, buttonTop = 80, buttonWidth = 120, buttonHeight = 60;
/// The CEGUI ID number the button carries, which GUI events hand on as Data.
constexpr unsigned int buttonId = 7;

class GuiInputWindowTest : public TestSupport::CEngineWindowTest
{
protected:
    void SetUp() override { StartGuiModule(); }

    /// Puts a full-window sheet with the button on it as CEGUI's root.
    static void ShowOnSheet(CEGUI::Window* sheet, CEGUI::Window* button)
    {
        using CEGUI::UDim;
        sheet->setArea(CEGUI::URect(UDim(0, 0), UDim(0, 0), UDim(1, 0), UDim(1, 0)));
        if (button->getParent() != sheet)
            sheet->addChild(button);
        button->setArea(CEGUI::URect(UDim(0, buttonLeft), UDim(0, buttonTop), UDim(0, buttonLeft + buttonWidth),
                                     UDim(0, buttonTop + buttonHeight)));
        button->setID(buttonId);
        CEGUI::System::getSingleton().getDefaultGUIContext().setRootWindow(sheet);
    }

    /// A sheet and a button made by CEGUI alone, shown; the button.
    static CEGUI::Window* CeguiButton()
    {
        CEGUI::WindowManager& windows = CEGUI::WindowManager::getSingleton();
        CEGUI::Window* button = windows.createWindow("TaharezLook/Button", "Button");
        ShowOnSheet(windows.createWindow("DefaultWindow", "Sheet"), button);
        return button;
    }

    /// A sheet and a button made through the GUI API object, shown; the button.
    TorvaneApi::IGUIWindow* FacadeButton()
    {
        TorvaneApi::IGUIWindow* sheet = facade->WindowAdd("DefaultWindow", "Sheet", "");
        TorvaneApi::IGUIWindow* button = facade->WindowAdd("TaharezLook/Button", "Button", "");
        sheet->AddChildWindow(button);
        facade->SetRootSheet(sheet);
        ShowOnSheet(TorvaneApi::CeguiWindowOf(sheet), TorvaneApi::CeguiWindowOf(button));
        return button;
    }

    /// Clicks the middle of the button.
    void ClickButton()
    {
        PointAt(buttonLeft + buttonWidth / 2, buttonTop + buttonHeight / 2);
        Xdotool("click 1");
    }

    /// Moves the pointer onto the button and off it again.
    void CrossButton()
    {
        PointAt(20, 20);
        PointAt(buttonLeft + buttonWidth / 2, buttonTop + buttonHeight / 2);
        PointAt(20, 20);
    }

};

TEST_F(GuiInputWindowTest, AClickOnAButtonClicksItOnceInCegui)
{
    TestSupport::ProcessWatchdog watchdog("GUI input test", hangLimit);
    CTrace trace;
    OnGraphicsThread([&] {
        CeguiButton()->subscribeEvent(CEGUI::PushButton::EventClicked, [&trace](const CEGUI::EventArgs&) {
            trace.Add("clicked");
            return true;
        });
    });
    ClickButton();
    EXPECT_EQ(std::vector<std::string>{"clicked"}, Settled(trace, 1)) << log.Text();
}

TEST_F(GuiInputWindowTest, AClickOnASubscribedButtonGivesItsReceiverOneEventWithIdAndWindowId)
{
    TestSupport::ProcessWatchdog watchdog("GUI input test", hangLimit);
    CTrace trace;
    CTracingReceiver receiver(trace);
    OnGraphicsThread([&] { facade->SubscribeWindowToPushButtonEvent(FacadeButton(), &receiver); });
    ClickButton();
    EXPECT_EQ(std::vector<std::string>{"44 " + std::to_string(buttonId)}, Settled(trace, 1)) << log.Text();
}

TEST_F(GuiInputWindowTest, ThePointerEntersAndLeavesAWindowInCegui)
{
    TestSupport::ProcessWatchdog watchdog("GUI input test", hangLimit);
    CTrace trace;
    OnGraphicsThread([&] {
        CEGUI::Window* button = CeguiButton();
        button->subscribeEvent(CEGUI::Window::EventMouseEntersSurface, [&trace](const CEGUI::EventArgs&) {
            trace.Add("enters");
            return true;
        });
        button->subscribeEvent(CEGUI::Window::EventMouseLeavesSurface, [&trace](const CEGUI::EventArgs&) {
            trace.Add("leaves");
            return true;
        });
    });
    CrossButton();
    EXPECT_EQ((std::vector<std::string>{"enters", "leaves"}), Settled(trace, 2)) << log.Text();
}

TEST_F(GuiInputWindowTest, ThePointerEnteringAndLeavingASubscribedWindowGivesKindsZeroAndOne)
{
    TestSupport::ProcessWatchdog watchdog("GUI input test", hangLimit);
    CTrace trace;
    CTracingReceiver receiver(trace);
    OnGraphicsThread([&] {
        TorvaneApi::IGUIWindow* button = FacadeButton();
        facade->SubscribeWindowToMouseEnterWindowEvent(button, &receiver);
        facade->SubscribeWindowToMouseLeaveWindowEvent(button, &receiver);
    });
    CrossButton();
    const std::string data = " " + std::to_string(buttonId);
    EXPECT_EQ((std::vector<std::string>{"88" + data, "89" + data}), Settled(trace, 2)) << log.Text();
}

TEST_F(GuiInputWindowTest, DeleteLeftAndTheWheelReachCeguiAsKeyDownsAndOneScroll)
{
    TestSupport::ProcessWatchdog watchdog("GUI input test", hangLimit);
    CTrace trace;
    OnGraphicsThread([&] {
        CEGUI::Window* button = CeguiButton();
        CEGUI::Window* sheet = button->getParent();
        sheet->activate();
        sheet->subscribeEvent(CEGUI::Window::EventKeyDown, [&trace](const CEGUI::EventArgs& args) {
            trace.Add("down " + std::to_string(int(static_cast<const CEGUI::KeyEventArgs&>(args).scancode)));
            return true;
        });
        sheet->subscribeEvent(CEGUI::Window::EventCharacterKey, [&trace](const CEGUI::EventArgs& args) {
            trace.Add("char " + std::to_string(int(static_cast<const CEGUI::KeyEventArgs&>(args).codepoint)));
            return true;
        });
        sheet->subscribeEvent(CEGUI::Window::EventMouseWheel, [&trace](const CEGUI::EventArgs& args) {
            trace.Add("wheel " + std::to_string(static_cast<const CEGUI::MouseEventArgs&>(args).wheelChange));
            return true;
        });
    });
    PointAt(20, 20);
    Xdotool("key --delay 100 Delete Left");
    ASSERT_TRUE(WaitFor([&] { return trace.Entries().size() >= 2; })) << log.Text();
    Xdotool("click 4");
    const std::vector<std::string> expected = {"down " + std::to_string(int(CEGUI::Key::Delete)),
                                               "down " + std::to_string(int(CEGUI::Key::ArrowLeft)),
                                               "wheel " + std::to_string(1.0f)};
    EXPECT_EQ(expected, Settled(trace, 3)) << log.Text();
}

TEST_F(GuiInputWindowTest, AfterTheDeviceCameBackEverySheetOfTheGuiObjectIsRedrawnEvenOffTheRoot)
{
    TestSupport::ProcessWatchdog watchdog("GUI input test", hangLimit);
    CTrace trace;
    std::vector<CEGUI::Event::Connection> connections;
    OnGraphicsThread([&] {
        TorvaneApi::IGUIWindow* loose = facade->WindowAdd("DefaultWindow", "Loose", "");
        TorvaneApi::IGUIWindow* child = facade->WindowAdd("TaharezLook/Button", "LooseChild", "");
        loose->AddChildWindow(child);
        for (TorvaneApi::IGUIWindow* guiWindow : {loose, child})
            connections.push_back(TorvaneApi::CeguiWindowOf(guiWindow)->subscribeEvent(
                CEGUI::Window::EventInvalidated, [&trace](const CEGUI::EventArgs& args) {
                    trace.Add(static_cast<const CEGUI::WindowEventArgs&>(args).window->getName().c_str());
                    return true;
                }));
        auto* listener = dynamic_cast<CGuiGraphicListener*>(
            module->GetManager()->GetListenersManager().GetInstance("MainControlListener"));
        ASSERT_NE(nullptr, listener);
        listener->eventOccurred("DeviceLost", nullptr);
        trace.Add("restored");
        listener->eventOccurred("DeviceRestored", nullptr);
    });
    // The windows outlive the trace.
    OnGraphicsThread([&] {
        for (CEGUI::Event::Connection& connection : connections)
            connection->disconnect();
    });
    EXPECT_EQ((std::vector<std::string>{"restored", "Loose", "LooseChild"}), trace.Entries()) << log.Text();
}

}
