#ifndef PRISMANE_RENDERWINDOW_H
#define PRISMANE_RENDERWINDOW_H

// The API object of a render window. The facade's window registry owns it:
// it goes when the window is removed through the facade, or with the
// facade's registry. Every operation forwards to the Ogre window.

#include "graphics/bridge/Wrapper.h"

#include <OGRE/OgreRenderWindow.h>

#include <string>

namespace TorvaneApi
{

class CRenderWindow : public CWrapper<IRenderWindow, Ogre::RenderWindow>
{
public:
    /// The API object of `window`, handed out by the facade behind `facade`.
    CRenderWindow(Ogre::RenderWindow* window, const FacadeRef& theFacade);

    /// The facade, or null once it has gone.
    IGraphicsInterface* GetParent() override { return GetFacade(); }
    /// Switches full screen at that size (each side from 1 to Limits::kMaxTextureSize).
    void SetFullscreen(bool fullScreen, unsigned int width, unsigned int height) override;
    /// Resizes the window (each side from 1 to Limits::kMaxTextureSize).
    void Resize(unsigned int width, unsigned int height) override;
    /// Takes the native window's new size and position.
    void WindowMovedOrResized() override;
    /// Moves the window.
    void Reposition(int left, int top) override;
    /// Whether the window is visible.
    bool IsVisible() override;
    /// Whether the window is active.
    bool IsActive() override;
    /// Whether the window was closed.
    bool IsClosed() override;
    /// Whether this is the renderer's primary window.
    bool IsPrimary() override;
    /// Swaps the buffers; Ogre swaps with the window's own vertical sync
    /// setting, so the argument is not used.
    void SwapBuffers(bool waitForVSync) override;
    /// Renders the window, swapping if asked.
    void Update(bool swapBuffers) override;
    /// Renders the window and swaps.
    void Update() override;
    /// Whether the window is full screen.
    bool IsFullScreen() override;
    /// Size, colour depth and screen position.
    void GetMetrics(unsigned int& width, unsigned int& height, unsigned int& colourDepth, int& left,
                    int& top) override;
    /// Width in pixels.
    unsigned int GetWidth() override;
    /// Height in pixels.
    unsigned int GetHeight() override;
    /// Colour depth in bits.
    unsigned int GetColourDepth() override;
    /// A new viewport showing the camera (none for null); Ogre's failures are E_ALREADY_EXISTS,
    /// a corner outside [0, 1] or a size outside (0, 1] E_INVALID_OPERATION.
    IViewport* AddViewport(ICamera* camera, int zOrder, float left, float top, float width, float height) override;
    /// The number of viewports.
    unsigned short GetNumViewports() override;
    /// The viewport's object (made when missing); E_ALREADY_EXISTS for an index past the last.
    IViewport* GetViewport(unsigned short index) override;
    /// Removes the viewport of that z-order, if any.
    void RemoveViewport(int zOrder) override;
    /// Removes every viewport.
    void RemoveAllViewports() override;
    /// Frames per second: last, average, best, worst.
    void GetStatistics(float& lastFPS, float& averageFPS, float& bestFPS, float& worstFPS) override;
    /// Frames per second of the last second.
    float GetLastFPS() override;
    /// Average frames per second.
    float GetAverageFPS() override;
    /// Best frames per second.
    float GetBestFPS() override;
    /// Worst frames per second.
    float GetWorstFPS() override;
    /// Shortest frame, milliseconds.
    float GetBestFrameTime() override;
    /// Longest frame, milliseconds.
    float GetWorstFrameTime() override;
    /// Starts the statistics afresh.
    void ResetStatistics() override;
    /// Sets the rendering priority.
    void SetPriority(unsigned char priority) override;
    /// The rendering priority.
    unsigned char GetPriority() override;
    /// Makes the window active or not.
    void SetActive(bool active) override;
    /// Renders the window every frame or not.
    void SetAutoUpdated(bool autoUpdated) override;
    /// Whether the window is rendered every frame.
    bool IsAutoUpdated() override;
    /// Writes the window's pixels to the file (format by extension).
    void WriteContentsToFile(std::string fileName) override;
    /// Writes the pixels to prefix + time stamp + suffix; the name used.
    std::string WriteContentsToTimestampedFile(std::string prefix, std::string suffix) override;
    /// Whether textures rendered from it need flipping.
    bool RequiresTextureFlipping() override;
    /// Triangles drawn in the last frame.
    unsigned int GetTriangleCount() override;

protected:
    /// Windows have no properties: every access is "Property not found".
    const char* PropertyOwnerClass() const override { return "TorvaneApi::CRenderWindow"; }
    const char* PropertySourceFile() const override;

private:
    /// The facade's viewport object for `viewport`; E_ALREADY_EXISTS naming `operation`
    /// when no facade is left to link it.
    IViewport* ViewportObject(Ogre::Viewport* viewport, const char* operation);
};

}

#endif
