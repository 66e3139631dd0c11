// The physics component kinds against a physics module double that needs
// no world: the look-ups go to the physics interface the logic manager
// holds at that moment, and without one the links stay and a Warning says so.

#include "tests/logic/components/SceneComponentFixture.h"

#include "tests/support/MemoryLog.h"
#include "tests/support/physics/StubPhysicsInterface.h"
#include "tests/support/physics/StubWorld.h"

#include "logic/components/PhysicsShapeComponents.h"
#include "logic/module/Axilane.h"

#include <Core/Log.h>

namespace
{

using SceneComponentTests::CSceneComponentTest;
using SceneComponentTests::ExpectFailure;

/// A physics module that finds the one world and the one material it has.
class OneWorldPhysics : public CStubPhysicsInterface
{
public:
    // Each double answers to exactly one world name and one material name; any other name throws.
    OneWorldPhysics(const std::string& worldName, const std::string& materialName)
    {
        world.SetName(worldName);
        material.SetName(materialName);
    }
    TorvaneApi::IWorld* WorldGet(const std::string& name) override
    {
        // The call is counted before the name is compared, so failed look-ups count too.
        ++lookups;
        if (name != world.GetName())
            throw Core::CCoreException(7, "Unable to get physic world", "OneWorldPhysics::WorldGet", ".\\Test", 0);
        return &world;
    }
    TorvaneApi::IPhysicsMaterial* MaterialGetFromStock(const std::string& name) override
    {
        ++lookups;
        if (name != material.GetName())
            throw Core::CCoreException(5, "Unable to get the material with the supplied name",
                                       "OneWorldPhysics::MaterialGetFromStock", ".\\Test", 0);
        return &material;
    }

    CStubWorld world;
    CStubPhysicsMaterial material;
    // World and material look-ups share the counter, so one comparison covers every component kind
    // in a test.
    int lookups = 0;
};

class PhysicsComponentsTest : public CSceneComponentTest
{
protected:
    void SetUp() override
    {
        CSceneComponentTest::SetUp();
        // The manager's physics interface is remembered before the double replaces it, because the
        // double dies with the fixture and must not stay installed.
        previous = manager->GetPhysicsInterface();
        manager->SetPhysicsInterface(&first);
    }
    void TearDown() override
    {
        // The base goes first, so the components are torn down while the double is still
        // installed. Only then is the earlier interface put back.
        CSceneComponentTest::TearDown();
        manager->SetPhysicsInterface(previous);
    }

    // Declared before the components go (TearDown): they read their scripting object then.
    LogicFakes::FakeScriptingInterpretor interpretor{"Lua"};
    // The scripting object takes the interpretor's address, so the interpretor is declared before
    // it and destroyed after it.
    LogicFakes::FakeScriptingObject brain{"Brain", &interpretor};
    // The two modules share no names, so a successful look-up also tells which module answered.
    OneWorldPhysics first{"Level", "Ice"};
    OneWorldPhysics second{"Moon", "Dust"};

private:
    TorvaneApi::IPhysicsInterface* previous = nullptr;
};

TEST_F(PhysicsComponentsTest, LookUpsGoToThePhysicsModuleOfTheMoment)
{
    auto& world = Make<TorvaneApi::IComponentWorld>("World");
    auto& material = Make<TorvaneApi::IComponentPhysicsMaterial>("PhysicsMaterial");
    auto& body = Make<TorvaneApi::IComponentDynamicShape>("DynamicShape");
    world.SetPropertyValue("Object", "Level");
    material.SetPropertyValue("Object", "Ice");
    body.SetPropertyValue("World", "Level");
    EXPECT_EQ(world.GetComponentObject(), &first.world);
    EXPECT_EQ(material.GetComponentObject(), &first.material);
    EXPECT_EQ(body.GetPropertyValue("World"), "Level");

    manager->SetPhysicsInterface(&second);
    world.SetPropertyValue("Object", "Moon");
    material.SetPropertyValue("Object", "Dust");
    EXPECT_EQ(world.GetComponentObject(), &second.world);
    EXPECT_EQ(material.GetComponentObject(), &second.material);
    // "Level" exists only in the first module. The second is asked and throws, and the body keeps
    // the world it took from the first.
    ExpectFailure([&] { body.SetPropertyValue("World", "Level"); },
                  Core::CCoreException::E_INVALID_OPERATION, "Unable to get physic world");
    EXPECT_EQ(body.GetPropertyValue("World"), "Level");

    // Empty texts ask nothing.
    const int asked = second.lookups;
    world.SetPropertyValue("Object", "");
    material.SetPropertyValue("Object", "");
    body.SetPropertyValue("World", "");
    // An unchanged counter shows that empty texts stop in the component and never reach the
    // module.
    EXPECT_EQ(second.lookups, asked);
    EXPECT_EQ(world.GetPropertyValue("Object"), "Moon");
}

TEST_F(PhysicsComponentsTest, WithoutPhysicsModuleLinksStayAndAWarningSaysSo)
{
    TestSupport::CMemoryLog log;
    Core::ILog* previousLog = Axilane::axilaneLog;
    // The log is a global pointer, so messages from any component made in this test end up in the
    // local log.
    Axilane::axilaneLog = &log;
    auto& world = Make<TorvaneApi::IComponentWorld>("World", "Map");
    auto& group = Make<TorvaneApi::IComponentCollisionGroup>("CollisionGroup", "Rocks");
    world.SetPropertyValue("Object", "Level");
    group.SetPropertyValue("World", "Level");
    manager->SetPhysicsInterface(nullptr);
    EXPECT_NO_THROW(world.SetPropertyValue("Object", "Moon"));
    EXPECT_NO_THROW(group.SetPropertyValue("World", "Moon"));
    manager->SetPhysicsInterface(&first);
    // The old log is put back before the checks. ASSERT_EQ leaves the function when it fails, and
    // the global would then point at a destroyed local object.
    Axilane::axilaneLog = previousLog;

    EXPECT_EQ(world.GetPropertyValue("Object"), "Level");
    EXPECT_EQ(group.GetPropertyValue("World"), "Level");
    // This has to be an ASSERT because the lines are indexed below. Each of the two ignored
    // assignments gives one line, in the order of the calls.
    ASSERT_EQ(log.Lines().size(), 2u) << log.Text();
    EXPECT_EQ(log.Lines()[0].second, Core::LMT_WARNING);
    EXPECT_NE(log.Lines()[0].first.find("'Map' keeps its \"Object\" link: no physics module is loaded"),
              std::string::npos)
        << log.Text();
    EXPECT_NE(log.Lines()[1].first.find("'Rocks' keeps its \"World\" link"), std::string::npos) << log.Text();
}

TEST_F(PhysicsComponentsTest, ObjectKindsPublishTheirObjectAndReportWhetherTheyHaveOne)
{
    // The third argument ties the component to the scripting object, whose interpretor records the
    // globals that are published.
    auto& world = Make<TorvaneApi::IComponentWorld>("World", "Map", &brain);
    // Publishing once before and once after linking gives both forms: "_object=nil" without a
    // world and "_object=Level" with one. The parent's name is published first each time.
    world.PublishScriptingVariables();
    world.SetPropertyValue("Object", "Level");
    world.PublishScriptingVariables();
    EXPECT_EQ(interpretor.globals,
              (std::vector<std::string>{"_parent=Map", "_object=nil", "_parent=Map", "_object=Level"}));

    std::list<TorvaneApi::CComponentMessage> messages;
    world.GetDiagnostics(messages);
    // A linked world still yields one message, so the type and not the count shows that nothing is
    // wrong.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().type, Core::LMT_INFO);
    EXPECT_EQ(world.GetWrappedObject(), &first.world);
}

}
