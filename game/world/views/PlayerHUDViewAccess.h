#ifndef ASHGRAVE_VIEWS_PLAYERHUDVIEWACCESS_H
#define ASHGRAVE_VIEWS_PLAYERHUDVIEWACCESS_H

// How the world reaches the player's HUD: a step runs on the HUD's view
// while the HUD is built on the GUI the game has now, inside the GUI's
// render section, as every change of the HUD's windows must; without a
// built HUD the step does not run.

#include "game/base/FaceLookup.h"
#include "game/world/views/PlayerHUDView.h"

#include <functional>

namespace Ashgrave
{

/// How the world reaches the player's HUD.
class IPlayerHUDViewAccess
{
public:
    virtual ~IPlayerHUDViewAccess() = default;
    /// Runs `step` on the HUD inside the GUI's render section when the HUD
    /// is built on the GUI the game has now; nothing otherwise.
    virtual void WithPlayerHUDView(const std::function<void(IPlayerHUDView&)>& step) = 0;
};

template <>
IPlayerHUDViewAccess& CFaceLookup<IPlayerHUDViewAccess>::Own();

/// Runs `step` on the game's HUD when it is built (IPlayerHUDViewAccess).
inline void WithPlayerHUDView(const std::function<void(IPlayerHUDView&)>& step)
{
    CFaceLookup<IPlayerHUDViewAccess>::Get().WithPlayerHUDView(step);
}

}

#endif
