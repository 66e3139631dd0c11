/*
 * Carries out the scene operations of the facade: callers add, find, attach, list and remove
 * nodes, cameras, lights, mesh instances and manual objects, and the work lands in the Ogre scene
 * manager. An operation gets its scene from Scene(), makes the Ogre call, and hands back an API
 * object through helpers such as LinkedNode and LinkedObject; OgreObjectOf leads the other way,
 * from API object to Ogre object. Most bodies run as a lambda inside Guarded with an error code
 * and the operation's name, while the Has queries hold the context themselves and answer with a
 * bool. Creation passes a ceiling check before the scene changes. Removal has an order too:
 * entities leave the animation manager before they are destroyed.
 */
#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/bridge/GraphicsCeilings.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/ManualObject.h"
#include "graphics/objects/SceneObjects.h"

#include "graphics/application/GraphicApplicationManager.h"

#include <Core/CoreException.h>

#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreParticleSystemManager.h>
#include <OGRE/OgreRenderSystem.h>
#include <OGRE/OgreRenderTarget.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreViewport.h>
#include <OGRE/Plugins/PCZSceneManager/OgrePCZSceneManager.h>

#include <set>

// The scene manager keeps the cameras, lights, nodes, mesh instances and
// manual objects by name; the facade keeps no list of its own and reaches
// each object's API object through the object's link, made on first use.

namespace TorvaneApi
{

namespace
{

// CameraAdd fetches the camera of this name instead of creating it, and CameraRemoveAll spares it.
const char* const kMainCameraName = "MainCamera";

/// Destroys a node other than the root, which the scene cannot lose.
void DestroyNode(Ogre::SceneManager& scene, Ogre::SceneNode* node, const char* operation)
{
    // Compares pointers, not names, so the check holds however the node was found: both NodeRemove
    // overloads end here.
    if (node == scene.getRootSceneNode())
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "The root node cannot be removed", operation, __LINE__);
    // Ogre takes the node off its parent and detaches its children and objects without destroying
    // them. The children stay in the scene as detached nodes, still found by name but no longer
    // listed by NodeGetAll, which walks down from the root.
    scene.destroySceneNode(node);
}

/// The cameras a viewport shows: the windows', the render textures' and the
/// texture shadows' own. A frame draws through each of them.
std::set<const Ogre::Camera*> ShownCameras()
{
    // A set, since one camera may fill several viewports: two viewports on the same camera leave
    // one entry.
    std::set<const Ogre::Camera*> shown;
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    Ogre::RenderSystem* renderer = root ? root->getRenderSystem() : nullptr;
    // With no Ogre root or no render system chosen yet there are no targets to ask. The empty set
    // then means that no camera is on show, and CameraRemoveAll spares the main camera by its name
    // alone.
    if (renderer == nullptr)
        return shown;
    Ogre::RenderSystem::RenderTargetIterator targets = renderer->getRenderTargetIterator();
    while (targets.hasMoreElements())
    {
        Ogre::RenderTarget* target = targets.getNext();
        // A viewport without a camera adds a null pointer, which does no harm: the set is only
        // asked about cameras taken from the scene's own list.
        for (unsigned short i = 0; i < target->getNumViewports(); ++i)
            shown.insert(target->getViewport(i)->getCamera());
    }
    return shown;
}

/// The API object of a node the API just made. The zone manager places
/// only nodes that have a home zone: under it (`zoned`) the node starts in
/// the default zone.
INode* NewNode(Ogre::SceneManager& scene, Ogre::SceneNode* node, bool zoned, const FacadeRef& facade)
{
    if (zoned)
    {
        // The cast is unchecked, so `zoned` may be true only when the scene really is a
        // PCZSceneManager. Both callers derive it from the manager's scene type, SMT_PCZ, just
        // before the call.
        auto& zones = static_cast<Ogre::PCZSceneManager&>(scene);
        zones.setNodeHomeZone(node, zones.getDefaultZone());
    }
    return Prismane::LinkedNode(node, facade);
}

/// The root's wrapper, then every node below it, each before its children.
void CollectNodes(Ogre::SceneNode* node, const FacadeRef& facade, std::vector<INode*>& list)
{
    // The walk is depth first. A root with children A and B, where A has a child A1, gives root,
    // A, A1, B. The recursion goes as deep as the node tree does.
    list.push_back(Prismane::LinkedNode(node, facade));
    for (Ogre::Node* child : node->getChildren())
        CollectNodes(static_cast<Ogre::SceneNode*>(child), facade, list);
}

}

// ---- ceilings ------------------------------------------------------------

std::size_t CGraphicsAPIInterface::SceneObjectCount()
{
    // The context is held across the whole sum, so the four counts describe one state of the
    // scene. AdmitSceneObject comes through here while its caller already holds the context, so
    // this hold has to nest.
    CHeldGraphicsContext held(this);
    Prismane::CGraphicApplicationManager& owner = Manager("SceneObjectCount");
    // Projectors, movable texts and dynamic renderables are counted by their own managers and
    // added to the scene's movable objects. With 100 movables, 2 projectors, 5 texts and 3
    // renderables the result is 110.
    return Prismane::CGraphicsCeilings::MovableObjectCount(Scene("SceneObjectCount")) +
           static_cast<std::size_t>(owner.GetProjectorManager().GetSize()) +
           static_cast<std::size_t>(owner.GetMovableTextManager().GetSize()) +
           static_cast<std::size_t>(owner.GetDynamicRenderableManager().GetSize());
}

// Nothing is returned, so a refusal can reach the creating operation only as an exception. The
// check has to come before the creation: the count does not yet include the new object, and a
// refused call then leaves nothing behind. `operation` is the creator's name, so the ceiling check
// is told of "LightAdd", say, and not of this helper. Nodes do not pass here; they have AdmitNode.
void CGraphicsAPIInterface::AdmitSceneObject(const char* operation)
{
    // The creating operation has found its scene already, and holds the
    // context: the count and the creation that follows see the same scene.
    Prismane::CGraphicsCeilings::AdmitSceneObject(SceneObjectCount(),
                                                  Core::ApiFunction(Prismane::kFacadeClass, operation));
}

// ---- nodes ---------------------------------------------------------------

INode* CGraphicsAPIInterface::NodeGet(std::string name)
{
    // The root's name is answered before the look-up by name, so it leads straight to the scene's
    // root node.
    return Guarded(Core::E_ITEM_NOT_FOUND, "NodeGet", [&]() -> INode* {
        Ogre::SceneManager& scene = Scene("NodeGet");
        if (name == Prismane::kSceneRootName)
            return Prismane::SceneRootNode(scene, facadeRef);
        // One look-up: a second one for the presence test doubles the cost
        // of the game's most frequent call.
        Ogre::SceneNode* node = scene.getSceneNode(name, false);
        // The `false` above makes Ogre return null for an unknown name instead of throwing, so the
        // miss has to be reported here. Elsewhere getSceneNode is called without it and throws by
        // itself.
        if (node == nullptr)
            Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "No scene node named '" + name + "'", "NodeGet",
                                       __LINE__);
        return Prismane::LinkedNode(node, facadeRef);
    });
}

INode* CGraphicsAPIInterface::NodeAdd(std::string name)
{
    // Adding the root's name is not an error: the existing root comes back, with no ceiling check
    // and no new node. Any other name must be unused, since Ogre throws on a duplicate.
    return Guarded(Core::E_ALREADY_EXISTS, "NodeAdd", [&]() -> INode* {
        Ogre::SceneManager& scene = Scene("NodeAdd");
        if (name == Prismane::kSceneRootName)
            return Prismane::SceneRootNode(scene, facadeRef);
        Prismane::CGraphicsCeilings::AdmitNode(scene, Core::ApiFunction(Prismane::kFacadeClass, "NodeAdd"));
        const bool zoned = Manager("NodeAdd").GetSceneManagerType() == Prismane::SMT_PCZ;
        // createSceneNode gives the node no parent. Until it is attached below the root it is not
        // drawn, and neither NodeGetAll nor NodeRemoveAll reaches it; NodeGet finds it by name all
        // the same.
        return NewNode(scene, scene.createSceneNode(name), zoned, facadeRef);
    });
}

INode* CGraphicsAPIInterface::NodeAddAsChild(std::string name, std::string parentName)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "NodeAddAsChild", [&]() -> INode* {
        Ogre::SceneManager& scene = Scene("NodeAddAsChild");
        // The parent and the ceiling are both settled before the child is created, so a throw from
        // either leaves the scene as it was.
        Ogre::SceneNode* parent = Prismane::AttachTarget(scene, parentName);
        Prismane::CGraphicsCeilings::AdmitNode(scene, Core::ApiFunction(Prismane::kFacadeClass, "NodeAddAsChild"));
        const bool zoned = Manager("NodeAddAsChild").GetSceneManagerType() == Prismane::SMT_PCZ;
        return NewNode(scene, parent->createChildSceneNode(name), zoned, facadeRef);
    });
}

void CGraphicsAPIInterface::NodeRemove(INode* node)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "NodeRemove",
            [&] { DestroyNode(Scene("NodeRemove"), Prismane::OgreObjectOf<CNode>(node, "NodeRemove"), "NodeRemove"); });
}

void CGraphicsAPIInterface::NodeRemove(std::string name)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "NodeRemove", [&] {
        Ogre::SceneManager& scene = Scene("NodeRemove");
        // getSceneNode throws on an unknown name, so DestroyNode never gets a null node from here.
        DestroyNode(scene, scene.getSceneNode(name), "NodeRemove");
    });
}

// Destroys the whole tree below the root, grandchildren included, while the root itself stays.
// Cameras, lights and other objects attached to those nodes are detached, not destroyed, and can
// be attached again.
void CGraphicsAPIInterface::NodeRemoveAll()
{
    // Only what hangs from the root: detached nodes include the renderer's
    // own (the sky's), which it cannot lose.
    Guarded(Core::E_INVALID_OPERATION, "NodeRemoveAll",
            [&] { Scene("NodeRemoveAll").getRootSceneNode()->removeAndDestroyAllChildren(); });
}

std::vector<INode*> CGraphicsAPIInterface::NodeGetAll()
{
    // The root is the first element, so the list is never empty. Listing also gives an API object
    // to nodes that had none, as LinkedNode is called for each one.
    return Guarded(Core::E_ITEM_NOT_FOUND, "NodeGetAll", [&] {
        std::vector<INode*> list;
        CollectNodes(Scene("NodeGetAll").getRootSceneNode(), facadeRef, list);
        return list;
    });
}

bool CGraphicsAPIInterface::HasNode(std::string name)
{
    // An absent name is an ordinary answer here, not an error, so there is no Guarded call and no
    // error code. The hold lasts until the return, covering both finding the scene and asking it.
    CHeldGraphicsContext held(this);
    return Scene("HasNode").hasSceneNode(name);
}

// ---- cameras ---------------------------------------------------------------

ICamera* CGraphicsAPIInterface::CameraAdd(std::string name)
{
    return Guarded(Core::E_ALREADY_EXISTS, "CameraAdd", [&]() -> ICamera* {
        AdmitSceneObject("CameraAdd");
        Ogre::SceneManager& scene = Scene("CameraAdd");
        // The main camera is expected to exist already, and getCamera throws if it does not. For
        // other names createCamera throws when the name is taken.
        Ogre::Camera* camera = name == kMainCameraName ? scene.getCamera(name) : scene.createCamera(name);
        // Always a new API object, even for the main camera: an earlier one
        // stays valid for whoever holds it until the camera goes.
        CCamera* api = new CCamera(camera, facadeRef);
        // The link moves to the newest API object, which is the one later look-ups such as
        // CameraGet reach.
        Prismane::SetApiLink(Prismane::LinkBindingsOf(camera), api);
        return api;
    });
}

void CGraphicsAPIInterface::CameraRemove(ICamera* camera)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "CameraRemove",
            [&] { Scene("CameraRemove").destroyCamera(Prismane::OgreObjectOf<CCamera>(camera, "CameraRemove")); });
}

void CGraphicsAPIInterface::CameraRemove(std::string name)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "CameraRemove", [&] {
        Ogre::SceneManager& scene = Scene("CameraRemove");
        // Ogre ignores an unknown name here; the API reports it.
        scene.destroyCamera(scene.getCamera(name));
    });
}

void CGraphicsAPIInterface::CameraRemoveAll()
{
    Guarded(Core::E_INVALID_OPERATION, "CameraRemoveAll", [&] {
        Ogre::SceneManager& scene = Scene("CameraRemoveAll");
        // The next frame draws through the main camera and every camera a
        // viewport shows (the texture shadows' too): those stay.
        const std::set<const Ogre::Camera*> shown = ShownCameras();
        // Destroying a camera erases it from the collection the loop walks, which would break the
        // iteration, so the choice is made first and the destruction follows. With MainCamera, a
        // camera shown by a render texture and a spare one, only the spare one lands in the list.
        std::vector<Ogre::Camera*> doomed;
        for (const auto& entry : scene.getCameras())
            if (entry.first != kMainCameraName && shown.count(entry.second) == 0)
                doomed.push_back(entry.second);
        for (Ogre::Camera* camera : doomed)
            scene.destroyCamera(camera);
    });
}

ICamera* CGraphicsAPIInterface::CameraGet(std::string name)
{
    // getCamera throws on an unknown name, so the link helper is not reached with a missing
    // camera.
    return Guarded(Core::E_ITEM_NOT_FOUND, "CameraGet",
                   [&] { return Prismane::LinkedObject<CCamera>(Scene("CameraGet").getCamera(name), facadeRef); });
}

void CGraphicsAPIInterface::CameraAttachToNode(std::string cameraName, std::string nodeName)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "CameraAttachToNode", [&] {
        Ogre::SceneManager& scene = Scene("CameraAttachToNode");
        // Both look-ups throw on an unknown name before anything is attached. Ogre also refuses an
        // object that already hangs from a node, so a camera has to be detached before it can move
        // to another one; the same goes for the other attach operations.
        scene.getSceneNode(nodeName)->attachObject(scene.getCamera(cameraName));
    });
}

void CGraphicsAPIInterface::CameraAttachToNode(ICamera* camera, std::string nodeName)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "CameraAttachToNode", [&] {
        // The node name goes through AttachTarget, the same helper that resolves the parent in
        // NodeAddAsChild.
        Prismane::AttachTarget(Scene("CameraAttachToNode"), nodeName)
            ->attachObject(Prismane::OgreObjectOf<CCamera>(camera, "CameraAttachToNode"));
    });
}

std::vector<ICamera*> CGraphicsAPIInterface::CameraGetAll()
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "CameraGetAll", [&] {
        // Takes in the cameras CameraRemoveAll would spare as well: the main one and those shown
        // by viewports.
        std::vector<ICamera*> list;
        for (const auto& entry : Scene("CameraGetAll").getCameras())
            list.push_back(Prismane::LinkedObject<CCamera>(entry.second, facadeRef));
        return list;
    });
}

bool CGraphicsAPIInterface::HasCamera(std::string name)
{
    CHeldGraphicsContext held(this);
    return Scene("HasCamera").hasCamera(name);
}

// ---- lights ----------------------------------------------------------------

ILight* CGraphicsAPIInterface::LightAdd(std::string name)
{
    return Guarded(Core::E_ALREADY_EXISTS, "LightAdd", [&] {
        AdmitSceneObject("LightAdd");
        // The values set below are range, constant, linear and quadratic. The light is divided by
        // 1 + 0*d + 0*d*d, which is 1 at every distance d: a surface 5 units away gets the same
        // attenuation as one 1 unit away, and the light ends at 10 without fading.
        Ogre::Light* light = Scene("LightAdd").createLight(name);
        // A new light reaches range 10 at full strength; lights found later
        // keep what the scene gave them.
        light->setAttenuation(10, 1, 0, 0);
        return Prismane::LinkedObject<CLight>(light, facadeRef);
    });
}

void CGraphicsAPIInterface::LightRemove(ILight* light)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "LightRemove",
            [&] { Scene("LightRemove").destroyLight(Prismane::OgreObjectOf<CLight>(light, "LightRemove")); });
}

void CGraphicsAPIInterface::LightRemove(std::string name)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "LightRemove", [&] {
        Ogre::SceneManager& scene = Scene("LightRemove");
        // Ogre ignores an unknown name here; the API reports it.
        scene.destroyLight(scene.getLight(name));
    });
}

void CGraphicsAPIInterface::LightRemoveAll()
{
    // Unlike the cameras, no light is spared.
    Guarded(Core::E_INVALID_OPERATION, "LightRemoveAll", [&] { Scene("LightRemoveAll").destroyAllLights(); });
}

ILight* CGraphicsAPIInterface::LightGet(std::string name)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "LightGet",
                   [&] { return Prismane::LinkedObject<CLight>(Scene("LightGet").getLight(name), facadeRef); });
}

void CGraphicsAPIInterface::LightAttachToNode(std::string lightName, std::string nodeName)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "LightAttachToNode", [&] {
        Ogre::SceneManager& scene = Scene("LightAttachToNode");
        scene.getSceneNode(nodeName)->attachObject(scene.getLight(lightName));
    });
}

void CGraphicsAPIInterface::LightAttachToNode(ILight* light, std::string nodeName)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "LightAttachToNode", [&] {
        Prismane::AttachTarget(Scene("LightAttachToNode"), nodeName)
            ->attachObject(Prismane::OgreObjectOf<CLight>(light, "LightAttachToNode"));
    });
}

std::vector<ILight*> CGraphicsAPIInterface::LightGetAll()
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "LightGetAll", [&] {
        // Ogre keeps lights, entities and manual objects in collections keyed by factory type
        // name, so the listings of these three families share LinkedAll. Cameras have a list of
        // their own, which CameraGetAll walks directly.
        return Prismane::LinkedAll<CLight, ILight, Ogre::Light>(Scene("LightGetAll"),
                                                                Ogre::LightFactory::FACTORY_TYPE_NAME, facadeRef);
    });
}

bool CGraphicsAPIInterface::HasLight(std::string name)
{
    CHeldGraphicsContext held(this);
    return Scene("HasLight").hasLight(name);
}

// ---- mesh instances --------------------------------------------------------

IMeshInstance* CGraphicsAPIInterface::MeshInstanceAdd(std::string name, std::string meshName)
{
    return Guarded(Core::E_ALREADY_EXISTS, "MeshInstanceAdd", [&] {
        AdmitSceneObject("MeshInstanceAdd");
        // The instance name must be unused in the scene, while many instances may share one mesh
        // name. Ogre loads the mesh if it is not loaded yet, so this call can also fail on a
        // missing or unreadable mesh.
        return Prismane::LinkedObject<CMeshInstance>(Scene("MeshInstanceAdd").createEntity(name, meshName),
                                                     facadeRef);
    });
}

void CGraphicsAPIInterface::MeshInstanceRemove(IMeshInstance* meshInstance)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "MeshInstanceRemove", [&] {
        Ogre::Entity* entity = Prismane::OgreObjectOf<CMeshInstance>(meshInstance, "MeshInstanceRemove");
        // Out of the animation manager first: its frame asks its entities whether they are visible.
        Manager("MeshInstanceRemove").GetAnimationManager().ForgetEntity(entity);
        // Destruction comes last because ForgetEntity is handed the pointer and needs the entity
        // still alive.
        Scene("MeshInstanceRemove").destroyEntity(entity);
    });
}

void CGraphicsAPIInterface::MeshInstanceRemove(std::string name)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "MeshInstanceRemove", [&] {
        Ogre::SceneManager& scene = Scene("MeshInstanceRemove");
        // Ogre ignores an unknown name here; the API reports it.
        Ogre::Entity* entity = scene.getEntity(name);
        // Same order as in the overload above. The entity was looked up once and the pointer
        // serves both steps, so an unknown name throws before the animation manager is touched.
        Manager("MeshInstanceRemove").GetAnimationManager().ForgetEntity(entity);
        scene.destroyEntity(entity);
    });
}

void CGraphicsAPIInterface::MeshInstanceRemoveAll()
{
    Guarded(Core::E_INVALID_OPERATION, "MeshInstanceRemoveAll", [&] {
        // Every animated entity is going: the manager lets go of them first.
        Manager("MeshInstanceRemoveAll").GetAnimationManager().UnregisterAllEntities();
        // Once this runs, entity pointers still registered for animation would dangle, so the two
        // calls must not be swapped.
        Scene("MeshInstanceRemoveAll").destroyAllEntities();
    });
}

IMeshInstance* CGraphicsAPIInterface::MeshInstanceGet(std::string name)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "MeshInstanceGet", [&] {
        return Prismane::LinkedObject<CMeshInstance>(Scene("MeshInstanceGet").getEntity(name), facadeRef);
    });
}

void CGraphicsAPIInterface::MeshInstanceAttachToNode(std::string meshInstanceName, std::string nodeName)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "MeshInstanceAttachToNode", [&] {
        Ogre::SceneManager& scene = Scene("MeshInstanceAttachToNode");
        scene.getSceneNode(nodeName)->attachObject(scene.getEntity(meshInstanceName));
    });
}

void CGraphicsAPIInterface::MeshInstanceAttachToNode(IMeshInstance* meshInstance, std::string nodeName)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "MeshInstanceAttachToNode", [&] {
        Prismane::AttachTarget(Scene("MeshInstanceAttachToNode"), nodeName)
            ->attachObject(Prismane::OgreObjectOf<CMeshInstance>(meshInstance, "MeshInstanceAttachToNode"));
    });
}

std::vector<IMeshInstance*> CGraphicsAPIInterface::MeshInstanceGetAll()
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "MeshInstanceGetAll", [&] {
        return Prismane::LinkedAll<CMeshInstance, IMeshInstance, Ogre::Entity>(
            Scene("MeshInstanceGetAll"), Ogre::EntityFactory::FACTORY_TYPE_NAME, facadeRef);
    });
}

bool CGraphicsAPIInterface::HasMeshInstance(std::string name)
{
    CHeldGraphicsContext held(this);
    return Scene("HasMeshInstance").hasEntity(name);
}

// ---- manual objects --------------------------------------------------------

IManualObject* CGraphicsAPIInterface::ManualObjectAdd(std::string name)
{
    return Guarded(Core::E_ALREADY_EXISTS, "ManualObjectAdd", [&] {
        AdmitSceneObject("ManualObjectAdd");
        // The object starts without geometry and shows nothing until sections are filled in. A
        // name already taken by another manual object makes Ogre throw.
        return Prismane::LinkedObject<CManualObject>(Scene("ManualObjectAdd").createManualObject(name), facadeRef);
    });
}

IManualObject* CGraphicsAPIInterface::ManualObjectGet(std::string name)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "ManualObjectGet", [&] {
        return Prismane::LinkedObject<CManualObject>(Scene("ManualObjectGet").getManualObject(name), facadeRef);
    });
}

void CGraphicsAPIInterface::ManualObjectRemove(IManualObject* manualObject)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "ManualObjectRemove", [&] {
        Scene("ManualObjectRemove")
            .destroyManualObject(Prismane::OgreObjectOf<CManualObject>(manualObject, "ManualObjectRemove"));
    });
}

void CGraphicsAPIInterface::ManualObjectRemove(std::string name)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "ManualObjectRemove", [&] {
        Ogre::SceneManager& scene = Scene("ManualObjectRemove");
        // Ogre ignores an unknown name here; the API reports it.
        scene.destroyManualObject(scene.getManualObject(name));
    });
}

void CGraphicsAPIInterface::ManualObjectRemoveAll()
{
    // Destroys the manual objects whether or not they are attached to a node; the nodes they hung
    // from remain.
    Guarded(Core::E_ITEM_NOT_FOUND, "ManualObjectRemoveAll",
            [&] { Scene("ManualObjectRemoveAll").destroyAllManualObjects(); });
}

std::vector<IManualObject*> CGraphicsAPIInterface::ManualObjectGetAll()
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "ManualObjectGetAll", [&] {
        // Objects that have no API object yet get one while the list is built, and a scene without
        // manual objects gives an empty list.
        return Prismane::LinkedAll<CManualObject, IManualObject, Ogre::ManualObject>(
            Scene("ManualObjectGetAll"), Ogre::ManualObjectFactory::FACTORY_TYPE_NAME, facadeRef);
    });
}

bool CGraphicsAPIInterface::HasManualObject(std::string name)
{
    CHeldGraphicsContext held(this);
    return Scene("HasManualObject").hasManualObject(name);
}

// ---- removals and listings of the other scene families ---------------------

}
