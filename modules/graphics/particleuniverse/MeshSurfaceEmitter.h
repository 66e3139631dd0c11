#ifndef PRISMANE_PU_MESHSURFACEEMITTER_H
#define PRISMANE_PU_MESHSURFACEEMITTER_H

// Emits from the surface of a mesh, scaled.

#include "graphics/particleuniverse/ParticleEmitter.h"

namespace ParticleUniverse
{

class MeshSurfaceEmitter : public ParticleEmitter
{
public:
    /// No mesh yet, scale 1.
    MeshSurfaceEmitter() : ParticleEmitter("MeshSurface") {}

    /// The mesh emitted from.
    const Ogre::String& getMeshName() const { return meshName; }
    /// Names the mesh; `doBuild` is whether its surface is read at once
    /// (the stand-in reads no surface and keeps the name only).
    void setMeshName(const Ogre::String& value, bool doBuild = true)
    {
        meshName = value;
        built = doBuild;
    }
    /// Whether the last naming asked to read the surface at once.
    bool isBuilt() const { return built; }
    /// The scale applied to the mesh.
    const Ogre::Vector3& getScale() const { return scale; }
    void setScale(const Ogre::Vector3& value) { scale = value; }

private:
    Ogre::String meshName;
    bool built = false;
    Ogre::Vector3 scale = Ogre::Vector3::UNIT_SCALE;
};

}

#endif
