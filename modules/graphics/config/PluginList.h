#ifndef PRISMANE_PLUGINLIST_H
#define PRISMANE_PLUGINLIST_H

// The Ogre plug-ins the graphics application loads, from "main.cfg": one
// name per line between "[graphics_plugins]" and "[/graphics_plugins]",
// each name being a library of Ogre's plug-in folder without its extension
// (for example "RenderSystem_GL"). Ogre's own plug-in file is not used: the
// root is created without one and loads exactly these, in file order.

#include <string>
#include <vector>

namespace Prismane
{

class CPluginList
{
public:
    /// One plug-in of the list.
    struct SPlugin
    {
        std::string name; ///< as written in the file
        std::string path; ///< the library found in the plug-in folder
    };

    /// The section of "main.cfg" that lists the plug-ins.
    static const char* const SECTION; // "graphics_plugins"

    /// Reads the list from `configFile` (found without regard to case) and
    /// finds each plug-in's library ("<name>.so", without regard to case)
    /// in `pluginFolder`. Blank lines and comments are skipped; a file
    /// without the section lists no plug-in and succeeds.
    ///
    /// False, with GetError naming the cause, when the file cannot be read,
    /// a name is not a plain file name (it holds a separator or ".."),
    /// or a plug-in's library is not in the folder; then no plug-in is
    /// listed.
    bool Read(const std::string& configFile, const std::string& pluginFolder);

    /// The plug-ins in file order (empty after a failed read).
    const std::vector<SPlugin>& GetPlugins() const { return plugins; }
    /// Why the last Read failed; empty after success.
    const std::string& GetError() const { return error; }

private:
    bool Fail(const std::string& message);

    std::vector<SPlugin> plugins;
    std::string error;
};

}

#endif
