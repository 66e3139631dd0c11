/*
 * Keeps an actor's named components and carries the actor's own changes on to them. A component
 * enters through ComponentAdd and leaves through DetachComponent or ComponentRemoveAll, which keep
 * the name-keyed container, the update list with its count, and the component's parent and attach
 * order in step; leaving also takes it off the placeable list. Movement goes to the placeable
 * list, updates to the update list, visibility and instancing to the whole container. The actor
 * does not delete its components, it only cuts their links. Archetype links between actors are
 * held in both directions by SetArchetypeParent and LeaveArchetypeLinks.
 */
#include "logic/Actor.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/PropertyTable.h>
#include <TorvaneApi/Behavior.h>
#include <TorvaneApi/Scripting.h>

#include "logic/EventHandlerBlueprint.h"
#include "logic/components/LightNodeComponents.h"
#include "logic/LogicPropertyText.h"
#include <Core/PropertyText.h>

#include <algorithm>
#include <charconv>
#include <typeinfo>

using Core::CCoreException;
using Core::CCoreProperty;
using Core::CPropertiesCollection;
using TorvaneApi::IActor;
using TorvaneApi::IBehavior;
using TorvaneApi::IComponent;
using TorvaneApi::IScriptingInterpretor;
using TorvaneApi::IScriptingObject;

namespace Axilane
{

namespace
{

const char* const kActorSourceFile = ".\\Actor";

const char* const NO_SUCH_COMPONENT = "There is no component part of this actor with the specified name";

/// A number of a vector or quaternion as the actor's axis rows show it.
std::string AxisText(float value) { return LogicPropertyText::Fixed(value); }

/// One part of a vector or quaternion by its place (x, y, z, w).
float& Part(TorvaneMath::CVector3& vector, int axis) { return vector[static_cast<size_t>(axis)]; }

// Maps 0 to 3 to x, y, z and w, the order of the row names in AddAxisRows. The axis is not
// checked, so callers must stay within that range.
float& Part(TorvaneMath::CQuaternion& quaternion, int axis)
{
    float* const parts[] = {&quaternion.x, &quaternion.y, &quaternion.z, &quaternion.w};
    return *parts[axis];
}

/// One linked row per axis ("X", "Y", "Z" and, for a quaternion, "W") of
/// a value the actor reads with `get` and changes whole with `set`.
template <class Value, class Set>
void AddAxisRows(Core::CPropertyTableBuilder<IActor>& builder, const std::string& what, unsigned int flags, int axes,
                 Value& (IComponent::*get)(), Set set)
{
    static const char* const names[] = {"X", "Y", "Z", "W"};
    for (int axis = 0; axis < axes; ++axis)
    {
        builder.Linked(names[axis], Core::CPT_FLOAT, flags,
                       std::string("The ") + names[axis] + " " + what + " of the actor",
                       [get, axis](IActor& actor) { return AxisText(Part((actor.*get)(), axis)); },
                       [get, set, axis](IActor& actor, const std::string& text) {
                           // Works on a copy, because the getter hands out a reference: writing
                           // through it would change the actor without its setter, and the
                           // placeable components would stay behind. Setting Y to 5 at (1, 2, 3)
                           // calls the setter with (1, 5, 3).
                           Value value = (actor.*get)();
                           Part(value, axis) = LogicPropertyText::ToFloat(text);
                           set(actor, value);
                       });
    }
}

/// The components of any actor in name order, without touching its cursor.
std::vector<IComponent*> ComponentsOf(IActor& actor)
{
    // An actor that offers the walk gives its own name order; for any other, the attached
    // components are fetched and sorted by their present names.
    if (IComponentWalk* walk = dynamic_cast<IComponentWalk*>(&actor))
        return walk->ComponentsInNameOrder();
    const std::list<IComponent*> all = actor.ComponentGetAll();
    std::vector<IComponent*> sorted(all.begin(), all.end());
    // Nulls must go before the sort, whose comparison calls GetName on both sides.
    sorted.erase(std::remove(sorted.begin(), sorted.end(), nullptr), sorted.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](IComponent* a, IComponent* b) { return a->GetName() < b->GetName(); });
    return sorted;
}

}

// ---- TorvaneApi::IActor -------------------------------------------------------

}

namespace TorvaneApi
{

IActor::IActor(const std::string& name, IScriptingObject* theScriptingObject, const std::string& theTypeName,
               IComponentFactory* theFactory)
    : IComponent(name, theScriptingObject, theTypeName, theFactory),
      archetypeParent(nullptr),
      archetype(false),
      acceptGeneralColliderCallback(false),
      complete(false)
{
    // This ID makes a containing actor publish this one to scripts as an actor and not as a plain
    // component.
    typeID = CTID_ACTOR;
}

const Core::CPropertyTable& IActor::ClassProperties()
{
    typedef Core::CPropertyTable Row;
    typedef IActor A;
    // The axis rows move, turn and scale the actor through its setters, so
    // that its placeable components follow.
    static const Core::CPropertyTable table = [] {
        Core::CPropertyTableBuilder<IActor> builder("TorvaneApi::IActor", Axilane::kActorSourceFile,
                                                    &IComponent::ClassProperties());
        builder
            .Linked("Complete", Core::CPT_BOOL, Row::READ_ONLY,
                    "Tells us that this actor is complete in the way that it has all the components it needs to "
                    "function properly and it doesn't accept adding or removing components to/from it. The actor "
                    "should be declared as complete after all the components and subactors were attached",
                    [](A& a) { return Core::PropertyText::FromBool(a.complete); }, nullptr)
            .Field("Accept_general_collider_callback", Core::CPT_BOOL, Row::READ_ONLY,
                   "This tells us if the actor accepts general physics collider input. If true then this actor will "
                   "receive physics collider events each time a child component is part of a physical interaction",
                   &A::acceptGeneralColliderCallback)
            .DefaultOption(0)
            .Collection("Position");
        Axilane::AddAxisRows(builder, "axis position", Row::WRITABLE, 3, &A::GetPosition,
                    [](A& a, const TorvaneMath::CVector3& v) { a.SetPosition(v); });
        builder.Collection("Orientation");
        Axilane::AddAxisRows(builder, "component orientation", Row::READ_ONLY, 4, &A::GetOrientation,
                    [](A& a, const TorvaneMath::CQuaternion& q) { a.SetOrientation(q); });
        builder.Collection("Scale");
        Axilane::AddAxisRows(builder, "axis scale", Row::WRITABLE, 3, &A::GetScale,
                    [](A& a, const TorvaneMath::CVector3& v) { a.SetScale(v); });
        return builder.EndCollection().Build();
    }();
    return table;
}

// The virtual way to the table for callers that hold just an object; the static function lets a
// derived class, such as CActor, name this table as its base.
const Core::CPropertyTable* IActor::GetClassPropertyTable() const { return &ClassProperties(); }

// Both directions of the archetype links are cut here, so neither the archetype nor the actors
// made from it keep a pointer to a destroyed actor.
IActor::~IActor() { LeaveArchetypeLinks(); }

// Moves this actor from the old archetype's child list to the new one's, so that it stands in one
// list at most. Setting the same archetype again takes the entry out and appends it once more,
// without a duplicate; null just unlinks.
void IActor::SetArchetypeParent(IActor* actor)
{
    if (archetypeParent != nullptr)
    {
        std::list<IActor*>& siblings = archetypeParent->archetypeChildren;
        const auto found = std::find(siblings.begin(), siblings.end(), this);
        if (found != siblings.end())
            siblings.erase(found);
    }
    archetypeParent = actor;
    if (actor != nullptr)
        actor->archetypeChildren.push_back(this);
}

void IActor::LeaveArchetypeLinks()
{
    SetArchetypeParent(nullptr);
    std::list<IActor*> children;
    // The list is emptied by the swap before the children are touched. Their pointers are then
    // reset directly, since SetArchetypeParent would search this actor's list again for each of
    // them.
    children.swap(archetypeChildren);
    for (IActor* child : children)
        if (child->archetypeParent == this)
            child->archetypeParent = nullptr;
}

}

namespace Axilane
{

// ---- CActor: construction -----------------------------------------------------

CActor::CActor(const std::string& name, IScriptingObject* theScriptingObject, const std::string& theTypeName,
               TorvaneApi::IComponentFactory* theFactory)
    : IActor(name, theScriptingObject, theTypeName, theFactory), attachCounter(-1)
{
    blueprint = std::make_unique<CEventHandlerBlueprint>(this);
}

// Lets go of the components without deleting them. The IActor destructor runs afterwards and cuts
// the archetype links.
CActor::~CActor()
{
    // The blueprint was made with a pointer to this actor, so it goes first, while the components
    // are still linked.
    blueprint.reset();
    // Components still held outlive the actor (a factory may delete it
    // without taking them out first): none may keep pointing at it.
    CComponents::CWalk walk(components);
    while (IComponent* component = walk.Next())
    {
        // A component that names another actor as its parent keeps that link.
        if (component->GetParentActor() == this)
            component->SetParentActor(nullptr);
        component->SetAttachOrder(-1);
    }
    components.Clear();
    placeableComponents.clear();
}

// ---- components ---------------------------------------------------------------

int CActor::ComponentAdd(IComponent* component)
{
    // All the checks come before the first change, so a refused component leaves the actor as it
    // was.
    if (component == nullptr)
        Core::ThrowApiError(CCoreException::E_INVALID_POINTER, "Invalid component", "CActor::ComponentAdd",
                            kActorSourceFile, __LINE__);
    if (complete)
        Core::ThrowApiError(CCoreException::E_INVALID_OPERATION,
                            "This actor is complete and it doesn't allow other components to be attached to it",
                            "CActor::ComponentAdd", kActorSourceFile, __LINE__);
    if (component->GetParentActor() != nullptr)
        Core::ThrowApiError(CCoreException::E_ALREADY_EXISTS, "This component already has a parent actor. Detach first",
                            "CActor::ComponentAdd", kActorSourceFile, __LINE__);
    // An actor inside itself would make every update and propagation walk
    // endless.
    for (IActor* ancestor = this; ancestor != nullptr; ancestor = ancestor->GetParentActor())
        if (static_cast<IComponent*>(ancestor) == component)
            Core::ThrowApiError(CCoreException::E_INVALID_OPERATION,
                                "An actor cannot be a component of itself or of its own components",
                                "CActor::ComponentAdd", kActorSourceFile, __LINE__);
    // The name at this moment becomes the key. A later rename does not move the entry, so lookups
    // by name still need the old name.
    const std::string name = component->GetName();
    if (components.GetInstance(name) != nullptr)
        Core::ThrowApiError(CCoreException::E_ALREADY_EXISTS,
                            "There is already a component part of this actor with the specified name",
                            "CActor::ComponentAdd", kActorSourceFile, __LINE__);

    components.AddInstance(name, component);
    // The count rises only when Join reports success and falls only when Leave does, so it follows
    // the update list and Update can rely on zero meaning nothing to do.
    if (!UpdatesNothing(*component) && updatedComponents.Join(name, component))
        ++updatedCount;
    component->SetParentActor(this);
    // The counter starts at -1 and removals do not lower it: three components get -1, 0 and 1, and
    // after the second is removed the next gets 2, so later ones still sort behind earlier ones.
    component->SetAttachOrder(attachCounter);
    ++attachCounter;
    // Called last, when the component can already be found by name and has its parent and order.
    OnComponentAttached(component, &components);
    return 0;
}

// Throws for an unknown name instead of returning null, so callers need no null check.
IComponent* CActor::ComponentGet(const std::string& name)
{
    IComponent* component = components.GetInstance(name);
    if (component == nullptr)
        Core::ThrowApiError(CCoreException::E_FILE_NOT_FOUND, NO_SUCH_COMPONENT, "CActor::ComponentGet",
                            kActorSourceFile, __LINE__);
    return component;
}

void CActor::ComponentRemove(const std::string& name)
{
    IComponent* component = components.GetInstance(name);
    if (component == nullptr)
        Core::ThrowApiError(CCoreException::E_FILE_NOT_FOUND, NO_SUCH_COMPONENT, "CActor::ComponentRemove",
                            kActorSourceFile, __LINE__);
    DetachComponent(name, component);
}

void CActor::ComponentRemove(IComponent* component)
{
    // Found by identity: the component may have been renamed since it was
    // added, and a different component of the same name must stay.
    const std::string key = component != nullptr ? components.GetKey(component) : std::string();
    // A null pointer fails the first test. A component this actor does not hold fails the second,
    // because no key leads back to it.
    if (component == nullptr || components.GetInstance(key) != component)
        Core::ThrowApiError(CCoreException::E_FILE_NOT_FOUND, NO_SUCH_COMPONENT, "CActor::ComponentRemove",
                            kActorSourceFile, __LINE__);
    DetachComponent(key, component);
}

void CActor::ComponentRemoveAll()
{
    // Walks a copy of the components, so the notifications below do not run on the container's own
    // iteration.
    for (IComponent* component : ComponentsInNameOrder())
    {
        // With an archetype set, each of the archetype's components is told about each detached
        // one: 3 archetype components and 4 detached ones make 12 calls.
        if (archetypeParent != nullptr)
            for (IComponent* archetypeComponent : ComponentsOf(*archetypeParent))
                archetypeComponent->OnComponentDetached(component, &components);
        // Must come before the parent is cleared, since the placeable list is reached through the
        // parent.
        if (IActor* parent = component->GetParentActor())
            parent->RemovePlaceableComponent(component);
        component->SetParentActor(nullptr);
        component->SetAttachOrder(-1);
    }
    // The containers are emptied together after the loop, and the count has to return to 0 with
    // the update list. The attach counter runs on.
    components.Clear();
    updatedComponents.Clear();
    updatedCount = 0;
}

std::list<IComponent*> CActor::ComponentGetAll()
{
    std::vector<IComponent*> ordered = ComponentsInNameOrder();
    // Sorted by attach order; the stable sort leaves components with equal order in name order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](IComponent* a, IComponent* b) { return a->GetAttachOrder() < b->GetAttachOrder(); });
    return std::list<IComponent*>(ordered.begin(), ordered.end());
}

// Sets the container's cursor, which GetNextComponent moves on. There is one cursor per actor, so
// nested loops through this pair would disturb each other; the loops in this class use a CWalk of
// their own.
IComponent* CActor::GetFirstComponent() { return components.GetFirstInstance(); }

IComponent* CActor::GetNextComponent() { return components.GetNextInstance(); }

// Marks both the component and the actor as placeable; null is ignored. Add a component once only:
// each entry is moved separately, so a second entry would double its offset in SetPosition.
void CActor::AddPlaceableComponent(IComponent* component)
{
    if (component == nullptr)
        return;
    placeable = true;
    placeableComponents.push_back(component);
    component->SetPlaceable(true);
}

// Does nothing for a component that is not in the list, so the detaching code can call it for
// every component. The actor's own placeable flag stays set even when the list becomes empty.
void CActor::RemovePlaceableComponent(IComponent* component)
{
    const auto found = std::find(placeableComponents.begin(), placeableComponents.end(), component);
    if (found == placeableComponents.end())
        return;
    component->SetPlaceable(false);
    placeableComponents.erase(found);
}

// Passes the contact on without handling it: first up the chain of containing actors, then up the
// archetypes, each of which repeats this with its own links. An ancestor reachable by both ways
// gets the contact more than once.
void CActor::ForwardToParents(TorvaneApi::IContact* contact, IComponent* first, IComponent* second)
{
    if (parentActor != nullptr)
        parentActor->ForwardToParents(contact, first, second);
    if (archetypeParent != nullptr)
        archetypeParent->ForwardToParents(contact, first, second);
}

// Returns a copy, so the caller may attach or detach components while it goes through the result.
std::vector<IComponent*> CActor::ComponentsInNameOrder()
{
    const std::list<IComponent*> all = components.GetAll();
    return std::vector<IComponent*>(all.begin(), all.end());
}

// The shared end of both ComponentRemove forms. The key must be the one the component was added
// under, which may differ from its present name.
void CActor::DetachComponent(const std::string& key, IComponent* component)
{
    // Called while the component is still held and still has its parent, the reverse of
    // ComponentAdd, where the notification comes last.
    OnComponentDetached(component, &components);
    if (IActor* parent = component->GetParentActor())
        parent->RemovePlaceableComponent(component);
    component->SetParentActor(nullptr);
    component->SetAttachOrder(-1);
    components.ClearInstanceOf(key, component);
    // Components that never joined the update list, such as plain nodes, leave the count alone.
    if (updatedComponents.Leave(component))
        --updatedCount;
}

bool CActor::UpdatesNothing(const IComponent& component)
{
    // Every unit carries a node, and a frame of many units would walk one
    // component each for nothing. Only the node kind itself is known to
    // keep the interface's Update: a class made from it may not.
    return typeid(component) == typeid(CComponentNode);
}

// ---- scripting object and type ID ---------------------------------------------

void CActor::StoreScriptingObject(IScriptingObject* object) { scriptingObject = object; }

IScriptingObject* CActor::FetchScriptingObject() { return scriptingObject; }

// The given ID is ignored, so the one set by the IActor constructor stays in force.
void CActor::StoreTypeID(int) {}

int CActor::FetchTypeID() { return typeID; }

// ---- IComponent overrides -----------------------------------------------------

void CActor::SetAutomaticUpdate(bool automatic)
{
    // The flag serves the property row; the logic manager is told as well, so the two must change
    // together.
    automaticUpdate = automatic;
    CLogicManager::GetInstance()->ActorSetAutomaticUpdate(this, automatic);
}

void CActor::SetVisible(bool value)
{
    // Only the components are switched; a nested CActor passes the value on to its own components
    // in the same way.
    CComponents::CWalk walk(components);
    while (IComponent* component = walk.Next())
        component->SetVisible(value);
}

void CActor::Disable()
{
    static Core::CEvent event;
    // Raised before the flag changes, so a handler that reads it still sees the state from before
    // the call. The event goes out even when the actor is already disabled.
    RaiseOwnEvent(event, 2);
    enabled = false;
}

void CActor::Enable()
{
    static Core::CEvent event;
    // As in Disable, the handlers run before the flag changes.
    RaiseOwnEvent(event, 1);
    enabled = true;
}

void CActor::SetPosition(const TorvaneMath::CVector3& value)
{
    // Taken before the position is overwritten. Placeable components move by the difference and so
    // keep their distance: when the actor goes from (1, 0, 0) to (4, 0, 0), a component at (2, 5,
    // 0) goes to (5, 5, 0).
    const TorvaneMath::CVector3 offset = value - position;
    position = value;
    for (auto it = placeableComponents.begin(); it != placeableComponents.end();)
    {
        // The iterator steps on before the call, so it no longer rests on this entry should the
        // setter take the component off the list.
        IComponent* component = *it++;
        component->SetPosition(component->GetPosition() + offset);
    }
}

// Unlike a position, the orientation is handed over unchanged: each placeable component gets the
// actor's value in place of its own, and is not carried around the actor's centre.
void CActor::SetOrientation(const TorvaneMath::CQuaternion& value)
{
    orientation = value;
    for (auto it = placeableComponents.begin(); it != placeableComponents.end();)
        (*it++)->SetOrientation(value);
}

void CActor::SetScale(const TorvaneMath::CVector3& value)
{
    // Components take this value as it is, not multiplied with their own scale.
    scale = value;
    for (auto it = placeableComponents.begin(); it != placeableComponents.end();)
        (*it++)->SetScale(value);
}

void CActor::SetDirection(const TorvaneMath::CVector3& value)
{
    direction = value;
    for (auto it = placeableComponents.begin(); it != placeableComponents.end();)
        (*it++)->SetDirection(value);
}

void CActor::Update(int elapsedMilliseconds)
{
    // Spares actors that hold nothing but plain nodes the walk.
    if (updatedCount == 0)
        return;
    Core::CUpdateList<IComponent>::CWalk walk(updatedComponents);
    while (IComponent* component = walk.Next())
        component->Update(elapsedMilliseconds);
}

// Offers the actor and its components to its scripts as globals. Without a scripting object or an
// interpretor it returns quietly.
void CActor::PublishScriptingVariables()
{
    IScriptingObject* object = FetchScriptingObject();
    if (object == nullptr)
        return;
    IScriptingInterpretor* interpretor = object->GetParentInterpretor();
    if (interpretor == nullptr)
        return;

    interpretor->SetGlobal("_parent", static_cast<IActor&>(*this));
    // Each kind is numbered on its own, from 0 at every call: a component, a behavior and another
    // component become _component0, _behavior0 and _component1. Adding or removing a component can
    // therefore shift the numbers at the next call.
    int componentCount = 0;
    int behaviorCount = 0;
    int actorCount = 0;
    CComponents::CWalk walk(components);
    while (IComponent* component = walk.Next())
    {
        switch (component->GetTypeID())
        {
        case TorvaneApi::CTID_COMPONENT:
            interpretor->SetGlobal("_component" + std::to_string(componentCount++), *component);
            break;
        case TorvaneApi::CTID_BEHAVIOR:
            // The number is used up only when the cast succeeds, so the numbering has no gaps.
            if (IBehavior* behavior = dynamic_cast<IBehavior*>(component))
                interpretor->SetGlobal("_behavior" + std::to_string(behaviorCount++), *behavior);
            break;
        case TorvaneApi::CTID_ACTOR:
            if (IActor* actor = dynamic_cast<IActor*>(component))
                interpretor->SetGlobal("_actor" + std::to_string(actorCount++), *actor);
            break;
        default:
            break;
        }
    }
    PublishAttachedBehaviors(interpretor);
}

void CActor::SetInstanced(bool instanced)
{
    // The actor's own state is set first, then that of the components, which for a nested CActor
    // goes down to its own components.
    IActor::SetInstanced(instanced);
    CComponents::CWalk walk(components);
    while (IComponent* component = walk.Next())
        component->SetInstanced(instanced);
}

int CActor::RaiseEvent(Core::IEvent* event) { return DispatchEvent(*this, event, DispatchForm::Actor); }


// ---- Core::ISerializable --------------------------------------------------------

int CActor::PreSerialize(void*, bool, void*, Core::ISerializableAdditionalData*) { return 0; }

// None of the three steps reads or writes anything or looks at its arguments; each returns 0.
int CActor::Serialize(void*, bool, void*, Core::ISerializableAdditionalData*) { return 0; }

int CActor::PostSerialize(void*, bool, void*, Core::ISerializableAdditionalData*) { return 0; }

// ---- properties ---------------------------------------------------------------

const Core::CPropertyTable& CActor::ClassProperties()
{
    // The rows every family shows its own way read the actor's fields; the
    // scripting links go through FetchScriptingObject, since an actor may
    // hold an object stored without its interpretor and process.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<CActor>("CActor", kActorSourceFile, &IActor::ClassProperties())
            .Access("Placeable", [](CActor& a) { return Core::PropertyText::FromBool(a.placeable); },
                    [](CActor& a, const std::string& v) { a.placeable = Core::PropertyText::ToBool(v); })
            .Access("Automatic_update", [](CActor& a) { return Core::PropertyText::FromBool(a.automaticUpdate); },
                    nullptr)
            .Access("Persistent", [](CActor& a) { return Core::PropertyText::FromBool(a.GetPersistent()); },
                    [](CActor& a, const std::string& v) { a.SetPersistent(Core::PropertyText::ToBool(v)); })
            .Access("Type_ID", [](CActor& a) { return std::to_string(a.typeID); }, nullptr)
            .Access("Scripting_process", [](CActor& a) { return ScriptingLinkText(a.FetchScriptingObject(), 2); },
                    nullptr)
            .Access("Scripting_interpretor",
                    [](CActor& a) { return ScriptingLinkText(a.FetchScriptingObject(), 1); }, nullptr)
            .Access("Scripting_object", [](CActor& a) { return ScriptingLinkText(a.FetchScriptingObject(), 0); },
                    nullptr)
            .Build();
    return table;
}

// Returns the single table that all actors of this class share, built on the first call on top of
// the IActor table. Its row functions hold no actor and take it as an argument.
const Core::CPropertyTable* CActor::GetClassPropertyTable() const { return &ClassProperties(); }

}
