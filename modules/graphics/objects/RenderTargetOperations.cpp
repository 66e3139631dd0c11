/*
 * Helpers for render target code: they read frame statistics, check viewport rectangles, and
 * translate between API objects and Ogre's cameras and viewports. Callers supply the function
 * name, and for the translations also the error code, so a failure is reported as their own.
 */
#include "graphics/objects/RenderTargetOperations.h"

#include "graphics/bridge/FacadeLinks.h"
#include "graphics/objects/Camera.h"

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>

namespace Prismane
{

void ReadFrameStatistics(const Ogre::RenderTarget& target, float& lastFPS, float& averageFPS, float& bestFPS,
                         float& worstFPS)
{
    const Ogre::RenderTarget::FrameStats& stats = target.getStatistics();
    lastFPS = stats.lastFPS;
    averageFPS = stats.avgFPS;
    bestFPS = stats.bestFPS;
    worstFPS = stats.worstFPS;
}

void CheckViewportRectangle(float left, float top, float width, float height, const std::string& function)
{
    namespace Guard = Core::ValueGuard;
    // Sizes get a range of their own, with the same limits as the positions but explicit flags for
    // its ends. Each value is checked alone: left 0.75 with width 0.5 passes, although the sum is
    // 1.25.
    const Guard::SRange size{0.0, 1.0, false, true};
    Guard::CheckFinite(left, function, Guard::Between(0, 1));
    Guard::CheckFinite(top, function, Guard::Between(0, 1));
    Guard::CheckFinite(width, function, size);
    Guard::CheckFinite(height, function, size);
}

Ogre::Camera* OgreCameraOf(TorvaneApi::ICamera* camera, Core::CCoreException::ERROR_CODE code,
                           const std::string& function)
{
    // Null is a valid argument and comes back as null, so after this a failed cast can only mean a
    // camera of another kind.
    if (camera == nullptr)
        return nullptr;
    auto* own = dynamic_cast<TorvaneApi::CCamera*>(camera);
    if (own == nullptr)
        Core::ThrowApiError(code, "Not an object of the graphics module", function, Core::kGraphicsApiSource,
                            __LINE__);
    return own->GetOgreObject();
}

TorvaneApi::IViewport* FacadeViewport(IFacadeLinks* facade, Ogre::Viewport* viewport,
                                      Core::CCoreException::ERROR_CODE code, const std::string& function)
{
    if (facade == nullptr)
        Core::ThrowApiError(code, "The graphics API object has gone", function, Core::kGraphicsApiSource, __LINE__);
    // The viewport is handed on unchecked; what a null one yields is up to the facade.
    return facade->ViewportObject(viewport);
}

}
