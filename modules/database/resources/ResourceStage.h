#ifndef VAULTANE_RESOURCESTAGE_H
#define VAULTANE_RESOURCESTAGE_H

// What the project resource stages (meshes, particle templates, textures,
// materials) share: their file, written only when the module they serve is
// there, and read record by record.
//
//   CResourceStage(path, graphics != nullptr)
//       .Run(loading, "Meshes", [&](TiXmlElement& root) { ...write every mesh... },
//            [&](TiXmlElement& record) { ...read one mesh... },
//            [&](const TiXmlElement& record) { return "failure line\n"; });
//
// Without its module a save writes nothing and logs a Warning: the
// project's resources are then unknown, not absent, and an emptied file
// would lose them for good. Each record is read under its own failure line
// (TryObject): an object the stage cannot find, or one that refuses a row,
// costs that record only, and the project's later stages still run.

#include "database/module/DatabaseLog.h"
#include "database/reading/StageDocument.h"

#include <initializer_list>
#include <string>

class TiXmlElement;

namespace Vaultane
{

class CResourceStage
{
public:
    /// The stage file at `path`, for a module that is there when `modulePresent`.
    CResourceStage(std::string path, bool modulePresent);

    /// The new root element named `rootName` of a save, or null when the
    /// module is absent (a Warning logged; nothing is to be written).
    TiXmlElement* BeginSave(const char* rootName);
    /// Writes the document built since BeginSave; false (logged) when it was not written.
    bool Save() const;
    /// Reads the file: false, silently, when the module is absent; false
    /// when the file holds no element.
    bool Load();

    /// Calls `read` with every child element of the root, in document order
    /// and whatever its name; a record whose `read` throws is logged with the
    /// Error `failureLine` gives for it, and the next record is read.
    template <class Read, class Line>
    void ForEachRecord(Read read, Line failureLine) const
    {
        for (TiXmlElement* record = FirstRecord(); record != nullptr; record = NextRecord(record))
            TryObject([&] { read(*record); }, [&] { return failureLine(*record); });
    }

    /// The whole stage: a save fills the new root `rootName` with `write`
    /// and writes the file (nothing without the module); a load reads every
    /// record with `read` under the failure line `failureLine` gives. The
    /// callbacks run only while the module is there.
    template <class Write, class Read, class Line>
    void Run(bool loading, const char* rootName, Write write, Read read, Line failureLine)
    {
        if (!loading)
        {
            if (TiXmlElement* root = BeginSave(rootName))
            {
                write(*root);
                Save();
            }
            return;
        }
        if (Load())
            ForEachRecord(read, failureLine);
    }

    /// Whether `name` contains any of `parts` (case-sensitive): the stages'
    /// filters of the resources the engine makes for itself.
    static bool NameContainsAny(const std::string& name, std::initializer_list<const char*> parts);
    /// The text of the record's attribute `name`, "" when absent.
    static std::string AttributeOf(const TiXmlElement& record, const char* name);
    /// The document the stage fills.
    CStageDocument& GetFile() { return file; }

private:
    /// The first record of a loaded file, or null.
    TiXmlElement* FirstRecord() const;
    /// The record after `record`, or null.
    static TiXmlElement* NextRecord(TiXmlElement* record);

    CStageDocument file;
    bool present;
};

}

#endif
