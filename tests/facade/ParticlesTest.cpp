// Particle templates and the extended particle systems through the facade
// on a headless scene; the particle systems' own registry is a row of the
// family table in RegistriesTest.

#include "tests/support/HeadlessFacade.h"
#include "tests/support/MeshFixtures.h"
#include "tests/support/ThrownException.h"

#include "graphics/objects/ParticleSystem.h"
#include "graphics/objects/ParticleSystemEx.h"
#include "graphics/particleuniverse/ParticleSystemManager.h"

#include <Core/CoreException.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::IParticleSystem;
using TorvaneApi::IParticleSystemEx;

// Keeps the order of the listing, so a comparison with the result checks the sorting as well as
// the content. Each entry is dereferenced, so the list must hold no null.
std::vector<std::string> NamesOf(const std::vector<IParticleSystem*>& list)
{
    std::vector<std::string> names;
    for (IParticleSystem* system : list)
        names.push_back(system->GetName());
    return names;
}

// Takes the bare method name and puts the facade's class in front of it: "ParticleSystemAdd" is
// compared with "TorvaneApi::CGraphicsAPIInterface::ParticleSystemAdd". The message of the
// exception is not compared.
void ExpectFailure(int code, const std::string& operation, const std::function<void()>& call)
{
    const Core::CCoreException thrown = TestSupport::Thrown(call);
    EXPECT_EQ(code, thrown.GetErrorCode()) << operation;
    EXPECT_EQ("TorvaneApi::CGraphicsAPIInterface::" + operation, thrown.GetSourceFunction());
}

// Every test gets its own facade and scene, but the templates live in Ogre's singleton. "Smoke"
// and "Base" are made by more than one test, and Ogre refuses a second template of the same name,
// so the destructor has to clear them. Its body runs before the members are destroyed, while the
// harness still exists.
class ParticlesTest : public ::testing::Test
{
protected:
    /// The template the extended systems are made from: a ParticleFX one.
    void AddSmokeTemplate() { Templates().createTemplate("Smoke", Ogre::RGN_DEFAULT); }
    /// The template manager outlives the test (one root a process).
    ~ParticlesTest() override { Templates().removeAllTemplates(); }

    Ogre::SceneManager& Scene() { return *harness.ogre.Scene(); }
    Ogre::ParticleSystemManager& Templates() { return Ogre::ParticleSystemManager::getSingleton(); }

    // Must stay declared before `facade`, which is bound to a member of it during construction.
    TestSupport::CHeadlessFacade harness;
    TorvaneApi::CGraphicsAPIInterface& facade = harness.facade;
};

TEST_F(ParticlesTest, TemplatesAreMadeFoundListedInNameOrderAndRemoved)
{
    IParticleSystem* fire = facade.ParticleSystemCreateTemplate("Fire", Ogre::RGN_DEFAULT);
    IParticleSystem* ash = facade.ParticleSystemCreateTemplate("Ash", Ogre::RGN_DEFAULT);
    // The getter answers with the very object that creation returned. For an unknown name it
    // answers null, while the removal by name further down throws.
    EXPECT_EQ(fire, facade.ParticleSystemGetTemplate("Fire"));
    EXPECT_EQ(nullptr, facade.ParticleSystemGetTemplate("Missing"));
    EXPECT_EQ((std::vector<std::string>{"Ash", "Fire"}), NamesOf(facade.ParticleSystemGetAllTemplates()));
    // The name alone has to be unique among templates, and a taken one is reported with the
    // not-found code.
    ExpectFailure(Core::CCoreException::E_ITEM_NOT_FOUND,
                  "ParticleSystemCreateTemplate", [&] { facade.ParticleSystemCreateTemplate("Fire", "General"); });

    // Removal works by object here and by name below. `ash` must not be used after this call.
    facade.ParticleSystemRemoveTemplate(ash);
    ExpectFailure(Core::CCoreException::E_ITEM_NOT_FOUND,
                  "ParticleSystemRemoveTemplate", [&] { facade.ParticleSystemRemoveTemplate("Missing"); });
    // The failed removal of "Missing" has not touched the remaining template.
    EXPECT_EQ((std::vector<std::string>{"Fire"}), NamesOf(facade.ParticleSystemGetAllTemplates()));
    facade.ParticleSystemRemoveTemplate("Fire");
    facade.ParticleSystemCreateTemplate("Dust", Ogre::RGN_DEFAULT);
    facade.ParticleSystemRemoveAllTemplates();
    EXPECT_TRUE(facade.ParticleSystemGetAllTemplates().empty());
}

TEST_F(ParticlesTest, ATemplateInAGroupNotYetMadeMakesItAndFindsTheMediasMaterialsFromIt)
{
    const std::string group = "ParticlesTest.group";
    // Nothing has declared this group yet, so creating the template is what brings it into being.
    IParticleSystem* spray = facade.ParticleSystemCreateTemplate("Spray", group);
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    EXPECT_TRUE(groups.resourceGroupExists(group));
    // The material is made after the template, so it can only be found by a lookup at the moment
    // the name is set.
    harness.ogre.MakeMaterial("ParticlesTest.spray");
    spray->SetMaterialName("ParticlesTest.spray");
    EXPECT_EQ("ParticlesTest.spray", spray->GetMaterialName());
    // A group that is there already is the template's as it is.
    facade.ParticleSystemCreateTemplate("Mist", group);
    EXPECT_EQ(group, Templates().getTemplate("Mist")->getResourceGroupName());
    // The templates go first so that none still names the group when it is destroyed. Destroying
    // the group lets a repeated run in the same process start without it again.
    Templates().removeAllTemplates();
    groups.destroyResourceGroup(group);
}

TEST_F(ParticlesTest, ASystemRegisteredAsTemplateStaysTheScenesAndTheTemplateCopiesIt)
{
    Templates().createTemplate("Base", Ogre::RGN_DEFAULT);
    IParticleSystem* system = facade.ParticleSystemAdd("Torch", "Base");
    // Set after the system's API object, which starts every system at 100.
    Scene().getParticleSystem("Torch")->setParticleQuota(7);
    // The template is made from a live scene system. The quota of 7 set just before is the mark by
    // which the copy is recognised, since a freshly added system has 100.
    facade.ParticleSystemAddTemplate("FromTorch", system);

    Ogre::ParticleSystem* copy = Templates().getTemplate("FromTorch");
    ASSERT_NE(nullptr, copy);
    EXPECT_NE(Scene().getParticleSystem("Torch"), copy);
    EXPECT_EQ(7u, copy->getParticleQuota());
    // The manager deleting its template must leave the scene's system alone.
    facade.ParticleSystemRemoveAllTemplates();
    // The same API object is still handed out, so neither the scene's system nor its link went
    // with the templates.
    EXPECT_EQ(system, facade.ParticleSystemGet("Torch"));
    ExpectFailure(Core::CCoreException::E_ITEM_NOT_FOUND,
                  "ParticleSystemAddTemplate", [&] { facade.ParticleSystemAddTemplate("Other", nullptr); });
    // An unknown template is reported with the already-exists code here, and no half-made "Lamp"
    // may remain in the scene.
    ExpectFailure(Core::CCoreException::E_ALREADY_EXISTS,
                  "ParticleSystemAdd", [&] { facade.ParticleSystemAdd("Lamp", "Missing"); });
    EXPECT_FALSE(facade.HasParticleSystem("Lamp"));
}

TEST_F(ParticlesTest, AGetFindsOnlyTheLinkOfASystemTheRendererMadeWhileTheListingMakesIt)
{
    Templates().createTemplate("Base", Ogre::RGN_DEFAULT);
    // Made directly in the Ogre scene, past the facade, so no API object is linked to it yet.
    Scene().createParticleSystem("Raw", "Base");
    // Has to run before the listing: the getter only looks for an existing link, and the listing
    // creates the one that the last check then finds.
    EXPECT_EQ(nullptr, facade.ParticleSystemGet("Raw"));
    const std::vector<IParticleSystem*> all = facade.ParticleSystemGetAll();
    ASSERT_EQ(1u, all.size());
    EXPECT_EQ(all[0], facade.ParticleSystemGet("Raw"));
}

TEST_F(ParticlesTest, TheTypeListsNameTheFactoriesInNameOrder)
{
    const std::vector<std::string> renderers = facade.ParticleRendererGetTypes();
    // "billboard" is the renderer type that Ogre itself brings. The emitter types depend on the
    // plugins loaded, so only their order is checked, which also holds for an empty list.
    EXPECT_NE(renderers.end(), std::find(renderers.begin(), renderers.end(), "billboard"));
    EXPECT_TRUE(std::is_sorted(renderers.begin(), renderers.end()));
    const std::vector<std::string> emitters = facade.ParticleEmitterGetTypes();
    EXPECT_TRUE(std::is_sorted(emitters.begin(), emitters.end()));
}

TEST_F(ParticlesTest, ExtendedSystemsAreMadeFromRegisteredTemplatesFoundAndRemoved)
{
    AddSmokeTemplate();
    IParticleSystemEx* smoke = facade.ParticleSystemExAdd("Chimney", "Smoke");
    ASSERT_NE(nullptr, smoke);
    EXPECT_EQ("Chimney", smoke->GetName());
    EXPECT_EQ(smoke, facade.ParticleSystemExGet("Chimney"));
    // The interface does not show the template, so the check goes down to the engine's own object.
    EXPECT_EQ("Smoke", static_cast<TorvaneApi::CParticleSystemEx*>(smoke)->GetOgreObject()->getTemplateName());
    // Reached by name only: the listing stays empty and RemoveAll keeps them.
    EXPECT_TRUE(facade.ParticleSystemExGetAll().empty());
    facade.ParticleSystemExRemoveAll();
    EXPECT_TRUE(Scene().hasMovableObject("Chimney", ParticleUniverse::ParticleSystem::MOVABLE_TYPE));

    // Removal by object. It also frees the name, without which the second "Chimney" below would be
    // refused as a duplicate.
    facade.ParticleSystemExRemove(smoke);
    EXPECT_FALSE(Scene().hasMovableObject("Chimney", ParticleUniverse::ParticleSystem::MOVABLE_TYPE));
    facade.ParticleSystemExAdd("Chimney", "Smoke");
    facade.ParticleSystemExRemove("Chimney");
    EXPECT_FALSE(Scene().hasMovableObject("Chimney", ParticleUniverse::ParticleSystem::MOVABLE_TYPE));
}

TEST_F(ParticlesTest, ExtendedSystemFailuresGiveCodeSixAndMakeNothing)
{
    AddSmokeTemplate();
    facade.ParticleSystemExAdd("Chimney", "Smoke");
    // An unknown template, a taken name, a failed lookup and a failed removal all give the same
    // code, so only the operation's name tells them apart.
    ExpectFailure(Core::CCoreException::E_ALREADY_EXISTS,
                  "ParticleSystemExAdd", [&] { facade.ParticleSystemExAdd("Vent", "Missing"); });
    ExpectFailure(Core::CCoreException::E_ALREADY_EXISTS,
                  "ParticleSystemExAdd", [&] { facade.ParticleSystemExAdd("Chimney", "Smoke"); });
    // Unlike the plain template getter, which answers null for an unknown name, this one throws.
    ExpectFailure(Core::CCoreException::E_ALREADY_EXISTS,
                  "ParticleSystemExGet", [&] { facade.ParticleSystemExGet("Missing"); });
    ExpectFailure(Core::CCoreException::E_ALREADY_EXISTS,
                  "ParticleSystemExRemove", [&] { facade.ParticleSystemExRemove("Missing"); });
    EXPECT_FALSE(Scene().hasMovableObject("Vent", ParticleUniverse::ParticleSystem::MOVABLE_TYPE));
    // Only the first "Chimney" is left: the refused duplicate neither replaced it nor added a
    // second object.
    EXPECT_EQ(1u, Scene().getMovableObjects(ParticleUniverse::ParticleSystem::MOVABLE_TYPE).size());
}

TEST_F(ParticlesTest, ExtendedSystemsHangFromNodesAndBones)
{
    AddSmokeTemplate();
    TestSupport::CMeshFixtures fixtures;
    fixtures.Keep(TestSupport::MakeSkinnedMesh("Body"));
    IParticleSystemEx* smoke = facade.ParticleSystemExAdd("Chimney", "Smoke");
    // The engine's side of the same system, used to see where it really hangs after each call on
    // the API objects.
    Ogre::MovableObject* object = static_cast<TorvaneApi::CParticleSystemEx*>(smoke)->GetOgreObject();

    Ogre::SceneNode* node = Scene().getRootSceneNode()->createChildSceneNode("Roof");
    TorvaneApi::INode* roof = facade.NodeGet("Roof");
    roof->AttachParticleSystemEx(smoke);
    EXPECT_EQ(node, object->getParentSceneNode());
    EXPECT_TRUE(roof->HasParticleSystemExAttached("Chimney"));
    EXPECT_EQ(smoke, roof->GetAttachedParticleSystemEx("Chimney"));
    // An Ogre object has one parent at a time, so it must leave the node before a bone can take
    // it.
    node->detachObject(object);

    TorvaneApi::IMeshInstance* body = facade.MeshInstanceAdd("Hero", "Body");
    ASSERT_NE(nullptr, body->AttachParticleSystemExToBone("Hand", smoke, TorvaneMath::CQuaternion(),
                                                          TorvaneMath::CVector3()));
    EXPECT_TRUE(object->isParentTagPoint());
    // Detaching goes by the name of the system, not by the bone "Hand", and gives back the same
    // API object.
    EXPECT_EQ(smoke, body->DetachParticleSystemExFromBone("Chimney"));
    EXPECT_FALSE(object->isAttached());
}

}
