#ifndef ASHGRAVE_PROFILESMANAGER_H
#define ASHGRAVE_PROFILESMANAGER_H

// The players' profiles, kept in "profiles.dat".

#include <string>

namespace Ashgrave
{

/// The players' profiles and the current one.
class CProfilesManager
{
public:
    CProfilesManager();
    ~CProfilesManager();

    /// Reads the profiles at a project load.
    void Initialize();
    /// Refills the profile list window, redraws and saves.
    void RefreshProfileList();
    /// A copy of the current profile's name.
    std::string GetProfileName() const;
    /// Writes the profiles to "profiles.dat"; false when the write failed.
    bool SaveProfiles();
};

}

#endif
