// The typed component classes from the quaternion kind on: the rest of the
// scene and resource kinds, the sound, physics and value kinds, and the GUI
// widget kinds. Split from the first part to keep each unit light to compile.

#include "bindings/BindingPch.h"

#include "bindings/BindingSteps.h"
#include "bindings/ComponentClass.h"

#include <TorvaneApi/ComponentsGUI.h>
#include <TorvaneApi/ComponentsPhysics.h>
#include <TorvaneApi/ComponentsResources.h>
#include <TorvaneApi/ComponentsScene.h>
#include <TorvaneApi/ComponentsSound.h>
#include <TorvaneApi/ComponentsValues.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Physics.h>
#include <TorvaneApi/Sound.h>

namespace Quillex
{

namespace
{

using namespace TorvaneApi;
using luabind::class_;

// Builds the one kind in this unit that needs entries beyond those ComponentClass or
// LinklessComponentClass gives it. The result joins the list in BindMiddleKinds like the other
// kinds, and nothing reaches Lua before that list is handed to luabind::module.
class_<IComponentTrigger> TriggerClass()
{
    // The class name is a literal on purpose: luabind keeps the address of a name until a state
    // registers the class, so text built in a temporary string would be gone by then.
    class_<IComponentTrigger> bound = ComponentClass<IComponentTrigger>("IComponentTrigger");
    // These two entries exist on this Lua class alone. A script that holds the same trigger as a
    // plain IComponent has to turn it into the typed interface first, with ToComponentTrigger of
    // the class Torvane, before it can call them.
    bound.def("SetAcceptTriggerEvents", &IComponentTrigger::SetAcceptTriggerEvents)
        .def("GetAcceptTriggerEvents", &IComponentTrigger::GetAcceptTriggerEvents);
    return bound;
}

/// The kinds from the quaternion to the physics world.
void BindMiddleKinds(lua_State* state)
{
    // The commas are luabind's own operator: they chain the classes into one scope, which the
    // brackets then register in the state. The Lua name repeats the C++ interface name, which can
    // differ from the name of the cast that yields it: ToComponentSpace answers an
    // IComponentCollisionGroup and ToComponentSubEntity an IComponentSubmeshInstance, and both are
    // registered here under those interface names. A kind left out of the list would still have
    // its cast, but luabind could not hand the typed object to a script and would raise an error
    // instead.
    luabind::module(state)[ComponentClass<IComponentQuaternion>("IComponentQuaternion"),
                           ComponentClass<IComponentRadian>("IComponentRadian"),
                           ComponentClass<IComponentRagdoll>("IComponentRagdoll"),
                           ComponentClass<IComponentRay>("IComponentRay"),
                           ComponentClass<IComponentRenderableLine>("IComponentRenderableLine"),
                           ComponentClass<IComponentRenderTexture>("IComponentRenderTexture"),
                           ComponentClass<IComponentRenderWindow>("IComponentRenderWindow"),
                           ComponentClass<IComponentRibbonTrail>("IComponentRibbonTrail"),
                           ComponentClass<IComponentSkeletonInstance>("IComponentSkeletonInstance"),
                           ComponentClass<IComponentSoundBuffer>("IComponentSoundBuffer"),
                           ComponentClass<IComponentSoundEffect>("IComponentSoundEffect"),
                           ComponentClass<IComponentSoundEffectSlot>("IComponentSoundEffectSlot"),
                           ComponentClass<IComponentSoundFilter>("IComponentSoundFilter"),
                           ComponentClass<IComponentSoundListener>("IComponentSoundListener"),
                           ComponentClass<IComponentSoundSource>("IComponentSoundSource"),
                           ComponentClass<IComponentSoundStream>("IComponentSoundStream"),
                           ComponentClass<IComponentCollisionGroup>("IComponentCollisionGroup"),
                           ComponentClass<IComponentStaticGeometry>("IComponentStaticGeometry"),
                           ComponentClass<IComponentString>("IComponentString"),
                           ComponentClass<IComponentSubmeshInstance>("IComponentSubmeshInstance"),
                           ComponentClass<IComponentTagPoint>("IComponentTagPoint"),
                           ComponentClass<IComponentTechnique>("IComponentTechnique"),
                           ComponentClass<IComponentTerrain>("IComponentTerrain"),
                           ComponentClass<IComponentTerrainBrush>("IComponentTerrainBrush"),
                           ComponentClass<IComponentTexture>("IComponentTexture"),
                           ComponentClass<IComponentTextureUnitState>("IComponentTextureUnitState"),
                           TriggerClass(),
                           ComponentClass<IComponentTriggeredArea>("IComponentTriggeredArea"),
                           ComponentClass<IComponentVector2>("IComponentVector2"),
                           ComponentClass<IComponentVector3>("IComponentVector3"),
                           ComponentClass<IComponentVector4>("IComponentVector4"),
                           ComponentClass<IComponentVehicle>("IComponentVehicle"),
                           ComponentClass<IComponentVehicleEngine>("IComponentVehicleEngine"),
                           ComponentClass<IComponentVehicleWheel>("IComponentVehicleWheel"),
                           ComponentClass<IComponentViewport>("IComponentViewport"),
                           ComponentClass<IComponentWorld>("IComponentWorld")];
}

/// The GUI widget kinds. The widget interfaces are only declared so far, and
/// luabind needs a complete class to hand out or take one of its objects, so
/// these kinds keep their classes for the casts until the widgets are defined.
void BindGuiKinds(lua_State* state)
{
    // Once a widget interface is defined, its kind can move to ComponentClass, provided the full
    // definition is visible in this unit. Mind the spelling of the combo box: the class is
    // IComponentGUICombobox, while the cast that yields it is ToComponentGUIComboBox, with a
    // capital B.
    luabind::module(state)[LinklessComponentClass<IComponentGUIButton>("IComponentGUIButton"),
                           LinklessComponentClass<IComponentGUICheckButton>("IComponentGUICheckButton"),
                           LinklessComponentClass<IComponentGUIFrameWindow>("IComponentGUIFrameWindow"),
                           LinklessComponentClass<IComponentGUIEditbox>("IComponentGUIEditbox"),
                           LinklessComponentClass<IComponentGUICombobox>("IComponentGUICombobox"),
                           LinklessComponentClass<IComponentGUIListbox>("IComponentGUIListbox"),
                           LinklessComponentClass<IComponentGUIMultilineEditbox>("IComponentGUIMultilineEditbox"),
                           LinklessComponentClass<IComponentGUIPopupMenu>("IComponentGUIPopupMenu"),
                           LinklessComponentClass<IComponentGUIProgressBar>("IComponentGUIProgressBar"),
                           LinklessComponentClass<IComponentGUIRadioButton>("IComponentGUIRadioButton"),
                           LinklessComponentClass<IComponentGUIScrollablePane>("IComponentGUIScrollablePane"),
                           LinklessComponentClass<IComponentGUISheet>("IComponentGUISheet"),
                           LinklessComponentClass<IComponentGUISlider>("IComponentGUISlider"),
                           LinklessComponentClass<IComponentGUISpinner>("IComponentGUISpinner"),
                           LinklessComponentClass<IComponentGUITabButton>("IComponentGUITabButton"),
                           LinklessComponentClass<IComponentGUITabControl>("IComponentGUITabControl")];
}

}

// Adds this unit's kinds to one Lua state. Registration belongs to the state it was made in, so
// every state whose scripts use these kinds needs its own call.
void BindLaterComponentClasses(lua_State* state)
{
    // The middle kinds go in as one module expression; a new scene, sound, physics or value kind
    // belongs in that list.
    BindMiddleKinds(state);
    // The widgets are kept in a separate expression because they are built by the other template,
    // without a link to the object they stand for.
    BindGuiKinds(state);
}

}
