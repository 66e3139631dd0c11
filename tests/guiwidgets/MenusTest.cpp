// The wrappers of menu bars, popup menus and menu items: their property
// tables and sizes, the rows, making, finding and removing items, opening
// and closing popups, failures on what a menu does not hold, and Clone.

#include "tests/support/GuiFacadeScene.h"
#include "tests/support/ThrownException.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include <TorvaneApi/GUIItemLists.h>
#include <TorvaneApi/GUIMenus.h>
#include <TorvaneApi/GUIWindow.h>

#include <CEGUI/widgets/MenuItem.h>
#include <CEGUI/widgets/Menubar.h>
#include <CEGUI/widgets/PopupMenu.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::IGUIItemEntry;
using TorvaneApi::IGUIMenu;
using TorvaneApi::IGUIMenuItem;
using TorvaneApi::IGUIPopupMenu;
using TorvaneApi::IGUIWindow;

class MenusTest : public TestSupport::CGuiSheetTest
{
protected:
    void SetUp() override
    {
        CGuiSheetTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        bar = Add<IGUIMenu>("TaharezLook/Menubar", "Bar");
        popup = Add<IGUIPopupMenu>("TaharezLook/PopupMenu", "Popup");
    }

    /// The names of a menu's items, in menu order (through CEGUI).
    static std::string NamesOf(IGUIWindow* menu)
    {
        const auto& cegui = dynamic_cast<const CEGUI::ItemListBase&>(Cegui(menu));
        std::string names;
        for (size_t i = 0; i < cegui.getItemCount(); ++i)
            names += (i ? " " : "") + std::string(cegui.getItemFromIndex(i)->getName().c_str());
        return names;
    }

    IGUIMenu* bar = nullptr;
    IGUIPopupMenu* popup = nullptr;
};

// Each class has the common rows, its own (linked, writable, no
// description, flags with "False"/"True"), then "Component"; WindowAdd gives
// the menus their sizes and leaves an item's alone.
TEST_F(MenusTest, RowsAndSizes)
{
    IGUIMenuItem* item = bar->AddItem("File");
    const std::vector<std::string> flag = {"False", "True"};
    typedef COwnRow Own;
    const Own spacing = {"Item_spacing", Core::CPT_FLOAT, {}};
    const Own popups = {"Multiple_popups", Core::CPT_BOOL, flag};
    struct Table
    {
        IGUIWindow* window;
        std::vector<Own> own;
    } const tables[] = {
        {bar, {spacing, popups}},
        {popup, {spacing, popups, {"Fadein_time", Core::CPT_FLOAT, {}}, {"Fadeout_time", Core::CPT_FLOAT, {}}}},
        {item, {{"Selectable", Core::CPT_BOOL, flag}, {"Popup_menu", Core::CPT_STRING, {}}}},
    };
    for (const Table& table : tables)
    {
        SCOPED_TRACE(table.window->GetName());
        ExpectOwnRows(table.window, table.own);
    }

    struct Size
    {
        IGUIWindow* window;
        float width, height;
    } const sizes[] = {{bar, 120.0f, 32.0f}, {facade->WindowAdd("TaharezLook/PopupMenu", "Sized", ""), 120.0f, 200.0f}};
    for (const Size& size : sizes)
    {
        SCOPED_TRACE(size.window->GetName());
        EXPECT_FLOAT_EQ(size.window->GetWidth(), size.width);
        EXPECT_FLOAT_EQ(size.window->GetHeight(), size.height);
        EXPECT_EQ(Cegui(size.window).getMinSize(), CEGUI::USize(cegui_absdim(10), cegui_absdim(10)));
        EXPECT_EQ(Cegui(size.window).getMaxSize(), CEGUI::USize(cegui_absdim(1024), cegui_absdim(1024)));
    }
    // An item made by WindowAdd keeps the sizes CEGUI gives it.
    CEGUI::WindowManager& windows = CEGUI::WindowManager::getSingleton();
    CEGUI::Window* raw = windows.createWindow("TaharezLook/MenuItem");
    IGUIWindow* loose = facade->WindowAdd("TaharezLook/MenuItem", "Loose", "");
    EXPECT_EQ(Cegui(loose).getSize(), raw->getSize());
    EXPECT_EQ(Cegui(loose).getMinSize(), raw->getMinSize());
    EXPECT_EQ(Cegui(loose).getMaxSize(), raw->getMaxSize());
    windows.destroyWindow(raw);
}

// The own rows write the widget and read it back, by index and by name:
// numbers as atof reads them, flags on only for the exact "True" (by name,
// CEGUI's own "Selectable" answers first and takes its lower-case "true").
TEST_F(MenusTest, OwnRowsWriteAndReadTheWidget)
{
    IGUIMenuItem* item = bar->AddItem("File");
    auto& ceguiPopup = dynamic_cast<CEGUI::PopupMenu&>(Cegui(popup));
    struct Row
    {
        IGUIWindow* window;
        int index;
        const char* name;
        const char* text;
        const char* read;
        const char* readByName;
        std::function<bool()> widget;   // the widget holds what was written by index
    } const rows[] = {
        {bar, 23, "Item_spacing", "4.5", "4.500000", "4.500000", [&] { return bar->GetItemSpacing() == 4.5f; }},
        {bar, 23, "Item_spacing", "abc", "0.000000", "0.000000", [&] { return bar->GetItemSpacing() == 0.0f; }},
        {bar, 24, "Multiple_popups", "True", "True", "True", [&] { return bar->IsMultiplePopupsAllowed(); }},
        {bar, 24, "Multiple_popups", "true", "False", "False", [&] { return !bar->IsMultiplePopupsAllowed(); }},
        {bar, 24, "Multiple_popups", "1", "False", "False", [&] { return !bar->IsMultiplePopupsAllowed(); }},
        {popup, 23, "Item_spacing", "7", "7.000000", "7.000000", [&] { return popup->GetItemSpacing() == 7.0f; }},
        {popup, 25, "Fadein_time", "0.25", "0.250000", "0.250000",
         [&] { return ceguiPopup.getFadeInTime() == 0.25f && ceguiPopup.getFadeOutTime() == 0.0f; }},
        {popup, 26, "Fadeout_time", "2x", "2.000000", "2.000000", [&] { return popup->GetFadeOutTime() == 2.0f; }},
        {popup, 26, "Fadeout_time", "abc", "0.000000", "0.000000", [&] { return popup->GetFadeOutTime() == 0.0f; }},
        {item, 23, "Selectable", "True", "True", "True", [&] { return item->IsSelectable(); }},
        {item, 23, "Selectable", "1", "False", "False", [&] { return !item->IsSelectable(); }},
        {item, 23, "Selectable", "true", "False", "True", [&] { return !item->IsSelectable(); }},
    };
    for (bool byName : {false, true})
        for (const Row& row : rows)
        {
            SCOPED_TRACE(testing::Message() << row.name << " \"" << row.text << "\"" << (byName ? " by name" : ""));
            if (byName)
            {
                row.window->SetPropertyValue(row.name, row.text, nullptr);
                EXPECT_EQ(row.window->GetPropertyValue(row.name, nullptr), row.readByName);
            }
            else
            {
                row.window->SetPropertyValue(row.index, row.text, nullptr);
                EXPECT_EQ(row.window->GetPropertyValue(row.index, nullptr), row.read);
                EXPECT_TRUE(row.widget());
            }
        }
    // Setting a fade time opens nothing.
    popup->SetFadeInTime(2.0f);
    EXPECT_EQ(popup->GetPropertyValue("Fadein_time", nullptr), "2.000000");
    EXPECT_FALSE(popup->IsPopupMenuOpen());
}

// "Popup_menu" takes a popup menu by the name the facade knows; another
// kind of window leaves the item without one, "" changes nothing.
TEST_F(MenusTest, PopupMenuRowFindsThePopupByName)
{
    IGUIMenuItem* item = bar->AddItem("File");
    EXPECT_EQ(item->GetPopupMenu(), nullptr);
    item->SetPropertyValue("Popup_menu", "Popup", nullptr);
    EXPECT_EQ(item->GetPopupMenu(), popup);
    EXPECT_EQ(item->GetPopupMenu(), popup);
    EXPECT_EQ(item->GetPropertyValue(24, nullptr), "Popup");
    item->SetPropertyValue(24, "", nullptr);
    EXPECT_EQ(item->GetPopupMenu(), popup);
    item->SetPropertyValue(24, "Sheet", nullptr);
    EXPECT_EQ(item->GetPopupMenu(), nullptr);
    EXPECT_EQ(item->GetPropertyValue("Popup_menu", nullptr), "");
    // The item owned its popup: CEGUI destroyed it with the change.
    EXPECT_EQ(TorvaneApi::CeguiWindowOf(popup), nullptr);
}

// Items are made by CEGUI's window manager in the menu's look, found by
// index and by text, placed and removed; the menu destroys its own.
TEST_F(MenusTest, AddInsertFindAndRemoveItems)
{
    IGUIMenuItem* file = bar->AddItem("File");
    EXPECT_EQ(file->GetName(), "File");
    EXPECT_EQ(file->GetText(), "");
    EXPECT_EQ(Cegui(file).getType(), "TaharezLook/MenuItem");
    EXPECT_EQ(bar->GetItemCount(), 1u);
    EXPECT_EQ(bar->GetItem(0), file);
    EXPECT_EQ(bar->GetItemIndex(file), 0u);
    EXPECT_TRUE(bar->IsItemInList(file));

    IGUIMenuItem* edit = bar->AddItem("Edit");
    IGUIMenuItem* first = bar->InsertItem("First", nullptr);
    IGUIMenuItem* view = bar->InsertItem("View", edit);
    EXPECT_EQ(NamesOf(bar), "First File View Edit");
    EXPECT_EQ(bar->GetItem(2), view);
    EXPECT_EQ(bar->GetItem(0), first);

    // By text, not by name, and only after the start item.
    EXPECT_EQ(bar->FindItemWithText("File", nullptr), nullptr);
    file->SetText("Open");
    edit->SetText("Open");
    EXPECT_EQ(bar->FindItemWithText("Open", nullptr), file);
    EXPECT_EQ(bar->FindItemWithText("Open", file), edit);
    EXPECT_EQ(bar->FindItemWithText("Open", edit), nullptr);

    bar->SetSortMode(TorvaneApi::GSM_DESCENDING);
    EXPECT_EQ(bar->GetSortMode(), TorvaneApi::GSM_DESCENDING);
    bar->SetSortMode(static_cast<TorvaneApi::GUI_SORTMODE>(3));
    EXPECT_EQ(bar->GetSortMode(), TorvaneApi::GSM_DESCENDING);

    bar->RemoveItem(view);
    EXPECT_EQ(NamesOf(bar), "First File Edit");
    EXPECT_FALSE(bar->IsItemInList(view));
    EXPECT_EQ(TorvaneApi::CeguiWindowOf(view), nullptr);   // its parent destroyed it with the removal

    // The owner list of an item is the menu, seen as an item list.
    TorvaneApi::IGUIItemList* owner = file->GetOwnerList();
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(TorvaneApi::CeguiWindowOf(owner), &Cegui(bar));
    EXPECT_EQ(file->GetOwnerList(), owner);

    // Destroying the menu destroys its items.
    const CEGUI::Window* itemWindow = &Cegui(file);
    facade->WindowRemove("Bar");
    EXPECT_FALSE(CEGUI::WindowManager::getSingleton().isAlive(itemWindow));
    EXPECT_EQ(TorvaneApi::CeguiWindowOf(file), nullptr);
}

// A popup opened from its item is the menu's open popup until it closes;
// an item first seen through GetItem gets a menu item wrapper there.
TEST_F(MenusTest, PopupsOpenAndClose)
{
    IGUIMenuItem* file = bar->AddItem("File");
    file->SetPopupMenu(popup);
    EXPECT_EQ(bar->GetPopupMenuItem(), nullptr);

    file->OpenPopupMenu(true);
    EXPECT_TRUE(file->IsOpened());
    EXPECT_TRUE(popup->IsPopupMenuOpen());
    EXPECT_EQ(bar->GetPopupMenuItem(), file);
    file->ClosePopupMenu(true);
    EXPECT_FALSE(file->IsOpened());
    EXPECT_EQ(bar->GetPopupMenuItem(), nullptr);

    EXPECT_TRUE(file->TogglePopupMenu());
    EXPECT_TRUE(file->IsOpened());
    EXPECT_FALSE(file->TogglePopupMenu());
    EXPECT_FALSE(file->IsOpened());

    popup->OpenPopupMenu(false);
    EXPECT_TRUE(popup->IsPopupMenuOpen());
    popup->ClosePopupMenu(false);
    EXPECT_FALSE(popup->IsPopupMenuOpen());

    // An item CEGUI made, first wrapped as a plain entry.
    auto* ceguiItem = static_cast<CEGUI::MenuItem*>(
        CEGUI::WindowManager::getSingleton().createWindow("TaharezLook/MenuItem", "Raw"));
    dynamic_cast<CEGUI::Menubar&>(Cegui(bar)).addItem(ceguiItem);
    IGUIItemEntry* plain = bar->GetItem(1);
    EXPECT_EQ(dynamic_cast<IGUIMenuItem*>(plain), nullptr);
    IGUIWindow* other = facade->WindowAdd("TaharezLook/PopupMenu", "Other", "");
    ceguiItem->setPopupMenu(static_cast<CEGUI::PopupMenu*>(&Cegui(other)));
    ceguiItem->openPopupMenu(true);
    IGUIMenuItem* found = bar->GetPopupMenuItem();
    ASSERT_NE(found, nullptr);
    EXPECT_NE(static_cast<IGUIItemEntry*>(found), plain);
    EXPECT_EQ(TorvaneApi::CeguiWindowOf(found), ceguiItem);
    EXPECT_EQ(bar->GetItem(1), found);
}

// What a menu does not hold is refused with the code or with CEGUI's
// exception, and nothing changes.
TEST_F(MenusTest, BadInputIsRefusedAndChangesNothing)
{
    IGUIMenuItem* file = bar->AddItem("File");
    IGUIMenuItem* foreign = popup->AddItem("Foreign");
    file->SetPopupMenu(popup);
    TestSupport::ExpectFailures(
        {
            {"bar item past the end", [&] { bar->GetItem(1); }, Core::CCoreException::E_ITEM_NOT_FOUND, nullptr,
             "TorvaneApi::CGUIMenu::GetItem"},
            {"popup item past the end", [&] { popup->GetItem(1); }, Core::CCoreException::E_ITEM_NOT_FOUND, nullptr,
             "TorvaneApi::CGUIPopupMenu::GetItem"},
            {"start item of another menu", [&] { bar->FindItemWithText("x", foreign); },
             Core::CCoreException::E_ITEM_NOT_FOUND, nullptr,
             "TorvaneApi::CGUIMenu::FindItemWithText"},
            {"unknown popup name", [&] { file->SetPropertyValue("Popup_menu", "Nobody", nullptr); },
             Core::CCoreException::E_ITEM_NOT_FOUND, nullptr,
             "TorvaneApi::CGUIMenuItem::SetPropertyValue"},
            {"unknown popup name by index", [&] { file->SetPropertyValue(24, "Nobody", nullptr); },
             Core::CCoreException::E_ITEM_NOT_FOUND, nullptr,
             "TorvaneApi::CGUIMenuItem::SetPropertyValue"},
            {"unknown row", [&] { bar->SetPropertyValue("Nothing", "1", nullptr); },
             Core::CCoreException::E_ITEM_NOT_FOUND,
             "Property not found - Nothing", "TorvaneApi::CGUIMenu::SetPropertyValue"},
            {"row past the end", [&] { popup->GetPropertyValue(28, nullptr); }, Core::CCoreException::E_ITEM_NOT_FOUND,
             "Property not found",
             "TorvaneApi::CGUIPopupMenu::GetPropertyValue"},
        },
        "GuiAPIInterface");
    EXPECT_EQ(file->GetPopupMenu(), popup);

    EXPECT_THROW(bar->GetItemIndex(foreign), CEGUI::Exception);
    EXPECT_THROW(bar->InsertItem("New", foreign), CEGUI::Exception);
    EXPECT_THROW(bar->AddItem("File"), CEGUI::Exception);   // a name one of its items has
    bar->RemoveItem(foreign);
    EXPECT_EQ(NamesOf(bar), "File");
    EXPECT_EQ(NamesOf(popup), "Foreign");
    EXPECT_FALSE(Cegui(bar).isChild("New"));
}

TEST_F(MenusTest, CloneCopiesEachClass)
{
    IGUIWindow* item = facade->WindowAdd("TaharezLook/MenuItem", "Item", "");
    for (IGUIWindow* original : {static_cast<IGUIWindow*>(bar), static_cast<IGUIWindow*>(popup), item})
    {
        SCOPED_TRACE(original->GetName());
        CheckedClone(original);
    }
}

}
