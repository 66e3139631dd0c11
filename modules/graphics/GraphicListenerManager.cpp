/*
 * Keeps graphic listeners by name and callbacks by integer id. A listener enters through the first
 * AddListener, which puts it in the inherited collection and hands it the parent application; the
 * other overload builds a plain listener and then takes the same path. RunPreCallbacks and
 * RunPostCallbacks walk the callbacks and pass them the caller's data.
 */
#include "GraphicListenerManager.h"

#include "GraphicApplication.h"

#include <Core/CoreException.h>

#include <OGRE/OgreRoot.h>

CGraphicListenerManager::CGraphicListenerManager() : parent(nullptr), plainListenersMade(0) {}

CGraphicListenerManager::~CGraphicListenerManager()
{
    callbacks.Clear();
    Release();
}

CGraphicListener* CGraphicListenerManager::AddListener(const std::string& name, CGraphicListener* listener)
{
    // Insertion comes first: a refused listener gets no application and stays with the caller.
    if (!AddInstance(name, listener))
        return nullptr;
    listener->SetApplication(parent);
    return listener;
}

CGraphicListener* CGraphicListenerManager::AddListener(const std::string& name, GRAPHIC_LISTENER_TYPE type,
                                                       Ogre::RenderWindow* window, Ogre::Camera* camera, bool, bool)
{
    // The count rises on success and RemoveListener does not lower it, so removing the plain
    // listener does not make room for another.
    if (type != GLT_PLAIN || plainListenersMade != 0)
        return nullptr;
    CGraphicListener* listener = new CGraphicListener(window, camera, "Default/GraphicStatisticsOverlay");
    // A taken name or a refused insertion leaves the new listener outside the collection, so it is
    // deleted here.
    if (GetInstance(name) != nullptr || !AddListener(name, listener))
    {
        delete listener;
        return nullptr;
    }
    ++plainListenersMade;
    return listener;
}

bool CGraphicListenerManager::RemoveListener(const std::string& name)
{
    CGraphicListener* listener = GetInstance(name);
    // Ogre's root must let go of the listener before the collection does, or it could go on
    // calling one already dropped.
    if (listener && parent && parent->GetRoot())
        parent->GetRoot()->removeFrameListener(listener);
    return RemoveInstance(name);
}

void CGraphicListenerManager::AddCallback(int id, Core::ICallback* callback)
{
    if (callback == nullptr)
        throw Core::CCoreException(Core::E_ALREADY_EXISTS, "A callback with the supplied id already in the list",
                                   "CGraphicListenerManager::AddCallback", "GraphicListenerManager", __LINE__);
    callbacks.AddInstance(id, callback);
}

void CGraphicListenerManager::RemoveCallback(int id)
{
    if (!callbacks.ClearInstance(id))
        throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "A callback with the supplied id doesnt exist in the list",
                                   "CGraphicListenerManager::RemoveCallback", "GraphicListenerManager", __LINE__);
}

void CGraphicListenerManager::RunPreCallbacks(void* data)
{
    for (Core::ICallback* callback = callbacks.GetFirstInstance(); callback; callback = callbacks.GetNextInstance())
        callback->CallPre(data);
}

void CGraphicListenerManager::RunPostCallbacks(void* data)
{
    for (Core::ICallback* callback = callbacks.GetFirstInstance(); callback; callback = callbacks.GetNextInstance())
        callback->CallPost(data);
}

void CGraphicListenerManager::Release()
{
    // The base is named in full because a plain Release() here would call itself without end.
    Core::CCollection<std::string, CGraphicListener>::Release();
}
