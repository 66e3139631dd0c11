#ifndef ASHGRAVE_VIEWS_HUDSCENE_H
#define ASHGRAVE_VIEWS_HUDSCENE_H

// What the HUD reads of the running scene and asks of it, besides the
// player's unit (IUnitScene), the day and night (IDayNightCycleScene) and
// the player's pause toggle (IPauseToggleScene): the running game mode, a
// pooled effect at a place (the hint effect at the player) and a
// teammate's dialog (the party panel's talk button). The scene actor answers it; the HUD finds it with
// SceneFace<IHUDScene>() and, without a scene that has it, shows none.

#include <TorvaneMath/Vector3.h>

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class CBaseUnit;
class CEffect;
class CGameMode;

/// The running scene as the HUD reads it.
class IHUDScene
{
public:
    virtual ~IHUDScene() = default;
    /// The running game mode, or null.
    virtual CGameMode* GetGameMode() const = 0;
    /// Starts a pooled effect of the type at the place (following the target
    /// when given); `skip` more effects of the type are passed over first.
    /// Null when none is free, or, when asked, the main camera cannot see the place.
    virtual CEffect* SpawnEffect(int type, const TorvaneMath::CVector3& place, TorvaneApi::IActor* target,
                                 bool onlyIfVisible, int skip) = 0;
    /// Starts the teammate's dialog; nothing for null.
    virtual void TalkToTeammate(CBaseUnit* unit) = 0;
};

}

#endif
