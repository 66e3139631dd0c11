#ifndef AXILANE_LOGICMANAGER_H
#define AXILANE_LOGICMANAGER_H

// The logic manager: one object per process that owns the factory
// registries and every logic object by name, the logic event queue, the
// input and collision registrations, the per-tick update and the hand-over
// of persistent objects across a scene change.

#include <Core/ObjectCeiling.h>
#include <Core/Registry.h>
#include <Core/UpdateList.h>
#include <Core/os/CriticalSection.h>

#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Behavior.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/Graph.h>

#include "logic/ArchetypesManager.h"
#include "logic/LogicNotifiable.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace Core
{
class CEvent;
class IEvent;
class ILog;
class INotifiable;
class IPersistentContainer;
}

namespace TorvaneApi
{
class IGraphicsInterface;
class IPhysicsInterface;
class ISoundInterface;
class IScriptingInterface;
class IStaticShape;
class ILogicInterface;
class IGUIInterface;
class IInputInterface;
}

namespace Axilane
{

class CActor;

/// The logic module's named families (an actor's components are one).
template <class V>
using CLogicCollection = Core::CNamedFamily<V>;

class CLogicManager
{
public:
    typedef Core::CNamedFamily<Core::IPersistentContainer> CPersistentContainers;

    /// The manager's failures name "CLogicManager::<operation>" and its source file.
    static constexpr Core::CFailureSite kFailures{"CLogicManager", ".\\LogicManager.cpp"};
    /// The default ceiling of live actors, behaviors, components and graphs
    /// each: twenty times the largest scene the engine is tested with
    /// (10,000 objects), so no real project meets it, while a script that
    /// makes objects in a loop stops long before the heap is full.
    static constexpr std::uint64_t kDefaultCeiling = 200000;

    /// Takes the ceilings (MaxActors, MaxBehaviors, MaxComponents,
    /// MaxGraphs) from the [logic] section; a bad value keeps the default
    /// with a warning. Missing keys restore the defaults.
    void ReadCeilings(const Core::CIniPairs& values);
    /// The ceiling a [logic] key sets (MaxActors, ...), so what a setting
    /// gave can be checked; throws E_ITEM_NOT_FOUND for another key.
    const Core::CObjectCeiling& CeilingOf(const std::string& key) const;

    /// The one manager, made on the first call and destroyed at process exit.
    static CLogicManager* GetInstance();

    CLogicManager(const CLogicManager&) = delete;
    CLogicManager& operator=(const CLogicManager&) = delete;

    // --- factory registries ---------------------------------------------------
    // Registering a taken type throws E_ALREADY_EXISTS; unregistering hands the factory
    // back (an unknown type does nothing); the remove-all operations delete
    // every registered factory.

    void ActorFactoryRegister(TorvaneApi::IActorFactory* factory);
    void ActorFactoryUnregister(const std::string& typeName);
    TorvaneApi::IActorFactory* ActorFactoryGet(const std::string& typeName);
    std::list<TorvaneApi::IActorFactory*> ActorFactoryGetAll();
    std::list<std::string> ActorGetRegisteredTypes();
    void ActorFactoryRemoveAll();

    void BehaviorFactoryRegister(TorvaneApi::IBehaviorFactory* factory);
    void BehaviorFactoryUnregister(const std::string& typeName);
    TorvaneApi::IBehaviorFactory* BehaviorFactoryGet(const std::string& typeName);
    std::list<TorvaneApi::IBehaviorFactory*> BehaviorFactoryGetAll();
    std::list<std::string> BehaviorGetRegisteredTypes();
    void BehaviorFactoryRemoveAll();

    void ComponentFactoryRegister(TorvaneApi::IComponentFactory* factory);
    void ComponentFactoryUnregister(const std::string& typeName);
    TorvaneApi::IComponentFactory* ComponentFactoryGet(const std::string& typeName);
    std::list<TorvaneApi::IComponentFactory*> ComponentFactoryGetAll();
    std::list<std::string> ComponentGetRegisteredTypes();
    void ComponentFactoryRemoveAll();

    void GraphFactoryRegister(TorvaneApi::IGraphFactory* factory);
    void GraphFactoryUnregister(const std::string& typeName);
    TorvaneApi::IGraphFactory* GraphFactoryGet(const std::string& typeName);
    std::list<TorvaneApi::IGraphFactory*> GraphFactoryGetAll();
    std::list<std::string> GraphGetRegisteredTypes();
    void GraphFactoryRemoveAll();

    // --- objects ----------------------------------------------------------------
    // Failures throw Core::CCoreException (E_ITEM_NOT_FOUND unless stated) before
    // anything changes. Removing an object also takes it out of the input and
    // collision lists, out of its parent actor, for an actor out of its
    // archetype links (the actors made from it lose their archetype parent)
    // and, for a behavior, out of the objects it is attached to, so that
    // nothing reaches a destroyed object. Registries let an object go by
    // identity: one renamed since it was added leaves no entry behind.

    /// A new actor of the type (CreateActor), registered and automatically updated.
    TorvaneApi::IActor* ActorAdd(const std::string& name, const std::string& typeName,
                                 TorvaneApi::IScriptingObject* scriptingObject);
    /// As ActorAdd, made with CreateArchetypeActor; a taken name throws E_ALREADY_EXISTS.
    TorvaneApi::IActor* ActorCreate(const std::string& name, const std::string& typeName,
                                    TorvaneApi::IScriptingObject* scriptingObject);
    TorvaneApi::IActor* ActorGet(const std::string& name);
    /// Unregisters the actor and hands it to its type's factory to destroy;
    /// nothing for null.
    void ActorRemove(TorvaneApi::IActor* actor);
    void ActorRemove(const std::string& name);
    /// Takes every actor out of its instance, then removes them in name order.
    void ActorRemoveAll();
    std::list<TorvaneApi::IActor*> ActorGetAll();
    /// Adds a registered actor to, or takes it out of, the update walk.
    void ActorSetAutomaticUpdate(TorvaneApi::IActor* actor, bool automatic);

    TorvaneApi::IBehavior* BehaviorAdd(const std::string& name, const std::string& typeName,
                                       TorvaneApi::IScriptingObject* scriptingObject);
    TorvaneApi::IBehavior* BehaviorCreate(const std::string& name, const std::string& typeName,
                                          TorvaneApi::IScriptingObject* scriptingObject);
    TorvaneApi::IBehavior* BehaviorGet(const std::string& name);
    void BehaviorRemove(TorvaneApi::IBehavior* behavior);
    void BehaviorRemove(const std::string& name);
    void BehaviorRemoveAll();
    std::list<TorvaneApi::IBehavior*> BehaviorGetAll();
    void BehaviorSetAutomaticUpdate(TorvaneApi::IBehavior* behavior, bool automatic);

    TorvaneApi::IComponent* ComponentAdd(const std::string& name, const std::string& typeName,
                                         TorvaneApi::IScriptingObject* scriptingObject);
    TorvaneApi::IComponent* ComponentCreate(const std::string& name, const std::string& typeName,
                                            TorvaneApi::IScriptingObject* scriptingObject);
    TorvaneApi::IComponent* ComponentGet(const std::string& name);
    void ComponentRemove(TorvaneApi::IComponent* component);
    void ComponentRemove(const std::string& name);
    void ComponentRemoveAll();
    std::list<TorvaneApi::IComponent*> ComponentGetAll();

    /// A new graph of the type; a taken name throws E_ALREADY_EXISTS.
    TorvaneApi::IGraph* GraphAdd(const std::string& name, const std::string& typeName,
                                 TorvaneApi::IScriptingObject* scriptingObject);
    TorvaneApi::IGraph* GraphGet(const std::string& name);
    void GraphRemove(TorvaneApi::IGraph* graph);
    /// Lets the graph release what it holds, then removes it.
    void GraphRemove(const std::string& name);
    void GraphRemoveAll();
    std::list<TorvaneApi::IGraph*> GraphGetAll();

    // --- graph nodes (LogicManagerGraphNodes.cpp) -------------------------------
    // The manager owns its nodes: removal deletes them, after taking them out
    // of every graph (segments, node lists, cycles) and unlinking them from
    // every other node, so that nothing keeps a pointer to a deleted node.

    /// A new CGraphNode holding the logic interface; a taken name throws E_ITEM_NOT_FOUND.
    TorvaneApi::IGraphNode* GraphNodeAdd(const std::string& name);
    TorvaneApi::IGraphNode* GraphNodeGet(const std::string& name);
    /// Throws E_ITEM_NOT_FOUND unless this very node is registered under its name;
    /// nothing for null.
    void GraphNodeRemove(TorvaneApi::IGraphNode* node);
    void GraphNodeRemove(const std::string& name);
    void GraphNodeRemoveAll();
    std::list<TorvaneApi::IGraphNode*> GraphNodeGetAll();

    // --- archetypes (LogicManagerArchetypes.cpp) --------------------------------
    // An actor factory's CreateArchetype registers each archetype here too.

    /// Drops the archetype from its factory's archetypes and from the
    /// manager's, then deletes it; nothing for null. Throws E_ITEM_NOT_FOUND when no
    /// actor factory of its type is registered.
    void ArchetypeRemove(TorvaneApi::IArchetype* archetype);
    /// Removes every archetype, in name order.
    void ArchetypeRemoveAll();
    CArchetypesManager& GetArchetypesManager() { return archetypes; }

    // --- input and collision lists ---------------------------------------------
    // Plain pointers in registration order; an object registered twice is
    // listed twice. Unregistering removes the first occurrence and clears
    // the flag; an object that is not listed is left alone.

    void ComponentRegisterForKeyboardInput(TorvaneApi::IComponent* component);
    void ComponentUnregisterForKeyboardInput(TorvaneApi::IComponent* component);
    void ComponentRegisterForMouseInput(TorvaneApi::IComponent* component);
    void ComponentUnregisterForMouseInput(TorvaneApi::IComponent* component);
    void ComponentRegisterForJoystickInput(TorvaneApi::IComponent* component);
    void ComponentUnregisterForJoystickInput(TorvaneApi::IComponent* component);
    /// Appends a geometry component; its position in the list becomes its
    /// geometry's id, which a collision finds it back by.
    void GeometryComponentRegisterForGeneralCollider(TorvaneApi::IComponent* component);
    /// Removes the first occurrence and renumbers the geometries behind it;
    /// answers the new length of the list.
    int GeometryComponentUnregisterFromGeneralCollider(TorvaneApi::IComponent* component);
    /// The geometry a collider-list entry stands for; null for an entry that
    /// is not a static-shape component or links none.
    static TorvaneApi::IStaticShape* GeneralColliderGeometryOf(TorvaneApi::IComponent* component);
    /// Gives the geometry of every listed component from `from` on its position as id.
    void NumberGeneralColliderGeometries(size_t from);
    void ActorRegisterForGeneralCollider(TorvaneApi::IActor* actor);
    void ActorUnregisterFromGeneralCollider(TorvaneApi::IActor* actor);

    const std::vector<TorvaneApi::IComponent*>& GetKeyboardInputComponents() const { return keyboardInput; }
    const std::vector<TorvaneApi::IComponent*>& GetMouseInputComponents() const { return mouseInput; }
    const std::vector<TorvaneApi::IComponent*>& GetJoystickInputComponents() const { return joystickInput; }
    const std::vector<TorvaneApi::IComponent*>& GetGeneralColliderComponents() const { return colliderComponents; }
    const std::vector<TorvaneApi::IActor*>& GetGeneralColliderActors() const { return colliderActors; }

    // --- update, events, resets --------------------------------------------------

    /// One logic tick: delivers the events queued before it began (those
    /// posted meanwhile wait for the next tick), then updates the
    /// automatically updated behaviors and actors whose timeout has run out.
    void Update(int32_t elapsedMilliseconds);
    /// Delivers an event at once: to its targets, else its handler, else
    /// every actor in name order.
    void DeliverEvent(Core::IEvent* event);
    /// Changes whenever an actor is registered or removed; equal values
    /// mean the same actors in the same order.
    uint64_t GetActorsVersion() const { return actors.version; }

    /// Before a project is loaded: empties the set-aside lists and removes
    /// every behavior, component, actor, archetype and factory. Registering the built-in
    /// factories again is the caller's next step.
    void ResetProject();
    /// Before a scene is loaded: sets the persistent objects' state aside,
    /// removes every object and graph and empties the input and collision
    /// lists.
    void ResetScene();
    /// After the new scene is read: hands each set-aside state to the new
    /// object of the same name, warns in `log` (when not null) about each one
    /// the scene lacks, and empties the set-aside lists.
    void RestorePersistentObjects(Core::ILog* log);
    /// The module ends: forgets the other modules' interfaces (their objects
    /// are gone by then), removes every object, graph, graph node and
    /// archetype, empties the lists and the queue, then deletes every
    /// factory. The manager is empty afterwards.
    void ReleaseAll();

    // --- plain accessors ------------------------------------------------------

    CLogicNotifiable* GetLogicNotifiable() { return &logicNotifiable; }
    Core::Os::CCriticalSection& GetCriticalSection() { return criticalSection; }

    TorvaneApi::IGraphicsInterface* GetGraphicsInterface() const { return graphicsInterface; }
    void SetGraphicsInterface(TorvaneApi::IGraphicsInterface* value) { graphicsInterface = value; }
    TorvaneApi::IPhysicsInterface* GetPhysicsInterface() const { return physicsInterface; }
    void SetPhysicsInterface(TorvaneApi::IPhysicsInterface* value) { physicsInterface = value; }
    TorvaneApi::ISoundInterface* GetSoundInterface() const { return soundInterface; }
    void SetSoundInterface(TorvaneApi::ISoundInterface* value) { soundInterface = value; }
    TorvaneApi::IScriptingInterface* GetScriptingInterface() const { return scriptingInterface; }
    void SetScriptingInterface(TorvaneApi::IScriptingInterface* value) { scriptingInterface = value; }
    TorvaneApi::ILogicInterface* GetLogicInterface() const { return logicInterface; }
    void SetLogicInterface(TorvaneApi::ILogicInterface* value) { logicInterface = value; }
    TorvaneApi::IGUIInterface* GetGUIInterface() const { return guiInterface; }
    void SetGUIInterface(TorvaneApi::IGUIInterface* value) { guiInterface = value; }
    TorvaneApi::IInputInterface* GetInputInterface() const { return inputInterface; }
    void SetInputInterface(TorvaneApi::IInputInterface* value) { inputInterface = value; }
    Core::INotifiable* GetModuleNotificationHandler() const { return moduleNotificationHandler; }
    void SetModuleNotificationHandler(Core::INotifiable* value) { moduleNotificationHandler = value; }

    /// The set-aside states of a scene change, by object name.
    CPersistentContainers& GetPersistentComponents() { return persistentComponents; }
    CPersistentContainers& GetPersistentActors() { return persistentActors; }
    CPersistentContainers& GetPersistentBehaviors() { return persistentBehaviors; }

private:
    /// What one kind's failures say and which function reports them, composed
    /// once from the kind's words ("Actor", "actor").
    struct CKindTexts
    {
        CKindTexts(const std::string& kind, const std::string& noun);

        const std::string addFunction;       ///< "CLogicManager::ActorAdd"
        const std::string createFunction;
        const std::string getFunction;
        const std::string removeFunction;    ///< both removals of a kind report this one
        const std::string noFactoryForType;  ///< "There is no actor factory registered for the supplied type"
        const std::string invalidCreated;    ///< "Invalid created actor"
        const std::string noInstance;        ///< "There is no actor instance with the supplied name"
        const std::string noFactoryOfObject; ///< "There is no actor factory with the supplied type"
    };

    /// One kind of logic object: its factories by type and its objects by name.
    template <class V, class F>
    struct CKind
    {
        typedef V Object;
        typedef F Factory;

        /// `plural` names the objects in a ceiling's refusal, `ceilingKey`
        /// the [logic] key of Main.ini that sets the ceiling.
        CKind(const char* kind, const char* noun, const char* article, const char* plural, const char* ceilingKey);
        CKind(const CKind&) = delete;
        CKind& operator=(const CKind&) = delete;

        void Enrol(const std::string& name, V* object) { objects.AddInstance(name, object); }
        /// Takes the object out wherever it is stored: looked for under
        /// `name` first, then by identity (it may have been renamed since it
        /// was enrolled). Another object under the name stays.
        void Forget(const std::string& name, const V* object)
        {
            if (!objects.ClearInstanceOf(name, object))
                objects.ClearValue(object);
        }

        const CKindTexts texts;
        Core::CFactoryRegistry<F> factories;
        Core::CNamedFamily<V> objects;
        /// How many objects of the kind may live at once (see Admit).
        Core::CObjectCeiling ceiling;
    };

    /// A kind whose objects the update walk visits: each new object joins
    /// the walk (a list of type L), and an object may leave and join it again.
    template <class V, class F, class L = Core::CUpdateList<V>>
    struct CUpdatedKind : CKind<V, F>
    {
        using CKind<V, F>::CKind;

        void Enrol(const std::string& name, V* object)
        {
            CKind<V, F>::Enrol(name, object);
            walked.Join(name, object);
            ++version;
        }
        void Forget(const std::string& name, const V* object)
        {
            CKind<V, F>::Forget(name, object);
            Forget(object);
        }
        /// Takes the object out of the walk, whatever name it went in under;
        /// what removes an object calls this before destroying it.
        void Forget(const V* object)
        {
            walked.Leave(object);
            ++version;
        }
        /// Only registered objects join the walk: an object that is not the
        /// manager's may be destroyed without the manager knowing. A joining
        /// object takes its place by the name it is registered under.
        void SetAutomaticUpdate(V* object, bool join)
        {
            if (object == nullptr)
                return;
            if (!join)
            {
                walked.Leave(object);
                return;
            }
            // By the current name first: a look-up, where the search by
            // identity walks the whole registry (renamed objects only).
            std::string key = object->GetName();
            if (this->objects.GetInstance(key) != object)
                key = this->objects.GetKey(object);
            if (this->objects.GetInstance(key) == object)
                walked.Join(key, object);
        }

        /// The objects the tick walks, in the order of the names they were
        /// registered under (the registry's order, which a later rename
        /// does not change).
        L walked;
        /// Changes whenever an object is registered or removed, so that what
        /// is derived from the family (the picking index) knows when to
        /// derive it again.
        uint64_t version = 0;
    };

    CLogicManager();
    ~CLogicManager();

    // The steps every kind shares (LogicManager.cpp).

    /// The object of the name; throws the kind's "no instance" from `function`.
    template <class Kind>
    typename Kind::Object* Find(Kind& kind, const std::string& name, const std::string& function);
    /// The factory that makes the type; throws the kind's "no factory registered" from `function`.
    template <class Kind>
    typename Kind::Factory& FactoryForType(Kind& kind, const std::string& typeName, const std::string& function);
    /// The factory of the object's type; throws the kind's "no factory" from its remove operation.
    template <class Kind>
    typename Kind::Factory& FactoryOf(Kind& kind, typename Kind::Object& object);
    /// Takes what the factory made as a new object of the kind under the
    /// name; anything else goes back to the factory and throws the kind's
    /// "invalid created" from `function`.
    template <class Kind, class Made>
    typename Kind::Object* Enrol(Kind& kind, typename Kind::Factory& factory, Made* made, const std::string& name,
                                 const std::string& function);
    /// Throws E_NOT_ENOUGH_MEMORY from `function` when the kind's live
    /// objects are at its ceiling (the first refusal is logged).
    template <class Kind>
    void Admit(Kind& kind, const std::string& function);
    /// Unregisters the object everywhere, then hands it to its factory to destroy; nothing for null.
    template <class Kind>
    void Remove(Kind& kind, typename Kind::Object* object);
    /// Removes the first object in name order until none is left, each one
    /// taken out of its instance first when `uninstance` says so.
    template <class Kind>
    void RemoveEach(Kind& kind, bool uninstance);

    /// Throws E_ITEM_NOT_FOUND when a component, actor or behavior already has the
    /// name (E_ALREADY_EXISTS for the create operations that make objects for an
    /// instance).
    void CheckNameIsFree(const std::string& name, Core::CCoreException::ERROR_CODE errorCode,
                         const std::string& function);
    /// Takes the object out of every input and collision list.
    void ForgetInputRegistrations(TorvaneApi::IComponent* object);
    /// Takes the object out of what holds it in the logic module: its parent
    /// actor, for an actor its archetype links both ways and, for a
    /// behavior, every registered object it is attached to.
    void DetachFromHolders(TorvaneApi::IComponent* object);
    /// Detaches the behavior from every object of the family it is attached to.
    template <class V>
    static void DetachBehaviorFrom(Core::CNamedFamily<V>& holders, TorvaneApi::IBehavior* behavior);
    /// Deletes every factory of the four families (the archetypes, which
    /// name their factories, must be gone first).
    void DeleteFactories();
    /// Removes every object of the kind; one whose factory is unregistered
    /// is forgotten instead.
    template <class Kind>
    void ReleaseEach(Kind& kind);
    /// Removes every archetype; one whose factory is unregistered is
    /// forgotten instead (LogicManagerArchetypes.cpp).
    void ReleaseArchetypes();
    /// Removes every object, graph and graph node and empties the input and
    /// collision lists (the accept flags stay).
    void RemoveSceneObjects();
    /// The object is being destroyed: neither the update walk nor a queued
    /// event may reach it any more.
    void ForgetDestroyedObject(const Core::IEventable* object);
    /// One object's step of the update walk.
    void UpdateObject(TorvaneApi::IComponent* object, int32_t elapsedMilliseconds, Core::CEvent& onUpdate);
    /// Sets the persistent objects of one kind aside.
    template <class V>
    void SetAside(Core::CNamedFamily<V>& objects, CPersistentContainers& setAside);
    /// Hands one kind's set-aside states over and warns about the missing ones.
    template <class V>
    void Restore(Core::CNamedFamily<V>& objects, CPersistentContainers& setAside, Core::ILog* log, const char* kind);

    TorvaneApi::IGraphicsInterface* graphicsInterface;
    TorvaneApi::IPhysicsInterface* physicsInterface;
    TorvaneApi::ISoundInterface* soundInterface;
    TorvaneApi::IScriptingInterface* scriptingInterface;
    TorvaneApi::ILogicInterface* logicInterface;
    TorvaneApi::IGUIInterface* guiInterface;
    TorvaneApi::IInputInterface* inputInterface;
    /// Lock order across the engine: this section, then the graphics
    /// application manager's section, then the render section; never the
    /// other way round. So nothing that runs under the render section (frame
    /// callbacks, window and input handlers) may take this one.
    Core::Os::CCriticalSection criticalSection;

    /// The actors' walk holds each logic-module actor as a CActor too, so
    /// that the tick can ask for its memory ahead (LogicManagerUpdate.cpp).
    typedef Core::CUpdateList<TorvaneApi::IActor, std::string, CActor> CActorWalk;

    CUpdatedKind<TorvaneApi::IActor, TorvaneApi::IActorFactory, CActorWalk> actors;
    CUpdatedKind<TorvaneApi::IBehavior, TorvaneApi::IBehaviorFactory> behaviors;
    CKind<TorvaneApi::IComponent, TorvaneApi::IComponentFactory> components;
    CKind<TorvaneApi::IGraph, TorvaneApi::IGraphFactory> graphs;

    std::vector<TorvaneApi::IComponent*> keyboardInput;
    std::vector<TorvaneApi::IComponent*> mouseInput;
    std::vector<TorvaneApi::IComponent*> joystickInput;
    std::vector<TorvaneApi::IComponent*> colliderComponents;
    std::vector<TorvaneApi::IActor*> colliderActors;

    CLogicNotifiable logicNotifiable;

    Core::CNamedFamily<TorvaneApi::IGraphNode> graphNodes;   // graph nodes: owned (LogicManagerGraphNodes.cpp)

    CPersistentContainers persistentComponents;
    CPersistentContainers persistentActors;
    CPersistentContainers persistentBehaviors;

    Core::INotifiable* moduleNotificationHandler;

    /// Every archetype by name (LogicManagerArchetypes.cpp).
    CArchetypesManager archetypes;

    /// The object whose Update runs now, and whether it was destroyed meanwhile.
    const TorvaneApi::IComponent* updatingObject;
    bool updatingObjectRemoved;
};

/// The one manager (CLogicManager::GetInstance) as a reference, for the
/// sources that reach it on nearly every call.
inline CLogicManager& TheLogicManager() { return *CLogicManager::GetInstance(); }

}

#endif
