#include "GraphicEngineModule.h"

#include "GraphicsAPIInterface.h"
#include "SceneObjects.h"

#include <AnimationsCollection.h>
#include <AnimationState.h>
#include <ControlManager.h>
#include <EditorGraphicApplicationManager.h>
#include "InputApiInterface.h"
#include <GUIGraphicApplicationManager.h>
#include <GUIManager.h>
#include <GraphicApplicationManager.h>

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/Log.h>

#include <CEGUI/CEGUI.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreParticleSystem.h>
#include <OGRE/OgreSceneManager.h>

#include <cstdlib>
#include <exception>
#include <vector>

// Xlib's macros clash with other headers, so it comes last.
#include <X11/Xlib.h>

namespace Prismane
{

namespace
{

const float kGraphicsInterfaceVersion = 1.0f;
const float kInputInterfaceVersion = 1.001f;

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

/// The value of the key, or null.
const std::string* Find(const Core::CIniPairs& values, const char* key)
{
    auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

/// A decimal integer; 0 for a text that does not start with one.
long ToInteger(const std::string& text)
{
    return std::strtol(text.c_str(), nullptr, 10);
}

/// "<width> x <height> @ 32-bit colour" of the default screen, for the
/// resolution "Default"; the text itself when there is no display.
std::string DefaultResolution(const std::string& fallback)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return fallback;
    const int screen = DefaultScreen(display);
    const std::string text = std::to_string(DisplayWidth(display, screen)) + " x " +
                             std::to_string(DisplayHeight(display, screen)) + " @ 32-bit colour";
    XCloseDisplay(display);
    return text;
}

}

CGraphicEngineModule::CGraphicEngineModule()
    : editor(0),
      setupFailed(0),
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
    if (graphicsApi != nullptr || inputApi != nullptr)
        DestroyInterfaces();
    DestroyManager();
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
    return 0;
}

void CGraphicEngineModule::ApplyValues(const Core::CIniPairs& values)
{
    for (const auto& pair : values)
    {
        const std::string& key = pair.first;
        std::string value = pair.second;
        bool logged = true;
        if (key == "ShowLoadingScreen")
            manager->SetShowLoadingScreen(int(ToInteger(value)));
        else if (key == "ShowHUD")
            manager->SetShowHUD(int(ToInteger(value)));
        else if (key == "Driver")
            manager->SetDriver(value);
        else if (key == "Resolution")
        {
            if (value == "Default")
                value = DefaultResolution(value);
            manager->SetResolution(value);
        }
        else if (key == "FSAA")
            manager->SetFSAA(value);
        else if (key == "Fullscreen")
            manager->SetFullscreen(value == "1");
        else if (key == "Sync")
            manager->SetVSync(value == "1");
        else if (key == "PerfHUD")
            manager->SetPerfHUD(value == "1");
        else if (key == "SceneManagerType")
            manager->SetSceneManagerType(value);
        else if (key == "WindowName")
            CGraphicApplication::SetWindowName(value);
        else if (key == "GUILayout")
            guiLayout = value;
        else if (key == "GUISchemeName")
            guiSchemeName = value;
        else if (key == "GUIFontFileName")
            guiFontFileName = value;
        else if (key == "GUIFontName")
            guiFontName = value;
        else if (key == "GUIMouseArrorName")
            guiMouseArrowName = value;
        else if (key == "GUIMouseArrorImageSet")
            guiMouseArrowImageSet = value;
        else if (key == "GUILookNFeel")
            guiLookNFeel = value;
        else if (key == "CharacterSize")
            manager->SetCharHeight(std::int16_t(ToInteger(value)));
        else if (key == "HeadColour")
            manager->SetHeadColour(CGraphicApplicationManager::GetColourFromString(value));
        else if (key == "TextColour")
            manager->SetTextColour(CGraphicApplicationManager::GetColourFromString(value));
        else if (key == "SpecialColour")
            manager->SetSpecialColour(CGraphicApplicationManager::GetColourFromString(value));
        else if (key == "ModuleColour")
            manager->SetModuleColour(CGraphicApplicationManager::GetColourFromString(value));
        else if (key == "ReadonlyColour")
            manager->SetReadonlyColour(CGraphicApplicationManager::GetColourFromString(value));
        else if (key == "DefaultInput")
            CControlManager::GetSingleton().SetDefaultInput(ToInteger(value) != 0);
        else if (key == "MultiInput")
            CControlManager::GetSingleton().SetMultipleInput(ToInteger(value) != 0);
        else if (key == "MiceMapping")
            CControlManager::GetSingleton().SetMapping(0, value);
        else if (key == "KeyboardMapping")
            CControlManager::GetSingleton().SetMapping(1, value);
        else if (key == "InitialMiceCount")
            CControlManager::GetSingleton().SetInitialCount(0, std::int16_t(ToInteger(value)));
        else if (key == "InitialKeyboardsCount")
            CControlManager::GetSingleton().SetInitialCount(1, std::int16_t(ToInteger(value)));
        else if (key == "PostProcessEffects")
            manager->SetPostProcessEffects(value);
        else if (key == "KeyboardMode")
            manager->SetKeyboardExclusive(value == "Exclusive");
        else if (key == "MouseMode")
            manager->SetMouseExclusive(value == "Exclusive");
        else if (key == "UseDebugInformation")
        {
            SetUseDebugInformation(ToInteger(value) != 0);
            logged = false;
        }
        else
            logged = false;
        if (logged)
            WriteLog("read .ini property : " + key + " with value : " + value);
    }
}

int CGraphicEngineModule::InitializeData(Core::CIniPairs* values)
{
    WriteLog("InitializeData");
    const Core::CIniPairs pairs = values != nullptr ? *values : Core::CIniPairs();
    if (const std::string* scene = Find(pairs, "StartupScene"))
        startupScene = *scene;
    if (const std::string* count = Find(pairs, "NumberOfThreads"))
        threadCount = short(ToInteger(*count));

    const std::string* program = Find(pairs, "Program");
    if (program != nullptr && *program == "Editor")
        return InitializeEditor(values);
    if (program == nullptr || *program != "Engine")
    {
        // Without a variant there is no manager, and every later step
        // needs one: refuse the start-up instead of running without graphics.
        WriteError("Graphics - key \"Program\" of section [graphics] must be \"Engine\" or \"Editor\", found \"" +
                   (program ? *program : std::string()) + "\"");
        return 1;
    }
    WriteLog("Torvane graphics manager created");
    CGUIGraphicApplicationManager* guiApplication = new CGUIGraphicApplicationManager(this);
    manager.reset(guiApplication);
    manager->SetLog(log);

    const int result = CThreadedChildModule::InitializeData(values);
    ApplyValues(iniReader.iniPairs);
    // The set-up starts CEGUI with these names.
    guiApplication->SetGUINames({guiLayout, guiSchemeName, guiFontFileName, guiFontName, guiMouseArrowName,
                                 guiMouseArrowImageSet, guiLookNFeel});

    // X is used from the graphics thread and from the core's thread.
    XInitThreads();
    if (StartThread() != 0)
    {
        WriteError("Graphics - cannot start the graphics thread");
        return 1;
    }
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

int CGraphicEngineModule::InitializeEditor(Core::CIniPairs* values)
{
    editor = 1;
    WriteLog("Loomwright graphics manager created");
    CEditorGraphicApplicationManager* editorApplication = new CEditorGraphicApplicationManager(this);
    manager.reset(editorApplication);
    manager->SetLog(log);
    const int result = CThreadedChildModule::InitializeData(values);
    ApplyValues(iniReader.iniPairs);
    editorApplication->SetGUINames({guiLayout, guiSchemeName, guiFontFileName, guiFontName, guiMouseArrowName,
                                    guiMouseArrowImageSet, guiLookNFeel});
    XInitThreads();
    // The editor sets the application up itself (SetupEditor), once it has
    // a window to give; the thread runs its work until then.
    if (StartThread() != 0)
    {
        WriteError("Graphics - cannot start the graphics thread");
        return 1;
    }
    return result;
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
        bool ok = false;
        try
        {
            ok = manager->Setup();
        }
        catch (...)
        {
            WriteError("Error initializing the application");
        }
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
    bool ok = HasGUIKeys();
    if (ok)
    {
        try
        {
            ok = manager->Setup();
            if (!ok)
                WriteError("Graphics - the graphics set-up failed");
        }
        catch (const Ogre::Exception& e)
        {
            ok = false;
            WriteError(e.getDescription());
        }
        catch (...)
        {
            ok = false;
            WriteError("Error initializing the application");
        }
    }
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
    for (const auto& key : { std::make_pair("GUISchemeName", &guiSchemeName),
                             std::make_pair("GUIFontFileName", &guiFontFileName),
                             std::make_pair("GUIFontName", &guiFontName),
                             std::make_pair("GUIMouseArrorName", &guiMouseArrowName),
                             std::make_pair("GUIMouseArrorImageSet", &guiMouseArrowImageSet) })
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
        if (!guiLayout.empty())
            gui->CreateAndSetDefaultLayout("");
        WriteLog("GUI started with scheme " + guiSchemeName);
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
    return 0;
}

void CGraphicEngineModule::ThreadMain()
{
    graphicsThreadId = std::this_thread::get_id();
    {
        std::lock_guard<std::mutex> lock(workMutex);
        graphicsThreadActive = true;
    }
    CThreadedChildModule::ThreadMain();
    {
        // Work queued after the last tick is dropped: its callers return.
        std::lock_guard<std::mutex> lock(workMutex);
        graphicsThreadActive = false;
        for (const auto& item : queuedWork)
            item->finished = true;
        queuedWork.clear();
    }
    workFinished.notify_all();
    graphicsThreadId = std::thread::id();
    // Ogre's root, window and GL context go on the thread that made them.
    if (setupState == SetupState::Succeeded)
    {
        // The API objects of Ogre's objects go with them; the published
        // object stops reaching the scene first.
        if (graphicsApi != nullptr)
            graphicsApi->Detach();
        DestroyManager();
    }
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

int CGraphicEngineModule::ResetModule()
{
    RunOnGraphicsThread("ResetModule", [](CGraphicApplicationManager& m) { m.ResetApplication(); });
    return 0;
}

int CGraphicEngineModule::PreSerialize(void*, bool load, void* flags, Core::ISerializableAdditionalData*)
{
    const std::uintptr_t bits = reinterpret_cast<std::uintptr_t>(flags);
    if (!load || (!IsSceneReset(bits) && !IsProjectLoad(bits)))
        return 0;
    RunOnGraphicsThread("PreSerialize", [bits](CGraphicApplicationManager& m) {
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
    // The GUI API object (version 1.00001) joins here with its layer.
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
    return CThreadedChildModule::DestroyInterfaces();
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
            std::vector<TorvaneApi::IParticleSystem*> systems;
            graphicsApi->ParticleSystemGetAll(systems);
            for (TorvaneApi::IParticleSystem* system : systems)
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
