// The scene's behaviors: one logic object record per behavior in
// behaviors.xml of the scene's AIScripting folder. The stage runs after the
// scripting processes (the objects a behavior links to exist by then) and
// before the components and actors, which attach the behaviors by name.
// Behaviors no factory makes are kept as read and saved back in their
// places (KeptRecords.h).

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "database/logic/LogicRecords.h"
#include "database/model/KeptRecords.h"
#include "database/reading/StageDocument.h"

#include <Core/CoreException.h>
#include <Core/os/Paths.h>
#include <TorvaneApi/Behavior.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Logic.h>

#include <tinyxml.h>

#include <string>

namespace Vaultane
{

namespace
{

const char* const BehaviorsOperation = "CFileSystemDatabaseSerializerInterface::SerializeScriptingAIBehaviors";

std::string BehaviorName(const TiXmlElement& record)
{
    const char* name = record.Attribute("Name");
    return name != nullptr ? name : "";
}

/// The line of a behavior that could not be made, linked or filled.
std::string BehaviorFailure(const std::string& name)
{
    return "Database - Reading ai behavior ' " + name + " ' failed. The scene may not look correctly\n";
}

void SaveBehaviors(CStageDocument& file, TorvaneApi::ILogicInterface& logic, const CLogicRecords& records,
                   const CKeptFile* kept)
{
    TiXmlElement* root = new TiXmlElement("Behaviors");
    file.GetDocument().LinkEndChild(root);
    for (TorvaneApi::IBehavior* behavior : logic.BehaviorGetAll())
    {
        if (!records.Selects(*behavior))
            continue;
        TiXmlElement* element = new TiXmlElement("Behavior");
        root->LinkEndChild(element);
        records.Write(*element, *behavior);
    }
    if (kept != nullptr)
        kept->Records().Restore(*root, file.GetPath());
}

/// The behavior the editor knows under `name`: an existing one when the run
/// reuses them (`reuse`), else one the editor creates and registers.
TorvaneApi::IBehavior* EditorBehavior(const std::string& name, const std::string& type, bool reuse,
                                      TorvaneApi::ILogicInterface& logic, const CLogicRecords& records)
{
    if (reuse)
    {
        try
        {
            return logic.BehaviorGet(name);
        }
        catch (const Core::CCoreException&)
        {
        }
    }
    TorvaneApi::IBehavior* behavior = records.SceneEditor().GetBehaviorEditor()->CreateEditorBehavior(name, type, 0);
    if (behavior == nullptr)
        records.Fail("Behavior cannot be created. Possible cause, type factory not present");
    records.SceneEditor().GetBehaviorEditor()->RegisterEditorBehavior(name);
    return behavior;
}

/// The behavior a record stands for, linked to its scripting object.
/// Throws when it cannot be made or linked (a made one stays, unlinked).
TorvaneApi::IBehavior* BehaviorFor(const TiXmlElement& record, TorvaneApi::ILogicInterface& logic,
                                   const CLogicRecords& records, std::uint16_t mode)
{
    const std::string name = records.ObjectName(records.Required(record, "Name"));
    const std::string type = records.Required(record, "Type");
    TorvaneApi::IBehavior* behavior =
        records.HasEditor() ? EditorBehavior(name, type, mode == SM_MERGE || mode == SM_PREFAB, logic, records)
                            : logic.BehaviorAdd(name, type, nullptr);
    records.ReadScriptingLink(record, behavior);
    return behavior;
}

/// The handlers and rows of one behavior, in file order. A refused handler
/// record ends its "Handlers" list only; a refused row ends the behavior's
/// rows (those before it stay) with the behavior's line, and the next
/// behavior is read: one bad row must not cost the scene its components
/// and actors.
void FillBehavior(TiXmlElement& record, TorvaneApi::IBehavior& behavior, const CLogicRecords& records)
{
    const std::string name = BehaviorName(record);
    TryObject(
        [&] {
            for (TiXmlElement* child = record.FirstChildElement(); child != nullptr;
                 child = child->NextSiblingElement())
            {
                if (child->ValueStr() != "Handlers")
                {
                    records.ReadRow(*child, behavior);
                    continue;
                }
                TryObject([&] { records.ReadHandlers(*child, behavior); },
                          [&] {
                              return "Database - Reading event handlers for ' " + name +
                                     " ' failed. The scene may not behave correctly\n";
                          });
            }
        },
        [&] { return BehaviorFailure(name); });
}

void LoadBehaviors(const CStageDocument& file, TorvaneApi::ILogicInterface& logic, const CLogicRecords& records,
                   std::uint16_t mode)
{
    for (TiXmlElement* record = file.FirstElement()->FirstChildElement(); record != nullptr;
         record = record->NextSiblingElement())
    {
        TorvaneApi::IBehavior* behavior = nullptr;
        if (!TryObject([&] { behavior = BehaviorFor(*record, logic, records, mode); },
                       [&] { return BehaviorFailure(BehaviorName(*record)); }))
            continue;
        FillBehavior(*record, *behavior, records);
    }
}

}

void CFileSystemDatabaseSerializerInterface::SerializeScriptingAIBehaviors()
{
    TorvaneApi::ILogicInterface* logic = modules.logic;
    CStageDocument file(Core::Os::JoinPath(paths.sceneAIScripting, "behaviors.xml"));
    const CLogicRecords records(*this, ELogicKind::Behavior, BehaviorsOperation);
    if (loading)
    {
        CKeptFile* keep = KeepForLoad(EKeptPart::Scene, kKeptBehaviorsFile);
        if (logic == nullptr || !file.Load())
            return;
        TorvaneApi::CHeldContext<TorvaneApi::ILogicInterface> held(logic);
        KeepUnmadeRecords(
            *file.FirstElement(), keep != nullptr ? &keep->Records() : nullptr, "Type",
            [logic](const std::string& type) { return logic->BehaviorFactoryGet(type) != nullptr; }, "behavior",
            file.GetPath());
        LoadBehaviors(file, *logic, records, mode);
        return;
    }
    // Without the logic module the scene's behaviors are unknown, not
    // absent: an emptied file would lose them for good.
    if (logic == nullptr)
    {
        LogDatabaseWarning("Database - ' " + file.GetPath() + " ' is not saved: its module is absent\n");
        return;
    }
    {
        TorvaneApi::CHeldContext<TorvaneApi::ILogicInterface> held(logic);
        SaveBehaviors(file, *logic, records, Kept(EKeptPart::Scene, kKeptBehaviorsFile));
    }
    file.Save();
}

}
