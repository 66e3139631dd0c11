/*
 * Builds a framed map of places from a list and shows through images and alpha which place is
 * current, which is the quest's destination and which are neither. CreateWindows makes the frame,
 * the quest button and its icon, then one window per place, whose pointer and three image names go
 * into the shared list of locations. The calls that set looks walk that list, comparing scene
 * names with its keys, and HighlightQuestLocation also starts a pulse that Update advances.
 * ForgetWindows and DestroyLocationWindows both empty the list and drop the frame, the first
 * without touching the GUI's windows.
 */
#include "game/screens/windows/WorldMapWindow.h"

#include "game/base/EngineApis.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <cctype>
#include <utility>

namespace Ashgrave
{

namespace
{

const char* const kWorldMapFrame = "WorldMapWindow2";
// The quest button and icon are not kept as members: UpdateQuestButton finds them again by these
// names, so creation and lookup must share them.
const char* const kQuestButton = "WorldMapWindowCurrQuest";
const char* const kQuestIcon = "WorldMapWindowCurrQuest_StaticImage";
const char* const kQuestButtonTooltip = "Current selected quest";
// AddLocation completes this with the place's picture and a suffix, such as "DovoVillage" and
// "Default", so the image set needs a Default, a Destination and a Location image for each place.
const char* const kWorldmapImages = "set:Dedaro_Windows_Worldmap image:";
const char* const kStationBlue = "[font='Logbook-16Bold'][colour='FF004080']";
const char* const kStationBlack = "[font='Logbook-16'][colour='FF000000']";

/// One tooltip line: the station's name and its suggested level.
std::string StationLine(const char* station, int level)
{
    // The markup changes font and colour in mid-line, so each part switches back for the next.
    // {"Rail Depot", 1} reads "Rail Depot Subway Station (suggested level : 1)", with the name and
    // the level in bold blue.
    return std::string(kStationBlue) + station + " Subway Station" + kStationBlack + " (suggested level : " +
           kStationBlue + std::to_string(level) + kStationBlack + ")";
}

// Sets image and alpha together, so a place can't keep the alpha of its former state. Callers pass
// 1 for the current place and the destination, 0.5 for the others.
void SetLook(TorvaneApi::IGUIWindow* window, const std::string& image, float alpha)
{
    if (window == nullptr)
        return;
    window->SetPropertyValue("Image", image);
    window->SetAlpha(alpha);
}

}

// The list is built on the first call and lives until the program ends, so the reference may be
// kept. Keys must be lower case, since HighlightQuestLocation lowers the name it looks for.
const std::vector<SWorldMapPlace>& StoryPlaces()
{
    // The story's first scene, with its subway entrance by the rail depot.
    static const std::vector<SWorldMapPlace> places = {
        {"dovo_1.scs", "Dovo Village", 224.0f, 133.0f, "DovoVillage", {{"Rail Depot", 1}}},
    };
    return places;
}

// The quest source may be null; UpdateQuestButton then asks the registered one at each use. A
// given source is not owned and must outlive this window.
CWorldMapWindow::CWorldMapWindow(IWorldMapQuest* theQuests) : quests(theQuests) {}

// The fader stops itself as it goes; the game's end has stopped it before
// (DestroyLocationWindows) while the GUI was still there to reach, or the
// GUI's going made it forget its window (ForgetWindows).
CWorldMapWindow::~CWorldMapWindow() = default;

void CWorldMapWindow::CreateWindows(Core::IEventable* receiver, const std::vector<SWorldMapPlace>& places)
{
    // Without a GUI nothing is made and the list of locations stays empty, so the calls that walk
    // it later do nothing.
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    const float renderWidth = gui->GetRenderAreaWidth();
    const float renderHeight = gui->GetRenderAreaHeight();

    frame = gui->WindowAdd("TaharezLook/FrameWindow", kWorldMapFrame, std::string());
    frame->SetText(std::string());
    frame->SetLookAndFeel("Dedaro/WorldMap/FrameWindow");
    frame->SetPropertyValue("Close_button", "False");
    frame->SetPropertyValue("Frame", "False");
    frame->SetWidth(629.0f);
    frame->SetHeight(480.0f);
    // Centres the frame vertically, which needs the height set above. In a 1280 by 720 render area
    // it stands at 51.2, 360 - 240 = 120.
    frame->SetPosition(renderWidth / 25.0f, renderHeight * 0.5f - frame->GetHeight() * 0.5f);
    frame->Show();
    frame->SetSerializable(false);
    frame->SetAlwaysOnTop(true);
    // Always on top, it is drawn over the HUD's bottom panels it lies on:
    // a window over its screen, as a layout marks one.
    frame->SetUserString("Stacked", "True");

    TorvaneApi::IGUIWindow* button = gui->WindowAdd("TaharezLook/Button", kQuestButton, std::string());
    frame->AddChildWindow(button);
    button->SetLookAndFeel("Dedaro/MenuButton");
    button->SetPropertyValue("NormalTextColour", "FF59C3AC");
    button->SetPropertyValue("HoverTextColour", "FFCE9A63");
    button->SetPropertyValue("PushedTextColour", "FFCE9A63");
    button->SetFont("Logbook-20Bold");
    button->SetTooltipText(kQuestButtonTooltip);
    button->SetWidth(200.0f);
    button->SetHeight(20.0f);
    button->SetPosition(25.0f, 415.0f);
    // The button and its icon start hidden; UpdateQuestButton shows them once a quest is selected.
    button->Hide();
    button->SetSerializable(false);
    button->SetAlwaysOnTop(true);
    // A long title can reach past the frame: the button is centred on x = 450 of a 629 wide frame,
    // so a title wider than 358 crosses the right edge.
    button->SetPropertyValue("Clipped_by_parent", "False");
    button->SetID(kCurrentQuestButtonId);
    // A null receiver is allowed; the button is then made without a subscriber for its clicks.
    if (receiver != nullptr)
        gui->SubscribeWindowToPushButtonEvent(button, receiver);

    TorvaneApi::IGUIWindow* icon = gui->WindowAdd("TaharezLook/StaticImage", kQuestIcon, std::string());
    frame->AddChildWindow(icon);
    icon->SetPropertyValue("Image", "set:Dedaro_Character_Sheet image:QuestsImageNormal");
    icon->SetPosition(5.0f, 415.0f);
    icon->SetSize(24.0f, 24.0f);
    icon->SetPropertyValue("FrameEnabled", "False");
    icon->SetPropertyValue("BackgroundEnabled", "False");
    icon->SetSerializable(false);
    icon->SetAlwaysOnTop(true);
    icon->SetPropertyValue("Clipped_by_parent", "False");
    icon->SetTooltipText(kQuestButtonTooltip);
    icon->Hide();

    // The places become children of the frame, so this has to follow its creation.
    for (const SWorldMapPlace& place : places)
        AddLocation(*gui, place);
}

void CWorldMapWindow::AddLocation(TorvaneApi::IGUIInterface& gui, const SWorldMapPlace& place)
{
    SWorldMapLocation location;
    location.key = place.key;
    location.title = place.title;
    location.x = place.x;
    location.y = place.y;
    location.normalImage = std::string(kWorldmapImages) + place.picture + "Default";
    location.destinationImage = std::string(kWorldmapImages) + place.picture + "Destination";
    location.currentImage = std::string(kWorldmapImages) + place.picture + "Location";
    for (const auto& station : place.stations)
        location.stations.push_back(StationLine(station.first, station.second));

    // Key and title together name the window, here "dovo_1.scsDovo Village", so no two places may
    // share both.
    TorvaneApi::IGUIWindow* window = gui.WindowAdd("TaharezLook/StaticImage", location.key + location.title,
                                                   std::string());
    frame->AddChildWindow(window);
    window->SetPropertyValue("Image", location.normalImage);
    window->SetPosition(place.x, place.y);
    window->SetSize(180.0f, 149.0f);
    window->SetPropertyValue("FrameEnabled", "False");
    window->SetPropertyValue("BackgroundEnabled", "False");
    window->SetSerializable(false);
    window->Show();
    // The title in bold comes first, then one line for each station in the order of the place's
    // list; a place without stations shows just the title.
    std::string tooltip = "  [font='Logbook-20Bold'][colour='FF000000']" + location.title +
                          "[font='Logbook-16'][colour='FF000000']" + "\n ";
    for (const std::string& line : location.stations)
        tooltip += "\n" + line;
    window->SetTooltipText(tooltip);
    location.window = window;
    // The move empties the local location, so its window and texts must be filled in before.
    locations.push_back(std::move(location));
}

// The comparison is exact and minds case, unlike HighlightQuestLocation, which lowers the name
// first.
bool CWorldMapWindow::HasLocation(const std::string& sceneName) const
{
    for (const SWorldMapLocation& location : locations)
        if (location.key == sceneName)
            return true;
    return false;
}

void CWorldMapWindow::SetCurrentLocation(const std::string& sceneName)
{
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(EngineApis().GetGUI());
    for (SWorldMapLocation& location : locations)
    {
        if (location.key == sceneName)
        {
            SetLook(location.window, location.currentImage, 1.0f);
            // The name is stored just on a match; a scene that is not on the map dims the places
            // but leaves the stored name as it was.
            currentLocation = sceneName;
        }
        else
            SetLook(location.window, location.normalImage, 0.5f);
    }
}

// Skips the current place altogether, so its image and alpha stay as SetCurrentLocation left them.
void CWorldMapWindow::DimOtherLocations()
{
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(EngineApis().GetGUI());
    for (SWorldMapLocation& location : locations)
        if (location.key != currentLocation)
            SetLook(location.window, location.normalImage, 0.5f);
}

void CWorldMapWindow::ClearQuestHighlight() { DimOtherLocations(); }

void CWorldMapWindow::OnSceneLoaded(bool sceneExists)
{
    // When the scene does not exist the looks stay as they are.
    if (sceneExists)
        DimOtherLocations();
}

void CWorldMapWindow::HighlightQuestLocation(const std::string& locationName)
{
    std::string name = locationName;
    // Quest data may write "Dovo_1.scs" where the key is "dovo_1.scs". The cast to unsigned char
    // is needed because tolower is undefined for negative char values.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    // A running pulse ends first, so the window it leaves gets the look set below.
    fader.Stop();
    for (SWorldMapLocation& location : locations)
    {
        // Tested before the current place, so a destination that is also the current place gets
        // the destination image and the pulse.
        if (location.key == name)
        {
            SetLook(location.window, location.destinationImage, 1.0f);
            // Starts after SetLook, which writes the same alpha that the pulse then drives.
            fader.Start(location.window, 1.0f, 1.0f, -1, 0.5f);
        }
        else if (location.key == currentLocation)
            SetLook(location.window, location.currentImage, 1.0f);
        else
            SetLook(location.window, location.normalImage, 0.5f);
    }
    // Runs even when no place matched, so the button follows the selected quest also when its
    // destination is not on this map.
    if (gui != nullptr)
        UpdateQuestButton(*gui);
}

void CWorldMapWindow::UpdateQuestButton(TorvaneApi::IGUIInterface& gui)
{
    // Both windows are needed below; before CreateWindows or after their removal there is nothing
    // to update.
    if (!gui.IsWindowPresent(kQuestButton) || !gui.IsWindowPresent(kQuestIcon))
        return;
    TorvaneApi::IGUIWindow* button = gui.WindowGet(kQuestButton);
    TorvaneApi::IGUIWindow* icon = gui.WindowGet(kQuestIcon);
    std::string title;
    std::string description;
    IWorldMapQuest& source = quests != nullptr ? *quests : CFaceLookup<IWorldMapQuest>::Get();
    // Without a selected quest both windows are hidden, so the title of an earlier quest does not
    // stay on the map.
    if (!source.GetSelectedQuest(title, description))
    {
        button->Hide();
        icon->Hide();
        return;
    }
    TorvaneApi::IGUIFont* font = button->GetFont(true);
    const float width = font == nullptr ? 0.0f : font->GetTextExtent(title, 1.0f);
    // Centres the title on x = 450 of the frame. A title 100 wide puts the button at 400 and the
    // 24 wide icon right before it at 376. Without a font the width counts as 0.
    const float x = 450.0f - width / 2.0f;
    button->SetXPosition(x);
    button->SetText(title);
    button->SetWidth(width);
    button->SetTooltipText(description + "\n \n(Click to open the quests window)");
    button->Show();
    icon->SetXPosition(x - 24.0f);
    icon->Show();
}

void CWorldMapWindow::Update(std::int64_t elapsedMilliseconds)
{
    // With no pulse running the GUI's context is not taken, which keeps the frames without a
    // highlight cheap.
    if (!fader.IsActive())
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(EngineApis().GetGUI());
    fader.Update(static_cast<int>(elapsedMilliseconds));
}

// Meant for when the GUI has taken the windows down itself: no call here reaches a window, and the
// stored pointers are dropped before anything could use them.
void CWorldMapWindow::ForgetWindows()
{
    // A fresh fader over a running one forgets its window without the alpha
    // that stopping would put back.
    fader = CGUIFader();
    locations.clear();
    frame = nullptr;
}

void CWorldMapWindow::DestroyLocationWindows()
{
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    // The pulse lets go of its window before the window goes.
    fader.Stop();
    if (gui != nullptr)
    {
        // The places go before the frame that is their parent, while their stored pointers still
        // refer to existing windows.
        for (SWorldMapLocation& location : locations)
            if (location.window != nullptr)
                gui->WindowRemove(location.window);
        if (frame != nullptr)
            gui->WindowRemove(frame);
    }
    // Done without a GUI too, so no pointer to a removed window remains. The current scene's name
    // is kept, and CreateWindows can fill the list anew.
    locations.clear();
    frame = nullptr;
}

}
