/*
 * Puts the logic API in front of the logic manager: calls on graphs, actors, behaviors, components
 * and factories go straight through and take no lock here. Free names are found by asking the
 * three Get operations until none answers. Picking maps a scene object back to the actor that owns
 * it, by walking from each actor's components through nodes, meshes, trails, bodies and joints.
 * One walk's answers are kept as an index, which is checked on use and backed by a full search.
 * The walks share one visited set, which must be emptied before a new search starts.
 */
#include "logic/LogicAPIInterface.h"

#include "logic/LogicManager.h"

#include <Core/CoreProperty.h>
#include <Core/NameNumber.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Physics.h>
#include <Core/os/CriticalSection.h>

#include <vector>

using Axilane::CLogicManager;
using Axilane::TheLogicManager;

namespace TorvaneApi
{

namespace
{

/// An actor's components; none when the actor fails to list them.
std::list<IComponent*> ComponentsOrNone(IActor* actor)
{
    try
    {
        return actor->ComponentGetAll();
    }
    catch (...)
    {
        return {};
    }
}

/// The scene object a component stands for; null for actors and behaviors
/// held as components, for components standing for nothing and for those
/// that fail to say.
Core::CBase* SceneObjectOf(IComponent* component)
{
    // The type is tested before the wrapped object is asked for, so a component that is itself an
    // actor or a behavior is never followed into the scene. The null test has to come first, as
    // the others call through the pointer.
    if (component == nullptr || component->GetTypeID() == CTID_ACTOR || component->GetTypeID() == CTID_BEHAVIOR)
        return nullptr;
    try
    {
        return component->GetWrappedObject();
    }
    catch (...)
    {
        return nullptr;
    }
}

/// Holds a critical section that may be missing (no graphics module).
class CHeldSection
{
public:
    // Enters on construction and leaves on destruction, so the section is released on every way
    // out of the scope, early returns and exceptions included.
    explicit CHeldSection(Core::Os::CCriticalSection* theSection) : section(theSection)
    {
        if (theSection != nullptr)
            theSection->Enter();
    }
    // A copy would leave the section a second time for a single enter, so copying is ruled out.
    CHeldSection(const CHeldSection&) = delete;
    CHeldSection& operator=(const CHeldSection&) = delete;
    ~CHeldSection()
    {
        if (section != nullptr)
            section->Leave();
    }

private:
    Core::Os::CCriticalSection* section;
};

/// A text property's value, or "" when the object has none or cannot read it.
std::string TextProperty(Core::CBase& object, const char* name)
{
    // A missing property may show as a null result or as an exception; both end as "", which
    // FindNode then treats as no node.
    try
    {
        if (object.GetProperty(name) == nullptr)
            return std::string();
        return object.GetPropertyValue(name);
    }
    catch (...)
    {
        return std::string();
    }
}

/// Whether `get` finds an object: the API's Get operations throw for a
/// name nobody bears.
template <class Get>
bool Finds(Get get)
{
    // What `get` returns is ignored: only the absence of an exception counts as found, so a Get
    // that answered null would count as found too.
    try
    {
        get();
        return true;
    }
    catch (...)
    {
        return false;
    }
}

}

// The index starts out as not current, so the first pick builds it whatever version the manager
// reports.
CLogicAPIInterface::CLogicAPIInterface(Core::Os::CCriticalSection*) : ownersVersion(0), ownersCurrent(false) {}

CLogicAPIInterface::~CLogicAPIInterface() {}

// --- locking ---------------------------------------------------------------------

void CLogicAPIInterface::EnterContext()
{
    // Must be paired with LeaveContext by the caller, on error paths too; nothing here releases
    // the section by itself.
    TheLogicManager().GetCriticalSection().Enter();
}

void CLogicAPIInterface::LeaveContext()
{
    TheLogicManager().GetCriticalSection().Leave();
}

Core::Os::CCriticalSection* CLogicAPIInterface::GetContext()
{
    // The address of the manager's own section, so it is not null. PickActor locks through this
    // method, and therefore shares the lock that EnterContext takes.
    return &TheLogicManager().GetCriticalSection();
}

// The text is dropped: this API object writes no log.
void CLogicAPIInterface::Log(const std::string&) {}

// --- graphs and graph nodes ----------------------------------------------------------

IGraph* CLogicAPIInterface::GraphAdd(const std::string& name, const std::string& typeName,
                                     IScriptingObject* scriptingObject)
{
    return TheLogicManager().GraphAdd(name, typeName, scriptingObject);
}

IGraph* CLogicAPIInterface::GraphGet(const std::string& name)
{
    return TheLogicManager().GraphGet(name);
}

void CLogicAPIInterface::GraphRemove(const std::string& name)
{
    TheLogicManager().GraphRemove(name);
}

void CLogicAPIInterface::GraphRemove(IGraph* graph)
{
    TheLogicManager().GraphRemove(graph);
}

void CLogicAPIInterface::GraphRemoveAll()
{
    TheLogicManager().GraphRemoveAll();
}

std::list<IGraph*> CLogicAPIInterface::GraphGetAll()
{
    // The list comes back by value, so adding or erasing entries in it leaves the manager's own
    // record alone; the pointers still refer to the manager's graphs.
    return TheLogicManager().GraphGetAll();
}

IGraphNode* CLogicAPIInterface::GraphNodeAdd(const std::string& name)
{
    return TheLogicManager().GraphNodeAdd(name);
}

IGraphNode* CLogicAPIInterface::GraphNodeGet(const std::string& name)
{
    return TheLogicManager().GraphNodeGet(name);
}

void CLogicAPIInterface::GraphNodeRemove(IGraphNode* node)
{
    TheLogicManager().GraphNodeRemove(node);
}

void CLogicAPIInterface::GraphNodeRemove(const std::string& name)
{
    TheLogicManager().GraphNodeRemove(name);
}

void CLogicAPIInterface::GraphNodeRemoveAll()
{
    TheLogicManager().GraphNodeRemoveAll();
}

std::list<IGraphNode*> CLogicAPIInterface::GraphNodeGetAll()
{
    return TheLogicManager().GraphNodeGetAll();
}

// --- actors, behaviors, components ----------------------------------------------------

IActor* CLogicAPIInterface::ActorAdd(const std::string& name, const std::string& typeName,
                                     IScriptingObject* scriptingObject)
{
    return TheLogicManager().ActorAdd(name, typeName, scriptingObject);
}

IActor* CLogicAPIInterface::ActorCreate(const std::string& name, const std::string& typeName,
                                        IScriptingObject* scriptingObject)
{
    return TheLogicManager().ActorCreate(name, typeName, scriptingObject);
}

IActor* CLogicAPIInterface::ActorGet(const std::string& name)
{
    return TheLogicManager().ActorGet(name);
}

void CLogicAPIInterface::ActorRemove(const std::string& name)
{
    TheLogicManager().ActorRemove(name);
}

void CLogicAPIInterface::ActorRemove(IActor* actor)
{
    TheLogicManager().ActorRemove(actor);
}

void CLogicAPIInterface::ActorRemoveAll()
{
    TheLogicManager().ActorRemoveAll();
}

std::list<IActor*> CLogicAPIInterface::ActorGetAll()
{
    return TheLogicManager().ActorGetAll();
}

IBehavior* CLogicAPIInterface::BehaviorAdd(const std::string& name, const std::string& typeName,
                                           IScriptingObject* scriptingObject)
{
    return TheLogicManager().BehaviorAdd(name, typeName, scriptingObject);
}

IBehavior* CLogicAPIInterface::BehaviorCreate(const std::string& name, const std::string& typeName,
                                              IScriptingObject* scriptingObject)
{
    return TheLogicManager().BehaviorCreate(name, typeName, scriptingObject);
}

IBehavior* CLogicAPIInterface::BehaviorGet(const std::string& name)
{
    return TheLogicManager().BehaviorGet(name);
}

void CLogicAPIInterface::BehaviorRemove(const std::string& name)
{
    TheLogicManager().BehaviorRemove(name);
}

void CLogicAPIInterface::BehaviorRemove(IBehavior* behavior)
{
    TheLogicManager().BehaviorRemove(behavior);
}

void CLogicAPIInterface::BehaviorRemoveAll()
{
    TheLogicManager().BehaviorRemoveAll();
}

std::list<IBehavior*> CLogicAPIInterface::BehaviorGetAll()
{
    return TheLogicManager().BehaviorGetAll();
}

IComponent* CLogicAPIInterface::ComponentAdd(const std::string& name, const std::string& typeName,
                                             IScriptingObject* scriptingObject)
{
    return TheLogicManager().ComponentAdd(name, typeName, scriptingObject);
}

IComponent* CLogicAPIInterface::ComponentCreate(const std::string& name, const std::string& typeName,
                                                IScriptingObject* scriptingObject)
{
    return TheLogicManager().ComponentCreate(name, typeName, scriptingObject);
}

IComponent* CLogicAPIInterface::ComponentGet(const std::string& name)
{
    return TheLogicManager().ComponentGet(name);
}

void CLogicAPIInterface::ComponentRemove(const std::string& name)
{
    TheLogicManager().ComponentRemove(name);
}

void CLogicAPIInterface::ComponentRemove(IComponent* component)
{
    TheLogicManager().ComponentRemove(component);
}

void CLogicAPIInterface::ComponentRemoveAll()
{
    TheLogicManager().ComponentRemoveAll();
}

std::list<IComponent*> CLogicAPIInterface::ComponentGetAll()
{
    return TheLogicManager().ComponentGetAll();
}

// --- factories -------------------------------------------------------------------------

void CLogicAPIInterface::ActorFactoryRegister(IActorFactory* factory)
{
    // The pointer is only passed on: this object keeps no record of the factory and does not free
    // it. The same holds for the other three families.
    TheLogicManager().ActorFactoryRegister(factory);
}

void CLogicAPIInterface::BehaviorFactoryRegister(IBehaviorFactory* factory)
{
    TheLogicManager().BehaviorFactoryRegister(factory);
}

void CLogicAPIInterface::ComponentFactoryRegister(IComponentFactory* factory)
{
    TheLogicManager().ComponentFactoryRegister(factory);
}

void CLogicAPIInterface::GraphFactoryRegister(IGraphFactory* factory)
{
    TheLogicManager().GraphFactoryRegister(factory);
}

void CLogicAPIInterface::ActorFactoryUnregister(const std::string& typeName)
{
    TheLogicManager().ActorFactoryUnregister(typeName);
}

void CLogicAPIInterface::BehaviorFactoryUnregister(const std::string& typeName)
{
    TheLogicManager().BehaviorFactoryUnregister(typeName);
}

void CLogicAPIInterface::ComponentFactoryUnregister(const std::string& typeName)
{
    TheLogicManager().ComponentFactoryUnregister(typeName);
}

void CLogicAPIInterface::GraphFactoryUnregister(const std::string& typeName)
{
    TheLogicManager().GraphFactoryUnregister(typeName);
}

IComponentFactory* CLogicAPIInterface::ComponentFactoryGet(const std::string& typeName)
{
    return TheLogicManager().ComponentFactoryGet(typeName);
}

IBehaviorFactory* CLogicAPIInterface::BehaviorFactoryGet(const std::string& typeName)
{
    return TheLogicManager().BehaviorFactoryGet(typeName);
}

IActorFactory* CLogicAPIInterface::ActorFactoryGet(const std::string& typeName)
{
    return TheLogicManager().ActorFactoryGet(typeName);
}

IGraphFactory* CLogicAPIInterface::GraphFactoryGet(const std::string& typeName)
{
    return TheLogicManager().GraphFactoryGet(typeName);
}

void CLogicAPIInterface::ActorFactoryRemoveAll()
{
    TheLogicManager().ActorFactoryRemoveAll();
}

void CLogicAPIInterface::BehaviorFactoryRemoveAll()
{
    TheLogicManager().BehaviorFactoryRemoveAll();
}

void CLogicAPIInterface::ComponentFactoryRemoveAll()
{
    TheLogicManager().ComponentFactoryRemoveAll();
}

void CLogicAPIInterface::GraphFactoryRemoveAll()
{
    TheLogicManager().GraphFactoryRemoveAll();
}

std::list<IActorFactory*> CLogicAPIInterface::ActorFactoryGetAll()
{
    return TheLogicManager().ActorFactoryGetAll();
}

std::list<IBehaviorFactory*> CLogicAPIInterface::BehaviorFactoryGetAll()
{
    return TheLogicManager().BehaviorFactoryGetAll();
}

std::list<IComponentFactory*> CLogicAPIInterface::ComponentFactoryGetAll()
{
    return TheLogicManager().ComponentFactoryGetAll();
}

std::list<IGraphFactory*> CLogicAPIInterface::GraphFactoryGetAll()
{
    return TheLogicManager().GraphFactoryGetAll();
}

// Each family answers its own types (the manager's lists are per family).
std::list<std::string> CLogicAPIInterface::ComponentGetRegisteredTypes()
{
    return TheLogicManager().ComponentGetRegisteredTypes();
}

std::list<std::string> CLogicAPIInterface::BehaviorGetRegisteredTypes()
{
    return TheLogicManager().BehaviorGetRegisteredTypes();
}

std::list<std::string> CLogicAPIInterface::ActorGetRegisteredTypes()
{
    return TheLogicManager().ActorGetRegisteredTypes();
}

std::list<std::string> CLogicAPIInterface::GraphGetRegisteredTypes()
{
    return TheLogicManager().GraphGetRegisteredTypes();
}

// --- update flags and free names ----------------------------------------------------------

void CLogicAPIInterface::ActorSetAutomaticUpdate(IActor* actor, bool automatic)
{
    TheLogicManager().ActorSetAutomaticUpdate(actor, automatic);
}

void CLogicAPIInterface::BehaviorSetAutomaticUpdate(IBehavior* behavior, bool automatic)
{
    TheLogicManager().BehaviorSetAutomaticUpdate(behavior, automatic);
}

std::string CLogicAPIInterface::NextCandidateName(const std::string& name) { return Core::IncrementNameNumber(name); }

// Components, behaviors and actors share one set of names in the manager,
// so a name is free only when none of the three families bears it: a name
// taken by a component would make ActorAdd fail. The search asks the API's
// own Get operations, so that a subclass that answers for more objects is
// asked too.
bool CLogicAPIInterface::NameTaken(const std::string& name)
{
    // Stops at the first family that answers. Graphs and graph nodes are not asked, so a name
    // borne only by one of those counts as free.
    return Finds([&] { ActorGet(name); }) || Finds([&] { BehaviorGet(name); }) ||
           Finds([&] { ComponentGet(name); });
}

// Only finds a name and does not reserve it. A caller that needs the name to stay free until its
// Add call must hold the context across both calls.
std::string CLogicAPIInterface::FirstFreeName(const std::string& name)
{
    std::string candidate = name;
    // Each candidate is made from the one before, not from the original name. With "Door" and
    // "Door1" taken the search goes "Door", "Door1", "Door2" and returns "Door2".
    while (NameTaken(candidate))
        candidate = NextCandidateName(candidate);
    return candidate;
}

std::string CLogicAPIInterface::ActorGetUniqueName(const std::string& name)
{
    // The three unique-name methods run the same search, so they give the same answer for the same
    // name.
    return FirstFreeName(name);
}

std::string CLogicAPIInterface::BehaviorGetUniqueName(const std::string& name)
{
    return FirstFreeName(name);
}

std::string CLogicAPIInterface::ComponentGetUniqueName(const std::string& name)
{
    return FirstFreeName(name);
}

// --- properties --------------------------------------------------------------------------

const char* CLogicAPIInterface::PropertyOwnerClass() const
{
    return "TorvaneApi::CLogicAPIInterface";
}

const char* CLogicAPIInterface::PropertySourceFile() const
{
    return ".\\LogicAPIInterface.cpp";
}

// --- picking ---------------------------------------------------------------------------------

IActor* CLogicAPIInterface::PickActor(Core::CBase* object)
{
    // An object that is not instanced has no owner to find; returning here also avoids taking the
    // lock or building the index for it.
    if (object == nullptr || !object->IsInstanced())
        return nullptr;
    // Held until the method returns, because the index, its version and the visited set are all
    // changed during a pick.
    CHeldSection held(GetContext());
    // Two things force a new index: an earlier pick that found it out of date, and a manager
    // version that differs from the one it was built for.
    if (!ownersCurrent || ownersVersion != TheLogicManager().GetActorsVersion())
        IndexOwners();
    IActor* found = IndexedOwner(object);
    if (found == nullptr)
    {
        // Tells a note that failed its check from an object the index has never seen, as
        // IndexedOwner answers null for both.
        const bool noted = owners.count(object) != 0;
        // The full search gives the right answer even with an outdated index; the rebuild waits
        // for the next pick. An object with no note and no owner leaves the index valid, since
        // otherwise each pick of an unowned object would rebuild it. Such a pick still costs a
        // full search.
        found = SearchOwner(object);
        // A wrong note, or an owner the index did not know: the scene has
        // changed since the index was made.
        if (noted || found != nullptr)
            ownersCurrent = false;
    }
    // The visited set holds bare pointers to scene objects, which may be gone by the next pick.
    ForgetVisited();
    return found;
}

std::list<IActor*> CLogicAPIInterface::ActorsOrNone()
{
    try
    {
        return ActorGetAll();
    }
    catch (...)
    {
        return {};
    }
}

IActor* CLogicAPIInterface::SearchOwner(Core::CBase* target)
{
    // The first match wins, so when two actors reach the same object the order of the list
    // decides. IndexOwners goes through the same list, which keeps both ways of answering in
    // agreement.
    for (IActor* actor : ActorsOrNone())
        if (actor != nullptr && ActorOwns(actor, target))
            return actor;
    return nullptr;
}

void CLogicAPIInterface::IndexOwners()
{
    owners.clear();
    // The version is read before the actors are listed, so a change made during the walk would
    // show as a mismatch at the next pick instead of going unnoticed.
    ownersVersion = TheLogicManager().GetActorsVersion();
    ownersCurrent = true;
    for (IActor* actor : ActorsOrNone())
    {
        if (actor == nullptr)
            continue;
        // The same steps as ActorOwns, with a target nothing is: the search
        // visits everything the actor reaches.
        ForgetVisited();
        // The visited set is emptied per actor and not per component. A later component therefore
        // does not walk again what an earlier one reached, and the earlier one's notes stay.
        for (IComponent* component : ComponentsOrNone(actor))
        {
            Core::CBase* wrapped = SceneObjectOf(component);
            if (wrapped == nullptr)
                continue;
            // The result is of no use here, as nothing matches a null target; what counts is the
            // visited set the walk leaves behind.
            Reaches(wrapped, nullptr);
            // An earlier actor, or an earlier component of this one, keeps
            // what it reached first.
            const COwnerNote note{actor, component->GetName(), component, wrapped};
            // Noted separately because Reaches turns away an object that is not instanced before
            // marking it, so the visited set may lack the component's own object.
            owners.try_emplace(wrapped, note);
            // The set still holds what the actor's earlier components reached. try_emplace leaves
            // existing notes alone, so only objects new to the index get this component's note.
            for (Core::CBase* reached : visited)
                owners.try_emplace(reached, note);
        }
    }
    ForgetVisited();
}

// Trusts a note only after repeating the part of the search it stands for: one component's walk in
// place of every actor's. Any failed check answers null, which sends PickActor to the full search.
IActor* CLogicAPIInterface::IndexedOwner(Core::CBase* target)
{
    const auto known = owners.find(target);
    if (known == owners.end())
        return nullptr;
    const COwnerNote& note = known->second;
    try
    {
        // The actor is alive (the index is made again when actors go); the
        // component is touched only once the actor still holds it.
        if (note.actor->ComponentGet(note.componentName) != note.component ||
            note.component->GetWrappedObject() != note.wrapped)
            return nullptr;
    }
    catch (...)
    {
        return nullptr;
    }
    // The component's own object is confirmed by the check above and needs no walk.
    if (note.wrapped == target)
        return note.actor;
    // Marks left from another walk would make the next one stop early and miss the target, since a
    // visited object is answered with false.
    ForgetVisited();
    return Reaches(note.wrapped, target) ? note.actor : nullptr;
}

void CLogicAPIInterface::ForgetVisited()
{
    // Clearing costs the size of the table even when it is empty.
    if (!visited.empty())
        visited.clear();
}

bool CLogicAPIInterface::ActorOwns(IActor* actor, Core::CBase* target)
{
    // Emptying once per actor is enough: whatever an earlier component passed through without
    // meeting the target cannot lead a later component to it.
    ForgetVisited();
    for (IComponent* component : ComponentsOrNone(actor))
    {
        Core::CBase* wrapped = SceneObjectOf(component);
        // The direct comparison comes before Reaches, which answers false for an object that is
        // not instanced even when it is the target.
        if (wrapped != nullptr && (wrapped == target || Reaches(wrapped, target)))
            return true;
    }
    return false;
}

bool CLogicAPIInterface::Reaches(Core::CBase* object, Core::CBase* target)
{
    // Callers may pass null, for example a bone without a mesh instance. An object that is not
    // instanced is neither matched nor followed, so nothing behind it is found through it.
    if (object == nullptr || !object->IsInstanced())
        return false;
    if (object == target)
        return true;
    // The object's type code says which kind to try first, saving the casts
    // that would fail; most objects met are leaves (lights, cameras,
    // particle systems) that no kind matches. An object without a type code,
    // or whose code names another kind, goes through every kind in order.
    switch (object->GetObjectType())
    {
    case Core::BOT_NODE:
        if (INode* node = dynamic_cast<INode*>(object))
            return NodeReaches(node, target);
        break;
    case Core::BOT_ENTITY:
        if (IMeshInstance* meshInstance = dynamic_cast<IMeshInstance*>(object))
            return MeshInstanceReaches(meshInstance, target);
        break;
    case Core::BOT_CAMERA:
    case Core::BOT_PROJECTOR:
    case Core::BOT_LIGHT:
    case Core::BOT_BILLBOARDSET:
    case Core::BOT_BILLBOARDCHAIN:
    case Core::BOT_PARTICLESYSTEM:
    case Core::BOT_STATICSHAPE:
        // The target was compared above, so a leaf can only be marked, which is how the index
        // learns of it. A static shape met here is a leaf as well; its linked node is followed
        // only when the shape is reached through its body.
        Visit(object);
        return false;
    default:
        break;
    }
    if (INode* node = dynamic_cast<INode*>(object))
        return NodeReaches(node, target);
    if (IMeshInstance* meshInstance = dynamic_cast<IMeshInstance*>(object))
        return MeshInstanceReaches(meshInstance, target);
    if (IRibbonTrail* trail = dynamic_cast<IRibbonTrail*>(object))
        return RibbonTrailReaches(trail, target);
    if (IDynamicShape* body = dynamic_cast<IDynamicShape*>(object))
        return DynamicShapeReaches(body, target);
    if (IJoint* joint = dynamic_cast<IJoint*>(object))
        return JointReaches(joint, target);
    // An object of no known kind is treated as a leaf: marked for the index, with no links
    // followed.
    Visit(object);
    return false;
}

INode* CLogicAPIInterface::FindNode(const std::string& name)
{
    // No graphics module, an empty name and a failed look-up all give null, which NodeReaches
    // accepts and answers with false.
    IGraphicsInterface* graphics = TheLogicManager().GetGraphicsInterface();
    if (graphics == nullptr || name.empty())
        return nullptr;
    try
    {
        return graphics->NodeGet(name);
    }
    catch (...)
    {
        return nullptr;
    }
}

bool CLogicAPIInterface::NodeReaches(INode* node, Core::CBase* target)
{
    // Testing the visited set before the target cannot hide a match: each walk compares an object
    // with the target before marking it, so during a search the target itself is never marked.
    if (node == nullptr || visited.count(node) != 0)
        return false;
    if (node == target)
        return true;
    // Marked before any link is followed. A node leads to its body and the body leads back to its
    // node by name; without the mark the two would call each other without end.
    Visit(node);

    IDynamicShape* body = nullptr;
    try
    {
        if (node->HasDynamicShapeAttached())
            body = node->GetAttachedDynamicShape();
    }
    catch (...)
    {
        body = nullptr;
    }
    if (body != nullptr && DynamicShapeReaches(body, target))
        return true;

    // Stays held through the recursion below, and each child node takes it again, so one thread
    // must be able to hold it more than once.
    CHeldGraphicsContext held(TheLogicManager().GetGraphicsInterface());
    unsigned short children = 0;
    try
    {
        children = node->GetNodesCount();
    }
    catch (...)
    {
        children = 0;
    }
    // A child that cannot be fetched is skipped and its siblings are still searched; a null child
    // is turned away by NodeReaches.
    for (unsigned short index = 0; index < children; ++index)
    {
        INode* child = nullptr;
        try
        {
            child = node->GetChildNode(index);
        }
        catch (...)
        {
            continue;
        }
        if (NodeReaches(child, target))
            return true;
    }
    std::vector<Core::CBase*> attached;
    try
    {
        attached = node->GetAllAttachedObjects();
    }
    catch (...)
    {
        attached.clear();
    }
    // Attached objects can be of different kinds, so they go through Reaches, which picks the walk
    // by kind; children are known to be nodes and skip that step.
    for (Core::CBase* object : attached)
        if (Reaches(object, target))
            return true;
    return false;
}

bool CLogicAPIInterface::MeshInstanceReaches(IMeshInstance* meshInstance, Core::CBase* target)
{
    if (meshInstance == nullptr || visited.count(meshInstance) != 0)
        return false;
    if (meshInstance == target)
        return true;
    Visit(meshInstance);

    // Every list is fetched before any is searched; a failure leaves the
    // lists not fetched yet empty.
    std::vector<IMeshInstance*> meshInstances;
    std::vector<IParticleSystem*> particleSystems;
    std::vector<IBillboardSet*> billboardSets;
    std::vector<ILight*> lights;
    std::vector<ICamera*> cameras;
    std::vector<IBillboardChain*> billboardChains;
    std::vector<IRibbonTrail*> ribbonTrails;
    // The order decides what a failure costs. If fetching the lights throws, the mesh instances,
    // particle systems and billboard sets are still searched, while lights, cameras, billboard
    // chains and ribbon trails stay empty.
    try
    {
        meshInstances = meshInstance->GetBoneAttachedMeshInstances(nullptr);
        particleSystems = meshInstance->GetBoneAttachedParticleSystems(nullptr);
        billboardSets = meshInstance->GetBoneAttachedBillboardSets(nullptr);
        lights = meshInstance->GetBoneAttachedLights(nullptr);
        cameras = meshInstance->GetBoneAttachedCameras(nullptr);
        billboardChains = meshInstance->GetBoneAttachedBillboardChains(nullptr);
        ribbonTrails = meshInstance->GetBoneAttachedRibbonTrails(nullptr);
    }
    catch (...)
    {
    }
    // Generic because the lists hold different pointer types; each element converts to the common
    // base before it is searched.
    auto anyReaches = [this, target](const auto& objects) {
        for (Core::CBase* object : objects)
            if (Reaches(object, target))
                return true;
        return false;
    };
    return anyReaches(meshInstances) || anyReaches(particleSystems) || anyReaches(billboardSets) ||
           anyReaches(lights) || anyReaches(cameras) || anyReaches(billboardChains) || anyReaches(ribbonTrails);
}

bool CLogicAPIInterface::RibbonTrailReaches(IRibbonTrail* trail, Core::CBase* target)
{
    if (trail == nullptr || visited.count(trail) != 0)
        return false;
    if (trail == target)
        return true;
    Visit(trail);

    CHeldGraphicsContext held(TheLogicManager().GetGraphicsInterface());
    std::vector<INode*> nodes;
    try
    {
        nodes = trail->GetAttachedNodes();
    }
    catch (...)
    {
        nodes.clear();
    }
    // Goes through Reaches and not NodeReaches, so a node that is not instanced is left out.
    for (INode* node : nodes)
        if (Reaches(node, target))
            return true;

    std::vector<IBone*> bones;
    try
    {
        bones = trail->GetAttachedBones();
    }
    catch (...)
    {
        bones.clear();
    }
    for (IBone* bone : bones)
    {
        // Declared inside the loop so that a failure cannot leave the previous bone's objects in
        // place. If only GetParentNode throws, the mesh instance is already set and is searched by
        // itself.
        IMeshInstance* meshInstance = nullptr;
        INode* parentNode = nullptr;
        try
        {
            ISkeletonInstance* skeleton = bone != nullptr ? bone->GetParent() : nullptr;
            meshInstance = skeleton != nullptr ? skeleton->GetParentEntity() : nullptr;
            parentNode = meshInstance != nullptr ? meshInstance->GetParentNode() : nullptr;
        }
        catch (...)
        {
        }
        // The parent node is preferred, since its walk also covers its children, its body and its
        // attached objects. The mesh instance is tried directly only when no parent node is known,
        // and with neither Reaches gets null and answers false.
        if (parentNode != nullptr ? Reaches(parentNode, target) : Reaches(meshInstance, target))
            return true;
    }
    return false;
}

bool CLogicAPIInterface::DynamicShapeReaches(IDynamicShape* body, Core::CBase* target)
{
    if (body == nullptr || visited.count(body) != 0)
        return false;
    if (body == target)
        return true;
    Visit(body);

    // A body refers to its node by name, through a text property. A body without that property
    // yields "", then no node, and the search goes on to its shapes.
    if (NodeReaches(FindNode(TextProperty(*body, "Node")), target))
        return true;

    unsigned int shapes = 0;
    try
    {
        shapes = body->GetStaticShapeCount();
    }
    catch (...)
    {
        shapes = 0;
    }
    for (unsigned int index = 0; index < shapes; ++index)
    {
        IStaticShape* shape = nullptr;
        try
        {
            shape = body->GetStaticShape(index);
        }
        catch (...)
        {
            continue;
        }
        if (shape == nullptr)
            continue;
        // Shapes are compared here because they are not passed to Reaches, which would treat them
        // as leaves and ignore their linked node.
        if (shape == target)
            return true;
        // Marked so that the picking index learns the shapes a body reaches.
        Visit(shape);
        if (NodeReaches(FindNode(TextProperty(*shape, "Node_link")), target))
            return true;
    }

    unsigned int joints = 0;
    try
    {
        joints = body->GetJointCount();
    }
    catch (...)
    {
        joints = 0;
    }
    for (unsigned int index = 0; index < joints; ++index)
    {
        IJoint* joint = nullptr;
        try
        {
            joint = body->GetJoint(index);
        }
        catch (...)
        {
            continue;
        }
        // Joints carry the search to other bodies. If an actor's component stands for body A and a
        // joint links A to body B, picking B can give that actor, even though none of its
        // components stands for B.
        if (JointReaches(joint, target))
            return true;
    }
    return false;
}

bool CLogicAPIInterface::JointReaches(IJoint* joint, Core::CBase* target)
{
    if (joint == nullptr || visited.count(joint) != 0)
        return false;
    if (joint == target)
        return true;
    // Marks the joint before its bodies are followed, because each body lists its joints and would
    // lead straight back here.
    Visit(joint);

    IDynamicShape* first = nullptr;
    IDynamicShape* second = nullptr;
    try
    {
        first = joint->GetFirstBody();
    }
    catch (...)
    {
        first = nullptr;
    }
    // When the walk came from this body it is already marked and answers false at once, so the
    // search moves on to the second body. The second body is fetched only if the first does not
    // lead to the target, and a failure on one does not stop the other.
    if (DynamicShapeReaches(first, target))
        return true;
    try
    {
        second = joint->GetSecondBody();
    }
    catch (...)
    {
        second = nullptr;
    }
    return DynamicShapeReaches(second, target);
}

}
