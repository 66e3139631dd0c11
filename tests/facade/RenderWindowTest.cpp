// Render windows and viewports without a display: the window object over a
// window that draws nothing, the viewport objects of the harness's target,
// and the facade's window rows where no main window exists.
//
// Without a main window RenderWindowGetMain answers null, and so does a
// viewport's GetRenderWindow: there is no window to hand out.

#include "tests/support/HeadlessFacade.h"
#include "tests/support/ThrownException.h"

#include "graphics/objects/Camera.h"
#include "graphics/objects/RenderWindow.h"
#include "graphics/objects/SceneObjects.h"
#include "graphics/objects/Viewport.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <cmath>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace
{

using TestSupport::ExpectCoreException;

/// A window that draws nothing and whose closed state the test sets, apart
/// from its active state.
class CQuietWindow : public Ogre::RenderWindow
{
public:
    // Sets the base's fields directly because create() below does nothing. The size gives
    // viewports something to be measured against, and the active flag stays true unless something
    // changes it.
    CQuietWindow()
    {
        mName = "Quiet";
        mWidth = 200;
        mHeight = 100;
        mActive = true;
    }
    void create(const Ogre::String&, unsigned int, unsigned int, bool, const Ogre::NameValuePairList*) override {}
    void destroy() override {}
    void resize(unsigned int, unsigned int) override {}
    void reposition(int, int) override {}
    // Reads the field the test sets, so a window can be closed here while its active flag remains
    // true.
    bool isClosed() const override { return closed; }
    void copyContentsToMemory(const Ogre::Box&, const Ogre::PixelBox&, FrameBuffer) override {}
    bool requiresTextureFlipping() const override { return false; }

    bool closed = false;
};

// Members are built in the order they are declared: the facade first, then the Ogre window, then
// the API window that refers to both. They are destroyed in reverse, so neither window outlives
// what it depends on. Keep that order when adding members.
class RenderWindowTest : public ::testing::Test
{
protected:
    // The facade reference can be taken here because headless is declared before window and is
    // already built.
    RenderWindowTest() : window(&ogreWindow, headless.facade.GetFacadeRef()) {}

    TorvaneApi::CGraphicsAPIInterface& Facade() { return headless.facade; }
    /// The object of the harness's viewport (320 x 240 target).
    TorvaneApi::IViewport* HarnessViewport() { return Facade().ViewportObject(headless.ogre.Viewport()); }
    // Goes by the Ogre camera itself, not by a name in the facade, so it also serves cameras that
    // a test creates straight in the scene.
    TorvaneApi::ICamera* Camera(Ogre::Camera* camera)
    {
        return Prismane::LinkedObject<TorvaneApi::CCamera>(camera, Facade().GetFacadeRef());
    }

    TestSupport::CHeadlessFacade headless;
    // Goes before the facade: its viewports tell the facade as they go.
    CQuietWindow ogreWindow;
    // Holds a pointer to ogreWindow and so has to be declared after it.
    TorvaneApi::CRenderWindow window;
};

TEST_F(RenderWindowTest, ViewportsHaveOneObjectEachThatGoesWithTheViewport)
{
    // The harness may already have links of its own, so the test compares against this count and
    // not against fixed numbers.
    const std::size_t linksBefore = Facade().GetSideLinks().GetSize();
    TorvaneApi::IViewport* added = window.AddViewport(Camera(headless.ogre.Camera()), 3, 0, 0, 0.5f, 0.5f);
    EXPECT_EQ(added, window.GetViewport(0)) << "AddViewport links the object it returns";
    EXPECT_EQ(window.GetViewport(0), window.GetViewport(0));
    EXPECT_EQ(linksBefore + 1, Facade().GetSideLinks().GetSize());

    // Removal goes by Z order, while GetViewport goes by index: the viewport added with Z order 3
    // sits at index 0. The pointer in added is not used after this, because the object goes with
    // its viewport.
    window.RemoveViewport(3);
    EXPECT_EQ(0, window.GetNumViewports());
    EXPECT_EQ(linksBefore, Facade().GetSideLinks().GetSize()) << "the viewport's link went with it";

    // The harness's viewport was not added through the facade, yet asking for it twice must also
    // give one object.
    EXPECT_EQ(HarnessViewport(), HarnessViewport());
}

TEST_F(RenderWindowTest, ViewportIndexPastTheLastIsRefused)
{
    // The window has no viewports yet, so even index 0 is past the end.
    ExpectCoreException([&] { window.GetViewport(0); },
                        Core::CCoreException::E_ALREADY_EXISTS, "Viewport index out of range",
                        "TorvaneApi::CRenderWindow::GetViewport", "APIGraphicsInterface");
    // A null camera is accepted. With one viewport, index 0 becomes valid and 1 is the first that
    // is refused.
    window.AddViewport(nullptr, 0, 0, 0, 1, 1);
    ExpectCoreException([&] { window.GetViewport(1); },
                        Core::CCoreException::E_ALREADY_EXISTS, "Viewport index out of range",
                        "TorvaneApi::CRenderWindow::GetViewport");
}

TEST_F(RenderWindowTest, IsClosedAnswersWhetherTheWindowIsClosed)
{
    // The active flag must stay true in both rounds, which would fail if IsClosed were worked out
    // from it.
    for (bool closed : {false, true})
    {
        ogreWindow.closed = closed;
        EXPECT_EQ(closed, window.IsClosed());
        EXPECT_TRUE(window.IsActive()) << "closed and active are apart";
    }
}

TEST_F(RenderWindowTest, ViewportForwardsItsRectangleColourAndClearing)
{
    TorvaneApi::IViewport* viewport = HarnessViewport();
    // The order is left, top, width, height. On the 320 x 240 target this gives 320 * 0.25 = 80,
    // 240 * 0.5 = 120, 320 * 0.5 = 160 and 240 * 0.25 = 60.
    viewport->SetDimensions(0.25f, 0.5f, 0.5f, 0.25f);
    EXPECT_FLOAT_EQ(0.25f, viewport->GetLeft());
    EXPECT_FLOAT_EQ(0.25f, viewport->GetHeight());
    EXPECT_EQ(80, viewport->GetActualLeft());
    EXPECT_EQ(120, viewport->GetActualTop());
    EXPECT_EQ(160, viewport->GetActualWidth());
    EXPECT_EQ(60, viewport->GetActualHeight());

    // Four different channel values, so that two swapped channels would show.
    viewport->SetBackgroundColour(TorvaneApi::CColourValue(0.1f, 0.2f, 0.3f, 0.4f));
    const TorvaneApi::CColourValue colour = viewport->GetBackgroundColour();
    EXPECT_FLOAT_EQ(0.1f, colour.r);
    EXPECT_FLOAT_EQ(0.2f, colour.g);
    EXPECT_FLOAT_EQ(0.3f, colour.b);
    EXPECT_FLOAT_EQ(0.4f, colour.a);

    // Starts from stencil only, so the answer below has to come from the facade's call: colour is
    // 1 and depth is 2, together 3, and the stencil bit must be gone.
    headless.ogre.Viewport()->setClearEveryFrame(true, Ogre::FBT_STENCIL);
    viewport->SetClearEveryFrame(true);
    EXPECT_EQ(3u, viewport->GetClearBuffers()) << "colour and depth";
}

TEST_F(RenderWindowTest, CameraSetThroughOgreGetsOneObject)
{
    // The camera is made and attached through Ogre alone, so the facade first meets it when the
    // viewport is asked for its camera. Asking the viewport again, or the facade by name, must
    // then lead to the same object.
    Ogre::Camera* other = headless.ogre.Scene()->createCamera("Other");
    headless.ogre.Viewport()->setCamera(other);
    TorvaneApi::IViewport* viewport = HarnessViewport();
    TorvaneApi::ICamera* found = viewport->GetCamera();
    ASSERT_NE(nullptr, found);
    EXPECT_EQ(found, viewport->GetCamera());
    EXPECT_EQ(found, Facade().CameraGet("Other"));

    // Null detaches the camera, and the getter must then answer null, not the object it gave
    // before.
    viewport->SetCamera(nullptr);
    EXPECT_EQ(nullptr, viewport->GetCamera());
}

TEST_F(RenderWindowTest, CameraHandsOutTheObjectOfItsViewport)
{
    // What rendering through the viewport tells the camera.
    headless.ogre.Camera()->_notifyViewport(headless.ogre.Viewport());
    EXPECT_EQ(HarnessViewport(), Camera(headless.ogre.Camera())->GetViewport());
    // A camera that no viewport has been announced to has none to hand out, and answers null.
    EXPECT_EQ(nullptr, Camera(headless.ogre.Scene()->createCamera("Unseen"))->GetViewport());
}

TEST_F(RenderWindowTest, WithoutMainWindowThereIsNoWindowToHandOut)
{
    EXPECT_EQ(nullptr, Facade().RenderWindowGetMain());
    EXPECT_EQ(nullptr, HarnessViewport()->GetRenderWindow());
    // Asking for the main window answers null, but a lookup by name that finds nothing throws.
    ExpectCoreException([&] { Facade().RenderWindowGet("Nothing"); }, Core::CCoreException::E_ITEM_NOT_FOUND,
                        "Render window with the specified name not found",
                        "TorvaneApi::CGraphicsAPIInterface::RenderWindowGet");
    // Neither null nor an object the facade did not hand out is followed.
    for (TorvaneApi::IRenderWindow* stranger : {static_cast<TorvaneApi::IRenderWindow*>(nullptr),
                                                static_cast<TorvaneApi::IRenderWindow*>(&window)})
        ExpectCoreException([&] { Facade().RenderWindowRemove(stranger); }, Core::CCoreException::E_ITEM_NOT_FOUND,
                            "Render window with the specified name not found",
                            "TorvaneApi::CGraphicsAPIInterface::RenderWindowRemove");
}

TEST_F(RenderWindowTest, NeitherClassHasProperties)
{
    // Both objects are handled through their common base, so one loop covers them. The owner
    // string checks that the error names the concrete class and not the base.
    Core::CBase* viewport = HarnessViewport();
    const struct
    {
        Core::CBase* object;
        const char* owner;
    } cases[] = {{&window, "TorvaneApi::CRenderWindow"}, {viewport, "TorvaneApi::CViewport"}};
    for (const auto& c : cases)
    {
        ExpectCoreException([&] { c.object->SetPropertyValue("Width", "1"); },
                            Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                            std::string(c.owner) + "::SetPropertyValue");
        ExpectCoreException([&] { c.object->GetPropertyValue("Width"); },
                            Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                            std::string(c.owner) + "::GetPropertyValue");
    }
}

TEST_F(RenderWindowTest, SizesAndViewportPlacesOutsideTheWindowAreRefused)
{
    // NaN compares false with everything, so a check that only rejects values below or above a
    // limit would let it through.
    const float nan = std::nanf("");
    // Each call is paired with the method that must appear as the source of its error. The rows
    // are a zero width, a huge height, a huge fullscreen width, a NaN left, a negative top, a zero
    // viewport width and an infinite viewport height.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"Resize", [&] { window.Resize(0, 100); }},
        {"Resize", [&] { window.Resize(100, 1u << 30); }},
        {"SetFullscreen", [&] { window.SetFullscreen(false, 100000, 100); }},
        {"AddViewport", [&] { window.AddViewport(nullptr, 0, nan, 0, 1, 1); }},
        {"AddViewport", [&] { window.AddViewport(nullptr, 0, 0, -0.5f, 1, 1); }},
        {"AddViewport", [&] { window.AddViewport(nullptr, 0, 0, 0, 0, 1); }},
        {"AddViewport", [&] { window.AddViewport(nullptr, 0, 0, 0, 1, INFINITY); }},
    };
    for (const auto& call : calls)
    {
        const Core::CCoreException refused = TestSupport::Thrown(call.second);
        EXPECT_EQ(Core::E_INVALID_OPERATION, refused.GetErrorCode()) << call.first;
        EXPECT_EQ(std::string("TorvaneApi::CRenderWindow::") + call.first, refused.GetSourceFunction());
    }
    // A refused AddViewport must leave nothing behind, so the window still has no viewports after
    // four attempts.
    EXPECT_EQ(0, window.GetNumViewports());
    // An ordinary size must go through; an exception here would fail the test, so Resize cannot
    // pass by refusing everything.
    window.Resize(640, 480);
}

}
