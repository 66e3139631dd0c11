// The wrappers of item entries, item lists and item list boxes: their
// property tables and sizes, the entries' selection and owner list, adding,
// inserting, removing, finding and sorting items in both kinds of list, the
// list box's selection, failures on what a list does not hold, and Clone.
//
// Stock CEGUI has no item list that is neither an item list box nor a menu,
// so the plain list here is a small ItemListBase of the test's own that
// stacks its items, drawn with the menu bar's look.

#include "tests/support/GuiFacadeScene.h"
#include "tests/support/ThrownException.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include <TorvaneApi/GUIItemLists.h>
#include <TorvaneApi/GUIWindow.h>
#include "graphics/gui/widgets/GUIItemList.h"

#include <CEGUI/widgets/ItemEntry.h>
#include <CEGUI/widgets/ItemListBase.h>
#include <CEGUI/widgets/ItemListbox.h>

#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

using TorvaneApi::CGUIItemList;
using TorvaneApi::IGUIItemEntry;
using TorvaneApi::IGUIItemList;
using TorvaneApi::IGUIItemListbox;
using TorvaneApi::IGUIWindow;

/// An item list that stacks its items from the top, each as large as it asks.
class CStackedItemList : public CEGUI::ItemListBase
{
public:
    static const CEGUI::String WidgetTypeName;

    CStackedItemList(const CEGUI::String& type, const CEGUI::String& name) : ItemListBase(type, name) {}

protected:
    void layoutItemWidgets() override
    {
        float top = 0.0f;
        for (CEGUI::ItemEntry* item : d_listItems)
        {
            const CEGUI::Sizef size = item->getItemPixelSize();
            item->setArea(CEGUI::UVector2(cegui_absdim(0), cegui_absdim(top)),
                          CEGUI::USize(cegui_absdim(size.d_width), cegui_absdim(size.d_height)));
            top += size.d_height;
        }
    }

    CEGUI::Sizef getContentSize() const override
    {
        CEGUI::Sizef content(0.0f, 0.0f);
        for (const CEGUI::ItemEntry* item : d_listItems)
        {
            const CEGUI::Sizef size = item->getItemPixelSize();
            content.d_width = std::max(content.d_width, size.d_width);
            content.d_height += size.d_height;
        }
        return content;
    }
};

const CEGUI::String CStackedItemList::WidgetTypeName = "Test/StackedItemList";

const char* const kPlainListType = "Test/PlainItemList";
const char* const kItemType = "TaharezLook/ListboxItem";

/// Orders items by the length of their text (the user sort of the tests).
bool ShorterText(const CEGUI::ItemEntry* a, const CEGUI::ItemEntry* b)
{
    return a->getText().length() < b->getText().length();
}

/// The texts of a list's items, in list order (through CEGUI).
std::string TextsOf(IGUIWindow* wrapper)
{
    const auto& cegui = dynamic_cast<const CEGUI::ItemListBase&>(*TorvaneApi::CeguiWindowOf(wrapper));
    std::string texts;
    for (size_t i = 0; i < cegui.getItemCount(); ++i)
        texts += (i ? " " : "") + std::string(cegui.getItemFromIndex(i)->getText().c_str());
    return texts;
}

// The two lists' lookups by index have different names.
IGUIItemEntry* ItemAt(CGUIItemList* list, unsigned int index) { return list->GetItem(index); }
IGUIItemEntry* ItemAt(IGUIItemListbox* list, unsigned int index) { return list->GetItemFromIndex(index); }

class ItemListsTest : public TestSupport::CGuiSheetTest
{
protected:
    void SetUp() override
    {
        CGuiSheetTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        CEGUI::WindowFactoryManager& factories = CEGUI::WindowFactoryManager::getSingleton();
        if (!factories.isFactoryPresent(CStackedItemList::WidgetTypeName))
            CEGUI::WindowFactoryManager::addFactory<CEGUI::TplWindowFactory<CStackedItemList>>();
        if (!factories.isFalagardMappedType(kPlainListType))
            factories.addFalagardWindowMapping(kPlainListType, CStackedItemList::WidgetTypeName, "TaharezLook/Menubar",
                                               "Core/Menubar");
        list = Add<CGUIItemList>(kPlainListType, "List");
        box = Add<IGUIItemListbox>("TaharezLook/ItemListbox", "Box");
    }

public:
    /// A new item (made by WindowAdd, on no list) with that text.
    IGUIItemEntry* Item(const std::string& text)
    {
        auto* item = dynamic_cast<IGUIItemEntry*>(facade->WindowAdd(kItemType, "Item" + std::to_string(++items), ""));
        EXPECT_NE(item, nullptr);
        item->SetText(text);
        return item;
    }

protected:
    CEGUI::ItemListbox& CeguiBox() const { return dynamic_cast<CEGUI::ItemListbox&>(Cegui(box)); }

    CGUIItemList* list = nullptr;
    IGUIItemListbox* box = nullptr;
    int items = 0;
};

// Each class has the 23 common rows, its own rows (linked, writable, no
// description), then "Component".
TEST_F(ItemListsTest, EachTableListsItsOwnRowsBeforeComponent)
{
    IGUIItemEntry* entry = Item("Entry");
    const std::vector<std::string> flag = {"False", "True"};
    const std::vector<std::string> modes = {"Ascending", "Descending", "UserDefined"};
    typedef COwnRow Own;
    struct Table
    {
        IGUIWindow* window;
        std::vector<Own> own;
    } const tables[] = {
        {entry, {{"Selectable", Core::CPT_BOOL, flag}}},
        {list,
         {{"Auto_resize", Core::CPT_BOOL, flag}, {"Sort", Core::CPT_BOOL, flag}, {"Sort_mode", Core::CPT_STRING, modes}}},
        {box,
         {{"Multi_select", Core::CPT_BOOL, flag},
          {"Auto_resize", Core::CPT_BOOL, flag},
          {"Sort", Core::CPT_BOOL, flag},
          {"Sort_mode", Core::CPT_STRING, modes}}},
    };
    for (const Table& table : tables)
    {
        SCOPED_TRACE(table.window->GetName());
        ExpectOwnRows(table.window, table.own);
    }
}

// The own rows write the widget (flags on only for the exact "True", a sort
// mode text other than the three names is ascending) and read it back, by
// index and by name alike. By name, CEGUI's own "Selectable" answers first
// and takes its own lower-case "true".
TEST_F(ItemListsTest, OwnRowsWriteAndReadTheWidgetByIndexAndByName)
{
    IGUIItemEntry* entry = Item("Entry");
    auto& ceguiEntry = dynamic_cast<CEGUI::ItemEntry&>(Cegui(entry));
    auto& ceguiList = dynamic_cast<CEGUI::ItemListBase&>(Cegui(list));
    CEGUI::ItemListbox& ceguiBox = CeguiBox();
    const auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
    const auto mode = [](const CEGUI::ItemListBase& l) { return std::to_string(static_cast<int>(l.getSortMode())); };
    struct Row
    {
        IGUIWindow* window;
        int index;
        const char* name;
        const char* text;
        const char* read;
        const char* readByName;   // after a write by name
        std::function<std::string()> cegui;
        const char* ceguiRead;   // the widget after a write by index
    };
    const std::function<std::string()> selectable = [&] { return flag(ceguiEntry.isSelectable()); };
    const std::function<std::string()> listResize = [&] { return flag(ceguiList.isAutoResizeEnabled()); };
    const std::function<std::string()> listSort = [&] { return flag(ceguiList.isSortEnabled()); };
    const std::function<std::string()> listMode = [&] { return mode(ceguiList); };
    const std::function<std::string()> multi = [&] { return flag(ceguiBox.isMultiSelectEnabled()); };
    const std::function<std::string()> boxResize = [&] { return flag(ceguiBox.isAutoResizeEnabled()); };
    const std::function<std::string()> boxSort = [&] { return flag(ceguiBox.isSortEnabled()); };
    const std::function<std::string()> boxMode = [&] { return mode(ceguiBox); };
    const Row rows[] = {
        {entry, 23, "Selectable", "False", "False", "False", selectable, "False"},
        {entry, 23, "Selectable", "True", "True", "True", selectable, "True"},
        {entry, 23, "Selectable", "true", "False", "True", selectable, "False"},
        {list, 23, "Auto_resize", "True", "True", "True", listResize, "True"},
        {list, 23, "Auto_resize", "true", "False", "False", listResize, "False"},
        {list, 24, "Sort", "True", "True", "True", listSort, "True"},
        {list, 24, "Sort", "yes", "False", "False", listSort, "False"},
        {list, 25, "Sort_mode", "UserDefined", "UserDefined", "UserDefined", listMode, "2"},
        {list, 25, "Sort_mode", "Descending", "Descending", "Descending", listMode, "1"},
        {list, 25, "Sort_mode", "descending", "Ascending", "Ascending", listMode, "0"},
        {box, 23, "Multi_select", "True", "True", "True", multi, "True"},
        {box, 23, "Multi_select", "true", "False", "False", multi, "False"},
        {box, 24, "Auto_resize", "True", "True", "True", boxResize, "True"},
        {box, 25, "Sort", "True", "True", "True", boxSort, "True"},
        {box, 25, "Sort", "TRUE", "False", "False", boxSort, "False"},
        {box, 26, "Sort_mode", "Descending", "Descending", "Descending", boxMode, "1"},
        {box, 26, "Sort_mode", "userdefined", "Ascending", "Ascending", boxMode, "0"},
    };
    for (bool byName : {false, true})
        for (const Row& row : rows)
        {
            SCOPED_TRACE(testing::Message() << row.name << " \"" << row.text << "\"" << (byName ? " by name" : ""));
            if (byName)
                row.window->SetPropertyValue(row.name, row.text, nullptr);
            else
                row.window->SetPropertyValue(row.index, row.text, nullptr);
            const char* read = byName ? row.readByName : row.read;
            EXPECT_EQ(row.window->GetPropertyValue(row.index, nullptr), read);
            EXPECT_EQ(row.window->GetPropertyValue(row.name, nullptr), read);
            if (!byName)
            {
                EXPECT_EQ(row.cegui(), row.ceguiRead);
            }
        }

    // Changed directly, the widgets read the same by index and by name.
    list->SetSortMode(TorvaneApi::GSM_USERSORT);
    box->SetSortEnabled(false);
    box->SetAutoResizeEnabled(false);
    box->SetSortMode(TorvaneApi::GSM_USERSORT);
    EXPECT_EQ(list->GetPropertyValue(25, nullptr), "UserDefined");
    const struct
    {
        const char* name;
        int index;
    } boxRows[] = {{"Auto_resize", 24}, {"Sort", 25}, {"Sort_mode", 26}};
    for (const auto& row : boxRows)
        EXPECT_EQ(box->GetPropertyValue(row.name, nullptr), box->GetPropertyValue(row.index, nullptr)) << row.name;
    EXPECT_EQ(box->GetPropertyValue("Sort_mode", nullptr), "UserDefined");
    EXPECT_EQ(box->GetPropertyValue("Sort", nullptr), "False");
}

// WindowAdd gives a new item list box 120 by 200 within 10 by 10 and 1024 by
// 1024; entries and plain lists keep the size CEGUI gave them, and so do
// windows CEGUI made when they are wrapped.
TEST_F(ItemListsTest, OnlyNewListBoxesGetStartingSizes)
{
    EXPECT_EQ(Cegui(box).getSize(), CEGUI::USize(cegui_absdim(120), cegui_absdim(200)));
    EXPECT_EQ(Cegui(box).getMinSize(), CEGUI::USize(cegui_absdim(10), cegui_absdim(10)));
    EXPECT_EQ(Cegui(box).getMaxSize(), CEGUI::USize(cegui_absdim(1024), cegui_absdim(1024)));

    const char* const types[] = {kItemType, kPlainListType, "TaharezLook/ItemListbox"};
    int made = 0;
    for (const char* type : types)
    {
        SCOPED_TRACE(type);
        CEGUI::Window& raw = *Windows().createWindow(type, "Raw" + std::to_string(++made));
        const CEGUI::USize size = raw.getSize();
        IGUIWindow* wrapped = Wrapped(&raw);
        ASSERT_NE(wrapped, nullptr);
        EXPECT_EQ(raw.getSize(), size);
        if (made < 3)   // the entry and the plain list, made by WindowAdd too
        {
            IGUIWindow* added = facade->WindowAdd(type, "Added" + std::to_string(made), "");
            EXPECT_EQ(typeid(*added), typeid(*wrapped));
            EXPECT_EQ(Cegui(added).getSize(), size);
        }
        Windows().destroyWindow(&raw);
    }
    EXPECT_EQ(typeid(*list), typeid(CGUIItemList));
}

// An entry's own operations: pixel size as CEGUI gives it, selection that
// the owner list hears of, a selectable flag that selection respects.
TEST_F(ItemListsTest, EntrySelectionReachesItsListAndFollowsTheSelectableFlag)
{
    IGUIItemEntry* first = Item("First");
    IGUIItemEntry* second = Item("Second, a longer text");
    box->AddItem(first);
    box->AddItem(second);
    const CEGUI::Sizef size = dynamic_cast<CEGUI::ItemEntry&>(Cegui(second)).getItemPixelSize();
    EXPECT_EQ(second->GetItemPixelSizeX(), size.d_width);
    EXPECT_EQ(second->GetItemPixelSizeY(), size.d_height);
    EXPECT_GT(second->GetItemPixelSizeX(), first->GetItemPixelSizeX());

    first->Select();
    EXPECT_TRUE(first->IsSelected());
    EXPECT_EQ(box->GetLastSelectedItem(), first);
    second->SetSelected(true);   // single selection: the list deselects the first
    EXPECT_TRUE(second->IsSelected());
    EXPECT_FALSE(first->IsSelected());
    EXPECT_EQ(box->GetSelectedCount(), 1u);
    second->Deselect();
    EXPECT_FALSE(second->IsSelected());
    EXPECT_EQ(box->GetSelectedCount(), 0u);

    first->SetSelectable(false);
    EXPECT_FALSE(first->IsSelectable());
    first->Select();
    EXPECT_FALSE(first->IsSelected());
    first->SetSelectable(true);
    EXPECT_TRUE(first->IsSelectable());
}

// The owner list is the list's own wrapper: the factory's for a wrapped
// list, one made once for a list nobody wrapped; none for a free entry.
TEST_F(ItemListsTest, OwnerListIsTheListsOneWrapper)
{
    IGUIItemEntry* free = Item("Free");
    EXPECT_EQ(free->GetOwnerList(), nullptr);

    IGUIItemEntry* inBox = Item("In box");
    IGUIItemEntry* inList = Item("In list");
    box->AddItem(inBox);
    list->AddItem(inList);
    EXPECT_EQ(inBox->GetOwnerList(), box);
    EXPECT_EQ(inList->GetOwnerList(), list);

    // A list CEGUI made and nobody wrapped gets an item list wrapper, then keeps it.
    CEGUI::Window& raw = *Windows().createWindow(kPlainListType, "Unwrapped");
    IGUIItemEntry* inRaw = Item("In raw");
    dynamic_cast<CEGUI::ItemListBase&>(raw).addItem(&dynamic_cast<CEGUI::ItemEntry&>(Cegui(inRaw)));
    IGUIItemList* owner = inRaw->GetOwnerList();
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(typeid(*owner), typeid(CGUIItemList));
    EXPECT_EQ(TorvaneApi::CeguiWindowOf(owner), &raw);
    EXPECT_EQ(inRaw->GetOwnerList(), owner);
    EXPECT_EQ(Wrapped(&raw), owner);
    Windows().destroyWindow(&raw);
}

// Adding appends, inserting puts an item before its position (null: first);
// the list hands out the wrappers it was given, and entries CEGUI added get
// one wrapper each; removing destroys an entry its parent destroys, and
// keeps the others free; resetting empties the list.
template <class L>
void AddInsertRemoveAndReset(L* target, IGUIItemEntry* (*make)(void*, const std::string&), void* fixture)
{
    IGUIItemEntry* b = make(fixture, "B");
    IGUIItemEntry* d = make(fixture, "D");
    IGUIItemEntry* a = make(fixture, "A");
    IGUIItemEntry* c = make(fixture, "C");
    target->AddItem(b);
    target->AddItem(d);
    target->InsertItem(a, nullptr);
    target->InsertItem(c, d);
    ASSERT_EQ(target->GetItemCount(), 4u);
    IGUIItemEntry* const order[] = {a, b, c, d};
    for (unsigned int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(ItemAt(target, i), order[i]);
        EXPECT_EQ(target->GetItemIndex(order[i]), i);
        EXPECT_TRUE(target->IsItemInList(order[i]));
    }
    EXPECT_FALSE(target->IsItemInList(nullptr));

    // An entry CEGUI added itself gets a wrapper of its own, the same on every call.
    auto& cegui = dynamic_cast<CEGUI::ItemListBase&>(*TorvaneApi::CeguiWindowOf(target));
    CEGUI::Window* raw = CEGUI::WindowManager::getSingleton().createWindow(kItemType);
    raw->setText("E");
    cegui.addItem(static_cast<CEGUI::ItemEntry*>(raw));
    IGUIItemEntry* e = ItemAt(target, 4);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetText(), "E");
    EXPECT_EQ(ItemAt(target, 4), e);
    EXPECT_EQ(target->FindItemWithText("E", nullptr), e);
    EXPECT_EQ(TorvaneApi::FindWindowWrapper(raw, nullptr), e);
    EXPECT_EQ(e->GetOwnerList(), target);

    // A removed entry that its parent destroys is gone; one it does not stays, free.
    c->SetDestroyedByParent(false);
    target->RemoveItem(c);
    target->RemoveItem(e);
    EXPECT_EQ(target->GetItemCount(), 3u);
    EXPECT_FALSE(target->IsItemInList(c));
    EXPECT_EQ(c->GetOwnerList(), nullptr);
    EXPECT_EQ(c->GetText(), "C");
    EXPECT_EQ(TorvaneApi::CeguiWindowOf(e), nullptr);
    EXPECT_EQ(ItemAt(target, 2), d);

    target->ResetList();
    EXPECT_EQ(target->GetItemCount(), 0u);
}

TEST_F(ItemListsTest, AddInsertRemoveAndResetInBothLists)
{
    const auto make = [](void* fixture, const std::string& text) {
        return static_cast<ItemListsTest*>(fixture)->Item(text);
    };
    {
        SCOPED_TRACE("item list");
        AddInsertRemoveAndReset(list, make, this);
    }
    {
        SCOPED_TRACE("item list box");
        AddInsertRemoveAndReset(box, make, this);
    }
}

// A search starts after its start item (null: at the first) and finds the
// next item with exactly the text, or nothing.
TEST_F(ItemListsTest, FindItemWithTextSearchesAfterTheStartItem)
{
    for (IGUIWindow* target : {static_cast<IGUIWindow*>(list), static_cast<IGUIWindow*>(box)})
    {
        SCOPED_TRACE(target->GetName());
        const std::function<IGUIItemEntry*(const std::string&, IGUIItemEntry*)> find =
            target == list ? std::function<IGUIItemEntry*(const std::string&, IGUIItemEntry*)>(
                                 [&](const std::string& t, IGUIItemEntry* s) { return list->FindItemWithText(t, s); })
                           : [&](const std::string& t, IGUIItemEntry* s) { return box->FindItemWithText(t, s); };
        IGUIItemEntry* apple = Item("Apple");
        IGUIItemEntry* pear = Item("Pear");
        IGUIItemEntry* again = Item("Apple");
        for (IGUIItemEntry* item : {apple, pear, again})
            target == list ? list->AddItem(item) : box->AddItem(item);
        EXPECT_EQ(find("Apple", nullptr), apple);
        EXPECT_EQ(find("Apple", apple), again);
        EXPECT_EQ(find("Apple", again), nullptr);
        EXPECT_EQ(find("Pear", again), nullptr);
        EXPECT_EQ(find("apple", nullptr), nullptr);
        EXPECT_EQ(find("Plum", nullptr), nullptr);
    }
}

// Sorting orders by text, ascending or descending, or by the list's own
// callback in user mode (ascending while it has none); items added or
// inserted while sorting take their sorted place, and an item whose text
// changed moves when the list is told to resort.
template <class L>
void SortsByTextOrByTheUserCallback(L* target, IGUIItemEntry* (*make)(void*, const std::string&), void* fixture)
{
    IGUIItemEntry* ccc = make(fixture, "ccc");
    IGUIItemEntry* a = make(fixture, "a");
    target->AddItem(ccc);
    target->AddItem(a);
    IGUIWindow* window = target;
    EXPECT_EQ(TextsOf(window), "ccc a");
    target->SetSortEnabled(true);
    EXPECT_TRUE(target->IsSortEnabled());
    EXPECT_EQ(TextsOf(window), "a ccc");
    target->InsertItem(make(fixture, "bb"), nullptr);
    EXPECT_EQ(TextsOf(window), "a bb ccc");

    target->SetSortMode(TorvaneApi::GSM_DESCENDING);
    EXPECT_EQ(static_cast<int>(target->GetSortMode()), 1);
    EXPECT_EQ(TextsOf(window), "ccc bb a");

    // User sort without a callback sorts ascending; with one, by its order.
    target->SetSortMode(TorvaneApi::GSM_USERSORT);
    EXPECT_EQ(static_cast<int>(target->GetSortMode()), 2);
    EXPECT_EQ(TextsOf(window), "a bb ccc");
    a->SetText("dddd");
    auto& cegui = dynamic_cast<CEGUI::ItemListBase&>(*TorvaneApi::CeguiWindowOf(window));
    cegui.setSortCallback(&ShorterText);
    EXPECT_EQ(TextsOf(window), "bb ccc dddd");
    target->AddItem(make(fixture, "e"));
    EXPECT_EQ(TextsOf(window), "e bb ccc dddd");

    // Off, the order stays and new items go last.
    target->SetSortEnabled(false);
    target->AddItem(make(fixture, "ff"));
    EXPECT_EQ(TextsOf(window), "e bb ccc dddd ff");
}

TEST_F(ItemListsTest, BothListsSortByTextOrByTheUserCallback)
{
    const auto make = [](void* fixture, const std::string& text) {
        return static_cast<ItemListsTest*>(fixture)->Item(text);
    };
    {
        SCOPED_TRACE("item list");
        SortsByTextOrByTheUserCallback(list, make, this);
    }
    {
        SCOPED_TRACE("item list box");
        SortsByTextOrByTheUserCallback(box, make, this);
    }
}

// The item list's own sort operations: a resort on request moves an item
// whose text changed; a mode outside the three changes nothing, on the list
// and on the list box alike.
TEST_F(ItemListsTest, ListResortsOnRequestAndModesOutsideTheThreeChangeNothing)
{
    IGUIItemEntry* a = Item("a");
    list->AddItem(a);
    list->AddItem(Item("b"));
    list->SetSortEnabled(true);
    a->SetText("c");
    EXPECT_EQ(TextsOf(list), "c b");
    list->HandleUpdatedItemData(true);
    EXPECT_EQ(TextsOf(list), "b c");
    a->SetText("a");
    list->SortList(true);
    EXPECT_EQ(TextsOf(list), "a b");

    list->SetSortMode(TorvaneApi::GSM_DESCENDING);
    list->SetSortMode(static_cast<TorvaneApi::GUI_ITEMLIST_SORTMODE>(5));
    EXPECT_EQ(list->GetSortMode(), TorvaneApi::GSM_DESCENDING);
    EXPECT_EQ(TextsOf(list), "b a");

    box->SetSortMode(TorvaneApi::GSM_DESCENDING);
    box->SetSortMode(5);
    EXPECT_EQ(box->GetSortMode(), TorvaneApi::GSM_DESCENDING);
    EXPECT_EQ(box->GetPropertyValue("Sort_mode", nullptr), "Descending");
}

// Nothing selected: no count, no entries. Single selection keeps one; with
// multi-select a range, every item, the walk from a start index and the
// step after an item see the selected items in list order.
TEST_F(ItemListsTest, ListBoxSelectsOneOrSeveralItems)
{
    EXPECT_EQ(box->GetSelectedCount(), 0u);
    EXPECT_EQ(box->GetLastSelectedItem(), nullptr);
    EXPECT_EQ(box->GetFirstSelectedItem(0), nullptr);
    std::vector<IGUIItemEntry*> all;
    for (const char* text : {"zero", "one", "two", "three", "four"})
    {
        all.push_back(Item(text));
        box->AddItem(all.back());
    }
    EXPECT_EQ(box->GetFirstSelectedItem(0), nullptr);

    all[1]->Select();
    all[3]->Select();
    EXPECT_EQ(box->GetSelectedCount(), 1u);
    EXPECT_TRUE(box->IsItemSelected(3));
    EXPECT_FALSE(box->IsItemSelected(1));
    EXPECT_EQ(box->GetFirstSelectedItem(0), all[3]);
    EXPECT_EQ(box->GetLastSelectedItem(), all[3]);

    box->SetMultiSelectEnabled(true);
    EXPECT_TRUE(box->IsMultiSelectEnabled());
    box->SelectRange(1, 2);
    EXPECT_EQ(box->GetSelectedCount(), 3u);   // one, two and three
    std::vector<IGUIItemEntry*> walked;
    for (IGUIItemEntry* item = box->GetFirstSelectedItem(0); item != nullptr; item = box->GetNextSelectedItem())
        walked.push_back(item);
    EXPECT_EQ(walked, (std::vector<IGUIItemEntry*>{all[1], all[2], all[3]}));
    EXPECT_EQ(box->GetFirstSelectedItem(2), all[2]);
    // CEGUI 0.8.7 starts that search at the start item itself.
    EXPECT_EQ(box->GetNextSelectedItemAfter(all[0]), all[1]);
    EXPECT_EQ(box->GetNextSelectedItemAfter(all[2]), all[2]);
    EXPECT_EQ(box->GetNextSelectedItemAfter(all[4]), nullptr);
    EXPECT_EQ(box->GetNextSelectedItemAfter(nullptr), nullptr);

    box->SelectAllItems();
    EXPECT_EQ(box->GetSelectedCount(), 5u);
    box->ClearAllSelections();
    EXPECT_EQ(box->GetSelectedCount(), 0u);
    for (unsigned int i = 0; i < 5; ++i)
        EXPECT_FALSE(box->IsItemSelected(i));
}

// The list's item area and content pane: the area edge for edge as CEGUI
// gives it; a list that holds its items itself is its own pane.
TEST_F(ItemListsTest, RenderAreaIsCeguisAndAPlainListIsItsOwnPane)
{
    for (IGUIWindow* target : {static_cast<IGUIWindow*>(list), static_cast<IGUIWindow*>(box)})
    {
        SCOPED_TRACE(target->GetName());
        const CEGUI::Rectf area = dynamic_cast<CEGUI::ItemListBase&>(Cegui(target)).getItemRenderArea();
        const TorvaneMath::CRectangle got = target == list ? list->GetItemRenderArea() : box->GetItemRenderArea();
        EXPECT_EQ(got, TorvaneMath::CRectangle(area.left(), area.top(), area.right(), area.bottom()));
        EXPECT_GT(area.getWidth(), 0.0f);
    }
    EXPECT_EQ(list->GetContentPane(), list);

    // Sizing to the content takes the items' extent.
    list->AddItem(Item("A long item text"));
    list->AddItem(Item("B"));
    list->SizeToContent();
    const auto& cegui = dynamic_cast<CEGUI::ItemListBase&>(Cegui(list));
    EXPECT_GE(cegui.getPixelSize().d_height, 2 * cegui.getItemFromIndex(1)->getItemPixelSize().d_height);
}

// What a list does not hold: indices past the end and items of another list.
// The operations that hand out items report code 5 with CEGUI's message;
// the others let CEGUI's exception through or do nothing; no list changes.
TEST_F(ItemListsTest, ItemsAndIndicesOutsideTheListChangeNothing)
{
    IGUIItemEntry* mine = Item("Mine");
    IGUIItemEntry* theirs = Item("Theirs");
    IGUIItemEntry* free = Item("Free");
    list->AddItem(mine);
    box->AddItem(theirs);
    box->SetMultiSelectEnabled(true);
    theirs->Select();

    const auto ceguiMessage = [](const std::function<void()>& call) {
        try
        {
            call();
        }
        catch (const CEGUI::Exception& e)
        {
            return std::string(e.getMessage().c_str());
        }
        ADD_FAILURE() << "CEGUI threw nothing";
        return std::string();
    };
    auto& ceguiList = dynamic_cast<CEGUI::ItemListBase&>(Cegui(list));
    CEGUI::ItemListbox& ceguiBox = CeguiBox();
    const std::string pastList = ceguiMessage([&] { ceguiList.getItemFromIndex(1); });
    const std::string pastBox = ceguiMessage([&] { ceguiBox.getItemFromIndex(1); });
    const std::string notInList =
        ceguiMessage([&] { ceguiList.getItemIndex(&dynamic_cast<CEGUI::ItemEntry&>(Cegui(theirs))); });
    const std::string notInBox =
        ceguiMessage([&] { ceguiBox.getItemIndex(&dynamic_cast<CEGUI::ItemEntry&>(Cegui(mine))); });
    EXPECT_FALSE(pastList.empty());
    EXPECT_FALSE(notInList.empty());

    TestSupport::ExpectFailures(
        {
            {"GetItem past the end", [&] { list->GetItem(1); }, Core::CCoreException::E_ITEM_NOT_FOUND,
             pastList.c_str(), "TorvaneApi::CGUIItemList::GetItem"},
            {"GetItemFromIndex past the end", [&] { box->GetItemFromIndex(1); }, Core::CCoreException::E_ITEM_NOT_FOUND,
             pastBox.c_str(),
             "TorvaneApi::CGUIItemListbox::GetItemFromIndex"},
            {"FindItemWithText after another list's item", [&] { list->FindItemWithText("Mine", theirs); },
             Core::CCoreException::E_ITEM_NOT_FOUND,
             notInList.c_str(), "TorvaneApi::CGUIItemList::FindItemWithText"},
            {"list box FindItemWithText after a free item", [&] { box->FindItemWithText("Theirs", free); },
             Core::CCoreException::E_ITEM_NOT_FOUND,
             nullptr, "TorvaneApi::CGUIItemListbox::FindItemWithText"},
            {"GetNextSelectedItemAfter another list's item", [&] { box->GetNextSelectedItemAfter(mine); },
             Core::CCoreException::E_ITEM_NOT_FOUND,
             notInBox.c_str(), "TorvaneApi::CGUIItemListbox::GetNextSelectedItemAfter"},
        },
        "GuiAPIInterface");

    // CEGUI's own refusals pass unchanged.
    EXPECT_THROW(list->GetItemIndex(theirs), CEGUI::InvalidRequestException);
    EXPECT_THROW(box->GetItemIndex(free), CEGUI::InvalidRequestException);
    EXPECT_THROW(box->IsItemSelected(1), CEGUI::InvalidRequestException);
    EXPECT_THROW(list->InsertItem(free, theirs), CEGUI::InvalidRequestException);
    EXPECT_THROW(box->InsertItem(free, mine), CEGUI::InvalidRequestException);

    // Removing what a list does not hold does nothing.
    list->RemoveItem(theirs);
    box->RemoveItem(free);
    EXPECT_FALSE(list->IsItemInList(theirs));
    EXPECT_FALSE(box->IsItemInList(mine));

    EXPECT_EQ(TextsOf(list), "Mine");
    EXPECT_EQ(TextsOf(box), "Theirs");
    EXPECT_EQ(free->GetOwnerList(), nullptr);
    EXPECT_EQ(theirs->GetOwnerList(), box);
    EXPECT_TRUE(theirs->IsSelected());
    EXPECT_EQ(box->GetSelectedCount(), 1u);

    // Property names the tables lack fail as every window's do.
    TestSupport::ExpectFailures(
        {
            {"entry by name", [&] { free->GetPropertyValue("Sort", nullptr); }, Core::CCoreException::E_ITEM_NOT_FOUND,
             "Property not found - Sort",
             "TorvaneApi::CGUIItemEntry::GetPropertyValue"},
            {"list by index", [&] { list->SetPropertyValue(27, "x", nullptr); }, Core::CCoreException::E_ITEM_NOT_FOUND,
             "Property not found",
             "TorvaneApi::CGUIItemList::SetPropertyValue"},
            {"box by name", [&] { box->SetPropertyValue("Selectable", "x", nullptr); },
             Core::CCoreException::E_ITEM_NOT_FOUND,
             "Property not found - Selectable", "TorvaneApi::CGUIItemListbox::SetPropertyValue"},
        },
        "GuiAPIInterface");
}

// A copy is a new window of the same class with the same table and its own
// widget; its "Component" starts "False".
TEST_F(ItemListsTest, CloneMakesAWindowOfTheSameClassWithItsOwnWidget)
{
    IGUIItemEntry* entry = Item("Entry");
    struct Kind
    {
        IGUIWindow* original;
        int row;
        const char* text;
    } const kinds[] = {
        {entry, 23, "False"},     // "Selectable"
        {list, 25, "Descending"},  // "Sort_mode"
        {box, 23, "True"},         // "Multi_select"
    };
    for (const Kind& kind : kinds)
    {
        IGUIWindow* original = kind.original;
        SCOPED_TRACE(original->GetName());
        const std::string before = original->GetPropertyValue(kind.row, nullptr);
        IGUIWindow* copy = CheckedClone(original);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetPropertyValue(kind.row, nullptr), before);

        copy->SetPropertyValue(kind.row, kind.text, nullptr);
        EXPECT_EQ(copy->GetPropertyValue(kind.row, nullptr), kind.text);
        EXPECT_EQ(original->GetPropertyValue(kind.row, nullptr), before);
    }
}

}
