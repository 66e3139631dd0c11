/*
 * Puts an API object in front of an Ogre texture unit and offers two ways in: typed methods, and a
 * property table whose rows read and write the same unit as text. Both paths check numbers first
 * (finite, not negative, within a count, a scale not 0) and turn API enumerations or option texts
 * into Ogre's before Ogre is called. Values live mostly in the Ogre unit; a few rows hold text of
 * their own, which the "Texture_name" and scroll speed rows read back, so the order in which rows
 * are written matters. The link to a projector is kept on both sides, here and in the projector,
 * and is undone from whichever end goes first.
 */
#include "graphics/objects/TextureUnitState.h"

#include "graphics/bridge/Converters.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/bridge/ValueLimits.h"
#include "graphics/objects/ApiProjector.h"
#include "graphics/objects/DeprecatedOgreCalls.h"
#include "graphics/objects/Pass.h"
#include "graphics/objects/SceneObjects.h"

#include <Core/ApiError.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreMath.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreTextureManager.h>

#include <algorithm>
#include <vector>

namespace TorvaneApi
{

namespace
{

typedef Core::CPropertyTable T;
typedef CTextureUnitState CUnitApi;
typedef PASSED_ENUMERATION PassedKind;

// Used both to declare the collection and to find its rows again in TextureRowText, so the two
// cannot drift apart.
const char* const kUnitTexture = "Texture";

/// The operation or row a refusal names.
std::string UnitFunction(const char* name) { return std::string("TorvaneApi::CTextureUnitState::") + name; }

/// Whether the texture can fill a unit: loaded, made by hand, or with its
/// file in its group (not one an earlier lookup made where no file is).
bool TextureCanShow(const Ogre::TexturePtr& texture, const std::string& name)
{
    // The null test comes first because the rest dereferences the texture. The file is looked for
    // in the texture's own group, which can differ from the group of the material that asks.
    return texture && (texture->isLoaded() || texture->isManuallyLoaded() ||
                       Ogre::ResourceGroupManager::getSingleton().resourceExists(texture->getGroup(), name));
}

/// The texture of that name for a unit of a material of `ownGroup`: one
/// already made in that group or any other, else one made where a group's
/// locations hold the file (loaded with the material); null when no group
/// knows the name. Ogre's own lookup by name stays in the material's group,
/// and with strict resource groups it misses a texture of another group (the
/// project's pictures, a texture the game makes in a group of its own) and
/// leaves the unit showing Ogre's warning texture.
Ogre::TexturePtr TextureOfAnyGroup(const std::string& name, const std::string& ownGroup, Ogre::TextureType type)
{
    // For example, a material of group A asks for "sky.png", whose file lies only in group B. The
    // lookup in A gives nothing usable and the loop returns B's texture if it was already made.
    // Otherwise the name exists in some group, the holder becomes B, and the texture is created
    // there without being loaded yet.
    Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    Ogre::TexturePtr own = textures.getByName(name, ownGroup);
    if (TextureCanShow(own, name))
        return own;
    // The material's own group has been tried above, so a texture there wins over one of the same
    // name elsewhere. Among the other groups the first in Ogre's listing wins.
    for (const std::string& group : groups.getResourceGroups())
        if (Ogre::TexturePtr made = textures.getByName(name, group); TextureCanShow(made, name))
            return made;
    // This test has to precede findGroupContainingResource, which throws when no group has the
    // file. The null result tells SetTextureName to fall back on giving Ogre the plain name.
    if (!groups.resourceExistsInAnyGroup(name))
        return Ogre::TexturePtr();
    // The same preference as above: when several groups hold the file, the material's own group is
    // used if it is one of them.
    const std::string& holder = groups.resourceExists(ownGroup, name) ? ownGroup : groups.findGroupContainingResource(name);
    Ogre::TexturePtr found = Ogre::static_pointer_cast<Ogre::Texture>(textures.createOrRetrieve(name, holder).first);
    // createOrRetrieve can hand back a texture that already existed. A loaded one has its hardware
    // surface laid out for its type, so the wanted type is given only while nothing is loaded.
    if (!found->isLoaded())
        found->setTextureType(type);
    return found;
}

/// A float a caller gives, refused when not finite.
float UnitFloat(float value, const char* function)
{
    return Core::ValueGuard::CheckFinite(value, [function] { return UnitFunction(function); });
}

/// A float row's text, refused when not finite.
float UnitFloatText(const std::string& text, const char* row)
{
    return Core::ValueGuard::FiniteText<float>(text, [row] { return UnitFunction(row); });
}

/// A texture scale: Ogre divides by it, so 0 is refused like a number that is not finite.
float UnitScale(float value, const char* function)
{
    // The finite check goes first, so the comparison below sees only real numbers. It also catches
    // -0.0, which equals 0. Negative scales pass and mirror the texture.
    UnitFloat(value, function);
    if (value == 0.0f)
        Core::ValueGuard::Refuse("A texture scale of 0 has no inverse", UnitFunction(function));
    return value;
}

/// The colour's components, each refused when not finite.
Ogre::ColourValue UnitColour(const CColourValue& colour, const char* function)
{
    // The components are checked in order and before the conversion, so the first bad one stops
    // the call. Values outside 0 to 1 are let through, as only finiteness is asked for.
    UnitFloat(colour.r, function);
    UnitFloat(colour.g, function);
    UnitFloat(colour.b, function);
    UnitFloat(colour.a, function);
    return Prismane::ToOgre(colour);
}

/// An API enumeration value as the Ogre enumeration it passes into.
template <class O>
O PassedAs(PassedKind kind, int value)
{
    // GetTextureType and GetTextureFiltering send Ogre's values back through the same function, so
    // a change to PassedEnumerationValue affects both directions.
    return static_cast<O>(PassedEnumerationValue(kind, value));
}

/// Refuses a missing array a caller hands over.
void RequireNames(const std::string* names, const char* function)
{
    // Checks the pointer only. The array must hold as many names as the operation reads, which
    // cannot be seen from here.
    if (names == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "No texture names given", UnitFunction(function),
                            Core::kGraphicsApiSource, __LINE__);
}

/// A frame count a caller gives: Ogre keeps a name and a texture per frame.
long long FrameCount(long long frames, const char* function)
{
    // The count is taken as long long so that a number from a row's text, or a current count plus
    // one, reaches the check before it is narrowed to Ogre's type.
    return Core::ValueGuard::CheckCount(frames, Prismane::Limits::kMaxAnimatedTextureFrames,
                                        [function] { return UnitFunction(function); });
}

/// An animation's length in seconds: Ogre's frame controller never ends its
/// frame loop for a negative one.
float AnimationDuration(float seconds, const char* function)
{
    // 0 is accepted: for Ogre it means that the frames do not advance by themselves.
    return Core::ValueGuard::CheckFinite(
        seconds, [function] { return UnitFunction(function); }, Core::ValueGuard::NotNegative());
}

Ogre::TextureUnitState& UnitOf(CUnitApi& u) { return *u.GetOgreObject(); }

std::string UnitNumberText(double value) { return Prismane::FixedText(value); }

/// The text a row of the unit's "Texture" collection holds (its stored or kept text).
std::string TextureRowText(CUnitApi& u, const char* row)
{
    // Both lookups are dereferenced at once, so `row` must be spelled exactly as one of the rows
    // that AddTextureRows and its helpers declare.
    return u.GetCollection(kUnitTexture)->GetProperty(row)->GetValue();
}

/// The filter option of a filter row's text: the saved texts ("Bilinear"
/// for point, "Trilinear" for linear), or the option texts editors offer.
Ogre::FilterOptions FilterOptionOf(const std::string& text)
{
    // "Point" and "Linear" are taken here because the function below knows the preset names. Its
    // number is then reused as a single filter's option: "Bilinear" is 1 among Ogre's presets, and
    // 1 among the single filters is point; "Trilinear" is 2, which is linear.
    if (text == "Point")
        return Ogre::FO_POINT;
    if (text == "Linear")
        return Ogre::FO_LINEAR;
    return static_cast<Ogre::FilterOptions>(GetTextureFilterOptionsFromString(text));
}

/// One filter row: its filter changes, the two others stay.
void SetOneFilter(CUnitApi& u, Ogre::FilterType type, const std::string& text)
{
    u.GetOgreObject()->setTextureFiltering(type, FilterOptionOf(text));
}

// Answers in the saved texts, so a row set to "Linear" reads back as "Trilinear". Writing that
// text again gives linear once more, so saving and loading keeps the filter.
std::string OneFilterText(CUnitApi& u, Ogre::FilterType type)
{
    return GetStringFromTextureFilterOptions(u.GetOgreObject()->getTextureFiltering(type));
}

/// One addressing row: its coordinate's mode changes, the two others stay.
void SetOneAddressingMode(CUnitApi& u, int coordinate, const std::string& text)
{
    // Ogre sets all three modes in one call, so the current ones are copied, one is replaced and
    // the whole set goes back. With coordinate 1 and "Clamp", V becomes clamp while U and W return
    // as they were.
    Ogre::Sampler::UVWAddressingMode modes = u.GetOgreObject()->getTextureAddressingMode();
    const auto mode = static_cast<Ogre::TextureAddressingMode>(GetTextureAddressingModeFromString(text));
    (coordinate == 0 ? modes.u : coordinate == 1 ? modes.v : modes.w) = mode;
    u.GetOgreObject()->setTextureAddressingMode(modes);
}

std::string OneAddressingModeText(CUnitApi& u, int coordinate)
{
    // The numbering matches SetOneAddressingMode: 0 is U, 1 is V, and whatever else is given means
    // W.
    const Ogre::Sampler::UVWAddressingMode& modes = u.GetOgreObject()->getTextureAddressingMode();
    return GetStringFromTextureAddressingMode(coordinate == 0 ? modes.u : coordinate == 1 ? modes.v : modes.w);
}

/// "Texture_name": blank for no name, else by the unit's texture type (an
/// animation when the unit's frame count asks for more than one frame).
void SetTextureNameRow(CUnitApi& u, const std::string& name)
{
    // Relies on rows written earlier: the type, the frame count and the animation time are read at
    // this moment, so changing the count or the time afterwards does not alter the unit until a
    // name is written again.
    Ogre::TextureUnitState& unit = UnitOf(u);
    if (name.empty())
    {
        // Returns before the other rows are read, so their texts stay as they are for the next
        // name.
        unit.setBlank();
        return;
    }
    // A unit without a texture takes the type kept for it.
    const auto type = static_cast<Ogre::TextureType>(unit.getTextureName().empty()
                                                         ? GetTextureTypeFromString(TextureRowText(u, "Texture_type"))
                                                         : unit.getTextureType());
    // Only 1D and 2D textures can be animated. A type that matches none of the branches leaves the
    // unit unchanged.
    if (type == Ogre::TEX_TYPE_1D || type == Ogre::TEX_TYPE_2D)
    {
        // With "4" frames and a time of "2", the name becomes the base name of four frames shown
        // over two seconds. A count of 1, 0 or less sets a single texture, and then neither the
        // limit nor the time is looked at.
        const auto frames = Core::PropertyText::ToInteger<long long>(TextureRowText(u, "Animated_textures_number"));
        if (frames > 1)
            unit.setAnimatedTextureName(name,
                                        static_cast<size_t>(FrameCount(frames, "Texture_Animated_textures_number")),
                                        AnimationDuration(UnitFloatText(TextureRowText(u, "Animated_texture_time"),
                                                                        "Texture_Animated_texture_time"),
                                                          "Texture_Animated_texture_time"));
        else
            unit.setTextureName(name, type);
    }
    else if (type == Ogre::TEX_TYPE_3D)
        unit.setTextureName(name, type);
    else if (type == Ogre::TEX_TYPE_CUBE_MAP)
        unit.setTextureName(name, Ogre::TEX_TYPE_CUBE_MAP);
}

/// "Projector": none for no name, else the facade's projector of that name;
/// a name that names none, or any failure on the way, changes nothing.
void SetProjectorRow(CUnitApi& u, const std::string& name)
{
    if (name.empty())
    {
        // Goes through the API operation rather than straight to Ogre, so that the projector also
        // drops this unit from its list.
        u.RemoveProjector();
        return;
    }
    // SetProjector refuses a null or foreign projector before it undoes the present link, so an
    // unknown name caught here leaves the old projector in place. Without a facade there is nobody
    // to ask, and the row does nothing.
    try
    {
        if (IGraphicsInterface* facade = u.GetFacade())
            u.SetProjector(facade->ProjectorGet(name));
    }
    catch (...)
    {
        // Scene files name projectors that may not exist (yet): the unit stays as it was.
    }
}

// A unit with any other content, such as Ogre's compositor textures, answers an empty text rather
// than a wrong kind.
std::string ContentTypeText(CUnitApi& u)
{
    const Ogre::TextureUnitState::ContentType type = UnitOf(u).getContentType();
    if (type == Ogre::TextureUnitState::CONTENT_NAMED)
        return "Named";
    return type == Ogre::TextureUnitState::CONTENT_SHADOW ? "Shadow" : "";
}

/// The rows of the "Texture" collection that read or write the texture's coordinates.
void AddCoordinateRows(Core::CPropertyTableBuilder<CUnitApi>& builder)
{
    const char* const axisNote = "The mode for addressing boundary texture coordinate";
    builder
        .Linked(
            "U_scroll", Core::CPT_FLOAT, T::WRITABLE, "Automatic parameter for U texture coordinate animation",
            [](CUnitApi& u) { return UnitNumberText(UnitOf(u).getTextureUScroll()); },
            [](CUnitApi& u, const std::string& t) { UnitOf(u).setTextureUScroll(UnitFloatText(t, "Texture_U_scroll")); })
        .Linked(
            "V_scroll", Core::CPT_FLOAT, T::WRITABLE, "Automatic parameter for V texture coordinate animation",
            [](CUnitApi& u) { return UnitNumberText(UnitOf(u).getTextureVScroll()); },
            [](CUnitApi& u, const std::string& t) { UnitOf(u).setTextureVScroll(UnitFloatText(t, "Texture_V_scroll")); })
        .Linked(
            "U_scale", Core::CPT_FLOAT, T::WRITABLE, "Automatic parameter for U texture coordinate scaling",
            [](CUnitApi& u) { return UnitNumberText(UnitOf(u).getTextureUScale()); },
            [](CUnitApi& u, const std::string& t) {
                // Two checks on one text: "abc" or an infinite number is stopped while parsing,
                // "0" by the scale check. Both refusals name the same row.
                UnitOf(u).setTextureUScale(UnitScale(UnitFloatText(t, "Texture_U_scale"), "Texture_U_scale"));
            })
        .Linked(
            "V_scale", Core::CPT_FLOAT, T::WRITABLE, "Automatic parameter for V texture coordinate scaling",
            [](CUnitApi& u) { return UnitNumberText(UnitOf(u).getTextureVScale()); },
            [](CUnitApi& u, const std::string& t) {
                UnitOf(u).setTextureVScale(UnitScale(UnitFloatText(t, "Texture_V_scale"), "Texture_V_scale"));
            })
        // Declared as a whole number, read and written as a float in degrees.
        .Linked(
            "Rotate_angle", Core::CPT_INT, T::WRITABLE, "Automatic parameter for texture rotation",
            [](CUnitApi& u) { return UnitNumberText(UnitOf(u).getTextureRotate().valueDegrees()); },
            [](CUnitApi& u, const std::string& t) {
                // The text is in degrees, whereas SetTextureRotate takes an angle and checks it in
                // radians. "90" is a quarter turn.
                UnitOf(u).setTextureRotate(Ogre::Degree(UnitFloatText(t, "Texture_Rotate_angle")));
            });
    // The order is the coordinate number that the two addressing helpers expect: index 0 is U, 1
    // is V, 2 is W.
    const char* const axes[] = {"U_addressing_mode", "V_addressing_mode", "W_addressing_mode"};
    // The lambdas are called long after this loop has ended, so they must capture `coordinate` by
    // value; a reference would dangle.
    for (int coordinate = 0; coordinate < 3; ++coordinate)
        builder
            .Linked(
                axes[coordinate], Core::CPT_STRING, T::WRITABLE, axisNote,
                [coordinate](CUnitApi& u) { return OneAddressingModeText(u, coordinate); },
                [coordinate](CUnitApi& u, const std::string& t) { SetOneAddressingMode(u, coordinate, t); })
            .Options({"Wrap", "Mirror", "Clamp", "Border"})
            .DefaultOption(0);
    builder.Linked(
        "Border_colour", Core::CPT_COLOUR, T::WRITABLE,
        "What colour should the texture unit use when rendering texture border",
        [](CUnitApi& u) {
            // The four components travel as one packed number in decimal text, and the setter
            // unpacks that same form.
            return Core::PropertyText::FromNumber(PackColour(Prismane::FromOgre(UnitOf(u).getTextureBorderColour())));
        },
        [](CUnitApi& u, const std::string& t) {
            UnitOf(u).setTextureBorderColour(
                Prismane::ToOgre(UnpackColourText(t, UnitFunction("Border_colour"))));
        });
}

/// The rows of the "Texture" collection that map or animate the texture.
void AddAnimationRows(Core::CPropertyTableBuilder<CUnitApi>& builder)
{
    builder
        .Linked(
            "Environment_map_type", Core::CPT_STRING, T::WRITABLE, "What type the environment texture has",
            [](CUnitApi&) { return "Curved"; },
            [](CUnitApi& u, const std::string& t) {
                // An empty text is ignored, so loading a blank value does not switch environment
                // mapping on. Each other text both picks the type and enables the map. Reading the
                // row gives "Curved" whatever was set.
                if (!t.empty())
                    UnitOf(u).setEnvironmentMap(
                        true, static_cast<Ogre::TextureUnitState::EnvMapType>(GetEnvMapTypeFromString(t)));
            })
        .Options({"Planar", "Curved", "Reflection", "Normal"})
        .Linked(
            "Environment_map", Core::CPT_BOOL, T::WRITABLE, "The environment map texture name",
            [](CUnitApi&) { return "False"; },
            [](CUnitApi& u, const std::string& t) {
                // A yes or no carries no type, so turning the map on here means the curved one.
                // Another type is chosen by writing "Environment_map_type" afterwards.
                UnitOf(u).setEnvironmentMap(Core::PropertyText::ToBool(t), Ogre::TextureUnitState::ENV_CURVED);
            })
        .DefaultOption(0)
        // Each speed is kept, so that setting one animates with the other as last set.
        .Kept(
            "U_scroll_animation_speed", Core::CPT_FLOAT, T::WRITABLE, "The speed of the U texture coordinate animation",
            [](CUnitApi& u, const std::string&) { return UnitNumberText(UnitOf(u).getTextureUScroll()); },
            [](CUnitApi& u, const std::string& t) {
                // Ogre takes both speeds in one call, so the V speed is fetched from its own row.
                // That text is checked as well, and a refusal names the V row although U was being
                // written.
                UnitOf(u).setScrollAnimation(
                    UnitFloatText(t, "Texture_U_scroll_animation_speed"),
                    UnitFloatText(TextureRowText(u, "V_scroll_animation_speed"), "Texture_V_scroll_animation_speed"));
            })
        .Kept(
            "V_scroll_animation_speed", Core::CPT_FLOAT, T::WRITABLE, "The speed of the V texture coordinate animation",
            [](CUnitApi& u, const std::string&) { return UnitNumberText(UnitOf(u).getTextureVScroll()); },
            [](CUnitApi& u, const std::string& t) {
                // The mirror of the U row: V is the new text and U comes from its row. The
                // argument order stays U, then V.
                UnitOf(u).setScrollAnimation(
                    UnitFloatText(TextureRowText(u, "U_scroll_animation_speed"), "Texture_U_scroll_animation_speed"),
                    UnitFloatText(t, "Texture_V_scroll_animation_speed"));
            })
        .Linked(
            "Rotate_animation_speed", Core::CPT_FLOAT, T::WRITABLE, "The speed of the texture rotation",
            [](CUnitApi& u) { return UnitNumberText(UnitOf(u).getTextureRotate().valueDegrees()); },
            [](CUnitApi& u, const std::string& t) {
                // Ogre counts this speed in whole turns per second: 0.25 turns the texture once in
                // four seconds, and 0 ends the animation.
                UnitOf(u).setRotateAnimation(UnitFloatText(t, "Texture_Rotate_animation_speed"));
            })
        .Linked(
            "Blank", Core::CPT_BOOL, T::READ_ONLY,
            "Tells whether or not this texture unit should be using a blank texture. This is a quick way of "
            "resetting texture for a unit",
            [](CUnitApi& u) { return Core::PropertyText::FromBool(UnitOf(u).isBlank()); }, nullptr)
        .DefaultOption(0);
}

/// The "Texture" collection.
void AddTextureRows(Core::CPropertyTableBuilder<CUnitApi>& builder)
{
    // The type, the animation time and the frame count are declared ahead of "Texture_name"
    // because SetTextureNameRow reads all three. Values applied in the declared order are
    // therefore in place when the name arrives.
    builder.Collection(kUnitTexture)
        // Ogre 1.12 keeps the type in the texture, so a unit without one has
        // none: its type is kept until a texture name comes (scene files
        // give the type first) and Ogre never sees a type for no texture.
        .Kept("Texture_type", Core::CPT_STRING, T::WRITABLE, "The type of the texture of this unit",
              [](CUnitApi& u, const std::string& kept) {
                  // Without a texture the kept text is turned into a type and back, so the row
                  // answers with one of the type texts. With a texture, the texture's real type
                  // wins over whatever text was kept.
                  return GetStringFromTextureType(UnitOf(u).getTextureName().empty() ? GetTextureTypeFromString(kept)
                                                                                     : u.GetTextureType());
              },
              [](CUnitApi& u, const std::string& t) {
                  // The name is copied, not referenced, because the call below replaces the
                  // texture it was read from. Ogre takes a type only together with a name, so the
                  // same name is set again under the new type.
                  const std::string name = UnitOf(u).getTextureName();
                  if (!name.empty())
                      UnitOf(u).setTextureName(name, static_cast<Ogre::TextureType>(GetTextureTypeFromString(t)));
              })
        .Options({"1D", "2D", "3D", "Cube map"})
        .Stored("Animated_texture_time", Core::CPT_FLOAT, T::WRITABLE,
                "The time frame at which the texture will change frames in an animated texture type")
        .Stored("Animated_textures_number", Core::CPT_INT, T::WRITABLE, "The number of frames for an animated texture")
        .Linked(
            "Texture_name", Core::CPT_TEXTURE, T::WRITABLE,
            "The texture name which can be a file or a generated texture inside the code",
            [](CUnitApi& u) { return UnitOf(u).getTextureName(); }, SetTextureNameRow)
        .Linked("Coordinate_set", Core::CPT_INT, T::WRITABLE,
                "The index of the texture coordinate set used for this unit. Default is 0 but it can be as higher "
                "as the artist constructing the mesh decided to be",
                nullptr, nullptr);
    // These rows have to be added before the collection is closed: the scroll speed rows look each
    // other up inside "Texture".
    AddCoordinateRows(builder);
    AddAnimationRows(builder);
    builder.EndCollection();
}

/// The top-level rows on filtering.
void AddFilterRows(Core::CPropertyTableBuilder<CUnitApi>& builder)
{
    const char* const filterNote = "What kind of filtering algorithm we apply for this texture unit";
    // The preset row sets all three filters at once. Reading it gives an empty text, since three
    // separately set filters need not match a preset.
    builder
        .Linked(
            "Texture_filtering", Core::CPT_STRING, T::WRITABLE, filterNote, [](CUnitApi&) { return ""; },
            [](CUnitApi& u, const std::string& t) {
                // Here "Bilinear" is Ogre's preset (linear for shrinking and enlarging, point
                // between mipmaps), whereas the same word in a single filter row below stands for
                // point.
                UnitOf(u).setTextureFiltering(
                    static_cast<Ogre::TextureFilterOptions>(GetTextureFilterOptionsFromString(t)));
            })
        .Options({"None", "Bilinear", "Trilinear", "Anisotropic"});
    // Runs in step with `types` below: the row at an index changes the filter type at that index,
    // so both arrays must be extended together.
    const char* const filters[] = {"Min_filter", "Mag_filter", "Mip_filter"};
    const Ogre::FilterType types[] = {Ogre::FT_MIN, Ogre::FT_MAG, Ogre::FT_MIP};
    for (int i = 0; i < 3; ++i)
    {
        // A copy for the lambdas to capture by value, since they outlive both the loop and the
        // array.
        const Ogre::FilterType type = types[i];
        builder
            .Linked(
                filters[i], Core::CPT_STRING, T::WRITABLE, filterNote, [type](CUnitApi& u) { return OneFilterText(u, type); },
                [type](CUnitApi& u, const std::string& t) { SetOneFilter(u, type, t); })
            .Options({"None", "Point", "Linear", "Anisotropic"});
    }
    builder.Linked(
        "Anisotropy_level", Core::CPT_INT, T::WRITABLE,
        "In case we use anisotropic filtering this tells the level of the anisotropy",
        [](CUnitApi& u) { return Core::PropertyText::FromNumber(static_cast<int>(UnitOf(u).getTextureAnisotropy())); },
        [](CUnitApi& u, const std::string& t) {
            UnitOf(u).setTextureAnisotropy(static_cast<unsigned int>(Core::PropertyText::ToInteger<int>(t)));
        });
}

}

// The unit must not be null, because its parent is read at once. The pass is remembered here so
// that OnProjectorGone can ask it about the unit without touching the unit itself.
CTextureUnitState::CTextureUnitState(Ogre::TextureUnitState* unit, const FacadeRef& theFacade)
    : CWrapper(unit, theFacade), pass(unit->getParent())
{
}

// The projector's list holds a plain pointer to this object, so it must be taken out before the
// object dies. The Ogre unit is not touched, as it may already be deleted.
CTextureUnitState::~CTextureUnitState() { ForgetProjector(); }

// Goes through the pass's API object, which hands out the wrappers of its units. A null unit gives
// null; any other must belong to a pass, since the pass's object is used directly.
CTextureUnitState* CTextureUnitState::Of(Ogre::TextureUnitState* unit, const FacadeRef& theFacade)
{
    if (unit == nullptr)
        return nullptr;
    return CPass::Of(unit->getParent(), theFacade)->UnitWrapperOf(unit);
}

const Core::CPropertyTable& CTextureUnitState::ClassProperties()
{
    // Built on the first call by the lambda that is invoked at the end, then shared by all units;
    // the language makes this initialisation safe across threads. The rows therefore hold no unit
    // and get it as an argument each time.
    static const Core::CPropertyTable table = [] {
        Core::CPropertyTableBuilder<CUnitApi> builder("TorvaneApi::CTextureUnitState", Core::kGraphicsApiSource);
        builder
            .Linked(
                "Name", Core::CPT_STRING, T::WRITABLE, "The name of the texture unit",
                [](CUnitApi& u) { return UnitOf(u).getName(); }, nullptr)
            .Linked(
                "Texture_name_alias", Core::CPT_STRING, T::WRITABLE,
                "The texture name alias of the texture used into this unit state. This is useful when overriding "
                "materials and using the alias to update the texture value directly into each texture unit "
                "without the need of specifying which texture unit is part of",
                [](CUnitApi& u) { return u.GetTextureNameAlias(); },
                [](CUnitApi& u, const std::string& t) { u.SetTextureNameAlias(t); });
        AddTextureRows(builder);
        AddFilterRows(builder);
        builder
            .Linked(
                "View_relative_texture_coordinate", Core::CPT_BOOL, T::READ_ONLY,
                "Whether or not we should be using relative texture coordinates",
                [](CUnitApi& u) { return Core::PropertyText::FromBool(u.HasViewRelativeTextureCoordinateGeneration()); },
                nullptr)
            .Linked("Content_type", Core::CPT_STRING, T::WRITABLE,
                    "This tells whether or not this texture is suppose to hold a normal texture or a shadow system "
                    "generated texture. Needed for custom shadow map implementation",
                    ContentTypeText,
                    [](CUnitApi& u, const std::string& t) {
                        // Only the exact text "Named" selects a named texture. Anything else, an
                        // empty text included, selects shadow content.
                        UnitOf(u).setContentType(t == "Named" ? Ogre::TextureUnitState::CONTENT_NAMED
                                                              : Ogre::TextureUnitState::CONTENT_SHADOW);
                    })
            .Options({"Named", "Shadow"})
            .Linked(
                "Projector", Core::CPT_STRING, T::WRITABLE,
                "This tells if we have a projector attached to this texture unit state and which will project "
                "the texture set for this unit state from the projector point of view",
                [](CUnitApi& u) {
                    // No projector reads as an empty text, which SetProjectorRow takes as removal,
                    // so a value read from this row and written back means the same.
                    IProjector* held = u.GetProjector();
                    return held != nullptr ? held->GetName() : std::string();
                },
                SetProjectorRow)
            .Collection("Blending_operations")
            .Linked(
                "Colour_operation", Core::CPT_STRING, T::WRITABLE,
                "What kind of blending operation we use for this texture unit. This operation will combine the "
                "result of this unit with the result of the last texture unit from the same pass. The result of "
                "all texture units of this pass will be combined with the result of the previous pass using the "
                "pass blending operation",
                [](CUnitApi&) { return "Modulate"; },
                [](CUnitApi& u, const std::string& t) {
                    // Writing changes the unit, but reading gives "Modulate" whatever was set. The
                    // default below is an index into the options: 0 is Replace, 1 is Add, 2 is
                    // Modulate.
                    UnitOf(u).setColourOperation(
                        static_cast<Ogre::LayerBlendOperation>(GetLayerBlendOperationFromString(t)));
                })
            .Options({"Replace", "Add", "Modulate", "Alpha blend"})
            .DefaultOption(2)
            .EndCollection()
            .Linked(
                "Loaded", Core::CPT_BOOL, T::READ_ONLY, "Tells whether or not this pass is loaded",
                [](CUnitApi& u) { return Core::PropertyText::FromBool(UnitOf(u).isLoaded()); }, nullptr)
            .Stored("Component", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not this object has a component attached. If it does then it can attach to "
                    "behaviors, actors and execute scripted code")
            .DefaultOption(0);
        return builder.Build();
    }();
    return table;
}

// Ogre's unit and the API object each keep a name, so both are set. Where they later differ,
// GetName sides with Ogre.
void CTextureUnitState::SetName(const std::string& name)
{
    GetOgreObject()->setName(name);
    CWrapper::SetName(name);
}

std::string& CTextureUnitState::GetName()
{
    // The unit's own name, even where Ogre renamed it behind the API's back.
    std::string& name = CWrapper::GetName();
    // The stored name is overwritten on each call and returned by reference. A change made through
    // that reference does not reach Ogre and is lost at the next call; SetName is the way to
    // rename.
    name = GetOgreObject()->getName();
    return name;
}

// The copy is a new unit in the same pass, placed after the existing ones, so cloning adds a
// texture layer to the material. The second argument is ignored.
Core::CBase* CTextureUnitState::Clone(const std::string& name, Core::CBase* /*unused*/)
{
    CTextureUnitState* copy = CPass::Of(pass, GetFacadeRef())->UnitWrapperOf(pass->createTextureUnitState());
    copy->SetName(name);
    // Comes last, because the copy needs its Ogre unit and its API object before values can be
    // written into it.
    Prismane::CopyCloneValues(*this, *copy);
    return copy;
}

// Once the facade is gone no pass object can be asked for, so the answer is null; callers must
// expect that.
IPass* CTextureUnitState::GetParent()
{
    if (GetFacade() == nullptr)
        return nullptr;
    return CPass::Of(pass, GetFacadeRef());
}

// The last two arguments are ignored. Unlike the "Texture_name" row, which gives Ogre the name,
// this looks through the resource groups first.
void CTextureUnitState::SetTextureName(const std::string& name, TEXTURE_TYPE type, int, bool)
{
    Ogre::TextureUnitState& unit = *GetOgreObject();
    const auto ogreType = PassedAs<Ogre::TextureType>(PassedKind::TEXTURE_TYPE, type);
    // An empty name has nothing to look up, and without a parent pass there is no material group
    // to start from. Both go straight to Ogre by name.
    const Ogre::TexturePtr found = name.empty() || unit.getParent() == nullptr
                                       ? Ogre::TexturePtr()
                                       : TextureOfAnyGroup(name, unit.getParent()->getResourceGroup(), ogreType);
    // Setting the texture itself avoids Ogre's lookup within the material's group. A texture that
    // is already loaded then keeps its own type, even if `type` asks for another.
    if (found)
        unit.setTexture(found);
    else
        unit.setTextureName(name, ogreType);
}

void CTextureUnitState::SetCubicTextureName(const std::string* names, bool)
{
    RequireNames(names, "SetCubicTextureName");
    Prismane::SetTextureUnitCubeFaces(*GetOgreObject(), names);
}

// One name stands for the whole cube map here, while the overload above takes separate names. The
// second argument is ignored in both.
void CTextureUnitState::SetCubicTextureName(const std::string& name, bool)
{
    GetOgreObject()->setTextureName(name, Ogre::TEX_TYPE_CUBE_MAP);
}

void CTextureUnitState::SetAnimatedTextureName(const std::string* names, unsigned int numFrames, float duration)
{
    // All checks run before Ogre is called, so a refused call leaves the unit's present frames
    // alone.
    FrameCount(numFrames, "SetAnimatedTextureName");
    AnimationDuration(duration, "SetAnimatedTextureName");
    // With 0 frames no name is read, so a null array is accepted in that case only.
    if (numFrames > 0)
        RequireNames(names, "SetAnimatedTextureName");
    GetOgreObject()->setAnimatedTextureName(names, numFrames, duration);
}

void CTextureUnitState::SetAnimatedTextureName(const std::string& baseName, unsigned int numFrames, float duration)
{
    FrameCount(numFrames, "SetAnimatedTextureName");
    // Ogre derives the frame names from the base name by adding a number before the extension:
    // "fire.png" with 3 frames becomes fire_0.png, fire_1.png and fire_2.png.
    GetOgreObject()->setAnimatedTextureName(baseName, numFrames, AnimationDuration(duration, "SetAnimatedTextureName"));
}

// Frames are numbered from 0. Whether `frame` exists is left for Ogre to judge.
std::string CTextureUnitState::GetFrameTextureName(unsigned int frame)
{
    return GetOgreObject()->getFrameTextureName(frame);
}

void CTextureUnitState::SetFrameTextureName(const std::string& name, unsigned int frame)
{
    GetOgreObject()->setFrameTextureName(name, frame);
}

void CTextureUnitState::AddFrameTextureName(const std::string& name)
{
    // Checks the count as it will be after adding, so a unit already at the limit refuses the next
    // frame instead of going one over.
    FrameCount(GetOgreObject()->getNumFrames() + 1, "AddFrameTextureName");
    GetOgreObject()->addFrameTextureName(name);
}

TEXTURE_TYPE CTextureUnitState::GetTextureType()
{
    return static_cast<TEXTURE_TYPE>(PassedEnumerationValue(PassedKind::TEXTURE_TYPE, GetOgreObject()->getTextureType()));
}

void CTextureUnitState::SetTextureCoordSet(unsigned int set)
{
    Core::ValueGuard::CheckCount(set, Prismane::Limits::kMaxTextureUnitCoordSet, UnitFunction("SetTextureCoordSet"));
    GetOgreObject()->setTextureCoordSet(set);
}

void CTextureUnitState::SetTextureScroll(float u, float v)
{
    // Both values are checked while the arguments are built, before the call, so a bad `v` leaves
    // the U scroll unchanged too.
    GetOgreObject()->setTextureScroll(UnitFloat(u, "SetTextureScroll"), UnitFloat(v, "SetTextureScroll"));
}

void CTextureUnitState::SetTextureUScroll(float value)
{
    GetOgreObject()->setTextureUScroll(UnitFloat(value, "SetTextureUScroll"));
}

void CTextureUnitState::SetTextureVScroll(float value)
{
    GetOgreObject()->setTextureVScroll(UnitFloat(value, "SetTextureVScroll"));
}

void CTextureUnitState::SetTextureUScale(float value)
{
    // Ogre divides the coordinates by the scale: at 2 the surface shows half the texture's width,
    // which makes it look twice as large.
    GetOgreObject()->setTextureUScale(UnitScale(value, "SetTextureUScale"));
}

void CTextureUnitState::SetTextureVScale(float value)
{
    GetOgreObject()->setTextureVScale(UnitScale(value, "SetTextureVScale"));
}

void CTextureUnitState::SetTextureScale(float u, float v)
{
    GetOgreObject()->setTextureScale(UnitScale(u, "SetTextureScale"), UnitScale(v, "SetTextureScale"));
}

void CTextureUnitState::SetTextureRotate(const TorvaneMath::CRadian& angle)
{
    // The angle is checked in radians, the unit in which it is handed on, so no conversion is
    // involved.
    GetOgreObject()->setTextureRotate(Ogre::Radian(UnitFloat(angle.valueRadians(), "SetTextureRotate")));
}

TorvaneMath::CRadian CTextureUnitState::GetTextureRotate()
{
    return TorvaneMath::CRadian(GetOgreObject()->getTextureRotate().valueRadians());
}

void CTextureUnitState::SetTextureAddressingMode(TEXTURE_ADDRESSING_MODE u, TEXTURE_ADDRESSING_MODE v,
                                                 TEXTURE_ADDRESSING_MODE w)
{
    // Replaces the modes of all three coordinates. The addressing rows are the way to change one
    // and keep the others.
    GetOgreObject()->setTextureAddressingMode(PassedAs<Ogre::TextureAddressingMode>(PassedKind::TEXTURE_ADDRESSING_MODE, u),
                                              PassedAs<Ogre::TextureAddressingMode>(PassedKind::TEXTURE_ADDRESSING_MODE, v),
                                              PassedAs<Ogre::TextureAddressingMode>(PassedKind::TEXTURE_ADDRESSING_MODE, w));
}

void CTextureUnitState::SetTextureBorderColour(const CColourValue& colour)
{
    GetOgreObject()->setTextureBorderColour(UnitColour(colour, "SetTextureBorderColour"));
}

CColourValue CTextureUnitState::GetTextureBorderColour()
{
    return Prismane::FromOgre(GetOgreObject()->getTextureBorderColour());
}

void CTextureUnitState::SetColourOperationEx(LAYER_BLEND_OPERATION_EX operation, LAYER_BLEND_SOURCE source1,
                                             LAYER_BLEND_SOURCE source2, const CColourValue& argument1,
                                             const CColourValue& argument2, float manualBlend)
{
    // Ogre uses the colours only for manual sources and the blend factor only for the manual blend
    // operation. They are checked in any case, so callers must pass finite values even where they
    // have no effect.
    GetOgreObject()->setColourOperationEx(
        PassedAs<Ogre::LayerBlendOperationEx>(PassedKind::LAYER_BLEND_OPERATION_EX, operation),
        PassedAs<Ogre::LayerBlendSource>(PassedKind::LAYER_BLEND_SOURCE, source1),
        PassedAs<Ogre::LayerBlendSource>(PassedKind::LAYER_BLEND_SOURCE, source2), UnitColour(argument1, "SetColourOperationEx"),
        UnitColour(argument2, "SetColourOperationEx"), UnitFloat(manualBlend, "SetColourOperationEx"));
}

// Ogre's simple operation also sets the multipass fallback to match. A fallback of one's own must
// therefore be set after this call, or it is overwritten.
void CTextureUnitState::SetColourOperation(LAYER_BLEND_OPERATION operation)
{
    GetOgreObject()->setColourOperation(PassedAs<Ogre::LayerBlendOperation>(PassedKind::LAYER_BLEND_OPERATION, operation));
}

void CTextureUnitState::SetColourOpMultipassFallback(SCENE_BLEND_FACTOR source, SCENE_BLEND_FACTOR destination)
{
    // Source and destination pass through kinds of their own, although both have the same API
    // type, so the two kinds must not be swapped.
    GetOgreObject()->setColourOpMultipassFallback(PassedAs<Ogre::SceneBlendFactor>(PassedKind::SOURCE_BLEND_FACTOR, source),
                                                  PassedAs<Ogre::SceneBlendFactor>(PassedKind::DEST_BLEND_FACTOR, destination));
}

SCENE_BLEND_FACTOR CTextureUnitState::GetColourBlendFallbackSrc()
{
    // A plain cast, unlike the setter: it relies on the API's blend factors having the same
    // numbers as Ogre's.
    return static_cast<SCENE_BLEND_FACTOR>(GetOgreObject()->getColourBlendFallbackSrc());
}

SCENE_BLEND_FACTOR CTextureUnitState::GetColourBlendFallbackDest()
{
    return static_cast<SCENE_BLEND_FACTOR>(GetOgreObject()->getColourBlendFallbackDest());
}

void CTextureUnitState::SetAlphaOperation(LAYER_BLEND_OPERATION_EX operation, LAYER_BLEND_SOURCE source1,
                                          LAYER_BLEND_SOURCE source2, float argument1, float argument2,
                                          float manualBlend)
{
    // Works like SetColourOperationEx, but alpha is a single number, so the two manual arguments
    // are floats instead of colours.
    GetOgreObject()->setAlphaOperation(
        PassedAs<Ogre::LayerBlendOperationEx>(PassedKind::LAYER_BLEND_OPERATION_EX, operation),
        PassedAs<Ogre::LayerBlendSource>(PassedKind::LAYER_BLEND_SOURCE, source1),
        PassedAs<Ogre::LayerBlendSource>(PassedKind::LAYER_BLEND_SOURCE, source2), UnitFloat(argument1, "SetAlphaOperation"),
        UnitFloat(argument2, "SetAlphaOperation"), UnitFloat(manualBlend, "SetAlphaOperation"));
}

void CTextureUnitState::SetEnvironmentMap(bool enable, ENV_MAP_TYPE type)
{
    // The type is translated even when `enable` is false, so switching the map off still needs a
    // proper type.
    GetOgreObject()->setEnvironmentMap(enable, PassedAs<Ogre::TextureUnitState::EnvMapType>(PassedKind::ENV_MAP_TYPE, type));
}

void CTextureUnitState::SetScrollAnimation(float uSpeed, float vSpeed)
{
    // The speeds are texture lengths per second, and Ogre replaces an earlier scroll animation.
    // Two speeds of 0 just end it.
    GetOgreObject()->setScrollAnimation(UnitFloat(uSpeed, "SetScrollAnimation"),
                                        UnitFloat(vSpeed, "SetScrollAnimation"));
}

void CTextureUnitState::SetRotateAnimation(float speed)
{
    GetOgreObject()->setRotateAnimation(UnitFloat(speed, "SetRotateAnimation"));
}

void CTextureUnitState::SetTransformAnimation(TEXTURE_TRANSFORM_TYPE type, WAVE_FORM_TYPE waveType, float base,
                                              float frequency, float phase, float amplitude)
{
    const char* const function = "SetTransformAnimation";
    // Ogre computes base plus amplitude times the wave. For a sine with base 1 and amplitude 0.5,
    // the transform moves between 0.5 and 1.5.
    GetOgreObject()->setTransformAnimation(
        PassedAs<Ogre::TextureUnitState::TextureTransformType>(PassedKind::TEXTURE_TRANSFORM_TYPE, type),
        PassedAs<Ogre::WaveformType>(PassedKind::WAVE_FORM_TYPE, waveType), UnitFloat(base, function),
        UnitFloat(frequency, function), UnitFloat(phase, function), UnitFloat(amplitude, function));
}

void CTextureUnitState::RemoveAllEffects() { GetOgreObject()->removeAllEffects(); }

void CTextureUnitState::SetTextureFiltering(FILTER_OPTIONS minification, FILTER_OPTIONS magnification,
                                            FILTER_OPTIONS mip)
{
    GetOgreObject()->setTextureFiltering(PassedAs<Ogre::FilterOptions>(PassedKind::FILTER_OPTIONS, minification),
                                         PassedAs<Ogre::FilterOptions>(PassedKind::FILTER_OPTIONS, magnification),
                                         PassedAs<Ogre::FilterOptions>(PassedKind::FILTER_OPTIONS, mip));
}

void CTextureUnitState::SetTextureFiltering(FILTER_TYPE type, FILTER_OPTIONS options)
{
    GetOgreObject()->setTextureFiltering(PassedAs<Ogre::FilterType>(PassedKind::FILTER_TYPE, type),
                                         PassedAs<Ogre::FilterOptions>(PassedKind::FILTER_OPTIONS, options));
}

void CTextureUnitState::SetTextureFiltering(TEXTURE_FILTER_OPTIONS options)
{
    GetOgreObject()->setTextureFiltering(PassedAs<Ogre::TextureFilterOptions>(PassedKind::TEXTURE_FILTER_OPTIONS, options));
}

FILTER_OPTIONS CTextureUnitState::GetTextureFiltering(FILTER_TYPE type)
{
    // Translates both ways: the filter type goes in as Ogre's, and the option found comes back as
    // the API's.
    const int options = GetOgreObject()->getTextureFiltering(PassedAs<Ogre::FilterType>(PassedKind::FILTER_TYPE, type));
    return static_cast<FILTER_OPTIONS>(PassedEnumerationValue(PassedKind::FILTER_OPTIONS, options));
}

bool CTextureUnitState::HasViewRelativeTextureCoordinateGeneration()
{
    return GetOgreObject()->hasViewRelativeTextureCoordinateGeneration();
}

void CTextureUnitState::SetTextureNameAlias(const std::string& alias)
{
    Prismane::SetTextureUnitNameAlias(*GetOgreObject(), alias);
}

std::string CTextureUnitState::GetTextureNameAlias() { return Prismane::TextureUnitNameAlias(*GetOgreObject()); }

void CTextureUnitState::SetTextureMipmapBias(float bias)
{
    GetOgreObject()->setTextureMipmapBias(UnitFloat(bias, "SetTextureMipmapBias"));
}

void CTextureUnitState::SetProjector(IProjector* newProjector)
{
    // Null and a projector of another implementation both give null here, so one test refuses both
    // before the present link is touched.
    auto* own = dynamic_cast<CProjector*>(newProjector);
    if (own == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "No projector of the graphics module given",
                            UnitFunction("SetProjector"), Core::kGraphicsApiSource, __LINE__);
    // The old link goes first, so the former projector stops listing this unit. Setting the same
    // projector again thus removes it and adds it once, with no double entry. The new link is
    // recorded only after Ogre has accepted the projector; should Ogre throw, neither side claims
    // a link.
    ForgetProjector();
    GetOgreObject()->setProjectiveTexturing(true, own->GetOgreObject());
    projector = own;
    own->AddProjectedUnit(this);
}

IProjector* CTextureUnitState::GetProjector() { return projector.Get(); }

void CTextureUnitState::RemoveProjector()
{
    // Does nothing when no projector is held, so this may be called at any time. Ogre is told
    // separately, because ForgetProjector only clears the API's own records.
    ForgetProjector();
    GetOgreObject()->setProjectiveTexturing(false);
}

void CTextureUnitState::OnProjectorGone()
{
    // Only this side is cleared. The projector is already going, so it is not asked to remove the
    // unit from its list.
    projector = nullptr;
    // The unit may have left its pass behind the API's back (Ogre called
    // directly): then it is deleted, and there is nothing left to stop.
    const Ogre::Pass::TextureUnitStates& units = pass->getTextureUnitStates();
    // Compares addresses only, so a unit that has been deleted is never dereferenced. Ogre is
    // called only if the pass still lists the unit.
    if (std::find(units.begin(), units.end(), GetOgreObject()) != units.end())
        GetOgreObject()->setProjectiveTexturing(false);
}

// Clears both sides of the link but leaves Ogre's projective texturing as it is. SetProjector then
// replaces it, RemoveProjector switches it off, and the destructor leaves the unit alone. With no
// projector held it changes nothing.
void CTextureUnitState::ForgetProjector()
{
    if (CProjector* held = projector.Get())
        held->RemoveProjectedUnit(this);
    projector = nullptr;
}

}
