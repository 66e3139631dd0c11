// The main menu's profile dialogs: the profile window with New, Load and
// Delete, the list of profiles below it, and the create and delete dialogs
// beside it. All four start hidden; the main-menu state shows them.

#include "game/screens/gui/menus/MenuSections.h"
#include "game/screens/gui/menus/MenuSteps.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIListboxes.h>

namespace Ashgrave
{

namespace
{
namespace ProfileDialogsParts
{

using TorvaneApi::IGUIWindow;

/// A profile button: its name, look, ID and tooltip (empty: none).
struct CProfileButton
{
    const char* name;
    const char* look;
    unsigned int id;
    const char* tooltip;
};

// Builds the frame without a parent and leaves placing it to the caller, since the position is
// worked out from the size set here. HangProfileFrame attaches it afterwards, so the order is
// size, position, attach.
IGUIWindow* AddProfileFrame(CMenuSteps& steps, const char* name, const char* look, float width, float height)
{
    IGUIWindow* frame = steps.Add("TaharezLook/FrameWindow", name, nullptr);
    CMenuSteps::Look(frame, look);
    CMenuSteps::SwitchOff(frame, {"Close_button", "Frame", "Titlebar"});
    frame->SetWidth(width);
    frame->SetHeight(height);
    return frame;
}

/// Attaches a placed frame to the main menu and hides it.
void HangProfileFrame(IGUIWindow* frame, IGUIWindow* mainMenu)
{
    mainMenu->AddChildWindow(frame);
    frame->Hide();
}

// Gives the profile buttons one size, 87 by 22, and attaches each to its parent, but leaves the
// position to the caller, which computes it from that size. The row's tooltip is not applied here;
// AddProfileMain does that for its own three buttons.
IGUIWindow* AddProfileButton(CMenuSteps& steps, const CProfileButton& row, IGUIWindow* parent)
{
    IGUIWindow* button = steps.Add("TaharezLook/Button", row.name, nullptr);
    CMenuSteps::Look(button, row.look);
    button->SetWidth(87.0f);
    button->SetHeight(22.0f);
    button->SetID(row.id);
    steps.Click(button);
    parent->AddChildWindow(button);
    return button;
}

/// A frameless label of the profile dialogs.
void AddProfileLabel(CMenuSteps& steps, const char* name, IGUIWindow* parent, float x, float y, float width,
                     float height, const char* tooltip)
{
    // The label gets its parent at creation, so unlike the buttons it needs no AddChildWindow
    // call.
    IGUIWindow* label = steps.Add("TaharezLook/StaticText", name, parent);
    label->SetPosition(x, y);
    label->SetSize(width, height);
    label->SetPropertyValue("FrameEnabled", "False");
    label->SetPropertyValue("BackgroundEnabled", "false");
    label->SetPropertyValue("Always_on_top", "True");
    label->SetFont("SkillsAttrs");
    label->Show();
    label->SetTooltipText(tooltip);
}

// Returns the frame because AddProfileList reads its position and height to hang the list window
// below it.
IGUIWindow* AddProfileMain(CMenuSteps& steps, IGUIWindow* mainMenu)
{
    const CMenuBuild& build = steps.Build();
    IGUIWindow* frame = AddProfileFrame(steps, "ProfileMainWindow", "Dedaro/ProfilesSheet/FrameWindow", 290.0f,
                                        122.0f);
    // Centred across the screen but set above the middle: 122 / 1.5 leaves about 81 pixels of the
    // frame above the middle line and 41 below it. With half sizes of 512 and 384 the corner lands
    // at 367, 302.67.
    frame->SetPosition(static_cast<float>(build.halfWidth) - frame->GetWidth() / 2.0f,
                       static_cast<float>(build.halfHeight) - frame->GetHeight() / 1.5f);
    HangProfileFrame(frame, mainMenu);

    // Running left edge of the button row. With 87-pixel buttons and 5-pixel gaps the three start
    // at 5, 97 and 189, and the last ends at 276, inside the 290-pixel frame; a fourth would start
    // at 281 and run over the edge.
    float x = 5.0f;
    for (const CProfileButton& row :
         {CProfileButton{"NewProfileButton", "Dedaro/ProfilesSheet/NewButton", 2223, "Create a new profile"},
          CProfileButton{"LoadProfileButton", "Dedaro/ProfilesSheet/LoadButton", 2230,
                         "Load the current profile and dismiss this window"},
          CProfileButton{"DeleteProfileButton", "Dedaro/ProfilesSheet/DeleteButton", 2224,
                         "Delete the currently selected profile"}})
    {
        IGUIWindow* button = AddProfileButton(steps, row, frame);
        // 122 - 15 - 22 puts the row's top at 85, which leaves 15 pixels under the buttons.
        button->SetPosition(x, frame->GetHeight() - 15.0f - button->GetHeight());
        button->SetTooltipText(row.tooltip);
        x += button->GetWidth() + 5.0f;
    }
    AddProfileLabel(steps, "CurrentProfileName", frame, 15.0f, 43.0f, 240.0f, 32.0f,
                    "Currently selected profile name");
    return frame;
}

// The profile window must already be placed: the list window takes its left edge and starts
// exactly at its bottom edge. Moving or resizing the profile window in AddProfileMain therefore
// moves the list along with it.
void AddProfileList(CMenuSteps& steps, IGUIWindow* main, IGUIWindow* mainMenu)
{
    IGUIWindow* frame = AddProfileFrame(steps, "ProfileListWindow", "Dedaro/ProfilesSheet/ExistWindow", 282.0f,
                                        293.0f);
    frame->SetPosition(main->GetXPosition(), main->GetYPosition() + main->GetHeight());
    HangProfileFrame(frame, mainMenu);

    // Created without a parent and attached once it is sized from the frame: 282 - 30 gives a
    // width of 252, and 293 - 40 a height of 253.
    IGUIWindow* list = steps.Add("TaharezLook/Listbox", "ProfileList", nullptr);
    CMenuSteps::Look(list, "Dedaro/ClearListbox");
    list->SetWidth(frame->GetWidth() - 30.0f);
    // 30 pixels from the top, and as far from the bottom edge as from the
    // left one: only 20 shorter than the frame, its last row and bottom
    // border would be cut off.
    list->SetHeight(frame->GetHeight() - 40.0f);
    list->SetPosition(10.0f, 30.0f);
    list->SetFont("SkillsAttrs");
    frame->AddChildWindow(list);
    // The multiselect switch belongs to the listbox interface, hence the cast; a window of another
    // type just skips it. One selected row at a time fits the single current profile that Load and
    // Delete name in their tooltips.
    if (auto* listbox = dynamic_cast<TorvaneApi::IGUIListbox*>(list))
        listbox->SetMultiselectEnabled(false);
    list->SetTooltipText("The list of already created profiles");
    steps.Select(list);
}

/// One of the two small dialogs right of the profile window, with its pair
/// of buttons placed around the dialog's middle.
IGUIWindow* AddProfileDialog(CMenuSteps& steps, const char* name, const char* look, IGUIWindow* mainMenu)
{
    const CMenuBuild& build = steps.Build();
    // Same size as the profile window, whose right edge is at halfWidth + 145; that is where this
    // dialog starts. Its bottom edge lies on the screen's middle line: for a height of 1080 the
    // top is 540 - 122 = 418. The create and delete dialogs get the same place, so they would
    // cover each other if shown together.
    IGUIWindow* dialog = AddProfileFrame(steps, name, look, 290.0f, 122.0f);
    // Not the profile window's top: (RH - RH / 2) is one more than RH / 2 when RH is odd.
    dialog->SetPosition(static_cast<float>(build.halfWidth - 145 + 290),
                        static_cast<float>((build.rh - build.rh / 2) - 122));
    HangProfileFrame(dialog, mainMenu);
    return dialog;
}

// Sets the two buttons 5 pixels to either side of the dialog's middle. In a 290-pixel dialog the
// first spans 53 to 140 and the second starts at 150. The rows' tooltips are ignored here.
void PlaceDialogPair(CMenuSteps& steps, IGUIWindow* dialog, const CProfileButton& first,
                     const CProfileButton& second)
{
    IGUIWindow* left = AddProfileButton(steps, first, dialog);
    left->SetPosition(dialog->GetWidth() / 2.0f - left->GetWidth() - 5.0f,
                      dialog->GetHeight() - left->GetHeight() - 15.0f);
    IGUIWindow* right = AddProfileButton(steps, second, dialog);
    right->SetPosition(dialog->GetWidth() / 2.0f + 5.0f, dialog->GetHeight() - right->GetHeight() - 15.0f);
}

void AddCreateDialog(CMenuSteps& steps, IGUIWindow* mainMenu)
{
    IGUIWindow* dialog = AddProfileDialog(steps, "CreateProfileWindow", "Dedaro/ProfilesSheet/CreateWindow",
                                          mainMenu);
    // An edit box in spite of its name, and not subscribed through Click as the buttons are.
    IGUIWindow* edit = steps.Add("TaharezLook/Editbox", "EditCreateProfileButton", nullptr);
    CMenuSteps::Look(edit, "Dedaro/Editbox");
    edit->SetPosition(20.0f, 38.0f);
    edit->SetWidth(180.0f);
    edit->SetHeight(36.0f);
    edit->SetID(2225);
    edit->SetFont("SkillsAttrs");
    dialog->AddChildWindow(edit);
    edit->SetTooltipText("Name of the profile to create");
    PlaceDialogPair(steps, dialog, {"OkCreateProfileButton", "Dedaro/ProfilesSheet/OkButton", 2226, ""},
                    {"CancelCreateProfileButton", "Dedaro/ProfilesSheet/CancelButton", 2227, ""});
}

// Mirrors the create dialog, but with a label in place of the edit box: the name to delete is
// displayed, not typed.
void AddDeleteDialog(CMenuSteps& steps, IGUIWindow* mainMenu)
{
    IGUIWindow* dialog = AddProfileDialog(steps, "DeleteProfileWindow", "Dedaro/ProfilesSheet/DeleteWindow",
                                          mainMenu);
    AddProfileLabel(steps, "DeleteEditProfileName", dialog, 20.0f, 35.0f, 240.0f, 40.0f,
                    "Name of the profile to delete");
    PlaceDialogPair(steps, dialog, {"YesDeleteProfileButton", "Dedaro/ProfilesSheet/YesButton", 2228, ""},
                    {"NoDeleteProfileButton", "Dedaro/ProfilesSheet/NoButton", 2229, ""});
}

}
}

void BuildProfileDialogs(CMenuBuild& build)
{
    using namespace ProfileDialogsParts;
    CMenuSteps::Run(build, [](CMenuSteps& steps) {
        IGUIWindow* mainMenu = steps.TableWindow("MainMenu");
        // The profile window comes first because the list is placed from it. The two dialogs work
        // out their own position from the screen size and could be built in any order.
        IGUIWindow* profile = AddProfileMain(steps, mainMenu);
        AddProfileList(steps, profile, mainMenu);
        AddCreateDialog(steps, mainMenu);
        AddDeleteDialog(steps, mainMenu);
    });
}

}
