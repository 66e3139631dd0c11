#include "graphics/application/GraphicListenerManager.h"

#include "graphics/input/ControlGraphicListener.h"

#include "graphics/application/GraphicApplication.h"

#include <Core/CoreException.h>

#include <OGRE/OgreRoot.h>

#include <vector>

namespace Prismane
{

CGraphicListenerManager::CGraphicListenerManager() : parent(nullptr), plainListenersMade(0) {}

CGraphicListenerManager::~CGraphicListenerManager()
{
    callbacks.Clear();
    Release();
}

CGraphicListener* CGraphicListenerManager::AddListener(const std::string& name, CGraphicListener* listener)
{
    if (!AddInstance(name, listener))
        return nullptr;
    listener->SetApplication(parent);
    return listener;
}

CGraphicListener* CGraphicListenerManager::AddListener(const std::string& name, GRAPHIC_LISTENER_TYPE type,
                                                       Ogre::RenderWindow* window, Ogre::Camera* camera, bool, bool)
{
    CGraphicListener* listener = nullptr;
    if (type == GLT_PLAIN && plainListenersMade == 0)
        listener = new CGraphicListener(window, camera, "Default/GraphicStatisticsOverlay");
    else if (type == GLT_CONTROL)
        listener = new CControlGraphicListener(window, camera, "", false, false, false);
    if (listener == nullptr)
        return nullptr;
    if (GetInstance(name) != nullptr || !AddListener(name, listener))
    {
        delete listener;
        return nullptr;
    }
    if (type == GLT_PLAIN)
        ++plainListenersMade;
    return listener;
}

bool CGraphicListenerManager::RemoveListener(const std::string& name)
{
    // Ogre keeps plain pointers to the listener wherever its creator hooked
    // it in; every hook goes before the listener is deleted, or the next
    // frame, render-system event or window message would reach freed memory.
    CGraphicListener* listener = GetInstance(name);
    if (listener && parent && parent->GetRoot())
    {
        parent->GetRoot()->removeFrameListener(listener);
        if (Ogre::RenderSystem* renderSystem = parent->GetRoot()->getRenderSystem())
            renderSystem->removeListener(listener);
    }
    if (listener && listener->GetWindow())
        OgreBites::WindowEventUtilities::removeWindowEventListener(listener->GetWindow(), listener);
    return RemoveInstance(name);
}

namespace
{

[[noreturn]] void RefuseCallback()
{
    throw Core::CCoreException(Core::E_ALREADY_EXISTS, "A callback with the supplied id already in the list",
                               "CGraphicListenerManager::AddCallback", "GraphicListenerManager", __LINE__);
}

}

void CGraphicListenerManager::AddCallback(int id, Core::ICallback* callback)
{
    if (callback == nullptr)
        RefuseCallback();
    callbacks.AddInstance(id, callback);
}

void CGraphicListenerManager::AddNewCallback(int id, Core::ICallback* callback)
{
    if (HasCallback(id))
        RefuseCallback();
    AddCallback(id, callback);
}

void CGraphicListenerManager::RemoveCallback(int id)
{
    if (!callbacks.ClearInstance(id))
        throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "A callback with the supplied id doesnt exist in the list",
                                   "CGraphicListenerManager::RemoveCallback", "GraphicListenerManager", __LINE__);
}

// A callback may add or remove callbacks (itself included) while the run is
// under way. The run therefore walks the ids registered when it started and
// looks each one up again: a callback removed meanwhile is not called (its
// owner may already have deleted it), the next one is not skipped, and one
// added meanwhile first runs in the next frame.
std::vector<int> CGraphicListenerManager::CallbackIds()
{
    std::vector<int> ids;
    const int count = callbacks.GetSize();
    ids.reserve(count);
    for (int i = 0; i < count; ++i)
        ids.push_back(i == 0 ? callbacks.GetFirstInstanceKey() : callbacks.GetNextInstanceKey());
    return ids;
}

void CGraphicListenerManager::RunPreCallbacks(void* data)
{
    for (int id : CallbackIds())
        if (Core::ICallback* callback = callbacks.GetInstance(id))
            callback->CallPre(data);
}

void CGraphicListenerManager::RunPostCallbacks(void* data)
{
    for (int id : CallbackIds())
        if (Core::ICallback* callback = callbacks.GetInstance(id))
            callback->CallPost(data);
}

void CGraphicListenerManager::Release()
{
    Core::CCollection<std::string, CGraphicListener>::Release();
}

}
