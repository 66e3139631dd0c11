#ifndef ET_TERRAINLISTENER_H
#define ET_TERRAINLISTENER_H

// What hears of a terrain description's changes: patches and the
// sub-descriptions of a page.

#include <set>

namespace ET
{

/// Vertex indices of one description, ordered.
typedef std::set<unsigned int> IndexSet;

class TerrainListener
{
public:
    /// Listeners are destroyed through their own classes' owners.
    virtual ~TerrainListener() = default;
    /// The vertices of these indices changed.
    virtual void verticesChanged(const IndexSet& indices) = 0;
    /// The description goes away; called once.
    virtual void descriptionDestroyed() = 0;
};

}

#endif
