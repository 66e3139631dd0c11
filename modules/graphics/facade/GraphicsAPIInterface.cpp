#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/facade/MeshTriangleCache.h"
#include "graphics/facade/ResourceRemovalWatch.h"

#include "graphics/application/GraphicApplicationManager.h"

#include <Core/CoreException.h>
#include <Core/os/CriticalSection.h>

#include <OGRE/OgreImage.h>
#include <OGRE/OgreSceneManager.h>

#include <thread>

namespace TorvaneApi
{

CGraphicsAPIInterface::CGraphicsAPIInterface(Prismane::CGraphicApplicationManager* theManager,
                                             Core::Os::CCriticalSection* theContext)
    : manager(theManager),
      context(theContext),
      facadeRef(std::make_shared<CFacadeCell>(this, this))
{
    SetName("GraphicModule");
    triangleCache = std::make_unique<Prismane::CMeshTriangleCache>();
    resourceWatch = std::make_unique<Prismane::CResourceRemovalWatch>(*this);
    WatchResources();
}

CGraphicsAPIInterface::~CGraphicsAPIInterface()
{
    // API objects whose Ogre objects are still there stop naming this one.
    facadeRef->Clear();
    // The root may have gone first, taking the resource managers along.
    if (watchedGroups != nullptr && watchedGroups == Ogre::ResourceGroupManager::getSingletonPtr())
        watchedGroups->removeResourceGroupListener(resourceWatch.get());
    images.Release();
}

void CGraphicsAPIInterface::Detach()
{
    context.SwitchToOwn([this] {
        manager = nullptr;
        ReleaseOgreLinks();
    });
}

void CGraphicsAPIInterface::ReleaseOgreLinks()
{
    if (watchedGroups != nullptr && watchedGroups == Ogre::ResourceGroupManager::getSingletonPtr())
        watchedGroups->removeResourceGroupListener(resourceWatch.get());
    watchedGroups = nullptr;
    // Not even a weak reference may stay: the control blocks of objects a
    // plug-in made (GL buffers, textures) run the plug-in's code, which goes
    // with the root.
    sideLinks = std::make_unique<Prismane::CApiSideLinks>();
    renderWindows = std::make_unique<CRenderWindowRegistry>();
    overlayHandles.clear();
    triangleCache = std::make_unique<Prismane::CMeshTriangleCache>();
}

void CGraphicsAPIInterface::EnterContext()
{
    context.Enter();
    // A thread other than the graphics thread may create GPU resources in
    // here: it needs a GL context of its own.
    try
    {
        if (manager != nullptr)
            manager->AdmitCallingThread();
    }
    catch (...)
    {
        LeaveContext();
        throw;
    }
}

void CGraphicsAPIInterface::LeaveContext()
{
    context.Leave();
}

Prismane::CGraphicApplicationManager& CGraphicsAPIInterface::Manager(const char* operation) const
{
    if (manager == nullptr)
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "The graphics are not set up", operation, __LINE__);
    return *manager;
}

Ogre::SceneManager& CGraphicsAPIInterface::Scene(const char* operation) const
{
    Ogre::SceneManager* scene = Manager(operation).GetSceneManager();
    if (scene == nullptr)
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "The graphics are not set up", operation, __LINE__);
    return *scene;
}

// The frame callbacks change only inside the context: the frame that walks
// them holds it, so a removal from another thread waits for that frame to
// end, and one from inside a callback is safe in the walk itself.
void CGraphicsAPIInterface::FrameCallbackAdd(int id, Core::ICallback* callback)
{
    CHeldGraphicsContext held(this);
    Manager("FrameCallbackAdd").GetListenersManager().AddNewCallback(id, callback);
}

void CGraphicsAPIInterface::FrameCallbackRemove(int id)
{
    CHeldGraphicsContext held(this);
    Manager("FrameCallbackRemove").GetListenersManager().RemoveCallback(id);
}

}
