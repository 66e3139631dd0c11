#ifndef ASHGRAVE_GUI_GUICALLBACK_H
#define ASHGRAVE_GUI_GUICALLBACK_H

// The game's receiver of GUI events and the keeper of its top-level menu
// windows. Every subscription of the game names it; it hands each event to
// the game manager's queue, so the states see it on the game's own thread at
// the next update. It also sets the game's GUI up after a project load: the
// scheme, the layouts, the fonts and cursor, and the menu windows' build.
//
// A second project load meets the windows of the first: layouts whose root
// is present are not loaded again, and the builder's sections, which scale
// and move the windows they dress, run only on windows not dressed yet.
//
// Each set-up also judges whether the title and the in-game menu can offer
// the player their way out (a layout or font that could not be read, a
// window without a place on the screen): the module ends a game whose
// title cannot, and the in-game menu then leads back to the title.

#include <Core/Eventable.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace TorvaneApi
{
class IGUIInterface;
class IGUIWindow;
}

namespace Ashgrave
{

class IGUIHost;
struct CMenuBuild;

/// The game's GUI callback and window table.
class CGUICallback : public Core::CEventable
{
public:
    /// The top-level windows, in the order the builder fetches them.
    enum EWindow
    {
        GW_MAIN_MENU,
        GW_IN_GAME_MENU,
        GW_IN_GAME_MENU_PANEL,
        GW_OPTIONS,
        GW_KEY_CONFIG,
        GW_PLAYER_DEFAULT_HUD,
        GW_INVENTORY,
        GW_WORLDMAP,
        GW_QUESTS,
        GW_QUEST_LIST,
        GW_QUEST_MULTILINE_EDIT,
        GW_EXCHANGE,
        GW_CONTINUE_GAME,
        GW_GAME_LOADING,
        GW_CREDITS,
        GW_CONSOLE_WINDOW,
        GW_CONSOLE_EDIT,
        GW_CONSOLE_LIST,
        GW_GAME_END_STATISTICS,
        GW_LEADERBOARD,
        GW_CHARACTER_INFO,
        GW_DIALOG,
        GW_ACHIEVEMENTS,
        GW_DOCTRINES,
        GW_SUBWAY,
        GW_STORY_TEXT,
        GW_COUNT
    };

    /// The menus the player leaves through: the title (its exit button ends
    /// the game) and the in-game menu (its back button leads to the title).
    enum EWayOut
    {
        WO_TITLE,
        WO_IN_GAME_MENU
    };

    /// The render area's size until the first build.
    static constexpr std::int16_t kInitialRenderArea = 1280;

    /// The callback of `owner`, whose GUI it builds on and whose queue takes its events.
    explicit CGUICallback(IGUIHost& owner);
    ~CGUICallback() override;
    CGUICallback(const CGUICallback&) = delete;
    CGUICallback& operator=(const CGUICallback&) = delete;

    /// Queues the event's id and the low 16 bits of its data (the window's ID) for the current state; 0.
    int RaiseEvent(Core::IEvent* event) override;

    /// The game's scheme (for the cursor's images), its 36 fonts, then the
    /// mouse cursor; a GUI failure leaves here, its font file kept for WayOutFault.
    void LoadGUIFonts();
    /// The game's scheme and layouts (those not there yet), then the menu
    /// windows; then judges each menu's way out (see WayOutFault).
    void SetupGUI();
    /// The start of the menu build (tooltip, event ids, selection images,
    /// render area, window table), then the sections on undressed windows.
    void CreateMenuWindows();

    /// The window's name in the GUI.
    static const char* GetWindowName(EWindow window);
    /// The table's window; null until built or when the layouts lack it.
    TorvaneApi::IGUIWindow* GetWindow(EWindow window) const { return windows[window]; }
    /// The table's window of that name; null when unknown, not built or missing.
    TorvaneApi::IGUIWindow* GetWindow(const std::string& name) const;
    /// The main menu sheet, or null.
    TorvaneApi::IGUIWindow* GetMainMenu() const { return windows[GW_MAIN_MENU]; }
    /// The HUD's root sheet, or null.
    TorvaneApi::IGUIWindow* GetPlayerDefaultHUD() const { return windows[GW_PLAYER_DEFAULT_HUD]; }
    /// The render area's width as the last build read it.
    std::int16_t GetRenderAreaWidth() const { return renderAreaWidth; }
    /// The render area's height as the last build read it.
    std::int16_t GetRenderAreaHeight() const { return renderAreaHeight; }
    /// Why the menu cannot offer the player its way out, as the last set-up
    /// judged it; "" when it can (or before a set-up). Each reason names the
    /// file: its layout not loaded (with the GUI's reason), its sheet, menu
    /// window or button missing, the button without the ID its screen
    /// answers, or one of them with an area that is no place on the screen
    /// (not a number, infinite); the title also fails on a font the last
    /// font load could not create, which leaves the mouse cursor unset.
    std::string WayOutFault(EWayOut menu) const;
    /// The GUI id the game states keep between events (-1: none).
    int GetPendingGUIId() const { return pendingGUIId; }
    /// Sets the GUI id the game states keep between events.
    void SetPendingGUIId(int id) { pendingGUIId = id; }

private:
    /// The tooltip every window shows: the GUI's own when it has one, else a new one.
    void SetUpDefaultTooltip(TorvaneApi::IGUIInterface& gui);
    /// The event ids of the four kinds the game states act on.
    static void SetEventIds(TorvaneApi::IGUIInterface& gui);
    /// The selection image set and its six images, made where missing.
    void SetUpSelectionImages(TorvaneApi::IGUIInterface& gui);
    /// Fills the window table by name; a missing window is logged and stays null.
    void FillWindowTable(TorvaneApi::IGUIInterface& gui);
    /// What the sections share, from the callback.
    CMenuBuild MakeBuild(TorvaneApi::IGUIInterface& gui);
    /// Loads the scheme unless present; a failure is logged.
    void LoadScheme(TorvaneApi::IGUIInterface& gui);
    /// Loads each layout whose root is missing; true when one was loaded.
    bool LoadLayouts(TorvaneApi::IGUIInterface& gui);
    /// Why the menu's windows in `gui` offer no way out (see WayOutFault, without the fonts); "" when they do.
    std::string JudgeWayOut(TorvaneApi::IGUIInterface& gui, EWayOut menu) const;
    /// One line in the game log.
    void Log(const std::string& text, bool error) const;

    IGUIHost& host;   ///< the GUI, the log and the event queue of the game (outlives the callback)
    std::array<TorvaneApi::IGUIWindow*, GW_COUNT> windows{};
    std::int16_t renderAreaWidth = kInitialRenderArea;
    std::int16_t renderAreaHeight = kInitialRenderArea;
    int pendingGUIId = -1;
    /// A build has made the GUI's shared state (the selection images) before.
    bool builtBefore = false;
    /// Why each layout file of the last set-up that failed was not loaded.
    std::map<std::string, std::string> layoutFaults;
    /// The font file the last font load stopped at and why; "" when all came.
    std::string fontFault;
    /// What the last set-up judged of each menu's way out, by EWayOut.
    std::array<std::string, 2> wayOutFaults;
    /// The windows the sections work on are dressed; loading a layout brings undressed ones.
    bool menusDressed = false;
};

}

#endif
