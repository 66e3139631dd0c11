#ifndef PRISMANE_GRAPHICSCEILINGS_H
#define PRISMANE_GRAPHICSCEILINGS_H

// The ceilings of what the graphics and GUI API objects make: scene nodes,
// the scene's other objects (mesh instances, lights, cameras, particle
// systems, billboard sets, chains, trails, manual objects, static geometry)
// and GUI windows. Scripts are hostile input, and each of these lives in
// the renderer's heap, outside any Lua memory cap. The counts come from
// Ogre's and CEGUI's own registries, so what a scene load makes counts as
// much as what a script makes. The ceilings are process-wide (one graphics
// module per process), set from the [graphics] section of Main.ini.

#include <Core/ObjectCeiling.h>

#include <cstdint>
#include <string>

namespace Core
{
class ILog;
}

namespace Ogre
{
class SceneManager;
}

namespace Prismane
{

/// The graphics module's ceilings and the checks the creating operations run.
class CGraphicsCeilings
{
public:
    /// The default ceiling of nodes and of other scene objects: twenty times
    /// the largest scene the engine is tested with (10,000 objects).
    static constexpr std::uint64_t kDefaultSceneCeiling = 200000;
    /// The default ceiling of GUI windows: twenty times the largest GUI the
    /// engine is tested with (1,000 buttons on a sheet).
    static constexpr std::uint64_t kDefaultWindowCeiling = 20000;

    /// Scene nodes ("MaxSceneNodes").
    static Core::CObjectCeiling& Nodes();
    /// The scene's movable objects of every kind ("MaxSceneObjects").
    static Core::CObjectCeiling& SceneObjects();
    /// GUI windows ("MaxGuiWindows").
    static Core::CObjectCeiling& Windows();

    /// Takes the three ceilings from the module's settings; a value that is
    /// not a whole number in range keeps the default, with a warning in
    /// `log`, which also takes the refusals' lines from now on (may be null).
    static void Read(const Core::CIniPairs& values, Core::ILog* log);

    /// Throws E_NOT_ENOUGH_MEMORY from `function` when the scene holds as
    /// many nodes as its ceiling allows.
    static void AdmitNode(Ogre::SceneManager& scene, const std::string& function);
    /// The same for one more scene object, `live` being the scene objects
    /// there are (see CGraphicsAPIInterface::SceneObjectCount).
    static void AdmitSceneObject(std::size_t live, const std::string& function);
    /// The same for one more GUI window, `live` being the windows there are;
    /// the error names the GUI's own `source`, as its other errors do.
    static void AdmitWindow(std::size_t live, const std::string& function, const char* source);

    /// The nodes the scene holds.
    static std::size_t NodeCount(const Ogre::SceneManager& scene);
    /// The movable objects and cameras the scene manager holds.
    static std::size_t MovableObjectCount(Ogre::SceneManager& scene);
};

}

#endif
