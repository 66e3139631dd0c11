#ifndef ASHGRAVE_PARTICLEEFFECTFACTORIES_H
#define ASHGRAVE_PARTICLEEFFECTFACTORIES_H

// The factories of the particle effects. Two bases carry the behaviour: the
// particle factory gives each effect one particle system from one template of
// its list, chosen at random or in turn (the turn belongs to the factory, so
// consecutive effects of a type take the templates in turn whoever asks); the
// multi-particle factory gives each effect one system per template. The
// concrete factories only name their templates and settings, and build their
// own effect class. A bare effect of the scene loader (Create) is of the base
// effect class, without systems, node or settings.

#include "game/world/actors/factories/EffectNodeFactory.h"
#include "game/world/effects/ParticleEffectKinds.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Ashgrave
{

/// What a particle factory gives its effects.
struct SParticleFactorySettings
{
    std::int32_t effectType;              ///< the effect type number of its effects
    std::vector<std::string> templates;   ///< particle-system templates, never empty
    std::int16_t duration;                ///< milliseconds, copied into every effect
    bool timed;                           ///< the effects end by themselves after the duration
    bool randomChoice;                    ///< a template at random for each effect (else in turn)
};

/// The base of the factories whose effects show one particle system.
class CEffectFactoryParticle : public TEffectNodeFactory<CParticleEffect>
{
public:
    /// A factory of the row giving its effects these settings.
    CEffectFactoryParticle(const SFactoryRow& theRow, SParticleFactorySettings theSettings);

    /// A new effect of the concrete class (name, no scripting object, type name, this factory); none here.
    virtual CEffect* CreateEffect(const std::string& name);

    /// The factory's settings.
    const SParticleFactorySettings& GetSettings() const { return settings; }
    /// The index of the template the next effect gets when choosing in turn.
    std::int16_t GetNextTemplate() const { return nextTemplate; }

protected:
    TorvaneApi::IActor* BuildInstanceActor(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                                           bool persistent) override;
    /// The particle system, then the node.
    void TakeDownNodeObjects(CEffect& effect) override;

private:
    /// The template index of the next effect.
    std::size_t ChooseTemplate();
    /// Makes the effect's system "<name>ParticleSystem" and attaches it to the node.
    void AddSystem(CEffect& effect, TorvaneApi::INode& node);

    SParticleFactorySettings settings;
    std::int16_t nextTemplate = 0;
};

/// The base of the factories whose effects show one particle system per template.
class CEffectFactoryMultiParticle : public TEffectNodeFactory<CMultiParticleEffect>
{
public:
    /// A factory of the row giving its effects these settings (the choice is not read).
    CEffectFactoryMultiParticle(const SFactoryRow& theRow, SParticleFactorySettings theSettings);

    /// A new effect of the concrete class; none here.
    virtual CEffect* CreateEffect(const std::string& name);

    /// The factory's settings.
    const SParticleFactorySettings& GetSettings() const { return settings; }

protected:
    TorvaneApi::IActor* BuildInstanceActor(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                                           bool persistent) override;
    /// Every particle system in list order, then the node.
    void TakeDownNodeObjects(CEffect& effect) override;

private:
    /// Makes "<name>MultiParticleSystem<i>" for every template and attaches them to the node.
    void AddSystems(CEffect& effect, TorvaneApi::INode& node);

    SParticleFactorySettings settings;
};

/// A particle factory (TBase) building the effect class TEffect.
template <class TEffect, class TBase>
class TParticleKindFactory : public TBase
{
public:
    using TBase::TBase;

    CEffect* CreateEffect(const std::string& name) override
    {
        return new TEffect(name, nullptr, this->GetTypeName(), this);
    }
};


/// "EffectFlames".
class CEffectFactoryFlames : public TParticleKindFactory<CFlamesEffect, CEffectFactoryParticle>
{
public:
    CEffectFactoryFlames();
};

/// "EffectHitBurstBlood".
class CEffectFactoryHitBurstBlood : public TParticleKindFactory<CHitBurstBloodEffect, CEffectFactoryParticle>
{
public:
    CEffectFactoryHitBurstBlood();
};

/// "EffectHitBurstPoison".
class CEffectFactoryHitBurstPoison : public TParticleKindFactory<CHitBurstPoisonEffect, CEffectFactoryParticle>
{
public:
    CEffectFactoryHitBurstPoison();
};

/// "EffectTauntVisual".
class CEffectFactoryTauntVisual : public TParticleKindFactory<CTauntVisualEffect, CEffectFactoryParticle>
{
public:
    CEffectFactoryTauntVisual();
};

/// "EffectScatteredSparks".
class CEffectScatteredSparks : public TParticleKindFactory<CScatteredSparksEffect, CEffectFactoryParticle>
{
public:
    CEffectScatteredSparks();
};

/// "EffectFlameThrower".
class CEffectFactoryFlameThrower : public TParticleKindFactory<CFlameThrowerEffect, CEffectFactoryParticle>
{
public:
    CEffectFactoryFlameThrower();
};

/// "EffectSmokeTrail".
class CEffectFactorySmokeTrail : public TParticleKindFactory<CSmokeTrailEffect, CEffectFactoryParticle>
{
public:
    CEffectFactorySmokeTrail();
};

/// "EffectBulletHitGround".
class CEffectFactoryBulletGroundHit : public TParticleKindFactory<CBulletHitGround, CEffectFactoryParticle>
{
public:
    CEffectFactoryBulletGroundHit();
};

/// "EffectBulletHitGroundSmoke".
class CEffectFactoryBulletGroundHitSmoke : public TParticleKindFactory<CBulletHitGroundSmoke, CEffectFactoryParticle>
{
public:
    CEffectFactoryBulletGroundHitSmoke();
};

/// "EffectFlameThrowerFireProp".
class CEffectFactoryFlameThrowerFireProp : public TParticleKindFactory<CFlameThrowerFireProp, CEffectFactoryParticle>
{
public:
    CEffectFactoryFlameThrowerFireProp();
};

/// "EffectGrenadeDirtSplash".
class CEffectFactoryGrenadeDirtSplash : public TParticleKindFactory<CDedaroGrenadeDirtSplash, CEffectFactoryParticle>
{
public:
    CEffectFactoryGrenadeDirtSplash();
};

/// "EffectGrenadeSmokeSplash".
class CEffectFactoryGrenadeSmokeSplash : public TParticleKindFactory<CDedaroGrenadeSmokeSplash, CEffectFactoryParticle>
{
public:
    CEffectFactoryGrenadeSmokeSplash();
};

/// "EffectMineDirtSplash".
class CEffectFactoryMineDirtSplash : public TParticleKindFactory<CDedaroMineDirtSplash, CEffectFactoryParticle>
{
public:
    CEffectFactoryMineDirtSplash();
};

/// "EffectMineSmokeSplash".
class CEffectFactoryMineSmokeSplash : public TParticleKindFactory<CDedaroMineSmokeSplash, CEffectFactoryParticle>
{
public:
    CEffectFactoryMineSmokeSplash();
};

/// "EffectTankCannonShoot".
class CEffectFactoryTankCannonShoot : public TParticleKindFactory<CDedaroTankCannonShoot, CEffectFactoryParticle>
{
public:
    CEffectFactoryTankCannonShoot();
};

/// "SpittingSlime".
class CEffectFactorySpittingSlime : public TParticleKindFactory<CSpittingSlimeEffect, CEffectFactoryParticle>
{
public:
    CEffectFactorySpittingSlime();
};

/// "SpittingSmoke".
class CEffectFactorySpittingSmoke : public TParticleKindFactory<CSpittingSmokeEffect, CEffectFactoryParticle>
{
public:
    CEffectFactorySpittingSmoke();
};

/// "FlareSmoke".
class CEffectFactoryFlareSmoke : public TParticleKindFactory<CFlareSmokeEffect, CEffectFactoryParticle>
{
public:
    CEffectFactoryFlareSmoke();
};

/// "EffectBarrelPreExplosion".
class CEffectFactoryBarrelPreExplosion : public TParticleKindFactory<CBarrelPreExplosionEffect, CEffectFactoryParticle>
{
public:
    CEffectFactoryBarrelPreExplosion();
};

/// "EffectDedaroDieMask".
class CEffectFactoryMultiParticleDedaroDieMask : public TParticleKindFactory<CDedaroDieMaskMultiParticleEffect, CEffectFactoryMultiParticle>
{
public:
    CEffectFactoryMultiParticleDedaroDieMask();
};

/// "EffectDedaroMarauderShoot".
class CEffectFactoryDedaroMarauderShoot : public TParticleKindFactory<CDedaroMarauderShootEffect, CEffectFactoryMultiParticle>
{
public:
    CEffectFactoryDedaroMarauderShoot();
};

/// "EffectDedaroSpawn".
class CEffectFactoryDedaroSpawn : public TParticleKindFactory<CDedaroSpawnEffect, CEffectFactoryMultiParticle>
{
public:
    CEffectFactoryDedaroSpawn();
};

/// "ExplosionMultiParticle".
class CEffectFactoryMultiParticleExplosion : public TParticleKindFactory<CExplosionMultiParticle, CEffectFactoryMultiParticle>
{
public:
    CEffectFactoryMultiParticleExplosion();
};

/// "ExplosionMultiParticleMine".
class CEffectFactoryMultiParticleMineExplosion : public TParticleKindFactory<CExplosionMultiParticleMine, CEffectFactoryMultiParticle>
{
public:
    CEffectFactoryMultiParticleMineExplosion();
};

/// "ExplosionMultiParticleRocket".
class CEffectFactoryMultiParticleRocketExplosion : public TParticleKindFactory<CExplosionMultiParticleRocket, CEffectFactoryMultiParticle>
{
public:
    CEffectFactoryMultiParticleRocketExplosion();
};

/// "ExplosionMultiParticleFireball".
class CEffectFactoryMultiParticleFireballExplosion : public TParticleKindFactory<CExplosionMultiParticleFireball, CEffectFactoryMultiParticle>
{
public:
    CEffectFactoryMultiParticleFireballExplosion();
};

/// "ExplosionMultiParticleSpitHit".
class CEffectFactoryMultiParticleSpitHit : public TParticleKindFactory<CExplosionMultiParticleSpitHit, CEffectFactoryMultiParticle>
{
public:
    CEffectFactoryMultiParticleSpitHit();
};

}

#endif
