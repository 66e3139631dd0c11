#ifndef PRISMANE_THREADADMISSION_H
#define PRISMANE_THREADADMISSION_H

// GL contexts are bound to one thread. The graphics thread owns the
// window's; any other thread that creates or loads GPU resources (a script
// making a texture, a scene stage loading meshes) needs one of its own that
// shares the window's resources. The render system makes such a context for
// the calling thread when asked (`registerThread`); this keeps track of the
// threads that asked, so each asks once per render system.

#include <memory>
#include <thread>

namespace Ogre
{
class RenderSystem;
}

namespace Prismane
{

class CThreadAdmission
{
public:
    /// Threads are admitted to the render system from here on; the graphics
    /// thread needs no admission. A new Open starts afresh (threads admitted
    /// before are asked again).
    void Open(Ogre::RenderSystem* renderSystem, std::thread::id graphicsThread);
    /// No more admissions (the render system is going).
    void Close();

    /// Gives the calling thread a context of its own on its first call after
    /// Open; nothing on the graphics thread, before Open or after Close.
    /// Call inside the render section: the render system is not
    /// thread-safe. Ogre's failure passes unchanged.
    void AdmitCallingThread()
    {
        // Every entry to the render section asks: the common answers are quick.
        if (renderSystem != nullptr && std::this_thread::get_id() != graphicsThread)
            AdmitOtherThread();
    }

private:
    /// AdmitCallingThread for a thread other than the graphics thread.
    void AdmitOtherThread();

    Ogre::RenderSystem* renderSystem = nullptr;
    std::thread::id graphicsThread;
    /// Stands for this opening in the threads admitted under it.
    std::shared_ptr<int> token;
};

}

#endif
