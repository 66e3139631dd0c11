// Depth of field in a scene: the manager's focus and f-stop steps, and the
// effect itself on a scene with a near and a far object.

#include "graphics/effects/DOFLens.h"
#include "graphics/effects/DOFManager.h"
#include "graphics/effects/DepthOfFieldEffect.h"

#include "tests/support/GraphicsScene.h"

#include <OGRE/OgreCompositorChain.h>
#include <OGRE/OgreCompositorManager.h>
#include <OGRE/OgreTextureManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace Prismane;

namespace
{

// The drawing tests render the scene without the effect, create it, render again and compare the
// two frames pixel by pixel. The fixture creates no effect by itself, so a test decides when
// CreateDOF runs and can take its plain frame first.
class DOFScene : public TestSupport::GraphicsSceneTest
{
protected:
    DOFScene() { sampleMedia = true; }

    void TearDown() override
    {
        // The effect's compositor, texture and render queue listener live inside Ogre, while dof,
        // being a member, is destructed only after TearDown has returned. Destroy therefore comes
        // before the base takes the scene down. Some tests arrive here with the effect already
        // destroyed or never created, so Destroy must accept both.
        dof.Destroy();
        TestSupport::GraphicsSceneTest::TearDown();
    }

    Ogre::Viewport* MainViewport() const { return Window()->getViewport(0); }

    void CreateDOF() { dof.Create(Scene(), MainViewport(), Camera()); }

    /// An unlit cube of the given edge, centred at position, in one colour
    /// with a darker stripe across it, so that blurring changes its inside too.
    Ogre::Entity* AddCube(const std::string& name, const Ogre::Vector3& position, float edge)
    {
        Ogre::Entity* const cube = Scene()->createEntity(name, Ogre::SceneManager::PT_CUBE);
        cube->setMaterial(StripedMaterial());
        Ogre::SceneNode* const node = Scene()->getRootSceneNode()->createChildSceneNode(position);
        // Ogre's prefab cube has an edge of 100 units, so an edge of 4 becomes a scale of 0.04.
        node->setScale(Ogre::Vector3(edge / 100.0f));
        node->attachObject(cube);
        return cube;
    }

    /// Renders a few frames with the manager's depths brought up to date.
    Ogre::Image Render()
    {
        // Tests also call Render before CreateDOF, so Update has to accept a manager without an
        // effect. The short step lets automatic focus move by 0.32 at most (0.016 s at 20 units
        // per second).
        dof.Update(0.016f);
        EXPECT_TRUE(RenderFrames(3)) << log.Text();
        return WindowContents();
    }

    /// The summed colour difference of two frames inside the screen area of
    /// entity, its outline left out (the blurred background reaches over it).
    long Difference(const Ogre::Image& a, const Ogre::Image& b, const Ogre::Entity& entity) const
    {
        int left = 0, top = 0, right = 0, bottom = 0;
        ScreenBox(entity, left, top, right, bottom);
        long sum = 0;
        // Both ends are inclusive, as ScreenBox clamps them to the last column and row. For an
        // empty box the loops do not run and the sum is 0, which reads as "unchanged".
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
            {
                const Ogre::ColourValue ca = a.getColourAt(x, y, 0), cb = b.getColourAt(x, y, 0);
                // The channel differences are put on a 0 to 255 scale, so one pixel going from
                // black to white adds 765.
                sum += std::lround(255 * (std::abs(ca.r - cb.r) + std::abs(ca.g - cb.g) + std::abs(ca.b - cb.b)));
            }
        return sum;
    }

    /// The number of pixels that differ by more than a rounding step.
    static int DifferentPixels(const Ogre::Image& a, const Ogre::Image& b)
    {
        int count = 0;
        for (unsigned int y = 0; y < a.getHeight(); ++y)
            for (unsigned int x = 0; x < a.getWidth(); ++x)
            {
                const Ogre::ColourValue ca = a.getColourAt(x, y, 0), cb = b.getColourAt(x, y, 0);
                // One 8-bit step in each of the three channels adds up to 3/255, which still
                // counts as equal.
                if (std::abs(ca.r - cb.r) + std::abs(ca.g - cb.g) + std::abs(ca.b - cb.b) > 3.0f / 255)
                    ++count;
            }
        return count;
    }

    CDOFManager dof;

private:
    Ogre::MaterialPtr StripedMaterial()
    {
        const std::string name = "DOFTest/Striped";
        Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
        // Cubes in one scene share this material. Creating a second one under the same name would
        // throw, so later calls get the existing one.
        if (Ogre::MaterialPtr existing = materials.getByName(name))
            return existing;
        Ogre::Image stripes;
        stripes.create(Ogre::PF_BYTE_RGBA, 8, 8);
        // Columns 0, 1, 4 and 5 become yellow, columns 2, 3, 6 and 7 blue: stripes two texels
        // wide.
        for (unsigned int y = 0; y < 8; ++y)
            for (unsigned int x = 0; x < 8; ++x)
                stripes.setColourAt(x % 4 < 2 ? Ogre::ColourValue(1, 0.8f, 0.2f) : Ogre::ColourValue(0.1f, 0.2f, 0.9f),
                                    x, y, 0);
        Ogre::TextureManager::getSingleton().loadImage("DOFTest/Stripes", Ogre::RGN_DEFAULT, stripes);
        Ogre::MaterialPtr material = materials.create(name, Ogre::RGN_DEFAULT);
        Ogre::Pass* const pass = material->getTechnique(0)->getPass(0);
        pass->setLightingEnabled(false);
        Ogre::TextureUnitState* const unit = pass->createTextureUnitState("DOFTest/Stripes");
        // Unfiltered texels keep the stripe edges hard in the plain frame, so softened edges come
        // from the effect.
        unit->setTextureFiltering(Ogre::TFO_NONE);
        return material;
    }

    void ScreenBox(const Ogre::Entity& entity, int& left, int& top, int& right, int& bottom) const
    {
        const Ogre::Matrix4 toClip = Camera()->getProjectionMatrix() * Camera()->getViewMatrix();
        const int width = Window()->getWidth(), height = Window()->getHeight();
        // The box starts inside out, so that the corners can only widen it.
        left = width, top = height, right = 0, bottom = 0;
        for (const Ogre::Vector3& corner : entity.getWorldBoundingBox(true).getAllCorners())
        {
            // Ogre divides by w when a Matrix4 multiplies a Vector3, so the result is already in
            // normalised device coordinates. This holds for corners in front of the camera.
            const Ogre::Vector3 ndc = toClip * corner;
            // Rows count downwards while ndc.y points up: an ndc.y of 1 gives row 0 and -1 gives
            // the full height.
            const int x = int((ndc.x + 1) * 0.5f * width), y = int((1 - ndc.y) * 0.5f * height);
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
        const int margin = 6;
        left += margin, top += margin, right -= margin, bottom -= margin;
        left = std::max(left, 0), top = std::max(top, 0);
        right = std::min(right, width - 1), bottom = std::min(bottom, height - 1);
    }
};

}

// The near cube spans x from -5 to -1 and the far one from 20 to 60, so a ray along x = 0 misses
// both. Their front faces lie at depths of about 10 and 130.
TEST_F(DOFScene, BlursTheFarObjectOnlyAndIsGoneWhenDisabled)
{
    // The camera looks down -Z from the origin; neither cube is straight
    // ahead, so automatic focus stays at 10 (the near cube's depth).
    const Ogre::Entity* const nearCube = AddCube("Near", Ogre::Vector3(-3.0f, 0.0f, -12.0f), 4.0f);
    const Ogre::Entity* const farCube = AddCube("Far", Ogre::Vector3(40.0f, 0.0f, -150.0f), 40.0f);
    const Ogre::Image plain = Render();

    CreateDOF();
    ASSERT_TRUE(dof.IsCreated());
    const Ogre::Image blurred = Render();
    EXPECT_FLOAT_EQ(10.0f, dof.GetLens()->GetFocusDistance());
    const long farChange = Difference(plain, blurred, *farCube);
    const long nearChange = Difference(plain, blurred, *nearCube);
    // The threshold of 5100 equals twenty colour channels going through their full range. The near
    // cube, being in focus, may change by less than a tenth of what the far one does.
    EXPECT_GT(farChange, 20 * 255);
    EXPECT_LT(nearChange * 10, farChange);

    // Switching off must give back the plain frame without Destroy, and switching on must bring
    // the blur back without another Create.
    dof.GetEffect()->SetEnabled(false);
    EXPECT_EQ(0, DifferentPixels(plain, Render()));
    dof.GetEffect()->SetEnabled(true);
    EXPECT_LT(0, DifferentPixels(plain, Render()));
}

TEST_F(DOFScene, AutomaticFocusMovesTowardWhatIsAheadAtBoundedSpeed)
{
    CreateDOF();
    dof.Update(1.0f);
    EXPECT_FLOAT_EQ(10.0f, dof.GetLens()->GetFocusDistance()) << "nothing ahead";

    // A cube straight ahead whose front lies about 50 away (Ogre pads mesh bounds).
    const Ogre::Entity* const ahead = AddCube("Ahead", Ogre::Vector3(0.0f, 0.0f, -55.0f), 10.0f);
    ASSERT_TRUE(RenderFrames(1)) << log.Text(); // world bounds are known after a frame
    // The camera sits at the origin and looks down -Z, so the face nearest to it has the greatest
    // z, and its negation is the distance.
    const float hit = -ahead->getWorldBoundingBox().getMaximum().z;
    ASSERT_NEAR(50.0f, hit, 0.5f);
    // Focus moves 20 units per second, thus 10 per half-second step from the initial 10. The
    // fourth step has slightly less than 10 left and stops at hit instead of overshooting; the
    // fifth shows that it stays there.
    for (const float expected : {20.0f, 30.0f, 40.0f, hit, hit})
    {
        dof.Update(0.5f);
        EXPECT_NEAR(expected, dof.GetLens()->GetFocusDistance(), 1e-3f);
        EXPECT_FLOAT_EQ(dof.GetLens()->GetFocusDistance(), dof.GetEffect()->GetFocalDepth());
    }

    // Manual focus stays where it is, and moves only when asked.
    dof.SetFocusMode(CDOFManager::FOCUS_MANUAL);
    Scene()->getRootSceneNode()->removeAndDestroyAllChildren();
    dof.Update(0.5f);
    EXPECT_FLOAT_EQ(hit, dof.GetLens()->GetFocusDistance());
    // The argument is a delta and not a distance: 1.0 moves the focus by 10.1 here. The same call
    // below, in automatic mode, is ignored.
    dof.ChangeFocusDistance(1.0f);
    EXPECT_NEAR(hit + 10.1f, dof.GetLens()->GetFocusDistance(), 1e-4f);
    dof.SetFocusMode(CDOFManager::FOCUS_AUTOMATIC);
    dof.ChangeFocusDistance(1.0f);
    EXPECT_NEAR(hit + 10.1f, dof.GetLens()->GetFocusDistance(), 1e-4f);

    // Nothing moves while the effect is off.
    AddCube("Close", Ogre::Vector3(0.0f, 0.0f, -8.0f), 4.0f);
    // The mode is automatic again and the new cube's front lies about 6 ahead, so with the effect
    // on this update would pull the focus back by 10.
    dof.GetEffect()->SetEnabled(false);
    dof.Update(0.5f);
    EXPECT_NEAR(hit + 10.1f, dof.GetLens()->GetFocusDistance(), 1e-4f);
}

TEST_F(DOFScene, FStopStepsStayWithinTheirRange)
{
    CreateDOF();
    // The steps build on each other, so their order matters. A delta of -0.2 takes 12 to 11, five
    // stops per unit; at that rate the first step starts from 1.5. The two large deltas run into
    // the limits 12 and 0.5.
    const struct
    {
        float delta;
        float expected;
    } steps[] = {{0.1f, 2.0f}, {100.0f, 12.0f}, {-0.2f, 11.0f}, {-100.0f, 0.5f}};
    for (const auto& step : steps)
    {
        dof.ChangeFStop(step.delta);
        EXPECT_NEAR(step.expected, dof.GetLens()->GetFStop(), 1e-5f) << step.delta;
    }
}

TEST_F(DOFScene, DestroyLeavesNothingBehindAndCreateWorksAgain)
{
    AddCube("Far", Ogre::Vector3(40.0f, 0.0f, -150.0f), 40.0f);
    const Ogre::Image plain = Render();
    Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
    // The second round would fail on a taken name if the first had left its compositor or texture
    // behind.
    for (int round = 0; round < 2; ++round)
    {
        CreateDOF();
        ASSERT_TRUE(dof.IsCreated());
        EXPECT_LT(0, DifferentPixels(plain, Render())) << round;

        dof.Destroy();
        EXPECT_FALSE(dof.IsCreated());
        EXPECT_EQ(nullptr, dof.GetEffect());
        EXPECT_EQ(Ogre::CompositorChain::NPOS,
                  compositors.getCompositorChain(MainViewport())->getCompositorPosition("DoF_Compositor"));
        EXPECT_FALSE(compositors.resourceExists("DoF_Compositor", Ogre::RGN_DEFAULT));
        EXPECT_FALSE(Ogre::TextureManager::getSingleton().resourceExists("DoF_Depth", Ogre::RGN_DEFAULT));
        // The queue keeps a bare pointer to its listener, so one left here would be called after
        // the effect is gone.
        EXPECT_EQ(nullptr, Scene()->getRenderQueue()->getRenderableListener());
        EXPECT_EQ(0, DifferentPixels(plain, Render())) << round;
    }
}

TEST_F(DOFScene, FailedCreateLeavesNothingBehind)
{
    // A compositor of the effect's name makes the second step fail, after
    // the depth texture and its sequence were made.
    Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
    compositors.create("DoF_Compositor", Ogre::RGN_DEFAULT);
    // The exception reaches the caller, so Create has to undo its finished steps before it leaves.
    EXPECT_THROW(CreateDOF(), Ogre::Exception);
    EXPECT_FALSE(dof.IsCreated());
    EXPECT_FALSE(Ogre::TextureManager::getSingleton().resourceExists("DoF_Depth", Ogre::RGN_DEFAULT));

    compositors.remove("DoF_Compositor", Ogre::RGN_DEFAULT);
    CreateDOF();
    EXPECT_TRUE(dof.IsCreated());
    EXPECT_TRUE(RenderFrames(2)) << log.Text();
}

TEST_F(DOFScene, NoViewportNoEffect)
{
    // A null viewport is refused without an exception, and the calls that follow must do nothing
    // on a manager that has no lens or effect.
    dof.Create(Scene(), nullptr, Camera());
    EXPECT_FALSE(dof.IsCreated());
    dof.Update(0.5f);
    dof.ChangeFStop(1.0f);
    dof.Destroy();
    EXPECT_FALSE(Ogre::TextureManager::getSingleton().resourceExists("DoF_Depth", Ogre::RGN_DEFAULT));
}
