#ifndef PRISMANE_TERRAINKIT_H
#define PRISMANE_TERRAINKIT_H

// The seam between the module's vegetation registry and the kit that builds
// the vegetation pages (terrains use the terrain kit directly). The
// application manager holds one kit; until the vegetation kit is wired in,
// the default one refuses with E_FEATURE_NOT_SUPPORTED, and tests install a
// recording kit of their own.

#include <memory>

namespace Prismane
{

class CPageLoader;

/// What a kit built for one page loader; goes with its owner.
class ITerrainKitParts
{
public:
    virtual ~ITerrainKitParts() = default;
};

/// The steps only a vegetation kit can do.
class ITerrainKit
{
public:
    virtual ~ITerrainKit() = default;

    /// Builds the placing machinery of the loader over its paged geometry.
    virtual std::unique_ptr<ITerrainKitParts> CreatePageLoader(const CPageLoader& loader) = 0;
};

/// The kit until the vegetation kit is wired in: every step throws E_FEATURE_NOT_SUPPORTED.
class CUnbuiltTerrainKit : public ITerrainKit
{
public:
    /// Throws E_FEATURE_NOT_SUPPORTED.
    std::unique_ptr<ITerrainKitParts> CreatePageLoader(const CPageLoader& loader) override;
};

}

#endif
