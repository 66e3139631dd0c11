#ifndef ASHGRAVE_GAMELOG_H
#define ASHGRAVE_GAMELOG_H

// The game's own log as every part of the game writes its warnings and
// notes to it; outside a running module there is none.
//
// Every line of the file names the game ("Ashgrave - ", as the module's
// lines in Main.log do), whoever wrote it; and a note that a frame or an
// object would repeat goes in once, with its count written later (see
// CGameLogNotes).

#include "game/base/FaceLookup.h"

#include <Core/Log.h>

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Ashgrave
{

/// What each line of the game's log begins with.
extern const char* const kGameLogPrefix;

/// The game's log file ("Ashgrave.log"): the file log under it, with every
/// line that does not already name the game given the prefix. Safe from
/// any thread.
class CGameLogFile : public Core::ILog
{
public:
    /// Opens `fileName` (emptied) as Core::CLog does.
    explicit CGameLogFile(const std::string& fileName);
    ~CGameLogFile() override;
    CGameLogFile(const CGameLogFile&) = delete;
    CGameLogFile& operator=(const CGameLogFile&) = delete;

    /// Writes `text`, each of its lines begun with the prefix unless it
    /// has it; a text that ends inside a line continues it on the next write.
    int Write(const std::string& text, int type) override;
    /// The file log's level (see Core::CLog).
    void SetLogLevel(int level) override;
    /// True when the file could be opened.
    bool IsOpen() const;

private:
    std::mutex lock;
    std::unique_ptr<Core::CLog> file;
    /// False while the last write ended inside a line.
    bool atLineStart = true;
};

/// The notes written once: each is written the first time, and later
/// copies are only counted, until WriteRepeatCounts writes one line per
/// counted note ("... (repeated N more times)"). A note is known by its
/// key, which is its text unless the writer gives one (the notes of one
/// kind whose texts differ per object). At most `bound` keys are kept; a
/// note past the bound is written each time, with one line saying so.
class CGameLogNotes
{
public:
    /// The process-wide notes WriteGameLogOnce uses.
    static CGameLogNotes& Game();

    /// Keeps at most `keys` keys.
    explicit CGameLogNotes(std::size_t keys = kDefaultBound);

    /// Writes `line` to `log` (null: to nothing, but the note is still
    /// counted) the first time `key` comes; counts it afterwards.
    void Write(Core::ILog* log, const std::string& key, const std::string& line, Core::LOG_MESSAGE_TYPE type);
    /// Writes, for each note counted since its line or its last count, the
    /// line with its count, and starts the counts again.
    void WriteRepeatCounts(Core::ILog* log);

    /// The keys a process keeps by default.
    static constexpr std::size_t kDefaultBound = 4096;

private:
    /// A kept note: its first line, its kind and its copies not yet told.
    struct SNote
    {
        std::string line;
        Core::LOG_MESSAGE_TYPE type = Core::LMT_INFO;
        long long repeats = 0;
    };

    std::mutex lock;
    std::size_t bound;
    std::map<std::string, SNote> notes;
    bool toldFull = false;
};

/// The game's log.
class IGameLog
{
public:
    virtual ~IGameLog() = default;
    /// The game's own log ("Ashgrave.log"); null outside a running module.
    virtual Core::ILog* GetGameLog() const = 0;
};

template <>
IGameLog& CFaceLookup<IGameLog>::Own();

/// The game's log to write to now; null when there is none.
inline Core::ILog* GameLog() { return CFaceLookup<IGameLog>::Get().GetGameLog(); }

/// Writes `line` (its end of line added) to the game's log the first time
/// it is asked for, and only counts it afterwards: the note a frame or an
/// object would repeat. Safe from any thread.
void WriteGameLogOnce(const std::string& line, Core::LOG_MESSAGE_TYPE type);
/// The same for a note whose text differs per object: the first text of
/// `kind` is written, later ones counted with it.
void WriteGameLogOnce(const std::string& kind, const std::string& line, Core::LOG_MESSAGE_TYPE type);
/// Writes the counts of the notes repeated since they were written (at a
/// scene's load and when the log closes).
void WriteGameLogRepeatCounts();

}

#endif
