#ifndef PRISMANE_GRAPHICLISTENERMANAGER_H
#define PRISMANE_GRAPHICLISTENERMANAGER_H

#include <Core/Callback.h>
#include <Core/Collection.h>

#include <string>
#include <vector>

#include "graphics/application/GraphicListener.h"

namespace Ogre
{
class Camera;
class RenderWindow;
}

namespace Prismane
{

class CGraphicApplication;

/// Kinds of listener AddListener can make.
enum GRAPHIC_LISTENER_TYPE
{
    GLT_PLAIN = 1,  ///< CGraphicListener
    GLT_CONTROL = 2 ///< the camera-control listener of the input layer
};

/// The module's frame listeners by name (they belong to the registry), and
/// the numbered callbacks other modules install to run code before and after
/// every frame (they stay their owners').
///
/// No lock of its own: everything runs on the graphics thread inside the
/// render critical section, and callbacks from other modules are added and
/// removed while they hold that section (the graphics API object does so).
class CGraphicListenerManager : public Core::CCollection<std::string, CGraphicListener>
{
public:
    CGraphicListenerManager();
    /// Forgets the callbacks without deleting them, then deletes the listeners.
    ~CGraphicListenerManager() override;

    void SetParentApplication(CGraphicApplication* application) { parent = application; }
    CGraphicApplication* GetParentApplication() const { return parent; }

    /// Registers the listener under the name and gives it the parent
    /// application. Null only for a null listener. A taken name keeps its
    /// first listener; the new one is answered all the same but not kept.
    CGraphicListener* AddListener(const std::string& name, CGraphicListener* listener);
    /// Makes and registers a listener of the type: only one plain listener
    /// is ever made by one manager (the render loop's main listener); the
    /// control type is the camera-control listener, with every device
    /// polled (its input opens once InitializeInput runs). Null for another
    /// type or a taken name. The flags are unused.
    CGraphicListener* AddListener(const std::string& name, GRAPHIC_LISTENER_TYPE type, Ogre::RenderWindow* window,
                                  Ogre::Camera* camera, bool flag1 = false, bool flag2 = false);
    /// Unhooks the listener from the root's frame listeners, the render
    /// system's listeners and the window's event listeners, then deletes it;
    /// false when no listener has that name.
    bool RemoveListener(const std::string& name);

    /// Registers the callback under the id; an id already taken keeps its
    /// first callback. A null callback raises E_ALREADY_EXISTS.
    void AddCallback(int id, Core::ICallback* callback);
    /// As AddCallback, but an id already taken raises E_ALREADY_EXISTS too, so the
    /// caller learns that its callback will never run.
    void AddNewCallback(int id, Core::ICallback* callback);
    /// True when a callback is registered under the id.
    bool HasCallback(int id) { return callbacks.GetInstance(id) != nullptr; }
    /// Takes the callback out without deleting it; an unknown id raises E_ITEM_NOT_FOUND.
    void RemoveCallback(int id);
    /// CallPre / CallPost of every callback in ascending id order. Callbacks
    /// may add and remove callbacks meanwhile (see the definition).
    void RunPreCallbacks(void* data);
    void RunPostCallbacks(void* data);

    /// Deletes every listener and empties the registry.
    void Release() override;

private:
    /// The ids registered now, ascending.
    std::vector<int> CallbackIds();

    CGraphicApplication* parent;
    Core::CCollection<int, Core::ICallback> callbacks;
    int plainListenersMade;
};

}

#endif
