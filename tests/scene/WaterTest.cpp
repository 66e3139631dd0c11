// Water surfaces in a real GL scene with the sample's water material: the
// reflection and refraction textures show what they should, the water
// shows only while switched on, and releases leave nothing behind in Ogre.

#include "tests/support/GraphicsScene.h"
#include "tests/support/ThrownException.h"

#include "graphics/effects/WaterEffectManager.h"

#include <OGRE/OgreHardwarePixelBuffer.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreRenderTexture.h>
#include <OGRE/OgreTextureManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace Prismane;

namespace
{

using TestSupport::Contents;

const char* const waterMaterial = "Water/Fresnel";

/// The listeners registered with a render target, which Ogre keeps to
/// itself: the member pointer is formed through a derived class.
struct ListenerPeek : Ogre::RenderTarget
{
    static std::vector<Ogre::RenderTargetListener*> Of(Ogre::RenderTarget* target)
    {
        return target->*(&ListenerPeek::mListeners);
    }
};

size_t ListenerCount(Ogre::RenderTarget* target)
{
    return ListenerPeek::Of(target).size();
}

/// Every render target Ogre still renders or can render.
std::vector<Ogre::RenderTarget*> LiveTargets()
{
    std::vector<Ogre::RenderTarget*> targets;
    auto it = Ogre::Root::getSingleton().getRenderSystem()->getRenderTargetIterator();
    while (it.hasMoreElements())
        targets.push_back(it.getNext());
    return targets;
}

/// True when any live render target has one of these listeners.
bool AnyTargetListensTo(const std::vector<const Ogre::RenderTargetListener*>& listeners)
{
    for (Ogre::RenderTarget* target : LiveTargets())
        for (Ogre::RenderTargetListener* listener : ListenerPeek::Of(target))
            if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end())
                return true;
    return false;
}

/// The number of pixels close to colour.
int CountColour(const Ogre::Image& image, const Ogre::ColourValue& colour)
{
    int count = 0;
    for (size_t y = 0; y < image.getHeight(); ++y)
        for (size_t x = 0; x < image.getWidth(); ++x)
        {
            const Ogre::ColourValue pixel = image.getColourAt(x, y, 0);
            if (std::abs(pixel.r - colour.r) < 0.2f && std::abs(pixel.g - colour.g) < 0.2f &&
                std::abs(pixel.b - colour.b) < 0.2f)
                ++count;
        }
    return count;
}

/// The number of pixels in the lower half of the image (the water's half
/// here) where one channel outweighs another by more than margin.
int CountLowerHalf(const Ogre::Image& image, int strong, int weak, float margin)
{
    int count = 0;
    for (size_t y = image.getHeight() / 2; y < image.getHeight(); ++y)
        for (size_t x = 0; x < image.getWidth(); ++x)
        {
            const Ogre::ColourValue pixel = image.getColourAt(x, y, 0);
            if (pixel[strong] - pixel[weak] > margin)
                ++count;
        }
    return count;
}

/// The largest difference of one channel of one pixel between two images
/// of the same size.
float LargestDifference(const Ogre::Image& a, const Ogre::Image& b)
{
    float largest = 0.0f;
    for (size_t y = 0; y < a.getHeight(); ++y)
        for (size_t x = 0; x < a.getWidth(); ++x)
        {
            const Ogre::ColourValue p = a.getColourAt(x, y, 0);
            const Ogre::ColourValue q = b.getColourAt(x, y, 0);
            largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    return largest;
}

bool HasTexture(const std::string& name)
{
    return Ogre::TextureManager::getSingleton().resourceExists(
        name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
}

bool HasMesh(const std::string& name)
{
    return Ogre::MeshManager::getSingleton().resourceExists(name,
                                                            Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
}

/// The texture unit of the water material's first pass.
Ogre::TextureUnitState* WaterUnit(unsigned short unit)
{
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(waterMaterial);
    return material->getTechnique(0)->getPass(0)->getTextureUnitState(unit);
}

class WaterTest : public TestSupport::GraphicsSceneTest
{
protected:
    WaterTest() { sampleMedia = true; }

    void AfterSetup() override
    {
        water.SetSceneManager(Scene());
        water.Init();
        // The main camera sits at the origin looking down -Z; the water lies
        // 20 below it, reaching out in front of it.
        Scene()->getRootSceneNode()->createChildSceneNode("WaterNode", Ogre::Vector3(0, -20, -100));
    }

    void TearDown() override
    {
        // Ogre goes with the application: the surfaces first.
        water.Release();
        GraphicsSceneTest::TearDown();
    }

    /// A cube of size units at position in one unlit colour.
    Ogre::SceneNode* AddCube(const std::string& name, const Ogre::Vector3& position, const Ogre::ColourValue& colour,
                             float size = 20.0f)
    {
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(
            name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
        Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
        pass->setLightingEnabled(false);
        pass->setCullingMode(Ogre::CULL_NONE);
        pass->createTextureUnitState()->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT,
                                                             colour);
        Ogre::Entity* cube = Scene()->createEntity(name, Ogre::SceneManager::PT_CUBE);
        cube->setMaterialName(name);
        Ogre::SceneNode* node = Scene()->getRootSceneNode()->createChildSceneNode(name, position);
        node->setScale(Ogre::Vector3(size / 100.0f));
        node->attachObject(cube);
        return node;
    }

    /// A water surface of 2000 x 2000 with textures of 128 x 128 lying flat
    /// at the node (+Y up).
    CWaterSurface* AddWater(const std::string& name, bool enabled = true, bool refraction = true,
                            const std::string& node = "WaterNode",
                            const Ogre::Vector3& normal = Ogre::Vector3::UNIT_Y)
    {
        const Ogre::Vector3 up = normal == Ogre::Vector3::UNIT_Y ? Ogre::Vector3::UNIT_Z : Ogre::Vector3::UNIT_Y;
        return water.AddWaterSurface(name, node, waterMaterial, refraction, Ogre::Vector3(128, 128, 0),
                                     Ogre::Vector3(2000, 2000, 0), 1, up, normal, Ogre::Vector3(1, 1, 0), enabled);
    }


    CWaterEffectManager water;
};

const Ogre::ColourValue aboveRed(1, 0, 0);
const Ogre::ColourValue belowGreen(0, 1, 0);
const Ogre::ColourValue sunkenBlue(0, 0, 1);

TEST_F(WaterTest, ReflectionShowsWhatIsAboveTheWaterAndRefractionWhatIsBelow)
{
    EXPECT_TRUE(water.IsSupported());
    // Far out, where the eye looks flat across the water and sees mostly
    // the reflection.
    Ogre::SceneNode* above = AddCube("Above", Ogre::Vector3(0, 40, -900), aboveRed, 100.0f);
    Ogre::SceneNode* below = AddCube("Below", Ogre::Vector3(0, -60, -200), belowGreen);
    // Below the water and in no list: only the clipping keeps it out of
    // the reflection.
    AddCube("Sunken", Ogre::Vector3(30, -60, -200), sunkenBlue);
    CWaterSurface* surface = AddWater("Lake");
    ASSERT_NE(nullptr, surface);
    surface->AddAboveWaterNode(above);
    surface->AddUnderWaterNode(below);
    ASSERT_TRUE(RenderFrames(2));

    const Ogre::Image reflection = Contents(surface->GetReflectionTarget());
    const Ogre::Image refraction = Contents(surface->GetRefractionTarget());
    EXPECT_GT(CountColour(reflection, aboveRed), 20);
    EXPECT_EQ(0, CountColour(reflection, belowGreen));
    EXPECT_EQ(0, CountColour(reflection, sunkenBlue));
    EXPECT_EQ(0, CountColour(refraction, aboveRed));
    EXPECT_GT(CountColour(refraction, belowGreen), 20);
    EXPECT_GT(CountColour(refraction, sunkenBlue), 20);
    // The window's water mirrors the red cube and lets the sunken blue one
    // show through; without water neither shows in the lower half.
    const Ogre::Image window = WindowContents();
    EXPECT_GT(CountLowerHalf(window, 0, 2, 0.5f), 100) << "red mirrored";
    EXPECT_GT(CountLowerHalf(window, 2, 0, 0.5f), 100) << "blue seen through";
    // The listeners hid them only while their texture rendered.
    EXPECT_TRUE(surface->GetEntity()->isVisible());
    EXPECT_TRUE(above->getAttachedObject(0)->isVisible());
    EXPECT_TRUE(below->getAttachedObject(0)->isVisible());
    EXPECT_FALSE(Camera()->isReflected());

    above->setPosition(Ogre::Vector3(100, 60, -900));
    ASSERT_TRUE(RenderFrames(1));
    const Ogre::Image moved = Contents(surface->GetReflectionTarget());
    EXPECT_GT(CountColour(moved, aboveRed), 20);
    EXPECT_GT(LargestDifference(reflection, moved), 0.5f);
}

TEST_F(WaterTest, WaterShowsOnlyWhileSwitchedOn)
{
    AddCube("Above", Ogre::Vector3(0, 10, -150), aboveRed);
    ASSERT_TRUE(RenderFrames(1));
    const Ogre::Image plain = WindowContents();

    CWaterSurface* surface = AddWater("Lake");
    ASSERT_NE(nullptr, surface);
    // Compositors go on the main camera's viewport: still the window's.
    EXPECT_EQ(Window()->getViewport(0), Camera()->getViewport());
    ASSERT_TRUE(RenderFrames(1));
    EXPECT_GT(LargestDifference(plain, WindowContents()), 0.5f) << "the water is drawn";
    EXPECT_EQ(1, surface->GetEnabled());
    EXPECT_TRUE(surface->GetReflectionTarget()->isActive());
    EXPECT_EQ(1u, ListenerCount(surface->GetReflectionTarget()));
    EXPECT_EQ(1u, ListenerCount(surface->GetRefractionTarget()));

    surface->SetEnabled(false);
    ASSERT_TRUE(RenderFrames(1));
    EXPECT_LT(LargestDifference(plain, WindowContents()), 0.05f) << "no water";
    EXPECT_FALSE(surface->GetEntity()->isVisible());
    EXPECT_FALSE(surface->GetReflectionTarget()->isActive());
    EXPECT_FALSE(surface->GetRefractionTarget()->isActive());
    EXPECT_EQ(0u, ListenerCount(surface->GetReflectionTarget()));
    EXPECT_EQ(0u, ListenerCount(surface->GetRefractionTarget()));

    // Switched on twice: each listener still renders its texture once.
    surface->SetEnabled(true);
    surface->SetEnabled(true);
    ASSERT_TRUE(RenderFrames(1));
    EXPECT_GT(LargestDifference(plain, WindowContents()), 0.5f);
    EXPECT_EQ(1u, ListenerCount(surface->GetReflectionTarget()));
    EXPECT_EQ(1u, ListenerCount(surface->GetRefractionTarget()));
}

TEST_F(WaterTest, RefractionOffListensOnlyToTheReflection)
{
    CWaterSurface* surface = AddWater("Pond", true, false);
    ASSERT_NE(nullptr, surface);
    EXPECT_FALSE(surface->GetRefraction());
    EXPECT_TRUE(HasTexture("PondRefraction"));
    ASSERT_NE(nullptr, surface->GetRefractionTarget());
    EXPECT_EQ(0u, ListenerCount(surface->GetRefractionTarget()));
    EXPECT_EQ(1u, ListenerCount(surface->GetReflectionTarget()));
    EXPECT_EQ(WaterUnit(1)->_getTexturePtr()->getName(), "PondReflection");
    EXPECT_EQ(WaterUnit(2)->_getTexturePtr()->getName(), "PondRefraction");
    // Never rendered: it keeps its white start under the reflection.
    AddCube("Below", Ogre::Vector3(0, -60, -200), belowGreen);
    ASSERT_TRUE(RenderFrames(1));
    EXPECT_FALSE(surface->GetRefractionTarget()->isActive());
    const Ogre::Image refraction = Contents(surface->GetRefractionTarget());
    EXPECT_EQ(int(refraction.getWidth() * refraction.getHeight()), CountColour(refraction, Ogre::ColourValue::White));
}

TEST_F(WaterTest, ReleasingAnEnabledSurfaceLeavesNothingBehindAndTheNameCanBeUsedAgain)
{
    const size_t targetsBefore = LiveTargets().size();
    // Both ways out: by name, and the whole manager as a scene reset does.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round == 0 ? "ReleaseWaterSurface" : "Release");
        CWaterSurface* surface = AddWater("Lake");
        ASSERT_NE(nullptr, surface);
        ASSERT_TRUE(RenderFrames(1));
        EXPECT_EQ(targetsBefore + 2, LiveTargets().size());
        const std::vector<const Ogre::RenderTargetListener*> listeners = {&surface->GetReflectionListener(),
                                                                          &surface->GetRefractionListener()};
        // A texture rendered last leaves the camera answering its viewport.
        surface->GetReflectionTarget()->update();
        const Ogre::Viewport* textureViewport = surface->GetReflectionTarget()->getViewport(0);
        ASSERT_EQ(textureViewport, Camera()->getViewport());
        ASSERT_TRUE(AnyTargetListensTo(listeners));

        if (round == 0)
            water.ReleaseWaterSurface("Lake");
        else
            water.Release();

        EXPECT_EQ(nullptr, water.GetWaterSurface("Lake"));
        EXPECT_FALSE(AnyTargetListensTo(listeners));
        EXPECT_EQ(targetsBefore, LiveTargets().size());
        EXPECT_FALSE(HasTexture("LakeReflection"));
        EXPECT_FALSE(HasTexture("LakeRefraction"));
        EXPECT_FALSE(Scene()->hasEntity("Lake"));
        EXPECT_FALSE(HasMesh("Lake"));
        EXPECT_FALSE(WaterUnit(1)->_getTexturePtr()) << "the material lets go of the texture";
        EXPECT_FALSE(WaterUnit(2)->_getTexturePtr());
        EXPECT_EQ(0u, Scene()->getSceneNode("WaterNode")->numAttachedObjects());
        EXPECT_FALSE(Camera()->isReflected());
        EXPECT_NE(textureViewport, Camera()->getViewport()) << "the camera forgets the dead viewport";
        ASSERT_TRUE(RenderFrames(1));
        EXPECT_EQ(Window()->getViewport(0), Camera()->getViewport());
    }
    // And once more after both releases.
    ASSERT_NE(nullptr, AddWater("Lake"));
    EXPECT_TRUE(RenderFrames(1));
}

TEST_F(WaterTest, PlaneGoesThroughTheNodeAlongTheNormalsAxis)
{
    struct Case
    {
        Ogre::Vector3 normal;
        float distance;
        Ogre::Vector3 nodeAfter;
    };
    const Case cases[] = {
        {Ogre::Vector3::UNIT_Y, -7.0f, Ogre::Vector3(3, 0, 2)},
        {Ogre::Vector3::NEGATIVE_UNIT_X, 3.0f, Ogre::Vector3(0, 7, 2)},
        {Ogre::Vector3::UNIT_Z, -2.0f, Ogre::Vector3(3, 7, 0)},
        {Ogre::Vector3(1, 1, 0).normalisedCopy(), 0.0f, Ogre::Vector3::ZERO},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(index);
        const std::string name = "Tilted" + std::to_string(index++);
        Ogre::SceneNode* node = Scene()->getRootSceneNode()->createChildSceneNode(name, Ogre::Vector3(3, 7, 2));
        CWaterSurface* surface = AddWater(name, false, true, name, c.normal);
        ASSERT_NE(nullptr, surface);
        EXPECT_EQ(c.normal, surface->GetPlane().normal);
        EXPECT_FLOAT_EQ(c.distance, surface->GetPlane().d);
        EXPECT_EQ(c.nodeAfter, node->getPosition());
        EXPECT_EQ(Ogre::Vector3(3, 7, 2), surface->GetParentPosition());
        EXPECT_EQ(2000, surface->GetPlaneWidth());
        EXPECT_EQ(node, surface->GetEntity()->getParentSceneNode());
    }
}

TEST_F(WaterTest, FailedAddsRaiseAndLeaveTheOtherSurfacesAndNoResourcesBehind)
{
    CWaterSurface* first = AddWater("Lake");
    ASSERT_NE(nullptr, first);
    Ogre::RenderTarget* firstReflection = first->GetReflectionTarget();

    TestSupport::ExpectCoreException([&] { AddWater("Lake"); }, Core::CCoreException::E_ALREADY_EXISTS,
                                     "! WATER MANAGER - The surface is already added 'Lake'",
                                     "CWaterEffectManager::AddWaterSurface", ".\\WaterEffectManager");
    EXPECT_EQ(first, water.GetWaterSurface("Lake"));
    EXPECT_EQ(firstReflection, first->GetReflectionTarget());
    EXPECT_EQ(1u, ListenerCount(firstReflection));
    EXPECT_TRUE(Scene()->hasEntity("Lake"));
    EXPECT_TRUE(RenderFrames(1));

    TestSupport::ExpectCoreException([&] { AddWater("Nowhere", true, true, "NoSuchNode"); },
                                     Core::CCoreException::E_INVALID_OPERATION,
                                     "! WATER MANAGER - Cannot set water plane",
                                     "CWaterEffectManager::AddWaterSurface");
    // A material without the texture units water draws with.
    const Core::CCoreException error =
        TestSupport::Thrown([&] { water.AddWaterSurface("Plain", "WaterNode", "BaseWhite", true,
                                                         Ogre::Vector3(64, 64, 0), Ogre::Vector3(10, 10, 0), 1,
                                                         Ogre::Vector3::UNIT_Z, Ogre::Vector3::UNIT_Y,
                                                         Ogre::Vector3(1, 1, 0), true); });
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, error.GetErrorCode());
    EXPECT_EQ(0u, error.GetDescription().find("! WATER MANAGER - ")) << error.GetDescription();
    for (const std::string name : {"Nowhere", "Plain"})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(nullptr, water.GetWaterSurface(name));
        EXPECT_FALSE(HasTexture(name + "Reflection"));
        EXPECT_FALSE(HasTexture(name + "Refraction"));
        EXPECT_FALSE(HasMesh(name));
    }
    EXPECT_EQ(1, water.GetSize());
    // The failed names are free again.
    EXPECT_NE(nullptr, AddWater("Nowhere"));

    TestSupport::ExpectCoreException([&] { water.ReleaseWaterSurface("Sea"); }, Core::CCoreException::E_ALREADY_EXISTS,
                                     "! WATER MANAGER - The surfaces doesnt exist 'Sea'",
                                     "CWaterEffectManager::ReleaseWaterSurface");
}

TEST_F(WaterTest, NothingHappensBeforeInit)
{
    CWaterEffectManager fresh;
    fresh.SetSceneManager(Scene());
    EXPECT_FALSE(fresh.IsInitialised());
    EXPECT_EQ(nullptr, fresh.AddWaterSurface("Lake", "WaterNode", waterMaterial, true, Ogre::Vector3(64, 64, 0),
                                             Ogre::Vector3(10, 10, 0), 1, Ogre::Vector3::UNIT_Z,
                                             Ogre::Vector3::UNIT_Y, Ogre::Vector3(1, 1, 0), true));
    CWaterSurface surface(&fresh, "Lake", "WaterNode", waterMaterial, true, 64, 64);
    fresh.AddWaterSurface(&surface);
    EXPECT_EQ(0, fresh.GetSize());
    EXPECT_FALSE(HasTexture("LakeReflection"));
    EXPECT_EQ(nullptr, fresh.GetWaterSurface("Lake"));
    fresh.ReleaseWaterSurface("Lake");
    fresh.Release();
    EXPECT_FALSE(Scene()->hasEntity("Lake"));
}

}
