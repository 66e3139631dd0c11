// The terrain kit's height query beside a plain bilinear sample: the flat
// terrain's getHeightAt at 100,000 local points of a 257 x 257 heightmap
// against the bilinear sample of a std::vector<float> of the same heights
// at the same points. The kit finds the point's triangle and reads the
// edge beyond the terrain; the plain side only blends four heights.

#include "BenchmarkPairs.h"

#include "terrain/FlatTerrain.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

namespace
{

const unsigned int kSize = 257;
const float kSpacing = 2;
const float kHeightScale = 40;
const std::size_t kPoints = 100000;

float HeightOf(unsigned int x, unsigned int z) { return 0.5f + 0.25f * std::sin(x * 0.1f) * std::cos(z * 0.07f); }

struct SScene
{
    std::vector<float> heights;                // row after row
    std::unique_ptr<ET::FlatTerrain> terrain;  // the same heights
    std::vector<Ogre::Vector2> points;         // local, inside the terrain
};

const SScene& Scene()
{
    static SScene scene;
    if (!scene.terrain)
    {
        ET::Array2D<float> heights(kSize, kSize, 0.0f);
        for (unsigned int z = 0; z < kSize; ++z)
            for (unsigned int x = 0; x < kSize; ++x)
            {
                heights.at(x, z) = HeightOf(x, z);
                scene.heights.push_back(HeightOf(x, z));
            }
        scene.terrain = std::make_unique<ET::FlatTerrain>(heights, Ogre::Vector2(kSpacing, kSpacing), kHeightScale);
        // A fixed walk over the whole terrain (a linear congruential
        // sequence), the same for both sides.
        unsigned int state = 12345;
        const float extent = (kSize - 1) * kSpacing;
        for (std::size_t i = 0; i < kPoints; ++i)
        {
            state = state * 1664525u + 1013904223u;
            const float x = (state >> 8) / 16777216.0f * extent;
            state = state * 1664525u + 1013904223u;
            const float z = (state >> 8) / 16777216.0f * extent;
            scene.points.emplace_back(x, z);
        }
    }
    return scene;
}

void KitGetHeightAt(benchmark::State& state)
{
    const SScene& scene = Scene();
    const ET::FlatTerrain& terrain = *scene.terrain;
    for (auto _ : state)
    {
        float sum = 0;
        for (const Ogre::Vector2& point : scene.points)
            sum += terrain.getHeightAt(point.x, point.y);
        benchmark::DoNotOptimize(sum);
    }
}

void PlainBilinearSample(benchmark::State& state)
{
    const SScene& scene = Scene();
    const std::vector<float>& heights = scene.heights;
    for (auto _ : state)
    {
        float sum = 0;
        for (const Ogre::Vector2& point : scene.points)
        {
            const float u = point.x / kSpacing, v = point.y / kSpacing;
            const unsigned int i = std::min(static_cast<unsigned int>(u), kSize - 2);
            const unsigned int j = std::min(static_cast<unsigned int>(v), kSize - 2);
            const float fx = u - i, fz = v - j;
            const float* row = &heights[j * kSize + i];
            const float low = row[0] + (row[1] - row[0]) * fx;
            const float high = row[kSize] + (row[kSize + 1] - row[kSize]) * fx;
            sum += (low + (high - low) * fz) * kHeightScale;
        }
        benchmark::DoNotOptimize(sum);
    }
}

}

int main(int argc, char** argv)
{
    return BenchSupport::RunPairs(
        argc, argv,
        { { "getHeightAt at 100,000 points", "KitGetHeightAt", KitGetHeightAt, "PlainBilinearSample",
            PlainBilinearSample } },
        "kit/plain", 1.5);
}
