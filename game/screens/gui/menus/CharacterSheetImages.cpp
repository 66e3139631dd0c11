// The highlight and marker images of the character sheet, which the
// character window record shows, hides and fills by name: the current
// doctrine's icon and rank marker on the doctrine pane, five skill-bonus
// slots (border, icon, rank marker) on the skill pane, and a border for each
// of the ten skill rows of the character window. Only the skill-bonus icons
// are visible when the build ends: faint doctrine pictures until the record
// fills them.

#include "game/screens/gui/menus/MenuSections.h"
#include "game/screens/gui/menus/MenuSteps.h"

#include <TorvaneApi/GUIWindow.h>

#include <string>

namespace Ashgrave
{

// Named, not anonymous: the build compiles several sources as one.
namespace CharacterSheetImageParts
{

using TorvaneApi::IGUIWindow;

const char* const kDoctrineImage = "set:Dedaro_Inventory image:Doctrine";
const char* const kGreenFrame = "set:Dedaro_Windows image:GreenSelection";
const char* const kWhiteFrame = "set:Dedaro_Windows image:WhiteSelection";
const char* const kNothing = "set:Dedaro_Inventory image:Nothing";

/// One image window of the sheet.
struct SImage
{
    std::string name;
    const char* image;
    float x, y, width, height;
    bool onTop;          ///< "Always_on_top" at creation
    bool unclipped;      ///< "Clipped_by_parent" "False"
    float alpha;         ///< negative: left alone
    bool shown;          ///< shown (else hidden) when made
};

void Make(CMenuSteps& steps, IGUIWindow* parent, const SImage& row)
{
    IGUIWindow* window = steps.Add("TaharezLook/StaticImage", row.name, parent);
    window->SetPropertyValue("Image", row.image);
    window->SetPosition(row.x, row.y);
    window->SetSize(row.width, row.height);
    window->SetPropertyValue("FrameEnabled", "False");
    window->SetPropertyValue("BackgroundEnabled", "False");
    if (row.onTop)
        window->SetPropertyValue("Always_on_top", "True");
    window->SetPropertyValue("Mouse_pass_trough", "True");
    if (row.unclipped)
        window->SetPropertyValue("Clipped_by_parent", "False");
    if (row.alpha >= 0.0f)
        window->SetAlpha(row.alpha);
    window->SetSerializable(false);
    if (row.shown)
        window->Show();
    else
        window->Hide();
}

/// The skill-bonus slots' x, slot 1 to 5 (83 or 84 pixels apart).
const float kSlotX[] = {70.0f, 153.0f, 237.0f, 320.0f, 403.0f};
constexpr float kSlotY = 433.0f;

/// The skill rows' borders in creation order, each with the row's name
/// window and the y it stands at when the sheet lacks that window.
const struct
{
    const char* name;
    const char* row;
    float y;
} kSkillBorders[] = {
    {"MainCharacter_Melee_Border", "ChMelee", 400.0f},
    {"MainCharacter_Unarmed_Border", "ChHandToHand", 370.0f},
    {"MainCharacter_SmallArms_Border", "ChSmallArms", 430.0f},
    {"MainCharacter_Rifles_Border", "ChRifles", 460.0f},
    {"MainCharacter_HW_Border", "ChHeavyWeapons", 490.0f},
    {"MainCharacter_Explosives_Border", "ChExplosives", 520.0f},
    {"MainCharacter_Medical_Border", "ChMedical", 550.0f},
    {"MainCharacter_Mechanical_Border", "ChMechanical", 580.0f},
    {"MainCharacter_Leadership_Border", "ChLeadership", 610.0f},
    {"MainCharacter_Survival_Border", "ChSurvival", 640.0f},
};

/// A skill row's border: over the row's name and its bar as the layout
/// places them, so that it follows the layout; where the sheet lacks them,
/// 210 pixels from x 50 at the row's y.
SImage SkillBorder(CMenuSteps& steps, const char* name, const char* row, float y)
{
    SImage border{name, kWhiteFrame, 50.0f, y, 210.0f, 24.0f, false, false, -1.0f, false};
    IGUIWindow* label = steps.WindowIfPresent(row);
    IGUIWindow* bar = steps.WindowIfPresent(std::string(row) + "Prg");
    if (label != nullptr && bar != nullptr)
    {
        border.x = label->GetXPosition();
        border.y = label->GetYPosition();
        border.width = bar->GetXPosition() + bar->GetWidth() - border.x;
        border.height = label->GetHeight();
    }
    return border;
}

std::string SlotBorder(int slot) { return "SkillBonus" + std::to_string(slot) + "_Border"; }

}

void BuildCharacterSheetImages(CMenuBuild& build)
{
    using namespace CharacterSheetImageParts;
    CMenuSteps::Run(build, [](CMenuSteps& steps) {
        if (IGUIWindow* pane = steps.WindowIfPresent("CharacterWindowInfoDoctrine"))
            Make(steps, pane, {"Character_DoctrineIcon", kDoctrineImage, 10.0f, 61.5f, 105.0f, 100.0f, true, true,
                               -1.0f, false});
        if (IGUIWindow* skills = steps.WindowIfPresent("CharacterWindowInfoSkills"))
            for (int slot = 1; slot <= 5; ++slot)
                Make(steps, skills, {SlotBorder(slot), kGreenFrame, kSlotX[slot - 1], kSlotY, 64.0f, 64.0f, false,
                                     true, -1.0f, false});
        if (IGUIWindow* sheet = steps.WindowIfPresent("CharacterWindow"))
            for (const auto& border : kSkillBorders)
                Make(steps, sheet, SkillBorder(steps, border.name, border.row, border.y));
        if (IGUIWindow* skills = steps.WindowIfPresent("CharacterWindowInfoSkills"))
            for (int slot = 1; slot <= 5; ++slot)
            {
                const float x = kSlotX[slot - 1];
                Make(steps, skills, {"SkillBonusImg_" + std::to_string(slot), kDoctrineImage, x, kSlotY, 64.0f,
                                     64.0f, false, true, 0.3f, true});
                Make(steps, skills, {"SkillBonusRank_" + std::to_string(slot), kNothing, x + 50.0f, kSlotY + 40.0f,
                                     12.0f, 20.0f, false, true, -1.0f, false});
            }
        // The borders were made before the icons that cover the same
        // squares: this puts them above the icons again.
        for (int slot = 1; slot <= 5; ++slot)
            steps.Window(SlotBorder(slot))->SetPropertyValue("Always_on_top", "True");
        if (IGUIWindow* pane = steps.WindowIfPresent("CharacterWindowInfoDoctrine"))
            Make(steps, pane, {"DoctrineRank", kGreenFrame, 90.0f, 127.0f, 20.0f, 32.0f, true, true, -1.0f, false});
    });
}

}
