#ifndef ASHGRAVE_PROFILESMANAGER_H
#define ASHGRAVE_PROFILESMANAGER_H

// The players' profiles, kept in "profiles.dat" (one chunk: the current
// profile's name and every profile's record). A profile's name names the
// folder of its save files, so a name that could not be one folder (a
// separator, a control character, "." or "..", more than a Text128 holds)
// is refused wherever it comes from: the main menu or the file.
//
// The file is checked as it is read: its version, the current profile's
// name, the count against the bytes left, each record's name (terminated,
// UTF-8, a folder name, not twice) and the ends of its scene and place.
// What fails is refused with a line naming it, the file then counts as
// damaged (the save manager keeps it aside), and the whole records that
// passed stay in the list, so the next save loses no other profile. A
// profile's continue scene passes the project's path rules when the game
// continues in it (ContinueSceneRefusal).

#include "game/base/profiles/TextEntry.h"
#include "game/base/save/LoadSaveManager.h"

#include <string>
#include <vector>

namespace TorvaneApi
{
class IGUIInterface;
}

namespace Ashgrave
{

/// The players' profiles and the current one.
class CProfilesManager : public CLoadSaveManager
{
public:
    /// The profile every start makes sure of.
    static constexpr const char* kDefaultProfile = "EFW";
    /// The scene a new profile continues in.
    static constexpr const char* kFirstScene = "episode1_1.scs";
    /// The longest name a Text128 field holds.
    static constexpr std::size_t kMaxNameLength = 127;
    /// Bytes of one record of the file: three Text128 fields and two flags.
    static constexpr std::size_t kRecordBytes = 3 * kText128 + 2;
    /// The ending of a scene file.
    static constexpr const char* kSceneExtension = ".scs";

    CProfilesManager();
    ~CProfilesManager() override;

    /// Registers the manager, adds the default profile and reads the file
    /// (writing it when it cannot be read).
    void Initialize();
    /// Adds a profile or updates the one of that name; false (nothing
    /// changed, a Warning line) for a name that cannot name a folder.
    bool AddProfile(const std::string& name, const std::string& continueScene,
                    const std::string& continueLocation, bool prologue, bool story);
    /// Makes the profile of that name current; nothing when there is none.
    void SetCurrentProfile(const std::string& name);
    /// Removes the profile of that name and makes the next one current.
    void DeleteProfile(const std::string& name);
    /// Stores where the current profile's game continues.
    void SetProfileProgress(const std::string& continueScene, const std::string& continueLocation);
    /// Stores whether the current profile's Prologue game can be continued.
    void SetPrologueFlag(bool value);
    /// Stores whether the current profile's Story game can be continued.
    void SetStoryFlag(bool value);
    /// A copy of the current profile's name.
    std::string GetProfileName() const;
    /// Reads "profiles.dat"; true inside the editor without reading.
    bool LoadProfiles();
    /// Writes "profiles.dat"; false when the write failed; true inside the editor.
    bool SaveProfiles();
    /// Adds or resets the default profile and makes it current.
    void AddDefaultProfile();
    /// Refills the main menu's profile list, redraws and saves.
    void RefreshProfileList();
    /// The payload of "profiles.dat".
    bool Serialize(bool load) override;

    /// The profiles, in the order of creation.
    const std::vector<CTextEntry>& GetProfiles() const { return profiles; }
    /// The copy of the current profile's record.
    const CTextEntry& GetCurrent() const { return current; }
    /// The path of "profiles.dat" below the project's parent folder.
    std::string GetProfilesPath() const;
    /// True when `name` can name a profile (and so a folder).
    static bool IsValidName(const std::string& name);
    /// Why a profile's continue scene `scene` cannot be continued in, as
    /// words that follow it ("is empty", "is an absolute path", "is no such
    /// file"): it must be a relative UTF-8 path that stays inside
    /// `scenesFolder` and names a regular ".scs" file inside the project.
    /// "" when it can.
    static std::string ContinueSceneRefusal(const std::string& scenesFolder, const std::string& scene);
    /// A copy of the name of the entrance through which the player enters the next scene.
    std::string GetArrivalEntrance() const { return arrivalEntrance; }
    /// Keeps the entrance through which the player enters the next scene
    /// (the map exits set it before the next scene loads).
    void SetArrivalEntrance(const std::string& entrance) { arrivalEntrance = entrance; }

protected:
    /// The GUI the profile list lives in; null without one.
    virtual TorvaneApi::IGUIInterface* GetGUI() const;

private:
    /// The list entry of that name; null when there is none.
    CTextEntry* Find(const std::string& name);
    /// Fills "ProfileList" and "CurrentProfileName" (inside the GUI's context).
    void FillProfileList(TorvaneApi::IGUIInterface& gui) const;
    /// Reads one 128-byte text field whole: `terminated` says whether it
    /// held its zero byte (the text is then what precedes it, else all 128
    /// bytes); false when the file ended first.
    bool ReadField(std::string& text, bool& terminated);
    /// Why a name read from the file is refused ("" when it is not).
    static std::string NameRefusal(const std::string& name, bool terminated);
    /// A refused text as a line shows it: control bytes as '?'.
    static std::string Shown(const std::string& text);
    /// The Warning that names what the file holds that was refused.
    void NoteRefused(const std::string& why);

    std::vector<CTextEntry> profiles;
    CTextEntry current;
    std::string arrivalEntrance;
};

}

#endif
