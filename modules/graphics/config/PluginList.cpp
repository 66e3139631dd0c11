#include "graphics/config/PluginList.h"

#include <Core/INIReader.h>
#include <Core/os/Paths.h>

namespace Prismane
{

const char* const CPluginList::SECTION = "graphics_plugins";

bool CPluginList::Fail(const std::string& message)
{
    plugins.clear();
    error = message;
    return false;
}

bool CPluginList::Read(const std::string& configFile, const std::string& pluginFolder)
{
    plugins.clear();
    error.clear();

    Core::CINIReader reader;
    reader.fileName = configFile;
    std::vector<std::string> names;
    int result = reader.ParseIniSectionLines(SECTION, names);
    // openedPath too: the reader can report a missing file as a missing
    // section, and only a file it opened had its sections searched.
    if (result == Core::CINIReader::PARSE_FILE_NOT_FOUND || reader.openedPath.empty())
        return Fail("Cannot read the plug-in list '" + configFile + "'");
    // A file without the section simply loads no plug-in.

    for (const std::string& name : names)
    {
        // The name becomes a library path that is loaded into the process:
        // it must stay a file of the plug-in folder.
        if (!Core::Os::IsSafeName(name))
            return Fail("Refused plug-in name '" + name + "' in '" + configFile +
                        "': it must be a file name without a folder");
        std::string path = Core::Os::FindFileNoCase(pluginFolder, name + ".so");
        if (path.empty())
            return Fail("Missing Ogre plug-in '" + name + "': no " + name + ".so in '" +
                        pluginFolder + "'");
        plugins.push_back(SPlugin{name, path});
    }
    return true;
}

}
