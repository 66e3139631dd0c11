#include "graphics/scene/Projector.h"

#include "graphics/scene/CarriedObject.h"

#include <OGRE/OgreFrustum.h>

namespace Prismane
{

CProjector_::CProjector_(const std::string& theName)
    : frustum(new Ogre::Frustum(theName)),
      name(theName)
{
    frustum->setProjectionType(Ogre::PT_ORTHOGRAPHIC);
}

CProjector_::~CProjector_()
{
    // Ogre's movable object detaches itself from its scene node on deletion.
    // The frustum goes before the back-link is released. A tag point that
    // carries it outside a mesh instance's list lets go first.
    Prismane::ReleaseCarrier(*frustum);
    frustum.reset();
    ReleaseTorvaneAPIInterface();
}

void CProjector_::SetOrthoWindow(float width, float height)
{
    frustum->setFOVy(Ogre::Degree(45.0f));
    frustum->setNearClipDistance(height);
    frustum->setOrthoWindow(width, height);
}

}
