#ifndef ASHGRAVE_VIEWS_HUDSCAVENGEINDICATORS_H
#define ASHGRAVE_VIEWS_HUDSCAVENGEINDICATORS_H

// The HUD's two scavenge indicators as the world reaches them: a container
// being searched and a downed teammate being revived show their scavenging
// state and progress every update.

#include <cstdint>

namespace Ashgrave
{

/// The container's and the body's scavenge indicators.
class IHUDScavengeIndicators
{
public:
    virtual ~IHUDScavengeIndicators() = default;
    /// The container indicator in a scavenge state (0 idle, 1 in range, 2
    /// running, 3 finished); progress (0..1) empties the bar.
    virtual void ShowContainerScavengeState(std::uint32_t state, float progress) = 0;
    /// The downed body's indicator, as the container's.
    virtual void ShowBodyScavengeState(std::uint32_t state, float progress) = 0;
};

}

#endif
