#ifndef ASHGRAVE_SUBWAYENTRANCESCREEN_H
#define ASHGRAVE_SUBWAYENTRANCESCREEN_H

// The subway entrance ("SubwayEntrance"): a map over the paused game with
// up to eight station buttons, filled from the "Subways" list of the
// current scene's settings. A "Subways" entry reads "scene,entry,label":
// the scene file to travel to, the place in it handed to the profile with
// the scene, and the button's text (further commas belong to the label).
// Choosing a station loads its scene, records it as the profile's place to
// continue from and leaves for the in-game menu; the station of the current
// quest's location stands out in another colour. The sheet also offers a
// cancel button back to the game and a button to the quest log; the first
// episode's map window is placed on it as on the world map.

#include "game/base/FaceLookup.h"
#include "game/flow/states/GameScreen.h"
#include "game/flow/states/screens/ScreenWindows.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ashgrave
{

/// One station of the subway map.
struct CSubwayStation
{
    std::int32_t buttonId = 0;   ///< 1136 + the entry's place in the "Subways" list
    std::string scene;           ///< scene file name, in the project's "Scenes" folder
    std::string entry;           ///< the place in the scene handed to the profile with it
    std::string label;           ///< the text of the station's button
};

/// A "Subways" entry split at its first two commas: without a comma every
/// text is empty, with one only the scene is set.
CSubwayStation SplitSubwayEntry(const std::string& text);

/// The current quest as the subway map marks its station.
struct SSubwayQuest
{
    bool current = false;       ///< there is a current quest
    std::string location;       ///< its location text
    bool hasTemplate = false;   ///< it comes from a quest template
    std::string alias;          ///< the template's "Alias"
};

/// What the subway map asks of the game's quests.
class ISubwayQuests
{
public:
    virtual ~ISubwayQuests() = default;
    /// The current quest; `current` false without one.
    virtual SSubwayQuest GetCurrentQuest() = 0;
};

template <>
ISubwayQuests& CFaceLookup<ISubwayQuests>::Own();

/// The quests the subway map asks now.
inline ISubwayQuests& SubwayQuests() { return CFaceLookup<ISubwayQuests>::Get(); }

/// The screen of the state "SubwayEntrance".
class CSubwayEntranceScreen : public IGameScreen
{
public:
    /// The first station's button; the eighth is kFirstStationButton + 7.
    static constexpr int kFirstStationButton = 1136;
    /// How many stations have a button.
    static constexpr int kStationButtons = 8;
    /// Back to the running game.
    static constexpr int kCancelButton = 527;
    /// To the quest log.
    static constexpr int kQuestsButton = 1913;

    /// Cursor shown, game paused, the "Subway" sheet shown, its buttons
    /// built and the episode's map window placed on it.
    void Enter(Core::CLogicState* previous) override;
    /// The sheet hidden and the help panel with it; the game stays paused.
    void Leave(Core::CLogicState* next) override;
    /// Cancel, travel to a station or open the quest log.
    void OnGUIEvent(int id, int widgetId) override;

    /// Fills the station list from the current scene's settings and writes
    /// the eight buttons: labels, tooltips, colours, each centred on x = 190.
    void BuildStationButtons();
    /// Loads the scene of the station with that button; the station, or one
    /// with empty texts (nothing loaded) when no station has that button.
    CSubwayStation TravelToStation(int buttonId);

    /// The stations of the last build, in the order of the "Subways" list.
    const std::vector<CSubwayStation>& GetStations() const { return stations; }

private:
    /// TravelToStation, then the profile's place to continue from and the move to the in-game menu.
    void Travel(int buttonId);

    std::vector<CSubwayStation> stations;
    CScreenWindows windows;
};

}

#endif
