// The typed component classes of the graphics module's kinds: the scene's
// objects (animations, billboards, cameras, lights, nodes, particles, paths,
// terrains...) and its resources (materials, textures, fonts, GPU programs,
// overlays, render targets, viewports).

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/ComponentClass.h"

#include <TorvaneApi/ComponentsResources.h>
#include <TorvaneApi/ComponentsScene.h>
#include <TorvaneApi/Graphics.h>

namespace Quillex
{

namespace
{

using namespace TorvaneApi;
using luabind::class_;

// The one kind in this unit with entries of its own, hence a function while the others go straight
// into the list below. Another kind that needs extra entries can follow the same pattern: build
// the class, add to it, return it, and call the function in the list.
class_<IComponentAnimationState> AnimationStateClass()
{
    // Starting from ComponentClass matters: it brings the casts to and from IComponent and the
    // entries GetComponentObject and SetComponentObject. A class_ made directly would lack them,
    // and a call that takes a plain component would not match this kind.
    class_<IComponentAnimationState> bound = ComponentClass<IComponentAnimationState>("IComponentAnimationState");
    // Both are called on the component itself, not on the object GetComponentObject returns. A
    // script finds them even when a function returns the component as a plain IComponent pointer,
    // since luabind hands it out under its most derived bound class.
    bound.def("SetAcceptFrameTagEvents", &IComponentAnimationState::SetAcceptFrameTagEvents)
        .def("GetAcceptFrameTagEvents", &IComponentAnimationState::GetAcceptFrameTagEvents);
    return bound;
}

}

void BindGraphicsComponentClasses(lua_State* state)
{
    // The commas are luabind's overloaded operator, which chains the classes into one scope that
    // the closing bracket registers in the global table. The template argument decides the casts
    // and entries, while the string is only the Lua name; the compiler does not compare the two,
    // so a misspelt string shows up only when a script uses the name. ComponentClass also decides
    // per kind how GetComponentObject answers: a kind that returns a reference to a value class
    // gets a writable view tied to the component, and the rest bind their own method directly.
    luabind::module(state)[ComponentClass<IComponentAnimation>("IComponentAnimation"),
                           ComponentClass<IComponentAnimationCollection>("IComponentAnimationCollection"),
                           AnimationStateClass(),
                           ComponentClass<IComponentBillboard>("IComponentBillboard"),
                           ComponentClass<IComponentBillboardChain>("IComponentBillboardChain"),
                           ComponentClass<IComponentBillboardChainElement>("IComponentBillboardChainElement"),
                           ComponentClass<IComponentBillboardSet>("IComponentBillboardSet"),
                           ComponentClass<IComponentBone>("IComponentBone"),
                           ComponentClass<IComponentCamera>("IComponentCamera"),
                           ComponentClass<IComponentCompositor>("IComponentCompositor"),
                           ComponentClass<IComponentMeshInstance>("IComponentMeshInstance"),
                           ComponentClass<IComponentFont>("IComponentFont"),
                           ComponentClass<IComponentGPUProgram>("IComponentGPUProgram"),
                           ComponentClass<IComponentImage>("IComponentImage"),
                           ComponentClass<IComponentLight>("IComponentLight"),
                           ComponentClass<IComponentManualObject>("IComponentManualObject"),
                           ComponentClass<IComponentMaterial>("IComponentMaterial"),
                           ComponentClass<IComponentNode>("IComponentNode"),
                           ComponentClass<IComponentOverlay>("IComponentOverlay"),
                           ComponentClass<IComponentOverlayPanelElement>("IComponentOverlayPanelElement"),
                           ComponentClass<IComponentOverlayTextAreaElement>("IComponentOverlayTextAreaElement"),
                           // The Lua name of this kind differs from its interface's and scripts
                           // rely on the name as it is.
                           ComponentClass<IComponentPagedGeometry>("IComponentOverlayPagedGeometry"),
                           ComponentClass<IComponentParticleAffector>("IComponentParticleAffector"),
                           ComponentClass<IComponentParticleEmitter>("IComponentParticleEmitter"),
                           ComponentClass<IComponentParticleSystem>("IComponentParticleSystem"),
                           ComponentClass<IComponentPass>("IComponentPass"),
                           ComponentClass<IComponentPath>("IComponentPath"),
                           ComponentClass<IComponentPathFlow>("IComponentPathFlow"),
                           ComponentClass<IComponentRenderableLine>("IComponentRenderableLine"),
                           ComponentClass<IComponentRenderTexture>("IComponentRenderTexture"),
                           ComponentClass<IComponentRenderWindow>("IComponentRenderWindow"),
                           ComponentClass<IComponentRibbonTrail>("IComponentRibbonTrail"),
                           ComponentClass<IComponentSkeletonInstance>("IComponentSkeletonInstance"),
                           ComponentClass<IComponentStaticGeometry>("IComponentStaticGeometry"),
                           ComponentClass<IComponentSubmeshInstance>("IComponentSubmeshInstance"),
                           ComponentClass<IComponentTagPoint>("IComponentTagPoint"),
                           ComponentClass<IComponentTechnique>("IComponentTechnique"),
                           ComponentClass<IComponentTerrain>("IComponentTerrain"),
                           ComponentClass<IComponentTerrainBrush>("IComponentTerrainBrush"),
                           ComponentClass<IComponentTexture>("IComponentTexture"),
                           ComponentClass<IComponentTextureUnitState>("IComponentTextureUnitState"),
                           ComponentClass<IComponentViewport>("IComponentViewport")];
}

}
