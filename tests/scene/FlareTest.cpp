// Lens flares in a real GL scene: billboard and overlay flares shown only
// while their node is on screen, a billboard hidden by what stands in front
// of it, the screen glow lit by centred flares, the manager's errors, and
// deletion that leaves nothing behind so that a name can be used again.

#include "tests/support/GraphicsScene.h"
#include "tests/support/ThrownException.h"

#include "graphics/effects/FlaresManager.h"

#include <OGRE/OgreBillboard.h>
#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureUnitState.h>
#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayContainer.h>
#include <OGRE/Overlay/OgreOverlayManager.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Prismane;

namespace
{

// Half of a 320 by 240 window: a node straight ahead of the camera projects onto this pixel.
const unsigned int CENTRE_X = 160;
const unsigned int CENTRE_Y = 120;

class FlareTest : public TestSupport::GraphicsSceneTest
{
protected:
    FlareTest() { sampleMedia = true; }

    void AfterSetup() override
    {
        // The flares receive a bare pointer and do not own the application, which has to outlive
        // them; TearDown keeps that order.
        flares.SetParentApp(manager.get());
        // On black, the brightness read at a pixel comes from what the test itself has put there.
        Window()->getViewport(0)->setBackgroundColour(Ogre::ColourValue::Black);
    }

    // Flares destroy their billboards and overlays: they go before Ogre does.
    void TearDown() override
    {
        flares.Release();
        GraphicsSceneTest::TearDown();
    }

    /// A node `distance` units in front of the camera, shifted by offset.
    Ogre::SceneNode* Node(const std::string& name, float distance, const Ogre::Vector3& offset = Ogre::Vector3::ZERO)
    {
        // The distance goes along -Z, which is in front of the camera as long as it stands at the
        // origin unturned. Ogre refuses a second node of the same name, so a test uses a name
        // once.
        return Scene()->getRootSceneNode()->createChildSceneNode(name, Ogre::Vector3(0, 0, -distance) + offset);
    }

    /// A billboard flare with the halo on a new node.
    CFlare_* HaloFlare(const std::string& name, Ogre::SceneNode* node, float glow = 0.0f)
    {
        // AddFlare ties the flare to the node by name. It becomes active, with a billboard to
        // show, when its material is added in the next step.
        CFlare_* const flare = flares.AddFlare(name, CFlare_::FK_BILLBOARD, node->getName(), glow);
        flares.AddFlareMaterial(name, "Flare/Halo", Ogre::Vector3(2, 2, 0), 0, 0, 0);
        return flare;
    }

    /// Places the flares for the camera as it stands, then renders.
    void UpdateAndRender()
    {
        // Update decides visibility and sets sizes before the frame is drawn. A node moved after
        // this call is not taken into account until the next one.
        flares.Update(Camera()->getDerivedPosition(), Camera()->getDerivedDirection());
        // A failed ASSERT leaves this helper but not the test that called it, which goes on with
        // its next statement.
        ASSERT_TRUE(RenderFrames(1)) << log.Text();
    }

    /// An unlit dark-red cube of 2 units in front of the camera.
    void Blocker(float distance)
    {
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(
            "FlareTest/Blocker", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
        Ogre::Pass* const pass = material->getTechnique(0)->getPass(0);
        pass->setLightingEnabled(false);
        // The unit has no texture and replaces whatever came before with a fixed colour, so the
        // cube's pixels read as 0.3 red and nothing else.
        pass->createTextureUnitState()->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT,
                                                             Ogre::ColourValue(0.3f, 0, 0));
        Ogre::Entity* const cube = Scene()->createEntity(Ogre::SceneManager::PT_CUBE);
        cube->setMaterial(material);
        Ogre::SceneNode* const node = Node("Blocker", distance);
        // The prefab cube's edge of 100 units times 0.02 gives the 2 units.
        node->setScale(Ogre::Vector3(0.02f));
        node->attachObject(cube);
    }

    // The sum runs from 0 for black to 3 for white, so a threshold of 1.5 is half of full white.
    static float Brightness(const Ogre::ColourValue& colour) { return colour.r + colour.g + colour.b; }

    // Panels are numbered from 1 after the flare's name, as in "Spotsflare1". The caller passes
    // how many were added, as a panel beyond that number would go unnoticed.
    static bool NothingOfTheFlare(const std::string& name, unsigned int panels)
    {
        bool none = Ogre::OverlayManager::getSingleton().getByName(name) == nullptr;
        for (unsigned int i = 1; i <= panels; ++i)
            none = none && !Ogre::OverlayManager::getSingleton().hasOverlayElement(name + "flare" + std::to_string(i));
        return none;
    }

    CFlaresManager flares;
};

}

TEST_F(FlareTest, ErrorsCarryTheManagersCodeTextAndPlace)
{
    Ogre::SceneNode* const node = Node("Light", 20);
    HaloFlare("Sun", node);
    flares.AddFlare("Spots", CFlare_::FK_OVERLAY, "Light", 0);
    // A flare on an unknown node is accepted at this point. The node is looked up when the first
    // material is added, and there the error appears.
    flares.AddFlare("Lost", CFlare_::FK_OVERLAY, "NoSuchNode", 0);
    // The calls are stored and run later in the loop. They capture by reference, which works
    // because the flares outlive the loop.
    struct Case
    {
        std::function<void()> call;
        std::string description, function, file;
        int line;
    } cases[] = {
        {[&] { flares.AddFlare("Sun", CFlare_::FK_BILLBOARD, "Light", 0); },
         "! FLARES MANAGER - Flare already exists 'Sun'", "CFlaresManager::AddFlare", ".\\FlaresManager", 58},
        {[&] { flares.DeleteFlare("Moon"); }, "! FLARES MANAGER - Flare removed 'Moon'", "CFlaresManager::DeleteFlare",
         ".\\FlaresManager", 73},
        {[&] { flares.GetFlare("Moon"); }, "! FLARES MANAGER - Flare removed 'Moon'", "CFlaresManager::GetFlare",
         ".\\FlaresManager", 89},
        {[&] { flares.AddFlareMaterial("Moon", "Flare/Halo", Ogre::Vector3(1, 1, 0), 0, 0, 0); },
         "! FLARES MANAGER - Cannot find flare 'Moon'", "CFlaresManager::AddFlareMaterial", ".\\FlaresManager", 130},
        {[&] { flares.AddFlareMaterial("Sun", "Flare/Ring", Ogre::Vector3(1, 1, 0), 0, 0, 0); },
         "! FLARES MANAGER - Cannot add multiple materials to single material flare", "CFlare_::AddMaterial",
         ".\\Flare", 247},
    };
    for (const Case& c : cases)
    {
        const Core::CCoreException e = TestSupport::Thrown(c.call);
        // The whole table shares one error code, even for a name that is already taken, so the
        // text and the function are what tell the cases apart.
        EXPECT_EQ(Core::E_ITEM_NOT_FOUND, e.GetErrorCode()) << c.description;
        EXPECT_EQ(c.description, e.GetDescription());
        EXPECT_EQ(c.function, e.GetSourceFunction()) << c.description;
        EXPECT_EQ(c.file, e.GetSourceFile()) << c.description;
        // The expected numbers are fixed values that the exception carries, compared exactly like
        // the texts. Changing a message, a function name or a number in the manager means changing
        // this table too.
        EXPECT_EQ(c.line, e.GetLine()) << c.description;
    }
    // The refused second picture left the billboard flare with its first.
    ASSERT_EQ(1u, flares.GetFlare("Sun")->GetElements().size());
    EXPECT_EQ("Flare/Halo", flares.GetFlare("Sun")->GetElements()[0]->materialName);

    // Ogre's failures: an unknown node or material leaves the flare as it
    // was (inactive, nothing made) and its names free.
    struct OgreCase
    {
        std::string flare, material, function;
        int line;
    } ogreCases[] = {
        {"Lost", "Flare/Spot", "CFlare_::AddMaterial", 274},
        {"Spots", "NoSuchMaterial", "CFlare_::ConstructMaterial", 201},
    };
    for (const OgreCase& c : ogreCases)
    {
        const Core::CCoreException e = TestSupport::Thrown(
            [&] { flares.AddFlareMaterial(c.flare, c.material, Ogre::Vector3(0.1f, 0.1f, 0), 0, 0, 0); });
        // Finding the prefix at position 0 means the text starts with it. The rest is left open,
        // as it depends on what Ogre reports.
        EXPECT_EQ(0u, e.GetDescription().find("! FLARES MANAGER - ")) << e.GetDescription();
        EXPECT_EQ(c.function, e.GetSourceFunction()) << c.flare;
        EXPECT_EQ(c.line, e.GetLine()) << c.flare;
        EXPECT_TRUE(flares.GetFlare(c.flare)->GetElements().empty()) << c.flare;
        EXPECT_FALSE(flares.GetFlare(c.flare)->IsActive()) << c.flare;
        // The first panel's name must be free again, or adding a good material afterwards would
        // meet a taken name.
        EXPECT_FALSE(Ogre::OverlayManager::getSingleton().hasOverlayElement(c.flare + "flare1")) << c.flare;
    }
    flares.AddFlare("Dim", CFlare_::FK_BILLBOARD, "Light", 0);
    const Core::CCoreException e = TestSupport::Thrown(
        [&] { flares.AddFlareMaterial("Dim", "NoSuchMaterial", Ogre::Vector3(1, 1, 0), 0, 0, 0); });
    EXPECT_EQ(201, e.GetLine());
    EXPECT_FALSE(Scene()->hasBillboardSet("Dim##flare1"));
    // Repeating the call with a good material proves the clean-up: the billboard set gets the name
    // "Dim##flare1", which the failed attempt must not have kept.
    flares.AddFlareMaterial("Dim", "Flare/Halo", Ogre::Vector3(1, 1, 0), 0, 0, 0);
    EXPECT_TRUE(flares.GetFlare("Dim")->IsActive());
}

TEST_F(FlareTest, BillboardFlareShowsOnlyWhileItsNodeIsOnScreen)
{
    Ogre::SceneNode* const node = Node("Light", 20);
    CFlare_* const flare = HaloFlare("Sun", node, 1.0f);
    Ogre::BillboardSet* const set = flare->GetElements()[0]->billboardSet;
    UpdateAndRender();
    ASSERT_TRUE(set->isVisible());
    EXPECT_GT(Brightness(Pixel(CENTRE_X, CENTRE_Y)), 1.5f);
    // It grows with the eye's distance: w + (d / w) k.
    flare->GetElements()[0]->distanceScale = 0.5f;
    UpdateAndRender();
    // With a width of 2, a distance of 20 and a scale of 0.5 this is 2 + 10 * 0.5 = 7.
    EXPECT_FLOAT_EQ(2.0f + (20.0f / 2.0f) * 0.5f, flare->GetElements()[0]->billboard->getOwnWidth());
    const Ogre::Vector3 seenFrom = flare->GetLastEyePosition();

    // The cases leave the view in different ways: behind the eye, past the side, past the lower
    // edge, and straight ahead but too far. The last one projects onto the centre, so a test of x
    // and y alone would let it pass.
    struct Case
    {
        const char* where;
        Ogre::Vector3 position;
    } offScreen[] = {
        {"behind the camera", Ogre::Vector3(0, 0, 20)},
        {"far to the right", Ogre::Vector3(200, 0, -20)},
        {"far below", Ogre::Vector3(0, -200, -20)},
        {"beyond the far plane", Ogre::Vector3(0, 0, -200000)},
    };
    for (const Case& c : offScreen)
    {
        node->setPosition(c.position);
        // A moved eye: an unseen flare keeps the vectors it was last seen with.
        flares.Update(Ogre::Vector3(1, 2, 3), Ogre::Vector3::UNIT_X);
        // Visibility is already settled by Update, before a frame is rendered. Had the unseen
        // flare stored its vectors, the next line would find (1, 2, 3) instead of the earlier eye
        // position.
        EXPECT_FALSE(set->isVisible()) << c.where;
        EXPECT_EQ(seenFrom, flare->GetLastEyePosition()) << c.where;
        float x = 0, y = 0;
        EXPECT_FALSE(flare->ProjectToScreen(x, y)) << c.where;
        ASSERT_TRUE(RenderFrames(1));
        EXPECT_LT(Brightness(Pixel(CENTRE_X, CENTRE_Y)), 0.05f) << c.where;
    }

    node->setPosition(0, 0, -20);
    // The flare comes back by itself once its node is in view; being off screen hides the
    // billboard set without destroying it.
    UpdateAndRender();
    EXPECT_TRUE(set->isVisible());
}

TEST_F(FlareTest, BillboardTurnsByDistanceOnlyWhenTheSecondVectorChanges)
{
    Ogre::SceneNode* const node = Node("Light", 20);
    flares.AddFlare("Sun", CFlare_::FK_BILLBOARD, "Light", 0);
    // The fifth argument divides the distance to give the turn in radians: 20 / 4 = 5.
    flares.AddFlareMaterial("Sun", "Flare/Halo", Ogre::Vector3(2, 2, 0), 0, 4.0f, 0);
    const Ogre::Billboard* const billboard = flares.GetFlare("Sun")->GetElements()[0]->billboard;
    const Ogre::Vector3 eye = Ogre::Vector3::ZERO;

    flares.Update(eye, Ogre::Vector3::UNIT_Y);
    EXPECT_FLOAT_EQ(20.0f / 4.0f, billboard->getRotation().valueRadians());
    // The same second vector again: the nearer light does not turn it.
    node->setPosition(0, 0, -10);
    // By distance alone the turn would now be 10 / 4 = 2.5, but it stays at 5 because the second
    // vector is the same as before. The next call changes the vector, and 2.5 appears.
    flares.Update(eye, Ogre::Vector3::UNIT_Y);
    EXPECT_FLOAT_EQ(20.0f / 4.0f, billboard->getRotation().valueRadians());
    flares.Update(eye, Ogre::Vector3::UNIT_X);
    EXPECT_FLOAT_EQ(10.0f / 4.0f, billboard->getRotation().valueRadians());
}

TEST_F(FlareTest, WhatStandsInFrontOfTheLightHidesTheBillboard)
{
    HaloFlare("Sun", Node("Light", 20));
    // The cube fills depths 9 to 11 on the line to the light at 20. It has the halo's own size of
    // 2 units but stands nearer, so it covers the halo completely.
    Blocker(10);
    UpdateAndRender();
    // The flare counts as on screen, but the depth test keeps it behind the cube.
    EXPECT_TRUE(flares.GetFlare("Sun")->GetElements()[0]->billboardSet->isVisible());
    const Ogre::ColourValue occluded = Pixel(CENTRE_X, CENTRE_Y);
    // The exact cube colour is checked, not just darkness: any halo light added on top would raise
    // red, green or blue.
    EXPECT_NEAR(0.3f, occluded.r, 0.02f);
    EXPECT_NEAR(0.0f, occluded.g + occluded.b, 0.02f);

    // The shift is in the parent's space, so the node's scale of 0.02 does not shrink it. The cube
    // then spans x from 4 to 6 and clears the centre.
    Scene()->getSceneNode("Blocker")->translate(5, 0, 0);
    UpdateAndRender();
    EXPECT_GT(Brightness(Pixel(CENTRE_X, CENTRE_Y)), 1.5f);
}

TEST_F(FlareTest, OverlayFlarePanelsLineUpThroughTheScreenCentre)
{
    Ogre::SceneNode* const node = Node("Light", 20, Ogre::Vector3(4, 2, 0));
    flares.AddFlare("Spots", CFlare_::FK_OVERLAY, "Light", 0);
    // Half of the way from the light to its mirror image. A light at x = 0.8 puts the three panels
    // at 0.8, 0.5 and 0.2.
    const float spacing = 0.5f;
    for (const char* material : {"Flare/Ring", "Flare/Spot", "Flare/Ring"})
        flares.AddFlareMaterial("Spots", material, Ogre::Vector3(0.2f, 0.1f, 0), 0, 0, spacing);
    CFlare_* const flare = flares.GetFlare("Spots");
    ASSERT_NE(nullptr, flare->GetOverlay());
    // A new overlay flare stays hidden until an Update has found its node on screen.
    EXPECT_FALSE(flare->GetOverlay()->isVisible());
    EXPECT_EQ(50, flare->GetOverlay()->getZOrder());
    UpdateAndRender();
    ASSERT_TRUE(flare->GetOverlay()->isVisible());

    float x = 0, y = 0;
    ASSERT_TRUE(flare->ProjectToScreen(x, y));
    // The light is to the right of and above the centre, and both values exceed 0.5, so the
    // projected y counts upwards. Overlay positions count downwards, hence the 1 - y for the first
    // panel.
    EXPECT_GT(x, 0.5f);
    EXPECT_GT(y, 0.5f);
    // From the light's screen position (y up) through the centre: the second
    // panel sits on the centre, the third mirrors the first.
    const Ogre::Vector2 expected[] = {{x, 1 - y}, {0.5f, 0.5f}, {1 - x, y}};
    for (size_t i = 0; i < 3; ++i)
    {
        const Ogre::OverlayElement* const panel = flare->GetElements()[i]->panel;
        // Left and top give the panel's corner, so half of its width, 0.1, and half of its height,
        // 0.05, are added to reach its middle.
        EXPECT_NEAR(expected[i].x, panel->getLeft() + 0.1f, 1e-5f) << i;
        EXPECT_NEAR(expected[i].y, panel->getTop() + 0.05f, 1e-5f) << i;
        EXPECT_FLOAT_EQ(0.2f, panel->getWidth());
        EXPECT_FLOAT_EQ(0.1f, panel->getHeight());
    }
    // The middle panel lights the centre of the frame.
    EXPECT_GT(Brightness(Pixel(CENTRE_X, CENTRE_Y)), 0.5f);

    node->setPosition(0, 0, 20);
    UpdateAndRender();
    EXPECT_FALSE(flare->GetOverlay()->isVisible());
    EXPECT_LT(Brightness(Pixel(CENTRE_X, CENTRE_Y)), 0.05f);
}

TEST_F(FlareTest, GlowFollowsHowCentredTheGlowingFlaresAre)
{
    Ogre::Overlay* const glow = Ogre::OverlayManager::getSingleton().getByName("Default/ScreenGlowOverlay");
    ASSERT_NE(nullptr, glow);
    // A flare without glow loads no glow and does not count.
    HaloFlare("Plain", Node("PlainLight", 20, Ogre::Vector3(3, 0, 0)));
    // The glow overlay is attached to the manager by the first flare with a strength above zero,
    // so plain flares leave both the pointer and the count untouched.
    EXPECT_EQ(nullptr, flares.GetGlowOverlay());
    EXPECT_EQ(0u, flares.GetGlowFlareCount());
    EXPECT_FALSE(glow->isVisible());

    Ogre::SceneNode* const node = Node("Light", 20);
    HaloFlare("Sun", node, 0.8f);
    // This flare gets no material and so remains inactive, yet it is included in the count that
    // the strength is divided by.
    flares.AddFlare("Second", CFlare_::FK_OVERLAY, "Light", 0.5f);
    EXPECT_EQ(glow, flares.GetGlowOverlay());
    EXPECT_TRUE(glow->isVisible());
    EXPECT_EQ(2u, flares.GetGlowFlareCount());
    Ogre::TextureUnitState* const unit = flares.GetGlowTextureUnit();
    ASSERT_NE(nullptr, unit);

    // Only the centred, active flare lights it: its full strength over two.
    UpdateAndRender();
    const Ogre::LayerBlendModeEx lit = unit->getAlphaBlendMode();
    EXPECT_EQ(Ogre::LBX_ADD, lit.operation);
    EXPECT_EQ(Ogre::LBS_TEXTURE, lit.source1);
    EXPECT_EQ(Ogre::LBS_MANUAL, lit.source2);
    // The centred flare gives its full 0.8, the inactive one nothing, and the sum is divided by
    // two: 0.4. If the second one contributed as well, this would be 0.65.
    EXPECT_FLOAT_EQ(0.4f, lit.alphaArg2);
    // A corner far from any flare takes the warm wash.
    const Ogre::ColourValue washed = Pixel(5, 5);
    EXPECT_GT(Brightness(washed), 0.3f);
    EXPECT_GT(washed.r, washed.b);

    // Out of view it contributes nothing: the glow becomes invisible again.
    node->setPosition(0, 0, 20);
    UpdateAndRender();
    const Ogre::LayerBlendModeEx dark = unit->getAlphaBlendMode();
    // The operation has to change together with the value. Adding 0 would still show the texture's
    // own alpha, whereas multiplying by 0 makes the overlay invisible.
    EXPECT_EQ(Ogre::LBX_MODULATE, dark.operation);
    EXPECT_EQ(Ogre::LBS_MANUAL, dark.source2);
    EXPECT_FLOAT_EQ(0.0f, dark.alphaArg2);
    EXPECT_LT(Brightness(Pixel(5, 5)), 0.05f);
}

TEST_F(FlareTest, DeletedFlareLeavesNothingAndItsNameCanBeUsedAgain)
{
    // The nodes are made once, outside the lambda, because deleting a flare leaves its node in the
    // scene and creating the same name twice would throw.
    Node("Light", 20);
    Node("Side", 20, Ogre::Vector3(3, 2, 0));
    const auto addBoth = [this] {
        flares.AddFlare("Sun", CFlare_::FK_BILLBOARD, "Light", 0);
        flares.AddFlareMaterial("Sun", "Flare/Halo", Ogre::Vector3(2, 2, 0), 0, 0, 0);
        flares.AddFlare("Spots", CFlare_::FK_OVERLAY, "Side", 0);
        flares.AddFlareMaterial("Spots", "Flare/Spot", Ogre::Vector3(0.2f, 0.2f, 0), 0, 0, 0.5f);
        flares.AddFlareMaterial("Spots", "Flare/Ring", Ogre::Vector3(0.3f, 0.3f, 0), 0, 0, 0.5f);
    };
    ASSERT_TRUE(RenderFrames(1));
    // The brightness before any flare exists is the reference for both rounds, so something left
    // over from the first would show in the second.
    const float plain = Brightness(Pixel(CENTRE_X, CENTRE_Y));

    for (int round = 0; round < 2; ++round)
    {
        ASSERT_NO_THROW(addBoth()) << "round " << round;
        UpdateAndRender();
        EXPECT_GT(Brightness(Pixel(CENTRE_X, CENTRE_Y)), plain + 0.5f) << "round " << round;
        // The two kinds name their objects differently: "Sun##flare1" for a billboard set,
        // "Spotsflare1" for an overlay panel.
        EXPECT_TRUE(Scene()->hasBillboardSet("Sun##flare1"));
        EXPECT_FALSE(NothingOfTheFlare("Spots", 2));

        flares.DeleteFlare("Sun");
        flares.DeleteFlare("Spots");
        EXPECT_EQ(0, flares.GetSize());
        EXPECT_FALSE(Scene()->hasBillboardSet("Sun##flare1"));
        // The node survives the deletion and just loses its billboard set, so the next round can
        // attach a new one to it.
        EXPECT_EQ(0u, Scene()->getSceneNode("Light")->numAttachedObjects());
        EXPECT_TRUE(NothingOfTheFlare("Spots", 2));
        // Updating and drawing with no flares left must work, and would reach a deleted billboard
        // or panel if the manager or Ogre still held one.
        UpdateAndRender();
        EXPECT_NEAR(plain, Brightness(Pixel(CENTRE_X, CENTRE_Y)), 0.02f) << "round " << round;
    }
}
