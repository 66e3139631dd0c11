#ifndef PRISMANE_GUIMANAGER_H
#define PRISMANE_GUIMANAGER_H

// The graphics module's owner of CEGUI: starts CEGUI over the Ogre renderer
// on the application's render window, loads schemes, looks, fonts and
// layouts, sets the default cursor and font, shows and hides the GUI, and
// shuts CEGUI down again. It also keeps the subscriptions of windows to the
// GUI event kinds (GuiEventKinds.h): per kind, the windows' receivers, the
// kept connections of their subscriptions, the kind's event id and its
// event record, and hands each subscribed event on to its receiver.
//
// Threads: every call that reaches CEGUI (Initialize, the loading
// operations, Show, Hide, the destructor) must run on the graphics thread,
// which owns the GL context, or under the render critical section from a
// thread registered with the render system. The manager has no lock.
//
// Resources: every group handed to CEGUI is empty, CEGUI's default group;
// Initialize maps it to the engine's Ogre group "Default".

#include "graphics/gui/GuiEventKinds.h"

#include <Core/Collection.h>
#include <TorvaneApi/GUIOwners.h>

#include <CEGUI/BoundSlot.h>
#include <CEGUI/RefCounted.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace CEGUI
{
class EventArgs;
class OgreRenderer;
class System;
class Window;
}

namespace Core
{
class CEvent;
class IEventable;
}

namespace Prismane
{

class CGraphicApplicationManager;
class CGuiEditboxValidators;
class CGuiTooltipPlacement;
class DefaultGUILogger;

class CGUIManager
{
public:
    /// The number of GUI event kinds.
    static const int EVENT_KIND_COUNT = GuiEventKinds::kCount;
    /// The window-level kinds (mouse enters and leaves a window) come first;
    /// they take a window of any class.
    static const int WINDOW_LEVEL_KIND_COUNT = 2;

    typedef Core::CCollection<CEGUI::Window*, Core::IEventable> ReceiverCollection;
    typedef Core::CCollection<CEGUI::Window*, CEGUI::RefCounted<CEGUI::BoundSlot>> ConnectionCollection;

    /// Records the owner and copies the seven configured names; touches
    /// neither CEGUI nor Ogre.
    CGUIManager(bool theOwnedByApplication, CGraphicApplicationManager* theApplicationManager,
                const std::string& theLayout, const std::string& theSchemeName, const std::string& theFontFileName,
                const std::string& theFontName, const std::string& theMouseArrowName,
                const std::string& theMouseArrowImageSet, const std::string& theLookNFeel);
    CGUIManager(const CGUIManager&) = delete;
    CGUIManager& operator=(const CGUIManager&) = delete;
    /// Shuts CEGUI down when it was started (system, renderer and the
    /// resource provider and image codec of the start), then the GUI log
    /// this manager created. No exception of CEGUI's leaves it: the windows
    /// go first, one tree at a time, each failure logged, and a window whose
    /// look cannot be taken down with it (a look that never loaded, or whose
    /// parts the window lacks) goes without it, logged; CEGUI's own teardown
    /// throws out of a destructor otherwise, which ends the process.
    virtual ~CGUIManager();

    /// Installs the application's frame listeners: "Main", then, unless
    /// default input is off, the input listener: with multiple input the
    /// raw-input one (which does not feed CEGUI), else
    /// "MainControlListener", which hands every event to CEGUI before the
    /// engine's bindings.
    virtual void CreateFrameListener();
    /// Starts CEGUI on the application's render window. Loads nothing.
    /// CEGUI's own exceptions pass unchanged; without a render window it
    /// throws E_INVALID_POINTER (E_INVALID_POINTER).
    virtual void Initialize();
    /// How much of CEGUI's log reaches the engine's: CEGUI's logging level
    /// (0 Errors, 1 Warnings, 2 Standard, 3 Informative, 4 Insane), taken at
    /// Initialize; Warnings until set.
    void SetLogLevel(int level) { logLevel = level; }
    int GetLogLevel() const { return logLevel; }
    /// Loads a scheme file (empty: the configured one); an already loaded
    /// scheme is kept. The loads of files check them first
    /// (resources/GUIFileLoads.h): a refused file, or one CEGUI fails on
    /// half way, gets a line and throws E_INVALID_OPERATION, and nothing of
    /// it stays.
    virtual void LoadScheme(std::string schemeFile);
    /// Parses a look-and-feel file (empty: the configured one).
    virtual void LoadLookNFeel(std::string lookNFeelFile);
    /// Sets the default cursor image "imageSet/imageName"; each empty text
    /// is replaced by its configured value on its own.
    virtual void SetDefaultMouseCursor(std::string imageSet, std::string imageName);
    /// Loads a font file and makes the named font the default; each empty
    /// text is replaced by its configured value on its own.
    virtual void CreateAndSetDefaultFont(std::string fontFile, std::string fontName);
    /// Loads a layout file (empty: the configured one) and makes its root
    /// window the GUI sheet; the previous sheet is not destroyed. A look the
    /// layout names that is not loaded is left out, with a line.
    virtual void CreateAndSetDefaultLayout(std::string layoutFile);
    /// Shows the GUI sheet, when there is one, and the cursor.
    virtual void Show();
    /// Hides the GUI sheet, when there is one, and the cursor.
    virtual void Hide();

    /// Writes `text` as an Error line of the graphics module's log
    /// ("Graphics - " before it); nothing without a log.
    void ReportError(const std::string& text) const;
    /// ReportError as the GUI file loads report their lines with.
    std::function<void(const std::string&)> GetLoadReporter() const;

    /// Forgets the subscriptions of every kind: receivers are dropped (not
    /// destroyed), kept connections are disconnected and destroyed.
    void ResetSubscriptions();

    /// Destroys every window tree `owner` has (TorvaneApi/GUIOwners.h): a
    /// scene that goes takes its sheets and windows with it. CEGUI's
    /// destruction notice detaches what held them first: the wrappers let
    /// go of their windows (scripts and component links then find them
    /// gone), their event subscriptions end, the sheet collection and the
    /// root sheet drop them. A tree CEGUI refuses to destroy is logged and
    /// the next one goes. Does nothing before Initialize.
    void RemoveWindowsOf(TorvaneApi::GUI_OWNER owner);

    /// Subscribes a window to a kind (0 .. EVENT_KIND_COUNT - 1): its events
    /// of the kind then reach the receiver, in place of an earlier one. A
    /// null receiver ends the window's subscription, if any. A window of
    /// the wrong class, a null one or a CEGUI failure throws E_INVALID_OPERATION.
    void SubscribeTo(int kind, CEGUI::Window* window, Core::IEventable* receiver);
    /// The id a kind's events carry.
    std::int16_t GetEventId(int kind) const { return subscriptions[kind].eventId; }
    /// Sets the id a kind's events carry from the next one on.
    void SetEventId(int kind, std::int16_t id) { subscriptions[kind].eventId = id; }

    // Per kind: SubscribeTo<Kind>Event, as SubscribeTo.
#define PRISMANE_GUI_MANAGER_KIND_MEMBERS(Kind) \
    void SubscribeTo##Kind##Event(CEGUI::Window* window, Core::IEventable* receiver) \
    { \
        SubscribeTo(GuiEventKinds::k##Kind, window, receiver); \
    }
    TORVANE_GUI_EVENT_KINDS(PRISMANE_GUI_MANAGER_KIND_MEMBERS)
#undef PRISMANE_GUI_MANAGER_KIND_MEMBERS

    /// The configured layout file.
    std::string GetGUILayout() const { return layout; }
    /// The configured scheme file.
    std::string GetGUISchemeName() const { return schemeName; }
    /// The configured font file.
    std::string GetGUIFontFileName() const { return fontFileName; }
    /// The configured default font name.
    std::string GetGUIFontName() const { return fontName; }
    /// The configured cursor image name.
    std::string GetGUIMouseArrorName() const { return mouseArrowName; }
    /// The configured cursor image set.
    std::string GetGUIMouseArrorImageSet() const { return mouseArrowImageSet; }
    /// The configured look-and-feel file.
    std::string GetGUILookNFeel() const { return lookNFeel; }

    /// CEGUI's system, null until Initialize.
    CEGUI::System* GetSystem() const { return system; }
    /// CEGUI's Ogre renderer, null until Initialize.
    CEGUI::OgreRenderer* GetRenderer() const { return renderer; }
    /// The owning application manager.
    CGraphicApplicationManager* GetApplicationManager() const { return applicationManager; }
    /// True when the application manager deletes this manager with its scene.
    bool IsOwnedByApplication() const { return ownedByApplication; }
    /// The receivers of one kind (0 .. EVENT_KIND_COUNT - 1).
    ReceiverCollection& GetReceivers(int kind) { return subscriptions[kind].receivers; }
    /// The kept connections of one kind (0 .. EVENT_KIND_COUNT - 1).
    ConnectionCollection& GetConnections(int kind) { return subscriptions[kind].connections; }

private:
    struct SKindSubscriptions
    {
        ReceiverCollection receivers;
        ConnectionCollection connections;
        /// The id the kind's events carry.
        std::int16_t eventId = 0;
        /// The event handed to receivers, made at the kind's first dispatch
        /// and reused so that dispatch allocates nothing.
        std::unique_ptr<Core::CEvent> record;
    };

    /// The handler CEGUI calls for one subscription. It carries the
    /// window's receiver: the receiver table's entry changes only when the
    /// subscription's connection ends, so the two always agree, and
    /// dispatch needs no lookup.
    struct SKindHandler
    {
        CGUIManager* manager;
        int kind;
        Core::IEventable* receiver;
        /// Dispatches CEGUI's event.
        bool operator()(const CEGUI::EventArgs& args) const { return manager->Dispatch(kind, receiver, args); }
    };

    /// Ends a window's subscription to a kind, if it has one.
    void Unsubscribe(int kind, CEGUI::Window* window);
    /// Hands a subscribed window's event of a kind to its receiver; false
    /// (not handled) for arguments without a window or that the kind does
    /// not stand for.
    bool Dispatch(int kind, Core::IEventable* receiver, const CEGUI::EventArgs& args);
    /// Watches CEGUI's window destructions, once CEGUI is there.
    void WatchWindowDestruction();
    /// Ends every subscription of a window CEGUI destroys, so that a new
    /// window at its address starts with none.
    bool HandleWindowDestroyed(const CEGUI::EventArgs& args);

    /// Refuses a loading operation before Initialize (E_INVALID_OPERATION): CEGUI's
    /// managers do not exist yet.
    void RequireStarted(const char* function) const;
    /// Destroys every window CEGUI holds, the trees' tops first, each
    /// failure logged; a window whose look cannot be cleaned up loses it first.
    void DestroyWindows();
    /// Clears the look of a window CEGUI could not take it down from (see
    /// the destructor), with a line naming the window and the look.
    void ForgetUnsoundLook(CEGUI::Window& window);
    /// Runs one step of the teardown; what it throws is logged, naming `what`.
    void TearDownStep(const char* what, const std::function<void()>& step);

    CEGUI::OgreRenderer* renderer;
    CEGUI::System* system;
    std::array<SKindSubscriptions, EVENT_KIND_COUNT> subscriptions;
    CGraphicApplicationManager* applicationManager;
    const std::string layout;
    const std::string schemeName;
    const std::string fontFileName;
    const std::string fontName;
    const std::string mouseArrowName;
    const std::string mouseArrowImageSet;
    const std::string lookNFeel;
    bool ownedByApplication;
    int logLevel;
    /// The GUI log when this manager made it; null when a CEGUI logger
    /// already existed. Destroyed after the CEGUI system.
    std::unique_ptr<DefaultGUILogger> guiLogger;
    /// The subscription to the window manager's destruction event.
    CEGUI::RefCounted<CEGUI::BoundSlot> destructionWatch;
    /// The edit boxes' validators where CEGUI has none; made once CEGUI runs.
    std::unique_ptr<CGuiEditboxValidators> editboxValidators;
    /// Keeps the tooltips CEGUI makes on the screen; made once CEGUI runs.
    std::unique_ptr<CGuiTooltipPlacement> tooltipPlacement;
};

}

#endif
