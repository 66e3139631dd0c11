#ifndef PRISMANE_TEXTUREBOUNDS_H
#define PRISMANE_TEXTUREBOUNDS_H

// The checks every texture and render target a caller sizes passes before
// the renderer allocates it: a script's or a file's width, height, depth or
// mip count is outside input, and the renderer would try to allocate
// whatever it is given (16384^3 texels, or a zero-sized surface it cannot
// make). Refusals are the value guard's, naming the operation.

#include "graphics/bridge/ValueLimits.h"

#include <Core/ValueGuard.h>

#include <OGRE/OgreTexture.h>

#include <string>

namespace Prismane
{

/// The size of one texture: its sides, and the faces the renderer makes for
/// its type (6 for a cube map).
struct STextureExtent
{
    long long width = 1;   ///< pixels across
    long long height = 1;  ///< pixels down
    long long depth = 1;   ///< slices of a 3-D texture (1 for the others)
    long long faces = 1;   ///< faces the renderer makes
};

/// Refuses a side of no pixels or above kMaxTextureSize, and a texture
/// holding more texels than its bound (a far smaller one for 3-D textures),
/// naming `function`.
inline void CheckTextureExtent(const STextureExtent& extent, bool volume, const std::string& function)
{
    Core::ValueGuard::CheckCount(extent.width, Limits::kMaxTextureSize, function, 1);
    Core::ValueGuard::CheckCount(extent.height, Limits::kMaxTextureSize, function, 1);
    Core::ValueGuard::CheckCount(extent.depth, Limits::kMaxTextureSize, function, 1);
    // Each side is at most 2^14, so the product fits in 64 bits.
    const long long texels = extent.width * extent.height * extent.depth * extent.faces;
    Core::ValueGuard::CheckCount(texels, volume ? Limits::kMaxVolumeTexturePixels : Limits::kMaxTexturePixels,
                                 function, 1);
}

/// The mip levels below the top of a texture whose largest side is `side`
/// (a side of 16384 has 14).
inline int MipLevelsBelow(long long side)
{
    int levels = 0;
    while (side > 1)
    {
        side /= 2;
        ++levels;
    }
    return levels;
}

/// Refuses a mip count other than the renderer's two markers (MIP_DEFAULT,
/// MIP_UNLIMITED) that is negative or above the levels a texture of the
/// largest side `side` has, plus one; naming `function`.
inline void CheckMipmapCount(long long mipmaps, long long side, const std::string& function)
{
    if (mipmaps == Ogre::MIP_DEFAULT || mipmaps == Ogre::MIP_UNLIMITED)
        return;
    Core::ValueGuard::CheckCount(mipmaps, MipLevelsBelow(side) + 1, function);
}

}

#endif
