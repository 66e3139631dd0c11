#include "graphics/gui/widgets/GUIEnumerationTexts.h"

#include <cstddef>

namespace TorvaneApi
{
namespace
{

// One enumeration's texts, in value order from 0, and its fallback value
// (the fallback text is the text of that value).
template <size_t Count>
struct CTextTable
{
    const char* texts[Count];
    int fallback;

    int ValueOf(const std::string& text) const
    {
        for (size_t value = 0; value < Count; ++value)
            if (text == texts[value])
                return static_cast<int>(value);
        return fallback;
    }

    std::string TextOf(int value) const
    {
        const bool listed = value >= 0 && static_cast<size_t>(value) < Count;
        return texts[listed ? value : fallback];
    }
};

// The misspelt selection-mode texts are what scene files hold.
const CTextTable<3> kHorizontal{{"Left", "Center", "Right"}, 1};
const CTextTable<3> kVertical{{"Top", "Center", "Bottom"}, 1};
const CTextTable<3> kSortMode{{"Ascending", "Descending", "UserDefined"}, 0};
const CTextTable<3> kSortDirection{{"Ascending", "Descending", "None"}, 0};
const CTextTable<10> kSelectionMode{{"RowSingle", "RowMultiple", "CellSingle", "CellMultiple", "NominatedColumnSimple",
                                     "NominatedColumnMultiple", "ColumnSingle", "ColumnMultiple", "NominatedSowSingle",
                                     "NominatedRowMultiple"},
                                    0};
const CTextTable<2> kTabPanePosition{{"Top", "Bottom"}, 0};

}

int GetHorizontalAlignmentFromString(const std::string& text) { return kHorizontal.ValueOf(text); }
std::string GetStringFromHorizontalAlignment(int value) { return kHorizontal.TextOf(value); }
int GetVerticalAlignmentFromString(const std::string& text) { return kVertical.ValueOf(text); }
std::string GetStringFromVerticalAlignment(int value) { return kVertical.TextOf(value); }
int GetItemListSortModeFromString(const std::string& text) { return kSortMode.ValueOf(text); }
std::string GetStringFromItemListSortMode(int value) { return kSortMode.TextOf(value); }
int GetSortDirectionFromString(const std::string& text) { return kSortDirection.ValueOf(text); }
std::string GetStringFromSortDirection(int value) { return kSortDirection.TextOf(value); }
int GetSelectionModeFromString(const std::string& text) { return kSelectionMode.ValueOf(text); }
std::string GetStringFromSelectionMode(int value) { return kSelectionMode.TextOf(value); }
int GetTabPanePositionFromString(const std::string& text) { return kTabPanePosition.ValueOf(text); }
std::string GetStringFromTabPanePosition(int value) { return kTabPanePosition.TextOf(value); }

}
