/*
 * Passes reads and writes of a Particle Universe emitter's settings through to the live emitter,
 * converting vectors, quaternions and colours between the API's types and Ogre's on the way.
 * Settings common to emitters go straight to Emitter(); those of one kind (circle, line, mesh
 * surface, position, slave, sphere surface, vertex) first ask As<T>() for that kind. When the
 * wrapped emitter is of another kind, the getter answers zero, false or empty and the setter
 * changes nothing, without an error. Floating-point input is checked before the kind is looked at,
 * so a bad number is refused whatever the emitter is.
 */
#include "graphics/objects/ParticleEmitterEx.h"

#include "graphics/bridge/ValueLimits.h"
#include "graphics/objects/ParticleTechniqueEx.h"
#include "graphics/objects/SceneValueGuard.h"

#include "graphics/particleuniverse/CircleEmitter.h"
#include "graphics/particleuniverse/DynamicAttributeFixed.h"
#include "graphics/particleuniverse/LineEmitter.h"
#include "graphics/particleuniverse/MeshSurfaceEmitter.h"
#include "graphics/particleuniverse/PositionEmitter.h"
#include "graphics/particleuniverse/SlaveEmitter.h"
#include "graphics/particleuniverse/SphereSurfaceEmitter.h"
#include "graphics/particleuniverse/VertexEmitter.h"

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>

namespace TorvaneApi
{

namespace
{

using ParticleUniverse::CircleEmitter;
using ParticleUniverse::LineEmitter;
using ParticleUniverse::MeshSurfaceEmitter;
using ParticleUniverse::PositionEmitter;
using ParticleUniverse::SlaveEmitter;
using ParticleUniverse::SphereSurfaceEmitter;
using ParticleUniverse::VertexEmitter;

/// Names a refusal of the emitter's operation, made only on failure.
struct SEmitterExFunction
{
    // Held as a bare pointer, so the text must outlive the check; the callers here pass string
    // literals, which do.
    const char* operation;
    std::string operator()() const { return "TorvaneApi::CParticleEmitterEx::" + std::string(operation); }
};

// The functor is handed over uncalled, so the string is put together only if the check needs it.
// The setters below call this for the check alone and then use their own argument, so it must come
// before the write.
float EmitterExFinite(float value, const char* operation)
{
    return Core::ValueGuard::CheckFinite(value, SEmitterExFunction{operation});
}

// Checks the four components one by one, alpha included, before converting. The test is for finite
// numbers, not for the 0 to 1 range: (2, 0, 0, 1) has four finite components, and no clamping is
// done here.
Ogre::ColourValue EmitterExColour(const CColourValue& colour, const char* operation)
{
    for (float component : {colour.r, colour.g, colour.b, colour.a})
        Core::ValueGuard::CheckFinite(component, SEmitterExFunction{operation});
    return Prismane::ToOgre(colour);
}

}

// theOwner is dereferenced while the base is being built, so it must not be null. The owner is
// kept together with its child token instead of as a bare pointer, and GetParentTechnique asks
// that handle on each call.
CParticleEmitterEx::CParticleEmitterEx(ParticleUniverse::ParticleEmitter* emitter, CParticleTechniqueEx* theOwner)
    : CWrapper(emitter, theOwner->GetFacadeRef()), owner(theOwner, theOwner->GetChildToken())
{
}

const char* CParticleEmitterEx::PropertySourceFile() const { return Core::kGraphicsApiSource; }

std::string& CParticleEmitterEx::GetName()
{
    // The name is copied into a member so that a reference can be returned. Writing through that
    // reference changes the copy, not the emitter, and the next call overwrites it; a caller that
    // needs the old text after a rename must copy it.
    nameSeen = Emitter().getName();
    return nameSeen;
}

IParticleTechniqueEx* CParticleEmitterEx::GetParentTechnique() { return owner.Get(); }

// Reduces the attribute to one number by evaluating it at 0. For a fixed attribute that is its
// value; for one that varies it is a single sample and says nothing of the rest of its course.
float CParticleEmitterEx::DynValue(ParticleUniverse::ParticleEmitter::DynamicAttributeSlot slot) const
{
    return Emitter().getDynAttribute(slot)->getValue(0);
}

void CParticleEmitterEx::SetDyn(ParticleUniverse::ParticleEmitter::DynamicAttributeSlot slot, float value)
{
    // Runs before the attribute's type is known, so a non-finite value is refused even for an
    // attribute that would not be changed. The refusal names "SetDynAttribute" whichever slot was
    // meant.
    EmitterExFinite(value, "SetDynAttribute");
    ParticleUniverse::DynamicAttribute* attribute = Emitter().getDynAttribute(slot);
    // The type test is what makes the static_cast valid, as the cast itself checks nothing. An
    // attribute of another type, such as a random or curved one, is left as it is and the caller
    // is not told; DynValue then still reads the old attribute.
    if (attribute->getType() == ParticleUniverse::DynamicAttribute::DAT_FIXED)
        static_cast<ParticleUniverse::DynamicAttributeFixed*>(attribute)->setValue(value);
}

TorvaneMath::CVector3 CParticleEmitterEx::GetEmitterVector() { return Prismane::FromOgre(Emitter().getParticleDirection()); }

void CParticleEmitterEx::SetEmitterVector(const TorvaneMath::CVector3& direction)
{
    // The components are checked for being finite, and the result goes to the emitter as its
    // particle direction. SetCircleNormal uses DirectionVector instead, so the two setters do not
    // share one rule for input.
    Emitter().setParticleDirection(Prismane::FiniteVector(direction, SEmitterExFunction{"SetEmitterVector"}));
}

// ---- orientation, colour, texture coordinates ---------------------------------

TorvaneMath::CQuaternion CParticleEmitterEx::GetParticleOrientation()
{
    return Prismane::FromOgre(Emitter().getParticleOrientation());
}

void CParticleEmitterEx::SetParticleOrientation(const TorvaneMath::CQuaternion& orientation)
{
    // The quaternion passes through Prismane::Rotation rather than a plain conversion, so what the
    // emitter stores is that helper's result. The two range setters below take the same path under
    // their own operation names.
    Emitter().setParticleOrientation(Prismane::Rotation(orientation, SEmitterExFunction{"SetParticleOrientation"}));
}

TorvaneMath::CQuaternion CParticleEmitterEx::GetParticleOrientationRangeStart()
{
    return Prismane::FromOgre(Emitter().getParticleOrientationRangeStart());
}

void CParticleEmitterEx::SetParticleOrientationRangeStart(const TorvaneMath::CQuaternion& orientation)
{
    // The start of the range is written without looking at the end, so the two can be set in
    // either order. The colour and texture coordinate ranges work the same way.
    Emitter().setParticleOrientationRangeStart(
        Prismane::Rotation(orientation, SEmitterExFunction{"SetParticleOrientationRangeStart"}));
}

TorvaneMath::CQuaternion CParticleEmitterEx::GetParticleOrientationRangeEnd()
{
    return Prismane::FromOgre(Emitter().getParticleOrientationRangeEnd());
}

void CParticleEmitterEx::SetParticleOrientationRangeEnd(const TorvaneMath::CQuaternion& orientation)
{
    Emitter().setParticleOrientationRangeEnd(
        Prismane::Rotation(orientation, SEmitterExFunction{"SetParticleOrientationRangeEnd"}));
}

CColourValue CParticleEmitterEx::GetParticleColour() { return Prismane::FromOgre(Emitter().getParticleColour()); }

void CParticleEmitterEx::SetParticleColour(const CColourValue& colour)
{
    Emitter().setParticleColour(EmitterExColour(colour, "SetParticleColour"));
}

CColourValue CParticleEmitterEx::GetParticleColourRangeStart()
{
    return Prismane::FromOgre(Emitter().getParticleColourRangeStart());
}

void CParticleEmitterEx::SetParticleColourRangeStart(const CColourValue& colour)
{
    // Checked like the single particle colour; a refusal carries this setter's name, which tells a
    // bad range start from a bad range end.
    Emitter().setParticleColourRangeStart(EmitterExColour(colour, "SetParticleColourRangeStart"));
}

CColourValue CParticleEmitterEx::GetParticleColourRangeEnd()
{
    return Prismane::FromOgre(Emitter().getParticleColourRangeEnd());
}

void CParticleEmitterEx::SetParticleColourRangeEnd(const CColourValue& colour)
{
    Emitter().setParticleColourRangeEnd(EmitterExColour(colour, "SetParticleColourRangeEnd"));
}

unsigned short CParticleEmitterEx::GetParticleTextureCoordsRangeStart()
{
    return Emitter().getParticleTextureCoordsRangeStart();
}

void CParticleEmitterEx::SetParticleTextureCoordsRangeStart(unsigned short coords)
{
    // Passed on as given: an unsigned short has no non-finite values to refuse, and the number is
    // not compared with the range end or with the texture.
    Emitter().setParticleTextureCoordsRangeStart(coords);
}

unsigned short CParticleEmitterEx::GetParticleTextureCoordsRangeEnd()
{
    return Emitter().getParticleTextureCoordsRangeEnd();
}

void CParticleEmitterEx::SetParticleTextureCoordsRangeEnd(unsigned short coords)
{
    Emitter().setParticleTextureCoordsRangeEnd(coords);
}

// ---- circle ---------------------------------------------------------------------

float CParticleEmitterEx::GetCircleRadius()
{
    const CircleEmitter* circle = As<CircleEmitter>();
    // The 0 for another kind of emitter looks the same as a circle whose radius is 0, so the
    // result cannot be used to find out the kind.
    return circle ? circle->getRadius() : 0.0f;
}

void CParticleEmitterEx::SetCircleRadius(float radius)
{
    EmitterExFinite(radius, "SetCircleRadius");
    if (CircleEmitter* circle = As<CircleEmitter>())
        circle->setRadius(radius);
}

float CParticleEmitterEx::GetCircleAngle()
{
    const CircleEmitter* circle = As<CircleEmitter>();
    return circle ? circle->getCircleAngle() : 0.0f;
}

void CParticleEmitterEx::SetCircleAngle(float angle)
{
    EmitterExFinite(angle, "SetCircleAngle");
    if (CircleEmitter* circle = As<CircleEmitter>())
        circle->setCircleAngle(angle);
}

float CParticleEmitterEx::GetCircleStep()
{
    const CircleEmitter* circle = As<CircleEmitter>();
    return circle ? circle->getStep() : 0.0f;
}

void CParticleEmitterEx::SetCircleStep(float step)
{
    EmitterExFinite(step, "SetCircleStep");
    if (CircleEmitter* circle = As<CircleEmitter>())
        circle->setStep(step);
}

bool CParticleEmitterEx::IsCircleRandom()
{
    const CircleEmitter* circle = As<CircleEmitter>();
    // False means either a circle that is not random or an emitter that is no circle; the && also
    // keeps a null pointer from being dereferenced.
    return circle && circle->isRandom();
}

void CParticleEmitterEx::SetCircleRandom(bool random)
{
    if (CircleEmitter* circle = As<CircleEmitter>())
        circle->setRandom(random);
}

TorvaneMath::CQuaternion CParticleEmitterEx::GetCircleOrientation()
{
    const CircleEmitter* circle = As<CircleEmitter>();
    // The fallback is four zeros, which is not the identity rotation (1, 0, 0, 0) and has no
    // length to normalise by. A caller should test for it before rotating anything with the
    // result.
    return circle ? Prismane::FromOgre(circle->getOrientation()) : TorvaneMath::CQuaternion(0, 0, 0, 0);
}

TorvaneMath::CVector3 CParticleEmitterEx::GetCircleNormal()
{
    const CircleEmitter* circle = As<CircleEmitter>();
    return circle ? Prismane::FromOgre(circle->getNormal()) : TorvaneMath::CVector3(0, 0, 0);
}

void CParticleEmitterEx::SetCircleNormal(const TorvaneMath::CVector3& normal)
{
    // Converted outside the if, so that an unusable normal is refused for emitters of other kinds
    // too, as with the numeric setters.
    const Ogre::Vector3 direction = Prismane::DirectionVector(normal, SEmitterExFunction{"SetCircleNormal"});
    if (CircleEmitter* circle = As<CircleEmitter>())
        circle->setNormal(direction);
}

// ---- line -----------------------------------------------------------------------

float CParticleEmitterEx::GetLineMaxDeviation()
{
    const LineEmitter* line = As<LineEmitter>();
    return line ? line->getMaxDeviation() : 0.0f;
}

void CParticleEmitterEx::SetLineMaxDeviation(float deviation)
{
    EmitterExFinite(deviation, "SetLineMaxDeviation");
    if (LineEmitter* line = As<LineEmitter>())
        line->setMaxDeviation(deviation);
}

float CParticleEmitterEx::GetLineMaxIncrement()
{
    const LineEmitter* line = As<LineEmitter>();
    return line ? line->getMaxIncrement() : 0.0f;
}

void CParticleEmitterEx::SetLineMaxIncrement(float increment)
{
    // Only finiteness is tested: the maximum is not compared with the minimum increment, so the
    // pair can be changed in either order.
    EmitterExFinite(increment, "SetLineMaxIncrement");
    if (LineEmitter* line = As<LineEmitter>())
        line->setMaxIncrement(increment);
}

float CParticleEmitterEx::GetLineMinIncrement()
{
    const LineEmitter* line = As<LineEmitter>();
    return line ? line->getMinIncrement() : 0.0f;
}

void CParticleEmitterEx::SetLineMinIncrement(float increment)
{
    EmitterExFinite(increment, "SetLineMinIncrement");
    if (LineEmitter* line = As<LineEmitter>())
        line->setMinIncrement(increment);
}

TorvaneMath::CVector3 CParticleEmitterEx::GetLineEnd()
{
    const LineEmitter* line = As<LineEmitter>();
    return line ? Prismane::FromOgre(line->getEnd()) : TorvaneMath::CVector3(0, 0, 0);
}

void CParticleEmitterEx::SetLineEnd(const TorvaneMath::CVector3& end)
{
    // The checked copy, already in Ogre's vector type, is what gets stored. Keeping the check
    // ahead of the As<T>() test makes the answer to bad input independent of the emitter's kind.
    const Ogre::Vector3 checked = Prismane::FiniteVector(end, SEmitterExFunction{"SetLineEnd"});
    if (LineEmitter* line = As<LineEmitter>())
        line->setEnd(checked);
}

// ---- mesh surface -----------------------------------------------------------------

std::string CParticleEmitterEx::GetMeshSurfaceMeshName()
{
    const MeshSurfaceEmitter* mesh = As<MeshSurfaceEmitter>();
    return mesh ? mesh->getMeshName() : std::string();
}

void CParticleEmitterEx::SetMeshSurfaceMeshName(const std::string& meshName, bool doBuild)
{
    // Both arguments go to the emitter untouched: the name is not looked up here, and doBuild
    // leaves the choice of building with the caller.
    if (MeshSurfaceEmitter* mesh = As<MeshSurfaceEmitter>())
        mesh->setMeshName(meshName, doBuild);
}

TorvaneMath::CVector3 CParticleEmitterEx::GetMeshSurfaceScale()
{
    const MeshSurfaceEmitter* mesh = As<MeshSurfaceEmitter>();
    return mesh ? Prismane::FromOgre(mesh->getScale()) : TorvaneMath::CVector3(0, 0, 0);
}

void CParticleEmitterEx::SetMeshSurfaceScale(const TorvaneMath::CVector3& scale)
{
    const Ogre::Vector3 checked = Prismane::FiniteVector(scale, SEmitterExFunction{"SetMeshSurfaceScale"});
    if (MeshSurfaceEmitter* mesh = As<MeshSurfaceEmitter>())
        mesh->setScale(checked);
}

// ---- position ---------------------------------------------------------------------

bool CParticleEmitterEx::IsPositionRandomized()
{
    const PositionEmitter* positions = As<PositionEmitter>();
    return positions && positions->isRandomized();
}

void CParticleEmitterEx::SetPositionRandomized(bool randomized)
{
    if (PositionEmitter* positions = As<PositionEmitter>())
        positions->setRandomized(randomized);
}

std::vector<TorvaneMath::CVector3> CParticleEmitterEx::GetPositions()
{
    // Filled by value, so changing the returned list does not move the emitter's positions; use
    // AddPosition and RemoveAllPositions for that. An empty list means no positions or another
    // kind of emitter.
    std::vector<TorvaneMath::CVector3> list;
    if (const PositionEmitter* positions = As<PositionEmitter>())
        for (const Ogre::Vector3& position : positions->getPositions())
            list.push_back(Prismane::FromOgre(position));
    return list;
}

void CParticleEmitterEx::AddPosition(const TorvaneMath::CVector3& position)
{
    const Ogre::Vector3 checked = Prismane::FiniteVector(position, SEmitterExFunction{"AddPosition"});
    PositionEmitter* positions = As<PositionEmitter>();
    // Each position is kept: bounded like a particle pool.
    if (positions != nullptr)
    {
        // Tests the size the list would have after the addition: with 3 positions held, 4 is
        // checked against the limit. It must stay ahead of addPosition, or the list would already
        // have grown when the refusal comes. The size is widened to long long before 1 is added,
        // so the sum is done in signed arithmetic.
        Core::ValueGuard::CheckCount(static_cast<long long>(positions->getPositions().size()) + 1,
                                     Prismane::Limits::kMaxParticleQuota, SEmitterExFunction{"AddPosition"});
        positions->addPosition(checked);
    }
}

void CParticleEmitterEx::RemoveAllPositions()
{
    if (PositionEmitter* positions = As<PositionEmitter>())
        positions->removeAllPositions();
}

// ---- slave, sphere surface, vertex ---------------------------------------------------

std::string CParticleEmitterEx::GetSlaveMasterTechniqueName()
{
    const SlaveEmitter* slave = As<SlaveEmitter>();
    return slave ? slave->getMasterTechniqueName() : std::string();
}

void CParticleEmitterEx::SetSlaveMasterTechniqueName(const std::string& name)
{
    // The name is stored as text without checking here that such a technique exists. The master
    // emitter's name, by contrast, is offered for reading alone.
    if (SlaveEmitter* slave = As<SlaveEmitter>())
        slave->setMasterTechniqueName(name);
}

std::string CParticleEmitterEx::GetSlaveMasterEmitterName()
{
    const SlaveEmitter* slave = As<SlaveEmitter>();
    return slave ? slave->getMasterEmitterName() : std::string();
}

float CParticleEmitterEx::GetSphereSurfaceRadius()
{
    const SphereSurfaceEmitter* sphere = As<SphereSurfaceEmitter>();
    return sphere ? sphere->getRadius() : 0.0f;
}

void CParticleEmitterEx::SetSphereSurfaceRadius(float radius)
{
    EmitterExFinite(radius, "SetSphereSurfaceRadius");
    if (SphereSurfaceEmitter* sphere = As<SphereSurfaceEmitter>())
        sphere->setRadius(radius);
}

unsigned short CParticleEmitterEx::GetVertexIterations()
{
    const VertexEmitter* vertex = As<VertexEmitter>();
    // As with the segments and step below, 0 stands for another kind of emitter as well as for a
    // stored 0.
    return vertex ? vertex->getIterations() : 0;
}

void CParticleEmitterEx::SetVertexIterations(unsigned short iterations)
{
    if (VertexEmitter* vertex = As<VertexEmitter>())
        vertex->setIterations(iterations);
}

unsigned short CParticleEmitterEx::GetVertexSegments()
{
    const VertexEmitter* vertex = As<VertexEmitter>();
    return vertex ? vertex->getSegments() : 0;
}

void CParticleEmitterEx::SetVertexSegments(unsigned short segments)
{
    if (VertexEmitter* vertex = As<VertexEmitter>())
        vertex->setSegments(segments);
}

unsigned short CParticleEmitterEx::GetVertexStep()
{
    const VertexEmitter* vertex = As<VertexEmitter>();
    return vertex ? vertex->getStep() : 0;
}

void CParticleEmitterEx::SetVertexStep(unsigned short step)
{
    // Passed on unchecked, 0 included; whatever limits the vertex emitter needs are not applied at
    // this level.
    if (VertexEmitter* vertex = As<VertexEmitter>())
        vertex->setStep(step);
}

std::string CParticleEmitterEx::GetVertexMeshName()
{
    const VertexEmitter* vertex = As<VertexEmitter>();
    return vertex ? vertex->getMeshName() : std::string();
}

void CParticleEmitterEx::SetVertexMeshName(const std::string& meshName)
{
    // Takes just the name, with no build flag as the mesh surface setter has.
    if (VertexEmitter* vertex = As<VertexEmitter>())
        vertex->setMeshName(meshName);
}

}
