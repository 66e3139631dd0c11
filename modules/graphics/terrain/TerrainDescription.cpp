#include "graphics/terrain/TerrainDescription.h"

#include <algorithm>

namespace ET
{

TerrainDescription::TerrainDescription(unsigned int theWidth, unsigned int theHeight)
    : numVertices(theWidth * theHeight), width(theWidth), height(theHeight)
{
}

TerrainDescription::~TerrainDescription() = default;

unsigned int TerrainDescription::numIndicesOf(unsigned int gridWidth, unsigned int gridHeight)
{
    if (gridWidth < 2 || gridHeight < 2)
        return 0;
    return (gridWidth - 1) * (gridHeight - 1) * 6;
}

unsigned int TerrainDescription::indexOf(unsigned int gridWidth, unsigned int i)
{
    // A single column has no quad (and no list): nothing to divide by.
    if (gridWidth < 2)
        return 0;
    const unsigned int quad = i / 6;
    const unsigned int qx = quad % (gridWidth - 1);
    const unsigned int qz = quad / (gridWidth - 1);
    // Corner k of the quad's two triangles.
    static const unsigned int kCornerX[6] = { 0, 0, 1, 0, 1, 1 };
    static const unsigned int kCornerZ[6] = { 0, 1, 0, 1, 1, 0 };
    const unsigned int k = i % 6;
    return (qx + kCornerX[k]) + (qz + kCornerZ[k]) * gridWidth;
}

unsigned int TerrainDescription::getNumIndices() const { return numIndicesOf(width, height); }

unsigned int TerrainDescription::getIndex(unsigned int i) const { return indexOf(width, i); }

void TerrainDescription::listenerAdded(TerrainListener*) {}

std::pair<unsigned int, unsigned int> TerrainDescription::getVertexCoords(unsigned int index) const
{
    return std::make_pair(index % width, index / width);
}

Ogre::Vector3 TerrainDescription::getVertexPosition(unsigned int index) const
{
    const std::pair<unsigned int, unsigned int> coords = getVertexCoords(index);
    return getVertexPosition(coords.first, coords.second);
}

void TerrainDescription::addListener(TerrainListener* listener)
{
    listeners.push_back(listener);
    listenerAdded(listener);
}

void TerrainDescription::removeListener(TerrainListener* listener)
{
    const std::vector<TerrainListener*>::iterator found = std::find(listeners.begin(), listeners.end(), listener);
    if (found != listeners.end())
        listeners.erase(found);
}

void TerrainDescription::notifyVerticesChanged(const IndexSet& indices)
{
    // A listener may remove itself or another listener while it is told:
    // each is told only while it is still registered.
    const std::vector<TerrainListener*> told = listeners;
    for (TerrainListener* listener : told)
        if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end())
            listener->verticesChanged(indices);
}

void TerrainDescription::notifyDestroyed()
{
    // Each listener leaves the list before it hears of the end, so one that
    // removes itself (or is destroyed by another's callback) is told once
    // and never after it is gone.
    const std::vector<TerrainListener*> told = listeners;
    for (TerrainListener* listener : told)
    {
        const std::vector<TerrainListener*>::iterator found = std::find(listeners.begin(), listeners.end(), listener);
        if (found == listeners.end())
            continue;
        listeners.erase(found);
        listener->descriptionDestroyed();
    }
    listeners.clear();
}

}
