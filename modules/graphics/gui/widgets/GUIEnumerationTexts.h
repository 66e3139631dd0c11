#ifndef PRISMANE_GUIENUMERATIONTEXTS_H
#define PRISMANE_GUIENUMERATIONTEXTS_H

// The texts that window properties show for the GUI enumerations, and back.
// Texts compare exactly (case and spaces count); a text or a value outside a
// pair's table gives that pair's fallback, so none of these fails.

#include <string>

namespace TorvaneApi
{

/// "Left" 0, "Center" 1, "Right" 2; any other text 1.
int GetHorizontalAlignmentFromString(const std::string& text);
/// The text of a horizontal alignment; "Center" outside the table.
std::string GetStringFromHorizontalAlignment(int value);
/// "Top" 0, "Center" 1, "Bottom" 2; any other text 1.
int GetVerticalAlignmentFromString(const std::string& text);
/// The text of a vertical alignment; "Center" outside the table.
std::string GetStringFromVerticalAlignment(int value);
/// "Ascending" 0, "Descending" 1, "UserDefined" 2; any other text 0.
int GetItemListSortModeFromString(const std::string& text);
/// The text of an item-list sort mode; "Ascending" outside the table.
std::string GetStringFromItemListSortMode(int value);
/// "Ascending" 0, "Descending" 1, "None" 2; any other text 0.
int GetSortDirectionFromString(const std::string& text);
/// The text of a sort direction; "Ascending" outside the table.
std::string GetStringFromSortDirection(int value);
/// "RowSingle" 0 ... "NominatedRowMultiple" 9; any other text 0.
int GetSelectionModeFromString(const std::string& text);
/// The text of a selection mode; "RowSingle" outside the table.
std::string GetStringFromSelectionMode(int value);
/// "Top" 0, "Bottom" 1; any other text 0.
int GetTabPanePositionFromString(const std::string& text);
/// The text of a tab pane position; "Top" outside the table.
std::string GetStringFromTabPanePosition(int value);

}

#endif
