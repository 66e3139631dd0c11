#ifndef VAULTANE_FILESYSTEMDATABASESERIALIZER_H
#define VAULTANE_FILESYSTEMDATABASESERIALIZER_H

#include "database/model/DatabaseSerializer.h"

namespace Vaultane
{

/// The serializer of the file-system format ("FileSystem").
class CFileSystemDatabaseSerializer : public TorvaneApi::CDatabaseSerializer
{
public:
    using TorvaneApi::CDatabaseSerializer::CDatabaseSerializer;
};

}

#endif
