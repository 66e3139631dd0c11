// The visual effect factories of the factory table on the real logic module
// and the graphics facade over a headless Ogre: what ActorCreate makes of
// each row (the effect class, its type, node, systems, billboards, light),
// what the templates' turn and the names give, and that removing an effect
// leaves nothing of it in the scene.

#include "tests/game/support/ActorFactoriesFixture.h"
#include "tests/game/support/GameFaceFakes.h"

#include "game/world/effects/EffectTypes.h"
#include "game/world/effects/NodeEffectFactories.h"
#include "game/world/effects/ParticleEffectFactories.h"
#include "game/flow/module/ActorFactoryTable.h"

#include "tests/support/HeadlessFacade.h"

#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreParticleSystem.h>
#include <OGRE/OgreParticleSystemManager.h>
#include <OGRE/OgreSceneManager.h>

#include <TorvaneApi/Component.h>
#include <TorvaneApi/GraphicsNodes.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;

/// The template names of every particle factory of the table, in first use.
std::vector<std::string> TemplateNames()
{
    // The position of a name in this list is the number the tests compare by, so the order must
    // stay the same for a given table.
    std::vector<std::string> names;
    for (const SActorFactoryRow& row : CActorFactoryTable::Rows())
    {
        // Rows without a maker are passed over before it is called, and so are the families that
        // carry no templates.
        if (row.maker == nullptr || (row.family != EFactoryFamily::Particle && row.family != EFactoryFamily::MultiParticle))
            continue;
        // The factory is made only to read its settings and dies at the end of this turn of the
        // loop; settings points into it, so the names are copied out before then.
        std::unique_ptr<TorvaneApi::IActorFactory> factory(row.maker());
        const SParticleFactorySettings* settings = nullptr;
        // A row of either particle family must make one of these two factory classes, because the
        // loop below reads settings without asking whether a cast succeeded.
        if (auto* particle = dynamic_cast<CEffectFactoryParticle*>(factory.get()))
            settings = &particle->GetSettings();
        if (auto* multi = dynamic_cast<CEffectFactoryMultiParticle*>(factory.get()))
            settings = &multi->GetSettings();
        // Several factories may share a template. Keeping a name once gives it a single index, and
        // with it a single width in SetUp.
        for (const std::string& name : settings->templates)
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
    }
    return names;
}

// Every test gets its own instance, so the factories are registered afresh and their turns through
// the templates start again at the first one.
class EffectFactoriesTest : public ActorFactoriesFixture::LogicModuleTest
{
protected:
    // The base set-up and the project come first; the Ogre resources and the graphics interface
    // must be in place before a test has an effect made.
    void SetUp() override
    {
        LogicModuleTest::SetUp();
        LoadLogicProject();
        // Each template tells itself by its particles' default width (its index + 1).
        Ogre::ParticleSystemManager& particles = Ogre::ParticleSystemManager::getSingleton();
        templates = TemplateNames();
        // The width is the mark that TemplateOf reads back: the first template gets 1, the third
        // gets 3. Systems made from a template take over its default width.
        for (std::size_t index = 0; index < templates.size(); ++index)
            if (particles.getTemplate(templates[index]) == nullptr)
                particles.createTemplate(templates[index], "General")->setDefaultDimensions(index + 1.0f, 1.0f);
        // The trails' and flashes' billboard materials, as the sample's Effects.material holds them.
        for (const char* material : {"BulletTrail", "MuzzleFlash"})
            if (!Ogre::MaterialManager::getSingleton().resourceExists(material, "General"))
                Ogre::MaterialManager::getSingleton().create(material, "General");
        manager->SetGraphicsInterface(&headless.facade);
        apis.graphics = &headless.facade;
        apis.logic = logic;
        // Sound rows stay unregistered, as do rows whose type name has no effect number. The first
        // test relies on this, taking a type without a factory for a sound.
        for (const SActorFactoryRow& row : CActorFactoryTable::Rows())
            if (row.family != EFactoryFamily::Sound && EffectTypeNumber(row.typeName) != kNoEffectTypeNumber)
                logic->ActorFactoryRegister(row.maker());
    }

    // Undoes SetUp from the inside out: scene and project are reset while the graphics interface
    // is still set, then the Ogre resources go, and the base class comes last.
    void TearDown() override
    {
        manager->ResetScene();
        manager->ResetProject();
        manager->SetGraphicsInterface(nullptr);
        // Templates and materials live in Ogre's singletons, beyond the life of one fixture.
        // Removing them lets the next SetUp create them with the right widths.
        for (const std::string& name : templates)
            Ogre::ParticleSystemManager::getSingleton().removeTemplate(name);
        for (const char* material : {"BulletTrail", "MuzzleFlash"})
            Ogre::MaterialManager::getSingleton().remove(material, "General");
        LogicModuleTest::TearDown();
    }

    // Gives null both when nothing was created and when the actor is no CEffect, so callers check
    // the result before they use it.
    CEffect* Make(const std::string& name, int type)
    {
        return dynamic_cast<CEffect*>(logic->ActorCreate(name, EffectTypeName(type), nullptr));
    }
    Ogre::SceneManager& Scene() { return *headless.ogre.Scene(); }
    /// The template index (from 0) an Ogre system was made from.
    int TemplateOf(const std::string& systemName)
    {
        // Takes back the 1 that SetUp added: a system of width 3 came from template index 2. The
        // system must exist in the scene, since the result is used at once.
        return static_cast<int>(Scene().getParticleSystem(systemName)->getDefaultWidth()) - 1;
    }
    int TemplateIndex(const std::string& name)
    {
        // A name that is not in the list gives the list's size, one past the last index, so it
        // cannot match a system made from a listed template.
        return static_cast<int>(std::find(templates.begin(), templates.end(), name) - templates.begin());
    }

    // Declared ahead of apis, which holds a pointer to its facade, and therefore destroyed after
    // it.
    TestSupport::CHeadlessFacade headless;
    GameFaceFakes::CHandedApis apis;
    // Changing a value here changes what the effects made afterwards read; the muzzle flash test
    // does so between two makings.
    GameFaceFakes::CHandedSettings settings;
    std::vector<std::string> templates;
};

/// The scene objects an effect named N may own, and whether each exists.
std::map<std::string, bool> SceneObjectsOf(Ogre::SceneManager& scene, const std::string& name)
{
    // The keys must be the same as in the first test's expected map, which is compared with this
    // one as a whole.
    std::map<std::string, bool> found;
    found["node"] = scene.hasSceneNode(name + "Node");
    found["system"] = scene.hasParticleSystem(name + "ParticleSystem");
    // Index 0 stands for the set of a multi-particle effect; the names test looks up each of a
    // mine's seven systems.
    found["systems"] = scene.hasParticleSystem(name + "MultiParticleSystem0");
    found["trail"] = scene.hasBillboardSet(name + "BulletTrail");
    found["flash"] = scene.hasBillboardSet(name + "MuzzleFlash");
    found["light"] = scene.hasLight(name + "MuzzleFlashLight");
    return found;
}

TEST_F(EffectFactoriesTest, EveryVisualEffectRowMakesItsEffectAndItsRemovalLeavesNothing)
{
    int made = 0;
    for (int type = 0; type < kEffectTypeCount; ++type)
    {
        // A visual type whose factory went missing would be skipped here as well, which is why the
        // count after the loop matters.
        if (logic->ActorFactoryGet(EffectTypeName(type)) == nullptr)
            continue;   // a sound
        SCOPED_TRACE(EffectTypeName(type));
        const std::string name = "Effect" + std::to_string(type);
        CEffect* effect = Make(name, type);
        ASSERT_NE(nullptr, effect);
        ++made;
        EXPECT_EQ(type, effect->GetEffectType());
        EXPECT_TRUE(effect->IsInstanced());
        EXPECT_FALSE(effect->IsSerializable());
        EXPECT_FALSE(effect->GetAutomaticUpdate());
        ASSERT_NE(nullptr, effect->GetNodeComponent());
        // Every effect has a node, and each cast below switches on what its class adds. Comparing
        // whole maps also catches an object that the effect should not own.
        std::map<std::string, bool> expected = {{"node", true},  {"system", false}, {"systems", false},
                                                {"trail", false}, {"flash", false},  {"light", false}};
        if (auto* particle = dynamic_cast<CParticleEffect*>(effect))
        {
            expected["system"] = true;
            EXPECT_NE(nullptr, particle->GetParticleSystem());
            // A single-system effect is created with its node a thousand units up; placing it is
            // left to whoever starts it.
            EXPECT_EQ(TorvaneMath::CVector3(0.0f, 1000.0f, 0.0f), effect->GetNodeComponent()->GetPosition());
        }
        if (auto* multi = dynamic_cast<CMultiParticleEffect*>(effect))
        {
            expected["systems"] = true;
            EXPECT_LE(2u, multi->GetParticleSystems().size());
        }
        if (dynamic_cast<CBulletTrailEffect*>(effect) != nullptr)
            expected["trail"] = true;
        // The light is expected because the settings are untouched here; with Muzzle_flash_light
        // set to False the flash would have none.
        if (dynamic_cast<CMuzzleFlashEffect*>(effect) != nullptr)
            expected["flash"] = expected["light"] = true;
        EXPECT_EQ(expected, SceneObjectsOf(Scene(), name));
        logic->ActorRemove(effect);
        // The same lookups run again after the removal, now expecting every one to fail, the node
        // included.
        for (const auto& object : SceneObjectsOf(Scene(), name))
            EXPECT_FALSE(object.second) << object.first << " left behind";
    }
    // Guards the loop against passing on too few effects: a lost registration lowers the count
    // instead of failing a check inside.
    EXPECT_EQ(31, made);
    EXPECT_TRUE(logic->ComponentGetAll().empty());
}

// The settings of a few rows as their effects carry them, and the templates
// each effect of a run of four gets.
TEST_F(EffectFactoriesTest, EffectsCarryTheirRowsSettingsAndTakeTheTemplatesInTurn)
{
    // A filled template list needs four entries, one for each effect made from the row.
    struct SRow
    {
        int type;
        bool timed;
        int duration;
        std::vector<std::string> templates;   ///< of four effects in a row; empty: not a single system
    };
    // Four effects are enough to show the turn starting over: type 54 has two templates and goes
    // 2, 3, 2, 3. Type 111 shows that a duration can be set on an effect that is not timed.
    const std::vector<SRow> rows = {
        {5, false, 0, {"Flame", "Flame", "Flame", "Flame"}},
        {54, true, 6000, {"BurningDedaroFire2", "BurningDedaroFire3", "BurningDedaroFire2", "BurningDedaroFire3"}},
        {10, true, 3000, {"BloodHitBurst6", "BloodHitBurst6", "BloodHitBurst6", "BloodHitBurst6"}},
        {111, false, 2500, {"FlareSmoke3", "FlareSmoke3", "FlareSmoke3", "FlareSmoke3"}},
        {42, false, 0, {}},
        {146, true, 6000, {}},
        {8, true, 80, {}},   // the trail ends by itself, as the flash does
        {9, true, 50, {}},
        {15, true, 12000, {}},
        {16, true, 12000, {}},
    };
    int number = 0;
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(EffectTypeName(row.type));
        for (int one = 0; one < 4; ++one)
        {
            // The number runs on across the rows, Effect1 to Effect4 for the first and Effect5 to
            // Effect8 for the second, because the earlier effects are still in the scene.
            const std::string name = "Effect" + std::to_string(++number);
            CEffect* effect = Make(name, row.type);
            ASSERT_NE(nullptr, effect);
            EXPECT_EQ(row.timed, effect->IsTimed());
            EXPECT_EQ(row.duration, effect->GetDuration());
            if (!row.templates.empty())
            {
                // Both sides are template indices, so the check is on the template the system was
                // really made from.
                EXPECT_EQ(TemplateIndex(row.templates[one]), TemplateOf(name + "ParticleSystem"));
            }
        }
    }
}

TEST_F(EffectFactoriesTest, NamesAreMadeUniqueButTheSystemsKeepTheEffectsName)
{
    // Takes the node name that the effect would use, so its own node has to become Effect3Node1
    // while its particle system keeps the plain name.
    headless.facade.NodeAdd("Effect3Node");
    CEffect* single = Make("Effect3", 13);
    ASSERT_NE(nullptr, single);
    EXPECT_TRUE(Scene().hasSceneNode("Effect3Node1"));
    EXPECT_TRUE(Scene().hasParticleSystem("Effect3ParticleSystem"));
    auto* mine = dynamic_cast<CMultiParticleEffect*>(Make("Effect12", 146));
    ASSERT_NE(nullptr, mine);
    // Stops the test here if the count differs, as the loop and the last check name systems 0 to
    // 6.
    ASSERT_EQ(7u, mine->GetParticleSystems().size());
    for (int index = 0; index < 7; ++index)
    {
        const std::string system = "Effect12MultiParticleSystem" + std::to_string(index);
        ASSERT_TRUE(Scene().hasParticleSystem(system)) << system;
        // All seven systems hang on the effect's one node, so moving that node moves them
        // together.
        EXPECT_EQ(Scene().getSceneNode("Effect12Node"), Scene().getParticleSystem(system)->getParentSceneNode());
    }
    // The last system is checked against its template by name, which ties the order of the systems
    // to the order in the settings.
    EXPECT_EQ(TemplateIndex("MineDirtSplash"), TemplateOf("Effect12MultiParticleSystem6"));
}

TEST_F(EffectFactoriesTest, TheMuzzleFlashLightFollowsTheSettingsAtEachEffectsMaking)
{
    auto* lit = dynamic_cast<CMuzzleFlashEffect*>(Make("Effect1", 9));
    ASSERT_NE(nullptr, lit);
    ASSERT_NE(nullptr, lit->GetLight());
    // The light is made hidden and shows only once the effect is activated, as the end of this
    // test checks.
    EXPECT_FALSE(Scene().getLight("Effect1MuzzleFlashLight")->isVisible());
    EXPECT_FALSE(Scene().getLight("Effect1MuzzleFlashLight")->getCastShadows());
    EXPECT_EQ(Ogre::BBO_BOTTOM_CENTER, Scene().getBillboardSet("Effect1MuzzleFlash")->getBillboardOrigin());
    // The settings are read while an effect is being made, so each change below needs a new effect
    // to show.
    settings.settings.SetPropertyValue("Muzzle_flash_light_shadow", "True");
    auto* shadowed = dynamic_cast<CMuzzleFlashEffect*>(Make("Effect2", 9));
    ASSERT_NE(nullptr, shadowed);
    EXPECT_TRUE(Scene().getLight("Effect2MuzzleFlashLight")->getCastShadows());
    settings.settings.SetPropertyValue("Muzzle_flash_light", "False");
    auto* dark = dynamic_cast<CMuzzleFlashEffect*>(Make("Effect3", 9));
    ASSERT_NE(nullptr, dark);
    // Without the light setting no light is made at all, although the shadow setting is still
    // True; the billboard set does not depend on either.
    EXPECT_EQ(nullptr, dark->GetLight());
    EXPECT_TRUE(Scene().hasBillboardSet("Effect3MuzzleFlash"));
    // Running shows the light and one billboard; the end hides and removes them.
    lit->Activate();
    EXPECT_TRUE(Scene().getLight("Effect1MuzzleFlashLight")->isVisible());
    EXPECT_EQ(1, Scene().getBillboardSet("Effect1MuzzleFlash")->getNumBillboards());
    // The flash lasts 50, and an update that reaches the duration exactly already ends it.
    lit->Update(50);
    EXPECT_FALSE(lit->IsActive());
    EXPECT_FALSE(Scene().getLight("Effect1MuzzleFlashLight")->isVisible());
    EXPECT_EQ(0, Scene().getBillboardSet("Effect1MuzzleFlash")->getNumBillboards());
}

TEST_F(EffectFactoriesTest, TheSceneLoadersBareEffectHasNoSceneObjects)
{
    // One type of each build: a single particle system, a set of them, a muzzle flash and a
    // ragdoll.
    for (int type : {5, 146, 9, 15})
    {
        SCOPED_TRACE(EffectTypeName(type));
        const std::string name = "Bare" + std::to_string(type);
        // ActorAdd, unlike the ActorCreate used by Make, gives the effect without a node and not
        // instanced, so nothing of it is in the scene yet.
        auto* effect = dynamic_cast<CEffect*>(logic->ActorAdd(name, EffectTypeName(type), nullptr));
        ASSERT_NE(nullptr, effect);
        EXPECT_EQ(nullptr, effect->GetNodeComponent());
        EXPECT_FALSE(effect->IsInstanced());
        if (type == 5)
        {
            // Comparing typeid asks for exactly this class, where a dynamic_cast would also accept
            // one derived from it.
            EXPECT_EQ(typeid(CParticleEffect), typeid(*effect));
        }
        if (type == 146)
        {
            EXPECT_EQ(typeid(CMultiParticleEffect), typeid(*effect));
        }
        EXPECT_FALSE(Scene().hasSceneNode(name + "Node"));
        // Removal has to work for an effect that never had a node, too.
        logic->ActorRemove(effect);
    }
}

}
