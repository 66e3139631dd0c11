// A 100 KB text set into a TaharezLook multi-line edit box and read back
// through its wrapper (SetText, then GetText), beside bare CEGUI doing the
// same on a second multi-line edit box of its own:
//
// - the wrapper takes the text as UTF-8 bytes: it checks that they are
//   UTF-8 and decodes them into CEGUI's string, and hands the text back
//   encoded as UTF-8 again;
// - the bare side calls setText with a CEGUI string made beforehand, as a
//   plain CEGUI program holds its texts, and reads getText.
//
// The text is lines of words with a few characters beyond ASCII, so that
// the decoding has work to do. Both boxes lay the whole text out again on
// every set, which is most of either side's time. Both share one CEGUI,
// started by the GUI manager over the engine's graphics application on a
// small GL window with the sample's GUI archive; nothing is drawn. Each
// side runs once a round.
//
// It needs an X display (Xvfb will do); without DISPLAY it skips.

#include "graphics/gui/GUIManager.h"
#include "graphics/gui/GuiAPIInterface.h"

#include <TorvaneApi/GUIEditboxes.h>

#include <benchmark/benchmark.h>

#include "bench/GuiBenchmarkScene.h"
#include "bench/BenchmarkPairs.h"

#include <CEGUI/WindowManager.h>
#include <CEGUI/widgets/MultiLineEditbox.h>

#include <cstdint>
#include <memory>
#include <string>

namespace
{

const BenchSupport::Sized<size_t> kTextBytes(100 * 1024, 4 * 1024);
const double kTarget = 1.30;
const char* const kBoxType = "TaharezLook/MultiLineEditbox";

/// At least kTextBytes of UTF-8: numbered lines of words, some with
/// umlauts. It ends with a line break, which a multi-line box keeps (it
/// adds one to a text without), so both sides read back what they set.
std::string MakeText()
{
    std::string text;
    for (int line = 0; text.size() < kTextBytes; ++line)
        text += "Zeile " + std::to_string(line) + ": gr\xc3\xbc\xc3\x9f"
                "e Gr\xc3\xb6\xc3\x9f"
                "e, the quick brown fox jumps over the lazy dog\n";
    return text;
}

/// The GUI scene with the facade and both sides' edit boxes.
class CRig : public BenchSupport::CGuiBenchmarkScene
{
public:
    // The text is made in the initializer list: GCC 12 misreads a move
    // assignment of this long string as an out-of-bounds copy at -O3 when
    // the graphics precompiled header is in use (-Warray-bounds).
    CRig() : text(MakeText())
    {
        if (!CGuiBenchmarkScene::Error().empty())
            return;
        AddFacade();
        wrapped = dynamic_cast<TorvaneApi::IGUIMultilineEditbox*>(facade->WindowAdd(kBoxType, "WrappedBox", ""));
        bare = static_cast<CEGUI::MultiLineEditbox*>(CEGUI::WindowManager::getSingleton().createWindow(kBoxType, "BareBox"));
        // The same size as the wrapper's box, so that both lay the text out alike.
        if (wrapped != nullptr)
            bare->setSize(CEGUI::USize(cegui_absdim(wrapped->GetWidth()), cegui_absdim(wrapped->GetHeight())));
        bareText = CEGUI::String(reinterpret_cast<const CEGUI::utf8*>(text.c_str()));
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
        return wrapped != nullptr ? std::string() : std::string("the facade made no multi-line edit box wrapper");
    }

    TorvaneApi::IGUIMultilineEditbox* wrapped = nullptr;
    CEGUI::MultiLineEditbox* bare = nullptr;
    const std::string text;
    CEGUI::String bareText;
};

std::unique_ptr<CRig> rig;

void WrapperText(benchmark::State& state)
{
    CRig* boxes = BenchSupport::GuiRig(rig, state);
    if (!boxes)
        return;
    TorvaneApi::IGUIMultilineEditbox* box = boxes->wrapped;
    size_t sink = 0;
    for (auto _ : state)
    {
        box->SetText(boxes->text);
        benchmark::ClobberMemory();
        sink += box->GetText().size();
    }
    benchmark::DoNotOptimize(sink);
    if (sink != boxes->text.size() * state.iterations())
        state.SkipWithError("the wrapper's box gave back another text");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * boxes->text.size()));
}

void BareText(benchmark::State& state)
{
    CRig* boxes = BenchSupport::GuiRig(rig, state);
    if (!boxes)
        return;
    CEGUI::MultiLineEditbox* box = boxes->bare;
    size_t sink = 0;
    for (auto _ : state)
    {
        box->setText(boxes->bareText);
        benchmark::ClobberMemory();
        sink += box->getText().length();
    }
    benchmark::DoNotOptimize(sink);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * boxes->text.size()));
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const BenchSupport::Pair pair = BenchSupport::OneRun(
        { "100 KB text of a multi-line edit box (set and read back)", "WrapperText", WrapperText, "BareText", BareText });
    const int result = BenchSupport::RunPairs(argc, argv, { pair }, "wrapper/bare", kTarget);
    // CEGUI and the windows go before the process's static objects do.
    rig.reset();
    return result;
}
