#ifndef TORVANEAPI_GRAPHICSRESOURCES_H
#define TORVANEAPI_GRAPHICSRESOURCES_H

// Materials, textures, GPU programs, fonts, compositors, images and render
// textures. Their operations are added family by family; until then these
// interfaces only name the objects the graphics API hands out.

#include <Core/Base.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/GraphicsTypes.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace TorvaneApi
{

// The parts of materials and GPU programs.
class ITechnique;
class IPass;
class ITextureUnitState;
class IGPUHighLevelProgram;
class IGPUProgramParameters;
class IGPUNamedConstants;
class IGPUConstantDefinition;
class IGPUAutoConstantEntry;

/// A material: how surfaces are drawn, as techniques of passes.
class IMaterial : public Core::CBase
{
};

/// One technique of a material: an alternative way of drawing it.
class ITechnique : public Core::CBase
{
};

/// One rendering pass of a material technique.
class IPass : public Core::CBase
{
};

/// One texture unit of a pass: a texture and how it is sampled and blended.
class ITextureUnitState : public Core::CBase
{
};

/// A low-level GPU program (vertex or fragment).
class IGPUProgram : public Core::CBase
{
};

/// A GPU program written in a high-level shading language.
class IGPUHighLevelProgram : public IGPUProgram
{
};

/// The parameters a pass gives a GPU program.
class IGPUProgramParameters : public Core::CBase
{
};

/// The named constants a GPU program declares.
class IGPUNamedConstants : public Core::CBase
{
};

/// The definition of one named GPU program constant.
class IGPUConstantDefinition : public Core::CBase
{
};

/// One constant of a GPU program that the renderer fills in every frame.
class IGPUAutoConstantEntry : public Core::CBase
{
};

/// A texture resource.
class ITexture : public Core::CBase
{
public:
    // GetName: the texture's name
    /// Sets the kind of texture (1D, 2D, 3D, cube map); other values do nothing.
    virtual void SetTextureType(TEXTURE_TYPE type) = 0;
    /// The kind of texture: 1D, 3D or cube map, every other kind 2D.
    virtual TEXTURE_TYPE GetTextureType() = 0;
    /// The number of mipmaps.
    virtual unsigned int GetNumMipmaps() = 0;
    /// Sets the number of mipmaps.
    virtual void SetNumMipmaps(unsigned int count) = 0;
    /// Whether the hardware generates the mipmaps.
    virtual bool GetMipmapsHardwareGenerated() = 0;
    /// The gamma factor.
    virtual float GetGamma() = 0;
    /// Sets the gamma factor.
    virtual void SetGamma(float gamma) = 0;
    /// The current height in pixels.
    virtual unsigned int GetHeight() = 0;
    /// The current width in pixels.
    virtual unsigned int GetWidth() = 0;
    /// The current depth in pixels.
    virtual unsigned int GetDepth() = 0;
    /// The height of the source image.
    virtual unsigned int GetSrcHeight() = 0;
    /// The width of the source image.
    virtual unsigned int GetSrcWidth() = 0;
    /// The depth of the source image.
    virtual unsigned int GetSrcDepth() = 0;
    /// Sets the height.
    virtual void SetHeight(unsigned int height) = 0;
    /// Sets the width.
    virtual void SetWidth(unsigned int width) = 0;
    /// Sets the depth.
    virtual void SetDepth(unsigned int depth) = 0;
    /// The usage flags.
    virtual int GetUsage() = 0;
    /// Sets the usage flags.
    virtual void SetUsage(int usage) = 0;
    /// Creates the hardware resources.
    virtual void CreateInternalResources() = 0;
    /// Frees the hardware resources.
    virtual void FreeInternalResources() = 0;
    /// Loads the texture from the image.
    virtual void LoadImage(IImage* image) = 0;
    /// Copies this texture's contents into the target texture.
    virtual void CopyToTexture(ITexture* target) = 0;
    /// The pixel format.
    virtual PIXEL_FORMAT GetFormat() = 0;
    /// Sets the pixel format.
    virtual void SetFormat(PIXEL_FORMAT format) = 0;
    /// Whether the pixel format has alpha.
    virtual bool HasAlpha() = 0;
    /// The number of faces.
    virtual unsigned int GetNumFaces() = 0;
    /// Loads the resource in the calling thread.
    virtual void Load() = 0;
    /// Reloads the resource.
    virtual void Reload() = 0;
    /// Whether the resource can be reloaded.
    virtual bool IsReloadable() = 0;
    /// Whether the resource is loaded by hand.
    virtual bool IsManuallyLoaded() = 0;
    /// Unloads the resource.
    virtual void Unload() = 0;
    /// Touches the resource (loading it when needed).
    virtual void Touch() = 0;
    /// Whether the resource is loaded.
    virtual bool IsLoaded() = 0;
    /// The resource group.
    virtual std::string GetGroup() = 0;
    /// Moves the resource to that group.
    virtual void ChangeGroupOwnership(const std::string& group) = 0;
    /// Writes raw pixel bytes into face 0, mipmap 0.
    virtual void WritePixelData(const void* source, std::size_t length) = 0;
    /// Copies one face and mipmap of the image into one face and mipmap of this texture.
    virtual void BlitFromImage(IImage* image, unsigned short face, unsigned short mipmap, unsigned short imageFace,
                               unsigned short imageMipmap) = 0;
    /// Reads raw pixel bytes of one face and mipmap.
    virtual void ReadPixelData(void* destination, std::size_t length, unsigned short face,
                               unsigned short mipmap) = 0;
};

/// An image in memory.
class IImage : public Core::CBase
{
public:
    // GetName, SetName: Core::CBase's
    /// Mirrors the image around its vertical axis.
    virtual void FlipAroundY() = 0;
    /// Mirrors the image around its horizontal axis.
    virtual void FlipAroundX() = 0;
    /// Loads the image from that file of that resource group.
    virtual void Load(const std::string& fileName, const std::string& group) = 0;
    /// Becomes a copy of the source image.
    virtual void Copy(IImage* source) = 0;
    /// Saves the image to that file (format by extension).
    virtual void Save(const std::string& fileName) = 0;
    /// The size in bytes.
    virtual unsigned int GetSize() = 0;
    /// The number of mipmaps.
    virtual unsigned int GetNumMipmaps() = 0;
    /// The width in pixels.
    virtual unsigned int GetWidth() = 0;
    /// The height in pixels.
    virtual unsigned int GetHeight() = 0;
    /// The depth in pixels.
    virtual unsigned int GetDepth() = 0;
    /// The number of faces.
    virtual unsigned int GetNumFaces() = 0;
    /// The length of a row in bytes.
    virtual unsigned int GetRowSpan() = 0;
    /// The pixel format.
    virtual PIXEL_FORMAT GetFormat() = 0;
    /// Bits per pixel.
    virtual unsigned char GetBPP() = 0;
    /// Whether the pixel format has alpha.
    virtual bool GetHasAlpha() = 0;
    /// The colour of that pixel.
    virtual CColourValue GetColourAt(int x, int y, int z) = 0;
    /// Resizes the image with that filter; other filters do nothing.
    virtual void Resize(unsigned short width, unsigned short height, IMAGE_FILTER filter) = 0;
};

/// What render textures and multiple render targets share: a render target
/// drawing into textures, with its viewports and statistics.
class ITextureRenderTarget : public Core::CBase
{
public:
    // GetName: the target's name
    /// Saves the target's current contents as an image file.
    virtual void WriteContentsToFile(const std::string& fileName) = 0;
    /// Width, height and colour depth.
    virtual void GetMetrics(unsigned int& width, unsigned int& height, unsigned int& colourDepth) = 0;
    /// The width in pixels.
    virtual unsigned int GetWidth() = 0;
    /// The height in pixels.
    virtual unsigned int GetHeight() = 0;
    /// The colour depth in bits.
    virtual unsigned int GetColourDepth() = 0;
    /// Renders the target and swaps its buffers.
    virtual void Update() = 0;
    /// A new viewport showing the camera at that z-order and place (fractions of the target).
    virtual IViewport* AddViewport(ICamera* camera, int zOrder, float left, float top, float width,
                                   float height) = 0;
    /// The number of viewports.
    virtual unsigned short GetNumViewports() = 0;
    /// The viewport at that index.
    virtual IViewport* GetViewport(unsigned short index) = 0;
    /// Removes the viewport of that z-order.
    virtual void RemoveViewport(int zOrder) = 0;
    /// Removes every viewport.
    virtual void RemoveAllViewports() = 0;
    /// Frames per second: last, average, best, worst.
    virtual void GetStatistics(float& lastFPS, float& averageFPS, float& bestFPS, float& worstFPS) = 0;
    /// Frames per second of the last frame.
    virtual float GetLastFPS() = 0;
    /// Average frames per second.
    virtual float GetAverageFPS() = 0;
    /// Best frames per second.
    virtual float GetBestFPS() = 0;
    /// Worst frames per second.
    virtual float GetWorstFPS() = 0;
    /// Shortest frame time.
    virtual float GetBestFrameTime() = 0;
    /// Longest frame time.
    virtual float GetWorstFrameTime() = 0;
    /// Starts the statistics afresh.
    virtual void ResetStatistics() = 0;
    /// The target's custom attribute of that name, written through `data`.
    virtual void GetCustomAttribute(const std::string& name, void* data) = 0;
    /// Removes every render-target listener.
    virtual void RemoveAllListeners() = 0;
    /// Sets the update priority.
    virtual void SetPriority(unsigned char priority) = 0;
    /// The update priority.
    virtual unsigned char GetPriority() = 0;
    /// Whether the target is active.
    virtual bool IsActive() = 0;
    /// Activates or deactivates the target.
    virtual void SetActive(bool active) = 0;
    /// Whether the render loop updates the target by itself.
    virtual void SetAutoUpdated(bool autoUpdated) = 0;
    /// Whether the render loop updates the target by itself.
    virtual bool IsAutoUpdated() = 0;
    /// Saves the contents under prefix + time stamp + suffix; the file name written.
    virtual std::string WriteContentsToTimestampedFile(const std::string& prefix, std::string& suffix) = 0;
    /// Whether textures rendered from it need flipping.
    virtual bool RequiresTextureFlipping() = 0;
    /// Triangles drawn in the last update.
    virtual unsigned int GetTriangleCount() = 0;
    /// Tells the target that the camera is being removed.
    virtual void NotifyCameraRemoved(ICamera* camera) = 0;
    /// Whether this is the primary target.
    virtual bool IsPrimary() = 0;
};

/// A texture that a camera renders into.
class IRenderTexture : public ITextureRenderTarget
{
};

/// A target that renders into several textures at once.
class IMultiRenderTarget : public ITextureRenderTarget
{
public:
    /// Binds the render texture as that colour attachment.
    virtual void BindSurface(unsigned int attachment, IRenderTexture* target) = 0;
    /// Unbinds that colour attachment.
    virtual void UnbindSurface(unsigned int attachment) = 0;
};

/// A font resource.
class IFont : public Core::CBase
{
public:
    // GetName: the font's name
    /// The graphics API object that handed the font out.
    virtual IGraphicsInterface* GetParent() = 0;
    /// Makes the font a TrueType or an image font; other values do nothing.
    virtual void SetType(FONT_TYPE type) = 0;
    /// 1 for an image font, 0 otherwise.
    virtual int GetType() = 0;
    /// Sets the source (font file or image).
    virtual void SetSource(const std::string& source) = 0;
    /// The source.
    virtual std::string GetSource() = 0;
    /// Sets the TrueType size in points.
    virtual void SetTrueTypeSize(float size) = 0;
    /// Sets the TrueType resolution in dots per inch.
    virtual void SetTrueTypeResolution(unsigned int resolution) = 0;
    /// The TrueType size in points.
    virtual float GetTrueTypeSize() = 0;
    /// The TrueType resolution in dots per inch.
    virtual unsigned int GetTrueTypeResolution() = 0;
    /// Sets a glyph's texture rectangle and the texture's aspect.
    virtual void SetGlyphTexCoords(std::uint32_t codePoint, float left, float top, float right, float bottom,
                                   float textureAspect) = 0;
    /// A glyph's texture rectangle.
    virtual void GetGlyphTexCoords(std::uint32_t codePoint, float& left, float& top, float& right,
                                   float& bottom) = 0;
    /// A glyph's aspect ratio (the character widened with its sign).
    virtual float GetGlyphAspectRatio(char codePoint) = 0;
    /// Sets a glyph's aspect ratio (the character widened with its sign).
    virtual void SetGlyphAspectRatio(char codePoint, float ratio) = 0;
    /// The font's material; null before the font is loaded.
    virtual IMaterial* GetMaterial() = 0;
    /// Whether the antialiasing colours the glyphs.
    virtual void SetAntialiasColour(bool enabled) = 0;
    /// Whether the antialiasing colours the glyphs.
    virtual bool GetAntialiasColour() = 0;
    /// Loads the resource in the calling thread.
    virtual void Load() = 0;
    /// Reloads the resource.
    virtual void Reload() = 0;
    /// Whether the resource can be reloaded.
    virtual bool IsReloadable() = 0;
    /// Whether the resource is loaded by hand.
    virtual bool IsManuallyLoaded() = 0;
    /// Unloads the resource.
    virtual void Unload() = 0;
    /// Touches the resource (loading it when needed).
    virtual void Touch() = 0;
    /// Whether the resource is loaded.
    virtual bool IsLoaded() = 0;
    /// The resource group.
    virtual std::string GetGroup() = 0;
    /// Moves the resource to that group.
    virtual void ChangeGroupOwnership(const std::string& group) = 0;
};

/// A compositor: a chain of screen-space effects.
class ICompositor : public Core::CBase
{
public:
    // GetName: the compositor's name
    /// Removes the technique at that index.
    virtual void RemoveTechnique(unsigned int index) = 0;
    /// The number of techniques.
    virtual unsigned int GetNumTechniques() = 0;
    /// Removes every technique.
    virtual void RemoveAllTechniques() = 0;
    /// The number of techniques the hardware supports.
    virtual unsigned int GetNumSupportedTechniques() = 0;
    /// Loads the resource in the calling thread.
    virtual void Load() = 0;
    /// Reloads the resource.
    virtual void Reload() = 0;
    /// Whether the resource can be reloaded.
    virtual bool IsReloadable() = 0;
    /// Whether the resource is loaded by hand.
    virtual bool isManuallyLoaded() = 0;
    /// Unloads the resource.
    virtual void Unload() = 0;
    /// Touches the resource (loading it when needed).
    virtual void Touch() = 0;
    /// Whether the resource is loaded.
    virtual bool IsLoaded() = 0;
    /// The resource group.
    virtual std::string GetGroup() = 0;
    /// Moves the resource to that group.
    virtual void ChangeGroupOwnership(const std::string& group) = 0;
};

}

#endif
