// Edit boxes, frame windows, sheets, item entries and lists, list headers, menu items, multi-column lists.

#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/gui/GuiEditParts.h"

namespace Quillex
{

void BindGuiEditClasses(lua_State* state)
{
    BindGuiEditboxClass(state);
    BindGuiFrameWindowClass(state);
    BindGuiSheetClass(state);
    BindGuiItemEntryClass(state);
    BindGuiItemListClass(state);
    BindGuiListHeaderClass(state);
    BindGuiMenuItemClass(state);
    BindGuiMulticolumnListClass(state);
}

}
