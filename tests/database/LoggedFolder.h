#ifndef TESTS_DATABASE_LOGGEDFOLDER_H
#define TESTS_DATABASE_LOGGEDFOLDER_H

// A throw-away folder with the database module's log recorded for the
// test's length: the log is handed back before the folder goes, so no
// later test writes into a recorder that is gone.

#include "database/module/DatabaseLog.h"

#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"

namespace TestSupport
{

class LoggedFolderTest : public TempFolderTest
{
protected:
    /// Makes the folder, then records the database log.
    void SetUp() override
    {
        TempFolderTest::SetUp();
        Vaultane::SetDatabaseLog(&log);
    }

    /// Stops recording the database log, then removes the folder.
    void TearDown() override
    {
        Vaultane::SetDatabaseLog(nullptr);
        TempFolderTest::TearDown();
    }

    /// What the database module logged during the test.
    CMemoryLog log;
};

}

#endif
