/*
 * Gives callers billboard sets, billboard chains and ribbon trails by name, with nearly the same
 * group of calls for each of the three kinds. Creation, removal, lookup, attaching and listing run
 * as a lambda inside Guarded, which receives the operation's name and an error code; the three
 * existence tests hold the graphics context themselves and answer a plain bool. The Ogre object
 * lives in the scene manager, and its API object is reached through the link on that Ogre object,
 * so this code keeps no table of its own. What Add links is what a later Get finds.
 */
#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/bridge/GraphicsCeilings.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/SceneObjects.h"

#include <OGRE/OgreSceneManager.h>

#include <string>
#include <typeinfo>
#include <vector>

// The scene manager keeps the billboard sets, billboard chains and ribbon
// trails by name. Get hands out only the API object an object's link already
// holds (null when it has none); Add and GetAll make them.

namespace TorvaneApi
{

namespace
{

/// The billboards a new set starts with room for.
const unsigned int kBillboardPoolSize = 20;

/// The API object of class W the object's link holds, or null (none made).
template <class W, class O>
W* LinkOnly(O* object)
{
    // The predicate picks a link by its dynamic type, so an API object of another class on the
    // same Ogre object is passed over. The second cast only turns the base pointer into a W; a
    // null result stays null through it.
    Core::IBaseApiInterface* linked = Prismane::FindApiLink(
        Prismane::LinkBindingsOf(object), [](Core::IBaseApiInterface* api) { return dynamic_cast<W*>(api) != nullptr; });
    return dynamic_cast<W*>(linked);
}

}

// ---- billboard sets ----------------------------------------------------------

IBillboardSet* CGraphicsAPIInterface::BillboardSetAdd(std::string name)
{
    // Admission comes before creation, so when it throws no set is left behind in the scene
    // without an API object.
    return Guarded(Core::E_INVALID_OPERATION, "BillboardSetAdd", [&] {
        AdmitSceneObject("BillboardSetAdd");
        // Ogre throws when a set of this name already exists. The pool size is a starting size
        // rather than a cap: Ogre enlarges the pool on demand while the set's auto-extend is on.
        Ogre::BillboardSet* set = Scene("BillboardSetAdd").createBillboardSet(name, kBillboardPoolSize);
        return Prismane::LinkedObject<CBillboardSet>(set, facadeRef);
    });
}

void CGraphicsAPIInterface::BillboardSetRemove(IBillboardSet* billboardSet)
{
    // The two overloads hand Guarded different codes: E_INVALID_OPERATION when an object is
    // passed, E_ITEM_NOT_FOUND when a name is.
    Guarded(Core::E_INVALID_OPERATION, "BillboardSetRemove", [&] {
        Scene("BillboardSetRemove")
            .destroyBillboardSet(Prismane::OgreObjectOf<CBillboardSet>(billboardSet, "BillboardSetRemove"));
    });
}

void CGraphicsAPIInterface::BillboardSetRemove(std::string name)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "BillboardSetRemove", [&] {
        Ogre::SceneManager& scene = Scene("BillboardSetRemove");
        // Ogre ignores an unknown name here; the API reports it.
        scene.destroyBillboardSet(scene.getBillboardSet(name));
    });
}

void CGraphicsAPIInterface::BillboardSetRemoveAll()
{
    // Clears the sets from the scene manager itself, so sets that never had an API object go too.
    Guarded(Core::E_ITEM_NOT_FOUND, "BillboardSetRemoveAll",
            [&] { Scene("BillboardSetRemoveAll").destroyAllBillboardSets(); });
}

// An unknown name is an error, because Ogre's getter throws. Null means something else: the set
// exists but no API object has been made for it yet.
IBillboardSet* CGraphicsAPIInterface::BillboardSetGet(std::string name)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "BillboardSetGet",
                   [&] { return LinkOnly<CBillboardSet>(Scene("BillboardSetGet").getBillboardSet(name)); });
}

void CGraphicsAPIInterface::BillboardSetAttachToNode(std::string billboardSetName, std::string nodeName)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "BillboardSetAttachToNode", [&] {
        Ogre::SceneManager& scene = Scene("BillboardSetAttachToNode");
        // Ogre lets a movable object hang on one node at a time: attachObject throws if the set is
        // already attached, so it has to be detached before it can move to another node.
        scene.getSceneNode(nodeName)->attachObject(scene.getBillboardSet(billboardSetName));
    });
}

void CGraphicsAPIInterface::BillboardSetAttachToNode(IBillboardSet* billboardSet, std::string nodeName)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "BillboardSetAttachToNode", [&] {
        // This overload resolves the node through AttachTarget, while the one taking two names
        // asks the scene manager directly; a change to one lookup does not reach the other.
        Prismane::AttachTarget(Scene("BillboardSetAttachToNode"), nodeName)
            ->attachObject(Prismane::OgreObjectOf<CBillboardSet>(billboardSet, "BillboardSetAttachToNode"));
    });
}

std::vector<IBillboardSet*> CGraphicsAPIInterface::BillboardSetGetAll()
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "BillboardSetGetAll", [&] {
        // Ogre files movable objects by factory type name, which is what selects the sets here.
        // With three sets of which one has an API object, the list has three entries and two of
        // them are made by this call.
        return Prismane::LinkedAll<CBillboardSet, IBillboardSet, Ogre::BillboardSet>(
            Scene("BillboardSetGetAll"), Ogre::BillboardSetFactory::FACTORY_TYPE_NAME, facadeRef);
    });
}

bool CGraphicsAPIInterface::HasBillboardSet(std::string name)
{
    // A missing name is a normal answer here, so Ogre's has-test is used instead of the getter,
    // which would throw.
    CHeldGraphicsContext held(this);
    return Scene("HasBillboardSet").hasBillboardSet(name);
}

// ---- billboard chains --------------------------------------------------------

IBillboardChain* CGraphicsAPIInterface::BillboardChainAdd(std::string name)
{
    return Guarded(Core::E_INVALID_OPERATION, "BillboardChainAdd", [&] {
        AdmitSceneObject("BillboardChainAdd");
        return Prismane::LinkedObject<CBillboardChain>(Scene("BillboardChainAdd").createBillboardChain(name),
                                                       facadeRef);
    });
}

void CGraphicsAPIInterface::BillboardChainRemove(IBillboardChain* billboardChain)
{
    Guarded(Core::E_INVALID_OPERATION, "BillboardChainRemove", [&] {
        Scene("BillboardChainRemove")
            .destroyBillboardChain(Prismane::OgreObjectOf<CBillboardChain>(billboardChain, "BillboardChainRemove"));
    });
}

void CGraphicsAPIInterface::BillboardChainRemove(std::string name)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "BillboardChainRemove", [&] {
        Ogre::SceneManager& scene = Scene("BillboardChainRemove");
        // The lookup comes first for the same reason as with sets: the getter throws on an unknown
        // name.
        scene.destroyBillboardChain(scene.getBillboardChain(name));
    });
}

void CGraphicsAPIInterface::BillboardChainRemoveAll()
{
    Guarded(Core::E_ITEM_NOT_FOUND, "BillboardChainRemoveAll",
            [&] { Scene("BillboardChainRemoveAll").destroyAllBillboardChains(); });
}

IBillboardChain* CGraphicsAPIInterface::BillboardChainGet(std::string name)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "BillboardChainGet",
                   [&] { return LinkOnly<CBillboardChain>(Scene("BillboardChainGet").getBillboardChain(name)); });
}

void CGraphicsAPIInterface::BillboardChainAttachToNode(IBillboardChain* billboardChain, std::string nodeName)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "BillboardChainAttachToNode", [&] {
        Prismane::AttachTarget(Scene("BillboardChainAttachToNode"), nodeName)
            ->attachObject(Prismane::OgreObjectOf<CBillboardChain>(billboardChain, "BillboardChainAttachToNode"));
    });
}

std::vector<IBillboardChain*> CGraphicsAPIInterface::BillboardChainGetAll()
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "BillboardChainGetAll", [&] {
        // A ribbon trail derives from BillboardChain in Ogre but has a factory type of its own, so
        // trails do not appear in this list.
        return Prismane::LinkedAll<CBillboardChain, IBillboardChain, Ogre::BillboardChain>(
            Scene("BillboardChainGetAll"), Ogre::BillboardChainFactory::FACTORY_TYPE_NAME, facadeRef);
    });
}

bool CGraphicsAPIInterface::HasBillboardChain(std::string name)
{
    CHeldGraphicsContext held(this);
    return Scene("HasBillboardChain").hasBillboardChain(name);
}

// ---- ribbon trails -----------------------------------------------------------

IRibbonTrail* CGraphicsAPIInterface::RibbonTrailAdd(std::string name)
{
    return Guarded(Core::E_INVALID_OPERATION, "RibbonTrailAdd", [&] {
        AdmitSceneObject("RibbonTrailAdd");
        // Trails, chains and sets are named separately in Ogre, so a trail may share its name with
        // a chain or a set.
        return Prismane::LinkedObject<CRibbonTrail>(Scene("RibbonTrailAdd").createRibbonTrail(name), facadeRef);
    });
}

void CGraphicsAPIInterface::RibbonTrailRemove(IRibbonTrail* ribbonTrail)
{
    Guarded(Core::E_INVALID_OPERATION, "RibbonTrailRemove", [&] {
        Scene("RibbonTrailRemove").destroyRibbonTrail(Prismane::OgreObjectOf<CRibbonTrail>(ribbonTrail, "RibbonTrailRemove"));
    });
}

void CGraphicsAPIInterface::RibbonTrailRemove(std::string name)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "RibbonTrailRemove", [&] {
        Ogre::SceneManager& scene = Scene("RibbonTrailRemove");
        scene.destroyRibbonTrail(scene.getRibbonTrail(name));
    });
}

void CGraphicsAPIInterface::RibbonTrailRemoveAll()
{
    Guarded(Core::E_ITEM_NOT_FOUND, "RibbonTrailRemoveAll",
            [&] { Scene("RibbonTrailRemoveAll").destroyAllRibbonTrails(); });
}

IRibbonTrail* CGraphicsAPIInterface::RibbonTrailGet(std::string name)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "RibbonTrailGet",
                   [&] { return LinkOnly<CRibbonTrail>(Scene("RibbonTrailGet").getRibbonTrail(name)); });
}

void CGraphicsAPIInterface::RibbonTrailAttachToNode(IRibbonTrail* ribbonTrail, std::string nodeName)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "RibbonTrailAttachToNode", [&] {
        Prismane::AttachTarget(Scene("RibbonTrailAttachToNode"), nodeName)
            ->attachObject(Prismane::OgreObjectOf<CRibbonTrail>(ribbonTrail, "RibbonTrailAttachToNode"));
    });
}

std::vector<IRibbonTrail*> CGraphicsAPIInterface::RibbonTrailGetAll()
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "RibbonTrailGetAll", [&] {
        return Prismane::LinkedAll<CRibbonTrail, IRibbonTrail, Ogre::RibbonTrail>(
            Scene("RibbonTrailGetAll"), Ogre::RibbonTrailFactory::FACTORY_TYPE_NAME, facadeRef);
    });
}

// Despite the plural, this tests for one trail with exactly this name.
bool CGraphicsAPIInterface::HasRibbonTrails(std::string name)
{
    CHeldGraphicsContext held(this);
    return Scene("HasRibbonTrails").hasRibbonTrail(name);
}

}
