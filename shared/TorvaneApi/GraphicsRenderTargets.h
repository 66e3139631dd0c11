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

/// A render window. Has no properties: every property access throws code 5.
class IRenderWindow : public Core::CBase
{
public:
    // GetName: Core::CBase's (the window's name)
    /// The graphics API object that made the window.
    virtual IGraphicsInterface* GetParent() { NotYetImplemented("TorvaneApi::IRenderWindow::GetParent"); }
    /// Switches full screen on or off at that size.
    virtual void SetFullscreen(bool fullScreen, unsigned int width, unsigned int height) { NotYetImplemented("TorvaneApi::IRenderWindow::SetFullscreen"); }
    /// Resizes the window.
    virtual void Resize(unsigned int width, unsigned int height) { NotYetImplemented("TorvaneApi::IRenderWindow::Resize"); }
    /// Tells the window that its native window was moved or resized.
    virtual void WindowMovedOrResized() { NotYetImplemented("TorvaneApi::IRenderWindow::WindowMovedOrResized"); }
    /// Moves the window to that screen position.
    virtual void Reposition(int left, int top) { NotYetImplemented("TorvaneApi::IRenderWindow::Reposition"); }
    /// Whether the window is visible.
    virtual bool IsVisible() { NotYetImplemented("TorvaneApi::IRenderWindow::IsVisible"); }
    /// Whether the window is active (rendered into).
    virtual bool IsActive() { NotYetImplemented("TorvaneApi::IRenderWindow::IsActive"); }
    /// The same answer as IsActive.
    virtual bool IsClosed() { NotYetImplemented("TorvaneApi::IRenderWindow::IsClosed"); }
    /// Whether this is the renderer's primary window.
    virtual bool IsPrimary() { NotYetImplemented("TorvaneApi::IRenderWindow::IsPrimary"); }
    /// Swaps the front and back buffers, waiting for the vertical sync if asked.
    virtual void SwapBuffers(bool waitForVSync) { NotYetImplemented("TorvaneApi::IRenderWindow::SwapBuffers"); }
    /// Renders the window, swapping its buffers if asked.
    virtual void Update(bool swapBuffers) { NotYetImplemented("TorvaneApi::IRenderWindow::Update"); }
    /// Renders the window and swaps its buffers.
    virtual void Update() { NotYetImplemented("TorvaneApi::IRenderWindow::Update"); }
    /// Whether the window is full screen.
    virtual bool IsFullScreen() { NotYetImplemented("TorvaneApi::IRenderWindow::IsFullScreen"); }
    /// Fills in the window's size, colour depth and screen position.
    virtual void GetMetrics(unsigned int& width, unsigned int& height, unsigned int& colourDepth, int& left, int& top) { NotYetImplemented("TorvaneApi::IRenderWindow::GetMetrics"); }
    /// The width in pixels.
    virtual unsigned int GetWidth() { NotYetImplemented("TorvaneApi::IRenderWindow::GetWidth"); }
    /// The height in pixels.
    virtual unsigned int GetHeight() { NotYetImplemented("TorvaneApi::IRenderWindow::GetHeight"); }
    /// The colour depth in bits.
    virtual unsigned int GetColourDepth() { NotYetImplemented("TorvaneApi::IRenderWindow::GetColourDepth"); }
    /// Adds a viewport showing the camera at that z-order and rectangle (fractions of the window).
    virtual IViewport* AddViewport(ICamera* camera, int zOrder, float left, float top, float width, float height) { NotYetImplemented("TorvaneApi::IRenderWindow::AddViewport"); }
    /// The number of viewports.
    virtual unsigned short GetNumViewports() { NotYetImplemented("TorvaneApi::IRenderWindow::GetNumViewports"); }
    /// The viewport of that index.
    virtual IViewport* GetViewport(unsigned short index) { NotYetImplemented("TorvaneApi::IRenderWindow::GetViewport"); }
    /// Removes the viewport of that z-order.
    virtual void RemoveViewport(int zOrder) { NotYetImplemented("TorvaneApi::IRenderWindow::RemoveViewport"); }
    /// Removes every viewport.
    virtual void RemoveAllViewports() { NotYetImplemented("TorvaneApi::IRenderWindow::RemoveAllViewports"); }
    /// Fills in the last, average, best and worst frames per second.
    virtual void GetStatistics(float& lastFPS, float& averageFPS, float& bestFPS, float& worstFPS) { NotYetImplemented("TorvaneApi::IRenderWindow::GetStatistics"); }
    /// The frames per second of the last frame.
    virtual float GetLastFPS() { NotYetImplemented("TorvaneApi::IRenderWindow::GetLastFPS"); }
    /// The average frames per second.
    virtual float GetAverageFPS() { NotYetImplemented("TorvaneApi::IRenderWindow::GetAverageFPS"); }
    /// The best frames per second.
    virtual float GetBestFPS() { NotYetImplemented("TorvaneApi::IRenderWindow::GetBestFPS"); }
    /// The worst frames per second.
    virtual float GetWorstFPS() { NotYetImplemented("TorvaneApi::IRenderWindow::GetWorstFPS"); }
    /// The shortest frame time.
    virtual float GetBestFrameTime() { NotYetImplemented("TorvaneApi::IRenderWindow::GetBestFrameTime"); }
    /// The longest frame time.
    virtual float GetWorstFrameTime() { NotYetImplemented("TorvaneApi::IRenderWindow::GetWorstFrameTime"); }
    /// Starts the frame statistics afresh.
    virtual void ResetStatistics() { NotYetImplemented("TorvaneApi::IRenderWindow::ResetStatistics"); }
    /// Sets the window's rendering priority.
    virtual void SetPriority(unsigned char priority) { NotYetImplemented("TorvaneApi::IRenderWindow::SetPriority"); }
    /// The window's rendering priority.
    virtual unsigned char GetPriority() { NotYetImplemented("TorvaneApi::IRenderWindow::GetPriority"); }
    /// Makes the window active (rendered into) or not.
    virtual void SetActive(bool active) { NotYetImplemented("TorvaneApi::IRenderWindow::SetActive"); }
    /// Sets whether the window is rendered every frame.
    virtual void SetAutoUpdated(bool autoUpdated) { NotYetImplemented("TorvaneApi::IRenderWindow::SetAutoUpdated"); }
    /// Whether the window is rendered every frame.
    virtual bool IsAutoUpdated() { NotYetImplemented("TorvaneApi::IRenderWindow::IsAutoUpdated"); }
    /// Writes the window's pixels to that file.
    virtual void WriteContentsToFile(std::string fileName) { NotYetImplemented("TorvaneApi::IRenderWindow::WriteContentsToFile"); }
    /// Writes the window's pixels to a file named prefix, time stamp, suffix; the name used.
    virtual std::string WriteContentsToTimestampedFile(std::string prefix, std::string suffix) { NotYetImplemented("TorvaneApi::IRenderWindow::WriteContentsToTimestampedFile"); }
    /// Whether textures rendered from this target must be flipped.
    virtual bool RequiresTextureFlipping() { NotYetImplemented("TorvaneApi::IRenderWindow::RequiresTextureFlipping"); }
    /// The number of triangles rendered in the last frame.
    virtual unsigned int GetTriangleCount() { NotYetImplemented("TorvaneApi::IRenderWindow::GetTriangleCount"); }
};

/// A viewport: a camera's view on a rectangle of a render target. Has no
/// properties: every property access throws code 5.
class IViewport : public Core::CBase
{
public:
    /// The graphics API object that made the viewport.
    virtual IGraphicsInterface* GetParent() { NotYetImplemented("TorvaneApi::IViewport::GetParent"); }
    /// The main render window, whatever the viewport's target.
    virtual IRenderWindow* GetRenderWindow() { NotYetImplemented("TorvaneApi::IViewport::GetRenderWindow"); }
    /// The viewport's target as a render texture.
    virtual IRenderTexture* GetRenderTexture() { NotYetImplemented("TorvaneApi::IViewport::GetRenderTexture"); }
    /// The camera the viewport shows.
    virtual ICamera* GetCamera() { NotYetImplemented("TorvaneApi::IViewport::GetCamera"); }
    /// Shows that camera; null shows none.
    virtual void SetCamera(ICamera* camera) { NotYetImplemented("TorvaneApi::IViewport::SetCamera"); }
    /// The z-order on its target.
    virtual int GetZOrder() { NotYetImplemented("TorvaneApi::IViewport::GetZOrder"); }
    /// The left edge, as a fraction of the target.
    virtual float GetLeft() { NotYetImplemented("TorvaneApi::IViewport::GetLeft"); }
    /// The top edge, as a fraction of the target.
    virtual float GetTop() { NotYetImplemented("TorvaneApi::IViewport::GetTop"); }
    /// The width, as a fraction of the target.
    virtual float GetWidth() { NotYetImplemented("TorvaneApi::IViewport::GetWidth"); }
    /// The height, as a fraction of the target.
    virtual float GetHeight() { NotYetImplemented("TorvaneApi::IViewport::GetHeight"); }
    /// The left edge in pixels.
    virtual int GetActualLeft() { NotYetImplemented("TorvaneApi::IViewport::GetActualLeft"); }
    /// The top edge in pixels.
    virtual int GetActualTop() { NotYetImplemented("TorvaneApi::IViewport::GetActualTop"); }
    /// The width in pixels.
    virtual int GetActualWidth() { NotYetImplemented("TorvaneApi::IViewport::GetActualWidth"); }
    /// The height in pixels.
    virtual int GetActualHeight() { NotYetImplemented("TorvaneApi::IViewport::GetActualHeight"); }
    /// Sets the rectangle, as fractions of the target.
    virtual void SetDimensions(float left, float top, float width, float height) { NotYetImplemented("TorvaneApi::IViewport::SetDimensions"); }
    /// Sets the colour the viewport is cleared to.
    virtual void SetBackgroundColour(const CColourValue& colour) { NotYetImplemented("TorvaneApi::IViewport::SetBackgroundColour"); }
    /// The colour the viewport is cleared to.
    virtual CColourValue GetBackgroundColour() { NotYetImplemented("TorvaneApi::IViewport::GetBackgroundColour"); }
    /// Sets whether colour and depth are cleared every frame.
    virtual void SetClearEveryFrame(bool clear) { NotYetImplemented("TorvaneApi::IViewport::SetClearEveryFrame"); }
    /// Whether the viewport is cleared every frame.
    virtual bool GetClearEveryFrame() { NotYetImplemented("TorvaneApi::IViewport::GetClearEveryFrame"); }
    /// The buffers cleared every frame (1 colour, 2 depth, 4 stencil).
    virtual unsigned int GetClearBuffers() { NotYetImplemented("TorvaneApi::IViewport::GetClearBuffers"); }
    /// Sets whether overlays are drawn.
    virtual void SetOverlaysEnabled(bool enabled) { NotYetImplemented("TorvaneApi::IViewport::SetOverlaysEnabled"); }
    /// Whether overlays are drawn.
    virtual bool GetOverlaysEnabled() { NotYetImplemented("TorvaneApi::IViewport::GetOverlaysEnabled"); }
    /// Sets whether skies are drawn.
    virtual void SetSkiesEnabled(bool enabled) { NotYetImplemented("TorvaneApi::IViewport::SetSkiesEnabled"); }
    /// Whether skies are drawn.
    virtual bool GetSkiesEnabled() { NotYetImplemented("TorvaneApi::IViewport::GetSkiesEnabled"); }
    /// Sets whether shadows are drawn.
    virtual void SetShadowsEnabled(bool enabled) { NotYetImplemented("TorvaneApi::IViewport::SetShadowsEnabled"); }
    /// Whether shadows are drawn.
    virtual bool GetShadowsEnabled() { NotYetImplemented("TorvaneApi::IViewport::GetShadowsEnabled"); }
    /// Sets the mask objects' visibility flags are tested against.
    virtual void SetVisibilityMask(std::uint32_t mask) { NotYetImplemented("TorvaneApi::IViewport::SetVisibilityMask"); }
    /// The mask objects' visibility flags are tested against.
    virtual std::uint32_t GetVisibilityMask() { NotYetImplemented("TorvaneApi::IViewport::GetVisibilityMask"); }
    /// Sets the material scheme the viewport renders with.
    virtual void SetMaterialScheme(std::string scheme) { NotYetImplemented("TorvaneApi::IViewport::SetMaterialScheme"); }
    /// The material scheme the viewport renders with.
    virtual std::string GetMaterialScheme() { NotYetImplemented("TorvaneApi::IViewport::GetMaterialScheme"); }
    /// The number of faces rendered in the last frame.
    virtual unsigned int GetNumRenderedFaces() { NotYetImplemented("TorvaneApi::IViewport::GetNumRenderedFaces"); }
    /// The number of batches rendered in the last frame.
    virtual unsigned int GetNumRenderedBatches() { NotYetImplemented("TorvaneApi::IViewport::GetNumRenderedBatches"); }
};

/// The renderer's numeric limits and capabilities; no name and no properties.
class IRenderSystemCapabilities : public Core::IBaseApiInterface
{
public:
    /// The number of world matrices.
    virtual unsigned short GetNumWorldMatrices() { NotYetImplemented("TorvaneApi::IRenderSystemCapabilities::GetNumWorldMatrices"); }
    /// The number of texture units.
    virtual unsigned short GetNumTextureUnits() { NotYetImplemented("TorvaneApi::IRenderSystemCapabilities::GetNumTextureUnits"); }
    /// The stencil buffer depth in bits.
    virtual unsigned short GetStencilBufferDepth() { NotYetImplemented("TorvaneApi::IRenderSystemCapabilities::GetStencilBufferDepth"); }
    /// The number of simultaneous render targets.
    virtual unsigned short GetNumMultiRenderTargets() { NotYetImplemented("TorvaneApi::IRenderSystemCapabilities::GetNumMultiRenderTargets"); }
    /// The number of vertex blend matrices.
    virtual unsigned short GetNumVertexBlendMatrices() { NotYetImplemented("TorvaneApi::IRenderSystemCapabilities::GetNumVertexBlendMatrices"); }
    /// The highest vertex program version supported.
    virtual std::string GetMaxVertexProgramVersion() { NotYetImplemented("TorvaneApi::IRenderSystemCapabilities::GetMaxVertexProgramVersion"); }
    /// The highest fragment program version supported.
    virtual std::string GetMaxFragmentProgramVersion() { NotYetImplemented("TorvaneApi::IRenderSystemCapabilities::GetMaxFragmentProgramVersion"); }
    /// The number of float constants of a vertex program.
    virtual unsigned short GetVertexProgramConstantFloatCount() { NotYetImplemented("TorvaneApi::IRenderSystemCapabilities::GetVertexProgramConstantFloatCount"); }
    /// The number of integer constants of a vertex program.
    virtual unsigned short GetVertexProgramConstantIntCount() { NotYetImplemented("TorvaneApi::IRenderSystemCapabilities::GetVertexProgramConstantIntCount"); }
    /// The number of boolean constants of a vertex program.
    virtual unsigned short GetVertexProgramConstantBoolCount() { NotYetImplemented("TorvaneApi::IRenderSystemCapabilities::GetVertexProgramConstantBoolCount"); }
    /// The number of float constants of a fragment program.
    virtual unsigned short GetFragmentProgramConstantFloatCount() { NotYetImplemented("TorvaneApi::IRenderSystemCapabilities::GetFragmentProgramConstantFloatCount"); }
    /// The number of integer constants of a fragment program.
    virtual unsigned short GetFragmentProgramConstantIntCount() { NotYetImplemented("TorvaneApi::IRenderSystemCapabilities::GetFragmentProgramConstantIntCount"); }
    /// The number of boolean constants of a fragment program.
    virtual unsigned short GetFragmentProgramConstantBoolCount() { NotYetImplemented("TorvaneApi::IRenderSystemCapabilities::GetFragmentProgramConstantBoolCount"); }
    /// The largest point size, truncated to a whole number.
    virtual unsigned short GetMaxPointSize() { NotYetImplemented("TorvaneApi::IRenderSystemCapabilities::GetMaxPointSize"); }
    /// The number of vertex texture units.
    virtual unsigned short GetNumVertexTextureUnits() { NotYetImplemented("TorvaneApi::IRenderSystemCapabilities::GetNumVertexTextureUnits"); }
    /// Whether the render system has the capability.
    virtual bool HasCapability(RENDER_SYSTEM_CAPABILITIES capability) { NotYetImplemented("TorvaneApi::IRenderSystemCapabilities::HasCapability"); }
};

/// The renderer's active back end. Has no properties: every property access throws code 5.
class IRenderSystem : public Core::CBase
{
public:
    // GetName: Core::CBase's (the render system's name)
    /// The render system's current capabilities.
    virtual IRenderSystemCapabilities* GetCapabilities() { NotYetImplemented("TorvaneApi::IRenderSystem::GetCapabilities"); }
    /// Reinitialises the render system.
    virtual void Reinitialize() { NotYetImplemented("TorvaneApi::IRenderSystem::Reinitialize"); }
    /// Shuts the render system down.
    virtual void Shutdown() { NotYetImplemented("TorvaneApi::IRenderSystem::Shutdown"); }
    /// A copy of every configuration option, keyed by name; the caller owns the copy and its records.
    virtual Core::CCollection<std::string, CConfigOption> GetConfigOptions() { NotYetImplemented("TorvaneApi::IRenderSystem::GetConfigOptions"); }
};

/// The scene's render queue. Has no properties: every property access throws code 5.
class IRenderQueue : public Core::CBase
{
public:
    /// Clears every queue group, destroying their pass maps if asked.
    virtual void Clear(bool destroyPassMaps) { NotYetImplemented("TorvaneApi::IRenderQueue::Clear"); }
    /// The queue group of that id, made when missing.
    virtual IRenderQueueGroup* GetQueueGroup(unsigned short groupId) { NotYetImplemented("TorvaneApi::IRenderQueue::GetQueueGroup"); }
    /// The queue group new objects go to (0-255).
    virtual unsigned short GetDefaultQueueGroup() { NotYetImplemented("TorvaneApi::IRenderQueue::GetDefaultQueueGroup"); }
    /// Sets the priority new renderables get.
    virtual void SetDefaultRenderablePriority(unsigned short priority) { NotYetImplemented("TorvaneApi::IRenderQueue::SetDefaultRenderablePriority"); }
    /// The priority new renderables get.
    virtual unsigned short GetDefaultRenderablePriority() { NotYetImplemented("TorvaneApi::IRenderQueue::GetDefaultRenderablePriority"); }
    /// Sets the queue group new objects go to; only the low 8 bits count.
    virtual void SetDefaultQueueGroup(unsigned short groupId) { NotYetImplemented("TorvaneApi::IRenderQueue::SetDefaultQueueGroup"); }
    /// Sets whether passes are split by lighting type.
    virtual void SetSplitPassesByLightingType(bool split) { NotYetImplemented("TorvaneApi::IRenderQueue::SetSplitPassesByLightingType"); }
    /// Sets whether passes that receive no shadows are split off.
    virtual void SetSplitNoShadowPasses(bool split) { NotYetImplemented("TorvaneApi::IRenderQueue::SetSplitNoShadowPasses"); }
    /// Sets whether shadow casters cannot receive shadows.
    virtual void SetShadowCastersCannotBeReceivers(bool cannotReceive) { NotYetImplemented("TorvaneApi::IRenderQueue::SetShadowCastersCannotBeReceivers"); }
};

/// One group of the render queue. Has no properties: every property access throws code 5.
class IRenderQueueGroup : public Core::CBase
{
public:
    /// Clears the group, keeping its pass maps whatever the argument.
    virtual void Clear(bool destroyPassMaps) { NotYetImplemented("TorvaneApi::IRenderQueueGroup::Clear"); }
    /// Sets whether the group casts and receives shadows.
    virtual void SetShadowsEnabled(bool enabled) { NotYetImplemented("TorvaneApi::IRenderQueueGroup::SetShadowsEnabled"); }
    /// Whether the group casts and receives shadows.
    virtual bool GetShadowsEnabled() const { NotYetImplemented("TorvaneApi::IRenderQueueGroup::GetShadowsEnabled"); }
    /// Sets whether passes are split by lighting type.
    virtual void SetSplitPassesByLightingType(bool split) { NotYetImplemented("TorvaneApi::IRenderQueueGroup::SetSplitPassesByLightingType"); }
    /// Sets whether passes that receive no shadows are split off.
    virtual void SetSplitNoShadowPasses(bool split) { NotYetImplemented("TorvaneApi::IRenderQueueGroup::SetSplitNoShadowPasses"); }
    /// Sets whether shadow casters cannot receive shadows.
    virtual void SetShadowCastersCannotBeReceivers(bool cannotReceive) { NotYetImplemented("TorvaneApi::IRenderQueueGroup::SetShadowCastersCannotBeReceivers"); }
};

}

#endif
