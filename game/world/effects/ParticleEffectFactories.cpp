/*
 * Makes and takes down the particle systems of the particle effects. A concrete factory passes its
 * row and settings to one of two bases, which hand the type and timing to the shared node set-up
 * and register a callback for the systems. BuildInstanceActor gets the concrete effect through the
 * virtual CreateEffect; the callback then fills that effect with systems attached to its node.
 * Taking down goes the other way: systems first, then the base's node work. The single-system base
 * also keeps a turn counter, which carries over from one effect to the next.
 */
#include "game/world/effects/ParticleEffectFactories.h"

#include "game/base/EngineApis.h"
#include "game/world/effects/Effect.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/HeldContext.h>

#include <cstdlib>
#include <utility>

namespace Ashgrave
{

namespace
{


/// Seconds a system out of sight goes on updating.
const float kHiddenSystemTimeout = 1.0f;

/// A new particle system under that name, set up as every effect's system is.
TorvaneApi::IParticleSystem* AddEffectSystem(TorvaneApi::IGraphicsInterface& graphics, const std::string& name,
                                            const std::string& templateName, TorvaneApi::INode& node)
{
    TorvaneApi::IParticleSystem* system = graphics.ParticleSystemAdd(name, templateName);
    MarkInstanced(*system);
    system->SetSerializable(false);
    system->SetCastShadows(false);
    system->SetRenderQueueGroup(kEffectRenderQueueGroup);
    // A pooled effect waits hidden for most of its life: its system stops
    // working a moment after it is out of sight.
    system->SetNonVisibleUpdateTimeout(kHiddenSystemTimeout);
    // Attached last, so the system already has its flags, queue group and timeout when the node
    // takes it.
    node.AttachParticleSystem(system);
    return system;
}

/// Removes a system under the graphics section; nothing for null or without graphics.
void RemoveEffectSystem(TorvaneApi::IParticleSystem* system)
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    // Both checks come before the section is entered, since the removal goes through the graphics
    // pointer. Callers drop their own pointer afterwards in either case.
    if (system == nullptr || graphics == nullptr)
        return;
    // Held until the function returns, so the render thread does not update the system while it is
    // being removed. Each system removed takes the section anew.
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    graphics->ParticleSystemRemove(system);
}

/// The node parts of a particle factory: its systems before the scene root, placed aside, its duration.
SEffectNodeParts ParticleParts(const SParticleFactorySettings& settings)
{
    // Only the type and timing travel to the node set-up. The template list and the choice stay in
    // the factory's own settings, which it reads when it makes a system.
    SEffectNodeParts parts;
    parts.placeAside = true;
    parts.timed = settings.timed;
    // Copied whether or not the effect is timed: the scattered sparks carry 1000 here with timed
    // false.
    parts.duration = settings.duration;
    parts.effectType = settings.effectType;
    return parts;
}

/// The concrete effect with the persistent flag; none when the factory builds none.
TorvaneApi::IActor* WithPersistence(CEffect* effect, bool persistent)
{
    // The flag is only ever raised: with persistent false the effect keeps the value it was
    // constructed with. A null effect passes through, as the bases' own CreateEffect gives one.
    if (effect != nullptr && persistent)
        effect->SetPersistent(true);
    return effect;
}


// One row for each concrete factory, handed to its constructor below. The rows differ only in the
// name, which does not always follow from the class: some start with "Effect", others, such as
// "SpittingSlime", do not.
const SFactoryRow kEffectFactoryFlamesRow = {"EffectFlames", false, false, nullptr, 0};
const SFactoryRow kEffectFactoryHitBurstBloodRow = {"EffectHitBurstBlood", false, false, nullptr, 0};
const SFactoryRow kEffectFactoryHitBurstPoisonRow = {"EffectHitBurstPoison", false, false, nullptr, 0};
const SFactoryRow kEffectFactoryTauntVisualRow = {"EffectTauntVisual", false, false, nullptr, 0};
const SFactoryRow kEffectScatteredSparksRow = {"EffectScatteredSparks", false, false, nullptr, 0};
const SFactoryRow kEffectFactoryFlameThrowerRow = {"EffectFlameThrower", false, false, nullptr, 0};
const SFactoryRow kEffectFactorySmokeTrailRow = {"EffectSmokeTrail", false, false, nullptr, 0};
const SFactoryRow kEffectFactoryBulletGroundHitRow = {"EffectBulletHitGround", false, false, nullptr, 0};
const SFactoryRow kEffectFactoryBulletGroundHitSmokeRow = {"EffectBulletHitGroundSmoke", false, false, nullptr, 0};
const SFactoryRow kEffectFactoryFlameThrowerFirePropRow = {"EffectFlameThrowerFireProp", false, false, nullptr, 0};
const SFactoryRow kEffectFactoryGrenadeDirtSplashRow = {"EffectGrenadeDirtSplash", false, false, nullptr, 0};
const SFactoryRow kEffectFactoryGrenadeSmokeSplashRow = {"EffectGrenadeSmokeSplash", false, false, nullptr, 0};
const SFactoryRow kEffectFactoryMineDirtSplashRow = {"EffectMineDirtSplash", false, false, nullptr, 0};
const SFactoryRow kEffectFactoryMineSmokeSplashRow = {"EffectMineSmokeSplash", false, false, nullptr, 0};
const SFactoryRow kEffectFactoryTankCannonShootRow = {"EffectTankCannonShoot", false, false, nullptr, 0};
const SFactoryRow kEffectFactorySpittingSlimeRow = {"SpittingSlime", false, false, nullptr, 0};
const SFactoryRow kEffectFactorySpittingSmokeRow = {"SpittingSmoke", false, false, nullptr, 0};
const SFactoryRow kEffectFactoryFlareSmokeRow = {"FlareSmoke", false, false, nullptr, 0};
const SFactoryRow kEffectFactoryBarrelPreExplosionRow = {"EffectBarrelPreExplosion", false, false, nullptr, 0};
// From here on the rows belong to multi-particle factories, including the marauder shot and the
// spawn, whose constants do not say so.
const SFactoryRow kEffectFactoryMultiParticleDedaroDieMaskRow = {"EffectDedaroDieMask", false, false, nullptr, 0};
const SFactoryRow kEffectFactoryDedaroMarauderShootRow = {"EffectDedaroMarauderShoot", false, false, nullptr, 0};
const SFactoryRow kEffectFactoryDedaroSpawnRow = {"EffectDedaroSpawn", false, false, nullptr, 0};
const SFactoryRow kEffectFactoryMultiParticleExplosionRow = {"ExplosionMultiParticle", false, false, nullptr, 0};
const SFactoryRow kEffectFactoryMultiParticleMineExplosionRow = {"ExplosionMultiParticleMine", false, false, nullptr, 0};
const SFactoryRow kEffectFactoryMultiParticleRocketExplosionRow = {"ExplosionMultiParticleRocket", false, false, nullptr, 0};
const SFactoryRow kEffectFactoryMultiParticleFireballExplosionRow = {"ExplosionMultiParticleFireball", false, false, nullptr, 0};
const SFactoryRow kEffectFactoryMultiParticleSpitHitRow = {"ExplosionMultiParticleSpitHit", false, false, nullptr, 0};

}

// The base is initialised before the member, so ParticleParts reads the settings while they are
// still whole; only then are they moved into the factory.
CEffectFactoryParticle::CEffectFactoryParticle(const SFactoryRow& theRow, SParticleFactorySettings theSettings)
    : TEffectNodeFactory<CParticleEffect>(theRow, ParticleParts(theSettings)), settings(std::move(theSettings))
{
    // The callback keeps a plain pointer to this factory, so the factory has to stay at its
    // address for as long as the parts can call it.
    EditParts().beforeSceneRoot = [this](CEffect& effect, TorvaneApi::INode& node) { AddSystem(effect, node); };
}

// The base knows no concrete effect class; TParticleKindFactory overrides this with one that makes
// its TEffect.
CEffect* CEffectFactoryParticle::CreateEffect(const std::string&) { return nullptr; }

// The scripting object is not used: the concrete effects are constructed with a null one.
TorvaneApi::IActor* CEffectFactoryParticle::BuildInstanceActor(TorvaneApi::IScriptingObject*, const std::string& name,
                                                               bool persistent)
{
    return WithPersistence(CreateEffect(name), persistent);
}

std::size_t CEffectFactoryParticle::ChooseTemplate()
{
    // Must not be zero, because the random choice divides by it; AddSystem turns an empty list
    // away before calling.
    const std::size_t count = settings.templates.size();
    // A random choice leaves the turn counter as it was. With a single template the remainder is 0
    // whatever the number drawn.
    if (settings.randomChoice)
        return static_cast<unsigned>(std::rand()) % count;
    // A counter outside the list (a list that shrank) starts the turn again.
    std::size_t index = nextTemplate >= 0 && static_cast<std::size_t>(nextTemplate) < count ? nextTemplate : 0;
    // Moves the turn on and wraps at the end: with two templates, index 0 stores 1 and index 1
    // stores 0, so the effects get 0, 1, 0, 1.
    nextTemplate = static_cast<std::int16_t>(index + 1 == count ? 0 : index + 1);
    return index;
}

void CEffectFactoryParticle::AddSystem(CEffect& effect, TorvaneApi::INode& node)
{
    auto* particle = dynamic_cast<CParticleEffect*>(&effect);
    // An effect of another class, or a factory without templates, gets no system, and the turn
    // does not move.
    if (particle == nullptr || settings.templates.empty())
        return;
    const std::string& templateName = settings.templates[ChooseTemplate()];
    // Held by the effect at once: a failure below takes it down with the effect.
    particle->SetParticleSystem(
        AddEffectSystem(*EngineApis().GetGraphics(), effect.GetName() + "ParticleSystem", templateName, node));
}

// Undoes AddSystem, then leaves the rest to the base.
void CEffectFactoryParticle::TakeDownNodeObjects(CEffect& effect)
{
    auto* particle = dynamic_cast<CParticleEffect*>(&effect);
    if (particle != nullptr && effect.IsInstanced() && particle->GetParticleSystem() != nullptr)
    {
        RemoveEffectSystem(particle->GetParticleSystem());
        // Forgotten after removal, so a second take-down finds null and does not remove the same
        // system twice.
        particle->SetParticleSystem(nullptr);
    }
    // Runs for every effect, also one without a system, and comes last because the system is
    // attached to the node that the base takes down.
    TEffectNodeFactory<CParticleEffect>::TakeDownNodeObjects(effect);
}

CEffectFactoryMultiParticle::CEffectFactoryMultiParticle(const SFactoryRow& theRow,
                                                         SParticleFactorySettings theSettings)
    : TEffectNodeFactory<CMultiParticleEffect>(theRow, ParticleParts(theSettings)), settings(std::move(theSettings))
{
    // Bound to this object as in the single-system factory, but makes the whole list of systems in
    // one call.
    EditParts().beforeSceneRoot = [this](CEffect& effect, TorvaneApi::INode& node) { AddSystems(effect, node); };
}

CEffect* CEffectFactoryMultiParticle::CreateEffect(const std::string&) { return nullptr; }

TorvaneApi::IActor* CEffectFactoryMultiParticle::BuildInstanceActor(TorvaneApi::IScriptingObject*,
                                                                    const std::string& name, bool persistent)
{
    return WithPersistence(CreateEffect(name), persistent);
}

// Each system joins the effect's list as soon as it is made, so if a later one fails, those before
// it can still be found and removed.
void CEffectFactoryMultiParticle::AddSystems(CEffect& effect, TorvaneApi::INode& node)
{
    auto* multi = dynamic_cast<CMultiParticleEffect*>(&effect);
    if (multi == nullptr)
        return;
    TorvaneApi::IGraphicsInterface& graphics = *EngineApis().GetGraphics();
    // The index keeps the names apart within one effect: an effect "Boom" with two templates gets
    // "BoomMultiParticleSystem0" and "BoomMultiParticleSystem1". It counts list positions, not the
    // digits in template names.
    for (std::size_t index = 0; index < settings.templates.size(); ++index)
        multi->AddParticleSystem(AddEffectSystem(graphics, effect.GetName() + "MultiParticleSystem" +
                                                              std::to_string(index),
                                                 settings.templates[index], node));
}

void CEffectFactoryMultiParticle::TakeDownNodeObjects(CEffect& effect)
{
    auto* multi = dynamic_cast<CMultiParticleEffect*>(&effect);
    if (multi != nullptr && effect.IsInstanced())
    {
        // The list is only read during the loop and emptied afterwards, so no removed system stays
        // reachable through the effect.
        for (TorvaneApi::IParticleSystem* system : multi->GetParticleSystems())
            RemoveEffectSystem(system);
        multi->ClearParticleSystems();
    }
    TEffectNodeFactory<CMultiParticleEffect>::TakeDownNodeObjects(effect);
}

// The braces follow the field order of SParticleFactorySettings: effect type 5, one template,
// duration 0, not timed, templates in turn. The constructors below read the same way.
CEffectFactoryFlames::CEffectFactoryFlames()
    : TParticleKindFactory(kEffectFactoryFlamesRow, {5, {"Flame"}, 0, false, false})
{
}

// Timed, so the effect ends by itself after three seconds. The random choice has one template to
// pick from and so changes nothing.
CEffectFactoryHitBurstBlood::CEffectFactoryHitBurstBlood()
    : TParticleKindFactory(kEffectFactoryHitBurstBloodRow, {10, {"BloodHitBurst6"}, 3000, true, true})
{
}

CEffectFactoryHitBurstPoison::CEffectFactoryHitBurstPoison()
    : TParticleKindFactory(kEffectFactoryHitBurstPoisonRow, {11, {"SpitHitBurst1"}, 3000, true, true})
{
}

CEffectFactoryTauntVisual::CEffectFactoryTauntVisual()
    : TParticleKindFactory(kEffectFactoryTauntVisualRow, {12, {"TauntVisual"}, 3000, true, true})
{
}

// Not timed: the 1000 reaches the effect but does not end it by itself.
CEffectScatteredSparks::CEffectScatteredSparks()
    : TParticleKindFactory(kEffectScatteredSparksRow, {13, {"ScatteredSparks"}, 1000, false, false})
{
}

CEffectFactoryFlameThrower::CEffectFactoryFlameThrower()
    : TParticleKindFactory(kEffectFactoryFlameThrowerRow, {14, {"FlameThrower"}, 1000, false, false})
{
}

CEffectFactorySmokeTrail::CEffectFactorySmokeTrail()
    : TParticleKindFactory(kEffectFactorySmokeTrailRow, {40, {"SmokeTrail3"}, 1000, false, false})
{
}

// Here the random choice matters: each effect draws one of the two ground hits, so the same one
// may come several times running.
CEffectFactoryBulletGroundHit::CEffectFactoryBulletGroundHit()
    : TParticleKindFactory(kEffectFactoryBulletGroundHitRow, {44, {"BulletHitGround", "BulletHitGround2"}, 1000, true, true})
{
}

CEffectFactoryBulletGroundHitSmoke::CEffectFactoryBulletGroundHitSmoke()
    : TParticleKindFactory(kEffectFactoryBulletGroundHitSmokeRow, {45, {"BulletGroundHitSmoke"}, 1000, true, false})
{
}

// Two templates in turn: the factory's first effect burns with "BurningDedaroFire2", the second
// with "BurningDedaroFire3", the third with the first again.
CEffectFactoryFlameThrowerFireProp::CEffectFactoryFlameThrowerFireProp()
    : TParticleKindFactory(kEffectFactoryFlameThrowerFirePropRow, {54, {"BurningDedaroFire2", "BurningDedaroFire3"}, 6000, true, false})
{
}

CEffectFactoryGrenadeDirtSplash::CEffectFactoryGrenadeDirtSplash()
    : TParticleKindFactory(kEffectFactoryGrenadeDirtSplashRow, {68, {"GrenadeDirtSplash3"}, 6000, true, false})
{
}

// Twice as long as the dirt splash, 12000 against 6000. Durations are 16-bit, so a value above
// 32767 would not compile inside these braces.
CEffectFactoryGrenadeSmokeSplash::CEffectFactoryGrenadeSmokeSplash()
    : TParticleKindFactory(kEffectFactoryGrenadeSmokeSplashRow, {69, {"GrenadeSmokeSplash"}, 12000, true, false})
{
}

CEffectFactoryMineDirtSplash::CEffectFactoryMineDirtSplash()
    : TParticleKindFactory(kEffectFactoryMineDirtSplashRow, {70, {"MineDirtSplash"}, 6000, true, false})
{
}

CEffectFactoryMineSmokeSplash::CEffectFactoryMineSmokeSplash()
    : TParticleKindFactory(kEffectFactoryMineSmokeSplashRow, {71, {"MineSmokeSplash"}, 12000, true, false})
{
}

CEffectFactoryTankCannonShoot::CEffectFactoryTankCannonShoot()
    : TParticleKindFactory(kEffectFactoryTankCannonShootRow, {102, {"TankCannonShoot4"}, 1500, true, false})
{
}

CEffectFactorySpittingSlime::CEffectFactorySpittingSlime()
    : TParticleKindFactory(kEffectFactorySpittingSlimeRow, {109, {"SpittingSlime2"}, 2500, true, true})
{
}

CEffectFactorySpittingSmoke::CEffectFactorySpittingSmoke()
    : TParticleKindFactory(kEffectFactorySpittingSmokeRow, {110, {"SpittingSmoke2"}, 2500, true, true})
{
}

// Has the same 2500 as the spitting effects, but untimed.
CEffectFactoryFlareSmoke::CEffectFactoryFlareSmoke()
    : TParticleKindFactory(kEffectFactoryFlareSmokeRow, {111, {"FlareSmoke3"}, 2500, false, false})
{
}

CEffectFactoryBarrelPreExplosion::CEffectFactoryBarrelPreExplosion()
    : TParticleKindFactory(kEffectFactoryBarrelPreExplosionRow, {165, {"BarrelPreExplosion"}, 2500, false, false})
{
}

// The first of the multi-particle kinds: both templates show together on one node, and the final
// false has no effect.
CEffectFactoryMultiParticleDedaroDieMask::CEffectFactoryMultiParticleDedaroDieMask()
    : TParticleKindFactory(kEffectFactoryMultiParticleDedaroDieMaskRow, {41, {"DieDedaroMask", "DedaroDieSparks"}, 2000, true, false})
{
}

CEffectFactoryDedaroMarauderShoot::CEffectFactoryDedaroMarauderShoot()
    : TParticleKindFactory(kEffectFactoryDedaroMarauderShootRow, {42, {"MarauderBulletFire", "MarauderBulletShimmer"}, 0, false, false})
{
}

CEffectFactoryDedaroSpawn::CEffectFactoryDedaroSpawn()
    : TParticleKindFactory(kEffectFactoryDedaroSpawnRow, {43, {"DedaroSpawnDust", "DedaroSpawnRocks"}, 6000, true, false})
{
}

// Six templates mean six systems for each effect, numbered 0 to 5, all made and removed together.
CEffectFactoryMultiParticleExplosion::CEffectFactoryMultiParticleExplosion()
    : TParticleKindFactory(kEffectFactoryMultiParticleExplosionRow, {145, {"ExplosionMultiparticles1", "ExplosionMultiparticles2", "ExplosionMultiparticles3", "ExplosionMultiparticles4", "ExplosionMultiparticles5", "ExplosionMultiparticles6"}, 6000, true, false})
{
}

// Not simply the list above with one more: "ExplosionMultiparticles7" stands in place of 6, at
// index 5, and the mine's dirt splash follows at index 6, making seven systems.
CEffectFactoryMultiParticleMineExplosion::CEffectFactoryMultiParticleMineExplosion()
    : TParticleKindFactory(kEffectFactoryMultiParticleMineExplosionRow, {146, {"ExplosionMultiparticles1", "ExplosionMultiparticles2", "ExplosionMultiparticles3", "ExplosionMultiparticles4", "ExplosionMultiparticles5", "ExplosionMultiparticles7", "MineDirtSplash"}, 6000, true, false})
{
}

CEffectFactoryMultiParticleRocketExplosion::CEffectFactoryMultiParticleRocketExplosion()
    : TParticleKindFactory(kEffectFactoryMultiParticleRocketExplosionRow, {147, {"RocketExplosion1", "RocketExplosion2", "RocketExplosion3", "RocketExplosion4"}, 6000, true, false})
{
}

// Reuses the first and fourth rocket templates for half the rocket's time, so a change to either
// template shows in both explosions.
CEffectFactoryMultiParticleFireballExplosion::CEffectFactoryMultiParticleFireballExplosion()
    : TParticleKindFactory(kEffectFactoryMultiParticleFireballExplosionRow, {148, {"RocketExplosion1", "RocketExplosion4"}, 3000, true, false})
{
}

CEffectFactoryMultiParticleSpitHit::CEffectFactoryMultiParticleSpitHit()
    : TParticleKindFactory(kEffectFactoryMultiParticleSpitHitRow, {185, {"SpitHitImpactBlobs", "SpitHitImpactSmoke"}, 1000, true, false})
{
}

}
