#ifndef TORVANEAPI_COMPONENTSRESOURCES_H
#define TORVANEAPI_COMPONENTSRESOURCES_H

// The typed interfaces of the components that stand for render resources of
// the graphics module: materials and their techniques, passes and texture
// units, textures, GPU programs, fonts, images, compositors, overlays and
// their elements, render targets and render queue groups.

#include <TorvaneApi/ComponentLinks.h>

namespace TorvaneApi
{
class ICompositor;
class IFont;
class IGPUProgram;
class IImage;
class IMaterial;
class IOverlay;
class IOverlayElement;
class IOverlayPanelElement;
class IOverlayTextAreaElement;
class IPass;
class IRenderQueueGroup;
class IRenderTexture;
class IRenderWindow;
class ITechnique;
class ITexture;
class ITextureUnitState;
class IViewport;

/// A compositor.
class TORVANE_COMPONENT_API IComponentCompositor : public IComponentLink<ICompositor>
{
public:
    using IComponentLink::IComponentLink;
};

/// A font.
class TORVANE_COMPONENT_API IComponentFont : public IComponentLink<IFont>
{
public:
    using IComponentLink::IComponentLink;
};

/// A GPU program.
class TORVANE_COMPONENT_API IComponentGPUProgram : public IComponentLink<IGPUProgram>
{
public:
    using IComponentLink::IComponentLink;
};

/// An image.
class TORVANE_COMPONENT_API IComponentImage : public IComponentLink<IImage>
{
public:
    using IComponentLink::IComponentLink;
};

/// A material.
class TORVANE_COMPONENT_API IComponentMaterial : public IComponentLink<IMaterial>
{
public:
    using IComponentLink::IComponentLink;
};

/// An overlay.
class TORVANE_COMPONENT_API IComponentOverlay : public IComponentLink<IOverlay>
{
public:
    using IComponentLink::IComponentLink;
};

/// An element of an overlay, of any element type.
class TORVANE_COMPONENT_API IComponentOverlayElement : public IComponentLink<IOverlayElement>
{
public:
    using IComponentLink::IComponentLink;
};

/// A panel element of an overlay.
class TORVANE_COMPONENT_API IComponentOverlayPanelElement : public IComponentLink<IOverlayPanelElement>
{
public:
    using IComponentLink::IComponentLink;
};

/// A text-area element of an overlay.
class TORVANE_COMPONENT_API IComponentOverlayTextAreaElement : public IComponentLink<IOverlayTextAreaElement>
{
public:
    using IComponentLink::IComponentLink;
};

/// One pass of a technique.
class TORVANE_COMPONENT_API IComponentPass : public IComponentLink<IPass>
{
public:
    using IComponentLink::IComponentLink;

    /// Links the pass and takes its technique and that technique's material as links.
    void SetComponentObject(IPass* object) override = 0;

protected:
    ITechnique* technique = nullptr; ///< the technique the object belongs to
    IMaterial* material = nullptr; ///< the material the object belongs to
};

/// A render queue group of a scene.
class TORVANE_COMPONENT_API IComponentRenderQueueGroup : public IComponentLink<IRenderQueueGroup>
{
public:
    using IComponentLink::IComponentLink;
};

/// A render texture.
class TORVANE_COMPONENT_API IComponentRenderTexture : public IComponentLink<IRenderTexture>
{
public:
    using IComponentLink::IComponentLink;
};

/// A render window.
class TORVANE_COMPONENT_API IComponentRenderWindow : public IComponentLink<IRenderWindow>
{
public:
    using IComponentLink::IComponentLink;
};

/// One technique of a material.
class TORVANE_COMPONENT_API IComponentTechnique : public IComponentLink<ITechnique>
{
public:
    using IComponentLink::IComponentLink;

    /// Links the technique and takes its material as the material link.
    void SetComponentObject(ITechnique* object) override = 0;

protected:
    IMaterial* material = nullptr; ///< the material the object belongs to
};

/// A texture.
class TORVANE_COMPONENT_API IComponentTexture : public IComponentLink<ITexture>
{
public:
    using IComponentLink::IComponentLink;
};

/// One texture unit of a pass.
class TORVANE_COMPONENT_API IComponentTextureUnitState : public IComponentLink<ITextureUnitState>
{
public:
    using IComponentLink::IComponentLink;

    /// Links the unit and takes its pass, that pass's technique and that technique's material as links.
    void SetComponentObject(ITextureUnitState* object) override = 0;

protected:
    IPass* pass = nullptr; ///< the pass the unit belongs to
    ITechnique* technique = nullptr; ///< the technique the object belongs to
    IMaterial* material = nullptr; ///< the material the object belongs to
};

/// A viewport.
class TORVANE_COMPONENT_API IComponentViewport : public IComponentLink<IViewport>
{
public:
    using IComponentLink::IComponentLink;
};

}

#endif
