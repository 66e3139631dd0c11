/*
 * Turns tables of window descriptions into live GUI windows under the HUD sheet and hands the
 * resulting pointers to the HUD record. Places are linear expressions that stay symbolic in the
 * tables and become pixels only in Evaluate, as each window is made. Build reads the render size,
 * runs the sections in a fixed order and then binds the kept windows to the record's parts. The
 * sections share the `made` map, through which a row finds its parent and a place finds the window
 * whose size it reads back, so a window has to be made before anything that refers to it.
 */
#include "game/screens/hud/PlayerHUDBuilder.h"

#include <Core/Eventable.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIWindow.h>

namespace Ashgrave
{

namespace HUDBuild
{

namespace
{
namespace HUDPlaceParts
{

// A place has room for one read-back source, so the left operand's source wins and the right one's
// counts only when the left has none. Two different sources in one expression would add their
// factors under a single window's size.
EReadBack OneReadBack(const SPlace& a, const SPlace& b) { return a.ref != EReadBack::None ? a.ref : b.ref; }

}
}

using namespace HUDPlaceParts;

SPlace operator+(const SPlace& a, const SPlace& b)
{
    return SPlace(a.c + b.c, a.w + b.w, a.h + b.h, a.mx + b.mx, a.my + b.my, a.r + b.r, OneReadBack(a, b));
}

// The read-back factor is subtracted like the others: W - LeftPanelWidth gives w = 1 and r = -1
// with the source LeftPanelWidth, which is 1100 for a render width of 1400 and a panel 300 wide.
SPlace operator-(const SPlace& a, const SPlace& b)
{
    return SPlace(a.c - b.c, a.w - b.w, a.h - b.h, a.mx - b.mx, a.my - b.my, a.r - b.r, OneReadBack(a, b));
}

// The source stays as it is and only its factor scales: HintWidth * 0.5 is 200 for a hint window
// 400 wide.
SPlace operator*(const SPlace& a, double factor)
{
    return SPlace(a.c * factor, a.w * factor, a.h * factor, a.mx * factor, a.my * factor, a.r * factor, a.ref);
}

// Fields not set here keep SRow's defaults: shown, not kept by the record, no ID and no click. The
// chained setters change them afterwards.
SRow Row(const char* name, EKind kind, const char* parent)
{
    SRow row;
    row.name = name;
    row.kind = kind;
    row.parent = parent;
    return row;
}

}

using namespace HUDBuild;

namespace
{
namespace HUDBuilderParts
{

// Indexed by the value of EKind in Create, so the order here must follow the enum: Button is 0,
// ProgressBar is 4.
const char* const kHUDWindowTypes[] = {"TaharezLook/Button", "TaharezLook/StaticImage", "TaharezLook/StaticText",
                                    "TaharezLook/FrameWindow", "TaharezLook/ProgressBar"};

/// The name with every '#' replaced by the line number.
std::string HUDLineName(const std::string& name, int line)
{
    std::string result;
    for (char c : name)
        result += c == '#' ? std::to_string(line) : std::string(1, c);
    return result;
}

}
}

using namespace HUDBuilderParts;

// The parts must exist before Build, which ends by handing them their windows. The builder is a
// temporary, so its name map lasts for this one build only.
void CPlayerHUD::CreateWindows(TorvaneApi::IGUIInterface& theGui, TorvaneApi::IGUIWindow& hudSheet,
                               Core::IEventable& clicks)
{
    MakeParts(theGui);
    CPlayerHUDBuilder(*this, theGui, hudSheet, clicks).Build();
}

CPlayerHUDBuilder::CPlayerHUDBuilder(CPlayerHUD& theHud, TorvaneApi::IGUIInterface& theGui,
                                     TorvaneApi::IGUIWindow& hudSheet, Core::IEventable& theClicks)
    : hud(theHud), gui(theGui), sheet(hudSheet), clicks(theClicks)
{
}

void CPlayerHUDBuilder::Build()
{
    // Read once: the windows keep the places of this size when the render
    // area changes later.
    width = gui.GetRenderAreaWidth();
    height = gui.GetRenderAreaHeight();
    // The sheet comes from the caller and does not pass through Create, so its reference is set by
    // hand.
    hud.Keep(CPlayerHUD::HW_HUD_SHEET, &sheet);
    // The order matters: the last section contains SubtitleStrip, which measures LeftBottomWindow
    // and RightBottomWindow, so both need their final place and size by then.
    for (auto section : {&CPlayerHUDBuilder::DirectBuyButtons, &CPlayerHUDBuilder::MenuPanel,
                         &CPlayerHUDBuilder::BottomPanels, &CPlayerHUDBuilder::HintWindow,
                         &CPlayerHUDBuilder::CharacterCorner, &CPlayerHUDBuilder::Equipment,
                         &CPlayerHUDBuilder::TextLinesAndIndicators})
        (this->*section)();
    // Binding starts only after all sections have run, because the parts and queues take their
    // windows from the record's array, which the sections fill. The message column likewise gets
    // its windows before it is reset.
    hud.BindPartWindows();
    hud.ResetDoctrineIcons();
    hud.BindQueueWindows();
    hud.Messages.ResetMessages();
    hud.PartyPanel.SetWindows(SHUDPartyPanelWindows{&sheet, &clicks});
}

void CPlayerHUDBuilder::DirectBuyButtons()
{
    // The inventory screen's frame is fetched as the trade window's
    // neighbour; only the trade window takes buttons.
    gui.WindowGet("InventoryWindow");
    if (Guard("NPCTradeWindow") != nullptr)
        Make(DirectBuyRows());
}

void CPlayerHUDBuilder::MenuPanel()
{
    // Without the layout's menu panel there is nothing to hang the frame under, so the buttons
    // stay where the layout has them.
    if (Guard("InGameMenuPanel") == nullptr)
        return;
    Make(MenuPanelRows());
    TorvaneApi::IGUIWindow* frame = Made("TopCenterWindow");
    for (const SMove& move : MenuPanelMoves())
    {
        TorvaneApi::IGUIWindow* button = gui.WindowGet(move.name);
        frame->AddChildWindow(button);
        // Set after the button has changed parents, since x and y count from the frame and not
        // from the button's old parent.
        button->SetPosition(move.x, move.y);
    }
}

void CPlayerHUDBuilder::BottomPanels() { Make(BottomPanelRows()); }

void CPlayerHUDBuilder::HintWindow() { Make(HintRows()); }

void CPlayerHUDBuilder::CharacterCorner() { Make(CharacterRows()); }

void CPlayerHUDBuilder::Equipment() { Make(EquipmentRows()); }

void CPlayerHUDBuilder::TextLinesAndIndicators()
{
    Make(PanelRows());
    Make(QuestLines());
    // The message lines hang under the layout's menu panel, fetched once.
    if (Guard("InGameMenuPanel") != nullptr)
        Make(MessageLines());
    Make(TutorialRows());
    // Built by hand because it needs the positions of several windows, while a table's SPlace can
    // read back a single size.
    SubtitleStrip();
    Make(IndicatorRows());
    Make(MessageIcons());
}

void CPlayerHUDBuilder::SubtitleStrip()
{
    // Each window is placed from the windows made before it, read back
    // after they have their places and sizes.
    TorvaneApi::IGUIWindow* left = Made("LeftBottomWindow");
    TorvaneApi::IGUIWindow* right = Made("RightBottomWindow");
    // The same vertical margin as MarginY in the tables: 20 pixels for a render height of 1000.
    const double marginY = height / 50.0;

    TorvaneApi::IGUIWindow* icon =
        Create(EKind::StaticImage, "SubtitlesIcon", std::string(), CPlayerHUD::HW_SUBTITLES_ICON);
    icon->SetPropertyValue("Image", "set:Dedaro_PlayerHUD image:Teammate1Avatar");
    // With a left panel at x 0 and 300 wide, the icon starts at x 310.
    icon->SetPosition(static_cast<float>(double(left->GetXPosition()) + left->GetWidth() + 10.0),
                      static_cast<float>(double(left->GetYPosition()) + 50.0));
    icon->SetSize(50.0f, 50.0f);
    Borderless(icon);
    icon->SetSerializable(false);
    icon->Hide();

    TorvaneApi::IGUIWindow* text =
        Create(EKind::StaticText, "SubtitlesWin", std::string(), CPlayerHUD::HW_SUBTITLES_TEXT);
    text->SetPosition(static_cast<float>(double(icon->GetXPosition()) + icon->GetWidth() + 5.0),
                      icon->GetYPosition());
    // The text fills the gap up to the right panel, less 30 pixels. Continuing the example, it
    // starts at 310 + 50 + 5 = 365, and with the right panel at x 1000 it is 1000 - 365 - 30 = 605
    // wide.
    text->SetSize(static_cast<float>(double(right->GetXPosition()) - text->GetXPosition() - 30.0),
                  static_cast<float>(height - text->GetYPosition() - 10.0));
    Borderless(text);
    text->SetPropertyValue("HorzFormatting", "WordWrapLeftAligned");
    text->SetPropertyValue("VertFormatting", "TopAligned");
    text->SetSerializable(false);
    text->SetFont("Marquee");
    text->Show();

    TorvaneApi::IGUIWindow* next =
        Create(EKind::Button, "SubtitlesNext", std::string(), CPlayerHUD::HW_SUBTITLES_NEXT);
    // The net offset is -25, so the button overlaps the text's right end: 365 + 605 - 25 = 945 in
    // the example.
    next->SetPosition(static_cast<float>(double(text->GetXPosition()) + text->GetWidth() + 5.0 - 30.0),
                      text->GetYPosition());
    next->SetSize(32.0f, 32.0f);
    next->SetSerializable(false);
    // HandleButton receives only a button's ID, so the ID is what tells this click from those of
    // other buttons.
    next->SetID(1173);
    next->SetPropertyValue("LookNFeel", "Dedaro/CharacterSheet/HintsRight");
    next->SetTooltipText("Next");
    next->Hide();
    Subscribe(next);

    TorvaneApi::IGUIWindow* background = Create(EKind::StaticImage, "SubtitlesBackgroundImage", std::string(),
                                                CPlayerHUD::HW_SUBTITLES_BACKGROUND);
    background->SetPropertyValue("Image", "set:Dedaro_Subtitles image:Background");
    // Wider than a new window may be on a wide screen: the limit goes up first.
    background->SetMaxSize(static_cast<float>(width), static_cast<float>(height));
    // Top and height add up to the render height, so the image ends at the bottom edge: for a
    // height of 1000 it starts at 706 and is 294 high. Its width runs from the left panel's right
    // edge to the right panel's left edge.
    background->SetPosition(static_cast<float>(double(left->GetXPosition()) + left->GetWidth()),
                            static_cast<float>(height - 274.0 - marginY));
    background->SetWidth(static_cast<float>(double(right->GetXPosition()) - background->GetXPosition()));
    background->SetHeight(static_cast<float>(marginY + 274.0));
    Borderless(background);
    // The image is created after the text and the button and lies across the same stretch between
    // the panels, so it has to let the mouse through to them.
    background->SetPropertyValue("Mouse_pass_trough", "True");
    background->SetPropertyValue("Clipped_by_parent", "False");
    background->SetSerializable(false);
    background->Hide();
}

void CPlayerHUDBuilder::Make(const std::vector<SRow>& rows)
{
    for (const SRow& row : rows)
        Make(row, 0, 0.0);
}

// Finishes all windows of one line before the next. The first line has offset 0; with a step of
// -20 the third one lies at -40, above it.
void CPlayerHUDBuilder::Make(const SLines& lines)
{
    for (int line = 1; line <= lines.count; ++line)
        for (const SRow& row : lines.rows)
            Make(row, line, lines.step * (line - 1));
}

TorvaneApi::IGUIWindow* CPlayerHUDBuilder::Make(const SRow& row, int line, double lineOffset)
{
    const int index = line > 0 ? line - 1 : 0;
    const std::string name = line > 0 ? HUDLineName(row.name, line) : row.name;
    const auto keep = row.keep == CPlayerHUD::HW_NONE ? row.keep : static_cast<CPlayerHUD::EHUDWindow>(row.keep + index);
    TorvaneApi::IGUIWindow* window = Create(row.kind, name, row.parent, keep);
    const float w = static_cast<float>(Evaluate(row.w));
    const float h = static_cast<float>(Evaluate(row.h));

    // The look, as each class takes it.
    if (row.kind == EKind::Frame)
    {
        window->SetLookAndFeel(row.look);
        for (const char* part : {"Close_button", "Frame", "Titlebar"})
            window->SetPropertyValue(part, "False");
        window->SetWidth(w);
        window->SetHeight(h);
    }
    else if (row.kind == EKind::ProgressBar)
        window->SetLookAndFeel(row.look);
    else if (row.kind == EKind::Button)
        // A button's look brings its window type's default size (96 x 32):
        // the look comes first, the row's size after it.
        window->SetPropertyValue("LookNFeel", row.look);
    else if (row.kind == EKind::StaticImage && !row.look.empty())
        window->SetPropertyValue("Image", row.look);

    // The line offset moves the window vertically only; x is the same on every line.
    window->SetPosition(static_cast<float>(Evaluate(row.x)), static_cast<float>(Evaluate(row.y) + lineOffset));
    window->SetSize(w, h);
    if (row.hasMinSize)
        window->SetMinSize(row.minWidth, row.minHeight);
    if (row.kind == EKind::StaticImage || row.kind == EKind::StaticText)
        Borderless(window);
    // Applied after Borderless, so a row can turn a static window's frame or background on again.
    for (const auto& property : row.properties)
        window->SetPropertyValue(property.first, property.second);
    if (row.hasAlpha)
        window->SetAlpha(row.alpha);

    // Made anew by every build: a project save must not take it for the project's own.
    window->SetSerializable(false);
    if (row.onTop)
        window->SetAlwaysOnTop(true);
    if (row.kind == EKind::Button && row.hasId)
        window->SetID(row.id + static_cast<unsigned int>(index));
    if (!row.tooltip.empty())
        window->SetTooltipText(row.tooltip);
    if (!row.font.empty())
        window->SetFont(row.font);

    // EShow::Untouched matches neither branch, which leaves the visibility the window was created
    // with.
    if (row.show == EShow::Shown)
        window->Show();
    else if (row.show == EShow::Hidden)
        window->Hide();
    if (!row.text.empty())
        window->SetText(row.text);
    // The cast gives null for a window that is not a progress bar, and the value is then dropped
    // without an error.
    if (row.hasProgress)
        if (auto* bar = dynamic_cast<TorvaneApi::IGUIProgressBar*>(window))
            bar->SetProgress(row.progress);
    if (row.click)
        Subscribe(window);
    return window;
}

// The window is entered in `made` at once, so later rows can use it as a parent. An exception from
// the GUI leaves the windows created so far in place.
TorvaneApi::IGUIWindow* CPlayerHUDBuilder::Create(EKind kind, const std::string& name, const std::string& parent,
                                                  CPlayerHUD::EHUDWindow keep)
{
    TorvaneApi::IGUIWindow* window = gui.WindowAdd(kHUDWindowTypes[static_cast<int>(kind)], name, std::string());
    made[name] = window;
    // HW_NONE equals HW_COUNT, one past the last element of the record's array, so it must not
    // reach Keep.
    if (keep != CPlayerHUD::HW_NONE)
        hud.Keep(keep, window);
    Parent(parent)->AddChildWindow(window);
    return window;
}

void CPlayerHUDBuilder::Borderless(TorvaneApi::IGUIWindow* window)
{
    window->SetPropertyValue("FrameEnabled", "False");
    window->SetPropertyValue("BackgroundEnabled", "False");
}

// The callback is handed over by address, so it has to outlive the subscriptions made here.
void CPlayerHUDBuilder::Subscribe(TorvaneApi::IGUIWindow* button)
{
    // The interface that made the button takes its subscription.
    button->GetGUIInterface()->SubscribeWindowToPushButtonEvent(button, &clicks);
}

// A size is read back at the moment of the call, so the window it comes from must already have its
// size. MarginX * 2 + 10 on a render width of 1400 gives 10 + 2 * 20 = 50.
double CPlayerHUDBuilder::Evaluate(const SPlace& place)
{
    double readBack = 0.0;
    switch (place.ref)
    {
    case EReadBack::LeftPanelWidth:
        readBack = Made("LeftBottomWindow")->GetWidth();
        break;
    case EReadBack::HintWidth:
        readBack = Made("HintWindow")->GetWidth();
        break;
    case EReadBack::HintHeight:
        readBack = Made("HintWindow")->GetHeight();
        break;
    case EReadBack::None:
        break;
    }
    return place.c + place.w * width + place.h * height + place.mx * (width / 70.0) + place.my * (height / 50.0) +
           place.r * readBack;
}

// Looks among this build's windows first and asks the GUI only for other names, such as layout
// windows. The answer is remembered, so the GUI is asked once per name.
TorvaneApi::IGUIWindow* CPlayerHUDBuilder::Parent(const std::string& name)
{
    if (name.empty())
        return &sheet;
    const auto found = made.find(name);
    if (found != made.end())
        return found->second;
    TorvaneApi::IGUIWindow* window = gui.WindowGet(name);
    made[name] = window;
    return window;
}

TorvaneApi::IGUIWindow* CPlayerHUDBuilder::Guard(const char* name)
{
    // Asks the GUI every time, even for a name already in `made`. Only a window that was found is
    // remembered, so that the section's rows can hang under it.
    TorvaneApi::IGUIWindow* window = gui.WindowGet(name);
    if (window != nullptr)
        made[name] = window;
    return window;
}

// Shares Parent's lookup, so a name this build did not create is fetched from the GUI instead.
TorvaneApi::IGUIWindow* CPlayerHUDBuilder::Made(const char* name) { return Parent(name); }

}
