#ifndef TORVANEAPI_GUITYPES_H
#define TORVANEAPI_GUITYPES_H

// The enumerations the GUI interfaces pass, numbered as the GUI library
// numbers them (scripts see the same numbers as constants). The alignments
// are shared with the overlays (GraphicsTypes.h).

#include <TorvaneApi/GraphicsTypes.h>

namespace TorvaneApi
{

class IGUIInterface;
class IGUIWindow;
class IGUIButton;
class IGUISheet;
class IGUICheckbox;
class IGUIPushButton;
class IGUIRadioButton;
class IGUIProgressBar;
class IGUIScrollbar;
class IGUISlider;
class IGUISpinner;
class IGUITabButton;
class IGUIThumb;
class IGUITitlebar;
class IGUITooltip;
class IGUIDragContainer;
class IGUIEditbox;
class IGUIMultilineEditbox;
class IGUIFrameWindow;
class IGUIScrollablePane;
class IGUITabControl;
class IGUIListbox;
class IGUIDroplist;
class IGUIItemEntry;
class IGUIItemList;
class IGUIItemListbox;
class IGUICombobox;
class IGUIMultiColumnList;
class IGUIListHeader;
class IGUIListHeaderSegment;
class IGUIMenu;
class IGUIPopupMenu;
class IGUIMenuItem;
class IGUITexture;
class IGUIFont;
class IGUIImage;
class IGUIImageSet;
class IGUIScheme;

/// Sort mode of an item list.
enum GUI_ITEMLIST_SORTMODE
{
    GSM_ASCENDING = 0,
    GSM_DESCENDING = 1,
    GSM_USERSORT = 2
};

/// Sort direction of list headers and multi-column lists.
enum GUI_SORTDIRECTION
{
    GSD_ASCENDING = 0,
    GSD_DESCENDING = 1,
    GSD_NONE = 2
};

/// Selection mode of a multi-column list.
enum GUI_SELECTIONMODE
{
    GSM_ROWSINGLE = 0,
    GSM_ROWMULTIPLE = 1,
    GSM_CELLSINGLE = 2,
    GSM_CELLMULTIPLE = 3,
    GSM_NOMINATEDCOLUMNSIMPLE = 4,
    GSM_NOMINATEDCOLUMNMULTIPLE = 5,
    GSM_COLUMNSINGLE = 6,
    GSM_COLUMNMULTIPLE = 7,
    GSM_NOMINATEDROWSING = 8,
    GSM_NOMINATEDROWMULTIPLE = 9
};

/// Where a tab control shows its tab buttons.
enum GUI_TABPANEPOSITION
{
    GGTPP_TOP = 0,
    GGTPP_BOTTOM = 1
};

/// Mouse buttons, as the GUI library numbers them.
enum GUI_MOUSE_BUTTON
{
    GGMB_LEFTBUTTON = 0,
    GGMB_RIGHTBUTTON = 1,
    GGMB_MIDDLEBUTTON = 2,
    GGMB_X1BUTTON = 3,
    GGMB_X2BUTTON = 4
};

/// Text formatting of the font drawing operations (which draw nothing).
enum GUI_TEXT_FORMATTING
{
    GGTF_LEFTALLIGNED = 0,
    GGFT_RIGHTALLIGNED = 1,
    GGFT_CENTERED = 2,
    GGFT_JUSTIFIED = 3,
    GGFT_WORDWRAPLEFTALLIGNED = 4,
    GGFT_WORDWRAPRIGHTALLIGNED = 5,
    GGFT_WORDWRAPCENTERED = 6,
    GGFT_WORDWRAPJUSTIFIED = 7
};

/// How a quad is split into triangles by the image drawing operations (which draw nothing).
enum GUI_QUADSPLITMODE
{
    GGQSM_TOPLEFTTOBOTTOMRIGHT = 0,
    GGQSM_BOTTOMLEFTTOTOPRIGHT = 1
};

}

#endif
