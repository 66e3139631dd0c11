// The facade's window operations and the wrapper factory: which wrapper a
// window gets, one wrapper per window, names, layouts and the root sheet.

#include "tests/support/GuiFacadeScene.h"
#include "tests/support/ThrownException.h"

#include <Core/CoreException.h>
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/GUIMenus.h>
#include <TorvaneApi/GUIWindow.h>

#include <functional>
#include <string>

namespace
{

using TorvaneApi::IGUIWindow;

// Fixture for the tests that look at one window from two sides: through the facade's wrapper, and
// through CEGUI's own window manager and context. A test makes a change on one side and checks it
// on the other, with CeguiWindowOf leading from a wrapper to its window.
class WindowsTest : public TestSupport::CGuiFacadeTest
{
protected:
    // Layouts come from the default group; the tests' own lie in "Custom".
    void SetUp() override
    {
        // The base set-up runs first and the group is set after it; TearDown undoes the two in the
        // opposite order.
        CGuiFacadeTest::SetUp();
        CEGUI::WindowManager::setDefaultResourceGroup("Custom");
    }

    void TearDown() override
    {
        // The default group is a static setting of WindowManager, so it outlives the test: left at
        // "Custom", it would still be in force for whatever test runs next in this process.
        CEGUI::WindowManager::setDefaultResourceGroup("");
        CGuiFacadeTest::TearDown();
    }

    /// How many windows CEGUI holds (to see that a failure leaves none behind).
    static size_t WindowCount()
    {
        // Counts by walking the manager's iterator, which visits children as well as top windows.
        // A failed load that leaves a single button behind therefore changes the number, even if
        // its parent is gone.
        size_t count = 0;
        for (auto windows = Windows().getIterator(); !windows.isAtEnd(); ++windows)
            ++count;
        return count;
    }
};

/// Whether `wrapper` implements interface I.
template <class I>
bool Implements(IGUIWindow* wrapper)
{
    // A cast across the wrapper's bases, decided by the object's real class and not by the
    // pointer's static type. A null wrapper gives false.
    return dynamic_cast<I*>(wrapper) != nullptr;
}

// What each CEGUI class gets: the wrapper of its most derived class, seen
// through that class's interface and no other class's, or the factory's
// refusal.
TEST_F(WindowsTest, TheFactoryPicksTheWrapperOfTheMostDerivedClass)
{
    using namespace TorvaneApi;
    // Pairs an interface's name with a test for it, so that a case below can name the interface it
    // expects as plain text. The IGUIMenu row leaves out popup menus: a wrapper that answers to
    // both interfaces counts as IGUIPopupMenu only, which keeps the match to one row.
    struct Interface
    {
        const char* name;
        // A plain function pointer is enough here: the rows are instances of a function template,
        // or a lambda without captures, which converts to one.
        bool (*implemented)(IGUIWindow*);
    } const interfaces[] = {
        {"IGUISheet", Implements<IGUISheet>},
        {"IGUICheckbox", Implements<IGUICheckbox>},
        {"IGUIRadioButton", Implements<IGUIRadioButton>},
        {"IGUITabButton", Implements<IGUITabButton>},
        {"IGUIThumb", Implements<IGUIThumb>},
        {"IGUIPushButton", Implements<IGUIPushButton>},
        {"IGUIProgressBar", Implements<IGUIProgressBar>},
        {"IGUIScrollbar", Implements<IGUIScrollbar>},
        {"IGUISlider", Implements<IGUISlider>},
        {"IGUISpinner", Implements<IGUISpinner>},
        {"IGUITitlebar", Implements<IGUITitlebar>},
        {"IGUITooltip", Implements<IGUITooltip>},
        {"IGUIDragContainer", Implements<IGUIDragContainer>},
        {"IGUIListbox", Implements<IGUIListbox>},
        {"IGUIMenu", [](IGUIWindow* w) { return Implements<IGUIMenu>(w) && !Implements<IGUIPopupMenu>(w); }},
        {"IGUIPopupMenu", Implements<IGUIPopupMenu>},
        {"IGUIMenuItem", Implements<IGUIMenuItem>},
    };
    // A row with an interface in `wrapped` expects success and its last two fields are not read. A
    // row with null there expects the factory to throw, with `code` and with `named` somewhere in
    // the description.
    struct Case
    {
        const char* type;
        const char* wrapped;   // the interface of the wrapper; null: refused
        int code;              // the refusal's code
        const char* named;     // a text the refusal names
    } const cases[] = {
        {"TaharezLook/Checkbox", "IGUICheckbox", 0, ""},
        {"TaharezLook/RadioButton", "IGUIRadioButton", 0, ""},   // a radio is no check box
        {"TaharezLook/TabButton", "IGUITabButton", 0, ""},
        {"TaharezLook/HorizontalScrollbarThumb", "IGUIThumb", 0, ""},
        {"TaharezLook/Button", "IGUIPushButton", 0, ""},
        {"TaharezLook/ProgressBar", "IGUIProgressBar", 0, ""},
        {"TaharezLook/HorizontalScrollbar", "IGUIScrollbar", 0, ""},
        {"TaharezLook/Slider", "IGUISlider", 0, ""},
        {"TaharezLook/Spinner", "IGUISpinner", 0, ""},
        {"TaharezLook/Titlebar", "IGUITitlebar", 0, ""},
        {"TaharezLook/Tooltip", "IGUITooltip", 0, ""},
        {"DragContainer", "IGUIDragContainer", 0, ""},
        {"DefaultWindow", "IGUISheet", 0, ""},
        {"TaharezLook/StaticText", "IGUISheet", 0, ""},
        {"TaharezLook/GroupBox", "IGUISheet", 0, ""},   // a DefaultWindow in this look
        {"TaharezLook/Listbox", "IGUIListbox", 0, ""},
        {"TaharezLook/Menubar", "IGUIMenu", 0, ""},
        {"TaharezLook/PopupMenu", "IGUIPopupMenu", 0, ""},   // a popup menu is no menu bar
        {"TaharezLook/MenuItem", "IGUIMenuItem", 0, ""},
        {"TaharezLook/Tree", nullptr, Core::CCoreException::E_ITEM_NOT_FOUND, "Invalid GUI window class factory"},
        {"ScrolledContainer", nullptr, Core::CCoreException::E_ITEM_NOT_FOUND, "Invalid GUI window class factory"},
        {"CEGUI/GroupBox", nullptr, Core::CCoreException::E_ITEM_NOT_FOUND, "Invalid GUI window class factory"},
        {"HorizontalLayoutContainer", nullptr, Core::CCoreException::E_ITEM_NOT_FOUND,
         "Invalid GUI window class factory"},
    };
    // Numbers the probes so that each has its own name: Probe0, Probe1 and so on, in the order of
    // the cases.
    int serial = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        // The probe comes straight from CEGUI and not from WindowAdd, so what is tested is the
        // factory's choice alone, without the facade's naming and sizing.
        CEGUI::Window* window = Windows().createWindow(c.type, "Probe" + CEGUI::PropertyHelper<int>::toString(serial++));
        if (c.wrapped != nullptr)
        {
            IGUIWindow* wrapper = AllocWindowClass(window, facade.get());
            // Checks both directions at once. For TaharezLook/Slider the IGUISlider row must
            // answer true and the other sixteen false, so a wrapper that implements one interface
            // too many fails just as one that lacks its own. The std::string makes the comparison
            // one of text, not of addresses.
            for (const Interface& i : interfaces)
                EXPECT_EQ(i.implemented(wrapper), std::string(i.name) == c.wrapped) << i.name;
            EXPECT_EQ(CeguiWindowOf(wrapper), window);
        }
        else
        {
            const Core::CCoreException failure = TestSupport::Thrown([&] { AllocWindowClass(window, facade.get()); });
            EXPECT_EQ(failure.GetErrorCode(), c.code);
            EXPECT_NE(failure.GetDescription().find(c.named), std::string::npos) << failure.GetDescription();
            EXPECT_EQ(failure.GetSourceFunction(), "TorvaneApi::AllocWindowClass");
        }
        // Reached from both branches: the probe is destroyed whether it was wrapped or refused, so
        // probes do not pile up from case to case.
        Windows().destroyWindow(window);
    }
    // A null window is refused with the code of an unknown class, not with the E_INVALID_POINTER
    // that WindowRemove gives for null.
    EXPECT_EQ(TestSupport::Thrown([&] { AllocWindowClass(nullptr, facade.get()); }).GetErrorCode(),
              Core::CCoreException::E_ITEM_NOT_FOUND);
}

// Follows one name through three stages: a live window, the time after CEGUI destroyed it, and a
// new window under the same name. The wrapper must stay a valid object in the second stage, though
// its window is gone.
TEST_F(WindowsTest, EachWindowHasOneWrapperUntilCeguiDestroysIt)
{
    IGUIWindow* button = facade->WindowAdd("TaharezLook/Button", "Ok", "");
    EXPECT_EQ(facade->WindowGet("Ok"), button);
    EXPECT_EQ(facade->WindowGet("Ok"), button);
    EXPECT_TRUE(facade->IsWindowPresent("Ok"));

    // CEGUI destroys the window itself: its link and its name go with it, so
    // whatever window later stands at that address gets a wrapper of its own.
    CEGUI::Window* window = TorvaneApi::CeguiWindowOf(button);
    Windows().destroyWindow(window);   // stays in CEGUI's dead pool until the next frame
    EXPECT_FALSE(facade->IsWindowPresent("Ok"));
    // Asked before RenderFrame, while the memory at `window` is still held by the dead pool. After
    // the frame the pointer could no longer be used, not even for a lookup.
    EXPECT_NE(TorvaneApi::FindWindowWrapper(window, facade.get()), button);
    // The old wrapper lets go of the window: it refuses what callers still
    // ask of it instead of reaching freed memory.
    EXPECT_EQ(TorvaneApi::CeguiWindowOf(button), nullptr);
    // Three ways to use the stale wrapper: a read, a write, and handing it back to the facade. All
    // must fail with the same code and text.
    for (const auto& use : std::vector<std::function<void()>>{[&] { button->GetText(); },
                                                              [&] { button->SetPropertyValue("Text", "x"); },
                                                              [&] { facade->WindowRemove(button); }})
    {
        const Core::CCoreException failure = TestSupport::Thrown(use);
        EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_INVALID_OPERATION);
        EXPECT_EQ(failure.GetDescription(), "The GUI window of this object was destroyed");
    }
    // Lets CEGUI empty its dead pool, so the window made next may well land at the old one's
    // address.
    RenderFrame();

    IGUIWindow* again = facade->WindowAdd("TaharezLook/Button", "Ok", "");
    // This also relies on the old wrapper still being allocated: had it been freed, the new one
    // could be given its address and the two pointers would be equal.
    EXPECT_NE(again, button);
    EXPECT_EQ(facade->WindowGet("Ok"), again);
}

// WindowAdd gives a default size that depends on the type: 120 by 32 for the button, 1024 by 768
// for the sheet. Loading a layout must not apply these defaults.
TEST_F(WindowsTest, WindowAddSizesOnlyTheWindowsItMakes)
{
    IGUIWindow* button = facade->WindowAdd("TaharezLook/Button", "Button", "");
    IGUIWindow* sheet = facade->WindowAdd("DefaultWindow", "Sheet", "");
    EXPECT_FLOAT_EQ(button->GetWidth(), 120.0f);
    EXPECT_FLOAT_EQ(button->GetHeight(), 32.0f);
    EXPECT_FLOAT_EQ(sheet->GetWidth(), 1024.0f);
    EXPECT_FLOAT_EQ(sheet->GetHeight(), 768.0f);
    // The limits are read from the CEGUI window. Each UDim is a scale and an offset, so (0, 10)
    // means 10 pixels whatever the parent's size. The sheet's width of 1024 just meets its
    // maximum; a larger default width would be cut back to it.
    const CEGUI::Window* window = TorvaneApi::CeguiWindowOf(sheet);
    EXPECT_EQ(window->getMinSize(), CEGUI::USize(CEGUI::UDim(0, 10), CEGUI::UDim(0, 10)));
    EXPECT_EQ(window->getMaxSize(), CEGUI::USize(CEGUI::UDim(0, 1024), CEGUI::UDim(0, 1024)));

    // A layout's windows keep the sizes their file gives them.
    IGUIWindow* panel = facade->LoadWindowLayout("WindowsPanel.layout", false);
    // 300 by 200 for the panel and 80 for its button are the file's numbers; the defaults seen
    // above would show up as 1024 by 768 or 120.
    EXPECT_FLOAT_EQ(panel->GetWidth(), 300.0f);
    EXPECT_FLOAT_EQ(panel->GetHeight(), 200.0f);
    EXPECT_FLOAT_EQ(panel->GetChild("Ok")->GetWidth(), 80.0f);
}

TEST_F(WindowsTest, APrefixedLayoutNamesEveryWindowItLoads)
{
    // (A literal prefix would pick the flag form: a pointer converts to bool first.)
    IGUIWindow* first = facade->LoadWindowLayout("WindowsPanel.layout", std::string("A_"));
    // The same file loads twice because the prefixes keep the names apart: A_Panel and A_Ok beside
    // B_Panel and B_Ok. Without prefixes the second load would be refused for taken names.
    IGUIWindow* second = facade->LoadWindowLayout("WindowsPanel.layout", std::string("B_"));
    EXPECT_EQ(first->GetName(), "A_Panel");
    EXPECT_EQ(facade->WindowGet("A_Panel"), first);
    EXPECT_EQ(facade->WindowGet("B_Panel"), second);
    IGUIWindow* ok = facade->WindowGet("A_Ok");
    EXPECT_EQ(ok->GetText(), "OK");
    // The prefix changes the names only: the button still hangs under the panel of its own load.
    EXPECT_EQ(ok->GetParent(), first);
    EXPECT_NE(dynamic_cast<TorvaneApi::IGUIButton*>(ok), nullptr);
    EXPECT_NE(facade->WindowGet("B_Ok"), ok);
    // The button's own parts keep the names CEGUI finds them by.
    for (size_t index = 0; index < TorvaneApi::CeguiWindowOf(ok)->getChildCount(); ++index)
        EXPECT_EQ(TorvaneApi::CeguiWindowOf(ok)->getChildAtIdx(index)->getName().find("A_"), CEGUI::String::npos);
}

// Each case must throw with its code, name the facade method that failed, and leave the number of
// windows as it was. The last point matters most for layouts, where a load can fail after some
// windows were already made.
TEST_F(WindowsTest, BadInputFailsWithTheCodeAndLeavesNothingBehind)
{
    // These two calls prepare the name clashes: "Taken" for the second WindowAdd case, and the
    // panel's names for the case that loads the same layout again.
    facade->WindowAdd("DefaultWindow", "Taken", "");
    facade->LoadWindowLayout("WindowsPanel.layout", false);
    // Taken after the preparation, so the windows made above belong to the expected number.
    const size_t before = WindowCount();
    struct Case
    {
        const char* what;
        // Held as a callable and run later inside Thrown, so building the table throws nothing.
        std::function<void()> call;
        int code;
        const char* function;
        const char* message;   // a part of the description
    } const cases[] = {
        {"unknown type", [&] { facade->WindowAdd("TaharezLook/Nothing", "New", ""); },
         Core::CCoreException::E_INVALID_OPERATION, "WindowAdd", "Nothing"},
        {"taken name", [&] { facade->WindowAdd("DefaultWindow", "Taken", ""); },
         Core::CCoreException::E_INVALID_OPERATION, "WindowAdd", "Taken"},
        {"unknown name", [&] { facade->WindowGet("Nobody"); }, Core::CCoreException::E_INVALID_OPERATION, "WindowGet",
         "Nobody"},
        {"remove unknown", [&] { facade->WindowRemove(std::string("Nobody")); },
         Core::CCoreException::E_INVALID_OPERATION, "WindowRemove", "Nobody"},
        {"remove null", [&] { facade->WindowRemove(static_cast<IGUIWindow*>(nullptr)); },
         Core::CCoreException::E_INVALID_POINTER, "WindowRemove", ""},
        {"missing file", [&] { facade->LoadWindowLayout("Missing.layout", false); },
         Core::CCoreException::E_INVALID_OPERATION, "LoadWindowLayout", "Missing"},
        {"CEGUI 0.7 layout", [&] { facade->LoadWindowLayout("WindowsOldFormat.layout", false); },
         Core::CCoreException::E_INVALID_OPERATION,
         "LoadWindowLayout", "version"},
        {"layout names taken", [&] { facade->LoadWindowLayout("WindowsPanel.layout", false); },
         Core::CCoreException::E_INVALID_OPERATION, "LoadWindowLayout",
         "Panel"},
        {"no window under the mouse", [&] { facade->GetWindowContainingMouse(); },
         Core::CCoreException::E_ITEM_NOT_FOUND, "GetWindowContainingMouse",
         "GUI window cannot be find"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Core::CCoreException failure = TestSupport::Thrown(c.call);
        EXPECT_EQ(failure.GetErrorCode(), c.code);
        // Only a part is compared, so the reported function may carry a qualifier around the
        // method's name.
        EXPECT_NE(failure.GetSourceFunction().find(c.function), std::string::npos) << failure.GetSourceFunction();
        EXPECT_NE(failure.GetDescription().find(c.message), std::string::npos) << failure.GetDescription();
        EXPECT_EQ(failure.GetSourceFile(), "GuiAPIInterface");
        // Compared after each case and not once at the end, so that a window left behind is
        // reported under the case that left it.
        EXPECT_EQ(WindowCount(), before);
    }
    EXPECT_FALSE(facade->IsWindowPresent("List"));
}

TEST_F(WindowsTest, CeguiMessagesReachTheCallerAsUtf8)
{
    // The escape \xAA ends at the "t", which is no hexadecimal digit. A letter from a to f in that
    // place would be read as part of the escape.
    const std::string name = "Fen\xC3\xAAtre";   // "Fenêtre"
    const Core::CCoreException failure = TestSupport::Thrown([&] { facade->WindowAdd("Nowhere/\xC3\xA9", name, ""); });
    EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_INVALID_OPERATION);
    // The type must come back byte for byte. If its UTF-8 were taken as one character per byte and
    // encoded again, C3 A9 would return as C3 83 C2 A9 and the search would find nothing.
    EXPECT_NE(failure.GetDescription().find("Nowhere/\xC3\xA9"), std::string::npos) << failure.GetDescription();
}

// The facade and the CEGUI context must agree on the root: it is set through the facade, read from
// the context, then read back as the very same wrapper.
TEST_F(WindowsTest, TheRootSheetIsTheContextsRootWindow)
{
    EXPECT_EQ(facade->GetRootSheet(), nullptr);
    IGUIWindow* sheet = facade->WindowAdd("DefaultWindow", "Root", "");
    facade->SetRootSheet(sheet);
    EXPECT_EQ(Context().getRootWindow(), TorvaneApi::CeguiWindowOf(sheet));
    EXPECT_EQ(facade->GetRootSheet(), sheet);
    // Null is a valid argument here and clears the root, whereas WindowRemove refuses null.
    facade->SetRootSheet(nullptr);
    EXPECT_EQ(facade->GetRootSheet(), nullptr);
}

TEST_F(WindowsTest, RemovingWindowsFreesTheirNames)
{
    IGUIWindow* sheet = facade->WindowAdd("DefaultWindow", "Sheet", "");
    facade->WindowAdd("TaharezLook/Button", "Ok", "");
    // Attaches by name, the other form of the call that takes a wrapper.
    sheet->AddChildWindow("Ok");
    facade->WindowRemove(sheet);   // takes its child along
    EXPECT_FALSE(facade->IsWindowPresent("Sheet"));
    EXPECT_FALSE(facade->IsWindowPresent("Ok"));
    // Succeeds only if the name "Sheet" is free again, since WindowAdd throws for a taken one. No
    // frame is rendered in between, so the name must go with the removal itself and not wait for
    // the dead pool to be emptied.
    facade->WindowAdd("DefaultWindow", "Sheet", "");
    facade->WindowRemove(std::string("Sheet"));
    // Needs "Ok" to be free as well, as the layout brings a window of that name.
    facade->LoadWindowLayout("WindowsPanel.layout", false);
    facade->WindowRemoveAll();
    EXPECT_FALSE(facade->IsWindowPresent("Panel"));
    EXPECT_FALSE(facade->IsWindowPresent("Ok"));
}

TEST_F(WindowsTest, WindowsAddedWithoutANameGetNamesOfTheirOwnAndNeverClash)
{
    // Tooltips and images made in code carry no name: each gets one CEGUI
    // makes up, reachable under it, and an empty name is never "taken".
    IGUIWindow* first = facade->WindowAdd("TaharezLook/Tooltip", "", "");
    IGUIWindow* second = facade->WindowAdd("TaharezLook/StaticImage", "", "");
    // Assertions that end the test, because the lines below call methods on both pointers.
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first->GetName().empty());
    EXPECT_NE(first->GetName(), second->GetName());
    EXPECT_EQ(facade->WindowGet(second->GetName()), second);
    EXPECT_FALSE(facade->IsWindowPresent(""));
    // Copied before the removal: afterwards the wrapper has no window left to ask for its name.
    const std::string firstName = first->GetName();
    facade->WindowRemove(first);
    EXPECT_FALSE(facade->IsWindowPresent(firstName));
    EXPECT_TRUE(facade->IsWindowPresent(second->GetName()));
}

// The sheets are destroyed through CEGUI and not through the facade, so the collection has to
// notice the loss by itself.
TEST_F(WindowsTest, TheSheetCollectionLosesSheetsCeguiDestroys)
{
    IGUIWindow* outer = facade->WindowAdd("DefaultWindow", "Outer", "");
    IGUIWindow* inner = facade->WindowAdd("DefaultWindow", "Inner", "");
    facade->WindowAdd("DefaultWindow", "Kept", "");
    outer->AddChildWindow(inner);
    // Inner counts although it hangs under Outer: a sheet keeps its entry when it becomes a child.
    // The test stops here on any other number, as the count below builds on it.
    ASSERT_EQ(facade->GetSheets()->GetSize(), 3);

    // CEGUI takes the inner sheet along with its parent: no entry may go on
    // standing for a sheet without its window.
    Windows().destroyWindow(TorvaneApi::CeguiWindowOf(outer));
    // Three less Outer and Inner leaves one. The next check makes sure that the one left is Kept.
    EXPECT_EQ(facade->GetSheets()->GetSize(), 1);
    EXPECT_NE(facade->GetSheets()->GetInstance("Kept"), nullptr);
}

}
