// Where a save puts the records a load kept when the written list is no
// longer the one that was read: each follows the nearest record that came
// before it in the file and is still there, or leads the list; a live
// record that took a kept one's name wins, with a Warning.

#include "tests/database/LoggedFolder.h"

#include "database/model/KeptRecords.h"

#include <Core/Log.h>

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <string>
#include <vector>

namespace
{

/// A list element holding entries of these names, in this order.
TiXmlElement List(const std::vector<std::string>& names)
{
    TiXmlElement list("List");
    for (const std::string& name : names)
    {
        TiXmlElement entry("Entry");
        entry.SetAttribute("Name", name);
        list.InsertEndChild(entry);
    }
    return list;
}

/// The names of the list's entries, in order.
std::vector<std::string> Names(const TiXmlElement& list)
{
    std::vector<std::string> names;
    for (const TiXmlElement* entry = list.FirstChildElement(); entry != nullptr; entry = entry->NextSiblingElement())
        names.push_back(entry->Attribute("Name"));
    return names;
}

class KeptListTest : public TestSupport::LoggedFolderTest
{
};

TEST_F(KeptListTest, AKeptEntryFollowsItsNearestSurvivingPredecessor)
{
    Vaultane::CKeptList kept;
    const auto isKept = [](const TiXmlElement& entry) { return std::string(entry.Attribute("Name"))[0] == 'K'; };
    ASSERT_EQ(3u, kept.Keep(List({"A", "K1", "B", "K2", "K3", "C"}), isKept));
    EXPECT_TRUE(kept.Holds("K2"));
    EXPECT_FALSE(kept.Holds("B"));

    // "A" is gone, the live ones come in another order, "D" is new.
    TiXmlElement written = List({"C", "B", "D"});
    kept.Restore(written, "file.xml");
    EXPECT_EQ((std::vector<std::string>{"K1", "C", "B", "K2", "K3", "D"}), Names(written));
    EXPECT_TRUE(log.Lines().empty());

    // A live "K2" came since: it stays, the kept one is left out with a Warning.
    TiXmlElement taken = List({"A", "K2"});
    kept.Restore(taken, "file.xml");
    EXPECT_EQ((std::vector<std::string>{"A", "K1", "K2", "K3"}), Names(taken));
    ASSERT_EQ(1u, log.Lines().size());
    EXPECT_EQ("Database - The kept record ' K2 ' of ' file.xml ' is not saved: a live object took its name\n",
              log.Lines()[0].first);
    EXPECT_EQ(Core::LMT_WARNING, log.Lines()[0].second);
}

}
