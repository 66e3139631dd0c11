/*
 * Collects placed entities into groups keyed by material and vertex format, then turns them into
 * one culled object under the parent node. Calls run in one direction: addEntity fills the groups
 * and grows the bounds, build fixes the centre and has the groups merge their meshes, and clear
 * returns to the empty state. After that, the camera notification sets the distance flag that
 * isVisible and the render queue update read. The centre is shared state: the groups subtract it
 * from their vertices, and the batch's node stands at it.
 */
#include "graphics/vegetation/BatchedGeometry.h"

#include "graphics/vegetation/BatchedGeometrySubBatch.h"
#include "graphics/vegetation/Converter.h"
#include "graphics/vegetation/EntityBounds.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSubEntity.h>
#include <OGRE/OgreSubMesh.h>

#include <algorithm>

namespace Forests
{

BatchedGeometry::BatchedGeometry(Ogre::SceneManager* mgr, Ogre::SceneNode* rootSceneNode)
    : sceneMgr(mgr), parentSceneNode(rootSceneNode), nodeWatch(*this)
{
    // Light queries and visibility masks go through the creating manager.
    _notifyManager(mgr);
    clear();
}

// If the batch still has its node, the scene manager must be alive here, because clear destroys
// the node through it.
BatchedGeometry::~BatchedGeometry()
{
    clear();
    ReleaseTorvaneAPIInterface();
}

const Ogre::String& BatchedGeometry::getMovableType() const
{
    static const Ogre::String type = "BatchedGeometry";
    return type;
}

void BatchedGeometry::addEntity(Ogre::Entity* ent, const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                                const Ogre::Vector3& scale, const Ogre::ColourValue& color)
{
    const Ogre::MeshPtr& mesh = ent->getMesh();
    // Has to run before the loop, since checkVertexData throws for a sub mesh without vertex data
    // of its own.
    if (mesh->sharedVertexData != nullptr)
        ConvertSharedVertexData(*mesh);
    for (Ogre::SubEntity* subEntity : ent->getSubEntities())
    {
        checkVertexData(subEntity);
        // The lambda runs only when no group has this format text yet, so the first sub entity of
        // a format serves as the template for its group.
        SubBatch& batch = findSubBatch(subEntity, [&] { return std::make_unique<SubBatch>(this, subEntity); });
        batch.addSubMesh(subEntity, position, orientation, scale, color, nullptr);
    }
    addToBounds(ent, position, orientation, scale);
}

void BatchedGeometry::checkVertexData(Ogre::SubEntity* ent)
{
    if (ent->getSubMesh()->vertexData == nullptr)
        OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR, "SubMesh vertex data not found!",
                    "BatchedGeometry::addEntity()");
}

// Sub meshes with equal text are merged through one declaration, so whatever must match between
// them belongs in this text. Material "Oak" with 16-bit indices and a three-float position in
// source 0 begins "Oak|0|0|1|2|".
std::string BatchedGeometry::getFormatString(Ogre::SubEntity* ent)
{
    const Ogre::SubMesh* subMesh = ent->getSubMesh();
    std::string format = ent->getMaterialName() + "|";
    format += std::to_string(static_cast<int>(subMesh->indexData->indexBuffer->getType())) + "|";
    for (const Ogre::VertexElement& element : subMesh->vertexData->vertexDeclaration->getElements())
        format += std::to_string(element.getSource()) + "|" + std::to_string(static_cast<int>(element.getSemantic())) +
                  "|" + std::to_string(static_cast<int>(element.getType())) + "|";
    return format;
}

void BatchedGeometry::addToBounds(Ogre::Entity* ent, const Ogre::Vector3& position,
                                  const Ogre::Quaternion& orientation, const Ogre::Vector3& scale)
{
    Ogre::AxisAlignedBox entBounds = placedEntityBounds(ent, orientation, scale);
    entBounds.setExtents(entBounds.getMinimum() + position, entBounds.getMaximum() + position);
    // The first box replaces whatever bounds held, because clear resets only this flag and not the
    // box itself.
    if (boundsUndefined)
    {
        bounds = entBounds;
        boundsUndefined = false;
        return;
    }
    Ogre::Vector3 low = bounds.getMinimum(), high = bounds.getMaximum();
    low.makeFloor(entBounds.getMinimum());
    high.makeCeil(entBounds.getMaximum());
    bounds.setExtents(low, high);
}

void BatchedGeometry::build()
{
    if (built)
        OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM,
                    "Invalid call to build() - geometry is already batched (call clear() first)",
                    "BatchedGeometry::GeomBatch::build()");
    if (subBatchMap.empty())
        return;
    // The centre must be known before the groups build, as they subtract it from the positions
    // they write. A box from (0,0,0) to (6,8,0) gives centre (3,4,0), extents of plus and minus
    // (3,4,0) and radius 5.
    center = bounds.getCenter();
    bounds.setExtents(bounds.getMinimum() - center, bounds.getMaximum() - center);
    radius = bounds.getMaximum().length();
    sceneNode = parentSceneNode->createChildSceneNode(center);
    sceneNode->setListener(&nodeWatch);
    for (auto& entry : subBatchMap)
        entry.second->build();
    sceneNode->attachObject(this);
    built = true;
}

void BatchedGeometry::clear()
{
    if (sceneNode != nullptr)
    {
        Ogre::SceneNode* node = sceneNode;
        // The member is nulled and the listener removed before the node goes, so nodeDestroyed has
        // no part in this teardown. Children are detached first and are not destroyed with the
        // node.
        sceneNode = nullptr;
        node->setListener(nullptr);
        node->removeAllChildren();
        sceneMgr->destroySceneNode(node);
    }
    boundsUndefined = true;
    center = Ogre::Vector3::ZERO;
    radius = 0;
    subBatchMap.clear();
    built = false;
}

void BatchedGeometry::NodeWatch::nodeDestroyed(const Ogre::Node* node)
{
    if (node == owner.sceneNode)
        owner.sceneNode = nullptr;
}

void BatchedGeometry::_notifyCurrentCamera(Ogre::Camera* cam)
{
    const Ogre::Real distance = getRenderingDistance();
    if (distance == 0)
    {
        withinFarDistance = true;
        return;
    }
    const Ogre::Vector3 camera = _convertToLocal(cam->getDerivedPosition());
    // Squared distance to the centre less the squared radius, held at 0 inside the sphere. At
    // distance 50 with radius 30 it is 2500 - 900 = 1600, so a rendering distance of 40 still
    // shows the batch and 39 does not. The groups also pick their LOD from this value.
    minDistanceSquared = std::max(Ogre::Real(0), (camera - center).squaredLength() - radius * radius);
    withinFarDistance = distance * distance >= minDistanceSquared;
}

void BatchedGeometry::_updateRenderQueue(Ogre::RenderQueue* queue)
{
    if (!isVisible())
        return;
    for (auto& entry : subBatchMap)
        entry.second->addSelfToRenderQueue(queue, getRenderQueueGroup());
}

void BatchedGeometry::visitRenderables(Ogre::Renderable::Visitor*, bool) {}

// The distance flag starts false, so nothing is queued until a camera has been notified once.
bool BatchedGeometry::isVisible() const { return mVisible && withinFarDistance; }

Ogre::Vector3 BatchedGeometry::_convertToLocal(const Ogre::Vector3& v) const
{
    return parentSceneNode->_getDerivedOrientation().Inverse() * v;
}

}  // namespace Forests
