#ifndef KINETAR_ACTIVEGEOMETRIESMANAGER_H
#define KINETAR_ACTIVEGEOMETRIESMANAGER_H

// The shapes of one world that are to wake up only near an affector, and the
// affectors: named points with a radius. Shapes handed over are switched off
// at once; nothing here switches them on again, the lists are only kept for
// whoever decides that.

#include <Core/Collection.h>

#include <OGRE/OgreVector.h>

#include <memory>
#include <string>

namespace Ogre
{
class SceneManager;
}

namespace Kinetar
{
namespace Ode
{
class CGeometry;
}

/// A shape switched off until something near it wakes it.
struct CActiveGeometry
{
    /// Whether the shape has been woken.
    bool active = false;
    /// The shape (not owned: the world owns it).
    Ode::CGeometry* geometry = nullptr;
};

/// A point around which shapes are meant to be active.
struct CGeometriesAffector
{
    /// The reach around the position.
    float radius = 0.0f;
    /// The name it is listed under.
    std::string name;
    /// Where it stands (its target's position when it has one).
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    /// Whether it counts.
    bool enabled = true;
    /// The shape it follows (not owned; null: it stays where it is put).
    const Ode::CGeometry* target = nullptr;
};

class CActiveGeometriesManager
{
public:
    /// The affector every world has from its initialisation on.
    static const char* const MainAffectorName;

    CActiveGeometriesManager();
    /// Destroys every record and affector.
    ~CActiveGeometriesManager();
    CActiveGeometriesManager(const CActiveGeometriesManager&) = delete;
    CActiveGeometriesManager& operator=(const CActiveGeometriesManager&) = delete;

    /// The owner handed on by the world and the scene its geometries live in.
    void SetOwner(void* worldOwner, Ogre::SceneManager* scene)
    {
        owner = worldOwner;
        sceneManager = scene;
    }
    /// The owner handed on by the world.
    void* GetOwner() const { return owner; }
    /// The scene the world's geometries live in.
    Ogre::SceneManager* GetSceneManager() const { return sceneManager; }

    /// Switches the geometry off (and its body to sleep) and lists it; false,
    /// and nothing changes, for no geometry or a name already listed.
    bool AddActiveGeometry(const std::string& name, Ode::CGeometry* geometry);
    /// Forgets the record of a name; the geometry stays as it is.
    void RemoveActiveGeometry(const std::string& name);
    /// The record of a name; null when none.
    const CActiveGeometry* FindActiveGeometry(const std::string& name);
    /// The number of listed geometries.
    int GetActiveGeometriesCount() const { return geometries.GetSize(); }

    /// Takes an affector under its name; false (the affector is destroyed) when the name is listed.
    bool AddAffector(std::unique_ptr<CGeometriesAffector> affector);
    /// A new affector with the current activation radius at a position; false when the name is listed.
    bool AddAffector(const std::string& name, const Ogre::Vector3& position);
    /// Adds the main affector at a position.
    bool AddMainAffector(const Ogre::Vector3& position);
    /// Moves an affector (to its target when it has one); false for an unknown name.
    bool SetAffectorPosition(const std::string& name, const Ogre::Vector3& position);
    /// The affector of a name; null when none.
    const CGeometriesAffector* FindAffector(const std::string& name);
    /// The number of affectors.
    int GetAffectorsCount() const { return affectors.GetSize(); }

    /// The radius new affectors get; affectors already made keep theirs.
    void SetActivationRadius(float radius) { activationRadius = radius; }
    /// The radius new affectors get.
    float GetActivationRadius() const { return activationRadius; }
    /// Destroys every affector, then every record.
    void Release();

private:
    Core::CCollection<std::string, CActiveGeometry> geometries;
    Core::CCollection<std::string, CGeometriesAffector> affectors;
    float activationRadius = 20.0f;
    void* owner = nullptr;
    Ogre::SceneManager* sceneManager = nullptr;
};

}

#endif
