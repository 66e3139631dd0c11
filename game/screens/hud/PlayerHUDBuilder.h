#ifndef ASHGRAVE_HUD_PLAYERHUDBUILDER_H
#define ASHGRAVE_HUD_PLAYERHUDBUILDER_H

// The builder of the in-game screen, for the HUD record's CreateWindows.
// Each section is a table of windows (name, kind, parent, place, size,
// look, what else is set, visibility and the record's reference that takes
// it); one walker makes every window of every table the same way. Places
// are linear in the render area's size read at the start of the build and,
// for a few windows, in a size read back from a window made before.
//
// Fonts go by the game's own font names (the GUI callback loads them) and
// images by CEGUI's "set:<set> image:<image>" text, which the GUI module
// translates for the library it runs on.

#include "game/screens/hud/PlayerHUD.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Ashgrave
{
namespace HUDBuild
{

/// A size that a place reads back from a window made before it.
enum class EReadBack
{
    None,
    LeftPanelWidth,   ///< the width of "LeftBottomWindow"
    HintWidth,        ///< the width of "HintWindow"
    HintHeight        ///< the height of "HintWindow"
};

/// A coordinate or a size: c + w·W + h·H + mx·(W / 70) + my·(H / 50) + r·(the
/// read-back size), W and H the render area's size, evaluated in double.
struct SPlace
{
    /// A fixed number of pixels.
    SPlace(double value = 0.0) : c(value) {}
    /// The terms one by one.
    SPlace(double theC, double theW, double theH, double theMx, double theMy, double theR, EReadBack theRef)
        : c(theC), w(theW), h(theH), mx(theMx), my(theMy), r(theR), ref(theRef)
    {
    }

    double c = 0.0, w = 0.0, h = 0.0, mx = 0.0, my = 0.0, r = 0.0;   ///< the terms' factors
    EReadBack ref = EReadBack::None;                                 ///< what r multiplies
};

/// Sum of two places (at most one of them reads a size back).
SPlace operator+(const SPlace& a, const SPlace& b);
/// Difference of two places.
SPlace operator-(const SPlace& a, const SPlace& b);
/// A place scaled.
SPlace operator*(const SPlace& a, double factor);

/// The render area's width.
inline const SPlace W(0.0, 1.0, 0.0, 0.0, 0.0, 0.0, EReadBack::None);
/// The render area's height.
inline const SPlace H(0.0, 0.0, 1.0, 0.0, 0.0, 0.0, EReadBack::None);
/// The horizontal margin, W / 70.
inline const SPlace MarginX(0.0, 0.0, 0.0, 1.0, 0.0, 0.0, EReadBack::None);
/// The vertical margin, H / 50.
inline const SPlace MarginY(0.0, 0.0, 0.0, 0.0, 1.0, 0.0, EReadBack::None);
/// The left bottom panel's width as read back.
inline const SPlace LeftPanelWidth(0.0, 0.0, 0.0, 0.0, 0.0, 1.0, EReadBack::LeftPanelWidth);
/// The hint window's width as read back.
inline const SPlace HintWidth(0.0, 0.0, 0.0, 0.0, 0.0, 1.0, EReadBack::HintWidth);
/// The hint window's height as read back.
inline const SPlace HintHeight(0.0, 0.0, 0.0, 0.0, 0.0, 1.0, EReadBack::HintHeight);

/// The window classes the builder makes.
enum class EKind
{
    Button,
    StaticImage,
    StaticText,
    Frame,
    ProgressBar
};

/// The visibility a window has at the end of its making.
enum class EShow
{
    Shown,
    Hidden,
    Untouched   ///< neither Show nor Hide (visible with its parent)
};

/// One window of a table. In a row of a numbered line every '#' of the
/// name stands for the line's number.
struct SRow
{
    /// Sets the place relative to the parent.
    SRow& At(const SPlace& theX, const SPlace& theY) { x = theX, y = theY; return *this; }
    /// Sets the size.
    SRow& Size(const SPlace& theW, const SPlace& theH) { w = theW, h = theH; return *this; }
    /// Sets the look: a static image's "Image", a button's "LookNFeel", the
    /// look-and-feel of a frame window or a progress bar.
    SRow& Look(const char* theLook) { look = theLook; return *this; }
    /// Hides the window at the end of its making.
    SRow& Hidden() { show = EShow::Hidden; return *this; }
    /// Leaves the window's visibility alone.
    SRow& Untouched() { show = EShow::Untouched; return *this; }
    /// The record keeps the window (the first one's reference for numbered lines).
    SRow& Keep(CPlayerHUD::EHUDWindow window) { keep = window; return *this; }
    /// A button's ID (numbered lines count it up).
    SRow& Id(unsigned int theId) { id = theId, hasId = true; return *this; }
    /// The button's click goes to the game's GUI callback.
    SRow& Click() { click = true; return *this; }
    /// The tooltip text.
    SRow& Tip(const char* theTooltip) { tooltip = theTooltip; return *this; }
    /// A text window's font.
    SRow& Font(const char* theFont) { font = theFont; return *this; }
    /// The window's text, set last.
    SRow& Text(const char* value) { text = value; return *this; }
    /// One more property, set after the place and size.
    SRow& Prop(const char* property, const char* value) { properties.emplace_back(property, value); return *this; }
    /// The window stays above its siblings (SetAlwaysOnTop).
    SRow& OnTop() { onTop = true; return *this; }
    /// A minimum size, set after the size.
    SRow& MinSize(float width, float height) { hasMinSize = true, minWidth = width, minHeight = height; return *this; }
    /// An alpha.
    SRow& Alpha(float value) { hasAlpha = true, alpha = value; return *this; }
    /// A progress bar's first value, set after the visibility.
    SRow& Progress(float value) { hasProgress = true, progress = value; return *this; }

    std::string name;                   ///< the GUI window name
    EKind kind = EKind::StaticImage;    ///< the window class
    std::string parent;                 ///< the parent's name; empty for the HUD sheet
    SPlace x, y, w, h;                  ///< place and size in pixels
    std::string look;                   ///< see Look
    EShow show = EShow::Shown;          ///< the visibility at the end
    CPlayerHUD::EHUDWindow keep = CPlayerHUD::HW_NONE;   ///< the record's reference, or HW_NONE
    unsigned int id = 0;                ///< a button's ID
    bool hasId = false;                 ///< whether the button gets an ID
    bool click = false;                 ///< whether the click is subscribed
    std::string tooltip;                ///< empty: none
    std::string font;                   ///< empty: none
    std::string text;                   ///< empty: none
    std::vector<std::pair<std::string, std::string>> properties;   ///< the other properties, in order
    bool onTop = false;                 ///< see OnTop
    bool hasMinSize = false;            ///< see MinSize
    float minWidth = 0.0f, minHeight = 0.0f;   ///< the minimum size, where hasMinSize
    bool hasAlpha = false;              ///< see Alpha
    float alpha = 1.0f;                 ///< the alpha, where hasAlpha
    bool hasProgress = false;           ///< see Progress
    float progress = 0.0f;              ///< the first value, where hasProgress
};

/// A row of that name, class and parent (empty: the HUD sheet).
SRow Row(const char* name, EKind kind, const char* parent = "");
/// A push button with its look.
inline SRow Button(const char* name, const char* parent, const char* look)
{
    return Row(name, EKind::Button, parent).Look(look);
}
/// A static image with its image.
inline SRow Image(const char* name, const char* parent, const char* image)
{
    return Row(name, EKind::StaticImage, parent).Look(image);
}
/// A static text, in a font unless null (the GUI's default font).
inline SRow Text(const char* name, const char* parent, const char* font)
{
    SRow row = Row(name, EKind::StaticText, parent);
    return font != nullptr ? row.Font(font) : row;
}
/// A frame window with its look.
inline SRow Frame(const char* name, const char* parent, const char* look)
{
    return Row(name, EKind::Frame, parent).Look(look);
}
/// A progress bar with its look and first value.
inline SRow Bar(const char* name, const char* parent, const char* look, float progress)
{
    return Row(name, EKind::ProgressBar, parent).Look(look).Progress(progress);
}

/// The flashing square around a penalty icon or an indicator.
inline const char* const kPenaltyBorder = "set:Dedaro_PlayerHUD image:PenaltyIconFlickerSquare";

/// Rows repeated for lines 1 to `count`, each line `step` pixels below the
/// one before (a negative step: above).
struct SLines
{
    std::vector<SRow> rows;   ///< one line's windows, in creation order
    int count = 1;            ///< the number of lines
    double step = 0.0;        ///< the distance from one line to the next
};

/// A layout window the builder moves into a window it made.
struct SMove
{
    const char* name;   ///< the layout window
    float x, y;         ///< its new place in the new parent
};

// The sections' tables, in the order of the sections.

/// The direct-buy buttons of the trade window.
std::vector<SRow> DirectBuyRows();
/// The frame of the in-game menu panel.
std::vector<SRow> MenuPanelRows();
/// The menu buttons of the layout that move into the panel's frame.
std::vector<SMove> MenuPanelMoves();
/// The bottom panels, the research points, infection and tiredness indicators.
std::vector<SRow> BottomPanelRows();
/// The hint window and its buttons.
std::vector<SRow> HintRows();
/// The character corner, the score, the status images, the banners, the penalty icons.
std::vector<SRow> CharacterRows();
/// Ongoing doctrines, level, serum, bars, defended area, equipment slots.
std::vector<SRow> EquipmentRows();
/// The time, tracked-quest, NPC and target panels.
std::vector<SRow> PanelRows();
/// The tracked-quest lines.
SLines QuestLines();
/// The message lines (children of "InGameMenuPanel").
SLines MessageLines();
/// The tutorial and help lines.
std::vector<SRow> TutorialRows();
/// The scavenge and revive indicators.
std::vector<SRow> IndicatorRows();
/// The message icons.
SLines MessageIcons();

}

/// One run of the in-game screen's builder.
class CPlayerHUDBuilder
{
public:
    /// A build of `hud`'s screen under `hudSheet` through `gui`; clicks go to `clicks`.
    CPlayerHUDBuilder(CPlayerHUD& hud, TorvaneApi::IGUIInterface& gui, TorvaneApi::IGUIWindow& hudSheet,
                      Core::IEventable& clicks);

    /// Reads the render area, keeps the sheet, runs the sections in order, resets the doctrine slots.
    void Build();

private:
    void DirectBuyButtons();
    void MenuPanel();
    void BottomPanels();
    void HintWindow();
    void CharacterCorner();
    void Equipment();
    void TextLinesAndIndicators();
    void SubtitleStrip();

    /// Makes the rows' windows in order.
    void Make(const std::vector<HUDBuild::SRow>& rows);
    /// Makes the lines' windows, line by line.
    void Make(const HUDBuild::SLines& lines);
    /// Makes one window as the row says; `line` numbers a row of numbered lines (0: none).
    TorvaneApi::IGUIWindow* Make(const HUDBuild::SRow& row, int line, double lineOffset);
    /// Creates, keeps and attaches a window (the first steps of every window).
    TorvaneApi::IGUIWindow* Create(HUDBuild::EKind kind, const std::string& name, const std::string& parent,
                                   CPlayerHUD::EHUDWindow keep);
    /// Turns frame and background of a static window off.
    static void Borderless(TorvaneApi::IGUIWindow* window);
    /// Subscribes a button's click with the game's GUI callback.
    void Subscribe(TorvaneApi::IGUIWindow* button);
    /// The place's value now.
    double Evaluate(const HUDBuild::SPlace& place);
    /// The window a row names as parent (the HUD sheet for an empty name).
    TorvaneApi::IGUIWindow* Parent(const std::string& name);
    /// Fetches the layout window that guards a section; null skips the section.
    TorvaneApi::IGUIWindow* Guard(const char* name);
    /// A window this build made or fetched.
    TorvaneApi::IGUIWindow* Made(const char* name);

    CPlayerHUD& hud;
    TorvaneApi::IGUIInterface& gui;
    TorvaneApi::IGUIWindow& sheet;
    Core::IEventable& clicks;
    double width = 0.0;    ///< W
    double height = 0.0;   ///< H
    std::map<std::string, TorvaneApi::IGUIWindow*> made;   ///< the windows of this build, by name
};

}

#endif
