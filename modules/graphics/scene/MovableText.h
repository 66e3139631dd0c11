#ifndef GRAPHICS_SCENE_MOVABLETEXT_H
#define GRAPHICS_SCENE_MOVABLETEXT_H

#include <TorvaneApi/TorvaneAPIInterface.h>

#include <OGRE/OgreAxisAlignedBox.h>
#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreMaterial.h>
#include <OGRE/OgreMovableObject.h>
#include <OGRE/OgreRenderOperation.h>
#include <OGRE/OgreRenderable.h>
#include <OGRE/Overlay/OgreFont.h>

#include <string>
#include <vector>

namespace Prismane
{

/// A text caption drawn with an Ogre font as camera-facing quads at its scene
/// node (labels over characters, debug names in the world).
///
/// The 8-bit caption is Latin-1 (one character per byte), the wide one
/// UTF-16. A character the font has no glyph for is left out of the drawing
/// rather than failing the frame.
///
/// Changes only mark the text dirty; the quads are rebuilt when the scene
/// next queues the text for rendering.
class CMovableText : public Ogre::MovableObject, public Ogre::Renderable, public CTorvaneAPIInterface
{
public:
    /// The type name Ogre reports for these objects.
    static const Ogre::String MOVABLE_TYPE;

    /// Builds the text; raises Ogre's invalid-parameters exception for an
    /// empty name or caption and item-not-found for an unknown font.
    CMovableText(const Ogre::String& name, const Ogre::String& theCaption, const Ogre::String& theFontName,
                 Ogre::Real theCharacterHeight, const Ogre::ColourValue& theColour);
    /// Frees the quads and the text's own material.
    ~CMovableText() override;

    /// Switches to another font (and a fresh copy of its material).
    void setFontName(const Ogre::String& fontName);
    /// Shows a Latin-1 caption.
    void setCaption(const Ogre::String& caption);
    /// Shows a UTF-16 caption; true when the caption shown changed.
    bool setWideCaption(const std::u16string& caption);
    /// Sets the colour of every character.
    void setColor(const Ogre::ColourValue& colour);
    /// Sets the height of a line of text in world units.
    void setCharacterHeight(Ogre::Real height);
    /// Sets the advance of a space; 0 derives it from the letter A.
    void setSpaceWidth(Ogre::Real width);
    /// Sets the alignment: horizontal 0 left, anything else centred;
    /// vertical 0, 1 or 2 moves the text up by 0, a line or half a line.
    void setTextAlignment(int horizontal, int vertical);
    /// Lifts the text above its node by this many world units.
    void setAdditionalHeight(Ogre::Real height);
    /// Draws the text over everything else (no depth test) or not.
    void showOnTop(bool onTop);
    /// Keeps the node's orientation instead of facing the camera.
    void setFixedOrientation(bool fixed);

    /// The font the text uses.
    const Ogre::String& getFontName() const { return fontName; }
    /// The Latin-1 caption last set.
    const Ogre::String& getCaption() const { return caption; }
    /// The UTF-16 caption last set.
    const std::u16string& getWideCaption() const { return wideCaption; }
    /// The colour of the characters.
    const Ogre::ColourValue& getColor() const { return colour; }
    /// The height of a line of text.
    Ogre::Real getCharacterHeight() const { return characterHeight; }
    /// The advance of a space (derived once the text has been built).
    Ogre::Real getSpaceWidth() const { return spaceWidth; }
    /// The lift above the node.
    Ogre::Real getAdditionalHeight() const { return additionalHeight; }
    /// Whether the text is drawn over everything else.
    bool isOnTop() const { return onTop; }
    /// Whether the text keeps the node's orientation.
    bool isFixedOrientation() const { return fixedOrientation; }

    // Ogre::MovableObject

    /// "MovableText".
    const Ogre::String& getMovableType() const override;
    /// Remembers the camera the text is about to be drawn for.
    void _notifyCurrentCamera(Ogre::Camera* camera) override;
    /// The extent of the quads in the text's own space.
    const Ogre::AxisAlignedBox& getBoundingBox() const override;
    /// The radius of the quads around the text's origin.
    Ogre::Real getBoundingRadius() const override;
    /// Rebuilds what changed and queues the text.
    void _updateRenderQueue(Ogre::RenderQueue* queue) override;
    /// Presents the text's single renderable.
    void visitRenderables(Ogre::Renderable::Visitor* visitor, bool debugRenderables = false) override;

    // Ogre::Renderable

    /// The copy of the font's material the text draws with.
    const Ogre::MaterialPtr& getMaterial() const override;
    /// Rebuilds what changed and hands out the quads.
    void getRenderOperation(Ogre::RenderOperation& operation) override;
    /// Faces the camera at the node's position, or takes the node's transform.
    void getWorldTransforms(Ogre::Matrix4* transform) const override;
    /// Sorts the text by its node's distance from the camera.
    Ogre::Real getSquaredViewDepth(const Ogre::Camera* camera) const override;
    /// The lights near the text's node.
    const Ogre::LightList& getLights() const override;

private:
    CMovableText(const CMovableText&) = delete;
    CMovableText& operator=(const CMovableText&) = delete;

    /// The caption in use as code points.
    std::vector<Ogre::Font::CodePoint> CaptionCodePoints() const;
    /// Rebuilds whatever is dirty.
    void RefreshIfDirty();
    /// Lays out the caption as quads.
    void BuildGeometry(const std::vector<Ogre::Font::CodePoint>& text);
    /// Replaces the vertex data by an empty one for count vertices.
    void ResetVertexData(size_t count);
    /// Writes the colour into every vertex.
    void UpdateColours();
    /// The width of the line starting at index first, up to the next line feed.
    Ogre::Real LineLength(const std::vector<Ogre::Font::CodePoint>& text, size_t first) const;
    /// Whether the font can draw the code point.
    bool HasGlyph(Ogre::Font::CodePoint codePoint) const;
    /// Applies the on-top depth settings to the material.
    void ApplyDepthSettings();
    /// Drops the text's material from Ogre's material manager.
    void ReleaseMaterial();

    Ogre::String fontName;
    Ogre::String caption;
    std::u16string wideCaption;
    bool wideCaptionInUse;
    bool fixedOrientation;
    int horizontalAlignment;
    int verticalAlignment;
    Ogre::ColourValue colour;
    Ogre::RenderOperation renderOperation;
    Ogre::AxisAlignedBox boundingBox;
    Ogre::Real characterHeight;
    Ogre::Real spaceWidth;
    bool geometryDirty;
    bool coloursDirty;
    bool onTop;
    Ogre::Real boundingRadius;
    Ogre::Real additionalHeight;
    Ogre::Camera* camera;
    Ogre::FontPtr font;
    Ogre::MaterialPtr material;
};

}

#endif
