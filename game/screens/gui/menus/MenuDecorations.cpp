// The pictures and texts that dress the menus: the main menu's title and
// version text, and the world map's border.

#include "game/screens/gui/menus/MenuSections.h"
#include "game/screens/gui/menus/MenuSteps.h"

#include <TorvaneApi/GUI.h>

namespace Ashgrave
{

namespace
{
namespace MenuDecorationsParts
{

using TorvaneApi::IGUIWindow;

/// A static picture of the menus: no frame or background, no mouse input.
void MakeBorderless(IGUIWindow* image, const char* picture)
{
    image->SetPropertyValue("Image", picture);
    image->SetPropertyValue("FrameEnabled", "False");
    image->SetPropertyValue("BackgroundEnabled", "False");
    image->SetPropertyValue("Mouse_pass_trough", "True");
    image->SetPropertyValue("Clipped_by_parent", "False");
}

void AddMenuDecorations(CMenuSteps& steps, IGUIWindow* mainMenu)
{
    const CMenuBuild& build = steps.Build();
    IGUIWindow* title = steps.Add("TaharezLook/StaticImage", "MainMenuTitle", mainMenu);
    title->SetWidth(1221.0f);
    title->SetHeight(170.0f);
    title->SetPosition(static_cast<float>(build.halfWidth - 510), static_cast<float>(build.rh / 7));
    MakeBorderless(title, "set:Dedaro_Title image:Background");

    IGUIWindow* version = steps.Add("TaharezLook/StaticText", "VersionNo", mainMenu);
    version->SetPosition(static_cast<float>(build.halfWidth - 275), static_cast<float>(build.rh - build.rh / 18));
    version->SetSize(700.0f, 24.0f);
    version->SetPropertyValue("FrameEnabled", "False");
    version->SetPropertyValue("BackgroundEnabled", "false");
    version->SetPropertyValue("Always_on_top", "True");
    version->SetFont("Marquee");
    version->Show();
    version->SetText("Velnorra @ Ember Fall (alpha 0.8.0.1 version)");

    IGUIWindow* border = steps.Add("TaharezLook/StaticImage", "MapBorderImage", steps.TableWindow("Worldmap"));
    MakeBorderless(border, "set:Dedaro_Windows_Map image:Background");
    border->Show();
}

}
}

void BuildMenuDecorations(CMenuBuild& build)
{
    using namespace MenuDecorationsParts;
    CMenuSteps::Run(build, [](CMenuSteps& steps) { AddMenuDecorations(steps, steps.TableWindow("MainMenu")); });
}

}
