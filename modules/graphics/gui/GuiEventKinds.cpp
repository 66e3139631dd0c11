/*
 * Describes each GUI event kind as one row of constant data, so that code handling subscriptions
 * can treat the kinds alike. A row carries a test for the window, the address of the CEGUI event
 * to subscribe to and, for a few kinds, a filter that looks at an event's arguments and decides
 * whether they count. The small functions at the top are those tests and filters, and two macros
 * assemble them into rows. Kind finds a row by its position alone, so compile-time checks tie the
 * row order to EKind. Nothing here changes at run time: the only shared data is the constant
 * table.
 */
#include "graphics/gui/GuiEventKinds.h"

#include <CEGUI/RegexMatcher.h>
#include <CEGUI/Window.h>
#include <CEGUI/widgets/ComboDropList.h>
#include <CEGUI/widgets/Combobox.h>
#include <CEGUI/widgets/DragContainer.h>
#include <CEGUI/widgets/Editbox.h>
#include <CEGUI/widgets/FrameWindow.h>
#include <CEGUI/widgets/ItemEntry.h>
#include <CEGUI/widgets/ItemListBase.h>
#include <CEGUI/widgets/ItemListbox.h>
#include <CEGUI/widgets/ListHeader.h>
#include <CEGUI/widgets/ListHeaderSegment.h>
#include <CEGUI/widgets/Listbox.h>
#include <CEGUI/widgets/MenuBase.h>
#include <CEGUI/widgets/MenuItem.h>
#include <CEGUI/widgets/MultiColumnList.h>
#include <CEGUI/widgets/MultiLineEditbox.h>
#include <CEGUI/widgets/ProgressBar.h>
#include <CEGUI/widgets/PushButton.h>
#include <CEGUI/widgets/RadioButton.h>
#include <CEGUI/widgets/ScrollablePane.h>
#include <CEGUI/widgets/Scrollbar.h>
#include <CEGUI/widgets/Slider.h>
#include <CEGUI/widgets/Spinner.h>
#include <CEGUI/widgets/TabButton.h>
#include <CEGUI/widgets/TabControl.h>
#include <CEGUI/widgets/Thumb.h>
#include <CEGUI/widgets/ToggleButton.h>
#include <CEGUI/widgets/Tooltip.h>

namespace Prismane
{
namespace GuiEventKinds
{

namespace
{

/// The window-level kinds take any window.
bool IsWindow(const CEGUI::Window* window)
{
    // The two surface events belong to CEGUI's base window class, so there is no widget class to
    // test for and null is the only thing refused. The function has the same signature as the IsA
    // instances, which lets both kinds of test sit in the accepts column.
    return window != nullptr;
}

/// The other kinds take a window of their widget class or a derived one.
template <class Widget>
bool IsA(const CEGUI::Window* window)
{
    // A dynamic_cast of a null pointer gives null, so a null window is refused without a check of
    // its own. Derived widgets pass as well: CEGUI's RadioButton is a ToggleButton, so a radio
    // button is accepted for kCheckStateChangeCheckBox as well as for its own kind. The cast needs
    // the full definition of Widget, which is why each widget class named in the table has its
    // header included above; a forward declaration would not compile.
    return dynamic_cast<const Widget*>(window) != nullptr;
}

/// CEGUI's validity event fires on every change of the text's match state;
/// a kind for "the text became invalid" stands only for the states listed.
bool MatchStateIs(const CEGUI::EventArgs& args, bool (*wanted)(CEGUI::RegexMatcher::MatchState))
{
    // The filter is handed the base argument type, so the real type has to be found at run time.
    // Casting the address rather than the reference matters: a failed pointer cast gives null,
    // while a failed reference cast would throw std::bad_cast out of the event handling.
    const auto* matchArgs = dynamic_cast<const CEGUI::RegexMatchStateEventArgs*>(&args);
    // Arguments of another type count as not wanted, so the event is held back rather than
    // delivered. The null test has to stay on the left of the &&, because matchState is read
    // through the pointer. The wanted parameter is a plain function pointer, so a lambda passed
    // here may not capture anything.
    return matchArgs && wanted(matchArgs->matchState);
}

/// Any text that no longer fully matches, including one that still could.
bool NotValid(const CEGUI::EventArgs& args)
{
    // With a pattern such as -?[0-9]+, the text "-" is MS_PARTIAL and "-x" is MS_INVALID, and both
    // give true; "-12" is MS_VALID and gives false. The change back to valid text raises the same
    // CEGUI event, and this test is what keeps it from being reported as an invalidation.
    return MatchStateIs(args, [](CEGUI::RegexMatcher::MatchState state) { return state != CEGUI::RegexMatcher::MS_VALID; });
}

/// Only text that can no longer match, as a refused entry was.
bool Invalid(const CEGUI::EventArgs& args)
{
    // With the same pattern, "-x" gives true but "-" gives false, since more typing could still
    // complete it. That is the whole difference from NotValid, and the combo box rows rely on it:
    // kInvalidEntryComboBox and kTextInvaildatedComboBox subscribe to the same CEGUI event, so "-"
    // passes the filter of the second alone, while "-x" passes both.
    return MatchStateIs(args,
                        [](CEGUI::RegexMatcher::MatchState state) { return state == CEGUI::RegexMatcher::MS_INVALID; });
}

// A row whose failures carry the kind's own name, and one whose failures
// carry another name (kept as callers have always seen it).
#define PRISMANE_KIND(Kind, test, event, id) PRISMANE_KIND_NAMED(Kind, Kind, test, event, nullptr, id)
// Kind is pasted after a k to give the enumerator, and Name is turned into text for the failure
// name. The row for PushButton thus starts with kPushButton and ends with
// "CGUIManager::SubscribeToPushButtonEvent", while the read-only edit box row has
// kReadOnlyChangedEditBox but a failure name built from ReadOnltChangedEditBox. Changing Name
// therefore changes text that callers see, and changing Kind must go with the enumerator. The
// event argument is written without its namespace because the macro puts &CEGUI:: in front. The
// initialisers follow the member order of SKind, so reordering that struct means reordering them
// here.
#define PRISMANE_KIND_NAMED(Kind, Name, test, event, delivers, id) \
    { k##Kind, test, &CEGUI::event, delivers, id, "CGUIManager::SubscribeTo" #Name "Event" }

using namespace CEGUI;

// Row position is the kind's number, so a new row belongs where its kind stands in the
// enumeration, not at the end or beside a similar id. The number and the event id are separate
// things: kPushButton is row 2 but starts with id 44. The compile-time checks below cover order
// and count only; a repeated id, a wrong event or an unsuitable window test would still compile.
// Events are stored as addresses, which are constants even though CEGUI builds the strings
// themselves at run time, so the table can be constexpr, but the names can be read only once
// CEGUI's static objects exist.
constexpr SKind kinds[] = {
    PRISMANE_KIND(MouseEnterWindow, IsWindow, Window::EventMouseEntersSurface, 88),
    PRISMANE_KIND(MouseLeaveWindow, IsWindow, Window::EventMouseLeavesSurface, 89),
    PRISMANE_KIND(PushButton, IsA<PushButton>, PushButton::EventClicked, 44),
    PRISMANE_KIND(SelectStateChangeRadioButton, IsA<RadioButton>, RadioButton::EventSelectStateChanged, 45),
    // A check box is a plain toggle button now; its state event is the toggle's.
    PRISMANE_KIND(CheckStateChangeCheckBox, IsA<ToggleButton>, ToggleButton::EventSelectStateChanged, 46),
    PRISMANE_KIND(CaratMovedEditBox, IsA<Editbox>, Editbox::EventCaretMoved, 129),
    PRISMANE_KIND(FullEditBox, IsA<Editbox>, Editbox::EventEditboxFull, 130),
    PRISMANE_KIND(MaskCodeChangedEditBox, IsA<Editbox>, Editbox::EventMaskCodePointChanged, 131),
    PRISMANE_KIND(MaskRenderingChangedEditBox, IsA<Editbox>, Editbox::EventMaskedRenderingModeChanged, 132),
    PRISMANE_KIND(MaximumTextLengthChangedEditBox, IsA<Editbox>, Editbox::EventMaximumTextLengthChanged, 133),
    PRISMANE_KIND_NAMED(ReadOnlyChangedEditBox, ReadOnltChangedEditBox, IsA<Editbox>, Editbox::EventReadOnlyModeChanged,
                        nullptr, 134),
    PRISMANE_KIND(TextAcceptEditBox, IsA<Editbox>, Editbox::EventTextAccepted, 47),
    PRISMANE_KIND_NAMED(TextInvalidatedEditBox, TextInvalidatedEditBox, IsA<Editbox>, Editbox::EventTextValidityChanged,
                        NotValid, 48),
    PRISMANE_KIND(TextSelectionChangedEditBox, IsA<Editbox>, Editbox::EventTextSelectionChanged, 135),
    PRISMANE_KIND(ValidationStringChangedEditBox, IsA<Editbox>, Editbox::EventValidationStringChanged, 136),
    PRISMANE_KIND(ValidationStringChangedComboBox, IsA<Combobox>, Combobox::EventValidationStringChanged, 148),
    PRISMANE_KIND(VertScrollBarModeChangedComboBox, IsA<Combobox>, Combobox::EventVertScrollbarModeChanged, 138),
    PRISMANE_KIND(CaratMovedComboBox, IsA<Combobox>, Combobox::EventCaretMoved, 139),
    PRISMANE_KIND(DropDownListDisplayedComboBox, IsA<Combobox>, Combobox::EventDropListDisplayed, 53),
    PRISMANE_KIND(DropDownListRemovedComboBox, IsA<Combobox>, Combobox::EventDropListRemoved, 54),
    PRISMANE_KIND(EditBoxFullComboBox, IsA<Combobox>, Combobox::EventEditboxFull, 140),
    PRISMANE_KIND(HorzScrollBarModeChangedComboBox, IsA<Combobox>, Combobox::EventHorzScrollbarModeChanged, 141),
    // The refused-entry event is gone; a text that can no longer match is the nearest.
    PRISMANE_KIND_NAMED(InvalidEntryComboBox, InvalidEntryComboBox, IsA<Combobox>, Combobox::EventTextValidityChanged,
                        Invalid, 142),
    PRISMANE_KIND(ListContentChangedComboBox, IsA<Combobox>, Combobox::EventListContentsChanged, 143),
    PRISMANE_KIND(SelectionAcceptedComboBox, IsA<Combobox>, Combobox::EventListSelectionAccepted, 49),
    PRISMANE_KIND(SelectionChangedComboBox, IsA<Combobox>, Combobox::EventListSelectionChanged, 147),
    PRISMANE_KIND(MaximumTextLengthComboBox, IsA<Combobox>, Combobox::EventMaximumTextLengthChanged, 144),
    PRISMANE_KIND(ReadonlyModeChangedComboBox, IsA<Combobox>, Combobox::EventReadOnlyModeChanged, 145),
    PRISMANE_KIND(SortModeChangedComboBox, IsA<Combobox>, Combobox::EventSortModeChanged, 146),
    PRISMANE_KIND(TextAcceptedComboBox, IsA<Combobox>, Combobox::EventTextAccepted, 51),
    PRISMANE_KIND_NAMED(TextInvaildatedComboBox, TextInvaildatedComboBox, IsA<Combobox>,
                        Combobox::EventTextValidityChanged, NotValid, 52),
    PRISMANE_KIND(HorzScrollbarModeChangedListBox, IsA<Listbox>, Listbox::EventHorzScrollbarModeChanged, 149),
    PRISMANE_KIND(ListContentChangedListBox, IsA<Listbox>, Listbox::EventListContentsChanged, 150),
    PRISMANE_KIND(MultiSelectModeChangedListBox, IsA<Listbox>, Listbox::EventMultiselectModeChanged, 151),
    PRISMANE_KIND(SelectionChangedListBox, IsA<Listbox>, Listbox::EventSelectionChanged, 152),
    PRISMANE_KIND(SortModeChangedListBox, IsA<Listbox>, Listbox::EventSortModeChanged, 153),
    PRISMANE_KIND(VertScrollBarModeChangedListBox, IsA<Listbox>, Listbox::EventVertScrollbarModeChanged, 154),
    PRISMANE_KIND(CloseClickedFrameWindow, IsA<FrameWindow>, FrameWindow::EventCloseClicked, 57),
    PRISMANE_KIND(RollupToggledFrameWindow, IsA<FrameWindow>, FrameWindow::EventRollupToggled, 58),
    PRISMANE_KIND(SelectionChangedItemEntry, IsA<ItemEntry>, ItemEntry::EventSelectionChanged, 56),
    PRISMANE_KIND(ContentChangedItemList, IsA<ItemListBase>, ItemListBase::EventListContentsChanged, 55),
    PRISMANE_KIND(SortEnabledChangedItemList, IsA<ItemListBase>, ItemListBase::EventSortEnabledChanged, 155),
    PRISMANE_KIND(SortModeChangedItemList, IsA<ItemListBase>, ItemListBase::EventSortModeChanged, 156),
    PRISMANE_KIND(DragMoveSettingChangedListHeader, IsA<ListHeader>, ListHeader::EventDragMoveSettingChanged, 157),
    PRISMANE_KIND(DragSizeSettingChangedListHeader, IsA<ListHeader>, ListHeader::EventDragSizeSettingChanged, 158),
    PRISMANE_KIND(SegmentAddedListHeader, IsA<ListHeader>, ListHeader::EventSegmentAdded, 159),
    PRISMANE_KIND(SegmentClickedListHeader, IsA<ListHeader>, ListHeader::EventSegmentClicked, 160),
    PRISMANE_KIND(SegmentRemovedListHeader, IsA<ListHeader>, ListHeader::EventSegmentRemoved, 161),
    PRISMANE_KIND(SegmentRenderOffsetChangedListHeader, IsA<ListHeader>, ListHeader::EventSegmentRenderOffsetChanged,
                  162),
    PRISMANE_KIND(SegmentSequenceChangedListHeader, IsA<ListHeader>, ListHeader::EventSegmentSequenceChanged, 163),
    PRISMANE_KIND(SegmentSizedListHeader, IsA<ListHeader>, ListHeader::EventSegmentSized, 164),
    PRISMANE_KIND(SortColumnChangedListHeader, IsA<ListHeader>, ListHeader::EventSortColumnChanged, 165),
    PRISMANE_KIND(SortDirectionListChangedHeader, IsA<ListHeader>, ListHeader::EventSortDirectionChanged, 166),
    PRISMANE_KIND(SortSettingChangedListHeader, IsA<ListHeader>, ListHeader::EventSortSettingChanged, 167),
    PRISMANE_KIND(SplitterDoubleClickedListHeader, IsA<ListHeader>, ListHeader::EventSplitterDoubleClicked, 168),
    PRISMANE_KIND(ClickedMenuItem, IsA<MenuItem>, MenuItem::EventClicked, 169),
    PRISMANE_KIND(HorzScrollbarModeChangedMultiColumnList, IsA<MultiColumnList>,
                  MultiColumnList::EventHorzScrollbarModeChanged, 170),
    PRISMANE_KIND(ColumnMovedMultiColumnList, IsA<MultiColumnList>, MultiColumnList::EventListColumnMoved, 171),
    PRISMANE_KIND(ColumnSizedMultiColumnList, IsA<MultiColumnList>, MultiColumnList::EventListColumnSized, 172),
    PRISMANE_KIND(ListContentChangedMultiColumnList, IsA<MultiColumnList>, MultiColumnList::EventListContentsChanged,
                  173),
    PRISMANE_KIND(NominatedSelectColumnChangedMultiColumnList, IsA<MultiColumnList>,
                  MultiColumnList::EventNominatedSelectColumnChanged, 174),
    PRISMANE_KIND(NominatedSelectRowChangedMultiColumnList, IsA<MultiColumnList>,
                  MultiColumnList::EventNominatedSelectRowChanged, 175),
    PRISMANE_KIND(SelectionChangedMultiColumnList, IsA<MultiColumnList>, MultiColumnList::EventSelectionChanged, 60),
    PRISMANE_KIND(SelectionModeChangedMultiColumnList, IsA<MultiColumnList>,
                  MultiColumnList::EventSelectionModeChanged, 176),
    PRISMANE_KIND(SortColumnChangedMultiColumnList, IsA<MultiColumnList>, MultiColumnList::EventSortColumnChanged, 177),
    PRISMANE_KIND(SortDirectionChangedMultiColumnList, IsA<MultiColumnList>,
                  MultiColumnList::EventSortDirectionChanged, 178),
    PRISMANE_KIND(VertScollbarModeChangedMultiColumnList, IsA<MultiColumnList>,
                  MultiColumnList::EventVertScrollbarModeChanged, 179),
    PRISMANE_KIND(CaratMovedMultiLineEditBox, IsA<MultiLineEditbox>, MultiLineEditbox::EventCaretMoved, 180),
    PRISMANE_KIND(FullMultiLineEditBox, IsA<MultiLineEditbox>, MultiLineEditbox::EventEditboxFull, 181),
    // 182 was unused and 188 is the scrollable pane's: every kind has its own id.
    PRISMANE_KIND(HorzScollbarModeChangedMultiLineEditBox, IsA<MultiLineEditbox>,
                  MultiLineEditbox::EventHorzScrollbarModeChanged, 182),
    PRISMANE_KIND(MaximumTextLengthChangedMultiLineEditBox, IsA<MultiLineEditbox>,
                  MultiLineEditbox::EventMaximumTextLengthChanged, 183),
    PRISMANE_KIND(ReadonlyModeChangedMultiLineEditBox, IsA<MultiLineEditbox>,
                  MultiLineEditbox::EventReadOnlyModeChanged, 184),
    PRISMANE_KIND(TextSelectionChangedMultiLineEditBox, IsA<MultiLineEditbox>,
                  MultiLineEditbox::EventTextSelectionChanged, 61),
    PRISMANE_KIND(VertScrollbarModeChangedMultiLineEditBox, IsA<MultiLineEditbox>,
                  MultiLineEditbox::EventVertScrollbarModeChanged, 185),
    PRISMANE_KIND(WordWrapModeChangedMultiLineEditBox, IsA<MultiLineEditbox>,
                  MultiLineEditbox::EventWordWrapModeChanged, 186),
    PRISMANE_KIND(ProgressChangedProgressBar, IsA<ProgressBar>, ProgressBar::EventProgressChanged, 65),
    PRISMANE_KIND(ProgressDoneProgressBar, IsA<ProgressBar>, ProgressBar::EventProgressDone, 66),
    PRISMANE_KIND(AutoSizeSettingChangedScrollablePane, IsA<ScrollablePane>,
                  ScrollablePane::EventAutoSizeSettingChanged, 187),
    PRISMANE_KIND(ContentPaneChangedScrollablePane, IsA<ScrollablePane>, ScrollablePane::EventContentPaneChanged, 67),
    PRISMANE_KIND(ContentPaneScrolledScrollablePane, IsA<ScrollablePane>, ScrollablePane::EventContentPaneScrolled, 68),
    PRISMANE_KIND(HorzScrollbarModeChangedScrollablePane, IsA<ScrollablePane>,
                  ScrollablePane::EventHorzScrollbarModeChanged, 188),
    PRISMANE_KIND(VertScrollbarModeChangedScrollablePane, IsA<ScrollablePane>,
                  ScrollablePane::EventVertScrollbarModeChanged, 189),
    PRISMANE_KIND(ScrollConfigChangedScrollBar, IsA<Scrollbar>, Scrollbar::EventScrollConfigChanged, 190),
    PRISMANE_KIND(ScrollPositionChangedScrollBar, IsA<Scrollbar>, Scrollbar::EventScrollPositionChanged, 191),
    PRISMANE_KIND(ThumbTrackEndedChangedScrollBar, IsA<Scrollbar>, Scrollbar::EventThumbTrackEnded, 192),
    PRISMANE_KIND(ThumbTrackStartedChangedScrollBar, IsA<Scrollbar>, Scrollbar::EventThumbTrackStarted, 193),
    PRISMANE_KIND(ThumbTrackEndedSlider, IsA<Slider>, Slider::EventThumbTrackEnded, 74),
    PRISMANE_KIND(ThumbTrackStartedSlider, IsA<Slider>, Slider::EventThumbTrackStarted, 73),
    PRISMANE_KIND(ValueChangedSlider, IsA<Slider>, Slider::EventValueChanged, 72),
    PRISMANE_KIND(MaximumValueChangedSpinner, IsA<Spinner>, Spinner::EventMaximumValueChanged, 75),
    PRISMANE_KIND(MinimumValueChangedSpinner, IsA<Spinner>, Spinner::EventMinimumValueChanged, 76),
    PRISMANE_KIND(StepChangedSpinner, IsA<Spinner>, Spinner::EventStepChanged, 194),
    PRISMANE_KIND(TextInputModeChangedSpinner, IsA<Spinner>, Spinner::EventTextInputModeChanged, 77),
    PRISMANE_KIND(ValueChangedSpinner, IsA<Spinner>, Spinner::EventValueChanged, 78),
    PRISMANE_KIND(ClickedTabButton, IsA<TabButton>, TabButton::EventClicked, 79),
    PRISMANE_KIND(DraggedTabButton, IsA<TabButton>, TabButton::EventDragged, 195),
    PRISMANE_KIND(ScrolledTabButton, IsA<TabButton>, TabButton::EventScrolled, 196),
    PRISMANE_KIND(SelectionChangedTabControl, IsA<TabControl>, TabControl::EventSelectionChanged, 80),
    PRISMANE_KIND(PositionChangedThumb, IsA<Thumb>, Thumb::EventThumbPositionChanged, 197),
    PRISMANE_KIND(TrackEnabledThumb, IsA<Thumb>, Thumb::EventThumbTrackEnded, 198),
    PRISMANE_KIND(TrackStartedThumb, IsA<Thumb>, Thumb::EventThumbTrackStarted, 199),
    PRISMANE_KIND(InactiveStartedTooltip, IsA<Tooltip>, Tooltip::EventTooltipInactive, 200),
    PRISMANE_KIND(SelectionAcceptedComboDropList, IsA<ComboDropList>, ComboDropList::EventListSelectionAccepted, 201),
    PRISMANE_KIND(DragAlphaChangedDragContainerList, IsA<DragContainer>, DragContainer::EventDragAlphaChanged, 202),
    PRISMANE_KIND(DragDropTargetChangedDragContainerList, IsA<DragContainer>,
                  DragContainer::EventDragDropTargetChanged, 203),
    PRISMANE_KIND_NAMED(DragEnabledChangedDragContainerList, DragDragEnabledChangedDragContainerList,
                        IsA<DragContainer>, DragContainer::EventDragEnabledChanged, nullptr, 204),
    PRISMANE_KIND(DragEndedDragContainerList, IsA<DragContainer>, DragContainer::EventDragEnded, 82),
    PRISMANE_KIND(DragMouseCursorChangedDragContainerList, IsA<DragContainer>,
                  DragContainer::EventDragMouseCursorChanged, 205),
    PRISMANE_KIND(DragPositionChangedDragContainerList, IsA<DragContainer>, DragContainer::EventDragPositionChanged,
                  83),
    PRISMANE_KIND(DragStartedDragContainerList, IsA<DragContainer>, DragContainer::EventDragStarted, 81),
    PRISMANE_KIND(DragThesholdChangedDragContainerList, IsA<DragContainer>, DragContainer::EventDragThresholdChanged,
                  206),
    PRISMANE_KIND(MultiSelectModeChangedItemListBox, IsA<ItemListbox>, ItemListbox::EventMultiSelectModeChanged, 207),
    // Only an item list box raises this event: a plain list box would be
    // accepted and never heard from.
    PRISMANE_KIND(SelectionChangedItemListBox, IsA<ItemListbox>, ItemListbox::EventSelectionChanged, 208),
    PRISMANE_KIND(PopupClosedMenuBase, IsA<MenuBase>, MenuBase::EventPopupClosed, 85),
    PRISMANE_KIND(PopupOpenedMenuBase, IsA<MenuBase>, MenuBase::EventPopupOpened, 84),
    PRISMANE_KIND(ClickableSettingChangedListHeaderSegment, IsA<ListHeaderSegment>,
                  ListHeaderSegment::EventClickableSettingChanged, 209),
    PRISMANE_KIND(MovableSettingChangedListHeaderSegment, IsA<ListHeaderSegment>,
                  ListHeaderSegment::EventMovableSettingChanged, 210),
    PRISMANE_KIND(SegmentClickedListHeaderSegment, IsA<ListHeaderSegment>, ListHeaderSegment::EventSegmentClicked, 211),
    PRISMANE_KIND(SegmentDragPositionChangedListHeaderSegment, IsA<ListHeaderSegment>,
                  ListHeaderSegment::EventSegmentDragPositionChanged, 212),
    PRISMANE_KIND(SegmentDragStartListHeaderSegment, IsA<ListHeaderSegment>, ListHeaderSegment::EventSegmentDragStart,
                  213),
    PRISMANE_KIND(SegmentDragStopListHeaderSegment, IsA<ListHeaderSegment>, ListHeaderSegment::EventSegmentDragStop,
                  214),
    PRISMANE_KIND(SegmentSizedListHeaderSegment, IsA<ListHeaderSegment>, ListHeaderSegment::EventSegmentSized, 215),
    PRISMANE_KIND(SizeSettingChangedListHeaderSegment, IsA<ListHeaderSegment>,
                  ListHeaderSegment::EventSizingSettingChanged, 216),
    PRISMANE_KIND(SortDirectionChangedListHeaderSegment, IsA<ListHeaderSegment>,
                  ListHeaderSegment::EventSortDirectionChanged, 217),
    PRISMANE_KIND(SplitterDoubleClickedListHeaderSegment, IsA<ListHeaderSegment>,
                  ListHeaderSegment::EventSplitterDoubleClicked, 218),
};

#undef PRISMANE_KIND
#undef PRISMANE_KIND_NAMED

/// Every kind has its row, at its own index.
constexpr bool InKindOrder()
{
    // Compares each row's own number with its position and stops at the first difference. If the
    // rows for kinds 2 and 3 were swapped, index 2 would hold kind 3 and the result would be
    // false. A table shorter than kCount would send the loop past its end, which is not allowed in
    // a constant expression, so that too stops the build instead of reading stray memory.
    for (int index = 0; index < kCount; ++index)
        if (kinds[index].kind != index)
            return false;
    // Reached only when rows 0 to kCount - 1 each carry their own number, which also rules out a
    // kind that is missing or listed twice among them. Rows after that are not looked at here.
    return true;
}
// The array takes its length from the rows written, so this is the check that catches surplus rows
// at the end, which InKindOrder never reaches. It also gives a clear message when a kind is added
// to the list without a row here.
static_assert(sizeof(kinds) / sizeof(kinds[0]) == kCount, "one row per GUI event kind");
// Kind depends on this: without it, a misplaced row would compile and quietly hand out another
// kind's event, window test and id.
static_assert(InKindOrder(), "the rows follow the kind order");

}

// Gives the row by direct indexing, with no search. The reference points into a table that lasts
// as long as the program, so a caller may keep it or its address and must not free it. The
// parameter is a plain int, so the compiler will not stop a number that is no kind at all.
const SKind& Kind(int kind)
{
    // No range check is made: the caller must pass 0 to kCount - 1. kCount itself is the number of
    // rows, not a kind, and already lies one past the last row.
    return kinds[kind];
}

}
}
