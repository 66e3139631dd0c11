// The store of a billboard set's billboard API objects, and the set's use of
// it without a display: every object is found again through the table's
// growth and after releases in any order, released objects are destroyed
// (a script holding one hears of it), and a refilled set reuses the room.

#include "tests/support/HeadlessFacade.h"

#include "graphics/objects/Billboard.h"
#include "graphics/objects/BillboardSet.h"
#include "graphics/objects/BillboardWrappers.h"

#include <Core/CoreException.h>
#include <Core/LifetimeReport.h>
#include <Core/WatchedPointer.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::CBillboard;
using TorvaneApi::CBillboardSet;
using TorvaneApi::CBillboardWrappers;
using TorvaneApi::CColourValue;
using TorvaneApi::IBillboard;

/// The objects whose destruction was reported while the hook was set.
std::vector<const Core::CLifetimeReport*> billboardObjectsGone;

void RecordBillboardObjectGone(const Core::CLifetimeReport* object) { billboardObjectsGone.push_back(object); }

/// Sets the destruction hook for one test.
struct SGoneRecording
{
    SGoneRecording()
    {
        billboardObjectsGone.clear();
        Core::CLifetimeReport::SetDestructionHook(&RecordBillboardObjectGone);
    }
    ~SGoneRecording() { Core::CLifetimeReport::SetDestructionHook(nullptr); }
};

/// Enough billboards for the table to grow several times.
constexpr int kBillboards = 700;

/// Whether `wrappers` answers exactly the kept objects (by billboard), and
/// null for every other billboard.
void ExpectFinds(const CBillboardWrappers& wrappers, const std::vector<Ogre::Billboard>& billboards,
                 const std::vector<CBillboard*>& kept)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < billboards.size(); ++i)
    {
        ASSERT_EQ(kept[i], wrappers.Find(&billboards[i])) << "billboard " << i;
        count += kept[i] != nullptr;
    }
    EXPECT_EQ(count, wrappers.Size());
}

TEST(BillboardWrappersTest, EveryObjectIsFoundAgainThroughGrowthAndReleasesInAnyOrder)
{
    std::vector<Ogre::Billboard> billboards(kBillboards);
    std::vector<int> firstToLast, lastToFirst, fromTheMiddle;
    for (int i = 0; i < kBillboards; ++i)
    {
        firstToLast.push_back(i);
        lastToFirst.push_back(kBillboards - 1 - i);
    }
    for (int step = 0; step < kBillboards / 2; step += 3)
        for (const int i : {kBillboards / 2 + step, kBillboards / 2 - 1 - step})
            fromTheMiddle.push_back(i);
    const struct
    {
        const char* order;
        const std::vector<int>& released;
    } orders[] = {
        {"first to last", firstToLast},
        {"last to first", lastToFirst},
        {"every third, from the middle out", fromTheMiddle},
    };
    for (const auto& order : orders)
    {
        SCOPED_TRACE(order.order);
        CBillboardWrappers wrappers;
        std::vector<CBillboard*> kept;
        for (int i = 0; i < kBillboards; ++i)
        {
            Ogre::Billboard* billboard = &billboards[static_cast<std::size_t>(i)];
            CBillboard& made = wrappers.FindOrMake(billboard, nullptr, i);
            EXPECT_EQ(billboard, made.GetOgreObject());
            EXPECT_EQ(i, made.GetIndex());
            kept.push_back(&made);
        }
        // Growing the table moved no object; asking again makes none.
        ExpectFinds(wrappers, billboards, kept);
        for (int i = 0; i < kBillboards; ++i)
            EXPECT_EQ(kept[i], &wrappers.FindOrMake(&billboards[i], nullptr, -1));

        // Each release takes out its object only, whatever the order: the
        // others are found after every one.
        std::size_t done = 0;
        for (const int i : order.released)
        {
            wrappers.Release(&billboards[static_cast<std::size_t>(i)]);
            kept[static_cast<std::size_t>(i)] = nullptr;
            if (++done % 37 == 0)
                ExpectFinds(wrappers, billboards, kept);
        }
        ExpectFinds(wrappers, billboards, kept);
        // Releasing what has no object changes nothing.
        wrappers.Release(&billboards[static_cast<std::size_t>(order.released.front())]);
        Ogre::Billboard stranger;
        wrappers.Release(&stranger);
        ExpectFinds(wrappers, billboards, kept);

        // The released billboards get new objects, the kept ones keep theirs.
        for (int i = 0; i < kBillboards; ++i)
            kept[i] = &wrappers.FindOrMake(&billboards[i], nullptr, i);
        ExpectFinds(wrappers, billboards, kept);
    }
}

TEST(BillboardWrappersTest, ReleasingAllDestroysEveryObjectAndARefillReusesTheirRoom)
{
    const SGoneRecording recording;
    std::vector<Ogre::Billboard> billboards(kBillboards);
    CBillboardWrappers wrappers;
    std::set<const CBillboard*> room;
    std::vector<CBillboard*> kept;
    for (int i = 0; i < kBillboards; ++i)
    {
        CBillboard& made = wrappers.FindOrMake(&billboards[i], nullptr, i);
        made.ReportDestruction();   // as a script holding it asks
        room.insert(&made);
        kept.push_back(&made);
    }
    wrappers.Release(&billboards[5]);
    EXPECT_EQ(std::vector<const Core::CLifetimeReport*>{kept[5]}, billboardObjectsGone);

    wrappers.ReleaseAll();
    EXPECT_EQ(0u, wrappers.Size());
    EXPECT_EQ(static_cast<std::size_t>(kBillboards), billboardObjectsGone.size());
    EXPECT_EQ(room.size(), std::set<const Core::CLifetimeReport*>(billboardObjectsGone.begin(),
                                                                  billboardObjectsGone.end()).size());
    ExpectFinds(wrappers, billboards, std::vector<CBillboard*>(kBillboards, nullptr));

    // The same number of new objects, in the room of the old ones.
    for (int i = 0; i < kBillboards; ++i)
    {
        CBillboard& made = wrappers.FindOrMake(&billboards[i], nullptr, i);
        EXPECT_EQ(1u, room.count(&made)) << "billboard " << i;
        kept[i] = &made;
    }
    ExpectFinds(wrappers, billboards, kept);
    // The new objects were never marked: their end is nobody's news.
    billboardObjectsGone.clear();
    wrappers.ReleaseAll();
    EXPECT_TRUE(billboardObjectsGone.empty());
}

TEST(BillboardWrappersTest, EmptyingDetachesWatchersAtOnceAndEveryReleasedObjectIsDestroyedInTheEnd)
{
    std::vector<Ogre::Billboard> billboards(kBillboards);
    Core::CWatchedPointer<CBillboard> watched;
    {
        CBillboardWrappers wrappers;
        // Names too long to live inside the object: an object never destroyed
        // leaves its name on the heap, which the sanitizer build reports.
        const auto fill = [&](int objects) {
            for (int i = 0; i < objects; ++i)
                wrappers.FindOrMake(&billboards[i], nullptr, i)
                    .SetName("a billboard named well past the short-text room " + std::to_string(i));
        };
        fill(kBillboards);
        watched = wrappers.Find(&billboards[3]);
        wrappers.ReleaseAll();
        // A pointer watching an object hears of its end when the set empties.
        EXPECT_EQ(nullptr, watched.Get());
        ExpectFinds(wrappers, billboards, std::vector<CBillboard*>(kBillboards, nullptr));

        // Refilled in part, and emptied again: some released objects wait in
        // slots no refill took, until the store goes.
        fill(kBillboards / 3);
        EXPECT_EQ(static_cast<std::size_t>(kBillboards / 3), wrappers.Size());
        wrappers.Release(&billboards[1]);
        wrappers.ReleaseAll();
        fill(kBillboards / 5);
        std::vector<CBillboard*> kept(kBillboards, nullptr);
        for (int i = 0; i < kBillboards / 5; ++i)
            kept[i] = wrappers.Find(&billboards[i]);
        ExpectFinds(wrappers, billboards, kept);
    }
}

class BillboardSetWrappersTest : public ::testing::Test
{
protected:
    CBillboardSet& NewSet(const char* name)
    {
        return *static_cast<CBillboardSet*>(headless.facade.BillboardSetAdd(name));
    }

    /// Every active billboard's API object stands for it, at its index.
    static void ExpectWalkMatches(CBillboardSet& set)
    {
        const Ogre::BillboardSet& ogre = *set.GetOgreObject();
        for (unsigned int i = 0; i < static_cast<unsigned int>(ogre.getNumBillboards()); ++i)
            ASSERT_EQ(ogre.getBillboard(i), static_cast<CBillboard*>(set.GetBillboard(i))->GetOgreObject())
                << "billboard " << i;
        EXPECT_EQ(static_cast<std::size_t>(ogre.getNumBillboards()), set.GetBillboardWrapperCount());
    }

    TestSupport::CHeadlessFacade headless;
};

TEST_F(BillboardSetWrappersTest, RemovalsMidWalkAndInReverseKeepEveryApiObjectOnItsBillboard)
{
    const SGoneRecording recording;
    CBillboardSet& set = NewSet("walked");
    std::vector<IBillboard*> added;
    for (int i = 0; i < 300; ++i)
        added.push_back(set.AddBillboard(static_cast<float>(i), 0, 0, CColourValue()));
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(added[static_cast<std::size_t>(i)], set.GetBillboard(static_cast<unsigned int>(i)));

    // The last tenth removed last to first, by object.
    for (int i = 299; i >= 270; --i)
        set.RemoveBillboard(added[static_cast<std::size_t>(i)]);
    ExpectWalkMatches(set);
    // Removed mid-walk: every other billboard the walk meets, by index.
    int removed = 0;
    for (unsigned int i = 0; i < static_cast<unsigned int>(set.GetBillboardsNumber()); ++i)
        if (i % 2 == 0)
        {
            set.RemoveBillboard(i);
            ++removed;
        }
    ExpectWalkMatches(set);
    EXPECT_EQ(270 - removed, set.GetBillboardsNumber());

    // Emptied, the set destroys every API object; filled again, it makes new ones.
    IBillboard* held = set.GetBillboard(7);
    held->ReportDestruction();
    billboardObjectsGone.clear();
    set.Clear();
    EXPECT_EQ(0u, set.GetBillboardWrapperCount());
    EXPECT_EQ(std::vector<const Core::CLifetimeReport*>{held}, billboardObjectsGone);
    for (int i = 0; i < 300; ++i)
    {
        IBillboard* made = set.AddBillboard(TorvaneMath::CVector3(0, static_cast<float>(i), 0), CColourValue());
        EXPECT_EQ(i, made->GetIndex());
    }
    ExpectWalkMatches(set);
    // A pooled billboard Ogre itself took back and gave out again keeps its
    // API object, which answers its new index.
    IBillboard* first = set.GetBillboard(0);
    set.GetOgreObject()->removeBillboard(0u);
    set.GetOgreObject()->createBillboard(Ogre::Vector3::ZERO);
    EXPECT_EQ(300u, set.GetBillboardWrapperCount());
    EXPECT_EQ(first, set.GetBillboard(299));

    // A refused position makes neither a billboard nor an API object.
    for (const float bad : {std::nanf(""), INFINITY, -INFINITY})
    {
        EXPECT_THROW(set.AddBillboard(0, bad, 0, CColourValue()), Core::CCoreException);
        EXPECT_THROW(set.AddBillboard(TorvaneMath::CVector3(bad, 0, 0), CColourValue()), Core::CCoreException);
    }
    EXPECT_EQ(300, set.GetBillboardsNumber());
    EXPECT_EQ(300u, set.GetBillboardWrapperCount());
}

}
