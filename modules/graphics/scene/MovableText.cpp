/*
 * Turns a caption into textured quads and hands them to Ogre as one movable, renderable object.
 * Setters mostly record a value and raise a dirty flag; queueing the text or asking for its render
 * operation while it is visible then redoes the layout, or just the colours. Layout takes code
 * points, glyph metrics from the font and the alignment, and writes a position buffer, a vertex
 * count and the bounds. Colours live in a second buffer, so recolouring leaves the layout alone.
 * The font must be set before any layout runs, since both metrics and material come from it.
 */
#include "graphics/scene/MovableText.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreNode.h>
#include <OGRE/OgreRenderQueue.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/Overlay/OgreFontManager.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Prismane
{

namespace
{

typedef Ogre::Font::CodePoint CodePoint;

const CodePoint LINE_FEED = '\n';
const CodePoint SPACE = ' ';
const CodePoint REPLACEMENT = 0xFFFD;
// Positions and texture coordinates share one buffer and colours have their own, so UpdateColours
// can discard and refill its buffer without touching the quads.
const unsigned short TEXT_BINDING_POSITION = 0;
const unsigned short BINDING_COLOUR = 1;
// Two triangles of three vertices each; no index buffer is used, so the two shared corners are
// written twice.
const size_t VERTICES_PER_GLYPH = 6;
const unsigned short QUEUE_PRIORITY = 100;

/// Latin-1 to code points: each byte is its own character, widened unsigned
/// so that bytes 0x80-0xFF name U+0080-U+00FF (0xE9 is e acute) instead of
/// falling outside the font's ranges.
std::vector<CodePoint> WidenLatin1(const std::string& text)
{
    std::vector<CodePoint> out;
    out.reserve(text.size());
    for (const char byte : text)
        out.push_back(static_cast<unsigned char>(byte));
    return out;
}

/// UTF-16 to code points; an unpaired surrogate becomes U+FFFD.
std::vector<CodePoint> DecodeUtf16(const std::u16string& text)
{
    std::vector<CodePoint> out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        const CodePoint unit = text[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        // A valid pair yields one code point and uses up both units: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600. The bounds test keeps a high surrogate at the end of the
        // text from reading past it. After an unpaired high surrogate the next unit is still
        // examined on its own.
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
        {
            out.push_back(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        }
        else
            out.push_back(high || low ? REPLACEMENT : unit);
    }
    return out;
}

/// The smallest and largest corner of the vertices written so far, and the
/// largest squared distance from the origin.
struct Extent
{
    // The corners start inverted, so the first point added replaces both. Until then they are
    // meaningless, which is why readers must test empty first.
    Ogre::Vector3 minimum = Ogre::Vector3(std::numeric_limits<Ogre::Real>::max());
    Ogre::Vector3 maximum = Ogre::Vector3(-std::numeric_limits<Ogre::Real>::max());
    Ogre::Real largestSquaredRadius = 0;
    bool empty = true;

    void Add(const Ogre::Vector3& point)
    {
        minimum.makeFloor(point);
        maximum.makeCeil(point);
        largestSquaredRadius = std::max(largestSquaredRadius, point.squaredLength());
        empty = false;
    }
};

/// Writes one vertex (position and texture coordinates) and extends the extent.
float* WriteVertex(float* out, Ogre::Real x, Ogre::Real y, Ogre::Real u, Ogre::Real v, Extent& extent)
{
    // Each vertex lies at z = -1 in the text's own space, so the depth counts towards the bounds:
    // a drawn text never has a radius below 1.
    const Ogre::Vector3 position(x, y, -1.0f);
    *out++ = position.x;
    *out++ = position.y;
    *out++ = position.z;
    *out++ = u;
    *out++ = v;
    extent.Add(position);
    return out;
}

}

const Ogre::String CMovableText::MOVABLE_TYPE = "MovableText";

CMovableText::CMovableText(const Ogre::String& name, const Ogre::String& theCaption, const Ogre::String& theFontName,
                           Ogre::Real theCharacterHeight, const Ogre::ColourValue& theColour)
    : Ogre::MovableObject(name),
      caption(theCaption),
      wideCaptionInUse(false),
      fixedOrientation(false),
      horizontalAlignment(0),
      verticalAlignment(0),
      colour(theColour),
      characterHeight(theCharacterHeight),
      spaceWidth(0),
      geometryDirty(true),
      coloursDirty(true),
      onTop(false),
      boundingRadius(0),
      additionalHeight(0),
      camera(nullptr)
{
    if (name.empty())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Trying to create MovableText without name",
                    "MovableText::CMovableText");
    if (theCaption.empty())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Trying to create MovableText without caption",
                    "MovableText::CMovableText");
    // ResetVertexData deletes the old vertex data before making its own, so the pointer has to be
    // null before the first build.
    renderOperation.vertexData = nullptr;
    renderOperation.indexData = nullptr;
    renderOperation.operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    renderOperation.useIndexes = false;
    // Has to precede BuildGeometry, which reads glyph sizes through font. An unknown font throws
    // here, before any vertex data has been allocated.
    setFontName(theFontName);
    BuildGeometry(CaptionCodePoints());
}

CMovableText::~CMovableText()
{
    ReleaseTorvaneAPIInterface();
    delete renderOperation.vertexData;
    renderOperation.vertexData = nullptr;
    ReleaseMaterial();
}

void CMovableText::ReleaseMaterial()
{
    // The null test lets setFontName call this for the first font, when there is no copy yet. The
    // manager is fetched by pointer because it may already be gone when a text is destroyed late.
    if (!material)
        return;
    // The copy is ours alone: leaving it registered would only make the next
    // text of the same name clean it up.
    if (Ogre::MaterialManager* materials = Ogre::MaterialManager::getSingletonPtr())
        materials->remove(material);
    material.reset();
}

void CMovableText::setFontName(const Ogre::String& newFontName)
{
    // The name alone is not enough to skip the work: font and material are still null during
    // construction.
    if (newFontName == fontName && font && material)
        return;
    // Look the font up before touching anything: an unknown font leaves the
    // text drawing with the one it had.
    Ogre::FontManager* fonts = Ogre::FontManager::getSingletonPtr();
    Ogre::FontPtr newFont = fonts ? fonts->getByName(newFontName, Ogre::RGN_AUTODETECT) : Ogre::FontPtr();
    if (!newFont)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "Could not find font " + newFontName,
                    "CMovableText::setFontName");
    // Loading rasterises the glyphs and creates the font's material, so it must come before the
    // clone below and before any metric is read.
    newFont->load();

    // A material left under this text's name (by an earlier text of the same
    // name, or made for the font this text used before) is replaced.
    const Ogre::String materialName = getName() + "Material";
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    // The name must be free before the clone is made, because Ogre refuses a second material of
    // the same name. Our own copy goes first, then whatever else holds the name.
    ReleaseMaterial();
    if (materials.resourceExists(materialName, Ogre::RGN_AUTODETECT))
        materials.remove(materialName, Ogre::RGN_AUTODETECT);

    fontName = newFontName;
    font = newFont;
    // A clone keeps the depth, lighting and culling changes below away from other users of the
    // font's material.
    material = font->getMaterial()->clone(materialName);
    if (!material->isLoaded())
        material->load();
    // The fresh clone carries the font's own depth settings, so the current onTop choice has to be
    // applied again.
    ApplyDepthSettings();
    material->setLightingEnabled(false);
    // With a fixed orientation the camera can get behind the quads; without culling they are drawn
    // from that side too.
    material->setCullingMode(Ogre::CULL_NONE);
    geometryDirty = true;
}

void CMovableText::ApplyDepthSettings()
{
    // The two switches are opposites: normal text tests depth without writing it, so the clear
    // parts of its quads do not hide what is drawn later, while on-top text skips the test.
    material->setDepthBias(1.0f, 1.0f);
    material->setDepthCheckEnabled(!onTop);
    material->setDepthWriteEnabled(onTop);
}

void CMovableText::setCaption(const Ogre::String& newCaption)
{
    // Switching back from the wide caption forces a rebuild even when the 8-bit string is the
    // same, because the quads still show the wide one. Unlike the constructor, this accepts an
    // empty caption, which simply draws nothing.
    if (wideCaptionInUse || newCaption != caption)
        geometryDirty = true;
    caption = newCaption;
    wideCaptionInUse = false;
}

bool CMovableText::setWideCaption(const std::u16string& newCaption)
{
    // Setting the same wide text after an 8-bit caption still counts as a change, since the wide
    // one was not on show.
    const bool changed = !wideCaptionInUse || newCaption != wideCaption;
    if (changed)
        geometryDirty = true;
    wideCaption = newCaption;
    wideCaptionInUse = true;
    return changed;
}

void CMovableText::setColor(const Ogre::ColourValue& newColour)
{
    if (newColour == colour)
        return;
    colour = newColour;
    // Only the colour buffer is refilled for this; the quads stay as they are.
    coloursDirty = true;
}

void CMovableText::setCharacterHeight(Ogre::Real height)
{
    if (height == characterHeight)
        return;
    characterHeight = height;
    geometryDirty = true;
}

void CMovableText::setSpaceWidth(Ogre::Real width)
{
    if (width == spaceWidth)
        return;
    spaceWidth = width;
    geometryDirty = true;
}

void CMovableText::setTextAlignment(int horizontal, int vertical)
{
    if (horizontal == horizontalAlignment && vertical == verticalAlignment)
        return;
    horizontalAlignment = horizontal;
    verticalAlignment = vertical;
    geometryDirty = true;
}

void CMovableText::setAdditionalHeight(Ogre::Real height)
{
    if (height == additionalHeight)
        return;
    additionalHeight = height;
    geometryDirty = true;
}

void CMovableText::showOnTop(bool show)
{
    if (show == onTop)
        return;
    onTop = show;
    // Depth settings live in the material, so they take effect without a rebuild. A later font
    // change picks up the flag through ApplyDepthSettings.
    if (material)
        ApplyDepthSettings();
}

void CMovableText::setFixedOrientation(bool fixed)
{
    fixedOrientation = fixed;
}

std::vector<CodePoint> CMovableText::CaptionCodePoints() const
{
    return wideCaptionInUse ? DecodeUtf16(wideCaption) : WidenLatin1(caption);
}

bool CMovableText::HasGlyph(CodePoint codePoint) const
{
    // Ogre answers an empty rectangle for a code point it has no glyph for;
    // every glyph it rasterised covers some of the font texture.
    const Ogre::Font::UVRect& rect = font->getGlyphTexCoords(codePoint);
    return rect.width() != 0 || rect.height() != 0;
}

// The sum has to use the same advances as BuildGeometry, or centred lines drift sideways. With
// height 1, a space width of 1 and an aspect ratio of 0.5 for each letter, "AB C" measures 1 + 1 +
// 1 + 1 = 4, and centring moves it left by 2. Characters without a glyph add nothing in either
// place.
Ogre::Real CMovableText::LineLength(const std::vector<CodePoint>& text, size_t first) const
{
    Ogre::Real length = 0;
    for (size_t i = first; i < text.size() && text[i] != LINE_FEED; ++i)
    {
        if (text[i] == SPACE)
            length += spaceWidth;
        else if (HasGlyph(text[i]))
            length += font->getGlyphAspectRatio(text[i]) * characterHeight * 2.0f;
    }
    return length;
}

// The count is a capacity here; BuildGeometry lowers vertexCount to what it really wrote. The new
// colour buffer has undefined contents, hence coloursDirty is raised even if the colour itself did
// not change.
void CMovableText::ResetVertexData(size_t count)
{
    delete renderOperation.vertexData;
    coloursDirty = true;
    renderOperation.vertexData = new Ogre::VertexData();
    renderOperation.vertexData->vertexStart = 0;
    renderOperation.vertexData->vertexCount = count;
    renderOperation.indexData = nullptr;
    renderOperation.operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    renderOperation.useIndexes = false;
    // An empty text gets no buffers, as Ogre cannot make one of zero vertices. Code that fetches a
    // buffer must allow for that.
    if (count == 0)
        return;

    Ogre::VertexDeclaration* declaration = renderOperation.vertexData->vertexDeclaration;
    // The first source interleaves three position floats and two texture floats, 20 bytes per
    // vertex. WriteVertex must emit its five floats in exactly this order.
    declaration->addElement(TEXT_BINDING_POSITION, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    declaration->addElement(TEXT_BINDING_POSITION, Ogre::VertexElement::getTypeSize(Ogre::VET_FLOAT3), Ogre::VET_FLOAT2,
                            Ogre::VES_TEXTURE_COORDINATES, 0);
    declaration->addElement(BINDING_COLOUR, 0, Ogre::VET_UBYTE4_NORM, Ogre::VES_DIFFUSE);

    Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
    Ogre::VertexBufferBinding* binding = renderOperation.vertexData->vertexBufferBinding;
    // The buffers are write-only and have no shadow copy, so they are refilled under a discarding
    // lock and not read back.
    for (unsigned short source : {TEXT_BINDING_POSITION, BINDING_COLOUR})
        binding->setBinding(source, buffers.createVertexBuffer(declaration->getVertexSize(source), count,
                                                               Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY, false));
}

void CMovableText::BuildGeometry(const std::vector<CodePoint>& text)
{
    // Reserves the worst case, one quad per code point, so the writes below cannot run past the
    // buffer.
    ResetVertexData(text.size() * VERTICES_PER_GLYPH);
    const Ogre::Real h = characterHeight;
    // Must be settled before the first LineLength call, which adds it for each space. Zero stands
    // for "derive it from the letter A".
    if (spaceWidth == 0)
        spaceWidth = font->getGlyphAspectRatio('A') * h * 2.0f;
    const Ogre::Real offset = verticalAlignment == 1 ? h : verticalAlignment == 2 ? h * 0.5f : 0.0f;
    // A line is 2h tall. With h = 1 and one line feed, vertical alignment 1 gives top = 0.5 + 1 +
    // 2 = 3.5, so the lines span 3.5 to 1.5 and 1.5 to -0.5. Alignment 2 gives 0.5 + 0.5 + 1 = 2,
    // spanning 2 to -2. Alignment 0 starts at 0.5 and grows downwards, however many lines there
    // are.
    Ogre::Real top = 0.5f + offset + 2.0f * offset * std::count(text.begin(), text.end(), LINE_FEED);
    Ogre::Real left = 0;
    Ogre::Real lineLength = 0;
    bool lineStart = true;
    size_t written = 0;
    Extent extent;

    // Without text no buffer is bound, so there is nothing to lock. The guard's scope ends with
    // this block, which unlocks the positions before the colours are written.
    if (!text.empty())
    {
        Ogre::HardwareBufferLockGuard lock(renderOperation.vertexData->vertexBufferBinding->getBuffer(TEXT_BINDING_POSITION),
                                           Ogre::HardwareBuffer::HBL_DISCARD);
        float* out = static_cast<float*>(lock.pData);
        for (size_t i = 0; i < text.size(); ++i)
        {
            // Measured once per line, at its first character, and reused for every quad of that
            // line.
            if (lineStart)
                lineLength = LineLength(text, i);
            lineStart = false;
            const CodePoint codePoint = text[i];
            if (codePoint == LINE_FEED)
            {
                // Every line after the first starts at -1; the first at 0.
                left = -1.0f;
                top -= 2.0f * h;
                lineStart = true;
                continue;
            }
            if (codePoint == SPACE)
            {
                left += spaceWidth;
                continue;
            }
            // Skipped without any advance, just as LineLength skips it.
            if (!HasGlyph(codePoint))
                continue;
            const Ogre::Font::UVRect& uv = font->getGlyphTexCoords(codePoint);
            // Quads are 2h tall, so the width is the aspect ratio times 2h: a ratio of 0.6 at h =
            // 1 gives 1.2.
            const Ogre::Real width = font->getGlyphAspectRatio(codePoint) * h * 2.0f;
            const Ogre::Real shift = horizontalAlignment != 0 ? lineLength * 0.5f : 0.0f;
            const Ogre::Real x0 = left - shift;
            const Ogre::Real x1 = left + width - shift;
            const Ogre::Real bottom = top - 2.0f * h;
            // Top left, bottom left, top right, then top right, bottom left, bottom right: both
            // triangles wind counter-clockwise seen from the front.
            out = WriteVertex(out, x0, top, uv.left, uv.top, extent);
            out = WriteVertex(out, x0, bottom, uv.left, uv.bottom, extent);
            out = WriteVertex(out, x1, top, uv.right, uv.top, extent);
            out = WriteVertex(out, x1, top, uv.right, uv.top, extent);
            out = WriteVertex(out, x0, bottom, uv.left, uv.bottom, extent);
            out = WriteVertex(out, x1, bottom, uv.right, uv.bottom, extent);
            written += VERTICES_PER_GLYPH;
            left += width;
        }
    }
    // Spaces, line feeds and characters without a glyph leave no quad: only
    // written vertices are drawn.
    renderOperation.vertexData->vertexCount = written;
    if (extent.empty)
        boundingBox.setNull();
    else
        boundingBox.setExtents(extent.minimum, extent.maximum);
    // Measured from the text's origin, not from the centre of the box. If the farthest corner is
    // (1, 0.5, -1), the radius is the root of 2.25, which is 1.5.
    boundingRadius = extent.empty ? 0.0f : std::sqrt(extent.largestSquaredRadius);
    // ResetVertexData raised this flag above, so a rebuild also fills the new colour buffer.
    if (coloursDirty)
        UpdateColours();
    geometryDirty = false;
}

void CMovableText::UpdateColours()
{
    // Cleared even when there is no buffer to fill: the next ResetVertexData raises it again along
    // with the new buffer.
    coloursDirty = false;
    Ogre::VertexBufferBinding* binding = renderOperation.vertexData ? renderOperation.vertexData->vertexBufferBinding : nullptr;
    if (!binding || !binding->isBufferBound(BINDING_COLOUR))
        return;
    const Ogre::HardwareVertexBufferSharedPtr& buffer = binding->getBuffer(BINDING_COLOUR);
    // Red ends up in the lowest byte, the order the four-byte colour element expects on a
    // little-endian machine; opaque red packs to 0xFF0000FF.
    const Ogre::uint32 packed = colour.getAsABGR();
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_DISCARD);
    Ogre::uint32* out = static_cast<Ogre::uint32*>(lock.pData);
    // Fills the whole capacity, including vertices beyond the drawn count.
    std::fill(out, out + buffer->getNumVertices(), packed);
}

void CMovableText::RefreshIfDirty()
{
    // Geometry goes first because a rebuild does the colours as well; the second test then only
    // acts when the colour alone changed.
    if (geometryDirty)
        BuildGeometry(CaptionCodePoints());
    if (coloursDirty)
        UpdateColours();
}

const Ogre::String& CMovableText::getMovableType() const
{
    return MOVABLE_TYPE;
}

void CMovableText::_notifyCurrentCamera(Ogre::Camera* currentCamera)
{
    Ogre::MovableObject::_notifyCurrentCamera(currentCamera);
    // getWorldTransforms receives no camera, so the one announced here is kept for it. The pointer
    // is borrowed, not owned.
    camera = currentCamera;
}

const Ogre::AxisAlignedBox& CMovableText::getBoundingBox() const
{
    return boundingBox;
}

Ogre::Real CMovableText::getBoundingRadius() const
{
    return boundingRadius;
}

void CMovableText::_updateRenderQueue(Ogre::RenderQueue* queue)
{
    // A hidden text stays dirty, so any number of changes made meanwhile cost a single rebuild
    // once it is visible.
    if (!isVisible())
        return;
    RefreshIfDirty();
    // A caption with nothing to draw has no buffers to draw from.
    if (renderOperation.vertexData->vertexCount == 0)
        return;
    queue->addRenderable(this, getRenderQueueGroup(), QUEUE_PRIORITY);
}

void CMovableText::visitRenderables(Ogre::Renderable::Visitor* visitor, bool)
{
    visitor->visit(this, 0, false);
}

const Ogre::MaterialPtr& CMovableText::getMaterial() const
{
    return material;
}

void CMovableText::getRenderOperation(Ogre::RenderOperation& operation)
{
    if (isVisible())
        RefreshIfDirty();
    // Copies the pointers, not the vertices: the vertex data still belongs to the text and is
    // deleted by its next rebuild.
    operation = renderOperation;
}

void CMovableText::getWorldTransforms(Ogre::Matrix4* transform) const
{
    const Ogre::Node* parent = getParentNode();
    if (!parent)
    {
        *transform = Ogre::Matrix4::IDENTITY;
        return;
    }
    // Before any camera has been announced there is nothing to face, so the node's own transform
    // serves as it does for a fixed orientation.
    if (!isVisible() || fixedOrientation || !camera)
    {
        *transform = parent->_getFullTransform();
        return;
    }
    // The lift follows the world's Y axis whatever way the node is turned: a node at (10, 0, 5)
    // with a height of 2 puts the text at (10, 2, 5).
    const Ogre::Vector3 position = parent->_getDerivedPosition() + Ogre::Vector3(0, additionalHeight, 0);
    // Lines are laid out 2 x characterHeight tall, so half the node's scale makes a line
    // characterHeight units tall at scale 1. Taking the camera's orientation is what turns the
    // quads towards the viewer.
    transform->makeTransform(position, parent->_getDerivedScale() * 0.5f, camera->getDerivedOrientation());
}

Ogre::Real CMovableText::getSquaredViewDepth(const Ogre::Camera* viewer) const
{
    const Ogre::Node* parent = getParentNode();
    return parent ? parent->getSquaredViewDepth(viewer) : 0.0f;
}

const Ogre::LightList& CMovableText::getLights() const
{
    return queryLights();
}

}
