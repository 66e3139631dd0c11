// The GUI API class as scripts reach it through `guiapi`: every listed
// operation with its overloads, and calls on real windows of the GUI.

#include "tests/scripting/gui/GuiBindingsFixture.h"

#include "logic/components/GuiEventHandOver.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/Eventable.h>
#include <TorvaneApi/GUIButtons.h>

#include <luabind/detail/object_rep.hpp>

#include <CEGUI/CEGUI.h>

#include <map>
#include <string>

namespace
{

using TestSupport::CLuaCase;
using TorvaneApi::IGUITexture;
using TorvaneApi::IGUIWindow;

/// Counts the events it receives in its eventable number, which scripts read.
class CGuiApiCountingReceiver : public Core::IEventable
{
public:
    CGuiApiCountingReceiver() { SetIEventableID(0); }
    int RaiseEvent(Core::IEvent*) override
    {
        SetIEventableID(GetIEventableID() + 1);
        return 0;
    }
};

/// Lua `ClassOf(value)`: the Lua class of a bound object, or "" for any other value.
int GuiApiClassOf(lua_State* state)
{
    const luabind::detail::object_rep* object = luabind::detail::get_instance(state, 1);
    lua_pushstring(state, object != nullptr ? object->crep()->name() : "");
    return 1;
}

/// Lua `DeliverGuiEvents()`: the logic tick's delivery of the GUI events fired since the last one.
int GuiApiDeliverGuiEvents(lua_State*)
{
    Axilane::CGuiEventHandOver::GetInstance().Deliver();
    return 0;
}

/// Lua `Click(window)`: the window's GUI window raises its click event, as a press and release would.
int GuiApiClick(lua_State* state)
{
    IGUIWindow* window = luabind::object_cast<IGUIWindow*>(luabind::object(luabind::from_stack(state, 1)));
    CEGUI::Window* cegui = TorvaneApi::CeguiWindowOf(window);
    CEGUI::WindowEventArgs args(cegui);
    cegui->fireEvent(CEGUI::PushButton::EventClicked, args);
    return 0;
}

class GuiInterfaceBindingsTest : public TestSupport::CGuiBindingsTest
{
protected:
    void SetUp() override
    {
        CGuiBindingsTest::SetUp();
        if (!facade)
            return;
        lua_register(lua.State(), "ClassOf", &GuiApiClassOf);
        lua_register(lua.State(), "Click", &GuiApiClick);
        lua_register(lua.State(), "DeliverGuiEvents", &GuiApiDeliverGuiEvents);
    }

    /// The engine object the global `name` refers to.
    template <class T>
    T* GlobalObject(const char* name)
    {
        return luabind::object_cast<T*>(luabind::globals(lua.State())[name]);
    }
};

TEST_F(GuiInterfaceBindingsTest, EveryOperationIsBoundWithItsOverloads)
{
    const TestSupport::CLuaHarness::CBoundClassCount counts[] = {{"IGUIInterface", 206}};
    lua.ExpectBoundCounts(counts);

    const std::map<std::string, int> overloaded = {
        {"TextureAdd", 3},       {"ImageSetAdd", 3},      {"SetDefaultFont", 2},   {"SetDefaultMouseCursor", 2},
        {"SetDefaultTooltip", 2}, {"WindowRemove", 2},    {"LoadWindowLayout", 2}, {"ImageSetRemove", 2},
    };
    int subscriptions = 0;
    const std::map<std::string, int> bound = lua.BoundOverloads("IGUIInterface");
    EXPECT_EQ(bound.size(), 196u);
    for (const auto& entry : bound)
    {
        const auto listed = overloaded.find(entry.first);
        EXPECT_EQ(entry.second, listed != overloaded.end() ? listed->second : 1) << entry.first;
        if (entry.first.compare(0, 17, "SubscribeWindowTo") == 0)
            ++subscriptions;
    }
    EXPECT_EQ(subscriptions, 123);
    // The engine keeps the mouse entering and leaving a window to itself.
    EXPECT_EQ(bound.count("SubscribeWindowToMouseEnterWindowEvent"), 0u);
    EXPECT_EQ(bound.count("SubscribeWindowToMouseLeaveWindowEvent"), 0u);
}

TEST_F(GuiInterfaceBindingsTest, ScriptsDriveTheFacadeOnRealWindows)
{
    IGUIWindow* button = facade->WindowAdd("TaharezLook/Button", "Push", "");
    lua.Global("pushed", dynamic_cast<TorvaneApi::IGUIPushButton*>(button));
    CGuiApiCountingReceiver receiver;
    lua.Global("receiver", static_cast<Core::IEventable*>(&receiver));
    const CLuaCase cases[] = {
        {"ClassOf(guiapi)", "IGUIInterface"},
        // The interface's spellings, and no other.
        {"guiapi.SetMouseMoveScaling == nil", "true"},
        {"(guiapi:SetMouseMoveScalling(2.5))", "nil"},
        {"guiapi:GetMouseMoveScaling()", "2.5"},
        {"guiapi.IsQueingEnabled ~= nil and guiapi.GetFont == nil and guiapi.GetPushButtonEventId == nil", "true"},
        // A window of any kind comes as the class of the declared result.
        {"(function() push = guiapi:WindowGet('Push') return ClassOf(push) end)()", "IGUIWindow"},
        {"push.IsPushed == nil", "true"},
        {"(push:SetText('Go'))", "nil"},
        {"guiapi:WindowGet('Push'):GetText()", "Go"},
        {"guiapi:WindowGet('Missing')", "error: IGUIInterface:WindowGet() threw an exception"},
        // No bases are declared: a push button object is no window parameter.
        {"ClassOf(pushed)", "IGUIPushButton"},
        {"guiapi:SetRootSheet(pushed)", "error: No matching overload"},
        // Null results give nil; nil for the sheet is none.
        {"guiapi:GetRootSheet() == nil", "true"},
        {"(guiapi:SetRootSheet(push))", "nil"},
        {"ClassOf(guiapi:GetRootSheet())", "IGUIWindow"},
        {"(guiapi:SetRootSheet(nil))", "nil"},
        {"guiapi:GetRootSheet() == nil", "true"},
        {"guiapi:GetDefaultTooltip() == nil", "true"},
        // A texture takes nothing, a file and its group, or a size (checked
        // below); one text or a boolean matches no form.
        {"(function() empty = guiapi:TextureAdd() return ClassOf(empty) end)()", "IGUITexture"},
        {"(function() blank = guiapi:TextureAdd(64) return ClassOf(blank) end)()", "IGUITexture"},
        {"(function() loaded = guiapi:TextureAdd('TaharezLook.png', '') return ClassOf(loaded) end)()", "IGUITexture"},
        {"guiapi:TextureAdd('TaharezLook.png')", "error: No matching overload"},
        {"guiapi:TextureAdd(true)", "error: No matching overload"},
        {"guiapi:TextureAdd('Missing.png', '')", "error: IGUIInterface:TextureAdd() threw an exception"},
        // nil for an object reaches the facade as none, which refuses it.
        {"guiapi:TextureRemove(nil)", "error: IGUIInterface:TextureRemove() threw an exception"},
        {"guiapi:ImageSetAdd('Icons', nil)", "error: IGUIInterface:ImageSetAdd() threw an exception"},
        {"guiapi:ImageSetRemove(nil)", "error: IGUIInterface:ImageSetRemove() threw an exception"},
        {"guiapi:WindowRemove(nil)", "error: IGUIInterface:WindowRemove() threw an exception"},
        {"guiapi:SubscribeWindowToPushButtonEvent(nil, receiver)",
         "error: IGUIInterface:SubscribeWindowToPushButtonEvent() threw an exception"},
        // A subscription delivers the window's events until nil ends it; a
        // window of another kind is refused.
        // The receiver hears at the logic tick, not when the GUI fires.
        {"(guiapi:SubscribeWindowToPushButtonEvent(push, receiver))", "nil"},
        {"(function() Click(push) local fired = receiver:GetIEventableID() DeliverGuiEvents() "
         "return fired .. ' ' .. receiver:GetIEventableID() end)()",
         "0 1"},
        {"(guiapi:SubscribeWindowToPushButtonEvent(push, nil))", "nil"},
        {"(function() Click(push) DeliverGuiEvents() return receiver:GetIEventableID() end)()", "1"},
        {"guiapi:SubscribeWindowToCaratMovedEditBoxEvent(push, receiver)",
         "error: IGUIInterface:SubscribeWindowToCaratMovedEditBoxEvent() threw an exception"},
        // Numbers CEGUI cannot take are refused before they reach it.
        {"guiapi:SetMouseMoveScalling(0/0)", "error: IGUIInterface:SetMouseMoveScalling() threw an exception"},
        {"guiapi:GetMouseMoveScaling()", "2.5"},
        {"guiapi:InjectTimePulse(math.huge)", "error: IGUIInterface:InjectTimePulse() threw an exception"},
        {"guiapi:InjectMouseButtonDown(99)", "error: IGUIInterface:InjectMouseButtonDown() threw an exception"},
        {"guiapi:InjectMouseButtonUp(-1)", "error: IGUIInterface:InjectMouseButtonUp() threw an exception"},
        {"guiapi:MouseCursorSetPosition(Vector2(0/0, 1))",
         "error: IGUIInterface:MouseCursorSetPosition() threw an exception"},
        {"guiapi:TextureAdd(1e9)", "error: IGUIInterface:TextureAdd() threw an exception"},
        {"guiapi:TextureAdd(0)", "error: IGUIInterface:TextureAdd() threw an exception"},
        // Value results are copies the script owns.
        {"(guiapi:MouseCursorSetPosition(Vector2(12, 34)))", "nil"},
        {"(function() local p = guiapi:MouseCursorGetPosition() p:SetX(99) "
         "return guiapi:MouseCursorGetPosition():GetX() end)()",
         "12"},
        // Losing the last reference leaves the window in the facade.
        {"(function() local w = guiapi:WindowAdd('TaharezLook/Button', 'Kept', '') w = nil "
         "collectgarbage() collectgarbage() return guiapi:IsWindowPresent('Kept') end)()",
         "true"},
        // The objects of removed windows and textures stay and refuse every
        // call; a removed root sheet is no longer the root.
        {"(function() gone = guiapi:WindowAdd('TaharezLook/Button', 'Gone', '') guiapi:SetRootSheet(gone) "
         "guiapi:WindowRemove(gone) return guiapi:GetRootSheet() == nil end)()",
         "true"},
        {"gone:GetText()", "error: IGUIWindow:GetText() threw an exception"},
        {"guiapi:WindowRemove(gone)", "error: IGUIInterface:WindowRemove() threw an exception"},
        {"(function() doomed = guiapi:TextureAdd() guiapi:TextureRemove(doomed) return doomed ~= nil end)()", "true"},
        {"guiapi:TextureRemove(doomed)", "error: IGUIInterface:TextureRemove() threw an exception"},
        {"guiapi:ImageSetAdd('Icons', doomed)", "error: IGUIInterface:ImageSetAdd() threw an exception"},
        // Overloads chosen by the arguments' types.
        {"guiapi:LoadWindowLayout('NoSuch.layout', true)", "error: IGUIInterface:LoadWindowLayout() threw"},
        {"guiapi:LoadWindowLayout('NoSuch.layout', 'Prefix')", "error: IGUIInterface:LoadWindowLayout() threw"},
        {"(guiapi:WindowRemove('Push'))", "nil"},
        {"guiapi:IsWindowPresent('Push')", "false"},
    };
    lua.ExpectCases(cases);

    EXPECT_EQ(GlobalObject<IGUITexture>("empty")->GetWidth(), 0.0f);
    EXPECT_EQ(GlobalObject<IGUITexture>("blank")->GetWidth(), 64.0f);
    EXPECT_GT(GlobalObject<IGUITexture>("loaded")->GetOriginalWidth(), 64.0f);
    EXPECT_THROW(GlobalObject<IGUITexture>("doomed")->GetWidth(), Core::CCoreException);
    ASSERT_TRUE(facade->IsWindowPresent("Kept"));
    IGUIWindow* kept = facade->WindowGet("Kept");
    EXPECT_EQ(kept->GetName(), "Kept");
    EXPECT_TRUE(Windows().isAlive(TorvaneApi::CeguiWindowOf(kept)));
}

}
