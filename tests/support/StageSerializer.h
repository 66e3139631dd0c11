#ifndef TORVANE_TESTSUPPORT_STAGESERIALIZER_H
#define TORVANE_TESTSUPPORT_STAGESERIALIZER_H

// The database's file-system serializer with the state a stage reads opened
// to the test that runs the stage alone: the direction, the mode, the
// modules, the names and the folders.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

namespace TestSupport
{

class CStageSerializer : public Vaultane::CFileSystemDatabaseSerializerInterface
{
public:
    using CFileSystemDatabaseSerializerInterface::loading;
    using CFileSystemDatabaseSerializerInterface::mode;
    using CFileSystemDatabaseSerializerInterface::modules;
    using CFileSystemDatabaseSerializerInterface::names;
    using CFileSystemDatabaseSerializerInterface::paths;
};

}

#endif
