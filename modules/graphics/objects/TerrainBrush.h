#ifndef PRISMANE_TERRAINBRUSH_H
#define PRISMANE_TERRAINBRUSH_H

// The API object of a terrain brush, with the name of the image file it was
// shaped from (empty for one shaped from an image in memory); its own
// operations come with the terrain kit.

#include "objects/KitObjectWrapper.h"

#include "scene/TerrainsManager.h"

#include <string>

namespace TorvaneApi
{

class CTerrainBrush : public CKitObjectWrapper<ITerrainBrush, Prismane::CTerrainBrushShape>
{
public:
    /// Stands for the brush; made without a facade.
    explicit CTerrainBrush(Prismane::CTerrainBrushShape* brush);

    /// Records the image file the brush was shaped from.
    void SetImageFileName(const std::string& fileName) { imageFileName = fileName; }
    /// The image file the brush was shaped from; empty when none.
    const std::string& GetImageFileName() const { return imageFileName; }

private:
    std::string imageFileName;
};

}

#endif
