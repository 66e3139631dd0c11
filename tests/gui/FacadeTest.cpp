// The GUI API object itself: its three properties, its lock, its log line,
// the start-up names, the renderer queries and the settings, cursor and input
// it hands to CEGUI's default context.

#include "tests/support/GuiFacadeScene.h"

#include "graphics/gui/GuiHeldContext.h"

#include <Core/CoreException.h>
#include <Core/os/CriticalSection.h>

#include <CEGUI/CEGUI.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{

/// Whether another thread could enter the section just now.
bool EnteredElsewhere(Core::Os::CCriticalSection& section)
{
    // The check needs a thread of its own because the section lets its owner enter again: asked on
    // the holding thread, TryEnter would succeed and say nothing. The join ends the thread before
    // the captured result is read.
    bool entered = true;
    std::thread([&] {
        entered = section.TryEnter();
        // A successful try is undone on the same thread, which would otherwise end while still
        // owning the section and block all later entries.
        if (entered)
            section.Leave();
    }).join();
    return entered;
}

/// Records the scheme loads the "GUI_scheme_name" property asks for; one
/// fails the way CEGUI fails when told to.
class CRecordingSchemeFacade : public TorvaneApi::CGUIAPIInterface
{
public:
    using CGUIAPIInterface::CGUIAPIInterface;

    // Takes the place of the real load, so a test sees which file and group the property write
    // asks for without a scheme being read.
    TorvaneApi::IGUIScheme* LoadScheme(const std::string& fileName, const std::string& resourceGroup) override
    {
        // Recorded before the failure is thrown, so a failed load is listed too. File and group
        // are joined into one string, such as "TaharezLook.scheme from Custom".
        loads.push_back(fileName + " from " + resourceGroup);
        if (fail)
            CEGUI_THROW(CEGUI::GenericException("no such scheme"));
        // No scheme object exists to hand back; the property write has to get by without looking
        // at the result.
        return nullptr;
    }

    std::vector<std::string> loads;
    bool fail = false;
};

class FacadeTest : public TestSupport::CGuiFacadeTest
{
protected:
    /// The failure `action` throws; fails the test when it throws none.
    static Core::CCoreException FailureOf(const std::function<void()>& action)
    {
        // Only engine exceptions are caught. One of another type, such as a CEGUI exception that
        // was not converted, passes through and fails the test as uncaught.
        try
        {
            action();
        }
        catch (const Core::CCoreException& failure)
        {
            return failure;
        }
        // This marks the test as failed but does not leave the function, which still has to return
        // a value. The placeholder with code 0 lets the caller's comparisons run on.
        ADD_FAILURE() << "no failure";
        return Core::CCoreException(0, "", "", "", 0);
    }

    /// The name of the cursor's default image, or "none".
    std::string CursorImage() const
    {
        // The context may have no default image, which gives a null pointer here; "none" lets
        // tests compare that state like a name.
        const CEGUI::Image* image = Context().getMouseCursor().getDefaultImage();
        return image != nullptr ? image->getName().c_str() : "none";
    }

    CRecordingSchemeFacade& UseRecordingFacade()
    {
        // Built over the same manager and the same render section as the facade it replaces, so
        // the context helpers of the fixture still look at the GUI this one works on.
        auto recording = std::make_unique<CRecordingSchemeFacade>(gui.get(), application->GetRenderCriticalSection());
        CRecordingSchemeFacade& result = *recording;
        // The assignment destroys the fixture's former facade, so pointers taken from it before
        // this call are no longer valid. The reference returned stays good: moving the unique_ptr
        // does not move the object.
        facade = std::move(recording);
        return result;
    }
};

TEST_F(FacadeTest, DeclaresItsThreePropertiesInOrderAndReadsTheConfiguredNames)
{
    const char* const names[] = { "GUI_scheme_name", "GUI_font_name", "Default_to_relative" };
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(facade->GetProperty(index)->GetName(), names[index]);
    // Read-only here does not make SetPropertyValue refuse: writing the scheme name is what loads
    // a scheme, as a later test shows.
    EXPECT_TRUE(facade->GetProperty(0)->GetLinked());
    EXPECT_TRUE(facade->GetProperty(0)->GetReadonly());
    EXPECT_FALSE(facade->GetProperty(2)->GetReadonly());
    // The two names are configured differently: the scheme reads back with its file extension, the
    // font without one.
    EXPECT_EQ(facade->GetPropertyValue("GUI_scheme_name"), "TaharezLook.scheme");
    EXPECT_EQ(facade->GetPropertyValue(1), "DejaVuSans-12");
    EXPECT_EQ(facade->GetPropertyValue("Default_to_relative"), "True");
}

TEST_F(FacadeTest, DefaultToRelativeIsTrueOnlyForTheExactTextTrue)
{
    const std::pair<const char*, const char*> cases[] = {
        { "False", "False" }, { "True", "True" }, { "true", "False" }, { "1", "False" }, { "", "False" }
    };
    for (const auto& [written, read] : cases)
    {
        // Set back to "True" before each case, so that a "False" read afterwards comes from the
        // write under test. Without it, "1" would also pass if the write were ignored, because the
        // case before it ends on "False".
        facade->SetPropertyValue("Default_to_relative", "True");
        facade->SetPropertyValue("Default_to_relative", written);
        EXPECT_EQ(facade->GetPropertyValue("Default_to_relative"), read) << written;
        // The typed getter must agree with the text: "true" reads back as "False", so
        // GetDefaultToRelative has to give false as well.
        EXPECT_EQ(facade->GetDefaultToRelative(), std::string(read) == "True") << written;
    }
}

TEST_F(FacadeTest, AnUnknownPropertyFailsWithCodeFiveNamingItWhenWrittenByName)
{
    const std::string set = "TorvaneApi::CGUIAPIInterface::SetPropertyValue";
    const std::string get = "TorvaneApi::CGUIAPIInterface::GetPropertyValue";
    struct Case
    {
        std::function<void()> action;
        std::string description, function;
    };
    // Index 3 is the first one past the three properties, 0 to 2. Only a write by name repeats the
    // unknown name in its description; reads, and writes by index, give the bare text.
    const Case cases[] = {
        { [&] { facade->SetPropertyValue("Nope", "1"); }, "Property not found - Nope", set },
        { [&] { facade->SetPropertyValue(3, "1"); }, "Property not found", set },
        { [&] { facade->GetPropertyValue("Nope"); }, "Property not found", get },
        { [&] { facade->GetPropertyValue(3); }, "Property not found", get },
    };
    for (const Case& c : cases)
    {
        const Core::CCoreException failure = FailureOf(c.action);
        EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND) << c.description;
        EXPECT_EQ(failure.GetDescription(), c.description);
        EXPECT_EQ(failure.GetSourceFunction(), c.function) << c.description;
        EXPECT_EQ(failure.GetSourceFile(), "GuiAPIInterface") << c.description;
    }
}

TEST_F(FacadeTest, WritingTheSchemeNameLoadsItFromTheProjectGroupAndTakesItsArrow)
{
    CRecordingSchemeFacade& recording = UseRecordingFacade();
    // The cursor starts without an image, so an arrow found later can only come from the write.
    // The cast picks the overload taking an image pointer, since a bare null would not say which
    // one is meant.
    Context().getMouseCursor().setDefaultImage(static_cast<const CEGUI::Image*>(nullptr));

    recording.SetPropertyValue("GUI_scheme_name", "");
    EXPECT_TRUE(recording.loads.empty()) << "an empty name loads nothing";
    EXPECT_EQ(CursorImage(), "none");

    // The name is given without extension and ".scheme" is added for the load. As the load is only
    // recorded, the arrow image must already be there from the GUI's start.
    recording.SetPropertyValue("GUI_scheme_name", "TaharezLook");
    EXPECT_EQ(recording.loads, std::vector<std::string>{ "TaharezLook.scheme from Custom" });
    EXPECT_EQ(CursorImage(), "TaharezLook/MouseArrow");
    EXPECT_EQ(recording.GetPropertyValue("GUI_scheme_name"), "TaharezLook.scheme") << "reads stay configured";
}

TEST_F(FacadeTest, AFailedSchemeLoadFailsWithCodeSevenAndLeavesTheCursor)
{
    CRecordingSchemeFacade& recording = UseRecordingFacade();
    Context().getMouseCursor().setDefaultImage(static_cast<const CEGUI::Image*>(nullptr));
    recording.fail = true;

    // Written by index this time; index 0 is the scheme name, so it takes the same path as the
    // write by name.
    const Core::CCoreException failure = FailureOf([&] { recording.SetPropertyValue(0, "TaharezLook"); });

    EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_INVALID_OPERATION);
    // The engine exception has to contain CEGUI's message; the test leaves open what stands around
    // it.
    EXPECT_NE(failure.GetDescription().find("no such scheme"), std::string::npos) << failure.GetDescription();
    EXPECT_EQ(failure.GetSourceFunction(), "TorvaneApi::CGUIAPIInterface::SetPropertyValue");
    // The arrow is taken only after a successful load, so a failed one leaves the cursor as it
    // was.
    EXPECT_EQ(CursorImage(), "none");
}

TEST_F(FacadeTest, WritingTheFontNameLoadsItsFileAndMakesItTheDefault)
{
    // Without fonts the context has no default either (it falls back on
    // the first font there is).
    Context().setDefaultFont(static_cast<CEGUI::Font*>(nullptr));
    // All fonts go, not just the default, so that the font found further down must have been
    // loaded from its file by the property write.
    CEGUI::FontManager::getSingleton().destroyAll();
    facade->SetPropertyValue("GUI_font_name", "");
    EXPECT_EQ(Context().getDefaultFont(), nullptr) << "an empty name loads nothing";

    facade->SetPropertyValue("GUI_font_name", "DejaVuSans-12");
    EXPECT_TRUE(CEGUI::FontManager::getSingleton().isDefined("DejaVuSans-12"));
    // An assertion rather than an expectation, because the next line dereferences the font.
    ASSERT_NE(Context().getDefaultFont(), nullptr);
    EXPECT_EQ(Context().getDefaultFont()->getName(), "DejaVuSans-12");

    // A font that cannot be loaded surfaces as an engine exception, and the name read back
    // afterwards is still the configured one.
    EXPECT_THROW(facade->SetPropertyValue("GUI_font_name", "NoSuchFont"), Core::CCoreException);
    EXPECT_EQ(facade->GetPropertyValue("GUI_font_name"), "DejaVuSans-12");
}

TEST_F(FacadeTest, HandsOutTheRenderSectionTheSheetsAndTheConfiguredNames)
{
    EXPECT_EQ(facade->GetCriticalSection(), application->GetRenderCriticalSection());
    facade->EnterContext();
    // Starts as true, the failing value, so the expectation below holds only if the other thread
    // really tried and was turned away.
    bool enteredElsewhere = true;
    std::thread([&] {
        enteredElsewhere = facade->GetCriticalSection()->TryEnter();
        if (enteredElsewhere)
            facade->GetCriticalSection()->Leave();
    }).join();
    facade->LeaveContext();
    EXPECT_FALSE(enteredElsewhere) << "EnterContext holds the render section";

    // Two calls must give the same list object, not a new one each time.
    EXPECT_EQ(facade->GetSheets(), facade->GetSheets());
    EXPECT_EQ(facade->GetStartupGuiFilename(), "");
    EXPECT_EQ(facade->GetStartupSchemeName(), "TaharezLook.scheme");
    // The file name carries the ".font" extension, while the font's own name does not.
    EXPECT_EQ(facade->GetStartupFontFilename(), "DejaVuSans-12.font");
    EXPECT_EQ(facade->GetStartupFontName(), "DejaVuSans-12");
    EXPECT_EQ(facade->GetStartupMouseArrowName(), "MouseArrow");
    EXPECT_EQ(facade->GetStartupMouseArrowImageSet(), "TaharezLook");
}

TEST_F(FacadeTest, TheContextIsHeldUntilItsLastLeave)
{
    Core::Os::CCriticalSection& section = *facade->GetCriticalSection();
    const auto enteredElsewhere = [&] { return EnteredElsewhere(section); };
    facade->EnterContext();
    facade->EnterContext();   // again from inside
    facade->LeaveContext();
    // Entries are counted: two entries and one leave make one, so the section is still held. Only
    // the leave that brings the count to zero lets other threads in.
    EXPECT_FALSE(enteredElsewhere()) << "one entry is left";
    facade->LeaveContext();
    EXPECT_FALSE(section.IsOwnedByCurrentThread());
    EXPECT_TRUE(enteredElsewhere());

    // Inside the section by its own lock, the context's entry and leave keep that lock.
    section.Enter();
    facade->EnterContext();
    facade->LeaveContext();
    // The section was entered directly before the context was. The context's leave may give back
    // only its own entry; if it let go completely, the caller would lose a lock it still relies
    // on.
    EXPECT_TRUE(section.IsOwnedByCurrentThread());
    EXPECT_FALSE(enteredElsewhere());
    section.Leave();

    // Another thread's entries, one inside the other, end with its last leave too.
    std::thread([&] {
        // The count must work the same on a thread other than the one that built the facade, and
        // each entry has to be left on the thread that made it.
        facade->EnterContext();
        facade->EnterContext();
        facade->LeaveContext();
        facade->LeaveContext();
    }).join();
    // Tried from this thread: it succeeds only if the other thread gave back both of its entries,
    // and it then needs its own Leave.
    EXPECT_TRUE(section.TryEnter()) << "the other thread left the section";
    section.Leave();
}

TEST_F(FacadeTest, AWrapperHoldInsideTheContextOnlyCountsAndTheLastLeaveLetsItGo)
{
    Core::Os::CCriticalSection& section = *facade->GetCriticalSection();
    const auto enteredElsewhere = [&] { return EnteredElsewhere(section); };
    // A hold taken inside the caller's entry outlives the caller's leave:
    // the context stays held until the hold goes, and a moved hold leaves nothing.
    facade->EnterContext();
    {
        // Held through a unique_ptr so that the test can end this hold at a chosen moment, before
        // the scope closes. CHeldGui takes no arguments and finds the context by itself.
        auto inside = std::make_unique<Prismane::CHeldGui>();
        // The caller's entry ends while the hold is alive. The order is the point: entry and hold
        // overlap instead of nesting, so neither may assume that it is the last to leave.
        facade->LeaveContext();
        EXPECT_TRUE(section.IsOwnedByCurrentThread()) << "the wrapper's hold keeps the context";
        EXPECT_FALSE(enteredElsewhere());
        // The hold passes to the new object. Destroying the emptied one next must release nothing;
        // if it did, the section would be free while the moved hold still counts on it.
        Prismane::CHeldGui moved(std::move(*inside));
        inside.reset();
        EXPECT_TRUE(section.IsOwnedByCurrentThread()) << "the moved-from hold left nothing";
    }
    // The moved hold ended with the block, and it was the last one, so the section is free.
    EXPECT_FALSE(section.IsOwnedByCurrentThread());
    EXPECT_TRUE(enteredElsewhere());

    // Holds alone, one inside the other, end with the outer one.
    {
        Prismane::CHeldGui outer;
        {
            // Ends at once. It gives back only its own share, and the outer hold keeps the
            // section.
            Prismane::CHeldGui inner;
        }
        EXPECT_TRUE(section.IsOwnedByCurrentThread()) << "the outer hold is left";
        EXPECT_FALSE(enteredElsewhere());
    }
    EXPECT_FALSE(section.IsOwnedByCurrentThread());
    EXPECT_TRUE(enteredElsewhere());

    // Another thread's hold while this one holds nothing enters and leaves on its own.
    std::thread([&] {
        // This thread starts with no entry of its own, so the hold has to take the section for it
        // and give it back when the thread's function returns.
        Prismane::CHeldGui other;
        EXPECT_TRUE(section.IsOwnedByCurrentThread());
    }).join();
    EXPECT_TRUE(enteredElsewhere()) << "the other thread left the section";
}

TEST_F(FacadeTest, LogWritesOneInfoLineToTheGraphicsLog)
{
    facade->Log("hello");
    // Searched for rather than compared, since the log may hold other lines. The closing newline
    // in the pattern makes sure that nothing follows the message on its line.
    EXPECT_NE(log.Text().find("Graphics - GUI: hello\n"), std::string::npos) << log.Text();
}

TEST_F(FacadeTest, ResizingTellsTheRendererTheWindowsAndTheFonts)
{
    CEGUI::Window* root = Windows().createWindow("DefaultWindow", "FacadeRoot");
    // Full width and height as fractions of the parent, with no pixel offset, so the root's pixel
    // size follows the surface: 1.0 * 200 + 0 = 200 after the resize.
    root->setSize(CEGUI::USize(CEGUI::UDim(1.0f, 0.0f), CEGUI::UDim(1.0f, 0.0f)));
    Context().setRootWindow(root);
    EXPECT_EQ(facade->GetRenderAreaWidth(), 320.0f);
    // The sample's font scales with the display height.
    const float fontHeight = Context().getDefaultFont()->getFontHeight();
    // One call has to reach three parties: the renderer with its surface, the windows and the
    // fonts. Each is checked separately because one can be told without the others.
    facade->SetRenderAreaSize(TorvaneMath::CVector2(200.0f, 100.0f));
    EXPECT_LT(Context().getDefaultFont()->getFontHeight(), fontHeight) << "the fonts are told too";
    EXPECT_EQ(root->getPixelSize(), CEGUI::Sizef(200.0f, 100.0f)) << "the windows are laid out anew";
    // The root is taken out of the context before it is destroyed, so the context is not left with
    // a window that is going away.
    Context().setRootWindow(nullptr);
    Windows().destroyWindow(root);

    EXPECT_EQ(facade->GetRenderAreaWidth(), 200.0f);
    EXPECT_EQ(facade->GetRenderAreaHeight(), 100.0f);
    EXPECT_EQ(Context().getSurfaceSize(), CEGUI::Sizef(200.0f, 100.0f));
    EXPECT_EQ(facade->GetRenderAreaLeft(), 0.0f);
    EXPECT_GT(facade->GetMaxTextureSize(), 0u);
    // The facade gives whole dots per inch, so the renderer's float is cut to an unsigned value
    // before comparing.
    EXPECT_EQ(facade->GetHorzScreenDPI(), unsigned(System().getRenderer()->getDisplayDPI().d_x));
    EXPECT_NE(facade->GetIdentifierString().find("Ogre"), std::string::npos) << facade->GetIdentifierString();
}

TEST_F(FacadeTest, RedrawMarksTheContextAndRenderingDrawsIt)
{
    // Drawn once first, to clear whatever mark the set-up left; otherwise the dirty context below
    // would not prove that SignalRedraw set it.
    facade->RenderGUI();
    EXPECT_FALSE(Context().isDirty());
    facade->SignalRedraw();
    EXPECT_TRUE(Context().isDirty());
    facade->RenderGUI();
    EXPECT_FALSE(Context().isDirty());
}

TEST_F(FacadeTest, ClickAndMouseSettingsGoToTheDefaultContext)
{
    // Each setting gets a value of its own, so two settings swapped on the way would show. All of
    // them are exact in a float, which is why plain equality works.
    facade->SetSingleClickTimeout(0.5f);
    facade->SetMultiClickTimeout(0.75f);
    facade->SetMultiClickToleranceAreaSize(6.0f, 7.0f);
    facade->SetMouseMoveScalling(2.0f);

    // Read from the context itself as well as through the facade: a facade that merely remembered
    // the value would pass the second check but not this one.
    EXPECT_EQ(Context().getMouseButtonClickTimeout(), 0.5f);
    EXPECT_EQ(facade->GetSingleClickTimeout(), 0.5f);
    EXPECT_EQ(facade->GetMultiClickTimeout(), 0.75f);
    EXPECT_EQ(Context().getMouseButtonMultiClickTolerance(), CEGUI::Sizef(6.0f, 7.0f));
    EXPECT_EQ(facade->GetMultiClickToleranceAreaX(), 6.0f);
    EXPECT_EQ(facade->GetMultiClickToleranceAreaY(), 7.0f);
    EXPECT_EQ(Context().getMouseMoveScalingFactor(), 2.0f);
    EXPECT_EQ(facade->GetMouseMoveScaling(), 2.0f);
}

TEST_F(FacadeTest, TheCursorIsTheDefaultContextsCursor)
{
    facade->MouseCursorHide();
    EXPECT_FALSE(Context().getMouseCursor().isVisible());
    facade->MouseCursorShow();
    EXPECT_TRUE(facade->MouseCursorIsVisible());

    facade->MouseCursorSetPosition(TorvaneMath::CVector2(10.0f, 20.0f));
    // The offset is added to the current position: (10, 20) plus (5, 5) gives (15, 25). CEGUI
    // keeps the cursor inside its surface, so the numbers must stay small enough for it.
    facade->MouseCursorOffsetPosition(TorvaneMath::CVector2(5.0f, 5.0f));
    EXPECT_EQ(Context().getMouseCursor().getPosition(), CEGUI::Vector2f(15.0f, 25.0f));
    EXPECT_EQ(facade->MouseCursorGetPosition().x, 15.0f);
    EXPECT_EQ(facade->MouseCursorGetPosition().y, 25.0f);
}

TEST_F(FacadeTest, InjectedInputReachesTheContextWithTheButtonsAndKeysCeguiNumbers)
{
    facade->InjectMousePosition(40.0f, 30.0f);
    EXPECT_EQ(Context().getMouseCursor().getPosition(), CEGUI::Vector2f(40.0f, 30.0f));
    // Moves are multiplied by this factor, so 1 makes them count as given: (40, 30) plus (2, 3) is
    // (42, 33). With a factor of 2 it would be (44, 36).
    facade->SetMouseMoveScalling(1.0f);
    facade->InjectMouseMove(2.0f, 3.0f);
    EXPECT_EQ(Context().getMouseCursor().getPosition(), CEGUI::Vector2f(42.0f, 33.0f));

    const std::pair<TorvaneApi::GUI_MOUSE_BUTTON, unsigned int> buttons[] = {
        { TorvaneApi::GGMB_LEFTBUTTON, CEGUI::SystemKeys::LeftMouse },
        { TorvaneApi::GGMB_RIGHTBUTTON, CEGUI::SystemKeys::RightMouse },
        { TorvaneApi::GGMB_MIDDLEBUTTON, CEGUI::SystemKeys::MiddleMouse },
        { TorvaneApi::GGMB_X2BUTTON, CEGUI::SystemKeys::X2Mouse },
    };
    for (const auto& [button, bit] : buttons)
    {
        facade->InjectMouseButtonDown(button);
        // The state is a set of bits, one for each held button or modifier. Each button is
        // released before the next is pressed, so the whole value can be compared with a single
        // bit.
        EXPECT_EQ(facade->GetSystemKeys(), bit) << button;
        facade->InjectMouseButtonUp(button);
        EXPECT_EQ(facade->GetSystemKeys(), 0u) << button;
    }
    facade->InjectKeyDown(CEGUI::Key::LeftShift);
    // The left shift key sets the general Shift bit, and releasing it clears the bit again.
    EXPECT_EQ(facade->GetSystemKeys(), unsigned(CEGUI::SystemKeys::Shift));
    facade->InjectKeyUp(CEGUI::Key::LeftShift);
    EXPECT_EQ(facade->GetSystemKeys(), 0u);
}

TEST_F(FacadeTest, TypedCharactersReachTheActiveEditBoxAndAreReportedUsed)
{
    CEGUI::Window* root = Windows().createWindow("DefaultWindow", "FacadeRoot");
    CEGUI::Window* edit = Windows().createWindow("TaharezLook/Editbox", "FacadeEdit");
    root->addChild(edit);
    Context().setRootWindow(root);
    // Characters go to the active window of the context's tree, so the box is added and the root
    // set before it is activated.
    edit->activate();

    EXPECT_TRUE(facade->InjectChar(0x00E9));   // é, beyond ASCII
    // CEGUI's c_str gives UTF-8, in which the one character U+00E9 becomes the two bytes C3 A9.
    EXPECT_EQ(std::string(edit->getText().c_str()), "\xC3\xA9");
    EXPECT_TRUE(facade->InjectTimePulse(0.1f));

    Context().setRootWindow(nullptr);
    // Destroying the root destroys the edit box with it, so the child is not destroyed separately.
    Windows().destroyWindow(root);
}

TEST_F(FacadeTest, TheDefaultTooltipTypeMakesTheContextsTooltip)
{
    facade->SetDefaultTooltip("TaharezLook/Tooltip");
    // Setting the type name alone has to be enough for the context to provide a tooltip object; no
    // window asks for one here.
    ASSERT_NE(Context().getDefaultTooltipObject(), nullptr);
    EXPECT_EQ(Context().getDefaultTooltipObject()->getType(), "TaharezLook/Tooltip");
}

TEST_F(FacadeTest, ParsesALookFileFromTheGivenGroup)
{
    facade->ParseLookNFeelSpecification("FacadeTest.looknfeel", "Custom");
    // The look is known under the name given inside the file, not under the file's name, so
    // finding it shows that the content was parsed.
    EXPECT_TRUE(CEGUI::WidgetLookManager::getSingleton().isWidgetLookAvailable("FacadeTest/Plain"));
    EXPECT_ANY_THROW(facade->ParseLookNFeelSpecification("NoSuch.looknfeel", "Custom"));
}

}

namespace
{

// The graphics thread ends the GUI before the module deletes the object
// other modules hold: from then on the object refuses what needs the GUI.
TEST_F(FacadeTest, ADetachedFacadeRefusesWhatNeedsTheGuiWithCodeSeven)
{
    // Cuts the facade off from the GUI while the object itself lives on, so the calls below are
    // still made on a valid object.
    facade->Detach();
    // One call from each area of the facade. The refusal has to come before the arguments are
    // looked at: the subscription passes a null window, and with the GUI attached that gives the
    // manager's error about an invalid control type.
    const std::vector<std::pair<const char*, std::function<void()>>> uses = {
        {"GetRenderAreaWidth", [&] { facade->GetRenderAreaWidth(); }},
        {"InjectMouseMove", [&] { facade->InjectMouseMove(1, 1); }},
        {"GetStartupSchemeName", [&] { facade->GetStartupSchemeName(); }},
        {"WindowAdd", [&] { facade->WindowAdd("DefaultWindow", "Late", ""); }},
        {"TextureAdd", [&] { facade->TextureAdd(); }},
        {"UnloadAllSchemes", [&] { facade->UnloadAllSchemes(); }},
        {"SubscribeWindowToPushButtonEvent", [&] { facade->SubscribeWindowToPushButtonEvent(nullptr, nullptr); }},
        {"GetPushButtonEventId", [&] { facade->GetPushButtonEventId(); }},
    };
    for (const auto& use : uses)
    {
        SCOPED_TRACE(use.first);
        try
        {
            use.second();
            // Reached only if the call returned. It records a failure without throwing, so the
            // handler below does not run for it and the loop goes on to the next call.
            ADD_FAILURE() << "no exception";
        }
        catch (const Core::CCoreException& failure)
        {
            EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_INVALID_OPERATION);
            EXPECT_EQ(failure.GetDescription(), "The GUI is shut down");
        }
    }
    // What needs no GUI still answers.
    facade->EnterContext();
    // The lock still works because the render section comes from the application and not from the
    // GUI manager.
    facade->LeaveContext();
    EXPECT_FALSE(facade->IsQueingEnabled());
    // The list is still handed out after the detach, but it is empty, so a caller can walk it
    // without asking whether the GUI is there.
    EXPECT_EQ(facade->GetSheets()->GetSize(), 0);
}

}
