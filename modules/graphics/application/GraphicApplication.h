#ifndef PRISMANE_GRAPHICAPPLICATION_H
#define PRISMANE_GRAPHICAPPLICATION_H

// The Ogre application at the bottom of the graphics module: the Ogre root,
// the render window, the scene manager, the main camera and the render
// critical section, set up in a fixed order from the project's "main.cfg"
// (plug-ins) and "profiles.ini" (media), with the render settings of
// Main.ini handed in beforehand.
//
// Threads: Ogre's GL context belongs to the thread that creates the window,
// so Setup, every frame and the destructor run on one thread (the module's
// graphics thread). Frames and the window's message pump run inside the
// render critical section. Other threads touch Ogre only while holding it,
// after registering themselves with the render system.

#include <Core/os/CriticalSection.h>

#include <OGRE/OgreFrameListener.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Core
{
class ILog;
}

namespace Ogre
{
class Camera;
class LogManager;
class OverlaySystem;
class RenderSystem;
class RenderWindow;
class Root;
class SceneManager;
class Viewport;
}

namespace Prismane
{

class CCheckedFileSystemArchiveFactory;
class CGraphicListener;
class CLogListener;
class CMeshFileGuard;

/// The scene-manager families the application knows apart.
enum SCENE_MANAGER_TYPE
{
    SMT_GENERIC = 0, ///< any other type name
    SMT_OCTREE = 1,  ///< "OctreeSceneManager"
    SMT_PCZ = 2      ///< "PCZSceneManager"
};

class CGraphicApplication
{
public:
    CGraphicApplication();
    /// Detaches the window from the message pump and deletes the overlay
    /// system, the root (with the window, scene manager and camera) and
    /// Ogre's log manager. Runs on the thread that set up.
    virtual ~CGraphicApplication();

    CGraphicApplication(const CGraphicApplication&) = delete;
    CGraphicApplication& operator=(const CGraphicApplication&) = delete;

    // Called by the main frame listener from inside Ogre's frame.
    virtual void frameStarted(const Ogre::FrameEvent& event) {}
    virtual void frameEnded(const Ogre::FrameEvent& event) {}
    virtual void windowFocusChange(Ogre::RenderWindow* window) {}

    /// A stand-alone loop: Setup, then frames under the render critical
    /// section until one is refused, then DestroyScene.
    virtual void Go();
    /// One tick of the graphics thread; true here.
    virtual bool Update(std::uint64_t milliseconds) { return true; }

    /// The whole set-up. False, with a log line naming the cause, when any
    /// step fails; what was made stays for the destructor to remove.
    virtual bool Setup();
    /// Ogre's log, the root and the checks of the files its resource
    /// groups open (mesh files, the project's folders).
    virtual void Initialize();
    /// A generic scene manager under the instance name, not kept.
    virtual void CreateSceneManager();
    /// Stops Ogre's controller time; Resume starts it again.
    virtual void Pause();
    virtual void Resume();

    /// Loads the plug-ins that the file lists, in order, from Ogre's plug-in
    /// folder. False when the list cannot be read or a plug-in is missing.
    virtual bool SetupPlugins(const std::string& fileName);
    /// Picks the render system, applies the render settings and opens the
    /// window. False when there is no render system, the driver names none
    /// of them, or a setting is refused.
    virtual bool Configure();
    /// The scene manager of the configured type. Throws Ogre's exception for
    /// a type no plug-in provides (Setup reports it).
    virtual void ChooseSceneManager();
    virtual void CreateCamera();
    /// Adds the listener to the root's frame listeners and to the render
    /// system's listeners; the flag is unused.
    virtual void AddFrameListener(CGraphicListener* listener, bool flag = false);
    virtual void CreateScene() = 0;
    virtual void DestroyScene() {}
    virtual void CreateViewports();
    /// Adds the media of "profiles.ini" and declares the fonts, meshes and
    /// textures found there. False when the locations cannot be read.
    virtual bool SetupResources(const std::string& fileName);
    virtual void CreateResourceListener() {}
    virtual void LoadResources();
    /// Declares Ogre's own shadow programs, which frames with a shadow
    /// technique on need (a second call does nothing).
    static void LoadShadowPrograms();
    virtual void CreateFrameListener() {}

    Ogre::Root* GetRoot() const { return root.get(); }
    Ogre::Camera* GetCamera() const { return mainCamera; }
    Ogre::SceneManager* GetSceneManager() const { return sceneManager; }
    Ogre::RenderWindow* GetWindow() const { return renderWindow; }
    Core::Os::CCriticalSection* GetRenderCriticalSection() { return &renderCriticalSection; }
    std::string GetSceneManagerName() const { return sceneManagerName; }
    /// The window's first viewport while the window is active, else null.
    Ogre::Viewport* GetViewPort() const;
    /// The X window id of the render window (0 without one).
    unsigned long GetMainWindowHWND() const;
    void SetDefaultCamera(Ogre::Camera* camera) { mainCamera = camera; }
    void SetDefaultSceneManager(Ogre::SceneManager* manager) { sceneManager = manager; }
    void SetDefaultWindow(Ogre::RenderWindow* window) { renderWindow = window; }

    /// Ogre's "Video Mode" text, "<width> x <height>" with anything after.
    void SetResolution(const std::string& value) { resolution = value; }
    std::string GetResolution() const { return resolution; }
    /// The render system's name; empty takes the first one.
    void SetDriver(const std::string& value) { driver = value; }
    std::string GetDriver() const { return driver; }
    void SetFSAA(const std::string& value) { antiAliasing = value; }
    std::string GetFSAA() const { return antiAliasing; }
    void SetFullscreen(bool value) { fullScreen = value; }
    bool GetFullscreen() const { return fullScreen; }
    void SetVSync(bool value) { verticalSync = value; }
    bool GetVSync() const { return verticalSync; }
    void SetPerfHUD(bool value) { perfHUD = value; }
    bool GetPerfHUD() const { return perfHUD; }
    void SetSceneManagerType(const std::string& typeName) { sceneManagerTypeName = typeName; }
    SCENE_MANAGER_TYPE GetSceneManagerType() const { return sceneManagerType; }
    bool IsPaused() const { return paused != 0; }

    /// Where set-up failures and frame failures are reported (may be null).
    void SetLog(Core::ILog* value) { log = value; }
    Core::ILog* GetLog() const { return log; }

    /// The render window's title, shared by the whole module.
    static void SetWindowName(const std::string& name);
    static std::string GetWindowName();

protected:
    /// Writes one line to the module's log, when there is one.
    void Report(const std::string& text, int type) const;
    /// The plug-in list Setup reads ("main.cfg").
    virtual std::string GetPluginListFile() const { return "main.cfg"; }
    /// Setup's resource step: the locations of "profiles.ini".
    virtual bool SetupProjectResources() { return SetupResources("profiles.ini"); }
    /// Runs after the viewports, before the resources load; nothing here.
    virtual void PrepareResourceLoading() {}
    /// The render system the driver names (the first one without a driver);
    /// null, with a log line, when there is none or the name is unknown.
    Ogre::RenderSystem* ChooseRenderSystem();
    /// Applies full screen, video mode, anti-aliasing, vertical sync and
    /// (when asked) the NVPerfHUD switch; false, with a log line, when the
    /// render system refuses them.
    bool ApplyRenderSettings(Ogre::RenderSystem& renderSystem, bool withPerfHUDOption);

    std::unique_ptr<Ogre::Root> root;
    Ogre::Camera* mainCamera;
    Ogre::SceneManager* sceneManager;
    Ogre::RenderWindow* renderWindow;
    /// Held by every frame, by the window's message pump and raw input (their
    /// listeners draw the GUI and move the camera) and by any thread that
    /// touches Ogre. Lock order, everywhere in the engine: the logic
    /// manager's section, then the application manager's section, then this
    /// one; a thread holding this one never waits for either of the others.
    Core::Os::CCriticalSection renderCriticalSection;
    std::string sceneManagerName;
    int paused;
    std::unique_ptr<CLogListener> ogreLogListener;
    std::string resolution;
    std::string driver;
    std::string antiAliasing;
    bool fullScreen;
    bool verticalSync;
    bool perfHUD;
    std::string sceneManagerTypeName;
    SCENE_MANAGER_TYPE sceneManagerType;

private:

    std::unique_ptr<Ogre::LogManager> logManager;
    std::unique_ptr<Ogre::OverlaySystem> overlaySystem;
    /// Checks every mesh file the root's resource groups open.
    std::unique_ptr<CMeshFileGuard> meshFileGuard;
    /// Makes the archives of the project's folders; the root's archive
    /// manager destroys them, so the root goes first.
    std::unique_ptr<CCheckedFileSystemArchiveFactory> checkedArchives;
    Core::ILog* log;
};

}

#endif
