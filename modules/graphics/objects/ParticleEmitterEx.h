/*
 * Forwards the calls of the emitter API to one ParticleUniverse emitter, which the CWrapper base
 * holds. Plain settings go straight through Emitter(). The numbered attributes go through DynValue
 * and SetDyn, which take the slot of the emitter's dynamic attribute, so a number and its slot are
 * tied together here and nowhere else in the class. As<E>() supplies the typed pointer, or null,
 * that an operation of a single emitter type needs. Apart from the name buffer and the link to the
 * owner, the class adds no data of its own, so reads reflect what the emitter holds at that
 * moment.
 */
#ifndef PRISMANE_PARTICLEEMITTEREX_H
#define PRISMANE_PARTICLEEMITTEREX_H

// The API object of one emitter of an extended particle system technique.
// It hangs from the emitter's link, so destroying the emitter (or its
// technique, or its system) releases it. The operations of one emitter type
// (circle, line, ...) reach the emitter only when it is of that type: on
// another they do nothing and answer zero.

#include "graphics/bridge/Wrapper.h"
#include "graphics/objects/ParentLink.h"

#include "graphics/particleuniverse/ParticleEmitter.h"

#include <TorvaneApi/Graphics.h>

namespace TorvaneApi
{

// A forward declaration is enough, since this header uses the class just as a pointer and as the
// template argument of the owner link.
class CParticleTechniqueEx;

// The second base argument fixes the type that GetOgreObject() answers, here the common emitter
// base class; anything a derived emitter adds has to be reached by a cast.
class CParticleEmitterEx : public CWrapper<IParticleEmitterEx, ParticleUniverse::ParticleEmitter>
{
public:
    /// The API object of `emitter`, made by `owner`.
    CParticleEmitterEx(ParticleUniverse::ParticleEmitter* emitter, CParticleTechniqueEx* owner);

    /// The emitter's name as the emitter holds it.
    std::string& GetName() override;

    IParticleTechniqueEx* GetParentTechnique() override;
    std::string GetEmitterType() override { return std::string(); }
    void SetEmitterType(const std::string&) override {}
    // The attribute numbers are part of the API, while the slot says what is read, so a getter and
    // its setter must name the same slot. A getter samples the attribute at time 0: one that
    // starts at 10 and climbs to 50 reads as 10, whatever the particle system's age.
    float GetDynAttribute1() override { return DynValue(ParticleUniverse::ParticleEmitter::DA_EMISSION_RATE); }
    // The write goes through only when the attribute is a fixed value. An attribute that varies
    // over time keeps its curve, so reading it back after this call can still give the old
    // starting value rather than the one passed in.
    void SetDynAttribute1(float value) override { SetDyn(ParticleUniverse::ParticleEmitter::DA_EMISSION_RATE, value); }
    float GetDynAttribute2() override { return DynValue(ParticleUniverse::ParticleEmitter::DA_ANGLE); }
    void SetDynAttribute2(float value) override { SetDyn(ParticleUniverse::ParticleEmitter::DA_ANGLE, value); }
    float GetDynAttribute3() override { return DynValue(ParticleUniverse::ParticleEmitter::DA_TIME_TO_LIVE); }
    void SetDynAttribute3(float value) override { SetDyn(ParticleUniverse::ParticleEmitter::DA_TIME_TO_LIVE, value); }
    float GetDynAttribute4() override { return DynValue(ParticleUniverse::ParticleEmitter::DA_MASS); }
    void SetDynAttribute4(float value) override { SetDyn(ParticleUniverse::ParticleEmitter::DA_MASS, value); }
    float GetDynAttribute5() override { return DynValue(ParticleUniverse::ParticleEmitter::DA_VELOCITY); }
    void SetDynAttribute5(float value) override { SetDyn(ParticleUniverse::ParticleEmitter::DA_VELOCITY, value); }
    float GetDynAttribute6() override { return DynValue(ParticleUniverse::ParticleEmitter::DA_DURATION); }
    void SetDynAttribute6(float value) override { SetDyn(ParticleUniverse::ParticleEmitter::DA_DURATION, value); }
    float GetDynAttribute7() override { return DynValue(ParticleUniverse::ParticleEmitter::DA_REPEAT_DELAY); }
    void SetDynAttribute7(float value) override { SetDyn(ParticleUniverse::ParticleEmitter::DA_REPEAT_DELAY, value); }
    // This slot is separate from those of width, height and depth, which attributes 9 to 11 read;
    // the value here is not worked out from those three.
    float GetDynAttribute8() override { return DynValue(ParticleUniverse::ParticleEmitter::DA_ALL_DIMENSIONS); }
    void SetDynAttribute8(float) override {}
    float GetDynAttribute9() override { return DynValue(ParticleUniverse::ParticleEmitter::DA_WIDTH); }
    void SetDynAttribute9(float value) override { SetDyn(ParticleUniverse::ParticleEmitter::DA_WIDTH, value); }
    float GetDynAttribute10() override { return DynValue(ParticleUniverse::ParticleEmitter::DA_HEIGHT); }
    void SetDynAttribute10(float value) override { SetDyn(ParticleUniverse::ParticleEmitter::DA_HEIGHT, value); }
    float GetDynAttribute11() override { return DynValue(ParticleUniverse::ParticleEmitter::DA_DEPTH); }
    void SetDynAttribute11(float value) override { SetDyn(ParticleUniverse::ParticleEmitter::DA_DEPTH, value); }
    // The name comes back by value, unlike GetName, so the caller's copy stays valid and unchanged
    // when the emitter is later given another name.
    std::string GetEmitsName() override { return Emitter().getEmitsName(); }
    void SetEmitsName(const std::string& name) override { Emitter().setEmitsName(name); }
    TorvaneMath::CVector3 GetEmitterVector() override;
    TorvaneMath::CQuaternion GetParticleOrientation() override;
    void SetParticleOrientation(const TorvaneMath::CQuaternion& orientation) override;
    TorvaneMath::CQuaternion GetParticleOrientationRangeStart() override;
    void SetParticleOrientationRangeStart(const TorvaneMath::CQuaternion& orientation) override;
    TorvaneMath::CQuaternion GetParticleOrientationRangeEnd() override;
    void SetParticleOrientationRangeEnd(const TorvaneMath::CQuaternion& orientation) override;
    // Despite the general name, this answers whether the emitter is enabled, and nothing else
    // about it.
    bool QueryEmitter() override { return Emitter().isEnabled(); }
    void SetEmitterVector(const TorvaneMath::CVector3& direction) override;
    bool IsAutoDirection() override { return Emitter().isAutoDirection(); }
    void SetAutoDirection(bool autoDirection) override { Emitter().setAutoDirection(autoDirection); }
    bool IsForceEmission() override { return Emitter().isForceEmission(); }
    void SetForceEmission(bool force) override { Emitter().setForceEmission(force); }
    // Colours are returned by value in the API's own type. Changing the result does not touch the
    // emitter; the changed colour has to be passed to the matching setter.
    CColourValue GetParticleColour() override;
    void SetParticleColour(const CColourValue& colour) override;
    CColourValue GetParticleColourRangeStart() override;
    void SetParticleColourRangeStart(const CColourValue& colour) override;
    CColourValue GetParticleColourRangeEnd() override;
    void SetParticleColourRangeEnd(const CColourValue& colour) override;
    unsigned short GetParticleTextureCoords() override { return Emitter().getParticleTextureCoords(); }
    void SetParticleTextureCoords(unsigned short coords) override { Emitter().setParticleTextureCoords(coords); }
    unsigned short GetParticleTextureCoordsRangeStart() override;
    void SetParticleTextureCoordsRangeStart(unsigned short coords) override;
    unsigned short GetParticleTextureCoordsRangeEnd() override;
    void SetParticleTextureCoordsRangeEnd(unsigned short coords) override;
    bool IsKeepLocal() override { return Emitter().isKeepLocal(); }
    void SetKeepLocal(bool keepLocal) override { Emitter().setKeepLocal(keepLocal); }
    // From here to the vertex operations the calls depend on the emitter's type. A zero can
    // therefore mean a real zero or an emitter of another type, and the caller cannot tell the two
    // apart from the answer.
    float GetCircleRadius() override;
    void SetCircleRadius(float radius) override;
    float GetCircleAngle() override;
    void SetCircleAngle(float angle) override;
    float GetCircleStep() override;
    void SetCircleStep(float step) override;
    bool IsCircleRandom() override;
    void SetCircleRandom(bool random) override;
    // This class offers no setter for the orientation; the normal is the writable one of the two.
    TorvaneMath::CQuaternion GetCircleOrientation() override;
    TorvaneMath::CVector3 GetCircleNormal() override;
    void SetCircleNormal(const TorvaneMath::CVector3& normal) override;
    float GetLineMaxDeviation() override;
    void SetLineMaxDeviation(float deviation) override;
    float GetLineMaxIncrement() override;
    void SetLineMaxIncrement(float increment) override;
    float GetLineMinIncrement() override;
    void SetLineMinIncrement(float increment) override;
    TorvaneMath::CVector3 GetLineEnd() override;
    void SetLineEnd(const TorvaneMath::CVector3& end) override;
    std::string GetMeshSurfaceMeshName() override;
    void SetMeshSurfaceMeshName(const std::string& meshName, bool doBuild) override;
    bool GetMeshSurfaceFlag() override { return false; }
    void SetMeshSurfaceFlag(int) override {}
    TorvaneMath::CVector3 GetMeshSurfaceScale() override;
    void SetMeshSurfaceScale(const TorvaneMath::CVector3& scale) override;
    bool IsPositionRandomized() override;
    void SetPositionRandomized(bool randomized) override;
    // The caller receives its own vector, so adding to or clearing it leaves the emitter as it
    // was. Changes go through AddPosition and RemoveAllPositions.
    std::vector<TorvaneMath::CVector3> GetPositions() override;
    void AddPosition(const TorvaneMath::CVector3& position) override;
    void RemoveAllPositions() override;
    std::string GetSlaveMasterTechniqueName() override;
    void SetSlaveMasterTechniqueName(const std::string& name) override;
    std::string GetSlaveMasterEmitterName() override;
    float GetSphereSurfaceRadius() override;
    void SetSphereSurfaceRadius(float radius) override;
    unsigned short GetVertexIterations() override;
    void SetVertexIterations(unsigned short iterations) override;
    unsigned short GetVertexSegments() override;
    void SetVertexSegments(unsigned short segments) override;
    unsigned short GetVertexStep() override;
    void SetVertexStep(unsigned short step) override;
    std::string GetVertexMeshName() override;
    void SetVertexMeshName(const std::string& meshName) override;

protected:
    const char* PropertyOwnerClass() const override { return "TorvaneApi::CParticleEmitterEx"; }
    const char* PropertySourceFile() const override;

private:
    // Precondition: the wrapped emitter still exists, because the pointer is dereferenced without
    // a test. It is const yet hands out a writable reference, which lets const members of this
    // class share it with the setters.
    ParticleUniverse::ParticleEmitter& Emitter() const { return *GetOgreObject(); }
    /// The emitter as type E, or null when it is of another type.
    template <class E>
    E* As() const
    {
        // The cast is checked at run time and also succeeds for classes derived from E. A null
        // pointer stays null, so one test of the result covers both a missing emitter and one of
        // another type.
        return dynamic_cast<E*>(GetOgreObject());
    }
    /// The attribute's value at time 0.
    float DynValue(ParticleUniverse::ParticleEmitter::DynamicAttributeSlot slot) const;
    /// Writes the attribute when it is a fixed value.
    void SetDyn(ParticleUniverse::ParticleEmitter::DynamicAttributeSlot slot, float value);

    CParentLink<CParticleTechniqueEx> owner;
    /// What GetName hands out by reference, refreshed at each call.
    std::string nameSeen;
};

}

#endif
