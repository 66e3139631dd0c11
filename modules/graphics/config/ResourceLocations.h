#ifndef PRISMANE_RESOURCELOCATIONS_H
#define PRISMANE_RESOURCELOCATIONS_H

// Where the graphics application finds its media: the Ogre resource
// locations, in the order they are added.
//
// Two archives are always there: "../Media/Ondrel.zip" in the group
// "Bootstrap" (what is shown before anything else loads) and
// "../Media/GUI.zip" in the group "Default". The rest comes from
// "profiles.ini":
//
//   [Profiles]
//   *Game=GameMedia        ; a key holding "*" is an active profile
//   Tools=ToolMedia        ; any other key is ignored
//   [GameMedia]
//   Textures=Media/Textures
//
// Every key of an active profile's section names a folder below the project
// folder (the parent of the engine's working folder Bin), written with "\"
// or "/"; it joins the group "Default" as "../" + folder. Sections are read
// in key order, as the core's INI reader gives them.

#include <string>
#include <vector>

namespace Prismane
{

class CResourceLocations
{
public:
    /// One Ogre resource location.
    struct SLocation
    {
        std::string group; ///< "Bootstrap" or "Default"
        std::string path;  ///< with "/" separators, relative like the working folder it starts from
        std::string type;  ///< Ogre archive type: "Zip" or "FileSystem"
    };

    static const char* const BOOTSTRAP_GROUP; // "Bootstrap"
    static const char* const DEFAULT_GROUP;   // "Default"
    static const char* const ZIP_TYPE;        // "Zip"
    static const char* const FOLDER_TYPE;     // "FileSystem"
    static const char* const PROFILES_SECTION; // "Profiles"

    /// Reads `profilesFile` (found without regard to case) and lists the
    /// locations, each path being `binFolder` joined with "../..." (a
    /// `binFolder` of "" is the working folder, giving "../Media/..."). A
    /// file without the section "Profiles" gives the two fixed archives.
    ///
    /// False, with GetError naming the cause, and no location listed, when:
    /// the file cannot be read; an active profile names a section the file
    /// does not have; a location would leave the project folder (an absolute
    /// path, a ".." part, or nothing at all); or a location is missing (a
    /// Zip archive that is not a file, a folder that is not a folder).
    bool Read(const std::string& profilesFile, const std::string& binFolder);

    /// The locations in the order Ogre gets them (empty after a failed read).
    const std::vector<SLocation>& GetLocations() const { return locations; }
    /// Why the last Read failed; empty after success.
    const std::string& GetError() const { return error; }

private:
    bool Fail(const std::string& message);
    bool ReadProfiles(const std::string& profilesFile, const std::string& binFolder);
    bool Add(const std::string& binFolder, const std::string& group, const std::string& folder,
             const std::string& type);

    std::vector<SLocation> locations;
    std::string error;
};

}

#endif
