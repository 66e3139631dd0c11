#ifndef TESTS_SUPPORT_LAYOUTCHECK_H
#define TESTS_SUPPORT_LAYOUTCHECK_H

// The layout check's rules over a CEGUI window tree, as a player sees it on
// one screen size: each window lies within its parent's client area and the
// screen; no two panels beside each other cover each other unless one is
// marked stacked (a page shown in turn, a dialog over its screen); every
// label's and button's text lies within its text area in its own font; and
// every push button shows a text or an image. Each finding is one line:
// where (the layout or screen and the screen size), the window's name path,
// the rule and the figures. A combo box counts by its closed height.
//
// The text area is the look's: a static text's named text area (with or
// without its frame), a button's, title bar's, list header segment's or tab
// button's text components of its normal state, each in the component's
// own font; else the window's inner rectangle. A word-wrapped text must fit
// its lines in the area's height, a single-line text its width; a text that
// scrolls (a static text with a scroll bar) is not held to the scrolling
// side, and a text with nothing to show passes.

#include <CEGUI/CEGUI.h>
#include <CEGUI/falagard/ImageryComponent.h>
#include <CEGUI/falagard/ImagerySection.h>
#include <CEGUI/falagard/LayerSpecification.h>
#include <CEGUI/falagard/SectionSpecification.h>
#include <CEGUI/falagard/StateImagery.h>
#include <CEGUI/falagard/TextComponent.h>
#include <CEGUI/falagard/WidgetLookFeel.h>
#include <CEGUI/falagard/WidgetLookManager.h>
#include <CEGUI/widgets/ButtonBase.h>
#include <CEGUI/widgets/Combobox.h>
#include <CEGUI/widgets/FrameWindow.h>
#include <CEGUI/widgets/ListHeaderSegment.h>
#include <CEGUI/widgets/PushButton.h>
#include <CEGUI/widgets/Titlebar.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport
{
namespace LayoutCheck
{

/// A rectangle or a text may stand this far over its bounds (CEGUI rounds its pixels).
constexpr float kTolerance = 1.0f;

/// The screen sizes a layout must fit.
inline const CEGUI::Sizef kScreens[] = {{1024.0f, 768.0f}, {1280.0f, 1024.0f}};

/// The font the game draws a window in that names none: the sample's
/// Main.ini "GUIFontName" (the setting the graphics module reads), empty
/// when the file gives none. A check on the layouts alone must measure in
/// it, not in a test harness's default.
inline std::string GameDefaultFontName(const std::string& mainIni)
{
    std::ifstream file(mainIni);
    const std::string key = "GUIFontName";
    for (std::string line; std::getline(file, line);)
    {
        const std::string::size_type start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0)
            continue;
        const std::string::size_type equals = line.find('=', start + key.size());
        if (equals == std::string::npos || line.find_first_not_of(" \t", start + key.size()) != equals)
            continue;
        const std::string::size_type from = line.find_first_not_of(" \t", equals + 1);
        const std::string::size_type to = line.find_last_not_of(" \t\r");
        return from == std::string::npos ? std::string() : line.substr(from, to - from + 1);
    }
    return std::string();
}

/// The rules, as the findings name them.
inline const char* const kOutsideParent = "outside its parent's client area";
inline const char* const kOutsideScreen = "outside the screen";
inline const char* const kPanelsOverlap = "overlaps a panel beside it, neither stacked";
inline const char* const kTextTooWide = "text wider than its area";
inline const char* const kTextTooTall = "text taller than its area";
inline const char* const kEmptyButton = "button without text or image";

/// One finding: where, which window, which rule, with what figures.
struct SFinding
{
    std::string where;     ///< the layout or screen, and the screen size
    std::string window;    ///< the window's name path below the checked root
    std::string rule;      ///< one of the rules above
    std::string figures;   ///< the rectangles or extents that break it

    /// The finding as one line.
    std::string Line() const { return where + ": " + window + ": " + rule + ": " + figures; }
};

/// A number as the findings print it: whole pixels where whole, else one decimal.
inline std::string Number(float value)
{
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(value == float(int(value)) ? 0 : 1);
    out << value;
    return out.str();
}

/// A rectangle as the findings print it.
inline std::string Text(const CEGUI::Rectf& rect)
{
    return "(" + Number(rect.left()) + ", " + Number(rect.top()) + ")-(" + Number(rect.right()) + ", " +
           Number(rect.bottom()) + ")";
}

/// A size as the findings print it.
inline std::string Text(const CEGUI::Sizef& size) { return Number(size.d_width) + " x " + Number(size.d_height); }

/// Whether `inner` lies within `outer`.
inline bool Within(const CEGUI::Rectf& inner, const CEGUI::Rectf& outer)
{
    return inner.left() >= outer.left() - kTolerance && inner.top() >= outer.top() - kTolerance &&
           inner.right() <= outer.right() + kTolerance && inner.bottom() <= outer.bottom() + kTolerance;
}

/// Whether two rectangles cover each other by more than the tolerance.
inline bool Overlap(const CEGUI::Rectf& a, const CEGUI::Rectf& b)
{
    return std::min(a.right(), b.right()) - std::max(a.left(), b.left()) > kTolerance &&
           std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) > kTolerance;
}

/// Whether the layout marks the window stacked (a user string "Stacked" of "True").
inline bool IsStacked(const CEGUI::Window& window)
{
    return window.isUserStringDefined("Stacked") && window.getUserString("Stacked") == "True";
}

/// The window's rectangle as the player sees it: a combo box closed.
inline CEGUI::Rectf Shown(const CEGUI::Window& window)
{
    CEGUI::Rectf rect = window.getUnclippedOuterRect().get();
    if (const auto* combobox = dynamic_cast<const CEGUI::Combobox*>(&window))
        rect.bottom(combobox->getEditbox()->getUnclippedOuterRect().get().bottom());
    return rect;
}

/// The layout's own children of a window (not those its look makes).
inline std::vector<CEGUI::Window*> OwnChildren(const CEGUI::Window& window)
{
    std::vector<CEGUI::Window*> children;
    for (std::size_t index = 0; index < window.getChildCount(); ++index)
        if (!window.getChildAtIdx(index)->isAutoWindow())
            children.push_back(window.getChildAtIdx(index));
    return children;
}

/// Whether the window's type ends with `suffix` ("/StaticText", "/StaticImage").
inline bool TypeEndsWith(const CEGUI::Window& window, const std::string& suffix)
{
    const std::string type = window.getType().c_str();
    return type.size() >= suffix.size() && type.compare(type.size() - suffix.size(), suffix.size(), suffix) == 0;
}

/// Whether the window is a sheet: a plain window over its parent's whole
/// area, a layer of screens (each layout's root on the game's sheet).
inline bool IsSheet(const CEGUI::Window& window)
{
    const CEGUI::Window* parent = window.getParent();
    if (window.getType() != "DefaultWindow" || parent == nullptr)
        return false;
    const CEGUI::Rectf rect = window.getUnclippedOuterRect().get();
    const CEGUI::Rectf area = parent->getUnclippedInnerRect().get();
    return Within(area, rect) && Within(rect, area);
}

/// A panel: a frame window, or a plain or picture window holding windows
/// (but a sheet).
inline bool IsPanel(const CEGUI::Window& window)
{
    if (dynamic_cast<const CEGUI::FrameWindow*>(&window) != nullptr)
        return true;
    const bool plain = window.getType() == "DefaultWindow" || TypeEndsWith(window, "/StaticImage");
    return plain && !OwnChildren(window).empty() && !IsSheet(window);
}

/// One place a window draws a text: the area's size, the font, the text
/// and how it is laid out.
struct STextPlace
{
    CEGUI::Sizef area;                     ///< the text area's size in pixels
    const CEGUI::Font* font = nullptr;     ///< the font it is drawn in
    CEGUI::String text;                    ///< the text, markup and all
    bool wrapped = false;                  ///< word-wrapped to the area's width
    bool scrollsDown = false;              ///< a vertical scroll bar takes what is taller
    bool scrollsAcross = false;            ///< a horizontal scroll bar takes what is wider
};

/// The look of the window, or null.
inline const CEGUI::WidgetLookFeel* LookOf(const CEGUI::Window& window)
{
    const CEGUI::String& look = window.getLookNFeel();
    if (look.empty() || !CEGUI::WidgetLookManager::getSingleton().isWidgetLookAvailable(look))
        return nullptr;
    return &CEGUI::WidgetLookManager::getSingleton().getWidgetLook(look);
}

/// The state imagery the window shows at rest, or null.
inline const CEGUI::StateImagery* RestingState(const CEGUI::WidgetLookFeel& look)
{
    for (const char* state : {"Normal", "Enabled", "Active"})
        if (look.isStateImageryPresent(state))
            return &look.getStateImagery(state);
    return nullptr;
}

/// Whether the section is drawn on the window: its render control property
/// (of the window or of the child it names) true, or equal to its value.
inline bool Drawn(const CEGUI::Window& window, const CEGUI::SectionSpecification& spec)
{
    const CEGUI::String& property = spec.getRenderControlPropertySource();
    if (property.empty())
        return true;
    const CEGUI::String& widget = spec.getRenderControlWidget();
    const CEGUI::Window& source = widget.empty() ? window : *window.getChild(widget);
    const CEGUI::String value = source.getProperty(property);
    if (!spec.getRenderControlValue().empty())
        return value == spec.getRenderControlValue();
    return CEGUI::PropertyHelper<bool>::fromString(value);
}

/// Calls `visit` with each imagery section the state draws on the window.
inline void ForEachSection(const CEGUI::Window& window, const CEGUI::WidgetLookFeel& look,
                           const CEGUI::StateImagery& state,
                           const std::function<void(const CEGUI::ImagerySection&)>& visit)
{
    // The iterators hand out copies: the layer is kept while its sections are walked.
    for (auto layer = state.getLayerIterator(); !layer.isAtEnd(); ++layer)
    {
        const CEGUI::LayerSpecification sections = *layer;
        for (auto section = sections.getSectionIterator(); !section.isAtEnd(); ++section)
        {
            const CEGUI::SectionSpecification& spec = *section;
            if (!Drawn(window, spec))
                continue;
            const CEGUI::String& owner = spec.getOwnerWidgetLookFeel();
            const CEGUI::WidgetLookFeel& from =
                owner.empty() ? look : CEGUI::WidgetLookManager::getSingleton().getWidgetLook(owner);
            visit(from.getImagerySection(spec.getSectionName()));
        }
    }
}

inline bool IsWordWrap(CEGUI::HorizontalTextFormatting formatting)
{
    return formatting == CEGUI::HTF_WORDWRAP_LEFT_ALIGNED || formatting == CEGUI::HTF_WORDWRAP_RIGHT_ALIGNED ||
           formatting == CEGUI::HTF_WORDWRAP_CENTRE_ALIGNED || formatting == CEGUI::HTF_WORDWRAP_JUSTIFIED;
}

/// Whether a window property reads "true" (CEGUI writes booleans either case).
inline bool PropertyIsTrue(const CEGUI::Window& window, const char* name)
{
    if (!window.isPropertyPresent(name))
        return false;
    std::string value = window.getProperty(name).c_str();
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return value == "true";
}

/// Where the window draws its texts: a static text its own text in its
/// look's text area; buttons, title bars, list header segments and tab
/// buttons each text component of their resting state. Other windows give none.
inline std::vector<STextPlace> TextPlaces(const CEGUI::Window& window)
{
    std::vector<STextPlace> places;
    const CEGUI::WidgetLookFeel* look = LookOf(window);
    if (window.getWindowRendererName() == "Core/StaticText")
    {
        STextPlace place;
        const bool framed = PropertyIsTrue(window, "FrameEnabled");
        const char* area = framed ? "WithFrameTextRenderArea" : "NoFrameTextRenderArea";
        place.area = look != nullptr && look->isNamedAreaDefined(area)
                         ? look->getNamedArea(area).getArea().getPixelRect(window).getSize()
                         : window.getUnclippedInnerRect().get().getSize();
        place.font = window.getFont(true);
        place.text = window.getText();
        place.wrapped = window.isPropertyPresent("HorzFormatting") &&
                        window.getProperty("HorzFormatting").find("WordWrap") != CEGUI::String::npos;
        place.scrollsDown = PropertyIsTrue(window, "VertScrollbar");
        place.scrollsAcross = PropertyIsTrue(window, "HorzScrollbar");
        places.push_back(place);
        return places;
    }
    const bool labelled = dynamic_cast<const CEGUI::ButtonBase*>(&window) != nullptr ||
                          dynamic_cast<const CEGUI::Titlebar*>(&window) != nullptr ||
                          dynamic_cast<const CEGUI::ListHeaderSegment*>(&window) != nullptr;
    const CEGUI::StateImagery* state = look != nullptr ? RestingState(*look) : nullptr;
    if (!labelled || state == nullptr)
        return places;
    ForEachSection(window, *look, *state, [&](const CEGUI::ImagerySection& section) {
        for (auto text = section.getTextComponentIterator(); !text.isAtEnd(); ++text)
        {
            const CEGUI::TextComponent& component = *text;
            STextPlace place;
            place.area = component.getComponentArea().getPixelRect(window).getSize();
            const CEGUI::String font = component.getEffectiveFont(window);
            place.font = font.empty() ? window.getFont(true) : &CEGUI::FontManager::getSingleton().get(font);
            place.text = component.getEffectiveText(window);
            place.wrapped = IsWordWrap(component.getHorizontalFormatting(window));
            places.push_back(place);
        }
    });
    return places;
}

/// The text's extent as CEGUI lays it out in the place: its widest line and
/// the height from the first line's top to the last line's glyphs (the last
/// line's spacing below its glyphs is not drawn).
inline CEGUI::Sizef TextExtent(const CEGUI::Window& window, const STextPlace& place)
{
    const CEGUI::RenderedString rendered = window.getRenderedStringParser().parse(place.text, place.font, nullptr);
    CEGUI::Sizef extent;
    if (place.wrapped)
    {
        CEGUI::RenderedStringWordWrapper<CEGUI::LeftAlignedRenderedString> wrapper(rendered);
        wrapper.format(&window, place.area);
        extent = CEGUI::Sizef(wrapper.getHorizontalExtent(&window), wrapper.getVerticalExtent(&window));
    }
    else
        extent = CEGUI::Sizef(rendered.getHorizontalExtent(&window), rendered.getVerticalExtent(&window));
    if (place.font != nullptr && extent.d_height > 0.0f)
        extent.d_height -= place.font->getLineSpacing() - place.font->getFontHeight();
    return extent;
}

/// Whether the text shows nothing (no text, or only blanks).
inline bool ShowsNothing(const CEGUI::String& text)
{
    for (CEGUI::String::size_type index = 0; index < text.size(); ++index)
        if (text[index] != ' ' && text[index] != '\t' && text[index] != '\n' && text[index] != '\r')
            return false;
    return true;
}

/// Whether a picture window beside the button shows its image over the
/// button's middle (a portrait laid on a see-through button).
inline bool PictureOver(const CEGUI::Window& button)
{
    const CEGUI::Window* parent = button.getParent();
    if (parent == nullptr)
        return false;
    const CEGUI::Rectf rect = button.getUnclippedOuterRect().get();
    const CEGUI::Vector2f middle((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2);
    for (std::size_t index = 0; index < parent->getChildCount(); ++index)
    {
        const CEGUI::Window& other = *parent->getChildAtIdx(index);
        if (&other != &button && other.isVisible() && TypeEndsWith(other, "/StaticImage") &&
            other.isPropertyPresent("Image") && !other.getProperty("Image").empty() &&
            other.getUnclippedOuterRect().get().isPointInRect(middle))
            return true;
    }
    return false;
}

/// Whether a push button shows something: a text of its look's resting
/// state, or an image that state draws (fixed in the look, or from an image
/// property the window sets), or a picture laid over it. The look's frame
/// is not something shown.
inline bool ShowsTextOrImage(const CEGUI::Window& window)
{
    if (PictureOver(window))
        return true;
    for (const STextPlace& place : TextPlaces(window))
        if (!ShowsNothing(place.text))
            return true;
    const CEGUI::WidgetLookFeel* look = LookOf(window);
    const CEGUI::StateImagery* state = look != nullptr ? RestingState(*look) : nullptr;
    if (state == nullptr)
        return false;
    bool image = false;
    ForEachSection(window, *look, *state, [&](const CEGUI::ImagerySection& section) {
        for (auto component = section.getImageryComponentIterator(); !component.isAtEnd(); ++component)
        {
            const CEGUI::ImageryComponent& imagery = *component;
            if (imagery.isImageFetchedFromProperty())
                image = image || !window.getProperty(imagery.getImagePropertySource()).empty();
            else
                image = image || imagery.getImage() != nullptr;
        }
    });
    return image;
}

/// The check of one screen: the findings and the windows marked stacked.
class CLayoutCheck
{
public:
    /// A check of the trees below `base` (whose name paths start below it)
    /// on a screen of `screen`'s size, its findings placed at `source`.
    CLayoutCheck(std::string source, const CEGUI::Window& theBase, const CEGUI::Rectf& theScreen)
        : where(std::move(source) + " at " + Number(theScreen.getWidth()) + " x " + Number(theScreen.getHeight())),
          base(theBase), screen(theScreen)
    {
    }

    /// Which windows the rules judge (all, unless set): the others are
    /// walked through, and their panels still count beside a judged one.
    std::function<bool(const CEGUI::Window&)> judged;

    /// Which windows are on the screen (all, unless set): a panel that is
    /// not takes no part in the overlap rule.
    std::function<bool(const CEGUI::Window&)> shown;

    /// Which push buttons the game labels at run time (their file leaves
    /// them blank): the empty-button rule passes them (none, unless set).
    std::function<bool(const CEGUI::Window&)> labelledAtRunTime;

    /// Which further windows count as panels for the overlap rule (none,
    /// unless set): a picture the game lays its panel's parts over as
    /// siblings, holding none of them (a party card's face).
    std::function<bool(const CEGUI::Window&)> alsoPanel;

    /// Applies the rules to the window and its tree.
    void Check(const CEGUI::Window& window)
    {
        if (IsStacked(window))
            stacked.insert(window.getName().c_str());
        if (!judged || judged(window))
            CheckOwn(window);
        CheckBelow(window);
    }

    /// Applies the rules to the window's tree below it: its children beside
    /// each other, and each child's tree (for a root, which has no parent to
    /// lie in).
    void CheckBelow(const CEGUI::Window& window)
    {
        const bool mine = !judged || judged(window);
        const std::vector<CEGUI::Window*> children = OwnChildren(window);
        for (std::size_t a = 0; a < children.size(); ++a)
            for (std::size_t b = a + 1; b < children.size(); ++b)
                if ((!judged || judged(*children[a]) || judged(*children[b])) && OnScreen(*children[a]) &&
                    OnScreen(*children[b]) && Panel(*children[a]) && Panel(*children[b]) &&
                    !IsStacked(*children[a]) && !IsStacked(*children[b]) &&
                    Overlap(Shown(*children[a]), Shown(*children[b])))
                    Add(*children[a], kPanelsOverlap,
                        Text(Shown(*children[a])) + " and " + children[b]->getName().c_str() + " " +
                            Text(Shown(*children[b])));
        for (CEGUI::Window* child : children)
            Check(*child);
        // The texts of what the look makes: a frame's title bar, a list's
        // header segments, a tab control's buttons.
        for (std::size_t index = 0; index < window.getChildCount(); ++index)
            if (window.getChildAtIdx(index)->isAutoWindow())
                CheckLookTexts(*window.getChildAtIdx(index), mine);
    }

    /// The panels of different sheets under `root` shown at once (the
    /// layers of one screen) hold to the overlap rule among each other as
    /// siblings do: a panel of one layer must not lie over another's unless
    /// one of them is marked stacked. Hidden windows take no part.
    void CheckLayers(const CEGUI::Window& root)
    {
        std::vector<std::pair<const CEGUI::Window*, const CEGUI::Window*>> panels;   // panel, its sheet
        const std::function<void(const CEGUI::Window&, const CEGUI::Window&)> gather =
            [&](const CEGUI::Window& window, const CEGUI::Window& sheet) {
                for (CEGUI::Window* child : OwnChildren(window))
                {
                    if (!child->isEffectiveVisible() || !OnScreen(*child))
                        continue;
                    if (IsSheet(*child))
                        gather(*child, *child);
                    else if (Panel(*child) && !IsStacked(*child))
                        panels.emplace_back(child, &sheet);
                }
            };
        gather(root, root);
        for (std::size_t a = 0; a < panels.size(); ++a)
            for (std::size_t b = a + 1; b < panels.size(); ++b)
                if (panels[a].second != panels[b].second &&
                    Overlap(Shown(*panels[a].first), Shown(*panels[b].first)))
                    Add(*panels[a].first, kPanelsOverlap,
                        Text(Shown(*panels[a].first)) + " and " + PathOf(*panels[b].first) + " " +
                            Text(Shown(*panels[b].first)));
    }

    /// The name path of the window below the base.
    std::string PathOf(const CEGUI::Window& window) const
    {
        std::string path = window.getName().c_str();
        for (const CEGUI::Window* up = window.getParent(); up != nullptr && up != &base; up = up->getParent())
            path = std::string(up->getName().c_str()) + "/" + path;
        return path;
    }

    std::vector<SFinding> findings;   ///< what breaks the rules, in the walk's order
    std::set<std::string> stacked;    ///< the names of the windows marked stacked

private:
    bool OnScreen(const CEGUI::Window& window) const { return !shown || shown(window); }

    bool Panel(const CEGUI::Window& window) const { return IsPanel(window) || (alsoPanel && alsoPanel(window)); }

    void Add(const CEGUI::Window& window, const char* rule, const std::string& figures)
    {
        findings.push_back(SFinding{where, PathOf(window), rule, figures});
    }

    void CheckOwn(const CEGUI::Window& window)
    {
        const CEGUI::Window& parent = *window.getParent();
        const CEGUI::Rectf rect = Shown(window);
        const CEGUI::Rectf area = window.isNonClient() ? parent.getUnclippedOuterRect().get()
                                                       : parent.getUnclippedInnerRect().get();
        if (!Within(rect, area))
            Add(window, kOutsideParent, Text(rect) + " in " + Text(area));
        if (!Within(rect, screen))
            Add(window, kOutsideScreen, Text(rect) + " on " + Text(screen.getSize()));
        CheckTexts(window);
        if (dynamic_cast<const CEGUI::PushButton*>(&window) != nullptr && !ShowsTextOrImage(window) &&
            !(labelledAtRunTime && labelledAtRunTime(window)))
            Add(window, kEmptyButton, Text(rect));
    }

    void CheckTexts(const CEGUI::Window& window)
    {
        for (const STextPlace& place : TextPlaces(window))
        {
            if (ShowsNothing(place.text) || place.font == nullptr)
                continue;
            const CEGUI::Sizef extent = TextExtent(window, place);
            const std::string figures = "\"" + std::string(place.text.c_str()) + "\" " + Text(extent) + " in " +
                                        Text(place.area) + " (" + place.font->getName().c_str() + ")";
            if (!place.scrollsAcross && extent.d_width > place.area.d_width + kTolerance)
                Add(window, kTextTooWide, figures);
            else if (!place.scrollsDown && extent.d_height > place.area.d_height + kTolerance)
                Add(window, kTextTooTall, figures);
        }
    }

    void CheckLookTexts(const CEGUI::Window& window, bool mine)
    {
        if (mine)
            CheckTexts(window);
        for (std::size_t index = 0; index < window.getChildCount(); ++index)
            CheckLookTexts(*window.getChildAtIdx(index), mine);
    }

    std::string where;
    const CEGUI::Window& base;
    CEGUI::Rectf screen;
};

/// The findings' lines.
inline std::vector<std::string> Lines(const std::vector<SFinding>& findings)
{
    std::vector<std::string> lines;
    for (const SFinding& finding : findings)
        lines.push_back(finding.Line());
    return lines;
}

}
}

#endif
