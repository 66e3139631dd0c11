// What the project resource stages share: no file without their module,
// and a file read record by record, one failure costing one record.

#include "tests/database/LoggedFolder.h"

#include "database/resources/ResourceStage.h"

#include <Core/CoreException.h>
#include <Core/Log.h>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using Vaultane::CResourceStage;

// Runs a resource stage against a real file and checks what it returns, what it leaves on disk and
// what it logs. Each test makes a stage from a path and a flag for its module, then calls
// BeginSave or Load, and visits the records after Load has returned true. A failing record shows
// up in the captured log, not as an exception in the test.
class ResourceStageTest : public TestSupport::LoggedFolderTest
{
};

TEST_F(ResourceStageTest, WithoutItsModuleASaveWritesNothingAndWarnsAndALoadReadsNothing)
{
    const std::string path = Write("meshes.xml", "<Meshes><Mesh Name=\"Kept\" /></Meshes>");
    CResourceStage save(path, false);
    // The null return tells the caller there is nothing to fill; the old text, checked below,
    // stays in place.
    EXPECT_EQ(nullptr, save.BeginSave("Meshes"));
    ASSERT_EQ(1u, log.Lines().size());
    EXPECT_EQ(Core::LMT_WARNING, log.Lines()[0].second);
    EXPECT_TRUE(log.Contains(path)) << log.Text();
    EXPECT_EQ("<Meshes><Mesh Name=\"Kept\" /></Meshes>", TestSupport::ReadFile(path));

    CResourceStage load(path, false);
    EXPECT_FALSE(load.Load());
    // The count still includes the save's warning, so one line means the load added none.
    EXPECT_EQ(1u, log.Lines().size()) << log.Text();
}

TEST_F(ResourceStageTest, EveryChildOfTheRootIsARecordInOrderAndAFailingOneCostsItself)
{
    // The root's name is not looked at, nor the records'.
    const std::string path =
        Write("meshes.xml", "<Other><Mesh Name=\"A\" /><Odd Name=\"B\" /><Mesh Name=\"C\" /><Mesh Name=\"D\" /></Other>");
    CResourceStage stage(path, true);
    ASSERT_TRUE(stage.Load());
    std::vector<std::string> read;
    stage.ForEachRecord(
        [&](TiXmlElement& record) {
            const std::string name = CResourceStage::AttributeOf(record, "Name");
            read.push_back(name);
            // B throws the Core exception and C a standard one: both must be caught inside the
            // loop, or D would not be reached.
            if (name == "B")
                throw Core::CCoreException(Core::CCoreException::E_INVALID_OPERATION, "refused", "test", __FILE__, __LINE__);
            if (name == "C")
                throw std::runtime_error("renderer");
        },
        [&](TiXmlElement& record) { return "failed " + CResourceStage::AttributeOf(record, "Name") + "\n"; });
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C", "D"}), read);
    // The second callback supplies the text after "Database - "; the exceptions' own messages do
    // not appear.
    EXPECT_EQ((std::vector<std::string>{"Database - failed B\n", "Database - failed C\n"}), log.Texts());
    EXPECT_EQ("", CResourceStage::AttributeOf(*stage.GetFile().FirstElement(), "Missing"));
}

}
