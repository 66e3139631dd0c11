#ifndef PRISMANE_EDITORGRAPHICAPPLICATIONMANAGER_H
#define PRISMANE_EDITORGRAPHICAPPLICATIONMANAGER_H

// The graphics application of the editor: it renders into a window the
// editor owns, reads its plug-ins and media from the editor's own files,
// starts the GUI without failing on missing GUI media, makes no input
// listener, and renders a frame only when asked once the set-up finished.
// The editor pumps its own window's messages.
//
// Threads: as its base; Setup and every Update run on the graphics thread.

#include "graphics/gui/GUIGraphicApplicationManager.h"

#include <cstdint>
#include <string>

namespace Prismane
{

class CEditorGraphicApplicationManager : public CGUIGraphicApplicationManager
{
public:
    explicit CEditorGraphicApplicationManager(Core::IModule* theOwner = nullptr);
    /// Not ready any more; the window is let go before the bases delete
    /// the GUI and then Ogre.
    ~CEditorGraphicApplicationManager() override;

    /// The editor's window to render into, and its size; before Setup.
    void SetExternalWindow(std::uintptr_t handle, int width, int height);
    std::uintptr_t GetExternalWindowHandle() const { return externalWindowHandle; }
    int GetWindowWidth() const { return windowWidth; }
    int GetWindowHeight() const { return windowHeight; }
    /// True from the end of the set-up's scene building.
    bool IsReady() const { return ready; }

    /// The editor drives the frames: no loop here.
    void Go() override {}
    /// One frame inside the render critical section, then the window shown;
    /// false before the set-up finished or when a frame listener refused.
    bool Update(std::uint64_t milliseconds) override;
    /// Picks the render system, applies the render settings and creates the
    /// render window "Loomwright Renderer" inside the editor's window.
    bool Configure() override;
    /// The GUI (its media optional), the engine's scene, one first frame.
    void CreateScene() override;
    /// Only the main frame listener: the editor handles input itself.
    void CreateFrameListener() override;
    /// The archives "Resource/Core.zip" and "Resource/GUI.zip", then every
    /// active profile of "LoomwrightProfiles.ini" as folders of the group
    /// "General".
    virtual bool SetupEditorResources();

protected:
    std::string GetPluginListFile() const override { return "Loomwright.cfg"; }
    bool SetupProjectResources() override { return SetupEditorResources(); }
    /// Textures get 5 mipmaps by default.
    void PrepareResourceLoading() override;

private:
    int windowWidth;
    int windowHeight;
    std::uintptr_t externalWindowHandle;
    bool ready;
};

}

#endif
