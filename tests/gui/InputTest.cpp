// The GUI input listener feeding CEGUI's default context: keys arrive as
// CEGUI scan codes with a character only for printable text, the wheel in
// notches whenever it turns, and a shared mouse's position from OIS's
// absolute state. The listener has no OIS devices here: the tests hand it
// the events OIS would.
#include "tests/support/GuiFacadeScene.h"

#include "graphics/gui/GuiGraphicListener.h"

#include <CEGUI/CEGUI.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using Prismane::CGuiGraphicListener;

/// A GUI sheet over the whole display that writes each key, character and
/// wheel event CEGUI hands it into a trace.
class CTracingSheet
{
public:
    CTracingSheet(CEGUI::GUIContext& theContext, std::vector<std::string>& trace)
        : context(theContext), sheet(CEGUI::WindowManager::getSingleton().createWindow("DefaultWindow", "InputSheet"))
    {
        sheet->setArea(CEGUI::URect(CEGUI::UDim(0, 0), CEGUI::UDim(0, 0), CEGUI::UDim(1, 0), CEGUI::UDim(1, 0)));
        theContext.setRootWindow(sheet);
        sheet->activate();
        Trace(trace, CEGUI::Window::EventKeyDown, [](const CEGUI::EventArgs& a) {
            return "down " + std::to_string(int(static_cast<const CEGUI::KeyEventArgs&>(a).scancode));
        });
        Trace(trace, CEGUI::Window::EventKeyUp, [](const CEGUI::EventArgs& a) {
            return "up " + std::to_string(int(static_cast<const CEGUI::KeyEventArgs&>(a).scancode));
        });
        Trace(trace, CEGUI::Window::EventCharacterKey, [](const CEGUI::EventArgs& a) {
            return "char " + std::to_string(int(static_cast<const CEGUI::KeyEventArgs&>(a).codepoint));
        });
        Trace(trace, CEGUI::Window::EventMouseWheel, [](const CEGUI::EventArgs& a) {
            return "wheel " + std::to_string(static_cast<const CEGUI::MouseEventArgs&>(a).wheelChange);
        });
    }
    ~CTracingSheet()
    {
        context.setRootWindow(nullptr);
        CEGUI::WindowManager::getSingleton().destroyWindow(sheet);
    }
    CTracingSheet(const CTracingSheet&) = delete;
    CTracingSheet& operator=(const CTracingSheet&) = delete;

private:
    template <class Entry>
    void Trace(std::vector<std::string>& trace, const CEGUI::String& event, Entry entry)
    {
        sheet->subscribeEvent(event, CEGUI::Event::Subscriber([&trace, entry](const CEGUI::EventArgs& a) {
            trace.push_back(entry(a));
            return true;
        }));
    }

    CEGUI::GUIContext& context;
    CEGUI::Window* sheet;
};

class GuiInputTest : public TestSupport::CGuiFacadeTest
{
protected:
    void SetUp() override
    {
        CGuiFacadeTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        listener = std::make_unique<CGuiGraphicListener>(application->GetWindow(), nullptr, gui.get(), "", false,
                                                         false);
    }
    void TearDown() override
    {
        listener.reset();
        CGuiFacadeTest::TearDown();
    }

    /// What CEGUI traced for one press and release of a key.
    std::vector<std::string> Typed(OIS::KeyCode key, unsigned int text)
    {
        std::vector<std::string> trace;
        CTracingSheet sheet(Context(), trace);
        listener->keyPressed(OIS::KeyEvent(nullptr, key, text));
        listener->keyReleased(OIS::KeyEvent(nullptr, key, text));
        return trace;
    }

    CEGUI::Vector2f Cursor() const { return Context().getMouseCursor().getPosition(); }

    std::unique_ptr<CGuiGraphicListener> listener;
};

/// A mouse event with relative motion, an absolute position and a wheel turn.
OIS::MouseState Mouse(int relX, int relY, int wheel, int absX = 0, int absY = 0)
{
    OIS::MouseState state;
    state.width = 320;
    state.height = 240;
    state.X.rel = relX;
    state.Y.rel = relY;
    state.Z.rel = wheel;
    state.X.abs = absX;
    state.Y.abs = absY;
    return state;
}

TEST_F(GuiInputTest, KeysReachCeguiAsScanCodesWithACharacterOnlyForPrintableText)
{
    struct Case
    {
        OIS::KeyCode key;
        unsigned int text;
        std::vector<std::string> trace;
    };
    // OIS's ASCII translation gives the editing keys their control codes
    // and the arrows 0: none of them is a character to type.
    const Case cases[] = {
        {OIS::KC_BACK, 8, {"down 14", "up 14"}},
        {OIS::KC_RETURN, 13, {"down 28", "up 28"}},
        {OIS::KC_DELETE, 127, {"down 211", "up 211"}},
        {OIS::KC_LEFT, 0, {"down 203", "up 203"}},
        {OIS::KC_UP, 0, {"down 200", "up 200"}},
        {OIS::KC_A, 'a', {"down 30", "char 97", "up 30"}},
        {OIS::KC_SPACE, ' ', {"down 57", "char 32", "up 57"}},
        {OIS::KC_E, 0xe9, {"down 18", "char 233", "up 18"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.trace, Typed(c.key, c.text)) << "OIS key " << int(c.key) << ", text " << c.text;
}

TEST_F(GuiInputTest, EditingKeysEditAFocusedEditBoxAndTypeNothing)
{
    CEGUI::Window* box = Windows().createWindow("TaharezLook/Editbox", "InputBox");
    box->setArea(CEGUI::URect(CEGUI::UDim(0, 10), CEGUI::UDim(0, 10), CEGUI::UDim(0, 200), CEGUI::UDim(0, 40)));
    Context().setRootWindow(box);
    box->setText("abc");
    box->activate();
    auto* edit = static_cast<CEGUI::Editbox*>(box);
    edit->setCaretIndex(1);
    const auto press = [&](OIS::KeyCode key, unsigned int text) {
        listener->keyPressed(OIS::KeyEvent(nullptr, key, text));
        listener->keyReleased(OIS::KeyEvent(nullptr, key, text));
    };
    press(OIS::KC_DELETE, 127);
    EXPECT_EQ("ac", std::string(box->getText().c_str()));
    press(OIS::KC_LEFT, 0);
    EXPECT_EQ(0u, edit->getCaretIndex());
    press(OIS::KC_X, 'x');
    EXPECT_EQ("xac", std::string(box->getText().c_str()));
    press(OIS::KC_BACK, 8);
    EXPECT_EQ("ac", std::string(box->getText().c_str()));
    Context().setRootWindow(nullptr);
    Windows().destroyWindow(box);
}

TEST_F(GuiInputTest, WheelTurnsInNotchesWithOrWithoutMotionAndASharedMouseSitsAtOisPosition)
{
    struct Case
    {
        bool exclusive;
        OIS::MouseState state;
        float x, y;
        std::vector<std::string> trace;
    };
    const Case cases[] = {
        // Exclusive: relative motion from (100, 100).
        {true, Mouse(0, 0, 240), 100, 100, {"wheel " + std::to_string(2.0f)}},
        {true, Mouse(5, -4, -120), 105, 96, {"wheel " + std::to_string(-1.0f)}},
        {true, Mouse(0, 7, 0), 100, 107, {}},
        // Shared with the desktop: OIS's absolute position in the window.
        {false, Mouse(3, 3, 0, 37, 21), 37, 21, {}},
        {false, Mouse(0, 0, 60, 150, 90), 150, 90, {"wheel " + std::to_string(0.5f)}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("exclusive " + std::to_string(c.exclusive) + ", motion " + std::to_string(c.state.X.rel) + " " +
                     std::to_string(c.state.Y.rel) + ", wheel " + std::to_string(c.state.Z.rel));
        std::vector<std::string> trace;
        CTracingSheet sheet(Context(), trace);
        listener->SetMouseExclusive(c.exclusive);
        Context().injectMousePosition(100, 100);
        listener->mouseMoved(OIS::MouseEvent(nullptr, c.state));
        EXPECT_EQ(c.x, Cursor().d_x);
        EXPECT_EQ(c.y, Cursor().d_y);
        EXPECT_EQ(c.trace, trace);
    }
}

}
