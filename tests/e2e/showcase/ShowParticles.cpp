// "particles": the ParticleFX fountain, and beside it an extended system
// made from the same template, started, so the two stand side by side in
// front of the start-up camera.

#include "tests/e2e/showcase/ShowParticleFountain.h"
#include "tests/e2e/showcase/ShowcaseWords.h"

#include <TorvaneApi/Graphics.h>

namespace Showcase
{

namespace
{

/// Where the extended fountain stands, seen from the first camera: to the
/// right of the middle of the view, six units ahead.
const TorvaneMath::CVector3 kExtendedFountainOffset(2.5f, 0.0f, -6.0f);

/// That place in the world: from the first camera hanging from a node, or
/// from the origin when there is none.
TorvaneMath::CVector3 ExtendedFountainPlace(TorvaneApi::IGraphicsInterface& graphics)
{
    for (TorvaneApi::ICamera* camera : graphics.CameraGetAll())
        if (camera->GetParentNode() != nullptr)
            return camera->GetWorldPosition() + camera->GetWorldOrientation() * kExtendedFountainOffset;
    return kExtendedFountainOffset;
}

}

void ShowParticles(const CShowPlace& place)
{
    ShowParticleFountain(place);
    TorvaneApi::IGraphicsInterface& graphics = *place.graphics;
    TorvaneApi::IParticleSystemEx* fountain = graphics.ParticleSystemExAdd("ShowcaseFountainEx", "Showcase/Fountain");
    TorvaneApi::INode* node = graphics.NodeAddAsChild("ShowcaseFountainExNode", "SceneRoot");
    node->SetPosition(ExtendedFountainPlace(graphics));
    node->AttachParticleSystemEx(fountain);
    fountain->Start();
}

}
