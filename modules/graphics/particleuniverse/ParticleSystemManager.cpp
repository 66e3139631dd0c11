/*
 * Creates extended systems inside a scene manager, and emitters and affectors by type name.
 * Creating a system checks the template, makes sure the current Ogre root knows the factory, and
 * then asks the scene manager, which calls that factory and owns the result. Emitter names lead to
 * separate classes through a table, whereas affectors share one class that is given its type name.
 * An unknown name throws in either case.
 */
#include "graphics/particleuniverse/ParticleSystemManager.h"

#include "graphics/particleuniverse/CircleEmitter.h"
#include "graphics/particleuniverse/LineEmitter.h"
#include "graphics/particleuniverse/MeshSurfaceEmitter.h"
#include "graphics/particleuniverse/PositionEmitter.h"
#include "graphics/particleuniverse/SlaveEmitter.h"
#include "graphics/particleuniverse/SphereSurfaceEmitter.h"
#include "graphics/particleuniverse/VertexEmitter.h"

#include <OGRE/OgreException.h>
#include <OGRE/OgreParticleSystemManager.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>

#include <algorithm>
#include <functional>
#include <map>

namespace ParticleUniverse
{

namespace
{

// Gives the emitter classes one common function signature, so that the table can hold plain
// pointers to their makers.
template <class E>
std::unique_ptr<ParticleEmitter> MakeExtendedEmitter()
{
    return std::make_unique<E>();
}

/// The emitter types by name.
const std::map<Ogre::String, std::unique_ptr<ParticleEmitter> (*)()>& ExtendedEmitterTypes()
{
    static const std::map<Ogre::String, std::unique_ptr<ParticleEmitter> (*)()> types{
        {"Circle", &MakeExtendedEmitter<CircleEmitter>},
        {"Line", &MakeExtendedEmitter<LineEmitter>},
        {"MeshSurface", &MakeExtendedEmitter<MeshSurfaceEmitter>},
        {"Position", &MakeExtendedEmitter<PositionEmitter>},
        {"Slave", &MakeExtendedEmitter<SlaveEmitter>},
        {"SphereSurface", &MakeExtendedEmitter<SphereSurfaceEmitter>},
        {"Vertex", &MakeExtendedEmitter<VertexEmitter>}};
    return types;
}

/// The library's affector type names, in name order.
const char* const kExtendedAffectorTypes[] = {
    "Align",          "BoxCollider",      "CollisionAvoidance", "Colour",       "FlockCentering",
    "ForceField",     "GeometryRotator",  "Gravity",            "InterParticleCollider", "Jet",
    "Line",           "LinearForce",      "ParticleFollower",   "PathFollower", "PlaneCollider",
    "Randomiser",     "Scale",            "ScaleVelocity",      "SineForce",    "SphereCollider",
    "TextureAnimator", "TextureRotator",  "VelocityMatching",   "Vortex"};

// Marked as not returning because the callers go straight on to use the lookup result, which would
// be invalid for an unknown type.
[[noreturn]] void ThrowUnknownExtendedType(const Ogre::String& kind, const Ogre::String& type, const char* function)
{
    OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "No " + kind + " type named '" + type + "'", function);
}

}

ParticleSystemManager& ParticleSystemManager::getSingleton()
{
    static ParticleSystemManager manager;
    return manager;
}

ParticleSystemManager::ParticleSystemManager() : factory(std::make_unique<ParticleSystemFactory>()) {}

void ParticleSystemManager::registerFactory()
{
    // Each root starts without it: a process may make several roots in turn.
    Ogre::Root& root = Ogre::Root::getSingleton();
    // Ogre throws when a type is registered twice, hence the test. The root stores only the
    // pointer; the factory still belongs to this manager and serves one root after another.
    if (!root.hasMovableObjectFactory(ParticleSystem::MOVABLE_TYPE))
        root.addMovableObjectFactory(factory.get());
}

ParticleSystem* ParticleSystemManager::createParticleSystem(const Ogre::String& name, const Ogre::String& templateName,
                                                            Ogre::SceneManager* sceneManager)
{
    // The factory would quietly build a system without techniques for an unknown template, so the
    // error has to be raised here, before anything is registered or made.
    if (Ogre::ParticleSystemManager::getSingleton().getTemplate(templateName) == nullptr)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "No particle system template named '" + templateName + "'",
                    "ParticleSystemManager::createParticleSystem");
    registerFactory();
    const Ogre::NameValuePairList params{{"templateName", templateName}};
    // The cast holds because objects of this movable type come from ParticleSystemFactory, which
    // makes nothing else.
    return static_cast<ParticleSystem*>(
        sceneManager->createMovableObject(name, ParticleSystem::MOVABLE_TYPE, &params));
}

ParticleSystem* ParticleSystemManager::getParticleSystem(const Ogre::String& name,
                                                         Ogre::SceneManager* sceneManager) const
{
    return static_cast<ParticleSystem*>(sceneManager->getMovableObject(name, ParticleSystem::MOVABLE_TYPE));
}

void ParticleSystemManager::destroyParticleSystem(const Ogre::String& name, Ogre::SceneManager* sceneManager)
{
    // A missing name throws inside the lookup, so the overload below is not reached with it.
    destroyParticleSystem(getParticleSystem(name, sceneManager), sceneManager);
}

void ParticleSystemManager::destroyParticleSystem(ParticleSystem* system, Ogre::SceneManager* sceneManager)
{
    // The scene manager hands the object back to the factory, which deletes it, so the caller's
    // pointer is dead afterwards.
    sceneManager->destroyMovableObject(system);
}

std::unique_ptr<ParticleEmitter> ParticleSystemManager::createEmitter(const Ogre::String& type) const
{
    // The match is exact and case-sensitive: "Circle" is found, "circle" throws.
    const auto found = ExtendedEmitterTypes().find(type);
    if (found == ExtendedEmitterTypes().end())
        ThrowUnknownExtendedType("emitter", type, "ParticleSystemManager::createEmitter");
    return found->second();
}

std::unique_ptr<ParticleAffector> ParticleSystemManager::createAffector(const Ogre::String& type) const
{
    const auto begin = std::begin(kExtendedAffectorTypes);
    const auto end = std::end(kExtendedAffectorTypes);
    // Comparing through the string object compares text, not addresses. The list is separate from
    // the emitters' table, so "Line" is valid in both and yields an affector here.
    if (std::find_if(begin, end, [&type](const char* known) { return type == known; }) == end)
        ThrowUnknownExtendedType("affector", type, "ParticleSystemManager::createAffector");
    return std::make_unique<ParticleAffector>(type);
}

}
