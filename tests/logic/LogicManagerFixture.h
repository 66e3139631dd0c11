#ifndef TESTS_LOGIC_LOGICMANAGERFIXTURE_H
#define TESTS_LOGIC_LOGICMANAGERFIXTURE_H

// What the logic manager's tests share: test objects that trace what is done
// to them, factories of each kind that count their creations and deletions,
// and a fixture that registers one factory of each kind.
//
// The manager is a process-wide singleton: every test starts from an empty
// manager and leaves it empty (the fixture's TearDown removes everything).

#include "tests/support/LogicFakes.h"

#include "logic/Actor.h"
#include "logic/Behavior.h"
#include "logic/BehaviorFactory.h"
#include "logic/Component.h"
#include "logic/LogicManager.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <Core/Persistent.h>

#include <gtest/gtest.h>
#include "tests/support/ThrownException.h"

#include <algorithm>
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

using namespace Axilane;

using TorvaneApi::IActor;
using TorvaneApi::IBehavior;
using TorvaneApi::IComponent;
using TorvaneApi::IGraph;

namespace
{

const char* const kSource = ".\\LogicManager.cpp";
const char* const kNameTaken = "There is already a component/behavior/actor with the same name registered to the system";

/// What the test objects saw, in order ("save Hero", "load Hero", ...).
std::vector<std::string> trace;
/// How many test factories have been deleted.
int deletedFactories = 0;
/// Called by every test object's Update with the object, after the object
/// updated its own parts.
std::function<void(IComponent*)> onUpdate;

struct CCountsDeletion
{
    virtual ~CCountsDeletion() { ++deletedFactories; }
};

/// Records its persistence calls and, when asked, how many actors were
/// registered at the moment it was taken out of its instance.
template <class Base>
class CTraced : public Base
{
public:
    using Base::Base;
    void SavePersistentState() override { trace.push_back("save " + this->GetName()); }
    void LoadPersistentState() override { trace.push_back("load " + this->GetName()); }
    void SetInstanced(bool instanced) override
    {
        trace.push_back("instanced " + this->GetName() + " " +
                        std::to_string(CLogicManager::GetInstance()->ActorGetAll().size()));
        Base::SetInstanced(instanced);
    }
    void Update(int elapsedMilliseconds) override
    {
        trace.push_back("update " + this->GetName());
        Base::Update(elapsedMilliseconds);
        if (onUpdate)
            onUpdate(this);   // last: it may remove this very object
    }
};

typedef CTraced<CActor> CTestActor;
typedef CTraced<CComponent> CTestComponent;

class CTestBehavior : public CTraced<CBehavior>
{
public:
    using CTraced<CBehavior>::CTraced;
    void Uninitialize() override
    {
        trace.push_back("uninitialize " + GetName());
        CBehavior::Uninitialize();
    }
};

/// Makes CTestActors; Destroy takes the actor's components out, then deletes it.
class CTestActorFactory : public LogicFakes::SimpleActorFactory<CTestActor>, CCountsDeletion
{
public:
    explicit CTestActorFactory(const std::string& type) : SimpleActorFactory(type) {}

    void Destroy(IComponent* object) override
    {
        if (object == nullptr)
            return;
        trace.push_back("destroy " + object->GetName());
        SimpleActorFactory::Destroy(object);
    }

    bool makeNothing = false;
    int created = 0;

protected:
    TorvaneApi::IActor* MakeActor(TorvaneApi::IScriptingObject* object, const std::string& name) override
    {
        if (makeNothing)
            return nullptr;
        ++created;
        return SimpleActorFactory::MakeActor(object, name);
    }
};

/// The default behavior factory making CTestBehaviors; may make nothing.
class CTestBehaviorFactory : public CBehaviorFactory, CCountsDeletion
{
public:
    IComponent* Create(TorvaneApi::IScriptingObject* object, const std::string& name) override
    {
        return Make(object, name);
    }
    IComponent* CreateInstance(TorvaneApi::IScriptingObject* object, const std::string& name) override
    {
        return Make(object, name);
    }
    void Destroy(IComponent* object) override
    {
        if (object != nullptr)
            trace.push_back("destroy " + object->GetName());
        CBehaviorFactory::Destroy(object);
    }

    bool makeNothing = false;
    int created = 0;

private:
    IComponent* Make(TorvaneApi::IScriptingObject* object, const std::string& name)
    {
        if (makeNothing)
            return nullptr;
        ++created;
        return new CTestBehavior(name, object, typeName, this);
    }
};

/// The default component factory of a given type making CTestComponents;
/// like every built-in component factory it makes no instances.
class CTestComponentFactory : public CComponentFactory, CCountsDeletion
{
public:
    explicit CTestComponentFactory(const std::string& type) { typeName = type; }

    IComponent* Create(TorvaneApi::IScriptingObject* object, const std::string& name) override
    {
        ++created;
        return new CTestComponent(name, object, typeName, this);
    }
    void Destroy(IComponent* object) override
    {
        if (object != nullptr)
            trace.push_back("destroy " + object->GetName());
        CComponentFactory::Destroy(object);
    }

    int created = 0;
};

class CTestGraph : public IGraph
{
public:
    CTestGraph(const std::string& name, const std::string& type, TorvaneApi::IGraphFactory* maker)
    {
        SetName(name);
        typeName = type;
        factory = maker;
    }
    void ReleaseApiObject() override { trace.push_back("release " + GetName()); }
};

class CTestGraphFactory : public TorvaneApi::IGraphFactory, CCountsDeletion
{
public:
    explicit CTestGraphFactory(const std::string& type) { typeName = type; }

    IGraph* Create(TorvaneApi::IScriptingObject*, const std::string& name) override
    {
        if (makeNothing)
            return nullptr;
        ++created;
        return new CTestGraph(name, typeName, this);
    }
    void Destroy(IGraph* graph) override
    {
        if (graph != nullptr)
            trace.push_back("destroy " + graph->GetName());
        delete graph;
    }

    bool makeNothing = false;
    int created = 0;
};

/// Runs `call` and checks the exception it must throw, raised in the manager's source.
inline void ExpectFailure(const std::function<void()>& call, int code, const std::string& text,
                   const std::string& function)
{
    TestSupport::ExpectCoreException(call, code, text, function, kSource);
}

template <class T>
std::vector<std::string> NamesOf(const std::list<T*>& objects)
{
    std::vector<std::string> names;
    for (T* object : objects)
        names.push_back(object->GetName());
    return names;
}

class LogicManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        trace.clear();
        onUpdate = nullptr;
        ASSERT_TRUE(manager->ActorGetAll().empty() && manager->BehaviorGetAll().empty() &&
                    manager->ComponentGetAll().empty() && manager->GraphGetAll().empty() &&
                    manager->ActorFactoryGetAll().empty())
            << "an earlier test left objects in the manager";
        manager->ActorFactoryRegister(actorFactory);
        manager->BehaviorFactoryRegister(behaviorFactory);
        manager->ComponentFactoryRegister(componentFactory);
        manager->GraphFactoryRegister(graphFactory);
    }

    void TearDown() override
    {
        // Everything goes: the objects and lists, the set-aside states, the factories.
        manager->ResetScene();
        manager->RestorePersistentObjects(nullptr);
        manager->ResetProject();
        manager->GraphFactoryRemoveAll();
    }

    /// The number of objects the factories have made so far.
    int Made() const
    {
        return actorFactory->created + behaviorFactory->created + componentFactory->created + graphFactory->created;
    }

    CLogicManager* manager = CLogicManager::GetInstance();
    CTestActorFactory* actorFactory = new CTestActorFactory("TestActor");
    CTestBehaviorFactory* behaviorFactory = new CTestBehaviorFactory();
    CTestComponentFactory* componentFactory = new CTestComponentFactory("TestComponent");
    CTestGraphFactory* graphFactory = new CTestGraphFactory("TestGraph");
    LogicFakes::FakeScriptingObject script{"script"};
};

/// An actor "Hero" holding the component "Gun" and the behavior "Brain",
/// which is attached to both.
struct CHeroScene
{
    explicit CHeroScene(CLogicManager& manager)
        : hero(manager.ActorAdd("Hero", "TestActor", nullptr)),
          gun(manager.ComponentAdd("Gun", "TestComponent", nullptr)),
          brain(manager.BehaviorAdd("Brain", "Default", nullptr))
    {
        hero->ComponentAdd(gun);
        hero->ComponentAdd(brain);
        gun->AttachBehavior(brain);
        hero->AttachBehavior(brain);
    }

    IActor* hero;
    IComponent* gun;
    IBehavior* brain;
};

}

#endif
