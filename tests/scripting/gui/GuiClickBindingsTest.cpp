// A script's receiver of a window's GUI event hears it on the logic thread:
// the GUI module's firing only queues a copy in the GUI event hand-over, and
// the receiver is called when the logic tick delivers the queue. Real
// clicks are injected through the facade at a button a script built.

#include "tests/scripting/gui/GuiBindingsFixture.h"

#include "logic/components/GuiEventHandOver.h"

#include <Core/Event.h>
#include <Core/Eventable.h>
#include <Core/LifetimeReport.h>
#include <TorvaneApi/GUITypes.h>

#include <CEGUI/CEGUI.h>

#include <memory>
#include <string>

namespace
{

using Axilane::CGuiEventHandOver;
using TestSupport::CLuaCase;

/// A receiver scripts are handed: counts what it hears, keeps the last
/// event's id and data, and may run a chunk of Lua when it hears (as a
/// scripting object's event runs its script). It has a destruction report,
/// like every engine object a script may hold.
class CClickRecorder : public Core::IEventable, public Core::CLifetimeReport
{
public:
    CClickRecorder(lua_State* theState, std::string theChunk) : state(theState), chunk(std::move(theChunk)) {}

    int RaiseEvent(Core::IEvent* event) override
    {
        ++heard;
        lastId = event->GetID();
        lastData = event->GetData();
        if (!chunk.empty() && luaL_dostring(state, chunk.c_str()) != 0)
        {
            ADD_FAILURE() << lua_tostring(state, -1);
            lua_pop(state, 1);
        }
        return 0;
    }

    int heard = 0;
    int lastId = -1;
    void* lastData = nullptr;

private:
    lua_State* state;
    const std::string chunk;
};

class GuiClickBindingsTest : public TestSupport::CGuiBindingsTest
{
protected:
    void SetUp() override
    {
        CGuiBindingsTest::SetUp();
        if (!facade)
            return;
        // The scene a script builds: a frame window with a list box and a button.
        const CLuaCase built[] = {
            {"(function() frame = guiapi:WindowAdd('TaharezLook/FrameWindow', 'Frame', '') "
             "list = guiapi:WindowAdd('TaharezLook/Listbox', 'List', '') "
             "button = guiapi:WindowAdd('TaharezLook/Button', 'Ok', '') "
             "frame:AddChildWindow(list) frame:AddChildWindow(button) "
             "frame:SetPosition(0, 0) frame:SetSize(320, 240) list:SetPosition(10, 10) list:SetSize(120, 150) "
             "button:SetPosition(160, 120) button:SetSize(100, 40) guiapi:SetRootSheet(frame) "
             "return button:GetName() end)()",
             "Ok"},
        };
        lua.ExpectCases(built);
        facade->SetPushButtonEventId(77);
        // Each press of the test is a click of its own, however soon it
        // follows the last one: a second press counts as a double click only
        // inside the tolerance area around the first, and that area is empty.
        facade->SetMultiClickToleranceAreaSize(0.0f, 0.0f);
        RenderFrame();
        // The hand-over is the process's: nothing of an earlier test waits in it.
        CGuiEventHandOver::GetInstance().Deliver();
    }

    void TearDown() override
    {
        if (facade)
            lua.Evaluate("guiapi:SubscribeWindowToPushButtonEvent(button, nil)");
        CGuiBindingsTest::TearDown();
    }

    /// Publishes a recorder to scripts as the global `name`.
    std::unique_ptr<CClickRecorder> Recorder(const char* name, const std::string& chunk = "")
    {
        auto recorder = std::make_unique<CClickRecorder>(lua.State(), chunk);
        lua.Global(name, static_cast<Core::IEventable*>(recorder.get()));
        return recorder;
    }

    /// Presses and releases the left mouse button over the middle of the button,
    /// as the user's click would reach the GUI.
    void ClickButton()
    {
        const CEGUI::Rectf area = Button()->getUnclippedOuterRect().get();
        facade->InjectMousePosition(area.left() + area.getWidth() / 2, area.top() + area.getHeight() / 2);
        facade->InjectMouseButtonDown(TorvaneApi::GGMB_LEFTBUTTON);
        facade->InjectMouseButtonUp(TorvaneApi::GGMB_LEFTBUTTON);
    }

    /// The script's button as CEGUI holds it.
    CEGUI::Window* Button() { return TorvaneApi::CeguiWindowOf(facade->WindowGet("Ok")); }

    /// Runs one script line, which must succeed.
    void Run(const std::string& line) { EXPECT_EQ(lua.Evaluate("(" + line + ")"), "nil") << line; }
};

TEST_F(GuiClickBindingsTest, AClickReachesTheScriptsReceiverOnceAtTheLogicTick)
{
    const std::unique_ptr<CClickRecorder> recorder = Recorder("recorder");
    Run("guiapi:SubscribeWindowToPushButtonEvent(button, recorder)");

    ClickButton();
    // Fired on the GUI module's side: queued, nobody called yet.
    EXPECT_EQ(recorder->heard, 0);
    EXPECT_EQ(CGuiEventHandOver::GetInstance().GetQueuedCount(), 1u);

    CGuiEventHandOver::GetInstance().Deliver();
    EXPECT_EQ(recorder->heard, 1);
    // The id the kind's owner set stays the one the event carries, and the
    // data is the window's ID number.
    EXPECT_EQ(recorder->lastId, 77);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(recorder->lastData), Button()->getID());
    EXPECT_EQ(facade->GetPushButtonEventId(), 77);

    CGuiEventHandOver::GetInstance().Deliver();
    EXPECT_EQ(recorder->heard, 1);
    ClickButton();
    ClickButton();
    CGuiEventHandOver::GetInstance().Deliver();
    EXPECT_EQ(recorder->heard, 3);
}

TEST_F(GuiClickBindingsTest, SubscribingAgainReplacesTheReceiverAndNilEndsIt)
{
    const std::unique_ptr<CClickRecorder> first = Recorder("first");
    const std::unique_ptr<CClickRecorder> second = Recorder("second");
    Run("guiapi:SubscribeWindowToPushButtonEvent(button, first)");
    Run("guiapi:SubscribeWindowToPushButtonEvent(button, second)");
    ClickButton();
    CGuiEventHandOver::GetInstance().Deliver();
    EXPECT_EQ(first->heard, 0);
    EXPECT_EQ(second->heard, 1);

    Run("guiapi:SubscribeWindowToPushButtonEvent(button, nil)");
    ClickButton();
    // The GUI module's subscription ended with the route: nothing is queued.
    EXPECT_EQ(CGuiEventHandOver::GetInstance().GetQueuedCount(), 0u);
    CGuiEventHandOver::GetInstance().Deliver();
    EXPECT_EQ(second->heard, 1);
    // nil again, and a refused window, change nothing further.
    Run("guiapi:SubscribeWindowToPushButtonEvent(button, nil)");
    EXPECT_NE(lua.Evaluate("guiapi:SubscribeWindowToPushButtonEvent(list, first)").find("error: "),
              std::string::npos);
    ClickButton();
    CGuiEventHandOver::GetInstance().Deliver();
    EXPECT_EQ(first->heard + second->heard, 1);
}

TEST_F(GuiClickBindingsTest, AReceiverRemovedBeforeTheDeliveryIsNotCalled)
{
    // Unsubscribed after the click, before the tick.
    const std::unique_ptr<CClickRecorder> ended = Recorder("ended");
    Run("guiapi:SubscribeWindowToPushButtonEvent(button, ended)");
    ClickButton();
    Run("guiapi:SubscribeWindowToPushButtonEvent(button, nil)");
    CGuiEventHandOver::GetInstance().Deliver();
    EXPECT_EQ(ended->heard, 0);

    // Destroyed after the click, before the tick (the sanitizer build sees
    // any call into it); the script's next subscription still works.
    std::unique_ptr<CClickRecorder> destroyed = Recorder("destroyed");
    Run("guiapi:SubscribeWindowToPushButtonEvent(button, destroyed)");
    ClickButton();
    destroyed.reset();
    CGuiEventHandOver::GetInstance().Deliver();
    const std::unique_ptr<CClickRecorder> next = Recorder("next");
    Run("guiapi:SubscribeWindowToPushButtonEvent(button, next)");
    ClickButton();
    CGuiEventHandOver::GetInstance().Deliver();
    EXPECT_EQ(next->heard, 1);
}

TEST_F(GuiClickBindingsTest, AReceiverMayEndItsOwnSubscriptionWhileItHears)
{
    // Its script ends the route whose delivery is calling it; the second
    // click, queued in the same tick, then reaches nobody.
    const std::unique_ptr<CClickRecorder> once =
        Recorder("once", "guiapi:SubscribeWindowToPushButtonEvent(button, nil)");
    Run("guiapi:SubscribeWindowToPushButtonEvent(button, once)");
    ClickButton();
    ClickButton();
    EXPECT_EQ(CGuiEventHandOver::GetInstance().GetQueuedCount(), 2u);
    CGuiEventHandOver::GetInstance().Deliver();
    EXPECT_EQ(once->heard, 1);
    ClickButton();
    CGuiEventHandOver::GetInstance().Deliver();
    EXPECT_EQ(once->heard, 1);
}

}
