#ifndef TESTS_TERRAIN_SPLATTINGFIXTURES_H
#define TESTS_TERRAIN_SPLATTINGFIXTURES_H

// What the splatting tests share without a display: a texture manager whose
// textures keep their pixels in memory and record every upload box, a
// square brush, and the capture of standard output.

#include "graphics/terrain/Brush.h"

#include <OGRE/OgreHardwarePixelBuffer.h>
#include <OGRE/OgreTexture.h>
#include <OGRE/OgreTextureManager.h>
#include <gtest/gtest.h>

#include <vector>

namespace SplattingFixtures
{

/// One texture level in memory; remembers the box of every upload.
class CMemoryPixelBuffer : public Ogre::HardwarePixelBuffer
{
public:
    CMemoryPixelBuffer(Ogre::uint32 width, Ogre::uint32 height, Ogre::PixelFormat format)
        : Ogre::HardwarePixelBuffer(width, height, 1, format, HBU_STATIC, true, false),
          pixels(Ogre::PixelUtil::getMemorySize(width, height, 1, format))
    {
    }

    void blitFromMemory(const Ogre::PixelBox& src, const Ogre::Box& dstBox) override
    {
        uploads.push_back(dstBox);
        Ogre::PixelUtil::bulkPixelConversion(src, Whole().getSubVolume(dstBox));
    }
    void blitToMemory(const Ogre::Box& srcBox, const Ogre::PixelBox& dst) override
    {
        Ogre::PixelUtil::bulkPixelConversion(Whole().getSubVolume(srcBox), dst);
    }
    /// The colour stored at (x, z).
    Ogre::ColourValue At(Ogre::uint32 x, Ogre::uint32 z) { return Whole().getColourAt(x, z, 0); }

    std::vector<Ogre::Box> uploads;

protected:
    Ogre::PixelBox lockImpl(const Ogre::Box& lockBox, LockOptions) override { return Whole().getSubVolume(lockBox); }
    void unlockImpl() override {}

private:
    Ogre::PixelBox Whole() { return Ogre::PixelBox(mWidth, mHeight, 1, mFormat, pixels.data()); }
    std::vector<unsigned char> pixels;
};

/// A texture whose one level is a memory pixel buffer.
class CMemoryTexture : public Ogre::Texture
{
public:
    CMemoryTexture(Ogre::ResourceManager* creator, const Ogre::String& name, Ogre::ResourceHandle handle,
                   const Ogre::String& group, bool isManual, Ogre::ManualResourceLoader* loader)
        : Ogre::Texture(creator, name, handle, group, isManual, loader)
    {
    }
    ~CMemoryTexture() override { unload(); }

    const Ogre::HardwarePixelBufferSharedPtr& getBuffer(size_t, size_t) override { return buffer; }
    /// The memory level, null before the texture has storage.
    CMemoryPixelBuffer* Memory() const { return static_cast<CMemoryPixelBuffer*>(buffer.get()); }

protected:
    void createInternalResourcesImpl() override
    {
        buffer.reset(new CMemoryPixelBuffer(mWidth, mHeight, mFormat));
    }
    void freeInternalResourcesImpl() override { buffer.reset(); }

private:
    Ogre::HardwarePixelBufferSharedPtr buffer;
};

/// Makes memory textures in every format asked for; the process's texture
/// manager while it lives.
class CMemoryTextureManager : public Ogre::TextureManager
{
public:
    ~CMemoryTextureManager() override { removeAll(); }
    Ogre::PixelFormat getNativeFormat(Ogre::TextureType, Ogre::PixelFormat format, int) override { return format; }

protected:
    Ogre::Resource* createImpl(const Ogre::String& name, Ogre::ResourceHandle handle, const Ogre::String& group,
                               bool isManual, Ogre::ManualResourceLoader* loader,
                               const Ogre::NameValuePairList*) override
    {
        return new CMemoryTexture(this, name, handle, group, isManual, loader);
    }
};

/// A square brush of one value everywhere.
class CFlatBrush : public ET::Brush
{
public:
    CFlatBrush(Ogre::Real side, Ogre::Real theValue) : ET::Brush(side, side, Ogre::Radian(0)), value(theValue) {}
    Ogre::Real getValue(const Ogre::Vector2&) const override { return value; }

private:
    Ogre::Real value;
};

/// The memory level of the texture `name`.
inline CMemoryPixelBuffer* MemoryOf(const Ogre::TexturePtr& texture)
{
    return static_cast<CMemoryTexture*>(texture.get())->Memory();
}

}

#endif
