// The rows of an object as a stage reads them: plain rows, sub-collections,
// and custom property declarations with their types, flags and option
// counts, into a fresh small object per input. A refused row is the
// object's exception, as a stage sees it; anything else is a fault.

#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "database/reading/StageNesting.h"

#include <Core/Base.h>
#include <Core/CoreException.h>
#include <Core/PropertyTable.h>

#include <tinyxml.h>

#include <cstdint>
#include <string>

namespace
{

/// An object with a row of each kind a stage sets: a read-only linked
/// integer, stored text and float rows, and a "Gravity" group.
class CFuzzLamp : public Core::CBase
{
public:
    int speed = 0;

    static const Core::CPropertyTable& ClassProperties()
    {
        static const Core::CPropertyTable table =
            Core::CPropertyTableBuilder<CFuzzLamp>("CFuzzLamp", ".\\FuzzLamp", &Core::CBase::ClassProperties())
                .Field("Speed", Core::CPT_INT, Core::CPropertyTable::READ_ONLY, "Speed", &CFuzzLamp::speed)
                .Stored("Note", Core::CPT_STRING, Core::CPropertyTable::WRITABLE, "Free text", "none")
                .Stored("Level", Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE, "Level", "0")
                .Collection("Gravity")
                .Stored("X", Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE, "X", "0")
                .Stored("Y", Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE, "Y", "0")
                .EndCollection()
                .Build();
        return table;
    }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Stages refuse deeper files before TinyXML's recursive parser sees them.
    if (Vaultane::NestsDeeperThan(text, Vaultane::MaxStageFileDepth))
        return 0;
    TiXmlDocument document;
    document.Parse(text.c_str());
    const TiXmlElement* root = document.RootElement();
    if (root == nullptr)
        return 0;
    CFuzzLamp lamp;
    try
    {
        Vaultane::CFileSystemDatabaseSerializerInterface::ReadObjectRows(
            const_cast<TiXmlElement*>(root)->FirstChildElement(), &lamp);
    }
    catch (const Core::CCoreException&)
    {
        // A refused row: the stage logs the object's failure line.
    }
    // What was read must write back as a stage's save would.
    TiXmlElement written("Lamp");
    Vaultane::CFileSystemDatabaseSerializerInterface::WriteObjectRows(&written, &lamp);
    return 0;
}
