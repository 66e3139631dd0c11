#ifndef PRISMANE_RENDERTARGETOPERATIONS_H
#define PRISMANE_RENDERTARGETOPERATIONS_H

// What the API objects of every render target (windows, render textures,
// multiple render targets) do alike: read the frame statistics, check a new
// viewport's place and hand out the facade's viewport objects.

#include <TorvaneApi/Graphics.h>

#include <Core/CoreException.h>

#include <OGRE/OgreRenderTarget.h>

#include <string>

namespace Prismane
{

class IFacadeLinks;

/// The target's frames per second: last, average, best, worst.
void ReadFrameStatistics(const Ogre::RenderTarget& target, float& lastFPS, float& averageFPS, float& bestFPS,
                         float& worstFPS);

/// Refuses a viewport's place outside its target, naming `function`: a
/// corner from 0 to 1, a width and height above 0 (its camera's aspect
/// divides by them) up to 1.
void CheckViewportRectangle(float left, float top, float width, float height, const std::string& function);

/// The camera behind an API camera of this module, null for null; error
/// `code` naming `function` for a camera of another module.
Ogre::Camera* OgreCameraOf(TorvaneApi::ICamera* camera, Core::CCoreException::ERROR_CODE code,
                           const std::string& function);

/// The facade's object for `viewport` (made when missing); error `code`
/// naming `function` when no facade is left to link it (null).
TorvaneApi::IViewport* FacadeViewport(IFacadeLinks* facade, Ogre::Viewport* viewport,
                                      Core::CCoreException::ERROR_CODE code, const std::string& function);

}

#endif
