/*
 * Exposes one ParticleUniverse affector through the API's extended affector interface. The name,
 * the type, the excluded emitters and the derived position are forwarded through Affector(), so
 * they are read from the wrapped affector at each call. The type-specific settings, from scale to
 * attractor strength, are answered here without touching the affector. The technique that made the
 * object is reached through a parent link, not a bare pointer.
 */
#ifndef PRISMANE_PARTICLEAFFECTOREX_H
#define PRISMANE_PARTICLEAFFECTOREX_H

// The API object of one affector of an extended particle system technique.
// It hangs from the affector's link, so destroying the affector (or its
// technique, or its system) releases it.

#include "graphics/bridge/Wrapper.h"
#include "graphics/objects/ParentLink.h"

#include "graphics/particleuniverse/ParticleAffector.h"

#include <TorvaneApi/Graphics.h>

namespace TorvaneApi
{

// A forward declaration is enough here, because the bodies that use the technique's members are in
// the source file.
class CParticleTechniqueEx;

class CParticleAffectorEx : public CWrapper<IParticleAffectorEx, ParticleUniverse::ParticleAffector>
{
public:
    /// The API object of `affector`, made by `owner`.
    CParticleAffectorEx(ParticleUniverse::ParticleAffector* affector, CParticleTechniqueEx* owner);

    /// The affector's name as the affector holds it.
    std::string& GetName() override;
    /// Renames the affector itself (this object's own name stays).
    void SetName(const std::string& name) override { Affector().setName(name); }

    // Answered through the parent link, not through the wrapped affector.
    IParticleTechniqueEx* GetParentTechnique() override;
    std::string GetAffectorType() override { return Affector().getAffectorType(); }
    void SetAffectorType(const std::string& type) override { Affector().setAffectorType(type); }
    void AddEmitterToExclude(const std::string& emitterName) override;
    void RemoveEmitterToExclude(const std::string& emitterName) override;
    void RemoveAllEmittersToExclude() override { Affector().removeAllEmittersToExclude(); }
    // The library's own list is handed on by reference, without a copy made here. Copy it before
    // adding or removing exclusions while walking through it, and do not keep the reference longer
    // than the affector.
    const std::list<std::string>& GetEmittersToExclude() override { return Affector().getEmittersToExclude(); }
    TorvaneMath::CVector3 GetDerivedPosition() override;

    // The settings of the library's affector types, which the stand-in's
    // affectors do not keep: zero answers, ignored arguments.
    float GetScaleX() override { return 0.0f; }
    // The argument is dropped, so a set value cannot be read back: after SetScaleX(2) GetScaleX
    // still answers 0. The same holds for each setter and getter pair down to the attractor's
    // strength.
    void SetScaleX(float) override {}
    float GetScaleY() override { return 0.0f; }
    void SetScaleY(float) override {}
    float GetScaleZ() override { return 0.0f; }
    void SetScaleZ(float) override {}
    float GetScaleXYZ() override { return 0.0f; }
    void SetScaleXYZ(float) override {}
    void SetScaleRange(float, float) override {}
    // There is no stored scale to reset, so calling this before or after the scale setters makes
    // no difference.
    void ResetScale() override {}
    TorvaneMath::CVector3 GetGravityPosition() override { return TorvaneMath::CVector3(0, 0, 0); }
    void SetGravity(float) override {}
    // The answer is a constant 0 and says nothing about the wrapped affector's mode.
    int GetJetMode() override { return 0; }
    void SetJetMode(int) override {}
    float GetJetAcceleration() override { return 0.0f; }
    void SetJetAcceleration(float) override {}
    bool IsVortexRandom() override { return false; }
    void SetVortexRandom(bool) override {}
    TorvaneMath::CVector3 GetVortexRotationVector() override { return TorvaneMath::CVector3(0, 0, 0); }
    void SetVortexRotationVector(const TorvaneMath::CVector3&) override {}
    float GetVortexRotationSpeed() override { return 0.0f; }
    void SetVortexRotationSpeed(float) override {}
    float GetSineForceFrequencyMin() override { return 0.0f; }
    void SetSineForceFrequencyMin(float) override {}
    float GetSineForceFrequencyMax() override { return 0.0f; }
    void SetSineForceFrequencyMax(float) override {}
    TorvaneMath::CVector3 GetForceVector() override { return TorvaneMath::CVector3(0, 0, 0); }
    void SetForceVector(const TorvaneMath::CVector3&) override {}
    // A caller that divides by this step, or advances a loop by it, has to allow for zero.
    float GetTimeStep() override { return 0.0f; }
    void SetTimeStep(float) override {}
    float GetDamping() override { return 0.0f; }
    void SetDamping(float) override {}
    float GetFriction() override { return 0.0f; }
    void SetFriction(float) override {}
    float GetBouncyness() override { return 0.0f; }
    void SetBouncyness(float) override {}
    void SetIntersectionType(int) override {}
    int GetIntersectionType() override { return 0; }
    // The index is not looked at, so a negative or very large one also gives (0, 0, 0). A walk
    // over the points cannot find its end by the answer.
    TorvaneMath::CVector3 GetPathPoint(int) override { return TorvaneMath::CVector3(0, 0, 0); }
    // This is the zero vector and not a unit vector, so it has no direction and cannot be
    // normalised.
    TorvaneMath::CVector3 GetPlaneNormal() override { return TorvaneMath::CVector3(0, 0, 0); }
    void SetPlaneNormal(const TorvaneMath::CVector3&) override {}
    float GetBoxWidth() override { return 0.0f; }
    void SetBoxWidth(float) override {}
    float GetBoxHeight() override { return 0.0f; }
    void SetBoxHeight(float) override {}
    float GetBoxDepth() override { return 0.0f; }
    void SetBoxDepth(float) override {}
    float GetSphereRadius() override { return 0.0f; }
    void SetSphereRadius(float) override {}
    bool IsInnerCollision() override { return false; }
    void SetInnerCollision(bool) override {}
    float GetRotationSpeed() override { return 0.0f; }
    void SetRotationSpeed(float) override {}
    float GetRotation() override { return 0.0f; }
    void SetRotation(float) override {}
    float GetTextureAnimationTimeStep() override { return 0.0f; }
    void SetTextureAnimationTimeStep(float) override {}
    // The minimum and the maximum distance both answer 0, so the range they describe is empty
    // whatever was set.
    float GetMinDistance() override { return 0.0f; }
    void SetMinDistance(float) override {}
    float GetMaxDistance() override { return 0.0f; }
    void SetMaxDistance(float) override {}
    float GetMaxDeviation() override { return 0.0f; }
    void SetMaxDeviation(float) override {}
    float GetTimeFraction() override { return 0.0f; }
    void SetTimeFraction(float) override {}
    int GetTextureCoordsStart() override { return 0; }
    void SetTextureCoordsStart(int) override {}
    // Start and end are both 0, so code that counts frames from their difference gets 0.
    int GetTextureCoordsEnd() override { return 0; }
    void SetTextureCoordsEnd(int) override {}
    bool IsRandomStart() override { return false; }
    void SetRandomStart(bool) override {}
    bool IsAlignToDirection() override { return false; }
    void SetAlignToDirection(bool) override {}
    float GetMaxDeviationX() override { return 0.0f; }
    void SetMaxDeviationX(float) override {}
    float GetMaxDeviationY() override { return 0.0f; }
    void SetMaxDeviationY(float) override {}
    float GetMaxDeviationZ() override { return 0.0f; }
    void SetMaxDeviationZ(float) override {}
    // A new zero vector is returned by value, so changing the result affects nothing here.
    TorvaneMath::CVector3 GetAttractorPosition() override { return TorvaneMath::CVector3(0, 0, 0); }
    void SetAttractorPosition(const TorvaneMath::CVector3&) override {}
    float GetAttractorStrength() override { return 0.0f; }
    void SetAttractorStrength(float) override {}

protected:
    const char* PropertyOwnerClass() const override { return "TorvaneApi::CParticleAffectorEx"; }
    const char* PropertySourceFile() const override;

private:
    // The pointer is fetched again for each call and used without a null test, so the forwarding
    // methods need the wrapped affector to be still there.
    ParticleUniverse::ParticleAffector& Affector() const { return *GetOgreObject(); }

    // Built from the owner and its child token; GetParentTechnique answers whatever this link
    // gives.
    CParentLink<CParticleTechniqueEx> owner;
    /// What GetName hands out by reference, refreshed at each call.
    std::string nameSeen;
};

}

#endif
