/*
 * Sets up the format as version 0.3 and decides, by the mode of the current run, which kept
 * records a load fills and a save may see.
 */
#include "database/model/FileSystemDatabaseSerializerInterface.h"

namespace Vaultane
{

const char* const kKeptActorsFile = "AIScripting/actors.xml";
const char* const kKeptComponentsFile = "AIScripting/components.xml";
const char* const kKeptBehaviorsFile = "AIScripting/behaviors.xml";
const char* const kKeptGraphsFile = "AIScripting/graphs.xml";

CFileSystemDatabaseSerializerInterface::CFileSystemDatabaseSerializerInterface()
    : TorvaneApi::CDatabaseSerializerInterface(0.3f), keptRecords(std::make_unique<CKeptRecords>())
{
}

CFileSystemDatabaseSerializerInterface::~CFileSystemDatabaseSerializerInterface() = default;

CKeptFile* CFileSystemDatabaseSerializerInterface::KeepForLoad(EKeptPart part, const std::string& name)
{
    if (mode == SM_PREFAB)
        return nullptr;
    // Without this, loading the same file twice would pile the second load's records on the
    // first's. A merge skips it because its records join those already there.
    if (mode != SM_MERGE)
        keptRecords->Forget(part, name);
    return &keptRecords->File(part, name);
}

const CKeptFile* CFileSystemDatabaseSerializerInterface::Kept(EKeptPart part, const std::string& name) const
{
    // Only looks up, so asking creates no entry.
    return mode == SM_PREFAB ? nullptr : keptRecords->Find(part, name);
}

}
