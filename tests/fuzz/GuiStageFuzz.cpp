// The project's GUI file (gui.xml) through its stage, as a project load runs
// it: the GUI facade over CEGUI with the sample's TaharezLook scheme on a
// small GL window (an X display: Xvfb in the suite), made once per process.
// Between inputs every window goes and the folder is cleared, so one input
// never changes what the next does.

#include "tests/fuzz/FuzzGraphicsApplication.h"
#include "tests/fuzz/FuzzTempFolder.h"

#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "graphics/gui/GUIManager.h"
#include "graphics/gui/GuiAPIInterface.h"

#include <cstdint>
#include <memory>
#include <string>

namespace
{

/// The serializer with the run state of a load by path from one folder.
class CFuzzGuiRunner : public Vaultane::CFileSystemDatabaseSerializerInterface
{
public:
    CFuzzGuiRunner(const std::string& folder, TorvaneApi::IGUIInterface& gui)
    {
        loading = true;
        mode = Vaultane::SM_BY_PATH;
        paths.projectGui = folder;
        modules.gui = &gui;
    }
};

/// The graphics application, the GUI over it and its facade, as the
/// engine's start sets them up from the sample's Bin folder.
class CFuzzGui
{
public:
    CFuzzGui() : application("GuiStageFuzz"), folder("gui")
    {
        gui = std::make_unique<Prismane::CGUIManager>(true, &application.Get(), "", "TaharezLook.scheme",
                                                      "DejaVuSans-12.font", "DejaVuSans-12", "MouseArrow",
                                                      "TaharezLook", "TaharezLook.looknfeel");
        gui->Initialize();
        gui->LoadScheme("");
        gui->SetDefaultMouseCursor("", "");
        gui->CreateAndSetDefaultFont("", "");
        facade = std::make_unique<TorvaneApi::CGUIAPIInterface>(gui.get(),
                                                                application.Get().GetRenderCriticalSection());
        runner = std::make_unique<CFuzzGuiRunner>(folder.Path(), *facade);
    }

    /// Runs the stage over `size` bytes at `data`, then removes every window.
    void Run(const std::uint8_t* data, std::size_t size)
    {
        folder.Write("gui.xml", data, size);
        runner->SerializeGUIResources();
        facade->WindowRemoveAll();
        folder.Clear();
    }

private:
    FuzzSupport::CFuzzGraphicsApplication application;
    FuzzSupport::CFuzzTempFolder folder;
    std::unique_ptr<Prismane::CGUIManager> gui;
    std::unique_ptr<TorvaneApi::CGUIAPIInterface> facade;
    std::unique_ptr<CFuzzGuiRunner> runner;
};

}

#if defined(TORVANE_LIBFUZZER)
// CEGUI's Ogre renderer keeps a copy of the pixels of each texture it
// loads from memory (a font's glyphs, made on their first use) and never
// frees it: that one leak is CEGUI's, any other one is reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:CEGUI::OgreTexture::loadFromMemory\n"; }
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Made on first use and kept for the process: Ogre's root and CEGUI's
    // system are one per process.
    static CFuzzGui* const gui = new CFuzzGui();
    gui->Run(data, size);
    return 0;
}
