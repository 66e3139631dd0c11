#ifndef ASHGRAVE_KEYCONFIGTABLE_H
#define ASHGRAVE_KEYCONFIGTABLE_H

// The key configuration sheet as tables: the actions it shows (each with
// the button that starts its capture and shows its binding) and its five
// pages with their tab identifiers and tab buttons.

#include <array>
#include <cstddef>
#include <string>

namespace Ashgrave
{

/// One action the screen shows.
struct SKeyConfigAction
{
    const char* widget;   ///< the button that starts the capture and shows the binding
    int id;               ///< the button's widget identifier
    int action;           ///< the action number of the key bindings
};

/// One page of the sheet.
struct SKeyConfigPage
{
    const char* window;      ///< the page's window
    int tabId;               ///< the identifier of the tab buttons that show it
    const char* tabPrefix;   ///< its tab buttons are this prefix followed by 1 to 5
};

/// The number of actions the screen shows.
constexpr std::size_t kKeyConfigActionCount = 44;
/// The number of pages.
constexpr std::size_t kKeyConfigPageCount = 5;
/// The number of tab buttons of each page.
constexpr int kKeyConfigTabsPerPage = 5;

/// The actions in the order their texts are refreshed.
const std::array<SKeyConfigAction, kKeyConfigActionCount>& KeyConfigActions();
/// The pages, the first one shown on entry.
const std::array<SKeyConfigPage, kKeyConfigPageCount>& KeyConfigPages();
/// The action shown by the button of that identifier, or null.
const SKeyConfigAction* FindKeyConfigAction(int widgetId);
/// The page of that tab identifier, or null.
const SKeyConfigPage* FindKeyConfigPage(int tabId);
/// The name of a page's tab button `number` (1 to 5).
std::string KeyConfigTabName(const SKeyConfigPage& page, int number);

}

#endif
