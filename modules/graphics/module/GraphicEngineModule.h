#ifndef PRISMANE_GRAPHICENGINEMODULE_H
#define PRISMANE_GRAPHICENGINEMODULE_H

// The module object of the graphics module library: reads the "graphics"
// section of main.ini, runs the graphics application and its CEGUI GUI on
// the module's own thread, publishes the graphics API object and turns the engine's start and
// stop events into Ogre's time factor.
//
// Threads: Ogre's GL context belongs to the thread that opens the window,
// so the set-up, every frame and the end of the application all run on the
// module's thread. InitializeData starts that thread early and waits for the
// set-up's result, so that a failed set-up still fails the start-up.

#include <Core/ThreadedChildModule.h>
#include <os/CriticalSection.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

class CGraphicApplicationManager;
class CGUIManager;

namespace TorvaneApi
{
class CGraphicsAPIInterface;
}

class CGraphicEngineModule : public Core::CThreadedChildModule
{
public:
    CGraphicEngineModule();
    ~CGraphicEngineModule() override;

    CGraphicEngineModule(const CGraphicEngineModule&) = delete;
    CGraphicEngineModule& operator=(const CGraphicEngineModule&) = delete;

    /// Reads the section, makes the application manager and has the
    /// graphics thread set it up and start the GUI. 0 on success; 1, with an
    /// Error line, when "Program" names no variant this library builds, the
    /// set-up fails or the GUI cannot start.
    int InitializeData(Core::CIniPairs* values) override;
    /// One tick of the graphics thread: the set-up on the first tick, a
    /// frame (after CEGUI's time pulse) on every later one. A failed frame stops rendering for good
    /// (the manager posts the quit event once).
    int UpdateModule(int64_t elapsedMilliseconds) override;
    /// Ogre's controller time stops; ResumeModule starts it again.
    int PauseModule() override;
    int ResumeModule() override;
    int RegisterLogHandler(Core::ILog* newLog) override;
    /// Deletes the manager (when the graphics thread has not done so) and
    /// the module object.
    int EndModule() override;
    /// Publishes the graphics API object (version 1.0).
    int CreateInterfaces() override;
    int DestroyInterfaces() override;
    int GetRunningMethod() override { return 130; }

    /// Start (code 0x101 or 0x104) sets Ogre's time factor to 1 and the
    /// particle systems' speed to 1; stop (0x102 or 0x105) sets both to 0.
    /// Only the code is compared. Every event then goes to the base.
    int RaiseEvent(Core::IEvent* event) override;

    CGraphicApplicationManager* GetManager() const { return manager; }
    /// The GUI manager; null until the set-up started CEGUI.
    CGUIManager* GetGUIManager() const { return gui; }
    TorvaneApi::CGraphicsAPIInterface* GetGraphicsApi() const { return graphicsApi; }

protected:
    /// The base loop, then the end of the application on this same thread.
    void ThreadMain() override;

private:
    /// One Info line "Graphics - <text>" in the module's log.
    void WriteLog(const std::string& text);
    /// One Error line, without the module's prefix.
    void WriteError(const std::string& text);
    /// Applies the keys of the section the application reads.
    void ApplyValues(const Core::CIniPairs& values);
    /// Runs the set-up on the graphics thread and hands InitializeData the result.
    void SetupOnThisThread();
    /// Starts CEGUI on the set-up's render window with the configured
    /// names: scheme, cursor, font, the layout when one is configured, and
    /// the cursor shown. False, with an Error line naming the cause, when a
    /// step fails; the GUI manager is then gone again.
    bool StartGUI();
    /// Shuts CEGUI down; on the graphics thread, before the manager goes.
    void DestroyGUI();
    /// Deletes the GUI manager, then the manager; on the graphics thread
    /// once it set up.
    void DestroyManager();

    int editor;
    std::atomic<int> setupFailed;
    CGraphicApplicationManager* manager;
    CGUIManager* gui;
    /// The seven GUI names of the section, in the GUI manager's order:
    /// layout, scheme, font file, font name, cursor image, cursor image set,
    /// look-and-feel. Empty when the section does not give them.
    std::string guiLayout, guiSchemeName, guiFontFileName, guiFontName, guiMouseArrowName, guiMouseArrowImageSet,
        guiLookNFeel;
    TorvaneApi::CGraphicsAPIInterface* graphicsApi;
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
};

#endif
