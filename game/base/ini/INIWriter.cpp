#include "game/base/ini/INIWriter.h"

#include "game/base/GameLog.h"

#include <Core/Log.h>
#include <Core/os/SafeFile.h>

namespace Ashgrave
{

namespace
{

const char* const kIniLineEnd = "\r\n";

/// True when `text` can stand on one INI line: a CR or LF would end the line
/// early and a NUL would end the text there.
bool FitsOnOneIniLine(const std::string& text) { return text.find_first_of(std::string("\r\n\0", 3)) == std::string::npos; }

/// One Error line in the game log, when there is one.
void WriteIniError(const std::string& text)
{
    if (Core::ILog* log = GameLog())
        log->Write("Ashgrave - " + text + "\n", Core::LMT_ERROR);
}

}

void CINIWriter::Open(const std::string& path)
{
    fileName = path;
    text.clear();
    refused = false;
}

int CINIWriter::WriteSection(const std::string& name, Pairs pairs)
{
    bool fits = FitsOnOneIniLine(name);
    for (const Pairs::value_type& pair : pairs)
        fits = fits && FitsOnOneIniLine(pair.first) && FitsOnOneIniLine(pair.second);
    if (!fits)
    {
        refused = true;
        WriteIniError("the section \"" + name + "\" of " + fileName +
                      " holds a line break or a zero byte in a name, key or value; the file is not written");
        return RESULT_FAILED;
    }
    text += "[" + name + "]" + kIniLineEnd;
    for (const Pairs::value_type& pair : pairs)
        text += pair.first + " = " + pair.second + kIniLineEnd;
    text += "[/" + name + "]" + kIniLineEnd;
    text += kIniLineEnd;
    return RESULT_OK;
}

int CINIWriter::Save() const
{
    if (refused)
    {
        WriteIniError("cannot write " + fileName + ": a section was refused; the old file is kept");
        return RESULT_FAILED;
    }
    if (!Core::Os::WriteFileAtomically(fileName, text))
    {
        WriteIniError("cannot write " + fileName + "; the old file is kept");
        return RESULT_FAILED;
    }
    return RESULT_OK;
}

}
