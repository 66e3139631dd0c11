// The players' profiles file over any bytes: the input is written as
// Common/Save/profiles.dat of a project, then the profiles start as the
// game's start makes them (the file read, kept aside when it cannot be, and
// written again), the list is saved once more and read back.

#include "tests/fuzz/FuzzTempFolder.h"
#include "tests/game/support/GameFaceFakes.h"

#include "game/base/profiles/ProfilesManager.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace
{

/// The profiles without a GUI, outside the editor.
class CFuzzProfilesManager : public Ashgrave::CProfilesManager
{
protected:
    TorvaneApi::IGUIInterface* GetGUI() const override { return nullptr; }
};

/// A project whose Bin folder is the project directory, with its save folder beside it.
class CFuzzProfiles
{
public:
    CFuzzProfiles() : folder("profiles") { place.folder = folder.Path() + "/Bin"; }

    /// Reads `size` bytes at `data` as the profiles' file.
    void Run(const std::uint8_t* data, std::size_t size)
    {
        folder.Clear();
        std::filesystem::create_directories(folder.Path() + "/Common/Save");
        folder.Write("Common/Save/profiles.dat", data, size);
        CFuzzProfilesManager profiles;
        profiles.Initialize();
        profiles.AddProfile("Fuzz", "dovo_1.scs", "", false, true);
        profiles.SaveProfiles();
        CFuzzProfilesManager again;
        again.RegisterSelf();
        again.LoadProfiles();
    }

private:
    FuzzSupport::CFuzzTempFolder folder;
    GameFaceFakes::CHandedLog handedLog;
    GameFaceFakes::CHandedPlace place;
};

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CFuzzProfiles* const profiles = new CFuzzProfiles();
    profiles->Run(data, size);
    return 0;
}
