#ifndef TESTS_FUZZ_FUZZTEMPFOLDER_H
#define TESTS_FUZZ_FUZZTEMPFOLDER_H

// A folder of this process in RAM (/dev/shm when there is one), so that a
// target that must hand its input to a reader of files does not wear the
// disk out at thousands of inputs a second. It is removed at exit.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace FuzzSupport
{

class CFuzzTempFolder
{
public:
    /// Makes an empty folder named after `name` and this process.
    explicit CFuzzTempFolder(const std::string& name)
    {
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        path = (base / ("torvane-fuzz-" + name + "-" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~CFuzzTempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    CFuzzTempFolder(const CFuzzTempFolder&) = delete;
    CFuzzTempFolder& operator=(const CFuzzTempFolder&) = delete;

    /// Empties the folder: what a previous input left (copies of malformed
    /// files, say) must not change what the next one does.
    void Clear() const
    {
        for (const auto& entry : std::filesystem::directory_iterator(path))
            std::filesystem::remove_all(entry.path());
    }

    /// Writes `size` bytes at `data` as the file `name` in the folder; its path.
    std::string Write(const std::string& name, const std::uint8_t* data, std::size_t size) const
    {
        const std::string file = path + "/" + name;
        WriteFile(file, data, size);
        return file;
    }

    /// Writes `size` bytes at `data` as the file at `file` (in a subfolder
    /// of the folder, say), replacing what it held.
    static void WriteFile(const std::string& file, const std::uint8_t* data, std::size_t size)
    {
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                       static_cast<std::streamsize>(size));
    }

    /// The folder's path.
    const std::string& Path() const { return path; }

private:
    std::string path;
};

}

#endif
