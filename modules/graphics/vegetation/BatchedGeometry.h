#ifndef FORESTS_BATCHEDGEOMETRY_H
#define FORESTS_BATCHEDGEOMETRY_H

// Many entities drawn as a few renderables: entities are queued with their
// placement and colour, grouped by material and vertex format into
// sub-batches, and on build every group is transformed once into one set of
// static buffers. The whole batch is one movable object on its own scene
// node, culled by its rendering distance as a whole.

#include <TorvaneApi/TorvaneAPIInterface.h>

#include <OGRE/OgreAxisAlignedBox.h>
#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreMovableObject.h>
#include <OGRE/OgreNode.h>
#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <map>
#include <memory>
#include <string>

namespace Forests
{

class BatchedGeometry : public Ogre::MovableObject, public CTorvaneAPIInterface
{
public:
    class SubBatch;
    /// The sub-batches by format text, in text order; the map owns them.
    typedef std::map<std::string, std::unique_ptr<SubBatch>> SubBatchMap;

    /// An empty batch that will hang its node under rootSceneNode.
    BatchedGeometry(Ogre::SceneManager* mgr, Ogre::SceneNode* rootSceneNode);
    /// Clears, then releases the link to the API object.
    ~BatchedGeometry() override;
    BatchedGeometry(const BatchedGeometry&) = delete;
    BatchedGeometry& operator=(const BatchedGeometry&) = delete;

    /// "BatchedGeometry".
    const Ogre::String& getMovableType() const override;
    /// Decides whether the batch is within its rendering distance of cam.
    void _notifyCurrentCamera(Ogre::Camera* cam) override;
    /// The merged bounds: in the parent node's space until build, around the centre after.
    const Ogre::AxisAlignedBox& getBoundingBox() const override { return bounds; }
    /// Distance from the centre to the farthest bounds corner, set by build.
    Ogre::Real getBoundingRadius() const override { return radius; }
    /// Queues every sub-batch while the batch is visible.
    void _updateRenderQueue(Ogre::RenderQueue* queue) override;
    /// Visits nothing: the sub-batches are queued by _updateRenderQueue only.
    void visitRenderables(Ogre::Renderable::Visitor* visitor, bool debugRenderables = false) override;

    /// Queues every sub entity of ent at this placement and colour, converting
    /// a mesh with shared vertex data first; grows the bounds.
    virtual void addEntity(Ogre::Entity* ent, const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                           const Ogre::Vector3& scale, const Ogre::ColourValue& color = Ogre::ColourValue::White);
    /// Fills the buffers of every sub-batch and attaches the batch to a new node at its centre.
    void build();
    /// Back to empty: node, sub-batches and bounds gone.
    void clear();

    /// Its visible flag is set and it is within its rendering distance.
    bool isVisible() const override;
    /// v turned by the inverse of the parent node's derived orientation.
    Ogre::Vector3 _convertToLocal(const Ogre::Vector3& v) const;

    /// The sub-batches in format-text order, for the pages that restyle them.
    const SubBatchMap& getSubBatches() const { return subBatchMap; }
    /// True once build has filled the buffers, until clear.
    bool isBuilt() const { return built; }
    /// The bounds' centre in the parent node's space, set by build.
    const Ogre::Vector3& getCenter() const { return center; }
    /// The squared distance from the last camera to the bounds' sphere (0 inside).
    Ogre::Real getMinDistanceSquared() const { return minDistanceSquared; }
    /// The batch's own node, null until build.
    Ogre::SceneNode* getSceneNode() const { return sceneNode; }

    /// The text that groups sub entities sharing buffers: material, index type
    /// and every vertex element's source, semantic and type.
    static std::string getFormatString(Ogre::SubEntity* ent);

protected:
    /// The sub-batch of ent's format text, made by makeSubBatch when there is none.
    template <class MakeSubBatch>
    SubBatch& findSubBatch(Ogre::SubEntity* ent, MakeSubBatch makeSubBatch);
    /// Grows the bounds by ent's box placed as given.
    void addToBounds(Ogre::Entity* ent, const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                     const Ogre::Vector3& scale);
    /// Throws unless ent's sub mesh has its own vertex data.
    static void checkVertexData(Ogre::SubEntity* ent);

    SubBatchMap subBatchMap;

private:
    // Forgets the own node when something else (a cleared scene) destroys it.
    class NodeWatch : public Ogre::Node::Listener
    {
    public:
        explicit NodeWatch(BatchedGeometry& theOwner) : owner(theOwner) {}
        void nodeDestroyed(const Ogre::Node* node) override;

    private:
        BatchedGeometry& owner;
    };

    Ogre::SceneManager* sceneMgr;
    Ogre::SceneNode* parentSceneNode;
    Ogre::SceneNode* sceneNode = nullptr;
    NodeWatch nodeWatch;
    bool built = false;
    bool boundsUndefined = true;
    Ogre::Vector3 center = Ogre::Vector3::ZERO;
    Ogre::AxisAlignedBox bounds;
    Ogre::Real radius = 0;
    Ogre::Real minDistanceSquared = 0;
    bool withinFarDistance = false;
};

template <class MakeSubBatch>
BatchedGeometry::SubBatch& BatchedGeometry::findSubBatch(Ogre::SubEntity* ent, MakeSubBatch makeSubBatch)
{
    const std::string format = getFormatString(ent);
    auto found = subBatchMap.find(format);
    if (found == subBatchMap.end())
        found = subBatchMap.emplace(format, makeSubBatch()).first;
    return *found->second;
}

}  // namespace Forests

#endif
