#include "tests/e2e/showcase/ShowBillboardParts.h"

#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <cmath>

namespace Showcase
{

namespace
{

/// How many billboards the ring holds.
const int kShowBillboards = 50;

/// Where the ring goes round: the start-up scene's Cube, or the origin
/// without one.
TorvaneMath::CVector3 RingCentre(TorvaneApi::IGraphicsInterface& graphics)
{
    if (!graphics.HasMeshInstance("Cube"))
        return TorvaneMath::CVector3(0, 0, 0);
    TorvaneApi::INode* node = graphics.MeshInstanceGet("Cube")->GetParentNode();
    return node != nullptr ? node->GetAbsolutePosition() : TorvaneMath::CVector3(0, 0, 0);
}

}

void ShowBillboardSet(const CShowPlace& place)
{
    TorvaneApi::IGraphicsInterface& graphics = *place.graphics;
    TorvaneApi::IBillboardSet* set = graphics.BillboardSetAdd("ShowcaseBillboards");
    set->SetMaterialName("BaseWhiteNoLighting");
    set->SetDefaultDimensions(0.4f, 0.4f);
    set->SetPoolSize(kShowBillboards);
    // A ring above the Cube, its colours going round the hue circle.
    const TorvaneMath::CVector3 centre = RingCentre(graphics);
    for (int i = 0; i < kShowBillboards; ++i)
    {
        const float turn = 6.2831853f * static_cast<float>(i) / kShowBillboards;
        const TorvaneMath::CVector3 at(centre.x + 3.0f * std::cos(turn), centre.y + 2.0f, centre.z + 3.0f * std::sin(turn));
        const TorvaneApi::CColourValue colour(0.5f + 0.5f * std::cos(turn), 0.5f + 0.5f * std::cos(turn - 2.094f),
                                              0.5f + 0.5f * std::cos(turn + 2.094f));
        set->AddBillboard(at, colour);
    }
    graphics.BillboardSetAttachToNode(set, "SceneRoot");
}

}
