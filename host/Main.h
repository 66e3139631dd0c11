#ifndef HOST_MAIN_H
#define HOST_MAIN_H

#include <Core/MultithreadedParentModule.h>

#include <string>

class CModuleNotifiable;
class CMainNotifiable;

/// The root module of the host: it owns the engine modules through the core
/// library, gives each of them its notifiable, posts the start-up load
/// requests and publishes what the core library loaded as debug information.
class CMain : public Core::CMultithreadedParentModule
{
public:
    /// Sets up the configuration ("Main.ini", section "engine"), the log
    /// "Main.log" and writes the start banner.
    CMain();
    /// Writes the close banner and closes the log.
    ~CMain() override;

    using Core::CMultithreadedParentModule::InitializeData;
    /// Sets "ProjectDirectory" in this module's pairs to `projectDirectory`,
    /// replacing any value from the file, then initializes every module.
    int InitializeData(Core::CIniPairs* values, const std::string& projectDirectory);

    /// Posts the project load request (the parent folder of the project
    /// directory); 0 without posting when the project directory is empty.
    int _PostProjectEvent();
    /// Posts the start-up scene load request and the application start
    /// event; 0 without posting when no start-up scene is set.
    int _PostStartupSceneEvents();

    /// Ends every module, then deletes this root module.
    int EndModule() override;
    /// After a failed start-up: ends and frees every module that started
    /// (their threads included), then deletes this root module. The log
    /// gets no close banner: it shows a start that never ran.
    void EndFailedStartup();
    /// Builds the debug-information tree of what is loaded.
    int CreateDebugInformationInterface() override;
    /// Refreshes the running worker threads and the queued messages.
    int UpdateDebugInformation() override;
    /// Creates the notifiables and binds each child module to one.
    int CreateInternalHandlers() override;
    /// Deletes the notifiables.
    int DestroyInternalHandlers() override;
    /// Reads "StartupScene" once the configuration is read.
    int _DealWithIniProperties() override;

    /// From now on SIGINT and SIGTERM ask for a quit instead of killing the
    /// process; the core's main loop takes them over while it runs.
    static void CatchQuitSignals();
    /// True once for each quit signal caught outside the main loop.
    static bool TakeQuitSignal();

    /// The current directory the host started in.
    const std::string& GetProjectDirectory() const { return projectDirectory; }
    /// The start-up scene of the configuration ("" when none).
    const std::string& GetStartupScene() const { return startupScene; }
    /// True once a quit event marked QR_FAILURE was delivered: the engine
    /// stopped after a fatal error and the process must not end as a success.
    bool EndedByFailure() const { return endedByFailure; }

protected:
    /// Turns a quit signal caught just before the main loop took the
    /// signals over into the quit event.
    void OnMainLoopTick() override;
    /// Delivers one queued event; a load or save request that fails is
    /// logged as an Error, since whoever posted it gets no answer.
    int _ExecuteQueueEvent(Core::IEvent* event) override;

private:
    void WriteBanner(const char* state);
    /// Remembers (and logs once) a quit that a fatal error asked for.
    void NoteQuitReason(const Core::IEvent* quit);

    CModuleNotifiable* graphicNotifiable;
    CModuleNotifiable* scriptingNotifiable;
    CModuleNotifiable* logicNotifiable;
    CModuleNotifiable* databaseNotifiable;
    CModuleNotifiable* soundNotifiable;
    CModuleNotifiable* physicsNotifiable;
    CMainNotifiable* catchAllNotifiable;
    std::string startupScene;
    std::string projectDirectory;
    bool endedByFailure;
};

#endif
