// The combo box wrapper: its own property rows, the sizes of new boxes, the
// edit text (caret, selection, validation, length limit), the items
// (added, inserted, found, selected, sorted and removed, one wrapper each),
// the part windows' wrappers, failures on what the list does not hold, and
// Clone.

#include "tests/support/GuiFacadeScene.h"
#include "tests/support/ThrownException.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUICombobox.h>
#include <TorvaneApi/GUIEditboxes.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/GUIWindow.h>

#include <CEGUI/widgets/ComboDropList.h>
#include <CEGUI/widgets/Combobox.h>
#include <CEGUI/widgets/Editbox.h>
#include <CEGUI/widgets/PushButton.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::IGUICombobox;
using TorvaneApi::IGUIDroplist;
using TorvaneApi::IGUIEditbox;
using TorvaneApi::IGUIListboxItem;
using TorvaneApi::IGUIPushButton;
using TorvaneApi::IGUIWindow;

class ComboboxTest : public TestSupport::CGuiSheetTest
{
protected:
    void SetUp() override
    {
        CGuiSheetTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        combo = Add<IGUICombobox>("TaharezLook/Combobox", "Combo");
        ASSERT_NE(combo, nullptr);
    }

    CEGUI::Combobox& CeguiCombo() const { return dynamic_cast<CEGUI::Combobox&>(Cegui(combo)); }

    /// The texts of the items, in list order.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (unsigned int index = 0; index < combo->GetItemCount(); ++index)
            texts.push_back(combo->GetItem(index)->GetText());
        return texts;
    }

    IGUICombobox* combo = nullptr;
};

// The six rows follow "Mouse_pass_trough" and precede "Component"; read and
// written by index and by name alike, they reach the combo box's own
// settings. Flags are set only by exactly "True"; "Max_length" takes the
// whole number its value starts with and reads back as a plain integer.
TEST_F(ComboboxTest, OwnRowsSitBeforeComponentAndReachTheComboBox)
{
    ASSERT_EQ(combo->GetNumProperties(), 30);
    EXPECT_EQ(combo->GetProperty(22)->GetName(), "Mouse_pass_trough");
    EXPECT_EQ(combo->GetProperty(29)->GetName(), "Component");

    struct Row
    {
        int index;
        const char* name;
        std::function<bool()> widget;   // CEGUI's own setting
    } const flags[] = {
        {23, "Single_click_enabled", [&] { return CeguiCombo().getSingleClickEnabled(); }},
        {24, "Readonly", [&] { return CeguiCombo().isReadOnly(); }},
        {25, "Sorted", [&] { return CeguiCombo().isSortEnabled(); }},
        {27, "Vert_scroll", [&] { return CeguiCombo().isVertScrollbarAlwaysShown(); }},
        {28, "Horz_scroll", [&] { return CeguiCombo().isHorzScrollbarAlwaysShown(); }},
    };
    for (const Row& row : flags)
    {
        SCOPED_TRACE(row.name);
        const Core::CCoreProperty* property = combo->GetProperty(row.index);
        EXPECT_EQ(property->GetName(), row.name);
        EXPECT_EQ(property->GetType(), Core::CPT_BOOL);
        ASSERT_EQ(property->GetOptionsSize(), 2);
        EXPECT_EQ(property->GetOption(0), "False");
        EXPECT_EQ(property->GetOption(1), "True");
        EXPECT_TRUE(property->GetLinked());
        EXPECT_FALSE(property->GetReadonly());
        EXPECT_EQ(property->GetDescription(), "");

        combo->SetPropertyValue(row.index, "True", nullptr);
        EXPECT_TRUE(row.widget());
        EXPECT_EQ(combo->GetPropertyValue(row.name, nullptr), "True");
        combo->SetPropertyValue(row.name, "true", nullptr);
        EXPECT_FALSE(row.widget());
        EXPECT_EQ(combo->GetPropertyValue(row.index, nullptr), "False");
        combo->SetPropertyValue(row.name, "True", nullptr);
        EXPECT_TRUE(row.widget());
        combo->SetPropertyValue(row.index, "1", nullptr);
        EXPECT_FALSE(row.widget());
    }

    const Core::CCoreProperty* length = combo->GetProperty(26);
    EXPECT_EQ(length->GetName(), "Max_length");
    EXPECT_EQ(length->GetType(), Core::CPT_INT);
    EXPECT_EQ(length->GetOptionsSize(), 0);
    EXPECT_TRUE(length->GetLinked());
    EXPECT_FALSE(length->GetReadonly());
    const struct
    {
        const char* value;
        size_t stored;
        const char* read;
    } lengths[] = {{"12abc", 12, "12"}, {" +7", 7, "7"}, {"abc", 0, "0"}, {"40", 40, "40"}};
    for (const auto& c : lengths)
    {
        SCOPED_TRACE(c.value);
        combo->SetPropertyValue(26, c.value, nullptr);
        EXPECT_EQ(CeguiCombo().getMaxTextLength(), c.stored);
        EXPECT_EQ(combo->GetPropertyValue("Max_length", nullptr), c.read);
    }
    combo->SetPropertyValue("Max_length", "9", nullptr);
    EXPECT_EQ(combo->GetMaxTextLength(), 9u);
    combo->SetMaxLength(5);
    EXPECT_EQ(combo->GetPropertyValue(26, nullptr), "5");
}

// A new combo box is 120 by 200 pixels within 10 by 10 to 1024 by 1024; its
// parts show its tooltip text; it is never pushed.
TEST_F(ComboboxTest, NewBoxHasItsSizesItsPartsInheritTheTooltipAndItIsNeverPushed)
{
    EXPECT_TRUE(combo->IsAbsolute());
    EXPECT_FLOAT_EQ(combo->GetWidth(), 120.0f);
    EXPECT_FLOAT_EQ(combo->GetHeight(), 200.0f);
    const CEGUI::Window& window = CeguiCombo();
    EXPECT_EQ(window.getMinSize().d_width, CEGUI::UDim(0.0f, 10.0f));
    EXPECT_EQ(window.getMinSize().d_height, CEGUI::UDim(0.0f, 10.0f));
    EXPECT_EQ(window.getMaxSize().d_width, CEGUI::UDim(0.0f, 1024.0f));
    EXPECT_EQ(window.getMaxSize().d_height, CEGUI::UDim(0.0f, 1024.0f));

    EXPECT_TRUE(CeguiCombo().getEditbox()->inheritsTooltipText());
    EXPECT_TRUE(CeguiCombo().getDropList()->inheritsTooltipText());
    EXPECT_TRUE(CeguiCombo().getPushButton()->inheritsTooltipText());
    combo->SetTooltipText("pick one");
    EXPECT_EQ(CeguiCombo().getEditbox()->getTooltipTextIncludingInheritance(), "pick one");

    EXPECT_FALSE(combo->IsPushed());
    combo->AddItem("one", 1);
    combo->ShowDropList();
    EXPECT_TRUE(combo->IsDropDownListVisible());
    EXPECT_FALSE(combo->IsPushed());
    combo->HideDropList();
    EXPECT_FALSE(combo->IsDropDownListVisible());
    combo->Disable();
    EXPECT_FALSE(combo->IsPushed());
}

// The edit text: caret, selection, length limit, read-only state, input
// focus and validation are the edit box's, read through the combo box.
TEST_F(ComboboxTest, EditTextCaretSelectionAndValidationAreTheEditBoxs)
{
    CEGUI::Editbox& edit = *CeguiCombo().getEditbox();
    combo->SetText("hello world");
    EXPECT_EQ(edit.getText(), "hello world");
    combo->SetCaratIndex(3);
    EXPECT_EQ(combo->GetCaratIndex(), 3u);
    EXPECT_EQ(edit.getCaretIndex(), 3u);
    combo->SetSelection(2, 7);
    EXPECT_EQ(combo->GetSelectionStartIndex(), 2u);
    EXPECT_EQ(combo->GetSelectionEndIndex(), 7u);
    EXPECT_EQ(combo->GetSelectionLength(), 5u);
    EXPECT_EQ(edit.getSelectionLength(), 5u);
    combo->SetMaxLength(20);
    EXPECT_EQ(combo->GetMaxTextLength(), 20u);
    EXPECT_EQ(edit.getMaxTextLength(), 20u);

    combo->SetReadOnly(true);
    EXPECT_TRUE(combo->IsReadOnly());
    EXPECT_TRUE(edit.isReadOnly());
    combo->SetReadOnly(false);
    EXPECT_FALSE(combo->IsReadOnly());
    combo->SetSingleClickEnabled(true);
    EXPECT_TRUE(combo->GetSingleClickEnabled());

    EXPECT_FALSE(combo->HasInputFocus());
    combo->ActivateEditBox();
    EXPECT_TRUE(combo->HasInputFocus());

    // Only a whole match is valid, judged on the text as it is now; a
    // pattern CEGUI refuses leaves the old one.
    EXPECT_TRUE(combo->IsTextValid());   // no pattern yet
    combo->SetText("12a");
    combo->SetValidationString("[0-9]+");
    EXPECT_EQ(combo->GetValidationString(), "[0-9]+");
    EXPECT_FALSE(combo->IsTextValid());
    combo->SetText("123");
    EXPECT_TRUE(combo->IsTextValid());
    combo->SetText("");
    EXPECT_FALSE(combo->IsTextValid());   // a partial match is not valid
    combo->SetText("123");
    EXPECT_THROW(combo->SetValidationString("[0-"), CEGUI::InvalidRequestException);
    EXPECT_EQ(combo->GetValidationString(), "[0-9]+");
    EXPECT_EQ(edit.getValidationString(), "[0-9]+");
}

// Items are added, inserted before a position, found, selected, sorted and
// removed; every look-up of one item gives the wrapper AddItem returned,
// and the drop list's wrapper hands out the same ones.
TEST_F(ComboboxTest, ItemsAreAddedInsertedFoundSelectedAndRemovedWithOneWrapperEach)
{
    EXPECT_EQ(combo->GetItemCount(), 0u);
    EXPECT_EQ(combo->GetSelectedItem(), nullptr);
    EXPECT_EQ(combo->FindItemWithText("none", nullptr), nullptr);

    IGUIListboxItem* pear = combo->AddItem("pear", 3);
    IGUIListboxItem* apple = combo->AddItem("apple", -1);
    ASSERT_NE(pear, nullptr);
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(pear->GetText(), "pear");
    EXPECT_EQ(pear->GetID(), 3u);
    EXPECT_TRUE(pear->IsAutoDeleted());
    EXPECT_FALSE(pear->IsDisabled());
    EXPECT_EQ(combo->GetItem(0), pear);
    EXPECT_EQ(combo->GetItem(0), pear);
    EXPECT_EQ(combo->GetItem(1), apple);
    EXPECT_EQ(pear->GetOwnerWindow(), combo->GetDropDownList());

    IGUIListboxItem* fig = combo->InsertItem("fig", 5, pear);      // before pear
    IGUIListboxItem* kiwi = combo->InsertItem("kiwi", 6, nullptr); // at the top
    EXPECT_EQ(Texts(), (std::vector<std::string>{"kiwi", "fig", "pear", "apple"}));
    EXPECT_EQ(combo->GetItemIndex(fig), 1u);
    EXPECT_EQ(combo->GetItemIndex(kiwi), 0u);
    EXPECT_TRUE(combo->IsItemInList(fig));

    IGUIListboxItem* secondFig = combo->AddItem("fig", 7);
    EXPECT_EQ(combo->FindItemWithText("fig", nullptr), fig);
    EXPECT_EQ(combo->FindItemWithText("fig", fig), combo->GetItem(4));
    EXPECT_EQ(combo->FindItemWithText("fig", combo->GetItem(4)), nullptr);

    // One selection at a time; the selected item's text shows in the box.
    combo->SetItemSelectState(2u, true);
    EXPECT_EQ(combo->GetSelectedItem(), pear);
    EXPECT_TRUE(combo->IsItemSelected(2));
    combo->SetItemSelectState(apple, true);
    EXPECT_EQ(combo->GetSelectedItem(), apple);
    EXPECT_FALSE(combo->IsItemSelected(2));
    EXPECT_TRUE(apple->IsSelected());
    combo->ClearAllSelections();
    EXPECT_EQ(combo->GetSelectedItem(), nullptr);

    combo->SetSortingEnabled(true);
    EXPECT_TRUE(combo->IsSortedEnabled());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"apple", "fig", "fig", "kiwi", "pear"}));
    // A changed text is sorted in once the list is told.
    apple->SetText("zucchini");
    combo->UpdateListItemData();
    EXPECT_EQ(combo->GetItem(4), apple);

    // The list deletes a removed item; its wrapper then refuses with code 7.
    combo->RemoveItem(fig);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"fig", "kiwi", "pear", "zucchini"}));
    EXPECT_EQ(combo->FindItemWithText("fig", nullptr), secondFig);
    EXPECT_EQ(TestSupport::Thrown([&] { fig->GetText(); }).GetErrorCode(), Core::CCoreException::E_INVALID_OPERATION);
    combo->ResetList();
    EXPECT_EQ(combo->GetItemCount(), 0u);
}

// The scroll bar flags are the drop list's and independent of each other.
TEST_F(ComboboxTest, EachScrollbarFlagChangesOnlyItsOwnBar)
{
    EXPECT_FALSE(combo->IsVertScrollbarAlwaysShown());
    EXPECT_FALSE(combo->IsHorzScrollbarAlwaysShown());
    combo->SetShowHorzScrollbar(true);
    EXPECT_TRUE(combo->IsHorzScrollbarAlwaysShown());
    EXPECT_FALSE(combo->IsVertScrollbarAlwaysShown());
    combo->SetShowHorzScrollbar(false);
    combo->SetShowVertScrollbar(true);
    EXPECT_TRUE(combo->IsVertScrollbarAlwaysShown());
    EXPECT_FALSE(combo->IsHorzScrollbarAlwaysShown());
    EXPECT_TRUE(CeguiCombo().getDropList()->isVertScrollbarAlwaysShown());
}

// The parts are the factory's wrappers of the part windows: one per part,
// the same whichever way it is reached, and getting them sizes nothing.
TEST_F(ComboboxTest, PartsAreTheFactorysWrappersOnePerPartAndKeepTheirSizes)
{
    CEGUI::Combobox& box = CeguiCombo();
    const CEGUI::USize editSize = box.getEditbox()->getSize();
    const CEGUI::USize buttonSize = box.getPushButton()->getSize();
    const CEGUI::USize listSize = box.getDropList()->getSize();

    IGUIEditbox* edit = combo->GetEditbox();
    IGUIPushButton* button = combo->GetPushButton();
    IGUIDroplist* list = combo->GetDropDownList();
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(combo->GetEditbox(), edit);
    EXPECT_EQ(combo->GetPushButton(), button);
    EXPECT_EQ(combo->GetDropDownList(), list);
    EXPECT_EQ(Wrapped<IGUIEditbox>(box.getEditbox()), edit);
    EXPECT_EQ(Wrapped<IGUIPushButton>(box.getPushButton()), button);
    EXPECT_EQ(Wrapped<IGUIDroplist>(box.getDropList()), list);
    EXPECT_EQ(&Cegui(edit), box.getEditbox());
    EXPECT_EQ(&Cegui(list), box.getDropList());
    EXPECT_EQ(box.getEditbox()->getSize(), editSize);
    EXPECT_EQ(box.getPushButton()->getSize(), buttonSize);
    EXPECT_EQ(box.getDropList()->getSize(), listSize);

    // The combo box and its list wrapper see one list and one set of item wrappers.
    IGUIListboxItem* item = combo->AddItem("one", 1);
    EXPECT_EQ(list->GetItemCount(), 1u);
    EXPECT_EQ(list->GetItem(0), item);
    IGUIListboxItem* other = list->AddItem("two", 2);
    EXPECT_EQ(combo->GetItem(1), other);
    edit->SetMaxTextLength(8);
    EXPECT_EQ(combo->GetMaxTextLength(), 8u);
}

// Indices past the last item and items of another list: the look-ups fail
// with code 5 and CEGUI's message naming the class, the other operations
// pass CEGUI's refusal on; the list stays as it was.
TEST_F(ComboboxTest, IndicesAndItemsOutsideTheListFailAndChangeNothing)
{
    IGUICombobox* other = Add<IGUICombobox>("TaharezLook/Combobox", "Other");
    IGUIListboxItem* stranger = other->AddItem("stranger", 9);
    combo->AddItem("one", 1);
    combo->AddItem("two", 2);
    combo->SetItemSelectState(0u, true);
    struct Case
    {
        const char* what;
        std::function<void()> call;
        const char* function;   // null: CEGUI's exception passes unchanged
    } const cases[] = {
        {"GetItem at the count", [&] { combo->GetItem(2); }, "GetItem"},
        {"GetItem far past", [&] { combo->GetItem(1000); }, "GetItem"},
        {"find after a stranger", [&] { combo->FindItemWithText("one", stranger); }, "FindItemWithText"},
        {"index of a stranger", [&] { combo->GetItemIndex(stranger); }, nullptr},
        {"is selected past", [&] { combo->IsItemSelected(2); }, nullptr},
        {"select past", [&] { combo->SetItemSelectState(2u, true); }, nullptr},
        {"select a stranger", [&] { combo->SetItemSelectState(stranger, true); }, nullptr},
        {"insert after a stranger", [&] { combo->InsertItem("three", 3, stranger); }, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (c.function != nullptr)
        {
            const Core::CCoreException failure = TestSupport::Thrown(c.call);
            EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
            EXPECT_EQ(failure.GetSourceFunction(), std::string("TorvaneApi::CGUICombobox::") + c.function);
            EXPECT_EQ(failure.GetSourceFile(), "GuiAPIInterface");
            EXPECT_NE(failure.GetDescription(), "");
        }
        else
        {
            EXPECT_THROW(c.call(), CEGUI::InvalidRequestException);
        }
        EXPECT_EQ(Texts(), (std::vector<std::string>{"one", "two"}));
        EXPECT_TRUE(combo->IsItemSelected(0));
        EXPECT_FALSE(stranger->IsSelected());
    }
    EXPECT_FALSE(combo->IsItemInList(stranger));
    combo->RemoveItem(stranger);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(other->GetItem(0), stranger);
    EXPECT_EQ(stranger->GetText(), "stranger");
}

// A copy is a new combo box of the same class and rows, with a widget of
// its own: neither its items nor its settings reach the original.
TEST_F(ComboboxTest, CloneMakesAComboBoxOfItsOwn)
{
    combo->AddItem("one", 1);
    combo->SetReadOnly(true);
    auto* copy = dynamic_cast<IGUICombobox*>(CheckedClone(combo));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetItemCount(), 0u);
    copy->AddItem("two", 2);
    copy->SetPropertyValue("Readonly", "False", nullptr);
    copy->SetPropertyValue("Max_length", "3", nullptr);
    EXPECT_EQ(copy->GetMaxTextLength(), 3u);
    EXPECT_TRUE(combo->IsReadOnly());
    EXPECT_NE(combo->GetMaxTextLength(), 3u);
    EXPECT_EQ(Texts(), std::vector<std::string>{"one"});
}

}
