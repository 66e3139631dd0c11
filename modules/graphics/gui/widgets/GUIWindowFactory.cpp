#include "GUIWindowFactory.h"

#include "GuiWrapperKeeper.h"

#include <memory>

#include "GUIButton.h"
#include "GUICheckbox.h"
#include "GUIDragContainer.h"
#include "GUIDroplist.h"
#include "GUIEditbox.h"
#include "GUIFrameWindow.h"
#include "GUIItemEntry.h"
#include "GUIItemList.h"
#include "GUIItemListbox.h"
#include "GUIListbox.h"
#include "GUIMultilineEditbox.h"
#include "GUIProgressBar.h"
#include "GUIPushButton.h"
#include "GUIRadioButton.h"
#include "GUIScrollablePane.h"
#include "GUIScrollbar.h"
#include "GUISheet.h"
#include "GUISlider.h"
#include "GUISpinner.h"
#include "GUITabButton.h"
#include "GUITabControl.h"
#include "GUIThumb.h"
#include "GUITitlebar.h"
#include "GUITooltip.h"
#include "GUIWindowRegistry.h"

#include "../GuiText.h"

#include <Core/CoreException.h>

#include <CEGUI/widgets/All.h>

#include <iterator>

namespace TorvaneApi
{
namespace
{

typedef IGUIWindow* (*Maker)(CEGUI::Window* window, CGUIAPIInterface* facade);

// One CEGUI class the factory knows: how to test a window for it and the
// wrapper it gets (null: its wrapper is not built yet).
struct CWindowClass
{
    const char* name;
    bool (*is)(CEGUI::Window* window);
    Maker make;
};

template <class C>
bool Is(CEGUI::Window* window)
{
    return dynamic_cast<C*>(window) != nullptr;
}

template <class W>
IGUIWindow* Make(CEGUI::Window* window, CGUIAPIInterface* facade)
{
    return Prismane::GuiWrappers::Keep(std::make_unique<W>(window, facade));
}

// Every class comes before its CEGUI bases, so a window gets the wrapper of
// its most derived listed class. RadioButton derives from ToggleButton (the
// check box) in CEGUI 0.8, so it comes first. Classes whose wrappers are not
// built yet are refused.
const CWindowClass kClasses[] = {
    {"CEGUI::RadioButton", Is<CEGUI::RadioButton>, Make<CGUIRadioButton>},
    {"CEGUI::ToggleButton", Is<CEGUI::ToggleButton>, Make<CGUICheckbox>},
    {"CEGUI::Combobox", Is<CEGUI::Combobox>, nullptr},
    {"CEGUI::ComboDropList", Is<CEGUI::ComboDropList>, Make<CGUIDroplist>},
    {"CEGUI::Listbox", Is<CEGUI::Listbox>, Make<CGUIListbox>},
    {"CEGUI::Thumb", Is<CEGUI::Thumb>, Make<CGUIThumb>},
    {"CEGUI::TabButton", Is<CEGUI::TabButton>, Make<CGUITabButton>},
    {"CEGUI::PushButton", Is<CEGUI::PushButton>, Make<CGUIPushButton>},
    {"CEGUI::ButtonBase", Is<CEGUI::ButtonBase>, Make<CGUIButton>},
    {"CEGUI::DragContainer", Is<CEGUI::DragContainer>, Make<CGUIDragContainer>},
    {"CEGUI::Editbox", Is<CEGUI::Editbox>, Make<CGUIEditbox>},
    {"CEGUI::FrameWindow", Is<CEGUI::FrameWindow>, Make<CGUIFrameWindow>},
    {"CEGUI::MenuItem", Is<CEGUI::MenuItem>, nullptr},
    {"CEGUI::ItemEntry", Is<CEGUI::ItemEntry>, Make<CGUIItemEntry>},
    {"CEGUI::ItemListbox", Is<CEGUI::ItemListbox>, Make<CGUIItemListbox>},
    {"CEGUI::PopupMenu", Is<CEGUI::PopupMenu>, nullptr},
    {"CEGUI::Menubar", Is<CEGUI::Menubar>, nullptr},
    {"CEGUI::MenuBase", Is<CEGUI::MenuBase>, nullptr},
    {"CEGUI::ItemListBase", Is<CEGUI::ItemListBase>, Make<CGUIItemList>},
    {"CEGUI::ListHeader", Is<CEGUI::ListHeader>, nullptr},
    {"CEGUI::ListHeaderSegment", Is<CEGUI::ListHeaderSegment>, nullptr},
    {"CEGUI::MultiColumnList", Is<CEGUI::MultiColumnList>, nullptr},
    {"CEGUI::MultiLineEditbox", Is<CEGUI::MultiLineEditbox>, Make<CGUIMultilineEditbox>},
    {"CEGUI::ProgressBar", Is<CEGUI::ProgressBar>, Make<CGUIProgressBar>},
    {"CEGUI::ScrollablePane", Is<CEGUI::ScrollablePane>, Make<CGUIScrollablePane>},
    {"CEGUI::Scrollbar", Is<CEGUI::Scrollbar>, Make<CGUIScrollbar>},
    {"CEGUI::DefaultWindow", Is<CEGUI::DefaultWindow>, Make<CGUISheet>},
    {"CEGUI::Slider", Is<CEGUI::Slider>, Make<CGUISlider>},
    {"CEGUI::Spinner", Is<CEGUI::Spinner>, Make<CGUISpinner>},
    {"CEGUI::TabControl", Is<CEGUI::TabControl>, Make<CGUITabControl>},
    {"CEGUI::Titlebar", Is<CEGUI::Titlebar>, Make<CGUITitlebar>},
    {"CEGUI::Tooltip", Is<CEGUI::Tooltip>, Make<CGUITooltip>},
};

const char* const kFactoryFunction = "TorvaneApi::AllocWindowClass";

}

IGUIWindow* AllocWindowClass(CEGUI::Window* window, CGUIAPIInterface* facade)
{
    const CWindowClass* match = nullptr;
    if (window != nullptr)
        for (const CWindowClass& windowClass : kClasses)
            if (windowClass.is(window))
            {
                match = &windowClass;
                break;
            }
    if (match == nullptr)
        Prismane::GuiText::Throw(Core::CCoreException::E_ITEM_NOT_FOUND,
                                 "Invalid GUI window class factory trying to get allocated to the system",
                                 kFactoryFunction);
    if (match->make == nullptr)
        Prismane::GuiText::Throw(Core::CCoreException::E_INVALID_OPERATION,
                                 std::string("The window class ") + match->name + " has no wrapper yet",
                                 kFactoryFunction);
    return match->make(window, facade);
}

IGUIWindow* FindWindowWrapper(CEGUI::Window* window, CGUIAPIInterface* facade)
{
    if (IGUIWindow* linked = GuiWindowRegistry::LinkedWrapper(window))
        return linked;
    IGUIWindow* wrapper = AllocWindowClass(window, facade);
    GuiWindowRegistry::Link(window, wrapper);
    return wrapper;
}

void LinkWindowWrapper(CEGUI::Window* window, IGUIWindow* wrapper) { GuiWindowRegistry::Link(window, wrapper); }

CEGUI::Window* CeguiWindowOf(IGUIWindow* wrapper)
{
    const auto* core = dynamic_cast<const CGUIWindowCore*>(wrapper);
    return core != nullptr ? core->GetCeguiWindow() : nullptr;
}

}
