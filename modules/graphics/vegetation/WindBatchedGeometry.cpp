/*
 * Sorts an entity's sub entities into wind sub-batches and passes the entity itself along with
 * each, because a sub-batch needs its name and height for the sway values when it is built.
 */
#include "graphics/vegetation/WindBatchedGeometry.h"

#include "graphics/vegetation/WindBatchedGeometrySubBatch.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreSubEntity.h>

namespace Forests
{

WindBatchedGeometry::WindBatchedGeometry(Ogre::SceneManager* mgr, Ogre::SceneNode* rootSceneNode)
    : BatchedGeometry(mgr, rootSceneNode)
{
}

void WindBatchedGeometry::addEntity(Ogre::Entity* ent, const Ogre::Vector3& position,
                                    const Ogre::Quaternion& orientation, const Ogre::Vector3& scale,
                                    const Ogre::ColourValue& color)
{
    // Every vertex must belong to one entity to know its origin and strength.
    if (ent->getMesh()->sharedVertexData != nullptr)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Shared vertex data not allowed",
                    "BatchedGeometry::addEntity()");
    for (Ogre::SubEntity* subEntity : ent->getSubEntities())
    {
        checkVertexData(subEntity);
        // A group made here is a wind group, whose build casts its parent back to this class;
        // addSubMesh is then called through the common SubBatch type.
        SubBatch& batch = findSubBatch(subEntity, [&] { return std::make_unique<WindSubBatch>(this, subEntity); });
        batch.addSubMesh(subEntity, position, orientation, scale, color, ent);
    }
    addToBounds(ent, position, orientation, scale);
}

}  // namespace Forests
