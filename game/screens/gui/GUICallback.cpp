#include "game/screens/gui/GUICallback.h"

#include "game/base/GUIHost.h"
#include "game/base/console/LogConsole.h"
#include "game/screens/gui/menus/MenuBuild.h"
#include "game/screens/gui/menus/MenuRecordLinks.h"
#include "game/screens/gui/menus/MenuSections.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/Log.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneMath/Rectangle.h>

#include <cmath>
#include <cstdint>

namespace Ashgrave
{

namespace
{
namespace GUICallbackParts
{

const char* const kWindowNames[CGUICallback::GW_COUNT] = {
    "MainMenu", "InGameMenu", "InGameMenuPanel", "Options", "KeyConfig", "PlayerDefaultHUD", "Inventory",
    "Worldmap", "Quests", "QuestList", "QuestMultilineEdit", "Exchange", "ContinueGame", "GameLoading", "Credits",
    "ConsoleWindow", "ConsoleEdit", "ConsoleList", "GameEndStatistics", "Leaderboard", "CharacterInfo", "Dialog",
    "Achievements", "Doctrines", "Subway", "StoryText"};

/// The font files of the game, in creation order. The last four are the
/// fonts the game's rich texts (tooltips, the sheets' pages, the HUD's
/// hints) name in their markup: a text naming a font the GUI lacks stops
/// the drawing of the whole GUI.
const char* const kFontFiles[] = {
    "Caption-8.font", "Scrawl-14.font", "LvlHealth.font", "SkillsAttrs.font", "hudLevel.font", "hudAmmo.font",
    "DedaroInfoWindow.font", "InventoryMenu.font", "InventoryAmmo.font", "optionsFont.font", "Logbook-13.font",
    "Logbook-13Bold.font", "Logbook-13Black.font", "Logbook-16.font", "Logbook-16Bold.font",
    "Logbook-16Black.font", "Logbook-20.font", "Logbook-20Bold.font", "StoryTitle-28.font", "StoryText-22.font",
    "StoryText-20.font", "Marquee.font", "MarqueeSmall.font", "Bookish-16.font", "Postface-13.font",
    "Postface-13Bold.font", "Postface-13Black.font", "Postface-16.font", "Postface-16Bold.font",
    "Postface-16Black.font", "Postface-20.font", "Postface-20Bold.font", "CharacterWindow-16Bold.font",
    "Journal-16.font", "Journal-16Bold.font", "Journal-20Bold.font", "Journal-13.font"};

/// A layout file of the game and the root window it brings.
struct SGameLayout
{
    const char* file;
    const char* root;
};

const SGameLayout kGameLayouts[] = {
    {"MainMenu.layout", "MainMenu"},
    {"InGameMenu.layout", "InGameMenu"},
    {"InGameMenuPanel.layout", "InGameMenuPanel"},
    {"Options.layout", "Options"},
    {"KeyConfig.layout", "KeyConfig"},
    {"PlayerDefaultHUD.layout", "PlayerDefaultHUD"},
    {"Inventory.layout", "Inventory"},
    {"Worldmap.layout", "Worldmap"},
    {"Quests.layout", "Quests"},
    {"Journal.layout", "Journal"},
    {"Exchange.layout", "Exchange"},
    {"ContinueGame.layout", "ContinueGame"},
    {"GameLoading.layout", "GameLoading"},
    {"Credits.layout", "Credits"},
    {"ConsoleWindow.layout", "ConsoleWindow"},
    {"LogConsole.layout", "LogConsoleWindow"},
    {"GameEndStatistics.layout", "GameEndStatistics"},
    {"Leaderboard.layout", "Leaderboard"},
    {"CharacterInfo.layout", "CharacterInfo"},
    {"Dialog.layout", "Dialog"},
    {"Achievements.layout", "Achievements"},
    {"Doctrines.layout", "Doctrines"},
    {"Subway.layout", "Subway"},
    {"StoryText.layout", "StoryText"},
    {"ConfirmAction.layout", "ConfirmAction"},
};

/// A menu the player leaves through: its layout, sheet and menu window, and
/// the button (by name, and the ID its screen answers) that is the way out.
struct SWayOut
{
    const char* layout;
    const char* sheet;
    const char* menu;
    const char* button;
    unsigned int buttonId;
};

const SWayOut kWayOuts[] = {
    {"MainMenu.layout", "MainMenu", "MainMenuWindow", "ExitGame", 1},
    {"InGameMenu.layout", "InGameMenu", "InGameMenuWindow", "InGameExit", 6},
};

const char* const kSchemeFile = "Dedaro.scheme";
const char* const kSchemeName = "Dedaro";
const char* const kCursorImageSet = "Dedaro_PlayerHUD";
const char* const kCursorImage = "MouseArror";

const char* const kTooltipType = "TaharezLook/Tooltip";
const char* const kTooltipFont = "Logbook-16Black";
const float kTooltipDisplaySeconds = 360.0f;
const float kTooltipHoverSeconds = 0.0f;

const std::int16_t kPushButtonEventId = 44;
const std::int16_t kListBoxSelectionEventId = 56;
const std::int16_t kCheckBoxEventId = 46;
const std::int16_t kSliderEventId = 72;

const char* const kSelectionImageSet = "SelectionImage";
const char* const kSelectionImageFile = "SelectionImage.PNG";
const char* const kSelectionImageGroup = "Default";
const float kSelectionImageSide = 5.0f;

/// A selection image and its left edge in the picture.
struct SSelectionImage
{
    const char* name;
    float x;
};

const SSelectionImage kSelectionImages[] = {
    {"SelectionItemImage", 0.0f},        {"SelectionItemImageGrey", 10.0f}, {"SelectionItemImageGreen", 18.0f},
    {"SelectionItemImageYellow", 26.0f}, {"SelectionItemImageOrange", 34.0f}, {"SelectionItemImageRed", 42.0f},
};

/// The builder's sections that the game has, in the order they run.
void (*const kSections[])(CMenuBuild&) = {
    BuildMenuFrames, HandWindowsToRecords, BuildCharacterSheetWindows, BuildMainAndInGameMenus, WireMenuControls,
    WireInventoryTradeControls, WireQuestRewardButton, WireVolumeSliders, WireKeyConfigPages, WireSubwayButtons,
    WireDoctrinePages, BuildStoryTexts, BuildDoctrineImageGrid, BuildCharacterSheetImages, PlaceDoctrineOptionIcons,
    BuildProfileDialogs, BuildPlayMenu, BuildMenuDecorations, AttachLogConsole, FinishMenuBuild};

/// The image set of that name, or null when the GUI has none.
TorvaneApi::IGUIImageSet* FindImageSet(TorvaneApi::IGUIInterface& gui, const char* name)
{
    try
    {
        return gui.ImageSetGet(name);
    }
    catch (const Core::CCoreException&)
    {
        return nullptr;
    }
}

/// The window of that name, or null when the GUI has none.
TorvaneApi::IGUIWindow* FindWindow(TorvaneApi::IGUIInterface& gui, const char* name)
{
    try
    {
        return gui.IsWindowPresent(name) ? gui.WindowGet(name) : nullptr;
    }
    catch (const Core::CCoreException&)
    {
        return nullptr;
    }
}

/// The farthest a window's edge may lie from the screen's corner, in pixels:
/// far beyond any screen. CEGUI aligns an area that is not a number (or an
/// infinite one) to whole pixels, which puts its edges some 2^31 pixels away.
constexpr float kFarthestEdge = 1.0e6f;

/// Whether the window's size and every edge of its area before clipping (a
/// clipped area that is no place comes out empty) lie within kFarthestEdge.
bool HasPlaceOnTheScreen(TorvaneApi::IGUIWindow& window)
{
    const TorvaneMath::CRectangle area = window.GetUnclippedInnerRect();
    for (const float value :
         {area.left, area.top, area.right, area.bottom, window.GetPixelSizeX(), window.GetPixelSizeY()})
        if (!(std::fabs(value) <= kFarthestEdge))
            return false;
    return true;
}

/// The window's ID (the low 16 bits of an event's data), sign-extended.
int WindowIdOf(const Core::IEvent& event)
{
    const auto bits = static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(event.GetData()));
    return static_cast<std::int16_t>(bits);
}

}
}

using namespace GUICallbackParts;

CGUICallback::CGUICallback(IGUIHost& owner) : host(owner) {}

CGUICallback::~CGUICallback() = default;

const char* CGUICallback::GetWindowName(EWindow window) { return kWindowNames[window]; }

TorvaneApi::IGUIWindow* CGUICallback::GetWindow(const std::string& name) const
{
    for (int index = 0; index < GW_COUNT; ++index)
        if (name == kWindowNames[index])
            return windows[index];
    return nullptr;
}

void CGUICallback::Log(const std::string& text, bool error) const
{
    if (Core::ILog* log = host.GetGameLog())
        log->Write(text + "\n", error ? Core::LMT_ERROR : Core::LMT_WARNING);
}

int CGUICallback::RaiseEvent(Core::IEvent* event)
{
    // The GUI delivers on the graphics thread: the states take the event
    // at the game's next update, and drop it when no state is current.
    if (event != nullptr)
        host.PostGUIEvent(event->GetID(), WindowIdOf(*event));
    return 0;
}

void CGUICallback::LoadGUIFonts()
{
    TorvaneApi::IGUIInterface* gui = host.GetGUI();
    if (gui == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    // The cursor's image set comes with the game's scheme, and the fonts
    // come at the project's pre-load, before the set-up that loads it.
    LoadScheme(*gui);
    fontFault.clear();
    for (const char* file : kFontFiles)
    {
        try
        {
            gui->CreateFont(file);
        }
        catch (const Core::CCoreException& failure)
        {
            fontFault = std::string("the game's font file \"") + file + "\" is not loaded: " + failure.GetDescription();
            throw;
        }
    }
    gui->SetDefaultMouseCursor(kCursorImageSet, kCursorImage);
}

void CGUICallback::SetupGUI()
{
    TorvaneApi::IGUIInterface* gui = host.GetGUI();
    if (gui == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    LoadScheme(*gui);
    if (LoadLayouts(*gui))
        menusDressed = false;
    // Judged on the dressed windows (the build scales and moves them), and
    // also when a GUI failure cut the build short.
    const auto judge = [this, gui] {
        for (const EWayOut menu : {WO_TITLE, WO_IN_GAME_MENU})
            wayOutFaults[menu] = JudgeWayOut(*gui, menu);
    };
    try
    {
        CreateMenuWindows();
    }
    catch (...)
    {
        // Not only the GUI's own failures: CEGUI's reach here from some of its calls.
        judge();
        throw;
    }
    judge();
}

void CGUICallback::LoadScheme(TorvaneApi::IGUIInterface& gui)
{
    if (gui.IsSchemePresent(kSchemeName))
        return;
    try
    {
        // An empty group: the group the GUI takes its own files from.
        gui.LoadScheme(kSchemeFile, std::string());
    }
    catch (const Core::CCoreException& failure)
    {
        Log(std::string("The game's GUI scheme \"") + kSchemeFile + "\" is not loaded: " + failure.GetDescription(),
            true);
    }
}

bool CGUICallback::LoadLayouts(TorvaneApi::IGUIInterface& gui)
{
    bool loaded = false;
    for (const SGameLayout& layout : kGameLayouts)
    {
        // Window names are global: a second project load finds the first's windows.
        if (gui.IsWindowPresent(layout.root))
        {
            layoutFaults.erase(layout.file);
            continue;
        }
        try
        {
            gui.LoadWindowLayout(layout.file, std::string());
            layoutFaults.erase(layout.file);
            loaded = true;
        }
        catch (const Core::CCoreException& failure)
        {
            layoutFaults[layout.file] = failure.GetDescription();
            Log(std::string("The game's layout \"") + layout.file + "\" is not loaded: " + failure.GetDescription(),
                true);
        }
    }
    return loaded;
}

std::string CGUICallback::WayOutFault(EWayOut menu) const
{
    if (menu == WO_TITLE && !fontFault.empty())
        return fontFault;
    return wayOutFaults[menu];
}

std::string CGUICallback::JudgeWayOut(TorvaneApi::IGUIInterface& gui, EWayOut menu) const
{
    const SWayOut& way = kWayOuts[menu];
    const std::string layout = std::string("the game's layout \"") + way.layout + "\"";
    const auto refused = layoutFaults.find(way.layout);
    if (refused != layoutFaults.end() && !gui.IsWindowPresent(way.sheet))
        return layout + " is not loaded: " + refused->second;
    TorvaneApi::IGUIWindow* button = nullptr;
    for (const char* name : {way.sheet, way.menu, way.button})
    {
        TorvaneApi::IGUIWindow* window = FindWindow(gui, name);
        if (window == nullptr)
            return layout + " has no window \"" + name + "\"";
        // A window whose area is not a number is drawn nowhere and takes no click.
        if (!HasPlaceOnTheScreen(*window))
            return layout + " gives the window \"" + name + "\" an area that is no place on the screen";
        button = window;
    }
    if (button->GetID() != way.buttonId)
        return layout + " gives the button \"" + way.button + "\" the ID " + std::to_string(button->GetID()) +
               ", not the " + std::to_string(way.buttonId) + " its screen answers";
    return std::string();
}

void CGUICallback::CreateMenuWindows()
{
    TorvaneApi::IGUIInterface* gui = host.GetGUI();
    if (gui == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    SetUpDefaultTooltip(*gui);
    SetEventIds(*gui);
    gui->RenderGUI();
    SetUpSelectionImages(*gui);
    renderAreaWidth = static_cast<std::int16_t>(gui->GetRenderAreaWidth());
    renderAreaHeight = static_cast<std::int16_t>(gui->GetRenderAreaHeight());
    builtBefore = true;
    FillWindowTable(*gui);
    // The sections scale and move what they dress: dressed windows stay as they are.
    if (menusDressed)
        return;
    CMenuBuild build = MakeBuild(*gui);
    for (auto section : kSections)
        section(build);
    menusDressed = true;
}

void CGUICallback::SetUpDefaultTooltip(TorvaneApi::IGUIInterface& gui)
{
    // Made once: a tooltip window has no name, and the GUI refuses a second
    // window of the same name.
    TorvaneApi::IGUITooltip* tooltip = gui.GetDefaultTooltip();
    if (tooltip == nullptr)
        tooltip = dynamic_cast<TorvaneApi::IGUITooltip*>(gui.WindowAdd(kTooltipType, std::string(), std::string()));
    if (tooltip == nullptr)
    {
        Log("The GUI made no default tooltip: windows show their tooltips the GUI's way", false);
        return;
    }
    // The game makes it anew in every run: the GUI library hangs it under
    // the root sheet, where a project save must not take it for the
    // project's own window.
    tooltip->SetSerializable(false);
    tooltip->SetFont(kTooltipFont);
    gui.SetDefaultTooltip(tooltip);
    tooltip->SetDisplayTime(kTooltipDisplaySeconds);
    tooltip->SetHoverTime(kTooltipHoverSeconds);
}

void CGUICallback::SetEventIds(TorvaneApi::IGUIInterface& gui)
{
    gui.SetPushButtonEventId(kPushButtonEventId);
    gui.SetSelectionChangedListBoxEventId(kListBoxSelectionEventId);
    gui.SetCheckStateChangeCheckBoxEventId(kCheckBoxEventId);
    gui.SetValueChangedSliderEventId(kSliderEventId);
}

void CGUICallback::SetUpSelectionImages(TorvaneApi::IGUIInterface& gui)
{
    // Asking for a set the GUI lacks costs an error line in the GUI's log:
    // only a GUI this callback has built on before is asked.
    TorvaneApi::IGUIImageSet* images = builtBefore ? FindImageSet(gui, kSelectionImageSet) : nullptr;
    if (images == nullptr)
        images = gui.ImageSetAdd(kSelectionImageSet, kSelectionImageFile, kSelectionImageGroup);
    if (images == nullptr)
        return;
    for (const SSelectionImage& image : kSelectionImages)
        if (!images->IsImageDefined(image.name))
            images->AddImage(image.name, image.x, 0.0f, kSelectionImageSide, kSelectionImageSide, 0.0f, 0.0f);
}

void CGUICallback::FillWindowTable(TorvaneApi::IGUIInterface& gui)
{
    for (int index = 0; index < GW_COUNT; ++index)
    {
        TorvaneApi::IGUIWindow* window = nullptr;
        try
        {
            window = gui.WindowGet(kWindowNames[index]);
        }
        catch (const Core::CCoreException&)
        {
            window = nullptr;
        }
        windows[index] = window;
        if (window == nullptr)
            Log(std::string("Menu builder: the window \"") + kWindowNames[index] +
                    "\" is missing, the screens go on without it",
                false);
    }
}

CMenuBuild CGUICallback::MakeBuild(TorvaneApi::IGUIInterface& gui)
{
    CMenuBuild build;
    build.gui = &gui;
    build.rw = renderAreaWidth;
    build.rh = renderAreaHeight;
    build.halfWidth = renderAreaWidth / 2;
    build.halfHeight = renderAreaHeight / 2;
    build.callback = this;
    for (int index = 0; index < GW_COUNT; ++index)
        if (windows[index] != nullptr)
            build.windows[kWindowNames[index]] = windows[index];
    IGUIHost& owner = host;
    build.log = [&owner](const std::string& line) {
        if (Core::ILog* log = owner.GetGameLog())
            log->Write(line, Core::LMT_WARNING);
    };
    build.logConsole = &GetLogConsole();
    LinkMenuRecords(build);
    return build;
}

}
