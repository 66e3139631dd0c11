#ifndef PRISMANE_TEXTURETARGETWRAPPER_H
#define PRISMANE_TEXTURETARGETWRAPPER_H

// What the API objects of render textures and multiple render targets share:
// every render-target operation and the property table. The two classes
// differ only in the name their failures carry and in what the multiple
// render target adds (binding its surfaces).
//
// The properties are shown only: none is read from or written to the target
// (the operations carry the live values), so each reads the text it holds.

#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/Wrapper.h"
#include "graphics/objects/RenderTargetOperations.h"

#include <Core/ApiError.h>
#include <Core/PropertyTable.h>

#include <OGRE/OgreRenderTarget.h>

#include <string>

namespace TorvaneApi
{

template <class I, class O>
class CTextureTargetWrapper : public CWrapper<I, O>
{
public:
    /// The API object of `target` for the facade behind `facade`; `theClassName`
    /// ("TorvaneApi::CRenderTexture") prefixes the names of its failures.
    CTextureTargetWrapper(O* target, const FacadeRef& theFacade, const char* theClassName)
        : CWrapper<I, O>(target, theFacade), className(theClassName)
    {
    }

    /// Saves the current contents as an image file (format by extension).
    void WriteContentsToFile(const std::string& fileName) override { Target().writeContentsToFile(fileName); }
    /// Width, height and colour depth.
    void GetMetrics(unsigned int& width, unsigned int& height, unsigned int& colourDepth) override
    {
        width = Target().getWidth();
        height = Target().getHeight();
        colourDepth = Target().getColourDepth();
    }
    /// Width in pixels.
    unsigned int GetWidth() override { return Target().getWidth(); }
    /// Height in pixels.
    unsigned int GetHeight() override { return Target().getHeight(); }
    /// Colour depth in bits.
    unsigned int GetColourDepth() override { return Target().getColourDepth(); }
    /// Renders the target and swaps.
    void Update() override { Target().update(true); }
    /// A new viewport showing the camera; E_INVALID_POINTER for no camera of this module,
    /// a corner outside [0, 1] or a size outside (0, 1] E_INVALID_OPERATION, Ogre's
    /// failures E_ALREADY_EXISTS.
    IViewport* AddViewport(ICamera* camera, int zOrder, float left, float top, float width, float height) override
    {
        const std::string function = Name("AddViewport");
        Ogre::Camera* shown = RequireCamera(camera, function);
        Prismane::CheckViewportRectangle(left, top, width, height, function);
        Ogre::Viewport* added = Prismane::TranslateOgreErrors(Core::E_ALREADY_EXISTS, function, [&] {
            return Target().addViewport(shown, zOrder, left, top, width, height);
        });
        return Prismane::FacadeViewport(this->GetFacadeLinks(), added, Core::E_ALREADY_EXISTS, function);
    }
    /// The number of viewports.
    unsigned short GetNumViewports() override { return Target().getNumViewports(); }
    /// The viewport's object (made when missing); E_ITEM_NOT_FOUND for an index past the last.
    IViewport* GetViewport(unsigned short index) override
    {
        const std::string function = Name("GetViewport");
        // Ogre asserts on an index past the last instead of refusing it.
        if (index >= Target().getNumViewports())
            Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Viewport index out of range", function,
                                Core::kGraphicsApiSource, __LINE__);
        return Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, function, [&] {
            return Prismane::FacadeViewport(this->GetFacadeLinks(), Target().getViewport(index), Core::E_ITEM_NOT_FOUND,
                                            function);
        });
    }
    /// Removes the viewport of that z-order, if any.
    void RemoveViewport(int zOrder) override { Target().removeViewport(zOrder); }
    /// Removes every viewport.
    void RemoveAllViewports() override { Target().removeAllViewports(); }
    /// Frames per second: last, average, best, worst.
    void GetStatistics(float& lastFPS, float& averageFPS, float& bestFPS, float& worstFPS) override
    {
        Prismane::ReadFrameStatistics(Target(), lastFPS, averageFPS, bestFPS, worstFPS);
    }
    /// Frames per second of the last frame.
    float GetLastFPS() override { return Target().getStatistics().lastFPS; }
    /// Average frames per second.
    float GetAverageFPS() override { return Target().getStatistics().avgFPS; }
    /// Best frames per second.
    float GetBestFPS() override { return Target().getStatistics().bestFPS; }
    /// Worst frames per second.
    float GetWorstFPS() override { return Target().getStatistics().worstFPS; }
    /// Shortest frame, milliseconds.
    float GetBestFrameTime() override { return static_cast<float>(Target().getStatistics().bestFrameTime); }
    /// Longest frame, milliseconds.
    float GetWorstFrameTime() override { return static_cast<float>(Target().getStatistics().worstFrameTime); }
    /// Starts the statistics afresh.
    void ResetStatistics() override { Target().resetStatistics(); }
    /// The named attribute written through `data`; E_INVALID_POINTER for no data.
    void GetCustomAttribute(const std::string& name, void* data) override
    {
        if (data == nullptr)
            Core::ThrowApiError(Core::E_INVALID_POINTER, "No place for the attribute given",
                                Name("GetCustomAttribute"), Core::kGraphicsApiSource, __LINE__);
        Target().getCustomAttribute(name, data);
    }
    /// Removes every render-target listener.
    void RemoveAllListeners() override { Target().removeAllListeners(); }
    /// Sets the update priority.
    void SetPriority(unsigned char priority) override { Target().setPriority(priority); }
    /// The update priority.
    unsigned char GetPriority() override { return Target().getPriority(); }
    /// Whether the target is active.
    bool IsActive() override { return Target().isActive(); }
    /// Activates or deactivates the target.
    void SetActive(bool active) override { Target().setActive(active); }
    /// Whether the render loop updates the target by itself.
    void SetAutoUpdated(bool autoUpdated) override { Target().setAutoUpdated(autoUpdated); }
    /// Whether the render loop updates the target by itself.
    bool IsAutoUpdated() override { return Target().isAutoUpdated(); }
    /// Writes the pixels to prefix + time stamp + suffix; the name used.
    std::string WriteContentsToTimestampedFile(const std::string& prefix, std::string& suffix) override
    {
        return Target().writeContentsToTimestampedFile(prefix, suffix);
    }
    /// Whether textures rendered from it need flipping.
    bool RequiresTextureFlipping() override { return Target().requiresTextureFlipping(); }
    /// Triangles drawn in the last update.
    unsigned int GetTriangleCount() override
    {
        return static_cast<unsigned int>(Target().getStatistics().triangleCount);
    }
    /// Tells the target the camera goes; E_INVALID_POINTER for no camera of this module.
    void NotifyCameraRemoved(ICamera* camera) override
    {
        Target()._notifyCameraRemoved(RequireCamera(camera, Name("NotifyCameraRemoved")));
    }
    /// Whether this is the primary target.
    bool IsPrimary() override { return Target().isPrimary(); }

    /// The table both classes declare, failures naming `owner`.
    template <class X>
    static Core::CPropertyTable BuildTargetProperties(const char* owner)
    {
        typedef Core::CPropertyTable T;
        Core::CPropertyTableBuilder<X> builder(owner, Core::kGraphicsApiSource);
        const auto shown = [&builder](const char* name, Core::COREPROPERTY_TYPE type) {
            builder.Linked(name, type, T::WRITABLE, "", nullptr, nullptr);
        };
        shown("Name", Core::CPT_STRING);
        shown("Group", Core::CPT_STRING);
        builder.Collection("Size");
        shown("Width", Core::CPT_INT);
        shown("Height", Core::CPT_INT);
        builder.EndCollection();
        shown("Colour_depth", Core::CPT_INT);
        shown("Viewports_number", Core::CPT_INT);
        builder.Collection("Statistics");
        for (const char* statistic : {"Average_fps", "Last_fps", "Best_fps", "Worst_fps", "Triangle_count"})
            shown(statistic, Core::CPT_FLOAT);
        builder.EndCollection();
        shown("Priority", Core::CPT_INT);
        for (const char* flag : {"Active", "Autoupdated", "Requires_texture_flipping", "Primary"})
            shown(flag, Core::CPT_BOOL);
        return builder.Build();
    }

protected:
    /// The wrapped target as a render target.
    Ogre::RenderTarget& Target() const { return *this->GetOgreObject(); }
    /// The qualified name of one of this class's operations.
    std::string Name(const char* operation) const { return std::string(className) + "::" + operation; }

private:
    /// The camera's Ogre camera; E_INVALID_POINTER naming `function` for none of this module.
    static Ogre::Camera* RequireCamera(ICamera* camera, const std::string& function)
    {
        Ogre::Camera* ogreCamera = Prismane::OgreCameraOf(camera, Core::E_INVALID_POINTER, function);
        if (ogreCamera == nullptr)
            Core::ThrowApiError(Core::E_INVALID_POINTER, "No camera given", function, Core::kGraphicsApiSource,
                                __LINE__);
        return ogreCamera;
    }

    const char* className;
};

}

#endif
