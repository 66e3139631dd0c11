#include "database/model/FileSystemDatabaseSerializerInterface.h"

namespace Vaultane
{

CFileSystemDatabaseSerializerInterface::CFileSystemDatabaseSerializerInterface()
    : TorvaneApi::CDatabaseSerializerInterface(0.3f)
{
}

}
