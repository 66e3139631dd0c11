#include "graphics/gui/widgets/GUIWindowFactory.h"

#include "graphics/gui/GuiWrapperKeeper.h"

#include <memory>

#include "graphics/gui/widgets/GUIButton.h"
#include "graphics/gui/widgets/GUICheckbox.h"
#include "graphics/gui/widgets/GUICombobox.h"
#include "graphics/gui/widgets/GUIDragContainer.h"
#include "graphics/gui/widgets/GUIDroplist.h"
#include "graphics/gui/widgets/GUIEditbox.h"
#include "graphics/gui/widgets/GUIFrameWindow.h"
#include "graphics/gui/widgets/GUIItemEntry.h"
#include "graphics/gui/widgets/GUIItemList.h"
#include "graphics/gui/widgets/GUIItemListbox.h"
#include "graphics/gui/widgets/GUIListHeader.h"
#include "graphics/gui/widgets/GUIListHeaderSegment.h"
#include "graphics/gui/widgets/GUIListbox.h"
#include "graphics/gui/widgets/GUIMenu.h"
#include "graphics/gui/widgets/GUIMenuItem.h"
#include "graphics/gui/widgets/GUIMultiColumnList.h"
#include "graphics/gui/widgets/GUIMultilineEditbox.h"
#include "graphics/gui/widgets/GUIPopupMenu.h"
#include "graphics/gui/widgets/GUIProgressBar.h"
#include "graphics/gui/widgets/GUIPushButton.h"
#include "graphics/gui/widgets/GUIRadioButton.h"
#include "graphics/gui/widgets/GUIScrollablePane.h"
#include "graphics/gui/widgets/GUIScrollbar.h"
#include "graphics/gui/widgets/GUISheet.h"
#include "graphics/gui/widgets/GUISlider.h"
#include "graphics/gui/widgets/GUISpinner.h"
#include "graphics/gui/widgets/GUITabButton.h"
#include "graphics/gui/widgets/GUITabControl.h"
#include "graphics/gui/widgets/GUIThumb.h"
#include "graphics/gui/widgets/GUITitlebar.h"
#include "graphics/gui/widgets/GUITooltip.h"
#include "graphics/gui/widgets/GUIWindowRegistry.h"

#include "graphics/gui/GuiText.h"

#include <Core/CoreException.h>

#include <CEGUI/widgets/All.h>

#include <iterator>

namespace TorvaneApi
{
namespace
{

typedef IGUIWindow* (*Maker)(CEGUI::Window* window, CGUIAPIInterface* facade);

// One CEGUI class the factory knows: how to test a window for it and the
// wrapper it gets.
struct CWindowClass
{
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
// check box) in CEGUI 0.8, so it comes first. Other classes (layout
// containers, ScrolledContainer, Tree) are refused.
const CWindowClass kClasses[] = {
    {Is<CEGUI::RadioButton>, Make<CGUIRadioButton>},
    {Is<CEGUI::ToggleButton>, Make<CGUICheckbox>},
    {Is<CEGUI::Combobox>, Make<CGUICombobox>},
    {Is<CEGUI::ComboDropList>, Make<CGUIDroplist>},
    {Is<CEGUI::Listbox>, Make<CGUIListbox>},
    {Is<CEGUI::Thumb>, Make<CGUIThumb>},
    {Is<CEGUI::TabButton>, Make<CGUITabButton>},
    {Is<CEGUI::PushButton>, Make<CGUIPushButton>},
    {Is<CEGUI::ButtonBase>, Make<CGUIButton>},
    {Is<CEGUI::DragContainer>, Make<CGUIDragContainer>},
    {Is<CEGUI::Editbox>, Make<CGUIEditbox>},
    {Is<CEGUI::FrameWindow>, Make<CGUIFrameWindow>},
    {Is<CEGUI::MenuItem>, Make<CGUIMenuItem>},
    {Is<CEGUI::ItemEntry>, Make<CGUIItemEntry>},
    {Is<CEGUI::ItemListbox>, Make<CGUIItemListbox>},
    {Is<CEGUI::PopupMenu>, Make<CGUIPopupMenu>},
    {Is<CEGUI::Menubar>, Make<CGUIMenu>},
    {Is<CEGUI::MenuBase>, Make<CGUIMenu>},
    {Is<CEGUI::ItemListBase>, Make<CGUIItemList>},
    {Is<CEGUI::ListHeader>, Make<CGUIListHeader>},
    {Is<CEGUI::ListHeaderSegment>, Make<CGUIListHeaderSegment>},
    {Is<CEGUI::MultiColumnList>, Make<CGUIMultiColumnList>},
    {Is<CEGUI::MultiLineEditbox>, Make<CGUIMultilineEditbox>},
    {Is<CEGUI::ProgressBar>, Make<CGUIProgressBar>},
    {Is<CEGUI::ScrollablePane>, Make<CGUIScrollablePane>},
    {Is<CEGUI::Scrollbar>, Make<CGUIScrollbar>},
    {Is<CEGUI::DefaultWindow>, Make<CGUISheet>},
    {Is<CEGUI::Slider>, Make<CGUISlider>},
    {Is<CEGUI::Spinner>, Make<CGUISpinner>},
    {Is<CEGUI::TabControl>, Make<CGUITabControl>},
    {Is<CEGUI::Titlebar>, Make<CGUITitlebar>},
    {Is<CEGUI::Tooltip>, Make<CGUITooltip>},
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
