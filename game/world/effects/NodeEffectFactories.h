#ifndef ASHGRAVE_NODEEFFECTFACTORIES_H
#define ASHGRAVE_NODEEFFECTFACTORIES_H

// The factories of the effects that only need a node of their own and a
// billboard set or light on it: the bullet trail, the death effect, the
// ragdoll and the muzzle flash. All make their effects with the shared node
// set-up; their removals take their own objects down before the node.

#include "game/world/actors/factories/EffectNodeFactory.h"
#include "game/world/effects/BulletTrailEffect.h"
#include "game/world/effects/DieEffect.h"
#include "game/world/effects/MuzzleFlashEffect.h"
#include "game/world/effects/RagdollEffect.h"

namespace Ashgrave
{

/// "EffectBulletTrail": a billboard set "<name>BulletTrail" on the node.
class CBulletTrailFactory : public TEffectNodeFactory<CBulletTrailEffect>
{
public:
    CBulletTrailFactory();

protected:
    /// The billboard set, then the node.
    void TakeDownNodeObjects(CEffect& effect) override;
};

/// "EffectDie": a node, twelve seconds, ending by itself.
class CEffectDieFactory : public TEffectNodeFactory<CDieEffect>
{
public:
    CEffectDieFactory();
};

/// "EffectRagdoll": a node, twelve seconds, ending by itself.
class CEffectRagdollFactory : public TEffectNodeFactory<CRagdollEffect>
{
public:
    CEffectRagdollFactory();
};

/// "EffectMuzzleFlash": a billboard set "<name>MuzzleFlash" and, when the
/// settings' "Muzzle_flash_light" is true, a hidden light "<name>MuzzleFlashLight"
/// casting shadows as "Muzzle_flash_light_shadow" says; both read per effect made.
class CMuzzleFlashFactory : public TEffectNodeFactory<CMuzzleFlashEffect>
{
public:
    CMuzzleFlashFactory();

protected:
    /// The billboard set and the light, then the node.
    void TakeDownNodeObjects(CEffect& effect) override;
};

}

#endif
