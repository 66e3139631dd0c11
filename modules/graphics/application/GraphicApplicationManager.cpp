/*
 * Drives the life of the render application: set-up on one thread, a tick per frame, the loading
 * and clearing of scenes, and teardown. Update takes the manager section and then the render
 * section, pumps window messages and raw input, and fires Ogre's frame; the main listener calls
 * back into frameStarted and frameEnded, which step the scene's managers. Listeners share the
 * terminated flag as their stop flag, and frameEnded answers it with EndApplication. The loading
 * flag holds the managers' updates back during a load, and the initialized flag keeps the clearing
 * methods idle until CreateScene has run.
 */
#include "graphics/application/GraphicApplicationManager.h"

#include "graphics/effects/HDRCompositor.h"
#include "graphics/effects/PixelMotionBlur.h"
#include "graphics/input/ControlManager.h"
#include "graphics/input/ControlMultipleInputListener.h"
#include "graphics/input/CustomControlGraphicListener.h"
#include "graphics/objects/SceneObjects.h"

#include <Core/Event.h>
#include <Core/Log.h>
#include <Core/Notifiable.h>
#include <Core/QuitReason.h>

#include <OGRE/Ogre.h>
#include <OGRE/Bites/OgreWindowEventUtilities.h>
#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayElement.h>
#include <OGRE/Overlay/OgreOverlayManager.h>

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace Prismane
{

namespace
{
/// The resource group of a project's own resources, which its stages fill.
const char* const kProjectResourceGroup = "Custom";
}

// Sets plain start values and touches neither root nor window, which come with Setup. With
// initialized at 0, ResetApplication, ResetProject and EndApplication return at once until
// CreateScene has finished.
CGraphicApplicationManager::CGraphicApplicationManager(Core::IModule* theOwner)
    : hdrActive(false),
      loading(0),
      loadSeen(0),
      terminated(0),
      owner(theOwner),
      showLoadingScreen(0),
      showHUD(0),
      initialized(0),
      frameSeconds(0.0f),
      loadingOverlay(nullptr),
      quitNotifiable(nullptr),
      stopped(false),
      setupDone(false),
      showMessageBoxes(1),
      swapMice(0),
      keyboardExclusive(true),
      mouseExclusive(true),
      rawInputListener(nullptr),
      rawInputListenerLookedUp(false),
      inputInstalled(false),
      headColour(Ogre::ColourValue::Black),
      specialColour(Ogre::ColourValue::Red),
      textColour(Ogre::ColourValue::White),
      readonlyColour(Ogre::ColourValue::Blue),
      moduleColour(0.0f, 1.0f, 1.0f, 1.0f),
      charHeight(12)
{
}

// The base destructor deletes the root afterwards, so whatever hangs on it, the window or a
// viewport is taken down here first. DestroyPostProcessEffects takes the render section again on
// this thread, which needs a re-entrant section.
CGraphicApplicationManager::~CGraphicApplicationManager()
{
    // Ogre keeps plain pointers to the listeners: take them off before they
    // are deleted.
    Core::Os::CScopedLock lock(renderCriticalSection);
    threadAdmission.Close();
    for (CGraphicListener* listener = listenersManager.GetFirstInstance(); listener;
         listener = listenersManager.GetNextInstance())
    {
        // After a failed set-up there may be no root, or a root without a render system, so both
        // are checked.
        if (root)
        {
            root->removeFrameListener(listener);
            if (Ogre::RenderSystem* renderSystem = root->getRenderSystem())
                renderSystem->removeListener(listener);
        }
        if (listener->GetWindow())
            OgreBites::WindowEventUtilities::removeWindowEventListener(listener->GetWindow(), listener);
    }
    // Comes after the loop, because Ogre may not hold a pointer to a listener that is gone.
    listenersManager.Release();
    // The effects hang on the main viewport and its render targets; the
    // root goes with the base.
    DestroyPostProcessEffects();
    // The input listeners' managers act on this application (its camera,
    // its window): they must not outlive it.
    if (inputInstalled)
        CControlManager::GetSingleton().Release();
}

// The calling thread becomes the graphics thread, even when the set-up fails. Update compares its
// own thread with this one, so the thread that calls Setup has to be the one that renders.
bool CGraphicApplicationManager::Setup()
{
    graphicsThread = std::this_thread::get_id();
    setupDone = CGraphicApplication::Setup();
    if (setupDone)
    {
        // Opened only after a successful set-up, since the root's render system is needed for it.
        // The destructor closes it again before anything else is taken down.
        Core::Os::CScopedLock lock(renderCriticalSection);
        threadAdmission.Open(root->getRenderSystem(), graphicsThread);
    }
    return setupDone;
}

// The exchange tests and sets the flag in one atomic step, so of several callers, on whatever
// threads, one posts the quit event and the others return. The flag is set even without a
// receiver, and from then on Update refuses to render.
void CGraphicApplicationManager::PostQuit(bool failed)
{
    if (stopped.exchange(true))
        return;
    if (quitNotifiable)
    {
        Core::CEvent* quit = new Core::CEvent();
        quit->SetType(Core::CET_QUIT);
        const Core::QUIT_REASON reason = failed ? Core::QR_FAILURE : Core::QR_REQUESTED;
        // The reason travels as the pointer's own value, not as an address. A receiver has to cast
        // it back to an integer and must not dereference or delete it.
        quit->SetData(reinterpret_cast<void*>(static_cast<std::uintptr_t>(reason)));
        quitNotifiable->PostEvent(quit);
    }
}

// Refusals before the frame (already stopped, no set-up, wrong thread) return false without
// posting a quit event; a frame that fails does post one. The set-up check comes first, as
// graphicsThread means nothing before Setup.
bool CGraphicApplicationManager::Update(std::uint64_t milliseconds)
{
    if (stopped.load())
        return false;
    if (!setupDone)
    {
        Report("Graphics - no frame before a successful set-up", Core::LMT_ERROR);
        return false;
    }
    if (std::this_thread::get_id() != graphicsThread)
    {
        Report("Graphics - frame refused: only the thread that set up the graphics renders", Core::LMT_ERROR);
        return false;
    }

    // Both are filled in by RenderFrame under the locks and used after the inner block has
    // released them, so the log and the quit receiver are not called with this method's locks
    // held. The level starts as an error, and a closed window lowers it to Info.
    std::string cause;
    int level = Core::LMT_ERROR;
    bool rendered = false;
    {
        // A frame may end the application, which takes the manager critical
        // section: it is held first, as everywhere.
        Core::Os::CScopedLock managerLock(managerCriticalSection);
        Core::Os::CScopedLock renderLock(renderCriticalSection);
        // Closing the window shows here: the main listener then refuses the frame.
        PumpMessages();
        rendered = RenderFrame(milliseconds, cause, level);
    }
    if (!rendered)
    {
        Report("Graphics - rendering stops: " + cause, level);
        // Only a closed window is a normal way out (logged as Info).
        PostQuit(level != Core::LMT_INFO);
    }
    return rendered;
}

// Callers hold the render section, because the listeners reached from here draw the GUI and move
// the camera.
void CGraphicApplicationManager::PumpMessages()
{
    OgreBites::WindowEventUtilities::messagePump();
    PumpRawInput();
}

// Fires the start, the rendering and the end of a frame one by one, so that the frame-started and
// frame-ended callbacks get the caller's time and not one measured by Ogre. Exceptions from Ogre
// or the standard library stop here and become the cause text with a false result.
bool CGraphicApplicationManager::RenderFrame(std::uint64_t milliseconds, std::string& cause, int& level)
{
    // Set in advance for the two plain refusals below, where Ogre returns false without giving a
    // reason. The other failures overwrite it.
    cause = "a frame listener refused the frame";
    try
    {
        frameEvent.timeSinceLastEvent = 0;
        // Milliseconds become seconds: a tick of 16 gives 0.016.
        frameEvent.timeSinceLastFrame = Ogre::Real(milliseconds) * Ogre::Real(0.001);
        if (renderWindow->isClosed())
        {
            // A user closing the window is the normal way out, not an error.
            cause = "the render window was closed";
            level = Core::LMT_INFO;
            return false;
        }
        if (!root->_fireFrameStarted(frameEvent))
            return false;
        root->_updateAllRenderTargets();
        return root->_fireFrameEnded(frameEvent);
    }
    catch (const Ogre::Exception& e)
    {
        cause = e.getFullDescription();
    }
    catch (const std::exception& e)
    {
        cause = e.what();
    }
    return false;
}

// The stand-alone loop. The time since the last rendered frame goes to Update: with last at 1000
// and now at 1016 the tick is 16 milliseconds. Set-up, frames and DestroyScene share this thread,
// as Update requires of the first two.
void CGraphicApplicationManager::Go()
{
    if (!Setup())
        return;
    Ogre::Timer timer;
    std::uint64_t last = timer.getMilliseconds();
    for (;;)
    {
        const std::uint64_t now = timer.getMilliseconds();
        if (paused)
        {
            {
                // A paused loop draws nothing but still handles window messages, so the window
                // keeps responding. The locks are taken in the same order as in Update, and their
                // block ends before the yield so that waiting threads can get in.
                Core::Os::CScopedLock managerLock(managerCriticalSection);
                Core::Os::CScopedLock renderLock(renderCriticalSection);
                PumpMessages();
            }
            std::this_thread::yield();
            continue;
        }
        if (!Update(now - last))
            break;
        last = now;
    }
    DestroyScene();
}

void CGraphicApplicationManager::frameStarted(const Ogre::FrameEvent& event)
{
    // Held in a member because the pre and post callbacks are given its address.
    frameSeconds = float(event.timeSinceLastFrame);
    // A scene half-loaded or torn down is not animated or focused, and its
    // vegetation pages do not follow the camera.
    if (!terminated && !loading)
    {
        dofManager.Update(frameSeconds);
        animationManager.Update(frameSeconds);
        pagedGeometryManager.Update(frameSeconds);
    }
    // Runs during a load and after termination too: the listeners decide for themselves what to do
    // then.
    listenersManager.RunPreCallbacks(&frameSeconds);
}

void CGraphicApplicationManager::frameEnded(const Ogre::FrameEvent& event)
{
    frameSeconds = float(event.timeSinceLastFrame);
    // The effect step runs on the ordinary frames of a loaded scene: not
    // while a load has emptied the managers half-way.
    if (!terminated && !loading)
    {
        // The effect may have been destroyed while HDR stays marked active.
        if (hdrActive && hdrEffect)
            hdrEffect->SetFrameTime(frameSeconds);
        // The spline tracks count in whole milliseconds, the fraction being cut off: 0.016 seconds
        // becomes 16.
        splineTracksManager.Update(static_cast<unsigned long>(frameSeconds * 1000.0f));
        cameraSurfacesManager.UpdateSurfaces();
        // The tick holds the manager and render critical sections here, so
        // no other thread changes a trigger or destroys a node mid-check.
        // A paused application renders no frame and so checks nothing.
        areaTriggerManager.UpdateTriggers();
    }
    listenersManager.RunPostCallbacks(&frameSeconds);
    // Tested after the post callbacks, so a stop flag raised during this frame is answered in the
    // same frame, while the tick still holds both sections.
    if (terminated)
        EndApplication();
}

// Needs the scene manager, the window and the main camera to exist. The water manager is given its
// scene manager before its Init, and the post-process effects come after the managers.
void CGraphicApplicationManager::CreateScene()
{
    sceneManager->setAmbientLight(Ogre::ColourValue(0, 0, 0, 1));
    animationManager.Init(sceneManager);
    waterManager.SetSceneManager(sceneManager);
    waterManager.Init();
    cameraSurfacesManager.SetSceneManager(sceneManager);
    dynamicRenderableManager.SetManager(sceneManager);
    instancedGeometryManager.SetSceneManager(sceneManager);
    movableTextManager.SetManager(sceneManager);
    ApplyPostProcessEffects();
    // Set last: an exception on the way leaves it at 0, and the clearing methods then do nothing
    // on a half-made scene.
    initialized = 1;
}

// An entry counts only when a semicolon ends it. "HDR;DOF" gives the entry "HDR" and leaves "DOF"
// in the remainder, while "HDR;DOF;" gives both and an empty remainder. Two semicolons in a row
// give an empty entry, which AddCompositor later passes over. After 32 entries the rest stays in
// the remainder, semicolons included.
std::vector<std::string> CGraphicApplicationManager::SplitPostProcessEffects(const std::string& text,
                                                                            std::string& remainder)
{
    const std::size_t maximum = 32;
    std::vector<std::string> entries;
    remainder = text;
    for (std::size_t end = remainder.find(';'); end != std::string::npos && entries.size() < maximum;
         end = remainder.find(';'))
    {
        entries.push_back(remainder.substr(0, end));
        remainder.erase(0, end + 1);
    }
    return entries;
}

void CGraphicApplicationManager::ApplyPostProcessEffects()
{
    if (postProcessEffects.empty())
        return;
    std::string remainder;
    // A semicolon left in the remainder means that the limit of 32 cut the list short, as
    // otherwise the split would have gone on. Text after the last semicolon raises no warning.
    const std::vector<std::string> entries = SplitPostProcessEffects(postProcessEffects, remainder);
    if (remainder.find(';') != std::string::npos)
        Report("Graphics - only the first 32 post-process effects are built; ignored: " + remainder,
               Core::LMT_WARNING);
    // The entries about to be built leave the setting, so a second call does not build them again.
    postProcessEffects = remainder;
    for (const std::string& entry : entries)
    {
        // Names are compared exactly, case included: "HDR", "DOF" and "SSAO" have code of their
        // own, and any other text, "hdr" too, is looked up as a compositor name.
        if (entry == "HDR")
            BuildHdrEntry();
        else if (entry == "DOF")
            dofManager.Create(sceneManager, renderWindow->isActive() ? renderWindow->getViewport(0) : nullptr,
                              mainCamera);
        else if (entry == "SSAO")
            ssao = InstallSSAO(MainViewport(), mainCamera);
        else
            AddCompositor(entry);
    }
}

void CGraphicApplicationManager::BuildHdrEntry()
{
    CreateHdrEffect(renderWindow, mainCamera)->ApplyStartUpSettings();
    hdrActive = true;
}

// Makes the effect once. While it exists, further calls return the same object and ignore their
// window and camera. This application owns it, so the pointer is dead after DestroyHdrEffect.
CHDRCompositor* CGraphicApplicationManager::CreateHdrEffect(Ogre::RenderWindow* window, Ogre::Camera* camera)
{
    if (hdrEffect == nullptr)
        hdrEffect.reset(new CHDRCompositor(window, camera));
    return hdrEffect.get();
}

void CGraphicApplicationManager::DestroyHdrEffect()
{
    hdrEffect.reset();
}

// Works as CreateHdrEffect does: the first call decides window, camera and name, and later
// arguments have no effect until the effect is destroyed.
Ogre::PixelMotionBlur* CGraphicApplicationManager::CreateMotionBlurEffect(Ogre::RenderWindow* window,
                                                                         Ogre::Camera* camera,
                                                                         const std::string& name)
{
    if (motionBlurEffect == nullptr)
        motionBlurEffect.reset(new Ogre::PixelMotionBlur(window, camera, name));
    return motionBlurEffect.get();
}

void CGraphicApplicationManager::DestroyMotionBlurEffect()
{
    motionBlurEffect.reset();
}

// Has to run while the window and its viewport still exist. The HDR effect's hdrActive mark is
// left as it is, which is why frameEnded also tests the pointer.
void CGraphicApplicationManager::DestroyPostProcessEffects()
{
    Core::Os::CScopedLock lock(renderCriticalSection);
    DestroyHdrEffect();
    DestroyMotionBlurEffect();
    dofManager.Destroy();
    RemoveSSAO(MainViewport(), ssao);
}

// Unlike GetViewPort, this does not depend on the window being active, so the effects can still be
// found and removed while it is in the background. Null without a window or before the viewports
// are made.
Ogre::Viewport* CGraphicApplicationManager::MainViewport() const
{
    // Not the camera's: it names the last viewport the camera rendered,
    // which may be an effect's render target.
    return renderWindow != nullptr && renderWindow->getNumViewports() > 0 ? renderWindow->getViewport(0) : nullptr;
}

void CGraphicApplicationManager::AddCompositor(const std::string& name)
{
    Ogre::Viewport* viewport = MainViewport();
    if (viewport == nullptr || name.empty())
        return;
    Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
    if (compositors.addCompositor(viewport, name) == nullptr)
    {
        Report("Graphics - no compositor named '" + name + "'", Core::LMT_WARNING);
        return;
    }
    // Ogre adds a compositor switched off, so without this call it would sit in the viewport's
    // chain and draw nothing.
    compositors.setCompositorEnabled(viewport, name, true);
}

// The main listener is installed in any case, as it carries Ogre's frames to this application. At
// most one input listener follows, and none when default input is off. Only the single-input
// variant is given the exclusive keyboard and mouse switches.
void CGraphicApplicationManager::CreateFrameListener()
{
    InstallMainListener();
    CControlManager& controls = CControlManager::GetSingleton();
    if (!controls.GetDefaultInput())
        return;
    if (controls.GetMultipleInput())
        InstallInputListener("MainControlMultipleInputListener",
                             new CControlMultipleInputListener(renderWindow, mainCamera,
                                                               "Torvane/DebugInformationOverlay"),
                             false, false);
    else
        InstallInputListener("MainControlListener",
                             new CCustomControlGraphicListener(renderWindow, mainCamera,
                                                               "Torvane/DebugInformationOverlay", false, false),
                             true, false);
}

void CGraphicApplicationManager::InstallMainListener()
{
    listenersManager.SetParentApplication(this);
    CGraphicListener* main = listenersManager.AddListener("Main", GLT_PLAIN, renderWindow, mainCamera);
    if (main)
    {
        // The listener keeps the address of this object's member and so must not outlive the
        // application.
        main->SetStopFlag(&terminated);
        AddFrameListener(main);
        OgreBites::WindowEventUtilities::addWindowEventListener(renderWindow, main);
    }
}

// Takes over the listener. If the name is in use or the manager refuses it, the listener is
// deleted and null returned, so a caller must not use its own pointer afterwards, only the result.
CControlGraphicListener* CGraphicApplicationManager::InstallInputListener(const std::string& name,
                                                                          CControlGraphicListener* listener,
                                                                          bool withExclusiveSwitches,
                                                                          bool asRenderSystemListener)
{
    if (listenersManager.GetInstance(name) != nullptr || !listenersManager.AddInstance(name, listener))
    {
        delete listener;
        return nullptr;
    }
    listener->SetApplication(this);
    if (withExclusiveSwitches)
    {
        listener->SetKeyboardExclusive(keyboardExclusive);
        listener->SetMouseExclusive(mouseExclusive);
    }
    // Set before the input is initialised, so the destructor releases the control manager even if
    // that step throws. The exclusive switches are likewise in place by then.
    inputInstalled = true;
    listener->InitializeInput(owner);
    listener->SetStopFlag(&terminated);
    root->addFrameListener(listener);
    if (asRenderSystemListener && root->getRenderSystem())
        root->getRenderSystem()->addListener(listener);
    return listener;
}

void CGraphicApplicationManager::PumpRawInput()
{
    if (!CControlManager::GetSingleton().GetMultipleInput())
        return;
    // The search and cast are done once, and a null result is remembered too. An input listener
    // added under this name after the first pump would therefore not be found. The name must match
    // the one used in CreateFrameListener.
    if (!rawInputListenerLookedUp)
    {
        rawInputListenerLookedUp = true;
        rawInputListener =
            dynamic_cast<CControlMultipleInputListener*>(listenersManager.GetInstance("MainControlMultipleInputListener"));
    }
    if (rawInputListener)
        rawInputListener->PumpRawInput();
}

// The kind of clearing decides what survives. A scene load keeps template objects and removes the
// scene's cameras; a project load destroys the templates and also drops the project's particle
// templates; the end destroys the template objects but leaves particle templates and cameras
// alone. The scene's managers must have been released first, as they work with objects destroyed
// here.
void CGraphicApplicationManager::DestroySceneObjects(SCENE_CLEARING clearing)
{
    // A scene load keeps the templates: the objects of the next scene are
    // made from them.
    std::vector<Ogre::MovableObject*> kept;
    for (const char* type : {"BillboardSet", "BillboardChain", "RibbonTrail"})
        DestroyMovablesOfType(type, clearing == SC_SCENE_LOAD, kept);
    sceneManager->destroyAllEntities();
    sceneManager->destroyAllManualObjects();
    sceneManager->destroyAllParticleSystems();
    if (clearing == SC_PROJECT_LOAD && Ogre::ParticleSystemManager::getSingletonPtr())
    {
        RemoveProjectParticleTemplates();
    }
    sceneManager->destroyAllStaticGeometry();
    sceneManager->destroyAllLights();
    if (clearing == SC_SCENE_LOAD)
        DestroySceneCameras();
    // Clearing destroys every movable object the scene manager holds: the
    // kept ones are taken out of its lists meanwhile (their nodes go).
    for (Ogre::MovableObject* object : kept)
    {
        object->detachFromParent();
        sceneManager->extractMovableObject(object);
    }
    sceneManager->clearScene();
    // Hands the templates back to the scene manager, which owns them again. They have no parent
    // node until something attaches them.
    for (Ogre::MovableObject* object : kept)
        sceneManager->injectMovableObject(object);
}

void CGraphicApplicationManager::RemoveProjectParticleTemplates()
{
    // The media's particle scripts are parsed once, when their groups are
    // initialised, and nothing parses them again: taking their templates
    // too would leave the game's effects nothing to be made from. Every
    // other template (made in code, by a script or by the last project's
    // particle stage) goes.
    Ogre::ParticleSystemManager& templates = Ogre::ParticleSystemManager::getSingleton();
    // Names are gathered first, because removing a template changes the map being walked.
    std::vector<std::string> removed;
    for (const auto& entry : templates.getTemplateIterator())
    {
        const Ogre::ParticleSystem* made = entry.second;
        // An empty origin marks a template that no script file defined. A template from a script
        // in group "General" stays, while one from group "Custom" goes, as does one made in code.
        if (made->getOrigin().empty() || made->getResourceGroupName() == kProjectResourceGroup)
            removed.push_back(entry.first);
    }
    for (const std::string& name : removed)
        templates.removeTemplate(name, true);
}

void CGraphicApplicationManager::DestroyMovablesOfType(const char* type, bool keepTemplates,
                                                       std::vector<Ogre::MovableObject*>& kept)
{
    // Ogre throws when asked for the factory of a type nobody registered, and such a type has no
    // objects to destroy anyway.
    if (!root->hasMovableObjectFactory(type))
        return;
    if (!keepTemplates)
    {
        sceneManager->destroyAllMovableObjectsByType(type);
        return;
    }
    // Sorted first: destroying changes the collection being walked.
    std::vector<Ogre::MovableObject*> doomed;
    for (const auto& entry : sceneManager->getMovableObjects(type))
        (IsTemplateObject(entry.second) ? kept : doomed).push_back(entry.second);
    for (Ogre::MovableObject* object : doomed)
        sceneManager->destroyMovableObject(object);
}

// Takes the cameras that have a serializable API object, except the main one, which the listeners
// and effects were given. Cameras without such an object stay. They are collected first, as
// destroying one changes the list being walked.
void CGraphicApplicationManager::DestroySceneCameras()
{
    std::vector<Ogre::Camera*> doomed;
    for (const auto& entry : sceneManager->getCameras())
        if (entry.second != mainCamera && HasSerializableApiObject(entry.second))
            doomed.push_back(entry.second);
    for (Ogre::Camera* camera : doomed)
        sceneManager->destroyCamera(camera);
}

// Runs before the scene's objects are destroyed, while what the managers refer to still exists.
// ResetProject passes false and so leaves the projectors alone.
void CGraphicApplicationManager::ReleaseSceneManagers(bool withProjectors)
{
    animationManager.Release();
    waterManager.Release();
    cameraSurfacesManager.Release();
    splineTracksManager.Release();
    areaTriggerManager.Release();
    pagedGeometryManager.Release();
    terrainsManager.Release();
    // Twice, as the objects of the layers released between the two may
    // still have made lines of their own.
    dynamicRenderableManager.Release();
    dynamicRenderableManager.Release();
    movableTextManager.Release();
    if (withProjectors)
        projectorManager.Release();
}

// Clears for the next scene. The guard is read under the manager section, and initialized stays
// set, so this can run before each load. The root node is fetched last because clearScene has
// removed the nodes.
void CGraphicApplicationManager::ResetApplication()
{
    Core::Os::CScopedLock managerLock(managerCriticalSection);
    if (!initialized)
        return;
    Core::Os::CScopedLock renderLock(renderCriticalSection);
    ReleaseSceneManagers(true);
    DestroySceneObjects(SC_SCENE_LOAD);
    // The facade's "SceneRoot", with its API object, for the next scene.
    SceneRootNode(*sceneManager);
}

// Clears for another project: the template objects go as well, but the projectors and the cameras
// are left.
void CGraphicApplicationManager::ResetProject()
{
    Core::Os::CScopedLock managerLock(managerCriticalSection);
    if (!initialized)
        return;
    Core::Os::CScopedLock renderLock(renderCriticalSection);
    ReleaseSceneManagers(false);
    DestroySceneObjects(SC_PROJECT_LOAD);
    SceneRootNode(*sceneManager);
}

// Can run from frameEnded, on a thread that already holds both sections, so they must allow a
// second entry. The listeners are not taken off here, since Ogre may be in the middle of calling
// them; the destructor does that.
void CGraphicApplicationManager::EndApplication()
{
    Core::Os::CScopedLock managerLock(managerCriticalSection);
    if (!initialized)
        return;
    Core::Os::CScopedLock renderLock(renderCriticalSection);
    ReleaseSceneManagers(true);
    DestroySceneObjects(SC_END);
    CControlManager::GetSingleton().Release();
    terminated = 1;
}

void CGraphicApplicationManager::Loading()
{
    // The loading screen's frame may end the application, as any frame.
    Core::Os::CScopedLock managerLock(managerCriticalSection);
    Core::Os::CScopedLock renderLock(renderCriticalSection);
    // Set before the loading screen is drawn: that frame comes back through frameStarted and
    // frameEnded, which must already leave the managers alone.
    loading = 1;
    if (showLoadingScreen)
    {
        try
        {
            Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
            loadingOverlay = overlays.getByName("Default/LoadingOverlay");
            // Ogre throws when asked for a missing overlay element, so its existence is tested
            // first. A missing overlay, by contrast, comes back as null.
            if (overlays.hasOverlayElement("Default/Overlay"))
                overlays.getOverlayElement("Default/Overlay")->setMaterialName("Overlay/Loading");
            if (loadingOverlay)
                loadingOverlay->show();
            root->renderOneFrame();
        }
        catch (const Ogre::Exception&)
        {
            // The load goes on without its loading screen.
        }
    }
    // Reached with or without a loading screen, and also when drawing it failed with an Ogre
    // exception.
    loadSeen = 1;
}

// From here on frames update the managers again, so the scene has to be complete. The overlay
// pointer is null when Loading found none.
void CGraphicApplicationManager::DoneLoading()
{
    loading = 0;
    if (showLoadingScreen && loadingOverlay)
        loadingOverlay->hide();
    if (showHUD)
        if (Ogre::Overlay* hud = Ogre::OverlayManager::getSingleton().getByName("Default/HUDOverlay"))
            hud->show();
}

// Scales the time of Ogre's controllers: 0.5 runs them at half speed and 0 holds them still. The
// frame seconds given to the scene's managers come from Update and are not scaled.
void CGraphicApplicationManager::SetTimeFactor(float factor)
{
    Core::Os::CScopedLock lock(renderCriticalSection);
    Ogre::ControllerManager::getSingleton().setTimeFactor(factor);
}

// Needs the Ogre root, which creates the controller manager.
float CGraphicApplicationManager::GetTimeFactor() const
{
    return float(Ogre::ControllerManager::getSingleton().getTimeFactor());
}

}
