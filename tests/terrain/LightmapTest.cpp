// Light maps over a flat terrain: shading from the smoothed normals and the
// shadows the terrain casts on itself.

#include "tests/terrain/TerrainFixtures.h"

#include "graphics/terrain/Lightmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

using TerrainFixtures::LevelTerrain;

const Ogre::ColourValue kAmbient(0.4f, 0.4f, 0.4f, 1);
const Ogre::ColourValue kLight(0.5f, 0.6f, 0.2f, 0);

TEST(Lightmap, ShadingWeighsTheLightByTheNormal)
{
    // A slope rising by a along x: its normal is (-a, 1, 0) / sqrt(1 + a^2).
    const float a = 0.5f;
    ET::Array2D<float> slope(9, 9, 0.0f);
    for (unsigned int z = 0; z < 9; ++z)
        for (unsigned int x = 0; x < 9; ++x)
            slope.at(x, z) = x / 8.0f;
    const ET::FlatTerrain sloped(slope, Ogre::Vector2(1, 1), 8 * a);
    const std::unique_ptr<ET::FlatTerrain> level = LevelTerrain(9);
    struct SCase
    {
        const char* name;
        const ET::FlatTerrain& terrain;
        Ogre::Vector3 direction;
        float lit;   // the light's weight everywhere
    };
    const SCase cases[] = {
        { "level, from straight above", *level, { 0, -5, 0 }, 1 },
        { "level, from the side", *level, { 1, -1, 0 }, std::sqrt(0.5f) },
        { "level, from below", *level, { 0, 1, 0 }, 0 },
        { "slope, facing the light", sloped, { 1, -1, 0 }, (1 + a) / (std::sqrt(2.0f) * std::sqrt(1 + a * a)) },
        { "slope, lit along it", sloped, { 0, 0, 1 }, 0 },
    };
    for (const SCase& c : cases)
    {
        ET::Array2D<Ogre::ColourValue> lightmap(16, 8, Ogre::ColourValue::Black);
        ET::computeLightmapShading(lightmap, c.terrain, c.direction, kLight, kAmbient);
        const Ogre::ColourValue expected = kAmbient + kLight * c.lit;
        for (unsigned int z = 0; z < lightmap.getHeight(); ++z)
            for (unsigned int x = 0; x < lightmap.getWidth(); ++x)
            {
                const Ogre::ColourValue texel = lightmap.at(x, z);
                ASSERT_NEAR(expected.r, texel.r, 1e-5f) << c.name << " at " << x << ", " << z;
                ASSERT_NEAR(expected.g, texel.g, 1e-5f) << c.name << " at " << x << ", " << z;
                ASSERT_NEAR(expected.a, texel.a, 1e-5f) << c.name << " at " << x << ", " << z;
            }
    }
}

/// How many texels of the map have the shadow colour, and whether exactly
/// those of `inShadow` do.
int CountShadowed(const ET::Array2D<Ogre::ColourValue>& lightmap, const Ogre::ColourValue& shadow)
{
    int count = 0;
    for (unsigned int z = 0; z < lightmap.getHeight(); ++z)
        for (unsigned int x = 0; x < lightmap.getWidth(); ++x)
            count += lightmap.at(x, z) == shadow ? 1 : 0;
    return count;
}

TEST(Lightmap, ATallVertexShadesAStripBehindItUntilTheLightClearsIt)
{
    // 33 x 33 vertices one unit apart under a 32 x 32 map: texel (x, z)
    // lies over vertex (x, z). The vertex (8, 8) stands 10 units tall; the
    // light falls along (1, -1, 1), one texel along each axis per step and
    // one unit down per unit of the way, so the shadow ends where
    // k x sqrt(2) reaches 10: texels (8 + k, 8 + k) for k = 1 .. 7.
    ET::Array2D<float> heights(33, 33, 0.0f);
    heights.at(8, 8) = 1;
    ET::FlatTerrain terrain(heights, Ogre::Vector2(1, 1), 10);
    terrain.setPlacement(Ogre::Vector3(-40, 7, 300), Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE);
    ET::Array2D<Ogre::ColourValue> lightmap(32, 32, Ogre::ColourValue::White);
    ET::computeLightmapShadows(lightmap, terrain, 1, -1, 1, kAmbient);
    for (unsigned int z = 0; z < 32; ++z)
        for (unsigned int x = 0; x < 32; ++x)
        {
            const bool behind = x == z && x >= 9 && x <= 15;
            EXPECT_EQ(behind ? kAmbient : Ogre::ColourValue::White, lightmap.at(x, z)) << x << ", " << z;
        }
}

TEST(Lightmap, LevelGroundAndVerticalLightCastNoShadow)
{
    const std::unique_ptr<ET::FlatTerrain> level = LevelTerrain(17, 0.6f, 2, 30);
    ET::Array2D<float> spike(17, 17, 0.0f);
    spike.at(8, 8) = 1;
    const ET::FlatTerrain spiked(spike, Ogre::Vector2(1, 1), 10);
    struct SCase
    {
        const char* name;
        const ET::FlatTerrain& terrain;
        Ogre::Vector3 direction;
    };
    const SCase cases[] = {
        { "level ground", *level, { 1, -1, 1 } },
        { "level ground, light from the far corner", *level, { -0.5f, -2, -1 } },
        { "a spike under vertical light", spiked, { 0, -1, 0 } },
        { "a spike under light that is no number", spiked, { std::nanf(""), -1, 0 } },
    };
    for (const SCase& c : cases)
    {
        ET::Array2D<Ogre::ColourValue> lightmap(16, 16, Ogre::ColourValue::White);
        ET::computeLightmapShadows(lightmap, c.terrain, c.direction.x, c.direction.y, c.direction.z, kAmbient);
        EXPECT_EQ(0, CountShadowed(lightmap, kAmbient)) << c.name;
    }
    // The spike does cast one under slanting light.
    ET::Array2D<Ogre::ColourValue> lightmap(16, 16, Ogre::ColourValue::White);
    ET::computeLightmapShadows(lightmap, spiked, -1, -1, 0, kAmbient);
    EXPECT_LT(0, CountShadowed(lightmap, kAmbient));
}

}
