// Paths and the flows that move nodes along them, and animations; the
// texture, GPU program, sub-mesh and movable-text classes follow in units of
// their own.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/graphics/GraphicsBindingParts.h"
#include "scripting/bindings/graphics/PathAndResourceEntries.h"
#include "scripting/bindings/graphics/PathAndResourceParts.h"

#include <TorvaneApi/Graphics.h>

namespace Quillex
{

namespace
{

using luabind::class_;
using TorvaneApi::IAnimation;
using TorvaneApi::IPath;
using TorvaneApi::IPathFlow;

// Describes paths, path flows and animations to luabind, and runs the whole path-and-resource
// binding step. Three builders each return a finished class_ object, and
// BindPathAndResourceClasses registers them in turn before calling the units for textures and for
// programs, sub-meshes and movable texts. Each builder ends with DefBaseEntries, which adds the
// property accessors and the casts to CBase. The flow's long list is split over two helpers that
// add to the same object by reference.
class_<IPath> PathClass()
{
    class_<IPath> bound("IPath");
    // The quoted names follow the interface's spelling, GetCurretSplinePositionStep included. The
    // compiler checks the member pointer but not the string, so correcting a string alone would
    // still build, and scripts calling the old name would fail only at run time, on a nil method.
    bound.def("AddPoint", &IPath::AddPoint)
        .def("GetPoint", &IPath::GetPoint)
        .def("GetNumPoints", &IPath::GetNumPoints)
        .def("Clear", &IPath::Clear)
        .def("UpdatePoint", &IPath::UpdatePoint)
        .def("Interpolate", &IPath::Interpolate)
        .def("InterpolateSegment", &IPath::InterpolateSegment)
        .def("SetAutoCalculate", &IPath::SetAutoCalculate)
        .def("RecalculateTangents", &IPath::RecalculateTangents)
        .def("GetDirection", &IPath::GetDirection)
        .def("SetUseDirection", &IPath::SetUseDirection)
        .def("GetLastPosition", &IPath::GetLastPosition)
        .def("GetCurrentPosition", &IPath::GetCurrentPosition)
        .def("GetCurretSplinePositionStep", &IPath::GetCurretSplinePositionStep)
        .def("AddMark", &IPath::AddMark)
        .def("AddMarkPosition", &IPath::AddMarkPosition)
        .def("AddSegmentedMark", &IPath::AddSegmentedMark)
        .def("GenerateMarks", &IPath::GenerateMarks)
        .def("GenerateSegmentMarks", &IPath::GenerateSegmentMarks)
        .def("GetMark", &IPath::GetMark)
        .def("ReleaseMarks", &IPath::ReleaseMarks)
        .def("AddFlow", &IPath::AddFlow)
        .def("RemoveFlow", &IPath::RemoveFlow)
        .def("GetFlow", &IPath::GetFlow);
    // The casts let a path be passed where a CBase is taken. They have to be registered explicitly
    // because the class_ is declared without a base.
    PathAndResource::DefBaseEntries(bound);
    return bound;
}

/// The flow's settings, in the order scripts set them.
void DefPathFlowSetters(class_<IPathFlow>& bound)
{
    // Each setter here has a matching getter in DefPathFlowState except SetAccelerationParameters,
    // whose values scripts cannot read back under that name. The doubled c in the two
    // Decceleration setters is part of the names scripts use, and the getters spell it the same
    // way.
    bound.def("SetTarget", &IPathFlow::SetTarget)
        .def("SetStart", &IPathFlow::SetStart)
        .def("SetStep", &IPathFlow::SetStep)
        .def("SetEnd", &IPathFlow::SetEnd)
        .def("SetLoop", &IPathFlow::SetLoop)
        .def("SetUpdateTime", &IPathFlow::SetUpdateTime)
        .def("SetAccelerationParameters", &IPathFlow::SetAccelerationParameters)
        .def("SetAccelerationSteps", &IPathFlow::SetAccelerationSteps)
        .def("SetDeccelerationSteps", &IPathFlow::SetDeccelerationSteps)
        .def("SetAccelerationDistance", &IPathFlow::SetAccelerationDistance)
        .def("SetDeccelerationDistance", &IPathFlow::SetDeccelerationDistance);
}

/// What the flow reports, then its running state and segments.
void DefPathFlowState(class_<IPathFlow>& bound)
{
    // Not only getters: SetUseStepLength, SetUseDirection, SetFinished, SetSegmented, Pause and
    // Restart change the flow too. GetStepLenght keeps the interface's spelling in its string,
    // while SetUseStepLength is spelled the usual way, so the two need care when scripts are
    // written.
    bound.def("GetTarget", &IPathFlow::GetTarget)
        .def("GetStart", &IPathFlow::GetStart)
        .def("GetStep", &IPathFlow::GetStep)
        .def("GetEnd", &IPathFlow::GetEnd)
        .def("GetLoop", &IPathFlow::GetLoop)
        .def("GetUpdateTime", &IPathFlow::GetUpdateTime)
        .def("GetAccelerationSteps", &IPathFlow::GetAccelerationSteps)
        .def("GetDeccelerationSteps", &IPathFlow::GetDeccelerationSteps)
        .def("GetAccelerationDistance", &IPathFlow::GetAccelerationDistance)
        .def("GetDeccelerationDistance", &IPathFlow::GetDeccelerationDistance)
        .def("GetCurrent", &IPathFlow::GetCurrent)
        .def("GetDirection", &IPathFlow::GetDirection)
        .def("GetCurrentPosition", &IPathFlow::GetCurrentPosition)
        .def("GetLastPosition", &IPathFlow::GetLastPosition)
        .def("GetStepLenght", &IPathFlow::GetStepLenght)
        .def("SetUseStepLength", &IPathFlow::SetUseStepLength)
        .def("SetUseDirection", &IPathFlow::SetUseDirection)
        .def("GetUseDirection", &IPathFlow::GetUseDirection)
        .def("SetFinished", &IPathFlow::SetFinished)
        .def("GetFinished", &IPathFlow::GetFinished)
        .def("Pause", &IPathFlow::Pause)
        .def("GetSegmented", &IPathFlow::GetSegmented)
        .def("Restart", &IPathFlow::Restart)
        .def("GetStartSegment", &IPathFlow::GetStartSegment)
        .def("GetEndSegment", &IPathFlow::GetEndSegment)
        .def("GetCurrentSegment", &IPathFlow::GetCurrentSegment)
        .def("SetSegmented", &IPathFlow::SetSegmented);
}

class_<IPathFlow> PathFlowClass()
{
    class_<IPathFlow> bound("IPathFlow");
    // Both helpers add to this one object. They have no entry name in common, so neither turns the
    // other's entries into overloads, and the order of the two calls does not change what scripts
    // can call.
    DefPathFlowSetters(bound);
    DefPathFlowState(bound);
    PathAndResource::DefBaseEntries(bound);
    return bound;
}

// Apply is overloaded, so its plain address is ambiguous, and each of these types picks out one
// form in a static_cast. The forms take three, four and five arguments besides the object, so
// luabind can tell them apart by count: Apply(a, b, c) reaches the animation's own targets, one
// more argument in front selects the skeleton form, and five select the mesh instance form. A new
// form with one of these counts would have to differ in its argument types.
typedef void (IAnimation::*ApplyToTargets)(float, float, float);
typedef void (IAnimation::*ApplyToSkeleton)(TorvaneApi::ISkeleton*, float, float, float);
typedef void (IAnimation::*ApplyToMeshInstance)(TorvaneApi::IMeshInstance*, float, float, bool, bool);

/// Scripts apply an animation to its own targets, to a skeleton or to a
/// mesh instance; the per-bone blend-mask form stays with C++ callers.
class_<IAnimation> AnimationClass()
{
    class_<IAnimation> bound("IAnimation");
    // GetName is inherited from CBase, and luabind still binds it with IAnimation as the object
    // type, so scripts call it directly on an animation. The three Apply entries further down
    // share one name, which makes luabind keep them as overloads instead of letting the last
    // replace the others.
    bound.def("GetName", &Core::CBase::GetName)
        .def("GetLength", &IAnimation::GetLength)
        .def("GetNumNodeTracks", &IAnimation::GetNumNodeTracks)
        .def("HasNodeTrack", &IAnimation::HasNodeTrack)
        .def("GetNumNumericTracks", &IAnimation::GetNumNumericTracks)
        .def("HasNumericTrack", &IAnimation::HasNumericTrack)
        .def("GetNumVertexTracks", &IAnimation::GetNumVertexTracks)
        .def("HasVertexTrack", &IAnimation::HasVertexTrack)
        .def("DestroyNodeTrack", &IAnimation::DestroyNodeTrack)
        .def("DestroyNumericTrack", &IAnimation::DestroyNumericTrack)
        .def("DestroyVertexTrack", &IAnimation::DestroyVertexTrack)
        .def("DestroyAllTracks", &IAnimation::DestroyAllTracks)
        .def("DestroyAllNodeTracks", &IAnimation::DestroyAllNodeTracks)
        .def("DestroyAllNumericTracks", &IAnimation::DestroyAllNumericTracks)
        .def("DestroyAllVertexTracks", &IAnimation::DestroyAllVertexTracks)
        .def("Apply", static_cast<ApplyToTargets>(&IAnimation::Apply))
        .def("Apply", static_cast<ApplyToSkeleton>(&IAnimation::Apply))
        .def("Apply", static_cast<ApplyToMeshInstance>(&IAnimation::Apply))
        .def("SetInterpolationMode", &IAnimation::SetInterpolationMode)
        .def("SetRotationInterpolationMode", &IAnimation::SetRotationInterpolationMode)
        .def("Optimise", &IAnimation::Optimise);
    PathAndResource::DefBaseEntries(bound);
    return bound;
}

}

void BindPathAndResourceClasses(lua_State* state)
{
    // Installed before anything is bound, and once for the whole step: BindTextureClasses and
    // BindProgramMeshAndTextClasses do not install it themselves and depend on being called from
    // here, after this line.
    InstallBindingExceptionHandler();
    luabind::module(state)[PathClass()];
    luabind::module(state)[PathFlowClass()];
    luabind::module(state)[AnimationClass()];
    // These two units register into the same Lua state, after the three classes above. A class
    // added to either unit needs no change here, but a new unit has to be called from this
    // function to take effect.
    BindTextureClasses(state);
    BindProgramMeshAndTextClasses(state);
}

}
