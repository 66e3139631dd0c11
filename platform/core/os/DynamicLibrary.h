#ifndef CORE_OS_DYNAMICLIBRARY_H
#define CORE_OS_DYNAMICLIBRARY_H

#include <string>

namespace Core
{
namespace Os
{

/// A shared library loaded at run time. Symbols are bound at once and made
/// global (RTLD_NOW | RTLD_GLOBAL), so that type information is shared
/// between the libraries and dynamic_cast works across them.
/// The destructor unloads the library.
class CDynamicLibrary
{
public:
    CDynamicLibrary();
    CDynamicLibrary(const CDynamicLibrary&) = delete;
    CDynamicLibrary& operator=(const CDynamicLibrary&) = delete;
    CDynamicLibrary(CDynamicLibrary&& other) noexcept;
    CDynamicLibrary& operator=(CDynamicLibrary&& other) noexcept;
    ~CDynamicLibrary();

    /// Loads the library at `path` (unloading the one held before). False on
    /// failure, with the reason in GetError().
    bool Load(const std::string& path);
    /// The address of the exported symbol, or null (reason in GetError()).
    void* GetSymbol(const std::string& name);
    /// Unloads the library; true when one was held and unloaded cleanly.
    bool Unload();
    bool IsLoaded() const { return handle != nullptr; }
    /// The path given to the last successful Load.
    const std::string& GetPath() const { return path; }
    /// The reason of the last failure ("" after a success).
    const std::string& GetError() const { return error; }

private:
    void* handle;
    std::string path;
    std::string error;
};

}
}

#endif
