#ifndef ASHGRAVE_WORLDMAPWINDOW_H
#define ASHGRAVE_WORLDMAPWINDOW_H

// The world map window: the project's story places (its scenes) as
// pictures on one frame window. The location the player is in shows its own
// picture at full alpha, the others are dimmed; the location of the
// selected quest shows its destination picture and pulses; each picture's
// tooltip lists the subway stations of the location with their suggested
// levels; a button at the bottom names the selected quest (the quest
// manager's, through IWorldMapQuest) and opens the quests window.
//
// Threads: the game module's update path; every GUI call holds the GUI
// interface's context.

#include "game/base/FaceLookup.h"
#include "game/screens/gui/fader/GUIFader.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Core
{
class IEventable;
}

namespace TorvaneApi
{
class IGUIInterface;
class IGUIWindow;
}

namespace Ashgrave
{

/// The selected quest as the world map window names it.
class IWorldMapQuest
{
public:
    virtual ~IWorldMapQuest() = default;
    /// The selected quest's template "Alias" and its description; false when
    /// no quest with a template is selected.
    virtual bool GetSelectedQuest(std::string& alias, std::string& description) = 0;
};

template <>
IWorldMapQuest& CFaceLookup<IWorldMapQuest>::Own();

/// A place as the project lists it for the window.
struct SWorldMapPlace
{
    const char* key;       ///< the scene file name
    const char* title;
    float x;               ///< the picture's place in the frame window
    float y;
    const char* picture;   ///< the images' stem: "<picture>Default", "...Destination", "...Location"
    std::vector<std::pair<const char*, int>> stations; ///< each station's name and suggested level
};

/// The project's story places: the scenes its stories play in (the sample's
/// story has one, its first scene).
const std::vector<SWorldMapPlace>& StoryPlaces();

/// One location of the window.
struct SWorldMapLocation
{
    std::string key;                          ///< the scene file name
    std::string title;
    float x = 0.0f;                           ///< the picture's place in the frame window
    float y = 0.0f;
    TorvaneApi::IGUIWindow* window = nullptr; ///< the picture, not owned
    std::string currentImage;                 ///< while the player is there
    std::string destinationImage;             ///< while the selected quest leads there
    std::string normalImage;
    std::vector<std::string> stations;        ///< tooltip lines
};

/// The window of the episode's locations.
class CWorldMapWindow
{
public:
    /// The window ID of the current-quest button; its click opens the quests window.
    static constexpr unsigned int kCurrentQuestButtonId = 1913;

    /// A window naming the quest `quests` selects (null: the quest the game's
    /// own face, CFaceLookup<IWorldMapQuest>, selects when the button is named).
    explicit CWorldMapWindow(IWorldMapQuest* quests = nullptr);
    /// Lets go of the entries; the pulse stops with its fader.
    ~CWorldMapWindow();
    CWorldMapWindow(const CWorldMapWindow&) = delete;
    CWorldMapWindow& operator=(const CWorldMapWindow&) = delete;

    /// Builds the frame window, the current-quest button and icon and a
    /// location for each place, in order; the button's clicks go to
    /// `receiver` (null: nowhere).
    void CreateWindows(Core::IEventable* receiver, const std::vector<SWorldMapPlace>& places = StoryPlaces());
    /// Marks the location of that scene as the player's; the others are dimmed.
    void SetCurrentLocation(const std::string& sceneName);
    /// After a scene load: dims every location but the current one.
    void OnSceneLoaded(bool sceneExists);
    /// Gives every location but the current one its normal look.
    void ClearQuestHighlight();
    /// Highlights the location of the selected quest and names the quest on the button.
    void HighlightQuestLocation(const std::string& locationName);
    /// Feeds the pulse while it runs.
    void Update(std::int64_t elapsedMilliseconds);
    /// Removes every picture and the frame window and forgets them.
    void DestroyLocationWindows();
    /// The GUI the windows were made on went away: the entries, the frame
    /// and the pulse's window are forgotten without a call to a window.
    void ForgetWindows();

    /// The locations in creation order.
    const std::vector<SWorldMapLocation>& GetLocations() const { return locations; }
    /// The key of the location the player is in.
    const std::string& GetCurrentLocation() const { return currentLocation; }
    /// Whether one of the locations is the scene of that file name.
    bool HasLocation(const std::string& sceneName) const;
    /// Whether a location pulses.
    bool IsPulsing() const { return fader.IsActive(); }

private:
    /// One location's picture window and entry.
    void AddLocation(TorvaneApi::IGUIInterface& gui, const SWorldMapPlace& place);
    /// Normal image and half alpha on every location but the current one.
    void DimOtherLocations();
    /// Names the selected quest on the button, or hides button and icon.
    void UpdateQuestButton(TorvaneApi::IGUIInterface& gui);

    TorvaneApi::IGUIWindow* frame = nullptr;  ///< "WorldMapWindow2", not owned
    std::vector<SWorldMapLocation> locations;
    std::string currentLocation;
    CGUIFader fader;
    IWorldMapQuest* quests;                   ///< not owned; null: the game's own face
};

}

#endif
