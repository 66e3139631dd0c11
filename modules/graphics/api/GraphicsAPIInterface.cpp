#include "GraphicsAPIInterface.h"

#include "OgreErrors.h"
#include "SceneObjects.h"

#include <GraphicApplicationManager.h>

#include <Core/CoreException.h>
#include <Core/os/CriticalSection.h>

#include <OGRE/OgreParticleSystemManager.h>
#include <OGRE/OgreSceneManager.h>

#include <thread>

namespace TorvaneApi
{

namespace
{

const char* const kRootName = "SceneRoot";


/// The Ogre object behind an API object of this module; code 5 for null or
/// an object of another kind.
template <class W, class I>
auto OgreObjectOf(I* api, const char* operation)
{
    W* wrapper = dynamic_cast<W*>(api);
    if (wrapper == nullptr)
        Prismane::ThrowFacadeError(5, "Not a scene object of the graphics module", operation, __LINE__);
    return wrapper->GetOgreObject();
}

template <class W, class I>
std::vector<I*> CollectAll(Ogre::SceneManager& scene, const Ogre::String& type, const FacadeRef& facade)
{
    std::vector<I*> list;
    for (const auto& entry : scene.getMovableObjects(type))
        list.push_back(static_cast<W*>(Prismane::LinkedMovable(entry.second, facade)));
    return list;
}

}

CGraphicsAPIInterface::CGraphicsAPIInterface(Prismane::CGraphicApplicationManager* manager,
                                             Core::Os::CCriticalSection* context)
    : manager(manager),
      context(context ? context : &ownContext),
      entering(0),
      facadeRef(std::make_shared<CFacadeCell>(this))
{
    SetName("GraphicModule");
}

CGraphicsAPIInterface::~CGraphicsAPIInterface()
{
    // API objects whose Ogre objects are still there stop naming this one.
    facadeRef->Clear();
}

void CGraphicsAPIInterface::Detach()
{
    Core::Os::CCriticalSection* old = context.load();
    {
        // Every other holder of the old section has left once this enters.
        Core::Os::CScopedLock lock(*old);
        manager = nullptr;
        context.store(&ownContext);
    }
    // A thread that read the old section before the switch may still be
    // about to enter it; the old section must outlive that.
    while (entering.load() != 0)
        std::this_thread::yield();
}

void CGraphicsAPIInterface::EnterContext()
{
    ++entering;
    for (;;)
    {
        Core::Os::CCriticalSection* held = context.load();
        held->Enter();
        // Detach switches while holding the old section: whoever gets in
        // after the switch holds a section nobody uses any more.
        if (held == context.load())
            break;
        held->Leave();
    }
    --entering;
}

void CGraphicsAPIInterface::LeaveContext()
{
    // Detach cannot switch while this thread is inside: it is the section
    // EnterContext entered.
    context.load()->Leave();
}

template <class Work>
auto CGraphicsAPIInterface::Guarded(const char* operation, Work work) -> decltype(work())
{
    CHeldGraphicsContext held(this);
    return Prismane::TranslateOgreErrors(5, std::string("TorvaneApi::CGraphicsAPIInterface::") + operation, work);
}

Prismane::CGraphicApplicationManager& CGraphicsAPIInterface::Manager(const char* operation) const
{
    if (manager == nullptr)
        Prismane::ThrowFacadeError(5, "The graphics are not set up", operation, __LINE__);
    return *manager;
}

Ogre::SceneManager& CGraphicsAPIInterface::Scene(const char* operation) const
{
    Ogre::SceneManager* scene = Manager(operation).GetSceneManager();
    if (scene == nullptr)
        Prismane::ThrowFacadeError(5, "The graphics are not set up", operation, __LINE__);
    return *scene;
}

INode* CGraphicsAPIInterface::NodeGet(std::string name)
{
    return Guarded("NodeGet", [&]() -> INode* {
        Ogre::SceneManager& scene = Scene("NodeGet");
        if (name == kRootName)
            return Prismane::SceneRootNode(scene, facadeRef);
        // One look-up: a second one for the presence test doubles the cost
        // of the game's most frequent call.
        Ogre::SceneNode* node = scene.getSceneNode(name, false);
        if (node == nullptr)
            Prismane::ThrowFacadeError(5, "No scene node named '" + name + "'", "NodeGet", __LINE__);
        return Prismane::LinkedNode(node, facadeRef);
    });
}

INode* CGraphicsAPIInterface::NodeAdd(std::string name)
{
    return Guarded("NodeAdd", [&]() -> INode* {
        Ogre::SceneManager& scene = Scene("NodeAdd");
        if (name == kRootName)
            return Prismane::SceneRootNode(scene, facadeRef);
        return Prismane::LinkedNode(scene.createSceneNode(name), facadeRef);
    });
}

void CGraphicsAPIInterface::CameraRemove(ICamera* camera)
{
    Guarded("CameraRemove",
            [&] { Scene("CameraRemove").destroyCamera(OgreObjectOf<CCamera>(camera, "CameraRemove")); });
}

void CGraphicsAPIInterface::LightRemove(ILight* light)
{
    Guarded("LightRemove",
            [&] { Scene("LightRemove").destroyLight(OgreObjectOf<CLight>(light, "LightRemove")); });
}

void CGraphicsAPIInterface::NodeRemove(INode* node)
{
    Guarded("NodeRemove", [&] {
        Ogre::SceneManager& scene = Scene("NodeRemove");
        Ogre::SceneNode* sceneNode = OgreObjectOf<CNode>(node, "NodeRemove");
        if (sceneNode == scene.getRootSceneNode())
            Prismane::ThrowFacadeError(5, "The root node cannot be removed", "NodeRemove", __LINE__);
        scene.destroySceneNode(sceneNode);
    });
}

void CGraphicsAPIInterface::BillboardSetRemove(IBillboardSet* billboardSet)
{
    Guarded("BillboardSetRemove", [&] {
        Scene("BillboardSetRemove")
            .destroyBillboardSet(OgreObjectOf<CBillboardSet>(billboardSet, "BillboardSetRemove"));
    });
}

void CGraphicsAPIInterface::BillboardChainRemove(IBillboardChain* billboardChain)
{
    Guarded("BillboardChainRemove", [&] {
        Scene("BillboardChainRemove")
            .destroyBillboardChain(OgreObjectOf<CBillboardChain>(billboardChain, "BillboardChainRemove"));
    });
}

void CGraphicsAPIInterface::RibbonTrailRemove(IRibbonTrail* ribbonTrail)
{
    Guarded("RibbonTrailRemove", [&] {
        Scene("RibbonTrailRemove").destroyRibbonTrail(OgreObjectOf<CRibbonTrail>(ribbonTrail, "RibbonTrailRemove"));
    });
}

void CGraphicsAPIInterface::MeshInstanceRemove(IMeshInstance* meshInstance)
{
    Guarded("MeshInstanceRemove", [&] {
        Scene("MeshInstanceRemove").destroyEntity(OgreObjectOf<CMeshInstance>(meshInstance, "MeshInstanceRemove"));
    });
}

void CGraphicsAPIInterface::ParticleSystemRemove(IParticleSystem* particleSystem)
{
    Guarded("ParticleSystemRemove", [&] {
        Scene("ParticleSystemRemove")
            .destroyParticleSystem(OgreObjectOf<CParticleSystem>(particleSystem, "ParticleSystemRemove"));
    });
}

std::vector<IParticleSystem*> CGraphicsAPIInterface::ParticleSystemGetAll()
{
    return Guarded("ParticleSystemGetAll", [&] {
        return CollectAll<CParticleSystem, IParticleSystem>(Scene("ParticleSystemGetAll"),
                                                            Ogre::ParticleSystemFactory::FACTORY_TYPE_NAME, facadeRef);
    });
}

std::vector<IMeshInstance*> CGraphicsAPIInterface::MeshInstanceGetAll()
{
    return Guarded("MeshInstanceGetAll", [&] {
        return CollectAll<CMeshInstance, IMeshInstance>(Scene("MeshInstanceGetAll"),
                                                        Ogre::EntityFactory::FACTORY_TYPE_NAME, facadeRef);
    });
}

// The frame callbacks change only inside the context: the frame that walks
// them holds it, so a removal from another thread waits for that frame to
// end, and one from inside a callback is safe in the walk itself.
void CGraphicsAPIInterface::FrameCallbackAdd(int id, Core::ICallback* callback)
{
    CHeldGraphicsContext held(this);
    Manager("FrameCallbackAdd").GetListenersManager().AddNewCallback(id, callback);
}

void CGraphicsAPIInterface::FrameCallbackRemove(int id)
{
    CHeldGraphicsContext held(this);
    Manager("FrameCallbackRemove").GetListenersManager().RemoveCallback(id);
}

}
