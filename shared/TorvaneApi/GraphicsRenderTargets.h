#ifndef TORVANEAPI_GRAPHICSRENDERTARGETS_H
#define TORVANEAPI_GRAPHICSRENDERTARGETS_H

// Render windows, viewports, the render system and the render queue.

#include <Core/Base.h>
#include <Core/Collection.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/GraphicsTypes.h>

#include <cstdint>
#include <string>
#include <vector>

namespace TorvaneApi
{

/// Capabilities a render system may have; HasCapability answers false for any other value.
enum RENDER_SYSTEM_CAPABILITIES : int
{
    GRSC_AUTOMIPMAP = 0,
    GRSC_BLENDING = 1,
    GRSC_ANISOTROPY = 2,
    GRSC_DOT3 = 3,
    GRSC_CUBEMAPPING = 4,
    GRSC_HWSTENCIL = 5,
    GRSC_VBO = 6,
    GRSC_VERTEX_PROGRAM = 7,
    GRSC_FRAGMENT_PROGRAM = 8,
    GRSC_TEXTURE_COMPRESSION = 9,
    GRSC_TEXTURE_COMPRESSION_DXT = 10,
    GRSC_TEXTURE_COMPRESSION_VTC = 11,
    GRSC_SCISSOR_TEST = 12,
    GRSC_TWO_SIDED_STENCIL = 13,
    GRSC_STENCIL_WRAP = 14,
    GRSC_HWOCCLUSION = 15,
    GRSC_USER_CLIP_PLANES = 16,
    GRSC_VERTEX_FORMAT_UBYTE4 = 17,
    GRSC_INFINITE_FAR_PLANE = 18,
    GRSC_HWRENDER_TO_TEXTURE = 19,
    GRSC_TEXTURE_FLOAT = 20,
    GRSC_NON_POWER_OF_2_TEXTURES = 21,
    GRSC_TEXTURE_3D = 22,
    GRSC_POINT_SPRITES = 23,
    GRSC_POINT_EXTENDED_PARAMETERS = 24,
    GRSC_VERTEX_TEXTURE_FETCH = 25,
    GRSC_MIPMAP_LOD_BIAS = 26
};

/// A copy of one configuration option of a render system; changing it does
/// not change the render system.
struct CConfigOption
{
    std::string currentValue;                 ///< the value in force
    std::string name;                         ///< the option's name ("Video Mode", ...)
    std::vector<std::string> possibleValues;  ///< the admissible values, in the renderer's order
    bool immutable = false;                   ///< true when the option cannot be changed
};

/// A render window. Has no properties: every property access throws E_ITEM_NOT_FOUND.
class IRenderWindow : public Core::CBase
{
public:
    // GetName: Core::CBase's (the window's name)
    /// The graphics API object that made the window.
    virtual IGraphicsInterface* GetParent() = 0;
    /// Switches full screen on or off at that size.
    virtual void SetFullscreen(bool fullScreen, unsigned int width, unsigned int height) = 0;
    /// Resizes the window.
    virtual void Resize(unsigned int width, unsigned int height) = 0;
    /// Tells the window that its native window was moved or resized.
    virtual void WindowMovedOrResized() = 0;
    /// Moves the window to that screen position.
    virtual void Reposition(int left, int top) = 0;
    /// Whether the window is visible.
    virtual bool IsVisible() = 0;
    /// Whether the window is active (rendered into).
    virtual bool IsActive() = 0;
    /// The same answer as IsActive.
    virtual bool IsClosed() = 0;
    /// Whether this is the renderer's primary window.
    virtual bool IsPrimary() = 0;
    /// Swaps the front and back buffers, waiting for the vertical sync if asked.
    virtual void SwapBuffers(bool waitForVSync) = 0;
    /// Renders the window, swapping its buffers if asked.
    virtual void Update(bool swapBuffers) = 0;
    /// Renders the window and swaps its buffers.
    virtual void Update() = 0;
    /// Whether the window is full screen.
    virtual bool IsFullScreen() = 0;
    /// Fills in the window's size, colour depth and screen position.
    virtual void GetMetrics(unsigned int& width, unsigned int& height, unsigned int& colourDepth, int& left, int& top) = 0;
    /// The width in pixels.
    virtual unsigned int GetWidth() = 0;
    /// The height in pixels.
    virtual unsigned int GetHeight() = 0;
    /// The colour depth in bits.
    virtual unsigned int GetColourDepth() = 0;
    /// Adds a viewport showing the camera at that z-order and rectangle (fractions of the window).
    virtual IViewport* AddViewport(ICamera* camera, int zOrder, float left, float top, float width, float height) = 0;
    /// The number of viewports.
    virtual unsigned short GetNumViewports() = 0;
    /// The viewport of that index.
    virtual IViewport* GetViewport(unsigned short index) = 0;
    /// Removes the viewport of that z-order.
    virtual void RemoveViewport(int zOrder) = 0;
    /// Removes every viewport.
    virtual void RemoveAllViewports() = 0;
    /// Fills in the last, average, best and worst frames per second.
    virtual void GetStatistics(float& lastFPS, float& averageFPS, float& bestFPS, float& worstFPS) = 0;
    /// The frames per second of the last frame.
    virtual float GetLastFPS() = 0;
    /// The average frames per second.
    virtual float GetAverageFPS() = 0;
    /// The best frames per second.
    virtual float GetBestFPS() = 0;
    /// The worst frames per second.
    virtual float GetWorstFPS() = 0;
    /// The shortest frame time.
    virtual float GetBestFrameTime() = 0;
    /// The longest frame time.
    virtual float GetWorstFrameTime() = 0;
    /// Starts the frame statistics afresh.
    virtual void ResetStatistics() = 0;
    /// Sets the window's rendering priority.
    virtual void SetPriority(unsigned char priority) = 0;
    /// The window's rendering priority.
    virtual unsigned char GetPriority() = 0;
    /// Makes the window active (rendered into) or not.
    virtual void SetActive(bool active) = 0;
    /// Sets whether the window is rendered every frame.
    virtual void SetAutoUpdated(bool autoUpdated) = 0;
    /// Whether the window is rendered every frame.
    virtual bool IsAutoUpdated() = 0;
    /// Writes the window's pixels to that file.
    virtual void WriteContentsToFile(std::string fileName) = 0;
    /// Writes the window's pixels to a file named prefix, time stamp, suffix; the name used.
    virtual std::string WriteContentsToTimestampedFile(std::string prefix, std::string suffix) = 0;
    /// Whether textures rendered from this target must be flipped.
    virtual bool RequiresTextureFlipping() = 0;
    /// The number of triangles rendered in the last frame.
    virtual unsigned int GetTriangleCount() = 0;
};

/// A viewport: a camera's view on a rectangle of a render target. Has no
/// properties: every property access throws E_ITEM_NOT_FOUND.
class IViewport : public Core::CBase
{
public:
    /// The graphics API object that made the viewport.
    virtual IGraphicsInterface* GetParent() = 0;
    /// The main render window, whatever the viewport's target.
    virtual IRenderWindow* GetRenderWindow() = 0;
    /// The viewport's target as a render texture.
    virtual IRenderTexture* GetRenderTexture() = 0;
    /// The camera the viewport shows.
    virtual ICamera* GetCamera() = 0;
    /// Shows that camera; null shows none.
    virtual void SetCamera(ICamera* camera) = 0;
    /// The z-order on its target.
    virtual int GetZOrder() = 0;
    /// The left edge, as a fraction of the target.
    virtual float GetLeft() = 0;
    /// The top edge, as a fraction of the target.
    virtual float GetTop() = 0;
    /// The width, as a fraction of the target.
    virtual float GetWidth() = 0;
    /// The height, as a fraction of the target.
    virtual float GetHeight() = 0;
    /// The left edge in pixels.
    virtual int GetActualLeft() = 0;
    /// The top edge in pixels.
    virtual int GetActualTop() = 0;
    /// The width in pixels.
    virtual int GetActualWidth() = 0;
    /// The height in pixels.
    virtual int GetActualHeight() = 0;
    /// Sets the rectangle, as fractions of the target.
    virtual void SetDimensions(float left, float top, float width, float height) = 0;
    /// Sets the colour the viewport is cleared to.
    virtual void SetBackgroundColour(const CColourValue& colour) = 0;
    /// The colour the viewport is cleared to.
    virtual CColourValue GetBackgroundColour() = 0;
    /// Sets whether colour and depth are cleared every frame.
    virtual void SetClearEveryFrame(bool clear) = 0;
    /// Whether the viewport is cleared every frame.
    virtual bool GetClearEveryFrame() = 0;
    /// The buffers cleared every frame (1 colour, 2 depth, 4 stencil).
    virtual unsigned int GetClearBuffers() = 0;
    /// Sets whether overlays are drawn.
    virtual void SetOverlaysEnabled(bool enabled) = 0;
    /// Whether overlays are drawn.
    virtual bool GetOverlaysEnabled() = 0;
    /// Sets whether skies are drawn.
    virtual void SetSkiesEnabled(bool enabled) = 0;
    /// Whether skies are drawn.
    virtual bool GetSkiesEnabled() = 0;
    /// Sets whether shadows are drawn.
    virtual void SetShadowsEnabled(bool enabled) = 0;
    /// Whether shadows are drawn.
    virtual bool GetShadowsEnabled() = 0;
    /// Sets the mask objects' visibility flags are tested against.
    virtual void SetVisibilityMask(std::uint32_t mask) = 0;
    /// The mask objects' visibility flags are tested against.
    virtual std::uint32_t GetVisibilityMask() = 0;
    /// Sets the material scheme the viewport renders with.
    virtual void SetMaterialScheme(std::string scheme) = 0;
    /// The material scheme the viewport renders with.
    virtual std::string GetMaterialScheme() = 0;
    /// The number of faces rendered in the last frame.
    virtual unsigned int GetNumRenderedFaces() = 0;
    /// The number of batches rendered in the last frame.
    virtual unsigned int GetNumRenderedBatches() = 0;
};

/// The renderer's numeric limits and capabilities; no name and no properties.
/// It goes when its render system reinitialises or shuts down, and reports
/// that (see Core/LifetimeReport.h) to whoever still holds it.
class IRenderSystemCapabilities : public Core::IBaseApiInterface, public Core::CLifetimeReport
{
public:
    /// The number of world matrices.
    virtual unsigned short GetNumWorldMatrices() = 0;
    /// The number of texture units.
    virtual unsigned short GetNumTextureUnits() = 0;
    /// The stencil buffer depth in bits.
    virtual unsigned short GetStencilBufferDepth() = 0;
    /// The number of simultaneous render targets.
    virtual unsigned short GetNumMultiRenderTargets() = 0;
    /// The number of vertex blend matrices.
    virtual unsigned short GetNumVertexBlendMatrices() = 0;
    /// The highest vertex program version supported.
    virtual std::string GetMaxVertexProgramVersion() = 0;
    /// The highest fragment program version supported.
    virtual std::string GetMaxFragmentProgramVersion() = 0;
    /// The number of float constants of a vertex program.
    virtual unsigned short GetVertexProgramConstantFloatCount() = 0;
    /// The number of integer constants of a vertex program.
    virtual unsigned short GetVertexProgramConstantIntCount() = 0;
    /// The number of boolean constants of a vertex program.
    virtual unsigned short GetVertexProgramConstantBoolCount() = 0;
    /// The number of float constants of a fragment program.
    virtual unsigned short GetFragmentProgramConstantFloatCount() = 0;
    /// The number of integer constants of a fragment program.
    virtual unsigned short GetFragmentProgramConstantIntCount() = 0;
    /// The number of boolean constants of a fragment program.
    virtual unsigned short GetFragmentProgramConstantBoolCount() = 0;
    /// The largest point size, truncated to a whole number.
    virtual unsigned short GetMaxPointSize() = 0;
    /// The number of vertex texture units.
    virtual unsigned short GetNumVertexTextureUnits() = 0;
    /// Whether the render system has the capability.
    virtual bool HasCapability(RENDER_SYSTEM_CAPABILITIES capability) = 0;
};

/// The renderer's active back end. Has no properties: every property access throws E_ITEM_NOT_FOUND.
class IRenderSystem : public Core::CBase
{
public:
    // GetName: Core::CBase's (the render system's name)
    /// The render system's current capabilities.
    virtual IRenderSystemCapabilities* GetCapabilities() = 0;
    /// Reinitialises the render system.
    virtual void Reinitialize() = 0;
    /// Shuts the render system down.
    virtual void Shutdown() = 0;
    /// A copy of every configuration option, keyed by name; the caller owns the copy and its records.
    virtual Core::CCollection<std::string, CConfigOption> GetConfigOptions() = 0;
};

/// The scene's render queue. Has no properties: every property access throws E_ITEM_NOT_FOUND.
class IRenderQueue : public Core::CBase
{
public:
    /// Clears every queue group, destroying their pass maps if asked.
    virtual void Clear(bool destroyPassMaps) = 0;
    /// The queue group of that id, made when missing.
    virtual IRenderQueueGroup* GetQueueGroup(unsigned short groupId) = 0;
    /// The queue group new objects go to (0-255).
    virtual unsigned short GetDefaultQueueGroup() = 0;
    /// Sets the priority new renderables get.
    virtual void SetDefaultRenderablePriority(unsigned short priority) = 0;
    /// The priority new renderables get.
    virtual unsigned short GetDefaultRenderablePriority() = 0;
    /// Sets the queue group new objects go to; only the low 8 bits count.
    virtual void SetDefaultQueueGroup(unsigned short groupId) = 0;
    /// Sets whether passes are split by lighting type.
    virtual void SetSplitPassesByLightingType(bool split) = 0;
    /// Sets whether passes that receive no shadows are split off.
    virtual void SetSplitNoShadowPasses(bool split) = 0;
    /// Sets whether shadow casters cannot receive shadows.
    virtual void SetShadowCastersCannotBeReceivers(bool cannotReceive) = 0;
};

/// One group of the render queue. Has no properties: every property access throws E_ITEM_NOT_FOUND.
class IRenderQueueGroup : public Core::CBase
{
public:
    /// Clears the group, keeping its pass maps whatever the argument.
    virtual void Clear(bool destroyPassMaps) = 0;
    /// Sets whether the group casts and receives shadows.
    virtual void SetShadowsEnabled(bool enabled) = 0;
    /// Whether the group casts and receives shadows.
    virtual bool GetShadowsEnabled() const = 0;
    /// Sets whether passes are split by lighting type.
    virtual void SetSplitPassesByLightingType(bool split) = 0;
    /// Sets whether passes that receive no shadows are split off.
    virtual void SetSplitNoShadowPasses(bool split) = 0;
    /// Sets whether shadow casters cannot receive shadows.
    virtual void SetShadowCastersCannotBeReceivers(bool cannotReceive) = 0;
};

}

#endif
