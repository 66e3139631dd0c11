#ifndef KINETAR_SPACESMANAGER_H
#define KINETAR_SPACESMANAGER_H

// The named collision spaces of one world. "RootSpace" is the world's own
// default space: listed here but owned by the world, so it is never
// destroyed through this manager.

#include <OGRE/OgreVector.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kinetar
{
namespace Ode
{
class CSpace;
}

/// What a new space is made of.
struct CSpaceRequest
{
    /// The space to nest it in; a name not listed gives a top-level space.
    std::string parentName;
    /// Its name in the manager.
    std::string name;
    /// A SPACE_TYPES value.
    int kind = 0;
    /// Whether destroying the space destroys the ODE geometries left in it.
    bool autoCleanup = false;
    /// Whether the geometries in it are tested against each other.
    bool internalCollisions = true;
    /// Quad tree only: the centre of the covered box.
    Ogre::Vector3 centre = Ogre::Vector3::ZERO;
    /// Quad tree only: the half sizes of the covered box.
    Ogre::Vector3 extents = Ogre::Vector3::ZERO;
    /// Quad tree only: how many times the box is split.
    int depth = 0;
};

class CSpacesManager
{
public:
    /// The name the world's default space is listed under.
    static const char* const RootSpaceName;

    CSpacesManager();
    /// Destroys the spaces it owns.
    ~CSpacesManager();
    CSpacesManager(const CSpacesManager&) = delete;
    CSpacesManager& operator=(const CSpacesManager&) = delete;

    /// Lists the world's default space (not owned) as "RootSpace".
    void SetRootSpace(Ode::CSpace* space);
    /// Makes and lists a space; null (nothing made) when the name is taken or the kind unknown.
    Ode::CSpace* AddSpace(const CSpaceRequest& request);
    /// Destroys the space of a name; false when none, and for "RootSpace",
    /// which the world still owns.
    bool RemoveSpace(const std::string& name);
    /// The space of a name; null when none.
    Ode::CSpace* FindSpace(const std::string& name) const;
    /// Destroys every space it owns and forgets the root (the world goes next).
    void Clear();
    /// Every listed space with its name, the root included, in name order.
    std::vector<std::pair<std::string, Ode::CSpace*>> GetAll() const;
    /// The number of spaces listed, the root included.
    int GetSize() const;

private:
    /// A space of the request's kind nested in `parent`; null for an unknown kind.
    static std::unique_ptr<Ode::CSpace> Make(const CSpaceRequest& request, Ode::CSpace* parent);
    /// Destroys an owned space, taking its listed children out of it first.
    void Destroy(std::unique_ptr<Ode::CSpace> space);

    Ode::CSpace* root = nullptr;
    std::map<std::string, std::unique_ptr<Ode::CSpace>> spaces;
};

}

#endif
