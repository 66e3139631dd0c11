/*
 * Wraps a kit array brush for API callers: checked sizes and angles go in, and intensities, bounds
 * and hit tests come out as API types. A setter that changes the outline first passes its value
 * through a check, then stores it in the brush, then has the bounds recomputed, so GetBounds
 * answers for the new shape. The image name is the one piece of state held here and not in the kit
 * brush.
 */
#include "graphics/objects/TerrainBrush.h"

#include "graphics/bridge/ValueLimits.h"
#include "graphics/terrain/ImageArrays.h"

#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreImage.h>

namespace TorvaneApi
{

namespace
{

typedef Core::CPropertyTable BrushRows;
typedef CTerrainBrush BrushObject;

/// Where brush images are loaded from.
const char* const kBrushImageGroup = "Custom";

/// A brush side, finite and within the sizes a brush may have.
float BrushSide(float value, const char* operation)
{
    // The operation name travels as a callable, so no string is put together before the check
    // itself runs. A side of 0 is within the range.
    return Core::ValueGuard::CheckFinite(
        value, [operation] { return std::string("TorvaneApi::CTerrainBrush::") + operation; },
        Core::ValueGuard::Between(0, static_cast<double>(Prismane::Limits::kMaxTerrainBrushSize)));
}

/// A size as the rows show it: the whole number, the fraction dropped.
std::string BrushWholeText(float value) { return Core::PropertyText::FromNumber(static_cast<int>(value)); }

} // namespace

// The image name starts empty and stays so until SetImageFileName or SetImage gives one.
CTerrainBrush::CTerrainBrush(ET::ArrayBrush* brush, const std::string& name)
    : CKitObjectWrapper(brush, name, FacadeRef())
{
}

const Core::CPropertyTable& CTerrainBrush::ClassProperties()
{
    // Built on the first call and shared afterwards. The rows hold no brush: each getter is handed
    // the one being shown, and the null setters match the READ_ONLY marks.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<BrushObject>("TorvaneApi::CTerrainBrush", "APIGraphicsInterface")
            .Linked(
                "Name", Core::CPT_STRING, BrushRows::READ_ONLY, "The name of the brush",
                [](BrushObject& b) { return b.GetName(); }, nullptr)
            .Linked(
                "Width", Core::CPT_INT, BrushRows::READ_ONLY, "The width of the brush",
                [](BrushObject& b) { return BrushWholeText(b.GetWidth()); }, nullptr)
            .Linked(
                "Height", Core::CPT_INT, BrushRows::READ_ONLY, "The height of the brush",
                [](BrushObject& b) { return BrushWholeText(b.GetHeight()); }, nullptr)
            .Linked(
                "Image", Core::CPT_TEXTURE, BrushRows::READ_ONLY, "The image the brush intensities come from",
                [](BrushObject& b) { return b.GetImageName(); }, nullptr)
            .Build();
    return table;
}

void CTerrainBrush::SetSize(const TorvaneMath::CVector2& size)
{
    // Both sides are checked before either is stored, so a good width with a refused height leaves
    // the brush as it was.
    const float width = BrushSide(size.x, "SetSize");
    const float height = BrushSide(size.y, "SetSize");
    GetEngineObject()->setWidth(width);
    GetEngineObject()->setHeight(height);
    // One recomputation covers both sides, which is why SetSize does not go through SetWidth and
    // SetHeight.
    GetEngineObject()->updateBounds();
}

void CTerrainBrush::SetWidth(float width)
{
    GetEngineObject()->setWidth(BrushSide(width, "SetWidth"));
    GetEngineObject()->updateBounds();
}

void CTerrainBrush::SetHeight(float height)
{
    GetEngineObject()->setHeight(BrushSide(height, "SetHeight"));
    GetEngineObject()->updateBounds();
}

void CTerrainBrush::SetRotation(const TorvaneMath::CRadian& angle)
{
    const float radians = Core::ValueGuard::CheckFinite(angle.valueRadians(), "TorvaneApi::CTerrainBrush::SetRotation");
    // A 4 by 2 brush turned a quarter covers 2 by 4 along the axes, so a new angle needs new
    // bounds even though the sides stay the same.
    GetEngineObject()->setRotation(Ogre::Radian(radians));
    GetEngineObject()->updateBounds();
}

TorvaneMath::CRadian CTerrainBrush::GetRotation()
{
    return TorvaneMath::CRadian(GetEngineObject()->getRotation().valueRadians());
}

std::pair<bool, TorvaneMath::CVector2> CTerrainBrush::TestPoint(const TorvaneMath::CVector2& centre,
                                                                const TorvaneMath::CVector2& point)
{
    const std::pair<bool, Ogre::Vector2> test =
        GetEngineObject()->getBrushCoords(Ogre::Vector2(centre.x, centre.y), Ogre::Vector2(point.x, point.y));
    return {test.first, TorvaneMath::CVector2(test.second.x, test.second.y)};
}

float CTerrainBrush::GetIntensity(const TorvaneMath::CVector2& coordinates)
{
    return GetEngineObject()->getValue(Ogre::Vector2(coordinates.x, coordinates.y));
}

TorvaneMath::CRectangle CTerrainBrush::GetBounds()
{
    const ET::ArrayBrush& brush = *GetEngineObject();
    // The brush lies in the ground plane, so the rectangle's second axis carries z: smallest x and
    // z first, then the largest.
    return TorvaneMath::CRectangle(brush.getMinX(), brush.getMinZ(), brush.getMaxX(), brush.getMaxZ());
}

void CTerrainBrush::SetImage(const std::string& name)
{
    imageFileName = name;
    // The decoded image lives only for this call; what the brush receives is the array computed
    // from it.
    Ogre::Image image;
    image.load(name, kBrushImageGroup);
    GetEngineObject()->setArray(ET::loadRealArrayFromImage(image));
}

} // namespace TorvaneApi
