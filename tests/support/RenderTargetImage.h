#ifndef TESTS_SUPPORT_RENDERTARGETIMAGE_H
#define TESTS_SUPPORT_RENDERTARGETIMAGE_H

// What a render target shows, read back into an image. Call on the thread
// that owns the GL context.

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreImage.h>
#include <OGRE/OgreRenderTarget.h>
#include <OGRE/OgreRenderWindow.h>

namespace TestSupport
{

/// The target's contents as they are now (for a window, its last frame).
inline Ogre::Image Contents(Ogre::RenderTarget* target)
{
    Ogre::Image image;
    image.create(Ogre::PF_BYTE_RGBA, target->getWidth(), target->getHeight());
    target->copyContentsToMemory(image.getPixelBox(), image.getPixelBox());
    return image;
}

/// Draws the window without swapping and reads its back buffer into
/// `image`, then swaps: the back buffer is only defined until the swap, and
/// the front buffer may be covered by another window.
inline void DrawAndReadBackBuffer(Ogre::RenderWindow* window, Ogre::Image& image)
{
    image.create(Ogre::PF_BYTE_RGBA, window->getWidth(), window->getHeight());
    window->update(false);
    window->copyContentsToMemory(Ogre::Box(0, 0, window->getWidth(), window->getHeight()), image.getPixelBox(),
                                 Ogre::RenderTarget::FB_BACK);
    window->swapBuffers();
}

/// The pure green pixels of a fresh frame of the window (tests draw what
/// they look for in green on a dark scene).
inline int GreenPixelsOfAFreshFrame(Ogre::RenderWindow* window)
{
    Ogre::Image image;
    DrawAndReadBackBuffer(window, image);
    int count = 0;
    for (unsigned int y = 0; y < image.getHeight(); ++y)
        for (unsigned int x = 0; x < image.getWidth(); ++x)
        {
            const Ogre::ColourValue c = image.getColourAt(x, y, 0);
            count += c.g > 0.5f && c.r < 0.3f && c.b < 0.3f ? 1 : 0;
        }
    return count;
}

}

#endif
