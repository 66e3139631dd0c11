#ifndef AXILANE_PARTICLEPARTCOMPONENTS_H
#define AXILANE_PARTICLEPARTCOMPONENTS_H

// Components that stand for one emitter or one affector of a particle system.
// Emitters and affectors have no names, so these kinds link in two steps:
// "System" names the particle system, "Object" gives the element's index
// among the system's emitters or affectors.

#include "logic/components/SceneComponent.h"
#include "logic/components/SceneComponentKinds.h"

namespace Axilane
{

/// An emitter of a particle system, found by its index in the system; the
/// component moves and aims it.
class CComponentParticleEmitter
    : public CSceneComponent<CComponentParticleEmitter, TorvaneApi::IComponentParticleEmitter>
{
public:
    using CSceneComponent::CSceneComponent;

    /// The common rows, then "System" and "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// Links the emitter and takes the system owning it; null unlinks both.
    void SetComponentObject(TorvaneApi::IParticleEmitter* emitter) override;

    /// Enables or disables the emitter, then records the flag.
    void SetVisible(bool shown) override;
    /// The emitter's position, kept as the cached one.
    TorvaneMath::CVector3& GetPosition() override;
    /// Moves the emitter.
    void SetPosition(const TorvaneMath::CVector3& value) override;
    /// Emitters have no scale: does nothing, not even to the cached scale.
    void SetScale(const TorvaneMath::CVector3& value) override;
    /// The emitter's direction, kept as the cached one.
    TorvaneMath::CVector3& GetDirection() override;
    /// Aims the emitter.
    void SetDirection(const TorvaneMath::CVector3& value) override;
};

/// An affector of a particle system, found by its index in the system; the
/// component keeps its transform to itself.
class CComponentParticleAffector
    : public CSceneComponent<CComponentParticleAffector, TorvaneApi::IComponentParticleAffector>
{
public:
    using CSceneComponent::CSceneComponent;

    /// The common rows, then "System" and "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// Links the affector and takes the system owning it; null unlinks both.
    void SetComponentObject(TorvaneApi::IParticleAffector* affector) override;
};

}

#endif
