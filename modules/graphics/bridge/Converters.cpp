/*
 * Translates between texts, API numbers and renderer numbers, and packs and unpacks colours. A
 * text becomes an API number, or the reverse, through one lookup table per enumeration, each
 * carrying its own fallback value and fallback text. A second group of functions turns API numbers
 * into the renderer's, through arrays indexed by API number where the numberings differ and
 * through range checks where they agree. The two steps fall back independently, so an unknown text
 * and an out-of-range number of the same enumeration can end in different states. The functions
 * keep no state between calls, so they can be called in any order.
 */
#include "graphics/bridge/Converters.h"

#include <Core/ValueGuard.h>
#include <Core/TextTable.h>
#include <TorvaneApi/GraphicsTypes.h>
#include <TorvaneApi/RenderQueueGroups.h>

#include <OGRE/OgreBlendMode.h>
#include <OGRE/OgreCommon.h>
#include <OGRE/OgreGpuProgramParams.h>
#include <OGRE/OgrePixelFormat.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>

namespace TorvaneApi
{

namespace
{

using Core::CTextValue;
using CConversion = Core::CTextTable;

// The text-to-value getters below all go through here, as the value-to-text ones go through
// TextOf, so a kind differs from the next only in its table.
int ValueOf(const CConversion& kind, const std::string& text) { return kind.ValueOf(text); }

std::string TextOf(const CConversion& kind, int value) { return kind.TextOf(value); }


// These are API numbers, counted from 0. The renderer counts its culling modes from 1, so a value
// read here has to pass through OgreCullingModeOf before it reaches the renderer.
constexpr CTextValue kCullingModes[] = { { "None", 0 }, { "Clockwise", 1 }, { "Anticlockwise", 2 } };
// The second argument is the value for an unknown text, the third the text for an unknown value.
// They are given separately and have to be kept in step by hand: here 0 is the value of "None".
constexpr CConversion kCullingMode = Core::TextTable(kCullingModes, 0, "None");

constexpr CTextValue kShadeOptions[] = { { "Flat", 0 }, { "Gouraud", 1 }, { "Phong", 2 } };
constexpr CConversion kShading = Core::TextTable(kShadeOptions, 1, "Gouraud");

constexpr CTextValue kFogModes[] = { { "None", 0 }, { "Exponential", 1 }, { "Exponential 2", 2 }, { "Linear", 3 } };
// An unknown text means linear fog, whereas OgreFogModeOf turns an unknown number into no fog.
constexpr CConversion kFogMode = Core::TextTable(kFogModes, 3, "Linear");

constexpr CTextValue kTextureFilterOptions[] = {
    { "None", 0 }, { "Bilinear", 1 }, { "Trilinear", 2 }, { "Anisotropic", 3 },
};
// An unknown text gives bilinear (1). The numeric paths choose otherwise:
// OgreTextureFilterOptionsOf falls back to anisotropic, PassedEnumerationValue to none.
constexpr CConversion kTextureFiltering = Core::TextTable(kTextureFilterOptions, 1, "Bilinear");

// Text to value only: no fallback text is ever asked for.
constexpr CTextValue kSceneBlendTypes[] = {
    { "Transparent alpha", 0 }, { "Transparent colour", 1 }, { "Add", 2 }, { "Modulate", 3 }, { "Replace", 4 },
};
// The fallback 2 is "Add", the same state OgreSceneBlendTypeOf chooses for a number out of range.
constexpr CConversion kSceneBlendType = Core::TextTable(kSceneBlendTypes, 2, "");

// "One" comes before "Zero", so 0 means a factor of one and 1 a factor of zero.
constexpr CTextValue kSceneBlendFactors[] = {
    { "One", 0 },
    { "Zero", 1 },
    { "Destination colour", 2 },
    { "Source colour", 3 },
    { "One minus destination colour", 4 },
    { "One minus source colour", 5 },
    { "Destination alpha", 6 },
    { "Source alpha", 7 },
    { "One minus destination alpha", 8 },
    { "One minus source alpha", 9 },
};
constexpr CConversion kSceneBlendFactor = Core::TextTable(kSceneBlendFactors, 0, "One");

// The numbers are sums, not positions: 16 for stencil or 32 for texture, 1 for additive or 2 for
// modulative, and 4 more for integrated. "Texture additive integrated" is 32 + 1 + 4 = 37. The
// gaps between them are therefore no missing rows, and 16 alone reads as "None".
constexpr CTextValue kShadowTechniques[] = {
    { "None", 0 },
    { "Stencil additive", 17 },
    { "Stencil modulative", 18 },
    { "Texture additive", 33 },
    { "Texture modulative", 34 },
    { "Texture additive integrated", 37 },
    { "Texture modulative integrated", 38 },
};
constexpr CConversion kShadowTechnique = Core::TextTable(kShadowTechniques, 0, "None");

constexpr CTextValue kLightTypes[] = { { "Point", 0 }, { "Directional", 1 }, { "Spot", 2 } };
constexpr CConversion kLightType = Core::TextTable(kLightTypes, 0, "Point");

// Counted from 1, so 0 is no polygon mode and reads as "Solid".
constexpr CTextValue kPolygonModes[] = { { "Points", 1 }, { "Wireframe", 2 }, { "Solid", 3 } };
constexpr CConversion kPolygonMode = Core::TextTable(kPolygonModes, 3, "Solid");

// Numbered row by row, three to a row: row * 3 + column, both from 0. "Center" is 1 * 3 + 1 = 4
// and "Bottom right" 2 * 3 + 2 = 8.
constexpr CTextValue kBillboardOrigins[] = {
    { "Top left", 0 },    { "Top center", 1 },    { "Top right", 2 },
    { "Center left", 3 }, { "Center", 4 },        { "Center right", 5 },
    { "Bottom left", 6 }, { "Bottom center", 7 }, { "Bottom right", 8 },
};
constexpr CConversion kBillboardOrigin = Core::TextTable(kBillboardOrigins, 4, "Center");

constexpr CTextValue kBillboardRotationTypes[] = { { "Vertex", 0 }, { "Texture", 1 } };
constexpr CConversion kBillboardRotation = Core::TextTable(kBillboardRotationTypes, 1, "Texture");

constexpr CTextValue kBillboardTypes[] = {
    { "Point", 0 },
    { "Oriented common", 1 },
    { "Oriented self", 2 },
    { "Perpendicular common", 3 },
    { "Perpendicular self", 4 },
};
constexpr CConversion kBillboardType = Core::TextTable(kBillboardTypes, 1, "Oriented common");

constexpr CTextValue kTexCoordDirections[] = { { "U", 0 }, { "V", 1 } };
constexpr CConversion kTexCoordDirection = Core::TextTable(kTexCoordDirections, 0, "U");

constexpr CTextValue kCompareFunctions[] = {
    { "Always fail", 0 }, { "Always pass", 1 },   { "Less", 2 },          { "Less equal", 3 },
    { "Equal", 4 },       { "Not equal", 5 },     { "Greater equal", 6 }, { "Greater", 7 },
};
// An unknown text gives less equal (3), while OgreCompareFunctionOf answers an unknown number with
// equal.
constexpr CConversion kCompareFunction = Core::TextTable(kCompareFunctions, 3, "Less equal");

// Unlike the plain culling modes, these count from 1: "None" is 1 here, and 0 belongs to no mode
// and reads as "Back".
constexpr CTextValue kManualCullingModes[] = { { "None", 1 }, { "Back", 2 }, { "Front", 3 } };
constexpr CConversion kManualCullingMode = Core::TextTable(kManualCullingModes, 2, "Back");

constexpr CTextValue kTextureTypes[] = { { "1D", 1 }, { "2D", 2 }, { "3D", 3 }, { "Cube map", 4 } };
constexpr CConversion kTextureType = Core::TextTable(kTextureTypes, 2, "2D");

constexpr CTextValue kTextureAddressingModes[] = { { "Wrap", 0 }, { "Mirror", 1 }, { "Clamp", 2 }, { "Border", 3 } };
constexpr CConversion kTextureAddressing = Core::TextTable(kTextureAddressingModes, 2, "Clamp");

constexpr CTextValue kLayerBlendOperations[] = {
    { "Replace", 0 }, { "Add", 1 }, { "Modulate", 2 }, { "Alpha blend", 3 },
};
constexpr CConversion kLayerBlendOperation = Core::TextTable(kLayerBlendOperations, 1, "Add");

constexpr CTextValue kEnvMapTypes[] = { { "Planar", 0 }, { "Curved", 1 }, { "Reflection", 2 }, { "Normal", 3 } };
// An unknown text gives "Normal" (3), while an unknown number passed as ENV_MAP_TYPE becomes 1,
// curved.
constexpr CConversion kEnvMapType = Core::TextTable(kEnvMapTypes, 3, "Normal");

// Value to text only: no fallback value is ever asked for.
constexpr CTextValue kVertexAnimationTypes[] = { { "Morph", 1 }, { "Pose", 2 } };
// The table has no row for 0, so 0 reads as "None" through the fallback text, just as any number
// other than 1 and 2 does.
constexpr CConversion kVertexAnimationType = Core::TextTable(kVertexAnimationTypes, 0, "None");

constexpr CTextValue kSkeletonAnimationBlendModes[] = { { "Average", 0 }, { "Cumulative", 1 } };
constexpr CConversion kSkeletonAnimationBlendMode = Core::TextTable(kSkeletonAnimationBlendModes, 0, "Average");

// Value to text only, as above.
constexpr CTextValue kGpuConstantTypes[] = {
    { "GGCT_FLOAT1", 1 },           { "GGCT_FLOAT2", 2 },           { "GGCT_FLOAT3", 3 },
    { "GGCT_FLOAT4", 4 },           { "GGCT_SAMPLER1D", 5 },        { "GGCT_SAMPLER2D", 6 },
    { "GGCT_SAMPLER3D", 7 },        { "GGCT_SAMPLERCUBE", 8 },      { "GGCT_SAMPLER1DSHADOW", 9 },
    { "GGCT_SAMPLER2DSHADOW", 10 }, { "GGCT_MATRIX_2X2", 11 },      { "GGCT_MATRIX_2X3", 12 },
    { "GGCT_MATRIX_2X4", 13 },      { "GGCT_MATRIX_3X2", 14 },      { "GGCT_MATRIX_3X3", 15 },
    { "GGCT_MATRIX_3X4", 16 },      { "GGCT_MATRIX_4X2", 17 },      { "GGCT_MATRIX_4X3", 18 },
    { "GGCT_MATRIX_4X4", 19 },      { "GGCT_INT1", 20 },            { "GGCT_INT2", 21 },
    { "GGCT_INT3", 22 },            { "GGCT_INT4", 23 },
};
// Both 0 and the API's unknown type 99 are without a row, so both read as "GGCT_UNKNOWN".
constexpr CConversion kGpuConstantType = Core::TextTable(kGpuConstantTypes, 0, "GGCT_UNKNOWN");

constexpr CTextValue kGpuProgramTypes[] = { { "Vertex program", 0 }, { "Fragment program", 1 } };
constexpr CConversion kGpuProgramType = Core::TextTable(kGpuProgramTypes, 0, "Vertex program");

// The aliases come after every name, so a value finds its name first and
// only text ever reaches an alias.
constexpr CTextValue kPixelFormats[] = {
    { "GPF_UNKNOWN", 0 },       { "GPF_L8", 1 },           { "GPF_L16", 2 },
    { "GPF_A8", 3 },            { "GPF_A4L4", 4 },         { "GPF_BYTE_LA", 5 },
    { "GPF_R5G6B5", 6 },        { "GPF_B5G6R5", 7 },       { "GPF_A4R4G4B4", 8 },
    { "GPF_A1R5G5B5", 9 },      { "GPF_R8G8B8", 10 },      { "GPF_B8G8R8", 11 },
    { "GPF_A8R8G8B8", 12 },     { "GPF_A8B8G8R8", 13 },    { "GPF_B8G8R8A8", 14 },
    { "GPF_A2R10G10B10", 15 },  { "GPF_A2B10G10R10", 16 }, { "GPF_DXT1", 17 },
    { "GPF_DXT2", 18 },         { "GPF_DXT3", 19 },        { "GPF_DXT4", 20 },
    { "GPF_DXT5", 21 },         { "GPF_FLOAT16_RGB", 22 }, { "GPF_FLOAT16_RGBA", 23 },
    { "GPF_FLOAT32_RGB", 24 },  { "GPF_FLOAT32_RGBA", 25 }, { "GPF_X8R8G8B8", 26 },
    { "GPF_X8B8G8R8", 27 },     { "GPF_R8G8B8A8", 28 },    { "GPF_DEPTH", 29 },
    { "GPF_SHORT_RGBA", 30 },   { "GPF_R3G3B2", 31 },      { "GPF_FLOAT16_R", 32 },
    { "GPF_FLOAT32_R", 33 },    { "GPF_SHORT_GR", 34 },    { "GPF_FLOAT16_GR", 35 },
    { "GPF_FLOAT32_GR", 36 },   { "GPF_SHORT_RGB", 37 },
    { "GPF_BYTE_L", 1 },        { "GPF_SHORT_L", 2 },      { "GPF_BYTE_A", 3 },
    { "GPF_BYTE_BGR", 10 },     { "GPF_BYTE_RGB", 11 },    { "GPF_BYTE_BGRA", 12 },
    { "GPF_BYTE_RGBA", 13 },
};
// Reading an alias and writing it back changes the text: "GPF_BYTE_BGR" gives 10, and 10 gives
// "GPF_R8G8B8".
constexpr CConversion kPixelFormat = Core::TextTable(kPixelFormats, 0, "GPF_UNKNOWN");

/// The renderer's format of each API format 0..37, by the names above (the
/// renderer has no A4L4, and calls DEPTH DEPTH16).
constexpr Ogre::PixelFormat kOgrePixelFormats[] = {
    Ogre::PF_UNKNOWN,       Ogre::PF_L8,            Ogre::PF_L16,          Ogre::PF_A8,
    Ogre::PF_UNKNOWN,       Ogre::PF_BYTE_LA,       Ogre::PF_R5G6B5,       Ogre::PF_B5G6R5,
    Ogre::PF_A4R4G4B4,      Ogre::PF_A1R5G5B5,      Ogre::PF_R8G8B8,       Ogre::PF_B8G8R8,
    Ogre::PF_A8R8G8B8,      Ogre::PF_A8B8G8R8,      Ogre::PF_B8G8R8A8,     Ogre::PF_A2R10G10B10,
    Ogre::PF_A2B10G10R10,   Ogre::PF_DXT1,          Ogre::PF_DXT2,         Ogre::PF_DXT3,
    Ogre::PF_DXT4,          Ogre::PF_DXT5,          Ogre::PF_FLOAT16_RGB,  Ogre::PF_FLOAT16_RGBA,
    Ogre::PF_FLOAT32_RGB,   Ogre::PF_FLOAT32_RGBA,  Ogre::PF_X8R8G8B8,     Ogre::PF_X8B8G8R8,
    Ogre::PF_R8G8B8A8,      Ogre::PF_DEPTH16,       Ogre::PF_SHORT_RGBA,   Ogre::PF_R3G3B2,
    Ogre::PF_FLOAT16_R,     Ogre::PF_FLOAT32_R,     Ogre::PF_SHORT_GR,     Ogre::PF_FLOAT16_GR,
    Ogre::PF_FLOAT32_GR,    Ogre::PF_SHORT_RGB,
};
// Taken from the array itself, so the bounds checks that use it follow the array when it grows.
constexpr int kApiPixelFormatCount = int(sizeof(kOgrePixelFormats) / sizeof(kOgrePixelFormats[0]));
// The position in the array is the API number, so a dropped or added entry would shift the formats
// after it. This stops the build on a wrong count, but two swapped entries would still pass.
static_assert(kApiPixelFormatCount == 38, "one renderer format per API format 0..37");

/// One colour component as a byte: * 255, truncated.
std::uint32_t ComponentByte(float component)
{
    // The cast cuts the fraction off instead of rounding: 0.5 gives 127.5 and so 127, and only a
    // component of 1 or more reaches 255. Components from 0 to 1 give a result that fits one byte.
    return static_cast<std::uint32_t>(component * 255.0f);
}

/// Byte `byte` (0 lowest) of a packed colour as a component: / 255.
float ByteComponent(std::uint32_t packed, int byte)
{
    // The wanted byte is shifted to the bottom and the rest masked off. For packed 0x8000 and byte
    // 1 this leaves 128, which is 128 / 255, about 0.502.
    return static_cast<float>((packed >> (8 * byte)) & 0xFFu) / 255.0f;
}

}

// This pair reads kRenderQueueGroupTable, which is not one of the private tables above, so a queue
// name or its fallback is changed there.
int GetRenderQueueGroupFromString(const std::string& text) { return ValueOf(kRenderQueueGroupTable, text); }
std::string GetStringFromRenderQueueGroup(int value) { return TextOf(kRenderQueueGroupTable, value); }

// Gives the API's number, not the renderer's: "Clockwise" is 1 here and becomes the renderer's own
// constant only in OgreCullingModeOf.
int GetCullingModeFromString(const std::string& text) { return ValueOf(kCullingMode, text); }
std::string GetStringFromCullingMode(int value) { return TextOf(kCullingMode, value); }

int GetShadeOptionsFromString(const std::string& text) { return ValueOf(kShading, text); }
std::string GetStringFromShadeOptions(int value) { return TextOf(kShading, value); }

int GetFogModeFromString(const std::string& text) { return ValueOf(kFogMode, text); }
std::string GetStringFromFogMode(int value) { return TextOf(kFogMode, value); }

int GetTextureFilterOptionsFromString(const std::string& text) { return ValueOf(kTextureFiltering, text); }
std::string GetStringFromTextureFilterOptions(int value) { return TextOf(kTextureFiltering, value); }

int GetSceneBlendTypeFromString(const std::string& text) { return ValueOf(kSceneBlendType, text); }

int GetSceneBlendFactorFromString(const std::string& text) { return ValueOf(kSceneBlendFactor, text); }
std::string GetStringFromSceneBlendFactor(int value) { return TextOf(kSceneBlendFactor, value); }

int GetShadowTechniqueFromString(const std::string& text) { return ValueOf(kShadowTechnique, text); }
std::string GetStringFromShadowTechnique(int value) { return TextOf(kShadowTechnique, value); }

int GetLightTypeFromString(const std::string& text) { return ValueOf(kLightType, text); }
std::string GetStringFromLightType(int value) { return TextOf(kLightType, value); }

int GetPolygonModeFromString(const std::string& text) { return ValueOf(kPolygonMode, text); }
std::string GetStringFromPolygonMode(int value) { return TextOf(kPolygonMode, value); }

int GetBillboardOriginFromString(const std::string& text) { return ValueOf(kBillboardOrigin, text); }
std::string GetStringFromBillboardOrigin(int value) { return TextOf(kBillboardOrigin, value); }

int GetBillboardRotationTypeFromString(const std::string& text) { return ValueOf(kBillboardRotation, text); }
std::string GetStringFromBillboardRotationType(int value) { return TextOf(kBillboardRotation, value); }

int GetBillboardTypeFromString(const std::string& text) { return ValueOf(kBillboardType, text); }
std::string GetStringFromBillboardType(int value) { return TextOf(kBillboardType, value); }

int GetTexCoordDirectionFromString(const std::string& text) { return ValueOf(kTexCoordDirection, text); }
std::string GetStringFromTexCoordDirection(int value) { return TextOf(kTexCoordDirection, value); }

int GetCompareFunctionFromString(const std::string& text) { return ValueOf(kCompareFunction, text); }
std::string GetStringFromCompareFunction(int value) { return TextOf(kCompareFunction, value); }

// Not interchangeable with the culling mode getters, although both know "None": that text is 1
// here and 0 there.
int GetManualCullingModeFromString(const std::string& text) { return ValueOf(kManualCullingMode, text); }
std::string GetStringFromManualCullingMode(int value) { return TextOf(kManualCullingMode, value); }

int GetTextureTypeFromString(const std::string& text) { return ValueOf(kTextureType, text); }
std::string GetStringFromTextureType(int value) { return TextOf(kTextureType, value); }

int GetTextureAddressingModeFromString(const std::string& text) { return ValueOf(kTextureAddressing, text); }
std::string GetStringFromTextureAddressingMode(int value) { return TextOf(kTextureAddressing, value); }

int GetLayerBlendOperationFromString(const std::string& text) { return ValueOf(kLayerBlendOperation, text); }
std::string GetStringFromLayerBlendOperation(int value) { return TextOf(kLayerBlendOperation, value); }

int GetEnvMapTypeFromString(const std::string& text) { return ValueOf(kEnvMapType, text); }
std::string GetStringFromEnvMapType(int value) { return TextOf(kEnvMapType, value); }

std::string GetStringFromVertexAnimationType(int value) { return TextOf(kVertexAnimationType, value); }

int GetSkeletonAnimationBlendModeFromString(const std::string& text)
{
    return ValueOf(kSkeletonAnimationBlendMode, text);
}
std::string GetStringFromSkeletonAnimationBlendMode(int value) { return TextOf(kSkeletonAnimationBlendMode, value); }

std::string GetStringFromGpuConstantType(int value) { return TextOf(kGpuConstantType, value); }

int GetGpuProgramTypeFromString(const std::string& text) { return ValueOf(kGpuProgramType, text); }
std::string GetStringFromGpuProgramType(int value) { return TextOf(kGpuProgramType, value); }

// Accepts names and aliases alike. The number is the API's and needs OgrePixelFormatOf before the
// renderer can use it.
int GetPixelFormatFromString(const std::string& text) { return ValueOf(kPixelFormat, text); }
std::string GetStringFromPixelFormat(int value) { return TextOf(kPixelFormat, value); }

int OgrePixelFormatOf(int apiFormat)
{
    // Both bounds are tested before the array is read, so a negative number or 38 gives
    // PF_UNKNOWN. API format 4 lies inside the bounds and gives PF_UNKNOWN too, from its own
    // entry.
    return apiFormat >= 0 && apiFormat < kApiPixelFormatCount ? kOgrePixelFormats[apiFormat] : Ogre::PF_UNKNOWN;
}

int ApiPixelFormatOf(int ogreFormat)
{
    // Unknown stays unknown: it is the first entry.
    for (int api = 1; api < kApiPixelFormatCount; ++api)
        if (kOgrePixelFormats[api] == ogreFormat)
            return api;
    return 0;
}

std::uint32_t PackColour(const CColourValue& colour)
{
    // Red lands in the lowest byte, green in the second, blue in the third. The colour (1, 0.5, 0)
    // packs to 255 + 127 * 256 + 0 = 32767.
    return ComponentByte(colour.r) + ComponentByte(colour.g) * 256u + ComponentByte(colour.b) * 65536u;
}

CColourValue UnpackColour(std::uint32_t packed)
{
    // Reads the bytes in the order PackColour writes them and ignores the top one. 32767 gives red
    // 1, green 127 / 255 and blue 0, so a green of 0.5 comes back as about 0.498: truncation makes
    // the round trip inexact.
    return CColourValue(ByteComponent(packed, 0), ByteComponent(packed, 1), ByteComponent(packed, 2), 1.0f);
}

CColourValue UnpackColourText(const std::string& text, const std::string& function)
{
    // Settled before the number is parsed, so that an empty text means opaque black and is not
    // judged as a number.
    if (text.empty())
        return UnpackColour(0);
    // Rows were written both as signed and as unsigned 32-bit numbers: either
    // reads as its bits.
    const long long packed = Core::ValueGuard::CountText<long long>(
        text, std::numeric_limits<std::uint32_t>::max(), function, std::numeric_limits<std::int32_t>::min());
    // The cast wraps modulo 2^32, which keeps the bits of a negative number: "-1" becomes
    // 0xFFFFFFFF and so white, the same colour as "16777215", since the top byte is dropped.
    return UnpackColour(static_cast<std::uint32_t>(packed));
}

namespace
{

/// The renderer's constant types in API order (API 1 first): the renderer
/// numbers them by base kind, so the two numberings differ.
constexpr Ogre::GpuConstantType kOgreGpuConstantTypes[] = {
    Ogre::GCT_FLOAT1,          Ogre::GCT_FLOAT2,          Ogre::GCT_FLOAT3,          Ogre::GCT_FLOAT4,
    Ogre::GCT_SAMPLER1D,       Ogre::GCT_SAMPLER2D,       Ogre::GCT_SAMPLER3D,       Ogre::GCT_SAMPLERCUBE,
    Ogre::GCT_SAMPLER1DSHADOW, Ogre::GCT_SAMPLER2DSHADOW, Ogre::GCT_MATRIX_2X2,      Ogre::GCT_MATRIX_2X3,
    Ogre::GCT_MATRIX_2X4,      Ogre::GCT_MATRIX_3X2,      Ogre::GCT_MATRIX_3X3,      Ogre::GCT_MATRIX_3X4,
    Ogre::GCT_MATRIX_4X2,      Ogre::GCT_MATRIX_4X3,      Ogre::GCT_MATRIX_4X4,      Ogre::GCT_INT1,
    Ogre::GCT_INT2,            Ogre::GCT_INT3,            Ogre::GCT_INT4,
};
// Also the highest API type, 23, because the types count from 1 without gaps. A new type needs its
// entry here and its text in kGpuConstantTypes at the same position.
constexpr int kApiGpuConstantTypeCount = static_cast<int>(std::size(kOgreGpuConstantTypes));
// Lies outside 1 to 23, so it can't be mistaken for a type, and OgreGpuConstantTypeOf turns it
// into the renderer's unknown type.
constexpr int kApiGpuConstantUnknown = 99;

}

int OgreGpuConstantTypeOf(int apiType)
{
    // API types start at 1 and the array at 0, hence the - 1: type 20 reads entry 19, GCT_INT1.
    // The test keeps 0 from reading before the array.
    return apiType >= 1 && apiType <= kApiGpuConstantTypeCount ? kOgreGpuConstantTypes[apiType - 1]
                                                                : Ogre::GCT_UNKNOWN;
}

int ApiGpuConstantTypeOf(int ogreType)
{
    // Searches the array that OgreGpuConstantTypeOf indexes, so the two stay inverse for types 1
    // to 23: GCT_INT1 is found at entry 19 and returned as 20.
    for (int api = 1; api <= kApiGpuConstantTypeCount; ++api)
        if (kOgreGpuConstantTypes[api - 1] == ogreType)
            return api;
    return kApiGpuConstantUnknown;
}

bool IsFloatGpuConstantType(int apiType)
{
    // Decided by exclusion, so a number that names no type, such as 0 or 99, also counts as float.
    // A new type that is not a float has to be excluded here.
    return !IsSamplerGpuConstantType(apiType) && !(apiType >= 20 && apiType <= 23);
}

// The bounds follow the API order, in which the six sampler types stand together from
// GGCT_SAMPLER1D (5) to GGCT_SAMPLER2DSHADOW (10). IsFloatGpuConstantType relies on this range as
// well.
bool IsSamplerGpuConstantType(int apiType) { return apiType >= 5 && apiType <= 10; }

// ---- the material chain ----

namespace
{

/// The value when it lies in [low, high], the fallback otherwise.
int RenderStateOr(int value, int low, int high, int fallback)
{
    // Both bounds belong to the range and the value passes unchanged, so this suits only
    // enumerations that have no gaps and the same numbers on both sides.
    return value >= low && value <= high ? value : fallback;
}

}

int OgreCompareFunctionOf(int apiFunction)
{
    // 7 passes as greater, while 8 or -1 becomes equal.
    return RenderStateOr(apiFunction, Ogre::CMPF_ALWAYS_FAIL, Ogre::CMPF_GREATER, Ogre::CMPF_EQUAL);
}

int OgreCullingModeOf(int apiMode)
{
    // Each mode is named because the numbers differ by one: handing the API's number on unchanged
    // would select the neighbouring mode.
    if (apiMode == GCM_NONE)
        return Ogre::CULL_NONE;
    return apiMode == GCM_CLOCKWISE ? Ogre::CULL_CLOCKWISE : Ogre::CULL_ANTICLOCKWISE;
}

int OgreManualCullingModeOf(int apiMode)
{
    // Only none and front are tested, as back and any unknown number end in the same result.
    return apiMode == GMCM_NONE || apiMode == GMCM_FRONT ? apiMode : Ogre::MANUAL_CULL_BACK;
}

int OgreShadeOptionsOf(int apiOptions)
{
    // Gouraud needs no test of its own, being what every number other than flat and Phong becomes.
    return apiOptions == GSO_FLAT || apiOptions == GSO_PHONG ? apiOptions : Ogre::SO_GOURAUD;
}

// The lower bound is also the fallback, so a negative number and one past linear both switch fog
// off.
int OgreFogModeOf(int apiMode) { return RenderStateOr(apiMode, Ogre::FOG_NONE, Ogre::FOG_LINEAR, Ogre::FOG_NONE); }

int OgreTextureFilterOptionsOf(int apiOptions)
{
    // A number past the end, such as 4, gives the highest filtering and not the lowest, and so
    // does a negative one.
    return RenderStateOr(apiOptions, Ogre::TFO_NONE, Ogre::TFO_ANISOTROPIC, Ogre::TFO_ANISOTROPIC);
}

int OgreSceneBlendTypeOf(int apiType)
{
    return RenderStateOr(apiType, Ogre::SBT_TRANSPARENT_ALPHA, Ogre::SBT_REPLACE, Ogre::SBT_ADD);
}

int OgreSceneBlendFactorOf(int apiFactor)
{
    // The fallback is one whichever side of the blend the factor is for. PassedEnumerationValue
    // does tell them apart, falling back to one for the source and zero for the destination.
    return RenderStateOr(apiFactor, Ogre::SBF_ONE, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA, Ogre::SBF_ONE);
}

// ---- texture units --------------------------------------------------------------

namespace
{

/// One passed-through enumeration: its first and last values and its fallback.
struct SPassedRange
{
    // The first value still accepted. It is 1 for the texture types and 0 for the other ranges, so
    // a texture type of 0 is replaced.
    int first;
    // The last value still accepted, not one past it.
    int last;
    // Lies within first to last in each row, so the result is a value of the enumeration whatever
    // number came in.
    int fallback;
};

// In the order of PASSED_ENUMERATION.
constexpr SPassedRange kPassedRanges[] = {
    { 1, 4, 2 }, { 0, 3, 2 }, { 0, 3, 1 }, { 0, 14, 5 }, { 0, 4, 0 }, { 0, 9, 0 }, { 0, 9, 1 },
    { 0, 3, 1 }, { 0, 4, 4 }, { 0, 5, 0 }, { 0, 2, 0 }, { 0, 3, 0 }, { 0, 3, 0 },
};
// Counts on TEXTURE_FILTER_OPTIONS being the last enumerator, 12, which asks for 13 rows. An
// enumerator added after it has to be named here instead. Only the number of rows is checked, not
// their order.
static_assert(std::size(kPassedRanges) == static_cast<std::size_t>(PASSED_ENUMERATION::TEXTURE_FILTER_OPTIONS) + 1,
              "one range per passed enumeration");

}

int PassedEnumerationValue(PASSED_ENUMERATION kind, int value)
{
    // The enumerator itself is the index and is not range-checked, so `kind` must be one of the
    // named enumerators.
    const SPassedRange& range = kPassedRanges[static_cast<std::size_t>(kind)];
    // For TEXTURE_TYPE with the range 1 to 4, a value of 4 is returned as it is and 0 becomes 2.
    // For LAYER_BLEND_OPERATION_EX, 14 passes and 15 becomes 5.
    return value >= range.first && value <= range.last ? value : range.fallback;
}

}
