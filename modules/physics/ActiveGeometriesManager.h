#ifndef KINETAR_ACTIVEGEOMETRIESMANAGER_H
#define KINETAR_ACTIVEGEOMETRIESMANAGER_H

// The geometries of one world that wake up near an affector, with the
// affectors. It holds none yet.

#include <OGRE/OgreVector.h>

#include <string>

namespace Ogre
{
class SceneManager;
}

namespace Kinetar
{

class CActiveGeometriesManager
{
public:
    /// The owner handed on by the world and the scene its geometries live in.
    void SetOwner(void* worldOwner, Ogre::SceneManager* scene)
    {
        owner = worldOwner;
        sceneManager = scene;
    }
    /// Adds an affector at a position.
    void AddAffector(const std::string& name, const Ogre::Vector3& position) {}
    /// The distance from an affector within which geometries wake up.
    void SetActivationRadius(float radius) { activationRadius = radius; }
    /// The distance from an affector within which geometries wake up.
    float GetActivationRadius() const { return activationRadius; }
    /// Destroys every active geometry and affector.
    void Release() {}

private:
    void* owner = nullptr;
    Ogre::SceneManager* sceneManager = nullptr;
    float activationRadius = 0.0f;
};

}

#endif
