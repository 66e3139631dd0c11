/*
 * Keeps what callers do to GUI objects in plain public fields, which a test reads back afterwards
 * or presets beforehand. The doubles are stacked as templates: a recording window sits over a stub
 * of the chosen interface, an item list over that, and the list box on top, so a derived double
 * overrides only the layer it cares about. A list owns its items and hands out raw pointers to
 * them. Selection lives in the items themselves, so the list box answers selection queries by
 * walking them.
 */
#ifndef TESTS_GAME_RECORDINGWINDOWFAKES_H
#define TESTS_GAME_RECORDINGWINDOWFAKES_H

// GUI windows that record what the game does to them, for every GUI double
// of the game tests: list items, plain windows (also ones the screens show
// and enable), a scroll bar, and the item lists of list boxes and combo
// boxes. The doubles
// build their own windows over these, adding only what their tests watch.

#include "tests/support/gui/StubGUIWindow.h"

#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIListboxes.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GameFakes
{

/// A list item keeping its text, selection and selection look.
class CFakeListItem : public TorvaneApi::IGUIListboxItem
{
public:
    CFakeListItem(std::string theText, unsigned int theId) : text(std::move(theText)), id(theId) {}

    std::string GetText() override { return text; }
    std::string GetTooltipText() override { return std::string(); }
    unsigned int GetID() override { return id; }
    void* GetUserData() override { return nullptr; }
    bool IsSelected() override { return selected; }
    bool IsDisabled() override { return false; }
    // A fixed answer that drives nothing here: the owner of an item is the list that holds it,
    // whatever SetAutoDeleted is told.
    bool IsAutoDeleted() override { return true; }
    TorvaneApi::IGUIWindow* GetOwnerWindow() override { return nullptr; }
    TorvaneApi::CColourValue GetSelectionColours() override { return selectionColour; }
    TorvaneApi::IGUIImage* GetSelectionBrushImage() override { return nullptr; }
    void SetText(const std::string& theText) override { text = theText; }
    void SetTooltipText(const std::string&) override {}
    void SetID(unsigned int theId) override { id = theId; }
    void SetUserData(void*) override {}
    void SetSelected(bool theSelected) override { selected = theSelected; }
    void SetDisabled(bool) override {}
    void SetAutoDeleted(bool) override {}
    // Only the top left corner is kept, so a gradient reads back as one colour: red at the top
    // left and blue at the other corners gives red from GetSelectionColours.
    void SetSelectionColours(const TorvaneApi::CColourValue& topLeft, const TorvaneApi::CColourValue&,
                             const TorvaneApi::CColourValue&, const TorvaneApi::CColourValue&) override
    {
        selectionColour = topLeft;
    }
    void SetSelectionColours(const TorvaneApi::CColourValue& colour) override { selectionColour = colour; }
    // Joins both names with a slash, so "Set" and "Bar" are kept as "Set/Bar". The overload taking
    // an image pointer leaves this text as it was.
    void SetSelectionBrushImage(const std::string& imageSet, const std::string& image) override
    {
        brush = imageSet + "/" + image;
    }
    void SetSelectionBrushImage(TorvaneApi::IGUIImage*) override {}
    void SetFont(TorvaneApi::IGUIFont*) override {}
    TorvaneApi::IGUIFont* GetFont() override { return nullptr; }
    // As with the selection colours, the first corner stands for all four.
    void SetTextColours(const TorvaneApi::CColourValue& colour, const TorvaneApi::CColourValue&,
                        const TorvaneApi::CColourValue&, const TorvaneApi::CColourValue&) override
    {
        textColour = colour;
    }
    void SetTextColours(const TorvaneApi::CColourValue& colour) override { textColour = colour; }
    void GetTextColours(TorvaneApi::CColourValue& a, TorvaneApi::CColourValue& b, TorvaneApi::CColourValue& c,
                        TorvaneApi::CColourValue& d) override
    {
        // All four outputs receive the one stored colour, even after four different corners were
        // set.
        a = b = c = d = textColour;
    }
    void* GetNullObject() override { return nullptr; }
    TorvaneApi::IGUIInterface* GetGUIInterface() override { return nullptr; }
    std::wstring GetWideText() override { return std::wstring(); }
    void SetWideText(const std::wstring&) override {}

    std::string text;
    unsigned int id;
    bool selected = false;
    TorvaneApi::CColourValue selectionColour;
    TorvaneApi::CColourValue textColour;
    std::string brush;   ///< "image set/image"
};

/// The window operations the game's consoles use, recorded.
template <class Window>
class TRecordingWindow : public CStubGUIWindow<Window>
{
public:
    std::string GetText() override { return text; }
    // The counter rises on every call, also when the text is unchanged: setting "A" twice leaves
    // textSets at 2. That lets a test tell a rewritten text from one left alone.
    void SetText(const std::string& theText) override
    {
        text = theText;
        ++textSets;
    }
    void Activate() override { active = true; }
    void MoveToFront() override {}
    void Deactivate() override { active = false; }
    // Only hiding is recorded at this level. A double whose visible flag must return to true has
    // to override Show itself, as TSwitchedWindow does.
    void Hide() override { visible = false; }
    void SetAlpha(float theAlpha) override { alpha = theAlpha; }
    void SetInheritsAlpha(bool value) override { inheritsAlpha = value; }
    void SetWidth(float theWidth) override { width = theWidth; }
    void SetHeight(float theHeight) override { height = theHeight; }
    // Notes the pointer without taking ownership. Windows stay in the order they were added, and
    // one added twice is listed twice.
    void AddChildWindow(TorvaneApi::IGUIWindow* window) override { children.push_back(window); }

    std::string text;
    int textSets = 0;
    bool active = false;
    bool visible = true;
    float alpha = 1.0f;
    bool inheritsAlpha = true;
    float width = 0.0f;
    float height = 0.0f;
    std::vector<TorvaneApi::IGUIWindow*> children;
};

/// A recorded window the screens also show and enable.
template <class Window>
class TSwitchedWindow : public TRecordingWindow<Window>
{
public:
    // The flag belongs to a base class that depends on the template parameter, so it is found only
    // through this->; the bare name would not compile.
    void Show() override { this->visible = true; }
    bool IsVisible() override { return this->visible; }
    void SetEnabled(bool value) override { enabled = value; }
    void Enable() override { enabled = true; }
    void Disable() override { enabled = false; }
    // The argument is ignored: the answer comes from this window's own flag, which SetEnabled,
    // Enable and Disable share.
    bool IsDisabled(bool) override { return !enabled; }

    bool enabled = true;
};

/// A vertical scroll bar keeping its document size and position.
class CFakeScrollbar : public CStubGUIWindow<TorvaneApi::IGUIScrollbar>
{
public:
    float GetDocumentSize() override { return documentSize; }
    // With a page size of zero, code that takes the document size less the page as its scroll end
    // gets the whole document: 3 lines give 3 - 0 = 3.
    float GetPageSize() override { return 0.0f; }
    float GetStepSize() override { return 0.0f; }
    float GetOverlapSize() override { return 0.0f; }
    float GetScrollPosition() override { return position; }
    TorvaneApi::IGUIPushButton* GetIncreaseButton() override { return nullptr; }
    TorvaneApi::IGUIPushButton* GetDecreaseButton() override { return nullptr; }
    TorvaneApi::IGUIThumb* GetThumb() override { return nullptr; }
    void InitialiseComponents() override {}
    void SetDocumentSize(float size) override { documentSize = size; }
    void SetPageSize(float) override {}
    void SetStepSize(float) override {}
    void SetOverlapSize(float) override {}
    // The position is stored as given, with no clamping to the document, so a test sees exactly
    // the value the caller worked out.
    void SetScrollPosition(float thePosition) override { position = thePosition; }

    float documentSize = 0.0f;
    float position = 0.0f;
};

/// The item list a list box and a combo box keep alike, over a recording
/// window `Base` of either interface.
template <class Base>
class TFakeItemList : public Base
{
public:
    using Base::Base;

    unsigned int GetItemCount() override { return static_cast<unsigned int>(items.size()); }
    // An index past the end gives null: with 2 items, index 2 does. A caller's -1 becomes a huge
    // unsigned value and ends the same way.
    TorvaneApi::IGUIListboxItem* GetItem(unsigned int index) override
    {
        return index < items.size() ? items[index].get() : nullptr;
    }
    // The range check must come first, since it keeps items[index] from being read past the end.
    bool IsItemSelected(unsigned int index) override { return index < items.size() && items[index]->selected; }
    bool IsVertScrollbarAlwaysShown() override { return false; }
    bool IsHorzScrollbarAlwaysShown() override { return false; }
    // Destroys the items, so pointers handed out earlier must not be used afterwards. The counter
    // rises even if the list was already empty.
    void ResetList() override
    {
        ++resets;
        items.clear();
    }
    // Inserts nothing and returns null by default; a double that needs real insertion overrides
    // it, as CQuestLogList does.
    TorvaneApi::IGUIListboxItem* InsertItem(const std::string&, int, TorvaneApi::IGUIListboxItem*) override
    {
        return nullptr;
    }
    void RemoveItem(TorvaneApi::IGUIListboxItem*) override {}
    void ClearAllSelections() override {}
    void SetShowVertScrollbar(bool) override {}
    void SetShowHorzScrollbar(bool) override {}

    // Each item is allocated separately, so its address holds while the vector grows or shifts,
    // until that item is erased or the list is reset.
    std::vector<std::unique_ptr<CFakeListItem>> items;
    int resets = 0;
};

/// A list box holding fake items over a recording window `Base` of the
/// list box interface; only what the game calls does anything.
template <class Base>
class TFakeListbox : public TFakeItemList<Base>
{
public:
    using TFakeItemList<Base>::TFakeItemList;
    using TFakeItemList<Base>::items;

    unsigned int GetSelectedCount() override
    {
        unsigned int count = 0;
        for (const auto& item : items)
            count += item->selected ? 1 : 0;
        return count;
    }
    // The first in list order, not the one selected earliest.
    TorvaneApi::IGUIListboxItem* GetFirstSelectedItem() override
    {
        for (const auto& item : items)
            if (item->selected)
                return item.get();
        return nullptr;
    }
    // Null ends a first-then-next walk after one item, even when GetSelectedCount reports more.
    TorvaneApi::IGUIListboxItem* GetNextSelectedItem(TorvaneApi::IGUIListboxItem*) override { return nullptr; }
    unsigned int GetItemIndex(TorvaneApi::IGUIListboxItem*) override { return 0; }
    bool IsSortEnabled() override { return false; }
    bool IsMultiselectEnabled() override { return false; }
    bool IsItemTooltipsEnabled() override { return false; }
    TorvaneApi::IGUIListboxItem* FindItemWithText(const std::string&, TorvaneApi::IGUIListboxItem*) override
    {
        return nullptr;
    }
    bool IsItemInList(TorvaneApi::IGUIListboxItem*) override { return false; }
    // Appends at the end whatever the sorting flag says. The id is stored unsigned, so -1 becomes
    // the largest unsigned value. Three calls on a new list bring the scroll bar's document size
    // to 3.
    TorvaneApi::IGUIListboxItem* AddItem(const std::string& itemText, int id) override
    {
        items.push_back(std::make_unique<CFakeListItem>(itemText, static_cast<unsigned int>(id)));
        // Each item makes the document one line longer.
        scrollbar.documentSize += 1.0f;
        return items.back().get();
    }
    // Only noted for the test; the items keep their order.
    void SetSortingEnabled(bool setting) override { sorting = setting; }
    void SetMultiselectEnabled(bool) override {}
    void SetItemTooltipsEnabled(bool) override {}
    void SetItemSelectState(unsigned int, bool) override {}
    // Selects nothing at this level. CQuestLogList overrides it to keep a single line selected.
    void SetItemSelectState(TorvaneApi::IGUIListboxItem*, bool) override {}
    void UpdatedItemData() override {}
    void EnsureItemIsVisible(TorvaneApi::IGUIListboxItem*) override {}
    void EnsureItemIsVisible(unsigned int) override {}
    TorvaneMath::CRectangle GetListRenderArea() override { return TorvaneMath::CRectangle(); }
    // Points at a member of this list, so it is valid only as long as the list lives.
    TorvaneApi::IGUIScrollbar* GetVertScrollbar() override { return &scrollbar; }
    TorvaneApi::IGUIScrollbar* GetHorzScrollbar() override { return nullptr; }
    float GetTotalItemsHeight() override { return 0.0f; }
    float GetWidestItemWidth() override { return 0.0f; }

    bool sorting = true;
    CFakeScrollbar scrollbar;
};

/// The list box of the consoles and menus.
using CFakeListbox = TFakeListbox<TRecordingWindow<TorvaneApi::IGUIListbox>>;

/// A plain window.
using CFakeTextWindow = TRecordingWindow<TorvaneApi::IGUIWindow>;

}

#endif
