#ifndef BENCH_DATABASEBENCHSUPPORT_H
#define BENCH_DATABASEBENCHSUPPORT_H

// What the database benchmark's pairs share, whichever file holds them: the
// log the database writes to, the folder of this run's files, a scene save
// or load through the file-system format, and the walks of a stage file
// their plain sides make.

#include "HeadlessFacade.h"
#include "MemoryLog.h"

#include "FileSystemDatabaseSerializerInterface.h"

#include <Core/Base.h>
#include <Core/Log.h>

#include <tinyxml.h>

#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace DatabaseBench
{

/// What the database logs: a side whose run logs an error times nothing.
inline TestSupport::CMemoryLog databaseLog;

/// True when the database logged an error since the program started.
inline bool LoggedAnError()
{
    for (const TestSupport::CMemoryLog::Line& line : databaseLog.Lines())
        if (line.second == Core::LMT_ERROR)
            return true;
    return false;
}

/// The folder of this run's files, removed when the program ends.
inline std::filesystem::path RunFolder()
{
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("DatabaseBenchmark." + std::to_string(::getpid()));
    return folder;
}

/// Saves or loads the scene `archive` (its root file) by path through the
/// file-system format, every scene stage as the driver runs them.
inline void SerializeScene(TestSupport::CHeadlessFacade& harness, const std::string& archive, bool load)
{
    Vaultane::CFileSystemDatabaseSerializerInterface format;
    format.SetModuleInterfaces(Vaultane::SModuleInterfaces{&harness.facade});
    std::string path = archive;
    format.Serialize(&path, load, Core::SF_SCENE | Core::SF_BY_PATH, nullptr);
}

/// Every row's value under `element`, as a loader reads it: the length of
/// all of them, so that the reads cannot be left out.
inline std::size_t ReadValues(const TiXmlElement& element)
{
    std::size_t length = 0;
    for (const TiXmlElement* row = element.FirstChildElement(); row != nullptr; row = row->NextSiblingElement())
    {
        if (const char* value = row->Attribute("Value"))
            length += std::strlen(value);
        else
            length += ReadValues(*row);
    }
    return length;
}

/// Calls `make` on every `tag` element of the `list` child of `item`.
template <class Make>
void ForEachListed(const TiXmlElement& item, const char* list, const char* tag, Make make)
{
    const TiXmlElement* children = item.FirstChildElement(list);
    for (const TiXmlElement* child = children != nullptr ? children->FirstChildElement(tag) : nullptr;
         child != nullptr; child = child->NextSiblingElement(tag))
        make(*child);
}

}

#endif
