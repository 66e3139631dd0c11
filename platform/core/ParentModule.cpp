#include <Core/ParentModule.h>

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/EventsQueue.h>
#include <Core/Log.h>
#include <Core/ModuleCreationStruct.h>
#include <Core/Notifiable.h>
#include <Core/SerializableEvent.h>
#include <Core/Threaded.h>
#include <Core/os/Clock.h>
#include "platform/core/os/DynamicLibrary.h"
#include <Core/os/Paths.h>

#include "platform/core/ExceptionText.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <unistd.h>

namespace Core
{

const char* const CParentModule::ModuleListFileName = "modules.cfg";

namespace
{

/// Longest the main loop sleeps when nothing is due, in milliseconds.
const int64_t kDefaultLoopWaitMilliseconds = 20;

/// Set by SIGINT and SIGTERM; the main loop turns it into the quit event.
/// A signal handler may do no more than set flags such as this one.
volatile std::sig_atomic_t gQuitSignalled = 0;

/// Set by the same signals and by the quit event, and read by the modules'
/// own threads (CParentModule::IsEnding): the main thread that would take
/// the signal may be waiting for one of them. Lock-free, so that a signal
/// handler may set it.
std::atomic<bool> gEnding(false);
static_assert(ATOMIC_BOOL_LOCK_FREE == 2, "a signal handler sets the flag");

extern "C" void OnQuitSignal(int)
{
    gQuitSignalled = 1;
    gEnding.store(true);
}

/// Installs the quit-signal handlers for the life of the main loop and
/// puts the earlier ones back afterwards.
class CQuitSignalScope
{
public:
    CQuitSignalScope()
    {
        gQuitSignalled = 0;
        gEnding.store(false);
        struct sigaction action{};
        action.sa_handler = OnQuitSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &previousInterrupt);
        sigaction(SIGTERM, &action, &previousTerminate);
    }
    /// The loop has stopped the module threads by then: nothing is ending
    /// any more that a thread could hold up.
    ~CQuitSignalScope()
    {
        sigaction(SIGINT, &previousInterrupt, nullptr);
        sigaction(SIGTERM, &previousTerminate, nullptr);
        gEnding.store(false);
    }

private:
    struct sigaction previousInterrupt{};
    struct sigaction previousTerminate{};
};

/// The core library's notifiable for a child its parent gave none: raised
/// events go to the parent's RaiseEvent, posted ones into its queue.
class CParentNotifiable : public CNotifiable
{
public:
    explicit CParentNotifiable(CParentModule* theParent) : parent(theParent) {}

    int RaiseEvent(IEvent* event) override { return parent->RaiseEvent(event); }
    int PostEvent(IEvent* event) override { return parent->PostEvent(event, this); }
    int RegisterParentModule(IModule* module) override
    {
        parentModule = module;
        return 0;
    }

private:
    CParentModule* parent;
};

/// Runs one call into a module and turns anything it throws into a log
/// line; `what` names the call in that line. Returns the call's result, or
/// 1 when it threw.
template <class Call>
int Guarded(CParentModule& parent, const std::string& what, Call call)
{
    try
    {
        return call();
    }
    catch (...)
    {
        ReportCurrentException([&] { return what + " failed: " + DescribeCurrentException(); },
                               [&](const std::string& text) { parent._LogMessage(text, LMT_ERROR); },
                               "A module call failed (no memory to describe it)");
        return 1;
    }
}

/// Runs the serialization hooks of every module to the end whatever one of
/// them does (a module that prepared for a load still gets to finish it),
/// then reports the first failure to whoever raised the request.
class CSerializationOutcome
{
public:
    explicit CSerializationOutcome(CParentModule& theParent) : parent(theParent) {}

    /// Runs one hook; `what` names it in the log line of a failure.
    template <class Call>
    void Run(const std::string& what, Call call)
    {
        try
        {
            const int result = call();
            if (result != 0)
            {
                parent._LogMessage(what + " failed with " + std::to_string(result), LMT_ERROR);
                if (firstResult == 0)
                    firstResult = result;
            }
        }
        catch (...)
        {
            parent._LogMessage(what + " failed: " + DescribeCurrentException(), LMT_ERROR);
            if (!firstException)
                firstException = std::current_exception();
        }
    }

    /// Whether a hook has failed so far.
    bool Failed() const { return firstResult != 0 || firstException != nullptr; }

    /// Throws the first exception a hook threw; otherwise the first non-zero
    /// result, or 0 when every hook succeeded.
    int Result() const
    {
        if (firstException)
            std::rethrow_exception(firstException);
        return firstResult;
    }

private:
    CParentModule& parent;
    int firstResult = 0;
    std::exception_ptr firstException;
};

bool FileExists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

/// The folder of the running program: module libraries are looked for
/// beside it first.
std::string GetExecutableDirectory()
{
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return std::string();
    return Os::GetParentFolder(std::string(buffer, static_cast<size_t>(length)));
}

/// Library module lists name a library by its plain name ("Prismane"), by
/// its file name ("libPrismane.so") or by a path.
std::vector<std::string> LibraryCandidates(const std::string& entry)
{
    if (entry.find('/') != std::string::npos || entry.find('\\') != std::string::npos)
        return { Os::NormalizePath(entry) };

    std::vector<std::string> names = { entry };
    if (entry.find(".so") == std::string::npos)
    {
        names.push_back("lib" + entry + ".so");
        names.push_back(entry + ".so");
    }

    std::vector<std::string> candidates;
    for (const std::string& folder : { GetExecutableDirectory(), Os::GetCurrentDirectory() })
    {
        if (folder.empty())
            continue;
        for (const std::string& name : names)
        {
            const std::string path = Os::JoinPath(folder, name);
            if (FileExists(path))
                candidates.push_back(path);
        }
    }
    // Last, let the dynamic loader search its own path.
    candidates.push_back(names.back() == entry ? entry : names[1]);
    return candidates;
}

}

CParentModule::CParentModule()
    : defaultNotifiable(nullptr),
      mainThreadTimeout(0),
      eventsQueue(nullptr),
      quitRequested(false),
      running(false)
{
}

CParentModule::~CParentModule()
{
    _DestroyDefaultEventsQueue();
    _DestroyLog();
}

// ---------------------------------------------------------------------------
// Logging and queue

void CParentModule::_LogMessage(std::string text, int type)
{
    if (log != nullptr)
        log->Write("Core - " + text + "\n", type);
}

void CParentModule::_CreateDefaultEventsQueue()
{
    std::lock_guard<std::mutex> lock(queueCreation);
    // A second call, or a second first poster, keeps the queue (and the
    // events) the first one made.
    if (ownQueue == nullptr)
        ownQueue.reset(new (std::nothrow) CEventsQueue(this, "Default"));
    eventsQueue = ownQueue.get();
}

void CParentModule::_DestroyDefaultEventsQueue()
{
    // A queue handed in with SetEventsQueue belongs to the caller.
    std::unique_ptr<IEventsQueue> destroyed;
    {
        std::lock_guard<std::mutex> lock(queueCreation);
        if (ownQueue == nullptr)
            return;
        destroyed = std::move(ownQueue);
        eventsQueue = nullptr;
    }
    // Outside the lock: a queued event's destructor may post again.
}

void CParentModule::SetEventsQueue(IEventsQueue* queue)
{
    std::unique_ptr<IEventsQueue> replaced;
    {
        std::lock_guard<std::mutex> lock(queueCreation);
        // Handing the module its own queue again changes nothing.
        if (queue != ownQueue.get())
            replaced = std::move(ownQueue);
        eventsQueue = queue;
    }
    // The replaced queue goes outside the lock, as in _DestroyDefaultEventsQueue.
}

int CParentModule::_CreateLog(const std::string& fileName)
{
    _DestroyLog();
    ownLog.reset(new (std::nothrow) CLog(fileName));
    log = ownLog.get();
    return ownLog != nullptr ? 0 : 1;
}

void CParentModule::_DestroyLog()
{
    if (ownLog == nullptr)
        return;
    if (log == ownLog.get())
        log = nullptr;
    ownLog.reset();
}

void CParentModule::SetLogLevel(int level)
{
    if (log != nullptr)
        log->SetLogLevel(level);
}

IEventable* CParentModule::GetExternalIEventable(std::string wantedName) const
{
    for (const auto& entry : externalEventables)
    {
        if (entry.second != nullptr && entry.second->GetIEventableName() == wantedName)
            return entry.second;
    }
    return nullptr;
}

IEventable* CParentModule::GetExternalIEventable(unsigned int eventableId) const
{
    const auto found = externalEventables.find(eventableId);
    return found != externalEventables.end() ? found->second : nullptr;
}

// ---------------------------------------------------------------------------
// Configuration and loading

int CParentModule::LoadConfigFile()
{
    const int result = iniReader._ParseIniFile();
    if (result != 0)
    {
        _LogMessage("Cannot read section '" + iniReader.chapter + "' of configuration file '" +
                        iniReader.fileName + "': " + iniReader.lastError, LMT_ERROR);
        return result;
    }
    return _DealWithIniProperties();
}

int CParentModule::_DealWithIniProperties()
{
    return 0;
}

void CParentModule::SetConfigFileName(const std::string& fileName)
{
    iniReader.fileName = fileName;
}

int CParentModule::CreateChildModules(int mode)
{
    if (mode == 0)
        return 0;

    // The module list lives beside this module's own configuration file.
    const std::string folder = Os::GetParentFolder(iniReader.fileName);
    const std::string listPath = Os::FindFileNoCase(folder.empty() ? "." : folder, ModuleListFileName);
    if (listPath.empty())
    {
        _LogMessage(std::string("Module list '") + ModuleListFileName + "' not found", LMT_ERROR);
        return 1;
    }
    loadedCfgFileName = Os::GetFileName(listPath);

    std::vector<std::string> lines;
    CINIReader list;
    list.fileName = listPath;
    const int listResult = list.ParseIniSectionLines("modules", lines);
    if (listResult == CINIReader::PARSE_SECTION_NOT_FOUND)
    {
        _LogMessage("Module list '" + loadedCfgFileName + "' has no section [modules]", LMT_ERROR);
        return 1;
    }
    if (listResult != CINIReader::PARSE_OK)
    {
        _LogMessage("Cannot read the module list: " + list.lastError, LMT_ERROR);
        return 1;
    }
    libraryNames = lines;
    for (const std::string& entry : libraryNames)
    {
        if (!LoadModuleLibrary(entry))
            return 1;
    }
    return CreateInternalHandlers();
}

bool CParentModule::LoadModuleLibrary(const std::string& entry)
{
    std::unique_ptr<Os::CDynamicLibrary> library(new Os::CDynamicLibrary());
    std::string error;
    bool loaded = false;
    for (const std::string& candidate : LibraryCandidates(entry))
    {
        if (library->Load(candidate))
        {
            loaded = true;
            break;
        }
        if (error.empty())
            error = library->GetError();
    }
    if (!loaded)
    {
        _LogMessage("Cannot load module library '" + entry + "': " + error, LMT_ERROR);
        return false;
    }

    const auto create = reinterpret_cast<CreateExternalModuleFunction>(library->GetSymbol("CreateExternalModule"));
    if (create == nullptr)
    {
        _LogMessage("Module library '" + entry + "' has no export CreateExternalModule", LMT_ERROR);
        return false;
    }

    CModule_Creation_Struct* record = nullptr;
    const int failed = Guarded(*this, "CreateExternalModule of '" + entry + "'", [&] {
        record = create();
        return 0;
    });
    if (failed != 0 || record == nullptr || record->count <= 0 || record->modules[0] == nullptr)
    {
        _LogMessage("Module library '" + entry + "' created no module", LMT_ERROR);
        return false;
    }

    const int newLibraryIndex = static_cast<int>(libraries.size());
    const int count = std::min(record->count, static_cast<int>(CModule_Creation_Struct::MaxModules));
    for (int i = 0; i < count; ++i)
    {
        if (record->modules[i] != nullptr)
        {
            AddChildModule(record->modules[i]);
            record->modules[i]->libraryIndex = newLibraryIndex;
            _LogMessage("Module '" + record->modules[i]->GetName() + "' loaded from '" + library->GetPath() + "'",
                        LMT_INFO);
        }
    }
    libraries.push_back(std::move(library));
    return true;
}

int CParentModule::AddChildModule(IModule* module)
{
    const int childId = static_cast<int>(children.size()) + 1;
    module->SetID(childId);
    children.push_back(module);

    IEventable* eventable = module->GetIEventable();
    if (eventable != nullptr)
    {
        if (eventable->GetIEventableName().empty())
            eventable->SetIEventableName(module->GetName());
        eventable->SetIEventableID(childId);
        externalEventables[static_cast<unsigned int>(childId)] = eventable;
    }
    return childId;
}

int CParentModule::GetLoadedLibrariesCount() const
{
    return static_cast<int>(libraries.size());
}

// ---------------------------------------------------------------------------
// Handlers

int CParentModule::CreateInternalHandlers()
{
    return StoreInternalHandlers();
}

int CParentModule::StoreInternalHandlers()
{
    INotifiable* fallback = defaultNotifiable;
    for (IModule* child : children)
    {
        INotifiable* handler = nullptr;
        const auto found = internalHandlers.find(child->GetID());
        if (found != internalHandlers.end())
            handler = found->second;
        if (handler == nullptr)
        {
            if (fallback == nullptr)
            {
                ownNotifiables.emplace_back(new CParentNotifiable(this));
                fallback = ownNotifiables.back().get();
                fallback->RegisterParentModule(this);
            }
            handler = fallback;
        }
        child->RegisterNotificationHandler(handler);
    }
    return 0;
}

int CParentModule::DestroyInternalHandlers()
{
    for (IModule* child : children)
        child->RegisterNotificationHandler(nullptr);
    internalHandlers.clear();
    // The notifiable behind it is gone or going: nothing may reach it now.
    defaultNotifiable = nullptr;
    return 0;
}

int CParentModule::RegisterLogHandler(ILog* newLog)
{
    log = newLog;
    return RegisterLogHandlerToChildren();
}

int CParentModule::RegisterLogHandlerToChildren()
{
    for (IModule* child : children)
        Guarded(*this, "RegisterLogHandler of '" + child->GetName() + "'", [&] { return child->RegisterLogHandler(log); });
    return 0;
}

// ---------------------------------------------------------------------------
// Start-up

std::vector<IModule*> CParentModule::SortedChildren(float (IModule::*priority)() const) const
{
    std::vector<IModule*> sorted = children;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [priority](IModule* a, IModule* b) { return (a->*priority)() < (b->*priority)(); });
    return sorted;
}

int CParentModule::InitializeData(CIniPairs* values)
{
    if (values != nullptr)
    {
        for (const auto& pair : *values)
            iniReader.iniPairs[pair.first] = pair.second;
    }
    const CIniPairs rootPairs = iniReader.iniPairs;

    RegisterLogHandlerToChildren();
    for (IModule* child : children)
    {
        child->SetTimeManager(&engineTime);
        child->SetResourceManager(&resources);
    }

    for (IModule* child : SortedChildren(&IModule::GetInitializationPriority))
    {
        const std::string childName = child->GetName();
        if (Guarded(*this, "LoadConfigFile of '" + childName + "'", [&] { return child->LoadConfigFile(); }) != 0)
            _LogMessage("Module '" + childName + "' reads no configuration section of its own", LMT_WARNING);

        CIniPairs pairs = rootPairs;
        for (const auto& pair : child->GetIniReader().iniPairs)
            pairs[pair.first] = pair.second;

        const int result = Guarded(*this, "InitializeData of '" + childName + "'",
                                   [&] { return child->InitializeData(&pairs); });
        if (result != 0)
        {
            _LogMessage("Module '" + childName + "' failed to initialize", LMT_ERROR);
            return result;
        }
    }

    for (IModule* child : SortedChildren(&IModule::GetRegisterInterfacesPriority))
    {
        Guarded(*this, "CreateInterfaces of '" + child->GetName() + "'", [&] { return child->CreateInterfaces(); });
        CChildModule* childModule = dynamic_cast<CChildModule*>(child);
        if (childModule != nullptr && interfaceRegistry.GetInstance(child->GetName()) == nullptr)
            interfaceRegistry.AddInstance(child->GetName(), childModule->GetInterfaceCollection());
    }
    for (IModule* child : SortedChildren(&IModule::GetRegisterInterfacesPriority))
    {
        Guarded(*this, "RegisterAditionalInterfaces of '" + child->GetName() + "'",
                [&] { return child->RegisterAditionalInterfaces(&interfaceRegistry); });
    }

    for (IModule* child : children)
    {
        Guarded(*this, "CreateDebugInformationInterface of '" + child->GetName() + "'",
                [&] { return child->CreateDebugInformationInterface(); });
        IDebugInformation* information = child->GetInternalDebugInformationInterface();
        if (information != nullptr)
            debugInterfaces.push_back(information);
    }
    for (IModule* child : children)
    {
        IDebugInformation* own = child->GetInternalDebugInformationInterface();
        for (IDebugInformation* other : debugInterfaces)
        {
            if (other != own)
                Guarded(*this, "RegisterAditionalDebugInformationInterface of '" + child->GetName() + "'",
                        [&] { return child->RegisterAditionalDebugInformationInterface(other); });
        }
    }
    Guarded(*this, "CreateDebugInformationInterface", [&] { return CreateDebugInformationInterface(); });

    for (IModule* child : children)
    {
        Guarded(*this, "RegisterTasks of '" + child->GetName() + "'", [&] { return child->RegisterTasks(); });
        child->ActivateModule();
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Events

int CParentModule::PostEvent(IEvent* event, INotifiable* notifiable)
{
    if (event == nullptr)
        return 1;
    IEventsQueue* queue = eventsQueue.load();
    if (queue == nullptr)
    {
        _CreateDefaultEventsQueue();
        queue = eventsQueue.load();
    }
    if (queue == nullptr || queue->AddQueueEvent(event, notifiable) != 0)
    {
        // The event was handed over: a refused one must not leak.
        event->Destroy();
        return 1;
    }
    return 0;
}

int CParentModule::RaiseEvent(IEvent* event)
{
    if (event == nullptr)
        return 1;
    unsigned int category = 0;
    const unsigned int code = CEventable::TranslateEventType(event->GetType(), &category);
    return ExecuteSpecificEvents(event, code, category);
}

int CParentModule::ExecuteSpecificEvents(IEvent* event, unsigned int, unsigned int category)
{
    switch (category)
    {
    case CET_LOAD:
        return RunSerialization(event, true);
    case CET_SAVE:
        return RunSerialization(event, false);
    case CET_QUIT:
        // Before the broadcast: a module that takes it under a lock a module
        // thread holds (the render section through a frame) waits for that
        // work only, not for the next.
        gEnding.store(true);
        BroadcastEvent(event);
        quitRequested = true;
        if (IEventsQueue* queue = eventsQueue.load())
        {
            CEventsQueue* waitable = dynamic_cast<CEventsQueue*>(queue);
            if (waitable != nullptr)
                waitable->Wake();
        }
        return 0;
    case CET_APPLICATION:
        BroadcastEvent(event);
        return 0;
    default:
        return 0;
    }
}

int CParentModule::RunSerialization(IEvent* event, bool load)
{
    void* archive = nullptr;
    ISerializableAdditionalData* additional = nullptr;
    if (CSerializableEvent* serializableEvent = dynamic_cast<CSerializableEvent*>(event))
    {
        archive = serializableEvent->GetArchive();
        additional = serializableEvent->GetAdditionalData();
    }
    void* flags = event->GetData();
    const std::vector<IModule*> order = SortedChildren(&IModule::GetSerializationPriority);

    // What the archive holds is the request's business: only the kind and
    // the flags are logged.
    char request[64];
    std::snprintf(request, sizeof(request), "%s request 0x%lx", load ? "Load" : "Save",
                  static_cast<unsigned long>(reinterpret_cast<uintptr_t>(flags)));
    _LogMessage(request, LMT_INFO);

    // Every module prepares before any module loads or saves, and every
    // module has loaded or saved before any module finishes.
    CSerializationOutcome outcome(*this);
    bool first = true;
    for (IModule* child : order)
    {
        ISerializable* s = child->GetISerializable();
        if (s == nullptr)
            continue;
        outcome.Run("PreSerialize of '" + child->GetName() + "'",
                    [&] { return s->PreSerialize(archive, load, flags, additional); });
        // The first module to prepare a load checks that it can be done
        // (the database module has the lowest priority): when it refuses,
        // no module has released its objects yet and the running scene
        // must stay, so the request ends here.
        if (load && first && outcome.Failed())
            return outcome.Result();
        first = false;
    }
    for (IModule* child : order)
        if (ISerializable* s = child->GetISerializable())
            outcome.Run("Serialize of '" + child->GetName() + "'",
                        [&] { return s->Serialize(archive, load, flags, additional); });
    for (IModule* child : order)
        if (ISerializable* s = child->GetISerializable())
            outcome.Run("PostSerialize of '" + child->GetName() + "'",
                        [&] { return s->PostSerialize(archive, load, flags, additional); });
    return outcome.Result();
}

void CParentModule::BroadcastEvent(IEvent* event)
{
    for (IModule* child : SortedChildren(&IModule::GetRunningPriority))
        if (IEventable* eventable = child->GetIEventable())
            Guarded(*this, "RaiseEvent of '" + child->GetName() + "'", [&] { return eventable->RaiseEvent(event); });
}

int CParentModule::_ExecuteQueueEvent(IEvent* event)
{
    unsigned int category = 0;
    CEventable::TranslateEventType(event->GetType(), &category);
    INotifiable* handler = event->GetCurrentHandlingInterface();
    // The engine-wide categories are this module's to act on, whoever
    // posted them; any other event goes to the notifiable it was posted with.
    const bool engineWide =
        category == CET_LOAD || category == CET_SAVE || category == CET_QUIT || category == CET_APPLICATION;
    if (handler != nullptr && !engineWide)
        return handler->RaiseEvent(event);
    return RaiseEvent(event);
}

int CParentModule::_ProcessQueueEvents()
{
    IEventsQueue* queue = eventsQueue.load();
    if (queue == nullptr)
        return 0;
    // Only what is queued now: events posted while delivering wait for the
    // next pass, so a handler that always posts cannot stall the loop.
    for (int pending = queue->GetEventsNumber(); pending > 0; --pending)
    {
        IEvent* event = queue->GetEventFromQueue(-1);
        if (event == nullptr)
            break;
        Guarded(*this, "Event delivery", [&] { return _ExecuteQueueEvent(event); });
        queue->RemoveQueueEvent();
    }
    return 0;
}

bool CParentModule::IsEnding()
{
    return gEnding.load();
}

void CParentModule::RequestQuit()
{
    CEvent* quit = new (std::nothrow) CEvent();
    if (quit == nullptr)
    {
        quitRequested = true;
        return;
    }
    quit->SetID(-1);
    quit->SetType(CET_QUIT);
    PostEvent(quit);
}

// ---------------------------------------------------------------------------
// Main loop

void CParentModule::StartChildThreads()
{
    for (IModule* child : SortedChildren(&IModule::GetRunningPriority))
    {
        if (IThreaded* threaded = dynamic_cast<IThreaded*>(child))
        {
            if (threaded->StartThread() != 0)
                _LogMessage("Cannot start the thread of module '" + child->GetName() + "'", LMT_ERROR);
        }
    }
}

void CParentModule::StopChildThreads()
{
    for (IModule* child : SortedChildren(&IModule::GetEndingPriority))
    {
        if (IThreaded* threaded = dynamic_cast<IThreaded*>(child))
            threaded->StopThread();
    }
}

void CParentModule::UpdateChildren(int64_t now)
{
    for (CUpdatedChild& child : updatedChildren)
    {
        const int64_t frame = static_cast<int64_t>(child.module->GetFixedUpdateFrameTime() * 1000.0f);
        const int64_t elapsed = now - child.lastUpdate;
        if (elapsed < frame)
            continue;
        child.lastUpdate = now;
        child.module->SetCurrentFrameTime(static_cast<float>(elapsed) * 0.001f);
        try
        {
            child.module->UpdateModule(elapsed);
        }
        catch (...)
        {
            // One line per module: an update that throws tends to throw every tick.
            bool first = false;
            try
            {
                first = failingUpdates.insert(child.module).second;
            }
            catch (...)
            {
                first = false;
            }
            if (first)
                ReportCurrentException(
                    [&] { return "UpdateModule of '" + child.module->GetName() + "' failed: " + DescribeCurrentException(); },
                    [&](const std::string& text) { _LogMessage(text, LMT_ERROR); },
                    "UpdateModule of a module failed (no memory to describe it)");
        }
    }
}

int CParentModule::RunModule(void*)
{
    if (eventsQueue.load() == nullptr)
        _CreateDefaultEventsQueue();
    CQuitSignalScope signals;
    quitRequested = false;
    running = true;

    // The loop updates the children that have no thread of their own; the
    // order is fixed for the whole run.
    const int64_t start = Os::GetTickCount();
    updatedChildren.clear();
    for (IModule* child : SortedChildren(&IModule::GetUpdatingPriority))
    {
        if (dynamic_cast<IThreaded*>(child) == nullptr)
            updatedChildren.push_back(CUpdatedChild{ child, start });
    }
    StartChildThreads();

    while (!quitRequested)
    {
        if (gQuitSignalled)
        {
            gQuitSignalled = 0;
            _LogMessage("Quit requested by signal", LMT_INFO);
            RequestQuit();
        }
        _ProcessQueueEvents();
        if (quitRequested)
            break;

        const int64_t now = Os::GetTickCount();
        engineTime.Update();
        UpdateChildren(now);
        OnMainLoopTick();
        Guarded(*this, "UpdateDebugInformation", [&] { return UpdateDebugInformation(); });

        // Sleep until the next update is due or an event arrives.
        int64_t wait = mainThreadTimeout > 0 ? mainThreadTimeout : kDefaultLoopWaitMilliseconds;
        const int64_t afterUpdates = Os::GetTickCount();
        for (const CUpdatedChild& child : updatedChildren)
        {
            const int64_t frame = static_cast<int64_t>(child.module->GetFixedUpdateFrameTime() * 1000.0f);
            wait = std::min(wait, child.lastUpdate + frame - afterUpdates);
        }
        wait = std::max<int64_t>(wait, 1);
        CEventsQueue* waitable = dynamic_cast<CEventsQueue*>(eventsQueue.load());
        if (waitable != nullptr)
            waitable->WaitForEvent(static_cast<unsigned int>(wait));
        else
            Os::SleepMs(static_cast<unsigned int>(wait));
    }

    StopChildThreads();
    running = false;
    return 0;
}

void CParentModule::OnMainLoopTick()
{
}

int CParentModule::UpdateDebugInformation()
{
    return 0;
}

// ---------------------------------------------------------------------------
// End

int CParentModule::EndModule()
{
    quitRequested = true;
    StopChildThreads();

    const std::vector<IModule*> order = SortedChildren(&IModule::GetEndingPriority);
    for (IModule* child : order)
    {
        Guarded(*this, "UnregisterTasks of '" + child->GetName() + "'", [&] { return child->UnregisterTasks(); });
        Guarded(*this, "DestroyDebugInformationInterface of '" + child->GetName() + "'",
                [&] { return child->DestroyDebugInformationInterface(); });
    }
    debugInterfaces.clear();
    for (IModule* child : order)
        Guarded(*this, "DestroyInterfaces of '" + child->GetName() + "'", [&] { return child->DestroyInterfaces(); });
    interfaceRegistry.Clear();

    Guarded(*this, "DestroyInternalHandlers", [&] { return DestroyInternalHandlers(); });

    for (IModule* child : order)
    {
        const std::string childName = child->GetName();
        Guarded(*this, "EndModule of '" + childName + "'", [&] { return child->EndModule(); });
    }
    children.clear();
    externalEventables.clear();
    updatedChildren.clear();
    failingUpdates.clear();

    // Queued events may be of classes that the module libraries define:
    // destroy them while the libraries are still there.
    if (IEventsQueue* queue = eventsQueue.load())
        queue->DestroyUnprocessedQueueEvents();
    _DestroyDefaultEventsQueue();
    ownNotifiables.clear();

    // The libraries stay mapped until the process ends: a module library may
    // have registered exit-time destructors or thread-local cleanup.
    static std::vector<std::unique_ptr<Os::CDynamicLibrary>>* retired =
        new std::vector<std::unique_ptr<Os::CDynamicLibrary>>();
    for (auto& library : libraries)
        retired->push_back(std::move(library));
    libraries.clear();
    return 0;
}

}
