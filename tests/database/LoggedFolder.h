#ifndef TESTS_DATABASE_LOGGEDFOLDER_H
#define TESTS_DATABASE_LOGGEDFOLDER_H

// A throw-away folder with the database module's log recorded for the
// test's length: the log is handed back before the folder goes, so no
// later test writes into a recorder that is gone. The project folder a
// project load of the test sets is put back as well, so no later test reads
// under a folder that is gone.

#include "database/module/DatabaseLog.h"

#include "tests/support/MemoryLog.h"
#include "tests/support/ProjectFolderScope.h"
#include "tests/support/TempFolder.h"

#include <memory>

namespace TestSupport
{

class LoggedFolderTest : public TempFolderTest
{
protected:
    /// Makes the folder, then records the database log.
    void SetUp() override
    {
        TempFolderTest::SetUp();
        projectFolder = std::make_unique<CProjectFolderScope>(Core::Os::ProjectFolder());
        Vaultane::SetDatabaseLog(&log);
    }

    /// Stops recording the database log, puts the project folder back, then
    /// removes the folder.
    void TearDown() override
    {
        Vaultane::SetDatabaseLog(nullptr);
        projectFolder.reset();
        TempFolderTest::TearDown();
    }

    /// What the database module logged during the test.
    CMemoryLog log;

private:
    /// Puts the program's project folder back when the test ends.
    std::unique_ptr<CProjectFolderScope> projectFolder;
};

}

#endif
