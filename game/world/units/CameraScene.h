#ifndef ASHGRAVE_UNITS_CAMERASCENE_H
#define ASHGRAVE_UNITS_CAMERASCENE_H

// What the units ask of the running scene's main camera: the camera itself
// (a unit it does not see neither animates nor leaves a body), the count of
// enemies it sees in this update (the teammates' rest depends on it), and
// the shake of the player's own shot. The scene actor answers it; a unit
// finds it with SceneFace<ICameraScene>() and sees nothing without one.

#include <cstdint>

namespace TorvaneApi
{
class ICamera;
}

namespace Ashgrave
{

/// The running scene's main camera as the units see it.
class ICameraScene
{
public:
    virtual ~ICameraScene() = default;

    /// The main camera found after the scene's load, or null.
    virtual TorvaneApi::ICamera* GetMainCamera() const = 0;
    /// Counts an enemy the main camera sees in this update (the count starts again each update).
    virtual void CountVisibleEnemy() = 0;
    /// How many enemies the main camera saw in this update so far.
    virtual std::int32_t GetVisibleEnemyCount() const = 0;
    /// The bird's-eye camera starts or strengthens a shake for the cause
    /// (0: the player's own shot, else a hit's weapon type).
    virtual void StartCameraShake(std::int32_t cause) = 0;
};

}

#endif
