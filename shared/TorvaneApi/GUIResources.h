#ifndef TORVANEAPI_GUIRESOURCES_H
#define TORVANEAPI_GUIRESOURCES_H

// The API objects of the GUI's resources: textures, fonts, images, image sets
// and schemes. Removing a resource through the GUI API object destroys the
// GUI library's object only: its API object must not be used afterwards.

#include <Core/Base.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/GUITypes.h>
#include <TorvaneMath/Rectangle.h>
#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <string>

namespace TorvaneApi
{

/// A GUI texture.
class IGUITexture : public Core::CBase
{
public:
    /// The texture's width in pixels.
    virtual float GetWidth() = 0;
    /// The texture's height in pixels.
    virtual float GetHeight() = 0;
    /// The width of the image data the texture was made from.
    virtual float GetOriginalWidth() = 0;
    /// The height of the image data the texture was made from.
    virtual float GetOriginalHeight() = 0;
    /// The horizontal texel scaling.
    virtual float GetXScale() = 0;
    /// The vertical texel scaling.
    virtual float GetYScale() = 0;
    /// Loads an image file of that resource group into the texture.
    virtual void LoadFromFile(const std::string& fileName, const std::string& resourceGroup) = 0;
};

/// A GUI font. The drawing operations draw nothing (the GUI draws its
/// windows itself); the metrics are the font's, in pixels, times the scale.
class IGUIFont : public Core::CBase
{
public:
    /// Draws nothing.
    virtual void DrawText(const std::string& text, const TorvaneMath::CVector3& position,
                          const TorvaneMath::CRectangle& clip, float xScale, float yScale) = 0;
    /// Draws nothing.
    virtual void DrawText(const std::string& text, const TorvaneMath::CVector3& position,
                          const TorvaneMath::CRectangle& clip, const CColourValue& colour, float xScale,
                          float yScale) = 0;
    /// Draws nothing.
    virtual void DrawText(const std::string& text, const TorvaneMath::CRectangle& area, float z, float xScale,
                          float yScale) = 0;
    /// Draws nothing; 0.
    virtual unsigned int DrawText(const std::string& text, const TorvaneMath::CRectangle& area, float z,
                                  GUI_TEXT_FORMATTING format, float xScale, float yScale) = 0;
    /// Draws nothing; 0.
    virtual unsigned int DrawText(const std::string& text, const TorvaneMath::CRectangle& area, float z,
                                  GUI_TEXT_FORMATTING format, const CColourValue& colour, float xScale,
                                  float yScale) = 0;
    /// Draws nothing.
    virtual void DrawText(const std::string& text, const TorvaneMath::CRectangle& area, float z,
                          const TorvaneMath::CRectangle& clip, float xScale, float yScale) = 0;
    /// Draws nothing; 0.
    virtual unsigned int DrawText(const std::string& text, const TorvaneMath::CRectangle& area, float z,
                                  const TorvaneMath::CRectangle& clip, GUI_TEXT_FORMATTING format, float xScale,
                                  float yScale) = 0;
    /// Draws nothing; 0.
    virtual unsigned int DrawText(const std::string& text, const TorvaneMath::CRectangle& area, float z,
                                  const TorvaneMath::CRectangle& clip, GUI_TEXT_FORMATTING format,
                                  const CColourValue& colour, float xScale, float yScale) = 0;
    /// Sets the display size the font was designed for.
    virtual void SetNativeResolution(int16_t width, int16_t height) = 0;
    /// Tells the font the display size changed.
    virtual void NotifyScreenResolution(int16_t width, int16_t height) = 0;
    /// The line spacing times the scale.
    virtual float GetLineSpacing(float yScale) = 0;
    /// The font height (ascender minus descender) times the scale.
    virtual float GetFontHeight(float yScale) = 0;
    /// The ascender times the scale.
    virtual float GetBaseline(float yScale) = 0;
    /// The width of the text.
    virtual float GetTextExtent(const std::string& text, float xScale) = 0;
    /// The index of the character at that pixel, counting from `start`.
    virtual unsigned int GetCharAtPixel(const std::string& text, unsigned int start, float pixel, float xScale) = 0;
    /// The index of the character at that pixel.
    virtual unsigned int GetCharAtPixel(const std::string& text, float pixel, float xScale) = 0;
    /// 0.
    virtual unsigned int GetFormatedLineCount(const std::string& text, const TorvaneMath::CRectangle& area,
                                              GUI_TEXT_FORMATTING format, float xScale) = 0;
    /// 0.
    virtual float GetFormatedTextExtent(const std::string& text, const TorvaneMath::CRectangle& area,
                                        GUI_TEXT_FORMATTING format, float xScale) = 0;
    /// Sets the default resource group of every font.
    virtual void SetDefaultResourceGroup(const std::string& group) = 0;
    /// The default resource group of every font.
    virtual std::string GetDefaultResourceGroup() = 0;
};

/// One image of an image set. Its rows "Left", "Top", "Width" and
/// "Height" read and move its area on the texture.
class IGUIImage : public Core::CBase
{
public:
    /// The image's width.
    virtual float GetWidth() = 0;
    /// The image's height.
    virtual float GetHeight() = 0;
    /// The horizontal drawing offset.
    virtual float GetOffsetX() = 0;
    /// The vertical drawing offset.
    virtual float GetOffsetY() = 0;
    /// The name of the image set holding the image.
    virtual std::string GetImagesetName() = 0;
    /// The image's area on its texture: left, top, right, bottom.
    virtual TorvaneMath::CRectangle GetSourceTextureArea() = 0;
    /// Draws nothing.
    virtual void Draw(const TorvaneMath::CRectangle& area, float z, const TorvaneMath::CRectangle& clip,
                      const CColourValue& colour, GUI_QUADSPLITMODE split) = 0;
    /// Draws nothing.
    virtual void Draw(const TorvaneMath::CVector3& position, const TorvaneMath::CRectangle& clip,
                      const CColourValue& topLeft, const CColourValue& topRight, const CColourValue& bottomLeft,
                      const CColourValue& bottomRight, GUI_QUADSPLITMODE split) = 0;
    /// Draws nothing.
    virtual void Draw(const TorvaneMath::CVector3& position, const TorvaneMath::CRectangle& clip,
                      const CColourValue& colour, GUI_QUADSPLITMODE split) = 0;
    /// Draws nothing.
    virtual void Draw(const TorvaneMath::CVector3& position, float width, float height,
                      const TorvaneMath::CRectangle& clip, const CColourValue& colour, GUI_QUADSPLITMODE split) = 0;
    /// Draws nothing.
    virtual void Draw(const TorvaneMath::CRectangle& area, float z, const TorvaneMath::CRectangle& clip,
                      const CColourValue& topLeft, const CColourValue& topRight, const CColourValue& bottomLeft,
                      const CColourValue& bottomRight, GUI_QUADSPLITMODE split) = 0;
    /// Draws nothing.
    virtual void Draw(const TorvaneMath::CVector3& position, float width, float height,
                      const TorvaneMath::CRectangle& clip, const CColourValue& topLeft, const CColourValue& topRight,
                      const CColourValue& bottomLeft, const CColourValue& bottomRight, GUI_QUADSPLITMODE split) = 0;
};

/// A named set of images on one texture.
class IGUIImageSet : public Core::CBase
{
public:
    /// The texture the images lie on.
    virtual IGUITexture* GetTexture() = 0;
    /// The number of images.
    virtual int16_t GetImageCount() = 0;
    /// Whether the set holds an image of that name.
    virtual bool IsImageDefined(const std::string& name) = 0;
    /// Removes the image of that name.
    virtual void RemoveImage(const std::string& name) = 0;
    /// Removes every image.
    virtual void RemoveAllImages() = 0;
    /// Defines an image on the texture and hands it out.
    virtual IGUIImage* AddImage(const std::string& name, float x, float y, float width, float height,
                                float offsetX, float offsetY) = 0;
    /// The image of that name.
    virtual IGUIImage* GetImage(const std::string& name) = 0;
    /// Whether the images scale with the display.
    virtual bool IsAutoScaled() = 0;
    /// The display width the images were made for.
    virtual float GetNativeResolutionX() = 0;
    /// The display height the images were made for.
    virtual float GetNativeResolutionY() = 0;
    /// Sets whether the images scale with the display.
    virtual void SetAutoScalingEnabled(bool value) = 0;
    /// Sets the display size the images were made for.
    virtual void SetNativeResolution(float width, float height) = 0;
    /// Tells the images the display size changed.
    virtual void NotifyScreenResolution(float width, float height) = 0;
};

/// A GUI scheme: a bundle of image sets, fonts, looks and window types.
class IGUIScheme : public Core::CBase
{
public:
    /// Loads the scheme's resources.
    virtual void LoadResources() = 0;
    /// Unloads the scheme's resources.
    virtual void UnloadResources() = 0;
    /// Whether the scheme's resources are loaded.
    virtual bool ResourcesLoaded() = 0;
    /// The default resource group of every scheme.
    virtual std::string GetDefaultResourceGroup() = 0;
    /// Sets the default resource group of every scheme.
    virtual void SetDefaultResourceGroup(const std::string& group) = 0;
};

}

#endif
