#ifndef PRISMANE_TERRAINBRUSHES_H
#define PRISMANE_TERRAINBRUSHES_H

// The terrain brushes by name. The kit's brushes carry the link to their
// API object but never touch it, so the collection releases the API object
// of every brush it deletes.

#include "graphics/terrain/ArrayBrush.h"

#include <Core/Collection.h>

#include <string>

namespace Prismane
{

class CTerrainBrushes : public Core::CCollection<std::string, ET::ArrayBrush>
{
public:
    CTerrainBrushes() = default;
    // Its owner deletes the brushes: a copy would delete them twice.
    CTerrainBrushes(const CTerrainBrushes&) = delete;
    CTerrainBrushes& operator=(const CTerrainBrushes&) = delete;

    /// Releases the brush's API object, then deletes the brush; false when absent.
    bool RemoveInstance(std::string key) override;
    /// Releases every brush's API object and deletes the brushes.
    void Release() override;
};

}

#endif
