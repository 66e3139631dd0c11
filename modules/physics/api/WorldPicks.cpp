// The world API object's picks: the one pick walk over this world alone.

#include "physics/api/World.h"

#include "physics/api/PhysicsApiCommon.h"
#include "physics/api/Picking.h"

namespace TorvaneApi
{

// Both picks follow one path: enter the graphics section, turn the camera arguments into a ray,
// and collect that ray's hits; this one reduces the hits to a single shape, the other returns them
// as a list of number and shape pairs.
IStaticShape* CWorld::PickStaticShape(Core::CBase* camera, float x, float y, float width, float height, float length)
{
    // Held until return, so reading the camera and collecting the hits both happen inside it.
    Kinetar::Api::CGraphicsSection section(GraphicsOf(this));
    const Kinetar::Api::SPickRay ray = Kinetar::Api::CameraRay({camera, x, y, width, height, length},
                                                               "TorvaneApi::CWorld::PickStaticShape");
    return Kinetar::Api::NearestShape(Kinetar::Api::CollectHits({world}, ray));
}

std::vector<std::pair<int, IStaticShape*>> CWorld::PickStaticShapes(Core::CBase* camera, float x, float y,
                                                                    float width, float height, float length)
{
    Kinetar::Api::CGraphicsSection section(GraphicsOf(this));
    const Kinetar::Api::SPickRay ray = Kinetar::Api::CameraRay({camera, x, y, width, height, length},
                                                               "TorvaneApi::CWorld::PickStaticShapes");
    // Same hits as the single pick.
    return Kinetar::Api::RankedShapes(Kinetar::Api::CollectHits({world}, ray));
}

}
