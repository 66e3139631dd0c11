#ifndef PRISMANE_SCREENSHOTFILES_H
#define PRISMANE_SCREENSHOTFILES_H

// Screenshots are "screenshot_<n>.png" files of the working folder, shared
// by every run of the engine in that folder: each new one is numbered past
// the ones already there, so that a run never overwrites an earlier run's.

#include <cstdint>
#include <string>

namespace Core
{
class ILog;
}

namespace Prismane
{

/// The next screenshot's file name in the working folder: one past both the
/// caller's last number and the files already there. Raises last to it.
std::string NextScreenshotFileName(std::int32_t& last);

/// Writes one line about a screenshot that could not be written; no log
/// writes nothing.
void ReportScreenshotFailure(Core::ILog* log, const std::string& fileName, const std::string& cause);

}

#endif
