// The wrappers of list boxes, their items and combo boxes' drop lists: the
// property tables, the sizes of new windows, adding, inserting, removing,
// finding, sorting and selecting items, one wrapper per item, the item
// wrapper's own operations, failures on what a list does not hold, items
// CEGUI deleted under their wrappers, and Clone.

#include "tests/support/GuiFacadeScene.h"
#include "tests/support/ThrownException.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

using TorvaneApi::CColourValue;
using TorvaneApi::IGUIDroplist;
using TorvaneApi::IGUIListbox;
using TorvaneApi::IGUIListboxItem;
using TorvaneApi::IGUIScrollbar;
using TorvaneApi::IGUIWindow;

// Runs every check against two live windows, a plain list box and a combo box's drop list, that
// SetUp makes anew for each test. The tests act through the wrappers and then compare with the
// CEGUI widget beneath, reached with CeguiList, so a wrapper that merely agrees with itself does
// not pass. Most behaviour is shared, and those tests loop over both windows as IGUIListbox; the
// property names, the starting sizes and the class named in a failure differ and are listed per
// class. Texts gives the contents in order, mostly to show what an operation changed or left
// alone.
class ListboxesTest : public TestSupport::CGuiSheetTest
{
protected:
    void SetUp() override
    {
        CGuiSheetTest::SetUp();
        // A fatal failure or a skip in the base SetUp only leaves that function, not this one.
        // Without this check the two Add calls would run on a scene that was never set up.
        if (HasFatalFailure() || IsSkipped())
            return;
        list = Add<IGUIListbox>("TaharezLook/Listbox", "List");
        drop = Add<IGUIDroplist>("TaharezLook/ComboDropList", "Drop");
    }

    /// The texts of the list's items, in list order.
    static std::vector<std::string> Texts(IGUIListbox* listbox)
    {
        // The reading goes through GetItemCount and GetItem, so each comparison of texts also
        // exercises the look-up by index. An empty list gives an empty vector.
        std::vector<std::string> texts;
        for (unsigned int index = 0; index < listbox->GetItemCount(); ++index)
            texts.push_back(listbox->GetItem(index)->GetText());
        return texts;
    }

    // The cast is to a reference, so a widget of another class throws std::bad_cast here instead
    // of handing on a null pointer. It holds for the drop list too, because CEGUI derives
    // ComboDropList from Listbox.
    CEGUI::Listbox& CeguiList(IGUIListbox* listbox) const { return dynamic_cast<CEGUI::Listbox&>(Cegui(listbox)); }

    // Both pointers are null until SetUp has run. GoogleTest builds a new fixture object for each
    // test, so neither list carries items or flags from one test to the next.
    IGUIListbox* list = nullptr;
    IGUIDroplist* drop = nullptr;
};

// Each class has the 23 common rows, then its own flags (linked, writable,
// no description, "False"/"True"), then "Component".
TEST_F(ListboxesTest, EachTableListsItsOwnFlagsBeforeComponent)
{
    struct Table
    {
        IGUIWindow* window;
        std::vector<std::string> own;
    } const tables[] = {
        {list, {"Sort", "Multiple_selection", "Item_tooltips", "Vert_scroll", "Horz_scroll"}},
        {drop, {"Sort", "Multi_select", "Item_tooltips"}},
    };
    for (const Table& table : tables)
    {
        SCOPED_TRACE(table.window->GetName());
        // 24 is the 23 common rows plus the closing "Component": the list box has 24 + 5 = 29
        // rows, the drop list 24 + 3 = 27. A row added to a class belongs in its list above, or
        // this count fails.
        const int rows = 24 + static_cast<int>(table.own.size());
        ASSERT_EQ(table.window->GetNumProperties(), rows);
        // Row 22 is the last common row. Pinning its name fixes the border, so the own rows must
        // start at 23.
        EXPECT_EQ(table.window->GetProperty(22)->GetName(), "Mouse_pass_trough");
        for (size_t i = 0; i < table.own.size(); ++i)
        {
            SCOPED_TRACE(table.own[i]);
            // Own row i sits at 23 + i; "Horz_scroll", with i = 4, is row 27 of the list box.
            const Core::CCoreProperty* row = table.window->GetProperty(23 + static_cast<int>(i));
            // This compares pointers, not contents: the look-up by index and the look-up by name
            // must give the same property object. It is an ASSERT because the lines below read
            // through the pointer.
            ASSERT_EQ(row, table.window->GetProperty(table.own[i]));
            EXPECT_EQ(row->GetType(), Core::CPT_BOOL);
            EXPECT_TRUE(row->GetLinked());
            EXPECT_FALSE(row->GetReadonly());
            EXPECT_EQ(row->GetDescription(), "");
            ASSERT_EQ(row->GetOptionsSize(), 2);
            EXPECT_EQ(row->GetOption(0), "False");
            EXPECT_EQ(row->GetOption(1), "True");
        }
        // The last row is 28 for the list box and 26 for the drop list.
        EXPECT_EQ(table.window->GetProperty(rows - 1)->GetName(), "Component");
    }
}

// The own rows set the list's flag only on the exact "True" and read it
// back, by index and by name alike (by name, CEGUI's own "Sort" answers
// first and takes its own "true" too).
TEST_F(ListboxesTest, OwnRowsWriteAndReadTheListByIndexAndByName)
{
    // Turns the widget's flag into the spelling the rows use, so one expected text serves for the
    // property and for the widget.
    const auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
    CEGUI::Listbox& box = CeguiList(list);
    CEGUI::Listbox& dropBox = CeguiList(drop);
    struct Row
    {
        IGUIWindow* window;
        int index;
        const char* name;
        const char* text;
        const char* read;
        const char* readByName;   // where CEGUI's own property answers otherwise
        std::function<bool()> cegui;
    };
    // The order matters, since each write stays in the widget for the next row. A text that does
    // not count as on, such as "1" or "yes", comes right after a "True" for the same flag, so
    // reading "False" shows that the flag was cleared and not just never set.
    const Row rows[] = {
        {list, 23, "Sort", "True", "True", "True", [&] { return box.isSortEnabled(); }},
        {list, 23, "Sort", "true", "False", "True", [&] { return box.isSortEnabled(); }},
        {list, 23, "Sort", "False", "False", "False", [&] { return box.isSortEnabled(); }},
        {list, 24, "Multiple_selection", "True", "True", "True", [&] { return box.isMultiselectEnabled(); }},
        {list, 24, "Multiple_selection", "1", "False", "False", [&] { return box.isMultiselectEnabled(); }},
        {list, 25, "Item_tooltips", "True", "True", "True", [&] { return box.isItemTooltipsEnabled(); }},
        {list, 25, "Item_tooltips", "true", "False", "False", [&] { return box.isItemTooltipsEnabled(); }},
        {list, 26, "Vert_scroll", "True", "True", "True", [&] { return box.isVertScrollbarAlwaysShown(); }},
        {list, 26, "Vert_scroll", "TRUE", "False", "False", [&] { return box.isVertScrollbarAlwaysShown(); }},
        {list, 27, "Horz_scroll", "True", "True", "True", [&] { return box.isHorzScrollbarAlwaysShown(); }},
        {list, 27, "Horz_scroll", "False", "False", "False", [&] { return box.isHorzScrollbarAlwaysShown(); }},
        {drop, 23, "Sort", "True", "True", "True", [&] { return dropBox.isSortEnabled(); }},
        {drop, 24, "Multi_select", "True", "True", "True", [&] { return dropBox.isMultiselectEnabled(); }},
        {drop, 24, "Multi_select", "yes", "False", "False", [&] { return dropBox.isMultiselectEnabled(); }},
        {drop, 25, "Item_tooltips", "True", "True", "True", [&] { return dropBox.isItemTooltipsEnabled(); }},
        {drop, 25, "Item_tooltips", "False", "False", "False", [&] { return dropBox.isItemTooltipsEnabled(); }},
    };
    // The whole table runs by index first and then again by name, on the same widgets.
    for (bool byName : {false, true})
        for (const Row& row : rows)
        {
            SCOPED_TRACE(testing::Message() << row.name << " \"" << row.text << "\"" << (byName ? " by name" : ""));
            // The two expectations part only for "Sort" with "true": written by index it reads
            // "False", written by name it reads "True". How the value is read makes no difference,
            // so both reads below expect the same text.
            const std::string read = byName ? row.readByName : row.read;
            if (byName)
                row.window->SetPropertyValue(row.name, row.text, nullptr);
            else
                row.window->SetPropertyValue(row.index, row.text, nullptr);
            EXPECT_EQ(row.window->GetPropertyValue(row.index, nullptr), read);
            EXPECT_EQ(row.window->GetPropertyValue(row.name, nullptr), read);
            // Asks the CEGUI widget itself. A setter and getter that only shared a stored text
            // would pass the two checks above and fail here.
            EXPECT_EQ(flag(row.cegui()), read);
        }

    // The drop list has no scroll bar rows; the list box does.
    TestSupport::ExpectCoreException([&] { drop->SetPropertyValue("Vert_scroll", "True", nullptr); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND,
                                     "Property not found - Vert_scroll", "TorvaneApi::CGUIDroplist::SetPropertyValue",
                                     "GuiAPIInterface");
    TestSupport::ExpectCoreException([&] { drop->GetPropertyValue("Horz_scroll", nullptr); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND,
                                     "Property not found - Horz_scroll", "TorvaneApi::CGUIDroplist::GetPropertyValue");
    // The same flag has a different name in each table: "Multiple_selection" on the list box,
    // "Multi_select" on the drop list. The drop list's name is therefore unknown to the list box.
    TestSupport::ExpectCoreException([&] { list->GetPropertyValue("Multi_select", nullptr); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND,
                                     "Property not found - Multi_select", "TorvaneApi::CGUIListbox::GetPropertyValue");
    // The two flags get opposite values, so rows that were wired to the wrong scroll bar, or to
    // both, would show.
    list->SetPropertyValue("Vert_scroll", "False", nullptr);
    list->SetPropertyValue("Horz_scroll", "True", nullptr);
    EXPECT_FALSE(list->IsVertScrollbarAlwaysShown());
    EXPECT_TRUE(list->IsHorzScrollbarAlwaysShown());
}

// WindowAdd gives a list box 120 by 300 and a drop list 120 by 400 pixels,
// both within 10 by 10 and 1024 by 1024; every drop list wrapped (a combo
// box's too) has neither scroll bar forced, but windows CEGUI made keep
// their sizes.
TEST_F(ListboxesTest, NewListsHaveTheirSizesAndDropListsNoForcedScrollbars)
{
    // Width and limits are the same for both classes, so only the height needs a column.
    struct Kind
    {
        IGUIWindow* window;
        float height;
    } const kinds[] = {{list, 300.0f}, {drop, 400.0f}};
    for (const Kind& kind : kinds)
    {
        SCOPED_TRACE(kind.window->GetName());
        // The comparison covers the relative part of each dimension as well as the pixels, so a
        // size given partly in proportion to the parent would not match.
        EXPECT_EQ(Cegui(kind.window).getSize(), CEGUI::USize(cegui_absdim(120), cegui_absdim(kind.height)));
        EXPECT_EQ(Cegui(kind.window).getMinSize(), CEGUI::USize(cegui_absdim(10), cegui_absdim(10)));
        EXPECT_EQ(Cegui(kind.window).getMaxSize(), CEGUI::USize(cegui_absdim(1024), cegui_absdim(1024)));
    }
    EXPECT_FALSE(drop->IsVertScrollbarAlwaysShown());
    EXPECT_FALSE(drop->IsHorzScrollbarAlwaysShown());

    // CEGUI makes this combo box directly, and its drop list with it, so WindowAdd and its
    // starting sizes play no part.
    auto& combo = dynamic_cast<CEGUI::Combobox&>(*Windows().createWindow("TaharezLook/Combobox", "Combo"));
    CEGUI::ComboDropList& comboList = *combo.getDropList();
    // The flag is switched on before wrapping. Otherwise the false expected further down could be
    // CEGUI's default and would say nothing about what wrapping does.
    comboList.setShowVertScrollbar(true);
    // Taken before the first wrapping, to show afterwards that wrapping did not impose the 120 by
    // 400 of a new drop list.
    const CEGUI::USize size = comboList.getSize();
    auto* wrapped = Wrapped<IGUIDroplist>(&comboList);
    ASSERT_NE(wrapped, nullptr);
    // Wrapping the same widget again must find the existing wrapper and not make a second one.
    EXPECT_EQ(Wrapped<IGUIDroplist>(&comboList), wrapped);
    EXPECT_FALSE(comboList.isVertScrollbarAlwaysShown());
    EXPECT_EQ(comboList.getSize(), size);

    auto& raw = *Windows().createWindow("TaharezLook/Listbox", "RawList");
    const CEGUI::USize rawSize = raw.getSize();
    // The wrapper is looked up before typeid reads its dynamic type.
    auto& rawWrapped = *Wrapped(&raw);
    // typeid on a reference to a polymorphic object gives its dynamic type, so this compares the
    // concrete wrapper classes: a wrapped window gets the same class as one from WindowAdd.
    EXPECT_EQ(typeid(rawWrapped), typeid(*list));
    EXPECT_EQ(raw.getSize(), rawSize);
    // Both windows go only after the last use of their references; destroying the combo box takes
    // its drop list along, so comboList is not to be used after these two lines.
    Windows().destroyWindow(&raw);
    Windows().destroyWindow(&combo);
}

// A new item carries the text and ID given, is enabled and deleted by its
// list, and belongs to the list; the list box gives it transparent white
// selection colours, the drop list CEGUI's own.
TEST_F(ListboxesTest, AddedItemsCarryTheirTextAndIdAndTheClassSelectionColours)
{
    // The default comes from a text item made on the spot, not from numbers written here, so the
    // test follows whatever the CEGUI in use has as its default.
    const CEGUI::ColourRect ceguiDefault = CEGUI::ListboxTextItem("plain").getSelectionColours();
    // One corner stands for the whole rectangle; the check for a single colour further down covers
    // the item's other corners.
    const CEGUI::Colour defaultColour = ceguiDefault.d_top_left;
    struct Kind
    {
        IGUIListbox* window;
        CColourValue selection;
    } const kinds[] = {
        {list, CColourValue(1, 1, 1, 0)},
        {drop, CColourValue(defaultColour.getRed(), defaultColour.getGreen(), defaultColour.getBlue(),
                            defaultColour.getAlpha())},
    };
    for (const Kind& kind : kinds)
    {
        SCOPED_TRACE(kind.window->GetName());
        // Each list is still empty here, which is why the item is expected at index 0 with a count
        // of 1.
        IGUIListboxItem* item = kind.window->AddItem("abc", 7);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetText(), "abc");
        EXPECT_EQ(item->GetID(), 7u);
        EXPECT_FALSE(item->IsDisabled());
        // With this flag CEGUI deletes the item once its list drops it. That is what leaves a
        // wrapper without an item after RemoveItem or ResetList.
        EXPECT_TRUE(item->IsAutoDeleted());
        EXPECT_FALSE(item->IsSelected());
        EXPECT_EQ(item->GetUserData(), nullptr);
        EXPECT_EQ(item->GetOwnerWindow(), kind.window);
        EXPECT_EQ(item->GetSelectionColours(), kind.selection);
        EXPECT_EQ(kind.window->GetItem(0), item);
        EXPECT_EQ(kind.window->GetItemCount(), 1u);
        // The wrapper's GetSelectionColours returns one colour only, so the other three corners
        // have to be checked on the CEGUI item.
        const CEGUI::ColourRect colours = CeguiList(kind.window).getListboxItemFromIndex(0)->getSelectionColours();
        EXPECT_TRUE(colours.isMonochromatic());
        EXPECT_EQ(item->GetGUIInterface(), facade.get());
    }
}

// Adding keeps the order given, inserting goes before the position item
// (first without one), sorting orders by text and places later items;
// every look-up of one item gives its one wrapper.
TEST_F(ListboxesTest, ItemsAreAddedInsertedFoundSortedAndRemovedWithOneWrapperEach)
{
    // The cast gives the braces a single element type, IGUIListbox*, so that one loop body serves
    // both classes.
    for (IGUIListbox* box : {list, static_cast<IGUIListbox*>(drop)})
    {
        SCOPED_TRACE(box->GetName());
        // Step by step: the two adds give delta, bravo; alpha without a position goes first;
        // charlie goes before delta; the second bravo goes last. The IDs 2 and 22 belong to the
        // two items with equal text.
        IGUIListboxItem* delta = box->AddItem("delta", 4);
        IGUIListboxItem* bravo = box->AddItem("bravo", 2);
        IGUIListboxItem* alpha = box->InsertItem("alpha", 1, nullptr);
        IGUIListboxItem* charlie = box->InsertItem("charlie", 3, delta);
        IGUIListboxItem* bravo2 = box->AddItem("bravo", 22);
        EXPECT_EQ(Texts(box), (std::vector<std::string>{"alpha", "charlie", "delta", "bravo", "bravo"}));
        EXPECT_EQ(box->GetItemIndex(charlie), 1u);
        EXPECT_EQ(box->GetItemIndex(delta), 2u);
        EXPECT_EQ(box->GetItem(0), alpha);
        EXPECT_EQ(box->GetItem(4), bravo2);

        // The start item itself is not searched: from null the match is index 3, from there index
        // 4, and after index 4 the search ends with null instead of wrapping round to the first
        // bravo.
        EXPECT_EQ(box->FindItemWithText("bravo", nullptr), bravo);
        EXPECT_EQ(box->FindItemWithText("bravo", bravo), bravo2);
        EXPECT_EQ(box->FindItemWithText("bravo", bravo2), nullptr);
        EXPECT_EQ(box->FindItemWithText("echo", nullptr), nullptr);
        EXPECT_TRUE(box->IsItemInList(charlie));
        // Null is simply not in the list and raises nothing, unlike GetItemIndex, which refuses
        // null.
        EXPECT_FALSE(box->IsItemInList(nullptr));

        // Switching sorting on reorders the items already in the list at once, without a separate
        // call.
        box->SetSortingEnabled(true);
        EXPECT_TRUE(box->IsSortEnabled());
        EXPECT_EQ(Texts(box), (std::vector<std::string>{"alpha", "bravo", "bravo", "charlie", "delta"}));
        // The sorted order is now alpha, apple, beta, bravo, bravo, charlie, delta, which gives
        // apple index 1 and beta index 2. Had the position item counted, beta would have stood
        // before alpha.
        IGUIListboxItem* apple = box->AddItem("apple", 0);
        IGUIListboxItem* beta = box->InsertItem("beta", 0, alpha);   // sorted: the position does not count
        EXPECT_EQ(box->GetItemIndex(apple), 1u);
        EXPECT_EQ(box->GetItemIndex(beta), 2u);

        // The item is deleted with its removal, so the wrapper charlie is not used again; the six
        // others keep their order.
        box->RemoveItem(charlie);
        EXPECT_TRUE(box->IsItemInList(delta));
        EXPECT_EQ(Texts(box), (std::vector<std::string>{"alpha", "apple", "beta", "bravo", "bravo", "delta"}));
        box->ResetList();
        EXPECT_EQ(box->GetItemCount(), 0u);
        box->SetSortingEnabled(false);
    }
}

// Single selection keeps one item selected, multi-selection more; the
// selected items come out in list order with their one wrapper each.
TEST_F(ListboxesTest, SelectionFollowsTheMultiSelectFlag)
{
    for (IGUIListbox* box : {list, static_cast<IGUIListbox*>(drop)})
    {
        SCOPED_TRACE(box->GetName());
        // A braced list is evaluated from left to right, so items[0], items[1] and items[2] are at
        // list indices 0, 1 and 2.
        IGUIListboxItem* items[] = {box->AddItem("a", 1), box->AddItem("b", 2), box->AddItem("c", 3)};
        EXPECT_EQ(box->GetFirstSelectedItem(), nullptr);
        // Without a start item the search covers the list from its beginning, and with nothing
        // selected it gives null, not an exception.
        EXPECT_EQ(box->GetNextSelectedItem(nullptr), nullptr);

        // The suffix in 0u picks the overload that takes an index. A plain 0 would fit the item
        // pointer just as well, and the call would be ambiguous.
        box->SetItemSelectState(0u, true);
        box->SetItemSelectState(items[2], true);   // single selection: a deselected
        EXPECT_EQ(box->GetSelectedCount(), 1u);
        EXPECT_FALSE(box->IsItemSelected(0));
        EXPECT_TRUE(items[2]->IsSelected());
        EXPECT_EQ(box->GetFirstSelectedItem(), items[2]);
        // Asked again on purpose: the look-up gives the same item each time and does not step on
        // to the next.
        EXPECT_EQ(box->GetFirstSelectedItem(), items[2]);

        box->SetMultiselectEnabled(true);
        EXPECT_TRUE(box->IsMultiselectEnabled());
        // The item c stays selected when multi-selection is switched on, so adding a makes two.
        // The step from a then passes over the unselected b and reaches c.
        box->SetItemSelectState(0u, true);
        EXPECT_EQ(box->GetSelectedCount(), 2u);
        EXPECT_EQ(box->GetFirstSelectedItem(), items[0]);
        EXPECT_EQ(box->GetNextSelectedItem(items[0]), items[2]);
        EXPECT_EQ(box->GetNextSelectedItem(items[2]), nullptr);
        box->SetItemSelectState(items[0], false);
        EXPECT_EQ(box->GetFirstSelectedItem(), items[2]);

        // The item's own flag is only the flag: the list is not told.
        items[1]->SetSelected(true);
        EXPECT_TRUE(items[1]->IsSelected());
        // The list's answer by index follows the item's flag, so a flag set directly on the item
        // is visible here although the list took no part in setting it.
        EXPECT_TRUE(box->IsItemSelected(1));

        // Clearing must also reach b, whose flag was set past the list.
        box->ClearAllSelections();
        EXPECT_EQ(box->GetSelectedCount(), 0u);
        EXPECT_FALSE(items[1]->IsSelected());
        box->SetMultiselectEnabled(false);
        box->ResetList();
    }
}

// Indices past the last item and items of another list: the look-ups fail
// with code 5 and CEGUI's message naming the class, the other operations
// pass CEGUI's refusal on; neither list changes.
TEST_F(ListboxesTest, IndicesAndItemsOutsideTheListFailAndChangeNothing)
{
    // A third list owns the foreign item, so it is a live, valid item that neither list under test
    // holds.
    IGUIListbox* other = Add<IGUIListbox>("TaharezLook/Listbox", "Other");
    IGUIListboxItem* stranger = other->AddItem("stranger", 9);
    for (IGUIListbox* box : {list, static_cast<IGUIListbox*>(drop)})
    {
        SCOPED_TRACE(box->GetName());
        // The failure must name the concrete wrapper class, although the calls go through the
        // shared interface.
        const std::string cls = box == list ? "TorvaneApi::CGUIListbox::" : "TorvaneApi::CGUIDroplist::";
        box->AddItem("one", 1);
        box->AddItem("two", 2);
        // One item is selected beforehand, so an operation that cleared the selection before
        // refusing would be noticed by the count of 1 below.
        box->SetItemSelectState(0u, true);
        // With two items the valid indices are 0 and 1, so 2 is the smallest one that must fail. A
        // case with a function name expects a CCoreException from that function; one without
        // expects CEGUI's own exception type.
        struct Case
        {
            const char* what;
            std::function<void()> call;
            const char* function;   // null: CEGUI's exception passes unchanged
        } const cases[] = {
            {"GetItem at the count", [&] { box->GetItem(2); }, "GetItem"},
            {"GetItem far past", [&] { box->GetItem(1000); }, "GetItem"},
            {"next selected after a stranger", [&] { box->GetNextSelectedItem(stranger); }, "GetNextSelectedItem"},
            {"find after a stranger", [&] { box->FindItemWithText("one", stranger); }, "FindItemWithText"},
            {"index of a stranger", [&] { box->GetItemIndex(stranger); }, nullptr},
            {"index of null", [&] { box->GetItemIndex(nullptr); }, nullptr},
            {"is selected past", [&] { box->IsItemSelected(2); }, nullptr},
            {"select past", [&] { box->SetItemSelectState(2u, true); }, nullptr},
            {"select a stranger", [&] { box->SetItemSelectState(stranger, true); }, nullptr},
            {"show a stranger", [&] { box->EnsureItemIsVisible(stranger); }, nullptr},
            {"insert before a stranger", [&] { box->InsertItem("three", 3, stranger); }, nullptr},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.what);
            if (c.function != nullptr)
            {
                const Core::CCoreException failure = TestSupport::Thrown(c.call);
                EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
                EXPECT_EQ(failure.GetSourceFunction(), cls + c.function);
                EXPECT_EQ(failure.GetSourceFile(), "GuiAPIInterface");
                // The message differs from case to case, so here it only has to be there; its
                // content is checked for one case after the loop.
                EXPECT_NE(failure.GetDescription(), "");
            }
            else
            {
                EXPECT_THROW(c.call(), CEGUI::InvalidRequestException);
            }
            // Checked after each case, so the trace names the operation at fault. For the refused
            // insert it means that "three" must not be left behind in the list.
            EXPECT_EQ(Texts(box), (std::vector<std::string>{"one", "two"}));
            EXPECT_EQ(box->GetSelectedCount(), 1u);
            EXPECT_FALSE(stranger->IsSelected());
        }
        // CEGUI's message reaches the caller.
        const Core::CCoreException past = TestSupport::Thrown([&] { box->GetItem(2); });
        EXPECT_NE(past.GetDescription().find("index"), std::string::npos) << past.GetDescription();

        // Removing a stranger does nothing; an index past the end scrolls to the bottom.
        box->RemoveItem(stranger);
        box->RemoveItem(nullptr);
        box->EnsureItemIsVisible(1000u);
        EXPECT_EQ(Texts(box), (std::vector<std::string>{"one", "two"}));
        box->ResetList();
    }
    // The foreign item outlives the attempts from both lists, including the two calls to remove
    // it.
    EXPECT_EQ(other->GetItem(0), stranger);
    EXPECT_EQ(stranger->GetText(), "stranger");
}

// Once CEGUI deleted an item (removed, list reset, list destroyed) its
// wrapper refuses every operation on it with code 7 instead of reaching
// freed memory, and stays the caller's until released.
TEST_F(ListboxesTest, WrappersOfDeletedItemsRefuseWithCode7)
{
    // Three items lose their lives in three different ways, one wrapper for each. The item "kept"
    // shares its list with "removed" and must stay usable.
    IGUIListbox* doomed = Add<IGUIListbox>("TaharezLook/Listbox", "Doomed");
    IGUIListboxItem* removed = list->AddItem("removed", 1);
    IGUIListboxItem* reset = drop->AddItem("reset", 2);
    IGUIListboxItem* orphan = doomed->AddItem("orphan", 3);
    IGUIListboxItem* kept = list->AddItem("kept", 4);
    list->RemoveItem(removed);
    drop->ResetList();
    facade->WindowRemove(doomed);
    Windows().cleanDeadPool();   // CEGUI deletes a destroyed window, and its items, here

    // Only the CEGUI items are gone. The wrappers themselves still exist, which is why calling
    // them here is well defined.
    for (IGUIListboxItem* dead : {removed, reset, orphan})
    {
        SCOPED_TRACE(testing::Message() << "item " << dead);
        // All cases expect the same source function, CGUIListboxItem::Item, even where the dead
        // item is only an argument to a list. That one accessor holds the check, so an operation
        // that reached the item some other way would miss it.
        const std::vector<TestSupport::CFailureCase> cases = {
            {"GetText", [&] { dead->GetText(); }, Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CGUIListboxItem::Item"},
            {"SetID", [&] { dead->SetID(5); }, Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CGUIListboxItem::Item"},
            {"GetOwnerWindow", [&] { dead->GetOwnerWindow(); }, Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CGUIListboxItem::Item"},
            {"GetFont", [&] { dead->GetFont(); }, Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CGUIListboxItem::Item"},
            {"SetSelectionColours",
             [&] { dead->SetSelectionColours(CColourValue()); }, Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CGUIListboxItem::Item"},
            {"\"Text\" by name", [&] { dead->GetPropertyValue("Text", nullptr); },
             Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CGUIListboxItem::Item"},
            {"\"ID\" by index", [&] { dead->SetPropertyValue(2, "3", nullptr); },
             Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CGUIListboxItem::Item"},
            {"as a list's argument", [&] { list->IsItemInList(dead); }, Core::CCoreException::E_INVALID_OPERATION,
             nullptr,
             "TorvaneApi::CGUIListboxItem::Item"},
            {"as a position", [&] { list->InsertItem("new", 0, dead); }, Core::CCoreException::E_INVALID_OPERATION,
             nullptr,
             "TorvaneApi::CGUIListboxItem::Item"},
        };
        TestSupport::ExpectFailures(cases, "GuiAPIInterface");
        // These two need no item and give null without an exception; a live item answers the same.
        EXPECT_EQ(dead->Clone("Copy", nullptr), nullptr);
        EXPECT_EQ(dead->GetNullObject(), nullptr);
    }
    // The insertions tried at a dead position, one for each dead wrapper, must not have left a
    // "new" item in the list.
    EXPECT_EQ(Texts(list), std::vector<std::string>{"kept"});
    EXPECT_EQ(list->GetItem(0), kept);

    // A released wrapper leaves its item, which gets a new wrapper on the
    // next look-up, and the item's later deletion touches no freed wrapper.
    kept->ReleaseApiObject();
    IGUIListboxItem* again = list->GetItem(0);
    EXPECT_EQ(again->GetText(), "kept");
    EXPECT_EQ(list->GetItem(0), again);
    // The second wrapper must learn of the deletion as the first kind did, so the call below
    // expects code 7 from it.
    list->ResetList();
    EXPECT_EQ(TestSupport::Thrown([&] { again->GetText(); }).GetErrorCode(), Core::CCoreException::E_INVALID_OPERATION);
}

// The item's table: four linked rows without descriptions; "ID" as atoi
// reads it, "Disabled" on only for the exact "True"; missing rows fail
// with code 5 naming the item class.
TEST_F(ListboxesTest, ItemPropertiesReadAndWriteTheItem)
{
    IGUIListboxItem* item = list->AddItem("first", 1);
    // A reference straight to the CEGUI item, valid as long as the item stays in the list; nothing
    // in this test removes it.
    CEGUI::ListboxItem& cegui = *CeguiList(list).getListboxItemFromIndex(0);
    const struct
    {
        const char* name;
        Core::COREPROPERTY_TYPE type;
    } rows[] = {{"Text", Core::CPT_STRING}, {"Tooltip", Core::CPT_STRING}, {"ID", Core::CPT_INT},
                {"Disabled", Core::CPT_BOOL}};
    // Stops the test on a wrong count, since the loop below asks for rows 0 to 3.
    ASSERT_EQ(item->GetNumProperties(), 4);
    for (int index = 0; index < 4; ++index)
    {
        SCOPED_TRACE(rows[index].name);
        const Core::CCoreProperty* row = item->GetProperty(index);
        EXPECT_EQ(row->GetName(), rows[index].name);
        EXPECT_EQ(row->GetType(), rows[index].type);
        EXPECT_TRUE(row->GetLinked());
        EXPECT_EQ(row->GetDescription(), "");
    }
    EXPECT_EQ(item->GetProperty(3)->GetOptionsSize(), 2);

    struct Case
    {
        int index;
        const char* name;
        const char* text;
        const char* read;
        std::function<std::string()> cegui;
    };
    // atoi stops at the first character that is no digit, so "34xyz" becomes 34 and "abc" becomes
    // 0. The "12" before "abc" ensures that the 0 was really written and is not left from before.
    const Case cases[] = {
        {0, "Text", "renamed", "renamed", [&] { return cegui.getText().c_str(); }},
        {1, "Tooltip", "a tip", "a tip", [&] { return cegui.getTooltipText().c_str(); }},
        {2, "ID", "12", "12", [&] { return std::to_string(cegui.getID()); }},
        {2, "ID", "abc", "0", [&] { return std::to_string(cegui.getID()); }},
        {2, "ID", "34xyz", "34", [&] { return std::to_string(cegui.getID()); }},
        {3, "Disabled", "True", "True", [&] { return std::string(cegui.isDisabled() ? "True" : "False"); }},
        {3, "Disabled", "true", "False", [&] { return std::string(cegui.isDisabled() ? "True" : "False"); }},
    };
    for (bool byName : {false, true})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << c.name << " \"" << c.text << "\"" << (byName ? " by name" : ""));
            if (byName)
                item->SetPropertyValue(c.name, c.text, nullptr);
            else
                item->SetPropertyValue(c.index, c.text, nullptr);
            // The text read back comes from the item, not from what was passed in: after writing
            // "34xyz" the row reads "34".
            EXPECT_EQ(item->GetPropertyValue(c.index, nullptr), c.read);
            EXPECT_EQ(item->GetPropertyValue(c.name, nullptr), c.read);
            EXPECT_EQ(c.cegui(), c.read);
        }

    // Four rows make index 4 the first one past the end, and -1 lies before the start; a failure
    // by index has no name to add to its message. "Component" is a row that windows have and items
    // lack.
    TestSupport::ExpectFailures(
        {
            {"set by name", [&] { item->SetPropertyValue("Colour", "x", nullptr); },
             Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found - Colour",
             "TorvaneApi::CGUIListboxItem::SetPropertyValue"},
            {"get by name", [&] { item->GetPropertyValue("Component", nullptr); },
             Core::CCoreException::E_ITEM_NOT_FOUND,
             "Property not found - Component", "TorvaneApi::CGUIListboxItem::GetPropertyValue"},
            {"set by index", [&] { item->SetPropertyValue(4, "x", nullptr); }, Core::CCoreException::E_ITEM_NOT_FOUND,
             "Property not found",
             "TorvaneApi::CGUIListboxItem::SetPropertyValue"},
            {"get by index", [&] { item->GetPropertyValue(-1, nullptr); }, Core::CCoreException::E_ITEM_NOT_FOUND,
             "Property not found",
             "TorvaneApi::CGUIListboxItem::GetPropertyValue"},
        },
        "GuiAPIInterface");
}

// The item's own operations reach the CEGUI item; wrapped objects (owner,
// font, selection brush) come back as their one wrapper each.
TEST_F(ListboxesTest, ItemOperationsReachTheCeguiItem)
{
    IGUIListboxItem* item = list->AddItem("item", 1);
    // Text colours and the font belong to ListboxTextItem, not to the base class. The cast to a
    // reference also makes the test fail if AddItem made an item of another kind.
    auto& cegui = dynamic_cast<CEGUI::ListboxTextItem&>(*CeguiList(list).getListboxItemFromIndex(0));

    // Four different colours, so that swapped corners show up. The fractions 0.5 and 0.25 are
    // exact in floating point, which lets the comparisons be exact.
    const CColourValue red(1, 0, 0, 1), green(0, 1, 0, 0.5f), blue(0, 0, 1, 1), grey(0.5f, 0.5f, 0.5f, 0.25f);
    item->SetSelectionColours(grey);
    EXPECT_EQ(item->GetSelectionColours(), grey);
    item->SetSelectionColours(red, green, blue, grey);
    // The getter reports the first of the four colours given, the top left. The last one, bottom
    // right, is therefore read from the CEGUI item.
    EXPECT_EQ(item->GetSelectionColours(), red);
    EXPECT_EQ(cegui.getSelectionColours().d_bottom_right, CEGUI::Colour(0.5f, 0.5f, 0.5f, 0.25f));

    CColourValue tl, tr, bl, br;
    item->SetTextColours(red, green, blue, grey);
    item->GetTextColours(tl, tr, bl, br);
    EXPECT_EQ(tl, red);
    EXPECT_EQ(tr, green);
    EXPECT_EQ(bl, blue);
    EXPECT_EQ(br, grey);
    // The version with one colour fills all four corners; the first and the last stand for the
    // rest.
    item->SetTextColours(blue);
    item->GetTextColours(tl, tr, bl, br);
    EXPECT_EQ(tl, blue);
    EXPECT_EQ(br, blue);

    int data = 0;
    // The wrapper passes the bare pointer through, and both sides must see the same address.
    item->SetUserData(&data);
    EXPECT_EQ(cegui.getUserData(), &data);
    EXPECT_EQ(item->GetUserData(), &data);
    item->SetTooltipText("tip");
    EXPECT_EQ(item->GetTooltipText(), "tip");
    item->SetText("renamed");
    EXPECT_EQ(cegui.getText(), "renamed");
    item->SetDisabled(true);
    EXPECT_TRUE(cegui.isDisabled());
    item->SetAutoDeleted(false);
    EXPECT_FALSE(item->IsAutoDeleted());
    // Switched back on so that the list deletes the item at the end; CEGUI does not delete items
    // without this flag, and this one would leak.
    item->SetAutoDeleted(true);

    EXPECT_EQ(item->GetOwnerWindow(), list);
    // The item was given no font of its own, yet it answers with one, and the comparison after
    // SetFont shows that this is the list's font.
    TorvaneApi::IGUIFont* font = item->GetFont();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(item->GetFont(), font);
    item->SetFont(font);
    EXPECT_EQ(cegui.getFont(), CeguiList(list).getFont());

    // An item without a brush gives null, not a wrapper around nothing.
    EXPECT_EQ(item->GetSelectionBrushImage(), nullptr);
    item->SetSelectionBrushImage("TaharezLook", "MultiListSelectionBrush");
    TorvaneApi::IGUIImage* brush = item->GetSelectionBrushImage();
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(item->GetSelectionBrushImage(), brush);
    // The two arguments, image set and image, are joined by a slash into CEGUI's single image
    // name.
    EXPECT_EQ(cegui.getSelectionBrushImage()->getName(), "TaharezLook/MultiListSelectionBrush");
    item->SetSelectionBrushImage(nullptr);
    EXPECT_EQ(cegui.getSelectionBrushImage(), nullptr);
    // Setting the brush by its wrapper again must lead back to that same wrapper, even after the
    // item had none in between.
    item->SetSelectionBrushImage(brush);
    EXPECT_EQ(item->GetSelectionBrushImage(), brush);

    EXPECT_EQ(item->GetNullObject(), nullptr);
    EXPECT_EQ(item->GetWideText(), L"");
    // Wide text is not carried by these items: reading gives an empty string, and writing leaves
    // the ordinary text as it was.
    item->SetWideText(L"ignored");
    EXPECT_EQ(item->GetText(), "renamed");
    EXPECT_EQ(item->Clone("Copy", nullptr), nullptr);
    item->SetName("named");
    EXPECT_EQ(item->GetName(), "named");
}

// The list's geometry and scroll bars: the render area edge for edge, one
// scroll bar wrapper per bar, the item extents CEGUI measures.
TEST_F(ListboxesTest, RenderAreaScrollbarsAndExtentsAreTheListsOwn)
{
    for (IGUIListbox* box : {list, static_cast<IGUIListbox*>(drop)})
    {
        SCOPED_TRACE(box->GetName());
        box->AddItem("a rather long item text", 1);
        box->AddItem("b", 2);
        const CEGUI::Rectf area = CeguiList(box).getListRenderArea();
        EXPECT_EQ(box->GetListRenderArea(), TorvaneMath::CRectangle(area.left(), area.top(), area.right(), area.bottom()));
        // A render area with real extent, so that the comparison above is not one of two empty
        // rectangles.
        EXPECT_LT(area.left(), area.right());
        EXPECT_LT(area.top(), area.bottom());
        EXPECT_GT(box->GetTotalItemsHeight(), 0.0f);
        // Exact equality is right here, since the wrapper returns CEGUI's number without any
        // calculation of its own.
        EXPECT_EQ(box->GetTotalItemsHeight(), CeguiList(box).getTotalItemsHeight());
        EXPECT_GT(box->GetWidestItemWidth(), 0.0f);

        IGUIScrollbar* vert = box->GetVertScrollbar();
        IGUIScrollbar* horz = box->GetHorzScrollbar();
        ASSERT_NE(vert, nullptr);
        ASSERT_NE(horz, nullptr);
        EXPECT_NE(vert, horz);
        EXPECT_EQ(box->GetVertScrollbar(), vert);
        // Compares addresses: each wrapper must stand for the very scroll bar the list uses, with
        // vertical and horizontal not swapped.
        EXPECT_EQ(&Cegui(vert), CeguiList(box).getVertScrollbar());
        EXPECT_EQ(&Cegui(horz), CeguiList(box).getHorzScrollbar());

        // This holds for the drop list as well: wrapping switches the forced bar off once but does
        // not keep it from being switched on later.
        box->SetShowVertScrollbar(true);
        EXPECT_TRUE(box->IsVertScrollbarAlwaysShown());
        box->SetItemTooltipsEnabled(true);
        EXPECT_TRUE(box->IsItemTooltipsEnabled());
        // No result is compared for this call and the two after it; they only have to return
        // without an exception, once with an item and once with an index.
        box->UpdatedItemData();
        box->EnsureItemIsVisible(box->GetItem(1));
        box->EnsureItemIsVisible(0u);
    }
    // The row must switch off a flag that was set by the method, as both act on the same widget.
    // The drop list has no such row, so only the list box is tried.
    list->SetPropertyValue("Vert_scroll", "False", nullptr);
    EXPECT_FALSE(list->IsVertScrollbarAlwaysShown());
}

// A copy is a new list of the same class and table, with its own widget
// and no items; its "Component" starts "False".
TEST_F(ListboxesTest, CloneMakesAListOfTheSameClassWithoutItems)
{
    for (IGUIListbox* box : {list, static_cast<IGUIListbox*>(drop)})
    {
        SCOPED_TRACE(box->GetName());
        box->AddItem("item", 1);
        // By index because the multi-selection row is number 24 in both tables but has a different
        // name in each.
        box->SetPropertyValue(23, "True", nullptr);   // "Sort"
        box->SetPropertyValue(24, "True", nullptr);   // the multi-selection flag
        // Set to "True" on the original so that the "False" expected of the copy shows that this
        // row is not copied.
        box->SetPropertyValue("Component", "True", nullptr);
        auto* copy = dynamic_cast<IGUIListbox*>(box->Clone(box->GetName() + "Copy", nullptr));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(typeid(*copy), typeid(*box));
        // The facade must know the copy under its new name, which differs for the two lists
        // because it is built from the original's name.
        EXPECT_EQ(facade->WindowGet(box->GetName() + "Copy"), copy);
        ASSERT_EQ(copy->GetNumProperties(), box->GetNumProperties());
        for (int index = 0; index < box->GetNumProperties(); ++index)
            EXPECT_EQ(copy->GetProperty(index)->GetName(), box->GetProperty(index)->GetName());
        EXPECT_EQ(copy->GetItemCount(), 0u);
        EXPECT_EQ(copy->GetPropertyValue("Component", nullptr), "False");
        EXPECT_EQ(box->GetPropertyValue("Component", nullptr), "True");
        // Writes to the copy and then looks at the original, which must still sort; a widget
        // shared by the two would have lost its flag here.
        copy->SetSortingEnabled(false);
        EXPECT_TRUE(box->IsSortEnabled());
        EXPECT_EQ(box->GetItemCount(), 1u);
    }
}

}
