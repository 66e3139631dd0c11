#ifndef AXILANE_LOGICAPIINTERFACE_H
#define AXILANE_LOGICAPIINTERFACE_H

// The logic module's API object. Nearly everything forwards to the logic
// manager; its own work is the locking, free names, picking the actor that
// owns a scene object, and the input and collision dispatch
// (LogicDispatch.cpp).

#include <Core/Interface.h>
#include <TorvaneApi/Logic.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace Core
{
namespace Os
{
class CCriticalSection;
}
}

namespace TorvaneApi
{
class IDynamicShape;
class IJoint;
class IMeshInstance;
class INode;
class IRibbonTrail;

class CLogicAPIInterface : public Core::CInterface, public ILogicInterface
{
public:
    /// The module's critical section is accepted for the module's sake and
    /// not used: the API locks the logic manager's own section.
    explicit CLogicAPIInterface(Core::Os::CCriticalSection* moduleContext = nullptr);
    ~CLogicAPIInterface() override;

    void EnterContext() override;
    void LeaveContext() override;
    Core::Os::CCriticalSection* GetContext() override;
    void Log(const std::string& text) override;

    IGraph* GraphAdd(const std::string& name, const std::string& typeName, IScriptingObject* scriptingObject) override;
    IGraph* GraphGet(const std::string& name) override;
    void GraphRemove(const std::string& name) override;
    void GraphRemove(IGraph* graph) override;
    void GraphRemoveAll() override;
    std::list<IGraph*> GraphGetAll() override;
    IGraphNode* GraphNodeAdd(const std::string& name) override;
    IGraphNode* GraphNodeGet(const std::string& name) override;
    void GraphNodeRemove(IGraphNode* node) override;
    void GraphNodeRemove(const std::string& name) override;
    void GraphNodeRemoveAll() override;
    std::list<IGraphNode*> GraphNodeGetAll() override;

    IActor* ActorAdd(const std::string& name, const std::string& typeName, IScriptingObject* scriptingObject) override;
    IActor* ActorCreate(const std::string& name, const std::string& typeName,
                        IScriptingObject* scriptingObject) override;
    IActor* ActorGet(const std::string& name) override;
    void ActorRemove(const std::string& name) override;
    void ActorRemove(IActor* actor) override;
    void ActorRemoveAll() override;
    std::list<IActor*> ActorGetAll() override;
    IActor* PickActor(Core::CBase* object) override;

    IBehavior* BehaviorAdd(const std::string& name, const std::string& typeName,
                           IScriptingObject* scriptingObject) override;
    IBehavior* BehaviorCreate(const std::string& name, const std::string& typeName,
                              IScriptingObject* scriptingObject) override;
    IBehavior* BehaviorGet(const std::string& name) override;
    void BehaviorRemove(const std::string& name) override;
    void BehaviorRemove(IBehavior* behavior) override;
    void BehaviorRemoveAll() override;
    std::list<IBehavior*> BehaviorGetAll() override;

    IComponent* ComponentAdd(const std::string& name, const std::string& typeName,
                             IScriptingObject* scriptingObject) override;
    IComponent* ComponentCreate(const std::string& name, const std::string& typeName,
                                IScriptingObject* scriptingObject) override;
    IComponent* ComponentGet(const std::string& name) override;
    void ComponentRemove(const std::string& name) override;
    void ComponentRemove(IComponent* component) override;
    void ComponentRemoveAll() override;
    std::list<IComponent*> ComponentGetAll() override;

    void ActorFactoryRegister(IActorFactory* factory) override;
    void BehaviorFactoryRegister(IBehaviorFactory* factory) override;
    void ComponentFactoryRegister(IComponentFactory* factory) override;
    void GraphFactoryRegister(IGraphFactory* factory) override;
    void ActorFactoryUnregister(const std::string& typeName) override;
    void BehaviorFactoryUnregister(const std::string& typeName) override;
    void ComponentFactoryUnregister(const std::string& typeName) override;
    void GraphFactoryUnregister(const std::string& typeName) override;
    IComponentFactory* ComponentFactoryGet(const std::string& typeName) override;
    IBehaviorFactory* BehaviorFactoryGet(const std::string& typeName) override;
    IActorFactory* ActorFactoryGet(const std::string& typeName) override;
    IGraphFactory* GraphFactoryGet(const std::string& typeName) override;
    void ActorFactoryRemoveAll() override;
    void BehaviorFactoryRemoveAll() override;
    void ComponentFactoryRemoveAll() override;
    void GraphFactoryRemoveAll() override;
    std::list<IActorFactory*> ActorFactoryGetAll() override;
    std::list<IBehaviorFactory*> BehaviorFactoryGetAll() override;
    std::list<IComponentFactory*> ComponentFactoryGetAll() override;
    std::list<IGraphFactory*> GraphFactoryGetAll() override;
    std::list<std::string> ComponentGetRegisteredTypes() override;
    std::list<std::string> BehaviorGetRegisteredTypes() override;
    std::list<std::string> ActorGetRegisteredTypes() override;
    std::list<std::string> GraphGetRegisteredTypes() override;

    // Defined in LogicDispatch.cpp.
    void DispatchKeyboardInput(IControlExecutionInfo* state) override;
    void DispatchMouseInput(IControlExecutionInfo* state) override;
    void DispatchJoystickInput(IControlExecutionInfo* state) override;
    void ComponentRegisterForKeyboardInput(IComponent* component) override;
    void ComponentRegisterForMouseInput(IComponent* component) override;
    void ComponentRegisterForJoystickInput(IComponent* component) override;
    void ComponentUnregisterForKeyboardInput(IComponent* component) override;
    void ComponentUnregisterForMouseInput(IComponent* component) override;
    void ComponentUnregisterForJoystickInput(IComponent* component) override;
    void DispatchGeneralCollision(IContact* contact) override;
    void GeometryComponentRegisterForGeneralCollider(IComponentStaticShape* component) override;
    int GeometryComponentUnregisterFromGeneralCollider(IComponentStaticShape* component) override;
    void ActorRegisterForGeneralCollider(IActor* actor) override;
    void ActorUnregisterFromGeneralCollider(IActor* actor) override;

    void ActorSetAutomaticUpdate(IActor* actor, bool automatic) override;
    void BehaviorSetAutomaticUpdate(IBehavior* behavior, bool automatic) override;
    std::string ActorGetUniqueName(const std::string& name) override;
    std::string BehaviorGetUniqueName(const std::string& name) override;
    std::string ComponentGetUniqueName(const std::string& name) override;

    /// The candidate after `name` in the free-name search: the trailing
    /// decimal number (none counts as 0) plus one, without leading zeros.
    static std::string NextCandidateName(const std::string& name);

protected:
    // The API object declares no properties: a look-up without a collection
    // always fails, with this class's names in the failure.
    const char* PropertyOwnerClass() const override;
    const char* PropertySourceFile() const override;

private:
    /// Whether an actor, a behavior or a component bears the name.
    bool NameTaken(const std::string& name);
    /// The name itself when free, else the first free candidate after it.
    std::string FirstFreeName(const std::string& name);
    /// Whether `target` is reachable from `object` through scene and physics links.
    bool Reaches(Core::CBase* object, Core::CBase* target);
    bool NodeReaches(INode* node, Core::CBase* target);
    bool MeshInstanceReaches(IMeshInstance* meshInstance, Core::CBase* target);
    bool RibbonTrailReaches(IRibbonTrail* trail, Core::CBase* target);
    bool DynamicShapeReaches(IDynamicShape* body, Core::CBase* target);
    bool JointReaches(IJoint* joint, Core::CBase* target);
    /// Whether one of the actor's components stands for, or leads to, `target`.
    bool ActorOwns(IActor* actor, Core::CBase* target);
    /// Every registered actor in name order; none when the listing fails.
    std::list<IActor*> ActorsOrNone();
    /// The first actor in name order that owns `target`, by searching every actor.
    IActor* SearchOwner(Core::CBase* target);
    /// Searches every actor once, in name order, and notes for each object
    /// reached the first actor and component that reach it.
    void IndexOwners();
    /// The owner the index notes for `target` when that note still holds:
    /// the component is still the actor's, still stands for the same object
    /// and that object still leads to `target`. Null otherwise.
    IActor* IndexedOwner(Core::CBase* target);
    /// Empties the visited set (a no-op when it is empty already).
    void ForgetVisited();
    /// The scene node of that name, or null when there is none or no graphics.
    INode* FindNode(const std::string& name);
    /// Marks the object visited; false when it was already.
    bool Visit(Core::CBase* object) { return visited.insert(object).second; }

    /// The objects one actor's check has passed through, so that cycles in
    /// the scene (a joint back to its body) end.
    std::unordered_set<Core::CBase*> visited;

    /// How an object was reached when the index was made.
    struct COwnerNote
    {
        IActor* actor;
        std::string componentName;   ///< what the actor holds the component under
        IComponent* component;       ///< compared only: it may be gone since
        Core::CBase* wrapped;        ///< what the component stood for
    };
    /// Picking searches every actor's scene links, which takes time in
    /// proportion to the scene, and a game may pick on every frame (under
    /// the mouse): the answers of one full search are kept by picked object.
    /// The scene may change without the logic module knowing: a note is
    /// checked before it is used, and an actor added or removed, or a note
    /// found wrong, makes the index again.
    std::unordered_map<Core::CBase*, COwnerNote> owners;
    /// The manager's actors version the index was made for.
    uint64_t ownersVersion;
    /// False until the index is made, and once a pick found it out of date.
    bool ownersCurrent;
};

}

#endif
