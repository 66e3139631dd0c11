/*
 * Turns a static table of component kinds into factory objects and registers them with the logic
 * manager, followed by one behavior, one actor and one graph factory. A table row gives a type
 * name and extra events; the factory's constructor writes the common events and then those into
 * its blueprint, and looks up a creator function by the type name. That lookup settles whether
 * Create later builds a dedicated class or falls back to the base factory. Ownership of a factory
 * passes to the manager only once the registry has accepted it.
 */
#include "logic/module/BuiltInFactories.h"

#include "logic/ActorFactory.h"
#include "logic/BehaviorFactory.h"
#include "logic/EventHandlerBlueprint.h"
#include "logic/GraphFactory.h"
#include "logic/LogicManager.h"

#include <memory>

namespace Axilane
{

const std::vector<SSystemEvent>& GetCommonComponentEvents()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<SSystemEvent> events = {
        {"OnUpdate", 0}, {"OnKeyboardInput", 10}, {"OnMouseInput", 11}, {"OnJoystickInput", 12},
    };
    return events;
}

// The events of a row reach the blueprint as written, not sorted by identifier: GUICombobox adds
// 50, 51, then 49. The type name is also the key for FindSceneComponentCreator, so renaming a row
// can turn its objects into plain components.
const std::vector<SBuiltInComponentKind>& GetBuiltInComponentKinds()
{
    // The identifiers are one numbering for all kinds, names are not: the GUI
    // kinds use the identifiers they subscribe their widget events with, so
    // one name stands under several identifiers ("OnSelectionChange" is 45,
    // 50, 56, 61 or 80 depending on the widget).
    static const std::vector<SBuiltInComponentKind> kinds = {
        {"Light", {}},
        {"AnimationsCollection", {}},
        {"AnimationState", {}},
        {"Billboard", {}},
        {"BillboardChain", {}},
        {"BillboardChainElement", {}},
        {"BillboardSet", {}},
        {"DynamicShape", {{"OnGeneralPhysicsCollision", 15}}},
        {"Bone", {}},
        {"Bool", {}},
        {"Camera", {}},
        {"Compositor", {}},
        {"Degree", {}},
        {"MeshInstance", {}},
        {"Float", {}},
        {"Force", {}},
        {"StaticShape", {{"OnGeneralPhysicsCollision", 15}}},
        {"GPUProgram", {}},
        {"Image", {}},
        {"Joint", {}},
        {"Integer", {}},
        {"Material", {}},
        {"Matrix3", {}},
        {"Matrix4", {}},
        {"Node", {}},
        {"Overlay", {}},
        {"OverlayPanelElement", {}},
        {"OverlayTextAreaElement", {}},
        {"PagedGeometry", {}},
        {"ParticleAffector", {}},
        {"ParticleEmitter", {}},
        {"ParticleSystem", {}},
        {"Pass", {}},
        {"Path", {}},
        {"PathFlow", {}},
        {"PhysicsMaterial", {}},
        {"Quaternion", {}},
        {"Radian", {}},
        {"Ragdoll", {{"OnGeneralPhysicsCollision", 15}}},
        {"Ray", {{"OnGeneralPhysicsCollision", 15}, {"OnObjectHit", 34}}},
        {"RenderableLine", {}},
        {"RenderTexture", {}},
        {"RenderWindow", {}},
        {"RibbonTrail", {}},
        {"SkeletonInstance", {}},
        {"SoundBuffer", {}},
        {"SoundEffect", {}},
        {"SoundEffectSlot", {}},
        {"SoundFilter", {}},
        {"SoundListener", {}},
        {"SoundSource", {}},
        {"SoundStream", {}},
        {"CollisionGroup", {}},
        {"StaticGeometry", {}},
        {"String", {}},
        {"SubmeshInstance", {}},
        {"Technique", {}},
        {"Terrain", {}},
        {"TerrainBrush", {}},
        {"Texture", {}},
        {"TextureUnitState", {}},
        {"Trigger", {{"OnObjectInTrigger", 32}}},
        {"TriggeredArea",
         {{"OnObjectEnterTrigger", 41}, {"OnObjectInTrigger", 42}, {"OnObjectLeaveTrigger", 43}}},
        {"Vector2", {}},
        {"Vector3", {}},
        {"Vector4", {}},
        {"GUIButton", {{"OnClick", 44}}},
        {"GUICheckButton", {{"OnStateChange", 46}}},
        {"GUICombobox", {{"OnSelectionChange", 50}, {"OnTextAccept", 51}, {"OnSelectionAccept", 49}}},
        {"GUIEditbox", {{"OnTextAccept", 47}}},
        {"GUIFrameWindow", {{"OnClickClose", 57}, {"OnRollupClose", 58}}},
        {"GUIListbox", {{"OnSelectionChange", 56}}},
        {"GUIPopupMenu", {{"OnClose", 85}, {"OnOpen", 84}}},
        {"GUISheet", {{"OnActive", 86}, {"OnInactive", 87}}},
        {"GUISpinner", {{"OnValueChange", 78}}},
        {"GUITabButton", {{"OnClick", 79}}},
        {"GUITabControl", {{"OnSelectionChange", 80}}},
        {"GUIMultilineEditbox", {{"OnSelectionChange", 61}}},
        {"GUIProgressBar", {{"OnDone", 66}, {"OnChange", 65}}},
        {"GUIRadioButton", {{"OnSelectionChange", 45}}},
        {"GUIScrollablePane", {{"OnContentChanged", 67}, {"OnScroll", 68}}},
        {"GUISlider", {{"OnChange", 72}}},
        {"World", {}},
        {"Graph", {}},
        {"GraphNode", {}},
        {"GPUHighLevelProgram", {}},
    };
    return kinds;
}

// ---- CBuiltInComponentFactory -----------------------------------------------

CBuiltInComponentFactory::CBuiltInComponentFactory(const SBuiltInComponentKind& kind)
    : create(FindSceneComponentCreator(kind.typeName))
{
    typeName = kind.typeName;
    // The common events must go in first. For Ray the two calls add 0, 10, 11, 12, then 15 and 34;
    // for Light the second call gets an empty list.
    AddSupportedEvents(*blueprint, GetCommonComponentEvents());
    AddSupportedEvents(*blueprint, kind.addedEvents);
}

TorvaneApi::IComponent* CBuiltInComponentFactory::Create(TorvaneApi::IScriptingObject* scriptingObject,
                                                         const std::string& name)
{
    // The creator takes the name before the scripting object, the reverse of this method's own
    // parameters.
    if (create != nullptr)
        return create(name, scriptingObject, typeName, this);
    return CComponentFactory::Create(scriptingObject, name);
}

void CBuiltInComponentFactory::Destroy(TorvaneApi::IComponent* object)
{
    if (object == nullptr)
        return;
    // Has to precede the delete, since detaching from the behaviors needs the object still alive.
    object->ReleaseApiObject();
    delete object;
}

// ---- registration --------------------------------------------------------------

namespace
{

/// Hands a new factory to a registry; a refused factory is deleted before
/// the registry's exception goes on.
template <class Factory, class Registry>
void Register(std::unique_ptr<Factory> factory, CLogicManager& manager, Registry registry)
{
    (manager.*registry)(factory.get());
    // Reached only when the registry did not throw. Until then the unique_ptr owns the factory and
    // deletes it during unwinding; releasing before the call would leak a refused factory, and not
    // releasing at all would delete one the manager has just taken.
    factory.release();
}

}

void RegisterBuiltInFactories(CLogicManager& manager)
{
    // Each factory is made just before its own registration, so an exception leaves a partial set:
    // if Camera were refused, Light to Bool would stay registered, while Compositor, the later
    // kinds and the three default factories below would never be created.
    for (const SBuiltInComponentKind& kind : GetBuiltInComponentKinds())
        Register(std::make_unique<CBuiltInComponentFactory>(kind), manager, &CLogicManager::ComponentFactoryRegister);
    Register(std::make_unique<CBehaviorFactory>(), manager, &CLogicManager::BehaviorFactoryRegister);
    Register(std::make_unique<CActorFactory>(), manager, &CLogicManager::ActorFactoryRegister);
    Register(std::make_unique<CGraphFactory>(), manager, &CLogicManager::GraphFactoryRegister);
}

}
