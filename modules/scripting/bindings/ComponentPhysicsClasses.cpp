// The typed component classes from the quaternion kind on: the rest of the
// scene and resource kinds, the sound, physics and value kinds, and the GUI
// widget kinds. Split from the first part to keep each unit light to compile.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/ComponentClass.h"

#include <TorvaneApi/ComponentsGUI.h>
#include <TorvaneApi/ComponentsPhysics.h>
#include <TorvaneApi/ComponentsResources.h>
#include <TorvaneApi/ComponentsScene.h>
#include <TorvaneApi/ComponentsSound.h>
#include <TorvaneApi/ComponentsValues.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUICombobox.h>
#include <TorvaneApi/GUIContainers.h>
#include <TorvaneApi/GUIEditboxes.h>
#include <TorvaneApi/GUIFrameWindow.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/GUIMenus.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Physics.h>
#include <TorvaneApi/Sound.h>

namespace Quillex
{

namespace
{

using namespace TorvaneApi;
using luabind::class_;

class_<IComponentTrigger> TriggerClass()
{
    class_<IComponentTrigger> bound = ComponentClass<IComponentTrigger>("IComponentTrigger");
    bound.def("SetAcceptTriggerEvents", &IComponentTrigger::SetAcceptTriggerEvents)
        .def("GetAcceptTriggerEvents", &IComponentTrigger::GetAcceptTriggerEvents);
    return bound;
}

class_<IComponentTriggeredArea> TriggeredAreaClass()
{
    class_<IComponentTriggeredArea> bound = ComponentClass<IComponentTriggeredArea>("IComponentTriggeredArea");
    bound.def("SetAcceptTriggerEvents", &IComponentTriggeredArea::SetAcceptTriggerEvents)
        .def("GetAcceptTriggerEvents", &IComponentTriggeredArea::GetAcceptTriggerEvents);
    return bound;
}

/// The kinds from the quaternion to the physics world.
void BindMiddleKinds(lua_State* state)
{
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
                           TriggeredAreaClass(),
                           ComponentClass<IComponentVector2>("IComponentVector2"),
                           ComponentClass<IComponentVector3>("IComponentVector3"),
                           ComponentClass<IComponentVector4>("IComponentVector4"),
                           ComponentClass<IComponentVehicle>("IComponentVehicle"),
                           ComponentClass<IComponentVehicleEngine>("IComponentVehicleEngine"),
                           ComponentClass<IComponentVehicleWheel>("IComponentVehicleWheel"),
                           ComponentClass<IComponentViewport>("IComponentViewport"),
                           ComponentClass<IComponentWorld>("IComponentWorld")];
}

/// The GUI widget kinds. Their entries take and hand out the widget under the
/// GUI steps' class for it.
void BindGuiKinds(lua_State* state)
{
    luabind::module(state)[ComponentClass<IComponentGUIButton>("IComponentGUIButton"),
                           ComponentClass<IComponentGUICheckButton>("IComponentGUICheckButton"),
                           ComponentClass<IComponentGUIFrameWindow>("IComponentGUIFrameWindow"),
                           ComponentClass<IComponentGUIEditbox>("IComponentGUIEditbox"),
                           ComponentClass<IComponentGUICombobox>("IComponentGUICombobox"),
                           ComponentClass<IComponentGUIListbox>("IComponentGUIListbox"),
                           ComponentClass<IComponentGUIMultilineEditbox>("IComponentGUIMultilineEditbox"),
                           ComponentClass<IComponentGUIPopupMenu>("IComponentGUIPopupMenu"),
                           ComponentClass<IComponentGUIProgressBar>("IComponentGUIProgressBar"),
                           ComponentClass<IComponentGUIRadioButton>("IComponentGUIRadioButton"),
                           ComponentClass<IComponentGUIScrollablePane>("IComponentGUIScrollablePane"),
                           ComponentClass<IComponentGUISheet>("IComponentGUISheet"),
                           ComponentClass<IComponentGUISlider>("IComponentGUISlider"),
                           ComponentClass<IComponentGUISpinner>("IComponentGUISpinner"),
                           ComponentClass<IComponentGUITabButton>("IComponentGUITabButton"),
                           ComponentClass<IComponentGUITabControl>("IComponentGUITabControl")];
}

}

void BindLaterComponentClasses(lua_State* state)
{
    BindMiddleKinds(state);
    BindGuiKinds(state);
}

}
