#include "host/Main.h"

#include "host/ModuleNotifiables.h"

#include <Core/Event.h>
#include <Core/Eventable.h>
#include <Core/Log.h>
#include <Core/QuitReason.h>
#include <Core/SerializableEvent.h>
#include <Core/os/Paths.h>
#include <Core/os/SuppliedFile.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace
{

/// Set by the host's quit-signal handler; a handler may do no more.
volatile std::sig_atomic_t gQuitSignalCaught = 0;

extern "C" void OnHostQuitSignal(int)
{
    gQuitSignalCaught = 1;
}

const char* const kVersionMajorMinor = "1.2";
const char* const kVersionPatch = ".0";

/// The project directory's parent folder: the text before its last
/// separator (either "\" or "/"), or the whole text when it has none.
std::string ProjectFolderOf(const std::string& projectDirectory)
{
    const std::string::size_type last = projectDirectory.find_last_of("\\/");
    return last == std::string::npos ? projectDirectory : projectDirectory.substr(0, last);
}

/// The start-up scene's path below the project folder. Authors write the
/// value with or without a leading separator ("/Scenes/a.scs" or
/// "Scenes/a.scs"): both name the same file inside the folder, never a file
/// beside it whose name starts with the folder's.
std::string SceneBelow(const std::string& projectFolder, const std::string& scene)
{
    const bool leadingSeparator = !scene.empty() && (scene[0] == '/' || scene[0] == '\\');
    // Without a project folder the value stands alone: a separator added
    // there would turn it into a path from the file system's root.
    if (projectFolder.empty() || leadingSeparator)
        return projectFolder + scene;
    return projectFolder + "/" + scene;
}

}

CMain::CMain()
    : graphicNotifiable(nullptr),
      scriptingNotifiable(nullptr),
      logicNotifiable(nullptr),
      databaseNotifiable(nullptr),
      soundNotifiable(nullptr),
      physicsNotifiable(nullptr),
      catchAllNotifiable(nullptr),
      endedByFailure(false)
{
    mainThreadTimeout = 0;
    SetConfigFile("Main.ini", "engine");
    projectDirectory = Core::Os::GetCurrentDirectory();
    // The engine runs in the project's Bin folder: what the project supplies
    // is read from the folder above it, and nothing leads out of that.
    if (!projectDirectory.empty())
        Core::Os::SetProjectFolder(Core::Os::GetParentFolder(projectDirectory));
    _CreateLog("Main.log");
    const int openError = errno;
    const Core::CLog* mainLog = dynamic_cast<const Core::CLog*>(GetLog());
    if (mainLog == nullptr || !mainLog->IsOpen())
        std::fprintf(stderr, "Torvane: cannot open the log file Main.log in %s (%s); the engine runs without a log\n",
                     projectDirectory.c_str(), std::strerror(openError));
    WriteBanner("Started");
    _LogMessage("Started in '" + projectDirectory + "'", Core::LMT_INFO);
}

CMain::~CMain()
{
    WriteBanner("Closed");
    _DestroyLog();
}

void CMain::WriteBanner(const char* state)
{
    const std::string version = std::string(kVersionMajorMinor) + kVersionPatch;
    SetLogLevel(3);
    _LogMessage("****** Torvane Engine, Version " + version + " - " + state + " ******\n", Core::LMT_INFO);
}

int CMain::_DealWithIniProperties()
{
    const int result = Core::CMultithreadedParentModule::_DealWithIniProperties();
    startupScene = iniReader._GetIniValue("StartupScene");
    return result;
}

int CMain::InitializeData(Core::CIniPairs* values, const std::string& directory)
{
    iniReader.iniPairs["ProjectDirectory"] = directory;
    return Core::CMultithreadedParentModule::InitializeData(values);
}

int CMain::_PostProjectEvent()
{
    if (projectDirectory.empty())
        return 0;
    // The core library reads the archive whenever it delivers the event:
    // the text lives as long as the process.
    static std::string projectFolder;
    projectFolder = ProjectFolderOf(projectDirectory);

    Core::CSerializableEvent* request = new Core::CSerializableEvent();
    request->SetID(-1);
    request->SetType(Core::CET_LOAD);
    request->SetData(reinterpret_cast<void*>(static_cast<uintptr_t>(Core::SF_PROJECT | Core::SF_BY_PATH)));
    request->SetArchive(&projectFolder);
    return PostEvent(request);
}

int CMain::_PostStartupSceneEvents()
{
    if (startupScene.empty())
        return 0;
    // The value comes from a file anyone may edit: it must not lead the
    // scene load out of the project folder.
    if (!Core::Os::StaysInsideFolder(startupScene))
    {
        _LogMessage("StartupScene '" + startupScene + "' leads out of the project folder: no start-up scene is loaded",
                    Core::LMT_ERROR);
        return 1;
    }
    static std::string scenePath;
    scenePath = SceneBelow(ProjectFolderOf(projectDirectory), startupScene);

    Core::CSerializableEvent* request = new Core::CSerializableEvent();
    request->SetID(-1);
    request->SetType(Core::CET_LOAD);
    request->SetData(reinterpret_cast<void*>(static_cast<uintptr_t>(Core::SF_SCENE | Core::SF_BY_PATH)));
    request->SetArchive(&scenePath);
    PostEvent(request);

    Core::CEvent* start = new Core::CEvent();
    start->SetID(-1);
    start->SetType(Core::CET_APPLICATION | Core::CET_START);
    return PostEvent(start);
}

int CMain::_ExecuteQueueEvent(Core::IEvent* event)
{
    unsigned int category = 0;
    Core::CEventable::TranslateEventType(event->GetType(), &category);
    if (category == Core::CET_QUIT)
        NoteQuitReason(event);
    const int result = Core::CMultithreadedParentModule::_ExecuteQueueEvent(event);
    if (result != 0 && (category == Core::CET_LOAD || category == Core::CET_SAVE))
    {
        char request[96];
        std::snprintf(request, sizeof(request), "MainModule - The %s request 0x%lx failed with %d",
                      category == Core::CET_LOAD ? "load" : "save",
                      static_cast<unsigned long>(reinterpret_cast<uintptr_t>(event->GetData())), result);
        _LogMessage(request, Core::LMT_ERROR);
    }
    return result;
}

void CMain::NoteQuitReason(const Core::IEvent* quit)
{
    const uintptr_t reason = reinterpret_cast<uintptr_t>(quit->GetData());
    if (reason != Core::QR_FAILURE || endedByFailure)
        return;
    endedByFailure = true;
    // The module that failed logged the cause just before it asked to quit.
    _LogMessage("MainModule - the engine stops after a fatal error (see the error above): the host ends with a failure",
                Core::LMT_ERROR);
}

int CMain::EndModule()
{
    _LogMessage("MainModule - EndModule", Core::LMT_INFO);
    Core::CMultithreadedParentModule::EndModule();
    _LogMessage("MainModule - EndModule - delete this module", Core::LMT_INFO);
    delete this;
    return 0;
}

void CMain::EndFailedStartup()
{
    _LogMessage("MainModule - start-up failed: ending the modules that started", Core::LMT_ERROR);
    Core::CMultithreadedParentModule::EndModule();
    // Without its log the destructor writes no close banner.
    _DestroyLog();
    delete this;
}

void CMain::CatchQuitSignals()
{
    struct sigaction action{};
    action.sa_handler = OnHostQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool CMain::TakeQuitSignal()
{
    if (gQuitSignalCaught == 0)
        return false;
    gQuitSignalCaught = 0;
    return true;
}

void CMain::OnMainLoopTick()
{
    Core::CMultithreadedParentModule::OnMainLoopTick();
    if (TakeQuitSignal())
    {
        _LogMessage("Quit requested by signal", Core::LMT_INFO);
        RequestQuit();
    }
}

int CMain::CreateInternalHandlers()
{
    graphicNotifiable = new CGraphicEngineNotifiable();
    scriptingNotifiable = new CQuillexNotifiable();
    logicNotifiable = new CAxilaneNotifiable();
    databaseNotifiable = new CVaultaneNotifiable();
    soundNotifiable = new CSoundModuleNotifiable();
    physicsNotifiable = new CKinetarNotifiable();

    // Which notifiable each engine module name gets, in the order tried.
    const std::pair<const char*, CModuleNotifiable*> byName[] = {
        { "GraphicModule", graphicNotifiable }, { "Vaultane", databaseNotifiable },
        { "ScriptModule", scriptingNotifiable }, { "Axilane", logicNotifiable },
        { "SoundModule", soundNotifiable },     { "PhysicModule", physicsNotifiable },
    };

    for (Core::IModule* child : GetChildModules())
    {
        const std::string childName = child->GetName();
        Core::INotifiable* chosen = nullptr;
        for (const auto& entry : byName)
        {
            if (childName == entry.first)
            {
                chosen = entry.second;
                break;
            }
        }
        if (chosen == nullptr)
        {
            if (catchAllNotifiable == nullptr)
            {
                catchAllNotifiable = new CMainNotifiable();
                defaultNotifiable = catchAllNotifiable;
            }
            chosen = catchAllNotifiable;
        }
        _LogMessage("MainModule - RegisterInternalHandlers - register INotifiable for module : " + childName,
                    Core::LMT_INFO);
        chosen->RegisterParentModule(this);
        internalHandlers.insert(std::make_pair(child->GetID(), chosen));
    }

    if (catchAllNotifiable == nullptr)
    {
        catchAllNotifiable = new CMainNotifiable();
        defaultNotifiable = catchAllNotifiable;
    }
    catchAllNotifiable->RegisterParentModule(this);
    return Core::CMultithreadedParentModule::CreateInternalHandlers();
}

int CMain::DestroyInternalHandlers()
{
    _LogMessage("MainModule - UnregisterInternalHandlers - delete all registered INotifiable in this module",
                Core::LMT_INFO);
    for (CModuleNotifiable** notifiable : { &graphicNotifiable, &scriptingNotifiable, &logicNotifiable,
                                            &databaseNotifiable, &soundNotifiable, &physicsNotifiable })
    {
        delete *notifiable;
        *notifiable = nullptr;
    }
    delete catchAllNotifiable;
    catchAllNotifiable = nullptr;
    return Core::CMultithreadedParentModule::DestroyInternalHandlers();
}
