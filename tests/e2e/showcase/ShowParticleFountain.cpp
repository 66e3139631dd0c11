#include "ShowParticleFountain.h"

#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>

namespace Showcase
{

void ShowParticleFountain(const CShowPlace& place)
{
    TorvaneApi::IGraphicsInterface& graphics = *place.graphics;
    TorvaneApi::IParticleSystem* fountain = graphics.ParticleSystemAdd("ShowcaseFountain", "Showcase/Fountain");
    TorvaneApi::INode* node = graphics.NodeAddAsChild("ShowcaseFountainNode", "SceneRoot");
    node->SetPosition(TorvaneMath::CVector3(0, 0, -10));
    graphics.ParticleSystemAttachToNode(fountain, "ShowcaseFountainNode");

    // Room for the template's spray and a second, thinner jet beside it.
    fountain->SetParticleQuota(400);
    fountain->GetEmitter(0)->SetAngle(TorvaneMath::CRadian(0.35f));
    TorvaneApi::IParticleEmitter* jet = fountain->AddEmitter("Point");
    jet->SetPosition(TorvaneMath::CVector3(1.5f, 0, 0));
    jet->SetDirection(TorvaneMath::CVector3(0, 1, 0));
    jet->SetAngle(TorvaneMath::CRadian(0.1f));
    jet->SetEmissionRate(40);
    jet->SetParticleVelocity(8, 11);
    jet->SetInitialTimeToLive(2.5f);
    jet->SetColour(TorvaneApi::CColourValue(1, 0.9f, 0.5f, 1), TorvaneApi::CColourValue(1, 0.5f, 0.2f, 1));
    // A moment of spray already in the air when the word shows.
    fountain->FastForward(1.5f, 0.1f);
}

}
