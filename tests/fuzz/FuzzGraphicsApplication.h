#ifndef TESTS_FUZZ_FUZZGRAPHICSAPPLICATION_H
#define TESTS_FUZZ_FUZZGRAPHICSAPPLICATION_H

// The graphics application of a windowed fuzz target: a small GL window
// (an X display: Xvfb in the suite) set up as the engine's start sets it up
// from the sample's Bin folder, with its plug-ins and media. Ogre's root is
// one per process, so a target makes this once and keeps it.

#include "tests/support/BuildTree.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"

#include "graphics/application/GraphicApplicationManager.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace FuzzSupport
{

class CFuzzGraphicsApplication
{
public:
    /// Sets the application up; a failed set-up aborts the target, naming
    /// `target` and the application's log.
    explicit CFuzzGraphicsApplication(const char* target)
    {
        TestSupport::CWorkingFolder inBin(TestSupport::SampleFolder() + "/Bin");
        application = std::make_unique<Prismane::CGraphicApplicationManager>();
        application->SetLog(&log);
        application->SetResolution("320 x 240");
        application->SetDriver("OpenGL Rendering Subsystem");
        if (!application->Setup())
        {
            std::fprintf(stderr, "%s: the graphics set-up failed:\n%s", target, log.Text().c_str());
            std::abort();
        }
    }
    CFuzzGraphicsApplication(const CFuzzGraphicsApplication&) = delete;
    CFuzzGraphicsApplication& operator=(const CFuzzGraphicsApplication&) = delete;

    /// The application, set up.
    Prismane::CGraphicApplicationManager& Get() const { return *application; }

private:
    TestSupport::CMemoryLog log;
    std::unique_ptr<Prismane::CGraphicApplicationManager> application;
};

}

#if defined(TORVANE_LIBFUZZER)
// Ogre's image codec frees with delete[] the pixels stb_image took with
// malloc (every image, map and font loads through it): a mismatch inside
// that library, which AddressSanitizer would report at the first image.
// Every other check stays on. Each windowed fuzz program includes this
// header from its one source file; a sanitized ordinary build has its own.
extern "C" const char* __asan_default_options() { return "alloc_dealloc_mismatch=0"; }
#endif

#endif
