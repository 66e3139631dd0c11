#ifndef PRISMANE_PARTICLEUNIVERSESYSTEM_H
#define PRISMANE_PARTICLEUNIVERSESYSTEM_H

// The extended particle systems, a small stand-in of our own with the
// names the extended particle library uses: a system is a movable object of
// a fixed movable type that draws nothing yet, made from a template the
// game registers in code (no script parser). The scene manager is the store
// of the systems: a scene reset destroys them with everything else, and the
// manager keeps nothing that could dangle afterwards.

#include <OGRE/OgreAxisAlignedBox.h>
#include <OGRE/OgreMovableObject.h>

#include <memory>
#include <set>
#include <string>

namespace Ogre
{
class SceneManager;
}

namespace ParticleUniverse
{

class ParticleSystem : public Ogre::MovableObject
{
public:
    /// The movable type of every extended particle system.
    static const Ogre::String MOVABLE_TYPE;

    /// A system of that name made from the template of that name.
    ParticleSystem(const Ogre::String& name, const Ogre::String& theTemplateName);
    /// Lets go of the tag point carrying the system, if one does.
    ~ParticleSystem() override;

    /// The template the system was made from.
    const Ogre::String& getTemplateName() const { return templateName; }

    /// MOVABLE_TYPE.
    const Ogre::String& getMovableType() const override { return MOVABLE_TYPE; }
    /// Empty: the system has no particles to bound.
    const Ogre::AxisAlignedBox& getBoundingBox() const override { return bounds; }
    /// 0: the system has no particles to bound.
    Ogre::Real getBoundingRadius() const override { return 0; }
    /// Queues nothing: the system draws nothing.
    void _updateRenderQueue(Ogre::RenderQueue*) override {}
    /// Visits nothing: the system has no renderables.
    void visitRenderables(Ogre::Renderable::Visitor*, bool) override {}

private:
    Ogre::String templateName;
    Ogre::AxisAlignedBox bounds;
};

/// Makes the systems for the scene managers; the template's name comes as
/// the parameter "templateName".
class ParticleSystemFactory : public Ogre::MovableObjectFactory
{
public:
    /// ParticleSystem::MOVABLE_TYPE.
    const Ogre::String& getType() const override { return ParticleSystem::MOVABLE_TYPE; }
    /// Deletes a system this factory made.
    void destroyInstance(Ogre::MovableObject* object) override { delete object; }

protected:
    Ogre::MovableObject* createInstanceImpl(const Ogre::String& name, const Ogre::NameValuePairList* params) override;
};

/// Creates, finds and destroys the systems in a scene manager, from the
/// templates registered here. One for the process, as the library has it.
class ParticleSystemManager
{
public:
    /// The process's manager.
    static ParticleSystemManager& getSingleton();

    ParticleSystemManager(const ParticleSystemManager&) = delete;
    ParticleSystemManager& operator=(const ParticleSystemManager&) = delete;

    /// Registers a template under that name (registering it again changes nothing).
    void addTemplate(const Ogre::String& name) { templates.insert(name); }
    /// Whether a template of that name is registered.
    bool hasTemplate(const Ogre::String& name) const { return templates.count(name) != 0; }
    /// Forgets every template; the systems made from them stay.
    void removeAllTemplates() { templates.clear(); }

    /// A new system in the scene; Ogre's ERR_ITEM_NOT_FOUND for an unknown
    /// template (nothing made), ERR_DUPLICATE_ITEM for a taken name.
    ParticleSystem* createParticleSystem(const Ogre::String& name, const Ogre::String& templateName,
                                         Ogre::SceneManager* sceneManager);
    /// The scene's system of that name; ERR_ITEM_NOT_FOUND for none.
    ParticleSystem* getParticleSystem(const Ogre::String& name, Ogre::SceneManager* sceneManager) const;
    /// Destroys the scene's system of that name; ERR_ITEM_NOT_FOUND for none.
    void destroyParticleSystem(const Ogre::String& name, Ogre::SceneManager* sceneManager);
    /// Destroys the scene's system.
    void destroyParticleSystem(ParticleSystem* system, Ogre::SceneManager* sceneManager);

private:
    ParticleSystemManager();
    /// Registers the factory with the current root, once per root.
    void registerFactory();

    std::set<Ogre::String> templates;
    std::unique_ptr<ParticleSystemFactory> factory;
};

}

#endif
