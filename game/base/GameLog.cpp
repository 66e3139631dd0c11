/*
 * Puts a prefix at the start of log lines and holds back repeated notes. The WriteGameLogOnce
 * calls go through one shared CGameLogNotes to the log that GameLog() finds at that moment; a
 * key's first note is written and later ones only raise its count. WriteGameLogRepeatCounts turns
 * those counts into lines. Both classes work on their state under their own mutex and call the log
 * after letting it go.
 */
#include "game/base/GameLog.h"

#include <utility>

namespace Ashgrave
{

const char* const kGameLogPrefix = "Ashgrave - ";

// --- the file ---------------------------------------------------------------------------

CGameLogFile::CGameLogFile(const std::string& fileName) : file(std::make_unique<Core::CLog>(fileName)) {}

CGameLogFile::~CGameLogFile() = default;

int CGameLogFile::Write(const std::string& text, int type)
{
    static const std::string prefix = kGameLogPrefix;
    std::string out;
    out.reserve(text.size() + prefix.size());
    {
        const std::lock_guard<std::mutex> hold(lock);
        std::size_t begin = 0;
        while (begin < text.size())
        {
            const std::size_t end = text.find('\n', begin);
            // The line break stays with its line; an unfinished last line runs to the end of the
            // text.
            const std::size_t stop = end == std::string::npos ? text.size() : end + 1;
            // Writing "a\nb" and then "c\n" gives "Ashgrave - a" and "Ashgrave - bc": the second
            // write begins inside a line, so it gets no prefix.
            if (atLineStart && text.compare(begin, prefix.size(), prefix) != 0)
                out += prefix;
            out.append(text, begin, stop - begin);
            atLineStart = end != std::string::npos;
            begin = stop;
        }
    }
    return file->Write(out, type);
}

void CGameLogFile::SetLogLevel(int level) { file->SetLogLevel(level); }

bool CGameLogFile::IsOpen() const { return file->IsOpen(); }

// --- the notes written once ---------------------------------------------------------

CGameLogNotes& CGameLogNotes::Game()
{
    static CGameLogNotes game;
    return game;
}

CGameLogNotes::CGameLogNotes(std::size_t keys) : bound(keys) {}

void CGameLogNotes::Write(Core::ILog* log, const std::string& key, const std::string& line,
                          Core::LOG_MESSAGE_TYPE type)
{
    bool tellFull = false;
    {
        const std::lock_guard<std::mutex> hold(lock);
        const auto found = notes.find(key);
        if (found != notes.end())
        {
            ++found->second.repeats;
            return;
        }
        // With a bound of 2 and keys a, b and c, the third is not kept: it is written on each
        // call, and toldFull lets the notice out just once.
        if (notes.size() < bound)
            notes.emplace(key, SNote{line, type, 0});
        else if (!toldFull)
            tellFull = toldFull = true;
    }
    if (log == nullptr)
        return;
    log->Write(line + "\n", type);
    if (tellFull)
        log->Write("The game's log counts no more than " + std::to_string(bound) +
                       " kinds of repeated notes: further kinds are written each time\n",
                   Core::LMT_WARNING);
}

void CGameLogNotes::WriteRepeatCounts(Core::ILog* log)
{
    std::string counts;
    {
        const std::lock_guard<std::mutex> hold(lock);
        for (auto& entry : notes)
        {
            SNote& note = entry.second;
            if (note.repeats == 0)
                continue;
            counts += note.line + " (repeated " + std::to_string(note.repeats) + " more times)\n";
            // Only the count restarts; the key stays, so the note's own line is not written again.
            note.repeats = 0;
        }
    }
    if (log != nullptr && !counts.empty())
        log->Write(counts, Core::LMT_INFO);
}

// --- the game's calls -------------------------------------------------------------

void WriteGameLogOnce(const std::string& line, Core::LOG_MESSAGE_TYPE type)
{
    CGameLogNotes::Game().Write(GameLog(), line, line, type);
}

void WriteGameLogOnce(const std::string& kind, const std::string& line, Core::LOG_MESSAGE_TYPE type)
{
    CGameLogNotes::Game().Write(GameLog(), kind, line, type);
}

void WriteGameLogRepeatCounts() { CGameLogNotes::Game().WriteRepeatCounts(GameLog()); }

}
