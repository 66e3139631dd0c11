/*
 * Manages scene particle systems, the templates they are made from and the extended systems, and
 * lists the registered emitter, affector and renderer types. Scene systems are reached through
 * Scene, templates through Ogre's particle-system manager, and extended ones through their own
 * manager, which is told the scene with each call. LinkedObject turns a system into its API object
 * and OgreObjectOf turns it back. The bodies run either in Guarded, with an error code and the
 * operation's name, or under a held graphics context. Templates and scene systems are named apart,
 * so one name can stand for one of each.
 */
#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/bridge/GraphicsCeilings.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/ParticleSystem.h"
#include "graphics/objects/ParticleSystemEx.h"
#include "graphics/objects/SceneObjects.h"

#include "graphics/particleuniverse/ParticleSystemManager.h"

#include <OGRE/OgreParticleSystemManager.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreSceneManager.h>

// The scene manager keeps the particle systems by name and Ogre's
// particle-system manager their templates; the extended systems live in the
// scene manager too, made and found through their own manager. The facade
// keeps no list: each API object hangs from its system's link.

namespace TorvaneApi
{

namespace
{

/// The API object the system's link holds, none made.
IParticleSystem* LinkedSystem(Ogre::ParticleSystem* system)
{
    // The cast turns a null link, or a link to another kind of object, into null, so callers can
    // get null for a system that does exist.
    return dynamic_cast<IParticleSystem*>(Prismane::GetApiLink(system->getUserObjectBindings()));
}

/// The names of a factory map of the particle-system manager, in its (name) order.
template <class Iterator>
std::vector<std::string> FactoryNames(Iterator factories)
{
    std::vector<std::string> names;
    // Reading the key does not advance the iterator, so each round needs moveNext; without it the
    // loop would repeat the first name forever.
    while (factories.hasMoreElements())
    {
        names.push_back(factories.peekNextKey());
        factories.moveNext();
    }
    return names;
}

// The singleton comes back as a reference, so there is no null to test for: Ogre's manager must
// exist before this is called.
Ogre::ParticleSystemManager& Templates()
{
    return Ogre::ParticleSystemManager::getSingleton();
}

ParticleUniverse::ParticleSystemManager& ExtendedSystems()
{
    return ParticleUniverse::ParticleSystemManager::getSingleton();
}

}

// ---- particle systems ------------------------------------------------------

IParticleSystem* CGraphicsAPIInterface::ParticleSystemAdd(std::string name, std::string templateName)
{
    return Guarded(Core::E_ALREADY_EXISTS, "ParticleSystemAdd", [&] {
        // Admission is settled before the scene is touched, so when it throws no system is left
        // behind.
        AdmitSceneObject("ParticleSystemAdd");
        CParticleSystem* made = Prismane::LinkedObject<CParticleSystem>(
            Scene("ParticleSystemAdd").createParticleSystem(name, templateName), facadeRef);
        // A clone of the system starts from the same template.
        made->SetPropertyValue("Parent_template", templateName);
        return made;
    });
}

// The API object hangs from the system's link, so the caller must drop its pointer after this
// call.
void CGraphicsAPIInterface::ParticleSystemRemove(IParticleSystem* particleSystem)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "ParticleSystemRemove", [&] {
        Scene("ParticleSystemRemove")
            .destroyParticleSystem(Prismane::OgreObjectOf<CParticleSystem>(particleSystem, "ParticleSystemRemove"));
    });
}

// The system is looked up first and destroyed by pointer, because getParticleSystem throws on an
// unknown name.
void CGraphicsAPIInterface::ParticleSystemRemove(std::string name)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "ParticleSystemRemove", [&] {
        Ogre::SceneManager& scene = Scene("ParticleSystemRemove");
        // Ogre ignores an unknown name here; the API reports it.
        scene.destroyParticleSystem(scene.getParticleSystem(name));
    });
}

void CGraphicsAPIInterface::ParticleSystemRemoveAll()
{
    Guarded(Core::E_INVALID_OPERATION, "ParticleSystemRemoveAll",
            [&] { Scene("ParticleSystemRemoveAll").destroyAllParticleSystems(); });
}

IParticleSystem* CGraphicsAPIInterface::ParticleSystemGet(std::string name)
{
    // An unknown name throws in the scene's lookup, while a system that was never given an API
    // object, such as one made directly in Ogre, comes back as null.
    return Guarded(Core::E_ITEM_NOT_FOUND, "ParticleSystemGet",
                   [&] { return LinkedSystem(Scene("ParticleSystemGet").getParticleSystem(name)); });
}

void CGraphicsAPIInterface::ParticleSystemAttachToNode(std::string particleSystemName, std::string nodeName)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "ParticleSystemAttachToNode", [&] {
        Ogre::SceneManager& scene = Scene("ParticleSystemAttachToNode");
        // Both names are looked up as they stand, and an unknown one throws before anything is
        // attached.
        scene.getSceneNode(nodeName)->attachObject(scene.getParticleSystem(particleSystemName));
    });
}

void CGraphicsAPIInterface::ParticleSystemAttachToNode(IParticleSystem* particleSystem, std::string nodeName)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "ParticleSystemAttachToNode", [&] {
        Ogre::SceneManager& scene = Scene("ParticleSystemAttachToNode");
        Ogre::SceneNode* node = Prismane::AttachTarget(scene, nodeName);
        node->attachObject(Prismane::OgreObjectOf<CParticleSystem>(particleSystem, "ParticleSystemAttachToNode"));
    });
}

std::vector<IParticleSystem*> CGraphicsAPIInterface::ParticleSystemGetAll()
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "ParticleSystemGetAll", [&] {
        return Prismane::LinkedAll<CParticleSystem, IParticleSystem, Ogre::ParticleSystem>(
            Scene("ParticleSystemGetAll"), Ogre::ParticleSystemFactory::FACTORY_TYPE_NAME, facadeRef);
    });
}

bool CGraphicsAPIInterface::HasParticleSystem(std::string name)
{
    CHeldGraphicsContext held(this);
    return Scene("HasParticleSystem").hasParticleSystem(name);
}

// ---- templates -------------------------------------------------------------

void CGraphicsAPIInterface::ParticleSystemAddTemplate(std::string name, IParticleSystem* particleSystem)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "ParticleSystemAddTemplate", [&] {
        // The template goes into the system's own resource group. Ogre's assignment copies the
        // settings, emitters and affectors but not the live particles or the name, so later
        // changes to the system do not reach the template.
        Ogre::ParticleSystem* system = Prismane::OgreObjectOf<CParticleSystem>(particleSystem, "ParticleSystemAddTemplate");
        // The manager deletes its templates: handing it the scene's system
        // itself would delete that twice.
        *Templates().createTemplate(name, system->getResourceGroupName()) = *system;
    });
}

IParticleSystem* CGraphicsAPIInterface::ParticleSystemCreateTemplate(std::string name, std::string resourceGroup)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "ParticleSystemCreateTemplate", [&]() -> IParticleSystem* {
        // A template finds its material in its group: in a group that does
        // not exist (the projects' "Custom" one before anything used it) no
        // material could be set on it. The group made is in the global pool,
        // so the media's materials are found from it too.
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        // The test is needed because Ogre throws when a group that already exists is created
        // again.
        if (!groups.resourceGroupExists(resourceGroup))
            groups.createResourceGroup(resourceGroup, true);
        // Ogre throws if the template name is taken, so the API object below is made only for a
        // new template.
        Ogre::ParticleSystem* made = Templates().createTemplate(name, resourceGroup);
        CParticleSystem* api = new CParticleSystem(made, facadeRef);
        // Once linked, the API object hangs from the template, as those of scene systems do from
        // theirs.
        Prismane::SetApiLink(made->getUserObjectBindings(), api);
        return api;
    });
}

IParticleSystem* CGraphicsAPIInterface::ParticleSystemGetTemplate(std::string name)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "ParticleSystemGetTemplate",
                   [&] { return Prismane::LinkedObject<CParticleSystem>(Templates().getTemplate(name), facadeRef); });
}

// Removal goes by the name of the system behind the API object, so it expects the template's own
// object. If system "smoke1" was added as template "smoke", passing the system's object looks for
// a template "smoke1" and not for "smoke".
void CGraphicsAPIInterface::ParticleSystemRemoveTemplate(IParticleSystem* particleSystem)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "ParticleSystemRemoveTemplate", [&] {
        Templates().removeTemplate(
            Prismane::OgreObjectOf<CParticleSystem>(particleSystem, "ParticleSystemRemoveTemplate")->getName());
    });
}

void CGraphicsAPIInterface::ParticleSystemRemoveTemplate(std::string name)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "ParticleSystemRemoveTemplate", [&] { Templates().removeTemplate(name); });
}

void CGraphicsAPIInterface::ParticleSystemRemoveAllTemplates()
{
    // This also clears templates read from particle scripts, since Ogre keeps them in the same map
    // as those made through the facade.
    Guarded(Core::E_ITEM_NOT_FOUND, "ParticleSystemRemoveAllTemplates", [&] { Templates().removeAllTemplates(); });
}

std::vector<IParticleSystem*> CGraphicsAPIInterface::ParticleSystemGetAllTemplates()
{
    CHeldGraphicsContext held(this);
    std::vector<IParticleSystem*> list;
    // The iterator covers every template Ogre knows, scripted ones included, and LinkedObject
    // supplies the API object for each.
    auto templates = Templates().getTemplateIterator();
    while (templates.hasMoreElements())
        list.push_back(Prismane::LinkedObject<CParticleSystem>(templates.getNext(), facadeRef));
    return list;
}

std::vector<std::string> CGraphicsAPIInterface::ParticleEmitterGetTypes()
{
    CHeldGraphicsContext held(this);
    return FactoryNames(Templates().getEmitterFactoryIterator());
}

std::vector<std::string> CGraphicsAPIInterface::ParticleAffectorGetTypes()
{
    CHeldGraphicsContext held(this);
    return FactoryNames(Templates().getAffectorFactoryIterator());
}

std::vector<std::string> CGraphicsAPIInterface::ParticleRendererGetTypes()
{
    CHeldGraphicsContext held(this);
    return FactoryNames(Templates().getRendererFactoryIterator());
}

// ---- extended particle systems -----------------------------------------------

IParticleSystemEx* CGraphicsAPIInterface::ParticleSystemExAdd(std::string name, std::string templateName)
{
    return Guarded(Core::E_ALREADY_EXISTS, "ParticleSystemExAdd", [&] {
        AdmitSceneObject("ParticleSystemExAdd");
        // The new system is made in the facade's current scene; the calls that find or remove it
        // by name must pass that same scene.
        return Prismane::LinkedObject<CParticleSystemEx>(
            ExtendedSystems().createParticleSystem(name, templateName, &Scene("ParticleSystemExAdd")), facadeRef);
    });
}

void CGraphicsAPIInterface::ParticleSystemExRemove(IParticleSystemEx* particleSystem)
{
    Guarded(Core::E_ALREADY_EXISTS, "ParticleSystemExRemove", [&] {
        ExtendedSystems().destroyParticleSystem(
            Prismane::OgreObjectOf<CParticleSystemEx>(particleSystem, "ParticleSystemExRemove"),
            &Scene("ParticleSystemExRemove"));
    });
}

void CGraphicsAPIInterface::ParticleSystemExRemove(std::string name)
{
    Guarded(Core::E_ALREADY_EXISTS, "ParticleSystemExRemove",
            [&] { ExtendedSystems().destroyParticleSystem(name, &Scene("ParticleSystemExRemove")); });
}

IParticleSystemEx* CGraphicsAPIInterface::ParticleSystemExGet(std::string name)
{
    return Guarded(Core::E_ALREADY_EXISTS, "ParticleSystemExGet", [&] {
        return Prismane::LinkedObject<CParticleSystemEx>(
            ExtendedSystems().getParticleSystem(name, &Scene("ParticleSystemExGet")), facadeRef);
    });
}

void CGraphicsAPIInterface::ParticleSystemExRemoveAll()
{
    CHeldGraphicsContext held(this);
}

std::vector<IParticleSystemEx*> CGraphicsAPIInterface::ParticleSystemExGetAll()
{
    CHeldGraphicsContext held(this);
    return {};
}

}
