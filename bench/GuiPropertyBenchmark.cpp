// 10,000 writes and reads by name of a TaharezLook scroll bar's properties
// through its wrapper (SetPropertyValue, then GetPropertyValue), beside bare
// CEGUI doing the same work on a scroll bar of its own:
//
// - "ScrollPosition" is CEGUI's own property: the wrapper asks CEGUI whether
//   it knows the name and hands the text on; the bare side calls the
//   window's setProperty and getProperty.
// - "Document_size" is a row of the wrapper's table that CEGUI does not
//   know: the wrapper first asks CEGUI, then finds the row and turns the
//   text into the number and back; the bare side calls setDocumentSize and
//   getDocumentSize on the same texts, turned the way the row turns them
//   (from_chars, and to_chars with six decimals), so that only the
//   protocol's look-ups make the difference.
//
// Both sides share one CEGUI, started by the GUI manager over the engine's
// graphics application on a small GL window with the sample's GUI archive;
// nothing is drawn. The bare side's property names and values are CEGUI
// strings made beforehand, as a plain CEGUI program holds them. Every write
// moves the bar (its thumb follows), so each side runs once a round, from
// the same start.
//
// It needs an X display (Xvfb will do); without DISPLAY it skips.

#include "graphics/gui/GUIManager.h"
#include "graphics/gui/GuiAPIInterface.h"

#include <TorvaneApi/GUIButtons.h>

#include <benchmark/benchmark.h>

#include "bench/GuiBenchmarkScene.h"
#include "bench/BenchmarkPairs.h"

#include <CEGUI/WindowManager.h>
#include <CEGUI/widgets/Scrollbar.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

const BenchSupport::Sized<int> kAccesses(10000, 100);
const double kTarget = 3.0;
const char* const kScrollbarType = "TaharezLook/HorizontalScrollbar";
/// Large enough that no written position is clamped.
float DocumentSize()
{
    return 2.0f * kAccesses;
}

/// The GUI scene with the facade and both sides' scroll bars.
class CRig : public BenchSupport::CGuiBenchmarkScene
{
public:
    CRig()
    {
        if (!CGuiBenchmarkScene::Error().empty())
            return;
        AddFacade();
        wrapped = dynamic_cast<TorvaneApi::IGUIScrollbar*>(facade->WindowAdd(kScrollbarType, "WrappedBar", ""));
        bare = static_cast<CEGUI::Scrollbar*>(CEGUI::WindowManager::getSingleton().createWindow(kScrollbarType, "BareBar"));
        for (int index = 0; index < kAccesses; ++index)
        {
            const std::string position = std::to_string(index) + ".5";
            const std::string size = std::to_string(kAccesses + index) + ".25";
            positions.push_back(position);
            sizes.push_back(size);
            barePositions.push_back(CEGUI::String(position.c_str()));
        }
    }

    ~CRig()
    {
        if (bare != nullptr)
            CEGUI::WindowManager::getSingleton().destroyWindow(bare);
        facade.reset();
        gui.reset();
    }

    /// Empty when the set-up worked.
    std::string Error() const
    {
        if (!CGuiBenchmarkScene::Error().empty())
            return CGuiBenchmarkScene::Error();
        return wrapped != nullptr ? std::string() : std::string("the facade made no scroll bar wrapper");
    }

    /// Both bars back to the same start: a document every position fits in.
    void Reset()
    {
        wrapped->SetDocumentSize(DocumentSize());
        wrapped->SetScrollPosition(0.0f);
        bare->setDocumentSize(DocumentSize());
        bare->setScrollPosition(0.0f);
    }

    TorvaneApi::IGUIScrollbar* wrapped = nullptr;
    CEGUI::Scrollbar* bare = nullptr;
    std::vector<std::string> positions, sizes;
    std::vector<CEGUI::String> barePositions;
};

std::unique_ptr<CRig> rig;

/// The rig, reset, or null after the benchmark was marked skipped.
CRig* Rig(benchmark::State& state)
{
    CRig* ready = BenchSupport::GuiRig(rig, state);
    if (ready != nullptr)
        ready->Reset();
    return ready;
}

/// Times set(value) then get() for every value; the texts read are summed
/// up so that no side's reads can be left out.
template <class Text, class Set, class Get>
void TimeWritesAndReads(benchmark::State& state, const std::vector<Text>& values, Set set, Get get)
{
    size_t sink = 0;
    for (auto _ : state)
        for (const Text& value : values)
        {
            set(value);
            benchmark::ClobberMemory();
            sink += get().size();
        }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * values.size()));
}

void WrapperScrollPosition(benchmark::State& state)
{
    CRig* bars = Rig(state);
    if (!bars)
        return;
    const std::string name = "ScrollPosition";
    TorvaneApi::IGUIScrollbar* bar = bars->wrapped;
    TimeWritesAndReads(
        state, bars->positions, [&](const std::string& value) { bar->SetPropertyValue(name, value, nullptr); },
        [&] { return bar->GetPropertyValue(name, nullptr); });
}

void BareScrollPosition(benchmark::State& state)
{
    CRig* bars = Rig(state);
    if (!bars)
        return;
    const CEGUI::String name = "ScrollPosition";
    CEGUI::Scrollbar* bar = bars->bare;
    TimeWritesAndReads(
        state, bars->barePositions, [&](const CEGUI::String& value) { bar->setProperty(name, value); },
        [&] { return bar->getProperty(name); });
}

void WrapperDocumentSize(benchmark::State& state)
{
    CRig* bars = Rig(state);
    if (!bars)
        return;
    const std::string name = "Document_size";
    TorvaneApi::IGUIScrollbar* bar = bars->wrapped;
    TimeWritesAndReads(
        state, bars->sizes, [&](const std::string& value) { bar->SetPropertyValue(name, value, nullptr); },
        [&] { return bar->GetPropertyValue(name, nullptr); });
}

void BareDocumentSize(benchmark::State& state)
{
    CRig* bars = Rig(state);
    if (!bars)
        return;
    CEGUI::Scrollbar* bar = bars->bare;
    TimeWritesAndReads(
        state, bars->sizes,
        [&](const std::string& value) {
            double size = 0.0;
            std::from_chars(value.data(), value.data() + value.size(), size);
            bar->setDocumentSize(static_cast<float>(size));
        },
        [&] {
            char text[64];
            const std::to_chars_result end = std::to_chars(text, text + sizeof(text),
                                                           static_cast<double>(bar->getDocumentSize()),
                                                           std::chars_format::fixed, 6);
            return std::string(text, end.ptr);
        });
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const int result = BenchSupport::RunPairs(
        argc, argv,
        { BenchSupport::OneRun({ "\"ScrollPosition\" by name, CEGUI's own (10,000 writes and reads)", "WrapperScrollPosition",
                   WrapperScrollPosition, "BareScrollPosition", BareScrollPosition }),
          BenchSupport::OneRun({ "\"Document_size\" by name, the wrapper's row (10,000 writes and reads)", "WrapperDocumentSize",
                   WrapperDocumentSize, "BareDocumentSize", BareDocumentSize }) },
        "wrapper/bare", kTarget);
    // CEGUI and the window go before the process's static objects do.
    rig.reset();
    return result;
}
