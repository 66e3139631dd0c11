#include "database/physics/PhysicsSectionRules.h"

#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "database/physics/PhysicsWorldsRun.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <tinyxml.h>

namespace Vaultane
{

void FailPhysicsCreation(const char* message)
{
    Core::ThrowApiError(Core::E_INVALID_OPERATION, message,
                        "CFileSystemDatabaseSerializerInterface::SerializePhysicsWorlds",
                        "FileSystemDatabaseSerializerInterface", __LINE__);
}

TorvaneMath::CQuaternion ReadPhysicsQuaternion(TorvaneMath::CQuaternion start,
                                               const std::function<const char*(int part)>& text, const std::string& row)
{
    float* parts[] = {&start.x, &start.y, &start.z, &start.w};
    for (int index = 0; index < 4; ++index)
        if (const char* value = text(index))
            *parts[index] = Core::PropertyText::ToFloating<float>(value);
    Core::ValueGuard::CheckQuaternion(start.w, start.x, start.y, start.z, row);
    return start;
}

void ReadPhysicsRows(const CPhysicsWorldsRun& run, TiXmlElement& element, Core::CBase& object,
                     const SPhysicsNodeRow& nodeRow, const PhysicsCollectionReader& special)
{
    for (TiXmlElement* row = element.FirstChildElement(); row != nullptr; row = row->NextSiblingElement())
    {
        const bool isCollection = row->FirstChildElement() != nullptr;
        if (isCollection && special && special(*row))
            continue;
        const char* value = row->Attribute("Value");
        if (!run.IsPrefab() || isCollection || row->ValueStr() != nodeRow.name || value == nullptr)
        {
            CFileSystemDatabaseSerializerInterface::ReadObjectRow(row, &object);
            continue;
        }
        // The prefab's nodes were made under its prefix: the row follows them.
        if (*value == '\0' && !nodeRow.keepsEmpty)
            continue;
        TiXmlElement prefixed(*row);
        if (*value != '\0')
            prefixed.SetAttribute("Value", run.Prefix() + value);
        CFileSystemDatabaseSerializerInterface::ReadObjectRow(&prefixed, &object);
    }
}

}
