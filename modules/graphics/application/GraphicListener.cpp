/*
 * Passes frame and focus notifications on while an application is set; its frame handlers return
 * nothing, so only the window check here can refuse a frame.
 */
#include "graphics/application/GraphicListener.h"

#include "graphics/application/GraphicApplication.h"

#include <OGRE/OgreRenderWindow.h>

namespace Prismane
{

CGraphicListener::CGraphicListener(Ogre::RenderWindow* renderWindow, Ogre::Camera* ogreCamera, const std::string&)
    : application(nullptr), active(true), camera(ogreCamera), window(renderWindow), stopFlag(nullptr)
{
}

CGraphicListener::~CGraphicListener() {}

bool CGraphicListener::frameStarted(const Ogre::FrameEvent& event)
{
    // Tested before forwarding, so a closed window skips the application's frame start; a null
    // window counts as open.
    if (window && window->isClosed())
        return false;
    if (application)
        application->frameStarted(event);
    return true;
}

bool CGraphicListener::frameEnded(const Ogre::FrameEvent& event)
{
    if (application)
        application->frameEnded(event);
    return true;
}

void CGraphicListener::windowFocusChange(Ogre::RenderWindow* focused)
{
    if (application)
        application->windowFocusChange(focused);
}

// Render-system events are dropped unless a derived listener overrides this.
void CGraphicListener::eventOccurred(const Ogre::String&, const Ogre::NameValuePairList*) {}

}
