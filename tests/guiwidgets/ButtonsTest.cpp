// The wrappers of the GUI's check boxes, push, radio and tab buttons: their
// property tables, selection and radio groups, the push button's state
// images, tab targets, looks (the check box's default look goes only to a
// window without one; a look CEGUI refuses leaves the window as it was),
// the sizes of new windows, Clone and failures.

#include "tests/support/GuiFacadeScene.h"
#include "tests/support/ThrownException.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include "graphics/gui/widgets/GUIButton.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIWindow.h>

#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

using TorvaneApi::IGUICheckbox;
using TorvaneApi::IGUIPushButton;
using TorvaneApi::IGUIRadioButton;
using TorvaneApi::IGUITabButton;
using TorvaneApi::IGUIWindow;

const char* const kAcquired =
    "This tells of the mouse user input can be acquired by this window. If false then the mouse events are passed to "
    "the windows below this one";
const char* const kAquired =
    "This tells of the mouse user input can be aquired by this window. If false then the mouse events are passed to "
    "the windows below this one";

/// The 24 rows every window wrapper with a table has, in their order.
std::vector<std::string> CommonRows()
{
    return {"Name",           "Transparency",   "Absolute",  "X",     "Y",                 "Text",
            "Width",          "Height",         "Type",      "Max_width",     "Max_height",  "Always_on_top",
            "Disabled",       "Visible",        "Clipped_by_parent",  "ID",   "Font",        "Tooltip_text",
            "Vert_alignment", "Horz_alignment", "LookNFeel", "Modal", "Mouse_pass_trough", "Component"};
}

/// `rows` with `name` inserted right after `after`.
std::vector<std::string> Inserted(std::vector<std::string> rows, const std::string& after, const std::string& name)
{
    for (auto row = rows.begin(); row != rows.end(); ++row)
        if (*row == after)
        {
            rows.insert(row + 1, name);
            break;
        }
    return rows;
}

class ButtonsTest : public TestSupport::CGuiSheetTest
{
protected:
    void SetUp() override
    {
        CGuiSheetTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        CEGUI::WindowManager::setDefaultResourceGroup("Custom");   // the tests' own layout
        check = Add<IGUICheckbox>("TaharezLook/Checkbox", "Check");
        push = Add<IGUIPushButton>("TaharezLook/Button", "Push");
        radio = Add<IGUIRadioButton>("TaharezLook/RadioButton", "Radio");
        tab = Add<IGUITabButton>("TaharezLook/TabButton", "Tab");
    }

    void TearDown() override
    {
        CEGUI::WindowManager::setDefaultResourceGroup("");
        CGuiSheetTest::TearDown();
    }

    /// A CEGUI property of the wrapper's window.
    static std::string Ceguis(IGUIWindow* wrapper, const char* property)
    {
        return Cegui(wrapper).getProperty(property).c_str();
    }

    IGUICheckbox* check = nullptr;
    IGUIPushButton* push = nullptr;
    IGUIRadioButton* radio = nullptr;
    IGUITabButton* tab = nullptr;
};

TEST_F(ButtonsTest, EachClassListsItsOwnRowsInOrder)
{
    const std::vector<std::string> common = CommonRows();
    std::vector<std::string> pushRows = Inserted(common, "ID", "MouseButtonDownAutoRepeat");
    pushRows.insert(pushRows.end() - 1, "Image_set");
    struct Table
    {
        const char* what;
        IGUIWindow* window;
        std::vector<std::string> rows;
        const char* mousePassTrough;
        const char* className;
    } const tables[] = {
        {"check box", check, common, kAquired, "TorvaneApi::CGUICheckbox"},
        {"push button", push, pushRows, kAcquired, "TorvaneApi::CGUIPushButton"},
        {"radio button", radio, Inserted(common, "Type", "GroupID"), kAquired, "TorvaneApi::CGUIRadioButton"},
        {"tab button", tab, common, kAquired, "TorvaneApi::CGUITabButton"},
    };
    for (const Table& table : tables)
    {
        SCOPED_TRACE(table.what);
        ASSERT_EQ(table.window->GetNumProperties(), static_cast<int>(table.rows.size()));
        for (size_t index = 0; index < table.rows.size(); ++index)
            EXPECT_EQ(table.window->GetProperty(static_cast<int>(index))->GetName(), table.rows[index]) << index;
        EXPECT_EQ(table.window->GetProperty("Mouse_pass_trough")->GetDescription(), table.mousePassTrough);
        // Indexes reach the class's own rows: "Font" gives the font, the last "Component".
        const int count = static_cast<int>(table.rows.size());
        const int font = static_cast<int>(std::find(table.rows.begin(), table.rows.end(), "Font") - table.rows.begin());
        EXPECT_EQ(table.window->GetPropertyValue(font, nullptr), "DejaVuSans-12");
        EXPECT_EQ(table.window->GetPropertyValue(count - 1, nullptr), "False");
        TestSupport::ExpectCoreException([&] { table.window->GetPropertyValue(count, nullptr); },
                                         Core::CCoreException::E_ITEM_NOT_FOUND,
                                         "Property not found", std::string(table.className) + "::GetPropertyValue");
        TestSupport::ExpectCoreException([&] { table.window->SetPropertyValue("Tab_position", "Top", nullptr); },
                                         Core::CCoreException::E_ITEM_NOT_FOUND,
                                         "Property not found - Tab_position",
                                         std::string(table.className) + "::SetPropertyValue");
    }
    EXPECT_EQ(check->GetProperty(9)->GetName(), "Max_width");
    EXPECT_EQ(push->GetPropertyValue(24, nullptr), "");   // "Image_set" of a button without images

    const Core::CCoreProperty* groupId = radio->GetProperty(9);
    EXPECT_EQ(groupId->GetType(), Core::CPT_INT);
    EXPECT_TRUE(groupId->GetLinked());
    EXPECT_FALSE(groupId->GetReadonly());
    EXPECT_EQ(groupId->GetDescription(), "The type group id this button is part of");
    const Core::CCoreProperty* imageSet = push->GetProperty(24);
    EXPECT_EQ(imageSet->GetType(), Core::CPT_STRING);
    EXPECT_TRUE(imageSet->GetLinked());
    EXPECT_FALSE(imageSet->GetReadonly());
    EXPECT_EQ(imageSet->GetDescription(),
              "This sets the image set this button uses for its state images. The image set needs to contain 4 images : "
              "ButtonNormal, BootonHover, ButtonPushed, ButtonDisabled");
}

// The selection is the box's own state; IsPushed is the button held down
// under the mouse, which selects the box only once it is let go.
TEST_F(ButtonsTest, ACheckBoxsSelectionIsNotItsPushedState)
{
    check->SetSelected(true);
    EXPECT_TRUE(check->GetSelected());
    EXPECT_FALSE(check->IsPushed());
    check->SetSelected(false);
    EXPECT_FALSE(check->GetSelected());

    check->SetPosition(150.0f, 100.0f);   // clear of the other buttons
    RenderFrame();
    Context().injectMousePosition(160.0f, 110.0f);
    Context().injectMouseButtonDown(CEGUI::LeftButton);
    EXPECT_TRUE(check->IsPushed());
    EXPECT_FALSE(check->GetSelected());
    Context().injectMouseButtonUp(CEGUI::LeftButton);
    EXPECT_FALSE(check->IsPushed());
    EXPECT_TRUE(check->GetSelected());
}

TEST_F(ButtonsTest, OneRadioButtonIsSelectedPerGroupAmongSiblings)
{
    IGUIRadioButton* second = Add<IGUIRadioButton>("TaharezLook/RadioButton", "Second");
    IGUIRadioButton* other = Add<IGUIRadioButton>("TaharezLook/RadioButton", "Other");
    radio->SetGroupID(1);
    second->SetGroupID(1);
    other->SetPropertyValue(9, "2", nullptr);   // "GroupID"
    EXPECT_EQ(other->GetGroupID(), 2);

    EXPECT_EQ(radio->GetSelectedButtonInGroup(), nullptr);
    other->SetSelected(true);
    radio->SetSelected(true);
    EXPECT_TRUE(radio->IsSelected());
    second->SetSelected(true);
    EXPECT_FALSE(radio->IsSelected());   // the same group gives way
    EXPECT_TRUE(second->IsSelected());
    EXPECT_TRUE(other->IsSelected());    // another group keeps its own
    EXPECT_EQ(radio->GetSelectedButtonInGroup(), second);   // the factory's wrapper
    EXPECT_EQ(radio->GetSelectedButtonInGroup(), second);
    EXPECT_EQ(other->GetSelectedButtonInGroup(), other);
    second->SetSelected(false);
    EXPECT_EQ(radio->GetSelectedButtonInGroup(), nullptr);

    // A button CEGUI made has no wrapper yet: the first answer makes one, and
    // every later answer and the factory give that same one.
    CEGUI::Window* made = Windows().createWindow("TaharezLook/RadioButton", "Made");
    Cegui(sheet).addChild(made);
    static_cast<CEGUI::RadioButton*>(made)->setGroupID(1);
    static_cast<CEGUI::RadioButton*>(made)->setSelected(true);
    IGUIRadioButton* found = radio->GetSelectedButtonInGroup();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(TorvaneApi::CeguiWindowOf(found), made);
    EXPECT_EQ(second->GetSelectedButtonInGroup(), found);
    EXPECT_EQ(Wrapped<IGUIRadioButton>(made), found);
}

TEST_F(ButtonsTest, GroupIdIsReadAsAtoiDoesAndWrittenAsANumber)
{
    struct Case
    {
        const char* text;
        int group;
    } const cases[] = {{"12", 12}, {"abc", 0}, {"-3", -3}, {"7up", 7}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        radio->SetGroupID(99);
        radio->SetPropertyValue(9, c.text, nullptr);   // "GroupID"
        EXPECT_EQ(radio->GetGroupID(), c.group);
        EXPECT_EQ(radio->GetPropertyValue(9, nullptr), std::to_string(c.group));
    }
    radio->SetPropertyValue(10, "300", nullptr);   // "Max_width", one place later than on the other classes
    EXPECT_EQ(Cegui(radio).getMaxSize().d_width, CEGUI::UDim(0, 300));
}

TEST_F(ButtonsTest, ImageSetDressesThePushButtonWithTheSetsFourStateImages)
{
    facade->ImageSetAdd("TestButtons.imageset", "Custom");
    facade->ImageSetAdd("TestButtonsNoHover.imageset", "Custom");
    push->SetPropertyValue(24, "TestButtons", nullptr);   // "Image_set"
    EXPECT_EQ(Ceguis(push, "NormalImage"), "TestButtons/ButtonNormal");
    EXPECT_EQ(Ceguis(push, "HoverImage"), "TestButtons/ButtonHover");
    EXPECT_EQ(Ceguis(push, "PushedImage"), "TestButtons/ButtonPushed");
    EXPECT_EQ(Ceguis(push, "DisabledImage"), "TestButtons/ButtonDisabled");
    EXPECT_EQ(push->GetPropertyValue(24, nullptr), "TestButtons");   // the set of the normal image
    EXPECT_EQ(push->GetPropertyValue("Image_set", nullptr), "TestButtons");
    RenderFrame();

    // The empty text changes nothing.
    push->SetPropertyValue("Image_set", "", nullptr);
    EXPECT_EQ(Ceguis(push, "HoverImage"), "TestButtons/ButtonHover");

    // A set without a hover image: the normal image is taken, the write fails
    // at the hover image with CEGUI's message, and the later states stay.
    const Core::CCoreException failure =
        TestSupport::Thrown([&] { push->SetPropertyValue("Image_set", "TestButtonsNoHover", nullptr); });
    EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
    EXPECT_EQ(failure.GetDescription(), "Image not defined: TestButtonsNoHover/ButtonHover");
    EXPECT_EQ(failure.GetSourceFunction(), "TorvaneApi::CGUIPushButton::SetPropertyValue");
    EXPECT_EQ(failure.GetSourceFile(), "GuiAPIInterface");
    EXPECT_EQ(Ceguis(push, "NormalImage"), "TestButtonsNoHover/ButtonNormal");
    EXPECT_EQ(Ceguis(push, "HoverImage"), "TestButtons/ButtonHover");
    EXPECT_EQ(Ceguis(push, "PushedImage"), "TestButtons/ButtonPushed");
    EXPECT_EQ(Ceguis(push, "DisabledImage"), "TestButtons/ButtonDisabled");
    EXPECT_EQ(push->GetPropertyValue(24, nullptr), "TestButtonsNoHover");
}

TEST_F(ButtonsTest, ATabButtonSelectsAndTargetsThroughWrappers)
{
    tab->SetSelected(true);
    EXPECT_TRUE(tab->IsSelected());
    EXPECT_FALSE(tab->IsPushed());
    tab->SetSelected(false);
    EXPECT_FALSE(tab->IsSelected());

    EXPECT_EQ(tab->GetTargetWindow(), nullptr);
    IGUIWindow* page = facade->WindowAdd("DefaultWindow", "Page", "");
    tab->SetTargetWindow(page);
    EXPECT_EQ(static_cast<CEGUI::TabButton&>(Cegui(tab)).getTargetWindow(), &Cegui(page));
    EXPECT_EQ(tab->GetTargetWindow(), page);

    // A target CEGUI made gets one wrapper, the factory's.
    CEGUI::Window* made = Windows().createWindow("TaharezLook/Button", "MadePage");
    static_cast<CEGUI::TabButton&>(Cegui(tab)).setTargetWindow(made);
    IGUIWindow* wrapped = tab->GetTargetWindow();
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(tab->GetTargetWindow(), wrapped);
    EXPECT_EQ(TorvaneApi::FindWindowWrapper(made, facade.get()), wrapped);

    Windows().destroyWindow(made);   // a destroyed target is none
    EXPECT_EQ(tab->GetTargetWindow(), nullptr);

    tab->SetTargetWindow(page);
    tab->SetTargetWindow(nullptr);   // no window: no target
    EXPECT_EQ(static_cast<CEGUI::TabButton&>(Cegui(tab)).getTargetWindow(), nullptr);
    EXPECT_EQ(tab->GetTargetWindow(), nullptr);
}

TEST_F(ButtonsTest, AnUnknownImageSetFailsAndLeavesTheImages)
{
    facade->ImageSetAdd("TestButtons.imageset", "Custom");
    push->SetPropertyValue("Image_set", "TestButtons", nullptr);
    for (const auto& write : std::vector<std::function<void()>>{
             [&] { push->SetPropertyValue(24, "Nowhere", nullptr); },
             [&] { push->SetPropertyValue("Image_set", "Nowhere", nullptr); },
             // The form older projects wrote: no image of CEGUI 0.8 has such a name.
             [&] { push->SetPropertyValue("Image_set", "set:TestButtons image:", nullptr); }})
    {
        const Core::CCoreException failure = TestSupport::Thrown(write);
        EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
        EXPECT_EQ(failure.GetDescription().rfind("Image not defined: ", 0), 0u) << failure.GetDescription();
        EXPECT_EQ(failure.GetSourceFunction(), "TorvaneApi::CGUIPushButton::SetPropertyValue");
        EXPECT_EQ(Ceguis(push, "NormalImage"), "TestButtons/ButtonNormal");
        EXPECT_EQ(push->GetPropertyValue(24, nullptr), "TestButtons");
    }
}

// A look CEGUI does not have fails with the engine's error (item not found)
// and leaves the window drawing with its look; an empty one changes nothing,
// except on the plain button, which hands it on and so is refused too.
TEST_F(ButtonsTest, ALookCeguiRefusesLeavesTheLookAsItWas)
{
    // TaharezLook has no button of the plain wrapper's kind: it wraps a push button here.
    CEGUI::Window* plainWindow = Windows().createWindow("TaharezLook/Button", "Plain");
    Cegui(sheet).addChild(plainWindow);
    TorvaneApi::CGUIButton plainButton(plainWindow, facade.get());
    IGUIWindow* plain = &plainButton;
    const int notFound = Core::CCoreException::E_ITEM_NOT_FOUND;
    const auto codeOf = [](const std::function<void()>& call) { return TestSupport::Thrown(call).GetErrorCode(); };
    struct Case
    {
        IGUIWindow* window;
        int row;   // "LookNFeel"
    } const cases[] = {{check, 20}, {push, 21}, {radio, 21}, {tab, 20}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.window->GetName());
        ASSERT_EQ(c.window->GetProperty(c.row)->GetName(), "LookNFeel");
        const std::string look = c.window->GetLookAndFeel();
        c.window->SetPropertyValue(c.row, "", nullptr);
        c.window->SetPropertyValue("LookNFeel", "", nullptr);
        EXPECT_EQ(c.window->GetLookAndFeel(), look);
        EXPECT_EQ(codeOf([&] { c.window->SetPropertyValue(c.row, "Bogus/Look", nullptr); }), notFound);
        EXPECT_EQ(codeOf([&] { c.window->SetPropertyValue("LookNFeel", "Bogus/Look", nullptr); }), notFound);
        EXPECT_EQ(codeOf([&] { c.window->SetLookAndFeel("Bogus/Look"); }), notFound);
        EXPECT_EQ(c.window->GetLookAndFeel(), look);
        EXPECT_EQ(c.window->GetPropertyValue(c.row, nullptr), look);
    }
    EXPECT_EQ(codeOf([&] { plain->SetPropertyValue(21, "", nullptr); }), notFound);
    EXPECT_EQ(codeOf([&] { plain->SetPropertyValue("LookNFeel", "", nullptr); }), notFound);
    EXPECT_EQ(plain->GetLookAndFeel(), "TaharezLook/Button");

    // A known look is taken.
    check->SetPropertyValue(20, "TaharezLook/RadioButton", nullptr);
    EXPECT_EQ(check->GetLookAndFeel(), "TaharezLook/RadioButton");
    RenderFrame();   // every window still draws (and later goes) with a look CEGUI has
}

// A check box keeps the look it has; one without a look gets TaharezLook's.
TEST_F(ButtonsTest, OnlyACheckBoxWithoutALookGetsTheDefaultOne)
{
    IGUIWindow* panel = facade->LoadWindowLayout("ButtonsPanel.layout", false);
    auto* laid = dynamic_cast<IGUICheckbox*>(panel->GetChild("LaidCheck"));
    ASSERT_NE(laid, nullptr);
    EXPECT_EQ(laid->GetLookAndFeel(), "TaharezLook/RadioButton");
    EXPECT_EQ(laid->GetPropertyValue(20, nullptr), "TaharezLook/RadioButton");

    CEGUI::Window* bare = Windows().createWindow("CEGUI/ToggleButton", "Bare");
    bare->setWindowRenderer("Core/ToggleButton");
    ASSERT_TRUE(bare->getLookNFeel().empty());
    auto* wrapped = Wrapped<IGUICheckbox>(bare);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(wrapped->GetLookAndFeel(), "TaharezLook/Checkbox");
    EXPECT_EQ(check->GetLookAndFeel(), "TaharezLook/Checkbox");

    // Without a window renderer CEGUI can give no look: the wrapping fails
    // and the window stays as it was.
    CEGUI::Window* unrendered = Windows().createWindow("CEGUI/ToggleButton", "Unrendered");
    EXPECT_THROW(TorvaneApi::FindWindowWrapper(unrendered, facade.get()), CEGUI::Exception);
    EXPECT_TRUE(unrendered->getLookNFeel().empty());
    Windows().destroyWindow(unrendered);
    Windows().destroyWindow(bare);
}

// WindowAdd gives its windows the class's sizes ("_auto_" spares only the
// push button's size); layouts and CEGUI's own windows keep theirs.
TEST_F(ButtonsTest, OnlyWindowsWindowAddMakesGetTheDefaultSizes)
{
    const CEGUI::USize limitsMin(CEGUI::UDim(0, 10), CEGUI::UDim(0, 10));
    const CEGUI::USize limitsMax(CEGUI::UDim(0, 1024), CEGUI::UDim(0, 1024));
    const CEGUI::Window* reference = Windows().createWindow("TaharezLook/Button", "Reference");
    struct Case
    {
        const char* type;
        const char* name;
        float width, height;
    } const cases[] = {
        {"TaharezLook/Checkbox", "Check_auto_1", 120, 32},
        {"TaharezLook/RadioButton", "Radio_auto_1", 120, 32},
        {"TaharezLook/TabButton", "Tab_auto_1", 120, 32},
        {"TaharezLook/Button", "Push2", 120, 32},
        {"TaharezLook/Button", "Push_auto_1", reference->getPixelSize().d_width, reference->getPixelSize().d_height},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        IGUIWindow* window = facade->WindowAdd(c.type, c.name, "");
        EXPECT_TRUE(window->IsAbsolute());
        EXPECT_FLOAT_EQ(window->GetWidth(), c.width);
        EXPECT_FLOAT_EQ(window->GetHeight(), c.height);
        EXPECT_EQ(Cegui(window).getMinSize(), limitsMin);
        EXPECT_EQ(Cegui(window).getMaxSize(), limitsMax);
    }
    Windows().destroyWindow(const_cast<CEGUI::Window*>(reference));

    IGUIWindow* panel = facade->LoadWindowLayout("ButtonsPanel.layout", false);
    float width = 50.0f;
    for (const char* name : {"LaidCheck", "LaidRadio", "LaidTab", "LaidPush"})
    {
        SCOPED_TRACE(name);
        IGUIWindow* laid = facade->WindowGet(name);
        EXPECT_EQ(laid->GetParent(), panel);
        EXPECT_FLOAT_EQ(laid->GetWidth(), width);
        EXPECT_FLOAT_EQ(laid->GetHeight(), width - 30.0f);
        EXPECT_NE(Cegui(laid).getMaxSize(), limitsMax);
        width += 1.0f;
    }

    CEGUI::Window* made = Windows().createWindow("TaharezLook/RadioButton", "MadeRadio");
    made->setSize(CEGUI::USize(CEGUI::UDim(0, 44), CEGUI::UDim(0, 11)));
    IGUIWindow* wrapped = Wrapped<IGUIRadioButton>(made);
    EXPECT_FLOAT_EQ(wrapped->GetWidth(), 44.0f);
    EXPECT_FLOAT_EQ(wrapped->GetHeight(), 11.0f);
    Windows().destroyWindow(made);
}

// The copy is a new window of the same type and class; its table's stored
// rows come along, "Component" is reset, and the linked rows read its own window.
TEST_F(ButtonsTest, CloneMakesAWindowOfTheSameClassWithTheStoredRows)
{
    push->SetPropertyValue("MouseButtonDownAutoRepeat", "True", nullptr);
    for (IGUIWindow* window : std::vector<IGUIWindow*>{check, push, radio, tab})
    {
        SCOPED_TRACE(window->GetName());
        window->SetPropertyValue("Component", "True", nullptr);
        const std::string name = window->GetName() + "Copy";
        auto* copy = dynamic_cast<IGUIWindow*>(window->Clone(name, nullptr));
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, window);
        EXPECT_EQ(facade->WindowGet(name), copy);
        EXPECT_NE(&Cegui(copy), &Cegui(window));
        EXPECT_EQ(copy->GetType(), window->GetType());
        EXPECT_EQ(typeid(*copy), typeid(*window));
        EXPECT_EQ(copy->GetPropertyValue("Component", nullptr), "False");
        EXPECT_EQ(window->GetPropertyValue("Component", nullptr), "True");
        ASSERT_EQ(copy->GetNumProperties(), window->GetNumProperties());
        for (int index = 0; index < window->GetNumProperties(); ++index)
            EXPECT_EQ(copy->GetProperty(index)->GetName(), window->GetProperty(index)->GetName());
        EXPECT_EQ(copy->GetPropertyValue(0, nullptr), name);   // "Name"
        EXPECT_FLOAT_EQ(copy->GetWidth(), 120.0f);
    }
    auto* pushCopy = dynamic_cast<IGUIWindow*>(facade->WindowGet("PushCopy"));
    EXPECT_EQ(pushCopy->GetPropertyValue(16, nullptr), "True");   // "MouseButtonDownAutoRepeat"
}

}
