// The doctrines screen's four pages (level-up, miscellaneous, skill and
// support doctrines): their controls wired and dressed, the image grid over
// their doctrine buttons (an icon, a highlight frame and a rank marker per
// slot, and the doctrine choice dialog's three icons), and the choice
// icons' final places. The character window record finds the grid's
// windows by name and sets their images and visibility; every grid window
// starts hidden. The buttons keep their layout IDs, which the doctrines
// screen acts on.

#include "game/screens/gui/menus/MenuSections.h"
#include "game/screens/gui/menus/MenuSteps.h"

#include <TorvaneApi/GUIWindow.h>

#include <string>

namespace Ashgrave
{

// Named, not anonymous: the build compiles several sources as one.
namespace DoctrinePageParts
{

using TorvaneApi::IGUIWindow;

/// The controls of one page, as the layouts name them.
struct SPage
{
    const char* buttonPrefix;   ///< the doctrine buttons' names: prefix + number
    int buttons;                ///< how many doctrine buttons (from 1)
    const char* tabs[4];
    const char* close;
    const char* help;
    const char* next;
    const char* previous;
};

// The skill page wires fifty doctrine buttons: the last twenty-five stand on the support page.
const SPage kPages[] = {
    {"DocLvl_", 25, {"Show_DocLvl_1", "Show_Skill_1", "Show_Support_1", "Show_Misc_1"}, "DoctrinesLvlOk",
     "DoctrinesLvlHelp", "DoctrineLvlUpNext", "DoctrineLvlUpPrev"},
    {"DocMisc_", 25, {"Show_DocLvl_2", "Show_Skill_2", "Show_Support_2", "Show_Misc_2"}, "DoctrinesMiscOk",
     "DoctrinesMiscHelp", "DoctrineMiscNext", "DoctrineMiscPrev"},
    {"DocSkill_", 50, {"Show_DocLvl_3", "Show_Skill_3", "Show_Support_3", "Show_Misc_3"}, "DoctrinesSkillOk",
     "DoctrinesSkillHelp", "DoctrineSkillNext", "DoctrineSkillPrev"},
    {"DocSkill_", 0, {"Show_DocLvl_4", "Show_Skill_4", "Show_Support_4", "Show_Misc_4"}, "DoctrinesSupportOk",
     "DoctrinesSupportHelp", "DoctrineSupportNext", "DoctrineSupportPrev"},
};

/// One family of grid windows under one parent.
struct SFamily
{
    const char* parent;
    int first;              ///< the first slot number k
    int last;               ///< the last slot number k
    const char* icon;       ///< the icons' name prefix
    const char* highlight;  ///< the highlight frames' prefix; null: none
    const char* rank;       ///< the rank markers' prefix; null: none
};

const SFamily kFamilies[] = {
    {"DoctrineOptions", 1, 3, "DocOptImg_", nullptr, nullptr},
    {"DoctrinesLvlUp", 1, 25, "DocLvlImg_", "DocLvlFlk_", "DocLvlRank_"},
    {"DoctrinesMisc", 1, 25, "DocMiscImg_", "DocMiscFlk_", "DocMiscRank_"},
    {"DoctrinesSkill", 1, 25, "DocSkillImg_", "DocSkillFlk_", "DocSkillRank_"},
    {"DoctrinesSupport", 26, 50, "DocSkillImg_", "DocSkillFlk_", "DocSkillRank_"},
};

const char* const kDoctrineImage = "set:Dedaro_Inventory image:Doctrine";
const char* const kFrameImage = "set:Dedaro_Windows image:GreenSelection";
/// How faint a page's icons stand until the record fills them.
constexpr float kPageIconAlpha = 0.25f;

/// Where and how large one grid window stands, its picture and alpha (negative: left alone).
struct SGridPlace
{
    const char* image;
    float x, y, width, height;
    float alpha;
};

/// One grid window made under `parent`, dressed and hidden.
void MakeGridWindow(CMenuSteps& steps, IGUIWindow* parent, const std::string& name, const SGridPlace& place)
{
    IGUIWindow* window = steps.Add("TaharezLook/StaticImage", name, parent);
    window->SetPropertyValue("Image", place.image);
    window->SetPosition(place.x, place.y);
    window->SetSize(place.width, place.height);
    window->SetPropertyValue("FrameEnabled", "False");
    window->SetPropertyValue("BackgroundEnabled", "False");
    window->SetPropertyValue("Mouse_pass_trough", "True");
    window->SetPropertyValue("Clipped_by_parent", "False");
    if (place.alpha >= 0.0f)
        window->SetAlpha(place.alpha);
    window->SetSerializable(false);
    window->Hide();
}

void MakeFamily(CMenuSteps& steps, const SFamily& family)
{
    IGUIWindow* parent = steps.WindowIfPresent(family.parent);
    if (parent == nullptr)
        return;
    if (family.highlight == nullptr)
    {
        // The choice dialog's icons, side by side.
        for (int k = family.first; k <= family.last; ++k)
            MakeGridWindow(steps, parent, family.icon + std::to_string(k),
                           {kDoctrineImage, 30.0f + 110.0f * static_cast<float>(k - 1), 95.0f, 85.0f, 85.0f, -1.0f});
        return;
    }
    // Five slots to a row, five rows; the rank marker sits on the square's lower right corner.
    const auto column = [](int k) { return static_cast<float>((k - 1) % 25 % 5); };
    const auto row = [](int k) { return static_cast<float>((k - 1) % 25 / 5); };
    for (int k = family.first; k <= family.last; ++k)
        MakeGridWindow(steps, parent, family.icon + std::to_string(k),
                       {kDoctrineImage, 40.0f + 80.0f * column(k), 110.0f + 70.0f * row(k), 64.0f, 64.0f,
                        kPageIconAlpha});
    for (int k = family.first; k <= family.last; ++k)
        MakeGridWindow(steps, parent, family.highlight + std::to_string(k),
                       {kFrameImage, 40.0f + 80.0f * column(k), 110.0f + 70.0f * row(k), 64.0f, 64.0f, -1.0f});
    for (int k = family.first; k <= family.last; ++k)
        MakeGridWindow(steps, parent, family.rank + std::to_string(k),
                       {kFrameImage, 90.0f + 80.0f * column(k), 150.0f + 70.0f * row(k), 12.0f, 20.0f, -1.0f});
}

}

void WireDoctrinePages(CMenuBuild& build)
{
    using namespace DoctrinePageParts;
    CMenuSteps::Run(build, [](CMenuSteps& steps) {
        for (const SPage& page : kPages)
        {
            for (int number = 1; number <= page.buttons; ++number)
            {
                IGUIWindow* button = steps.Window(page.buttonPrefix + std::to_string(number));
                steps.Click(button);
                button->Show();
                CMenuSteps::Look(button, "Dedaro/Button");
            }
            for (const char* name : page.tabs)
            {
                IGUIWindow* tab = steps.Window(name);
                steps.Click(tab);
                CMenuSteps::Look(tab, "Dedaro/MenuButton");
                CMenuSteps::SetColours(tab, CMenuSteps::Colours::Light);
                tab->SetFont("InventoryMenu");
                tab->Show();
            }
            IGUIWindow* close = steps.Window(page.close);
            steps.Click(close);
            CMenuSteps::Look(close, "Dedaro/CharacterSheet/CloseButton");
            close->Show();
            IGUIWindow* help = steps.Window(page.help);
            steps.Click(help);
            CMenuSteps::Look(help, "Dedaro/CharacterSheet/HelpButton");
            help->Show();
            // The page turners keep their layout's look.
            for (const char* name : {page.next, page.previous})
            {
                IGUIWindow* turner = steps.Window(name);
                steps.Click(turner);
                turner->Show();
            }
        }
    });
}

void BuildDoctrineImageGrid(CMenuBuild& build)
{
    using namespace DoctrinePageParts;
    CMenuSteps::Run(build, [](CMenuSteps& steps) {
        for (const SFamily& family : kFamilies)
            MakeFamily(steps, family);
    });
}

void PlaceDoctrineOptionIcons(CMenuBuild& build)
{
    CMenuSteps::Run(build, [](CMenuSteps& steps) {
        const struct
        {
            const char* name;
            float x;
        } icons[] = {{"DocOptImg_1", 32.0f}, {"DocOptImg_2", 144.0f}, {"DocOptImg_3", 254.0f}};
        for (const auto& icon : icons)
            if (TorvaneApi::IGUIWindow* window = steps.WindowIfPresent(icon.name))
            {
                window->SetPosition(icon.x, 98.0f);
                window->SetSize(85.0f, 85.0f);
            }
    });
}

}
