/*
 * Maps raw Ogre scene objects to their API objects and carries stored values over to clones.
 * LinkedMovable picks the wrapper class from Ogre's type name and leaves finding or making it to
 * LinkedObject, while the two predicates go through FindLinkedMovable and so create nothing. The
 * parent getters of CMovableWrapper are defined here as templates, which the instantiations at the
 * end emit for the listed classes.
 */
#include "graphics/objects/SceneObjects.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/ManualObject.h"

#include <Core/CoreException.h>

#include <OGRE/OgreParticleSystemManager.h>
#include <OGRE/OgreSceneManager.h>

#include <string>

namespace Prismane
{

TorvaneApi::CNode* LinkedNode(Ogre::SceneNode* node, const TorvaneApi::FacadeRef& facade)
{
    return LinkedObject<TorvaneApi::CNode>(node, facade);
}

Core::CBase* LinkedMovable(Ogre::MovableObject* object, const TorvaneApi::FacadeRef& facade)
{
    // Reads the type at once, so `object` must not be null. The casts below are unchecked: a
    // branch must pair a type name with exactly the Ogre class that reports it.
    const Ogre::String& type = object->getMovableType();
    if (type == Ogre::EntityFactory::FACTORY_TYPE_NAME)
        return LinkedObject<TorvaneApi::CMeshInstance>(static_cast<Ogre::Entity*>(object), facade);
    if (type == Ogre::ParticleSystemFactory::FACTORY_TYPE_NAME)
        return LinkedObject<TorvaneApi::CParticleSystem>(static_cast<Ogre::ParticleSystem*>(object), facade);
    if (type == ParticleUniverse::ParticleSystem::MOVABLE_TYPE)
        return LinkedObject<TorvaneApi::CParticleSystemEx>(static_cast<ParticleUniverse::ParticleSystem*>(object),
                                                           facade);
    // The zone scene manager makes lights of a type of its own.
    if (type == Ogre::LightFactory::FACTORY_TYPE_NAME || type == "PCZLight")
        return LinkedObject<TorvaneApi::CLight>(static_cast<Ogre::Light*>(object), facade);
    if (type == Ogre::BillboardSetFactory::FACTORY_TYPE_NAME)
        return LinkedObject<TorvaneApi::CBillboardSet>(static_cast<Ogre::BillboardSet*>(object), facade);
    // A ribbon trail derives from a billboard chain but reports its own type name, so it fails
    // this test and reaches the next one.
    if (type == Ogre::BillboardChainFactory::FACTORY_TYPE_NAME)
        return LinkedObject<TorvaneApi::CBillboardChain>(static_cast<Ogre::BillboardChain*>(object), facade);
    if (type == Ogre::RibbonTrailFactory::FACTORY_TYPE_NAME)
        return LinkedObject<TorvaneApi::CRibbonTrail>(static_cast<Ogre::RibbonTrail*>(object), facade);
    if (type == "Camera")
        return LinkedObject<TorvaneApi::CCamera>(static_cast<Ogre::Camera*>(object), facade);
    if (type == Ogre::ManualObjectFactory::FACTORY_TYPE_NAME)
        return LinkedObject<TorvaneApi::CManualObject>(static_cast<Ogre::ManualObject*>(object), facade);
    return nullptr;
}

Core::CBase* FindLinkedMovable(Ogre::MovableObject* object)
{
    // A link that is not a Core::CBase comes out of the dynamic_cast as null, just like a missing
    // object.
    return object ? dynamic_cast<Core::CBase*>(GetApiLink(object->getUserObjectBindings())) : nullptr;
}

bool IsTemplateObject(Ogre::MovableObject* object)
{
    Core::CBase* api = FindLinkedMovable(object);
    // The property is looked up before its value is read, so an object without "Template" gives
    // false.
    return api && api->GetProperty("Template") && api->GetPropertyValueAsBool("Template");
}

bool HasSerializableApiObject(Ogre::MovableObject* object)
{
    Core::CBase* api = FindLinkedMovable(object);
    return api && api->IsSerializable();
}

TorvaneApi::CNode* SceneRootNode(Ogre::SceneManager& scene, const TorvaneApi::FacadeRef& facade)
{
    return LinkedNode(scene.getRootSceneNode(), facade);
}

Ogre::SceneNode* AttachTarget(Ogre::SceneManager& scene, const std::string& nodeName)
{
    return nodeName == kSceneRootName ? scene.getRootSceneNode() : scene.getSceneNode(nodeName);
}

void CopyCloneValues(Core::CBase& original, Core::CBase& copy)
{
    // Entries only, each copied as a value: the copy keeps its own name and
    // table, and nothing is shared between the two objects.
    static_cast<Core::CPropertiesCollection&>(copy) = static_cast<const Core::CPropertiesCollection*>(&original);
    copy.SetOwnerFlags(original.GetOwnerFlags());
    copy.SetAccessLevelFlags(original.GetAccessLevelFlags());
    // Must follow the copy of the entries, which would otherwise bring back the original's value:
    // an original with "True" still leaves "False" in the copy.
    if (copy.GetProperty("Component") != nullptr)
        copy.SetPropertyValue("Component", "False");
}

}

namespace TorvaneApi
{

template <class I, class O>
INode* CMovableWrapper<I, O>::GetParentNode()
{
    // For an object on a bone, Ogre answers with the scene node that carries the bone's entity, so
    // this and GetParentTagPoint can both give a result.
    return Prismane::LinkedNode(this->GetOgreObject()->getParentSceneNode(), this->GetFacadeRef());
}

template <class I, class O>
ITagPoint* CMovableWrapper<I, O>::GetParentTagPoint()
{
    O* ogreObject = this->GetOgreObject();
    // getParentNode returns a plain Ogre::Node, so this test is what makes the cast below valid.
    if (!ogreObject->isParentTagPoint())
        return nullptr;
    return Prismane::LinkedObject<CTagPoint>(static_cast<Ogre::TagPoint*>(ogreObject->getParentNode()),
                                             this->GetFacadeRef());
}

// The bodies above are visible in this source file alone, so another class built on
// CMovableWrapper needs its own line here to link.
template class CMovableWrapper<ICamera, Ogre::Camera>;
template class CMovableWrapper<ILight, Ogre::Light>;
template class CMovableWrapper<IMeshInstance, Ogre::Entity>;
template class CMovableWrapper<IManualObjectMovable, Ogre::ManualObject>;
template class CMovableWrapper<IBillboardSet, Ogre::BillboardSet>;
template class CMovableWrapper<IParticleSystem, Ogre::ParticleSystem>;

}
