#ifndef VAULTANE_STAGEFILEWRITING_H
#define VAULTANE_STAGEFILEWRITING_H

// How a stage's file reaches disk: every stage file (XML documents, script
// texts, terrain maps) is written here, so that all of them take the same
// way. Inside a save request (a current CSaveCommit) the file goes into the
// request's commit, which makes its folders as it needs them and reports a
// file that could not be written with the request. Outside one the file is
// written on its own at once (Core::Os::WriteFileAtomically), the folders
// missing above it made first (and taken back when the write failed); a
// failure is logged (LogFailedWrite).

#include <string>

namespace Vaultane
{

/// Writes `contents` as the file `path`; false when it was not written (outside a request: logged).
bool WriteStageFile(const std::string& path, const std::string& contents);

}

#endif
