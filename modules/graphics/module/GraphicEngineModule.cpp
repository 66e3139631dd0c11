#include "graphics/module/GraphicEngineModule.h"

#include "graphics/bridge/GraphicsCeilings.h"

#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/SceneObjects.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/editor/EditorGraphicApplicationManager.h"
#include "graphics/gui/GUIGraphicApplicationManager.h"
#include "graphics/gui/GUIManager.h"
#include "graphics/gui/GuiAPIInterface.h"
#include "graphics/input/ControlManager.h"
#include "graphics/module/InputApiInterface.h"
#include "graphics/module/XServer.h"
#include "graphics/scene/AnimationState.h"
#include "graphics/scene/AnimationsCollection.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/InterfaceCollection.h>
#include <Core/Log.h>
#include <Core/ParentModule.h>

#include <TorvaneApi/Physics.h>

#include <CEGUI/CEGUI.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreParticleSystem.h>
#include <OGRE/OgreRenderWindow.h>
#include <OGRE/OgreSceneManager.h>

#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace Prismane
{

namespace
{

const float kGraphicsInterfaceVersion = 1.0f;
const float kInputInterfaceVersion = 1.001f;
const float kGUIInterfaceVersion = 1.00001f;
const float kPhysicsInterfaceVersion = 1.0f;

/// The longest a frame waits after the last for the threads that wait for
/// the render section to take it.
const int kRenderWaiterGraceMs = 20;

/// The load flags: a scene load resets only when it also carries one of the
/// two reset bits; a scene flagged 0x2 alone is merged into the running one.
const std::uintptr_t kLoadProject = 0x1;
const std::uintptr_t kLoadScene = 0x2;
const std::uintptr_t kSceneResetBits = 0x40 | 0x80;

bool IsSceneReset(std::uintptr_t flags)
{
    return (flags & kLoadScene) != 0 && (flags & kSceneResetBits) != 0;
}

bool IsProjectLoad(std::uintptr_t flags)
{
    return (flags & kLoadProject) != 0;
}


}

CGraphicEngineModule::CGraphicEngineModule()
    : editor(0),
      setupFailed(0),
      physics(nullptr),
      threadCount(2),
      rendering(true),
      setupState(SetupState::Pending),
      graphicsThreadActive(false)
{
    SetModuleName("GraphicModule");
    SetConfigFile("main.ini", "graphics");
    SetDescription("This module deals with every graphic aspect of the engine. Includes GUI component and Input "
                   "component also.");
    SetInitializationPriority(0.1f);
    SetSerializationPriority(0.5f);
    SetRunningPriority(-1.0f);
    SetUpdatingPriority(-1.0f);
    SetEndingPriority(0.5f);
    SetRegisterInterfacesPriority(-1.0f);
    SetThreadPriority(2);
    GetDebugInformation()->SetCollectionName("GraphicModule");
}

CGraphicEngineModule::~CGraphicEngineModule()
{
    // The thread must not tick into a half-destroyed module.
    StopThread();
    if (graphicsApi != nullptr || inputApi != nullptr || guiApi != nullptr)
        DestroyInterfaces();
    DestroyManager();
    // The X handlers outlive the module; they must not write to its log.
    ForgetXErrorLog(log);
}

void CGraphicEngineModule::WriteLog(const std::string& text)
{
    if (log != nullptr)
        log->Write("Graphics - " + text + "\n", Core::LMT_INFO);
}

void CGraphicEngineModule::WriteError(const std::string& text)
{
    if (log != nullptr)
        log->Write(text + "\n", Core::LMT_ERROR);
}

int CGraphicEngineModule::RegisterLogHandler(Core::ILog* newLog)
{
    log = newLog;
    if (newLog != nullptr)
        SetXErrorLog(newLog);
    return 0;
}

void CGraphicEngineModule::ReadSettings()
{
    settings.Read(iniReader.iniPairs, DefaultScreenSize);
    // Ceilings on what a project may make: a script's loop must not fill the heap.
    Prismane::CGraphicsCeilings::Read(iniReader.iniPairs, log);
    startupScene = settings.startupScene;
    threadCount = settings.numberOfThreads;
}

void CGraphicEngineModule::ReadFramePacing()
{
    const char* text = std::getenv("TORVANE_FRAME_MILLISECONDS");
    if (text == nullptr || *text == '\0')
        return;
    const long long milliseconds = CGraphicsSettings::ParseInteger(text, 0, 1000);
    SetFixedUpdateFrameTime(float(milliseconds) * 0.001f);
    if (milliseconds > 0)
        WriteLog("frames at least " + std::to_string(milliseconds) + " ms apart (TORVANE_FRAME_MILLISECONDS)");
}

void CGraphicEngineModule::ApplySettings()
{
    for (const std::string& line : settings.logLines)
        WriteLog(line);
    for (const std::string& line : settings.warningLines)
        if (log != nullptr)
            log->Write("Graphics - " + line + "\n", Core::LMT_WARNING);
    if (settings.useDebugInformationGiven)
        SetUseDebugInformation(settings.useDebugInformation);

    manager->SetCharHeight(settings.characterSize);
    manager->SetHeadColour(CGraphicApplicationManager::GetColourFromString(settings.headColour));
    manager->SetTextColour(CGraphicApplicationManager::GetColourFromString(settings.textColour));
    manager->SetSpecialColour(CGraphicApplicationManager::GetColourFromString(settings.specialColour));
    manager->SetModuleColour(CGraphicApplicationManager::GetColourFromString(settings.moduleColour));
    manager->SetReadonlyColour(CGraphicApplicationManager::GetColourFromString(settings.readonlyColour));

    CControlManager& controls = CControlManager::GetSingleton();
    controls.SetDefaultInput(settings.defaultInput);
    controls.SetMultipleInput(settings.multiInput);
    controls.SetMapping(0, settings.miceMapping);
    controls.SetMapping(1, settings.keyboardMapping);
    controls.SetInitialCount(0, settings.initialMiceCount);
    controls.SetInitialCount(1, settings.initialKeyboardsCount);

    manager->SetShowMessageBoxes(settings.showMessageBoxes);
    manager->SetSwapMice(settings.swapMice);
    manager->SetShowLoadingScreen(settings.showLoadingScreen);
    manager->SetShowHUD(settings.showHUD);
    manager->SetPostProcessEffects(settings.postProcessEffects);
    manager->SetKeyboardExclusive(settings.keyboardExclusive);
    manager->SetMouseExclusive(settings.mouseExclusive);
    manager->SetDriver(settings.driver);
    manager->SetResolution(settings.resolution);
    manager->SetFSAA(settings.fsaa);
    manager->SetFullscreen(settings.fullscreen);
    manager->SetVSync(settings.vsync);
    manager->SetPerfHUD(settings.perfHUD);
    manager->SetSceneManagerType(settings.sceneManagerType);
    CGraphicApplication::SetWindowName(settings.windowName);
    // Both variants start CEGUI with these names.
    static_cast<CGUIGraphicApplicationManager&>(*manager).SetGUINames(
        {settings.guiLayout, settings.guiSchemeName, settings.guiFontFileName, settings.guiFontName,
         settings.guiMouseArrowName, settings.guiMouseArrowImageSet, settings.guiLookNFeel});
    static_cast<CGUIGraphicApplicationManager&>(*manager).SetGUILogLevel(settings.guiLogLevel);
}

int CGraphicEngineModule::InitializeData(Core::CIniPairs* values)
{
    WriteLog("InitializeData");
    // The graphics thread and the core's thread both use X: nothing may
    // touch X before this, the default resolution's query included.
    PrepareX();
    const int result = CThreadedChildModule::InitializeData(values);
    ReadSettings();
    ReadFramePacing();
    if (settings.program == CGraphicsSettings::PROGRAM_NONE)
    {
        // Without a variant there is no manager, and every later step
        // needs one: refuse the start-up instead of running without graphics.
        WriteError("Graphics - key \"Program\" of section [graphics] must be \"Engine\" or \"Editor\"");
        return 1;
    }
    editor = settings.program == CGraphicsSettings::PROGRAM_EDITOR ? 1 : 0;
    if (editor)
    {
        WriteLog("Loomwright graphics manager created");
        manager.reset(new CEditorGraphicApplicationManager(this));
    }
    else
    {
        WriteLog("Torvane graphics manager created");
        manager.reset(new CGUIGraphicApplicationManager(this));
    }
    manager->SetLog(log);
    ApplySettings();

    // Work queued from now on (the editor's set-up) waits for the first
    // tick rather than finding no thread.
    SetGraphicsThreadActive(true);
    if (StartThread() != 0)
    {
        SetGraphicsThreadActive(false);
        WriteError("Graphics - cannot start the graphics thread");
        return 1;
    }
    // The editor sets the application up itself (SetupEditor), once it has
    // a window to give; the thread runs its work until then.
    if (editor)
        return result;
    std::unique_lock<std::mutex> lock(setupMutex);
    setupDone.wait(lock, [this] { return setupState != SetupState::Pending; });
    if (setupState == SetupState::Failed)
    {
        lock.unlock();
        // The graphics thread already ended the application; let it go.
        StopThread();
        return 1;
    }
    return result;
}

bool CGraphicEngineModule::RunManagerSetup()
{
    const unsigned xErrorsBefore = XErrorCount();
    bool ok = false;
    try
    {
        ok = manager->Setup();
        if (!ok)
            WriteError("Graphics - the graphics set-up failed");
    }
    catch (const Ogre::Exception& e)
    {
        WriteError(e.getDescription());
    }
    catch (...)
    {
        WriteError("Error initializing the application");
    }
    // The set-up made the GUI manager the published GUI object works on.
    if (ok && guiApi != nullptr)
    {
        Core::Os::CScopedLock renderLock(*manager->GetRenderCriticalSection());
        guiApi->Attach(GetGUIManager());
    }
    // X reports errors after the requests that caused them.
    SyncWithXServer(manager->GetWindow());
    if (ok && XErrorCount() != xErrorsBefore)
    {
        ok = false;
        WriteError("Graphics - the graphics set-up failed: the X server reported an error");
    }
    return ok;
}

bool CGraphicEngineModule::SetupEditor(std::uintptr_t windowHandle, int width, int height)
{
    CEditorGraphicApplicationManager* editorApplication =
        dynamic_cast<CEditorGraphicApplicationManager*>(manager.get());
    if (editorApplication == nullptr || setupState != SetupState::Pending)
    {
        WriteError("Graphics - SetupEditor needs the editor variant, once");
        return false;
    }
    const bool queued = QueueOnGraphicsThread("the editor's set-up", [&](CGraphicApplicationManager&) {
        editorApplication->SetExternalWindow(windowHandle, width, height);
        manager->SetQuitNotifiable(GetNotificationHandler());
        const bool ok = RunManagerSetup();
        if (!ok)
            setupFailed = 1;
        setupState = ok ? SetupState::Succeeded : SetupState::Failed;
    });
    return queued && setupState == SetupState::Succeeded;
}

void CGraphicEngineModule::SetupOnThisThread()
{
    manager->SetQuitNotifiable(GetNotificationHandler());
    // The engine has no use without its GUI: a GUI that cannot start fails
    // the set-up like a missing render system does. The set-up itself
    // starts CEGUI, before it installs the input listeners.
    bool ok = HasGUIKeys() && RunManagerSetup();
    if (ok)
        ok = CompleteGUIStart();
    if (!ok)
    {
        setupFailed = 1;
        // What the set-up made belongs to this thread's GL context.
        DestroyManager();
    }
    {
        std::lock_guard<std::mutex> lock(setupMutex);
        setupState = ok ? SetupState::Succeeded : SetupState::Failed;
    }
    setupDone.notify_all();
}

bool CGraphicEngineModule::HasGUIKeys()
{
    std::string missing;
    for (const auto& key : { std::make_pair("GUISchemeName", &settings.guiSchemeName),
                             std::make_pair("GUIFontFileName", &settings.guiFontFileName),
                             std::make_pair("GUIFontName", &settings.guiFontName),
                             std::make_pair("GUIMouseArrorName", &settings.guiMouseArrowName),
                             std::make_pair("GUIMouseArrorImageSet", &settings.guiMouseArrowImageSet) })
        if (key.second->empty())
            missing += std::string(missing.empty() ? "" : ", ") + key.first;
    if (missing.empty())
        return true;
    WriteError("Graphics - the GUI cannot start: section [graphics] lacks " + missing);
    return false;
}

bool CGraphicEngineModule::CompleteGUIStart()
{
    CGUIManager* gui = GetGUIManager();
    if (gui == nullptr)
    {
        WriteError("Graphics - the GUI cannot start: the set-up made no GUI");
        return false;
    }
    std::string failure;
    try
    {
        if (!settings.guiLayout.empty())
            gui->CreateAndSetDefaultLayout("");
        WriteLog("GUI started with scheme " + settings.guiSchemeName);
        return true;
    }
    catch (const Core::CCoreException& e)
    {
        failure = e.GetSourceFunction() + ": " + e.GetDescription();
    }
    catch (const std::exception& e)
    {
        failure = e.what();
    }
    WriteError("Graphics - the GUI cannot start: " + failure);
    return false;
}

CGUIManager* CGraphicEngineModule::GetGUIManager() const
{
    const CGUIGraphicApplicationManager* guiApplication =
        dynamic_cast<const CGUIGraphicApplicationManager*>(manager.get());
    return guiApplication != nullptr ? guiApplication->GetGUIManager() : nullptr;
}

int CGraphicEngineModule::UpdateModule(int64_t elapsedMilliseconds)
{
    if (setupState == SetupState::Pending && manager != nullptr)
    {
        // The editor's set-up comes as queued work; until it ran there is
        // no frame to render (and no failed frame either).
        if (editor)
            RunQueuedWork();
        else
            SetupOnThisThread();
        return 0;
    }
    if (manager == nullptr || setupFailed)
        return 0;
    // Before the frame, and also once frames stopped, so no caller waits
    // for a tick that never takes its work.
    RunQueuedWork();
    if (!rendering)
        return 1;
    // Once the engine ends no frame starts: a frame may take seconds (a
    // crowded scene on a software renderer), and the main thread's last
    // steps (the load it is in, the quit's delivery) each wait for the render
    // section a frame holds. The queued work above still runs; the thread
    // stops at the main loop's next step.
    if (Core::CParentModule::IsEnding())
        return 0;
    CGUIManager* gui = GetGUIManager();
    if (gui != nullptr && gui->GetSystem() != nullptr)
    {
        // CEGUI draws in every frame on its own (the renderer's frame
        // listener); its animations, tool-tips and cursor fades need the
        // time, given to the system and to the context the cursor is in.
        // Other threads reach CEGUI only under the render critical section.
        Core::Os::CScopedLock lock(*manager->GetRenderCriticalSection());
        const float seconds = float(elapsedMilliseconds) * 0.001f;
        gui->GetSystem()->injectTimePulse(seconds);
        gui->GetSystem()->getDefaultGUIContext().injectTimePulse(seconds);
    }
    if (!manager->Update(static_cast<std::uint64_t>(elapsedMilliseconds)))
    {
        // The manager has posted the quit event; no frame renders any more.
        rendering = false;
        return 0;
    }
    // The bodies moved by the physics step show from the next frame on;
    // outside the render critical section, as the physics module takes its
    // own locks.
    if (TorvaneApi::IPhysicsInterface* physicsApi = physics.load())
        physicsApi->SynchroniseWorlds();
    // A frame slower than its pace is followed by the next at once; a thread
    // waiting for the render section (the game's update, a load, the input's
    // handling) would then wait for good on a busy machine. It goes first.
    manager->GetRenderCriticalSection()->YieldToWaiters(kRenderWaiterGraceMs);
    return 0;
}

void CGraphicEngineModule::ThreadMain()
{
    graphicsThreadId = std::this_thread::get_id();
    SetGraphicsThreadActive(true);
    CThreadedChildModule::ThreadMain();
    // Work queued after the last tick is dropped: its callers return.
    SetGraphicsThreadActive(false);
    graphicsThreadId = std::thread::id();
    // Ogre's root, window and GL context go on the thread that made them.
    if (setupState == SetupState::Succeeded)
    {
        // The API objects of Ogre's objects go with them; the published
        // object stops reaching the scene first.
        if (graphicsApi != nullptr)
            graphicsApi->Detach();
        if (guiApi != nullptr)
            guiApi->Detach();
        if (inputApi != nullptr)
            inputApi->Detach();
        DestroyManager();
    }
}

void CGraphicEngineModule::SetGraphicsThreadActive(bool newActive)
{
    {
        std::lock_guard<std::mutex> lock(workMutex);
        graphicsThreadActive = newActive;
        if (newActive)
            return;
        for (const auto& item : queuedWork)
            item->finished = true;
        queuedWork.clear();
    }
    workFinished.notify_all();
}

void CGraphicEngineModule::DestroyManager()
{
    if (manager == nullptr)
        return;
    try
    {
        // CEGUI draws through Ogre's root and window: it goes first. The
        // member is empty before the manager is deleted.
        manager->DestroyScene();
        manager.reset();
    }
    catch (...)
    {
        // A manager whose scene could not go is let go, not deleted.
        manager.release();
        WriteLog("error deleting graphical application");
    }
}

int CGraphicEngineModule::PauseModule()
{
    if (manager != nullptr && setupState == SetupState::Succeeded)
    {
        Core::Os::CScopedLock lock(*manager->GetRenderCriticalSection());
        manager->Pause();
    }
    return 0;
}

int CGraphicEngineModule::ResumeModule()
{
    if (manager != nullptr && setupState == SetupState::Succeeded)
    {
        Core::Os::CScopedLock lock(*manager->GetRenderCriticalSection());
        manager->Resume();
    }
    return 0;
}

bool CGraphicEngineModule::RunOnGraphicsThread(const char* what,
                                               const std::function<void(CGraphicApplicationManager&)>& work)
{
    if (manager == nullptr || setupState != SetupState::Succeeded)
    {
        WriteLog(std::string(what) + " skipped: the graphics are not set up");
        return false;
    }
    return QueueOnGraphicsThread(what, work);
}

bool CGraphicEngineModule::QueueOnGraphicsThread(const char* what,
                                                 const std::function<void(CGraphicApplicationManager&)>& work)
{
    if (std::this_thread::get_id() == graphicsThreadId.load())
    {
        work(*manager);
        return true;
    }
    auto item = std::make_shared<QueuedWork>();
    item->work = work;
    std::unique_lock<std::mutex> lock(workMutex);
    if (!graphicsThreadActive)
    {
        lock.unlock();
        WriteLog(std::string(what) + " skipped: the graphics thread is not running");
        return false;
    }
    queuedWork.push_back(item);
    workFinished.wait(lock, [&] { return item->finished; });
    if (!item->ran)
    {
        lock.unlock();
        WriteLog(std::string(what) + " skipped: the graphics thread ended");
    }
    return item->ran;
}

void CGraphicEngineModule::RunQueuedWork()
{
    if (std::this_thread::get_id() != graphicsThreadId.load())
        return;
    std::deque<std::shared_ptr<QueuedWork>> taken;
    {
        std::lock_guard<std::mutex> lock(workMutex);
        taken.swap(queuedWork);
    }
    if (taken.empty())
        return;
    for (const auto& item : taken)
    {
        bool ran = true;
        try
        {
            item->work(*manager);
        }
        catch (const Ogre::Exception& e)
        {
            ran = false;
            WriteError("Graphics - " + e.getDescription());
        }
        catch (...)
        {
            ran = false;
            WriteError("Graphics - work on the graphics thread failed");
        }
        std::lock_guard<std::mutex> lock(workMutex);
        item->ran = ran;
        item->finished = true;
    }
    workFinished.notify_all();
}

void CGraphicEngineModule::ForgetSceneAnimations()
{
    if (graphicsApi)
        graphicsApi->ForgetSceneAnimations();
}

int CGraphicEngineModule::ResetModule()
{
    RunOnGraphicsThread("ResetModule", [this](CGraphicApplicationManager& m) {
        ForgetSceneAnimations();
        m.ResetApplication();
    });
    return 0;
}

int CGraphicEngineModule::PreSerialize(void*, bool load, void* flags, Core::ISerializableAdditionalData*)
{
    const std::uintptr_t bits = reinterpret_cast<std::uintptr_t>(flags);
    if (!load || (!IsSceneReset(bits) && !IsProjectLoad(bits)))
        return 0;
    RunOnGraphicsThread("PreSerialize", [this, bits](CGraphicApplicationManager& m) {
        ForgetSceneAnimations();
        if (IsSceneReset(bits))
        {
            m.ResetApplication();
            m.Loading();
        }
        if (IsProjectLoad(bits))
        {
            m.ResetProject();
            m.Loading();
        }
    });
    return 0;
}

int CGraphicEngineModule::Serialize(void*, bool, void*, Core::ISerializableAdditionalData*)
{
    return 0;
}

int CGraphicEngineModule::PostSerialize(void*, bool load, void* flags, Core::ISerializableAdditionalData*)
{
    const std::uintptr_t bits = reinterpret_cast<std::uintptr_t>(flags);
    if (!load || (!IsSceneReset(bits) && !IsProjectLoad(bits)))
        return 0;
    RunOnGraphicsThread("PostSerialize", [bits](CGraphicApplicationManager& m) {
        if (IsSceneReset(bits))
            m.DoneLoading();
        if (IsProjectLoad(bits))
            m.DoneLoading();
    });
    return 0;
}

int CGraphicEngineModule::EndModule()
{
    WriteLog("EndModule");
    WriteLog("delete graphical application");
    StopThread();
    DestroyManager();
    WriteLog("delete this module");
    delete this;
    return 0;
}

int CGraphicEngineModule::CreateInterfaces()
{
    CThreadedChildModule::CreateInterfaces();
    if (manager == nullptr)
        return 0;
    graphicsApi.reset(new TorvaneApi::CGraphicsAPIInterface(manager.get(), manager->GetRenderCriticalSection()));
    graphicsApi->Initialize(kGraphicsInterfaceVersion, this);
    interfaceCollection.AddInterface(graphicsApi.get());
    inputApi.reset(
        new TorvaneApi::CInputApiInterface(&CControlManager::GetSingleton(), manager->GetRenderCriticalSection()));
    inputApi->Initialize(kInputInterfaceVersion, this);
    interfaceCollection.AddInterface(inputApi.get());
    // The GUI API object exists wherever the application runs the GUI, the
    // editor's included, whose GUI manager comes only with its set-up (the
    // object answers E_INVALID_OPERATION until then); other modules lock the
    // GUI with the same section as the scene.
    if (dynamic_cast<CGUIGraphicApplicationManager*>(manager.get()) != nullptr)
    {
        guiApi.reset(new TorvaneApi::CGUIAPIInterface(GetGUIManager(), manager->GetRenderCriticalSection()));
        guiApi->Initialize(kGUIInterfaceVersion, this);
        interfaceCollection.AddInterface(guiApi.get());
    }
    return 0;
}

int CGraphicEngineModule::DestroyInterfaces()
{
    if (graphicsApi != nullptr)
    {
        graphicsApi->ReleaseApiObject();
        graphicsApi.reset();
    }
    if (inputApi != nullptr)
    {
        inputApi->ReleaseApiObject();
        inputApi.reset();
    }
    if (guiApi != nullptr)
    {
        guiApi->ReleaseApiObject();
        guiApi.reset();
    }
    physics = nullptr;
    return CThreadedChildModule::DestroyInterfaces();
}

int CGraphicEngineModule::RegisterAditionalInterfaces(Core::CInterfaceCollectionsByModule* interfaces)
{
    CThreadedChildModule::RegisterAditionalInterfaces(interfaces);
    Core::IInterfaceCollection* published = interfaces != nullptr ? interfaces->GetInstance("PhysicModule") : nullptr;
    physics = published != nullptr
                  ? dynamic_cast<TorvaneApi::IPhysicsInterface*>(published->GetInterface(kPhysicsInterfaceVersion))
                  : nullptr;
    return 0;
}

int CGraphicEngineModule::RaiseEvent(Core::IEvent* event)
{
    Core::Os::CScopedLock eventLock(eventCriticalSection);
    if (event == nullptr || manager == nullptr || manager->GetTerminated() || setupState != SetupState::Succeeded)
        return CThreadedChildModule::RaiseEvent(event);

    const unsigned int code = event->GetType() & Core::EVENT_CODE_MASK;
    const bool start = code == Core::CET_START || code == Core::CET_RESUME;
    const bool stop = code == Core::CET_STOP || code == Core::CET_PAUSE;
    if (start || stop)
    {
        // The graphics thread reads the time factor and advances the
        // particle systems inside the render critical section.
        Core::Os::CScopedLock renderLock(*manager->GetRenderCriticalSection());
        manager->SetTimeFactor(start ? 1.0f : 0.0f);
        if (graphicsApi != nullptr)
        {
            for (TorvaneApi::IParticleSystem* system : graphicsApi->ParticleSystemGetAll())
                if (auto* wrapper = dynamic_cast<TorvaneApi::CParticleSystem*>(system))
                    wrapper->GetOgreObject()->setSpeedFactor(start ? 1.0f : 0.0f);
        }
        // Every animation state stops or goes on with the engine.
        CAnimationManager& animations = manager->GetAnimationManager();
        for (CAnimationsCollection* collection = animations.GetFirstInstance(); collection != nullptr;
             collection = animations.GetNextInstance())
            for (CAnimationState* state = collection->GetFirstInstance(); state != nullptr;
                 state = collection->GetNextInstance())
                state->SetPaused(!start);
    }
    CThreadedChildModule::RaiseEvent(event);
    return 0;
}

int CGraphicEngineModule::CreateDebugInformationInterface()
{
    Core::CPropertiesCollection* information = GetDebugInformation();
    information->AddCollection("Input")->DeclareBoolProperty("Multi input", true, false, "");
    information->AddCollection("Graphics")->AddProperty("Scene manager");
    return 0;
}

int CGraphicEngineModule::UpdateDebugInformation()
{
    if (!GetUseDebugInformation() || manager == nullptr || manager->GetInitialized() == 0)
        return 0;
    Core::CPropertiesCollection* information = GetDebugInformation();
    Core::CPropertiesCollection* graphics = information->GetCollection("Graphics");
    Core::CPropertiesCollection* input = information->GetCollection("Input");
    if (graphics != nullptr && manager->GetSceneManager() != nullptr)
        graphics->SetPropertyValue("Scene manager", manager->GetSceneManager()->getTypeName());
    if (input != nullptr)
        input->SetPropertyValueAsBool("Multi input", CControlManager::GetSingleton().GetMultipleInput());
    return 0;
}

int CGraphicEngineModule::RegisterAditionalDebugInformationInterface(Core::IDebugInformation* other)
{
    if (other != nullptr && other->GetUseDebugInformation())
        otherDebugInformation.AddInstance(other->GetDebugInformation()->GetCollectionName(), other);
    return 0;
}

}
