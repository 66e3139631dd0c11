// The texts of the renderer's enumerations are stored in scene files: every
// row must convert both ways exactly, and anything else must give the
// kind's fallback.

#include "graphics/bridge/Converters.h"

#include <OGRE/OgrePixelFormat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using namespace TorvaneApi;

namespace
{

struct Kind
{
    const char* name;
    int (*fromString)(const std::string&);  ///< null: the kind has no text-to-value converter
    std::string (*toString)(int);           ///< null: the kind has no value-to-text converter
    std::vector<std::pair<std::string, int>> rows;
    int unknownTextValue;
    std::string otherValueText;
    /// More texts for values of the rows, read but never written.
    std::vector<std::pair<std::string, int>> aliases = {};
};

const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds = {
        { "render queue group", GetRenderQueueGroupFromString, GetStringFromRenderQueueGroup,
          { { "Render_queue_background", 0 }, { "Render_queue_skies_early", 5 }, { "Render_queue_1", 10 },
            { "Render_queue_2", 20 }, { "Render_queue_world_geometry", 25 }, { "Render_queue_3", 30 },
            { "Render_queue_4", 40 }, { "Render_queue_main", 50 }, { "Render_queue_6", 60 },
            { "Render_queue_7", 70 }, { "Render_queue_world_geometry_2", 75 }, { "Render_queue_8", 80 },
            { "Render_queue_9", 90 }, { "Render_queue_skies_late", 95 }, { "Render_queue_overlay", 100 },
            { "Render_queue_max", 105 } },
          50, "Render_queue_main" },
        { "culling mode", GetCullingModeFromString, GetStringFromCullingMode,
          { { "None", 0 }, { "Clockwise", 1 }, { "Anticlockwise", 2 } }, 0, "None" },
        { "shading", GetShadeOptionsFromString, GetStringFromShadeOptions,
          { { "Flat", 0 }, { "Gouraud", 1 }, { "Phong", 2 } }, 1, "Gouraud" },
        { "fog mode", GetFogModeFromString, GetStringFromFogMode,
          { { "None", 0 }, { "Exponential", 1 }, { "Exponential 2", 2 }, { "Linear", 3 } }, 3, "Linear" },
        { "texture filtering", GetTextureFilterOptionsFromString, GetStringFromTextureFilterOptions,
          { { "None", 0 }, { "Bilinear", 1 }, { "Trilinear", 2 }, { "Anisotropic", 3 } }, 1, "Bilinear" },
        { "scene blend type", GetSceneBlendTypeFromString, nullptr,
          { { "Transparent alpha", 0 }, { "Transparent colour", 1 }, { "Add", 2 }, { "Modulate", 3 },
            { "Replace", 4 } },
          2, "" },
        { "scene blend factor", GetSceneBlendFactorFromString, GetStringFromSceneBlendFactor,
          { { "One", 0 }, { "Zero", 1 }, { "Destination colour", 2 }, { "Source colour", 3 },
            { "One minus destination colour", 4 }, { "One minus source colour", 5 }, { "Destination alpha", 6 },
            { "Source alpha", 7 }, { "One minus destination alpha", 8 }, { "One minus source alpha", 9 } },
          0, "One" },
        { "shadow technique", GetShadowTechniqueFromString, GetStringFromShadowTechnique,
          { { "None", 0 }, { "Stencil additive", 17 }, { "Stencil modulative", 18 }, { "Texture additive", 33 },
            { "Texture modulative", 34 }, { "Texture additive integrated", 37 },
            { "Texture modulative integrated", 38 } },
          0, "None" },
        { "light type", GetLightTypeFromString, GetStringFromLightType,
          { { "Point", 0 }, { "Directional", 1 }, { "Spot", 2 } }, 0, "Point" },
        { "polygon mode", GetPolygonModeFromString, GetStringFromPolygonMode,
          { { "Points", 1 }, { "Wireframe", 2 }, { "Solid", 3 } }, 3, "Solid" },
        { "billboard origin", GetBillboardOriginFromString, GetStringFromBillboardOrigin,
          { { "Top left", 0 }, { "Top center", 1 }, { "Top right", 2 }, { "Center left", 3 }, { "Center", 4 },
            { "Center right", 5 }, { "Bottom left", 6 }, { "Bottom center", 7 }, { "Bottom right", 8 } },
          4, "Center" },
        { "billboard rotation", GetBillboardRotationTypeFromString, GetStringFromBillboardRotationType,
          { { "Vertex", 0 }, { "Texture", 1 } }, 1, "Texture" },
        { "billboard type", GetBillboardTypeFromString, GetStringFromBillboardType,
          { { "Point", 0 }, { "Oriented common", 1 }, { "Oriented self", 2 }, { "Perpendicular common", 3 },
            { "Perpendicular self", 4 } },
          1, "Oriented common" },
        { "texture coordinate direction", GetTexCoordDirectionFromString, GetStringFromTexCoordDirection,
          { { "U", 0 }, { "V", 1 } }, 0, "U" },
        { "compare function", GetCompareFunctionFromString, GetStringFromCompareFunction,
          { { "Always fail", 0 }, { "Always pass", 1 }, { "Less", 2 }, { "Less equal", 3 }, { "Equal", 4 },
            { "Not equal", 5 }, { "Greater equal", 6 }, { "Greater", 7 } },
          3, "Less equal" },
        { "manual culling mode", GetManualCullingModeFromString, GetStringFromManualCullingMode,
          { { "None", 1 }, { "Back", 2 }, { "Front", 3 } }, 2, "Back" },
        { "texture type", GetTextureTypeFromString, GetStringFromTextureType,
          { { "1D", 1 }, { "2D", 2 }, { "3D", 3 }, { "Cube map", 4 } }, 2, "2D" },
        { "texture addressing", GetTextureAddressingModeFromString, GetStringFromTextureAddressingMode,
          { { "Wrap", 0 }, { "Mirror", 1 }, { "Clamp", 2 }, { "Border", 3 } }, 2, "Clamp" },
        { "layer blend operation", GetLayerBlendOperationFromString, GetStringFromLayerBlendOperation,
          { { "Replace", 0 }, { "Add", 1 }, { "Modulate", 2 }, { "Alpha blend", 3 } }, 1, "Add" },
        { "environment map", GetEnvMapTypeFromString, GetStringFromEnvMapType,
          { { "Planar", 0 }, { "Curved", 1 }, { "Reflection", 2 }, { "Normal", 3 } }, 3, "Normal" },
        { "vertex animation", nullptr, GetStringFromVertexAnimationType, { { "Morph", 1 }, { "Pose", 2 } }, 0,
          "None" },
        { "skeleton animation blend mode", GetSkeletonAnimationBlendModeFromString,
          GetStringFromSkeletonAnimationBlendMode, { { "Average", 0 }, { "Cumulative", 1 } }, 0, "Average" },
        { "GPU constant type", nullptr, GetStringFromGpuConstantType,
          { { "GGCT_FLOAT1", 1 }, { "GGCT_FLOAT2", 2 }, { "GGCT_FLOAT3", 3 }, { "GGCT_FLOAT4", 4 },
            { "GGCT_SAMPLER1D", 5 }, { "GGCT_SAMPLER2D", 6 }, { "GGCT_SAMPLER3D", 7 }, { "GGCT_SAMPLERCUBE", 8 },
            { "GGCT_SAMPLER1DSHADOW", 9 }, { "GGCT_SAMPLER2DSHADOW", 10 }, { "GGCT_MATRIX_2X2", 11 },
            { "GGCT_MATRIX_2X3", 12 }, { "GGCT_MATRIX_2X4", 13 }, { "GGCT_MATRIX_3X2", 14 },
            { "GGCT_MATRIX_3X3", 15 }, { "GGCT_MATRIX_3X4", 16 }, { "GGCT_MATRIX_4X2", 17 },
            { "GGCT_MATRIX_4X3", 18 }, { "GGCT_MATRIX_4X4", 19 }, { "GGCT_INT1", 20 }, { "GGCT_INT2", 21 },
            { "GGCT_INT3", 22 }, { "GGCT_INT4", 23 } },
          0, "GGCT_UNKNOWN" },
        { "GPU program type", GetGpuProgramTypeFromString, GetStringFromGpuProgramType,
          { { "Vertex program", 0 }, { "Fragment program", 1 } }, 0, "Vertex program" },
        { "pixel format", GetPixelFormatFromString, GetStringFromPixelFormat,
          { { "GPF_UNKNOWN", 0 }, { "GPF_L8", 1 }, { "GPF_L16", 2 }, { "GPF_A8", 3 }, { "GPF_A4L4", 4 },
            { "GPF_BYTE_LA", 5 }, { "GPF_R5G6B5", 6 }, { "GPF_B5G6R5", 7 }, { "GPF_A4R4G4B4", 8 },
            { "GPF_A1R5G5B5", 9 }, { "GPF_R8G8B8", 10 }, { "GPF_B8G8R8", 11 }, { "GPF_A8R8G8B8", 12 },
            { "GPF_A8B8G8R8", 13 }, { "GPF_B8G8R8A8", 14 }, { "GPF_A2R10G10B10", 15 }, { "GPF_A2B10G10R10", 16 },
            { "GPF_DXT1", 17 }, { "GPF_DXT2", 18 }, { "GPF_DXT3", 19 }, { "GPF_DXT4", 20 }, { "GPF_DXT5", 21 },
            { "GPF_FLOAT16_RGB", 22 }, { "GPF_FLOAT16_RGBA", 23 }, { "GPF_FLOAT32_RGB", 24 },
            { "GPF_FLOAT32_RGBA", 25 }, { "GPF_X8R8G8B8", 26 }, { "GPF_X8B8G8R8", 27 }, { "GPF_R8G8B8A8", 28 },
            { "GPF_DEPTH", 29 }, { "GPF_SHORT_RGBA", 30 }, { "GPF_R3G3B2", 31 }, { "GPF_FLOAT16_R", 32 },
            { "GPF_FLOAT32_R", 33 }, { "GPF_SHORT_GR", 34 }, { "GPF_FLOAT16_GR", 35 }, { "GPF_FLOAT32_GR", 36 },
            { "GPF_SHORT_RGB", 37 } },
          0, "GPF_UNKNOWN",
          { { "GPF_BYTE_L", 1 }, { "GPF_SHORT_L", 2 }, { "GPF_BYTE_A", 3 }, { "GPF_BYTE_BGR", 10 },
            { "GPF_BYTE_RGB", 11 }, { "GPF_BYTE_BGRA", 12 }, { "GPF_BYTE_RGBA", 13 } } },
    };
    return kinds;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool IsText(const Kind& kind, const std::string& text)
{
    const auto same = [&](const auto& row) { return row.first == text; };
    return std::any_of(kind.rows.begin(), kind.rows.end(), same) ||
           std::any_of(kind.aliases.begin(), kind.aliases.end(), same);
}

bool Listed(const Kind& kind, int value)
{
    return std::any_of(kind.rows.begin(), kind.rows.end(), [&](const auto& row) { return row.second == value; });
}

}

TEST(ConvertersTest, EveryRowConvertsBothWays)
{
    for (const Kind& kind : Kinds())
    {
        for (const auto& [text, value] : kind.rows)
        {
            if (kind.fromString)
            {
                EXPECT_EQ(value, kind.fromString(text)) << kind.name << ": " << text;
            }
            if (kind.toString)
            {
                EXPECT_EQ(text, kind.toString(value)) << kind.name << ": " << value;
            }
        }
        for (const auto& [alias, value] : kind.aliases)
            EXPECT_EQ(value, kind.fromString(alias)) << kind.name << ": " << alias;
    }
}

TEST(ConvertersTest, NearMissTextsGiveTheFallbackValue)
{
    // Comparison is exact: case, blanks and missing letters all count.
    for (const Kind& kind : Kinds())
    {
        if (!kind.fromString)
            continue;
        for (const std::string& miss : { std::string(""), std::string("Unknown") })
            EXPECT_EQ(kind.unknownTextValue, kind.fromString(miss)) << kind.name << ": '" << miss << "'";
        for (const auto& row : kind.rows)
        {
            for (const std::string& miss : { Lower(row.first), row.first + " ", " " + row.first,
                                             row.first.substr(0, row.first.size() - 1) })
            {
                if (!IsText(kind, miss))
                {
                    EXPECT_EQ(kind.unknownTextValue, kind.fromString(miss)) << kind.name << ": '" << miss << "'";
                }
            }
        }
    }
}

TEST(ConvertersTest, UnlistedValuesGiveTheFallbackText)
{
    for (const Kind& kind : Kinds())
    {
        if (!kind.toString)
            continue;
        for (int value : { INT_MIN, -1, 1000, INT_MAX })
            EXPECT_EQ(kind.otherValueText, kind.toString(value)) << kind.name << ": " << value;
        // The gaps between listed values too (render queue 15, shadow technique 19, ...).
        for (int value = 0; value <= 110; ++value)
        {
            if (!Listed(kind, value))
            {
                EXPECT_EQ(kind.otherValueText, kind.toString(value)) << kind.name << ": " << value;
            }
        }
    }
}

TEST(ConvertersTest, KnownSurprises)
{
    EXPECT_EQ(0, GetShadeOptionsFromString("Flat"));
    EXPECT_EQ(1, GetShadeOptionsFromString("flat")) << "case-sensitive, so the fallback";
    EXPECT_EQ(2, GetFogModeFromString("Exponential 2"));
    EXPECT_EQ(3, GetFogModeFromString("Exponential2")) << "without its blank it is unknown, so linear";
    EXPECT_EQ("Solid", GetStringFromPolygonMode(0)) << "polygon modes start at 1";
    EXPECT_EQ(3, GetPolygonModeFromString("Solid"));
    EXPECT_EQ("Vertex program", GetStringFromGpuProgramType(2));
    EXPECT_EQ(11, GetPixelFormatFromString("GPF_BYTE_RGB"));
    EXPECT_EQ("GPF_B8G8R8", GetStringFromPixelFormat(11)) << "an alias is never written";
}

TEST(ConvertersTest, ColourPacksTruncatedBytesWithoutAlpha)
{
    EXPECT_EQ(32767u, PackColour(CColourValue(1.0f, 0.5f, 0.0f, 0.3f))) << "255 + 127 * 256";
    EXPECT_EQ(CColourValue(1.0f, 127.0f / 255.0f, 0.0f, 1.0f), UnpackColour(32767u));
    EXPECT_EQ(CColourValue(1.0f, 1.0f, 1.0f, 1.0f), UnpackColour(4294967295u)) << "the top byte is ignored";
    EXPECT_EQ(0x00030201u, PackColour(UnpackColour(0xFF030201u)));
}

TEST(ConvertersTest, EveryByteSurvivesUnpackingAndPackingOnEveryChannel)
{
    // A colour property stored as text must come back exactly.
    for (std::uint32_t byte = 0; byte < 256; ++byte)
    {
        for (int shift : { 0, 8, 16 })
            EXPECT_EQ(byte << shift, PackColour(UnpackColour(byte << shift))) << byte << " << " << shift;
    }
}

TEST(ConvertersTest, PixelFormatsReachTheRendererByName)
{
    // The API keeps the older numbering: a raw cast would turn GPF_A8R8G8B8
    // into Ogre's A8B8G8R8 and GPF_R8G8B8A8 into a depth format.
    for (int api = 1; api <= 37; ++api)
    {
        const std::string name = GetStringFromPixelFormat(api);
        const auto ogre = static_cast<Ogre::PixelFormat>(OgrePixelFormatOf(api));
        if (name == "GPF_A4L4")
        {
            EXPECT_EQ(Ogre::PF_UNKNOWN, ogre) << "the renderer has no such format";
            continue;
        }
        const std::string expected = name == "GPF_DEPTH" ? "PF_DEPTH16" : name.substr(1);
        EXPECT_EQ(expected, Ogre::PixelUtil::getFormatName(ogre)) << name;
        EXPECT_EQ(api, ApiPixelFormatOf(ogre)) << name;
    }
    for (int outside : { -1, 38, 1000 })
        EXPECT_EQ(Ogre::PF_UNKNOWN, OgrePixelFormatOf(outside)) << outside;
    EXPECT_EQ(0, ApiPixelFormatOf(Ogre::PF_BC7_UNORM)) << "a format the API does not name";
}
