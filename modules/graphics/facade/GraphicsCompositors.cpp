// The facade's compositor rows over Ogre's compositor manager: chains of
// compositors on viewports, and the compositors themselves as resources.

#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/objects/Compositor.h"
#include "graphics/objects/Viewport.h"

#include "graphics/application/GraphicApplicationManager.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreCompositorManager.h>
#include <OGRE/OgreSceneManager.h>

namespace TorvaneApi
{

namespace
{

/// The compositor manager; Ogre's root makes it.
Ogre::CompositorManager& Compositors(const char* operation)
{
    return Prismane::OgreManager<Ogre::CompositorManager>(operation);
}

/// The Ogre viewport of an API viewport; E_ITEM_NOT_FOUND for null or another object.
Ogre::Viewport* OgreViewport(IViewport* viewport, const char* operation)
{
    return Prismane::OgreObjectOf<CViewport>(viewport, operation);
}

}

// A null viewport stands for the one the main camera was last drawn to. Position is the index in
// the viewport's chain: 0 puts the compositor first, and -1 is Ogre's value for the end. Ogre adds
// the compositor disabled, so CompositorEnable has to follow before it shows.
void CGraphicsAPIInterface::CompositorAdd(IViewport* viewport, std::string compositor, short position)
{
    const char* operation = "CompositorAdd";
    // The two refusals thrown below carry the same code, E_ALREADY_EXISTS; the message tells them
    // apart.
    Guarded(Core::E_ALREADY_EXISTS, operation, [&] {
        Ogre::Viewport* target = nullptr;
        if (viewport != nullptr)
        {
            target = OgreViewport(viewport, operation);
        }
        else
        {
            // The camera the application draws through, else the scene's
            // start-up camera; Ogre keeps the viewport it was drawn to last.
            Ogre::Camera* camera = Manager(operation).GetCamera();
            Ogre::SceneManager& scene = Scene(operation);
            // hasCamera is asked first because getCamera throws on an unknown name, which would
            // hide the clearer message below.
            if (camera == nullptr && scene.hasCamera("MainCamera"))
                camera = scene.getCamera("MainCamera");
            target = camera != nullptr ? camera->getViewport() : nullptr;
            if (target == nullptr)
                Prismane::ThrowFacadeError(Core::E_ALREADY_EXISTS,
                                           "The main camera has not been rendered to a viewport yet", operation,
                                           __LINE__);
        }
        // Ogre answers null rather than throwing when the compositor is unknown or has no
        // technique the hardware supports.
        if (Compositors(operation).addCompositor(target, compositor, position) == nullptr)
            Prismane::ThrowFacadeError(Core::E_ALREADY_EXISTS, "Compositor " + compositor + " cannot be added",
                                       operation, __LINE__);
    });
}

void CGraphicsAPIInterface::CompositorRemove(IViewport* viewport, std::string compositor)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "CompositorRemove", [&] {
        // Null has no default meaning here, unlike in CompositorAdd: the viewport must be named.
        Compositors("CompositorRemove").removeCompositor(OgreViewport(viewport, "CompositorRemove"), compositor);
    });
}

bool CGraphicsAPIInterface::CompositorHasChain(IViewport* viewport)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "CompositorHasChain", [&] {
        return Compositors("CompositorHasChain").hasCompositorChain(OgreViewport(viewport, "CompositorHasChain"));
    });
}

void CGraphicsAPIInterface::CompositorRemoveChain(IViewport* viewport)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "CompositorRemoveChain", [&] {
        // Drops the viewport's whole chain; the compositors stay loaded as resources and can be
        // added again.
        Compositors("CompositorRemoveChain").removeCompositorChain(OgreViewport(viewport, "CompositorRemoveChain"));
    });
}

void CGraphicsAPIInterface::CompositorEnable(IViewport* viewport, std::string compositor, bool enable)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "CompositorEnable", [&] {
        Compositors("CompositorEnable")
            .setCompositorEnabled(OgreViewport(viewport, "CompositorEnable"), compositor, enable);
    });
}

void CGraphicsAPIInterface::CompositorRemoveAll()
{
    Guarded(Core::E_ITEM_NOT_FOUND, "CompositorRemoveAll", [&] {
        // The side links are found by the resource's address, so they are forgotten while the
        // resources are still alive. After removeAll those addresses could be dead or reused, and
        // a stale link could then answer for a new compositor.
        Ogre::CompositorManager& compositors = Compositors("CompositorRemoveAll");
        auto all = compositors.getResourceIterator();
        while (all.hasMoreElements())
            sideLinks->Forget(all.getNext().get());
        compositors.removeAll();
    });
}

std::vector<ICompositor*> CGraphicsAPIInterface::CompositorGetAll()
{
    // Lists the compositor resources Ogre knows, whether or not a viewport uses them. A compositor
    // without an API object gets one here, held in the side links.
    CHeldGraphicsContext held(this);
    std::vector<ICompositor*> list;
    auto all = Compositors("CompositorGetAll").getResourceIterator();
    while (all.hasMoreElements())
        list.push_back(sideLinks->FindOrMake<CCompositor>(
            Ogre::static_pointer_cast<Ogre::Compositor>(all.getNext()), facadeRef));
    return list;
}

}
