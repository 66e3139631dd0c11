#ifndef PRISMANE_CONVERTERS_H
#define PRISMANE_CONVERTERS_H

// The texts of the renderer's enumerations, as the graphics API objects'
// properties carry them, and back. The texts are stored in scene files, so
// they never change. A text is compared exactly (case and blanks count); a
// text nobody knows gives the kind's fallback value, and a value nobody
// knows (negative ones too) the kind's fallback text.

#include <TorvaneApi/ColourValue.h>

#include <cstdint>
#include <string>

namespace TorvaneApi
{

/// The render queue group of "Render_queue_..." (50, the main queue, for others).
int GetRenderQueueGroupFromString(const std::string& text);
/// The text of a render queue group ("Render_queue_main" for others).
std::string GetStringFromRenderQueueGroup(int value);

/// The culling mode of "None", "Clockwise", "Anticlockwise" (0 for others).
int GetCullingModeFromString(const std::string& text);
/// The text of a culling mode ("None" for others).
std::string GetStringFromCullingMode(int value);

/// The shading of "Flat", "Gouraud", "Phong" (Gouraud for others).
int GetShadeOptionsFromString(const std::string& text);
/// The text of a shading ("Gouraud" for others).
std::string GetStringFromShadeOptions(int value);

/// The fog mode of "None", "Exponential", "Exponential 2", "Linear" (linear for others).
int GetFogModeFromString(const std::string& text);
/// The text of a fog mode ("Linear" for others).
std::string GetStringFromFogMode(int value);

/// The texture filtering of "None" .. "Anisotropic" (bilinear for others).
int GetTextureFilterOptionsFromString(const std::string& text);
/// The text of a texture filtering ("Bilinear" for others).
std::string GetStringFromTextureFilterOptions(int value);

/// The scene blend type of "Transparent alpha" .. "Replace" (add for others).
int GetSceneBlendTypeFromString(const std::string& text);

/// The scene blend factor of "One" .. "One minus source alpha" (one for others).
int GetSceneBlendFactorFromString(const std::string& text);
/// The text of a scene blend factor ("One" for others).
std::string GetStringFromSceneBlendFactor(int value);

/// The shadow technique of "None", "Stencil additive" .. (none for others).
int GetShadowTechniqueFromString(const std::string& text);
/// The text of a shadow technique ("None" for others).
std::string GetStringFromShadowTechnique(int value);

/// The light type of "Point", "Directional", "Spot" (point for others).
int GetLightTypeFromString(const std::string& text);
/// The text of a light type ("Point" for others).
std::string GetStringFromLightType(int value);

/// The polygon mode of "Points", "Wireframe", "Solid" (solid for others).
int GetPolygonModeFromString(const std::string& text);
/// The text of a polygon mode ("Solid" for others).
std::string GetStringFromPolygonMode(int value);

/// The billboard origin of "Top left" .. "Bottom right" (centre for others).
int GetBillboardOriginFromString(const std::string& text);
/// The text of a billboard origin ("Center" for others).
std::string GetStringFromBillboardOrigin(int value);

/// The billboard rotation of "Vertex", "Texture" (texture for others).
int GetBillboardRotationTypeFromString(const std::string& text);
/// The text of a billboard rotation ("Texture" for others).
std::string GetStringFromBillboardRotationType(int value);

/// The billboard type of "Point" .. "Perpendicular self" (oriented common for others).
int GetBillboardTypeFromString(const std::string& text);
/// The text of a billboard type ("Oriented common" for others).
std::string GetStringFromBillboardType(int value);

/// The texture coordinate direction of "U", "V" (U for others).
int GetTexCoordDirectionFromString(const std::string& text);
/// The text of a texture coordinate direction ("U" for others).
std::string GetStringFromTexCoordDirection(int value);

/// The compare function of "Always fail" .. "Greater" (less equal for others).
int GetCompareFunctionFromString(const std::string& text);
/// The text of a compare function ("Less equal" for others).
std::string GetStringFromCompareFunction(int value);

/// The manual culling mode of "None", "Back", "Front" (back for others).
int GetManualCullingModeFromString(const std::string& text);
/// The text of a manual culling mode ("Back" for others).
std::string GetStringFromManualCullingMode(int value);

/// The texture type of "1D", "2D", "3D", "Cube map" (2D for others).
int GetTextureTypeFromString(const std::string& text);
/// The text of a texture type ("2D" for others).
std::string GetStringFromTextureType(int value);

/// The texture addressing of "Wrap", "Mirror", "Clamp", "Border" (clamp for others).
int GetTextureAddressingModeFromString(const std::string& text);
/// The text of a texture addressing ("Clamp" for others).
std::string GetStringFromTextureAddressingMode(int value);

/// The layer blend operation of "Replace" .. "Alpha blend" (add for others).
int GetLayerBlendOperationFromString(const std::string& text);
/// The text of a layer blend operation ("Add" for others).
std::string GetStringFromLayerBlendOperation(int value);

/// The environment map of "Planar" .. "Normal" (normal for others).
int GetEnvMapTypeFromString(const std::string& text);
/// The text of an environment map ("Normal" for others).
std::string GetStringFromEnvMapType(int value);

/// The text of a vertex animation type ("None" for others).
std::string GetStringFromVertexAnimationType(int value);

/// The skeleton animation blend mode of "Average", "Cumulative" (average for others).
int GetSkeletonAnimationBlendModeFromString(const std::string& text);
/// The text of a skeleton animation blend mode ("Average" for others).
std::string GetStringFromSkeletonAnimationBlendMode(int value);

/// The text of a GPU constant type, "GGCT_FLOAT1" .. ("GGCT_UNKNOWN" for others).
std::string GetStringFromGpuConstantType(int value);

/// The GPU program type of "Vertex program", "Fragment program" (vertex for others).
int GetGpuProgramTypeFromString(const std::string& text);
/// The text of a GPU program type ("Vertex program" for others).
std::string GetStringFromGpuProgramType(int value);

/// The pixel format of a "GPF_..." name or alias (0, unknown, for others).
int GetPixelFormatFromString(const std::string& text);
/// The name of a pixel format ("GPF_UNKNOWN" for others); never an alias.
std::string GetStringFromPixelFormat(int value);

/// The renderer's pixel format of an API pixel format (the API keeps the
/// older numbering, in which a format Ogre dropped still counts): matched by
/// name, PF_UNKNOWN for a value without a counterpart.
int OgrePixelFormatOf(int apiFormat);
/// The API pixel format of a renderer pixel format; 0 (unknown) for a
/// format the API does not name.
int ApiPixelFormatOf(int ogreFormat);

/// Red + green * 256 + blue * 65536, each component * 255 truncated; alpha is dropped.
std::uint32_t PackColour(const CColourValue& colour);
/// The colour of the three low bytes of a packed colour, opaque.
CColourValue UnpackColour(std::uint32_t packed);
/// The colour of packed colour text as rows hold it: one whole number
/// ("16777215"; a signed 32-bit text such as "-1" too), "" being black.
/// Any other text ("abc", "12abc", "1.5") or a number beyond 32 bits is
/// refused as a Core::ValueGuard::CValueRefusal naming `function`.
CColourValue UnpackColourText(const std::string& text, const std::string& function);

/// The renderer's constant type of an API GPU constant type (1-23);
/// unknown for any other value.
int OgreGpuConstantTypeOf(int apiType);
/// The API GPU constant type of a renderer constant type; GGCT_UNKNOWN (99)
/// for the kinds the API does not name.
int ApiGpuConstantTypeOf(int ogreType);
/// Whether constants of the API type live in the float buffer: all but the
/// samplers (5-10) and the ints (20-23).
bool IsFloatGpuConstantType(int apiType);
/// Whether the API type is a sampler (5-10).
bool IsSamplerGpuConstantType(int apiType);


// ---- the material chain: render state numbers of the API to the renderer's ----
// Values outside an enumeration get the renderer's usual state, never a
// number the renderer does not know.

/// The renderer's compare function of an API one (0-7, the same numbers); equal otherwise.
int OgreCompareFunctionOf(int apiFunction);
/// The renderer's culling mode (counted from 1) of an API one (from 0); anticlockwise otherwise.
int OgreCullingModeOf(int apiMode);
/// The renderer's manual culling mode of an API one (the same numbers); back otherwise.
int OgreManualCullingModeOf(int apiMode);
/// The renderer's shading of an API one (the same numbers); Gouraud otherwise.
int OgreShadeOptionsOf(int apiOptions);
/// The renderer's fog mode of an API one (the same numbers); none otherwise.
int OgreFogModeOf(int apiMode);
/// The renderer's texture filtering of an API one (the same numbers); anisotropic otherwise.
int OgreTextureFilterOptionsOf(int apiOptions);
/// The renderer's scene blend type of an API one (the same numbers); add otherwise.
int OgreSceneBlendTypeOf(int apiType);
/// The renderer's scene blend factor of an API one (the same numbers); one otherwise.
int OgreSceneBlendFactorOf(int apiFactor);

// ---- texture units --------------------------------------------------------------
// Enumerations the API numbers as the renderer does: a value inside one is
// handed on unchanged, any other becomes the enumeration's fallback, so no
// number a script made up reaches the renderer.

/// The enumerations passed through this way.
enum class PASSED_ENUMERATION
{
    TEXTURE_TYPE,             ///< 1-4; otherwise 2D
    TEXTURE_ADDRESSING_MODE,  ///< 0-3; otherwise clamp
    LAYER_BLEND_OPERATION,    ///< 0-3; otherwise add
    LAYER_BLEND_OPERATION_EX, ///< 0-14; otherwise add (5)
    LAYER_BLEND_SOURCE,       ///< 0-4; otherwise current
    SOURCE_BLEND_FACTOR,      ///< 0-9; otherwise one
    DEST_BLEND_FACTOR,        ///< 0-9; otherwise zero
    ENV_MAP_TYPE,             ///< 0-3; otherwise curved
    TEXTURE_TRANSFORM_TYPE,   ///< 0-4; otherwise rotate
    WAVE_FORM_TYPE,           ///< 0-5; otherwise sine
    FILTER_TYPE,              ///< 0-2; otherwise minification
    FILTER_OPTIONS,           ///< 0-3; otherwise none
    TEXTURE_FILTER_OPTIONS    ///< 0-3; otherwise none
};

/// `value` when the enumeration has it, else the enumeration's fallback
/// (the same both ways: the renderer's numbers are the API's).
int PassedEnumerationValue(PASSED_ENUMERATION kind, int value);

}

#endif
