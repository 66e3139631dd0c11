// Terrain descriptions: the triangle list every description shares, the
// window a sub-description shows of its parent, and who hears of changes
// and of the end, in which order and how often.

#include "tests/terrain/TerrainFixtures.h"

#include "graphics/terrain/SubDescription.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using TerrainFixtures::CRecordingListener;
using TerrainFixtures::LevelTerrain;

// With corners a, b in one row and c, d in the next, the triangles are a c b and c d b, which
// share the edge from b to c.
TEST(TerrainDescription, TriangleListSplitsEveryQuadFromItsSecondToItsThirdCorner)
{
    struct SCase
    {
        unsigned int size;
        unsigned int count;
        std::vector<unsigned int> first;
    };
    // The count is 6 * (size - 1) * (size - 1), so 33 gives 6 * 32 * 32 = 6144. Nine indices are
    // listed there to reach into the second quad, which starts at vertex 1.
    const SCase cases[] = {
        { 2, 6, { 0, 2, 1, 2, 3, 1 } },
        { 33, 6144, { 0, 33, 1, 33, 34, 1, 1, 34, 2 } },
    };
    for (const SCase& c : cases)
    {
        const std::unique_ptr<ET::FlatTerrain> terrain = LevelTerrain(c.size);
        EXPECT_EQ(c.count, terrain->getNumIndices()) << c.size;
        for (unsigned int i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(c.first[i], terrain->getIndex(i)) << c.size << " index " << i;
    }
    // The last quad of the second row of a 3 x 3 grid: quad 3 = (1, 1).
    const std::unique_ptr<ET::FlatTerrain> small = LevelTerrain(3);
    // Quad 3 starts at index 3 * 6 = 18, and its first corner is vertex 1 * 3 + 1 = 4. This
    // catches a mix-up of the 2 quads per row with the 3 vertices per row.
    const unsigned int lastQuad[6] = { 4, 7, 5, 7, 8, 5 };
    for (unsigned int k = 0; k < 6; ++k)
        EXPECT_EQ(lastQuad[k], small->getIndex(18 + k)) << k;
}

TEST(TerrainDescription, VertexCoordsAndIndicesAreInverse)
{
    const std::unique_ptr<ET::FlatTerrain> terrain = LevelTerrain(5);
    for (unsigned int index = 0; index < terrain->getNumVertices(); ++index)
    {
        // The pair is (x, z). The position is compared as well, so the overload by index must use
        // the same numbering as the one by coordinates.
        const std::pair<unsigned int, unsigned int> at = terrain->getVertexCoords(index);
        EXPECT_EQ(index, terrain->getVertexIndex(at.first, at.second));
        EXPECT_EQ(terrain->getVertexPosition(at.first, at.second), terrain->getVertexPosition(index));
    }
}

TEST(SubDescription, ShowsItsWindowOfTheParent)
{
    ET::Array2D<float> heights(9, 9, 0.0f);
    // Every vertex gets its own height, (6, 3) for instance 0.36, so a wrong offset or swapped
    // axes can't go unnoticed.
    for (unsigned int z = 0; z < 9; ++z)
        for (unsigned int x = 0; x < 9; ++x)
            heights.at(x, z) = (x + 10.0f * z) / 100.0f;
    ET::FlatTerrain terrain(heights, Ogre::Vector2(2, 3), 5);
    ET::SubDescription window(&terrain, 4, 2, 5, 3, false);

    EXPECT_EQ(15u, window.getNumVertices());
    EXPECT_EQ(ET::TerrainDescription::numIndicesOf(5, 3), window.getNumIndices());
    // Window vertex (2, 1) plus the offset (4, 2) is parent vertex (6, 3).
    EXPECT_EQ(terrain.getVertexPosition(6, 3), window.getVertexPosition(2, 1));
    EXPECT_EQ(terrain.getVertexNormal(8, 4), window.getVertexNormal(4, 2));
    EXPECT_EQ(terrain.getVertexTexCoord(8, 4), window.getVertexTexCoord(4, 2));
    // Local texture coordinates span the window and not the parent: 2 / (5 - 1) = 0.5 and 2 / (3 -
    // 1) = 1.
    EXPECT_EQ(Ogre::Vector2(0.5f, 1), window.getVertexLocalTexCoord(2, 2));
    EXPECT_EQ(5u, window.getIndex(1));   // (0, 1) of its own width

    // A window of one column has no triangle list.
    ET::SubDescription column(&terrain, 3, 0, 1, 9, false);
    EXPECT_EQ(0u, column.getNumIndices());
    // With no quads, asking for an index still returns 0.
    EXPECT_EQ(0u, column.getIndex(4));
}

TEST(SubDescription, RefusesAWindowBeyondTheParent)
{
    const std::unique_ptr<ET::FlatTerrain> terrain = LevelTerrain(9);
    struct SCase
    {
        unsigned int offsetX, offsetZ, width, height;
    };
    // The first two rows exceed by one vertex, 5 + 5 and 1 + 9 against 9. In the last two, offset
    // plus size wraps around in 32 bits, to 1 and 7, so a plain sum would seem to fit.
    const SCase cases[] = { { 5, 0, 5, 9 }, { 0, 1, 9, 9 }, { 0xFFFFFFFFu, 0, 2, 2 }, { 0, 8, 2, 0xFFFFFFFFu } };
    for (const SCase& c : cases)
        TerrainFixtures::ExpectInvalidParameters(
            [&] { ET::SubDescription window(terrain.get(), c.offsetX, c.offsetZ, c.width, c.height, false); },
            "Subarea exceeds parent.", "Et::SubDescription::SubDescription");
    // A window ending exactly on the parent's last vertex, 4 + 5 = 9, is accepted.
    ET::SubDescription exact(terrain.get(), 4, 4, 5, 5, false);
    EXPECT_EQ(25u, exact.getNumVertices());
}

TEST(SubDescription, PassesOnOnlyTheChangesInsideItsWindow)
{
    const std::unique_ptr<ET::FlatTerrain> terrain = LevelTerrain(9);
    ET::SubDescription window(terrain.get(), 2, 3, 3, 2, false);
    CRecordingListener listener;
    window.addListener(&listener);
    struct SCase
    {
        std::vector<std::pair<unsigned int, unsigned int>> changed;   // parent vertices
        std::vector<ET::IndexSet> heard;
    };
    // Heard indices are the window's own: parent (4, 4) is (2, 1) in a window 3 wide, so 1 * 3 + 2
    // = 5. Each vertex occurs in one case only, so every setHeight is a real change from 0.5 to 1.
    const SCase cases[] = {
        { { { 2, 3 }, { 4, 4 } }, { { 0, 5 } } },
        { { { 1, 3 }, { 5, 3 }, { 3, 2 }, { 3, 5 }, { 8, 8 } }, {} },   // just outside every side
        { { { 0, 0 }, { 3, 4 } }, { { 4 } } },
    };
    for (const SCase& c : cases)
    {
        listener.changes.clear();
        for (const std::pair<unsigned int, unsigned int>& vertex : c.changed)
            terrain->setHeight(vertex.first, vertex.second, 1);
        terrain->update();
        // An empty expectation means no call at all, not a call with an empty set.
        EXPECT_EQ(c.heard, listener.changes);
    }
    // The listener is declared last and destroyed first, while the window tells its listeners when
    // it ends, so it must be taken off here.
    window.removeListener(&listener);
}

TEST(SubDescription, EndsWithItsParentWhenAutoDeleted)
{
    std::unique_ptr<ET::FlatTerrain> terrain = LevelTerrain(9);
    new ET::SubDescription(terrain.get(), 0, 0, 5, 5, true);   // goes with the terrain
    ET::SubDescription* const autoDeleted = new ET::SubDescription(terrain.get(), 0, 0, 5, 5, true);
    std::unique_ptr<ET::SubDescription> kept(new ET::SubDescription(terrain.get(), 4, 4, 5, 5, false));
    CRecordingListener ofAutoDeleted, ofKept;
    autoDeleted->addListener(&ofAutoDeleted);
    kept->addListener(&ofKept);

    // The pointer autoDeleted is dangling from here on; only its listener may still be asked.
    terrain.reset();
    EXPECT_EQ(1, ofAutoDeleted.ends);
    EXPECT_EQ(1, ofKept.ends);
    // A window that outlives its parent drops the pointer, so its own destruction doesn't reach
    // for the dead terrain, nor tell the end twice.
    EXPECT_EQ(nullptr, kept->getParent());
    kept.reset();
    EXPECT_EQ(1, ofKept.ends);
}

TEST(SubDescription, DestroyedBeforeItsParentLeavesItAndTellsItsListeners)
{
    const std::unique_ptr<ET::FlatTerrain> terrain = LevelTerrain(9);
    CRecordingListener ofTerrain, ofWindow;
    std::unique_ptr<ET::SubDescription> window(new ET::SubDescription(terrain.get(), 0, 0, 5, 5, false));
    terrain->addListener(&ofTerrain);
    window->addListener(&ofWindow);
    window.reset();
    EXPECT_EQ(1, ofWindow.ends);
    terrain->setHeight(1, 1, 1);
    // Had the window stayed registered, this would call into a destroyed object.
    terrain->update();   // reaches only the terrain's own listener
    EXPECT_EQ(1u, ofTerrain.changes.size());
    terrain->removeListener(&ofTerrain);
}

TEST(TerrainDescription, AListenerMayDestroyAnotherWhileTheEndIsTold)
{
    std::unique_ptr<ET::FlatTerrain> terrain = LevelTerrain(5);
    CRecordingListener first;
    std::unique_ptr<CRecordingListener> second(new CRecordingListener);
    CRecordingListener third;
    for (ET::TerrainListener* listener : std::vector<ET::TerrainListener*>{ &first, second.get(), &third })
        terrain->addListener(listener);
    // unique_ptr::reset clears the pointer before it deletes the terrain, so terrain.get() would
    // be null inside the callback.
    ET::FlatTerrain* const told = terrain.get();
    first.onEnd = [&] {
        // Taken off before it is destroyed: the terrain is still going through its listeners and
        // must skip this one yet reach the third.
        told->removeListener(second.get());
        second.reset();
    };
    terrain.reset();
    EXPECT_EQ(1, first.ends);
    EXPECT_EQ(1, third.ends);
}

}
