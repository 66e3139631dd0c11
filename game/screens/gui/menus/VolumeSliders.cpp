// The options window's five volume sliders: each value change reaches the
// game's GUI callback, and each slider shows.

#include "game/screens/gui/menus/MenuSections.h"
#include "game/screens/gui/menus/MenuSteps.h"

#include <TorvaneApi/GUI.h>

namespace Ashgrave
{

void WireVolumeSliders(CMenuBuild& build)
{
    CMenuSteps::Run(build, [](CMenuSteps& steps) {
        for (const char* name : {"OptVolumeOveralSlider", "OptVolumeMusicSlider", "OptVolumeBkgSlider",
                                 "OptVolumeFxSlider", "OptVolumeDialogSlider"})
        {
            TorvaneApi::IGUIWindow* slider = steps.Window(name);
            steps.Slide(slider);
            slider->Show();
        }
    });
}

}
