#ifndef PRISMANE_PU_VERTEXEMITTER_H
#define PRISMANE_PU_VERTEXEMITTER_H

// Emits from the vertices of a mesh and from points along its edges.

#include "graphics/particleuniverse/ParticleEmitter.h"

namespace ParticleUniverse
{

class VertexEmitter : public ParticleEmitter
{
public:
    /// No mesh yet; one point per edge, every vertex, one pass a frame.
    VertexEmitter() : ParticleEmitter("Vertex") {}

    /// How many vertices are visited per update.
    Ogre::ushort getIterations() const { return iterations; }
    void setIterations(Ogre::ushort value) { iterations = value; }
    /// How many points lie along each edge.
    Ogre::ushort getSegments() const { return segments; }
    void setSegments(Ogre::ushort value) { segments = value; }
    /// Every how many vertices one is used.
    Ogre::ushort getStep() const { return step; }
    void setStep(Ogre::ushort value) { step = value; }
    /// The mesh emitted from.
    const Ogre::String& getMeshName() const { return meshName; }
    void setMeshName(const Ogre::String& value) { meshName = value; }

private:
    Ogre::ushort iterations = 1;
    Ogre::ushort segments = 1;
    Ogre::ushort step = 1;
    Ogre::String meshName;
};

}

#endif
