#ifndef ET_PATCH_H
#define ET_PATCH_H

// One tile of a terrain as an Ogre movable object and renderable: a vertex
// buffer filled from its description and refreshed for changed vertices
// only, a level of detail chosen from the camera distance every frame, the
// shared index lists of its tile size, and per level a stream of height
// deltas that a vertex program blends in so that a level change does not
// pop.

#include "graphics/terrain/Array2D.h"
#include "graphics/terrain/TerrainDescription.h"
#include "graphics/terrain/TerrainListener.h"

#include <OGRE/OgreAxisAlignedBox.h>
#include <OGRE/OgreHardwareVertexBuffer.h>
#include <OGRE/OgreMaterial.h>
#include <OGRE/OgreMovableObject.h>
#include <OGRE/OgreRenderable.h>

#include <memory>
#include <vector>

namespace Ogre
{
class VertexData;
}

namespace ET
{

class IndexHandler;

/// The bits of a patch's vertex options: the elements a vertex carries
/// beyond its position and first texture coordinates.
enum VertexOption
{
    VO_NORMALS = 1,     ///< a normal (3 floats)
    VO_TANGENTS = 2,    ///< a tangent (3 floats)
    VO_BINORMALS = 4,   ///< a binormal (3 floats)
    VO_TEXCOORD2 = 8,   ///< a second texture coordinate set (2 floats)
    VO_LODMORPH = 16    ///< a second stream of one morph delta per vertex
};

/// Directions of a patch's neighbours.
enum Direction
{
    DIR_NORTH = 0,  ///< towards lower z
    DIR_EAST = 1,   ///< towards higher x
    DIR_SOUTH = 2,  ///< towards higher z
    DIR_WEST = 3    ///< towards lower x
};

class Patch : public Ogre::MovableObject, public Ogre::Renderable, public TerrainListener
{
public:
    /// A patch over the description, drawn with the handler's lists (both
    /// not owned); with autoDelete it destroys itself with the description
    /// (it must then be made with new). Throws when the description's size
    /// is not the handler's.
    Patch(const Ogre::String& name, TerrainDescription* description, bool autoDelete, IndexHandler* indexHandler,
          unsigned int numLevels, Ogre::Real errorFactor, unsigned int vertexOptions, Ogre::Real morphStart);
    /// Unlinks the neighbours and leaves the description, if any.
    ~Patch() override;
    Patch(const Patch&) = delete;
    Patch& operator=(const Patch&) = delete;

    /// Refreshes the vertices of these indices.
    void verticesChanged(const IndexSet& indices) override;
    /// Forgets the description; with auto-delete destroys the patch.
    void descriptionDestroyed() override;

    /// Links the patch (or none) in the direction, both ways, unlinking
    /// whatever either side was linked to there before.
    void setNeighbour(unsigned int direction, Patch* patch);
    /// The neighbour in the direction, or null.
    Patch* getNeighbour(unsigned int direction) const;
    /// The material the patch draws with (null: the default one).
    void setMaterial(const Ogre::MaterialPtr& material);
    /// Rewrites the vertices of these indices from the description, then the
    /// bounds, errors, deltas and switch distances of the blocks they touch.
    void updateVertices(const IndexSet& indices);

    /// The description, or null once it is gone.
    TerrainDescription* getDescription() const { return description; }
    /// Levels of detail in use, at least 1.
    unsigned int getNumLevels() const { return numLevels; }
    /// The options in use (morphing dropped for a single level).
    unsigned int getVertexOptions() const { return vertexOptions; }
    /// The level drawn now.
    unsigned int getCurrentLevel() const { return currentLevel; }
    /// Squared camera distance from which each level is drawn.
    const std::vector<Ogre::Real>& getSwitchDistances() const { return switchDistances; }
    /// The block errors of a level above 0 (level 1 .. count - 1).
    const Array2D<float>& getBlockErrors(unsigned int level) const { return blockErrors[level - 1]; }
    /// The weight of the next coarser level's surface, 0 .. 1.
    Ogre::Real getMorphFactor() const { return morphFactor; }
    /// Squared distance of the last camera to the patch's box.
    Ogre::Real getSquaredCameraDistance() const { return squaredCameraDistance; }
    /// The vertex data: stream 0 the vertices, stream 1 the bound deltas.
    const Ogre::VertexData* getVertexData() const { return vertexData.get(); }
    /// Delta buffer k: the deltas towards level k + 1.
    const Ogre::HardwareVertexBufferSharedPtr& getDeltaBuffer(unsigned int k) const { return deltaBuffers[k]; }

    /// "EditableTerrainPatch".
    const Ogre::String& getMovableType() const override;
    /// The local box of the vertices.
    const Ogre::AxisAlignedBox& getBoundingBox() const override;
    /// Distance from the box centre to its maximum corner.
    Ogre::Real getBoundingRadius() const override;
    /// World geometry, as scene queries see it.
    Ogre::uint32 getTypeFlags() const override;
    /// Chooses the level (and morph factor) from the camera's distance.
    void _notifyCurrentCamera(Ogre::Camera* camera) override;
    /// Queues the patch's renderable in the object's queue group.
    void _updateRenderQueue(Ogre::RenderQueue* queue) override;
    /// Visits the one renderable.
    void visitRenderables(Ogre::Renderable::Visitor* visitor, bool debugRenderables = false) override;

    /// The material set, or the default one.
    const Ogre::MaterialPtr& getMaterial() const override;
    /// The material's best technique for the camera distance.
    Ogre::Technique* getTechnique() const override;
    /// The vertex data with the index list of the current levels.
    void getRenderOperation(Ogre::RenderOperation& op) override;
    /// The parent node's full transform.
    void getWorldTransforms(Ogre::Matrix4* xform) const override;
    /// Squared distance from the patch centre to the camera.
    Ogre::Real getSquaredViewDepth(const Ogre::Camera* camera) const override;
    /// The lights near the patch, refreshed once per queueing.
    const Ogre::LightList& getLights() const override;
    /// Writes the morph factor into a constant of custom data 77.
    void _updateCustomGpuParameter(const Ogre::GpuProgramParameters::AutoConstantEntry& constantEntry,
                                   Ogre::GpuProgramParameters* params) const override;

    /// The custom data of the constant that takes the morph factor.
    static const std::size_t kMorphFactorParameter = 77;

private:
    void createVertexData();
    void writeVertices(const IndexSet& indices);
    void updateBounds();
    std::vector<unsigned int> changedBlocks(const IndexSet& indices) const;
    void computeErrors(const std::vector<unsigned int>& blocks);
    void computeBlockErrors(unsigned int block, std::vector<Array2D<float>>& err, float* const* deltas);
    void rebuildSwitchDistances();
    void chooseMorph();
    unsigned int blockSize() const { return 1U << (numLevels - 1); }
    bool morphing() const { return (vertexOptions & VO_LODMORPH) != 0; }

    TerrainDescription* description;
    bool autoDelete;
    IndexHandler* indexHandler;
    unsigned int vertexOptions;
    unsigned int numLevels;
    Ogre::Real errorFactor;
    unsigned int currentLevel = 0;
    std::vector<Ogre::Real> switchDistances;
    std::vector<Array2D<float>> blockErrors;
    unsigned int lastBoundLevel;
    Ogre::AxisAlignedBox boundingBox;
    Ogre::Vector3 centre = Ogre::Vector3::ZERO;
    Ogre::Real radius = 0;
    std::unique_ptr<Ogre::VertexData> vertexData;
    Ogre::HardwareVertexBufferSharedPtr mainBuffer;
    std::vector<Ogre::HardwareVertexBufferSharedPtr> deltaBuffers;
    Ogre::Real morphStart;
    Ogre::Real morphFactor = 0;
    Patch* neighbours[4] = { nullptr, nullptr, nullptr, nullptr };
    Ogre::Real squaredCameraDistance = 0;
    mutable bool lightsDirty = true;
    mutable Ogre::LightList lights;
    Ogre::MaterialPtr material;
};

}

#endif
