// The engine's INI reader (Main.ini, profiles.ini, the module and plug-in
// lists) over any file text: every section the engine asks for, in both
// section forms, as pairs and as plain lines.

#include "tests/fuzz/FuzzTempFolder.h"

#include <Core/INIReader.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FuzzSupport::CFuzzTempFolder folder("ini");
    const std::string path = folder.Write("Main.ini", data, size);
    for (const char* section : {"engine", "graphics", "logic", "script", "Profiles", "modules", "graphics_plugins", ""})
    {
        Core::CINIReader reader;
        reader.fileName = path;
        reader.chapter = section;
        const int result = reader._ParseIniFile();
        // A failed parse collects no pair.
        if (result != Core::CINIReader::PARSE_OK && reader._GetIniPairMapSize() != 0)
            std::abort();
        for (unsigned int index = 0; index <= reader._GetIniPairMapSize(); ++index)
            reader._GetIniValue(reader._GetIniProperty(index));
        std::vector<std::string> lines;
        reader.ParseIniSectionLines(section, lines);
    }
    return 0;
}
