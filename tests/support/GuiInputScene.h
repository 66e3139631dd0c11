#ifndef TESTS_SUPPORT_GUIINPUTSCENE_H
#define TESTS_SUPPORT_GUIINPUTSCENE_H

// The engine's window with its GUI for real-input tests: the graphics module
// started with its GUI API object, a root sheet over the whole window, and
// what those tests share: windows made through the API object at known
// places, clicks on their middles, reads under the render lock.
//
//   class ClickTest : public TestSupport::CGuiInputTest {};
//   TEST_F(ClickTest, ...) { auto* box = Add<IGUICheckbox>("TaharezLook/Checkbox", "Box", 20, 20, 120, 32, 11); ... }

#include "tests/support/EngineWindowTest.h"

#include "graphics/gui/GuiAPIInterface.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"

#include <CEGUI/CEGUI.h>

namespace TestSupport
{

class CGuiInputTest : public CEngineWindowTest
{
protected:
    void SetUp() override
    {
        StartGuiModule();
        if (facade == nullptr || HasFatalFailure())
            return;
        OnGraphicsThread([&] {
            sheet = facade->WindowAdd("DefaultWindow", "Sheet", "");
            facade->SetRootSheet(sheet);
            using CEGUI::UDim;
            TorvaneApi::CeguiWindowOf(sheet)->setArea(CEGUI::URect(UDim(0, 0), UDim(0, 0), UDim(1, 0), UDim(1, 0)));
        });
    }

    /// Makes a window through the GUI API object, on the sheet, at
    /// (left, top) in the 320 x 240 window, with the ID number its events
    /// carry as Data; on the graphics thread. The area is set after the
    /// wrapper gave the window its starting size.
    template <class Wrapper = TorvaneApi::IGUIWindow>
    Wrapper* Add(const char* type, const char* name, float left, float top, float width, float height,
                 unsigned int id)
    {
        TorvaneApi::IGUIWindow* guiWindow = facade->WindowAdd(type, name, "");
        auto* wrapper = dynamic_cast<Wrapper*>(guiWindow);
        EXPECT_NE(nullptr, wrapper) << type;
        if (wrapper == nullptr)
            return nullptr;
        sheet->AddChildWindow(guiWindow);
        using CEGUI::UDim;
        CEGUI::Window* cegui = TorvaneApi::CeguiWindowOf(guiWindow);
        cegui->setArea(CEGUI::URect(UDim(0, left), UDim(0, top), UDim(0, left + width), UDim(0, top + height)));
        cegui->setID(id);
        return wrapper;
    }

    /// The middle of a CEGUI window on the screen, in whole pixels, as the
    /// cursor can stand there.
    CEGUI::Vector2f MiddleOf(CEGUI::Window* ceguiWindow)
    {
        CEGUI::Vector2f middle;
        Locked([&] {
            const CEGUI::Rectf area = ceguiWindow->getUnclippedOuterRect().get();
            middle = CEGUI::Vector2f(float(int(area.left() + area.getWidth() / 2)),
                                     float(int(area.top() + area.getHeight() / 2)));
        });
        return middle;
    }

    /// Clicks a point of the screen, once CEGUI's cursor stands there.
    void ClickAt(const CEGUI::Vector2f& at)
    {
        PointAt(at.d_x, at.d_y);
        Xdotool("click 1");
    }
    /// Clicks the middle of a CEGUI window.
    void Click(CEGUI::Window* ceguiWindow) { ClickAt(MiddleOf(ceguiWindow)); }
    /// Clicks the middle of a wrapped window.
    void Click(TorvaneApi::IGUIWindow* guiWindow) { Click(TorvaneApi::CeguiWindowOf(guiWindow)); }

    /// CEGUI takes a press on the window pressed last within its multi-click
    /// time as a double click, not a press: waits past that time, so that
    /// the next click on the same window comes as a user's separate one.
    void WaitPastDoubleClick()
    {
        const float seconds = Reading<float>(
            [] { return CEGUI::System::getSingleton().getDefaultGUIContext().getMouseButtonMultiClickTimeout(); });
        WaitFor([] { return false; }, std::chrono::milliseconds(int(seconds * 1000) + 200));
    }

    /// What a read gives, under the render lock.
    template <class Value, class Read>
    Value Reading(Read read)
    {
        Value value{};
        Locked([&] { value = read(); });
        return value;
    }

    TorvaneApi::IGUIWindow* sheet = nullptr;
};

}

#endif
