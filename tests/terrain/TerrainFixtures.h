#ifndef TESTS_TERRAIN_TERRAINFIXTURES_H
#define TESTS_TERRAIN_TERRAINFIXTURES_H

// What the terrain kit's tests share: small height fields, a listener that
// records what it hears, and the check of the kit's Ogre refusals.

#include "graphics/terrain/Array2D.h"
#include "graphics/terrain/FlatTerrain.h"
#include "graphics/terrain/TerrainListener.h"

#include <OGRE/OgreException.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TerrainFixtures
{

/// A size x size terrain of one height, vertices `spacing` apart.
inline std::unique_ptr<ET::FlatTerrain> LevelTerrain(unsigned int size, float height = 0.5f, float spacing = 1,
                                                     float heightScale = 1)
{
    return std::make_unique<ET::FlatTerrain>(ET::Array2D<float>(size, size, height), Ogre::Vector2(spacing, spacing),
                                             heightScale);
}

/// Records every change set and every end it hears; may run a callback
/// when it hears of the end.
class CRecordingListener : public ET::TerrainListener
{
public:
    void verticesChanged(const ET::IndexSet& indices) override { changes.push_back(indices); }
    void descriptionDestroyed() override
    {
        ++ends;
        if (onEnd)
            onEnd();
    }

    std::vector<ET::IndexSet> changes;
    int ends = 0;
    std::function<void()> onEnd;
};

/// Expects the call to throw Ogre's invalid-parameters exception with the
/// description and source.
inline void ExpectInvalidParameters(const std::function<void()>& call, const std::string& description,
                                    const std::string& source)
{
    try
    {
        call();
        ADD_FAILURE() << "no exception; expected \"" << description << "\"";
    }
    catch (const Ogre::InvalidParametersException& failure)
    {
        EXPECT_EQ(description, failure.getDescription());
        EXPECT_EQ(source, failure.getSource());
    }
}

}

#endif
