/*
 * Constructs the file system serializer, handing its base the value 0.3f.
 */
#include "database/FileSystemDatabaseSerializerInterface.h"

namespace Vaultane
{

CFileSystemDatabaseSerializerInterface::CFileSystemDatabaseSerializerInterface()
    : TorvaneApi::CDatabaseSerializerInterface(0.3f)
{
}

}
