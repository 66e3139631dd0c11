#include "graphics/gui/widgets/GUIWindowFamily.h"

#include "graphics/gui/widgets/GUIEnumerationTexts.h"

#include <CEGUI/Window.h>

namespace TorvaneApi
{

void CGUIWindowTraits::StartingSizes(IGUIWindow& wrapper, float width, float height)
{
    wrapper.SetWidth(width);
    wrapper.SetHeight(height);
    wrapper.SetMinSize(10.0f, 10.0f);
    wrapper.SetMaxSize(1024.0f, 1024.0f);
}

Prismane::CHeldGuiObject<CEGUI::Window> CGUIWindowTraits::WindowOf(IGUIWindow& wrapper)
{
    return dynamic_cast<const CGUIWindowCore&>(wrapper).Live();
}

namespace
{

// The description the coordinate rows end with.
const char* const kCoordinateNote =
    "This can get values of 0 to 1 if we use the relative coordinate system or integer values for absolute system";

}

std::vector<CGUIWindowCore::SSharedRow> CGUIWindowCore::SharedRows(ESharedRun run, SWindowFaces faces,
                                                                   const char* mousePassTroughNote)
{
    using Core::CPropertiesCollection;
    using Core::CPropertyTable;
    namespace Text = Prismane::GuiText;
    typedef const std::string& Value;
    const auto window = faces.window;
    const auto core = faces.core;
    const std::string note = kCoordinateNote;
    std::vector<SSharedRow> rows;
    switch (run)
    {
    case SHARED_TO_TYPE:
        rows.push_back({"Name", Core::CPT_STRING, CPropertyTable::READ_ONLY, "The name of the window object",
                        [window](CPropertiesCollection& o) { return window(o).GetName(); }, nullptr, {}});
        rows.push_back({"Transparency", Core::CPT_FLOAT, CPropertyTable::WRITABLE,
                        "The transparency amount of this window. Accepts values between 0 and 1. The final "
                        "transparency of the window will take into account the parent transparency and the global "
                        "one also",
                        [window](CPropertiesCollection& o) { return Text::FloatText(window(o).GetAlpha()); },
                        [window](CPropertiesCollection& o, Value v) {
                            window(o).SetAlpha(Text::ToFloat(v, "TorvaneApi::CGUIWindow::Transparency"));
                        },
                        {}});
        rows.push_back({"Absolute", Core::CPT_BOOL, CPropertyTable::WRITABLE,
                        "Tells whether or not this control uses absolute or relative system coordinates",
                        [window](CPropertiesCollection& o) { return Text::BoolText(window(o).IsAbsolute()); },
                        [window](CPropertiesCollection& o, Value v) { window(o).SetAbsolute(Text::IsTrue(v)); },
                        {}});
        rows.push_back({"X", Core::CPT_FLOAT, CPropertyTable::WRITABLE,
                        "The X axis position of the window on the screen. " + note,
                        [window](CPropertiesCollection& o) { return Text::FloatText(window(o).GetXPosition()); },
                        [window](CPropertiesCollection& o, Value v) {
                            IGUIWindow& w = window(o);
                            w.SetPosition(Text::ToFloat(v, "TorvaneApi::CGUIWindow::X"), w.GetYPosition());
                        },
                        {}});
        rows.push_back({"Y", Core::CPT_FLOAT, CPropertyTable::WRITABLE,
                        "The Y axis position of the window on the screen. " + note,
                        [window](CPropertiesCollection& o) { return Text::FloatText(window(o).GetYPosition()); },
                        [window](CPropertiesCollection& o, Value v) {
                            IGUIWindow& w = window(o);
                            w.SetPosition(w.GetXPosition(), Text::ToFloat(v, "TorvaneApi::CGUIWindow::Y"));
                        },
                        {}});
        rows.push_back({"Text", Core::CPT_STRING, CPropertyTable::WRITABLE,
                        "The text string which will be shown in the window title bar or content area. For some "
                        "window types this text will not be visible",
                        [window](CPropertiesCollection& o) { return window(o).GetText(); },
                        [window](CPropertiesCollection& o, Value v) { window(o).SetText(v); }, {}});
        rows.push_back({"Width", Core::CPT_FLOAT, CPropertyTable::WRITABLE,
                        "The width of the window on the screen. " + note,
                        [window](CPropertiesCollection& o) { return Text::FloatText(window(o).GetWidth()); },
                        [window](CPropertiesCollection& o, Value v) {
                            window(o).SetWidth(Text::ToFloat(v, "TorvaneApi::CGUIWindow::Width"));
                        },
                        {}});
        rows.push_back({"Height", Core::CPT_FLOAT, CPropertyTable::WRITABLE,
                        "The height of the window on the screen. " + note,
                        [window](CPropertiesCollection& o) { return Text::FloatText(window(o).GetHeight()); },
                        [window](CPropertiesCollection& o, Value v) {
                            window(o).SetHeight(Text::ToFloat(v, "TorvaneApi::CGUIWindow::Height"));
                        },
                        {}});
        rows.push_back({"Type", Core::CPT_STRING, CPropertyTable::READ_ONLY,
                        "The type of the window this instance is holding",
                        [window](CPropertiesCollection& o) { return window(o).GetType(); }, nullptr, {}});
        break;
    case SHARED_TO_ID:
        rows.push_back({"Max_width", Core::CPT_FLOAT, CPropertyTable::WRITABLE,
                        "The max width this window can take on the screen. " + note,
                        [window, core](CPropertiesCollection& o) {
                            const bool absolute = window(o).IsAbsolute();
                            return Text::FloatText(FromUDim(core(o).Live()->getMaxSize().d_width, absolute));
                        },
                        [window, core](CPropertiesCollection& o, Value v) {
                            const bool absolute = window(o).IsAbsolute();
                            core(o).SetMaxWidthKeepingHeight(Text::ToFloat(v, "TorvaneApi::CGUIWindow::Max_width"),
                                                             absolute);
                        },
                        {}});
        rows.push_back({"Max_height", Core::CPT_FLOAT, CPropertyTable::WRITABLE,
                        "The max height this window can take on the screen. " + note,
                        [window, core](CPropertiesCollection& o) {
                            const bool absolute = window(o).IsAbsolute();
                            return Text::FloatText(FromUDim(core(o).Live()->getMaxSize().d_height, absolute));
                        },
                        [window, core](CPropertiesCollection& o, Value v) {
                            const bool absolute = window(o).IsAbsolute();
                            core(o).SetMaxHeightKeepingWidth(Text::ToFloat(v, "TorvaneApi::CGUIWindow::Max_height"),
                                                             absolute);
                        },
                        {}});
        rows.push_back({"Always_on_top", Core::CPT_BOOL, CPropertyTable::WRITABLE,
                        "This tells whether or not this window will always be visible over all other windows",
                        [window](CPropertiesCollection& o) { return Text::BoolText(window(o).IsAlwaysOnTop()); },
                        [window](CPropertiesCollection& o, Value v) { window(o).SetAlwaysOnTop(Text::IsTrue(v)); },
                        {}});
        rows.push_back({"Disabled", Core::CPT_BOOL, CPropertyTable::WRITABLE,
                        "This tells whether or not this window will not accept any user input. A disable window has "
                        "a special visual apparence",
                        [core](CPropertiesCollection& o) { return core(o).DisabledText(); },
                        [window](CPropertiesCollection& o, Value v) { window(o).SetEnabled(!Text::IsTrue(v)); }, {}});
        rows.push_back({"Visible", Core::CPT_BOOL, CPropertyTable::WRITABLE,
                        "This tells whether or not this window will be rendered on screen. If not this window will "
                        "not be on screen and will not be able to accept any user input",
                        [window](CPropertiesCollection& o) { return Text::BoolText(window(o).IsVisible()); },
                        [core](CPropertiesCollection& o, Value v) { core(o).Live()->setVisible(Text::IsTrue(v)); },
                        {}});
        rows.push_back({"Clipped_by_parent", Core::CPT_BOOL, CPropertyTable::WRITABLE,
                        "This tells whether or not this window will be drawn inside the parent window area. If this "
                        "is false the window will be fully visible even outside parent drawing area",
                        [window](CPropertiesCollection& o) { return Text::BoolText(window(o).IsClippedByParent()); },
                        [window](CPropertiesCollection& o, Value v) {
                            window(o).SetClippedByParent(Text::IsTrue(v));
                        },
                        {}});
        rows.push_back({"ID", Core::CPT_INT, CPropertyTable::WRITABLE,
                        "This is the id of the window which uniquely identifies it wihin the system",
                        [window](CPropertiesCollection& o) { return Text::IntText(window(o).GetID()); },
                        [window](CPropertiesCollection& o, Value v) {
                            window(o).SetID(static_cast<unsigned int>(Text::ToInt(v)));
                        },
                        {}});
        break;
    case SHARED_TO_ALIGNMENT:
        rows.push_back({"Font", Core::CPT_STRING, CPropertyTable::WRITABLE,
                        "This is the name of the font this window is using to draw text",
                        [core](CPropertiesCollection& o) { return core(o).FontName(); },
                        [window](CPropertiesCollection& o, Value v) {
                            if (!v.empty())
                                window(o).SetFont(v);
                        },
                        {}});
        rows.push_back({"Tooltip_text", Core::CPT_STRING, CPropertyTable::WRITABLE,
                        "This is the text this window will popup when the tolltips are used",
                        [window](CPropertiesCollection& o) { return window(o).GetTooltipText(); },
                        [window](CPropertiesCollection& o, Value v) { window(o).SetTooltipText(v); }, {}});
        rows.push_back({"Vert_alignment", Core::CPT_STRING, CPropertyTable::WRITABLE,
                        "This tells the horizontal alignment mode of the window which acts as a reference system "
                        "for coordinate positioning and sizing",
                        [window](CPropertiesCollection& o) {
                            return GetStringFromVerticalAlignment(window(o).GetVerticalAlignement());
                        },
                        [window](CPropertiesCollection& o, Value v) {
                            window(o).SetVerticalAlignement(
                                static_cast<VERTICAL_ALLIGNEMENT>(GetVerticalAlignmentFromString(v)));
                        },
                        {"Bottom", "Center", "Top"}});
        rows.push_back({"Horz_alignment", Core::CPT_STRING, CPropertyTable::WRITABLE,
                        "This tells the horizontal alignment mode of the window which acts as a reference system "
                        "for coordinate positioning and sizing",
                        [window](CPropertiesCollection& o) {
                            return GetStringFromHorizontalAlignment(window(o).GetHorizontalAlignement());
                        },
                        [window](CPropertiesCollection& o, Value v) {
                            window(o).SetHorizontalAlignement(
                                static_cast<HORIZONTAL_ALLIGNEMENT>(GetHorizontalAlignmentFromString(v)));
                        },
                        {"Center", "Left", "Right"}});
        break;
    case SHARED_INPUT:
        rows.push_back({"Modal", Core::CPT_BOOL, CPropertyTable::WRITABLE,
                        "This tells whether or not this window is being the only window which accepts user input at "
                        "one time. If true no other window will accept input until this window is closed",
                        [window](CPropertiesCollection& o) { return Text::BoolText(window(o).GetModalState()); },
                        [window](CPropertiesCollection& o, Value v) { window(o).SetModalState(Text::IsTrue(v)); },
                        {}});
        rows.push_back({"Mouse_pass_trough", Core::CPT_BOOL, CPropertyTable::WRITABLE, mousePassTroughNote,
                        [window](CPropertiesCollection& o) {
                            return Text::BoolText(window(o).IsMousePassTroughEnabled());
                        },
                        [window](CPropertiesCollection& o, Value v) {
                            window(o).SetMousePassTroughEnabled(Text::IsTrue(v));
                        },
                        {}});
        break;
    }
    return rows;
}

}
