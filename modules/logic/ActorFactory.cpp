#include "logic/ActorFactory.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <TorvaneApi/Behavior.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneApi/Physics.h>
#include <TorvaneApi/Sound.h>
#include <Core/os/CriticalSection.h>

#include "logic/Actor.h"
#include "logic/Archetype.h"
#include "logic/EventHandlerBlueprint.h"
#include "logic/LogicManager.h"

#include <exception>
#include <list>
#include <vector>

using Core::CBase;
using TorvaneApi::IActor;
using TorvaneApi::IBehavior;
using TorvaneApi::IComponent;

namespace Axilane
{

namespace
{

/// The events these objects support, in the order the blueprint lists
/// them, at their system IDs.
const SSystemEvent kActorEvents[] = {
    {"OnUpdate", 0},   {"OnKeyboardInput", 10}, {"OnMouseInput", 11}, {"OnJoystickInput", 12},
    {"OnGeneralPhysicsCollision", 15}, {"OnEnable", 1}, {"OnDisable", 2},
};

/// The map of the outermost Destroy running on this thread, or null. A
/// sub-actor destroyed (through the logic interface) while its parent is
/// taken apart collects into its parent's map: its scene objects are then
/// removed once, with the parent's, and what the parent collected before
/// is not lost.
thread_local CActorFactory::CObjectsMap* collectingMap = nullptr;

/// Runs one step of a scene walk; any failure skips just that step.
template <class F>
void Guarded(F step)
{
    try
    {
        step();
    }
    catch (...)
    {
    }
}

/// Removes a physics object by name from the world it reports.
template <class T>
void RemoveFromWorld(CBase* object, void (TorvaneApi::IWorld::*remove)(const std::string&))
{
    T* typed = dynamic_cast<T*>(object);
    if (typed == nullptr)
        return;
    TorvaneApi::IWorld* world = typed->GetWorld();
    if (world == nullptr)
        return;
    const std::string name = object->GetName();
    (world->*remove)(name);
}

/// Hands a scene object to one removal of an interface when it is of the
/// removal's type.
template <class T, class I>
void RemoveThrough(I* facade, CBase* object, void (I::*remove)(T*))
{
    T* typed = dynamic_cast<T*>(object);
    if (facade != nullptr && typed != nullptr)
        (facade->*remove)(typed);
}

}

CActorFactory::CActorFactory()
{
    typeName = "Default";
    blueprint = std::make_unique<CEventHandlerBlueprint>(nullptr);
    AddSupportedEvents(*blueprint, kActorEvents);
}

CActorFactory::~CActorFactory()
{
    blueprint.reset();
    objects.clear();
    // The archetypes outlive the factory in the logic manager until it
    // removes them; they must not reach back to a destroyed factory.
    for (TorvaneApi::IArchetype* archetype = archetypes.GetFirstInstance(); archetype != nullptr;
         archetype = archetypes.GetNextInstance())
        if (archetype->GetFactory() == this)
            archetype->DetachFactory();
    archetypes.Clear();
}

// ---- creation -----------------------------------------------------------------

IComponent* CActorFactory::Create(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name)
{
    return CreateActor(scriptingObject, name, false);
}

IComponent* CActorFactory::CreateInstance(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name)
{
    return CreateArchetypeActor(scriptingObject, name);
}

IActor* CActorFactory::CreateActor(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                                   bool archetype)
{
    IActor* actor = new CActor(name, scriptingObject, typeName, this);
    actor->SetArchetype(archetype);
    return actor;
}

IActor* CActorFactory::CreateArchetypeActor(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                                            bool)
{
    return CreateActor(scriptingObject, name, true);
}

TorvaneApi::IArchetype* CActorFactory::CreateArchetype(const std::string& name, const std::string& actorName)
{
    // A second archetype under a taken name would be held by neither
    // registry: nobody could find or remove it.
    CArchetypesManager::CArchetypes& registered = CLogicManager::GetInstance()->GetArchetypesManager().GetArchetypes();
    if (archetypes.GetInstance(name) != nullptr || registered.GetInstance(name) != nullptr)
        Core::ThrowApiError(Core::CCoreException::E_ALREADY_EXISTS, "There is already an archetype with the same name",
                            "CActorFactory::CreateArchetype", ".\\ActorFactory", __LINE__);
    CArchetype* archetype = new CArchetype(name, actorName, this);
    archetypes.AddInstance(name, archetype);
    registered.AddInstance(name, archetype);
    return archetype;
}

// ---- destruction --------------------------------------------------------------

void CActorFactory::Destroy(IComponent* object)
{
    IActor* actor = dynamic_cast<IActor*>(object);
    if (actor == nullptr)
        return;

    if (collectingMap != nullptr)
    {
        DestroyActorComponents(actor);
        return;
    }

    objects.clear();
    // The actor is deleted whatever fails on the way; the scene objects
    // collected by then are still removed before the failure goes on.
    std::exception_ptr failure;
    {
        struct Collecting
        {
            explicit Collecting(CObjectsMap& map) { collectingMap = &map; }
            ~Collecting() { collectingMap = nullptr; }
        } collecting(objects);
        try
        {
            DestroyActorComponents(actor);
        }
        catch (...)
        {
            failure = std::current_exception();
        }
    }
    DeleteObjectsFromMap();
    if (failure)
        std::rethrow_exception(failure);
}

void CActorFactory::DestroyActorComponents(IActor* actor)
{
    CLogicManager* manager = CLogicManager::GetInstance();
    // The logic interface forwards to the manager; without it (no module
    // object yet) the manager is asked directly.
    TorvaneApi::ILogicInterface* logic = manager->GetLogicInterface();

    // One failing removal does not stop the others, nor the deletion of the
    // actor: the first failure is passed on once the actor is gone.
    std::exception_ptr failure;
    const std::list<IComponent*> components = actor->ComponentGetAll();
    for (IComponent* component : components)
    {
        if (component == nullptr)
            continue;
        try
        {
            RemoveComponent(*manager, logic, *actor, component);
        }
        catch (...)
        {
            if (!failure)
                failure = std::current_exception();
        }
    }
    actor->ReleaseApiObject();
    delete actor;
    if (failure)
        std::rethrow_exception(failure);
}

void CActorFactory::RemoveComponent(CLogicManager& manager, TorvaneApi::ILogicInterface* logic, IActor& actor,
                                    IComponent* component)
{
    if (IActor* subActor = dynamic_cast<IActor*>(component))
    {
        actor.ComponentRemove(component);
        if (logic != nullptr)
            logic->ActorRemove(subActor);
        else
            manager.ActorRemove(subActor);
    }
    else if (IBehavior* behavior = dynamic_cast<IBehavior*>(component))
    {
        actor.ComponentRemove(component);
        if (logic != nullptr)
            logic->BehaviorRemove(behavior);
        else
            manager.BehaviorRemove(behavior);
    }
    else
    {
        Guarded([&] { AddObjectToMap(component->GetWrappedObject()); });
        actor.ComponentRemove(component);
        if (logic != nullptr)
            logic->ComponentRemove(component);
        else
            manager.ComponentRemove(component);
    }
}

CActorFactory::CObjectsMap& CActorFactory::CollectingMap()
{
    return collectingMap != nullptr ? *collectingMap : objects;
}

bool CActorFactory::IsObjectInMap(CBase* object)
{
    CObjectsMap& map = CollectingMap();
    return map.find(object) != map.end();
}

void CActorFactory::AddObjectToMap(CBase* object)
{
    if (object == nullptr || !object->IsInstanced() || IsObjectInMap(object))
        return;
    CollectingMap()[object] = object->GetObjectType();

    // Entering the map first ends the mutual recursion of the parse steps.
    if (TorvaneApi::INode* node = dynamic_cast<TorvaneApi::INode*>(object))
        ParseNode(node);
    if (TorvaneApi::IMeshInstance* meshInstance = dynamic_cast<TorvaneApi::IMeshInstance*>(object))
        ParseEntity(meshInstance);
    if (TorvaneApi::IRibbonTrail* ribbonTrail = dynamic_cast<TorvaneApi::IRibbonTrail*>(object))
        ParseRibbonTrail(ribbonTrail);
    if (TorvaneApi::IDynamicShape* body = dynamic_cast<TorvaneApi::IDynamicShape*>(object))
        ParseBody(body);
    if (TorvaneApi::IJoint* joint = dynamic_cast<TorvaneApi::IJoint*>(object))
        ParseJoint(joint);
}

void CActorFactory::ParseNode(TorvaneApi::INode* node)
{
    Guarded([&] {
        if (node->HasDynamicShapeAttached())
            AddObjectToMap(node->GetAttachedDynamicShape());
    });
    std::vector<CBase*> attached;
    Guarded([&] { attached = node->GetAllAttachedObjects(); });
    for (CBase* object : attached)
        Guarded([&] { AddObjectToMap(object); });
}

namespace
{

/// Fetches one bone-attachment list (empty when the query fails) and hands
/// each object to `add`, each in its own guard.
template <class T, class Add>
void AddAll(TorvaneApi::IMeshInstance* meshInstance,
            std::vector<T*> (TorvaneApi::IMeshInstance::*query)(TorvaneApi::IBone*), Add add)
{
    std::vector<T*> found;
    Guarded([&] { found = (meshInstance->*query)(nullptr); });
    for (T* object : found)
        Guarded([&] { add(object); });
}

}

void CActorFactory::ParseEntity(TorvaneApi::IMeshInstance* meshInstance)
{
    using TorvaneApi::IMeshInstance;
    auto add = [this](CBase* object) { AddObjectToMap(object); };
    AddAll(meshInstance, &IMeshInstance::GetBoneAttachedMeshInstances, add);
    AddAll(meshInstance, &IMeshInstance::GetBoneAttachedParticleSystems, add);
    AddAll(meshInstance, &IMeshInstance::GetBoneAttachedBillboardSets, add);
    AddAll(meshInstance, &IMeshInstance::GetBoneAttachedLights, add);
    AddAll(meshInstance, &IMeshInstance::GetBoneAttachedCameras, add);
    AddAll(meshInstance, &IMeshInstance::GetBoneAttachedBillboardChains, add);
    AddAll(meshInstance, &IMeshInstance::GetBoneAttachedRibbonTrails, add);
}

void CActorFactory::ParseRibbonTrail(TorvaneApi::IRibbonTrail* ribbonTrail)
{
    // The graphics thread may change the trail while it renders.
    TorvaneApi::CHeldGraphicsContext hold(CLogicManager::GetInstance()->GetGraphicsInterface());

    std::vector<TorvaneApi::INode*> nodes;
    Guarded([&] { nodes = ribbonTrail->GetAttachedNodes(); });
    for (TorvaneApi::INode* node : nodes)
        Guarded([&] { AddObjectToMap(node); });

    std::vector<TorvaneApi::IBone*> bones;
    Guarded([&] { bones = ribbonTrail->GetAttachedBones(); });
    for (TorvaneApi::IBone* bone : bones)
        Guarded([&] {
            if (bone == nullptr)
                return;
            TorvaneApi::ISkeletonInstance* skeleton = bone->GetParent();
            TorvaneApi::IMeshInstance* entity = skeleton != nullptr ? skeleton->GetParentEntity() : nullptr;
            if (entity == nullptr)
                return;
            TorvaneApi::INode* parentNode = entity->GetParentNode();
            if (parentNode != nullptr)
                AddObjectToMap(parentNode);
            else
                AddObjectToMap(entity);
        });
}

void CActorFactory::ParseBody(TorvaneApi::IDynamicShape* body)
{
    TorvaneApi::IGraphicsInterface* graphics = CLogicManager::GetInstance()->GetGraphicsInterface();
    // The named node may not exist: NodeGet throws, and the walk goes on.
    auto addNode = [&](const std::string& name) {
        if (!name.empty() && graphics != nullptr)
            AddObjectToMap(graphics->NodeGet(name));
    };

    Guarded([&] { addNode(body->GetPropertyValue("Node")); });

    unsigned int shapeCount = 0;
    Guarded([&] { shapeCount = body->GetStaticShapeCount(); });
    for (unsigned int i = 0; i < shapeCount; ++i)
        Guarded([&] {
            TorvaneApi::IStaticShape* shape = body->GetStaticShape(i);
            if (shape != nullptr && shape->GetProperty("Node_link") != nullptr)
                addNode(shape->GetPropertyValue("Node_link"));
        });

    unsigned int jointCount = 0;
    Guarded([&] { jointCount = body->GetJointCount(); });
    for (unsigned int i = 0; i < jointCount; ++i)
        Guarded([&] {
            TorvaneApi::IJoint* joint = body->GetJoint(i);
            if (joint == nullptr)
                return;
            AddObjectToMap(joint);
            AddObjectToMap(joint->GetFirstBody());
            AddObjectToMap(joint->GetSecondBody());
        });
}

void CActorFactory::ParseJoint(TorvaneApi::IJoint* joint)
{
    Guarded([&] { AddObjectToMap(joint->GetFirstBody()); });
    Guarded([&] { AddObjectToMap(joint->GetSecondBody()); });
}

void CActorFactory::DeleteObjectsFromMap()
{
    // Taken out first: a removal that reaches back into this factory must
    // not find the map half walked.
    CObjectsMap collected;
    collected.swap(objects);
    for (const auto& entry : collected)
        Guarded([&] { RemoveObject(entry.first, entry.second); });
}

void CActorFactory::RemoveObject(CBase* object, CBase::BASE_OBJECT_TYPE type)
{
    using namespace TorvaneApi;
    CLogicManager* manager = CLogicManager::GetInstance();
    IGraphicsInterface* graphics = manager->GetGraphicsInterface();
    ISoundInterface* sound = manager->GetSoundInterface();

    switch (type)
    {
    case CBase::BOT_CAMERA:
        RemoveThrough(graphics, object, &IGraphicsInterface::CameraRemove);
        break;
    case CBase::BOT_LIGHT:
        RemoveThrough(graphics, object, &IGraphicsInterface::LightRemove);
        break;
    case CBase::BOT_NODE:
        RemoveThrough(graphics, object, &IGraphicsInterface::NodeRemove);
        break;
    case CBase::BOT_BILLBOARDSET:
        RemoveThrough(graphics, object, &IGraphicsInterface::BillboardSetRemove);
        break;
    case CBase::BOT_BILLBOARDCHAIN:
        RemoveThrough(graphics, object, &IGraphicsInterface::BillboardChainRemove);
        break;
    case CBase::BOT_RIBBONTRAIL:
        RemoveThrough(graphics, object, &IGraphicsInterface::RibbonTrailRemove);
        break;
    case CBase::BOT_ENTITY:
        RemoveThrough(graphics, object, &IGraphicsInterface::MeshInstanceRemove);
        break;
    case CBase::BOT_PARTICLESYSTEM:
        RemoveThrough(graphics, object, &IGraphicsInterface::ParticleSystemRemove);
        break;
    case CBase::BOT_DYNAMICSHAPE:
        RemoveFromWorld<IDynamicShape>(object, &IWorld::RemoveDynamicShape);
        break;
    case CBase::BOT_STATICSHAPE:
        RemoveFromWorld<IStaticShape>(object, &IWorld::RemoveStaticShape);
        break;
    case CBase::BOT_JOINT:
        if (IJoint* joint = dynamic_cast<IJoint*>(object))
            if (IWorld* world = joint->GetWorld())
                world->RemoveJoint(std::string(object->GetName()), false);
        break;
    case CBase::BOT_RAY:
        RemoveFromWorld<IRay>(object, &IWorld::RemoveRay);
        break;
    case CBase::BOT_TRIGGER:
        RemoveFromWorld<ITrigger>(object, &IWorld::RemoveTrigger);
        break;
    case CBase::BOT_FORCE:
        RemoveFromWorld<IForce>(object, &IWorld::RemoveForce);
        break;
    case CBase::BOT_SOUNDSOURCE:
        RemoveThrough(sound, object, &ISoundInterface::SourceRemove);
        break;
    case CBase::BOT_SOUNDBUFFER:
        RemoveThrough(sound, object, &ISoundInterface::BufferRemove);
        break;
    case CBase::BOT_SOUNDSTREAM:
        RemoveThrough(sound, object, &ISoundInterface::SoundStreamRemove);
        break;
    case CBase::BOT_SOUNDFILTER:
        RemoveThrough(sound, object, &ISoundInterface::FilterRemove);
        break;
    case CBase::BOT_SOUNDEFFECT:
        RemoveThrough(sound, object, &ISoundInterface::EffectRemove);
        break;
    case CBase::BOT_SOUNDEFFECTSLOT:
        RemoveThrough(sound, object, &ISoundInterface::EffectSlotRemove);
        break;
    default:
        break;
    }
}

}
