// Filling TaharezLook lists through their wrappers, as game code does,
// beside bare CEGUI filling a list of the same type and size of its own:
//
// - 3,000 text items added to a list box: the wrapper's AddItem (a new
//   engine item, its item wrapper, the selection colours) against addItem
//   of a new CEGUI::ListboxTextItem;
// - 800 rows of three columns added to a multi-column list: the
//   wrapper's AddRow with the first column's text, then SetItem of the
//   other two texts, against addRow and two setItem calls with new
//   CEGUI::ListboxTextItems.
//
// Both sides add the same texts, in the same order, with sorting off and
// the same item IDs; the bare side's texts are CEGUI strings made
// beforehand, as a plain CEGUI program holds them, while the wrapper takes
// UTF-8 and decodes it. Each side starts from an empty list and empties it
// again with resetList after the timed work, outside the timing. Both share
// one CEGUI, started by the GUI manager over the engine's graphics
// application on a small GL window with the sample's GUI archive; nothing
// is drawn. Both lists lay all their items out again on every add (CEGUI
// sizes the scroll bars over every item), which is most of either side's
// time. The work is large and grows the lists, so each side runs once a
// round.
//
// It needs an X display (Xvfb will do); without DISPLAY it skips.

#include "graphics/gui/GUIManager.h"
#include "graphics/gui/GuiAPIInterface.h"

#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/GUIMultiColumnLists.h>
#include "graphics/gui/widgets/GUIWindowFactory.h"

#include <benchmark/benchmark.h>

#include "bench/GuiBenchmarkScene.h"
#include "bench/BenchmarkPairs.h"

#include <CEGUI/WindowManager.h>
#include <CEGUI/widgets/Listbox.h>
#include <CEGUI/widgets/ListboxTextItem.h>
#include <CEGUI/widgets/MultiColumnList.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{

/// A list box lays every item out again on each add, so filling it grows
/// about with the square of its items: 10,000 take some 20 s a side, 3,000
/// about 2 s, which the rounds can repeat.
const BenchSupport::Sized<int> kItems(3000, 50);
/// CEGUI lays the whole table out again on every addRow and setItem (its
/// scroll bars sum up every row's height), so filling a table grows with
/// the square of its rows: 10,000 rows take minutes a side, 2,000 some 10 s,
/// 800 about 1 s.
const BenchSupport::Sized<int> kRows(800, 20);
const unsigned int kColumns = 3;
const double kTarget = 1.5;
const char* const kListboxType = "TaharezLook/Listbox";
const char* const kMultiColumnListType = "TaharezLook/MultiColumnList";

/// The column IDs: not the column indexes, so that both sides look them up.
const unsigned int kColumnIds[kColumns] = { 10, 20, 30 };

/// Gives `bare` the area and size limits of the facade's window, so that
/// both lay their items out alike.
void SameSize(CEGUI::Window& bare, TorvaneApi::IGUIWindow& wrapped)
{
    const CEGUI::Window& window = *TorvaneApi::CeguiWindowOf(&wrapped);
    bare.setMinSize(window.getMinSize());
    bare.setMaxSize(window.getMaxSize());
    bare.setArea(window.getArea());
}

/// The GUI scene with the facade and both sides' lists.
class CRig : public BenchSupport::CGuiBenchmarkScene
{
public:
    CRig()
    {
        if (!CGuiBenchmarkScene::Error().empty())
            return;
        AddFacade();
        CEGUI::WindowManager& windows = CEGUI::WindowManager::getSingleton();

        wrappedListbox = dynamic_cast<TorvaneApi::IGUIListbox*>(facade->WindowAdd(kListboxType, "WrappedList", ""));
        bareListbox = static_cast<CEGUI::Listbox*>(windows.createWindow(kListboxType, "BareList"));
        wrappedTable = dynamic_cast<TorvaneApi::IGUIMultiColumnList*>(
            facade->WindowAdd(kMultiColumnListType, "WrappedTable", ""));
        bareTable = static_cast<CEGUI::MultiColumnList*>(windows.createWindow(kMultiColumnListType, "BareTable"));
        if (wrappedListbox == nullptr || wrappedTable == nullptr)
            return;

        SameSize(*bareListbox, *wrappedListbox);
        wrappedListbox->SetSortingEnabled(false);
        bareListbox->setSortingEnabled(false);

        SameSize(*bareTable, *wrappedTable);
        for (unsigned int column = 0; column < kColumns; ++column)
        {
            const std::string header = "Column " + std::to_string(column);
            wrappedTable->AddColumn(header, kColumnIds[column], 0.3f);
            bareTable->addColumn(header.c_str(), kColumnIds[column], CEGUI::UDim(0.3f, 0.0f));
        }
        // No sort column: rows go to the end on both sides.
        wrappedTable->SetPropertyValue("Sort_direction", "None", nullptr);
        bareTable->setSortDirection(CEGUI::ListHeaderSegment::None);

        for (int index = 0; index < kItems; ++index)
            AddText("Item " + std::to_string(index), itemTexts, bareItemTexts);
        for (int row = 0; row < kRows; ++row)
            for (unsigned int column = 0; column < kColumns; ++column)
                AddText("Cell " + std::to_string(row) + "/" + std::to_string(column), cellTexts, bareCellTexts);
    }

    ~CRig()
    {
        CEGUI::WindowManager& windows = CEGUI::WindowManager::getSingleton();
        if (bareListbox != nullptr)
            windows.destroyWindow(bareListbox);
        if (bareTable != nullptr)
            windows.destroyWindow(bareTable);
        facade.reset();
        gui.reset();
    }

    /// Empty when the set-up worked.
    std::string Error() const
    {
        if (!CGuiBenchmarkScene::Error().empty())
            return CGuiBenchmarkScene::Error();
        if (wrappedListbox == nullptr)
            return "the facade made no list box wrapper";
        return wrappedTable != nullptr ? std::string() : std::string("the facade made no multi-column list wrapper");
    }

    TorvaneApi::IGUIListbox* wrappedListbox = nullptr;
    CEGUI::Listbox* bareListbox = nullptr;
    TorvaneApi::IGUIMultiColumnList* wrappedTable = nullptr;
    CEGUI::MultiColumnList* bareTable = nullptr;
    /// The list box's item texts, and the table's cell texts row by row.
    std::vector<std::string> itemTexts, cellTexts;
    std::vector<CEGUI::String> bareItemTexts, bareCellTexts;

private:
    static void AddText(const std::string& text, std::vector<std::string>& texts, std::vector<CEGUI::String>& bare)
    {
        texts.push_back(text);
        bare.push_back(CEGUI::String(text.c_str()));
    }
};

std::unique_ptr<CRig> rig;

/// Runs `fill` timed, then checks that `count` reached `expected` and
/// empties the list with `reset` (both untimed). A wrong count fails the
/// benchmark: a side that did less work must not look fast.
template <class Fill, class Count, class Reset>
void TimeFill(benchmark::State& state, int expected, Fill fill, Count count, Reset reset)
{
    reset();
    for (auto _ : state)
    {
        fill();
        benchmark::ClobberMemory();
        state.PauseTiming();
        const bool complete = static_cast<int>(count()) == expected;
        reset();
        state.ResumeTiming();
        if (!complete)
        {
            state.SkipWithError("the list did not get every item");
            break;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * expected);
}

void WrapperListbox(benchmark::State& state)
{
    CRig* lists = BenchSupport::GuiRig(rig, state);
    if (!lists)
        return;
    TorvaneApi::IGUIListbox* list = lists->wrappedListbox;
    TimeFill(
        state, kItems,
        [&] {
            for (int index = 0; index < kItems; ++index)
                benchmark::DoNotOptimize(list->AddItem(lists->itemTexts[index], index));
        },
        [&] { return list->GetItemCount(); }, [&] { list->ResetList(); });
}

void BareListbox(benchmark::State& state)
{
    CRig* lists = BenchSupport::GuiRig(rig, state);
    if (!lists)
        return;
    CEGUI::Listbox* list = lists->bareListbox;
    TimeFill(
        state, kItems,
        [&] {
            for (int index = 0; index < kItems; ++index)
                list->addItem(new CEGUI::ListboxTextItem(lists->bareItemTexts[index], static_cast<CEGUI::uint>(index)));
        },
        [&] { return list->getItemCount(); }, [&] { list->resetList(); });
}

void WrapperTable(benchmark::State& state)
{
    CRig* lists = BenchSupport::GuiRig(rig, state);
    if (!lists)
        return;
    TorvaneApi::IGUIMultiColumnList* table = lists->wrappedTable;
    const std::vector<std::string>& texts = lists->cellTexts;
    TimeFill(
        state, kRows,
        [&] {
            for (unsigned int row = 0; row < static_cast<unsigned int>(kRows); ++row)
            {
                const size_t first = static_cast<size_t>(row) * kColumns;
                const unsigned int index = table->AddRow(texts[first], row, kColumnIds[0], row);
                for (unsigned int column = 1; column < kColumns; ++column)
                    table->SetItem(texts[first + column], row, kColumnIds[column], index);
            }
        },
        [&] { return table->GetRowCount(); }, [&] { table->ResetList(); });
}

void BareTable(benchmark::State& state)
{
    CRig* lists = BenchSupport::GuiRig(rig, state);
    if (!lists)
        return;
    CEGUI::MultiColumnList* table = lists->bareTable;
    const std::vector<CEGUI::String>& texts = lists->bareCellTexts;
    TimeFill(
        state, kRows,
        [&] {
            for (CEGUI::uint row = 0; row < static_cast<CEGUI::uint>(kRows); ++row)
            {
                const size_t first = static_cast<size_t>(row) * kColumns;
                const CEGUI::uint index =
                    table->addRow(new CEGUI::ListboxTextItem(texts[first], row), kColumnIds[0], row);
                for (CEGUI::uint column = 1; column < kColumns; ++column)
                    table->setItem(new CEGUI::ListboxTextItem(texts[first + column], row), kColumnIds[column], index);
            }
        },
        [&] { return table->getRowCount(); }, [&] { table->resetList(); });
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const int result = BenchSupport::RunPairs(
        argc, argv,
        { BenchSupport::OneRun({ "list box, 3,000 text items added", "WrapperListbox", WrapperListbox, "BareListbox", BareListbox }),
          BenchSupport::OneRun({ "multi-column list, 800 rows of 3 texts added", "WrapperTable", WrapperTable, "BareTable",
                   BareTable }) },
        "wrapper/bare", kTarget);
    // CEGUI and the windows go before the process's static objects do.
    rig.reset();
    return result;
}
