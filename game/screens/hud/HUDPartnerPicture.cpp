/*
 * Fills the dialog partner's two windows on request: a call either hides both or sets image,
 * position and text before showing them.
 */
#include "game/screens/hud/HUDPartnerPicture.h"

#include "game/base/EngineApis.h"
#include "game/screens/hud/HUDIndicators.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>

namespace Ashgrave
{

CHUDPartnerPicture::CHUDPartnerPicture(TorvaneApi::IGUIInterface* theGui) : gui(theGui) {}

TorvaneApi::IGUIInterface* CHUDPartnerPicture::GUI() const
{
    // Asked for at each use, so the game's GUI need not exist yet when the picture is constructed.
    return gui != nullptr ? gui : EngineApis().GetGUI();
}

void CHUDPartnerPicture::SetWindows(const SHUDPartnerWindows& theWindows) { windows = theWindows; }

void CHUDPartnerPicture::ForgetWindows() { windows = SHUDPartnerWindows(); }

void CHUDPartnerPicture::ShowPartnerPicture(HUDPartnerInfo info)
{
    if (windows.portrait == nullptr || windows.name == nullptr)
        return;
    if (!info.show)
    {
        windows.portrait->Hide();
        windows.name->Hide();
        return;
    }
    windows.portrait->SetPropertyValue("Image", info.portrait);
    TorvaneApi::IGUIInterface* found = GUI();
    // The middle of the screen, 512 on a render area 1024 wide; without a GUI it falls to 0 and
    // the name is still shown.
    const float centre = found != nullptr ? found->GetRenderAreaWidth() * 0.5f : 0.0f;
    // The x is worked out anew from each name, while the y stays as the window has it.
    windows.name->SetPosition(CentredTextX(*windows.name, info.name, centre), windows.name->GetYPosition());
    windows.name->SetText(info.name);
    windows.portrait->Show();
    windows.name->Show();
    // A partner with a locker would note how to open it in the HUD's text
    // log, which keeps nothing: no note is made.
}

}
