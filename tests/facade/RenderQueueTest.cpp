// The render system, its capabilities and options, the render queue and its
// groups through the facade, on the headless root's render system; the
// capability answers on capabilities objects made here.

#include "tests/support/HeadlessFacade.h"
#include "graphics/objects/RenderSystemCapabilities.h"
#include "tests/support/ThrownException.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreMaterial.h>
#include <OGRE/OgreRenderQueue.h>
#include <OGRE/OgreRenderQueueSortingGrouping.h>
#include <OGRE/OgreRenderSystem.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSubEntity.h>
#include <OGRE/OgreTechnique.h>

#include <gtest/gtest.h>

#include <string>

namespace
{

using TorvaneApi::RENDER_SYSTEM_CAPABILITIES;

// Each test gets its own headless facade, so queued renderables, group settings and the cube do
// not carry over from one test to the next. The tests make a change through the facade's objects
// and read the result from the Ogre queue of the same scene, or the other way round. The two
// helpers work straight on an Ogre group, which keeps setup and counting independent of the facade
// calls under test.
class RenderQueueTest : public ::testing::Test
{
protected:
    /// How many priority groups (pass maps) the group holds.
    static size_t PassMapCount(Ogre::RenderQueueGroup& group)
    {
        // Counts entries of the group's priority map, not renderables: a pass map that was emptied
        // but not destroyed still counts as one.
        size_t count = 0;
        for (auto it = group.getIterator(); it.hasMoreElements(); it.moveNext())
            ++count;
        return count;
    }

    /// Queues a cube's renderable in the group, which makes it a pass map.
    void QueueOneRenderable(Ogre::RenderQueueGroup& group)
    {
        // The cube is made on the first call and reused afterwards, so a test may queue several
        // times without registering the mesh name twice.
        if (renderable == nullptr)
        {
            h.ogre.MakeCubeMesh("QueuedCube");
            // The scene owns the entity and the entity owns its sub-entity, so this pointer is
            // borrowed and must not be deleted here.
            renderable = h.ogre.Scene()->createEntity("QueuedCube")->getSubEntity(0);
        }
        // The priority is the key of the pass map. Queuing again at 100 lands in the same map, so
        // the count stays at one however often this runs.
        group.addRenderable(renderable, renderable->getMaterial()->getTechnique(0), 100);
    }

    TestSupport::CHeadlessFacade h;
    // Points into the scene held by the harness above and is good only as long as that lives.
    Ogre::SubEntity* renderable = nullptr;
};

TEST_F(RenderQueueTest, QueueAndGroupsAreOneApiObjectEachOverTheScenesQueue)
{
    TorvaneApi::IRenderQueue* queue = h.facade.GetRenderQueue();
    ASSERT_NE(nullptr, queue);
    EXPECT_EQ(queue, h.facade.GetRenderQueue());

    // Neighbouring ids must give different objects, which shows that the id takes part in the
    // lookup and that one object is not shared by all groups.
    TorvaneApi::IRenderQueueGroup* group = queue->GetQueueGroup(50);
    ASSERT_NE(nullptr, group);
    EXPECT_EQ(group, queue->GetQueueGroup(50));
    EXPECT_NE(group, queue->GetQueueGroup(51));

    Ogre::RenderQueueGroup* ogreGroup = h.ogre.Scene()->getRenderQueue()->getQueueGroup(50);
    // Both values are tried, so a setter that does nothing or a getter with a fixed answer fails
    // in one of the two rounds.
    for (bool enabled : {false, true})
    {
        group->SetShadowsEnabled(enabled);
        EXPECT_EQ(enabled, ogreGroup->getShadowsEnabled());
        EXPECT_EQ(enabled, group->GetShadowsEnabled());
    }
}

TEST_F(RenderQueueTest, DefaultsKeepTheWidthOgreGivesThem)
{
    TorvaneApi::IRenderQueue* queue = h.facade.GetRenderQueue();
    // Ogre keeps a queue group id in 8 bits, so 260 wraps to 260 - 256 = 4. A priority has 16
    // bits, so 300 below comes back whole.
    queue->SetDefaultQueueGroup(260);
    EXPECT_EQ(4, queue->GetDefaultQueueGroup());
    queue->SetDefaultRenderablePriority(300);
    EXPECT_EQ(300, queue->GetDefaultRenderablePriority());
}

TEST_F(RenderQueueTest, GroupClearKeepsPassMapsWhateverTheArgumentQueueClearDestroysThemWhenAsked)
{
    TorvaneApi::IRenderQueue* queue = h.facade.GetRenderQueue();
    Ogre::RenderQueueGroup& group = *h.ogre.Scene()->getRenderQueue()->getQueueGroup(50);
    for (bool destroy : {false, true})
    {
        QueueOneRenderable(group);
        queue->GetQueueGroup(50)->Clear(destroy);
        EXPECT_EQ(1u, PassMapCount(group)) << destroy;
        // Ogre's own clear does drop the pass map. Without it, the count of one in the second
        // round could be left over from the first.
        group.clear(true);
    }

    // The order matters: Clear(false) must leave the one pass map in place so that Clear(true) has
    // something to destroy. The group itself outlasts both calls, since the reference is still
    // read after them.
    QueueOneRenderable(group);
    queue->Clear(false);
    EXPECT_EQ(1u, PassMapCount(group));
    queue->Clear(true);
    EXPECT_EQ(0u, PassMapCount(group));
}

TEST_F(RenderQueueTest, RenderSystemIsOneApiObjectWithOneCapabilitiesObject)
{
    TorvaneApi::IRenderSystem* system = h.facade.RenderSystemGet();
    ASSERT_NE(nullptr, system);
    EXPECT_EQ(system, h.facade.RenderSystemGet());
    EXPECT_EQ(Ogre::Root::getSingleton().getRenderSystem()->getName(), system->GetName());

    TorvaneApi::IRenderSystemCapabilities* capabilities = system->GetCapabilities();
    ASSERT_NE(nullptr, capabilities);
    EXPECT_EQ(capabilities, system->GetCapabilities());
    // The number is cast to the enum, and the answer must be a plain false, not an exception.
    EXPECT_FALSE(capabilities->HasCapability(RENDER_SYSTEM_CAPABILITIES(27)));

    for (const char* name : {"Name", ""})
    {
        EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
                  TestSupport::Thrown([&] { system->GetPropertyValue(name); }).GetErrorCode()) << name;
        EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
                  TestSupport::Thrown([&] { h.facade.GetRenderQueue()->SetPropertyValue(name, "1"); })
                      .GetErrorCode())
            << name;
    }
}

TEST_F(RenderQueueTest, ConfigOptionsAreACopyTheCallerOwns)
{
    const Ogre::ConfigOptionMap& own = Ogre::Root::getSingleton().getRenderSystem()->getConfigOptions();
    // With an empty map the loops below would check nothing and the test would still pass.
    ASSERT_FALSE(own.empty());
    Core::CCollection<std::string, TorvaneApi::CConfigOption> options =
        h.facade.RenderSystemGet()->GetConfigOptions();
    // Equal sizes, together with every name being found in the loop, mean that the copy has no
    // option missing and none extra.
    ASSERT_EQ(int(own.size()), options.GetSize());
    for (const auto& entry : own)
    {
        TorvaneApi::CConfigOption* copy = options.GetInstance(entry.first);
        ASSERT_NE(nullptr, copy) << entry.first;
        EXPECT_EQ(entry.second.name, copy->name);
        EXPECT_EQ(entry.second.currentValue, copy->currentValue);
        EXPECT_EQ(entry.second.possibleValues, copy->possibleValues);
        EXPECT_EQ(entry.second.immutable, copy->immutable);
        // Writes through the pointer into the caller's collection. The second half of the test
        // looks for this mark in Ogre's map and in a fresh copy, and must find it in neither.
        copy->currentValue = "changed";
    }
    // The collection belongs to the caller, who has to release it; the second one is released in
    // the same way.
    options.Release();

    Core::CCollection<std::string, TorvaneApi::CConfigOption> again = h.facade.RenderSystemGet()->GetConfigOptions();
    for (const auto& entry : own)
    {
        EXPECT_NE("changed", entry.second.currentValue);
        EXPECT_EQ(entry.second.currentValue, again.GetInstance(entry.first)->currentValue);
    }
    again.Release();
}

TEST(RenderSystemCapabilitiesTest, CapabilitiesAnswerByTheirOgreCounterpart)
{
    // The wrapper is given this object's address, so the object is declared first and is destroyed
    // after the wrapper.
    Ogre::RenderSystemCapabilities own;
    own.setCapability(Ogre::RSC_ANISOTROPY);
    own.setCapability(Ogre::RSC_MIPMAP_LOD_BIAS);
    own.setCapability(Ogre::RSC_TEXTURE_COMPRESSION_VTC);
    TorvaneApi::CRenderSystemCapabilities capabilities(&own);

    // The values are plain ints so that numbers such as 1000 and -1 can stand in the table beside
    // the enumerators; the cast happens at the call. VTC is set above but general texture
    // compression is not, so a true for the one must not bring a true for the other.
    const struct
    {
        int value;
        bool expected;
    } cases[] = {
        {TorvaneApi::GRSC_AUTOMIPMAP, true},  // GL always has these four
        {TorvaneApi::GRSC_BLENDING, true},
        {TorvaneApi::GRSC_CUBEMAPPING, true},
        {TorvaneApi::GRSC_VBO, true},
        {TorvaneApi::GRSC_ANISOTROPY, true},
        {TorvaneApi::GRSC_TEXTURE_COMPRESSION_VTC, true},  // a second category of Ogre's
        {TorvaneApi::GRSC_MIPMAP_LOD_BIAS, true},
        {TorvaneApi::GRSC_DOT3, false},
        {TorvaneApi::GRSC_TEXTURE_COMPRESSION, false},
        {TorvaneApi::GRSC_POINT_EXTENDED_PARAMETERS, false},
        {27, false},
        {1000, false},
        {-1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, capabilities.HasCapability(RENDER_SYSTEM_CAPABILITIES(c.value))) << c.value;
}

TEST(RenderSystemCapabilitiesTest, LimitsAreOgresTruncatedToWholeNumbers)
{
    Ogre::RenderSystemCapabilities own;
    // The half shows the truncation: 64.5 must come out as 64, where rounding up would give 65.
    own.setMaxPointSize(64.5f);
    own.setStencilBufferBitDepth(8);
    own.setNumTextureUnits(16);
    TorvaneApi::CRenderSystemCapabilities capabilities(&own);
    EXPECT_EQ(64, capabilities.GetMaxPointSize());
    EXPECT_EQ(8, capabilities.GetStencilBufferDepth());
    EXPECT_EQ(16, capabilities.GetNumTextureUnits());
}

TEST(RenderSystemCapabilitiesTest, ProgramVersionsAreTheStrongestListedProfilePerStage)
{
    // A list without a profile for a stage gives an empty version, as in the row with only glsl
    // names. In the fourth row vp40 wins over arbvp1, and gp4fp wins over both fp40 and arbfp1.
    const struct
    {
        std::vector<std::string> profiles;
        std::string vertex;
        std::string fragment;
    } cases[] = {
        {{}, "", ""},
        {{"glsl", "glsl120"}, "", ""},
        {{"arbvp1", "arbfp1", "glsl"}, "arbvp1", "arbfp1"},
        {{"vp40", "arbvp1", "gp4fp", "fp40", "arbfp1"}, "vp40", "gp4fp"},
        {{"vs_2_0", "vs_3_0", "ps_1_4", "ps_3_0"}, "vs_3_0", "ps_3_0"},
    };
    for (const auto& c : cases)
    {
        // Profiles add up on a capabilities object, so each row starts with a new one.
        Ogre::RenderSystemCapabilities own;
        for (const std::string& profile : c.profiles)
            own.addShaderProfile(profile);
        TorvaneApi::CRenderSystemCapabilities capabilities(&own);
        // The printed list length tells which row failed, as no two rows have the same number of
        // profiles.
        EXPECT_EQ(c.vertex, capabilities.GetMaxVertexProgramVersion()) << c.profiles.size();
        EXPECT_EQ(c.fragment, capabilities.GetMaxFragmentProgramVersion()) << c.profiles.size();
    }
}

}
