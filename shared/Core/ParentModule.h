#ifndef CORE_PARENTMODULE_H
#define CORE_PARENTMODULE_H

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <Core/ChildModule.h>
#include <Core/ResourceManager.h>
#include <Core/TimeManager.h>

namespace Core
{
class CEventsQueue;
class IEvent;
class IEventsQueue;
class INotifiable;
namespace Os { class CDynamicLibrary; }

/// The module that owns the others: it loads the module libraries, adopts
/// their modules as children, starts them in priority order, runs the main
/// loop that delivers queued events and drives the children's updates, and
/// ends them. The host's root module derives from it.
class CParentModule : public CChildModule
{
public:
    /// Name of the core library's own configuration file: the ordered list of
    /// module libraries, between "[modules]" and "[/modules]", one per line.
    static const char* const ModuleListFileName;

    CParentModule();
    ~CParentModule() override;

    // --- module framework overrides ------------------------------------------

    /// Registers the log with every child, then gives each child, in
    /// initialization-priority order, its own section merged with this
    /// module's pairs ("ProjectDirectory" included); then publishes and
    /// looks up the API objects and builds the debug information.
    int InitializeData(CIniPairs* values) override;
    /// Runs the main loop on the calling thread until the quit event.
    int RunModule(void* argument) override;
    /// Gives each child its notifiable (see StoreInternalHandlers).
    int CreateInternalHandlers() override;
    int DestroyInternalHandlers() override;
    /// Loads every library of the module list and adopts its modules (mode 1).
    int CreateChildModules(int mode) override;
    /// Reads this module's section, then runs _DealWithIniProperties.
    int LoadConfigFile() override;
    int RegisterLogHandler(ILog* newLog) override;
    /// Stops the threads, ends every child, unloads the libraries. Does not
    /// delete this module: the owner does.
    int EndModule() override;
    int UpdateDebugInformation() override;
    /// Splits the type and calls ExecuteSpecificEvents.
    int RaiseEvent(IEvent* event) override;

    // --- operations the parent module adds ----------------------------------

    /// Acts on this module's configuration pairs once they are read.
    virtual int _DealWithIniProperties();
    /// The configuration file this module reads.
    virtual void SetConfigFileName(const std::string& fileName);
    /// Hands each child the notifiable of internalHandlers under its ID, or
    /// defaultNotifiable, or one of the core library's own.
    virtual int StoreInternalHandlers();
    /// Hands this module's log to every child.
    virtual int RegisterLogHandlerToChildren();
    /// Queues the event for the main loop, with the notifiable that handles
    /// it (or none). Takes the event over in every case; a refused event is
    /// destroyed. 0 when queued.
    virtual int PostEvent(IEvent* event, INotifiable* notifiable = nullptr);
    /// Acts on the application, quit, load and save categories: load and
    /// save run every child's serialization hooks and give the first failing
    /// hook's result (a hook's exception reaches the caller once every hook
    /// has run), application and quit events reach every child's event
    /// receiver, quit ends the main loop.
    virtual int ExecuteSpecificEvents(IEvent* event, unsigned int code, unsigned int category);
    /// Delivers one queued event.
    virtual int _ExecuteQueueEvent(IEvent* event);
    /// Delivers and destroys every queued event.
    virtual int _ProcessQueueEvents();

    // --- header-level members -------------------------------------------------

    /// Writes "Core - " + text + "\n" to the module's log with the given
    /// type; nothing without a log.
    void _LogMessage(std::string text, int type);
    /// The module's events queue (may be null).
    IEventsQueue* GetEventsQueue() const { return eventsQueue.load(); }
    /// Makes this module's own queue "Default" the one in use; a second call
    /// keeps the queue the first one made. Safe against concurrent callers.
    void _CreateDefaultEventsQueue();
    /// Deletes the queue this module created itself.
    void _DestroyDefaultEventsQueue();
    /// Uses a queue of the caller's, which the module never deletes; the
    /// module's own queue goes, unless it is the one given.
    void SetEventsQueue(IEventsQueue* queue);
    /// The first event receiver (lowest ID) whose name equals `name` exactly.
    IEventable* GetExternalIEventable(std::string name) const;
    /// The event receiver registered under `id`, or null.
    IEventable* GetExternalIEventable(unsigned int id) const;

    /// Creates the module's file log.
    int _CreateLog(const std::string& fileName);
    /// Destroys the log _CreateLog made.
    void _DestroyLog();
    /// Sets the level of the module's log (when there is one).
    void SetLogLevel(int level);

    /// Adopts a module as a child (the loader does this for every module of a
    /// library); returns its new ID.
    int AddChildModule(IModule* module);
    /// The children in the order they were adopted.
    const std::vector<IModule*>& GetChildModules() const { return children; }
    /// The library names of the module list, as read.
    const std::vector<std::string>& GetModuleLibraryNames() const { return libraryNames; }
    /// How many libraries are loaded.
    int GetLoadedLibrariesCount() const;
    /// The module list file as found and read.
    const std::string& GetLoadedCfgFileName() const { return loadedCfgFileName; }
    /// How many debug-information parts the children registered.
    int GetDebugInterfacesCount() const { return static_cast<int>(debugInterfaces.size()); }
    /// Asks the main loop to end (posts the quit event).
    void RequestQuit();
    /// True from a quit signal (SIGINT, SIGTERM) or the quit event until the
    /// main loop has stopped the module threads; false outside a main loop.
    /// The engine is ending: a module's thread starts no long work (a frame)
    /// that the main thread's last steps would have to wait for. Any thread.
    static bool IsEnding();

protected:
    /// Called once per pass of the main loop, after the updates.
    virtual void OnMainLoopTick();

    std::map<unsigned int, IEventable*> externalEventables; ///< every child's receiver by ID; not owned
    std::map<int, INotifiable*> internalHandlers;          ///< each child's notifiable by module ID; not owned
    INotifiable* defaultNotifiable;                        ///< the notifiable of children without one; not owned
    int mainThreadTimeout;                                 ///< longest wait of the main loop in milliseconds; 0 for the default
    std::atomic<IEventsQueue*> eventsQueue;                ///< the queue in use: the module's own or the caller's

private:
    /// The children sorted by one of their priorities (ascending, stable).
    std::vector<IModule*> SortedChildren(float (IModule::*priority)() const) const;
    bool LoadModuleLibrary(const std::string& entry);
    /// Runs every module's serialization hooks; the first failure's result,
    /// or the first exception a hook threw, once all hooks have run. A load
    /// whose first PreSerialize fails ends there, before any other hook.
    int RunSerialization(IEvent* event, bool load);
    void BroadcastEvent(IEvent* event);
    void UpdateChildren(int64_t now);
    void StartChildThreads();
    void StopChildThreads();

    std::vector<IModule*> children;
    std::vector<std::unique_ptr<Os::CDynamicLibrary>> libraries;
    std::vector<std::string> libraryNames;
    std::string loadedCfgFileName;
    std::vector<IDebugInformation*> debugInterfaces;
    CInterfaceCollectionsByModule interfaceRegistry;
    std::vector<std::unique_ptr<INotifiable>> ownNotifiables;
    /// A child the main loop updates, with the time of its last update.
    struct CUpdatedChild
    {
        IModule* module;
        int64_t lastUpdate;
    };
    std::vector<CUpdatedChild> updatedChildren;   ///< in updating-priority order, set when the loop starts
    std::set<IModule*> failingUpdates;      ///< modules whose update failure is logged already
    std::unique_ptr<IEventsQueue> ownQueue; ///< the default queue, while the module has one
    std::mutex queueCreation;               ///< guards making and replacing the default queue: first posters race to make it
    std::unique_ptr<ILog> ownLog;           ///< the log _CreateLog made
    CTimeManager engineTime;                ///< the clock every child is handed
    CResourceManager resources;             ///< the resource record every child is handed
    std::atomic<bool> quitRequested;
    bool running;
};

}

#endif
