/*
 * Implements the API object of one billboard, which keeps no visual state itself and passes reads
 * and writes to the borrowed Ogre billboard. Values arrive by two routes: as text through the rows
 * of a property table shared by the whole class, or as numbers through the typed methods. Float
 * input is checked on both routes before Ogre receives it, and a refusal names the row or method.
 * Size and texture coordinates each have a fallback in the parent set, so writing them also
 * switches the billboard from the set's values to its own. The set is asked as well for default
 * sizes, for its list of texture rectangles, for new bounds after a typed move, and to create or
 * release billboards.
 */
#include "graphics/objects/Billboard.h"

#include "graphics/bridge/Converters.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/BillboardSet.h"
#include "graphics/objects/SceneObjects.h"
#include "graphics/objects/SceneValueGuard.h"

#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreBillboardSet.h>

#include <cstdint>

namespace TorvaneApi
{

namespace
{

typedef Core::CPropertyTable T;
typedef CBillboard B;

/// The function a refusal of a billboard operation or row names.
std::string BillboardFunction(const char* operation) { return std::string("TorvaneApi::CBillboard::") + operation; }

/// A float row's number, finite and inside range, or refused naming the row.
float BillboardReal(const std::string& text, const char* row,
                    const Core::ValueGuard::SRange& range = Core::ValueGuard::AnyFinite())
{
    // The name is handed over as a callable, so this line builds no string itself.
    return Core::ValueGuard::FiniteText<float>(text, [row] { return BillboardFunction(row); }, range);
}

std::string Decimal(float value) { return Prismane::FixedText(value); }

/// One value of a texture rectangle.
typedef float Ogre::FloatRect::*RectPart;

/// Replaces one value of the billboard's texture rectangle.
void SetRectPart(Ogre::Billboard& billboard, RectPart part, float value)
{
    // Ogre takes the rectangle as a whole, so the other three values are read first and written
    // back unchanged. With left 0, top 0, right 1, bottom 1, writing 0.5 to right stores 0, 0,
    // 0.5, 1. The write also makes the billboard use its own rectangle instead of the set's
    // indexed one.
    Ogre::FloatRect rect = billboard.getTexcoordRect();
    rect.*part = value;
    billboard.setTexcoordRect(rect);
}

/// Replaces one component of the billboard's position (the set's bounds stay).
void SetPositionPart(Ogre::Billboard& billboard, int axis, float value)
{
    // The axis must be 0, 1 or 2, for x, y and z; the vector is indexed with it directly.
    Ogre::Vector3 position = billboard.getPosition();
    position[axis] = value;
    billboard.setPosition(position);
}

}

// The table is built on the first call and lives until the program ends, so the returned reference
// can be kept.
const Core::CPropertyTable& CBillboard::ClassProperties()
{
    static const Core::CPropertyTable table = BuildPropertyTable();
    return table;
}

// Each accessor receives the billboard as an argument instead of capturing one, which is what lets
// a single table serve all objects of the class.
Core::CPropertyTable CBillboard::BuildPropertyTable()
{
    // Static, because the setters below use the array without capturing it and run after this
    // function has returned.
    static const char* const kPositionRows[3] = {"Position_X", "Position_Y", "Position_Z"};
    // Makes one row for one side of the rectangle. The member pointer picks the side for both
    // reading and writing, so the four rows share this code. The row name is kept as a bare
    // pointer and must be a literal or otherwise outlive the table.
    const auto rectRow = [](Core::CPropertyTableBuilder<B>& builder, const char* name, RectPart part,
                            const char* row, const char* initial) {
        builder
            .Linked(name, Core::CPT_FLOAT, T::WRITABLE,
                    std::string("The ") + name +
                        " value of the texture coordinate into the material of the parent billboard set",
                    [part](B& b) { return Decimal(b.billboard->getTexcoordRect().*part); },
                    [part, row](B& b, const std::string& text) {
                        // The rectangle a billboard without its own shows
                        // already changes nothing: a loaded billboard stays without one.
                        if (!b.billboard->isUseTexcoordRect() && text == Decimal(b.billboard->getTexcoordRect().*part))
                            return;
                        // Reached when the billboard already has its own rectangle or the text
                        // differs from the one shown. The comparison above is between texts, so
                        // the same number spelled differently counts as a change and gives the
                        // billboard its own rectangle.
                        SetRectPart(*b.billboard, part, BillboardReal(text, row));
                    })
            .Initial(initial);
    };

    Core::CPropertyTableBuilder<B> builder("TorvaneApi::CBillboard", "APIGraphicsInterface");
    builder.Linked("Name", Core::CPT_STRING, T::READ_ONLY, "The name of the billboard", nullptr, nullptr)
        .Linked("Rotation", Core::CPT_INT, T::WRITABLE,
                "The angle of rotation for this billboard. The axis of rotation is determined using the parent "
                "billboard set properties and billboard type",
                [](B& b) {
                    // The row shows whole degrees: the cast cuts the fraction towards zero, so
                    // 29.7 shows as 29 and -29.7 as -29.
                    const float degrees = b.billboard->getRotation().valueRadians() * Ogre::Math::fRad2Deg;
                    return Core::PropertyText::FromNumber(static_cast<int>(degrees));
                },
                [](B& b, const std::string& text) {
                    // Text is read as whole degrees and stored in radians: "90" becomes about
                    // 1.5708.
                    const float degrees = static_cast<float>(Core::PropertyText::ToInteger<int>(text));
                    b.billboard->setRotation(Ogre::Radian(degrees * Ogre::Math::fDeg2Rad));
                })
        .Collection("Position");
    // The axis is captured by value, so each row keeps its own; a reference would outlive the loop
    // variable.
    for (int axis = 0; axis < 3; ++axis)
        builder.Linked(Prismane::kVectorAxes[axis], Core::CPT_FLOAT, T::WRITABLE,
                       std::string("The ") + Prismane::kVectorAxes[axis] + " axis value of the billboard position",
                       [axis](B& b) { return Decimal(b.billboard->getPosition()[axis]); },
                       [axis](B& b, const std::string& text) {
                           SetPositionPart(*b.billboard, axis, BillboardReal(text, kPositionRows[axis]));
                       });
    // Closes the Position collection opened before the loop; rows added from here on would
    // otherwise belong to it.
    builder.EndCollection()
        .Collection("Size")
        .Linked("Own_size", Core::CPT_BOOL, T::READ_ONLY,
                "Tells whether or not this billboard has its own size. By default billboards have the same size set by "
                "the billboard set parent",
                [](B& b) { return Core::PropertyText::FromBool(b.billboard->hasOwnDimensions()); }, nullptr)
        .Linked("Width", Core::CPT_FLOAT, T::WRITABLE, "The width of the billboard",
                [](B& b) { return Decimal(b.GetOwnWidth()); },
                [](B& b, const std::string& text) {
                    // The set's width, as a billboard without its own size
                    // shows it, changes nothing: a loaded billboard keeps the set's size.
                    if (!b.billboard->hasOwnDimensions() && text == Decimal(b.GetOwnWidth()))
                        return;
                    // This gives the billboard its own size in both directions, with the height
                    // taken over from what it shows at this moment.
                    b.SetOwnWidth(BillboardReal(text, "Size_Width", Core::ValueGuard::NotNegative()));
                })
        .Initial("1.0")
        .Linked("Height", Core::CPT_FLOAT, T::WRITABLE, "The height of the billboard",
                [](B& b) { return Decimal(b.GetOwnHeight()); },
                [](B& b, const std::string& text) {
                    // Once the Width row has given the billboard its own size, this test no longer
                    // holds and the height is written too. With a set default of 10 by 20, loading
                    // 10 and 20 as shown leaves the set's size in force, while 5 and 20 end as an
                    // own size of 5 by 20.
                    if (!b.billboard->hasOwnDimensions() && text == Decimal(b.GetOwnHeight()))
                        return;
                    b.SetOwnHeight(BillboardReal(text, "Size_Height", Core::ValueGuard::NotNegative()));
                })
        .Initial("1.0")
        .EndCollection()
        .Linked("Colour", Core::CPT_COLOUR, T::WRITABLE, "The colour of the billboard",
                [](B& b) {
                    // Only red, green and blue go into the packed number; the billboard's alpha is
                    // not shown by this row.
                    const Ogre::ColourValue& c = b.billboard->getColour();
                    return Core::PropertyText::FromNumber(static_cast<int>(PackColour(CColourValue(c.r, c.g, c.b))));
                },
                [](B& b, const std::string& text) {
                    b.billboard->setColour(Prismane::ToOgre(UnpackColourText(text, BillboardFunction("Colour"))));
                })
        .Collection("Tex_coord_rect")
        .Linked("Texture_coordinate_index", Core::CPT_INT, T::WRITABLE,
                "The texture coordinate index for this billboard. Each billboard can use a different coordinate index "
                "to map the billboard set material. This way you can use a texture with multiple images with the same "
                "billboard set",
                [](B& b) { return Core::PropertyText::FromNumber(static_cast<int>(b.billboard->getTexcoordIndex())); },
                [](B& b, const std::string& text) {
                    // An index the set has no rectangle for becomes 0 and is not refused. Setting
                    // an index also makes Ogre stop using the billboard's own rectangle.
                    b.billboard->setTexcoordIndex(b.TexCoordIndexWithin(Core::PropertyText::ToInteger<int>(text)));
                })
        .Linked("Using_tex_coord_rect", Core::CPT_BOOL, T::READ_ONLY,
                "Tells whether or not to use separate texture coordinates for this billboard",
                [](B& b) { return Core::PropertyText::FromBool(b.billboard->isUseTexcoordRect()); }, nullptr);
    // These rows come after the index row. Writing one turns the own rectangle on, and writing an
    // index later turns it off again, so whichever is written last decides what is drawn.
    rectRow(builder, "Top", &Ogre::FloatRect::top, "Tex_coord_rect_Top", "0.0");
    rectRow(builder, "Left", &Ogre::FloatRect::left, "Tex_coord_rect_Left", "0.0");
    rectRow(builder, "Right", &Ogre::FloatRect::right, "Tex_coord_rect_Right", "1.0");
    rectRow(builder, "Bottom", &Ogre::FloatRect::bottom, "Tex_coord_rect_Bottom", "1.0");
    // Stored rows name no getter or setter: nothing in the Ogre billboard stands behind them.
    builder.EndCollection()
        .Stored("Prefab_state", Core::CPT_STRING, T::HIDDEN | T::NOT_SERIALIZED, "", "False")
        .Stored("Component", Core::CPT_BOOL, T::READ_ONLY,
                "Tells whether or not this object has a component attached. If it has then it can attach to logical "
                "behaviors, actors and run scripted code",
                "False")
        .DefaultOption(0);
    return builder.Build();
}

Core::CBase* CBillboard::Clone(const std::string&, Core::CBase*)
{
    IBillboard* copy = set->AddBillboard(GetPosition(), GetColour());
    // When the set hands out no billboard the clone ends with null, before the copy is
    // dereferenced.
    if (copy == nullptr)
        return nullptr;
    Prismane::CopyCloneValues(*this, *copy);
    return copy;
}

// The set finds the object by its billboard pointer. Nothing may follow this call, since the set
// may destroy the object during it.
void CBillboard::ReleaseApiObject() { set->ReleaseBillboardWrapper(billboard); }

IBillboardSet* CBillboard::GetParent() { return set; }

void CBillboard::SetRotation(const TorvaneMath::CRadian& rotation)
{
    // The angle is checked while the argument is evaluated, so a refusal leaves the old rotation
    // in place.
    billboard->setRotation(Prismane::FiniteAngle(rotation, [] { return BillboardFunction("SetRotation"); }));
}

TorvaneMath::CRadian CBillboard::GetRotation() { return TorvaneMath::CRadian(billboard->getRotation().valueRadians()); }

void CBillboard::SetPosition(float x, float y, float z)
{
    billboard->setPosition(Prismane::FiniteVector(x, y, z, [] { return BillboardFunction("SetPosition"); }));
    // Must follow the move, so that the new position is counted. With stale bounds the set could
    // be culled while this billboard is in view.
    set->UpdateBounds();
}

// Forwards, so that the check and the bounds update stay in one place.
void CBillboard::SetPosition(const TorvaneMath::CVector3& position) { SetPosition(position.x, position.y, position.z); }

TorvaneMath::CVector3 CBillboard::GetPosition() { return Prismane::FromOgre(billboard->getPosition()); }

void CBillboard::SetDimensions(float width, float height)
{
    // Both numbers are checked before Ogre is called, so a bad height does not leave a new width
    // behind. Success gives the billboard its own size until ResetDimensions.
    const auto function = [] { return BillboardFunction("SetDimensions"); };
    billboard->setDimensions(Core::ValueGuard::CheckFinite(width, function, Core::ValueGuard::NotNegative()),
                             Core::ValueGuard::CheckFinite(height, function, Core::ValueGuard::NotNegative()));
}

void CBillboard::SetColour(const CColourValue& colour)
{
    // Channels need only be finite: no range is passed, so 1.5 is not cut to 1.
    const auto function = [] { return BillboardFunction("SetColour"); };
    billboard->setColour(Ogre::ColourValue(
        Core::ValueGuard::CheckFinite(colour.r, function), Core::ValueGuard::CheckFinite(colour.g, function),
        Core::ValueGuard::CheckFinite(colour.b, function), Core::ValueGuard::CheckFinite(colour.a, function)));
}

CColourValue CBillboard::GetColour() { return Prismane::FromOgre(billboard->getColour()); }

// Ogre's own width and height mean something only while the billboard has
// its own dimensions; until then it is drawn at the set's default size.
float CBillboard::GetOwnWidth()
{
    return billboard->hasOwnDimensions() ? billboard->getOwnWidth() : set->GetDefaultWidth();
}

float CBillboard::GetOwnHeight()
{
    return billboard->hasOwnDimensions() ? billboard->getOwnHeight() : set->GetDefaultHeight();
}

// GetOwnHeight runs before setDimensions marks the size as the billboard's own, so it can still
// return the set's default. With a default of 10 by 20, SetOwnWidth(5) gives 5 by 20, and
// SetOwnHeight(8) after it gives 5 by 8. The number is not checked here; the Width row does that
// first.
void CBillboard::SetOwnWidth(float width) { billboard->setDimensions(width, GetOwnHeight()); }

void CBillboard::SetOwnHeight(float height) { billboard->setDimensions(GetOwnWidth(), height); }

// The limit is the length of the set's rectangle list at the time of the call. With four
// rectangles, 3 stays 3, while 4 and -1 both become 0.
Ogre::uint16 CBillboard::TexCoordIndexWithin(int wanted) const
{
    const std::size_t count = set->GetOgreObject()->getTextureCoords().size();
    return wanted >= 0 && static_cast<std::size_t>(wanted) < count ? static_cast<Ogre::uint16>(wanted) : 0;
}

void CBillboard::SetTexCoordIndex(short wanted) { billboard->setTexcoordIndex(TexCoordIndexWithin(wanted)); }

void CBillboard::SetTexCoordRect(float left, float top, float right, float bottom)
{
    const auto function = [] { return BillboardFunction("SetTexCoordRect"); };
    // The order is left, top, right, bottom, as Ogre expects it. A successful call puts the
    // billboard's own rectangle in use in place of the index.
    billboard->setTexcoordRect(Core::ValueGuard::CheckFinite(left, function), Core::ValueGuard::CheckFinite(top, function),
                               Core::ValueGuard::CheckFinite(right, function),
                               Core::ValueGuard::CheckFinite(bottom, function));
}

void CBillboard::SetTexCoordRect(const TorvaneMath::CRectangle& rect)
{
    SetTexCoordRect(rect.left, rect.top, rect.right, rect.bottom);
}

TorvaneMath::CRectangle CBillboard::GetTexCoordRect()
{
    // Returns the stored rectangle even while the index is in use; IsUsingTexCoordsRect tells
    // which of the two counts.
    const Ogre::FloatRect& rect = billboard->getTexcoordRect();
    return TorvaneMath::CRectangle(rect.left, rect.top, rect.right, rect.bottom);
}

}
