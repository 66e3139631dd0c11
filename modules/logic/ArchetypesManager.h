#ifndef AXILANE_ARCHETYPESMANAGER_H
#define AXILANE_ARCHETYPESMANAGER_H

#include <Core/Registry.h>
#include <TorvaneApi/Archetype.h>

#include <string>

namespace Axilane
{

/// The logic manager's named archetypes. It does not own them: the logic
/// manager's archetype removal deletes them.
class CArchetypesManager
{
public:
    typedef Core::CNamedFamily<TorvaneApi::IArchetype> CArchetypes;

    CArchetypesManager() {}
    /// Forgets the archetypes without deleting them.
    virtual ~CArchetypesManager();

    CArchetypesManager(const CArchetypesManager&) = delete;
    CArchetypesManager& operator=(const CArchetypesManager&) = delete;

    CArchetypes& GetArchetypes() { return archetypes; }

private:
    CArchetypes archetypes;
};

}

#endif
