/*
 * Holds the parts of record reading and writing that do not depend on the record type; the Load
 * and Save templates in the header call them. On reading, list values go through SplitListValue
 * and other keys through SetRecordValue; on writing, RecordPairs and JoinListValue build the
 * section's text. Bad keys and values are logged, not thrown, so one faulty line does not stop a
 * load.
 */
#include "game/rpg/data/RecordFile.h"

#include "game/GameLog.h"
#include "game/ProjectPlace.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <Core/PropertyText.h>
#include <Core/os/Paths.h>

#include <cstdlib>

namespace Ashgrave
{

namespace
{

/// True when the whole text (blanks around it aside) reads as a number of the type.
bool ReadsAsNumber(const std::string& text, Core::COREPROPERTY_TYPE type)
{
    const char* first = text.c_str();
    char* end = nullptr;
    if (type == Core::CPT_FLOAT || type == Core::CPT_DOUBLE)
        std::strtod(first, &end);
    else
        std::strtol(first, &end, 10);
    // The parser leaves end at the start when it finds no digits, so empty or blank text fails
    // here.
    if (end == first)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    // Any leftover text fails: "12abc" stops at the "a", and "3.5" passes for a float but stops at
    // the dot for an integer type.
    return *end == '\0';
}

bool IsNumberType(Core::COREPROPERTY_TYPE type)
{
    return type == Core::CPT_INT || type == Core::CPT_FLOAT || type == Core::CPT_DOUBLE ||
           type == Core::CPT_UNSINGNEDINT || type == Core::CPT_LONG || type == Core::CPT_UNSIGNEDLONG;
}

// Without a game log the line is dropped.
void WriteGameLog(const std::string& text, int type)
{
    if (Core::ILog* log = GameLog())
        log->Write("Ashgrave - " + text + "\n", type);
}

}

namespace RecordFiles
{

std::string TemplatesPath(const std::string& fileName)
{
    const IProjectPlace& game = ProjectPlace();
    const char* folder = game.IsEditorMode() ? "\\Projects\\Ashgrave\\Common\\Templates\\" : "\\..\\Common\\Templates\\";
    return Core::Os::JoinPath(game.GetProjectDirectory(), folder + fileName);
}

std::vector<std::string> SplitListValue(const std::string& value)
{
    std::vector<std::string> entries;
    std::size_t start = 0;
    // For "a;;b;c" this yields "a" and "b": the empty piece fails end > start, and "c" has no ";"
    // after it.
    for (std::size_t end = value.find(';'); end != std::string::npos; end = value.find(';', start))
    {
        if (end > start)
            entries.push_back(value.substr(start, end - start));
        start = end + 1;
    }
    return entries;
}

std::string JoinListValue(const std::vector<std::string>& entries)
{
    // An entry must not hold ";" itself, since "a;b" would be read back as two entries.
    std::string value;
    for (const std::string& entry : entries)
        value += entry + ";";
    return value;
}

int ReadDecimal(const std::string& text) { return std::atoi(text.c_str()); }

void SetRecordValue(Core::CBase& record, const std::string& key, const std::string& value, const std::string& file,
                    const std::string& section)
{
    const Core::CCoreProperty* declared = nullptr;
    // The name must match exactly, case included; the search ends at the first match.
    for (int i = 0; i < record.GetNumProperties() && declared == nullptr; ++i)
        if (const Core::CCoreProperty* property = record.PeekProperty(i); property != nullptr && property->GetName() == key)
            declared = property;
    const std::string where = file + ", section " + section + ", key \"" + key + "\"";
    if (declared == nullptr)
    {
        LogWarning(where + " names no property of the record; the key is skipped");
        return;
    }
    // The empty text is what a number property holds before anything sets
    // it (a template's colour candidates), and what the save writes for it:
    // reading it back is no fault.
    if (IsNumberType(declared->GetType()) && !value.empty() && !ReadsAsNumber(value, declared->GetType()))
        LogWarning(where + ": \"" + value + "\" is no number; it reads as 0");
    // Reached after the number warning too, so the text is stored even when it does not parse.
    record.SetPropertyValue(key, value);
}

CINIWriter::Pairs RecordPairs(Core::CBase& record)
{
    CINIWriter::Pairs pairs;
    // emplace does not overwrite, so the first of two equal names wins; a property likewise wins
    // over a list key that Save adds later.
    for (int i = 0; i < record.GetNumProperties(); ++i)
        if (const Core::CCoreProperty* property = record.PeekProperty(i))
            pairs.emplace(property->GetName(), record.GetPropertyValue(i));
    return pairs;
}

void LogInfo(const std::string& text) { WriteGameLog(text, Core::LMT_INFO); }

void LogWarning(const std::string& text) { WriteGameLog(text, Core::LMT_WARNING); }

}

}
