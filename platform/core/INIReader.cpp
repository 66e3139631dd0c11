#include <Core/INIReader.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include <Core/os/Paths.h>

namespace Core
{

namespace
{

std::string Trim(const std::string& text)
{
    const char* blanks = " \t\r\n\f\v";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool IsHeader(const std::string& line)
{
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

}

CINIReader::CINIReader() {}

CINIReader::~CINIReader() {}

int CINIReader::ReadSectionLines(const std::string& section, std::vector<std::string>& lines)
{
    lines.clear();
    openedPath.clear();
    lastError.clear();

    std::string path;
    if (!fileName.empty())
        path = Os::FindFileNoCase(Os::GetParentFolder(fileName), Os::GetFileName(fileName));
    if (path.empty())
    {
        lastError = "Cannot open the file '" + fileName + "': no such file";
        return PARSE_FILE_NOT_FOUND;
    }
    // A folder opens as a stream that reads nothing, which would pass for a
    // file without the section.
    struct stat info;
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
    {
        lastError = "Cannot open the file '" + path + "': it is a folder";
        return PARSE_FILE_NOT_FOUND;
    }
    std::ifstream in(path, std::ios::in | std::ios::binary);
    // A stream that was never opened still tests as good: ask it directly.
    if (!in.is_open())
    {
        lastError = "Cannot open the file '" + path + "': " + std::strerror(errno);
        return PARSE_FILE_NOT_FOUND;
    }
    openedPath = path;

    bool inSection = false;
    bool found = false;
    bool firstLine = true;
    std::string raw;
    while (std::getline(in, raw))
    {
        if (firstLine && raw.compare(0, 3, "\xEF\xBB\xBF") == 0)
            raw.erase(0, 3); // byte-order mark of files saved by Windows editors
        firstLine = false;

        std::string line = Trim(raw);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (IsHeader(line))
        {
            std::string header = Trim(line.substr(1, line.size() - 2));
            if (inSection)
                break; // "[/name]" closes the section; any other header starts the next one
            if (header == section)
                inSection = found = true;
            continue;
        }
        if (inSection)
            lines.push_back(line);
    }
    if (in.bad())
    {
        lines.clear();
        lastError = "Cannot read the file '" + path + "'";
        return PARSE_FILE_NOT_FOUND;
    }

    if (!found)
    {
        lines.clear();
        lastError = "No section '" + section + "' in '" + path + "'";
        return PARSE_SECTION_NOT_FOUND;
    }
    return PARSE_OK;
}

int CINIReader::_ParseIniFile()
{
    iniPairs.clear();
    std::vector<std::string> lines;
    int result = ReadSectionLines(chapter, lines);
    for (const std::string& line : lines)
    {
        std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        std::string key = Trim(line.substr(0, equals));
        if (key.empty())
            continue;
        iniPairs[key] = Trim(line.substr(equals + 1));
    }
    return result;
}

int CINIReader::ParseIniSectionLines(const std::string& section, std::vector<std::string>& lines)
{
    return ReadSectionLines(section, lines);
}

unsigned int CINIReader::_GetIniPairMapSize() const
{
    return static_cast<unsigned int>(iniPairs.size());
}

std::string CINIReader::_GetIniProperty(unsigned int index) const
{
    if (index >= iniPairs.size())
        return std::string();
    return (iniPairs.begin() + index)->first;
}

std::string CINIReader::_GetIniValue(const std::string& key) const
{
    auto found = iniPairs.find(key);
    return found != iniPairs.end() ? found->second : std::string();
}

void CINIReader::_ClearIniPairsMap()
{
    iniPairs.clear();
}

}
