// A stage file whose folder cannot be synced after the rename holds its new
// contents: the Error must say so rather than claim the old ones were kept.

#include "database/reading/StageDocument.h"

#include "tests/database/LoggedFolder.h"

#include <Core/Log.h>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

namespace
{

/// While set, every fsync of a folder fails with EIO.
bool gFolderSyncsFail = false;

}

// The executable's fsync wins over the C library's for the core library's
// calls too, so the test decides how the folder sync ends.
extern "C" int fsync(int fd)
{
    struct stat status;
    if (gFolderSyncsFail && ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode))
    {
        errno = EIO;
        return -1;
    }
    using Fsync = int (*)(int);
    static const Fsync next = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    return next(fd);
}

namespace
{

class WriteDurabilityTest : public TestSupport::LoggedFolderTest
{
};

TEST_F(WriteDurabilityTest, ASaveWhoseFolderSyncFailsSaysTheNewFileIsInPlaceButNotDurable)
{
    Vaultane::CStageDocument file(folder + "/nodes.xml");
    file.GetDocument().LinkEndChild(new TiXmlElement("Nodes"));
    gFolderSyncsFail = true;
    const bool saved = file.Save();
    gFolderSyncsFail = false;

    EXPECT_FALSE(saved);
    EXPECT_EQ("<Nodes />\n", TestSupport::ReadFile(folder + "/nodes.xml"));
    ASSERT_EQ(1u, log.Lines().size());
    EXPECT_EQ(Core::LMT_ERROR, log.Lines()[0].second);
    EXPECT_EQ("Database - ' " + folder + "/nodes.xml ' holds its new contents, but syncing its folder failed: they "
              "are not yet durable\n",
              log.Lines()[0].first);
}

}
