// The trail part of "billboards": a rider node circles the start-up scene's
// Cube on a looping path flow, a fading ribbon trail behind it, over a water
// surface below the Cube that hides the rider from its refraction.

#include "tests/e2e/showcase/ShowBillboardParts.h"

#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <cmath>

namespace Showcase
{

namespace
{

/// Where the Cube stands in the world; the origin when the scene has none.
TorvaneMath::CVector3 CubeCentre(TorvaneApi::IGraphicsInterface& graphics)
{
    if (!graphics.HasMeshInstance("Cube"))
        return TorvaneMath::CVector3(0, 0, 0);
    TorvaneApi::INode* node = graphics.MeshInstanceGet("Cube")->GetParentNode();
    return node != nullptr ? node->GetAbsolutePosition() : TorvaneMath::CVector3(0, 0, 0);
}

/// A closed circle of `points` points of that radius around the centre, slightly rising and falling.
void AddCircle(TorvaneApi::IPath& path, const TorvaneMath::CVector3& centre, float radius, int points)
{
    for (int i = 0; i <= points; ++i)
    {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(points);
        path.AddPoint(centre.x + radius * std::cos(angle), centre.y + 0.5f * std::sin(2 * angle),
                      centre.z + radius * std::sin(angle));
    }
}

}

void ShowTrailOnPath(const CShowPlace& place)
{
    TorvaneApi::IGraphicsInterface& graphics = *place.graphics;
    const TorvaneMath::CVector3 centre = CubeCentre(graphics);

    TorvaneApi::INode* rider = graphics.NodeAddAsChild("ShowTrailRider", "SceneRoot");
    TorvaneApi::IPath* path = graphics.PathAdd("ShowTrailPath", true);
    AddCircle(*path, centre, 3.0f, 12);
    TorvaneApi::IPathFlow* flow = path->AddFlow(0, 0.1f, 1, true);
    flow->SetTarget(rider);
    flow->SetUseDirection(true);

    TorvaneApi::IRibbonTrail* trail = graphics.RibbonTrailAdd("ShowTrail");
    trail->SetMaterialName("BaseWhiteNoLighting");
    trail->SetTrailLength(12);
    trail->SetMaxChainElements(60);
    trail->SetInitialColour(0, TorvaneApi::CColourValue(1.0f, 0.6f, 0.1f));
    trail->SetColourChange(0, TorvaneApi::CColourValue(0.5f, 0.5f, 0.5f, 0.5f));
    trail->SetInitialWidth(0, 1);
    trail->AddNode(rider);
    graphics.RibbonTrailAttachToNode(trail, "SceneRoot");

    // The water lies a little below the Cube, as wide as the circle.
    TorvaneApi::INode* waterNode = graphics.NodeAddAsChild("ShowWaterNode", "SceneRoot");
    waterNode->SetPosition(TorvaneMath::CVector3(centre.x, centre.y - 1.5f, centre.z));
    TorvaneApi::IFresnelSurface* water = graphics.FresnelSurfaceAdd(
        "ShowWater", "ShowWaterNode", "Water/Fresnel", TorvaneMath::CVector3(256, 256, 0),
        TorvaneMath::CVector3(10, 10, 0), 1, TorvaneMath::CVector3(0, 0, 1), TorvaneMath::CVector3(0, 1, 0));
    if (water == nullptr)
        return;   // a scene without a water manager shows the trail alone
    water->AddAboveSurfaceNode(rider);
    water->Enable(true);
}

}
