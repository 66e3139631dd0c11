#ifndef ASHGRAVE_PARTICLEEFFECTKINDS_H
#define ASHGRAVE_PARTICLEEFFECTKINDS_H

// The concrete particle effects, one class per kind so that a running effect
// tells what it shows. They behave as their base: the factories give them
// their systems and settings.

#include "game/world/effects/ParticleEffect.h"

namespace Ashgrave
{

/// The effect of "EffectFlames".
class CFlamesEffect : public CParticleEffect
{
public:
    using CParticleEffect::CParticleEffect;
};

/// The effect of "EffectHitBurstBlood".
class CHitBurstBloodEffect : public CParticleEffect
{
public:
    using CParticleEffect::CParticleEffect;
};

/// The effect of "EffectHitBurstPoison".
class CHitBurstPoisonEffect : public CParticleEffect
{
public:
    using CParticleEffect::CParticleEffect;
};

/// The effect of "EffectTauntVisual".
class CTauntVisualEffect : public CParticleEffect
{
public:
    using CParticleEffect::CParticleEffect;
};

/// The effect of "EffectScatteredSparks".
class CScatteredSparksEffect : public CParticleEffect
{
public:
    using CParticleEffect::CParticleEffect;
};

/// The effect of "EffectFlameThrower".
class CFlameThrowerEffect : public CParticleEffect
{
public:
    using CParticleEffect::CParticleEffect;
};

/// The effect of "EffectSmokeTrail".
class CSmokeTrailEffect : public CParticleEffect
{
public:
    using CParticleEffect::CParticleEffect;
};

/// The effect of "EffectBulletHitGround".
class CBulletHitGround : public CParticleEffect
{
public:
    using CParticleEffect::CParticleEffect;
};

/// The effect of "EffectBulletHitGroundSmoke".
class CBulletHitGroundSmoke : public CParticleEffect
{
public:
    using CParticleEffect::CParticleEffect;
};

/// The effect of "EffectFlameThrowerFireProp".
class CFlameThrowerFireProp : public CParticleEffect
{
public:
    using CParticleEffect::CParticleEffect;
};

/// The effect of "EffectGrenadeDirtSplash".
class CDedaroGrenadeDirtSplash : public CParticleEffect
{
public:
    using CParticleEffect::CParticleEffect;
};

/// The effect of "EffectGrenadeSmokeSplash".
class CDedaroGrenadeSmokeSplash : public CParticleEffect
{
public:
    using CParticleEffect::CParticleEffect;
};

/// The effect of "EffectMineDirtSplash".
class CDedaroMineDirtSplash : public CParticleEffect
{
public:
    using CParticleEffect::CParticleEffect;
};

/// The effect of "EffectMineSmokeSplash".
class CDedaroMineSmokeSplash : public CParticleEffect
{
public:
    using CParticleEffect::CParticleEffect;
};

/// The effect of "EffectTankCannonShoot".
class CDedaroTankCannonShoot : public CParticleEffect
{
public:
    using CParticleEffect::CParticleEffect;
};

/// The effect of "SpittingSlime".
class CSpittingSlimeEffect : public CParticleEffect
{
public:
    using CParticleEffect::CParticleEffect;
};

/// The effect of "SpittingSmoke".
class CSpittingSmokeEffect : public CParticleEffect
{
public:
    using CParticleEffect::CParticleEffect;
};

/// The effect of "FlareSmoke".
class CFlareSmokeEffect : public CParticleEffect
{
public:
    using CParticleEffect::CParticleEffect;
};

/// The effect of "EffectBarrelPreExplosion".
class CBarrelPreExplosionEffect : public CParticleEffect
{
public:
    using CParticleEffect::CParticleEffect;
};

/// The effect of "EffectDedaroDieMask".
class CDedaroDieMaskMultiParticleEffect : public CMultiParticleEffect
{
public:
    using CMultiParticleEffect::CMultiParticleEffect;
};

/// The effect of "EffectDedaroMarauderShoot".
class CDedaroMarauderShootEffect : public CMultiParticleEffect
{
public:
    using CMultiParticleEffect::CMultiParticleEffect;
};

/// The effect of "EffectDedaroSpawn".
class CDedaroSpawnEffect : public CMultiParticleEffect
{
public:
    using CMultiParticleEffect::CMultiParticleEffect;
};

/// The effect of "ExplosionMultiParticle".
class CExplosionMultiParticle : public CMultiParticleEffect
{
public:
    using CMultiParticleEffect::CMultiParticleEffect;
};

/// The effect of "ExplosionMultiParticleMine".
class CExplosionMultiParticleMine : public CMultiParticleEffect
{
public:
    using CMultiParticleEffect::CMultiParticleEffect;
};

/// The effect of "ExplosionMultiParticleRocket".
class CExplosionMultiParticleRocket : public CMultiParticleEffect
{
public:
    using CMultiParticleEffect::CMultiParticleEffect;
};

/// The effect of "ExplosionMultiParticleFireball".
class CExplosionMultiParticleFireball : public CMultiParticleEffect
{
public:
    using CMultiParticleEffect::CMultiParticleEffect;
};

/// The effect of "ExplosionMultiParticleSpitHit".
class CExplosionMultiParticleSpitHit : public CMultiParticleEffect
{
public:
    using CMultiParticleEffect::CMultiParticleEffect;
};

}

#endif
