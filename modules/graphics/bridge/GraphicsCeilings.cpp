#include "graphics/bridge/GraphicsCeilings.h"

#include <Core/ApiError.h>
#include <Core/Log.h>

#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>

#include <atomic>

namespace Prismane
{

namespace
{

/// Where refusals and bad settings are written; set by Read.
std::atomic<Core::ILog*> ceilingLog{nullptr};

/// Reads Ogre's list of every node of a scene, which it keeps for its own
/// memory management but offers no count of. A member pointer named through
/// a derived class is the standard way to reach a protected member of an
/// object of the base class.
struct CSceneNodeList : Ogre::SceneManager
{
    static std::size_t Count(const Ogre::SceneManager& scene)
    {
        const SceneNodeList Ogre::SceneManager::*list = &CSceneNodeList::mSceneNodes;
        return (scene.*list).size();
    }
};

void Enforce(Core::CObjectCeiling& ceiling, std::size_t live, const std::string& function,
             const char* source = Core::kGraphicsApiSource)
{
    ceiling.Enforce(
        live,
        [&](const std::string& text) {
            if (Core::ILog* log = ceilingLog.load())
                log->Write(function + " refused: " + text + "\n", Core::LMT_ERROR);
        },
        [&](const std::string& text) {
            Core::ThrowApiError(Core::E_NOT_ENOUGH_MEMORY, text, function, source, __LINE__);
        });
}

}

Core::CObjectCeiling& CGraphicsCeilings::Nodes()
{
    static Core::CObjectCeiling ceiling("scene nodes", "graphics", "MaxSceneNodes", kDefaultSceneCeiling);
    return ceiling;
}

Core::CObjectCeiling& CGraphicsCeilings::SceneObjects()
{
    static Core::CObjectCeiling ceiling("scene objects", "graphics", "MaxSceneObjects", kDefaultSceneCeiling);
    return ceiling;
}

Core::CObjectCeiling& CGraphicsCeilings::Windows()
{
    static Core::CObjectCeiling ceiling("GUI windows", "graphics", "MaxGuiWindows", kDefaultWindowCeiling);
    return ceiling;
}

void CGraphicsCeilings::Read(const Core::CIniPairs& values, Core::ILog* log)
{
    ceilingLog = log;
    for (Core::CObjectCeiling* ceiling : {&Nodes(), &SceneObjects(), &Windows()})
    {
        std::string warning;
        if (!ceiling->Read(values, warning) && log != nullptr)
            log->Write(warning + "\n", Core::LMT_WARNING);
    }
}

void CGraphicsCeilings::AdmitNode(Ogre::SceneManager& scene, const std::string& function)
{
    Enforce(Nodes(), NodeCount(scene), function);
}

void CGraphicsCeilings::AdmitSceneObject(std::size_t live, const std::string& function)
{
    Enforce(SceneObjects(), live, function);
}

void CGraphicsCeilings::AdmitWindow(std::size_t live, const std::string& function, const char* source)
{
    Enforce(Windows(), live, function, source);
}

std::size_t CGraphicsCeilings::NodeCount(const Ogre::SceneManager& scene) { return CSceneNodeList::Count(scene); }

std::size_t CGraphicsCeilings::MovableObjectCount(Ogre::SceneManager& scene)
{
    // One map per registered kind: a dozen sizes, no walk over the objects.
    // Cameras are kept apart from the movable objects' maps.
    std::size_t count = scene.getCameras().size();
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    if (root == nullptr)
        return 0;
    for (const auto& factory : root->getMovableObjectFactories())
        count += scene.getMovableObjects(factory.first).size();
    return count;
}

}
