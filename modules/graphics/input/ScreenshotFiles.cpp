#include "graphics/input/ScreenshotFiles.h"

#include <Core/Log.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace Prismane
{

namespace
{

const char kPrefix[] = "screenshot_";
const char kSuffix[] = ".png";

/// The number of a screenshot file name; 0 for any other name, and for a
/// number so large that no next one would fit.
std::int32_t ScreenshotNumber(const std::string& name)
{
    const std::size_t prefix = sizeof(kPrefix) - 1;
    const std::size_t suffix = sizeof(kSuffix) - 1;
    if (name.size() <= prefix + suffix || name.compare(0, prefix, kPrefix) != 0 ||
        name.compare(name.size() - suffix, suffix, kSuffix) != 0)
        return 0;
    const std::string digits = name.substr(prefix, name.size() - prefix - suffix);
    std::int64_t number = 0;
    for (const char digit : digits)
    {
        if (!std::isdigit(static_cast<unsigned char>(digit)))
            return 0;
        number = number * 10 + (digit - '0');
        if (number >= std::numeric_limits<std::int32_t>::max())
            return 0;
    }
    return std::int32_t(number);
}

/// The highest number of the screenshot files in folder; 0 when there is
/// none or the folder cannot be read.
std::int32_t HighestScreenshotNumber(const std::string& folder)
{
    std::int32_t highest = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
        highest = std::max(highest, ScreenshotNumber(entry->path().filename().string()));
    return highest;
}

}

std::string NextScreenshotFileName(std::int32_t& last)
{
    const std::int32_t highest = std::max(last, HighestScreenshotNumber("."));
    // Past the largest number the name can hold the last file is reused
    // rather than the count wrapping round to negative numbers.
    last = highest < std::numeric_limits<std::int32_t>::max() ? highest + 1 : highest;
    char fileName[32];
    std::snprintf(fileName, sizeof fileName, "%s%d%s", kPrefix, int(last), kSuffix);
    return fileName;
}

void ReportScreenshotFailure(Core::ILog* log, const std::string& fileName, const std::string& cause)
{
    if (log)
        log->Write("Graphics - the screenshot " + fileName + " could not be written: " + cause + "\n",
                   Core::LMT_ERROR);
}

}
