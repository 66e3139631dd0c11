/*
 * Builds a map of travel buttons from the current scene's settings and carries out the choice.
 * Enter fills `stations` and the buttons together, giving each station the id of its button, and a
 * click is later resolved by finding that id in the list. A station with button id 0 means that
 * nothing was loaded, and Travel then leaves the profile and the game flow alone.
 * BuildStationButtons must therefore run before a click can lead anywhere.
 */
#include "game/flow/states/screens/SubwayEntranceScreen.h"

#include "game/base/CurrentScene.h"
#include "game/base/GameLog.h"
#include "game/flow/GameManager.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/flow/states/screens/ScreenCodes.h"
#include "game/flow/states/screens/ScreenFlow.h"
#include "game/flow/states/screens/WindowScreenGame.h"
#include "game/flow/states/screens/WorldMapScreen.h"

#include <Core/Log.h>
#include <Core/os/Paths.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsScene.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <algorithm>
#include <cctype>

namespace Ashgrave
{

namespace
{
namespace SubwayParts
{

const char* const kSheet = "Subway";
const char* const kCancel = "SubwayCancel";
/// The x every button's text is centred on.
constexpr float kButtonCentre = 190.0f;
const char* const kTravelTooltip = "Travel to this location";
const char* const kQuestStationColour = "FFCE9A63";

// Indexes count from 0 and window names from 1: index 0 is "SubwayBtn1", index 7 "SubwayBtn8".
std::string StationButton(int index) { return "SubwayBtn" + std::to_string(index + 1); }

/// The window of that name, or null when the layouts lack it.
TorvaneApi::IGUIWindow* Named(TorvaneApi::IGUIInterface& gui, const std::string& name)
{
    // Asking first keeps an absent button from raising an exception or a warning, so a layout with
    // fewer buttons is accepted silently.
    return gui.IsWindowPresent(name) ? gui.WindowGet(name) : nullptr;
}

std::string Lowered(std::string text)
{
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values, which a plain char above 127 may have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
    return text;
}

/// The three text colours a station button starts with.
void PlainColours(TorvaneApi::IGUIWindow& button)
{
    button.SetPropertyValue("NormalTextColour", "FFFFFFFF");
    button.SetPropertyValue("HoverTextColour", "FF59C3AC");
    button.SetPropertyValue("PushedTextColour", "FF59C3AC");
}

/// Places the window so that its text stands centred on x = 190, its y kept.
void CentreOnMap(TorvaneApi::IGUIWindow& window)
{
    TorvaneApi::IGUIFont* font = window.GetFont(true);
    // A text 60 wide puts the window at x = 190 - 30 = 160. Without a font the width counts as 0
    // and the window starts at 190 itself.
    const float width = font != nullptr ? font->GetTextExtent(window.GetText(), 1.0f) : 0.0f;
    window.SetPosition(kButtonCentre - width * 0.5f, window.GetYPosition());
}

}
}

// "a.scs,gate,North, upper" gives scene "a.scs", entry "gate" and label "North, upper".
// "a.scs,gate" gives only the scene, as the entry is taken only once a second comma is found. The
// button id stays 0 for the caller to set.
CSubwayStation SplitSubwayEntry(const std::string& text)
{
    CSubwayStation station;
    const std::size_t first = text.find(',');
    if (first == std::string::npos)
        return station;
    station.scene = text.substr(0, first);
    const std::size_t second = text.find(',', first + 1);
    if (second == std::string::npos)
        return station;
    station.entry = text.substr(first + 1, second - first - 1);
    station.label = text.substr(second + 1);
    return station;
}

void CSubwayEntranceScreen::Enter(Core::CLogicState*)
{
    OpenOverPausedGame(GetRPGGameManager(), windows, SubwayParts::kSheet);
    // A GUI failure inside is logged and the screen stays open; if it comes from building the
    // buttons, the map window is not placed either.
    windows.Guarded("entering", [this] {
        BuildStationButtons();
        PlaceEpisodeMapWindow(windows, windows.Find(SubwayParts::kSheet));
    });
}

void CSubwayEntranceScreen::Leave(Core::CLogicState*)
{
    windows.HideSheet(SubwayParts::kSheet);
    WindowScreenGame().HideHelp();
}

void CSubwayEntranceScreen::OnGUIEvent(int id, int widgetId)
{
    if (id != ScreenCodes::kClick)
        return;
    if (widgetId == kCancelButton)
        MoveToGameState("GameRuntime");
    else if (widgetId >= kFirstStationButton && widgetId < kFirstStationButton + kStationButtons)
        Travel(widgetId);
    else if (widgetId == kQuestsButton)
        MoveToGameState("Quests");
}

void CSubwayEntranceScreen::BuildStationButtons()
{
    using namespace SubwayParts;
    const SSubwayQuest quest = SubwayQuests().GetCurrentQuest();
    // Lowered for the comparison only: a scene written with capitals never
    // matches, as the settings spell scenes in lower case.
    const std::string questLocation = quest.current ? Lowered(quest.location) : std::string();
    // Cleared before anything else can fail, so no id still leads to a station of a previously
    // visited scene.
    stations.clear();

    TorvaneApi::IGUIInterface* gui = CScreenWindows::GUI();
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    // All buttons are first reset, since the windows keep their text, state and colours between
    // visits and the new list may be shorter than the last. Only buttons with an entry are enabled
    // again below.
    for (int index = 0; index < kStationButtons && gui != nullptr; ++index)
    {
        if (TorvaneApi::IGUIWindow* button = Named(*gui, StationButton(index)))
        {
            button->SetText("N/A");
            button->Disable();
            button->SetTooltipText("N/A");
            PlainColours(*button);
        }
    }

    TorvaneApi::IRpgSettingsScene* settings =
        RpgGame().GetTemplates().GetGameSettings().FindSceneSettings(CurrentScene().GetCurrentSceneName());
    // A scene without settings has no stations, and all buttons stay disabled with "N/A".
    const int count = settings != nullptr ? settings->GetSubwayCount() : 0;
    for (int index = 0; index < count; ++index)
    {
        CSubwayStation station = SplitSubwayEntry(settings->GetSubway(static_cast<unsigned int>(index)));
        // The list may be longer than the buttons: a ninth entry is stored with id 1144 but gets
        // no button, and OnGUIEvent does not pass that id on. The stations are also stored when
        // there is no GUI.
        station.buttonId = kFirstStationButton + index;
        stations.push_back(station);
        TorvaneApi::IGUIWindow* button =
            index < kStationButtons && gui != nullptr ? Named(*gui, StationButton(index)) : nullptr;
        if (button == nullptr)
            continue;
        button->SetText(station.label);
        button->Enable();
        button->SetTooltipText(kTravelTooltip);
        // Without a current quest (or one without a location) no station is
        // the quest's, not even one whose scene the settings left empty.
        if (!questLocation.empty() && questLocation == station.scene)
        {
            button->SetPropertyValue("NormalTextColour", kQuestStationColour);
            button->SetTooltipText(std::string(kTravelTooltip) +
                                   (quest.hasTemplate ? " (" + quest.alias + ")" : std::string(" (current quest)")));
        }
    }

    if (gui == nullptr)
        return;
    // Runs one step past the stations so that index 8 stands for the cancel button. It comes after
    // the labels are written because the position depends on the width of the final text.
    for (int index = 0; index <= kStationButtons; ++index)
    {
        const std::string name = index < kStationButtons ? StationButton(index) : std::string(kCancel);
        if (TorvaneApi::IGUIWindow* button = Named(*gui, name))
            CentreOnMap(*button);
    }
}

CSubwayStation CSubwayEntranceScreen::TravelToStation(int buttonId)
{
    const auto found = std::find_if(stations.begin(), stations.end(),
                                    [buttonId](const CSubwayStation& station) { return station.buttonId == buttonId; });
    // Also the way out for a click on a number without an entry; the returned station has id 0.
    if (found == stations.end())
        return CSubwayStation();
    // The scene's name comes from the project's settings and becomes part
    // of a path: one that could leave the "Scenes" folder is not loaded.
    if (!Core::Os::IsSafeName(found->scene))
    {
        if (Core::ILog* log = GameLog())
            log->Write("The subway station \"" + found->label + "\" is not travelled to: its scene \"" +
                           found->scene + "\" could leave the scene folder\n",
                       Core::LMT_WARNING);
        return CSubwayStation();
    }
    // The start code is not touched here, unlike with RequestScene, so the scene loads with the
    // one already stored.
    LoadSceneByPath(found->scene);
    return *found;
}

void CSubwayEntranceScreen::Travel(int buttonId)
{
    const CSubwayStation station = TravelToStation(buttonId);
    // A click without a station (or with one not loaded) must not wipe the
    // profile's place to continue from: nothing more happens.
    if (station.buttonId == 0)
        return;
    CProfilesManager& profiles = GetRPGGameManager().GetProfiles();
    // The entry is recorded along with the scene, and both must be set before SaveProfiles for the
    // saved profiles to hold the new place.
    profiles.SetProfileProgress(station.scene, station.entry);
    profiles.SaveProfiles();
    MoveToGameState("InGameMenu");
    // Hiding the window alone would leave it as the GUI's root sheet, so the root is released as
    // well, and the cursor goes with it.
    windows.Hide("MainMenu");
    windows.ReleaseRootSheet("MainMenu");
    windows.ShowMouseCursor(false);
}

}
