/*
 * Keeps the registries of actors, behaviors, components and graphs, each with its factories,
 * ceiling and failure texts, and takes objects from creation to destruction. The four kinds share
 * one set of templates: an add checks the name, finds the factory, asks the ceiling, and only then
 * makes and enrols the object. Remove cuts the object's links to parents, holders and the input
 * and collision lists, then lets the factory of its type destroy it, so factories must outlast
 * their objects. Scene resets carry persistent containers over to the next scene by object name.
 * Failures leave as CCoreException.
 */
#include "logic/LogicManager.h"

#include "logic/Actor.h"
#include "logic/module/Axilane.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <Core/Persistent.h>
#include <TorvaneApi/ComponentsPhysics.h>
#include <TorvaneApi/PhysicsStaticShape.h>

#include <algorithm>
#include <type_traits>

namespace Axilane
{

namespace
{

const char* const kNameTaken = "There is already a component/behavior/actor with the same name registered to the system";

/// Removes the first occurrence; false when the object is not listed.
template <class T>
bool Unlist(std::vector<T*>& list, const TorvaneApi::IComponent* object)
{
    // Registration refuses null, so a null object is never found here and the unregister
    // operations can pass their argument on unchecked.
    const auto found = std::find(list.begin(), list.end(), object);
    if (found == list.end())
        return false;
    // The remaining entries keep their order, which is the order dispatch reaches them in. An
    // object registered twice still has its second entry after this.
    list.erase(found);
    return true;
}

}

// The kind names the operation and the noun fills the message. With "Actor" and "actor", a failed
// add reports under the function text built from "ActorAdd" and says "There is no actor factory
// registered for the supplied type".
CLogicManager::CKindTexts::CKindTexts(const std::string& kind, const std::string& noun)
    : addFunction(kFailures.Function(kind + "Add")),
      createFunction(kFailures.Function(kind + "Create")),
      getFunction(kFailures.Function(kind + "Get")),
      removeFunction(kFailures.Function(kind + "Remove")),
      noFactoryForType("There is no " + noun + " factory registered for the supplied type"),
      invalidCreated("Invalid created " + noun),
      noInstance("There is no " + noun + " instance with the supplied name"),
      noFactoryOfObject("There is no " + noun + " factory with the supplied type")
{
}

// The refusal handed to the factory registry is put together once, here. For the actor kind it
// reads "There is already an actor factory registered with the specified type", under
// "ActorFactoryRegister"; the article is passed in because it differs between "an actor" and "a
// graph".
template <class V, class F>
CLogicManager::CKind<V, F>::CKind(const char* kind, const char* noun, const char* article, const char* plural,
                                  const char* ceilingKey)
    : texts(kind, noun),
      factories(kFailures.Refusal(Core::E_ALREADY_EXISTS,
                                  std::string("There is already ") + article + " " + noun +
                                      " factory registered with the specified type",
                                  std::string(kind) + "FactoryRegister", __LINE__)),
      ceiling(plural, "logic", ceilingKey, kDefaultCeiling)
{
}

CLogicManager* CLogicManager::GetInstance()
{
    // Built on the first call and destroyed at process exit. Every caller gets the same object and
    // must not delete it.
    static CLogicManager instance;
    return &instance;
}

// Each kind receives its operation prefix, noun, article, plural and ceiling key, in that order.
// CeilingOf finds a ceiling by the exact key given here, so changing one such as "MaxActors"
// changes what callers have to ask for. The interface pointers start out null.
CLogicManager::CLogicManager()
    : graphicsInterface(nullptr),
      physicsInterface(nullptr),
      soundInterface(nullptr),
      scriptingInterface(nullptr),
      logicInterface(nullptr),
      guiInterface(nullptr),
      inputInterface(nullptr),
      actors("Actor", "actor", "an", "actors", "MaxActors"),
      behaviors("Behavior", "behavior", "a", "behaviors", "MaxBehaviors"),
      components("Component", "component", "a", "components", "MaxComponents"),
      graphs("Graph", "graph", "a", "graphs", "MaxGraphs"),
      logicNotifiable(nullptr, "DefaultLogicQueue"),
      moduleNotificationHandler(nullptr),
      updatingObject(nullptr),
      updatingObjectRemoved(false)
{
}

// At process exit the module has normally ended and released everything.
// What is left of the factories and archetypes is deleted (the module
// libraries stay mapped until the process ends); objects left are only
// forgotten: the class tables their removal reads may already be gone.
CLogicManager::~CLogicManager()
{
    ReleaseArchetypes();
    DeleteFactories();
}

// --- factory registries -----------------------------------------------------

void CLogicManager::ActorFactoryRegister(TorvaneApi::IActorFactory* factory) { actors.factories.Register(factory); }

// Objects of this type that are still registered can no longer be removed: Remove looks the
// factory up by type name and fails without it.
void CLogicManager::ActorFactoryUnregister(const std::string& typeName) { actors.factories.Unregister(typeName); }

// An unknown type is not a failure here, unlike an unknown name in ActorGet: the result is null
// and the caller has to test it.
TorvaneApi::IActorFactory* CLogicManager::ActorFactoryGet(const std::string& typeName)
{
    return actors.factories.Find(typeName);
}

std::list<TorvaneApi::IActorFactory*> CLogicManager::ActorFactoryGetAll() { return actors.factories.GetAll(); }

std::list<std::string> CLogicManager::ActorGetRegisteredTypes() { return actors.factories.GetTypes(); }

// Deletes the factories, not just their entries. Actors still registered would be left with
// nothing to destroy them, so they have to be removed first.
void CLogicManager::ActorFactoryRemoveAll() { actors.factories.DeleteAll(); }

// A type that already has a factory is refused with the failure prepared in the CKind constructor;
// the type must be unregistered before another factory can take it.
void CLogicManager::BehaviorFactoryRegister(TorvaneApi::IBehaviorFactory* factory)
{
    behaviors.factories.Register(factory);
}

void CLogicManager::BehaviorFactoryUnregister(const std::string& typeName)
{
    behaviors.factories.Unregister(typeName);
}

TorvaneApi::IBehaviorFactory* CLogicManager::BehaviorFactoryGet(const std::string& typeName)
{
    return behaviors.factories.Find(typeName);
}

std::list<TorvaneApi::IBehaviorFactory*> CLogicManager::BehaviorFactoryGetAll() { return behaviors.factories.GetAll(); }

std::list<std::string> CLogicManager::BehaviorGetRegisteredTypes() { return behaviors.factories.GetTypes(); }

void CLogicManager::BehaviorFactoryRemoveAll() { behaviors.factories.DeleteAll(); }

void CLogicManager::ComponentFactoryRegister(TorvaneApi::IComponentFactory* factory)
{
    components.factories.Register(factory);
}

void CLogicManager::ComponentFactoryUnregister(const std::string& typeName)
{
    components.factories.Unregister(typeName);
}

TorvaneApi::IComponentFactory* CLogicManager::ComponentFactoryGet(const std::string& typeName)
{
    return components.factories.Find(typeName);
}

// The list is the caller's own, so later registrations do not show in it, and its pointers dangle
// once ComponentFactoryRemoveAll has run.
std::list<TorvaneApi::IComponentFactory*> CLogicManager::ComponentFactoryGetAll()
{
    return components.factories.GetAll();
}

std::list<std::string> CLogicManager::ComponentGetRegisteredTypes() { return components.factories.GetTypes(); }

void CLogicManager::ComponentFactoryRemoveAll() { components.factories.DeleteAll(); }

void CLogicManager::GraphFactoryRegister(TorvaneApi::IGraphFactory* factory) { graphs.factories.Register(factory); }

void CLogicManager::GraphFactoryUnregister(const std::string& typeName) { graphs.factories.Unregister(typeName); }

TorvaneApi::IGraphFactory* CLogicManager::GraphFactoryGet(const std::string& typeName)
{
    return graphs.factories.Find(typeName);
}

std::list<TorvaneApi::IGraphFactory*> CLogicManager::GraphFactoryGetAll() { return graphs.factories.GetAll(); }

std::list<std::string> CLogicManager::GraphGetRegisteredTypes() { return graphs.factories.GetTypes(); }

void CLogicManager::GraphFactoryRemoveAll() { graphs.factories.DeleteAll(); }

// --- the steps every kind shares ------------------------------------------------

template <class Kind>
typename Kind::Object* CLogicManager::Find(Kind& kind, const std::string& name, const std::string& function)
{
    // The caller passes its own function text, so a failed lookup is reported under the operation
    // that was asked for: BehaviorRemove by name fails as a remove, not as a get.
    typename Kind::Object* object = kind.objects.GetInstance(name);
    if (object == nullptr)
        kFailures.Fail(Core::E_ITEM_NOT_FOUND, kind.texts.noInstance, function, __LINE__);
    // Reached only with an object, because Fail throws. Callers therefore use the result without a
    // null test.
    return object;
}

// Finds the factory for an object about to be made. It runs before the ceiling check and the
// creation, so an unknown type fails with nothing to undo. Fail throws, which is what makes the
// dereference at the end valid.
template <class Kind>
typename Kind::Factory& CLogicManager::FactoryForType(Kind& kind, const std::string& typeName,
                                                      const std::string& function)
{
    typename Kind::Factory* factory = kind.factories.Find(typeName);
    if (factory == nullptr)
        kFailures.Fail(Core::E_ITEM_NOT_FOUND, kind.texts.noFactoryForType, function, __LINE__);
    return *factory;
}

// Finds the factory again from the type name the object itself reports; no link from object to
// factory is stored. That name must therefore match the one its factory is registered under, or
// the object cannot be removed. Failures are reported under the kind's remove function.
template <class Kind>
typename Kind::Factory& CLogicManager::FactoryOf(Kind& kind, typename Kind::Object& object)
{
    typename Kind::Factory* factory = kind.factories.Find(object.GetTypeName());
    if (factory == nullptr)
        kFailures.Fail(Core::E_ITEM_NOT_FOUND, kind.texts.noFactoryOfObject, kind.texts.removeFunction, __LINE__);
    return *factory;
}

// Takes what the factory just made and turns it into a registered object. The cast yields null
// both for a null result and for an object of another kind; only the second has something to
// destroy, and both end in the same failure. Nothing has been registered at that point.
template <class Kind, class Made>
typename Kind::Object* CLogicManager::Enrol(Kind& kind, typename Kind::Factory& factory, Made* made,
                                            const std::string& name, const std::string& function)
{
    typedef typename Kind::Object Object;
    Object* object = dynamic_cast<Object*>(made);
    if (object == nullptr)
    {
        // A factory that makes something other than an object of the kind gets it back.
        if (made != nullptr)
            factory.Destroy(made);
        kFailures.Fail(Core::E_ITEM_NOT_FOUND, kind.texts.invalidCreated, function, __LINE__);
    }
    // Set before the object is enrolled, so whoever finds it by name finds it with its event queue
    // in place.
    object->SetNotifiable(&logicNotifiable);
    kind.Enrol(name, object);
    // Behaviors are initialized last, when the registry already knows them, so code run by
    // Initialize can look the behavior up by name.
    if constexpr (std::is_same<Object, TorvaneApi::IBehavior>::value)
        object->Initialize();
    return object;
}

// Must run before the factory makes the object: a refusal then leaves nothing to destroy. The size
// passed is the number of objects held now, without the one being asked for.
template <class Kind>
void CLogicManager::Admit(Kind& kind, const std::string& function)
{
    // The ceiling gets two ways to report, a line in the log and a failure that throws. The log
    // may be absent; the failure does not depend on it.
    kind.ceiling.Enforce(
        static_cast<std::size_t>(kind.objects.GetSize()),
        [&](const std::string& text) {
            if (axilaneLog != nullptr)
                axilaneLog->Write("Logic - " + function + " refused: " + text + "\n", Core::LMT_ERROR);
        },
        [&](const std::string& text) { kFailures.Fail(Core::E_NOT_ENOUGH_MEMORY, text, function, __LINE__); });
}

void CLogicManager::ReadCeilings(const Core::CIniPairs& values)
{
    for (Core::CObjectCeiling* ceiling : {&actors.ceiling, &behaviors.ceiling, &components.ceiling, &graphs.ceiling})
    {
        // Declared inside the loop so that each ceiling starts with an empty text and no warning
        // carries over to the next.
        std::string warning;
        if (!ceiling->Read(values, warning) && axilaneLog != nullptr)
            axilaneLog->Write("Logic - " + warning + "\n", Core::LMT_WARNING);
    }
}

// Compares against the keys given in the constructor, such as "MaxGraphs". An unknown key throws,
// so no reference to a missing ceiling can come back.
const Core::CObjectCeiling& CLogicManager::CeilingOf(const std::string& key) const
{
    for (const Core::CObjectCeiling* ceiling : {&actors.ceiling, &behaviors.ceiling, &components.ceiling, &graphs.ceiling})
        if (key == ceiling->Key())
            return *ceiling;
    kFailures.Fail(Core::E_ITEM_NOT_FOUND, "No ceiling has the key '" + key + "'", kFailures.Function("CeilingOf"),
                   __LINE__);
}

// The one road by which an object of any kind is destroyed. The order matters: find the factory,
// uninitialize, detach from holders, leave the registry, leave the dispatch lists, drop pending
// events, destroy. Each step still needs a living object, and after the last one the pointer is
// dead. Null is ignored.
template <class Kind>
void CLogicManager::Remove(Kind& kind, typename Kind::Object* object)
{
    if (object == nullptr)
        return;
    // Looked up first because it can throw: an object whose factory is gone is then left
    // registered, attached and usable, which ReleaseEach relies on.
    typename Kind::Factory& factory = FactoryOf(kind, *object);
    // Copied: the name goes with the object.
    const std::string name = object->GetName();
    // A behavior is uninitialized while it is still registered and attached, the reverse of Enrol,
    // so Uninitialize can still reach its holders.
    if constexpr (std::is_same<typename Kind::Object, TorvaneApi::IBehavior>::value)
        object->Uninitialize();
    // Unregistered before it is destroyed, so nothing reached during the
    // destruction finds it half gone.
    if constexpr (std::is_base_of<TorvaneApi::IComponent, typename Kind::Object>::value)
        DetachFromHolders(object);
    kind.Forget(name, object);
    if constexpr (std::is_base_of<TorvaneApi::IComponent, typename Kind::Object>::value)
        ForgetInputRegistrations(object);
    // Also done for graphs, which skip the component steps above: events may be queued for them as
    // well.
    ForgetDestroyedObject(object);
    factory.Destroy(object);
}

// Asks for the first object anew each time instead of iterating, since removing one object runs
// code that may change the registry. Remove takes the object out, which is what ends the loop; if
// it throws for want of a factory, the exception passes on and the remaining objects stay.
template <class Kind>
void CLogicManager::RemoveEach(Kind& kind, bool uninstance)
{
    while (typename Kind::Object* object = kind.objects.GetFirst())
    {
        if (uninstance)
            object->SetInstanced(false);
        Remove(kind, object);
    }
}

// Components, actors and behaviors share one name space: a component named "door" keeps an actor
// from being called "door". Graphs are not looked at here; GraphAdd checks them among themselves.
// The caller picks the error code: ActorCreate passes E_ALREADY_EXISTS, the others
// E_ITEM_NOT_FOUND.
void CLogicManager::CheckNameIsFree(const std::string& name, Core::CCoreException::ERROR_CODE errorCode,
                                    const std::string& function)
{
    if (components.objects.GetInstance(name) != nullptr || actors.objects.GetInstance(name) != nullptr ||
        behaviors.objects.GetInstance(name) != nullptr)
        kFailures.Fail(errorCode, kNameTaken, function, __LINE__);
}

// Registration does not filter duplicates, so every list is searched until the object is no longer
// found. One entry left behind would have the next dispatch call a destroyed object. The accept
// flags are not reset, as the object is about to go.
void CLogicManager::ForgetInputRegistrations(TorvaneApi::IComponent* object)
{
    while (Unlist(keyboardInput, object))
        ;
    while (Unlist(mouseInput, object))
        ;
    while (Unlist(joystickInput, object))
        ;
    // Goes through the unregister operation instead of Unlist because the geometries behind the
    // removed entry have to be renumbered.
    while (std::find(colliderComponents.begin(), colliderComponents.end(), object) != colliderComponents.end())
        GeometryComponentUnregisterFromGeneralCollider(object);
    while (Unlist(colliderActors, object))
        ;
}

// Cuts the links other objects hold to this one: its parent actor, the actors made from it and,
// for a behavior, every object it is attached to. The casts decide at run time which of these
// apply, since all three kinds arrive as IComponent.
void CLogicManager::DetachFromHolders(TorvaneApi::IComponent* object)
{
    if (TorvaneApi::IActor* parent = object->GetParentActor())
    {
        try
        {
            parent->ComponentRemove(object);
        }
        catch (const Core::CCoreException&)
        {
            // The actor does not list it: only the back-link is left to cut.
        }
        // Runs whether or not the parent listed the object, so the back-link is always cut.
        object->SetParentActor(nullptr);
    }
    // The actors made from it would forward collisions to it and show it to
    // their archetype hooks.
    if (TorvaneApi::IActor* actor = dynamic_cast<TorvaneApi::IActor*>(object))
        actor->LeaveArchetypeLinks();
    // Attachments are recorded in the holders, so finding them means walking all three registries.
    // The cost of removing a behavior grows with the number of registered objects.
    if (TorvaneApi::IBehavior* behavior = dynamic_cast<TorvaneApi::IBehavior*>(object))
    {
        DetachBehaviorFrom(components.objects, behavior);
        DetachBehaviorFrom(actors.objects, behavior);
        DetachBehaviorFrom(behaviors.objects, behavior);
    }
}

// Detaches the behavior from every holder in one registry. It is also called with the behaviors
// themselves as holders, since a behavior can have others attached to it.
template <class V>
void CLogicManager::DetachBehaviorFrom(Core::CNamedFamily<V>& holders, TorvaneApi::IBehavior* behavior)
{
    typename Core::CNamedFamily<V>::CWalk walk(holders);
    while (V* holder = walk.Next())
    {
        // A reference to the holder's own list, not a copy: the final remove below changes the
        // holder. The number of attachments is counted once before the loop, so an override that
        // removes nothing cannot keep it running. A behavior attached twice gets two
        // DetachBehavior calls.
        std::list<TorvaneApi::IBehavior*>& attached = holder->GetAttachedBehaviors();
        // Through the object's own operation, once per attachment; whatever
        // an override leaves behind goes too.
        for (auto count = std::count(attached.begin(), attached.end(), behavior); count > 0; --count)
            holder->DetachBehavior(behavior);
        attached.remove(behavior);
    }
}

// Tells the queue and the update in progress that the object is going. It must be called before
// the destruction; the object is only compared by address here.
void CLogicManager::ForgetDestroyedObject(const Core::IEventable* object)
{
    logicNotifiable.ForgetTarget(object);
    // An object can be removed from within its own update. The flag tells the code that set
    // updatingObject that its pointer is no longer good. The cast brings both sides to the same
    // base, so equal addresses mean the same object.
    if (updatingObject != nullptr && object == static_cast<const Core::IEventable*>(updatingObject))
        updatingObjectRemoved = true;
}

// --- actors -------------------------------------------------------------------

TorvaneApi::IActor* CLogicManager::ActorAdd(const std::string& name, const std::string& typeName,
                                             TorvaneApi::IScriptingObject* scriptingObject)
{
    const std::string& function = actors.texts.addFunction;
    // Name, type and ceiling are checked in this order, and each can throw. The factory is asked
    // only after all three pass, so a refused add leaves no actor behind. The other adds and
    // creates follow the same order.
    CheckNameIsFree(name, Core::E_ITEM_NOT_FOUND, function);
    TorvaneApi::IActorFactory& factory = FactoryForType(actors, typeName, function);
    Admit(actors, function);
    return Enrol(actors, factory, factory.CreateActor(scriptingObject, name, false), name, function);
}

TorvaneApi::IActor* CLogicManager::ActorCreate(const std::string& name, const std::string& typeName,
                                                TorvaneApi::IScriptingObject* scriptingObject)
{
    const std::string& function = actors.texts.createFunction;
    // An actor the registry could not hold would be unreachable and never
    // destroyed: a taken name is refused before anything is made.
    CheckNameIsFree(name, Core::E_ALREADY_EXISTS, function);
    TorvaneApi::IActorFactory& factory = FactoryForType(actors, typeName, function);
    Admit(actors, function);
    // The actor comes from CreateArchetypeActor instead of CreateActor, but is enrolled among the
    // ordinary actors, so ActorGet, ActorRemove and the actor ceiling apply to it too.
    return Enrol(actors, factory, factory.CreateArchetypeActor(scriptingObject, name), name, function);
}

TorvaneApi::IActor* CLogicManager::ActorGet(const std::string& name)
{
    return Find(actors, name, actors.texts.getFunction);
}

// Null is ignored here, while the overload by name throws when no actor has the name.
void CLogicManager::ActorRemove(TorvaneApi::IActor* actor) { Remove(actors, actor); }

void CLogicManager::ActorRemove(const std::string& name)
{
    Remove(actors, Find(actors, name, actors.texts.removeFunction));
}

void CLogicManager::ActorRemoveAll()
{
    {
        // All actors lose their instanced mark before the first one is removed, because removing
        // one reaches into others through parents and archetype links. The inner scope ends the
        // walk before the registry starts to shrink.
        Core::CNamedFamily<TorvaneApi::IActor>::CWalk walk(actors.objects);
        while (TorvaneApi::IActor* actor = walk.Next())
            actor->SetInstanced(false);
    }
    // False because the marks were cleared above.
    RemoveEach(actors, false);
}

std::list<TorvaneApi::IActor*> CLogicManager::ActorGetAll() { return actors.objects.GetAll(); }

void CLogicManager::ActorSetAutomaticUpdate(TorvaneApi::IActor* actor, bool automatic)
{
    actors.SetAutomaticUpdate(actor, automatic);
}

// --- behaviors ----------------------------------------------------------------

TorvaneApi::IBehavior* CLogicManager::BehaviorAdd(const std::string& name, const std::string& typeName,
                                                  TorvaneApi::IScriptingObject* scriptingObject)
{
    const std::string& function = behaviors.texts.addFunction;
    CheckNameIsFree(name, Core::E_ITEM_NOT_FOUND, function);
    TorvaneApi::IBehaviorFactory& factory = FactoryForType(behaviors, typeName, function);
    Admit(behaviors, function);
    // BehaviorAdd uses the factory's Create and BehaviorCreate its CreateInstance; from there on
    // the two are alike, and Enrol initializes the behavior in both cases.
    return Enrol(behaviors, factory, factory.Create(scriptingObject, name), name, function);
}

TorvaneApi::IBehavior* CLogicManager::BehaviorCreate(const std::string& name, const std::string& typeName,
                                                     TorvaneApi::IScriptingObject* scriptingObject)
{
    const std::string& function = behaviors.texts.createFunction;
    CheckNameIsFree(name, Core::E_ITEM_NOT_FOUND, function);
    TorvaneApi::IBehaviorFactory& factory = FactoryForType(behaviors, typeName, function);
    Admit(behaviors, function);
    return Enrol(behaviors, factory, factory.CreateInstance(scriptingObject, name), name, function);
}

TorvaneApi::IBehavior* CLogicManager::BehaviorGet(const std::string& name)
{
    return Find(behaviors, name, behaviors.texts.getFunction);
}

void CLogicManager::BehaviorRemove(TorvaneApi::IBehavior* behavior) { Remove(behaviors, behavior); }

void CLogicManager::BehaviorRemove(const std::string& name)
{
    Remove(behaviors, Find(behaviors, name, behaviors.texts.removeFunction));
}

// Unlike ActorRemoveAll, this clears the instanced mark of each behavior just before that behavior
// is removed, not of all of them up front.
void CLogicManager::BehaviorRemoveAll() { RemoveEach(behaviors, true); }

std::list<TorvaneApi::IBehavior*> CLogicManager::BehaviorGetAll() { return behaviors.objects.GetAll(); }

void CLogicManager::BehaviorSetAutomaticUpdate(TorvaneApi::IBehavior* behavior, bool automatic)
{
    behaviors.SetAutomaticUpdate(behavior, automatic);
}

// --- components ---------------------------------------------------------------

TorvaneApi::IComponent* CLogicManager::ComponentAdd(const std::string& name, const std::string& typeName,
                                                    TorvaneApi::IScriptingObject* scriptingObject)
{
    const std::string& function = components.texts.addFunction;
    CheckNameIsFree(name, Core::E_ITEM_NOT_FOUND, function);
    TorvaneApi::IComponentFactory& factory = FactoryForType(components, typeName, function);
    Admit(components, function);
    return Enrol(components, factory, factory.Create(scriptingObject, name), name, function);
}

TorvaneApi::IComponent* CLogicManager::ComponentCreate(const std::string& name, const std::string& typeName,
                                                       TorvaneApi::IScriptingObject* scriptingObject)
{
    const std::string& function = components.texts.createFunction;
    CheckNameIsFree(name, Core::E_ITEM_NOT_FOUND, function);
    TorvaneApi::IComponentFactory& factory = FactoryForType(components, typeName, function);
    Admit(components, function);
    return Enrol(components, factory, factory.CreateInstance(scriptingObject, name), name, function);
}

TorvaneApi::IComponent* CLogicManager::ComponentGet(const std::string& name)
{
    return Find(components, name, components.texts.getFunction);
}

void CLogicManager::ComponentRemove(TorvaneApi::IComponent* component) { Remove(components, component); }

void CLogicManager::ComponentRemove(const std::string& name)
{
    Remove(components, Find(components, name, components.texts.removeFunction));
}

void CLogicManager::ComponentRemoveAll() { RemoveEach(components, true); }

// The list is a separate one, so components may be removed while going through it, but the
// pointers of those removed dangle.
std::list<TorvaneApi::IComponent*> CLogicManager::ComponentGetAll() { return components.objects.GetAll(); }

// --- graphs -------------------------------------------------------------------

TorvaneApi::IGraph* CLogicManager::GraphAdd(const std::string& name, const std::string& typeName,
                                             TorvaneApi::IScriptingObject* scriptingObject)
{
    const std::string& function = graphs.texts.addFunction;
    // A second graph under a taken name could never be found or removed.
    if (graphs.objects.GetInstance(name) != nullptr)
        kFailures.Fail(Core::E_ALREADY_EXISTS, "There is already a graph with the same name registered to the system",
                       function, __LINE__);
    TorvaneApi::IGraphFactory& factory = FactoryForType(graphs, typeName, function);
    // Graphs have a ceiling of their own; actors, behaviors and components do not count towards
    // it.
    Admit(graphs, function);
    return Enrol(graphs, factory, factory.Create(scriptingObject, name), name, function);
}

TorvaneApi::IGraph* CLogicManager::GraphGet(const std::string& name)
{
    return Find(graphs, name, graphs.texts.getFunction);
}

void CLogicManager::GraphRemove(TorvaneApi::IGraph* graph) { Remove(graphs, graph); }

void CLogicManager::GraphRemove(const std::string& name)
{
    // Throws for an unknown name, so the graph can be used below without a test.
    TorvaneApi::IGraph* graph = Find(graphs, name, graphs.texts.removeFunction);
    // The factory is checked before the graph lets go of its segments, so a
    // refused removal leaves the graph whole.
    FactoryOf(graphs, *graph);
    graph->ReleaseApiObject();
    // Looks the factory up a second time; it was found just above, so this is not where a missing
    // factory shows.
    Remove(graphs, graph);
}

void CLogicManager::GraphRemoveAll() { RemoveEach(graphs, false); }

std::list<TorvaneApi::IGraph*> CLogicManager::GraphGetAll() { return graphs.objects.GetAll(); }

// --- input and collision lists --------------------------------------------------

void CLogicManager::ComponentRegisterForKeyboardInput(TorvaneApi::IComponent* component)
{
    if (component == nullptr)
        return;
    // Registering twice adds two entries, and a dispatch then reaches the component twice.
    keyboardInput.push_back(component);
    component->SetAcceptKeyboardInput(true);
}

void CLogicManager::ComponentUnregisterForKeyboardInput(TorvaneApi::IComponent* component)
{
    // The flag is touched only when an entry was really removed. That also covers null, which is
    // never listed and so never dereferenced.
    if (Unlist(keyboardInput, component))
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
    if (Unlist(mouseInput, component))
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
    if (Unlist(joystickInput, component))
        component->SetAcceptJoystickInput(false);
}

void CLogicManager::GeometryComponentRegisterForGeneralCollider(TorvaneApi::IComponent* component)
{
    if (component == nullptr)
        return;
    colliderComponents.push_back(component);
    // Only the new entry needs a number: the third component registered gets id 2, its index.
    // Unlike the input registrations, this sets no accept flag; the logic interface does that
    // after the call.
    NumberGeneralColliderGeometries(colliderComponents.size() - 1);
}

// Removes one entry and closes the gap in the ids. With four components, taking out position 1
// gives the geometries formerly at 2 and 3 the ids 1 and 2. The removed geometry keeps its old id,
// so an id alone does not prove that a geometry is listed.
int CLogicManager::GeometryComponentUnregisterFromGeneralCollider(TorvaneApi::IComponent* component)
{
    const auto found = std::find(colliderComponents.begin(), colliderComponents.end(), component);
    if (found != colliderComponents.end())
    {
        // Whatever road takes a component out (the logic interface, its
        // removal, its destruction), the ones behind it move up a place.
        const size_t position = static_cast<size_t>(found - colliderComponents.begin());
        colliderComponents.erase(found);
        NumberGeneralColliderGeometries(position);
    }
    // The count of entries left, returned also when the component was not listed.
    return static_cast<int>(colliderComponents.size());
}

// Gives null for a null component, for one that is not a static shape and for a shape with no
// geometry linked. Callers have to expect all three as one answer.
TorvaneApi::IStaticShape* CLogicManager::GeneralColliderGeometryOf(TorvaneApi::IComponent* component)
{
    TorvaneApi::IComponentStaticShape* shapeComponent = dynamic_cast<TorvaneApi::IComponentStaticShape*>(component);
    return shapeComponent != nullptr ? shapeComponent->GetComponentObject() : nullptr;
}

// Keeps the rule collision dispatch depends on: a geometry's id is its component's index in
// colliderComponents. Entries before the given position are taken to be right already; 0 renumbers
// the whole list.
void CLogicManager::NumberGeneralColliderGeometries(size_t from)
{
    // An entry without geometry is skipped but still uses up its position, so later ids go on
    // matching the index. Ids are floats, which hold whole numbers exactly up to 16,777,216.
    for (size_t position = from; position < colliderComponents.size(); ++position)
        if (TorvaneApi::IStaticShape* geometry = GeneralColliderGeometryOf(colliderComponents[position]))
            geometry->SetId(static_cast<float>(position));
}

void CLogicManager::ActorRegisterForGeneralCollider(TorvaneApi::IActor* actor)
{
    if (actor == nullptr)
        return;
    colliderActors.push_back(actor);
    // Here the manager sets the flag itself, unlike the registration of geometry components.
    actor->SetAcceptGeneralColliderCallback(true);
}

void CLogicManager::ActorUnregisterFromGeneralCollider(TorvaneApi::IActor* actor)
{
    if (Unlist(colliderActors, actor))
        actor->SetAcceptGeneralColliderCallback(false);
}

// --- resets and persistence -------------------------------------------------------

void CLogicManager::ResetProject()
{
    // Containers set aside for a coming scene are dropped first, so nothing of the old project is
    // restored into the next one.
    persistentComponents.Clear();
    persistentActors.Clear();
    persistentBehaviors.Clear();
    // Behaviors, components and actors go while their factories still exist, since Remove destroys
    // each one through its factory.
    BehaviorRemoveAll();
    ComponentRemoveAll();
    ActorRemoveAll();
    // Before the factories go: an archetype names its factory.
    ArchetypeRemoveAll();
    DeleteFactories();
}

void CLogicManager::ReleaseAll()
{
    // The other modules destroyed their interfaces before any module ends:
    // taking actors apart must not reach through them.
    graphicsInterface = nullptr;
    physicsInterface = nullptr;
    soundInterface = nullptr;
    scriptingInterface = nullptr;
    guiInterface = nullptr;
    inputInterface = nullptr;
    // ReleaseEach is used instead of the plain remove-all operations because a factory may already
    // be unregistered at this point, and one such object must not stop the rest of the shutdown.
    ReleaseEach(actors);
    ReleaseEach(components);
    ReleaseEach(behaviors);
    ReleaseEach(graphs);
    RemoveSceneObjects();   // the graph nodes and the lists
    persistentComponents.Clear();
    persistentActors.Clear();
    persistentBehaviors.Clear();
    // After the objects, so that events queued while they were taken apart are destroyed too.
    logicNotifiable.DestroyUnprocessedQueueEvents();
    ReleaseArchetypes();
    DeleteFactories();
}

// Empties one registry even when some removals fail. Forgetting the object in the handler is what
// keeps the loop moving: otherwise GetFirst would return the same object forever.
template <class Kind>
void CLogicManager::ReleaseEach(Kind& kind)
{
    while (typename Kind::Object* object = kind.objects.GetFirst())
    {
        // Copied before the attempt, because the handler needs the name. With its factory missing,
        // Remove throws before it touches the object, so the pointer is still good there.
        const std::string name = object->GetName();
        try
        {
            Remove(kind, object);
        }
        catch (const Core::CCoreException&)
        {
            // Its factory was unregistered: whoever holds the factory holds
            // the object. Forgetting it lets the rest go on.
            kind.Forget(name, object);
        }
    }
}

// Call this only after the objects and archetypes are gone or forgotten: neither can do without
// its factory.
void CLogicManager::DeleteFactories()
{
    ActorFactoryRemoveAll();
    BehaviorFactoryRemoveAll();
    ComponentFactoryRemoveAll();
    GraphFactoryRemoveAll();
}

// Lists the container of each persistent object under the object's name, the key by which Restore
// finds its successor in the new scene. Objects not marked persistent are passed over and lose
// their state with the scene.
template <class V>
void CLogicManager::SetAside(Core::CNamedFamily<V>& objects, CPersistentContainers& setAside)
{
    typename Core::CNamedFamily<V>::CWalk walk(objects);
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
    // State is gathered from all three kinds before anything is removed, because removal destroys
    // the objects that have to save it. Graphs have no persistent state here. Factories and
    // archetypes stay for the next scene.
    SetAside(components.objects, persistentComponents);
    SetAside(actors.objects, persistentActors);
    SetAside(behaviors.objects, persistentBehaviors);
    RemoveSceneObjects();
}

void CLogicManager::RemoveSceneObjects()
{
    // Removing an object already takes it out of the dispatch lists; clearing them at the end
    // drops whatever is left.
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

// Hands the containers set aside to the objects of the same name in the new scene, so it has to
// run after that scene's objects were added. A name without an object costs only a warning, and
// nothing at all when there is no log.
template <class V>
void CLogicManager::Restore(Core::CNamedFamily<V>& objects, CPersistentContainers& setAside, Core::ILog* log,
                            const char* kind)
{
    for (const std::string& name : setAside.GetKeys())
    {
        Core::IPersistentContainer* container = setAside.GetInstance(name);
        V* object = objects.GetInstance(name);
        if (object != nullptr)
        {
            // The container goes in before the load, which reads the saved state back from it.
            object->SetPersistentContainer(container);
            object->LoadPersistentState();
        }
        else if (log != nullptr)
        {
            log->Write(std::string("Logic - The ") + kind + " instance '" + name +
                           "' was declared as persistent but we can't find any definition for it into the new scene\n",
                       Core::LMT_WARNING);
        }
    }
    // Emptied even when some names found no object, so state is offered to one scene only and a
    // second call restores nothing.
    setAside.Clear();
}

void CLogicManager::RestorePersistentObjects(Core::ILog* log)
{
    // Each kind has its own collection, so a name that belonged to a component is not given to an
    // actor that now bears it.
    Restore(components.objects, persistentComponents, log, "component");
    Restore(actors.objects, persistentActors, log, "actor");
    Restore(behaviors.objects, persistentBehaviors, log, "behavior");
}

}
