#ifndef PRISMANE_VALUELIMITS_H
#define PRISMANE_VALUELIMITS_H

// The bounds of the counts and sizes a project, a scene or a script may set
// that make the renderer allocate. Each is far above what a real scene
// uses and far below what exhausts the machine: a value above its bound is
// refused through Core::ValueGuard, with the row's or operation's failure
// line. Kept together so that the README's list and the code agree.

#include <TorvaneApi/BillboardSetLimits.h>

namespace Prismane
{
namespace Limits
{

// ---- textures and render targets --------------------------------------------

/// The largest width or height of a texture or render target, in pixels
/// (the smallest maximum of the GL versions the renderer runs on).
constexpr long long kMaxTextureSize = 16384;

/// The most texels one texture may hold, all faces and slices counted (a
/// 16384 x 16384 image: 1 GiB at four bytes a texel).
constexpr long long kMaxTexturePixels = kMaxTextureSize * kMaxTextureSize;

/// The most texels one 3-D texture may hold (512 x 512 x 256: 256 MiB at four
/// bytes); each side alone may still reach kMaxTextureSize.
constexpr long long kMaxVolumeTexturePixels = 512LL * 512LL * 256LL;

/// The most glare or star passes of the HDR effect (each makes two render
/// targets a quarter of the window's size; a handful already blurs fully).
constexpr long long kMaxHdrPasses = 16;

/// The most floats (or ints) one write of GPU program constants may fill
/// (4096 four-float vectors: more than any GL program declares); the
/// renderer grows its buffer to take them.
constexpr long long kMaxGpuConstantValues = 16384;

/// The largest TrueType size of a font, in points, and its finest resolution,
/// in dots per inch: together a glyph of at most 1024 pixels, so the glyph
/// texture of the usual code point ranges stays inside kMaxTextureSize.
constexpr long long kMaxFontSize = 256;
constexpr long long kMaxFontResolution = 288;

// ---- scene settings ------------------------------------------------------------

/// The most shadow textures a scene may ask for (one per shadow-casting light
/// near the camera; the renderer takes at most 8 lights per pass).
constexpr long long kMaxShadowTextureCount = 16;

/// The most indexes the stencil shadow index buffer may hold (32 MiB of
/// 16-bit indexes; the usual setting is about 50,000).
constexpr long long kMaxShadowIndexBufferSize = 1LL << 24;

/// The most segments a sky plane or sky dome may have along one side (the
/// renderer builds a mesh of x * y segments, per dome face).
constexpr long long kMaxSkySegments = 256;

/// The deepest octree a scene may ask for (the renderer's default is 8; a
/// point-sized object descends to the last level).
constexpr long long kMaxOctreeDepth = 16;

// ---- scene objects ------------------------------------------------------------

/// The most vertices or indices a manual object may be asked to reserve room
/// for (EstimateVertexCount, EstimateIndexCount): ten million 32-bit indices
/// or vertices of a position, normal, colour and two coordinates stay far
/// below a gigabyte.
constexpr long long kMaxManualObjectEstimate = 10000000;

// ---- effects and resources ------------------------------------------------------

/// The most particles one particle system may hold.
constexpr long long kMaxParticleQuota = 100000;

/// The most billboards one billboard set may hold (its pool): the bound a
/// scene file's sets are read to as well.
constexpr long long kMaxBillboardPoolSize = TorvaneApi::Limits::kMaxBillboardsPerSet;

/// The most entries of an animation state's blend mask: one per bone, and a
/// bone's handle is 16 bits wide.
constexpr long long kMaxBlendMaskSize = 65536;

/// The most LOD levels of one mesh, full detail included: Ogre keeps an
/// index buffer per level and submesh, and real meshes use about ten.
constexpr long long kMaxMeshLodLevels = 64;

/// The most segments a plane mesh may have along each side (a fine sky or
/// water plane has a few hundred).
constexpr long long kMaxPlaneSegments = 1024;

/// The most vertices, (x segments + 1) x (y segments + 1), of a plane mesh:
/// Ogre indexes them with 16 bits.
constexpr long long kMaxPlaneVertices = 65536;

/// The most texture coordinate sets of a plane mesh (Ogre's limit per vertex).
constexpr long long kMaxPlaneTextureCoordSets = 8;

// ---- materials ------------------------------------------------------------------

/// The most LOD values a material may be given: Ogre keeps two lists of them
/// and numbers the levels with 16 bits; real materials use a handful.
constexpr long long kMaxMaterialLodLevels = 256;

// ---- Ribbon trails, Fresnel surfaces and paths ----

/// The most marks one GenerateMarks call may add to a path.
constexpr long long kMaxGeneratedPathMarks = 100000;

/// The most chains of a ribbon trail (each a node it can follow).
constexpr long long kMaxRibbonTrailChains = 1024;

/// The most elements of each chain of a ribbon trail.
constexpr long long kMaxRibbonTrailChainElements = 100000;

// ---- texture units --------------------------------------------------------------

/// The most frames of an animated texture: Ogre keeps a name and a texture
/// per frame, and real animations have a few dozen.
constexpr long long kMaxAnimatedTextureFrames = 1024;

/// The highest texture coordinate set a unit may read: Ogre's vertices carry
/// at most eight sets, and the renderer indexes its per-set state with it.
constexpr long long kMaxTextureUnitCoordSet = 7;

// ---- billboard chains -----------------------------------------------------------

/// The most element records one billboard chain may hold, its maximum
/// elements per chain times its number of chains: Ogre keeps a record and two
/// vertices for each.
constexpr long long kMaxBillboardChainRecords = 1000000;

// ---- particle systems (ParticleFX and extended) ----

/// The most update steps of one fast-forward of a particle system (its time
/// over its interval): they all run within one frame, each updating every
/// particle of the system.
constexpr long long kMaxFastForwardSteps = 100000;

// ---- terrain ----------------------------------------------------------------------

/// The largest width or height of a terrain kit array (heights, brushes,
/// light and colour maps), in elements.
constexpr long long kMaxTerrainArraySide = 16385;

/// The most elements of one terrain kit array: an 8192 x 8192 map, 1 GiB of
/// colours at 16 bytes each; real heightmaps have a few hundred a side.
constexpr long long kMaxTerrainArrayElements = 8192LL * 8192LL;

/// The largest width or height of a terrain tile, in vertices: a tile's
/// index buffer holds 8 indices per vertex (2049 x 2049: 128 MiB of 32-bit
/// indices); pages use tiles of 33.
constexpr long long kMaxTerrainTileSide = 2049;

/// The most splatting channels (ground textures) of one terrain: 64 maps of
/// four channels; each map is a full-size colour map.
constexpr long long kMaxSplattingChannels = 256;

/// The most tiles of one terrain page, each a movable object with its own
/// vertex buffers: the largest terrain in tiles of 33 has 256 x 256.
constexpr long long kMaxTerrainPageTiles = 256LL * 256LL;

/// The largest width or height of a terrain brush, in world units: what
/// the facade's 16-bit sizes hold. A brush's edits visit every vertex and
/// texel under it.
constexpr long long kMaxTerrainBrushSize = 32767;

// ---- vegetation: paged geometry ---------------------------------------------------

/// The most pages along one side of a detail level's grid; the level makes
/// every page of the square grid up front (1024 x 1024: a million pages).
constexpr long long kMaxVegetationGridSide = 1024;

// ---- vegetation: batched geometry ---------------------------------------------

/// The most vertices one sub-batch of a batched geometry merges: every queued
/// mesh's vertices land in one static buffer set (16.7 million vertices of
/// 32 bytes: 512 MiB); a page of trees holds a few hundred thousand.
constexpr long long kMaxBatchedVertices = 1LL << 24;

/// The most indices one sub-batch merges into its index buffer: three per
/// vertex of the largest batch (192 MiB of 32-bit indices).
constexpr long long kMaxBatchedIndices = 3LL << 24;

// ---- vegetation: static billboard sets --------------------------------------------

/// The most billboards of one static billboard set: its mesh has 16-bit
/// indices, four corners a billboard.
constexpr long long kMaxStaticBillboards = 65536 / 4;

// ---- vegetation: grass -------------------------------------------------------------

/// The most candidate blades one grass layer scatters over one page (their
/// positions, 8 bytes each, are reserved up front; as crossed quads a
/// million blades make 8 million vertices, 192 MiB).
constexpr long long kMaxGrassCandidates = 1LL << 20;

// ---- vegetation: batch pages -----------------------------------------------------

/// The highest LOD level a batch page's detail level may name: the page
/// batches that manual LOD level of each entity (clamped to the entity's
/// last), so only a negative level is refused; Ogre counts LOD levels in
/// 16 bits.
constexpr long long kMaxBatchPageLodLevel = 65535;

// ---- vegetation: tree loaders -----------------------------------------------------

/// The most cells along one side of a tree loader's grid: a paged geometry's
/// largest page grid plus the column and row for trees on the far edges. Every
/// kind of tree gets the whole grid of (empty) lists up front: 25 MiB a kind.
constexpr long long kMaxTreeGridSide = 1025;

// ---- GUI files --------------------------------------------------------------------

/// The most bytes of one GUI file (scheme, image set, look, font, layout or
/// picture) read before the GUI library takes it: the largest of the
/// sample's is a 57 KB look file.
constexpr long long kMaxGuiFileBytes = 64LL << 20;

/// The deepest nesting of windows in one layout, its imports counted: the
/// GUI library lays a window's subtree out again at each window it adds, so
/// a 10,000-deep layout takes minutes to load. The sample's deepest is 3.
constexpr long long kMaxGuiLayoutDepth = 64;

/// The most windows one layout makes, its imports counted: the load grows
/// with the square of the windows on one sheet (20,000 buttons take over a
/// minute). The sample's largest has 163; 2,000 load in well under a second.
constexpr long long kMaxGuiLayoutWindows = 2000;

/// The largest native resolution an image set or an image may name, a
/// side in pixels; 0 would scale its images to infinite sizes.
constexpr long long kMaxGuiNativeResolution = kMaxTextureSize;

}
}

#endif
