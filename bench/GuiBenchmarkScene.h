#ifndef BENCH_GUIBENCHMARKSCENE_H
#define BENCH_GUIBENCHMARKSCENE_H

// What the GUI benchmarks share: the engine's graphics application on a
// small GL window with the sample's GUI archive, CEGUI started by the GUI
// manager with the TaharezLook scheme, and the one rig a benchmark program
// makes on first use, skipped without an X display.

#include "bench/BenchmarkApplication.h"
#include "tests/support/BuildTree.h"

#include "graphics/gui/GUIManager.h"
#include "graphics/gui/GuiAPIInterface.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace BenchSupport
{

/// The graphics application and CEGUI started over it.
class CGuiBenchmarkScene
{
public:
    CGuiBenchmarkScene()
        : application("320 x 240", "OpenGL Rendering Subsystem", false, nullptr, nullptr,
                      (TestSupport::SampleFolder() + "/Media/GUI.zip").c_str())
    {
        if (!application.Error().empty())
            return;
        gui = std::make_unique<Prismane::CGUIManager>(false, &application.Manager(), "", "TaharezLook.scheme",
                                                      "DejaVuSans-12.font", "DejaVuSans-12", "MouseArrow",
                                                      "TaharezLook", "TaharezLook.looknfeel");
        gui->Initialize();
        gui->LoadScheme("");
    }

    /// Empty when the set-up worked.
    const std::string& Error() const { return application.Error(); }

    /// Makes the GUI API object over CEGUI, for rigs that measure the wrappers.
    void AddFacade()
    {
        facade = std::make_unique<TorvaneApi::CGUIAPIInterface>(gui.get(),
                                                                application.Manager().GetRenderCriticalSection());
    }

    CBenchmarkApplication application;
    std::unique_ptr<Prismane::CGUIManager> gui;
    /// The GUI API object once AddFacade made it; it goes before the manager.
    std::unique_ptr<TorvaneApi::CGUIAPIInterface> facade;
};

/// The program's one rig (made on first use), or null after the benchmark
/// was marked skipped: without DISPLAY, or when the rig's set-up failed.
template <class Rig>
Rig* GuiRig(std::unique_ptr<Rig>& rig, benchmark::State& state)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
    {
        state.SkipWithError("DISPLAY is not set: this benchmark needs an X server (e.g. Xvfb)");
        return nullptr;
    }
    if (!rig)
        rig = std::make_unique<Rig>();
    const std::string error = rig->Error();
    if (!error.empty())
    {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    return rig.get();
}

}

#endif
