#ifndef PRISMANE_PU_POSITIONEMITTER_H
#define PRISMANE_PU_POSITIONEMITTER_H

// Emits from a list of positions, in order or at random.

#include "graphics/particleuniverse/ParticleEmitter.h"

#include <vector>

namespace ParticleUniverse
{

class PositionEmitter : public ParticleEmitter
{
public:
    /// No positions, drawn at random.
    PositionEmitter() : ParticleEmitter("Position") {}

    /// Whether a position is drawn at random rather than in order.
    bool isRandomized() const { return randomized; }
    void setRandomized(bool value) { randomized = value; }
    /// The positions, in the order they were added.
    const std::vector<Ogre::Vector3>& getPositions() const { return positions; }
    /// Appends a position.
    void addPosition(const Ogre::Vector3& value) { positions.push_back(value); }
    /// Forgets every position.
    void removeAllPositions() { positions.clear(); }

private:
    bool randomized = true;
    std::vector<Ogre::Vector3> positions;
};

}

#endif
