// The application class `Torvane`: the engine interfaces and clocks on its
// objects, the casts between the engine's object interfaces and the event
// makers as functions of the class, and the enumeration constants.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/ApplicationConstants.h"
#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/BindingSupport.h"

#include "scripting/TorvaneAPIApplication.h"

#include <Core/Base.h>
#include <Core/Event.h>
#include <Core/TargetableEvent.h>

#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Behavior.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/ComponentsGUI.h>
#include <TorvaneApi/ComponentsPhysics.h>
#include <TorvaneApi/ComponentsResources.h>
#include <TorvaneApi/ComponentsScene.h>
#include <TorvaneApi/ComponentsSound.h>
#include <TorvaneApi/ComponentsValues.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUICombobox.h>
#include <TorvaneApi/GUIContainers.h>
#include <TorvaneApi/GUIEditboxes.h>
#include <TorvaneApi/GUIFrameWindow.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/GUIMenus.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneApi/Physics.h>
#include <TorvaneApi/Scripting.h>
#include <TorvaneApi/Sound.h>

#include <string>
#include <vector>

namespace Quillex
{

namespace
{

using luabind::class_;
using luabind::def;
using TorvaneApi::IComponent;

const char* const applicationClassName = "Torvane";

/// Answers `object` as a `Target`, or null when it is not one (or is null).
template <class Target, class Source>
Target* CastTo(Source* object)
{
    return dynamic_cast<Target*>(object);
}

/// The same cast for the forms that refuse nil: a reference only matches an
/// object.
template <class Target, class Source>
Target* CastReferenceTo(Source& object)
{
    return dynamic_cast<Target*>(&object);
}

/// An actor or a behavior is a component: answers it as one.
template <class Source>
IComponent* AsComponent(Source* object)
{
    return object;
}

/// The same for the reference forms.
template <class Source>
IComponent* AsComponentReference(Source& object)
{
    return &object;
}

/// A new plain event; the script that made it hands it on or frees it.
Core::IEvent* CreateEvent() { return new Core::CEvent(); }

/// A new event with a target list; likewise the script's to pass or free.
Core::CTargetableEvent* CreateTargetableEvent() { return new Core::CTargetableEvent(); }

/// One kind cast: a component held as `IComponent` to its typed interface.
template <class Target>
struct KindCast
{
    const char* kind;   ///< the name after "ToComponent"
};

/// Adds, for every kind, "ToComponent<kind>" taking a pointer, then for
/// every kind "ToComponent<kind>Reference" taking a reference; appends the
/// names to `added`.
template <class... Targets>
void AddKindCasts(luabind::scope& casts, std::vector<const char*>& added, KindCast<Targets>... kinds)
{
    // luabind keeps the addresses of the names until a state registers the
    // class, so they are made once and kept for the library's life.
    static const std::vector<std::string> names = [&] {
        std::vector<std::string> made;
        (made.push_back(std::string("ToComponent") + kinds.kind), ...);
        (made.push_back(std::string("ToComponent") + kinds.kind + "Reference"), ...);
        return made;
    }();
    // Each step is cast to void: the fold's own comma would otherwise call
    // luabind's scope comma with a copy of `casts`, which takes its chain.
    std::size_t next = 0;
    ((void)(casts, def(names[next++].c_str(), &CastTo<Targets, IComponent>)), ...);
    ((void)(casts, def(names[next++].c_str(), &CastReferenceTo<Targets, IComponent>)), ...);
    for (const std::string& name : names)
        added.push_back(name.c_str());
}

// Kinds whose interface is named differently: a body is a dynamic shape, an
// entity a mesh instance, a geometry a static shape, a space a collision
// group, a sub-entity a submesh instance. No component kind stands for a
// camera surface, Fresnel surface, overlay element, plane or render queue
// group yet, so those casts answer nil for every component until one does.
// Their interfaces have no Lua class either: a component of one made outside
// the logic module makes its cast a script error, not a crash.
void AddAllKindCasts(luabind::scope& casts, std::vector<const char*>& added)
{
    using namespace TorvaneApi;
    AddKindCasts(casts, added, KindCast<IComponentLight>{"Light"},
                 KindCast<IComponentAnimationCollection>{"AnimationCollection"},
                 KindCast<IComponentAnimationState>{"AnimationState"}, KindCast<IComponentBillboard>{"Billboard"},
                 KindCast<IComponentBillboardChain>{"BillboardChain"},
                 KindCast<IComponentBillboardChainElement>{"BillboardChainElement"},
                 KindCast<IComponentBillboardSet>{"BillboardSet"}, KindCast<IComponentDynamicShape>{"Body"},
                 KindCast<IComponentBone>{"Bone"}, KindCast<IComponentBool>{"Bool"},
                 KindCast<IComponentCamera>{"Camera"}, KindCast<IComponentCameraSurface>{"CameraSurface"},
                 KindCast<IComponentCompositor>{"Compositor"},
                 KindCast<IComponentDegree>{"Degree"}, KindCast<IComponentMeshInstance>{"Entity"},
                 KindCast<IComponentFloat>{"Float"}, KindCast<IComponentFont>{"Font"},
                 KindCast<IComponentForce>{"Force"}, KindCast<IComponentFresnelSurface>{"FresnelSurface"},
                 KindCast<IComponentStaticShape>{"Geometry"},
                 KindCast<IComponentGPUProgram>{"GPUProgram"}, KindCast<IComponentImage>{"Image"},
                 KindCast<IComponentJoint>{"Joint"}, KindCast<IComponentInteger>{"Integer"},
                 KindCast<IComponentManualObject>{"ManualObject"}, KindCast<IComponentMaterial>{"Material"},
                 KindCast<IComponentMatrix3>{"Matrix3"}, KindCast<IComponentMatrix4>{"Matrix4"},
                 KindCast<IComponentNode>{"Node"}, KindCast<IComponentOverlay>{"Overlay"},
                 KindCast<IComponentOverlayPanelElement>{"OverlayPanelElement"},
                 KindCast<IComponentOverlayElement>{"OverlayElement"},
                 KindCast<IComponentOverlayTextAreaElement>{"OverlayTextAreaElement"},
                 KindCast<IComponentPagedGeometry>{"PagedGeometry"},
                 KindCast<IComponentParticleAffector>{"ParticleAffector"},
                 KindCast<IComponentParticleEmitter>{"ParticleEmitter"},
                 KindCast<IComponentParticleSystem>{"ParticleSystem"}, KindCast<IComponentPass>{"Pass"},
                 KindCast<IComponentPath>{"Path"}, KindCast<IComponentPathFlow>{"PathFlow"},
                 KindCast<IComponentPhysicsMaterial>{"PhysicsMaterial"}, KindCast<IComponentPlane>{"Plane"},
                 KindCast<IComponentQuaternion>{"Quaternion"},
                 KindCast<IComponentRadian>{"Radian"}, KindCast<IComponentRagdoll>{"Ragdoll"},
                 KindCast<IComponentRay>{"Ray"}, KindCast<IComponentRenderableLine>{"RenderableLine"},
                 KindCast<IComponentRenderQueueGroup>{"RenderQueueGroup"},
                 KindCast<IComponentRenderTexture>{"RenderTexture"}, KindCast<IComponentRenderWindow>{"RenderWindow"},
                 KindCast<IComponentRibbonTrail>{"RibbonTrail"},
                 KindCast<IComponentSkeletonInstance>{"SkeletonInstance"},
                 KindCast<IComponentSoundBuffer>{"SoundBuffer"}, KindCast<IComponentSoundEffect>{"SoundEffect"},
                 KindCast<IComponentSoundEffectSlot>{"SoundEffectSlot"}, KindCast<IComponentSoundFilter>{"SoundFilter"},
                 KindCast<IComponentSoundListener>{"SoundListener"}, KindCast<IComponentSoundSource>{"SoundSource"},
                 KindCast<IComponentSoundStream>{"SoundStream"}, KindCast<IComponentCollisionGroup>{"Space"},
                 KindCast<IComponentStaticGeometry>{"StaticGeometry"}, KindCast<IComponentString>{"String"},
                 KindCast<IComponentSubmeshInstance>{"SubEntity"}, KindCast<IComponentTagPoint>{"TagPoint"},
                 KindCast<IComponentTechnique>{"Technique"}, KindCast<IComponentTerrain>{"Terrain"},
                 KindCast<IComponentTerrainBrush>{"TerrainBrush"}, KindCast<IComponentTexture>{"Texture"},
                 KindCast<IComponentTextureUnitState>{"TextureUnitState"}, KindCast<IComponentTrigger>{"Trigger"},
                 KindCast<IComponentTriggeredArea>{"TriggeredArea"}, KindCast<IComponentVector2>{"Vector2"},
                 KindCast<IComponentVector3>{"Vector3"}, KindCast<IComponentVector4>{"Vector4"},
                 KindCast<IComponentVehicle>{"Vehicle"}, KindCast<IComponentVehicleEngine>{"VehicleEngine"},
                 KindCast<IComponentVehicleWheel>{"VehicleWheel"}, KindCast<IComponentViewport>{"Viewport"},
                 KindCast<IComponentWorld>{"World"}, KindCast<IComponentGUIButton>{"GUIButton"},
                 KindCast<IComponentGUICheckButton>{"GUICheckButton"},
                 KindCast<IComponentGUIFrameWindow>{"GUIFrameWindow"}, KindCast<IComponentGUIEditbox>{"GUIEditbox"},
                 KindCast<IComponentGUIListbox>{"GUIListbox"},
                 KindCast<IComponentGUIMultilineEditbox>{"GUIMultilineEditbox"},
                 KindCast<IComponentGUIPopupMenu>{"GUIPopupMenu"}, KindCast<IComponentGUIProgressBar>{"GUIProgressBar"},
                 KindCast<IComponentGUIRadioButton>{"GUIRadioButton"},
                 KindCast<IComponentGUIScrollablePane>{"GUIScrollablePane"}, KindCast<IComponentGUISheet>{"GUISheet"},
                 KindCast<IComponentGUISlider>{"GUISlider"}, KindCast<IComponentGUISpinner>{"GUISpinner"},
                 KindCast<IComponentGUITabButton>{"GUITabButton"}, KindCast<IComponentGUITabControl>{"GUITabControl"},
                 KindCast<IComponentGUICombobox>{"GUIComboBox"});
}

/// The functions of the class that take no application object; appends
/// their names to `added`.
luabind::scope Casts(std::vector<const char*>& added)
{
    using TorvaneApi::IActor;
    using TorvaneApi::IBehavior;
    luabind::scope casts;
    const auto add = [&casts, &added](const char* name, auto function) {
        casts, def(name, function);
        added.push_back(name);
    };
    add("ToComponent", &CastTo<IComponent, Core::CBase>);
    add("ActorToComponent", &AsComponent<IActor>);
    add("BehaviorToComponent", &AsComponent<IBehavior>);
    add("ToActor", &CastTo<IActor, Core::CBase>);
    add("ToBehavior", &CastTo<IBehavior, Core::CBase>);
    add("ActorToComponentReference", &AsComponentReference<IActor>);
    add("BehaviorToComponentReference", &AsComponentReference<IBehavior>);
    AddAllKindCasts(casts, added);
    add("CreateEvent", &CreateEvent);
    add("CreateTargetableEvent", &CreateTargetableEvent);
    return casts;
}

class_<CTorvaneAPIApplication> ApplicationClass(std::vector<const char*>& functions)
{
    class_<CTorvaneAPIApplication> bound(applicationClassName);
    bound.def(luabind::constructor<>())
        .def("GetGraphicsInterface", &CTorvaneAPIApplication::GetGraphicsInterface)
        .def("GetPhysicsInterface", &CTorvaneAPIApplication::GetPhysicsInterface)
        .def("GetSoundInterface", &CTorvaneAPIApplication::GetSoundInterface)
        .def("GetScriptInterface", &CTorvaneAPIApplication::GetScriptInterface)
        .def("GetGuiInterface", &CTorvaneAPIApplication::GetGuiInterface)
        .def("GetLogicInterface", &CTorvaneAPIApplication::GetLogicInterface)
        .def("GetEllapsedTime", &CTorvaneAPIApplication::GetEllapsedTime)
        .def("GetTime", &CTorvaneAPIApplication::GetTime)
        .def("MessageBox", &CTorvaneAPIApplication::MessageBox);
    bound.scope[Casts(functions)];
    std::size_t count = 0;
    const CApplicationConstant* constants = GetApplicationConstants(count);
    for (std::size_t i = 0; i < count; ++i)
        bound.enum_("constants")[luabind::value(constants[i].name, constants[i].value)];
    return bound;
}

/// The global `Torvane` comes to hold the application object, whose
/// members are looked up in the class's method table, not in the static one
/// the constants and the casts sit in: the object must find them too.
void CopyStaticsToObjects(lua_State* state, const std::vector<const char*>& functions)
{
    std::size_t count = 0;
    const CApplicationConstant* constants = GetApplicationConstants(count);
    for (std::size_t i = 0; i < count; ++i)
        CopyStaticsToInstances(state, applicationClassName, {constants[i].name});
    for (const char* name : functions)
        CopyStaticsToInstances(state, applicationClassName, {name});
}

}

void BindApplicationClasses(lua_State* state)
{
    InstallBindingExceptionHandler();
    std::vector<const char*> functions;
    luabind::module(state)[ApplicationClass(functions)];
    CopyStaticsToObjects(state, functions);
    BindValueClasses(state);
    BindScriptingClasses(state);
}

}
