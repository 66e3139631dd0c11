#ifndef ASHGRAVE_PROFILES_GAMEPROFILES_H
#define ASHGRAVE_PROFILES_GAMEPROFILES_H

// The players' profiles as the scene actor reaches them: the current
// profile's name for its save folder, its story flags.

#include "game/base/FaceLookup.h"

namespace Ashgrave
{

class CProfilesManager;

/// The players' profiles.
class IGameProfiles
{
public:
    virtual ~IGameProfiles() = default;
    /// The profiles ("profiles.dat") and the current one.
    virtual CProfilesManager& GetProfiles() = 0;
};

template <>
IGameProfiles& CFaceLookup<IGameProfiles>::Own();

/// The players' profiles to use now.
inline CProfilesManager& GameProfiles() { return CFaceLookup<IGameProfiles>::Get().GetProfiles(); }

}

#endif
