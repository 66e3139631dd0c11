#include "graphics/terrain/Lightmap.h"

#include "graphics/terrain/ArraySampling.h"
#include "graphics/terrain/FlatTerrain.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ET
{

namespace
{

/// Shadow height of a texel from which nothing further towards the light
/// casts a shadow.
const float kLitThrough = -1.0f;

/// The texel walk of one shadow pass: the map's size, the light's step per
/// texel and the terrain's placement.
struct SShadowWalk
{
    const FlatTerrain& terrain;
    Array2D<float>& shadowHeights;
    Array2D<Ogre::ColourValue>& lightmap;
    Ogre::Vector3 direction;
    Ogre::ColourValue shadowColour;
    Ogre::Real texelX;
    Ogre::Real texelZ;
    Ogre::Vector3 origin;

    /// The terrain's height at a texel position of the map, above its origin:
    /// the ray, the terrain and the shadow heights all count from there.
    Ogre::Real heightAt(Ogre::Real x, Ogre::Real z) const
    {
        return terrain.getHeightAt(origin + Ogre::Vector3(x * texelX, 0, z * texelZ)).y - origin.y;
    }

    /// Walks from texel (x, z) towards the light until it leaves the map,
    /// meets terrain (or a shadow) above the ray, or meets a texel the light
    /// reaches unhindered.
    void shade(unsigned int x, unsigned int z)
    {
        const Ogre::Real width = static_cast<Ogre::Real>(lightmap.getWidth());
        const Ogre::Real height = static_cast<Ogre::Real>(lightmap.getHeight());
        const Ogre::Real start = heightAt(static_cast<Ogre::Real>(x), static_cast<Ogre::Real>(z));
        Ogre::Vector2 p(static_cast<Ogre::Real>(x), static_cast<Ogre::Real>(z));
        for (;;)
        {
            p.x -= direction.x;
            p.y -= direction.z;
            if (p.x < 0 || p.x >= width || p.y < 0 || p.y >= height)
            {
                shadowHeights.at(x, z) = kLitThrough;
                return;
            }
            const Ogre::Real t = heightAt(p.x, p.y);
            const Ogre::Real s = getInterpolatedValue(shadowHeights, p.x, p.y);
            const Ogre::Real dx = (p.x - x) * texelX;
            const Ogre::Real dz = (p.y - z) * texelZ;
            const Ogre::Real q = start - direction.y * std::sqrt(dx * dx + dz * dz);
            const Ogre::Real blocker = std::max(s, t);
            if (blocker > q)
            {
                shadowHeights.at(x, z) = blocker - q;
                lightmap.at(x, z) = shadowColour;
                return;
            }
            if (s > -1.5f && s < -0.5f)
            {
                shadowHeights.at(x, z) = kLitThrough;
                return;
            }
        }
    }
};

/// The texel coordinates 0 .. count - 1, upwards or (light pointing
/// backwards) downwards, so that texels nearer the light come first.
std::vector<unsigned int> walkOrder(unsigned int count, bool upwards)
{
    std::vector<unsigned int> order(count);
    for (unsigned int i = 0; i < count; ++i)
        order[i] = upwards ? i : count - 1 - i;
    return order;
}

}

void computeLightmapShading(Array2D<Ogre::ColourValue>& lightmap, const FlatTerrain& terrain,
                            Ogre::Vector3 direction, const Ogre::ColourValue& lightColour,
                            const Ogre::ColourValue& ambient)
{
    direction.normalise();
    direction = -direction;
    const unsigned int width = lightmap.getWidth();
    const unsigned int height = lightmap.getHeight();
    // The 0.01 keeps the last sample inside the terrain; a map of one texel
    // a side samples the first vertex.
    const Ogre::Real stepX = width > 1 ? (terrain.getExtents().x - 0.01f) / (width - 1) : 0;
    const Ogre::Real stepZ = height > 1 ? (terrain.getExtents().z - 0.01f) / (height - 1) : 0;
    Ogre::Real pz = 0;
    for (unsigned int z = 0; z < height; ++z, pz += stepZ)
        for (unsigned int x = 0; x < width; ++x)
        {
            const Ogre::Vector3 normal = terrain.getSmoothNormalAt(x * stepX, pz);
            const Ogre::Real lit = std::max(normal.dotProduct(direction), Ogre::Real(0));
            lightmap.at(x, z) = ambient + lightColour * lit;
        }
}

void computeLightmapShadows(Array2D<Ogre::ColourValue>& lightmap, const FlatTerrain& terrain, Ogre::Real directionX,
                            Ogre::Real directionY, Ogre::Real directionZ, const Ogre::ColourValue& shadowColour)
{
    // Without a horizontal step the walk would never leave its texel.
    if (!std::isfinite(directionX) || !std::isfinite(directionZ) || (directionX == 0 && directionZ == 0))
        return;
    const unsigned int width = lightmap.getWidth();
    const unsigned int height = lightmap.getHeight();
    Array2D<float> shadowHeights(width, height, 0.0f);
    SShadowWalk walk{ terrain,
                      shadowHeights,
                      lightmap,
                      Ogre::Vector3(directionX, directionY, directionZ),
                      shadowColour,
                      terrain.getExtents().x / width,
                      terrain.getExtents().z / height,
                      terrain.getPosition() };
    const std::vector<unsigned int> columns = walkOrder(width, directionX >= 0);
    const std::vector<unsigned int> rows = walkOrder(height, directionZ >= 0);
    if (std::abs(directionX) <= std::abs(directionZ))
    {
        for (const unsigned int x : columns)
            for (const unsigned int z : rows)
                walk.shade(x, z);
    }
    else
    {
        for (const unsigned int z : rows)
            for (const unsigned int x : columns)
                walk.shade(x, z);
    }
}

}
