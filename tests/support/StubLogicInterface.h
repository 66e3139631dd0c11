#ifndef TESTSUPPORT_STUBLOGICINTERFACE_H
#define TESTSUPPORT_STUBLOGICINTERFACE_H

// A logic module's API object whose every operation answers code 4 "Not
// yet implemented", so a test double overrides only what its test uses and
// a test that reaches another operation fails loudly.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/Logic.h>

#include <list>
#include <string>
#include <vector>

class CStubLogicInterface : public TorvaneApi::ILogicInterface
{
public:
    void EnterContext() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::EnterContext", __LINE__); }
    void LeaveContext() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::LeaveContext", __LINE__); }
    Core::Os::CCriticalSection* GetContext() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::GetContext", __LINE__); }
    void Log(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::Log", __LINE__); }
    TorvaneApi::IGraph* GraphAdd(const std::string&, const std::string&, TorvaneApi::IScriptingObject*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::GraphAdd", __LINE__); }
    TorvaneApi::IGraph* GraphGet(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::GraphGet", __LINE__); }
    void GraphRemove(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::GraphRemove", __LINE__); }
    void GraphRemove(TorvaneApi::IGraph*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::GraphRemove", __LINE__); }
    void GraphRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::GraphRemoveAll", __LINE__); }
    std::list<TorvaneApi::IGraph*> GraphGetAll() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::GraphGetAll", __LINE__); }
    TorvaneApi::IGraphNode* GraphNodeAdd(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::GraphNodeAdd", __LINE__); }
    TorvaneApi::IGraphNode* GraphNodeGet(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::GraphNodeGet", __LINE__); }
    void GraphNodeRemove(TorvaneApi::IGraphNode*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::GraphNodeRemove", __LINE__); }
    void GraphNodeRemove(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::GraphNodeRemove", __LINE__); }
    void GraphNodeRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::GraphNodeRemoveAll", __LINE__); }
    std::list<TorvaneApi::IGraphNode*> GraphNodeGetAll() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::GraphNodeGetAll", __LINE__); }
    TorvaneApi::IActor* ActorAdd(const std::string&, const std::string&, TorvaneApi::IScriptingObject*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ActorAdd", __LINE__); }
    TorvaneApi::IActor* ActorCreate(const std::string&, const std::string&, TorvaneApi::IScriptingObject*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ActorCreate", __LINE__); }
    TorvaneApi::IActor* ActorGet(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ActorGet", __LINE__); }
    void ActorRemove(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ActorRemove", __LINE__); }
    void ActorRemove(TorvaneApi::IActor*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ActorRemove", __LINE__); }
    void ActorRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ActorRemoveAll", __LINE__); }
    std::list<TorvaneApi::IActor*> ActorGetAll() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ActorGetAll", __LINE__); }
    TorvaneApi::IActor* PickActor(Core::CBase*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::PickActor", __LINE__); }
    TorvaneApi::IBehavior* BehaviorAdd(const std::string&, const std::string&, TorvaneApi::IScriptingObject*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::BehaviorAdd", __LINE__); }
    TorvaneApi::IBehavior* BehaviorCreate(const std::string&, const std::string&, TorvaneApi::IScriptingObject*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::BehaviorCreate", __LINE__); }
    TorvaneApi::IBehavior* BehaviorGet(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::BehaviorGet", __LINE__); }
    void BehaviorRemove(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::BehaviorRemove", __LINE__); }
    void BehaviorRemove(TorvaneApi::IBehavior*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::BehaviorRemove", __LINE__); }
    void BehaviorRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::BehaviorRemoveAll", __LINE__); }
    std::list<TorvaneApi::IBehavior*> BehaviorGetAll() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::BehaviorGetAll", __LINE__); }
    TorvaneApi::IComponent* ComponentAdd(const std::string&, const std::string&, TorvaneApi::IScriptingObject*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ComponentAdd", __LINE__); }
    TorvaneApi::IComponent* ComponentCreate(const std::string&, const std::string&, TorvaneApi::IScriptingObject*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ComponentCreate", __LINE__); }
    TorvaneApi::IComponent* ComponentGet(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ComponentGet", __LINE__); }
    void ComponentRemove(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ComponentRemove", __LINE__); }
    void ComponentRemove(TorvaneApi::IComponent*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ComponentRemove", __LINE__); }
    void ComponentRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ComponentRemoveAll", __LINE__); }
    std::list<TorvaneApi::IComponent*> ComponentGetAll() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ComponentGetAll", __LINE__); }
    void ActorFactoryRegister(TorvaneApi::IActorFactory*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ActorFactoryRegister", __LINE__); }
    void BehaviorFactoryRegister(TorvaneApi::IBehaviorFactory*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::BehaviorFactoryRegister", __LINE__); }
    void ComponentFactoryRegister(TorvaneApi::IComponentFactory*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ComponentFactoryRegister", __LINE__); }
    void GraphFactoryRegister(TorvaneApi::IGraphFactory*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::GraphFactoryRegister", __LINE__); }
    void ActorFactoryUnregister(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ActorFactoryUnregister", __LINE__); }
    void BehaviorFactoryUnregister(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::BehaviorFactoryUnregister", __LINE__); }
    void ComponentFactoryUnregister(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ComponentFactoryUnregister", __LINE__); }
    void GraphFactoryUnregister(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::GraphFactoryUnregister", __LINE__); }
    TorvaneApi::IComponentFactory* ComponentFactoryGet(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ComponentFactoryGet", __LINE__); }
    TorvaneApi::IBehaviorFactory* BehaviorFactoryGet(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::BehaviorFactoryGet", __LINE__); }
    TorvaneApi::IActorFactory* ActorFactoryGet(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ActorFactoryGet", __LINE__); }
    TorvaneApi::IGraphFactory* GraphFactoryGet(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::GraphFactoryGet", __LINE__); }
    void ActorFactoryRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ActorFactoryRemoveAll", __LINE__); }
    void BehaviorFactoryRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::BehaviorFactoryRemoveAll", __LINE__); }
    void ComponentFactoryRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ComponentFactoryRemoveAll", __LINE__); }
    void GraphFactoryRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::GraphFactoryRemoveAll", __LINE__); }
    std::list<TorvaneApi::IActorFactory*> ActorFactoryGetAll() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ActorFactoryGetAll", __LINE__); }
    std::list<TorvaneApi::IBehaviorFactory*> BehaviorFactoryGetAll() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::BehaviorFactoryGetAll", __LINE__); }
    std::list<TorvaneApi::IComponentFactory*> ComponentFactoryGetAll() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ComponentFactoryGetAll", __LINE__); }
    std::list<TorvaneApi::IGraphFactory*> GraphFactoryGetAll() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::GraphFactoryGetAll", __LINE__); }
    std::list<std::string> ComponentGetRegisteredTypes() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ComponentGetRegisteredTypes", __LINE__); }
    std::list<std::string> BehaviorGetRegisteredTypes() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::BehaviorGetRegisteredTypes", __LINE__); }
    std::list<std::string> ActorGetRegisteredTypes() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ActorGetRegisteredTypes", __LINE__); }
    std::list<std::string> GraphGetRegisteredTypes() override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::GraphGetRegisteredTypes", __LINE__); }
    void DispatchKeyboardInput(TorvaneApi::IControlExecutionInfo*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::DispatchKeyboardInput", __LINE__); }
    void DispatchMouseInput(TorvaneApi::IControlExecutionInfo*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::DispatchMouseInput", __LINE__); }
    void DispatchJoystickInput(TorvaneApi::IControlExecutionInfo*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::DispatchJoystickInput", __LINE__); }
    void ComponentRegisterForKeyboardInput(TorvaneApi::IComponent*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ComponentRegisterForKeyboardInput", __LINE__); }
    void ComponentRegisterForMouseInput(TorvaneApi::IComponent*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ComponentRegisterForMouseInput", __LINE__); }
    void ComponentRegisterForJoystickInput(TorvaneApi::IComponent*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ComponentRegisterForJoystickInput", __LINE__); }
    void ComponentUnregisterForKeyboardInput(TorvaneApi::IComponent*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ComponentUnregisterForKeyboardInput", __LINE__); }
    void ComponentUnregisterForMouseInput(TorvaneApi::IComponent*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ComponentUnregisterForMouseInput", __LINE__); }
    void ComponentUnregisterForJoystickInput(TorvaneApi::IComponent*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ComponentUnregisterForJoystickInput", __LINE__); }
    void DispatchGeneralCollision(TorvaneApi::IContact*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::DispatchGeneralCollision", __LINE__); }
    void GeometryComponentRegisterForGeneralCollider(TorvaneApi::IComponentStaticShape*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::GeometryComponentRegisterForGeneralCollider", __LINE__); }
    int GeometryComponentUnregisterFromGeneralCollider(TorvaneApi::IComponentStaticShape*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::GeometryComponentUnregisterFromGeneralCollider", __LINE__); }
    void ActorRegisterForGeneralCollider(TorvaneApi::IActor*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ActorRegisterForGeneralCollider", __LINE__); }
    void ActorUnregisterFromGeneralCollider(TorvaneApi::IActor*) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ActorUnregisterFromGeneralCollider", __LINE__); }
    void ActorSetAutomaticUpdate(TorvaneApi::IActor*, bool) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ActorSetAutomaticUpdate", __LINE__); }
    void BehaviorSetAutomaticUpdate(TorvaneApi::IBehavior*, bool) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::BehaviorSetAutomaticUpdate", __LINE__); }
    std::string ActorGetUniqueName(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ActorGetUniqueName", __LINE__); }
    std::string BehaviorGetUniqueName(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::BehaviorGetUniqueName", __LINE__); }
    std::string ComponentGetUniqueName(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ILogicInterface::ComponentGetUniqueName", __LINE__); }
};

#endif
