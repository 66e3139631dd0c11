// Scripts linking the GUI widget components to their widgets: the component
// hands out the very widget it was linked to, under the widget's own class,
// takes only widgets of that class, and unlinks on nil. The widget classes
// are empty stand-ins until the GUI steps bind them, and must give way to
// those steps' classes when they are bound.

#include "tests/scripting/BindingsFixture.h"

#include "scripting/bindings/BindingSteps.h"

#include <TorvaneApi/ComponentsGUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIWindow.h>

#include "tests/support/ThrowUnused.h"
#include "tests/support/gui/StubGUIWindow.h"

#include <lua.hpp>

#include <string>

namespace
{

using TorvaneApi::IGUIButton;
using TorvaneApi::IGUICheckbox;
using TorvaneApi::IGUIProgressBar;
using TorvaneApi::IGUISheet;

/// A push button that answers whether it is held down and nothing else.
class CFakeButton : public CStubGUIWindow<IGUIButton>
{
public:
    bool IsPushed() override { return true; }
};

/// A check box whose own operations fail loudly: linking never calls them.
class CFakeCheckbox : public CStubGUIWindow<IGUICheckbox>
{
public:
    bool IsPushed() override { TestSupport::ThrowUnused("CFakeCheckbox::IsPushed", __LINE__); }
    void SetSelected(bool) override { TestSupport::ThrowUnused("CFakeCheckbox::SetSelected", __LINE__); }
    int GetSelected() override { TestSupport::ThrowUnused("CFakeCheckbox::GetSelected", __LINE__); }
};

/// A progress bar whose own operations fail loudly, likewise.
class CFakeProgressBar : public CStubGUIWindow<IGUIProgressBar>
{
public:
    float GetProgress() override { TestSupport::ThrowUnused("CFakeProgressBar::GetProgress", __LINE__); }
    float GetStep() override { TestSupport::ThrowUnused("CFakeProgressBar::GetStep", __LINE__); }
    void SetProgress(float) override { TestSupport::ThrowUnused("CFakeProgressBar::SetProgress", __LINE__); }
    void SetStepSize(float) override { TestSupport::ThrowUnused("CFakeProgressBar::SetStepSize", __LINE__); }
    void Step() override { TestSupport::ThrowUnused("CFakeProgressBar::Step", __LINE__); }
    void AdjustProgress(float) override { TestSupport::ThrowUnused("CFakeProgressBar::AdjustProgress", __LINE__); }
};

/// What a widget component's link step was last given, and how often it ran.
struct CLinkRecord
{
    const void* widget = nullptr;
    int links = 0;
};

/// A widget component whose link step stores the widget and records the
/// call, where a real kind would also subscribe to the widget's events.
template <class Kind>
class CWidgetComponent : public Kind
{
public:
    explicit CWidgetComponent(const std::string& name) : Kind(name, nullptr, "Stub", nullptr) {}

    void SetComponentObject(typename Kind::ObjectType* widget) override
    {
        this->componentObject = widget;
        record.widget = widget;
        ++record.links;
    }

    CLinkRecord record;
};

/// The widget a script's value stands for, as an address.
template <class Widget>
const void* HeldWidget(const luabind::object& value)
{
    return luabind::object_cast<Widget*>(value);
}

/// One widget kind: its component, a widget of its kind and one of another.
struct CWidgetKindCase
{
    const char* component;   ///< the global holding the component
    const char* widget;      ///< the global holding a widget of the component's kind
    const char* refused;     ///< the global holding a widget of another class
    const char* widgetClass; ///< the Lua class the script holds the widget under
    const void* address;     ///< the widget of the component's kind
    const CLinkRecord* record;   ///< what the component's link step saw
    const void* (*held)(const luabind::object& value);   ///< reads a script's value of the widget's class
};

class GuiComponentBindingsTest : public TestSupport::CBindingsTest
{
protected:
    GuiComponentBindingsTest()
    {
        Global("button", static_cast<TorvaneApi::IComponentGUIButton*>(&button));
        Global("check", static_cast<TorvaneApi::IComponentGUICheckButton*>(&check));
        Global("bar", static_cast<TorvaneApi::IComponentGUIProgressBar*>(&bar));
        Global("sheet", static_cast<TorvaneApi::IComponentGUISheet*>(&sheet));
        Global("pushButton", static_cast<IGUIButton*>(&pushButton));
        Global("checkbox", static_cast<IGUICheckbox*>(&checkbox));
        Global("progressBar", static_cast<IGUIProgressBar*>(&progressBar));
        Global("rootSheet", static_cast<IGUISheet*>(&rootSheet));
    }

    /// Runs the statements `script`, which must not fail.
    void Run(const std::string& script)
    {
        TorvaneApi::CScriptingError_Struct error;
        ASSERT_TRUE(interpretor.ExecuteText(script, &error)) << script << ": " << error.errorText;
    }

    CWidgetComponent<TorvaneApi::IComponentGUIButton> button{"button"};
    CWidgetComponent<TorvaneApi::IComponentGUICheckButton> check{"check"};
    CWidgetComponent<TorvaneApi::IComponentGUIProgressBar> bar{"bar"};
    CWidgetComponent<TorvaneApi::IComponentGUISheet> sheet{"sheet"};
    CFakeButton pushButton;
    CFakeCheckbox checkbox;
    CFakeProgressBar progressBar;
    CStubGUIWindow<IGUISheet> rootSheet;
};

TEST_F(GuiComponentBindingsTest, ComponentsLinkTheirOwnWidgetKindAndNilUnlinks)
{
    // A button, a two-event kind, a kind whose widget class is named
    // differently, and one whose widget sends no events. A check box is a
    // button in the engine, but not to a script: the classes are unrelated.
    const CWidgetKindCase cases[] = {
        {"button", "pushButton", "checkbox", "IGUIButton", &pushButton, &button.record, &HeldWidget<IGUIButton>},
        {"check", "checkbox", "pushButton", "IGUICheckbox", &checkbox, &check.record, &HeldWidget<IGUICheckbox>},
        {"bar", "progressBar", "rootSheet", "IGUIProgressBar", &progressBar, &bar.record, &HeldWidget<IGUIProgressBar>},
        {"sheet", "rootSheet", "progressBar", "IGUISheet", &rootSheet, &sheet.record, &HeldWidget<IGUISheet>},
    };
    const luabind::object globals = luabind::globals(State());
    for (const CWidgetKindCase& c : cases)
    {
        SCOPED_TRACE(c.component);
        const std::string component = c.component;
        EXPECT_EQ("nil", Evaluate(component + ":GetComponentObject()"));
        EXPECT_TRUE(TestSupport::Contains(Evaluate(component + ":SetComponentObject(" + c.refused + ")"),
                                          "No matching overload"));
        EXPECT_EQ(0, c.record->links);

        Run(component + ":SetComponentObject(" + c.widget + ") got = " + component + ":GetComponentObject()");
        EXPECT_EQ(c.address, c.record->widget);
        EXPECT_EQ(c.address, c.held(globals["got"]));
        EXPECT_TRUE(TestSupport::Contains(Evaluate("got"), std::string(c.widgetClass) + " object")) << Evaluate("got");

        Run(component + ":SetComponentObject(nil)");
        EXPECT_EQ("nil", Evaluate(component + ":GetComponentObject()"));
        EXPECT_EQ(nullptr, c.record->widget);
        EXPECT_EQ(2, c.record->links);
    }
}

/// A bare Lua state where a GUI step has bound the button class with an
/// entry before the component step runs.
class GuiWidgetClassTest : public ::testing::Test
{
protected:
    GuiWidgetClassTest()
    {
        luaL_openlibs(state);
        luabind::open(state);
        luabind::module(state)[luabind::class_<IGUIButton>("IGUIButton").def("IsPushed", &IGUIButton::IsPushed)];
        Quillex::BindComponentClasses(state);
    }
    ~GuiWidgetClassTest() override { lua_close(state); }

    lua_State* state = luaL_newstate();
};

TEST_F(GuiWidgetClassTest, TheComponentStepKeepsAWidgetClassAGuiStepBound)
{
    CWidgetComponent<TorvaneApi::IComponentGUIButton> button{"button"};
    CFakeButton pushButton;
    luabind::globals(state)["button"] = static_cast<TorvaneApi::IComponentGUIButton*>(&button);
    luabind::globals(state)["pushButton"] = static_cast<IGUIButton*>(&pushButton);

    ASSERT_EQ(0, luaL_dostring(state, "button:SetComponentObject(pushButton)"
                                      " pushed = button:GetComponentObject():IsPushed()"))
        << lua_tostring(state, -1);
    EXPECT_TRUE(luabind::object_cast<bool>(luabind::globals(state)["pushed"]));
}

}
