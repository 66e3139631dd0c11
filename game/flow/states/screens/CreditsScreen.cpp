/*
 * Covers the display with one still picture between Enter and Leave, both addressing the overlay
 * by the name that also serves as its material.
 */
#include "game/flow/states/screens/CreditsScreen.h"

namespace Ashgrave
{

namespace
{

const char* const kCreditsOverlay = "Dedaro/Fade";

}

void CCreditsScreen::Enter(Core::CLogicState*)
{
    overlays.UseMaterial(kCreditsOverlay, kCreditsOverlay);
    overlays.SetPicture(kCreditsOverlay, "credits.bmp");
    overlays.SetAlpha(kCreditsOverlay, 1.0f);
    overlays.Show(kCreditsOverlay);
}

void CCreditsScreen::Leave(Core::CLogicState*) { overlays.Hide(kCreditsOverlay); }

}
