// The story screen's three text windows: title, story text and the line that
// tells the player how to go on. The fade-in state writes their texts.

#include "game/screens/gui/menus/MenuSections.h"
#include "game/screens/gui/menus/MenuSteps.h"

#include <TorvaneApi/GUI.h>

namespace Ashgrave
{

namespace
{
namespace StoryTextsParts
{

using TorvaneApi::IGUIWindow;

/// What every story window ends with: shown, white, and no mouse input.
void FinishStoryWindow(IGUIWindow* window)
{
    window->Show();
    window->SetPropertyValue("NormalTextColour", "FFFFFFFF");
    window->Disable();
}

}
}

void BuildStoryTexts(CMenuBuild& build)
{
    using namespace StoryTextsParts;
    CMenuSteps::Run(build, [](CMenuSteps& steps) {
        const int rw = steps.Build().rw;
        const int rh = steps.Build().rh;
        // Each factor comes after the integer division: (rh / 10) * 3.
        IGUIWindow* title = steps.Window("StoryTextTitle");
        title->SetFont("StoryTitle-28");
        title->SetHorizontalAlignement(TorvaneApi::GGHA_LEFT);
        title->SetWidth(static_cast<float>(rw));
        title->SetHeight(static_cast<float>(rh / 8));
        FinishStoryWindow(title);

        IGUIWindow* text = steps.Window("StoryTextText");
        text->SetFont("StoryText-22");
        text->SetHorizontalAlignement(TorvaneApi::GGHA_LEFT);
        text->SetVerticalAlignement(TorvaneApi::GGVA_TOP);
        text->SetPosition(static_cast<float>(rw / 15), static_cast<float>((rh / 10) * 3));
        text->SetWidth(static_cast<float>((rw / 15) * 14));
        text->SetHeight(static_cast<float>((rh / 10) * 8));
        FinishStoryWindow(text);

        IGUIWindow* next = steps.Window("StoryTextContinue");
        next->SetFont("StoryText-20");
        next->SetHorizontalAlignement(TorvaneApi::GGHA_LEFT);
        next->SetPosition(static_cast<float>((rw / 10) * 7), static_cast<float>((rh / 15) * 13));
        next->SetWidth(static_cast<float>((rw / 10) * 3));
        next->SetHeight(static_cast<float>(rh / 10));
        FinishStoryWindow(next);
    });
}

}
