#ifndef PRISMANE_VIEWPORT_H
#define PRISMANE_VIEWPORT_H

// The API object of a viewport: the part of a render target a camera is
// drawn into. Viewports have no name, so this object does not build on
// CWrapper; it holds the viewport and the facade's cell only.

#include "Wrapper.h"

#include <OGRE/OgreViewport.h>

namespace TorvaneApi
{

class CViewport : public IViewport
{
public:
    /// The API object of `viewport`, handed out by the facade behind `facade`.
    CViewport(Ogre::Viewport* viewport, const FacadeRef& facade);

    /// The wrapped viewport.
    Ogre::Viewport* GetOgreObject() const { return viewport; }
    /// The facade this object belongs to, or null.
    IGraphicsInterface* GetFacade() const { return facade ? facade->Get() : nullptr; }

    /// The viewport's link calls this when the viewport goes.
    void ReleaseApiObject() override { delete this; }

private:
    Ogre::Viewport* viewport;
    FacadeRef facade;
};

}

#endif
