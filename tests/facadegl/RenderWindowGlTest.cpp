// Render windows and viewports through the facade on a real GL
// application: the main window's one object, a second window with two
// viewports that renders and closes, the main window kept open, statistics
// and screenshots.

#include "tests/support/FacadeScene.h"

#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/RenderTexture.h"
#include "tests/support/ThrownException.h"

#include <OGRE/OgreRenderTexture.h>
#include <OGRE/OgreViewport.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace
{

using TestSupport::ExpectCoreException;

// Drives render windows through the facade and checks each result against the Ogre window
// underneath. Window objects are looked up by name and compared by pointer, which shows that one
// Ogre window keeps one facade object. Tests that add or remove something also compare the number
// of side links, or render further frames, to show that nothing needed was lost and nothing stale
// was kept. Refused calls are checked for their error code, text and source.
class RenderWindowGlTest : public TestSupport::FacadeSceneTest
{
protected:
    // Goes from the Ogre camera to the facade's object by name, because AddViewport takes an
    // ICamera.
    TorvaneApi::ICamera* MainCamera() { return facade->CameraGet(Camera()->getName()); }
};

TEST_F(RenderWindowGlTest, MainWindowHasOneObjectFoundByNameOnceHandedOut)
{
    const std::string name = Window()->getName();
    // Has to run before the first RenderWindowGetMain of the test, as that call is what makes the
    // object. The main window's name gives null here, while a name that belongs to no window
    // throws, as the next test shows.
    EXPECT_EQ(nullptr, facade->RenderWindowGet(name)) << "no object before RenderWindowGetMain";
    TorvaneApi::IRenderWindow* main = facade->RenderWindowGetMain();
    ASSERT_NE(nullptr, main);
    EXPECT_EQ(main, facade->RenderWindowGetMain());
    EXPECT_EQ(main, facade->RenderWindowGet(name));
    EXPECT_EQ(name, main->GetName());
    EXPECT_EQ(Window()->isClosed(), main->IsClosed());
}

TEST_F(RenderWindowGlTest, RenderTextureIsNoWindowYetItsViewportsAnswerTheMainWindow)
{
    auto* texture = dynamic_cast<TorvaneApi::CRenderTexture*>(facade->RenderTextureCreate(
        "Mirror", 64, 64, TorvaneApi::GTT_2D, TorvaneApi::PIXEL_FORMAT(Ogre::PF_BYTE_RGBA)));
    ASSERT_NE(nullptr, texture);
    Ogre::RenderTexture* target = texture->GetOgreObject();
    // Both the texture's name and the name of its Ogre target are tried, since the target is a
    // real render target but not a window.
    for (const std::string& name : {std::string("Mirror"), target->getName()})
        ExpectCoreException([&] { facade->RenderWindowGet(name); }, Core::CCoreException::E_ITEM_NOT_FOUND,
                            "Render window with the specified name not found",
                            "TorvaneApi::CGraphicsAPIInterface::RenderWindowGet");

    // The viewport is made on the Ogre target directly and wrapped afterwards, so ViewportObject
    // has to find out by itself which texture it belongs to.
    TorvaneApi::IViewport* viewport = facade->ViewportObject(target->addViewport(Camera()));
    EXPECT_EQ(facade->RenderWindowGetMain(), viewport->GetRenderWindow());
    EXPECT_EQ(texture, viewport->GetRenderTexture());
    EXPECT_EQ(nullptr, facade->ViewportObject(Window()->getViewport(0))->GetRenderTexture());
}

TEST_F(RenderWindowGlTest, SecondWindowWithTwoViewportsRendersAndIsRemoved)
{
    // Taken before the window exists, so the count after its removal must come back to exactly
    // this number.
    const std::size_t linksBefore = facade->GetSideLinks().GetSize();
    TorvaneApi::IRenderWindow* second = facade->RenderWindowAdd("Second", 160, 120, false, 0, "");
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(second, facade->RenderWindowGet("Second"));
    const TorvaneApi::CColourValue red(1, 0, 0), blue(0, 0, 1);
    // The two viewports need different z-orders, here 0 and 1. Each is half as wide as the window:
    // of 160 pixels, red covers x 0 to 79 and blue x 80 to 159.
    second->AddViewport(MainCamera(), 0, 0, 0, 0.5f, 1)->SetBackgroundColour(red);
    second->AddViewport(MainCamera(), 1, 0.5f, 0, 0.5f, 1)->SetBackgroundColour(blue);
    ASSERT_EQ(2, second->GetNumViewports());

    Ogre::RenderWindow* ogreSecond = static_cast<Ogre::RenderWindow*>(Ogre::Root::getSingleton().getRenderTarget("Second"));
    Ogre::Image image;
    TestSupport::DrawAndReadBackBuffer(ogreSecond, image);
    // Sampled at the middle of each half, x 40 and x 120 at y 60, well away from the border at x
    // 80.
    EXPECT_EQ(Ogre::ColourValue::Red, image.getColourAt(40, 60, 0));
    EXPECT_EQ(Ogre::ColourValue::Blue, image.getColourAt(120, 60, 0));

    for (int frame = 0; frame < 3; ++frame)
        second->Update();
    float last = 0, average = 0, best = 0, worst = 0;
    // No frame is drawn between this call and the reads of Ogre's figures below, which is why the
    // floats can be compared for exact equality.
    second->GetStatistics(last, average, best, worst);
    const Ogre::RenderTarget::FrameStats& stats = ogreSecond->getStatistics();
    EXPECT_EQ(stats.lastFPS, last);
    EXPECT_EQ(stats.avgFPS, average);
    EXPECT_EQ(stats.bestFPS, best);
    EXPECT_EQ(stats.worstFPS, worst);
    EXPECT_EQ(static_cast<float>(stats.worstFrameTime), second->GetWorstFrameTime());
    second->ResetStatistics();
    EXPECT_EQ(0.0f, second->GetBestFPS());
    EXPECT_EQ(0.0f, second->GetWorstFrameTime());

    // From here on the window is asked for by name alone; neither second nor ogreSecond is used
    // after the removal.
    facade->RenderWindowRemove(second);
    ExpectCoreException([&] { facade->RenderWindowGet("Second"); }, Core::CCoreException::E_ITEM_NOT_FOUND,
                        "Render window with the specified name not found",
                        "TorvaneApi::CGraphicsAPIInterface::RenderWindowGet");
    EXPECT_EQ(linksBefore, facade->GetSideLinks().GetSize()) << "the viewports' links went with the window";
    EXPECT_TRUE(RenderFrames(2));
}

TEST_F(RenderWindowGlTest, MainWindowIsNotRemovedAndKeepsRendering)
{
    TorvaneApi::IRenderWindow* main = facade->RenderWindowGetMain();
    ExpectCoreException([&] { facade->RenderWindowRemove(main); },
                        Core::CCoreException::E_INVALID_OPERATION, "The main render window cannot be removed",
                        "TorvaneApi::CGraphicsAPIInterface::RenderWindowRemove");
    // The refused removal must also leave the registration alone: the name still gives the same
    // object.
    EXPECT_EQ(main, facade->RenderWindowGet(Window()->getName()));
    EXPECT_TRUE(RenderFrames(2));
    EXPECT_FALSE(main->IsClosed());
}

TEST_F(RenderWindowGlTest, ContentsAreWrittenToFiles)
{
    // A frame is drawn first so that the window has contents to write.
    ASSERT_TRUE(RenderFrames(1));
    TorvaneApi::IRenderWindow* main = facade->RenderWindowGetMain();
    const std::string shot = folder + "/shot.png";
    main->WriteContentsToFile(shot);
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    const std::string stamped = main->WriteContentsToTimestampedFile(folder + "/shot", ".png");
    // Searching backwards from position 0 can match at the start alone, so 0 means the returned
    // name begins with the given prefix. The part between prefix and extension is left unchecked
    // because it changes from run to run.
    EXPECT_EQ(0u, stamped.rfind(folder + "/shot", 0)) << stamped;
    EXPECT_TRUE(std::filesystem::exists(stamped)) << stamped;
}

}
