// The pictures and texts that dress the menus: the main menu's title and
// version text, and the world map's border.

#include "game/screens/gui/menus/MenuSections.h"
#include "game/screens/gui/menus/MenuSteps.h"

#include <TorvaneApi/GUI.h>

#include <algorithm>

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

/// The title banner's full size, and the room it leaves at each side of a narrower screen.
constexpr float kTitleWidth = 1221.0f;
constexpr float kTitleHeight = 170.0f;
constexpr float kTitleMargin = 20.0f;
/// The version line: as wide as the menu's middle, as tall as its font's line.
constexpr float kVersionWidth = 700.0f;
constexpr float kVersionHeight = 30.0f;

void AddMenuDecorations(CMenuSteps& steps, IGUIWindow* mainMenu)
{
    const CMenuBuild& build = steps.Build();
    // The banner keeps its proportions and is centred; on a screen narrower
    // than it, it shrinks to the screen's width less a margin each side.
    IGUIWindow* title = steps.Add("TaharezLook/StaticImage", "MainMenuTitle", mainMenu);
    const float titleWidth = std::min(kTitleWidth, static_cast<float>(build.rw) - 2.0f * kTitleMargin);
    title->SetWidth(titleWidth);
    title->SetHeight(kTitleHeight * titleWidth / kTitleWidth);
    title->SetPosition(static_cast<float>(build.halfWidth) - titleWidth / 2.0f, static_cast<float>(build.rh / 7));
    MakeBorderless(title, "set:Dedaro_Title image:Background");

    IGUIWindow* version = steps.Add("TaharezLook/StaticText", "VersionNo", mainMenu);
    version->SetPosition(static_cast<float>(build.halfWidth) - kVersionWidth / 2.0f,
                         static_cast<float>(build.rh - build.rh / 18));
    version->SetSize(kVersionWidth, kVersionHeight);
    version->SetPropertyValue("FrameEnabled", "False");
    version->SetPropertyValue("BackgroundEnabled", "false");
    version->SetPropertyValue("HorzFormatting", "CentreAligned");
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
