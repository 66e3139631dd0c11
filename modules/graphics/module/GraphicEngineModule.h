#ifndef PRISMANE_GRAPHICENGINEMODULE_H
#define PRISMANE_GRAPHICENGINEMODULE_H

// The module object of the graphics module library: reads the "graphics"
// section of main.ini, runs the graphics application and its CEGUI GUI on
// the module's own thread, publishes the graphics, input and GUI API objects
// and turns the engine's start and stop events into Ogre's time factor.
//
// Threads: Ogre's GL context belongs to the thread that opens the window,
// so the set-up, every frame and the end of the application all run on the
// module's thread. InitializeData starts that thread early and waits for the
// set-up's result, so that a failed set-up still fails the start-up.
//
// X: InitializeData calls XInitThreads before anything in the process
// touches X, then installs the module's X error handlers (process-wide). An
// X error is logged and fails a set-up it happens in; a lost connection to
// the X server is logged and ends the process at once with exit code 1
// (Xlib allows no return from it, and nothing that could touch the dead
// connection, such as static destructors, runs).

#include "graphics/application/GraphicApplicationOwner.h"
#include "graphics/config/GraphicsSettings.h"

#include <Core/Collection.h>
#include <Core/ThreadedChildModule.h>
#include <Core/os/CriticalSection.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace TorvaneApi
{
class CGraphicsAPIInterface;
class CGUIAPIInterface;
class CInputApiInterface;
class IPhysicsInterface;
}

namespace Prismane
{

class CGraphicApplicationManager;
class CGUIManager;

class CGraphicEngineModule : public Core::CThreadedChildModule, public IGraphicApplicationOwner
{
public:
    CGraphicEngineModule();
    ~CGraphicEngineModule() override;

    CGraphicEngineModule(const CGraphicEngineModule&) = delete;
    CGraphicEngineModule& operator=(const CGraphicEngineModule&) = delete;

    /// Reads the section through the settings object, makes the application
    /// manager of the variant "Program" names and starts the graphics
    /// thread; the engine's is set up and starts the GUI there, the
    /// editor's waits for SetupEditor. 0 on success; 1, with an Error line,
    /// when "Program" names no variant this library builds, the set-up fails
    /// or the GUI cannot start.
    int InitializeData(Core::CIniPairs* values) override;
    /// One tick of the graphics thread: the set-up on the first tick, a
    /// frame (after CEGUI's time pulse) on every later one, and after a
    /// frame that rendered the physics worlds' synchronisation, when the
    /// physics module is there. A failed frame stops rendering for good (the
    /// manager posts the quit event once).
    int UpdateModule(int64_t elapsedMilliseconds) override;
    /// Ogre's controller time stops; ResumeModule starts it again.
    int PauseModule() override;
    int ResumeModule() override;
    /// Clears the scene (cameras stay) on the graphics thread.
    int ResetModule() override;
    /// Loads only: a scene load (0x2 with 0x40 or 0x80) clears the scene and
    /// shows the loading screen, a project load (0x1) clears the project the
    /// same way; both can apply, scene first. Runs on the graphics thread.
    int PreSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;
    int Serialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;
    /// Loads only: the loading screen goes once per case PreSerialize took.
    int PostSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;
    int RegisterLogHandler(Core::ILog* newLog) override;
    /// Deletes the manager (when the graphics thread has not done so) and
    /// the module object.
    int EndModule() override;
    /// Publishes the graphics API object (version 1.0), the input API
    /// object (1.001) and, when the application runs the GUI, the GUI API
    /// object (1.00001).
    int CreateInterfaces() override;
    /// Withdraws the API objects and forgets the physics interface.
    int DestroyInterfaces() override;
    /// Keeps the physics module's API object ("PhysicModule", 1.0), or null
    /// when that module or that version is missing.
    int RegisterAditionalInterfaces(Core::CInterfaceCollectionsByModule* interfaces) override;
    int GetRunningMethod() override { return 130; }

    /// Adds the collections "Input" ("Multi input") and "Graphics" ("Scene
    /// manager") to the module's debug information.
    int CreateDebugInformationInterface() override;
    /// Refreshes those values once the manager is initialized, when the
    /// module's debug information is in use.
    int UpdateDebugInformation() override;
    /// Keeps another module's debug information, when in use, under its
    /// collection name, for the debug overlay.
    int RegisterAditionalDebugInformationInterface(Core::IDebugInformation* other) override;
    /// The other modules' debug information kept for the overlay.
    Core::CCollection<std::string, Core::IDebugInformation>& GetOtherDebugInformation() { return otherDebugInformation; }

    /// Start (code 0x101 or 0x104) sets Ogre's time factor to 1 and the
    /// particle systems' speed to 1; stop (0x102 or 0x105) sets both to 0.
    /// Only the code is compared. Every event then goes to the base.
    int RaiseEvent(Core::IEvent* event) override;

    CGraphicApplicationManager* GetManager() const { return manager.get(); }
    /// The editor's entry: sets the editor variant up on the graphics thread,
    /// rendering into the editor's window of that X id and size, and waits
    /// for it. False for the engine variant, a second call, or a failed
    /// set-up. Frames render from the next tick on.
    bool SetupEditor(std::uintptr_t windowHandle, int width, int height);
    /// The same manager, for the code that knows this module only as a Core::IModule.
    CGraphicApplicationManager* GetApplicationManager() const override { return manager.get(); }
    /// The GUI manager of the application; null until the set-up started
    /// CEGUI, and again once the application is gone.
    CGUIManager* GetGUIManager() const;
    TorvaneApi::CGraphicsAPIInterface* GetGraphicsApi() const { return graphicsApi.get(); }
    /// The input API object (version 1.001), null outside CreateInterfaces..DestroyInterfaces.
    TorvaneApi::CInputApiInterface* GetInputApi() const { return inputApi.get(); }
    /// The GUI API object (version 1.00001), null outside CreateInterfaces..DestroyInterfaces
    /// and without a GUI.
    TorvaneApi::CGUIAPIInterface* GetGUIApi() const { return guiApi.get(); }
    /// The physics API object the frames synchronise, or null.
    TorvaneApi::IPhysicsInterface* GetPhysicsInterface() const { return physics.load(); }
    /// The values InitializeData read from the section, "SwapMice" included,
    /// which nothing reads further.
    const CGraphicsSettings& GetSettings() const { return settings; }

protected:
    /// The base loop, then the end of the application on this same thread.
    void ThreadMain() override;

private:
    /// Not owned: each belongs to its module.
    Core::CCollection<std::string, Core::IDebugInformation> otherDebugInformation;

    /// One Info line "Graphics - <text>" in the module's log.
    void WriteLog(const std::string& text);
    /// One Error line, without the module's prefix.
    void WriteError(const std::string& text);
    /// Reads the section's pairs into the settings.
    void ReadSettings();
    /// Paces the graphics thread's frames from the environment variable
    /// TORVANE_FRAME_MILLISECONDS, the least time between two frames
    /// (1 to 1000; absent or 0: every loop, as fast as the GPU draws). The
    /// test suite sets it: on a machine drawing with the CPU, frames drawn
    /// as fast as possible take most of the suite's CPU and show nothing a
    /// test waits on any sooner.
    void ReadFramePacing();
    /// Logs what was read, then hands the settings to the manager, the
    /// control manager, the window title and the module's debug switch.
    void ApplySettings();
    /// Runs the engine's set-up on the graphics thread and hands
    /// InitializeData the result.
    void SetupOnThisThread();
    /// The manager's Setup, shared by the engine and the editor: false, with
    /// an Error line, when it fails, throws, or the X server reports an
    /// error meanwhile.
    bool RunManagerSetup();
    /// True when the section names the scheme, font and cursor the GUI
    /// starts with; otherwise false, with an Error line naming the missing
    /// keys.
    bool HasGUIKeys();
    /// After the set-up started CEGUI: loads the configured layout, when one
    /// is set. False, with an Error line naming the cause, when it fails.
    bool CompleteGUIStart();
    /// Destroys the manager's scene (CEGUI with it), then the manager; on
    /// the graphics thread once it set up.
    void DestroyManager();
    /// Runs work with the manager on the graphics thread and waits for it:
    /// directly when called there, otherwise at the start of the next tick.
    /// False, with a log line, when it did not run: no set-up manager, the
    /// thread not running, or the thread ending before it got to the work.
    bool RunOnGraphicsThread(const char* what, const std::function<void(CGraphicApplicationManager&)>& work);
    /// Before a reset: the scene's animations go with the scene, and their
    /// API objects with them.
    void ForgetSceneAnimations();
    /// The same without the set-up check: the editor's set-up goes this way.
    bool QueueOnGraphicsThread(const char* what, const std::function<void(CGraphicApplicationManager&)>& work);
    /// Runs the queued work; on the graphics thread only.
    void RunQueuedWork();
    /// Opens or closes the queue for work; closing releases what is still
    /// queued, so that its callers return.
    void SetGraphicsThreadActive(bool newActive);

    struct QueuedWork
    {
        std::function<void(CGraphicApplicationManager&)> work;
        bool finished = false;
        bool ran = false;
    };

    int editor;
    std::atomic<int> setupFailed;
    std::unique_ptr<CGraphicApplicationManager> manager;
    /// The section as read; written only by InitializeData.
    CGraphicsSettings settings;
    std::unique_ptr<TorvaneApi::CGraphicsAPIInterface> graphicsApi;
    std::unique_ptr<TorvaneApi::CInputApiInterface> inputApi;
    /// Over the GUI manager, which outlives it: DestroyInterfaces comes
    /// before EndModule.
    std::unique_ptr<TorvaneApi::CGUIAPIInterface> guiApi;
    /// Not owned. Set on the core's thread while the graphics thread runs.
    std::atomic<TorvaneApi::IPhysicsInterface*> physics;
    Core::Os::CCriticalSection eventCriticalSection;
    short threadCount;
    std::string startupScene;
    std::atomic<bool> rendering;

    /// The set-up's hand-over from the graphics thread to InitializeData.
    std::mutex setupMutex;
    std::condition_variable setupDone;
    enum class SetupState { Pending, Succeeded, Failed };
    /// Written by the graphics thread, read by the core's thread too.
    std::atomic<SetupState> setupState;

    /// Work other threads hand the graphics thread. graphicsThreadActive is
    /// true from the start of the thread's loop to its end; a caller only
    /// queues while it is, and the end releases whatever is still queued.
    std::mutex workMutex;
    std::condition_variable workFinished;
    std::deque<std::shared_ptr<QueuedWork>> queuedWork;
    bool graphicsThreadActive;
    std::atomic<std::thread::id> graphicsThreadId;
};

}

#endif
