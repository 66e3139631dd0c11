// The typed component classes: one Lua class per component kind, offering
// only the link to the engine object or value the component stands for.
// Scripts reach the rest of a component through the plain component class;
// the pointer casts let a typed component go wherever a plain one is taken.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/ComponentClass.h"

#include <TorvaneApi/ComponentsPhysics.h>
#include <TorvaneApi/ComponentsResources.h>
#include <TorvaneApi/ComponentsScene.h>
#include <TorvaneApi/ComponentsValues.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Physics.h>

namespace Quillex
{

namespace
{

using namespace TorvaneApi;
using luabind::class_;

class_<IComponentAnimationState> AnimationStateClass()
{
    class_<IComponentAnimationState> bound = ComponentClass<IComponentAnimationState>("IComponentAnimationState");
    bound.def("SetAcceptFrameTagEvents", &IComponentAnimationState::SetAcceptFrameTagEvents)
        .def("GetAcceptFrameTagEvents", &IComponentAnimationState::GetAcceptFrameTagEvents);
    return bound;
}

/// The 4x4 matrix class has no Lua class, so neither a result nor an
/// argument of it can cross: the kind keeps its class for the casts only.
class_<IComponentMatrix4> Matrix4Class() { return LinklessComponentClass<IComponentMatrix4>("IComponentMatrix4"); }

/// The scene, resource and value kinds up to the physics material.
void BindFirstKinds(lua_State* state)
{
    luabind::module(state)[ComponentClass<IComponentAnimation>("IComponentAnimation"),
                           ComponentClass<IComponentAnimationCollection>("IComponentAnimationCollection"),
                           AnimationStateClass(),
                           ComponentClass<IComponentBillboard>("IComponentBillboard"),
                           ComponentClass<IComponentBillboardChain>("IComponentBillboardChain"),
                           ComponentClass<IComponentBillboardChainElement>("IComponentBillboardChainElement"),
                           ComponentClass<IComponentBillboardSet>("IComponentBillboardSet"),
                           ComponentClass<IComponentDynamicShape>("IComponentDynamicShape"),
                           ComponentClass<IComponentBone>("IComponentBone"),
                           ComponentClass<IComponentBool>("IComponentBool"),
                           ComponentClass<IComponentCamera>("IComponentCamera"),
                           ComponentClass<IComponentCompositor>("IComponentCompositor"),
                           ComponentClass<IComponentDegree>("IComponentDegree"),
                           ComponentClass<IComponentMeshInstance>("IComponentMeshInstance"),
                           ComponentClass<IComponentFloat>("IComponentFloat"),
                           ComponentClass<IComponentFont>("IComponentFont"),
                           ComponentClass<IComponentForce>("IComponentForce"),
                           ComponentClass<IComponentStaticShape>("IComponentStaticShape"),
                           ComponentClass<IComponentGPUProgram>("IComponentGPUProgram"),
                           ComponentClass<IComponentImage>("IComponentImage"),
                           ComponentClass<IComponentInteger>("IComponentInteger"),
                           ComponentClass<IComponentJoint>("IComponentJoint"),
                           ComponentClass<IComponentLight>("IComponentLight"),
                           ComponentClass<IComponentManualObject>("IComponentManualObject"),
                           ComponentClass<IComponentMaterial>("IComponentMaterial"),
                           ComponentClass<IComponentMatrix3>("IComponentMatrix3"),
                           Matrix4Class(),
                           ComponentClass<IComponentNode>("IComponentNode"),
                           ComponentClass<IComponentOverlay>("IComponentOverlay"),
                           ComponentClass<IComponentOverlayPanelElement>("IComponentOverlayPanelElement"),
                           ComponentClass<IComponentOverlayTextAreaElement>("IComponentOverlayTextAreaElement"),
                           // The Lua names of these two kinds differ from their interfaces'
                           // and scripts rely on the names as they are.
                           ComponentClass<IComponentPagedGeometry>("IComponentOverlayPagedGeometry"),
                           ComponentClass<IComponentParticleAffector>("IComponentParticleAffector"),
                           ComponentClass<IComponentParticleEmitter>("IComponentParticleEmitter"),
                           ComponentClass<IComponentParticleSystem>("IComponentParticleSystem"),
                           ComponentClass<IComponentPass>("IComponentPass"),
                           ComponentClass<IComponentPath>("IComponentPath"),
                           ComponentClass<IComponentPathFlow>("IComponentPathFlow"),
                           ComponentClass<IComponentPhysicsMaterial>("IComponentPhisicsMaterial")];
}

}

void BindComponentClasses(lua_State* state)
{
    InstallBindingExceptionHandler();
    BindFirstKinds(state);
    BindLaterComponentClasses(state);
}

}
