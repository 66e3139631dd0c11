// Archetypes: their read-only property views, the load request that makes an
// actor from one, and their registration and removal by the actor factory
// and the logic manager.

#include "tests/support/LogicFakes.h"

#include "logic/ActorFactory.h"
#include "logic/Archetype.h"
#include "logic/LogicAPIInterface.h"
#include "logic/LogicManager.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/Event.h>
#include <Core/Notifiable.h>
#include <Core/ParentModule.h>
#include <Core/SerializableEvent.h>

#include <gtest/gtest.h>
#include "tests/support/ThrownException.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Axilane;

using TorvaneApi::IActor;
using TorvaneApi::IArchetype;

namespace
{

int deletedArchetypes = 0;

/// An archetype that counts its deletions.
class CountedArchetype : public CArchetype
{
public:
    using CArchetype::CArchetype;
    ~CountedArchetype() override { ++deletedArchetypes; }
};

/// The actor factory, counting what it is asked to destroy.
class CountingActorFactory : public CActorFactory
{
public:
    explicit CountingActorFactory(const std::string& type = "Default") { typeName = type; }
    void Destroy(TorvaneApi::IComponent* object) override
    {
        ++destroyed;
        CActorFactory::Destroy(object);
    }
    int destroyed = 0;
};

/// What one raise on the module notification handler carried.
struct Raised
{
    int id;
    unsigned int type;
    uintptr_t data;
    std::string archive;
};

/// The core library's side of the logic module: answers load and save
/// requests at once with `result`, after running `onRaise` (the database
/// module's work).
class ModuleHandler : public Core::INotifiable
{
public:
    int RaiseEvent(Core::IEvent* event) override
    {
        auto* request = dynamic_cast<Core::CSerializableEvent*>(event);
        if (request == nullptr)
            return -1;
        raised.push_back({request->GetID(), request->GetType(), reinterpret_cast<uintptr_t>(request->GetData()),
                          *static_cast<std::string*>(request->GetArchive())});
        if (onRaise)
            onRaise();
        return result;
    }
    int PostEvent(Core::IEvent* event) override
    {
        event->Destroy();
        return 1;
    }
    int RegisterParentModule(Core::IModule*) override { return 0; }

    std::vector<Raised> raised;
    std::function<void()> onRaise;
    int result = 0;
};

/// The logic API object, noting the actor look-ups.
class LookupLogic : public TorvaneApi::CLogicAPIInterface
{
public:
    IActor* ActorGet(const std::string& name) override
    {
        looked.push_back(name);
        return CLogicAPIInterface::ActorGet(name);
    }
    std::vector<std::string> looked;
};

class ArchetypeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        deletedArchetypes = 0;
        factory = new CountingActorFactory();
        manager->ActorFactoryRegister(factory);
        manager->SetModuleNotificationHandler(&handler);
        manager->SetLogicInterface(&logic);
    }

    void TearDown() override
    {
        manager->SetLogicInterface(nullptr);
        manager->SetModuleNotificationHandler(nullptr);
        manager->ResetProject();
    }

    /// Files an archetype of `owner` as CreateArchetype does.
    CountedArchetype* File(TorvaneApi::IActorFactory* owner, const std::string& name)
    {
        auto* archetype = new CountedArchetype(name, "Actor", owner);
        owner->GetArchetypes().AddInstance(name, archetype);
        Registered().AddInstance(name, archetype);
        return archetype;
    }

    CArchetypesManager::CArchetypes& Registered() { return manager->GetArchetypesManager().GetArchetypes(); }

    CLogicManager* manager = CLogicManager::GetInstance();
    CountingActorFactory* factory = nullptr;
    ModuleHandler handler;
    LookupLogic logic;
};

using TestSupport::ExpectCoreException;

// The four properties are read-only views of the fields, also against
// writes; a name the archetype lacks fails.
TEST_F(ArchetypeTest, PropertiesShowTheFieldsAndIgnoreWrites)
{
    IArchetype* archetype = factory->CreateArchetype("A", "B");
    ASSERT_NE(archetype, nullptr);
    EXPECT_EQ(archetype->GetFactory(), factory);
    EXPECT_EQ(factory->GetArchetypes().GetInstance("A"), archetype);
    EXPECT_EQ(Registered().GetInstance("A"), archetype);

    struct Row
    {
        const char* name;
        const char* description;
        const char* value;
    };
    const Row rows[] = {
        {"Name", "The name of the archetype", "A"},
        {"ActorName", "The name of the actor which will be created when we create this archetype", "B"},
        {"Type", "The type of the archetype", "Default"},
        {"Path", "The path of the archetype", ""},
    };
    ASSERT_EQ(archetype->GetNumProperties(), 4);
    for (int i = 0; i < 4; ++i)
    {
        const Row& row = rows[i];
        Core::CCoreProperty* property = archetype->GetProperty(i);
        EXPECT_EQ(property->GetName(), row.name);
        EXPECT_EQ(property->GetType(), Core::CPT_STRING) << row.name;
        EXPECT_TRUE(property->GetReadonly()) << row.name;
        EXPECT_TRUE(property->GetLinked()) << row.name;
        EXPECT_EQ(property->GetDescription(), row.description);
        archetype->SetPropertyValue(row.name, "changed");
        archetype->SetPropertyValue(i, "changed");
        EXPECT_EQ(archetype->GetPropertyValue(row.name), row.value);
        EXPECT_EQ(archetype->GetPropertyValue(i), row.value);
    }

    archetype->SetPath("Archetypes\\Default");
    EXPECT_EQ(archetype->GetPropertyValue("Path"), "Archetypes\\Default");

    ExpectCoreException([&] { archetype->SetPropertyValue("Colour", "Red"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                  "CArchetype::SetPropertyValue");
    ExpectCoreException([&] { archetype->GetPropertyValue("Colour"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                  "CArchetype::GetPropertyValue");
}

// The load request goes at once to the module's notification handler; the
// actor the database made is found under the requested name followed by the
// archetype's.
TEST_F(ArchetypeTest, CreateActorLoadsTheArchetypeAndFindsTheNewActor)
{
    struct Case
    {
        const char* path;
        const char* request;
    };
    const Case cases[] = {
        {"P", "P;Dedaro;Enemy1;archetype;PrefabTest;Dedaro"},
        {"", ";Dedaro;Enemy1;archetype;PrefabTest;Dedaro"},
    };
    IArchetype* archetype = factory->CreateArchetype("Dedaro", "Enemy");
    for (const Case& c : cases)
    {
        archetype->SetPath(c.path);
        handler.raised.clear();
        IActor* loaded = nullptr;
        handler.onRaise = [&] { loaded = manager->ActorAdd("Enemy1Dedaro", "Default", nullptr); };

        IActor* made = archetype->CreateActor("Enemy1");

        ASSERT_EQ(handler.raised.size(), 1u) << c.path;
        EXPECT_EQ(handler.raised[0].archive, c.request);
        EXPECT_EQ(handler.raised[0].id, -1);
        EXPECT_EQ(handler.raised[0].type, 0x40000000u);
        EXPECT_EQ(handler.raised[0].data, 0x202u);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(made, loaded);
        manager->ActorRemove(made);
    }
    EXPECT_EQ(logic.looked, (std::vector<std::string>{"Enemy1Dedaro", "Enemy1Dedaro"}));
}

// A failed load is reported and nothing is looked up; a load that made no
// actor of the expected name is reported by the look-up.
TEST_F(ArchetypeTest, CreateActorReportsAFailedLoadOrAMissingActor)
{
    IArchetype* archetype = factory->CreateArchetype("Dedaro", "Enemy");

    handler.result = 3;
    ExpectCoreException([&] { archetype->CreateActor("Enemy1"); },
                        Core::CCoreException::E_INVALID_OPERATION, "Serialization archetype failed",
                  "CArchetype::CreateActor");

    manager->SetModuleNotificationHandler(nullptr);
    ExpectCoreException([&] { archetype->CreateActor("Enemy1"); },
                        Core::CCoreException::E_INVALID_OPERATION, "Serialization archetype failed",
                  "CArchetype::CreateActor");
    EXPECT_TRUE(logic.looked.empty());

    manager->SetModuleNotificationHandler(&handler);
    handler.result = 0;
    ExpectCoreException([&] { archetype->CreateActor("Enemy1"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "There is no actor instance with the supplied name",
                  "CLogicManager::ActorGet");
    EXPECT_EQ(logic.looked, std::vector<std::string>{"Enemy1Dedaro"});
}

TEST_F(ArchetypeTest, SerializationRequestRaisesLoadOrSave)
{
    CArchetype archetype("A", "B", factory);
    std::string archive = "file";
    const struct
    {
        int load;
        unsigned int type;
    } cases[] = {{1, 0x40000000u}, {0, 0x30000000u}};
    for (const auto& c : cases)
    {
        handler.raised.clear();
        handler.result = 9;
        EXPECT_EQ(archetype.RequestSerialization(&archive, c.load, 0x41), 9);
        ASSERT_EQ(handler.raised.size(), 1u);
        EXPECT_EQ(handler.raised[0].type, c.type);
        EXPECT_EQ(handler.raised[0].data, 0x41u);
        EXPECT_EQ(handler.raised[0].archive, "file");
    }
}

// An archetype under a taken name would be held by neither registry.
TEST_F(ArchetypeTest, CreateArchetypeRefusesATakenName)
{
    CountingActorFactory* other = new CountingActorFactory("Other");
    manager->ActorFactoryRegister(other);
    IArchetype* first = factory->CreateArchetype("A", "B");

    ExpectCoreException([&] { factory->CreateArchetype("A", "C"); },
                        Core::CCoreException::E_ALREADY_EXISTS, "There is already an archetype with the same name",
                  "CActorFactory::CreateArchetype");
    ExpectCoreException([&] { other->CreateArchetype("A", "C"); },
                        Core::CCoreException::E_ALREADY_EXISTS, "There is already an archetype with the same name",
                  "CActorFactory::CreateArchetype");
    EXPECT_EQ(Registered().GetSize(), 1);
    EXPECT_EQ(Registered().GetInstance("A"), first);
    EXPECT_EQ(other->GetArchetypes().GetSize(), 0);
}

// Removal drops the archetype from its factory and the manager and deletes
// it; it is not handed to the factory's Destroy, which takes actors apart.
TEST_F(ArchetypeTest, RemoveDeletesTheArchetypeWithoutTheFactorysDestroy)
{
    CountedArchetype* a = File(factory, "A");
    File(factory, "B");

    manager->ArchetypeRemove(a);
    EXPECT_EQ(deletedArchetypes, 1);
    EXPECT_EQ(factory->GetArchetypes().GetInstance("A"), nullptr);
    EXPECT_EQ(Registered().GetInstance("A"), nullptr);
    EXPECT_EQ(factory->destroyed, 0);

    manager->ArchetypeRemove(nullptr);
    manager->ArchetypeRemoveAll();
    EXPECT_EQ(deletedArchetypes, 2);
    EXPECT_EQ(Registered().GetSize(), 0);
    EXPECT_EQ(factory->GetArchetypes().GetSize(), 0);
    EXPECT_EQ(factory->destroyed, 0);
}

// Without a registered factory of its type the archetype stays; once its
// factory is gone it no longer names one, and is removed.
TEST_F(ArchetypeTest, RemoveNeedsTheFactoryOfItsTypeWhileThatFactoryLives)
{
    CountingActorFactory* other = new CountingActorFactory("Other");
    CountedArchetype* archetype = File(other, "Lost");

    ExpectCoreException([&] { manager->ArchetypeRemove(archetype); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "There is no actor factory with the supplied type",
                  "CLogicManager::ArchetypeRemove");
    EXPECT_EQ(deletedArchetypes, 0);
    EXPECT_EQ(Registered().GetInstance("Lost"), archetype);
    EXPECT_EQ(other->GetArchetypes().GetInstance("Lost"), archetype);

    delete other;
    EXPECT_EQ(archetype->GetFactory(), nullptr);
    EXPECT_EQ(archetype->GetPropertyValue("Type"), "");
    manager->ArchetypeRemove(archetype);
    EXPECT_EQ(deletedArchetypes, 1);
    EXPECT_EQ(Registered().GetSize(), 0);
}

// A project reset removes the archetypes before it deletes the factories
// they name.
TEST_F(ArchetypeTest, ProjectResetRemovesTheArchetypes)
{
    File(factory, "A");
    factory->CreateArchetype("B", "Actor");

    manager->ResetProject();

    EXPECT_EQ(deletedArchetypes, 1);
    EXPECT_EQ(Registered().GetSize(), 0);
    EXPECT_EQ(manager->ActorFactoryGet("Default"), nullptr);
}

/// The database module's side of an archetype load, reached through the core
/// library's parent module: its load fails with `result`, or throws when
/// `result` is 0.
class FailingDatabase : public Core::CChildModule
{
public:
    explicit FailingDatabase(int theResult) : result(theResult) { SetModuleName("Vaultane"); }
    int Serialize(void*, bool load, void*, Core::ISerializableAdditionalData*) override
    {
        if (load && result == 0)
            throw std::runtime_error("archetype file unreadable");
        return load ? result : 0;
    }

private:
    int result;
};

// A load that fails in a module's hook reaches CreateActor's caller through
// the core library: a failing result as the failed-load exception, a
// hook's exception as itself; nothing is looked up.
TEST_F(ArchetypeTest, AFailedLoadInAModuleReachesCreateActorsCaller)
{
    IArchetype* archetype = factory->CreateArchetype("Dedaro", "Enemy");
    for (int result : {4, 0})
    {
        SCOPED_TRACE(result);
        Core::CParentModule root;
        root.AddChildModule(new FailingDatabase(result));
        root.CreateInternalHandlers();
        manager->SetModuleNotificationHandler(
            dynamic_cast<Core::CChildModule*>(root.GetChildModules()[0])->GetNotificationHandler());

        if (result != 0)
            ExpectCoreException([&] { archetype->CreateActor("Enemy1"); },
                                Core::CCoreException::E_INVALID_OPERATION, "Serialization archetype failed",
                                "CArchetype::CreateActor");
        else
            EXPECT_THROW(archetype->CreateActor("Enemy1"), std::runtime_error);

        manager->SetModuleNotificationHandler(&handler);
        root.EndModule();
    }
    EXPECT_TRUE(logic.looked.empty());
}

}
