/*
 * Writes messages that pass a level filter to one file, with a mutex around the file and the level
 * so that threads can share the log. The file is opened once in the constructor, which empties an
 * existing one, and closed in the destructor.
 */
#include <Core/Log.h>

namespace Core
{

namespace
{

const int LOG_LEVEL_EVERYTHING = 3;

/// Whether a message of `type` passes the filter of `level`.
bool Passes(int level, int type)
{
    switch (level)
    {
    case 0:
        return false;
    case 1:
        return type == LMT_ERROR;
    case 2:
        return type == LMT_ERROR || type == LMT_WARNING;
    // Level 3 and anything above it let all types through.
    default:
        return true;
    }
}

}

CLog::CLog(const std::string& fileName) : file(nullptr), logLevel(LOG_LEVEL_EVERYTHING)
{
    if (!fileName.empty())
        file = std::fopen(fileName.c_str(), "wb");
}

CLog::~CLog()
{
    if (file != nullptr)
        std::fclose(file);
}

int CLog::Write(const std::string& text, int type)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (file == nullptr)
        return 1;
    // A filtered message counts as success, while a log without an open file returns 1 whatever
    // the type.
    if (!Passes(logLevel, type))
        return 0;
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file) != text.size())
        return 1;
    // Flushed after each message, so the text does not linger in the program's own buffer.
    return std::fflush(file) == 0 ? 0 : 1;
}

void CLog::SetLogLevel(int level)
{
    std::lock_guard<std::mutex> lock(mutex);
    logLevel = level < 0 ? 0 : level;
}

int CLog::GetLogLevel() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return logLevel;
}

bool CLog::IsOpen() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return file != nullptr;
}

std::string CLog::GetStringFromLogMessageType(int type)
{
    switch (type)
    {
    case LMT_INFO:
        return "Info";
    case LMT_ERROR:
        return "Error";
    case LMT_WARNING:
        return "Warning";
    default:
        return std::string();
    }
}

}
