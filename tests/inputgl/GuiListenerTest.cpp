// The GUI input listener on a real GL window of the sample project: CEGUI
// gets each key and mouse event, in the form the GUI expects, before the
// engine's bindings do; the GUI application installs it only for default,
// single-device input; CEGUI's display follows the window; a project reset
// and the end of the scene reach the GUI.
#include <gtest/gtest.h>
#include "tests/support/BuildTree.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/ProcessWatchdog.h"
#include "tests/support/XDisplay.h"

#include "graphics/gui/GUIGraphicApplicationManager.h"
#include "graphics/gui/GUIManager.h"
#include "graphics/gui/GuiGraphicListener.h"
#include "graphics/input/BaseControlManager.h"
#include "graphics/input/ControlBinding.h"
#include "graphics/input/ControlManager.h"
#include "graphics/input/ControlMultipleInputListener.h"

#include <Core/Callback.h>
#include <Core/Eventable.h>
#include <Core/Log.h>

#include "tests/support/TempFolder.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>
#include <OGRE/Ogre.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>


using namespace Prismane;

namespace
{

using TestSupport::CMemoryLog;

/// The control-manager switches the application reads while it installs
/// its listeners.
struct SInput
{
    bool defaultInput = true;
    bool multipleInput = false;
};

/// Sets a GUI application up on the sample project and runs `body` on one
/// thread of its own, as the graphics module does; the scene is destroyed
/// before the application goes, as the module does.
void OnGuiApplication(const SInput& input, const std::function<void(CGUIGraphicApplicationManager&)>& body)
{
    TestSupport::CWorkingFolder inBin(TestSupport::SampleFolder() + "/Bin");
    CControlManager& controls = CControlManager::GetSingleton();
    controls.SetDefaultInput(input.defaultInput);
    controls.SetMultipleInput(input.multipleInput);
    std::thread([&] {
        CMemoryLog log;
        CGUIGraphicApplicationManager application;
        application.SetLog(&log);
        application.SetResolution("320 x 240");
        application.SetDriver("OpenGL Rendering Subsystem");
        // Neither device grabbed: the X server stays usable for the tests.
        application.SetKeyboardExclusive(false);
        application.SetMouseExclusive(false);
        application.SetGUINames({"", "TaharezLook.scheme", "DejaVuSans-12.font", "DejaVuSans-12", "MouseArrow",
                                 "TaharezLook", "TaharezLook.looknfeel"});
        const bool setUp = application.Setup();
        EXPECT_TRUE(setUp) << log.Text();
        if (setUp)
            body(application);
        application.DestroyScene();
    }).join();
    controls.SetDefaultInput(true);
    controls.SetMultipleInput(false);
}

/// The listener that feeds CEGUI, or null.
CGuiGraphicListener* FeedingListener(CGUIGraphicApplicationManager& application)
{
    return dynamic_cast<CGuiGraphicListener*>(application.GetListenersManager().GetInstance("MainControlListener"));
}

/// A GUI sheet over the whole display that writes every key, character,
/// button and wheel event CEGUI hands it into a trace.
class CTracingSheet
{
public:
    explicit CTracingSheet(std::vector<std::string>& trace)
        : context(CEGUI::System::getSingleton().getDefaultGUIContext()),
          sheet(CEGUI::WindowManager::getSingleton().createWindow("DefaultWindow", "TracingSheet"))
    {
        sheet->setArea(CEGUI::URect(CEGUI::UDim(0, 0), CEGUI::UDim(0, 0), CEGUI::UDim(1, 0), CEGUI::UDim(1, 0)));
        context.setRootWindow(sheet);
        sheet->activate();
        Trace(trace, CEGUI::Window::EventKeyDown, "down", [](const CEGUI::EventArgs& a) {
            return int(static_cast<const CEGUI::KeyEventArgs&>(a).scancode);
        });
        Trace(trace, CEGUI::Window::EventKeyUp, "up", [](const CEGUI::EventArgs& a) {
            return int(static_cast<const CEGUI::KeyEventArgs&>(a).scancode);
        });
        Trace(trace, CEGUI::Window::EventCharacterKey, "char", [](const CEGUI::EventArgs& a) {
            return int(static_cast<const CEGUI::KeyEventArgs&>(a).codepoint);
        });
        Trace(trace, CEGUI::Window::EventMouseButtonDown, "press", [](const CEGUI::EventArgs& a) {
            return int(static_cast<const CEGUI::MouseEventArgs&>(a).button);
        });
        Trace(trace, CEGUI::Window::EventMouseButtonUp, "release", [](const CEGUI::EventArgs& a) {
            return int(static_cast<const CEGUI::MouseEventArgs&>(a).button);
        });
        Trace(trace, CEGUI::Window::EventMouseWheel, "wheel", [](const CEGUI::EventArgs& a) {
            return int(static_cast<const CEGUI::MouseEventArgs&>(a).wheelChange);
        });
    }
    ~CTracingSheet()
    {
        context.setRootWindow(nullptr);
        CEGUI::WindowManager::getSingleton().destroyWindow(sheet);
    }

    CEGUI::Window* Get() const { return sheet; }

private:
    template <class Value>
    void Trace(std::vector<std::string>& trace, const CEGUI::String& event, const std::string& label, Value value)
    {
        sheet->subscribeEvent(event, CEGUI::Event::Subscriber([&trace, label, value](const CEGUI::EventArgs& a) {
            trace.push_back(label + " " + std::to_string(value(a)));
            return true;
        }));
    }

    CEGUI::GUIContext& context;
    CEGUI::Window* sheet;
};

/// A handler another module installs on a binding: it writes the binding's
/// turn into the trace.
class CTracingHandler : public Core::ISimpleCallback
{
public:
    explicit CTracingHandler(std::vector<std::string>& theTrace) : trace(theTrace) {}
    bool Call(void*) override
    {
        trace.push_back("binding");
        return true;
    }

private:
    std::vector<std::string>& trace;
};

CEGUI::Vector2f CursorPosition()
{
    return CEGUI::System::getSingleton().getDefaultGUIContext().getMouseCursor().getPosition();
}

/// A mouse state with the given relative motion and buttons.
OIS::MouseState Motion(int x, int y, int wheel, int buttons = 0)
{
    OIS::MouseState state;
    state.X.rel = x;
    state.Y.rel = y;
    state.Z.rel = wheel;
    state.buttons = buttons;
    return state;
}

class GuiListener : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TORVANE_REQUIRE_X_DISPLAY();
    }
    TestSupport::ProcessWatchdog watchdog{"GUI listener test", std::chrono::seconds(240)};
};

TEST(GuiListenerButtons, OisButtonsMapToCeguiButtonsAndUnknownOnesToLeft)
{
    const std::pair<int, CEGUI::MouseButton> cases[] = {
        {0, CEGUI::LeftButton}, {1, CEGUI::RightButton}, {2, CEGUI::MiddleButton}, {3, CEGUI::X1Button},
        {4, CEGUI::X2Button},   {5, CEGUI::LeftButton},  {6, CEGUI::LeftButton},   {7, CEGUI::LeftButton},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.second, CGuiGraphicListener::ConvertMouseButton(c.first)) << "OIS button " << c.first;
}

TEST_F(GuiListener, KeysReachCeguiBeforeTheBindingAsKeyCodesPrintableTextAlsoAsCharacters)
{
    OnGuiApplication({}, [](CGUIGraphicApplicationManager& application) {
        CGuiGraphicListener* listener = FeedingListener(application);
        ASSERT_NE(nullptr, listener);
        std::vector<std::string> trace;
        CTracingSheet sheet(trace);
        CTracingHandler handler(trace);
        CBaseControlManager* keys = CControlManager::GetSingleton().GetControlManager(listener->GetKeyboardManagerId());
        ASSERT_NE(nullptr, keys);
        struct Case
        {
            OIS::KeyCode key;
            unsigned int text;
            std::vector<std::string> pressed;
            std::vector<std::string> released;
        };
        const Case cases[] = {
            // Every key reaches CEGUI as its key code, bound or not; only
            // printable text is typed as well.
            {OIS::KC_BACK, 8, {"down 14"}, {"up 14"}},
            {OIS::KC_RETURN, 13, {"down 28", "binding"}, {"up 28", "binding"}},
            {OIS::KC_DELETE, 127, {"down 211"}, {"up 211"}},
            {OIS::KC_A, 'a', {"down 30", "char 97", "binding"}, {"up 30", "binding"}},
            {OIS::KC_UP, 0, {"down 200"}, {"up 200"}},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE("key " + std::to_string(int(c.key)));
            CControlBinding* binding = keys->GetBinding(c.key);
            if (binding != nullptr)
                binding->externalHandler = &handler;
            trace.clear();
            EXPECT_TRUE(listener->keyPressed(OIS::KeyEvent(nullptr, c.key, c.text)));
            EXPECT_EQ(c.pressed, trace);
            trace.clear();
            EXPECT_TRUE(listener->keyReleased(OIS::KeyEvent(nullptr, c.key, c.text)));
            EXPECT_EQ(c.released, trace);
            if (binding != nullptr)
                binding->externalHandler = nullptr;
        }
    });
}

TEST_F(GuiListener, MouseReachesCeguiAsButtonsMotionAndWheelPolledButtonsOnceAndDisplayFollowsWindow)
{
    OnGuiApplication({}, [](CGUIGraphicApplicationManager& application) {
        CGuiGraphicListener* listener = FeedingListener(application);
        ASSERT_NE(nullptr, listener);
        std::vector<std::string> trace;
        CTracingSheet sheet(trace);
        CEGUI::GUIContext& context = CEGUI::System::getSingleton().getDefaultGUIContext();

        // Buttons: OIS's extra buttons beyond X2 act as the left one.
        for (const auto& c : {std::make_pair(OIS::MB_Right, "1"), std::make_pair(OIS::MB_Button6, "0")})
        {
            trace.clear();
            const OIS::MouseState state;
            listener->mousePressed(OIS::MouseEvent(nullptr, state), c.first);
            listener->mouseReleased(OIS::MouseEvent(nullptr, state), c.first);
            EXPECT_EQ(std::vector<std::string>({std::string("press ") + c.second, std::string("release ") + c.second}),
                      trace);
        }

        // Exclusive mouse: relative motion; the wheel in notches of 120,
        // with or without motion.
        listener->SetMouseExclusive(true);
        struct SMove
        {
            int x, y, wheel;
            float expectedX, expectedY;
            std::vector<std::string> expectedTrace;
        };
        const SMove motions[] = {
            {0, 0, 360, 100, 100, {"wheel 3"}},
            {5, -4, 240, 105, 96, {"wheel 2"}},
            {0, 7, 0, 100, 107, {}},
        };
        for (const SMove& m : motions)
        {
            SCOPED_TRACE("motion " + std::to_string(m.x) + " " + std::to_string(m.y) + " " + std::to_string(m.wheel));
            context.injectMousePosition(100, 100);
            trace.clear();
            const OIS::MouseState state = Motion(m.x, m.y, m.wheel);
            listener->mouseMoved(OIS::MouseEvent(nullptr, state));
            EXPECT_EQ(m.expectedX, CursorPosition().d_x);
            EXPECT_EQ(m.expectedY, CursorPosition().d_y);
            EXPECT_EQ(m.expectedTrace, trace);
        }

        // Shared mouse: CEGUI's cursor is where OIS has the pointer.
        listener->SetMouseExclusive(false);
        OIS::MouseState still = Motion(0, 0, 0);
        still.X.abs = 37;
        still.Y.abs = 21;
        listener->mouseMoved(OIS::MouseEvent(nullptr, still));
        EXPECT_EQ(37.0f, CursorPosition().d_x);
        EXPECT_EQ(21.0f, CursorPosition().d_y);
        // OIS reports a capture's motion after its buttons: a press and a
        // release are resolved where the pointer stood at each, not where
        // the last motion report left the cursor.
        OIS::MouseState pressedAt = Motion(0, 0, 0);
        pressedAt.X.abs = 50;
        pressedAt.Y.abs = 60;
        listener->mousePressed(OIS::MouseEvent(nullptr, pressedAt), OIS::MB_Left);
        EXPECT_EQ(CEGUI::Vector2f(50.0f, 60.0f), CursorPosition());
        OIS::MouseState releasedAt = pressedAt;
        releasedAt.X.abs = 70;
        listener->mouseReleased(OIS::MouseEvent(nullptr, releasedAt), OIS::MB_Left);
        EXPECT_EQ(CEGUI::Vector2f(70.0f, 60.0f), CursorPosition());

        // Polled mouse: a left button held over frames is one press, its
        // release one release.
        listener->SetMouseExclusive(true);
        listener->SetKeyboardBuffered(false);
        listener->SetMouseBuffered(false);
        OIS::MouseState& polled = const_cast<OIS::MouseState&>(listener->GetMouse()->getMouseState());
        Ogre::FrameEvent frame{};
        trace.clear();
        for (int buttons : {1, 1, 1, 0, 0})
        {
            polled.buttons = buttons;
            EXPECT_TRUE(listener->frameStarted(frame));
        }
        EXPECT_EQ(std::vector<std::string>({"press 0", "release 0"}), trace);

        // The display: CEGUI's size, and the mouse's area, follow the window's.
        const CEGUI::Sizef stale(10.0f, 10.0f);
        application.GetGUIManager()->GetRenderer()->setDisplaySize(stale);
        CEGUI::System::getSingleton().notifyDisplaySizeChanged(stale);
        listener->GetMouse()->getMouseState().width = 10;
        Ogre::RenderWindow* window = application.GetWindow();
        listener->windowResized(window);
        const CEGUI::Sizef size(320.0f, 240.0f);
        EXPECT_EQ(size, application.GetGUIManager()->GetRenderer()->getDisplaySize());
        EXPECT_EQ(size, context.getSurfaceSize());
        EXPECT_EQ(320, listener->GetMouse()->getMouseState().width);
        EXPECT_EQ(240, listener->GetMouse()->getMouseState().height);
    });
}

TEST_F(GuiListener, FocusShowsTheSheetResetForgetsSubscriptionsAndTheSceneEndShutsCeguiDown)
{
    OnGuiApplication({}, [](CGUIGraphicApplicationManager& application) {
        std::vector<std::string> trace;
        CGUIManager* gui = application.GetGUIManager();
        ASSERT_NE(nullptr, gui);
        {
            CTracingSheet sheet(trace);
            sheet.Get()->setVisible(false);
            application.windowFocusChange(application.GetWindow());
            EXPECT_TRUE(sheet.Get()->isVisible());

            // After the render device came back the cursor is the same.
            const CEGUI::Image* cursor =
                CEGUI::System::getSingleton().getDefaultGUIContext().getMouseCursor().getDefaultImage();
            ASSERT_NE(nullptr, cursor);
            FeedingListener(application)->eventOccurred("DeviceRestored", nullptr);
            EXPECT_EQ(cursor, CEGUI::System::getSingleton().getDefaultGUIContext().getMouseCursor().getDefaultImage());

            // A project reset forgets the subscriptions of every kind, the
            // window-level ones too.
            Core::CEventable receiver("receiver");
            for (int kind : {0, 2, CGUIManager::EVENT_KIND_COUNT - 1})
                gui->GetReceivers(kind).AddInstance(sheet.Get(), &receiver);
            application.ResetProject();
            for (int kind : {0, 2, CGUIManager::EVENT_KIND_COUNT - 1})
                EXPECT_EQ(0, gui->GetReceivers(kind).GetSize()) << kind;
        }

        application.DestroyScene();
        EXPECT_EQ(nullptr, application.GetGUIManager());
        EXPECT_EQ(nullptr, CEGUI::System::getSingletonPtr());
        // Input after CEGUI's end reaches only the bindings.
        EXPECT_TRUE(FeedingListener(application)->keyPressed(OIS::KeyEvent(nullptr, OIS::KC_A, 'a')));
    });
}

TEST_F(GuiListener, OnlyDefaultSingleDeviceInputInstallsTheListenerThatFeedsCegui)
{
    struct Case
    {
        SInput input;
        std::set<std::string> listeners;
    };
    const Case cases[] = {
        {{true, false}, {"Main", "MainControlListener"}},
        {{false, false}, {"Main"}},
        {{false, true}, {"Main"}},
        {{true, true}, {"Main", "MainControlMultipleInputListener"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("default input " + std::to_string(c.input.defaultInput) + ", multiple input " +
                     std::to_string(c.input.multipleInput));
        OnGuiApplication(c.input, [&](CGUIGraphicApplicationManager& application) {
            CGraphicListenerManager& listeners = application.GetListenersManager();
            std::set<std::string> names;
            for (const char* name : {"Main", "MainControlListener", "MainControlMultipleInputListener"})
                if (listeners.GetInstance(name) != nullptr)
                    names.insert(name);
            EXPECT_EQ(c.listeners, names);
            EXPECT_EQ(int(c.listeners.size()), listeners.GetSize());
            EXPECT_EQ(c.listeners.count("MainControlListener") == 1, FeedingListener(application) != nullptr);
        });
    }
}

}
