#ifndef TORVANEAPI_GRAPHICSTYPES_H
#define TORVANEAPI_GRAPHICSTYPES_H

// What every graphics interface header shares: the names of all graphics API
// interfaces, the window handle, the enumerations the graphics module's
// facade passes straight through to the renderer, and the exception the
// operations throw.
//
// The enumerations of the graphics interfaces are all `int`-based: scripts
// and scene files may pass numbers outside a list, which operations must be
// able to receive and refuse.
//
// Every operation is pure: a class that lacks one does not compile. An
// operation the graphics module does not carry out answers E_FEATURE_NOT_SUPPORTED
// "Not yet implemented" from its own override, thrown there like any other
// failure of the operation.

#include <Core/CoreException.h>

#include <cstdint>

namespace Ogre
{
class Root;
class SceneManager;
}

namespace TorvaneApi
{

/// Kinds of GPU program; the renderer's own numbers.
enum GPU_PROGRAM_TYPE : int
{
    GGPT_VERTEX_PROGRAM = 0,
    GGPT_FRAGMENT_PROGRAM = 1
};

/// The horizontal alignment of an overlay element or a GUI window on its parent.
enum HORIZONTAL_ALLIGNEMENT : int
{
    GGHA_LEFT = 0,
    GGHA_CENTER = 1,
    GGHA_RIGHT = 2
};

/// The vertical alignment of an overlay element or a GUI window on its parent.
enum VERTICAL_ALLIGNEMENT : int
{
    GGVA_TOP = 0,
    GGVA_CENTER = 1,
    GGVA_BOTTOM = 2
};

// The graphics API interfaces, by family.
class IGraphicsInterface;
// scene graph
class INode;
class IBone;
class ITagPoint;
// meshes, skeletons and animations
class IMeshInstance;
class ISubmeshInstance;
class IMesh;
class ISubMesh;
class ISkeleton;
class ISkeletonInstance;
class IAnimation;
class IAnimationState;
class IAnimationsCollection;
// cameras and lights
class ICamera;
class IProjector;
class ILight;
class IUniformCameraSetup;
class IUniformFocusedCameraSetup;
class IPlaneOptimalCameraSetup;
class ILISPSMCameraSetup;
class IPSSMCameraSetup;
// other scene objects
class IMovableText;
class IManualObject;
class IRenderableLine;
class IStaticGeometry;
class IInstancedGeometry;
class IPlane;
class ITriggeredArea;
class ITriggeredAreaCallback;
class IPortal;
class IAntiPortal;
class IZone;
// particles, billboards, trails, surfaces and paths
class IParticleSystem;
class IParticleSystemEx;
class IBillboardSet;
class IBillboardChain;
class IRibbonTrail;
class IFresnelSurface;
class IPath;
class IPathFlow;
// resources
class IMaterial;
class ITexture;
class IGPUProgram;
class IFont;
class ICompositor;
class IImage;
class IRenderTexture;
class IMultiRenderTarget;
// render targets and the renderer
class IRenderWindow;
class IViewport;
class IRenderSystem;
class IRenderSystemCapabilities;
class IRenderQueue;
class IRenderQueueGroup;
// overlays
class IOverlay;
class IOverlayElement;
class IOverlayContainer;
class IOverlayPanelElement;
class IOverlayBorderPanelElement;
class IOverlayTextAreaElement;
// terrain and vegetation
class ITerrain;
class ITerrainBrush;
class IPagedGeometry;
class IGrassLoader;
class ITreeLoader2D;
class ITreeLoader3D;
class IGrassLayer;
// physics, reached from scene nodes
class IDynamicShape;

/// A native window: an X window id on this platform.
typedef std::uintptr_t WindowHandle;

/// Fog of the scene; the renderer's own numbers.
enum FOG_MODE : int
{
    FOG_NONE = 0,
    FOG_EXP = 1,
    FOG_EXP2 = 2,
    FOG_LINEAR = 3
};

/// Shadow techniques; the renderer's own numbers.
enum SHADOW_TECHNIQUE : int
{
    SHADOWTYPE_NONE = 0,
    SHADOWTYPE_STENCIL_ADDITIVE = 17,
    SHADOWTYPE_STENCIL_MODULATIVE = 18,
    SHADOWTYPE_TEXTURE_ADDITIVE = 33,
    SHADOWTYPE_TEXTURE_MODULATIVE = 34,
    SHADOWTYPE_TEXTURE_ADDITIVE_INTEGRATED = 37,
    SHADOWTYPE_TEXTURE_MODULATIVE_INTEGRATED = 38
};

/// Shading of the render system; the renderer's own numbers.
enum SHADING_TYPE : int
{
    SO_FLAT = 0,
    SO_GOURAUD = 1,
    SO_PHONG = 2
};

/// Kinds of texture (defined with the graphics interface's enumerations).
enum TEXTURE_TYPE : int;

/// Filters an image is resized with; the renderer's own numbers.
enum IMAGE_FILTER : int
{
    GIF_FILTER_NEAREST = 0,
    GIF_FILTER_LINEAR = 1,
    GIF_FILTER_BILINEAR = 2,
    GIF_FILTER_BOX = 3,
    GIF_FILTER_TRIANGLE = 4,
    GIF_FILTER_BICUBIC = 5
};

/// Kinds of font.
enum FONT_TYPE : int
{
    GFT_TRUTYPE = 0,
    GFT_IMAGE = 1
};

/// Pixel formats; the renderer's own numbers (29 is its 16-bit depth).
enum PIXEL_FORMAT : int
{
    GPF_UNKNOWN = 0,
    GPF_L8 = 1,
    GPF_L16 = 2,
    GPF_A8 = 3,
    GPF_A4L4 = 4,
    GPF_BYTE_LA = 5,
    GPF_R5G6B5 = 6,
    GPF_B5G6R5 = 7,
    GPF_A4R4G4B4 = 8,
    GPF_A1R5G5B5 = 9,
    GPF_R8G8B8 = 10,
    GPF_B8G8R8 = 11,
    GPF_A8R8G8B8 = 12,
    GPF_A8B8G8R8 = 13,
    GPF_B8G8R8A8 = 14,
    GPF_A2R10G10B10 = 15,
    GPF_A2B10G10R10 = 16,
    GPF_DXT1 = 17,
    GPF_DXT2 = 18,
    GPF_DXT3 = 19,
    GPF_DXT4 = 20,
    GPF_DXT5 = 21,
    GPF_FLOAT16_RGB = 22,
    GPF_FLOAT16_RGBA = 23,
    GPF_FLOAT32_RGB = 24,
    GPF_FLOAT32_RGBA = 25,
    GPF_X8R8G8B8 = 26,
    GPF_X8B8G8R8 = 27,
    GPF_R8G8B8A8 = 28,
    GPF_DEPTH = 29,
    GPF_SHORT_RGBA = 30,
    GPF_R3G3B2 = 31,
    GPF_FLOAT16_R = 32,
    GPF_FLOAT32_R = 33,
    GPF_SHORT_GR = 34,
    GPF_FLOAT16_GR = 35,
    GPF_FLOAT32_GR = 36,
    GPF_SHORT_RGB = 37
};

// ---- the material chain: render states of materials, techniques and passes ----

/// Filtering of all texture filters at once (defined with the facade).
enum TEXTURE_FILTER_OPTIONS : int;

/// Depth and alpha comparisons; the renderer's own numbers.
enum COMPARE_FUNCTIONS : int
{
    GCMPF_ALWAYS_FAIL = 0,
    GCMPF_ALWAYS_PASS = 1,
    GCMPF_LESS = 2,
    GCMPF_LESS_EQUAL = 3,
    GCMPF_EQUAL = 4,
    GCMPF_NOT_EQUAL = 5,
    GCMPF_GREATER_EQUAL = 6,
    GCMPF_GREATER = 7
};

/// Which winding the hardware culls. The API counts from 0, the renderer from 1.
enum CULLING_MODE : int
{
    GCM_NONE = 0,
    GCM_CLOCKWISE = 1,
    GCM_ANTICLOCKWISE = 2
};

/// Which faces the engine culls before the hardware; the renderer's own numbers.
enum MANUAL_CULLING_MODE : int
{
    GMCM_NONE = 1,
    GMCM_BACK = 2,
    GMCM_FRONT = 3
};

/// How lit colours are interpolated across a face; the renderer's own numbers.
enum SHADE_OPTIONS : int
{
    GSO_FLAT = 0,
    GSO_GOURAUD = 1,
    GSO_PHONG = 2
};

/// Ready-made ways of blending a pass into the scene; the renderer's own numbers.
enum SCENE_BLEND_TYPE : int
{
    GSBT_TRANSPARENT_ALPHA = 0,
    GSBT_TRANSPARENT_COLOUR = 1,
    GSBT_ADD = 2,
    GSBT_MODULATE = 3,
    GSBT_REPLACE = 4
};

/// The factors of a scene blend; the renderer's own numbers.
enum SCENE_BLEND_FACTOR : int
{
    GSBF_ONE = 0,
    GSBF_ZERO = 1,
    GSBF_DEST_COLOUR = 2,
    GSBF_SOURCE_COLOUR = 3,
    GSBF_ONE_MINUS_DEST_COLOUR = 4,
    GSBF_ONE_MINUS_SOURCE_COLOUR = 5,
    GSBF_DEST_ALPHA = 6,
    GSBF_SOURCE_ALPHA = 7,
    GSBF_ONE_MINUS_DEST_ALPHA = 8,
    GSBF_ONE_MINUS_SOURCE_ALPHA = 9
};

}

// ---- Ribbon trails, Fresnel surfaces and paths ----

namespace TorvaneApi
{

/// The texture coordinate a ribbon trail runs from start to end along its length.
enum TEXTURE_COORD_DIRECTION : int
{
    GTCD_U = 0,
    GTCD_V = 1
};

// ---- texture units ------------------------------------------------------------
// How a texture unit samples, animates and blends its texture; the renderer's
// own numbers, so values inside a list pass unchanged.

/// The texture filter a filtering applies to (defined with the graphics interface's enumerations).
enum FILTER_TYPE : int;
/// Filtering of one texture filter (defined there too).
enum FILTER_OPTIONS : int;

/// What a texture coordinate outside 0-1 reads.
enum TEXTURE_ADDRESSING_MODE : int
{
    GTAM_WRAP = 0,
    GTAM_MIRROR = 1,
    GTAM_CLAMP = 2,
    GTAM_BORDER = 3
};

/// Simple blending of a unit with the layers before it.
enum LAYER_BLEND_OPERATION : int
{
    GLBO_REPLACE = 0,
    GLBO_ADD = 1,
    GLBO_MODULATE = 2,
    GLBO_ALPHA_BLEND = 3
};

/// Detailed blending of a unit with the layers before it.
enum LAYER_BLEND_OPERATION_EX : int
{
    GLBX_SOURCE1 = 0,
    GLBX_SOURCE2 = 1,
    GLBX_MODULATE = 2,
    GLBX_MODULATE_X2 = 3,
    GLBX_MODULATE_X4 = 4,
    GLBX_ADD = 5,
    GLBX_ADD_SIGNED = 6,
    GLBX_ADD_SMOOTH = 7,
    GLBX_SUBTRACT = 8,
    GLBX_BLEND_DIFFUSE_ALPHA = 9,
    GLBX_BLEND_TEXTURE_ALPHA = 10,
    GLBX_BLEND_CURRENT_ALPHA = 11,
    GLBX_BLEND_MANUAL = 12,
    GLBX_DOTPRODUCT = 13,
    GLBX_BLEND_DIFFUSE_COLOUR = 14
};

/// Where a blending operand comes from.
enum LAYER_BLEND_SOURCE : int
{
    GLBS_CURRENT = 0,
    GLBS_TEXTURE = 1,
    GLBS_DIFFUSE = 2,
    GLBS_SPECULAR = 3,
    GLBS_MANUAL = 4
};

/// How environment-mapped coordinates are generated.
enum ENV_MAP_TYPE : int
{
    GEMT_PLANAR = 0,
    GEMT_CURVED = 1,
    GEMT_REFLECTION = 2,
    GEMT_NORMAL = 3
};

/// What a texture transform animation drives.
enum TEXTURE_TRANSFORM_TYPE : int
{
    GTT_TRANSLATE_U = 0,
    GTT_TRANSLATE_V = 1,
    GTT_SCALE_U = 2,
    GTT_SCALE_V = 3,
    GTT_ROTATE = 4
};

/// The wave a texture transform animation follows.
enum WAVE_FORM_TYPE : int
{
    GWFT_SINE = 0,
    GWFT_TRIANGLE = 1,
    GWFT_SQUARE = 2,
    GWFT_SAWTOOTH = 3,
    GWFT_INVERSE_SAWTOOTH = 4,
    GWFT_PWM = 5
};

// ---- billboards ----------------------------------------------------------------

/// How billboards face the camera (the renderer's numbers).
enum BILLBOARD_TYPES
{
    GBT_POINT = 0,
    GBT_ORIENTED_COMMON = 1,
    GBT_ORIENTED_SELF = 2,
    GBT_PERPENDICULAR_COMMON = 3,
    GBT_PERPENDICULAR_SELF = 4
};

/// Where a billboard's position lies on its quad (the renderer's numbers).
enum BILLBOARD_ORIGIN
{
    GBO_TOP_LEFT = 0,
    GBO_TOP_CENTER = 1,
    GBO_TOP_RIGHT = 2,
    GBO_CENTER_LEFT = 3,
    GBO_CENTER = 4,
    GBO_CENTER_RIGHT = 5,
    GBO_BOTTOM_LEFT = 6,
    GBO_BOTTOM_CENTER = 7,
    GBO_BOTTOM_RIGHT = 8
};

/// How a billboard's rotation is drawn.
enum BILLBOARD_ROTATION_TYPE
{
    GBR_VERTEX = 0,
    GBR_TEXCOORD = 1
};

}

#endif
