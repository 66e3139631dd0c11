#ifndef ASHGRAVE_PICKUPHINTSSCENE_H
#define ASHGRAVE_PICKUPHINTSSCENE_H

// The scene's pickup hints as the global keys show and hide them (the hint
// key held down shows every lootable in reach). The scene actor, which owns
// the hints, answers it; a part finds it with SceneFace (SceneFace.h).

namespace Ashgrave
{

/// The running scene's pickup hints.
class IPickupHintsScene
{
public:
    virtual ~IPickupHintsScene() = default;
    /// The hints show the lootables in reach once more.
    virtual void ShowPickupHintsOnce() = 0;
    /// The hints are hidden.
    virtual void HidePickupHints() = 0;
};

}

#endif
