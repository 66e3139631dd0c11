#ifndef ASHGRAVE_SCAVENGESCENE_H
#define ASHGRAVE_SCAVENGESCENE_H

// What scavenging asks of the running scene: the unit the player controls,
// whose distance to the scavenged thing decides whether the player is in
// reach. The scene actor answers it; scavenging finds that actor as the
// current scene (CurrentScene.h).

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

/// The running scene as scavenging sees it.
class IScavengeScene
{
public:
    virtual ~IScavengeScene() = default;

    /// The unit the player controls, or null when there is none.
    virtual TorvaneApi::IActor* GetPlayerUnit() = 0;
};

}

#endif
