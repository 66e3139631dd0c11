#ifndef FORESTS_WINDBATCHEDGEOMETRY_H
#define FORESTS_WINDBATCHEDGEOMETRY_H

// A batched geometry whose vertices can sway: each vertex also carries its
// offset from its entity's origin, the entity's sway strengths (the paged
// geometry's "windFactorX" and "windFactorY" for the entity's name) and the
// entity's position, for the wind pages' vertex program.

#include "graphics/vegetation/BatchedGeometry.h"

namespace Forests
{

class PagedGeometry;

class WindBatchedGeometry : public BatchedGeometry
{
public:
    class WindSubBatch;

    /// An empty batch under rootSceneNode, without a paged geometry yet.
    WindBatchedGeometry(Ogre::SceneManager* mgr, Ogre::SceneNode* rootSceneNode);

    /// Queues every sub entity of ent with ent itself; refuses shared vertex data.
    void addEntity(Ogre::Entity* ent, const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                   const Ogre::Vector3& scale, const Ogre::ColourValue& color = Ogre::ColourValue::White) override;

    /// Sets the paged geometry whose custom parameters give the sway strengths (not owned).
    void setGeom(PagedGeometry* geom) { mGeom = geom; }
    /// The paged geometry of the sway strengths, or null.
    PagedGeometry* getGeom() const { return mGeom; }

private:
    PagedGeometry* mGeom = nullptr;
};

}  // namespace Forests

#endif
