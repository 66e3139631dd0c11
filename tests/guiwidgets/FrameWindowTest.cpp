// The wrapper of frame windows: its six flag rows, roll-up and sizing, the
// wrappers of its title bar and close button, its sizing cursors, the sizes
// of new frame windows, Clone and failures.

#include "tests/support/GuiFacadeScene.h"
#include "tests/support/ThrownException.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include "graphics/gui/resources/GUIResourceLinks.h"
#include "graphics/gui/widgets/GUITitlebar.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIFrameWindow.h>
#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

using TorvaneApi::IGUIFrameWindow;
using TorvaneApi::IGUIImage;
using TorvaneApi::IGUIPushButton;
using TorvaneApi::IGUITitlebar;
using TorvaneApi::IGUIWindow;

class FrameWindowTest : public TestSupport::CGuiSheetTest
{
protected:
    void SetUp() override
    {
        CGuiSheetTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        frame = Add<IGUIFrameWindow>("TaharezLook/FrameWindow", "Frame");
    }

    /// A frame window CEGUI made (not WindowAdd), on the sheet.
    CEGUI::FrameWindow& Raw(const std::string& name) const
    {
        CEGUI::Window* window = Windows().createWindow("TaharezLook/FrameWindow", name);
        Cegui(sheet).addChild(window);
        return dynamic_cast<CEGUI::FrameWindow&>(*window);
    }

    using CGuiSheetTest::Cegui;
    static CEGUI::FrameWindow& Cegui(IGUIFrameWindow* wrapper)
    {
        return dynamic_cast<CEGUI::FrameWindow&>(Cegui(static_cast<IGUIWindow*>(wrapper)));
    }

    /// The image CEGUI has under "set/image".
    static const CEGUI::Image* Image(const char* name) { return &CEGUI::ImageManager::getSingleton().get(name); }

    IGUIFrameWindow* frame = nullptr;
};

// One flag row: its place, the operation that reads it and CEGUI's own flag.
struct FrameFlag
{
    int index;
    const char* name;
    std::function<bool(IGUIFrameWindow*)> get;
    std::function<bool(CEGUI::FrameWindow&)> cegui;
};

const FrameFlag kFlags[] = {
    {23, "Sizing", [](IGUIFrameWindow* f) { return f->IsSizingEnabled(); },
     [](CEGUI::FrameWindow& w) { return w.isSizingEnabled(); }},
    {24, "Frame", [](IGUIFrameWindow* f) { return f->IsFrameEnabled(); },
     [](CEGUI::FrameWindow& w) { return w.isFrameEnabled(); }},
    {25, "Titlebar", [](IGUIFrameWindow* f) { return f->IsTitleBarEnabled(); },
     [](CEGUI::FrameWindow& w) { return w.isTitleBarEnabled(); }},
    {26, "Close_button", [](IGUIFrameWindow* f) { return f->IsCloseButtonEnabled(); },
     [](CEGUI::FrameWindow& w) { return w.isCloseButtonEnabled(); }},
    {27, "Roll_up", [](IGUIFrameWindow* f) { return f->IsRollupEnabled(); },
     [](CEGUI::FrameWindow& w) { return w.isRollupEnabled(); }},
    {28, "Drag", [](IGUIFrameWindow* f) { return f->IsDragMovingEnabled(); },
     [](CEGUI::FrameWindow& w) { return w.isDragMovingEnabled(); }},
};

// The common rows to "Mouse_pass_trough", the six flags, "Component" last.
TEST_F(FrameWindowTest, TableIsTheCommonRowsThenSixFlagsThenComponent)
{
    ASSERT_EQ(frame->GetNumProperties(), 30);
    EXPECT_EQ(frame->GetProperty(22)->GetName(), "Mouse_pass_trough");
    for (const FrameFlag& flag : kFlags)
    {
        SCOPED_TRACE(flag.name);
        const Core::CCoreProperty* row = frame->GetProperty(flag.index);
        EXPECT_EQ(row->GetName(), flag.name);
        EXPECT_EQ(row->GetType(), Core::CPT_BOOL);
        EXPECT_TRUE(row->GetLinked());
        EXPECT_FALSE(row->GetReadonly());
        EXPECT_EQ(row->GetDescription(), "");
        ASSERT_EQ(row->GetOptionsSize(), 2);
        EXPECT_EQ(row->GetOption(0), "False");
        EXPECT_EQ(row->GetOption(1), "True");
    }
    EXPECT_EQ(frame->GetProperty(29)->GetName(), "Component");
    EXPECT_EQ(frame->GetPropertyValue(29, nullptr), "False");
}

// Each flag row switches CEGUI's flag on for exactly "True" and off for any
// other text ("true", "1" too), by index and by name, and reads the flag back.
TEST_F(FrameWindowTest, FlagRowsSwitchOnOnlyForTrueAndReadTheWindowBack)
{
    CEGUI::FrameWindow& window = Cegui(frame);
    for (const FrameFlag& flag : kFlags)
    {
        SCOPED_TRACE(flag.name);
        frame->SetPropertyValue(flag.index, "True", nullptr);
        EXPECT_TRUE(flag.cegui(window));
        EXPECT_TRUE(flag.get(frame));
        EXPECT_EQ(frame->GetPropertyValue(flag.index, nullptr), "True");
        EXPECT_EQ(frame->GetPropertyValue(flag.name, nullptr), "True");
        for (const char* other : {"true", "1", "TRUE", ""})
        {
            SCOPED_TRACE(other);
            frame->SetPropertyValue(flag.name, "True", nullptr);
            frame->SetPropertyValue(flag.name, other, nullptr);
            EXPECT_FALSE(flag.cegui(window));
            EXPECT_EQ(frame->GetPropertyValue(flag.index, nullptr), "False");
        }
        frame->SetPropertyValue(flag.name, "True", nullptr);
        frame->SetPropertyValue(flag.index, "False", nullptr);
        EXPECT_FALSE(flag.get(frame));
        EXPECT_EQ(frame->GetPropertyValue(flag.name, nullptr), "False");
        frame->SetPropertyValue(flag.index, "True", nullptr);
    }

    // A flag changed in CEGUI is what the row reads: the row keeps no copy.
    window.setTitleBarEnabled(false);
    window.setDragMovingEnabled(false);
    EXPECT_EQ(frame->GetPropertyValue("Titlebar", nullptr), "False");
    EXPECT_EQ(frame->GetPropertyValue(28, nullptr), "False");

    // By name CEGUI's own property names answer first.
    frame->SetPropertyValue("FrameEnabled", "False", nullptr);
    EXPECT_FALSE(frame->IsFrameEnabled());
    EXPECT_EQ(frame->GetPropertyValue("FrameEnabled", nullptr), "False");
}

// Sizing needs the frame: the flag and the row read "False" while the frame
// is off, and "True" again once it is back, without a write to "Sizing".
TEST_F(FrameWindowTest, SizingReadsEnabledOnlyWhileTheFrameIsEnabled)
{
    frame->SetPropertyValue("Sizing", "True", nullptr);
    frame->SetPropertyValue("Frame", "False", nullptr);
    EXPECT_FALSE(frame->IsSizingEnabled());
    EXPECT_EQ(frame->GetPropertyValue("Sizing", nullptr), "False");
    frame->SetFrameEnabled(true);
    EXPECT_TRUE(frame->IsSizingEnabled());
    EXPECT_EQ(frame->GetPropertyValue(23, nullptr), "True");

    frame->SetSizingEnabled(false);
    EXPECT_FALSE(Cegui(frame).isSizingEnabled());
    EXPECT_TRUE(frame->IsFrameEnabled());
}

TEST_F(FrameWindowTest, ToggleRollupRollsUpAndDownOnlyWhileEnabled)
{
    int toggles = 0;
    Cegui(frame).subscribeEvent(CEGUI::FrameWindow::EventRollupToggled,
                                CEGUI::Event::Subscriber([&toggles](const CEGUI::EventArgs&) {
                                    ++toggles;
                                    return true;
                                }));
    frame->SetRollupEnabled(true);
    ASSERT_FALSE(frame->IsRolledup());
    frame->ToggleRollup();
    EXPECT_TRUE(frame->IsRolledup());
    EXPECT_TRUE(Cegui(frame).isRolledup());
    frame->ToggleRollup();
    EXPECT_FALSE(frame->IsRolledup());
    EXPECT_EQ(toggles, 2);

    frame->SetPropertyValue("Roll_up", "1", nullptr);   // off
    EXPECT_FALSE(frame->IsRollupEnabled());
    frame->ToggleRollup();
    EXPECT_FALSE(frame->IsRolledup());
    EXPECT_EQ(toggles, 2);
}

// The border thickness and the offset are pixels whatever the Absolute flag says.
TEST_F(FrameWindowTest, BorderThicknessAndOffsetArePixelsInBothCoordinateSystems)
{
    for (bool absolute : {true, false})
    {
        SCOPED_TRACE(absolute);
        frame->SetAbsolute(absolute);
        frame->SetSizingBorderThickness(12.0f);
        EXPECT_EQ(frame->GetSizingBorderThickness(), 12.0f);
        EXPECT_EQ(Cegui(frame).getSizingBorderThickness(), 12.0f);
        frame->SetSizingBorderThickness(3.5f);
        EXPECT_EQ(frame->GetSizingBorderThickness(), 3.5f);

        Cegui(frame).setPosition(CEGUI::UVector2(cegui_reldim(0.25f), cegui_absdim(20.0f)));
        frame->OffsetPixelPosition(5.0f, -3.0f);
        EXPECT_EQ(Cegui(frame).getPosition(), CEGUI::UVector2(CEGUI::UDim(0.25f, 5.0f), cegui_absdim(17.0f)));
    }
}

// The title bar and close button each have one wrapper, the factory's,
// whichever way it is reached first; both show the frame's tooltip text.
TEST_F(FrameWindowTest, TitleBarAndCloseButtonAreTheFactorysWrappersOfThoseWindows)
{
    CEGUI::FrameWindow& window = Cegui(frame);
    IGUITitlebar* bar = frame->GetTitlebar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(frame->GetTitlebar(), bar);
    EXPECT_EQ(TorvaneApi::CeguiWindowOf(bar), window.getTitlebar());
    EXPECT_EQ(Wrapped(window.getTitlebar()), bar);
    EXPECT_EQ(frame->GetChild(window.getTitlebar()->getName().c_str()), bar);
    EXPECT_NE(bar->GetName().find("_auto_"), std::string::npos) << bar->GetName();
    EXPECT_NE(dynamic_cast<TorvaneApi::CGUITitlebar*>(bar), nullptr);

    const std::string closeName = window.getCloseButton()->getName().c_str();
    EXPECT_NE(closeName.find("_auto_"), std::string::npos) << closeName;
    IGUIWindow* viaChild = frame->GetChild(closeName);
    auto* close = dynamic_cast<IGUIPushButton*>(viaChild);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(Wrapped<IGUIPushButton>(window.getCloseButton()), close);
    EXPECT_EQ(frame->GetChild(closeName), viaChild);

    // The common operations work on the parts as on any window.
    bar->SetHeight(30.0f);
    EXPECT_EQ(bar->GetHeight(), 30.0f);
    bar->SetDraggingEnabled(false);
    EXPECT_FALSE(window.getTitlebar()->isDraggingEnabled());

    EXPECT_TRUE(bar->InheritsTooltipText());
    EXPECT_TRUE(close->InheritsTooltipText());
    frame->SetTooltipText("Inventory");
    EXPECT_EQ(window.getTitlebar()->getTooltipTextIncludingInheritance(), "Inventory");
    EXPECT_EQ(window.getCloseButton()->getTooltipTextIncludingInheritance(), "Inventory");
}

// Wrapping a frame window, however it is reached, lets its parts inherit its tooltip text.
TEST_F(FrameWindowTest, WrappingAFrameCeguiMadeLetsItsPartsInheritTheTooltipText)
{
    CEGUI::FrameWindow& raw = Raw("RawFrame");
    raw.getTitlebar()->setInheritsTooltipText(false);
    raw.getCloseButton()->setInheritsTooltipText(false);
    auto* wrapped = Wrapped<IGUIFrameWindow>(&raw);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_TRUE(raw.getTitlebar()->inheritsTooltipText());
    EXPECT_TRUE(raw.getCloseButton()->inheritsTooltipText());
}

// A frame without its title bar: GetTitlebar fails with code 5 and CEGUI's
// message; one without its close button cannot be wrapped at all, and
// CEGUI's refusal reaches whoever asked for the wrapper.
TEST_F(FrameWindowTest, MissingPartsFailTheTitleBarGetterAndTheWrapping)
{
    Windows().destroyWindow(Cegui(frame).getTitlebar());
    Windows().cleanDeadPool();
    const Core::CCoreException failure = TestSupport::Thrown([&] { frame->GetTitlebar(); });
    EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
    EXPECT_EQ(failure.GetSourceFunction(), "TorvaneApi::CGUIFrameWindow::GetTitlebar");
    EXPECT_EQ(failure.GetSourceFile(), "GuiAPIInterface");
    EXPECT_NE(failure.GetDescription().find("__auto_titlebar__"), std::string::npos) << failure.GetDescription();

    CEGUI::FrameWindow& raw = Raw("Closeless");
    Windows().destroyWindow(raw.getCloseButton());
    Windows().cleanDeadPool();
    EXPECT_THROW(Wrapped(&raw), CEGUI::UnknownObjectException);
    // Nothing was linked: a later look-up fails the same way.
    EXPECT_THROW(Wrapped(&raw), CEGUI::UnknownObjectException);
}

// One cursor of each direction, with what the look gives it and what a test sets.
struct Cursor
{
    const char* what;
    const char* look;
    std::function<IGUIImage*(IGUIFrameWindow*)> get;
    std::function<void(IGUIFrameWindow*, const std::string&, const std::string&)> setByNames;
    std::function<void(IGUIFrameWindow*, IGUIImage*)> setByWrapper;
    std::function<const CEGUI::Image*(CEGUI::FrameWindow&)> cegui;
};

const Cursor kCursors[] = {
    {"NS", "TaharezLook/MouseNoSoCursor", [](IGUIFrameWindow* f) { return f->GetNSSizingCursorImage(); },
     [](IGUIFrameWindow* f, const std::string& s, const std::string& i) { f->SetNSSizingCursorImage(s, i); },
     [](IGUIFrameWindow* f, IGUIImage* i) { f->SetNSSizingCursorImage(i); },
     [](CEGUI::FrameWindow& w) { return w.getNSSizingCursorImage(); }},
    {"EW", "TaharezLook/MouseEsWeCursor", [](IGUIFrameWindow* f) { return f->GetEWSizingCursorImage(); },
     [](IGUIFrameWindow* f, const std::string& s, const std::string& i) { f->SetEWSizingCursorImage(s, i); },
     [](IGUIFrameWindow* f, IGUIImage* i) { f->SetEWSizingCursorImage(i); },
     [](CEGUI::FrameWindow& w) { return w.getEWSizingCursorImage(); }},
    {"NWSE", "TaharezLook/MouseNwSeCursor", [](IGUIFrameWindow* f) { return f->GetNWSESizingCursorImage(); },
     [](IGUIFrameWindow* f, const std::string& s, const std::string& i) { f->SetNWSESizingCursorImage(s, i); },
     [](IGUIFrameWindow* f, IGUIImage* i) { f->SetNWSESizingCursorImage(i); },
     [](CEGUI::FrameWindow& w) { return w.getNWSESizingCursorImage(); }},
    {"NESW", "TaharezLook/MouseNeSwCursor", [](IGUIFrameWindow* f) { return f->GetNESWSizingCursorImage(); },
     [](IGUIFrameWindow* f, const std::string& s, const std::string& i) { f->SetNESWSizingCursorImage(s, i); },
     [](IGUIFrameWindow* f, IGUIImage* i) { f->SetNESWSizingCursorImage(i); },
     [](CEGUI::FrameWindow& w) { return w.getNESWSizingCursorImage(); }},
};

// Each getter hands out the image's one wrapper (the one GetMouseCursor
// gives too); each setter changes its own direction only.
TEST_F(FrameWindowTest, SizingCursorsSetByNamesAndByWrapperReadBackPerDirection)
{
    CEGUI::FrameWindow& window = Cegui(frame);
    for (const Cursor& cursor : kCursors)
    {
        SCOPED_TRACE(cursor.what);
        IGUIImage* fromLook = cursor.get(frame);
        ASSERT_NE(fromLook, nullptr);
        EXPECT_EQ(TorvaneApi::CeguiImageOf(fromLook), Image(cursor.look));
        EXPECT_EQ(cursor.get(frame), fromLook);
    }

    // By names: each direction gets its own image; the others keep theirs.
    const char* const images[] = {"MouseArrow", "MouseTextBar", "MouseMoveCursor", "MouseTarget"};
    for (size_t set = 0; set < 4; ++set)
    {
        kCursors[set].setByNames(frame, "TaharezLook", images[set]);
        for (size_t read = 0; read < 4; ++read)
        {
            SCOPED_TRACE(std::string(kCursors[set].what) + " set, " + kCursors[read].what + " read");
            const std::string expected =
                read <= set ? std::string("TaharezLook/") + images[read] : std::string(kCursors[read].look);
            EXPECT_EQ(kCursors[read].cegui(window), Image(expected.c_str()));
            EXPECT_EQ(TorvaneApi::CeguiImageOf(kCursors[read].get(frame)), Image(expected.c_str()));
        }
    }
    frame->SetMouseCursor("TaharezLook", "MouseArrow");
    EXPECT_EQ(frame->GetNSSizingCursorImage(), frame->GetMouseCursor());

    // By wrapper: the wrapper's image, and the same wrapper back.
    IGUIImage* move = frame->GetNWSESizingCursorImage();   // "MouseMoveCursor"
    for (const Cursor& cursor : kCursors)
    {
        SCOPED_TRACE(cursor.what);
        cursor.setByWrapper(frame, move);
        EXPECT_EQ(cursor.cegui(window), Image("TaharezLook/MouseMoveCursor"));
        EXPECT_EQ(cursor.get(frame), move);
    }
}

// The name forms let CEGUI's refusal of an unknown image or set reach the
// caller unchanged; the cursor keeps its image.
TEST_F(FrameWindowTest, AnUnknownCursorImageIsCeguisRefusalAndChangesNothing)
{
    CEGUI::FrameWindow& window = Cegui(frame);
    for (const Cursor& cursor : kCursors)
    {
        SCOPED_TRACE(cursor.what);
        IGUIImage* before = cursor.get(frame);
        EXPECT_THROW(cursor.setByNames(frame, "TaharezLook", "Nowhere"), CEGUI::UnknownObjectException);
        EXPECT_THROW(cursor.setByNames(frame, "NoSuchSet", "MouseArrow"), CEGUI::UnknownObjectException);
        EXPECT_EQ(cursor.cegui(window), Image(cursor.look));
        EXPECT_EQ(cursor.get(frame), before);
    }
}

// WindowAdd gives a frame window 400 by 400 and sizes 32 by 16 to 1024 by
// 1024 (pixels), whatever its name; a frame CEGUI made keeps its sizes.
TEST_F(FrameWindowTest, WindowAddGivesTheFrameSizesAndAFrameCeguiMadeKeepsItsOwn)
{
    for (const char* name : {"Sized", "Sized__auto_frame"})
    {
        SCOPED_TRACE(name);
        IGUIWindow* added = facade->WindowAdd("TaharezLook/FrameWindow", name, "");
        EXPECT_EQ(Cegui(added).getSize(), CEGUI::USize(cegui_absdim(400), cegui_absdim(400)));
        EXPECT_EQ(Cegui(added).getMinSize(), CEGUI::USize(cegui_absdim(32), cegui_absdim(16)));
        EXPECT_EQ(Cegui(added).getMaxSize(), CEGUI::USize(cegui_absdim(1024), cegui_absdim(1024)));
        EXPECT_TRUE(added->IsAbsolute());
    }

    CEGUI::FrameWindow& raw = Raw("RawSized");
    const CEGUI::USize size = raw.getSize(), minimum = raw.getMinSize(), maximum = raw.getMaxSize();
    ASSERT_NE(Wrapped<IGUIFrameWindow>(&raw), nullptr);
    EXPECT_EQ(raw.getSize(), size);
    EXPECT_EQ(raw.getMinSize(), minimum);
    EXPECT_EQ(raw.getMaxSize(), maximum);
}

TEST_F(FrameWindowTest, CloneMakesAFrameWindowWhoseFlagRowsActOnItsOwnWindow)
{
    frame->SetPropertyValue("Component", "True", nullptr);
    frame->SetRollupEnabled(true);
    auto* copy = dynamic_cast<IGUIFrameWindow*>(frame->Clone("FrameCopy", nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(facade->WindowGet("FrameCopy"), copy);
    EXPECT_EQ(typeid(*copy), typeid(*frame));
    ASSERT_EQ(copy->GetNumProperties(), 30);
    for (int index = 0; index < 30; ++index)
        EXPECT_EQ(copy->GetProperty(index)->GetName(), frame->GetProperty(index)->GetName());
    EXPECT_EQ(copy->GetPropertyValue(29, nullptr), "False");
    EXPECT_EQ(frame->GetPropertyValue(29, nullptr), "True");
    EXPECT_TRUE(copy->IsRollupEnabled());   // the rows were copied into its window

    copy->SetPropertyValue("Close_button", "False", nullptr);
    EXPECT_FALSE(Cegui(copy).isCloseButtonEnabled());
    EXPECT_TRUE(frame->IsCloseButtonEnabled());
    EXPECT_NE(copy->GetTitlebar(), frame->GetTitlebar());
}

TEST_F(FrameWindowTest, MissingRowsAndChildrenFailUnderTheClassName)
{
    TestSupport::ExpectFailures({
        {"get by name", [&] { frame->GetPropertyValue("Rolled_up", nullptr); }, Core::CCoreException::E_ITEM_NOT_FOUND,
         "Property not found - Rolled_up",
         "TorvaneApi::CGUIFrameWindow::GetPropertyValue"},
        {"set by name", [&] { frame->SetPropertyValue("Close", "True", nullptr); },
         Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found - Close",
         "TorvaneApi::CGUIFrameWindow::SetPropertyValue"},
        {"get past the end", [&] { frame->GetPropertyValue(30, nullptr); }, Core::CCoreException::E_ITEM_NOT_FOUND,
         "Property not found",
         "TorvaneApi::CGUIFrameWindow::GetPropertyValue"},
        {"set past the end", [&] { frame->SetPropertyValue(30, "True", nullptr); },
         Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
         "TorvaneApi::CGUIFrameWindow::SetPropertyValue"},
        {"adds an unknown child", [&] { frame->AddChildWindow("Nobody"); }, Core::CCoreException::E_ALREADY_EXISTS,
         nullptr,
         "TorvaneApi::CGUIFrameWindow::AddChildWindow"},
        {"removes an unknown child", [&] { frame->RemoveChildWindow("Nobody"); },
         Core::CCoreException::E_ITEM_NOT_FOUND, nullptr,
         "TorvaneApi::CGUIFrameWindow::RemoveChildWindow"},
    }, "GuiAPIInterface");
}

}
