#ifndef ASHGRAVE_GOONSSTANDING_H
#define ASHGRAVE_GOONSSTANDING_H

// Whether the goons fight the party, as the player's answer to their
// question decides it. The running scene keeps it and sets every goon's
// hostility; without a scene the answer changes nothing. A test hands its
// own face with CHandedFace.

#include "game/base/FaceLookup.h"

namespace Ashgrave
{

/// The goons' standing toward the party.
class IGoonsStanding
{
public:
    virtual ~IGoonsStanding() = default;
    /// The goons become the party's enemies (true) or stay friends, when a scene is there.
    virtual void SetGoonsAreEnemies(bool hostile) = 0;
};

template <>
IGoonsStanding& CFaceLookup<IGoonsStanding>::Own();

/// The goons' standing the answers reach now.
inline IGoonsStanding& GoonsStanding() { return CFaceLookup<IGoonsStanding>::Get(); }

}

#endif
