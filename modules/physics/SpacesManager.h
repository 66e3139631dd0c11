#ifndef KINETAR_SPACESMANAGER_H
#define KINETAR_SPACESMANAGER_H

// The named collision spaces of one world. "RootSpace" is the world's own
// default space: listed here but owned by the world.

#include <map>
#include <memory>
#include <string>

namespace Kinetar
{
namespace Ode
{
class CSpace;
}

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
    /// Takes a space under a name; false (the space is destroyed) when the name is taken.
    bool AddSpace(const std::string& name, std::unique_ptr<Ode::CSpace> space);
    /// The space of a name; null when none.
    Ode::CSpace* FindSpace(const std::string& name) const;
    /// Destroys every space it owns and forgets the root (the world goes next).
    void Clear();
    /// The number of spaces listed, the root included.
    int GetSize() const;

private:
    Ode::CSpace* root = nullptr;
    std::map<std::string, std::unique_ptr<Ode::CSpace>> spaces;
};

}

#endif
