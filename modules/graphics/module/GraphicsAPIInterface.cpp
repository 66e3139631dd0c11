/*
 * Carries out scene lookups, node creation, object removal and enumeration for other modules on
 * top of Ogre's scene manager. Scene operations go through Guarded, which holds the current
 * critical section for the whole call and rethrows Ogre's exceptions as code 5. Inside it, Scene
 * fetches the scene manager anew for each call, so once Detach has cleared the manager these
 * operations throw. API objects passed in are cast back to reach their Ogre objects; those handed
 * out are the ones linked to Ogre's nodes and movables.
 */
#include "GraphicsAPIInterface.h"

#include "SceneObjects.h"

#include <GraphicApplicationManager.h>

#include <Core/CoreException.h>
#include <Core/os/CriticalSection.h>

#include <OGRE/OgreParticleSystemManager.h>
#include <OGRE/OgreSceneManager.h>

namespace TorvaneApi
{

namespace
{

// NodeGet and NodeAdd compare against this name before asking Ogre, and answer it with the scene's
// root node.
const char* const kRootName = "SceneRoot";

std::string FunctionName(const char* operation)
{
    return std::string("TorvaneApi::CGraphicsAPIInterface::") + operation;
}

[[noreturn]] void Fail(const std::string& message, const char* operation)
{
    // The file and line recorded are those of this helper, so the operation name is what tells one
    // failing call from another.
    throw Core::CCoreException(5, message, FunctionName(operation), __FILE__, __LINE__);
}

/// Runs `work` under the render critical section, turning Ogre's failures
/// into the API's code 5.
template <class Work>
auto Guarded(Core::Os::CCriticalSection* context, const char* operation, Work work) -> decltype(work())
{
    // Declared outside the try block, so the section stays held while an Ogre failure is
    // translated and is released on return and on throw alike.
    Core::Os::CScopedLock lock(*context);
    try
    {
        return work();
    }
    catch (const Ogre::Exception& e)
    {
        // Only Ogre's exceptions are translated; one that Fail raises inside the work passes
        // through with its own message.
        Fail(e.getDescription(), operation);
    }
}

/// The Ogre object behind an API object of this module; code 5 for null or
/// an object of another kind.
template <class W, class I>
auto OgreObjectOf(I* api, const char* operation)
{
    // A null pointer casts to null as well, so one test covers both cases.
    W* wrapper = dynamic_cast<W*>(api);
    if (wrapper == nullptr)
        Fail("Not a scene object of the graphics module", operation);
    return wrapper->GetOgreObject();
}

// The static_cast is unchecked, so the type name must be the one whose movables are linked to W
// objects. Entries are appended; what the list already holds stays.
template <class W, class I>
void CollectAll(Ogre::SceneManager& scene, const Ogre::String& type, std::vector<I*>& list)
{
    for (const auto& entry : scene.getMovableObjects(type))
        list.push_back(static_cast<W*>(Prismane::LinkedMovable(entry.second)));
}

}

CGraphicsAPIInterface::CGraphicsAPIInterface(Prismane::CGraphicApplicationManager* manager,
                                             Core::Os::CCriticalSection* context)
    : manager(manager), context(context)
{
    SetName("GraphicModule");
}

void CGraphicsAPIInterface::Detach()
{
    {
        // Waits for a Guarded call in progress, which therefore keeps its manager to the end.
        Core::Os::CScopedLock lock(*context);
        manager = nullptr;
    }
    context = &ownContext;
}

void CGraphicsAPIInterface::EnterContext()
{
    context->Enter();
}

void CGraphicsAPIInterface::LeaveContext()
{
    context->Leave();
}

Ogre::SceneManager& CGraphicsAPIInterface::Scene(const char* operation) const
{
    // Covers both a detached object and a manager that has no scene manager yet.
    Ogre::SceneManager* scene = manager ? manager->GetSceneManager() : nullptr;
    if (scene == nullptr)
        Fail("The graphics are not set up", operation);
    return *scene;
}

INode* CGraphicsAPIInterface::NodeGet(const std::string& name)
{
    return Guarded(context, "NodeGet", [&]() -> INode* {
        Ogre::SceneManager& scene = Scene("NodeGet");
        if (name == kRootName)
            return Prismane::LinkedNode(scene.getRootSceneNode());
        // Checked first so that the error names the node; getSceneNode would throw Ogre's own
        // exception instead.
        if (!scene.hasSceneNode(name))
            Fail("No scene node named '" + name + "'", "NodeGet");
        return Prismane::LinkedNode(scene.getSceneNode(name));
    });
}

INode* CGraphicsAPIInterface::NodeAdd(const std::string& name)
{
    return Guarded(context, "NodeAdd", [&]() -> INode* {
        Ogre::SceneManager& scene = Scene("NodeAdd");
        if (name == kRootName)
            return Prismane::LinkedNode(scene.getRootSceneNode());
        // Ogre throws for a name already in use, which reaches the caller as code 5.
        return Prismane::LinkedNode(scene.createSceneNode(name));
    });
}

void CGraphicsAPIInterface::CameraRemove(ICamera* camera)
{
    // Unwrapping and destroying share one hold of the section. The other Remove methods follow
    // this pattern.
    Guarded(context, "CameraRemove",
            [&] { Scene("CameraRemove").destroyCamera(OgreObjectOf<CCamera>(camera, "CameraRemove")); });
}

void CGraphicsAPIInterface::LightRemove(ILight* light)
{
    Guarded(context, "LightRemove",
            [&] { Scene("LightRemove").destroyLight(OgreObjectOf<CLight>(light, "LightRemove")); });
}

void CGraphicsAPIInterface::NodeRemove(INode* node)
{
    Guarded(context, "NodeRemove", [&] {
        Ogre::SceneManager& scene = Scene("NodeRemove");
        Ogre::SceneNode* sceneNode = OgreObjectOf<CNode>(node, "NodeRemove");
        // NodeGet hands out the root like any other node, so it can arrive here.
        if (sceneNode == scene.getRootSceneNode())
            Fail("The root node cannot be removed", "NodeRemove");
        // Ogre detaches child nodes and attached objects instead of destroying them, so they
        // remain in the scene manager without this parent.
        scene.destroySceneNode(sceneNode);
    });
}

void CGraphicsAPIInterface::BillboardSetRemove(IBillboardSet* billboardSet)
{
    Guarded(context, "BillboardSetRemove", [&] {
        Scene("BillboardSetRemove")
            .destroyBillboardSet(OgreObjectOf<CBillboardSet>(billboardSet, "BillboardSetRemove"));
    });
}

void CGraphicsAPIInterface::BillboardChainRemove(IBillboardChain* billboardChain)
{
    Guarded(context, "BillboardChainRemove", [&] {
        Scene("BillboardChainRemove")
            .destroyBillboardChain(OgreObjectOf<CBillboardChain>(billboardChain, "BillboardChainRemove"));
    });
}

void CGraphicsAPIInterface::RibbonTrailRemove(IRibbonTrail* ribbonTrail)
{
    Guarded(context, "RibbonTrailRemove", [&] {
        Scene("RibbonTrailRemove").destroyRibbonTrail(OgreObjectOf<CRibbonTrail>(ribbonTrail, "RibbonTrailRemove"));
    });
}

void CGraphicsAPIInterface::MeshInstanceRemove(IMeshInstance* meshInstance)
{
    Guarded(context, "MeshInstanceRemove", [&] {
        Scene("MeshInstanceRemove").destroyEntity(OgreObjectOf<CMeshInstance>(meshInstance, "MeshInstanceRemove"));
    });
}

void CGraphicsAPIInterface::ParticleSystemRemove(IParticleSystem* particleSystem)
{
    Guarded(context, "ParticleSystemRemove", [&] {
        Scene("ParticleSystemRemove")
            .destroyParticleSystem(OgreObjectOf<CParticleSystem>(particleSystem, "ParticleSystemRemove"));
    });
}

// The section is released on return, so a caller that must keep other threads from removing the
// listed objects has to hold the context around both the call and the use.
void CGraphicsAPIInterface::ParticleSystemGetAll(std::vector<IParticleSystem*>& list)
{
    Guarded(context, "ParticleSystemGetAll", [&] {
        CollectAll<CParticleSystem>(Scene("ParticleSystemGetAll"), Ogre::ParticleSystemFactory::FACTORY_TYPE_NAME,
                                    list);
    });
}

void CGraphicsAPIInterface::MeshInstanceGetAll(std::vector<IMeshInstance*>& list)
{
    Guarded(context, "MeshInstanceGetAll", [&] {
        // Mesh instances are Ogre entities, hence the entity factory's type name.
        CollectAll<CMeshInstance>(Scene("MeshInstanceGetAll"), Ogre::EntityFactory::FACTORY_TYPE_NAME, list);
    });
}

void CGraphicsAPIInterface::AddCallback(int id, Core::ICallback* callback)
{
    if (manager == nullptr)
        Fail("The graphics are not set up", "AddCallback");
    Core::Os::CScopedLock lock(*context);
    manager->GetListenersManager().AddCallback(id, callback);
}

}
