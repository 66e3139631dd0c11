#ifndef PRISMANE_GRAPHICAPPLICATIONMANAGER_H
#define PRISMANE_GRAPHICAPPLICATIONMANAGER_H

// The engine's graphics application: renders one frame per tick of the
// module's graphics thread, runs the frame callbacks of other modules, and
// clears the scene before a scene or project loads. The GUI variant derives
// from it and overrides CreateScene and CreateFrameListener to add the GUI
// and input.
//
// Threads: Setup and every Update run on the graphics thread (the GL context
// rule); an Update from any other thread is refused. Other threads take the
// render critical section, and the resets take the manager critical section
// first. Lock order: the logic manager's section, then the manager critical
// section, then the render critical section; never the other way round. A
// frame may end the application (which takes the manager critical section),
// so every frame holds the manager critical section before the render one.

#include "graphics/application/GraphicApplication.h"
#include "graphics/application/GraphicListenerManager.h"
#include "graphics/application/ThreadAdmission.h"
#include "graphics/effects/DOFManager.h"
#include "graphics/effects/SSAOListener.h"
#include "graphics/effects/WaterEffectManager.h"
#include "graphics/scene/AnimationManager.h"
#include "graphics/scene/AreaTriggerManager.h"
#include "graphics/scene/DynamicRenderableManager.h"
#include "graphics/scene/InstancedGeometryManager.h"
#include "graphics/scene/MovableTextManager.h"
#include "graphics/scene/PagedGeometryManager.h"
#include "graphics/scene/ProjectorManager.h"
#include "graphics/scene/SplineTracksManager.h"
#include "graphics/scene/SurfaceCameraEffectManager.h"
#include "graphics/scene/TerrainsManager.h"

#include <Core/Collection.h>
#include <Core/CoreProperty.h>
#include <Core/DebugInformation.h>
#include <Core/os/CriticalSection.h>

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreFrameListener.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Core
{
class IModule;
class INotifiable;
}

namespace Ogre
{
class PixelMotionBlur;
}

namespace Ogre
{
class Overlay;
class OverlayContainer;
class OverlayElement;
class SceneNode;
}

namespace Prismane
{

class CControlGraphicListener;
class CControlMultipleInputListener;
class CHDRCompositor;

class CGraphicApplicationManager : public CGraphicApplication
{
public:
    explicit CGraphicApplicationManager(Core::IModule* theOwner = nullptr);
    /// Takes the module's listeners off Ogre and deletes them, then the base.
    /// Runs on the graphics thread.
    ~CGraphicApplicationManager() override;

    /// The frame callbacks' "before" step, with the address of the frame's
    /// elapsed seconds (a float).
    void frameStarted(const Ogre::FrameEvent& event) override;
    /// The "after" step, then the end of the application once terminated.
    void frameEnded(const Ogre::FrameEvent& event) override;
    void windowFocusChange(Ogre::RenderWindow* window) override {}

    /// Setup, remembering the thread it runs on as the graphics thread.
    bool Setup() override;
    /// Lets the calling thread create GPU resources after a successful
    /// set-up: a thread other than the graphics thread gets, once, a GL
    /// context of its own sharing the window's. Call inside the render
    /// section (the graphics API object does so whenever it is entered).
    void AdmitCallingThread() { threadAdmission.AdmitCallingThread(); }
    /// The stand-alone loop: ticks until a frame is refused.
    void Go() override;
    /// One tick inside the manager, then the render critical section: the
    /// window's messages and raw input, then frame started, all render
    /// targets, frame ended. False when
    /// the frame failed (a listener refused it, the window was closed, Ogre
    /// threw) — the quit event is then posted once, marked as a failure
    /// unless the window was closed, and no frame renders any more — and
    /// when called before a successful set-up or from another
    /// thread than the set-up's.
    bool Update(std::uint64_t milliseconds) override;

    /// Black ambient light; marks the manager initialized.
    void CreateScene() override;
    void DestroyScene() override {}
    /// The main frame listener "Main", on the root, the render system and
    /// the window's messages; then, unless default input is off, the input
    /// listener: "MainControlMultipleInputListener" with multiple input,
    /// else "MainControlListener".
    void CreateFrameListener() override;

    /// Registers the main frame listener "Main" (the frame and focus
    /// notifications of this application) on the root, the render system
    /// and the window's messages, linked to the terminated flag.
    void InstallMainListener();
    /// Registers an input listener under the name and, when that works,
    /// hands it the exclusive switches (when asked), initialises its input
    /// with the owner module, links it to the terminated flag and adds it to
    /// the root's frame listeners (and, when asked, to the render system's
    /// listeners). A taken name deletes the listener; null then.
    CControlGraphicListener* InstallInputListener(const std::string& name, CControlGraphicListener* listener,
                                                  bool withExclusiveSwitches, bool asRenderSystemListener);

    /// The post-process effects CreateScene builds: entries each ended by
    /// ";" ("HDR", "DOF", "SSAO" or a compositor's name), from "PostProcessEffects".
    void SetPostProcessEffects(const std::string& effects) { postProcessEffects = effects; }
    /// What CreateScene left of that text: the part after the last ";".
    const std::string& GetPostProcessEffects() const { return postProcessEffects; }
    /// The entries of an effects text, at most 32: each ends with ";", so
    /// text after the last ";" is no entry and stays in remainder.
    static std::vector<std::string> SplitPostProcessEffects(const std::string& text, std::string& remainder);

    /// Clears the scene once terminated; sets the terminated flag. Holds
    /// the manager, then the render critical section.
    virtual void EndApplication();
    /// Before a scene load: removes the scene's objects, keeping the
    /// template billboard sets, chains and trails, the cameras no scene file
    /// made (no serializable API object) and the main camera; the scene's
    /// root node is the facade's "SceneRoot" again. Holds the manager, then
    /// the render critical section.
    virtual void ResetApplication();
    /// Before a project load: every billboard set, chain and trail goes, and
    /// the particle templates; the cameras stay.
    virtual void ResetProject();
    virtual void CreateDefaultPhysicalApplication() {}
    virtual void DoneLoading();
    /// Shows the loading screen (one frame) and marks the load; holds the
    /// manager, then the render critical section, as a frame does.
    virtual void Loading();

    /// Where the quit event (type CET_QUIT) goes when a frame fails.
    void SetQuitNotifiable(Core::INotifiable* notifiable) { quitNotifiable = notifiable; }
    /// True once a frame failed and the quit event was posted.
    bool HasStopped() const { return stopped.load(); }

    /// Ogre's controller time runs at this speed while not paused.
    void SetTimeFactor(float factor);
    float GetTimeFactor() const;

    /// The manager critical section; never entered while holding the
    /// render critical section.
    void EnterCriticalSection() { managerCriticalSection.Enter(); }
    void LeaveCriticalSection() { managerCriticalSection.Leave(); }

    CGraphicListenerManager& GetListenersManager() { return listenersManager; }
    /// The animated entities; advanced at every frame start.
    CAnimationManager& GetAnimationManager() { return animationManager; }
    /// The camera surfaces; rendered at every frame end.
    CSurfaceCameraEffectManager& GetCameraSurfacesManager() { return cameraSurfacesManager; }
    /// The spline tracks; their flows move at every frame end.
    CSplineTracksManager& GetSplineTraksManager() { return splineTracksManager; }
    /// The run-time lines and other dynamic renderables.
    CDynamicRenderableManager& GetDynamicRenderableManager() { return dynamicRenderableManager; }
    /// Fills static geometry with copies of a mesh.
    CInstancedGeometryManager& GetInstancedGeometryManager() { return instancedGeometryManager; }
    /// The texts shown at scene nodes.
    CMovableTextManager& GetMovableTextManager() { return movableTextManager; }
    /// The frustums materials project their textures from.
    CProjectorManager& GetProjectorManager() { return projectorManager; }
    /// The area triggers; checked at every frame end.
    CAreaTriggerManager& GetAreaTriggerManager() { return areaTriggerManager; }
    /// The water surfaces with their reflections and refractions.
    CWaterEffectManager& GetWaterManager() { return waterManager; }
    /// The depth-of-field effect ("DOF"); focuses at every frame start.
    CDOFManager& GetDOFManager() { return dofManager; }
    /// The editable terrains and terrain brushes.
    CTerrainsManager& GetTerrainsManager() { return terrainsManager; }
    /// The paged vegetation and its page loaders.
    CPagedGeometryManager& GetPagedGeometryManager() { return pagedGeometryManager; }

    /// The HDR effect of window and camera: the existing one, or a new one
    /// (built and switched on by its own Create and Enable).
    CHDRCompositor* CreateHdrEffect(Ogre::RenderWindow* window, Ogre::Camera* camera);
    /// The HDR effect; null when there is none.
    CHDRCompositor* GetHdrEffect() const { return hdrEffect.get(); }
    /// Takes the HDR effect off its viewport and deletes it.
    void DestroyHdrEffect();
    /// The motion-blur effect: the existing one, or a new one. Render
    /// systems that cannot run it (GL among them) refuse it with Ogre's
    /// exception, and nothing is kept.
    Ogre::PixelMotionBlur* CreateMotionBlurEffect(Ogre::RenderWindow* window, Ogre::Camera* camera,
                                                  const std::string& name);
    /// The motion-blur effect; null when there is none.
    Ogre::PixelMotionBlur* GetMotionBlurEffect() const { return motionBlurEffect.get(); }
    void DestroyMotionBlurEffect();
    /// True once the post-process list built the HDR effect: frames then
    /// give it their time.
    bool IsHdrActive() const { return hdrActive; }
    int GetTerminated() const { return terminated; }
    int GetInitialized() const { return initialized; }
    /// 1 from Loading to DoneLoading.
    int GetLoading() const { return loading; }
    Core::IModule* GetParent() const { return owner; }
    void SetShowLoadingScreen(int value) { showLoadingScreen = value; }
    /// Whether the input listener grabs the keyboard ("KeyboardMode").
    void SetKeyboardExclusive(bool value) { keyboardExclusive = value; }
    bool GetKeyboardExclusive() const { return keyboardExclusive; }
    /// Whether the input listener grabs and hides the mouse ("MouseMode").
    void SetMouseExclusive(bool value) { mouseExclusive = value; }
    bool GetMouseExclusive() const { return mouseExclusive; }
    void SetShowHUD(int value) { showHUD = value; }

    /// The colour of a configuration colour name ("Red", "DarkGray", "Gold",
    /// ...), compared exactly, case included; any other text is black.
    /// Alpha is always 1.
    static Ogre::ColourValue GetColourFromString(const std::string& text);
    /// Shows text under caption when message boxes are switched on: there is
    /// no native message box here, so it goes to standard error.
    void MessageBoxA(const std::string& text, const std::string& caption) const;
    void SetShowMessageBoxes(int value) { showMessageBoxes = value; }
    int GetShowMessageBoxes() const { return showMessageBoxes; }
    /// The "SwapMice" setting, kept for whoever configures several mice;
    /// the manager itself does not act on it.
    void SetSwapMice(int16_t value) { swapMice = value; }
    int16_t GetSwapMice() const { return swapMice; }

    /// Fills the overlay "Torvane/DebugInformationOverlay" with one panel
    /// per debug information in use, side by side, each listing its tree.
    /// Building again replaces the panels of the earlier build. Without the
    /// overlay nothing is built and an error is reported. Hold the render
    /// critical section when the graphics thread runs.
    void ConstructDebugInformationOverlay(Core::CCollection<std::string, Core::IDebugInformation>& informations);
    /// Adds one text line per property of collection to container, then, for
    /// each sub-collection, a heading and a panel filled the same way. Every
    /// property's text element is registered for UpdateDebugData. The last
    /// argument is unused.
    void ConstructDebugInformationOverlayRecursiveCollection(Core::CPropertiesCollection* collection,
                                                             Ogre::OverlayContainer* container,
                                                             std::int16_t indent, std::int16_t unused = 0);
    /// Rewrites every registered text element with its property's current
    /// value.
    void UpdateDebugData();
    /// The property shown by the overlay element of that name, or null.
    Core::CCoreProperty* GetDebugOverlayProperty(const std::string& elementName)
    {
        return debugOverlayElements.GetInstance(elementName);
    }

    /// Destroys every object attached under node, its child nodes included
    /// (the nodes themselves stay). With unloadMeshes non-zero, an entity's
    /// mesh is unloaded after the entity goes: pass it only when no other
    /// entity uses those meshes. 1 on success; 0 when Ogre threw, with the
    /// objects destroyed so far gone.
    int DetachEntitiesFromNode(Ogre::SceneNode* node, int unloadMeshes);

    void SetHeadColour(const Ogre::ColourValue& colour) { headColour = colour; }
    void SetSpecialColour(const Ogre::ColourValue& colour) { specialColour = colour; }
    void SetTextColour(const Ogre::ColourValue& colour) { textColour = colour; }
    void SetReadonlyColour(const Ogre::ColourValue& colour) { readonlyColour = colour; }
    void SetModuleColour(const Ogre::ColourValue& colour) { moduleColour = colour; }
    void SetCharHeight(std::int16_t height) { charHeight = height; }
    /// The overlay's heading colour and character height, as configured.
    const Ogre::ColourValue& GetHeadColour() const { return headColour; }
    std::int16_t GetCharHeight() const { return charHeight; }

private:
    /// Why the scene is cleared: each clearing keeps different objects.
    enum SCENE_CLEARING
    {
        SC_SCENE_LOAD,   ///< keeps templates and cameras no scene file made
        SC_PROJECT_LOAD, ///< removes the particle templates too
        SC_END           ///< the application ends
    };
    /// The steps the resets and EndApplication share; the render critical
    /// section is held.
    void DestroySceneObjects(SCENE_CLEARING clearing);
    /// A project load's removal of the particle templates: all but those
    /// the media's scripts define outside the project's resource group.
    void RemoveProjectParticleTemplates();
    /// Destroys the movable objects of the type (when a factory makes
    /// them); when asked, the templates among them stay and join `kept`.
    void DestroyMovablesOfType(const char* type, bool keepTemplates, std::vector<Ogre::MovableObject*>& kept);
    /// Destroys the cameras a scene file made (their API objects are
    /// serializable); the main camera stays, as the window renders it.
    void DestroySceneCameras();
    /// The window's messages, then the waiting raw input: their listeners
    /// draw the GUI and run bindings, so the render critical section is held.
    void PumpMessages();
    /// Frame started, all render targets, frame ended, inside the held
    /// sections; false with the cause (and its log level) when refused.
    bool RenderFrame(std::uint64_t milliseconds, std::string& cause, int& level);
    /// Builds the entries of the post-process effects text on the main
    /// camera's viewport, in order.
    void ApplyPostProcessEffects();
    /// The window's first viewport, where the post-process effects go; null
    /// without one.
    Ogre::Viewport* MainViewport() const;
    /// The "HDR" entry: the HDR effect with the engine's settings, switched on.
    void BuildHdrEntry();
    /// Removes the post-process effects from the viewport before Ogre goes.
    void DestroyPostProcessEffects();
    /// Adds the compositor of that name at the end of the main viewport's
    /// chain and enables it; a warning when Ogre has no such compositor.
    void AddCompositor(const std::string& name);
    /// Empties the scene-effect managers, in the order their objects depend
    /// on each other; the projectors only when asked (a project load keeps
    /// them).
    void ReleaseSceneManagers(bool withProjectors);
    /// Posts the quit event once; `failed` marks it QR_FAILURE, so that the
    /// host does not end as after a normal quit.
    void PostQuit(bool failed);
    /// Hands the waiting raw input to the multiple-input listener, when
    /// multiple input is on and that listener is registered.
    void PumpRawInput();
    /// Destroys element and everything inside it, forgetting the
    /// registrations of the destroyed text elements.
    void DestroyDebugOverlayElement(Ogre::OverlayElement* element);

    // The scene-effect managers: CreateScene hands them the scene manager,
    // the frame steps update them and the resets release them. Members, so
    // that they go before the base deletes Ogre's root. (The camera, water,
    // terrain and post-process managers join
    // with their layers.)
    CAnimationManager animationManager;
    CWaterEffectManager waterManager;
    CSurfaceCameraEffectManager cameraSurfacesManager;
    CSplineTracksManager splineTracksManager;
    CGraphicListenerManager listenersManager;
    CDynamicRenderableManager dynamicRenderableManager;
    CInstancedGeometryManager instancedGeometryManager;
    CMovableTextManager movableTextManager;
    CProjectorManager projectorManager;
    CDOFManager dofManager;
    CAreaTriggerManager areaTriggerManager;
    CTerrainsManager terrainsManager;
    CPagedGeometryManager pagedGeometryManager;
    /// The "SSAO" entry, while installed.
    SSAOInstallation ssao;
    std::unique_ptr<CHDRCompositor> hdrEffect;
    std::unique_ptr<Ogre::PixelMotionBlur> motionBlurEffect;
    bool hdrActive;
    /// Taken by the resets, EndApplication, Loading and every tick. Lock
    /// order: after the logic manager's section, before the render critical
    /// section (see the file comment).
    Core::Os::CCriticalSection managerCriticalSection;
    int loading;
    int loadSeen;
    int terminated;
    Core::IModule* owner;
    int showLoadingScreen;
    int showHUD;
    int initialized;

    /// Shared by all ticks: the per-frame path allocates nothing.
    Ogre::FrameEvent frameEvent;
    /// The frame's elapsed seconds, whose address the callbacks get.
    float frameSeconds;

    Ogre::Overlay* loadingOverlay;
    Core::INotifiable* quitNotifiable;
    std::atomic<bool> stopped;
    std::thread::id graphicsThread;
    bool setupDone;
    /// The other threads given a GL context of their own.
    CThreadAdmission threadAdmission;

    int showMessageBoxes;
    int16_t swapMice;
    std::string postProcessEffects;
    bool keyboardExclusive;
    bool mouseExclusive;
    /// The multiple-input listener found by name on the first raw input;
    /// it lives as long as this manager's listeners.
    CControlMultipleInputListener* rawInputListener;
    bool rawInputListenerLookedUp;
    /// Set once an input listener was installed: its control managers go
    /// with this application.
    bool inputInstalled;
    /// Overlay element name -> the property it shows. The properties belong
    /// to their collections: entries are only ever cleared, never released.
    Core::CCollection<std::string, Core::CCoreProperty> debugOverlayElements;
    Ogre::ColourValue headColour;
    Ogre::ColourValue specialColour;
    Ogre::ColourValue textColour;
    Ogre::ColourValue readonlyColour;
    Ogre::ColourValue moduleColour;
    std::int16_t charHeight;
};

}

#endif
