// The stage that reads and writes nothing: the format's table keeps its
// place, and a run passes over it untouched.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

namespace Vaultane
{

void CFileSystemDatabaseSerializerInterface::SerializeNothing() {}

}
