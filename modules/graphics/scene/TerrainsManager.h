#ifndef PRISMANE_TERRAINSMANAGER_H
#define PRISMANE_TERRAINSMANAGER_H

// The module's editable terrains and terrain brushes, each kept by name.
// The manager owns both; each element releases its API object when it
// goes. Used under the render critical section, like the rest of the scene.

#include "graphics/scene/TerrainBrushes.h"
#include "graphics/scene/Terrain_.h"

#include <Core/Collection.h>

#include <string>

namespace Prismane
{

/// The terrains by name, with a second collection of the brushes by name.
class CTerrainsManager : public Core::CCollection<std::string, CTerrain_>
{
public:
    CTerrainsManager() = default;
    /// Deletes the brushes and terrains still held.
    ~CTerrainsManager() override { Release(); }

    // The manager owns its elements: a copy would delete them twice.
    CTerrainsManager(const CTerrainsManager&) = delete;
    CTerrainsManager& operator=(const CTerrainsManager&) = delete;

    /// Deletes the brushes, then the terrains.
    void Release() override;
    /// Deletes every terrain; the brushes stay.
    void RemoveAllTerrains() { Core::CCollection<std::string, CTerrain_>::Release(); }

    /// The brushes by name.
    CTerrainBrushes& GetBrushes() { return brushes; }

private:
    CTerrainBrushes brushes;
};

}

#endif
