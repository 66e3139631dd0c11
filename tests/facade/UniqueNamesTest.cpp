// Unique names: the first free name of a family from a start name, counting
// the trailing digits up; the remembered walks must always answer what the
// plain walk answers, however the scene changed in between.

#include "graphics/bridge/UniqueNames.h"

#include "graphics/bridge/ApiLink.h"

#include "tests/support/HeadlessOgre.h"
#include "tests/support/ReleaseProbe.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

using Prismane::CUniqueNames;
using Prismane::IncrementNameSuffix;

namespace
{

/// How a test makes, removes and finds the objects of one family.
struct UniqueNameFamily
{
    const char* name;
    CUniqueNames::FAMILY family;
    std::function<void(Ogre::SceneManager&, const std::string&)> create;
    std::function<void(Ogre::SceneManager&, const std::string&)> destroy;
    std::function<bool(const Ogre::SceneManager&, const std::string&)> has;
    /// The bindings an API object of the named object is linked through.
    std::function<Ogre::UserObjectBindings&(Ogre::SceneManager&, const std::string&)> bindings;
};

const char* const kMesh = "UniqueNamesCube";

const std::vector<UniqueNameFamily>& UniqueNameFamilies()
{
    using S = Ogre::SceneManager;
    using N = const std::string&;
    using B = Ogre::UserObjectBindings&;
    static const std::vector<UniqueNameFamily> families = {
        { "scene node", CUniqueNames::NODE, [](S& s, N n) { s.createSceneNode(n); },
          [](S& s, N n) { s.destroySceneNode(n); }, [](const S& s, N n) { return s.hasSceneNode(n); },
          [](S& s, N n) -> B { return Prismane::LinkBindingsOf(s.getSceneNode(n)); } },
        { "entity", CUniqueNames::ENTITY, [](S& s, N n) { s.createEntity(n, kMesh); },
          [](S& s, N n) { s.destroyEntity(n); }, [](const S& s, N n) { return s.hasEntity(n); },
          [](S& s, N n) -> B { return Prismane::LinkBindingsOf(s.getEntity(n)); } },
        { "light", CUniqueNames::LIGHT, [](S& s, N n) { s.createLight(n); }, [](S& s, N n) { s.destroyLight(n); },
          [](const S& s, N n) { return s.hasLight(n); },
          [](S& s, N n) -> B { return Prismane::LinkBindingsOf(s.getLight(n)); } },
        { "particle system", CUniqueNames::PARTICLE_SYSTEM, [](S& s, N n) { s.createParticleSystem(n, 10); },
          [](S& s, N n) { s.destroyParticleSystem(n); }, [](const S& s, N n) { return s.hasParticleSystem(n); },
          [](S& s, N n) -> B { return Prismane::LinkBindingsOf(s.getParticleSystem(n)); } },
        { "billboard set", CUniqueNames::BILLBOARD_SET, [](S& s, N n) { s.createBillboardSet(n); },
          [](S& s, N n) { s.destroyBillboardSet(n); }, [](const S& s, N n) { return s.hasBillboardSet(n); },
          [](S& s, N n) -> B { return Prismane::LinkBindingsOf(s.getBillboardSet(n)); } },
        { "billboard chain", CUniqueNames::BILLBOARD_CHAIN, [](S& s, N n) { s.createBillboardChain(n); },
          [](S& s, N n) { s.destroyBillboardChain(n); }, [](const S& s, N n) { return s.hasBillboardChain(n); },
          [](S& s, N n) -> B { return Prismane::LinkBindingsOf(s.getBillboardChain(n)); } },
        { "ribbon trail", CUniqueNames::RIBBON_TRAIL, [](S& s, N n) { s.createRibbonTrail(n); },
          [](S& s, N n) { s.destroyRibbonTrail(n); }, [](const S& s, N n) { return s.hasRibbonTrail(n); },
          [](S& s, N n) -> B { return Prismane::LinkBindingsOf(s.getRibbonTrail(n)); } },
        { "camera", CUniqueNames::CAMERA, [](S& s, N n) { s.createCamera(n); }, [](S& s, N n) { s.destroyCamera(n); },
          [](const S& s, N n) { return s.hasCamera(n); },
          [](S& s, N n) -> B { return Prismane::LinkBindingsOf(s.getCamera(n)); } },
    };
    return families;
}

/// The walk without memory, over the scene manager's own presence test.
std::string PlainWalk(const UniqueNameFamily& family, const Ogre::SceneManager& scene, const std::string& start)
{
    std::string name = start;
    while (family.has(scene, name))
        name = IncrementNameSuffix(name);
    return name;
}

class UniqueNamesTest : public ::testing::Test
{
protected:
    UniqueNamesTest()
    {
        ogre.MakeCubeMesh(kMesh);
    }

    Ogre::SceneManager& Scene() const { return *ogre.Scene(); }

    /// Asks for the name of a scene node from "Node" and makes that node.
    std::string AddNode()
    {
        const std::string name = names.Next(Scene(), CUniqueNames::NODE, "Node");
        Scene().createSceneNode(name);
        return name;
    }

    /// Answers from random starts must match the plain walk while objects
    /// of random families come and go; `withLinks`: they also gain and lose
    /// API links, as the facade's objects do.
    void CheckRandomChanges(bool withLinks)
    {
        const std::vector<std::string> starts = { "N", "N1", "N07", "N9", "M" };
        std::map<const UniqueNameFamily*, std::vector<std::string>> made;
        std::mt19937 random(17);
        for (int step = 0; step < 3000; ++step)
        {
            const UniqueNameFamily& family = UniqueNameFamilies()[random() % UniqueNameFamilies().size()];
            const std::string& start = starts[random() % starts.size()];
            const std::string answer = names.Next(Scene(), family.family, start);
            ASSERT_EQ(PlainWalk(family, Scene(), start), answer)
                << family.name << " from " << start << ", step " << step;

            if (step % 500 == 499)
            {
                Scene().clearScene();
                made.clear();
                continue;
            }
            std::vector<std::string>& mine = made[&family];
            if (random() % 5 < 3)
            {
                family.create(Scene(), answer);
                mine.push_back(answer);
                if (withLinks && random() % 2 == 0)
                    Prismane::SetApiLink(family.bindings(Scene(), answer), &probe);
            }
            else if (!mine.empty())
            {
                const std::size_t index = random() % mine.size();
                // With links, two times in three the object stays and its links change.
                const unsigned change = withLinks ? random() % 3 : 0;
                if (change == 1)
                    Prismane::ReleaseApiLink(family.bindings(Scene(), mine[index]));
                else if (change == 2)
                    Prismane::SetApiLink(family.bindings(Scene(), mine[index]), &probe);
                else
                {
                    family.destroy(Scene(), mine[index]);
                    mine.erase(mine.begin() + index);
                }
            }
        }
    }

    /// The API object every linking test links to (a release only counts);
    /// made first, as the scene releases its links when it goes.
    TestSupport::CReleaseProbe probe;
    TestSupport::CHeadlessOgre ogre;
    CUniqueNames names;
};

TEST(IncrementNameSuffixTest, CountsTheTrailingDigitsUpOnTheText)
{
    const struct
    {
        const char* name;
        const char* next;
    } cases[] = {
        { "Node", "Node1" },
        { "Node1", "Node2" },
        { "Node9", "Node10" },
        { "Node09", "Node10" },
        { "007", "8" },
        { "000", "1" },
        { "", "1" },
        { "Node0", "Node1" },
        { "A1B", "A1B1" },
        { "A1B299", "A1B300" },
        { "Node-9", "Node-10" },
        // Past any integer type: counted on the text, not through a number.
        { "Node99999999999999999999", "Node100000000000000000000" },
        { "Node18446744073709551615", "Node18446744073709551616" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.next, IncrementNameSuffix(c.name)) << "'" << c.name << "'";
}

TEST_F(UniqueNamesTest, StartNameWhenFreeElseTheFirstFreeIncrement)
{
    EXPECT_EQ("Node", names.Next(Scene(), CUniqueNames::NODE, "Node"));
    Scene().createSceneNode("Node");
    Scene().createSceneNode("Node1");
    EXPECT_EQ("Node2", names.Next(Scene(), CUniqueNames::NODE, "Node"));
    EXPECT_EQ("Node2", names.Next(Scene(), CUniqueNames::NODE, "Node")) << "asking again changes nothing";
}

TEST_F(UniqueNamesTest, ALongDigitRunIsCountedPast)
{
    Scene().createSceneNode("Node99999999999999999999");
    EXPECT_EQ("Node100000000000000000000", names.Next(Scene(), CUniqueNames::NODE, "Node99999999999999999999"));
}

TEST_F(UniqueNamesTest, AFreedNameComesBack)
{
    for (const char* expected : { "Node", "Node1", "Node2" })
        ASSERT_EQ(expected, AddNode());

    Scene().destroySceneNode("Node1");   // straight through Ogre, behind the names' back
    EXPECT_EQ("Node1", AddNode());
    EXPECT_EQ("Node3", AddNode());

    Scene().clearScene();
    EXPECT_EQ("Node", AddNode()) << "after a scene reset";
    EXPECT_EQ("Node1", AddNode());
}

TEST_F(UniqueNamesTest, EveryFamilyCountsOnlyItsOwnObjects)
{
    for (const UniqueNameFamily& family : UniqueNameFamilies())
    {
        SCOPED_TRACE(family.name);
        family.create(Scene(), "Thing");
        family.create(Scene(), "Thing1");
        EXPECT_EQ("Thing2", names.Next(Scene(), family.family, "Thing"));

        family.destroy(Scene(), "Thing1");
        EXPECT_EQ("Thing1", names.Next(Scene(), family.family, "Thing")) << "the freed name comes back";
        family.destroy(Scene(), "Thing");
        EXPECT_EQ("Thing", names.Next(Scene(), family.family, "Thing"));

        // An object of another family does not take the name.
        const std::vector<UniqueNameFamily>& families = UniqueNameFamilies();
        const UniqueNameFamily& other = &family == &families.front() ? families.back() : families.front();
        other.create(Scene(), "Other");
        EXPECT_EQ("Other", names.Next(Scene(), family.family, "Other"));
        other.destroy(Scene(), "Other");
    }
}

TEST_F(UniqueNamesTest, AnotherSceneManagerHasItsOwnNames)
{
    AddNode();
    AddNode();
    Ogre::SceneManager* other = TestSupport::CHeadlessOgre::Root().createSceneManager();
    EXPECT_EQ("Node", names.Next(*other, CUniqueNames::NODE, "Node"));
    other->createSceneNode("Node");
    EXPECT_EQ("Node1", names.Next(*other, CUniqueNames::NODE, "Node"));
    EXPECT_EQ("Node2", names.Next(Scene(), CUniqueNames::NODE, "Node")) << "back on the first one";
    TestSupport::CHeadlessOgre::Root().destroySceneManager(other);
}

TEST_F(UniqueNamesTest, ObjectsMayOutliveTheNames)
{
    {
        CUniqueNames shortLived;
        for (int i = 0; i < 3; ++i)
            Scene().createSceneNode(shortLived.Next(Scene(), CUniqueNames::NODE, "Node"));
    }
    // Their watches still point at the gone answers, and must let them be.
    Scene().destroySceneNode("Node1");
    Scene().clearScene();
    EXPECT_EQ("Node", names.Next(Scene(), CUniqueNames::NODE, "Node"));
}

TEST_F(UniqueNamesTest, RememberedAnswersMatchThePlainWalkThroughRandomChanges)
{
    CheckRandomChanges(false);
}

TEST_F(UniqueNamesTest, RememberedAnswersMatchThePlainWalkWhileLinksComeAndGo)
{
    CheckRandomChanges(true);
}

// Objects the facade made or handed out are watched through their API
// links, the others through a watch of their own: however the object is
// linked when the walk passes it, and whatever happens to its links after,
// its going frees its name.
TEST_F(UniqueNamesTest, AFreedNameComesBackHoweverTheObjectIsLinked)
{
    typedef void (*Change)(Ogre::UserObjectBindings&, TestSupport::CReleaseProbe&);
    const Change none = [](Ogre::UserObjectBindings&, TestSupport::CReleaseProbe&) {};
    const Change link = [](Ogre::UserObjectBindings& b, TestSupport::CReleaseProbe& p) { Prismane::SetApiLink(b, &p); };
    const Change release = [](Ogre::UserObjectBindings& b, TestSupport::CReleaseProbe&) { Prismane::ReleaseApiLink(b); };
    const struct
    {
        const char* holding;
        Change beforeWalk;
        Change afterWalk;
    } cases[] = {
        { "never linked", none, none },
        { "linked", link, none },
        { "linked after the walk passed", none, link },
        { "linked again after the walk passed", link, link },
        { "its link released after the walk passed", link, release },
    };
    for (const UniqueNameFamily& family : UniqueNameFamilies())
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(family.name) + ", " + c.holding);
            family.create(Scene(), "Thing");
            family.create(Scene(), "Thing1");
            c.beforeWalk(family.bindings(Scene(), "Thing1"), probe);
            EXPECT_EQ("Thing2", names.Next(Scene(), family.family, "Thing"));
            c.afterWalk(family.bindings(Scene(), "Thing1"), probe);
            EXPECT_EQ("Thing2", names.Next(Scene(), family.family, "Thing")) << "nothing went yet";

            family.destroy(Scene(), "Thing1");
            EXPECT_EQ("Thing1", names.Next(Scene(), family.family, "Thing"));
            family.destroy(Scene(), "Thing");
            EXPECT_EQ("Thing", names.Next(Scene(), family.family, "Thing"));
        }
}

TEST_F(UniqueNamesTest, LinkedObjectsMayOutliveTheNames)
{
    {
        CUniqueNames shortLived;
        for (int i = 0; i < 3; ++i)
        {
            const std::string name = shortLived.Next(Scene(), CUniqueNames::NODE, "Node");
            Prismane::SetApiLink(Scene().createSceneNode(name)->getUserObjectBindings(), &probe);
        }
        shortLived.Next(Scene(), CUniqueNames::NODE, "Node");
    }
    // Their links still watch for the gone answers, and must let them be.
    Scene().destroySceneNode("Node1");
    Scene().clearScene();
    EXPECT_EQ(3, probe.releases);
    EXPECT_EQ("Node", names.Next(Scene(), CUniqueNames::NODE, "Node"));
}

}
