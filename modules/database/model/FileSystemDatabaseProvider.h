#ifndef VAULTANE_FILESYSTEMDATABASEPROVIDER_H
#define VAULTANE_FILESYSTEMDATABASEPROVIDER_H

#include "database/model/DatabaseProvider.h"

namespace Vaultane
{

/// The provider of the file-system format ("FileSystem").
class CFileSystemDatabaseProvider : public TorvaneApi::CDatabaseProvider
{
public:
    using TorvaneApi::CDatabaseProvider::CDatabaseProvider;
};

}

#endif
