// The shared registries: a named family whose walks survive removals and
// nest, and the factory registry by type name with its prepared refusal.
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <Core/Registry.h>

#include "tests/support/ThrownException.h"

namespace
{

/// Counts its deletions, so a test sees who deleted what.
struct SNamedItem
{
    SNamedItem(std::string theName, int* theDeaths) : name(std::move(theName)), deaths(theDeaths) {}
    virtual ~SNamedItem() { ++*deaths; }
    const std::string& GetTypeName() const { return name; }

    std::string name;
    int* deaths;
};

typedef Core::CNamedFamily<SNamedItem> Family;

/// A family holding "a" to "d"; the items live as long as the fixture.
struct SFilledFamily
{
    SFilledFamily()
    {
        for (const char* key : {"c", "a", "d", "b"})
        {
            items.push_back(std::make_unique<SNamedItem>(key, &deaths));
            family.AddInstance(key, items.back().get());
        }
    }

    SNamedItem* Of(const std::string& key) { return family.GetInstance(key); }

    /// The family deletes the item from now on.
    void HandOver(const std::string& key)
    {
        for (auto& item : items)
            if (item && item->name == key)
                item.release();
    }

    int deaths = 0;
    std::vector<std::unique_ptr<SNamedItem>> items;
    Family family;
};

/// The names a walk reaches, calling `at` with each before moving on.
std::string Walk(Family& family, const std::function<void(const std::string&)>& at = nullptr)
{
    std::string seen;
    Family::CWalk walk(family);
    while (SNamedItem* item = walk.Next())
    {
        seen += item->name;
        if (at)
            at(item->name);
    }
    return seen;
}

TEST(NamedFamily, KeepsTheFirstObjectOfANameAndAnswersInNameOrder)
{
    SFilledFamily f;
    int deaths = 0;
    SNamedItem second("a2", &deaths);
    EXPECT_TRUE(f.family.AddInstance("a", &second));
    EXPECT_EQ(f.Of("a")->name, "a") << "the first object of a name stays";

    EXPECT_EQ(f.family.GetKeys(), (std::list<std::string>{"a", "b", "c", "d"}));
    std::string names;
    for (SNamedItem* item : f.family.GetAll())
        names += item->name;
    EXPECT_EQ(names, "abcd");
    EXPECT_EQ(f.family.GetFirst(), f.Of("a"));
    EXPECT_EQ(Walk(f.family), "abcd");

    Family empty;
    EXPECT_EQ(empty.GetFirst(), nullptr);
    EXPECT_EQ(Walk(empty), "");
}

// By key the entry goes only when it holds that very object; by identity it
// goes whatever key it sits under. Neither deletes.
TEST(NamedFamily, RemovesByKeyAndIdentityOrByIdentityAlone)
{
    SFilledFamily f;
    SNamedItem* a = f.Of("a");
    SNamedItem* b = f.Of("b");
    EXPECT_FALSE(f.family.ClearInstanceOf("a", b));
    EXPECT_EQ(f.Of("a"), a);
    EXPECT_TRUE(f.family.ClearInstanceOf("a", a));
    EXPECT_EQ(f.Of("a"), nullptr);

    // Stored under a key that is not its name (renamed since).
    f.family.ClearInstance("b");
    f.family.AddInstance("old name", b);
    EXPECT_TRUE(f.family.Holds(b));
    EXPECT_TRUE(f.family.ClearValue(b));
    EXPECT_FALSE(f.family.Holds(b));
    EXPECT_FALSE(f.family.ClearValue(b));
    EXPECT_FALSE(f.family.Holds(nullptr));

    EXPECT_EQ(f.family.GetKeys(), (std::list<std::string>{"c", "d"}));
    EXPECT_EQ(f.deaths, 0);
}

// Whatever the object reached does to the family, the walk goes on from
// where it stood and never reaches an object that has left.
TEST(NamedFamily, AWalkSurvivesRemovalsByWhatItReaches)
{
    struct Case
    {
        const char* what;
        std::function<void(SFilledFamily&)> atB;
        const char* seen;
        int deaths;
    };
    const Case cases[] = {
        {"itself by key", [](SFilledFamily& f) { f.family.ClearInstance("b"); }, "abcd", 0},
        {"the next by key", [](SFilledFamily& f) { f.family.ClearInstance("c"); }, "abd", 0},
        {"the next and the last", [](SFilledFamily& f) { f.family.ClearInstance("c"); f.family.ClearInstance("d"); }, "ab", 0},
        {"one behind", [](SFilledFamily& f) { f.family.ClearInstance("a"); }, "abcd", 0},
        {"the next by identity", [](SFilledFamily& f) { f.family.ClearValue(f.Of("c")); }, "abd", 0},
        {"the next, if it holds it", [](SFilledFamily& f) { f.family.ClearInstanceOf("c", f.Of("c")); }, "abd", 0},
        {"the next, deleted", [](SFilledFamily& f) { f.HandOver("c"); f.family.RemoveInstance("c"); }, "abd", 1},
        {"everything", [](SFilledFamily& f) { f.family.Clear(); }, "ab", 0},
        {"everything, deleted",
         [](SFilledFamily& f) {
             for (const char* key : {"a", "b", "c", "d"})
                 f.HandOver(key);
             f.family.Release();
         },
         "ab", 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SFilledFamily f;
        EXPECT_EQ(Walk(f.family, [&](const std::string& name) {
                      if (name == "b")
                          c.atB(f);
                  }),
                  c.seen);
        EXPECT_EQ(f.deaths, c.deaths);
    }
}

// A walk started by an object reached by another keeps its own place; what
// the inner walk removes, the outer one does not reach.
TEST(NamedFamily, NestedWalksKeepTheirOwnPlaces)
{
    SFilledFamily f;
    std::string inner;
    const std::string outer = Walk(f.family, [&](const std::string& name) {
        if (name != "a")
            return;
        inner = Walk(f.family, [&](const std::string& innerName) {
            if (innerName == "b")
            {
                f.family.ClearInstance("b");
                f.family.ClearInstance("c");
            }
        });
    });
    EXPECT_EQ(inner, "abd");
    EXPECT_EQ(outer, "ad");
    EXPECT_EQ(Walk(f.family), "ad") << "a walk that ended leaves nothing behind";
}

// The owner of a family may be destroyed by what its own walk reaches: the
// walk then ends instead of reading freed memory.
TEST(NamedFamily, AWalkEndsWhenItsFamilyIsDestroyed)
{
    int deaths = 0;
    SNamedItem a("a", &deaths), b("b", &deaths), c("c", &deaths);
    auto family = std::make_unique<Family>();
    for (SNamedItem* item : {&a, &b, &c})
        family->AddInstance(item->name, item);

    std::string seen;
    {
        Family::CWalk outer(*family);
        while (SNamedItem* item = outer.Next())
        {
            seen += item->name;
            Family::CWalk inner(*family);
            inner.Next();
            if (item == &b)
                family.reset();
            EXPECT_EQ(inner.Next(), item == &b ? nullptr : &b);
        }
    }
    EXPECT_EQ(seen, "ab");
    EXPECT_EQ(deaths, 0) << "the family forgets its objects without deleting them";
}

// --- the factory registry ----------------------------------------------------------

class FactoryRegistry : public ::testing::Test
{
protected:
    static constexpr Core::CFailureSite kSite{"CSomeManager", ".\\SomeManager.cpp"};

    SNamedItem* Make(const char* type)
    {
        made.push_back(std::make_unique<SNamedItem>(type, &deaths));
        return made.back().get();
    }

    int deaths = 0;
    std::vector<std::unique_ptr<SNamedItem>> made;
    Core::CFactoryRegistry<SNamedItem> registry{
        kSite.Refusal(Core::E_ALREADY_EXISTS, "There is already a thing factory registered with the specified type",
                      "ThingFactoryRegister", 42)};
};

TEST_F(FactoryRegistry, KeepsOneFactoryPerTypeAndRefusesASecondWithItsPreparedFailure)
{
    SNamedItem* zulu = Make("Zulu");
    SNamedItem* alpha = Make("Alpha");
    registry.Register(zulu);
    registry.Register(alpha);
    registry.Register(nullptr);
    EXPECT_EQ(registry.GetTypes(), (std::list<std::string>{"Alpha", "Zulu"}));
    EXPECT_EQ(registry.GetAll(), (std::list<SNamedItem*>{alpha, zulu}));
    EXPECT_EQ(registry.Find("Zulu"), zulu);
    EXPECT_EQ(registry.Find("zulu"), nullptr) << "types compare byte by byte";

    SNamedItem* second = Make("Alpha");
    const Core::CCoreException refused = TestSupport::Thrown([&] { registry.Register(second); });
    EXPECT_EQ(refused.GetErrorCode(), Core::CCoreException::E_ALREADY_EXISTS);
    EXPECT_EQ(refused.GetDescription(), "There is already a thing factory registered with the specified type");
    EXPECT_EQ(refused.GetSourceFunction(), "CSomeManager::ThingFactoryRegister");
    EXPECT_EQ(refused.GetSourceFile(), ".\\SomeManager.cpp");
    EXPECT_EQ(refused.GetLine(), 42);
    EXPECT_EQ(registry.Find("Alpha"), alpha);
    EXPECT_EQ(registry.GetSize(), 2);
    EXPECT_EQ(deaths, 0) << "the refused factory stays the caller's";
}

TEST_F(FactoryRegistry, UnregisteringHandsBackAndDeleteAllDeletesWhatIsLeft)
{
    SNamedItem* kept = Make("Kept");
    registry.Register(kept);
    for (const char* type : {"A", "B"})
        registry.Register(new SNamedItem(type, &deaths));   // the registry deletes these

    EXPECT_EQ(registry.Unregister("Nothing"), nullptr);
    EXPECT_EQ(registry.GetSize(), 3);
    EXPECT_EQ(registry.Unregister("Kept"), kept);
    EXPECT_EQ(registry.Find("Kept"), nullptr);

    registry.DeleteAll();
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(registry.GetSize(), 0);
    EXPECT_TRUE(registry.GetTypes().empty());

    // A destroyed registry forgets its factories.
    {
        Core::CFactoryRegistry<SNamedItem> shortLived(kSite.Refusal(Core::E_ALREADY_EXISTS, "", "Register", 0));
        shortLived.Register(kept);
    }
    EXPECT_EQ(deaths, 2);
}

}
