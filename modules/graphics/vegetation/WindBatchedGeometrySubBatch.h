#ifndef FORESTS_WINDBATCHEDGEOMETRYSUBBATCH_H
#define FORESTS_WINDBATCHEDGEOMETRYSUBBATCH_H

// A wind batch's group: merged like any sub-batch, with two four-float
// texture coordinates added to the last buffer: the params (offset x from
// the entity's origin, offset y over the entity's height, sway strengths x
// and y) and the position the entity was added at.

#include "graphics/vegetation/BatchedGeometrySubBatch.h"
#include "graphics/vegetation/WindBatchedGeometry.h"

#include <vector>

namespace Forests
{

class WindBatchedGeometry::WindSubBatch : public BatchedGeometry::SubBatch
{
public:
    /// A group of ent's material and format in a wind batch, empty.
    WindSubBatch(WindBatchedGeometry* parent, Ogre::SubEntity* ent);

    /// Adds the params and origin coordinates, then merges every queued mesh.
    void build() override;

private:
    void writeWindVertices(const QueuedMesh& queued, std::vector<Target>& targets, unsigned short params) const;
};

}  // namespace Forests

#endif
