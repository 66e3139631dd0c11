#include "LogicManager.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <Core/Persistent.h>

#include <algorithm>

namespace
{

const char* const kSourceFile = ".\\LogicManager.cpp";
const char* const kNameTaken = "There is already a component/behavior/actor with the same name registered to the system";

[[noreturn]] void Fail(int code, const char* description, const char* function, int line)
{
    throw Core::CCoreException(code, description, function, kSourceFile, line);
}

/// Registers a factory under its type; a taken type throws code 6.
template <class F>
void RegisterFactory(CLogicCollection<F>& registry, F* factory, const char* duplicateText, const char* function,
                     int line)
{
    if (factory == nullptr)
        return;
    if (registry.GetInstance(factory->GetTypeName()) != nullptr)
        Fail(Core::E_ALREADY_EXISTS, duplicateText, function, line);
    registry.AddInstance(factory->GetTypeName(), factory);
}

/// Removes the first occurrence; false when the object is not listed.
template <class T>
bool EraseFirst(std::vector<T*>& list, const TorvaneApi::IComponent* object)
{
    const auto found = std::find(list.begin(), list.end(), object);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

}

CLogicManager* CLogicManager::GetInstance()
{
    static CLogicManager instance;
    return &instance;
}

CLogicManager::CLogicManager()
    : graphicsInterface(nullptr),
      physicsInterface(nullptr),
      soundInterface(nullptr),
      scriptingInterface(nullptr),
      logicInterface(nullptr),
      guiInterface(nullptr),
      inputInterface(nullptr),
      logicNotifiable(nullptr, "DefaultLogicQueue"),
      moduleNotificationHandler(nullptr),
      updatingObject(nullptr),
      updatingObjectRemoved(false)
{
}

// The collections forget what they hold without deleting it: at process exit
// the objects' own libraries may already be gone.
CLogicManager::~CLogicManager() {}

// --- factory registries -----------------------------------------------------

void CLogicManager::ActorFactoryRegister(TorvaneApi::IActorFactory* factory)
{
    RegisterFactory(actorFactories, factory, "There is already an actor factory registered with the specified type",
                    "CLogicManager::ActorFactoryRegister", __LINE__);
}

void CLogicManager::ActorFactoryUnregister(const std::string& typeName)
{
    actorFactories.ClearInstance(typeName);
}

TorvaneApi::IActorFactory* CLogicManager::ActorFactoryGet(const std::string& typeName)
{
    return actorFactories.GetInstance(typeName);
}

std::list<TorvaneApi::IActorFactory*> CLogicManager::ActorFactoryGetAll()
{
    return actorFactories.GetAll();
}

std::list<std::string> CLogicManager::ActorGetRegisteredTypes()
{
    return actorFactories.GetKeys();
}

void CLogicManager::ActorFactoryRemoveAll()
{
    actorFactories.Release();
}

void CLogicManager::BehaviorFactoryRegister(TorvaneApi::IBehaviorFactory* factory)
{
    RegisterFactory(behaviorFactories, factory, "There is already a behavior factory registered with the specified type",
                    "CLogicManager::BehaviorFactoryRegister", __LINE__);
}

void CLogicManager::BehaviorFactoryUnregister(const std::string& typeName)
{
    behaviorFactories.ClearInstance(typeName);
}

TorvaneApi::IBehaviorFactory* CLogicManager::BehaviorFactoryGet(const std::string& typeName)
{
    return behaviorFactories.GetInstance(typeName);
}

std::list<TorvaneApi::IBehaviorFactory*> CLogicManager::BehaviorFactoryGetAll()
{
    return behaviorFactories.GetAll();
}

std::list<std::string> CLogicManager::BehaviorGetRegisteredTypes()
{
    return behaviorFactories.GetKeys();
}

void CLogicManager::BehaviorFactoryRemoveAll()
{
    behaviorFactories.Release();
}

void CLogicManager::ComponentFactoryRegister(TorvaneApi::IComponentFactory* factory)
{
    RegisterFactory(componentFactories, factory,
                    "There is already a component factory registered with the specified type",
                    "CLogicManager::ComponentFactoryRegister", __LINE__);
}

void CLogicManager::ComponentFactoryUnregister(const std::string& typeName)
{
    componentFactories.ClearInstance(typeName);
}

TorvaneApi::IComponentFactory* CLogicManager::ComponentFactoryGet(const std::string& typeName)
{
    return componentFactories.GetInstance(typeName);
}

std::list<TorvaneApi::IComponentFactory*> CLogicManager::ComponentFactoryGetAll()
{
    return componentFactories.GetAll();
}

std::list<std::string> CLogicManager::ComponentGetRegisteredTypes()
{
    return componentFactories.GetKeys();
}

void CLogicManager::ComponentFactoryRemoveAll()
{
    componentFactories.Release();
}

void CLogicManager::GraphFactoryRegister(TorvaneApi::IGraphFactory* factory)
{
    RegisterFactory(graphFactories, factory, "There is already a graph factory registered with the specified type",
                    "CLogicManager::GraphFactoryRegister", __LINE__);
}

void CLogicManager::GraphFactoryUnregister(const std::string& typeName)
{
    graphFactories.ClearInstance(typeName);
}

TorvaneApi::IGraphFactory* CLogicManager::GraphFactoryGet(const std::string& typeName)
{
    return graphFactories.GetInstance(typeName);
}

std::list<TorvaneApi::IGraphFactory*> CLogicManager::GraphFactoryGetAll()
{
    return graphFactories.GetAll();
}

std::list<std::string> CLogicManager::GraphGetRegisteredTypes()
{
    return graphFactories.GetKeys();
}

void CLogicManager::GraphFactoryRemoveAll()
{
    graphFactories.Release();
}

// --- shared steps of the object operations ------------------------------------

void CLogicManager::CheckNameIsFree(const std::string& name, int errorCode, const char* function)
{
    if (components.GetInstance(name) != nullptr || actors.GetInstance(name) != nullptr ||
        behaviors.GetInstance(name) != nullptr)
        Fail(errorCode, kNameTaken, function, __LINE__);
}

TorvaneApi::IActor* CLogicManager::RegisterActor(TorvaneApi::IActor* actor, const std::string& name)
{
    actor->SetNotifiable(&logicNotifiable);
    actors.AddInstance(name, actor);
    automaticActors.AddInstance(name, actor);
    return actor;
}

TorvaneApi::IBehavior* CLogicManager::RegisterBehavior(TorvaneApi::IBehaviorFactory* factory,
                                                       TorvaneApi::IComponent* made, const std::string& name,
                                                       const char* function)
{
    TorvaneApi::IBehavior* behavior = dynamic_cast<TorvaneApi::IBehavior*>(made);
    if (behavior == nullptr)
    {
        // A factory that makes something other than a behavior gets it back.
        factory->Destroy(made);
        Fail(Core::E_ITEM_NOT_FOUND, "Invalid created behavior", function, __LINE__);
    }
    behavior->SetNotifiable(&logicNotifiable);
    behaviors.AddInstance(name, behavior);
    automaticBehaviors.AddInstance(name, behavior);
    behavior->Initialize();
    return behavior;
}

TorvaneApi::IComponent* CLogicManager::RegisterComponent(TorvaneApi::IComponent* made, const std::string& name,
                                                         const char* function)
{
    if (made == nullptr)
        Fail(Core::E_ITEM_NOT_FOUND, "Invalid created component", function, __LINE__);
    made->SetNotifiable(&logicNotifiable);
    components.AddInstance(name, made);
    return made;
}

void CLogicManager::ForgetInputRegistrations(TorvaneApi::IComponent* object)
{
    while (EraseFirst(keyboardInput, object))
        ;
    while (EraseFirst(mouseInput, object))
        ;
    while (EraseFirst(joystickInput, object))
        ;
    while (std::find(colliderComponents.begin(), colliderComponents.end(), object) != colliderComponents.end())
        GeometryComponentUnregisterFromGeneralCollider(object);
    while (EraseFirst(colliderActors, object))
        ;
}

void CLogicManager::ForgetDestroyedObject(const TorvaneApi::IComponent* object)
{
    logicNotifiable.ForgetTarget(object);
    if (object == updatingObject)
        updatingObjectRemoved = true;
}

// --- actors -------------------------------------------------------------------

TorvaneApi::IActor* CLogicManager::ActorAdd(const std::string& name, const std::string& typeName,
                                             TorvaneApi::IScriptingObject* scriptingObject)
{
    const char* const function = "CLogicManager::ActorAdd";
    CheckNameIsFree(name, Core::E_ITEM_NOT_FOUND, function);
    TorvaneApi::IActorFactory* factory = actorFactories.GetInstance(typeName);
    if (factory == nullptr)
        Fail(Core::E_ITEM_NOT_FOUND, "There is no actor factory registered for the supplied type", function, __LINE__);
    TorvaneApi::IActor* actor = factory->CreateActor(scriptingObject, name, false);
    if (actor == nullptr)
        Fail(Core::E_ITEM_NOT_FOUND, "Invalid created actor", function, __LINE__);
    return RegisterActor(actor, name);
}

TorvaneApi::IActor* CLogicManager::ActorCreate(const std::string& name, const std::string& typeName,
                                                TorvaneApi::IScriptingObject* scriptingObject)
{
    const char* const function = "CLogicManager::ActorCreate";
    // An actor the registry could not hold would be unreachable and never
    // destroyed: a taken name is refused before anything is made.
    CheckNameIsFree(name, Core::E_ALREADY_EXISTS, function);
    TorvaneApi::IActorFactory* factory = actorFactories.GetInstance(typeName);
    if (factory == nullptr)
        Fail(Core::E_ITEM_NOT_FOUND, "There is no actor factory registered for the supplied type", function, __LINE__);
    TorvaneApi::IActor* actor = factory->CreateArchetypeActor(scriptingObject, name);
    if (actor == nullptr)
        Fail(Core::E_ITEM_NOT_FOUND, "Invalid created actor", function, __LINE__);
    return RegisterActor(actor, name);
}

TorvaneApi::IActor* CLogicManager::ActorGet(const std::string& name)
{
    TorvaneApi::IActor* actor = actors.GetInstance(name);
    if (actor == nullptr)
        Fail(Core::E_ITEM_NOT_FOUND, "There is no actor instance with the supplied name", "CLogicManager::ActorGet",
             __LINE__);
    return actor;
}

void CLogicManager::ActorRemove(TorvaneApi::IActor* actor)
{
    if (actor == nullptr)
        return;
    TorvaneApi::IActorFactory* factory = actorFactories.GetInstance(actor->GetTypeName());
    if (factory == nullptr)
        Fail(Core::E_ITEM_NOT_FOUND, "There is no actor factory with the supplied type", "CLogicManager::ActorRemove",
             __LINE__);
    // Copied: the name goes with the actor.
    const std::string name = actor->GetName();
    actors.ClearInstanceOf(name, actor);
    automaticActors.ClearInstanceOf(name, actor);
    ForgetInputRegistrations(actor);
    ForgetDestroyedObject(actor);
    factory->Destroy(actor);
}

void CLogicManager::ActorRemove(const std::string& name)
{
    TorvaneApi::IActor* actor = actors.GetInstance(name);
    if (actor == nullptr)
        Fail(Core::E_ITEM_NOT_FOUND, "There is no actor instance with the supplied name",
             "CLogicManager::ActorRemove", __LINE__);
    ActorRemove(actor);
}

void CLogicManager::ActorRemoveAll()
{
    {
        CLogicCollection<TorvaneApi::IActor>::CWalk walk(actors);
        while (TorvaneApi::IActor* actor = walk.Next())
            actor->SetInstanced(false);
    }
    while (TorvaneApi::IActor* actor = actors.GetFirstInstance())
        ActorRemove(actor);
}

std::list<TorvaneApi::IActor*> CLogicManager::ActorGetAll()
{
    return actors.GetAll();
}

void CLogicManager::ActorSetAutomaticUpdate(TorvaneApi::IActor* actor, bool automatic)
{
    if (actor == nullptr)
        return;
    const std::string& name = actor->GetName();
    // Only registered actors join the walk: an actor that is not the
    // manager's may be destroyed without the manager knowing.
    if (automatic)
    {
        if (actors.GetInstance(name) == actor)
            automaticActors.AddInstance(name, actor);
    }
    else
    {
        automaticActors.ClearInstanceOf(name, actor);
    }
}

// --- behaviors ----------------------------------------------------------------

TorvaneApi::IBehavior* CLogicManager::BehaviorAdd(const std::string& name, const std::string& typeName,
                                                  TorvaneApi::IScriptingObject* scriptingObject)
{
    const char* const function = "CLogicManager::BehaviorAdd";
    CheckNameIsFree(name, Core::E_ITEM_NOT_FOUND, function);
    TorvaneApi::IBehaviorFactory* factory = behaviorFactories.GetInstance(typeName);
    if (factory == nullptr)
        Fail(Core::E_ITEM_NOT_FOUND, "There is no behavior factory registered for the supplied type", function,
             __LINE__);
    return RegisterBehavior(factory, factory->Create(scriptingObject, name), name, function);
}

TorvaneApi::IBehavior* CLogicManager::BehaviorCreate(const std::string& name, const std::string& typeName,
                                                     TorvaneApi::IScriptingObject* scriptingObject)
{
    const char* const function = "CLogicManager::BehaviorCreate";
    CheckNameIsFree(name, Core::E_ITEM_NOT_FOUND, function);
    TorvaneApi::IBehaviorFactory* factory = behaviorFactories.GetInstance(typeName);
    if (factory == nullptr)
        Fail(Core::E_ITEM_NOT_FOUND, "There is no behavior factory registered for the supplied type", function,
             __LINE__);
    return RegisterBehavior(factory, factory->CreateInstance(scriptingObject, name), name, function);
}

TorvaneApi::IBehavior* CLogicManager::BehaviorGet(const std::string& name)
{
    TorvaneApi::IBehavior* behavior = behaviors.GetInstance(name);
    if (behavior == nullptr)
        Fail(Core::E_ITEM_NOT_FOUND, "There is no behavior instance with the supplied name",
             "CLogicManager::BehaviorGet", __LINE__);
    return behavior;
}

void CLogicManager::BehaviorRemove(TorvaneApi::IBehavior* behavior)
{
    if (behavior == nullptr)
        return;
    TorvaneApi::IBehaviorFactory* factory = behaviorFactories.GetInstance(behavior->GetTypeName());
    if (factory == nullptr)
        Fail(Core::E_ITEM_NOT_FOUND, "There is no behavior factory with the supplied type",
             "CLogicManager::BehaviorRemove", __LINE__);
    const std::string name = behavior->GetName();
    behavior->Uninitialize();
    // Unregistered before it is destroyed, so nothing reached during the
    // destruction finds it half gone.
    behaviors.ClearInstanceOf(name, behavior);
    automaticBehaviors.ClearInstanceOf(name, behavior);
    ForgetInputRegistrations(behavior);
    ForgetDestroyedObject(behavior);
    factory->Destroy(behavior);
}

void CLogicManager::BehaviorRemove(const std::string& name)
{
    TorvaneApi::IBehavior* behavior = behaviors.GetInstance(name);
    if (behavior == nullptr)
        Fail(Core::E_ITEM_NOT_FOUND, "There is no behavior instance with the supplied name",
             "CLogicManager::BehaviorRemove", __LINE__);
    BehaviorRemove(behavior);
}

void CLogicManager::BehaviorRemoveAll()
{
    while (TorvaneApi::IBehavior* behavior = behaviors.GetFirstInstance())
    {
        behavior->SetInstanced(false);
        BehaviorRemove(behavior);
    }
}

std::list<TorvaneApi::IBehavior*> CLogicManager::BehaviorGetAll()
{
    return behaviors.GetAll();
}

void CLogicManager::BehaviorSetAutomaticUpdate(TorvaneApi::IBehavior* behavior, bool automatic)
{
    if (behavior == nullptr)
        return;
    const std::string& name = behavior->GetName();
    if (automatic)
    {
        if (behaviors.GetInstance(name) == behavior)
            automaticBehaviors.AddInstance(name, behavior);
    }
    else
    {
        automaticBehaviors.ClearInstanceOf(name, behavior);
    }
}

// --- components ---------------------------------------------------------------

TorvaneApi::IComponent* CLogicManager::ComponentAdd(const std::string& name, const std::string& typeName,
                                                    TorvaneApi::IScriptingObject* scriptingObject)
{
    const char* const function = "CLogicManager::ComponentAdd";
    CheckNameIsFree(name, Core::E_ITEM_NOT_FOUND, function);
    TorvaneApi::IComponentFactory* factory = componentFactories.GetInstance(typeName);
    if (factory == nullptr)
        Fail(Core::E_ITEM_NOT_FOUND, "There is no component factory registered for the supplied type", function,
             __LINE__);
    return RegisterComponent(factory->Create(scriptingObject, name), name, function);
}

TorvaneApi::IComponent* CLogicManager::ComponentCreate(const std::string& name, const std::string& typeName,
                                                       TorvaneApi::IScriptingObject* scriptingObject)
{
    const char* const function = "CLogicManager::ComponentCreate";
    CheckNameIsFree(name, Core::E_ITEM_NOT_FOUND, function);
    TorvaneApi::IComponentFactory* factory = componentFactories.GetInstance(typeName);
    if (factory == nullptr)
        Fail(Core::E_ITEM_NOT_FOUND, "There is no component factory registered for the supplied type", function,
             __LINE__);
    return RegisterComponent(factory->CreateInstance(scriptingObject, name), name, function);
}

TorvaneApi::IComponent* CLogicManager::ComponentGet(const std::string& name)
{
    TorvaneApi::IComponent* component = components.GetInstance(name);
    if (component == nullptr)
        Fail(Core::E_ITEM_NOT_FOUND, "There is no component instance with the supplied name",
             "CLogicManager::ComponentGet", __LINE__);
    return component;
}

void CLogicManager::ComponentRemove(TorvaneApi::IComponent* component)
{
    if (component == nullptr)
        return;
    TorvaneApi::IComponentFactory* factory = componentFactories.GetInstance(component->GetTypeName());
    if (factory == nullptr)
        Fail(Core::E_ITEM_NOT_FOUND, "There is no component factory with the supplied type",
             "CLogicManager::ComponentRemove", __LINE__);
    const std::string name = component->GetName();
    components.ClearInstanceOf(name, component);
    ForgetInputRegistrations(component);
    ForgetDestroyedObject(component);
    factory->Destroy(component);
}

void CLogicManager::ComponentRemove(const std::string& name)
{
    TorvaneApi::IComponent* component = components.GetInstance(name);
    if (component == nullptr)
        Fail(Core::E_ITEM_NOT_FOUND, "There is no component instance with the supplied name",
             "CLogicManager::ComponentRemove", __LINE__);
    ComponentRemove(component);
}

void CLogicManager::ComponentRemoveAll()
{
    while (TorvaneApi::IComponent* component = components.GetFirstInstance())
    {
        component->SetInstanced(false);
        ComponentRemove(component);
    }
}

std::list<TorvaneApi::IComponent*> CLogicManager::ComponentGetAll()
{
    return components.GetAll();
}

// --- graphs -------------------------------------------------------------------

TorvaneApi::IGraph* CLogicManager::GraphAdd(const std::string& name, const std::string& typeName,
                                             TorvaneApi::IScriptingObject* scriptingObject)
{
    const char* const function = "CLogicManager::GraphAdd";
    // A second graph under a taken name could never be found or removed.
    if (graphs.GetInstance(name) != nullptr)
        Fail(Core::E_ALREADY_EXISTS, "There is already a graph with the same name registered to the system", function,
             __LINE__);
    TorvaneApi::IGraphFactory* factory = graphFactories.GetInstance(typeName);
    if (factory == nullptr)
        Fail(Core::E_ITEM_NOT_FOUND, "There is no graph factory registered for the supplied type", function, __LINE__);
    TorvaneApi::IGraph* graph = factory->Create(scriptingObject, name);
    if (graph == nullptr)
        Fail(Core::E_ITEM_NOT_FOUND, "Invalid created graph", function, __LINE__);
    graph->SetNotifiable(&logicNotifiable);
    graphs.AddInstance(name, graph);
    return graph;
}

TorvaneApi::IGraph* CLogicManager::GraphGet(const std::string& name)
{
    TorvaneApi::IGraph* graph = graphs.GetInstance(name);
    if (graph == nullptr)
        Fail(Core::E_ITEM_NOT_FOUND, "There is no graph instance with the supplied name", "CLogicManager::GraphGet",
             __LINE__);
    return graph;
}

void CLogicManager::GraphRemove(TorvaneApi::IGraph* graph)
{
    if (graph == nullptr)
        return;
    TorvaneApi::IGraphFactory* factory = graphFactories.GetInstance(graph->GetTypeName());
    if (factory == nullptr)
        Fail(Core::E_ITEM_NOT_FOUND, "There is no graph factory with the supplied type", "CLogicManager::GraphRemove",
             __LINE__);
    const std::string name = graph->GetName();
    graphs.ClearInstanceOf(name, graph);
    logicNotifiable.ForgetTarget(graph);
    factory->Destroy(graph);
}

void CLogicManager::GraphRemove(const std::string& name)
{
    TorvaneApi::IGraph* graph = graphs.GetInstance(name);
    if (graph == nullptr)
        Fail(Core::E_ITEM_NOT_FOUND, "There is no graph instance with the supplied name",
             "CLogicManager::GraphRemove", __LINE__);
    // The factory is checked before the graph lets go of its segments, so a
    // refused removal leaves the graph whole.
    if (graphFactories.GetInstance(graph->GetTypeName()) == nullptr)
        Fail(Core::E_ITEM_NOT_FOUND, "There is no graph factory with the supplied type", "CLogicManager::GraphRemove",
             __LINE__);
    graph->ReleaseApiObject();
    GraphRemove(graph);
}

void CLogicManager::GraphRemoveAll()
{
    while (TorvaneApi::IGraph* graph = graphs.GetFirstInstance())
        GraphRemove(graph);
}

std::list<TorvaneApi::IGraph*> CLogicManager::GraphGetAll()
{
    return graphs.GetAll();
}

// --- input and collision lists --------------------------------------------------

void CLogicManager::ComponentRegisterForKeyboardInput(TorvaneApi::IComponent* component)
{
    if (component == nullptr)
        return;
    keyboardInput.push_back(component);
    component->SetAcceptKeyboardInput(true);
}

void CLogicManager::ComponentUnregisterForKeyboardInput(TorvaneApi::IComponent* component)
{
    if (EraseFirst(keyboardInput, component))
        component->SetAcceptKeyboardInput(false);
}

void CLogicManager::ComponentRegisterForMouseInput(TorvaneApi::IComponent* component)
{
    if (component == nullptr)
        return;
    mouseInput.push_back(component);
    component->SetAcceptMouseInput(true);
}

void CLogicManager::ComponentUnregisterForMouseInput(TorvaneApi::IComponent* component)
{
    if (EraseFirst(mouseInput, component))
        component->SetAcceptMouseInput(false);
}

void CLogicManager::ComponentRegisterForJoystickInput(TorvaneApi::IComponent* component)
{
    if (component == nullptr)
        return;
    joystickInput.push_back(component);
    component->SetAcceptJoystickInput(true);
}

void CLogicManager::ComponentUnregisterForJoystickInput(TorvaneApi::IComponent* component)
{
    if (EraseFirst(joystickInput, component))
        component->SetAcceptJoystickInput(false);
}

void CLogicManager::GeometryComponentRegisterForGeneralCollider(TorvaneApi::IComponent* component)
{
    if (component == nullptr)
        return;
    colliderComponents.push_back(component);
}

int CLogicManager::GeometryComponentUnregisterFromGeneralCollider(TorvaneApi::IComponent* component)
{
    EraseFirst(colliderComponents, component);
    return static_cast<int>(colliderComponents.size());
}

void CLogicManager::ActorRegisterForGeneralCollider(TorvaneApi::IActor* actor)
{
    if (actor == nullptr)
        return;
    colliderActors.push_back(actor);
    actor->SetAcceptGeneralColliderCallback(true);
}

void CLogicManager::ActorUnregisterFromGeneralCollider(TorvaneApi::IActor* actor)
{
    if (EraseFirst(colliderActors, actor))
        actor->SetAcceptGeneralColliderCallback(false);
}

// --- resets and persistence -------------------------------------------------------

void CLogicManager::ResetProject()
{
    persistentComponents.Clear();
    persistentActors.Clear();
    persistentBehaviors.Clear();
    BehaviorRemoveAll();
    ComponentRemoveAll();
    ActorRemoveAll();
    // Before the factories go: an archetype names its factory.
    ArchetypeRemoveAll();
    ActorFactoryRemoveAll();
    BehaviorFactoryRemoveAll();
    ComponentFactoryRemoveAll();
    GraphFactoryRemoveAll();
}

template <class V>
void CLogicManager::SetAside(CLogicCollection<V>& objects, CPersistentContainers& setAside)
{
    typename CLogicCollection<V>::CWalk walk(objects);
    while (V* object = walk.Next())
    {
        if (!object->GetPersistent())
            continue;
        // A collection refuses a null container: such an object has nothing
        // to hand over.
        setAside.AddInstance(object->GetName(), object->GetPersistentContainer());
        object->SavePersistentState();
    }
}

void CLogicManager::ResetScene()
{
    SetAside(components, persistentComponents);
    SetAside(actors, persistentActors);
    SetAside(behaviors, persistentBehaviors);
    ActorRemoveAll();
    ComponentRemoveAll();
    BehaviorRemoveAll();
    GraphRemoveAll();
    GraphNodeRemoveAll();   // after the graphs, which unlink their nodes (LogicManagerGraphNodes.cpp)
    // The objects' accept flags stay as they are: the next scene's objects
    // register again.
    keyboardInput.clear();
    mouseInput.clear();
    joystickInput.clear();
    colliderComponents.clear();
    colliderActors.clear();
}

template <class V>
void CLogicManager::Restore(CLogicCollection<V>& objects, CPersistentContainers& setAside, Core::ILog* log,
                            const char* kind)
{
    for (const std::string& name : setAside.GetKeys())
    {
        Core::IPersistentContainer* container = setAside.GetInstance(name);
        V* object = objects.GetInstance(name);
        if (object != nullptr)
        {
            object->SetPersistentContainer(container);
            object->LoadPersistentState();
        }
        else if (log != nullptr)
        {
            log->Write(std::string("The ") + kind + " instance '" + name +
                           "' was declared as persistent but we can't find any definition for it into the new scene\n",
                       Core::LMT_WARNING);
        }
    }
    setAside.Clear();
}

void CLogicManager::RestorePersistentObjects(Core::ILog* log)
{
    Restore(components, persistentComponents, log, "component");
    Restore(actors, persistentActors, log, "actor");
    Restore(behaviors, persistentBehaviors, log, "behavior");
}
