// The API object of a texture unit without a display: its property rows (in
// both sub-collections), the enumerations its operations pass to Ogre both
// ways, the numbers it refuses, its clone, and its projector, whose removal
// must reach the units projecting it whichever goes first.

#include "tests/support/HeadlessFacade.h"
#include "tests/support/NullTextureManager.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ThrownException.h"

#include "graphics/bridge/Converters.h"
#include "graphics/objects/ApiProjector.h"
#include "graphics/objects/Pass.h"
#include "graphics/objects/TextureUnitState.h"

#include <Core/WatchedPointer.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{

using TestSupport::ExpectCoreException;
using TestSupport::Thrown;
using namespace TorvaneApi;

// NaN compares false with every number, so a range check passes or fails it depending on how it is
// written. The refusal cases use it to prove that it is caught.
const float kUnitNaN = std::numeric_limits<float>::quiet_NaN();
// Infinity equals itself and orders like a number, so a check that looks for NaN alone would not
// stop it.
const float kUnitInfinity = std::numeric_limits<float>::infinity();

// Each test starts with one unit, "Probe", in a material of its own. The API object is what the
// tests act on, and the Ogre unit behind it is what they compare with, because the text of a
// property row can differ from the state it set.
class TextureUnitWrapperTest : public ::testing::Test
{
protected:
    void SetUp() override { unit = &MakeUnit("Probe"); }
    // Runs before the members are destroyed, so Ogre is still there while materials, passes and
    // textures go. The order counts: materials first, then the passes they leave behind, then the
    // textures that the units were holding.
    void TearDown() override
    {
        for (Ogre::MaterialPtr& material : materials)
            if (material)
                Ogre::MaterialManager::getSingleton().remove(material);
        // Removing a material from its manager does not destroy it while this vector holds a
        // reference. Clearing the vector drops that reference, and the passes then wait in Ogre's
        // queue for the update below to delete them.
        materials.clear();
        Ogre::Pass::processPendingPassUpdates();
        Ogre::TextureManager::getSingleton().removeAll();
    }

    /// A unit of a new material's only pass, and its API object.
    CTextureUnitState& MakeUnit(const std::string& material)
    {
        // The name must be new within the group, as Ogre refuses to create a second material under
        // a taken one.
        materials.push_back(Ogre::MaterialManager::getSingleton().create(material, "General"));
        Ogre::TextureUnitState* made = materials.back()->getTechnique(0)->getPass(0)->createTextureUnitState();
        return *CTextureUnitState::Of(made, headless.facade.GetFacadeRef());
    }

    Ogre::TextureUnitState& OgreUnit() const { return *unit->GetOgreObject(); }
    Core::CPropertiesCollection* Texture() const { return unit->GetCollection("Texture"); }

    /// The arguments of the unit's first effect of that type; null for none.
    const Ogre::TextureUnitState::TextureEffect* Effect(Ogre::TextureUnitState::TextureEffectType type) const
    {
        // The pointer returned leads into the unit's own effect map, so it is good only until that
        // effect is removed or replaced. Callers use it at once and ask again after a change.
        const auto& effects = OgreUnit().getEffects();
        const auto found = effects.find(type);
        return found != effects.end() ? &found->second : nullptr;
    }
    /// The subtype of the unit's first effect of that type; -1 for none.
    int EffectSubtype(Ogre::TextureUnitState::TextureEffectType type) const
    {
        // Subtypes count from 0, so -1 cannot be mistaken for one. A missing environment map thus
        // does not pass for a planar one.
        return Effect(type) != nullptr ? static_cast<int>(Effect(type)->subtype) : -1;
    }
    /// The wave of the unit's first effect of that type; -1 for none.
    int EffectWave(Ogre::TextureUnitState::TextureEffectType type) const
    {
        // Here too -1 lies outside the enumeration. Sine is wave 0, and returning 0 for a missing
        // effect would make a lost animation look like a sine one.
        return Effect(type) != nullptr ? static_cast<int>(Effect(type)->waveType) : -1;
    }

    // Declared first, so it is built before the texture manager and the materials and destroyed
    // after them; both need Ogre to be running.
    TestSupport::CHeadlessFacade headless;
    TestSupport::CNullTextureManager textures;
    std::vector<Ogre::MaterialPtr> materials;
    // Not owned by the fixture: the API object goes with its Ogre unit, so this pointer is stale
    // once TearDown has released the materials.
    CTextureUnitState* unit = nullptr;
};

/// One row: its collection, the text written (null: none) and what it reads after.
struct SUnitRowCase
{
    // Null stands for the unit's own top rows, which are not found through a collection.
    const char* collection;
    const char* name;
    const char* written;
    const char* expected;
};

/// The place of the named row in `collection`, or -1.
int UnitRowIndex(Core::CPropertiesCollection& collection, const std::string& name)
{
    // The result counts within the given collection, so the same number means different rows at
    // the top and in "Texture". The test uses it to reach a row by index after reaching it by
    // name.
    for (int i = 0; i < collection.GetNumProperties(); ++i)
        if (collection.GetProperty(i)->GetName() == name)
            return i;
    return -1;
}

TEST_F(TextureUnitWrapperTest, EveryRowReadsBackWhatItsLinkLeavesInTheUnit)
{
    // Set through the method because the "Name" row does not rename: writing "Other" below must
    // still read "U1".
    unit->SetName("U1");
    // The rows run in order on one unit, and later ones rely on earlier ones. The expected text is
    // what the row reads after the write, which need not be what was written: "3abc" gives its
    // leading number, 3.000000, and texts outside the known spelling take a fallback, so "cube"
    // gives 2D and "border" gives Clamp. Moving a row can change what the rows after it read.
    const SUnitRowCase cases[] = {
        {nullptr, "Name", "Other", "U1"},
        {nullptr, "Texture_name_alias", "diffuse", "diffuse"},
        // Without a texture the type waits for the texture name.
        {"Texture", "Texture_type", "Cube map", "Cube map"},
        {"Texture", "Texture_name", "sky.png", "sky.png"},
        {"Texture", "Texture_type", nullptr, "Cube map"},
        {"Texture", "Texture_type", "2D", "2D"},
        {"Texture", "Texture_name", "wall.png", "wall.png"},
        {"Texture", "Texture_type", "Cube map", "Cube map"},
        {"Texture", "Texture_type", "cube", "2D"},
        {"Texture", "Animated_texture_time", "soon", "soon"},
        {"Texture", "Animated_textures_number", "x4", "x4"},
        {"Texture", "Coordinate_set", "3", ""},
        {"Texture", "U_scroll", "0.25", "0.250000"},
        {"Texture", "V_scroll", "-0.5", "-0.500000"},
        {"Texture", "U_scale", "2", "2.000000"},
        {"Texture", "V_scale", "3abc", "3.000000"},
        {"Texture", "Rotate_angle", "90", "90.000000"},
        {"Texture", "U_addressing_mode", "Mirror", "Mirror"},
        {"Texture", "V_addressing_mode", "Border", "Border"},
        {"Texture", "W_addressing_mode", "border", "Clamp"},
        {"Texture", "Border_colour", "255", "255"},
        {"Texture", "Environment_map_type", "Reflection", "Curved"},
        {"Texture", "Environment_map", "True", "False"},
        // The speeds read back the scroll offsets: animations move them only per frame.
        {"Texture", "U_scroll_animation_speed", "0.5", "0.250000"},
        {"Texture", "V_scroll_animation_speed", "0.25", "-0.500000"},
        {"Texture", "U_scroll_animation_speed", "0.75", "0.250000"},
        {"Texture", "Rotate_animation_speed", "10", "90.000000"},
        {"Texture", "Blank", "True", "False"},
        {nullptr, "Texture_filtering", "Anisotropic", ""},
        {nullptr, "Min_filter", "Trilinear", "Trilinear"},
        {nullptr, "Mag_filter", "Point", "Bilinear"},
        {nullptr, "Mip_filter", "None", "None"},
        {nullptr, "Anisotropy_level", "8", "8"},
        {nullptr, "View_relative_texture_coordinate", "True", "False"},
        {nullptr, "Content_type", "Named", "Named"},
        {nullptr, "Content_type", "named", "Shadow"},
        {nullptr, "Projector", "", ""},
        {"Blending_operations", "Colour_operation", "Add", "Modulate"},
        {nullptr, "Loaded", "True", "False"},
        {nullptr, "Component", "True", "True"},
    };
    for (const SUnitRowCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.collection ? c.collection : "") + "/" + c.name + " = " +
                     (c.written ? c.written : "-"));
        Core::CPropertiesCollection* collection = c.collection ? unit->GetCollection(c.collection) : nullptr;
        // A misspelt collection must stop the test here. Passed on as null, it would mean the top
        // rows, and the case would look in the wrong place.
        ASSERT_TRUE(c.collection == nullptr || collection != nullptr);
        // A null text only reads. The third "Texture_type" row uses this to show that the cube
        // type chosen before there was a texture is still there after "sky.png" was named.
        if (c.written != nullptr)
            unit->SetPropertyValue(c.name, c.written, collection);
        EXPECT_EQ(c.expected, unit->GetPropertyValue(c.name, collection));
        // The same row is read again by index, and both ways must agree. For a top row the unit
        // itself serves as the collection.
        EXPECT_EQ(c.expected,
                  unit->GetPropertyValue(UnitRowIndex(collection ? *collection : *unit, c.name), collection));
    }

    // What the rows left in the unit itself.
    EXPECT_EQ("U1", OgreUnit().getName());
    // The last write to the type was "cube", which is not a known text, so the cube map chosen
    // just before has become 2D.
    EXPECT_EQ(Ogre::TEX_TYPE_2D, OgreUnit().getTextureType());
    // The row is in degrees and Ogre holds radians: the 90 written arrives as half of pi.
    EXPECT_FLOAT_EQ(Ogre::Math::HALF_PI, OgreUnit().getTextureRotate().valueRadians());
    const Ogre::Sampler::UVWAddressingMode& modes = OgreUnit().getTextureAddressingMode();
    EXPECT_EQ(Ogre::TAM_MIRROR, modes.u);
    EXPECT_EQ(Ogre::TAM_BORDER, modes.v);
    EXPECT_EQ(Ogre::TAM_CLAMP, modes.w);
    // The row takes the colour as one packed number with red in its lowest byte. 255 fills that
    // byte alone, so red is 1, green and blue are 0, and alpha comes out as 1.
    EXPECT_EQ(Ogre::ColourValue(1, 0, 0, 1), OgreUnit().getTextureBorderColour());
    // Each speed animates with the other as it was last set.
    ASSERT_NE(nullptr, Effect(Ogre::TextureUnitState::ET_USCROLL));
    // Ogre keeps separate U and V scroll effects only while the two speeds differ; equal speeds
    // become one combined effect. The table therefore ends on 0.75 and 0.25, and equal numbers
    // there would leave both of these lookups null.
    ASSERT_NE(nullptr, Effect(Ogre::TextureUnitState::ET_VSCROLL));
    EXPECT_FLOAT_EQ(0.75f, Effect(Ogre::TextureUnitState::ET_USCROLL)->arg1);
    EXPECT_FLOAT_EQ(0.25f, Effect(Ogre::TextureUnitState::ET_VSCROLL)->arg1);
    ASSERT_NE(nullptr, Effect(Ogre::TextureUnitState::ET_ROTATE));
    EXPECT_FLOAT_EQ(10.0f, Effect(Ogre::TextureUnitState::ET_ROTATE)->arg1);
    EXPECT_EQ(Ogre::LBX_ADD, OgreUnit().getColourBlendMode().operation);
    // "Texture_filtering" had set the filters together, and the three single rows after it
    // replaced them one by one. The "Trilinear" of the minification row means linear for Ogre.
    EXPECT_EQ(Ogre::FO_LINEAR, OgreUnit().getTextureFiltering(Ogre::FT_MIN));
    // The magnification row reads "Bilinear" in the table, yet the "Point" written to it did reach
    // Ogre, which is why the unit is checked as well as the row.
    EXPECT_EQ(Ogre::FO_POINT, OgreUnit().getTextureFiltering(Ogre::FT_MAG));
    EXPECT_EQ(Ogre::FO_NONE, OgreUnit().getTextureFiltering(Ogre::FT_MIP));
    EXPECT_EQ(8u, OgreUnit().getTextureAnisotropy());
    // The later write, "named" in lower case, is the one that counts: it was not recognised and
    // moved the content type from named to shadow.
    EXPECT_EQ(Ogre::TextureUnitState::CONTENT_SHADOW, OgreUnit().getContentType());
}

TEST_F(TextureUnitWrapperTest, TheTextureNameMakesABlankAPlainAnAnimatedOrACubeTexture)
{
    // Four frames of "fire.png" become "fire_0.png" to "fire_3.png", with the number placed before
    // the extension. A count of 1 or an empty count gives the plain texture under its unchanged
    // name, and the time then has no effect.
    struct
    {
        const char* frames;
        const char* time;
        Ogre::TextureType type;
        const char* name;
        unsigned int expectedFrames;
        float expectedDuration;
        // The duration above is compared only in rows with more than one frame.
        const char* firstFrame; ///< null: blank
    } cases[] = {
        {"4", "2.5", Ogre::TEX_TYPE_2D, "fire.png", 4, 2.5f, "fire_0.png"},
        {"1", "2.5", Ogre::TEX_TYPE_2D, "fire.png", 1, 0.0f, "fire.png"},
        {"", "", Ogre::TEX_TYPE_2D, "fire.png", 1, 0.0f, "fire.png"},
        {"3", "1", Ogre::TEX_TYPE_1D, "strip.png", 3, 1.0f, "strip_0.png"},
        // Volumes and cube maps are never animated.
        {"4", "2.5", Ogre::TEX_TYPE_3D, "volume.dds", 1, 0.0f, "volume.dds"},
        {"4", "2.5", Ogre::TEX_TYPE_CUBE_MAP, "sky.dds", 1, 0.0f, "sky.dds"},
        {"4", "2.5", Ogre::TEX_TYPE_2D, "", 0, 0.0f, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " of " + c.frames + " frames");
        // Set on the Ogre unit directly, to give each case a known plain texture of its type and
        // to drop the frames of the case before. The name row takes over the type it finds in the
        // unit.
        OgreUnit().setTextureName("start.png", c.type);
        // Count and time are kept as text and have an effect when a texture is named, so the name
        // has to be written last. Written first, it would use the numbers of the previous case.
        unit->SetPropertyValue("Animated_textures_number", c.frames, Texture());
        unit->SetPropertyValue("Animated_texture_time", c.time, Texture());
        unit->SetPropertyValue("Texture_name", c.name, Texture());
        EXPECT_EQ(c.firstFrame == nullptr, unit->IsBlank());
        // A blank unit has no frame 0 to ask for, so the remaining checks are left out.
        if (c.firstFrame == nullptr)
            continue;
        EXPECT_EQ(c.expectedFrames, unit->GetNumFrames());
        EXPECT_EQ(c.firstFrame, unit->GetFrameTextureName(0));
        // Ogre animates 2-D frames; a plain texture keeps the unit's type.
        EXPECT_EQ(c.expectedFrames > 1 ? Ogre::TEX_TYPE_2D : c.type, OgreUnit().getTextureType());
        if (c.expectedFrames > 1)
        {
            EXPECT_FLOAT_EQ(c.expectedDuration, unit->GetAnimationDuration());
        }
    }
    // Relies on the blank case standing last in the table. Unlike the earlier test, where writing
    // "True" to this row changed nothing, here the row reports the state of the unit.
    EXPECT_EQ("True", unit->GetPropertyValue("Blank", Texture()));
}

TEST_F(TextureUnitWrapperTest, ATextureNamedTakesTheTextureOfThatNameFromWhicheverGroupHasIt)
{
    // Groups keep their resources apart: a unit's material in one group,
    // the texture it names in another (a picture of the project's media, a
    // texture made in a group of its own, in the global pool or not).
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    Ogre::TextureManager& manager = Ogre::TextureManager::getSingleton();
    TestSupport::CScratchFolder pictures;
    ASSERT_FALSE(pictures.path.empty());
    // The content need not be a picture: the group only has to list a file of that name, as no
    // test step loads it.
    TestSupport::WriteFile(pictures.path + "/map.png", "not read until the material loads");
    // The second argument keeps the group out of Ogre's global pool, so a lookup must name the
    // group to find what is in it. "UnitTest/Pool" below is made with true, and its textures can
    // be found by name from other groups.
    groups.createResourceGroup("UnitTest/Pictures", false);
    groups.addResourceLocation(pictures.path, "FileSystem", "UnitTest/Pictures");
    groups.initialiseResourceGroup("UnitTest/Pictures");
    groups.createResourceGroup("UnitTest/Made", false);
    groups.createResourceGroup("UnitTest/Pool", true);
    // Manual textures have no file behind them, so a unit that made its own "Made" in its
    // material's group would hold an empty texture with nothing to load it from.
    manager.createManual("Made", "UnitTest/Made", Ogre::TEX_TYPE_2D, 2, 2, 0, Ogre::PF_R8G8B8A8);
    manager.createManual("Pooled", "UnitTest/Pool", Ogre::TEX_TYPE_2D, 2, 2, 0, Ogre::PF_R8G8B8A8);
    const struct
    {
        const char* name;
        const char* group;   ///< of the texture the unit holds after
    } cases[] = {{"map.png", "UnitTest/Pictures"}, {"Made", "UnitTest/Made"}, {"Pooled", "UnitTest/Pool"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The material of this unit is in "General", which is none of the three groups, so a
        // lookup limited to the material's own group would miss in two of the cases.
        unit->SetTextureName(c.name, GTT_2D, 0, false);
        const Ogre::TexturePtr& held = OgreUnit()._getTexturePtr();
        ASSERT_TRUE(held);
        EXPECT_EQ(c.name, held->getName());
        EXPECT_EQ(c.group, held->getGroup()) << "the unit made a texture of its own that nothing can fill";
        EXPECT_EQ(c.name, unit->GetTextureName());
    }
    // A name no group knows is left to Ogre: a texture of the unit's own
    // group, with nothing to load. Once the texture is made elsewhere, the
    // next unit naming it takes that one, not the empty one.
    unit->SetTextureName("Late", GTT_2D, 0, false);
    // The outcome to compare with: with no "Late" anywhere, the unit ends up holding one in the
    // group of its material.
    EXPECT_EQ("General", OgreUnit()._getTexturePtr()->getGroup());
    EXPECT_EQ("Late", unit->GetTextureName());
    // Two textures called "Late" exist from here on. Ogre allows this because groups outside the
    // global pool keep separate names.
    manager.createManual("Late", "UnitTest/Made", Ogre::TEX_TYPE_2D, 2, 2, 0, Ogre::PF_R8G8B8A8);
    // The name is the one the unit already has, so the call must search again instead of stopping
    // because nothing seems to have changed.
    unit->SetTextureName("Late", GTT_2D, 0, false);
    EXPECT_EQ("UnitTest/Made", OgreUnit()._getTexturePtr()->getGroup());
    // The textures go before the groups that hold them. TearDown clears textures but not groups,
    // so the test takes its own groups down.
    manager.removeAll();
    for (const char* group : {"UnitTest/Pictures", "UnitTest/Made", "UnitTest/Pool"})
        groups.destroyResourceGroup(group);
}

TEST_F(TextureUnitWrapperTest, UnknownRowsAndRowsOutsideTheirCollectionAreCodeFiveAndChangeNothing)
{
    // A marker for the case that writes "U_scroll" without its collection: 0.5 must still be there
    // at the end, not the 2 it tried to set.
    OgreUnit().setTextureUScroll(0.5f);
    // Valid indexes run from 0 to the count less one, so the count itself is the first index that
    // must be refused.
    const int topRows = unit->GetNumProperties();
    const int textureRows = Texture()->GetNumProperties();
    struct
    {
        const char* what;
        std::function<void()> call;
        // Added to the class name below, so the exception must name the operation that was called,
        // whether the row was given by name or by index.
        const char* function;
    } cases[] = {
        {"unknown name", [&] { unit->SetPropertyValue("Nothing", "1"); }, "SetPropertyValue"},
        {"unknown name", [&] { unit->GetPropertyValue("Nothing"); }, "GetPropertyValue"},
        {"collection row at the top", [&] { unit->SetPropertyValue("U_scroll", "2"); }, "SetPropertyValue"},
        {"top row in a collection", [&] { unit->GetPropertyValue("Name", Texture()); }, "GetPropertyValue"},
        {"index past the top", [&] { unit->SetPropertyValue(topRows, "1"); }, "SetPropertyValue"},
        {"index past the collection", [&] { unit->GetPropertyValue(textureRows, Texture()); }, "GetPropertyValue"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ExpectCoreException(c.call, Core::E_ITEM_NOT_FOUND, "Property not found",
                            std::string("TorvaneApi::CTextureUnitState::") + c.function);
    }
    // The top count leaves out the rows of the collections: 12 here, with 20 and 1 counted apart.
    // Adding or removing a row means changing these numbers.
    EXPECT_EQ(12, topRows);
    EXPECT_EQ(20, textureRows);
    EXPECT_EQ(1, unit->GetCollection("Blending_operations")->GetNumProperties());
    EXPECT_FLOAT_EQ(0.5f, unit->GetTextureUScroll());
}

TEST_F(TextureUnitWrapperTest, PassedEnumerationsKeepTheirValuesAndTakeTheirFallbackOutside)
{
    // First and last bound the values that pass unchanged, and the fallback replaces the rest. It
    // always lies inside the range: a texture type may be 1 to 4, so both 0 and 5 become 2, which
    // is 2D.
    struct
    {
        PASSED_ENUMERATION kind;
        int first;
        int last;
        int fallback;
    } cases[] = {
        {PASSED_ENUMERATION::TEXTURE_TYPE, 1, 4, 2},
        {PASSED_ENUMERATION::TEXTURE_ADDRESSING_MODE, 0, 3, 2},
        {PASSED_ENUMERATION::LAYER_BLEND_OPERATION, 0, 3, 1},
        {PASSED_ENUMERATION::LAYER_BLEND_OPERATION_EX, 0, 14, 5},
        {PASSED_ENUMERATION::LAYER_BLEND_SOURCE, 0, 4, 0},
        {PASSED_ENUMERATION::SOURCE_BLEND_FACTOR, 0, 9, 0},
        {PASSED_ENUMERATION::DEST_BLEND_FACTOR, 0, 9, 1},
        {PASSED_ENUMERATION::ENV_MAP_TYPE, 0, 3, 1},
        {PASSED_ENUMERATION::TEXTURE_TRANSFORM_TYPE, 0, 4, 4},
        {PASSED_ENUMERATION::WAVE_FORM_TYPE, 0, 5, 0},
        {PASSED_ENUMERATION::FILTER_TYPE, 0, 2, 0},
        {PASSED_ENUMERATION::FILTER_OPTIONS, 0, 3, 0},
        {PASSED_ENUMERATION::TEXTURE_FILTER_OPTIONS, 0, 3, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.kind));
        for (int value = c.first; value <= c.last; ++value)
            EXPECT_EQ(value, PassedEnumerationValue(c.kind, value));
        // The two neighbours of the range catch a bound that is off by one, and 99 and -99 show
        // that values far away get the same fallback, on either side.
        for (int outside : {c.first - 1, c.last + 1, 99, -99})
            EXPECT_EQ(c.fallback, PassedEnumerationValue(c.kind, outside));
    }
}

TEST_F(TextureUnitWrapperTest, OperationsHandOgreItsOwnValuesAndReplaceOthers)
{
    // The cases share one unit and run from top to bottom, each checked right after its call. Some
    // need what an earlier one left, so they cannot be reordered freely. Numbers such as 7, 9, 12
    // and 20 lie outside their enumerations and must arrive as the fallbacks of the test above.
    struct
    {
        const char* what;
        std::function<void()> call;
        std::function<bool()> holds;
    } cases[] = {
        {"reflection map", [&] { unit->SetEnvironmentMap(true, GEMT_REFLECTION); },
         [&] {
             return EffectSubtype(Ogre::TextureUnitState::ET_ENVIRONMENT_MAP) ==
                    Ogre::TextureUnitState::ENV_REFLECTION;
         }},
        {"planar map", [&] { unit->SetEnvironmentMap(true, GEMT_PLANAR); },
         [&] {
             return EffectSubtype(Ogre::TextureUnitState::ET_ENVIRONMENT_MAP) == Ogre::TextureUnitState::ENV_PLANAR;
         }},
        {"map 7 is curved", [&] { unit->SetEnvironmentMap(true, static_cast<ENV_MAP_TYPE>(7)); },
         [&] {
             return EffectSubtype(Ogre::TextureUnitState::ET_ENVIRONMENT_MAP) == Ogre::TextureUnitState::ENV_CURVED;
         }},
        {"inverse sawtooth rotation",
         [&] { unit->SetTransformAnimation(GTT_ROTATE, GWFT_INVERSE_SAWTOOTH, 0, 1, 0, 1); },
         [&] { return EffectWave(Ogre::TextureUnitState::ET_TRANSFORM) == Ogre::WFT_INVERSE_SAWTOOTH; }},
        {"wave 9 is sine",
         [&] {
             // Type 9 falls back to 4, rotation, and wave 9 to 0, sine. The case before left a
             // rotation with an inverse sawtooth wave, so reading sine also shows that the new
             // animation replaced the old one.
             unit->SetTransformAnimation(static_cast<TEXTURE_TRANSFORM_TYPE>(9), static_cast<WAVE_FORM_TYPE>(9), 0, 1,
                                         0, 1);
         },
         [&] {
             return EffectWave(Ogre::TextureUnitState::ET_TRANSFORM) == Ogre::WFT_SINE &&
                    EffectSubtype(Ogre::TextureUnitState::ET_TRANSFORM) == Ogre::TextureUnitState::TT_ROTATE;
         }},
        {"type 9 is 2D", [&] { unit->SetTextureName("plain.png", static_cast<TEXTURE_TYPE>(9), 0, false); },
         [&] { return unit->GetTextureType() == GTT_2D && unit->GetTextureName() == "plain.png"; }},
        {"1D reads back", [&] { unit->SetTextureName("line.png", GTT_1D, 0, false); },
         [&] { return unit->GetTextureType() == GTT_1D && !unit->Is3D() && !unit->IsCubic(); }},
        {"cube map", [&] { unit->SetCubicTextureName(std::string("box.dds"), true); },
         [&] { return unit->IsCubic() && unit->GetTextureType() == GTT_CUBE_MAP; }},
        {"fallback factors 12",
         [&] {
             // 12 is outside 0 to 9 for both factors, but the fallbacks differ by position: 0,
             // which is one, for the source and 1, which is zero, for the destination.
             unit->SetColourOpMultipassFallback(static_cast<SCENE_BLEND_FACTOR>(12),
                                                static_cast<SCENE_BLEND_FACTOR>(12));
         },
         [&] {
             return unit->GetColourBlendFallbackSrc() == GSBF_ONE && unit->GetColourBlendFallbackDest() == GSBF_ZERO;
         }},
        {"fallback factors",
         [&] { unit->SetColourOpMultipassFallback(GSBF_SOURCE_ALPHA, GSBF_ONE_MINUS_SOURCE_ALPHA); },
         [&] {
             return unit->GetColourBlendFallbackSrc() == GSBF_SOURCE_ALPHA &&
                    unit->GetColourBlendFallbackDest() == GSBF_ONE_MINUS_SOURCE_ALPHA;
         }},
        {"magnification only",
         [&] {
             // The first call gives all three filters known values, so that the second, which
             // names magnification alone, can be seen to leave the other two as they were.
             unit->SetTextureFiltering(GFO_POINT, GFO_LINEAR, GFO_NONE);
             unit->SetTextureFiltering(GFT_MAX, GFO_ANISOTROPIC);
         },
         [&] {
             return unit->GetTextureFiltering(GFT_MAX) == GFO_ANISOTROPIC &&
                    unit->GetTextureFiltering(GFT_MIN) == GFO_POINT && unit->GetTextureFiltering(GFT_MIP) == GFO_NONE;
         }},
        {"filter 7 is minification, options 9 none",
         [&] { unit->SetTextureFiltering(static_cast<FILTER_TYPE>(7), static_cast<FILTER_OPTIONS>(9)); },
         [&] {
             // Filter 7 becomes 0, minification, and option 9 becomes 0, none. The anisotropic
             // magnification is what the previous case set, and it must not be touched.
             return unit->GetTextureFiltering(GFT_MIN) == GFO_NONE &&
                    unit->GetTextureFiltering(GFT_MAX) == GFO_ANISOTROPIC;
         }},
        {"trilinear at once", [&] { unit->SetTextureFiltering(GTFO_TRILINIAR); },
         [&] { return unit->GetTextureFiltering(GFT_MIP) == GFO_LINEAR; }},
        {"operation 20 adds",
         [&] {
             // Operation 20 lies beyond 14 and becomes 5, add; source 8 lies beyond 4 and becomes
             // 0, current. The valid second source, the colours and the factor must pass through
             // beside the replaced values.
             unit->SetColourOperationEx(static_cast<LAYER_BLEND_OPERATION_EX>(20), static_cast<LAYER_BLEND_SOURCE>(8),
                                        GLBS_MANUAL, CColourValue(1, 0, 0), CColourValue(0, 1, 0), 0.5f);
         },
         [&] {
             const Ogre::LayerBlendModeEx& mode = OgreUnit().getColourBlendMode();
             return mode.operation == Ogre::LBX_ADD && mode.source1 == Ogre::LBS_CURRENT &&
                    mode.source2 == Ogre::LBS_MANUAL && mode.colourArg1 == Ogre::ColourValue(1, 0, 0) &&
                    mode.factor == 0.5f;
         }},
        {"alpha dot product",
         [&] { unit->SetAlphaOperation(GLBX_DOTPRODUCT, GLBS_TEXTURE, GLBS_DIFFUSE, 0.25f, 0.75f, 0); },
         [&] {
             const Ogre::LayerBlendModeEx& mode = OgreUnit().getAlphaBlendMode();
             return mode.operation == Ogre::LBX_DOTPRODUCT && mode.source1 == Ogre::LBS_TEXTURE &&
                    mode.alphaArg2 == 0.75f;
         }},
        {"simple operation 9 adds", [&] { unit->SetColourOperation(static_cast<LAYER_BLEND_OPERATION>(9)); },
         [&] { return OgreUnit().getColourBlendMode().operation == Ogre::LBX_ADD; }},
        {"addressing 5 clamps",
         [&] { unit->SetTextureAddressingMode(GTAM_MIRROR, static_cast<TEXTURE_ADDRESSING_MODE>(5), GTAM_BORDER); },
         [&] {
             // The 5 stands in the V place and is replaced there by 2, clamp, while U and W keep
             // the valid modes given on either side of it.
             const Ogre::Sampler::UVWAddressingMode& modes = OgreUnit().getTextureAddressingMode();
             return modes.u == Ogre::TAM_MIRROR && modes.v == Ogre::TAM_CLAMP && modes.w == Ogre::TAM_BORDER;
         }},
        {"rotation", [&] { unit->SetTextureRotate(TorvaneMath::CRadian(1.25f)); },
         [&] { return unit->GetTextureRotate().valueRadians() == 1.25f; }},
        {"border colour", [&] { unit->SetTextureBorderColour(CColourValue(0.5f, 0.25f, 0, 0.75f)); },
         [&] {
             // Exact comparison is fine here, because 0.5, 0.25, 0 and 0.75 are stored in a float
             // without rounding.
             const CColourValue colour = unit->GetTextureBorderColour();
             return colour.r == 0.5f && colour.g == 0.25f && colour.b == 0 && colour.a == 0.75f;
         }},
        {"mipmap bias", [&] { unit->SetTextureMipmapBias(-1.5f); },
         [&] { return unit->GetTextureMipmapBias() == -1.5f; }},
        {"alias", [&] { unit->SetTextureNameAlias("detail"); },
         [&] { return unit->GetTextureNameAlias() == "detail"; }},
        {"frames",
         [&] {
             // Three frames take the indexes 0 to 2, so the added one becomes index 3 of 4. The
             // current frame can be set to 3 only after that.
             unit->SetAnimatedTextureName("flame.png", 3, 1.5f);
             unit->AddFrameTextureName("smoke.png");
             unit->SetCurrentFrame(3);
         },
         [&] {
             return unit->GetNumFrames() == 4 && unit->GetCurrentFrame() == 3 &&
                    unit->GetFrameTextureName(3) == "smoke.png" && unit->GetFrameTextureName(1) == "flame_1.png";
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.call();
        EXPECT_TRUE(c.holds());
    }
}

TEST_F(TextureUnitWrapperTest, NumbersOgreCannotTakeAreRefusedAndChangeNothing)
{
    // Scales other than Ogre's default of 1, so that a refused call which still reset or overwrote
    // them would show at the end.
    OgreUnit().setTextureScale(2, 2);
    const std::string names[] = {"a.png", "b.png"};
    // Gives the full name expected as the source of the exception. Methods appear under their own
    // name and property rows under that of their link, such as "Texture_U_scroll", which tells the
    // two ways in apart.
    const auto refused = [](const char* function) { return std::string("TorvaneApi::CTextureUnitState::") + function; };
    // Besides NaN and infinity, the table covers finite values out of range: a scale of 0,
    // coordinate set 8, 5000 frames and a duration of -1. Null arrays and a null projector have a
    // code of their own, E_INVALID_POINTER. The text "1e400" is larger than a double can hold, so
    // it does not give a finite speed.
    struct
    {
        const char* what;
        std::function<void()> call;
        int code;
        std::string function;
    } cases[] = {
        {"scroll", [&] { unit->SetTextureUScroll(kUnitNaN); }, Core::E_INVALID_OPERATION, refused("SetTextureUScroll")},
        {"both scrolls", [&] { unit->SetTextureScroll(0, kUnitInfinity); }, Core::E_INVALID_OPERATION,
         refused("SetTextureScroll")},
        {"zero scale", [&] { unit->SetTextureVScale(0); }, Core::E_INVALID_OPERATION, refused("SetTextureVScale")},
        {"scales", [&] { unit->SetTextureScale(kUnitNaN, 1); }, Core::E_INVALID_OPERATION, refused("SetTextureScale")},
        {"rotation", [&] { unit->SetTextureRotate(TorvaneMath::CRadian(kUnitNaN)); }, Core::E_INVALID_OPERATION,
         refused("SetTextureRotate")},
        {"border", [&] { unit->SetTextureBorderColour(CColourValue(0, kUnitNaN, 0)); }, Core::E_INVALID_OPERATION,
         refused("SetTextureBorderColour")},
        {"colour blend",
         [&] {
             unit->SetColourOperationEx(GLBX_BLEND_MANUAL, GLBS_TEXTURE, GLBS_CURRENT, CColourValue(), CColourValue(),
                                        kUnitInfinity);
         },
         Core::E_INVALID_OPERATION, refused("SetColourOperationEx")},
        {"alpha blend", [&] { unit->SetAlphaOperation(GLBX_ADD, GLBS_TEXTURE, GLBS_CURRENT, kUnitNaN, 1, 0); },
         Core::E_INVALID_OPERATION, refused("SetAlphaOperation")},
        {"scroll animation", [&] { unit->SetScrollAnimation(kUnitNaN, 0); }, Core::E_INVALID_OPERATION,
         refused("SetScrollAnimation")},
        {"rotation animation", [&] { unit->SetRotateAnimation(kUnitInfinity); }, Core::E_INVALID_OPERATION,
         refused("SetRotateAnimation")},
        {"transform animation", [&] { unit->SetTransformAnimation(GTT_SCALE_U, GWFT_SINE, 0, kUnitNaN, 0, 1); },
         Core::E_INVALID_OPERATION, refused("SetTransformAnimation")},
        {"mipmap bias", [&] { unit->SetTextureMipmapBias(kUnitNaN); }, Core::E_INVALID_OPERATION,
         refused("SetTextureMipmapBias")},
        {"frames", [&] { unit->SetAnimatedTextureName("many.png", 5000, 1); }, Core::E_INVALID_OPERATION,
         refused("SetAnimatedTextureName")},
        {"negative duration", [&] { unit->SetAnimatedTextureName(names, 2, -1); }, Core::E_INVALID_OPERATION,
         refused("SetAnimatedTextureName")},
        {"no frame names", [&] { unit->SetAnimatedTextureName(nullptr, 2, 1); }, Core::E_INVALID_POINTER,
         refused("SetAnimatedTextureName")},
        {"no face names", [&] { unit->SetCubicTextureName(nullptr, true); }, Core::E_INVALID_POINTER,
         refused("SetCubicTextureName")},
        {"coordinate set", [&] { unit->SetTextureCoordSet(8); }, Core::E_INVALID_OPERATION,
         refused("SetTextureCoordSet")},
        {"no projector", [&] { unit->SetProjector(nullptr); }, Core::E_INVALID_POINTER, refused("SetProjector")},
        {"scroll row", [&] { unit->SetPropertyValue("U_scroll", "nan", Texture()); }, Core::E_INVALID_OPERATION,
         refused("Texture_U_scroll")},
        {"scale row", [&] { unit->SetPropertyValue("U_scale", "0", Texture()); }, Core::E_INVALID_OPERATION,
         refused("Texture_U_scale")},
        {"speed row", [&] { unit->SetPropertyValue("V_scroll_animation_speed", "1e400", Texture()); },
         Core::E_INVALID_OPERATION, refused("Texture_V_scroll_animation_speed")},
        {"frames row",
         [&] {
             // The number does not fit in 32 bits. The row keeps its text, and naming a texture is
             // what asks for the frames, so the case needs both writes to meet the refusal.
             unit->SetPropertyValue("Animated_textures_number", "99999999999", Texture());
             unit->SetPropertyValue("Texture_name", "many.png", Texture());
         },
         Core::E_INVALID_OPERATION, refused("Texture_Animated_textures_number")},
        {"duration row",
         [&] {
             // Replaces the oversized count left by the case before, which would otherwise be
             // refused in place of the duration. It must be above 1 as well, because a single
             // frame makes a plain texture and the time would not be looked at.
             unit->SetPropertyValue("Animated_textures_number", "2", Texture());
             unit->SetPropertyValue("Animated_texture_time", "-2", Texture());
             unit->SetPropertyValue("Texture_name", "many.png", Texture());
         },
         Core::E_INVALID_OPERATION, refused("Texture_Animated_texture_time")},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Core::CCoreException failure = Thrown(c.call);
        EXPECT_EQ(c.code, failure.GetErrorCode());
        // The function shows which check refused the value. The code alone would not, as most
        // cases share E_INVALID_OPERATION.
        EXPECT_EQ(c.function, failure.GetSourceFunction());
    }
    // The refused scroll, rotation and transform animations must not leave an effect behind, not
    // even one that was replaced or half set up.
    EXPECT_TRUE(OgreUnit().getEffects().empty());
    // Still blank after the refused frame lists, cube names and name rows, so the numbers are
    // checked before the unit's texture is touched.
    EXPECT_TRUE(unit->IsBlank());
    EXPECT_EQ(0u, unit->GetTextureCoordSet());
    EXPECT_FLOAT_EQ(2.0f, unit->GetTextureUScale());
    EXPECT_FLOAT_EQ(2.0f, unit->GetTextureVScale());
    EXPECT_FLOAT_EQ(0.0f, unit->GetTextureUScroll());
    EXPECT_EQ(Ogre::ColourValue::Black, OgreUnit().getTextureBorderColour());
    EXPECT_EQ(nullptr, unit->GetProjector());
}

TEST_F(TextureUnitWrapperTest, OneApiObjectPerUnitWhosePassIsItsParentAndWhoseCloneEndsThePass)
{
    Ogre::Pass* pass = OgreUnit().getParent();
    // Asking again for the same Ogre unit must return the existing API object, since two of them
    // would keep separate projectors and owner flags.
    EXPECT_EQ(unit, CTextureUnitState::Of(&OgreUnit(), headless.facade.GetFacadeRef()));
    EXPECT_EQ(CPass::Of(pass, headless.facade.GetFacadeRef()), unit->GetParent());

    IProjector* projector = headless.facade.ProjectorAdd("Lamp");
    // The next steps give the original something of each sort that a clone may take over or leave
    // behind; the checks below tell which is which.
    unit->SetProjector(projector);
    unit->SetPropertyValue("Animated_textures_number", "4", Texture());
    unit->SetPropertyValue("Component", "True");
    unit->SetOwnerFlags(3);
    // With null as the second argument the copy goes into the pass of the original, where it is
    // added at the end and so gets index 1.
    auto* copy = dynamic_cast<CTextureUnitState*>(unit->Clone("U2", nullptr));
    ASSERT_NE(nullptr, copy);
    ASSERT_EQ(2u, pass->getNumTextureUnitStates());
    EXPECT_EQ(copy->GetOgreObject(), pass->getTextureUnitState(1));
    // The copy is already linked to its Ogre unit, so the lookup finds it and makes no second
    // wrapper.
    EXPECT_EQ(copy, CTextureUnitState::Of(pass->getTextureUnitState(1), headless.facade.GetFacadeRef()));
    EXPECT_EQ("U2", copy->GetName());
    EXPECT_EQ("U2", copy->GetOgreObject()->getName());
    // The frame count text and the owner flags are copied, while the "Component" row is back at
    // "False".
    EXPECT_EQ("4", copy->GetPropertyValue("Animated_textures_number", copy->GetCollection("Texture")));
    EXPECT_EQ("False", copy->GetPropertyValue("Component"));
    EXPECT_EQ(3u, copy->GetOwnerFlags());
    // The copy starts without a projector, and cloning does not take the projector away from the
    // original.
    EXPECT_EQ(nullptr, copy->GetProjector());
    EXPECT_EQ("", copy->GetPropertyValue("Projector"));
    EXPECT_EQ(projector, unit->GetProjector());
}

TEST_F(TextureUnitWrapperTest, AProjectorNamedOrGivenProjectsTheTextureUntilItIsRemoved)
{
    IProjector* lamp = headless.facade.ProjectorAdd("Lamp");
    // Casting the reference throws if the object is of another class, so no null check is needed.
    // The address is kept to compare with the raw pointer inside the unit's effect.
    const Ogre::Frustum* frustum = dynamic_cast<CProjector&>(*lamp).GetOgreObject();
    // The cases run in order on one unit. The unknown name needs the lamp set just before it, to
    // show that a failed lookup keeps the projector, whereas the empty name is a request to remove
    // it.
    struct
    {
        const char* what;
        std::function<void()> call;
        IProjector* expected;
    } cases[] = {
        {"named", [&] { unit->SetPropertyValue("Projector", "Lamp"); }, lamp},
        {"unknown name changes nothing", [&] { unit->SetPropertyValue("Projector", "Nobody"); }, lamp},
        {"empty name removes", [&] { unit->SetPropertyValue("Projector", ""); }, nullptr},
        {"given", [&] { unit->SetProjector(lamp); }, lamp},
        {"removed", [&] { unit->RemoveProjector(); }, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.call();
        // The API pointer, the text of the row and the effect in Ogre must agree after each step.
        // A change that updates one of them alone fails here.
        EXPECT_EQ(c.expected, unit->GetProjector());
        EXPECT_EQ(c.expected ? "Lamp" : "", unit->GetPropertyValue("Projector"));
        const auto* projection = Effect(Ogre::TextureUnitState::ET_PROJECTIVE_TEXTURE);
        EXPECT_EQ(c.expected != nullptr, projection != nullptr);
        if (projection != nullptr)
        {
            // Ogre must project from the frustum of this very projector, as the mere presence of
            // the effect would not tell whose it is.
            EXPECT_EQ(frustum, projection->frustum);
        }
    }
}

// The projector's frustum is a raw pointer inside every unit projecting it:
// whichever of unit, pass, material and projector goes first, nothing left
// behind may point at what has gone (the sanitizer build shows any use).
TEST_F(TextureUnitWrapperTest, ProjectorAndUnitsLetGoOfEachOtherInAnyOrderOfRemoval)
{
    enum STEP
    {
        UNIT,
        PASS,
        MATERIAL,
        PROJECTOR
    };
    // Each of the three ways a unit can go is paired with the removal of the projector, in both
    // orders. Every order therefore ends with the first unit gone, which the check after the steps
    // relies on.
    const std::vector<std::vector<STEP>> orders = {
        {UNIT, PROJECTOR}, {PROJECTOR, UNIT},     {PASS, PROJECTOR},
        {PROJECTOR, PASS}, {MATERIAL, PROJECTOR}, {PROJECTOR, MATERIAL},
    };
    for (const std::vector<STEP>& order : orders)
    {
        SCOPED_TRACE(std::to_string(order.front()) + " first");
        // Made anew under the same name for each order, and not listed in the fixture's materials,
        // so the loop has to remove it itself before the next turn.
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create("Projected", "General");
        Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
        CTextureUnitState* first =
            CTextureUnitState::Of(pass->createTextureUnitState(), headless.facade.GetFacadeRef());
        CTextureUnitState* second =
            CTextureUnitState::Of(pass->createTextureUnitState(), headless.facade.GetFacadeRef());
        IProjector* projector = headless.facade.ProjectorAdd("Lamp");
        IProjector* other = headless.facade.ProjectorAdd("Other");
        first->SetProjector(projector);
        // The second moved on to another projector: the first one's end is none of its business.
        second->SetProjector(projector);
        // Setting another projector must also end the link to the first. Otherwise removing "Lamp"
        // would strip the second unit of the projector it has now.
        second->SetProjector(other);
        // These turn null when the object they watch is freed. The raw pointers beside them do
        // not, so they cannot be used to find out whether it still exists.
        Core::CWatchedPointer<CTextureUnitState> firstObject(first);
        Core::CWatchedPointer<CTextureUnitState> secondObject(second);

        // Guards the checks after the projector's removal: once the unit has gone, "first" must
        // not be dereferenced.
        bool unitGone = false;
        for (STEP step : order)
        {
            if (step == UNIT)
            {
                // Read before the release, because the API object that knows the Ogre unit is
                // freed by it.
                Ogre::TextureUnitState* going = first->GetOgreObject();
                // The API object goes first and the Ogre unit after it. The first unit was created
                // first, so it is at index 0; the second moves down to that place.
                CPass::Of(pass, headless.facade.GetFacadeRef())->ReleaseUnitWrapper(going);
                pass->removeTextureUnitState(0);
                unitGone = true;
            }
            else if (step == PASS)
            {
                // As a removal through the API: the link goes at once, the pass at Ogre's next frame.
                pass->getUserObjectBindings().setUserAny(Ogre::Any());
                // The pass is taken out of the technique now but deleted later, in Ogre's pending
                // updates. In between it still exists, which is why its link was cleared
                // beforehand.
                material->getTechnique(0)->removePass(0);
                unitGone = true;
            }
            else if (step == MATERIAL)
            {
                Ogre::MaterialManager::getSingleton().remove(material);
                // The manager's reference is gone already, and this drops the local one, so the
                // material is destroyed here and not at the end of the turn.
                material.reset();
                unitGone = true;
            }
            else
            {
                headless.facade.ProjectorRemove(projector);
                // Only when the projector goes first is there still a unit to ask. It must have
                // lost the pointer, the row text and the Ogre effect, as the frustum no longer
                // exists.
                if (!unitGone)
                {
                    EXPECT_EQ(nullptr, first->GetProjector());
                    EXPECT_EQ("", first->GetPropertyValue("Projector"));
                    EXPECT_TRUE(first->GetOgreObject()->getEffects().empty());
                }
            }
            // Run after each step so that queued passes are really deleted before the next one.
            // The projector's removal then meets units that are gone, not ones merely waiting to
            // go.
            Ogre::Pass::processPendingPassUpdates();
        }
        EXPECT_EQ(nullptr, firstObject.Get()) << "the removed unit's API object is freed";
        // The second unit outlives the steps when just the first was removed. With the pass or the
        // material gone it went too, and "second" must not be touched.
        if (secondObject.Get() != nullptr)
        {
            EXPECT_EQ(other, second->GetProjector());
            // Exactly one projective effect: the move from "Lamp" to "Other" replaced the old one,
            // and the end of "Lamp" left the new one in place.
            EXPECT_EQ(1u, second->GetOgreObject()->getEffects().count(Ogre::TextureUnitState::ET_PROJECTIVE_TEXTURE));
        }
        // Frees the name "Other" for the next order, as the projector step did for "Lamp". After a
        // pass or material removal this also ends a projector whose unit has already gone.
        headless.facade.ProjectorRemove(other);
        // Null when the material step has already removed it.
        if (material)
            Ogre::MaterialManager::getSingleton().remove(material);
        material.reset();
        Ogre::Pass::processPendingPassUpdates();
        // By now the second unit is gone in every order, at the latest with the material just
        // removed, and its API object must have been freed with it.
        EXPECT_EQ(nullptr, secondObject.Get());
    }
}

}
