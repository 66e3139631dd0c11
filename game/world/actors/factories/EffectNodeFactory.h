#ifndef ASHGRAVE_EFFECTNODEFACTORY_H
#define ASHGRAVE_EFFECTNODEFACTORY_H

// The common factory of effects with a scene node (deaths, ragdolls, muzzle
// flashes, particle and trail effects): Create builds the bare effect like
// every game factory, CreateInstance completes it with the shared node
// set-up and the factory's own graphics objects, and the removal takes the
// node down before the common removal. The scene's effect pool makes its
// effects through CreateInstance and reuses them.

#include "game/world/actors/factories/GameActorFactory.h"
#include "game/world/effects/EffectNodeSetup.h"

namespace Ashgrave
{

class CEffect;

/// The factory of node effects; a factory adds its row and its node parts.
class CEffectNodeFactory : public CGameActorFactory
{
public:
    /// The common factory of the row, completing its effects with these node parts.
    CEffectNodeFactory(const SFactoryRow& theRow, SEffectNodeParts theParts);

    using CGameActorFactory::CreateInstance;
    /// Create's effect completed by the node set-up; none when a step fails, after
    /// the partly built effect was taken down with this factory's own removal.
    TorvaneApi::IActor* CreateInstance(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                                       bool persistent) override;
    /// The node-effect removal: the node (instanced effects only), then the common removal.
    void Destroy(TorvaneApi::IComponent* object) override;

protected:
    /// The effect's node taken down when the effect holds one; factories with
    /// more graphics objects take theirs down first, then call this.
    virtual void TakeDownNodeObjects(CEffect& effect);
    /// The effect CreateInstance completes: Create's bare actor here; the
    /// particle factories build their concrete effect class instead.
    virtual TorvaneApi::IActor* BuildInstanceActor(TorvaneApi::IScriptingObject* scriptingObject,
                                                   const std::string& name, bool persistent);
    /// The node parts, for a factory whose graphics objects depend on the factory itself.
    SEffectNodeParts& EditParts() { return parts; }

private:
    SEffectNodeParts parts;
};

/// A node-effect factory of the effect class TEffect.
template <class TEffect>
class TEffectNodeFactory : public CEffectNodeFactory
{
public:
    /// A factory of the row's type making TEffect objects.
    TEffectNodeFactory(const SFactoryRow& theRow, SEffectNodeParts theParts)
        : CEffectNodeFactory(theRow, std::move(theParts))
    {
    }

protected:
    TorvaneApi::IActor* BuildActor(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name) override
    {
        return new TEffect(name, scriptingObject, GetTypeName(), this);
    }
};

}

#endif
