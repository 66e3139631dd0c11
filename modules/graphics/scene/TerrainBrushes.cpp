/*
 * Takes brushes out of the inherited collection before their API objects are released and the
 * brushes deleted, for one key or for all.
 */
#include "graphics/scene/TerrainBrushes.h"

#include <memory>
#include <vector>

namespace Prismane
{

bool CTerrainBrushes::RemoveInstance(std::string key)
{
    std::unique_ptr<ET::ArrayBrush> brush(GetInstance(key));
    if (!brush || !ClearInstance(key))
        return false;
    // The brush is still alive here; the unique_ptr deletes it on return.
    brush->ReleaseTorvaneAPIInterface();
    return true;
}

void CTerrainBrushes::Release()
{
    // Out of the collection first: an API object going sees no half-deleted brush.
    std::vector<ET::ArrayBrush*> held;
    for (ET::ArrayBrush* brush = GetFirstInstance(); brush != nullptr; brush = GetNextInstance())
        held.push_back(brush);
    Clear();
    for (ET::ArrayBrush* brush : held)
    {
        brush->ReleaseTorvaneAPIInterface();
        delete brush;
    }
}

}
