/*
 * Exercises a sorted registry of raw pointers and its variant that throws on a duplicate or
 * missing key. The registry keeps two separate cursors, one for walking instances and one for
 * walking keys, and the tests place them first and then see where adding, removing or copying
 * leaves them. Ownership is followed through values that count their own destruction. Removing an
 * instance or releasing the registry deletes values, while clearing, copying and destroying the
 * registry do not, so a test has to delete what it took out or what is left.
 */
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <Core/Collection.h>
#include <Core/CollectionEx.h>

namespace
{

// Values are deleted through a base pointer; the count lives in the derived
// destructor, so it also shows that deletion runs the virtual destructor.
struct Item
{
    virtual ~Item() {}
};

// The destructor writes through the pointer, so the counter has to outlive the object.
struct Counted : Item
{
    explicit Counted(int* theDeaths) : deaths(theDeaths) {}
    ~Counted() override { ++*deaths; }
    int* deaths;
};

typedef Core::CCollection<std::string, Item> Registry;

// A registry holding "a", "b", "c", "d" (values kept for identity checks).
struct Filled
{
    Filled()
    {
        // The keys go in unsorted, so a walk that gives a, b, c, d shows the registry's order and
        // not the order of insertion.
        for (const char* key : {"c", "a", "d", "b"})
        {
            values[key] = new Counted(&deaths);
            registry.AddInstance(key, values[key]);
        }
    }
    // The registry's own destructor deletes nothing, so the remaining values are released here. A
    // value taken out with ClearInstance is no longer reached and must be deleted by the test.
    ~Filled() { registry.Release(); }

    int deaths = 0;
    // These are plain copies of the pointers. After RemoveInstance the one for that key dangles
    // and must not be dereferenced.
    std::map<std::string, Item*> values;
    Registry registry;
};

// Uses the registry's own instance cursor, so it loses any earlier position and leaves the cursor
// past the last entry.
std::vector<std::string> WalkKeys(Registry& r)
{
    std::vector<std::string> keys;
    for (Item* v = r.GetFirstInstance(); v != nullptr; v = r.GetNextInstance())
        keys.push_back(r.GetCurrentInstanceKey());
    return keys;
}

}

TEST(Collection, EmptyCollectionAnswersNothing)
{
    Registry r;
    EXPECT_EQ(r.GetSize(), 0);
    EXPECT_EQ(r.GetFirstInstance(), nullptr);
    // Stepping on is allowed even when there is no entry to stand on.
    EXPECT_EQ(r.GetNextInstance(), nullptr);
    EXPECT_EQ(r.GetCurrentInstance(), nullptr);
    EXPECT_EQ(r.GetFirstInstanceKey(), "");
    EXPECT_EQ(r.GetCurrentInstanceKey(), "");
    EXPECT_EQ(r.GetInstance("a"), nullptr);
    // In this variant a missing key is reported by false; the throwing variant raises an exception
    // instead.
    EXPECT_FALSE(r.RemoveInstance("a"));
    EXPECT_FALSE(r.ClearInstance("a"));
}

TEST(Collection, WalksInByteOrderOfKeys)
{
    int deaths = 0;
    Registry r;
    // Capitals before lower case, a prefix before the longer key, bytes above
    // 0x7f after ASCII.
    for (const char* key : {"\xC3\xA9t\xC3\xA9", "abc", "B", "ab", "a"})
        r.AddInstance(key, new Counted(&deaths));
    // Bytes count as unsigned: 'B' is 0x42, 'a' is 0x61 and 0xC3 comes last. Compared as signed
    // char, 0xC3 would be negative and come first.
    EXPECT_EQ(WalkKeys(r), (std::vector<std::string>{"B", "a", "ab", "abc", "\xC3\xA9t\xC3\xA9"}));
    r.Release();
    EXPECT_EQ(deaths, 5);
}

TEST(Collection, NumberAndPointerKeys)
{
    // These live on the stack, so the collections below must not delete them: neither
    // RemoveInstance nor Release may be called.
    Item a, b, c;
    Core::CCollection<int, Item> byNumber;
    byNumber.AddInstance(3, &a);
    byNumber.AddInstance(-7, &b);
    byNumber.AddInstance(0, &c);
    EXPECT_EQ(byNumber.GetFirstInstanceKey(), -7);
    EXPECT_EQ(byNumber.GetNextInstanceKey(), 0);
    EXPECT_EQ(byNumber.GetNextInstanceKey(), 3);
    // This 0 looks the same as the real key 0 read two steps earlier, so with number keys the
    // returned key cannot tell that a walk has ended.
    EXPECT_EQ(byNumber.GetNextInstanceKey(), 0);   // the end gives the empty key
    EXPECT_EQ(byNumber.GetKey(&b), -7);

    Core::CCollection<Item*, Item> byAddress;   // an object keyed by itself
    for (Item* item : {&c, &a, &b})
        byAddress.AddInstance(item, item);
    Item* previous = nullptr;
    for (Item* v = byAddress.GetFirstInstance(); v != nullptr; v = byAddress.GetNextInstance())
    {
        // The items are separate objects, for which a plain < on pointers has no specified result;
        // std::less gives a total order.
        EXPECT_TRUE(previous == nullptr || std::less<Item*>()(previous, v));
        previous = v;
    }
    EXPECT_EQ(byAddress.GetKey(&a), &a);
    // Null is never stored as a value, so the search finds nothing and gives the empty key, which
    // for a pointer is null.
    EXPECT_EQ(byAddress.GetKey(nullptr), nullptr);
}

TEST(Collection, DuplicateKeyKeepsTheFirstValueAndLeavesTheSecondToTheCaller)
{
    Filled f;
    int deaths = 0;
    Counted* second = new Counted(&deaths);
    // The result is true although the value was not stored. A caller that must know who owns the
    // pointer has to compare it with GetInstance.
    EXPECT_TRUE(f.registry.AddInstance("b", second));
    EXPECT_EQ(f.registry.GetInstance("b"), f.values["b"]);
    EXPECT_EQ(f.registry.GetSize(), 4);
    delete second;   // still the caller's: no double free follows
    EXPECT_EQ(deaths, 1);
}

TEST(Collection, NullValueIsRefusedAndCursorsStay)
{
    Filled f;
    f.registry.GetFirstInstance();
    f.registry.GetNextInstance();   // on "b"
    f.registry.GetFirstInstanceKey();
    EXPECT_FALSE(f.registry.AddInstance("e", nullptr));
    EXPECT_EQ(f.registry.GetSize(), 4);
    // The refused value leaves the instance cursor on "b"; a restart would have put it on "a".
    EXPECT_EQ(f.registry.GetCurrentInstanceKey(), "b");
    EXPECT_EQ(f.registry.GetNextInstanceKey(), "b");
}

TEST(Collection, AddingDuringAWalkRestartsBothCursors)
{
    Filled f;
    int deaths = 0;
    f.registry.GetFirstInstance();
    f.registry.GetNextInstance();
    f.registry.GetNextInstance();   // on "c"
    f.registry.GetFirstInstanceKey();
    f.registry.GetNextInstanceKey();   // on "b"
    ASSERT_TRUE(f.registry.AddInstance("bb", new Counted(&deaths)));
    // The instance cursor went from "c" back to the first entry.
    EXPECT_EQ(f.registry.GetCurrentInstance(), f.values["a"]);
    // The key cursor is back on "a", so the next key is "b". Had it stayed on "b", the new "bb"
    // would follow.
    EXPECT_EQ(f.registry.GetNextInstanceKey(), "b");
}

TEST(Collection, RemovingTheEntryUnderTheCursorMovesItOn)
{
    Filled f;
    f.registry.GetFirstInstance();
    f.registry.GetNextInstance();   // instance cursor on "b"
    f.registry.GetFirstInstanceKey();
    f.registry.GetNextInstanceKey();   // key cursor on "b"
    // Both cursors stand on the entry being deleted, so each has to move to its successor "c"
    // before it is used again.
    ASSERT_TRUE(f.registry.RemoveInstance("b"));
    EXPECT_EQ(f.registry.GetCurrentInstance(), f.values["c"]);
    EXPECT_EQ(f.registry.GetNextInstance(), f.values["d"]);
    EXPECT_EQ(f.registry.GetNextInstanceKey(), "d");   // key cursor moved to "c"

    // The last entry under the cursor: the cursor ends, and stays ended.
    ASSERT_TRUE(f.registry.ClearInstance("d"));
    EXPECT_EQ(f.registry.GetCurrentInstance(), nullptr);
    EXPECT_EQ(f.registry.GetCurrentInstanceKey(), "");
    EXPECT_EQ(f.registry.GetNextInstance(), nullptr);
    // A second step past the end gives null again and does not wrap round to "a".
    EXPECT_EQ(f.registry.GetNextInstance(), nullptr);
    // ClearInstance only took the entry out, so the release in the fixture's destructor no longer
    // reaches this value.
    delete f.values["d"];
}

TEST(Collection, CurrentKeyFollowsTheInstanceWalk)
{
    Filled f;
    f.registry.GetFirstInstance();
    f.registry.GetNextInstance();   // "b"
    f.registry.GetFirstInstanceKey();
    f.registry.GetNextInstanceKey();
    f.registry.GetNextInstanceKey();   // key cursor on "c"
    // The cursors stand on different entries, "b" for instances and "c" for keys; this call reads
    // the instance cursor.
    EXPECT_EQ(f.registry.GetCurrentInstanceKey(), "b");
}

TEST(Collection, GetKeyGivesTheSmallestKeyOfAValue)
{
    Item shared;
    Registry r;
    r.AddInstance("zeta", &shared);
    r.AddInstance("alpha", &shared);
    // Two keys hold the same pointer. The search goes in key order, so "alpha" wins although it
    // was added last.
    EXPECT_EQ(r.GetKey(&shared), "alpha");
    Item other;
    EXPECT_EQ(r.GetKey(&other), "");
}

TEST(Collection, OnlyRemoveInstanceAndReleaseDeleteValues)
{
    int deaths = 0;
    // Holds the values that must survive the registry, so that they can be deleted at the end.
    Counted* kept[3] = {new Counted(&deaths), new Counted(&deaths), new Counted(&deaths)};
    {
        // The inner block makes the registry's destructor run before the count is checked again.
        Registry r;
        r.AddInstance("clear-instance", kept[0]);
        r.AddInstance("clear", kept[1]);
        r.AddInstance("remove", new Counted(&deaths));

        EXPECT_TRUE(r.ClearInstance("clear-instance"));
        EXPECT_EQ(deaths, 0);
        EXPECT_TRUE(r.RemoveInstance("remove"));
        EXPECT_EQ(deaths, 1);
        r.Clear();
        EXPECT_EQ(r.GetSize(), 0);
        EXPECT_EQ(deaths, 1);

        r.AddInstance("release-a", new Counted(&deaths));
        r.AddInstance("release-b", new Counted(&deaths));
        r.Release();
        EXPECT_EQ(r.GetSize(), 0);
        // One death from RemoveInstance and two from Release.
        EXPECT_EQ(deaths, 3);

        r.AddInstance("destructor", kept[2]);
    }
    EXPECT_EQ(deaths, 3);   // the destructor deleted nothing
    for (Counted* c : kept)
        delete c;
    // The three kept values add to the earlier three. Six objects were made, so each was deleted
    // exactly once.
    EXPECT_EQ(deaths, 6);
}

TEST(Collection, CopySharesValuesAndStartsWithUnsetCursors)
{
    Filled f;
    f.registry.GetFirstInstance();
    {
        Registry copy(f.registry);
        // The source's cursor is on "a", but the copy takes over the entries without the position.
        EXPECT_EQ(copy.GetCurrentInstance(), nullptr);
        EXPECT_EQ(copy.GetInstance("c"), f.values["c"]);
        EXPECT_EQ(WalkKeys(copy), (std::vector<std::string>{"a", "b", "c", "d"}));

        Registry assigned;
        int deaths = 0;
        Counted* own = new Counted(&deaths);
        assigned.AddInstance("own", own);
        assigned = f.registry;
        EXPECT_EQ(deaths, 0);   // emptied without deleting
        EXPECT_EQ(assigned.GetInstance("own"), nullptr);
        EXPECT_EQ(assigned.GetSize(), 4);
        delete own;
    }
    // Both copies are gone by now and have deleted nothing; the values still belong to the
    // fixture's registry.
    EXPECT_EQ(f.deaths, 0);
    // Walking the copy did not move the source's cursor.
    EXPECT_EQ(f.registry.GetCurrentInstance(), f.values["a"]);
}

// ---- the throwing variant ----------------------------------------------------

typedef Core::CCollectionEx<std::string, Item> RegistryEx;

TEST(CollectionEx, DuplicateKeyThrowsAndLeavesTheCollectionUnchanged)
{
    int deaths = 0;
    RegistryEx r;
    Counted* first = new Counted(&deaths);
    ASSERT_TRUE(r.AddInstance("world", first));
    // Lives on the stack, which works because a value refused by an exception is not taken over by
    // the collection.
    Counted second(&deaths);
    try
    {
        r.AddInstance("world", &second);
        FAIL() << "no exception";
    }
    catch (const Core::CCoreException& e)
    {
        EXPECT_EQ(e.GetErrorCode(), Core::CCoreException::E_ALREADY_EXISTS);
        EXPECT_EQ(e.GetDescription(), "CCOLLECTION - Item already in the list");
        EXPECT_EQ(e.GetSourceFunction(), "CCollectionEx::AddInstance");
        EXPECT_EQ(e.GetSourceFile(), "../../Core/interfaces\\CollectionEx");
        // The reported line is compared too, so it is part of what the exception must keep.
        EXPECT_EQ(e.GetLine(), 55);
    }
    EXPECT_EQ(r.GetSize(), 1);
    EXPECT_EQ(r.GetInstance("world"), first);
    // Null is still refused with false; the exception is for the duplicate key.
    EXPECT_FALSE(r.AddInstance("null", nullptr));
    EXPECT_EQ(r.GetSize(), 1);
    r.Release();
    EXPECT_EQ(deaths, 1);
}

TEST(CollectionEx, MissingKeyThrowsInvalidKey)
{
    RegistryEx r;
    Item kept;
    r.AddInstance("present", &kept);
    // Each lambda captures nothing, so it converts to a plain function pointer and gets the
    // registry as its argument.
    const struct
    {
        const char* function;
        int line;
        void (*call)(RegistryEx&);
    } cases[] = {
        {"CCollectionEx::RemoveInstance", 88, [](RegistryEx& x) { x.RemoveInstance("absent"); }},
        {"CCollectionEx::RemoveCasualInstance", 117, [](RegistryEx& x) { x.RemoveCasualInstance("absent"); }},
        {"CCollectionEx::GetInstance", 152, [](RegistryEx& x) { x.GetInstance("absent"); }},
    };
    for (const auto& c : cases)
    {
        try
        {
            c.call(r);
            // Unlike FAIL, this records the failure without leaving the test, so the remaining
            // cases still run.
            ADD_FAILURE() << c.function << " did not throw";
        }
        catch (const Core::CCoreException& e)
        {
            EXPECT_EQ(e.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND) << c.function;
            EXPECT_EQ(e.GetDescription(), "CCOLLECTION - Invalid Key") << c.function;
            EXPECT_EQ(e.GetSourceFunction(), c.function);
            EXPECT_EQ(e.GetLine(), c.line) << c.function;
        }
    }
    EXPECT_THROW(RegistryEx().GetInstance(""), Core::CCoreException);
    // The value is on the stack, so the entry is dropped with Clear; Release would delete it.
    r.Clear();
}

TEST(CollectionEx, CasualRemovalKeepsTheInstanceAndRemovalDeletesIt)
{
    int deaths = 0;
    RegistryEx r;
    Counted* casual = new Counted(&deaths);
    r.AddInstance("a", casual);
    r.AddInstance("b", new Counted(&deaths));
    r.AddInstance("c", new Counted(&deaths));
    r.GetFirstInstance();   // on "a"
    EXPECT_TRUE(r.RemoveCasualInstance("a"));
    EXPECT_EQ(deaths, 0);
    // The cursor stood on the removed "a" and moved on to "b", just as it does when the value is
    // deleted.
    EXPECT_EQ(r.GetCurrentInstanceKey(), "b");
    EXPECT_TRUE(r.RemoveInstance("b"));
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(r.GetCurrentInstanceKey(), "c");
    delete casual;
    r.Release();
    // "b" died on removal, the casual one by the delete above, and "c" in Release.
    EXPECT_EQ(deaths, 3);
}
