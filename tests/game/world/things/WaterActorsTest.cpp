// The water actors. The water's look against recording programs: which
// constant of which program each property sets, inside the render
// section, and what is kept when there is no material. The water's set-up
// and removal and the water surface's set-up on the real logic module and
// the graphics facade over a headless Ogre: names, flags and components,
// what a failed set-up leaves (nothing), what a removal takes down, and
// the surface's node outside the editor only.

#include "tests/game/support/ActorFactoriesFixture.h"
#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameGraphicsFakes.h"

#include "game/world/actors/factories/ActorFactoryWater.h"
#include "game/world/actors/factories/WaterSurfaceFactory.h"
#include "game/world/things/ActorWater.h"
#include "game/world/things/WaterSurface.h"

#include "tests/support/HeadlessFacade.h"
#include "tests/support/ThrownException.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSubEntity.h>

#include <Core/CoreException.h>
#include <TorvaneApi/ComponentsScene.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;
using GameGraphicsFakes::CCallLog;

// ---- the look, against recording programs ---------------------------------------------

/// Program parameters noting each constant set as "<program> <name> <values>".
class CNotedParameters : public GameGraphicsFakes::CStubGpuParameters
{
public:
    // The program's name begins each noted line, so a constant sent to the wrong program fails the
    // comparison even when its name and value are right.
    CNotedParameters(CCallLog& theLog, const char* theProgram) : log(theLog), program(theProgram) {}
    using CStubGpuParameters::SetNamedConstant;
    // std::to_string writes six decimals, so 0.2 is noted as "0.200000". The expected texts in the
    // tests are written that way.
    void SetNamedConstant(const std::string& name, float value) override { Note(name, std::to_string(value)); }
    // The array form holds count times multiple floats, joined here by single spaces. The two bump
    // speeds arrive this way, as "0.020000 0.005000".
    void SetNamedConstant(const std::string& name, const float* values, unsigned int count,
                          unsigned int multiple) override
    {
        std::string text;
        for (unsigned int i = 0; i < count * multiple; ++i)
            text += (i > 0 ? " " : "") + std::to_string(values[i]);
        Note(name, text);
    }
    void SetNamedConstant(const std::string& name, const TorvaneApi::CColourValue& colour) override
    {
        Note(name, std::to_string(colour.r) + " " + std::to_string(colour.g) + " " + std::to_string(colour.b) + " " +
                       std::to_string(colour.a));
    }

    std::set<std::string> lacking;   ///< the constants the program does not have

private:
    // The three overloads above end here, so a constant in `lacking` is refused whichever form it
    // is set with. The throw comes before the log entry, and a refused constant leaves no line.
    void Note(const std::string& name, const std::string& values)
    {
        if (lacking.count(name) != 0)
            throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "No constant " + name, "SetNamedConstant",
                                       ".\\GpuProgramParameters", __LINE__);
        log.Add(program + " " + name + " " + values);
    }

    CCallLog& log;
    std::string program;
};

// Holds both programs' parameters as members and hands out the same two objects on each call. A
// test can therefore reach pass.fragment directly and change what the water will meet.
class CWaterPass : public GameGraphicsFakes::CStubPass
{
public:
    explicit CWaterPass(CCallLog& log) : vertex(log, "vertex"), fragment(log, "fragment") {}
    TorvaneApi::IGPUProgramParameters* GetVertexProgramParameters() override { return &vertex; }
    TorvaneApi::IGPUProgramParameters* GetFragmentProgramParameters() override { return &fragment; }

    CNotedParameters vertex;
    CNotedParameters fragment;
};

class CWaterTechnique : public GameGraphicsFakes::CStubTechnique
{
public:
    // The log is passed down from the material to the technique, the pass and the parameters, so
    // both programs write into one list in the order of the calls.
    explicit CWaterTechnique(CCallLog& log) : pass(log) {}
    using CStubTechnique::GetPass;
    // An index other than 0 gives null. The using line above keeps the base's other GetPass
    // overloads visible, which this override would otherwise hide.
    TorvaneApi::IPass* GetPass(unsigned short index) override { return index == 0 ? &pass : nullptr; }

    CWaterPass pass;
};

class CWaterMaterial : public GameGraphicsFakes::CStubMaterial
{
public:
    explicit CWaterMaterial(CCallLog& log) : technique(log) {}
    using CStubMaterial::GetTechnique;
    TorvaneApi::ITechnique* GetTechnique(unsigned short index) override
    {
        // With hasTechnique off the material is found but has nothing in it, a different failure
        // from a material that cannot be found.
        return index == 0 && hasTechnique ? &technique : nullptr;
    }

    CWaterTechnique technique;
    bool hasTechnique = true;
};

/// A graphics interface holding the water material (unless `hasMaterial` is false).
class CWaterGraphics : public GameGraphicsFakes::CLoggedGraphics
{
public:
    // `log` belongs to the base class, which is built before the members, so the material may take
    // a reference to it here.
    CWaterGraphics() : material(log) {}
    TorvaneApi::IMaterial* MaterialGet(std::string name) override
    {
        // A wrong name is reported the same way as an absent material, so a water asking for
        // anything but kWaterMaterial gets no parameters to write to.
        if (!hasMaterial || name != kWaterMaterial)
            GameGraphicsFakes::ThrowMissing("Material " + name);
        return &material;
    }

    CWaterMaterial material;
    bool hasMaterial = true;
};

class ActorWaterLookTest : public ::testing::Test
{
protected:
    ActorWaterLookTest() { apis.graphics = &graphics; }

    // Declared before `apis`, and so destroyed after it: the handed-out pointer is gone before the
    // graphics it points to.
    CWaterGraphics graphics;
    GameFaceFakes::CHandedApis apis;
};

// One water goes through the rows in order and keeps its values between them, so the order of the
// rows matters. The X speed row is sent with the default Y of 0.005, and the Y row after it with
// the X of 0.02 just set.
TEST_F(ActorWaterLookTest, EachPropertySetsItsConstantInItsProgramInsideTheRenderSection)
{
    struct SCase
    {
        const char* property;
        const char* value;
        const char* sent;    ///< the program and the constant it gets
        const char* shown;   ///< the property's text read back
    };
    // A colour goes out as four floats with alpha 1. 65280 is 0x0000FF00, so green is 255 / 255 =
    // 1 and the others are 0; 16711680 is 0x00FF0000, which is pure blue. Reading the property
    // back gives the decimal number again.
    const SCase cases[] = {
        {"Wave_bump_scale", "0.2", "vertex BumpScale 0.200000", "0.200000"},
        // One constant of two: the other half is the other property's current value.
        {"Wave_bump_speed_X", "0.02", "vertex bumpSpeed 0.020000 0.005000", "0.020000"},
        {"Wave_bump_speed_Y", "0.03", "vertex bumpSpeed 0.020000 0.030000", "0.030000"},
        {"Wave_frequency", "0.07", "vertex waveFreq 0.070000", "0.070000"},
        {"Wave_amplitude", "0.4", "vertex waveAmp 0.400000", "0.400000"},
        {"Reflection_amount", "0.8", "fragment reflectionAmount 0.800000", "0.800000"},
        {"Reflection_blur", "0.1", "fragment reflectionBlur 0.100000", "0.100000"},
        {"Water_amount", "0.6", "fragment waterAmount 0.600000", "0.600000"},
        {"Fresnel_power", "3", "fragment fresnelPower 3.000000", "3.000000"},
        {"Fresnel_bias", "0.25", "fragment fresnelBias 0.250000", "0.250000"},
        {"HDR_multiplier", "1.5", "fragment hdrMultiplier 1.500000", "1.500000"},
        // Colours are 0x00BBGGRR: 255 is pure red.
        {"Deep_colour", "255", "fragment deepColor 1.000000 0.000000 0.000000 1.000000", "255"},
        {"Shallow_colour", "65280", "fragment shallowColor 0.000000 1.000000 0.000000 1.000000", "65280"},
        {"Reflection_colour", "16711680", "fragment reflectionColor 0.000000 0.000000 1.000000 1.000000",
         "16711680"},
        {"Transparency", "0.75", "fragment transparency 0.750000", "0.750000"},
        // Not a number reads as 0.
        {"Transparency", "clear", "fragment transparency 0.000000", "0.000000"},
        {"Deep_colour", "dark", "fragment deepColor 0.000000 0.000000 0.000000 1.000000", "0"},
    };
    CActorWater water("Lake", nullptr, "Water", nullptr);
    for (const SCase& one : cases)
    {
        SCOPED_TRACE(std::string(one.property) + " " + one.value);
        // Cleared for each row, so the comparison below also proves that setting one property
        // sends one constant and no others.
        graphics.log.calls.clear();
        water.SetPropertyValue(one.property, one.value);
        EXPECT_EQ(std::vector<std::string>{one.sent}, graphics.log.calls);
        EXPECT_EQ(one.shown, water.GetPropertyValue(one.property));
    }
    EXPECT_EQ(0, graphics.log.depth) << "every section entered was left";
}

TEST_F(ActorWaterLookTest, TheDefaultsStayInThePropertiesUntilOneIsSet)
{
    CActorWater water("Lake", nullptr, "Water", nullptr);
    EXPECT_TRUE(graphics.log.calls.empty()) << "the constructor sends nothing";
    // The colours follow the 0x00BBGGRR layout too: 8342528 is 0x007F4C00, that is red 0, green 76
    // and blue 127, and 16777087 is 0x00FFFF7F, red 127 with green and blue at 255.
    const std::pair<const char*, const char*> defaults[] = {
        {"Wave_bump_scale", "0.050000"},   {"Wave_bump_speed_X", "0.015000"}, {"Wave_bump_speed_Y", "0.005000"},
        {"Wave_frequency", "0.050000"},    {"Wave_amplitude", "0.100000"},    {"Reflection_amount", "1.000000"},
        {"Reflection_blur", "0.000000"},   {"Water_amount", "0.300000"},      {"Fresnel_power", "5.000000"},
        {"Fresnel_bias", "0.328000"},      {"HDR_multiplier", "0.471000"},    {"Deep_colour", "8342528"},
        {"Shallow_colour", "16776960"},    {"Reflection_colour", "16777087"}, {"Transparency", "0.500000"},
    };
    for (const auto& [property, shown] : defaults)
        EXPECT_EQ(shown, water.GetPropertyValue(property)) << property;
    // An unknown name throws on writing and on reading alike, and the exception names the method
    // that was called.
    TestSupport::ExpectCoreException([&] { water.SetPropertyValue("Wave_speed", "1"); }, Core::E_ITEM_NOT_FOUND,
                                     "Property not found", "CActorWater::SetPropertyValue");
    TestSupport::ExpectCoreException([&] { water.GetPropertyValue("Wave_speed"); }, Core::E_ITEM_NOT_FOUND,
                                     "Property not found", "CActorWater::GetPropertyValue");
}

TEST_F(ActorWaterLookTest, WithoutTheMaterialOrAConstantTheValueIsKeptAndTheSceneGoesOn)
{
    // The steps capture the fixture by reference and take away one link of the chain from the
    // module to the technique. They run when the loop calls them, not here.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"no material", [&] { graphics.hasMaterial = false; }},
        {"no technique", [&] { graphics.material.hasTechnique = false; }},
        {"no graphics module", [&] { apis.graphics = nullptr; }},
    };
    for (const auto& [what, take] : cases)
    {
        SCOPED_TRACE(what);
        // All three links are restored before one is taken, so a case does not inherit what the
        // case before it took away.
        graphics.hasMaterial = true;
        graphics.material.hasTechnique = true;
        apis.graphics = &graphics;
        take();
        // Made after the link is taken, since the question is what a water finds when it starts
        // out without its programs.
        CActorWater water("Lake", nullptr, "Water", nullptr);
        EXPECT_EQ(nullptr, water.GetVertexParameters());
        EXPECT_EQ(nullptr, water.GetFragmentParameters());
        graphics.log.calls.clear();
        // One number and one colour, so both kinds of setter are tried without parameters to write
        // to.
        water.SetPropertyValue("Fresnel_power", "2");
        water.SetPropertyValue("Deep_colour", "255");
        EXPECT_TRUE(graphics.log.calls.empty());
        EXPECT_EQ("2.000000", water.GetPropertyValue("Fresnel_power"));
        EXPECT_EQ("255", water.GetPropertyValue("Deep_colour"));
    }

    // A program without the constant: the value is kept all the same.
    apis.graphics = &graphics;
    // The last case left the material and the technique in place, and the graphics has just been
    // handed back. What fails now is the single constant, inside a program that is otherwise
    // there.
    graphics.material.technique.pass.fragment.lacking = {"hdrMultiplier"};
    CActorWater water("Lake", nullptr, "Water", nullptr);
    // The parameters throw here. The exception must stay inside the setter, or it would end the
    // test before the value is read back.
    water.SetPropertyValue("HDR_multiplier", "2");
    EXPECT_EQ("2.000000", water.GetPropertyValue("HDR_multiplier"));
    // The throw came between entering and leaving the render section, and the depth of 0 shows
    // that the section was left all the same.
    EXPECT_EQ(0, graphics.log.depth);
}

// ---- the set-ups and removals, on the real logic module and a headless Ogre -------------------

class WaterFactoriesTest : public ActorFactoriesFixture::LogicModuleTest
{
protected:
    void SetUp() override
    {
        LogicModuleTest::SetUp();
        LoadLogicProject();
        // The factory asks for its mesh and material by these names, and no resource files are
        // loaded in the headless set-up, so both are made by hand before an actor is created.
        headless.ogre.MakeCubeMesh(kWaterMesh, 1.0f, kWaterMaterial);
        headless.ogre.MakeMaterial(kWaterMaterial);
        // The manager and the game's API pointers are given the same facade, so objects made
        // through either end up in one Ogre scene.
        manager->SetGraphicsInterface(&headless.facade);
        apis.graphics = &headless.facade;
        apis.logic = logic;
        logic->ActorFactoryRegister(new CActorFactoryWater());
        logic->ActorFactoryRegister(new CWaterSurfaceFactory());
    }

    void TearDown() override
    {
        // Scene and project are reset while the manager still has its graphics interface, because
        // a test may end with a water standing whose node and mesh live there. The interface is
        // taken away after that, ahead of the base's own teardown.
        manager->ResetScene();
        manager->ResetProject();
        manager->SetGraphicsInterface(nullptr);
        LogicModuleTest::TearDown();
    }

    Ogre::SceneManager& Scene() { return *headless.ogre.Scene(); }

    /// The scene's and the logic module's objects named after the actor `name`, present ones only.
    std::vector<std::string> ObjectsOf(const std::string& name)
    {
        // The order found is fixed: nodes, then the mesh instance, then components. The tests
        // compare the list as a whole and rely on it.
        std::vector<std::string> found;
        // The water's node ends in "WaterNode" and the water surface's in "Actor", so one helper
        // serves both kinds.
        for (const char* node : {"WaterNode", "Actor"})
            if (Scene().hasSceneNode(name + node))
                found.push_back(name + node);
        if (Scene().hasEntity(name + "WaterMeshInstance"))
            found.push_back(name + "WaterMeshInstance");
        // The components are not filtered by name, so one left behind by any actor turns up in the
        // list and fails the comparison.
        for (TorvaneApi::IComponent* component : logic->ComponentGetAll())
            found.push_back(component->GetName());
        return found;
    }

    TestSupport::CHeadlessFacade headless;
    GameFaceFakes::CHandedApis apis;
    GameFaceFakes::CHandedPlace place;
};

TEST_F(WaterFactoriesTest, TheWaterSetUpHangsItsMeshOnItsNodeUnderTheSceneRootWithTheirComponents)
{
    // A failed creation and an actor of another type both end as null here, so the one check below
    // covers the two.
    auto* water = dynamic_cast<CActorWater*>(logic->ActorCreate("Lake", "Water", nullptr));
    ASSERT_NE(nullptr, water);
    EXPECT_TRUE(water->IsInstanced());
    EXPECT_FALSE(water->GetPersistent());
    EXPECT_TRUE(water->GetAutomaticUpdate());

    // The scene: the mesh of the water on its own node under the root.
    ASSERT_TRUE(Scene().hasSceneNode("LakeWaterNode"));
    // Ogre throws when asked for a node or an entity it does not have, which is why presence is
    // asserted before each is fetched.
    Ogre::SceneNode* node = Scene().getSceneNode("LakeWaterNode");
    EXPECT_EQ(Scene().getRootSceneNode(), node->getParentSceneNode());
    ASSERT_TRUE(Scene().hasEntity("LakeWaterMeshInstance"));
    Ogre::Entity* entity = Scene().getEntity("LakeWaterMeshInstance");
    EXPECT_EQ(node, entity->getParentSceneNode());
    EXPECT_EQ(kWaterMesh, entity->getMesh()->getName());
    EXPECT_EQ(kWaterMaterial, entity->getSubEntity(0)->getMaterialName());
    EXPECT_FALSE(entity->getCastShadows());

    TorvaneApi::INode* apiNode = headless.facade.NodeGet("LakeWaterNode");
    TorvaneApi::IMeshInstance* apiMesh = headless.facade.MeshInstanceGet("LakeWaterMeshInstance");
    EXPECT_TRUE(apiNode->IsInstanced());
    EXPECT_TRUE(apiMesh->IsInstanced());
    // The mask looks at the lowest bit alone, so other access flags may be set without failing
    // this.
    EXPECT_EQ(1u, apiMesh->GetAccessLevelFlags() & 1u);
    EXPECT_EQ("True", apiNode->GetPropertyValue("Component"));
    EXPECT_EQ("True", apiMesh->GetPropertyValue("Component"));

    // Their components, held by the water and the logic module, the node's the one it is placed by.
    auto* nodeComponent = dynamic_cast<TorvaneApi::IComponentNode*>(water->GetNodeComponent());
    auto* meshComponent = dynamic_cast<TorvaneApi::IComponentMeshInstance*>(water->GetMeshComponent());
    ASSERT_NE(nullptr, nodeComponent);
    ASSERT_NE(nullptr, meshComponent);
    // The component's name is the object's name with "Comp" added: "Lake" gives "LakeWaterNode"
    // and then "LakeWaterNodeComp".
    EXPECT_EQ("LakeWaterNodeComp", nodeComponent->GetName());
    EXPECT_EQ("LakeWaterMeshInstanceComp", meshComponent->GetName());
    EXPECT_EQ(apiNode, nodeComponent->GetComponentObject());
    EXPECT_EQ(apiMesh, meshComponent->GetComponentObject());
    // The casts bring the two pointers to their common base, since a braced list in a range-for
    // needs one element type.
    for (TorvaneApi::IComponent* component : {static_cast<TorvaneApi::IComponent*>(nodeComponent),
                                              static_cast<TorvaneApi::IComponent*>(meshComponent)})
    {
        SCOPED_TRACE(component->GetName());
        EXPECT_TRUE(component->IsInstanced());
        EXPECT_TRUE(component->GetLocked());
        EXPECT_EQ(component, water->ComponentGet(component->GetName()));
        EXPECT_EQ(component, logic->ComponentGet(component->GetName()));
    }
    EXPECT_TRUE(nodeComponent->GetPlaceable());
    // The mesh component must stay out of this list: moving the water moves its node, and the mesh
    // hangs on that node.
    const std::list<TorvaneApi::IComponent*>& placeable = water->GetPlaceableComponents();
    EXPECT_EQ(std::list<TorvaneApi::IComponent*>{nodeComponent}, placeable);

    // Asked for a persistent water, the factory still makes none.
    TorvaneApi::IActorFactory* factory = logic->ActorFactoryGet("Water");
    // The last argument asks for a persistent actor. The pond is made by the factory directly, so
    // it is also destroyed through the factory rather than removed by the logic module.
    TorvaneApi::IActor* pond = factory->CreateArchetypeActor(nullptr, "Pond", true);
    ASSERT_NE(nullptr, pond);
    EXPECT_FALSE(pond->GetPersistent());
    factory->Destroy(pond);
}

TEST_F(WaterFactoriesTest, RemovingTheWaterTakesDownItsMeshNodeAndComponents)
{
    TorvaneApi::IActor* water = logic->ActorCreate("Lake", "Water", nullptr);
    ASSERT_NE(nullptr, water);
    // Four are the node, the mesh instance and a component for each. Counting them first keeps the
    // empty list after the removal from passing on a water that never had them.
    ASSERT_EQ(4u, ObjectsOf("Lake").size());
    logic->ActorRemove(water);
    EXPECT_EQ(std::vector<std::string>{}, ObjectsOf("Lake"));
    EXPECT_TRUE(logic->ActorGetAll().empty());
    // The names are the actor's own, not made unique: a second water of the name can be made again.
    ASSERT_NE(nullptr, logic->ActorCreate("Lake", "Water", nullptr));
}

TEST_F(WaterFactoriesTest, ASetUpThatFailsLeavesNothingOfTheWater)
{
    struct SCase
    {
        const char* taken;
        std::function<void()> take, giveBack;
    };
    // Each row occupies one name the set-up needs, so creation breaks at a different object each
    // time. With the component's name taken, the rest of what the set-up made has to be taken down
    // again.
    const SCase cases[] = {
        {"LakeWaterNode", [&] { headless.facade.NodeAdd("LakeWaterNode"); },
         [&] { headless.facade.NodeRemove("LakeWaterNode"); }},
        {"LakeWaterMeshInstance", [&] { headless.facade.MeshInstanceAdd("LakeWaterMeshInstance", kWaterMesh); },
         [&] { headless.facade.MeshInstanceRemove("LakeWaterMeshInstance"); }},
        {"LakeWaterMeshInstanceComp", [&] { logic->ComponentAdd("LakeWaterMeshInstanceComp", "MeshInstance", nullptr); },
         [&] { logic->ComponentRemove("LakeWaterMeshInstanceComp"); }},
    };
    for (const SCase& one : cases)
    {
        SCOPED_TRACE(one.taken);
        one.take();
        TestSupport::Thrown([&] { logic->ActorCreate("Lake", "Water", nullptr); });
        // This checks two things at once: the failed set-up left nothing of its own, and its
        // clean-up did not remove the object of the same name that somebody else had made.
        EXPECT_EQ(std::vector<std::string>{one.taken}, ObjectsOf("Lake")) << "only what was there before";
        EXPECT_TRUE(logic->ActorGetAll().empty());
        // Frees the name again, so the next row fails on its own obstacle and not on this one.
        one.giveBack();
    }
}

TEST_F(WaterFactoriesTest, AWaterSurfaceGetsItsNodeOutsideTheEditorOnly)
{
    struct SCase
    {
        bool editor;
        bool persistent;
        std::vector<std::string> objects;
    };
    TorvaneApi::IActorFactory* factory = logic->ActorFactoryGet("WaterSurface");
    ASSERT_NE(nullptr, factory);
    // In the game the node is made whether or not the surface is persistent; in the editor the
    // expected list is empty.
    for (const SCase& one : {SCase{false, false, {"LakeActor"}}, SCase{false, true, {"LakeActor"}},
                             SCase{true, false, {}}})
    {
        SCOPED_TRACE(std::string(one.editor ? "in the editor" : "in the game") + (one.persistent ? ", persistent" : ""));
        // Set before the factory is called, because the choice of making a node falls during
        // creation.
        place.editor = one.editor;
        auto* surface = dynamic_cast<CWaterSurface*>(factory->CreateActor(nullptr, "Lake", one.persistent));
        ASSERT_NE(nullptr, surface);
        EXPECT_EQ(one.persistent, surface->GetPersistent());
        // This differs from the water above, whose automatic update is on.
        EXPECT_FALSE(surface->GetAutomaticUpdate());
        EXPECT_EQ(one.objects, ObjectsOf("Lake"));
        if (!one.editor)
        {
            ASSERT_NE(nullptr, surface->GetNode());
            EXPECT_EQ(Scene().getRootSceneNode(), Scene().getSceneNode("LakeActor")->getParentSceneNode());
        }
        // Destroying the surface has to take its node along, or the next round would find the name
        // "LakeActor" in use.
        factory->Destroy(surface);
        EXPECT_EQ(std::vector<std::string>{}, ObjectsOf("Lake"));
    }

    // A node of the name is there already: the surface comes without node, and its removal leaves that one.
    place.editor = false;
    // A taken name does not make this factory fail as it does the water's: the surface is still
    // returned, with both its node and its water surface null.
    headless.facade.NodeAdd("LakeActor");
    auto* surface = dynamic_cast<CWaterSurface*>(factory->CreateActor(nullptr, "Lake", false));
    ASSERT_NE(nullptr, surface);
    EXPECT_EQ(nullptr, surface->GetNode());
    EXPECT_EQ(nullptr, surface->GetWaterSurface());
    factory->Destroy(surface);
    // The surface removes a node only if it made that node itself. Going by the name alone would
    // take down one that belongs to someone else.
    EXPECT_EQ(std::vector<std::string>{"LakeActor"}, ObjectsOf("Lake"));
}

}
