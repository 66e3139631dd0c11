#include "graphics/config/ResourceLocations.h"

#include <Core/INIReader.h>
#include <Core/os/Paths.h>

#include <filesystem>
#include <system_error>

namespace Prismane
{

const char* const CResourceLocations::BOOTSTRAP_GROUP = "Bootstrap";
const char* const CResourceLocations::DEFAULT_GROUP = "Default";
const char* const CResourceLocations::ZIP_TYPE = "Zip";
const char* const CResourceLocations::FOLDER_TYPE = "FileSystem";
const char* const CResourceLocations::PROFILES_SECTION = "Profiles";

namespace
{

/// A folder below the project folder, with "/" separators; empty when the
/// text could lead out of it (absolute, a ".." part, or empty).
std::string InsideProject(const std::string& folder)
{
    if (Core::Os::IsAbsolutePath(folder))
        return std::string();
    std::string joined;
    for (const std::string& part : Core::Os::SplitPath(folder))
    {
        if (!Core::Os::IsSafeName(part))
            return std::string();
        joined += joined.empty() ? part : "/" + part;
    }
    return joined;
}

bool Exists(const std::string& path, const std::string& type)
{
    std::error_code ignored;
    if (type == CResourceLocations::ZIP_TYPE)
        return std::filesystem::is_regular_file(path, ignored);
    return std::filesystem::is_directory(path, ignored);
}

}

bool CResourceLocations::Fail(const std::string& message)
{
    locations.clear();
    error = message;
    return false;
}

bool CResourceLocations::Add(const std::string& binFolder, const std::string& group,
                             const std::string& folder, const std::string& type)
{
    std::string inside = InsideProject(folder);
    if (inside.empty())
        return false;
    // Relative to the working folder Bin, as Ogre opens it.
    locations.push_back(SLocation{group, Core::Os::JoinPath(binFolder, "../" + inside), type});
    return true;
}

bool CResourceLocations::ReadProfiles(const std::string& profilesFile, const std::string& binFolder)
{
    Core::CINIReader profiles;
    profiles.fileName = profilesFile;
    profiles.chapter = PROFILES_SECTION;
    int result = profiles._ParseIniFile();
    // openedPath too: the reader can report a missing file as a missing
    // section, and only a file it opened had its sections searched.
    if (result == Core::CINIReader::PARSE_FILE_NOT_FOUND || profiles.openedPath.empty())
        return Fail("Cannot read the resource profiles '" + profilesFile + "'" +
                    (profiles.lastError.empty() ? std::string() : ": " + profiles.lastError));
    // Without the section there is no profile: only the fixed archives.

    for (const auto& profile : profiles.iniPairs)
    {
        if (profile.first.find('*') == std::string::npos)
            continue; // an inactive profile
        Core::CINIReader section;
        section.fileName = profilesFile;
        section.chapter = profile.second;
        if (profile.second.empty() || section._ParseIniFile() != Core::CINIReader::PARSE_OK)
            return Fail("Missing section '" + profile.second + "' of the resource profile '" +
                        profile.first + "' in '" + profilesFile + "'");
        for (const auto& location : section.iniPairs)
        {
            if (!Add(binFolder, DEFAULT_GROUP, location.second, FOLDER_TYPE))
                return Fail("Refused resource location '" + location.second + "' (key '" +
                            location.first + "' of section '" + profile.second + "' in '" +
                            profilesFile + "'): it must be a folder inside the project folder");
        }
    }
    return true;
}

bool CResourceLocations::Read(const std::string& profilesFile, const std::string& binFolder)
{
    locations.clear();
    error.clear();

    Add(binFolder, BOOTSTRAP_GROUP, "Media/Ondrel.zip", ZIP_TYPE);
    Add(binFolder, DEFAULT_GROUP, "Media/GUI.zip", ZIP_TYPE);
    if (!ReadProfiles(profilesFile, binFolder))
        return false;

    // A missing archive or folder would otherwise surface later, inside
    // Ogre or as missing media: name it here.
    for (const SLocation& location : locations)
    {
        if (!Exists(location.path, location.type))
            return Fail("Missing resource location '" + location.path + "' (" + location.type +
                        " of the group '" + location.group + "')");
    }
    return true;
}

}
