#ifndef TESTS_SUPPORT_PROJECTFOLDERSCOPE_H
#define TESTS_SUPPORT_PROJECTFOLDERSCOPE_H

// The folder supplied files must stay inside, set for a test's length: the
// one the program had is put back however the test ends, so no later test
// of the same program reads under a folder that is gone.

#include <Core/os/SuppliedFile.h>

#include <string>

namespace TestSupport
{

class CProjectFolderScope
{
public:
    /// Sets `folder` ("" lifts the rule) until the scope ends.
    explicit CProjectFolderScope(const std::string& folder) : previous(Core::Os::ProjectFolder())
    {
        Core::Os::SetProjectFolder(folder);
    }
    CProjectFolderScope(const CProjectFolderScope&) = delete;
    CProjectFolderScope& operator=(const CProjectFolderScope&) = delete;
    /// Puts the earlier folder back.
    ~CProjectFolderScope() { Core::Os::SetProjectFolder(previous); }

private:
    std::string previous;
};

}

#endif
