/*
 * Wraps the dl calls around one handle, null whenever nothing is held. A bare dlerror before each
 * call drops any stale message, so that the text kept afterwards belongs to this failure.
 */
#include "platform/core/os/DynamicLibrary.h"

#include <dlfcn.h>

#include <utility>

namespace Core
{
namespace Os
{

namespace
{

std::string LastDlError(const std::string& fallback)
{
    // dlerror clears its message as it returns it, so it is called once and the result kept.
    const char* text = ::dlerror();
    return text != nullptr ? std::string(text) : fallback;
}

}

CDynamicLibrary::CDynamicLibrary() : handle(nullptr) {}

CDynamicLibrary::CDynamicLibrary(CDynamicLibrary&& other) noexcept
    : handle(other.handle), path(std::move(other.path)), error(std::move(other.error))
{
    // Otherwise both destructors would close the same handle.
    other.handle = nullptr;
}

CDynamicLibrary& CDynamicLibrary::operator=(CDynamicLibrary&& other) noexcept
{
    if (this != &other)
    {
        Unload();
        handle = other.handle;
        path = std::move(other.path);
        error = std::move(other.error);
        other.handle = nullptr;
    }
    return *this;
}

CDynamicLibrary::~CDynamicLibrary()
{
    Unload();
}

bool CDynamicLibrary::Load(const std::string& libraryPath)
{
    // The old library goes first: a failed Load leaves none loaded.
    Unload();
    ::dlerror();
    handle = ::dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (handle == nullptr)
    {
        error = LastDlError("cannot load '" + libraryPath + "'");
        path.clear();
        return false;
    }
    path = libraryPath;
    error.clear();
    return true;
}

void* CDynamicLibrary::GetSymbol(const std::string& name)
{
    if (handle == nullptr)
    {
        error = "no library loaded";
        return nullptr;
    }
    ::dlerror();
    void* symbol = ::dlsym(handle, name.c_str());
    // A symbol whose value really is null also lands here, with the fallback text.
    if (symbol == nullptr)
    {
        error = LastDlError("symbol '" + name + "' not found");
        return nullptr;
    }
    error.clear();
    return symbol;
}

bool CDynamicLibrary::Unload()
{
    if (handle == nullptr)
        return false;
    ::dlerror();
    int result = ::dlclose(handle);
    // Dropped even when dlclose fails, so the close is not tried again.
    handle = nullptr;
    if (result != 0)
    {
        error = LastDlError("cannot unload '" + path + "'");
        return false;
    }
    return true;
}

}
}
