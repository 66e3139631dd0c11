/*
 * Turns the API's window calls into calls on one Ogre render window. Most methods pass straight
 * through, but sizes, viewport rectangles and viewport indices are checked first, so a refused
 * call has not yet touched the window. Viewports take a longer path: Ogre creates or finds the
 * viewport, then the facade supplies the API object linked to it. That second step needs a living
 * facade, while the plain forwards need just the window.
 */
#include "graphics/objects/RenderWindow.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/ValueLimits.h"
#include "graphics/objects/RenderTargetOperations.h"

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreViewport.h>

namespace TorvaneApi
{

namespace
{

// Both the checks and the error translation receive this name, so a failure inside a shared helper
// still names the window method that was called.
const char* const kAddViewport = "TorvaneApi::CRenderWindow::AddViewport";
const char* const kGetViewport = "TorvaneApi::CRenderWindow::GetViewport";

/// Refuses a window size of 0 (the cameras' aspect divides by it) or above
/// what a render target can be.
void CheckWindowSize(unsigned int width, unsigned int height, const char* function)
{
    // The last argument is the lowest size accepted: 0 by 600 fails here on the width, while 1 by
    // 1 passes.
    Core::ValueGuard::CheckCount(width, Prismane::Limits::kMaxTextureSize, function, 1);
    Core::ValueGuard::CheckCount(height, Prismane::Limits::kMaxTextureSize, function, 1);
}

}

CRenderWindow::CRenderWindow(Ogre::RenderWindow* window, const FacadeRef& theFacade) : CWrapper(window, theFacade) {}

const char* CRenderWindow::PropertySourceFile() const { return Core::kGraphicsApiSource; }

IViewport* CRenderWindow::ViewportObject(Ogre::Viewport* viewport, const char* operation)
{
    // The facade link is fetched anew on each call because the facade can go before the window
    // object does; a missing one ends in the error code passed here.
    return Prismane::FacadeViewport(GetFacadeLinks(), viewport, Core::E_ALREADY_EXISTS, operation);
}

void CRenderWindow::SetFullscreen(bool fullScreen, unsigned int width, unsigned int height)
{
    // The size is checked for both values of fullScreen, so leaving full screen needs a valid size
    // as well.
    CheckWindowSize(width, height, "TorvaneApi::CRenderWindow::SetFullscreen");
    GetOgreObject()->setFullscreen(fullScreen, width, height);
}

void CRenderWindow::Resize(unsigned int width, unsigned int height)
{
    CheckWindowSize(width, height, "TorvaneApi::CRenderWindow::Resize");
    GetOgreObject()->resize(width, height);
}

void CRenderWindow::WindowMovedOrResized() { GetOgreObject()->windowMovedOrResized(); }

void CRenderWindow::Reposition(int left, int top) { GetOgreObject()->reposition(left, top); }

bool CRenderWindow::IsVisible() { return GetOgreObject()->isVisible(); }

bool CRenderWindow::IsActive() { return GetOgreObject()->isActive(); }

bool CRenderWindow::IsClosed() { return GetOgreObject()->isClosed(); }

bool CRenderWindow::IsPrimary() { return GetOgreObject()->isPrimary(); }

void CRenderWindow::SwapBuffers(bool) { GetOgreObject()->swapBuffers(); }

void CRenderWindow::Update(bool swapBuffers) { GetOgreObject()->update(swapBuffers); }

void CRenderWindow::Update() { GetOgreObject()->update(true); }

bool CRenderWindow::IsFullScreen() { return GetOgreObject()->isFullScreen(); }

void CRenderWindow::GetMetrics(unsigned int& width, unsigned int& height, unsigned int& colourDepth, int& left,
                               int& top)
{
    GetOgreObject()->getMetrics(width, height, colourDepth, left, top);
}

unsigned int CRenderWindow::GetWidth() { return GetOgreObject()->getWidth(); }

unsigned int CRenderWindow::GetHeight() { return GetOgreObject()->getHeight(); }

unsigned int CRenderWindow::GetColourDepth() { return GetOgreObject()->getColourDepth(); }

IViewport* CRenderWindow::AddViewport(ICamera* camera, int zOrder, float left, float top, float width, float height)
{
    // The rectangle and the camera are checked before Ogre is asked for anything, so a bad
    // argument leaves no new viewport behind. For example, left 0.5 with width 0.5 is accepted and
    // covers the right half, while width 0 is refused.
    Prismane::CheckViewportRectangle(left, top, width, height, kAddViewport);
    Ogre::Camera* shown = Prismane::OgreCameraOf(camera, Core::E_ALREADY_EXISTS, kAddViewport);
    return Prismane::TranslateOgreErrors(Core::E_ALREADY_EXISTS, kAddViewport, [&] {
        return ViewportObject(GetOgreObject()->addViewport(shown, zOrder, left, top, width, height), kAddViewport);
    });
}

unsigned short CRenderWindow::GetNumViewports() { return GetOgreObject()->getNumViewports(); }

// With two viewports the indices 0 and 1 pass and 2 is refused; a window without viewports refuses
// every index.
IViewport* CRenderWindow::GetViewport(unsigned short index)
{
    // Ogre asserts on an index past the last instead of refusing it.
    if (index >= GetOgreObject()->getNumViewports())
        Core::ThrowApiError(Core::E_ALREADY_EXISTS, "Viewport index out of range", kGetViewport,
                            Core::kGraphicsApiSource, __LINE__);
    return Prismane::TranslateOgreErrors(Core::E_ALREADY_EXISTS, kGetViewport, [&] {
        return ViewportObject(GetOgreObject()->getViewport(index), kGetViewport);
    });
}

// Takes the z-order given to AddViewport, not the index GetViewport takes; a viewport added with
// z-order 10 may well be at index 0.
void CRenderWindow::RemoveViewport(int zOrder) { GetOgreObject()->removeViewport(zOrder); }

void CRenderWindow::RemoveAllViewports() { GetOgreObject()->removeAllViewports(); }

void CRenderWindow::GetStatistics(float& lastFPS, float& averageFPS, float& bestFPS, float& worstFPS)
{
    Prismane::ReadFrameStatistics(*GetOgreObject(), lastFPS, averageFPS, bestFPS, worstFPS);
}

float CRenderWindow::GetLastFPS() { return GetOgreObject()->getStatistics().lastFPS; }

float CRenderWindow::GetAverageFPS() { return GetOgreObject()->getStatistics().avgFPS; }

float CRenderWindow::GetBestFPS() { return GetOgreObject()->getStatistics().bestFPS; }

float CRenderWindow::GetWorstFPS() { return GetOgreObject()->getStatistics().worstFPS; }

// Ogre counts frame times in whole milliseconds, so the float never carries a fraction.
float CRenderWindow::GetBestFrameTime() { return static_cast<float>(GetOgreObject()->getStatistics().bestFrameTime); }

float CRenderWindow::GetWorstFrameTime()
{
    return static_cast<float>(GetOgreObject()->getStatistics().worstFrameTime);
}

void CRenderWindow::ResetStatistics() { GetOgreObject()->resetStatistics(); }

void CRenderWindow::SetPriority(unsigned char priority) { GetOgreObject()->setPriority(priority); }

unsigned char CRenderWindow::GetPriority() { return GetOgreObject()->getPriority(); }

void CRenderWindow::SetActive(bool active) { GetOgreObject()->setActive(active); }

void CRenderWindow::SetAutoUpdated(bool autoUpdated) { GetOgreObject()->setAutoUpdated(autoUpdated); }

bool CRenderWindow::IsAutoUpdated() { return GetOgreObject()->isAutoUpdated(); }

void CRenderWindow::WriteContentsToFile(std::string fileName) { GetOgreObject()->writeContentsToFile(fileName); }

std::string CRenderWindow::WriteContentsToTimestampedFile(std::string prefix, std::string suffix)
{
    return GetOgreObject()->writeContentsToTimestampedFile(prefix, suffix);
}

bool CRenderWindow::RequiresTextureFlipping() { return GetOgreObject()->requiresTextureFlipping(); }

unsigned int CRenderWindow::GetTriangleCount()
{
    // Ogre's count is a size_t and is narrowed here to the API's unsigned int.
    return static_cast<unsigned int>(GetOgreObject()->getStatistics().triangleCount);
}

}
