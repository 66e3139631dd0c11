#ifndef ASHGRAVE_GAMECAMERA_H
#define ASHGRAVE_GAMECAMERA_H

// The game's camera values, kept by the game manager across scenes: the
// camera mode and the four distances it stores. The party's save carries
// them, so a continued game looks at the player as the saved one did.

#include "game/base/FaceLookup.h"

#include <array>
#include <cstdint>

namespace Ashgrave
{

/// The game's camera values.
class IGameCamera
{
public:
    virtual ~IGameCamera() = default;
    /// The stored distances: height, second height, horizontal, behind.
    virtual std::array<float, 4> GetCameraDistances() const = 0;
    /// Stores the four distances (GetCameraDistances' order); nothing is applied yet.
    virtual void SetCameraDistances(const std::array<float, 4>& distances) = 0;
    /// The camera mode.
    virtual std::int16_t GetCameraMode() const = 0;
    /// Stores the camera mode; modes 1, 2 and 3 also store their own distances.
    virtual void SetCameraMode(std::int16_t mode) = 0;
    /// Hands the stored distances to the scene player's camera.
    virtual void ApplyCameraMode() = 0;
};

template <>
IGameCamera& CFaceLookup<IGameCamera>::Own();

/// The game's camera values to use now.
inline IGameCamera& GameCamera() { return CFaceLookup<IGameCamera>::Get(); }

}

#endif
