/*
 * Tests and moves texts between the INI rule files and the property records, doing the part of the
 * Load and Save templates that does not depend on the record class. On a load each plain key goes
 * through SetRecordValue, which finds the property, checks number texts with NumberFault and
 * either stores the text or logs why the old value stays; ReportMissingKeys then names what the
 * sections left out. For a save, RecordPairs turns a record back into pairs and JoinListValue
 * builds the list texts. Nothing here keeps state between calls, so the caller passes file and
 * section names along for the warnings.
 */
#include "game/rules/rpg/data/RecordFile.h"

#include "game/base/GameLog.h"
#include "game/base/ProjectPlace.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <Core/PropertyText.h>
#include <Core/os/Paths.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace Ashgrave
{

namespace
{

/// The text without the blanks around it.
std::string Unpadded(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    // A text of blanks alone has no character to keep and comes back empty, which NumberFault then
    // refuses because no digits are read.
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// Why the text is no value of the property's number type ("" when it is
/// one): the whole text must be the number, in the type's range.
std::string NumberFault(const std::string& text, Core::COREPROPERTY_TYPE type, bool count)
{
    const std::string number = Unpadded(text);
    const char* first = number.c_str();
    const char* last = first + number.size();
    if (type == Core::CPT_FLOAT || type == Core::CPT_DOUBLE)
    {
        // strtod stops at the first character it cannot use, so "1.5x" leaves end at the x and is
        // refused. It also accepts "inf" and "nan", which the finite test below turns away.
        char* end = nullptr;
        errno = 0;
        const double read = std::strtod(first, &end);
        if (end == first || end != last)
            return "is no number";
        // The text is read as a double even for a float property: "1e39" is a finite double but
        // lies above the largest float, about 3.4e38, so a float property refuses it.
        const double largest = type == Core::CPT_FLOAT ? std::numeric_limits<float>::max()
                                                       : std::numeric_limits<double>::max();
        if (!std::isfinite(read) || std::fabs(read) > largest)
            return "is no finite number in range";
        return std::string();
    }
    // from_chars takes a minus sign but no plus sign, so a leading plus is stepped over first.
    if (*first == '+')
        ++first;
    long long read = 0;
    // Reading stops at the first character that is no digit: "1e308" reads 1 and leaves ptr at the
    // e, so it is no whole number. Digits too many for a long long are still consumed to the end,
    // with result_out_of_range set, so they pass this test and are reported as out of range
    // further down.
    const std::from_chars_result result = std::from_chars(first, last, read);
    if (result.ec == std::errc::invalid_argument || result.ptr != last)
        return "is no whole number";
    // The range starts as that of int, which CPT_INT keeps; the other whole-number types replace
    // it.
    long long lowest = std::numeric_limits<int>::min();
    long long highest = std::numeric_limits<int>::max();
    if (type == Core::CPT_UNSINGNEDINT)
        lowest = 0, highest = std::numeric_limits<unsigned int>::max();
    else if (type == Core::CPT_LONG)
        lowest = std::numeric_limits<long>::min(), highest = std::numeric_limits<long>::max();
    else if (type == Core::CPT_UNSIGNEDLONG)
        lowest = 0, highest = std::numeric_limits<long long>::max();
    if (result.ec == std::errc::result_out_of_range || read < lowest || read > highest)
        return "is out of range";
    if (count && read < 0)
        return "is below 0 for a count";
    return std::string();
}

bool IsNumberType(Core::COREPROPERTY_TYPE type)
{
    return type == Core::CPT_INT || type == Core::CPT_FLOAT || type == Core::CPT_DOUBLE ||
           type == Core::CPT_UNSINGNEDINT || type == Core::CPT_LONG || type == Core::CPT_UNSIGNEDLONG;
}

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
    for (std::size_t end = value.find(';'); end != std::string::npos; end = value.find(';', start))
    {
        // For "a;;b;c" the first pass stores "a", the second finds end equal to start and stores
        // nothing, the third stores "b"; no ";" follows the c, so the loop ends without it.
        if (end > start)
            entries.push_back(value.substr(start, end - start));
        start = end + 1;
    }
    return entries;
}

std::string JoinListValue(const std::vector<std::string>& entries)
{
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
    // Names are compared exactly, case included, and the scan ends at the first match.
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
    if (IsNumberType(declared->GetType()) && !value.empty())
    {
        const std::string fault = NumberFault(value, declared->GetType(), IsCountKey(key));
        if (!fault.empty())
        {
            LogWarning(where + ": \"" + value + "\" " + fault + "; it is refused and \"" +
                       record.GetPropertyValue(key) + "\" is kept");
            return;
        }
    }
    record.SetPropertyValue(key, value);
}

bool IsCountKey(const std::string& key)
{
    auto startsWith = [&key](const char* start) { return key.compare(0, std::strlen(start), start) == 0; };
    auto endsWith = [&key](const char* end) {
        // The length test comes first because the subtraction on an unsigned size would wrap for a
        // key shorter than the ending.
        const std::size_t length = std::strlen(end);
        return key.size() >= length && key.compare(key.size() - length, length, end) == 0;
    };
    return startsWith("Nr_") || startsWith("Max_nr_") || endsWith("_capacity") || endsWith("_ammount");
}

void ReportMissingKeys(Core::CBase& record, const std::set<std::string>& given, const std::string& file,
                       const std::string& section)
{
    const int shown = 8;
    int missing = 0;
    std::string keys;
    for (int i = 0; i < record.GetNumProperties(); ++i)
    {
        const Core::CCoreProperty* property = record.PeekProperty(i);
        if (property == nullptr || given.count(property->GetName()) != 0)
            continue;
        // The counter rises before the separator is chosen, so the first key gets no comma, and it
        // goes on counting past the limit. With 10 missing keys the line quotes eight and ends in
        // "and 2 more".
        if (missing++ < shown)
            keys += std::string(missing > 1 ? ", " : "") + "\"" + property->GetName() + "\" (\"" +
                    record.GetPropertyValue(i) + "\")";
    }
    if (missing == 0)
        return;
    if (missing > shown)
        keys += " and " + std::to_string(missing - shown) + " more";
    LogWarning(file + ", section " + section + ": no value for the key" + (missing > 1 ? "s " : " ") + keys +
               "; " + (missing > 1 ? "they keep" : "it keeps") + " the value shown");
}

CINIWriter::Pairs RecordPairs(Core::CBase& record)
{
    CINIWriter::Pairs pairs;
    for (int i = 0; i < record.GetNumProperties(); ++i)
        if (const Core::CCoreProperty* property = record.PeekProperty(i))
            pairs.emplace(property->GetName(), record.GetPropertyValue(i));
    return pairs;
}

void LogInfo(const std::string& text) { WriteGameLog(text, Core::LMT_INFO); }

void LogWarning(const std::string& text) { WriteGameLog(text, Core::LMT_WARNING); }

}

}
