// The decal manager on the graphics facade over a headless Ogre: the
// sections it makes per texture and how they are numbered, the squares and
// texture coordinates Ogre ends up holding, the limit of a section, the
// decals' render queue group and shadow setting, and what a release leaves.

#include "game/world/things/DecalManager.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/support/HeadlessFacade.h"

#include <Core/CoreException.h>

#include <OGRE/OgreHardwareBuffer.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreRenderQueue.h>
#include <OGRE/OgreRenderQueueSortingGrouping.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Ashgrave::CDecalGroup;
using Ashgrave::CDecalManager;
using TorvaneMath::CVector3;

/// One vertex as Ogre holds it.
struct SDecalVertex
{
    Ogre::Vector3 position;
    Ogre::Vector3 normal;
    Ogre::Vector2 uv;
};

/// The vertices of the manual object's only section.
std::vector<SDecalVertex> DecalVertices(Ogre::ManualObject& section)
{
    // Index 0 is read without a check, so the manual object must already hold a section when this
    // is called.
    const Ogre::VertexData& data = *section.getSections()[0]->getRenderOperation()->vertexData;
    const Ogre::VertexDeclaration& declaration = *data.vertexDeclaration;
    const Ogre::VertexElement* position = declaration.findElementBySemantic(Ogre::VES_POSITION);
    const Ogre::VertexElement* normal = declaration.findElementBySemantic(Ogre::VES_NORMAL);
    const Ogre::VertexElement* uv = declaration.findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES);
    // A fatal gtest assertion cannot be used in a function that returns a value, so a missing
    // element is reported here and the empty list returned below makes the caller's count check
    // fail instead of a null pointer being read.
    EXPECT_TRUE(position != nullptr && normal != nullptr && uv != nullptr);
    if (position == nullptr || normal == nullptr || uv == nullptr)
        return {};
    // Only the buffer bound to the position's source is locked, and the normal and texture
    // coordinates are read from it too. This holds while the three elements share one source, as
    // they do in an Ogre manual object.
    Ogre::HardwareVertexBufferSharedPtr buffer = data.vertexBufferBinding->getBuffer(position->getSource());
    auto* base = static_cast<unsigned char*>(buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
    std::vector<SDecalVertex> vertices;
    for (size_t index = 0; index < data.vertexCount; ++index)
    {
        // The stride comes from the buffer, not from SDecalVertex, whose layout need not match.
        // With three position, three normal and two texture floats packed in 32 bytes and
        // vertexStart 0, vertex 2 begins at byte 64.
        unsigned char* vertex = base + (data.vertexStart + index) * buffer->getVertexSize();
        float* at = nullptr;
        SDecalVertex read;
        // Ogre adds the element's own offset to the vertex start and leaves the result in at,
        // which is then reused for the next element.
        position->baseVertexPointerToElement(vertex, &at);
        read.position = Ogre::Vector3(at[0], at[1], at[2]);
        normal->baseVertexPointerToElement(vertex, &at);
        read.normal = Ogre::Vector3(at[0], at[1], at[2]);
        uv->baseVertexPointerToElement(vertex, &at);
        read.uv = Ogre::Vector2(at[0], at[1]);
        vertices.push_back(read);
    }
    // The values are copied by now, so nothing points into the buffer once it is unlocked. Left
    // locked, the buffer could not be locked again when the next decal is read back.
    buffer->unlock();
    return vertices;
}

// Builds the name a section is expected to carry, such as DecalSection7 for 7. The first test
// compares it with the name the group itself reports.
std::string DecalSectionName(int number) { return "DecalSection" + std::to_string(number); }

// Gives each test a manager wired to a headless Ogre and to scripted random values. Tests add
// decals through Add and read the result back from Ogre's own buffers with Drawn, so they check
// what would be rendered as well as the manager's entries.
class DecalManagerTest : public ::testing::Test
{
protected:
    DecalManagerTest()
    {
        // This body runs after the members, decals included, are built, so the manager's
        // constructor cannot count on the facade; the tests reach it from Initialize on.
        apis.graphics = &headless.facade;
        // A section's material carries the name of its texture, so both textures the tests use
        // need a material of that name.
        headless.ogre.MakeMaterial("BloodDecal1");
        headless.ogre.MakeMaterial("ExplosionDecal3");
    }

    // Runs before the members are destroyed, also when an assertion ended the test early. Tests
    // that have already released the manager rely on a further release doing nothing.
    void TearDown() override { decals.Release(); }

    Ogre::SceneManager& Scene() { return *headless.ogre.Scene(); }

    // Adds a decal with the angle in degrees and turns an exception into a test failure with its
    // full description, so the test carries on to its own checks. The default queue group 40 is
    // the one whose shadow flag QueueShadows reads.
    void Add(const std::string& texture, const CVector3& at, float width, float depth, float angle, bool tiled,
             int queueGroup = 40)
    {
        const float position[3] = {at.x, at.y, at.z};
        // The first value ends up as the entry's sizeX and the second as its sizeY.
        const float size[2] = {width, depth};
        try
        {
            decals.AddDecal(texture, position, size, &angle, tiled, queueGroup);
        }
        catch (const Core::CCoreException& failure)
        {
            ADD_FAILURE() << failure.GetFullDescription();
        }
    }

    /// The next scripted random value (0 once they run out); counts the draws.
    int Draw()
    {
        // The counter runs on past the end of the list, so a surplus draw still shows in draws.
        // With randoms {0, 13} three calls give 0, 13 and 0 and leave draws at 3. A test that sets
        // a new list must also reset draws, or the new values are skipped.
        const int value = draws < randoms.size() ? randoms[draws] : 0;
        ++draws;
        return value;
    }

    /// The vertices of the first group's section.
    std::vector<SDecalVertex> Drawn()
    {
        // Groups stand in the order their textures were first used, and index 0 is not checked, so
        // at least one decal must have been added.
        return DecalVertices(*Scene().getManualObject(decals.GetGroups()[0]->GetSectionName()));
    }

    // Ogre creates a queue group when it is first asked for, so this works before anything has
    // been queued in group 40.
    bool QueueShadows() { return Scene().getRenderQueue()->getQueueGroup(40)->getShadowsEnabled(); }

    TestSupport::CHeadlessFacade headless;
    GameFaceFakes::CHandedApis apis;
    GameFaceFakes::CHandedSettings settings;
    std::vector<int> randoms;
    size_t draws = 0;
    // Declared last so that it is destroyed first, while the facade, the settings and the random
    // script it uses through the captured this still exist.
    CDecalManager decals{[this] { return Draw(); }};
};

// Two decals of one texture and one of another must give two sections, and the numbering must go
// on after a release instead of starting again.
TEST_F(DecalManagerTest, EachTextureHasOneSectionUnderTheManagersNodeNumberedOnAcrossScenes)
{
    decals.Initialize();
    ASSERT_TRUE(Scene().hasSceneNode("DecalManagerNode"));
    Ogre::SceneNode* node = Scene().getSceneNode("DecalManagerNode");
    EXPECT_EQ(Scene().getRootSceneNode(), node->getParentSceneNode());
    EXPECT_FALSE(headless.facade.NodeGet("DecalManagerNode")->IsSerializable());

    // The counter is static and other tests in the same process may have moved it, so the start is
    // read here rather than assumed to be a fixed number.
    const int first = CDecalGroup::NextSectionNumber();
    Add("BloodDecal1", CVector3(1, 0, 1), 0.5f, 0.5f, 0, true);
    Add("BloodDecal1", CVector3(2, 0, 2), 0.5f, 0.5f, 0, true);
    Add("ExplosionDecal3", CVector3(3, 0, 3), 1.0f, 1.0f, 0, false);
    // Three decals but only two textures, so two numbers are used up. The exact difference also
    // shows that asking for the next number does not consume it.
    EXPECT_EQ(first + 2, CDecalGroup::NextSectionNumber());
    ASSERT_EQ(2u, decals.GetGroups().size());
    const struct
    {
        std::string section;
        const char* material;
        size_t quads;
    } expected[] = {{DecalSectionName(first), "BloodDecal1", 2}, {DecalSectionName(first + 1), "ExplosionDecal3", 1}};
    for (size_t index = 0; index < 2; ++index)
    {
        const auto& row = expected[index];
        SCOPED_TRACE(row.section);
        EXPECT_EQ(row.section, decals.GetGroups()[index]->GetSectionName());
        ASSERT_TRUE(Scene().hasManualObject(row.section));
        Ogre::ManualObject* section = Scene().getManualObject(row.section);
        EXPECT_EQ(node, section->getParentSceneNode());
        ASSERT_EQ(1u, section->getSections().size());
        EXPECT_EQ(row.material, section->getSections()[0]->getMaterialName());
        const Ogre::RenderOperation& operation = *section->getSections()[0]->getRenderOperation();
        EXPECT_EQ(Ogre::RenderOperation::OT_TRIANGLE_LIST, operation.operationType);
        // A quad has four vertices and six indices, two triangles that share two corners, so the
        // two blood decals give 8 vertices and 12 indices.
        EXPECT_EQ(4 * row.quads, DecalVertices(*section).size());
        EXPECT_EQ(6 * row.quads, operation.indexData->indexCount);
        EXPECT_TRUE(section->getDynamic());
        EXPECT_FALSE(section->getCastShadows());
        EXPECT_EQ(40, section->getRenderQueueGroup());
        EXPECT_FALSE(headless.facade.ManualObjectGet(row.section)->IsSerializable());
        // The helpers that place the corners hang from the scene's root.
        ASSERT_TRUE(Scene().hasSceneNode(row.section + "HelperNodeRoot"));
        Ogre::SceneNode* helperRoot = Scene().getSceneNode(row.section + "HelperNodeRoot");
        EXPECT_EQ(Scene().getRootSceneNode(), helperRoot->getParentSceneNode());
        // The helper nodes are numbered from 1, while the corners in an entry are indexed from 0.
        for (int corner = 1; corner <= 4; ++corner)
            EXPECT_EQ(helperRoot, Scene().getSceneNode(row.section + "HelperNode" + std::to_string(corner))
                                      ->getParentSceneNode());
    }

    // The scene goes: nothing of the decals stays; a second release does nothing.
    decals.Release();
    EXPECT_TRUE(decals.GetGroups().empty());
    EXPECT_EQ(nullptr, decals.GetNode());
    EXPECT_FALSE(Scene().hasSceneNode("DecalManagerNode"));
    for (const auto& row : expected)
    {
        EXPECT_FALSE(Scene().hasManualObject(row.section)) << row.section;
        EXPECT_FALSE(Scene().hasSceneNode(row.section + "HelperNodeRoot")) << row.section;
        // The last of the four corner nodes is checked as a sample of them.
        EXPECT_FALSE(Scene().hasSceneNode(row.section + "HelperNode4")) << row.section;
    }
    decals.Release();

    // The next scene's first section goes on counting.
    decals.Initialize();
    Add("BloodDecal1", CVector3(1, 0, 1), 0.5f, 0.5f, 0, true);
    ASSERT_EQ(1u, decals.GetGroups().size());
    // The same texture gets a new section here, because the release dropped its old group. With
    // first at 5, the earlier sections were 5 and 6 and this one is 7.
    EXPECT_EQ(DecalSectionName(first + 2), decals.GetGroups()[0]->GetSectionName());
    EXPECT_TRUE(Scene().hasManualObject(DecalSectionName(first + 2)));
}

// Adds three decals at one place with different angles and jitters, and compares both the stored
// corners and the drawn vertices with corners worked out by hand.
TEST_F(DecalManagerTest, ADecalIsASquareOfTheMeanSizeTurnedAboutTheVerticalAndSunkByItsJitter)
{
    decals.Initialize();
    // The mean is the distance from the middle to an edge, not the edge's length, so the square is
    // 1.2 wide on both axes although the sizes differ.
    const float half = 0.6f;   // sizes 0.4 and 0.8: the corners lie their mean off the middle
    const CVector3 rest[4] = {CVector3(-half, 0, -half), CVector3(half, 0, -half), CVector3(half, 0, half),
                              CVector3(-half, 0, half)};
    const struct
    {
        float angle;
        int jitter;      // the random draw behind the depth
        int turn;        // a quarter turn puts corner j where corner j + 3 rested
    } cases[] = {{0.0f, 0, 0}, {90.0f, 500, 3}, {180.0f, 1999, 2}};
    // The place is away from the origin, so a decal turned about the world's origin instead of its
    // own middle would miss the expected corners.
    const CVector3 at(10.0f, 2.0f, -4.0f);
    for (size_t index = 0; index < 3; ++index)
    {
        const auto& row = cases[index];
        SCOPED_TRACE(row.angle);
        randoms = {row.jitter};
        // Draw must start at the new list's only value; without the reset the second pass would
        // read past its end and get 0.
        draws = 0;
        Add("ExplosionDecal3", at, 0.4f, 0.8f, row.angle, false);
        EXPECT_EQ(1u, draws) << "an untiled decal draws only its jitter";
        const Ashgrave::CDecalEntry& entry = decals.GetGroups()[0]->GetEntries().back();
        EXPECT_EQ(at, entry.position) << "stored without the jitter";
        EXPECT_EQ(0.4f, entry.sizeX);
        EXPECT_EQ(0.8f, entry.sizeY);
        EXPECT_EQ(row.angle, entry.angle);
        EXPECT_EQ(0, entry.tile);
        // Only the remainder by 1000 counts, which keeps the depth below 0.1: a draw of 500 sinks
        // the decal by 0.05, and 1999 leaves 999 and sinks it by 0.0999.
        const float depth = static_cast<float>(row.jitter % 1000) * 0.0001f;
        const std::vector<SDecalVertex> vertices = Drawn();
        ASSERT_EQ(4 * (index + 1), vertices.size());
        for (size_t corner = 0; corner < 4; ++corner)
        {
            SCOPED_TRACE(corner);
            // At 90 degrees corner 0 takes rest[3], which is (-0.6, 0, 0.6), so it is expected at
            // (9.4, 1.95, -3.4).
            const CVector3 expected = at + rest[(corner + static_cast<size_t>(row.turn)) % 4] - CVector3(0, depth, 0);
            const CVector3& stored = entry.corners[corner];
            // The section holds the earlier decals as well, oldest first, so this decal's corners
            // start at 4 * index.
            const Ogre::Vector3& drawn = vertices[4 * index + corner].position;
            // Both vector types are read as three consecutive floats from x on, so one set of
            // checks serves the stored corner and the drawn vertex.
            for (const float* got : {&stored.x, &drawn.x})
            {
                EXPECT_NEAR(expected.x, got[0], 1e-5f);
                EXPECT_NEAR(expected.y, got[1], 1e-5f);
                EXPECT_NEAR(expected.z, got[2], 1e-5f);
            }
            EXPECT_EQ(Ogre::Vector3::UNIT_Y, vertices[4 * index + corner].normal);
        }
    }
}

// Checks the texture coordinates of a tiled decal for three cells of a three by three atlas, then
// how one untiled decal changes the decals already in the section.
TEST_F(DecalManagerTest, AnAtlasCellGivesItsThirdsAndAnUntiledCallDrawsEveryDecalWhole)
{
    decals.Initialize();
    const struct
    {
        // The cell is the draw modulo 9. A draw of 16 gives cell 7, column 7 / 3 = 2 and row 7 % 3
        // = 1, hence u 0.66 and v 0.33.
        int draw;    // the random draw behind the cell
        float u0;    // the cell's corner 0
        float v0;
    } cells[] = {{13, 0.33f, 0.33f},   // cell 4: the middle
                 {5, 0.33f, 0.66f},    // cell 5: the column is tile / 3, the row tile % 3
                 {16, 0.66f, 0.33f}};  // cell 7
    // The corners run round the cell in the same order as the square's corners, so corner 2 is the
    // one with both the largest u and the largest v.
    const float du[4] = {0, 1, 1, 0};
    const float dv[4] = {0, 0, 1, 1};
    size_t decal = 0;
    for (const auto& row : cells)
    {
        SCOPED_TRACE(row.draw);
        // The jitter is drawn first and the cell second. In the other order the tile would come
        // out as 0 for these rows.
        randoms = {0, row.draw};
        draws = 0;
        Add("BloodDecal1", CVector3(0, 0, 0), 1, 1, 0, true);
        EXPECT_EQ(2u, draws);
        EXPECT_EQ(row.draw % 9, decals.GetGroups()[0]->GetEntries().back().tile);
        const std::vector<SDecalVertex> vertices = Drawn();
        ASSERT_EQ(4 * (decal + 1), vertices.size());
        for (size_t corner = 0; corner < 4; ++corner)
        {
            // For the draw of 16, corner 2 lies at u 0.66 + 0.33 = 0.99 and v 0.33 + 0.33 = 0.66.
            // A step of 0.33 leaves a sliver of the texture beyond 0.99 unused.
            EXPECT_FLOAT_EQ(row.u0 + du[corner] * 0.33f, vertices[4 * decal + corner].uv.x) << corner;
            EXPECT_FLOAT_EQ(row.v0 + dv[corner] * 0.33f, vertices[4 * decal + corner].uv.y) << corner;
        }
        ++decal;
    }

    // An untiled decal of the same texture rebuilds every decal with the whole texture.
    Add("BloodDecal1", CVector3(0, 0, 0), 1, 1, 0, false);
    // The section now holds the three tiled decals and the untiled one, which makes 16 vertices.
    // The tiling of the latest call decides for the whole group, so the first twelve lose their
    // cells too.
    const std::vector<SDecalVertex> vertices = Drawn();
    ASSERT_EQ(16u, vertices.size());
    for (size_t index = 0; index < vertices.size(); ++index)
        EXPECT_EQ(Ogre::Vector2(du[index % 4], dv[index % 4]), vertices[index].uv) << index;
}

TEST_F(DecalManagerTest, TheHundredAndFirstDecalOfATextureDropsTheOldest)
{
    decals.Initialize();
    // The x position is the decal's number, from 0 to 100, so the entries left at the end tell
    // which one was dropped.
    for (int decal = 0; decal < 101; ++decal)
        Add("BloodDecal1", CVector3(static_cast<float>(decal), 0, 0), 0.2f, 0.2f, 0, false);
    // Comes after the blood group is full, to show that the limit is counted per texture and not
    // over the manager.
    Add("ExplosionDecal3", CVector3(0, 0, 0), 1, 1, 0, false);
    const CDecalGroup& blood = *decals.GetGroups()[0];
    ASSERT_EQ(100u, blood.GetEntries().size());
    // Decal 0 is gone and the rest keep their order, so the front is now number 1.
    EXPECT_EQ(1.0f, blood.GetEntries().front().position.x);
    EXPECT_EQ(100.0f, blood.GetEntries().back().position.x);
    Ogre::ManualObject* section = Scene().getManualObject(blood.GetSectionName());
    const std::vector<SDecalVertex> vertices = DecalVertices(*section);
    ASSERT_EQ(400u, vertices.size());
    // Corners 0.2 off the middle: the first drawn is the second decal's.
    EXPECT_NEAR(0.8f, vertices.front().position.x, 1e-5f);
    // The last vertex is corner 3 of decal 100, at 100 - 0.2. Floats near 100 are about 0.000008
    // apart, so the tolerance is wider than for the first vertex.
    EXPECT_NEAR(99.8f, vertices.back().position.x, 1e-4f);
    EXPECT_EQ(600u, section->getSections()[0]->getRenderOperation()->indexData->indexCount);
    EXPECT_EQ(1u, decals.GetGroups()[1]->GetEntries().size()) << "another texture keeps its own count";
}

// Runs with the option off and on, and follows the shadow flag of queue group 40 through a group
// made in another queue, a group made in queue 40 and a later change of the option.
TEST_F(DecalManagerTest, QueueGroup40TakesTheShadowedDecalsSettingAtCreationAndWhenApplied)
{
    for (const bool shadowed : {false, true})
    {
        SCOPED_TRACE(shadowed);
        settings.settings.SetPropertyValue("Shadowed_decals", shadowed ? "True" : "False");
        ASSERT_EQ(shadowed, settings.settings.GetShadowedDecals());
        // The flag starts as the opposite of the option, so the later check can pass only if
        // creating the group really writes it.
        Scene().getRenderQueue()->getQueueGroup(40)->setShadowsEnabled(!shadowed);
        decals.Initialize();
        // A group of another queue leaves queue group 40 alone.
        Add("ExplosionDecal3", CVector3(0, 0, 0), 1, 1, 0, false, 50);
        EXPECT_EQ(!shadowed, QueueShadows());
        EXPECT_EQ(50, Scene().getManualObject(decals.GetGroups()[0]->GetSectionName())->getRenderQueueGroup());
        Add("BloodDecal1", CVector3(0, 0, 0), 1, 1, 0, false);
        EXPECT_EQ(shadowed, QueueShadows());

        // The option changes while the scene runs.
        settings.settings.SetPropertyValue("Shadowed_decals", shadowed ? "False" : "True");
        decals.ApplyShadowSetting();
        EXPECT_EQ(!shadowed, QueueShadows());
        // Without this the second pass would find the groups of the first, and no group would be
        // created to set the flag.
        decals.Release();
    }
}

// Another node already has the manager's usual name, so the manager must take a numbered one and
// remember which node is its own.
TEST_F(DecalManagerTest, ATakenNodeNameGivesTheManagerTheNextAndReleaseRemovesOnlyItsOwn)
{
    headless.facade.NodeAdd("DecalManagerNode");
    decals.Initialize();
    ASSERT_NE(nullptr, decals.GetNode());
    EXPECT_EQ("DecalManagerNode1", decals.GetNode()->GetName());
    EXPECT_EQ(Scene().getRootSceneNode(), Scene().getSceneNode("DecalManagerNode1")->getParentSceneNode());

    decals.Release();
    EXPECT_FALSE(Scene().hasSceneNode("DecalManagerNode1"));
    EXPECT_TRUE(Scene().hasSceneNode("DecalManagerNode"));
    // The manager has no node left here. Were it to look its node up by the usual name, this call
    // would take the foreign one away.
    decals.Release();
    EXPECT_TRUE(Scene().hasSceneNode("DecalManagerNode"));

    // Without its node a manager draws nothing.
    Add("BloodDecal1", CVector3(0, 0, 0), 1, 1, 0, false);
    // Add reports exceptions as failures, so this also shows that the call is ignored quietly
    // instead of throwing.
    EXPECT_TRUE(decals.GetGroups().empty());
}

}
