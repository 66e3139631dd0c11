#ifndef TESTS_SUPPORT_GRAPHICSPROJECT_H
#define TESTS_SUPPORT_GRAPHICSPROJECT_H

// The least project folder the graphics set-up accepts, without media: the
// two fixed archives (Ogre refuses an archive without entries, so each holds
// one small file), the plug-in list and the media profiles.

#include "tests/support/TempFolder.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport
{

inline std::uint32_t Crc32(const std::string& data)
{
    std::uint32_t crc = 0xffffffffu;
    for (unsigned char byte : data)
    {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void Put(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xffu);
}

/// One file of a Zip archive: its name and its bytes.
struct SZipEntry
{
    std::string name;
    std::string data;
};

/// A Zip archive of the files, each stored (uncompressed), in their order.
inline std::string StoredZip(const std::vector<SZipEntry>& entries)
{
    std::string zip, directory;
    for (const SZipEntry& entry : entries)
    {
        const std::uint32_t crc = Crc32(entry.data);
        const std::uint32_t offset = std::uint32_t(zip.size());
        Put(zip, 0x04034b50u, 4); // local header
        Put(zip, 10, 2);
        Put(zip, 0, 2);
        Put(zip, 0, 2); // stored
        Put(zip, 0, 4); // time and date
        Put(zip, crc, 4);
        Put(zip, std::uint32_t(entry.data.size()), 4);
        Put(zip, std::uint32_t(entry.data.size()), 4);
        Put(zip, std::uint32_t(entry.name.size()), 2);
        Put(zip, 0, 2);
        zip += entry.name + entry.data;
        Put(directory, 0x02014b50u, 4); // central directory entry
        Put(directory, 20, 2);
        Put(directory, 10, 2);
        Put(directory, 0, 2);
        Put(directory, 0, 2);
        Put(directory, 0, 4);
        Put(directory, crc, 4);
        Put(directory, std::uint32_t(entry.data.size()), 4);
        Put(directory, std::uint32_t(entry.data.size()), 4);
        Put(directory, std::uint32_t(entry.name.size()), 2);
        Put(directory, 0, 2);
        Put(directory, 0, 2);
        Put(directory, 0, 2);
        Put(directory, 0, 2);
        Put(directory, 0, 4);
        Put(directory, offset, 4); // offset of the local header
        directory += entry.name;
    }
    const std::uint32_t directoryStart = std::uint32_t(zip.size());
    zip += directory;
    Put(zip, 0x06054b50u, 4); // end of central directory
    Put(zip, 0, 2);
    Put(zip, 0, 2);
    Put(zip, std::uint32_t(entries.size()), 2);
    Put(zip, std::uint32_t(entries.size()), 2);
    Put(zip, std::uint32_t(directory.size()), 4);
    Put(zip, directoryStart, 4);
    Put(zip, 0, 2);
    return zip;
}

/// A Zip archive holding one stored (uncompressed) file; Ogre refuses an
/// archive without entries.
inline std::string ZipWithOneFile(const std::string& name, const std::string& text)
{
    return StoredZip({{name, text}});
}

/// Writes <project>/Media/Ondrel.zip, <project>/Media/GUI.zip,
/// <project>/Bin/main.cfg (the GL render system) and a game profile of one empty folder.
inline void WriteGraphicsProject(const std::string& project)
{
    std::filesystem::create_directories(project + "/Bin");
    std::filesystem::create_directories(project + "/Media/Materials");
    WriteFile(project + "/Media/Ondrel.zip", ZipWithOneFile("Bootstrap.txt", "bootstrap"));
    WriteFile(project + "/Media/GUI.zip", ZipWithOneFile("GUI.txt", "gui"));
    WriteFile(project + "/Bin/main.cfg", "[graphics_plugins]\nRenderSystem_GL\n[/graphics_plugins]\n");
    WriteFile(project + "/Bin/profiles.ini", "[Profiles]\n*Game=GameMedia\n[GameMedia]\nMaterials=Media/Materials\n");
}

/// The least project folder on which the engine starts its GUI: the GUI
/// archive given (the sample's) and the PNG codec its image set needs.
inline void WriteGraphicsProjectWithGUI(const std::string& project, const std::string& guiArchive)
{
    WriteGraphicsProject(project);
    std::filesystem::copy_file(guiArchive, project + "/Media/GUI.zip",
                               std::filesystem::copy_options::overwrite_existing);
    WriteFile(project + "/Bin/main.cfg", "[graphics_plugins]\nRenderSystem_GL\nCodec_STBI\n[/graphics_plugins]\n");
}

}

#endif
