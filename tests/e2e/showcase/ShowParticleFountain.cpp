#include "tests/e2e/showcase/ShowParticleFountain.h"

#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>

namespace Showcase
{

namespace
{

/// One setting of the fountain's emitter or affectors, as the project's
/// script (Media/Materials/Showcase.particle) writes it.
struct SFountainParameter
{
    const char* name;
    const char* value;
};

const SFountainParameter FountainEmitter[] = {
    { "angle", "15" },         { "emission_rate", "90" },           { "time_to_live", "3" },
    { "direction", "0 1 0" },  { "velocity_min", "6" },             { "velocity_max", "9" },
    { "colour_range_start", "0.6 0.85 1 1" }, { "colour_range_end", "0.2 0.45 1 1" },
};
const SFountainParameter FountainForce[] = { { "force_vector", "0 -9 0" }, { "force_application", "add" } };
const SFountainParameter FountainFader[] = {
    { "red", "-0.2" }, { "green", "-0.2" }, { "blue", "-0.1" }, { "alpha", "-0.3" },
};

/// The project's fountain template again, through the API, as its script
/// makes it: loading a project drops every particle template, its media's
/// scripts included, so a project running after its load makes its own.
void MakeFountainTemplate(TorvaneApi::IGraphicsInterface& graphics)
{
    TorvaneApi::IParticleSystem* fountain = graphics.ParticleSystemCreateTemplate("Showcase/Fountain", "Default");
    fountain->SetMaterialName("Showcase/FountainDrop");
    fountain->SetDefaultDimensions(0.35f, 0.35f);
    fountain->SetCullIndividually(false);
    fountain->SetParticleQuota(400);
    TorvaneApi::IParticleEmitter* emitter = fountain->AddEmitter("Point");
    for (const SFountainParameter& parameter : FountainEmitter)
        emitter->SetParameter(parameter.name, parameter.value);
    TorvaneApi::IParticleAffector* force = fountain->AddAffector("LinearForce");
    for (const SFountainParameter& parameter : FountainForce)
        force->SetParameter(parameter.name, parameter.value);
    TorvaneApi::IParticleAffector* fader = fountain->AddAffector("ColourFader");
    for (const SFountainParameter& parameter : FountainFader)
        fader->SetParameter(parameter.name, parameter.value);
}

}

void ShowParticleFountain(const CShowPlace& place)
{
    TorvaneApi::IGraphicsInterface& graphics = *place.graphics;
    if (graphics.ParticleSystemGetTemplate("Showcase/Fountain") == nullptr)
        MakeFountainTemplate(graphics);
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
