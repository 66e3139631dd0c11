#ifndef CORE_LOG_H
#define CORE_LOG_H

#include <cstdio>
#include <mutex>
#include <string>

namespace Core
{

/// The kind of a log message.
enum LOG_MESSAGE_TYPE
{
    LMT_INFO = 0,
    LMT_ERROR = 1,
    LMT_WARNING = 2
};

/// A module's log.
class ILog
{
public:
    virtual ~ILog() {}

    /// Appends `text` unchanged (callers add the line break) with the given
    /// message type (LOG_MESSAGE_TYPE); 0 when written or filtered out by
    /// the level, non-zero when the log cannot write.
    virtual int Write(const std::string& text, int type) = 0;
    /// 0: nothing; 1: errors; 2: errors and warnings; 3 and above: everything.
    virtual void SetLogLevel(int level) = 0;
};

/// A log file. The file is created (emptied) when the log is made; every
/// write is flushed at once. Safe to use from several threads.
class CLog : public ILog
{
public:
    /// Opens `fileName` for writing. When it cannot be opened the log drops
    /// every write and IsOpen() is false.
    explicit CLog(const std::string& fileName);
    CLog(const CLog&) = delete;
    CLog& operator=(const CLog&) = delete;
    ~CLog() override;

    int Write(const std::string& text, int type) override;
    /// Default 3 (everything); a negative level counts as 0.
    void SetLogLevel(int level) override;
    int GetLogLevel() const;
    /// True when the file could be opened.
    bool IsOpen() const;

    /// "Info", "Error" and "Warning" for 0, 1 and 2; empty for any other value.
    static std::string GetStringFromLogMessageType(int type);

private:
    mutable std::mutex mutex;
    std::FILE* file;
    int logLevel;
};

}

#endif
