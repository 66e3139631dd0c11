#ifndef PRISMANE_GUILOOKSURFACES_H
#define PRISMANE_GUILOOKSURFACES_H

// The looks' own rendering surfaces. TaharezLook's frame window look (and
// every look that inherits it) turns on CEGUI's AutoRenderingSurface: each
// such window then draws into a texture of its own, rounded up to a power
// of two, and Ogre's GL render system gives each texture size a depth
// buffer, whether the window shows or not. The game builds all its windows
// at the start, so at the title most of its GUI memory was those textures
// (about 60 MB in Mesa's software renderer for some fifty hidden windows).
// The windows draw straight to the screen instead: CEGUI clips and caches
// their geometry either way. A window that asks for a surface itself (its
// layout or code sets AutoRenderingSurface) still gets one.

namespace Prismane
{
namespace GuiFiles
{

/// Turns the AutoRenderingSurface default off in every loaded look that
/// turns it on; called after each scheme or look file is loaded, before
/// windows take the looks. The looks changed.
int DropLookSurfaces();

}
}

#endif
