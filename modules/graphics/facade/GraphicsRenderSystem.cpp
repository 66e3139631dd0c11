// The facade's render system and render queue rows. None of these objects
// carries a link of its own: the side table links them, under a weak
// reference that lasts as long as the facade.

#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/objects/RenderQueue.h"
#include "graphics/objects/RenderSystem.h"

#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>

namespace TorvaneApi
{

namespace
{

/// The root; E_ITEM_NOT_FOUND naming the operation before there is one.
Ogre::Root& Root(const char* operation)
{
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    if (root == nullptr)
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "The graphics are not set up", operation, __LINE__);
    return *root;
}

}

IRenderSystem* CGraphicsAPIInterface::LinkedRenderSystem(Ogre::RenderSystem* system)
{
    return sideLinks->FindOrLink<CRenderSystem>(system, renderBackEndAlive, facadeRef, renderBackEndAlive);
}

IRenderQueue* CGraphicsAPIInterface::GetRenderQueue()
{
    return Guarded(Core::E_INVALID_OPERATION, "GetRenderQueue", [this]() -> IRenderQueue* {
        Ogre::RenderQueue* queue = Scene("GetRenderQueue").getRenderQueue();
        return sideLinks->FindOrLink<CRenderQueue>(queue, renderBackEndAlive, facadeRef,
                                                  renderBackEndAlive);
    });
}

IRenderSystem* CGraphicsAPIInterface::RenderSystemGet()
{
    return Guarded(Core::E_INVALID_OPERATION, "RenderSystemGet",
                   [this] { return LinkedRenderSystem(Root("RenderSystemGet").getRenderSystem()); });
}

std::vector<IRenderSystem*> CGraphicsAPIInterface::RenderSystemGetAll()
{
    CHeldGraphicsContext held(this);
    std::vector<IRenderSystem*> systems;
    for (Ogre::RenderSystem* system : Root("RenderSystemGetAll").getAvailableRenderers())
        systems.push_back(LinkedRenderSystem(system));
    return systems;
}

}
