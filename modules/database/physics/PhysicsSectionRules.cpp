#include "database/physics/PhysicsSectionRules.h"

#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "database/module/DatabaseLog.h"
#include "database/physics/PhysicsWorldsRun.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <tinyxml.h>

namespace Vaultane
{

const char* const kPhysicsWorldsFileName = "pworlds.xml";

std::string PhysicsRecord(const std::string& kind, const std::string& name) { return kind + " ' " + name + " '"; }

void LogPhysicsRefusal(const std::string& record, const std::string& field, const std::string& value,
                       const std::string& why)
{
    const std::string head = record.empty() ? std::string() : record + " ";
    LogDatabaseError(std::string(kPhysicsWorldsFileName) + ": " + head + field + " '" + value + "' " + why + "\n");
}

std::size_t PhysicsElementsRead(std::size_t count, long long most, const std::string& record, const std::string& field,
                                const std::string& noun)
{
    const std::size_t kept = static_cast<std::size_t>(most);
    if (count <= kept)
        return count;
    LogPhysicsRefusal(record, field, std::to_string(count),
                      "is above the most " + std::to_string(most) + " " + noun + ": the " +
                          std::to_string(count - kept) + " past them are refused");
    return kept;
}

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
