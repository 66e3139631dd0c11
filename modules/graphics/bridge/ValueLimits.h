#ifndef PRISMANE_VALUELIMITS_H
#define PRISMANE_VALUELIMITS_H

// The bounds of the counts and sizes a project, a scene or a script may set
// that make the renderer allocate. Each is far above what a real scene
// uses and far below what exhausts the machine: a value above its bound is
// refused through Core::ValueGuard, with the row's or operation's failure
// line. Kept together so that the README's list and the code agree.

namespace Prismane
{
namespace Limits
{

// ---- textures and render targets --------------------------------------------

/// The largest width or height of a texture or render target, in pixels
/// (the smallest maximum of the GL versions the renderer runs on).
constexpr long long kMaxTextureSize = 16384;

// ---- scene settings ------------------------------------------------------------

/// The most shadow textures a scene may ask for (one per shadow-casting light
/// near the camera; the renderer takes at most 8 lights per pass).
constexpr long long kMaxShadowTextureCount = 16;

// ---- scene objects ------------------------------------------------------------

/// The most vertices or indices a manual object may be asked to reserve room
/// for (EstimateVertexCount, EstimateIndexCount): ten million 32-bit indices
/// or vertices of a position, normal, colour and two coordinates stay far
/// below a gigabyte.
constexpr long long kMaxManualObjectEstimate = 10000000;

// ---- effects and resources ------------------------------------------------------

/// The most particles one particle system may hold.
constexpr long long kMaxParticleQuota = 100000;

/// The most billboards one billboard set may hold (its pool).
constexpr long long kMaxBillboardPoolSize = 100000;

}
}

#endif
