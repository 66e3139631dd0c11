// The scene's scripting runtime (processes.xml in the scene's AIScripting
// folder): every process with its interpretors, their scripting files and
// scripting objects, and the objects' events.
//
//   <Processes>
//     <Process Name Type Instanced>
//       <Interpretors>
//         <Interpretor Name Type>
//           <Files> <File Name Run_at_startup> rows </File> ... </Files>
//           <Objects>
//             <Object Name Type>
//               <Events> <Event Name Type> <Parameters/> rows </Event> ... </Events>
//               rows
//             </Object> ...
//           </Objects>
//           rows
//         </Interpretor> ...
//       </Interpretors>
//       rows
//     </Process> ...
//   </Processes>
//
// The script texts are not in the file: each scripting file keeps its text
// in AIScripting/<process>/<interpretor>/<file>.script, each text event in
// AIScripting/<process>/<interpretor>/<object>/<event>.script. Every name
// therefore becomes one part of a path, so a name that is not a safe path
// part (empty, a separator, "." or "..") is refused with an Error, on save
// and on load; and since two files of one interpretor with one name would
// share one ".script", the second of them is refused too.
//
// The load reads the rows back, so a file marked not to run at start-up
// stays so; a row the object does not have is skipped with a Warning. One
// element failing (its creation, its text or a row) costs that element and
// what is under it: its line is logged and the next sibling is read.

#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "database/reading/PrefabMark.h"

#include "database/module/DatabaseLog.h"
#include "database/reading/StageDocument.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/PropertyText.h>
#include <Core/os/Paths.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneApi/Scripting.h>

#include <tinyxml.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Vaultane
{

namespace
{

typedef CFileSystemDatabaseSerializerInterface ProcessesFormat;

const char* const ProcessesStageFunction = "CFileSystemDatabaseSerializerInterface::SerializeScriptingProcesses";
const char* const ProcessesStageSource = "FileSystemDatabaseSerializerInterface";

/// What one load or save of the stage works with.
struct SProcessesRun
{
    ProcessesFormat& serializer;
    TorvaneApi::IScriptingInterface& scripting;
    TorvaneApi::IQuernelInterface* editor; ///< null unless the editor runs
    std::uint16_t mode;
    const SRunNames& names;
    const std::string& scriptingFolder; ///< the scene's AIScripting folder

    bool IsPrefab() const { return mode == SM_PREFAB; }
};

/// The names of the folders that lead to one object's texts, outermost first.
typedef std::vector<std::string> ScriptFolders;

/// The folder the parts lead to below the scripting folder.
std::string ScriptFolderOf(const std::string& scriptingFolder, const ScriptFolders& parts)
{
    std::string folder = scriptingFolder;
    for (const std::string& part : parts)
        folder = Core::Os::JoinPath(folder, part);
    return folder;
}

/// A scripting file as the text operations see it: its name and its text,
/// kept in the file itself.
class CScriptingFileTextView : public TorvaneApi::IScriptingFileText
{
public:
    /// A view of `theFile`, under its name.
    explicit CScriptingFileTextView(TorvaneApi::IScriptingFile& theFile) : file(theFile) { SetName(file.GetName()); }
    /// The file's text.
    std::string GetScriptText() const override { return file.scriptText; }
    /// Replaces the file's text.
    void SetScriptText(const std::string& text) override { file.scriptText = text; }

private:
    TorvaneApi::IScriptingFile& file;
};

/// Reads or writes the file's text in `folder`.
void SerializeFileText(SProcessesRun& run, const std::string& folder, TorvaneApi::IScriptingFile& file)
{
    CScriptingFileTextView text(file);
    run.serializer.SerializeScriptingFileText(folder + "\\", &text);
}

/// Reads or writes the event's text in `folder`, when it has one.
void SerializeEventText(SProcessesRun& run, const std::string& folder, TorvaneApi::IScriptingEvent& event)
{
    if (auto* text = dynamic_cast<TorvaneApi::IScriptingEventText*>(&event))
        run.serializer.SerializeScriptFile(folder + "\\", text);
}

/// Appends a new element named `name` to `parent`.
TiXmlElement& AppendScriptingElement(TiXmlElement& parent, const char* name)
{
    return *parent.LinkEndChild(new TiXmlElement(name))->ToElement();
}

// ---- save

/// The Error of an object that is not saved because its name cannot be a
/// path part; `what` names its kind ("scripting process").
void LogUnsafeName(const char* what, const std::string& name, const char* outcome)
{
    LogDatabaseError("Database - The name of the " + std::string(what) + " ' " + name +
                     " ' is not a safe file name. It is " + outcome + "\n");
}

/// False when the object is not to be written: not serializable, a name
/// that cannot be a path part (logged), or, in a prefab save, not part of
/// the prefab. A prefab save leaves what it writes at "Prefab_state" "False".
bool WritesScriptingObject(const SProcessesRun& run, Core::CBase& object, const char* what)
{
    if (!object.IsSerializable())
        return false;
    if (!Core::Os::IsSafeName(object.GetName()))
    {
        LogUnsafeName(what, object.GetName(), "not saved");
        return false;
    }
    if (!run.IsPrefab())
        return true;
    return TakePrefabMark(object);
}

/// Appends the element of one object with "Name" and `second` ("Type",
/// "Run_at_startup"), and makes the object's "Instanced" that of the process element.
TiXmlElement& AppendScriptingObject(TiXmlElement& list, const char* name, Core::CBase& object, const char* second,
                                    TiXmlElement& process)
{
    TiXmlElement& element = AppendScriptingElement(list, name);
    element.SetAttribute("Name", object.GetPropertyValue("Name"));
    element.SetAttribute(second, object.GetPropertyValue(second));
    // The process element carries the one "Instanced" of all under it: the
    // last object written decides it.
    process.SetAttribute("Instanced", Core::PropertyText::FromBool(object.IsInstanced()));
    return element;
}

/// Writes one event (every event of a written object is written) and its text.
void SaveScriptingEvent(SProcessesRun& run, TorvaneApi::IScriptingEvent& event, TiXmlElement& events,
                        TiXmlElement& process, const ScriptFolders& folders)
{
    if (!Core::Os::IsSafeName(event.GetName()))
    {
        LogUnsafeName("scripting event", event.GetName(), "not saved");
        return;
    }
    TiXmlElement& element = AppendScriptingObject(events, "Event", event, "Type", process);
    SerializeEventText(run, ScriptFolderOf(run.scriptingFolder, folders), event);
    AppendScriptingElement(element, "Parameters");
    ProcessesFormat::WriteObjectRows(&element, &event);
}

/// Writes one scripting object with its events.
void SaveScriptingObject(SProcessesRun& run, TorvaneApi::IScriptingObject& object, TiXmlElement& objects,
                         TiXmlElement& process, ScriptFolders folders)
{
    if (!WritesScriptingObject(run, object, "scripting object"))
        return;
    TiXmlElement& element = AppendScriptingObject(objects, "Object", object, "Type", process);
    TiXmlElement& events = AppendScriptingElement(element, "Events");
    folders.push_back(object.GetName());
    for (TorvaneApi::IScriptingEvent* event : object.EventGetAll())
        SaveScriptingEvent(run, *event, events, process, folders);
    ProcessesFormat::WriteObjectRows(&element, &object);
}

/// Writes the interpretor's scripting files and their texts.
void SaveScriptingFiles(SProcessesRun& run, TorvaneApi::IScriptingInterpretor& interpretor, TiXmlElement& files,
                        TiXmlElement& process, const ScriptFolders& folders)
{
    std::set<std::string> taken;
    for (TorvaneApi::IScriptingFile* file : interpretor.ScriptingFileGetAll())
    {
        if (!WritesScriptingObject(run, *file, "scripting file"))
            continue;
        // Both would write one ".script": the later would replace the
        // earlier's text, and both would load the same one.
        if (!taken.insert(file->GetName()).second)
        {
            LogDatabaseError("Database - The scripting file ' " + file->GetName() + " ' of ' " +
                             interpretor.GetName() + " ' has the name of an earlier file. It is not saved\n");
            continue;
        }
        TiXmlElement& element = AppendScriptingObject(files, "File", *file, "Run_at_startup", process);
        SerializeFileText(run, ScriptFolderOf(run.scriptingFolder, folders), *file);
        ProcessesFormat::WriteObjectRows(&element, file);
    }
}

/// Writes one interpretor with its files and objects.
void SaveScriptingInterpretor(SProcessesRun& run, TorvaneApi::IScriptingInterpretor& interpretor,
                              TiXmlElement& interpretors, TiXmlElement& process, ScriptFolders folders)
{
    if (!WritesScriptingObject(run, interpretor, "scripting interpretor"))
        return;
    TiXmlElement& element = AppendScriptingObject(interpretors, "Interpretor", interpretor, "Type", process);
    folders.push_back(interpretor.GetName());
    SaveScriptingFiles(run, interpretor, AppendScriptingElement(element, "Files"), process, folders);
    TiXmlElement& objects = AppendScriptingElement(element, "Objects");
    for (TorvaneApi::IScriptingObject* object : interpretor.ObjectGetAll())
        SaveScriptingObject(run, *object, objects, process, folders);
    ProcessesFormat::WriteObjectRows(&element, &interpretor);
}

/// Writes one process with its interpretors.
void SaveScriptingProcess(SProcessesRun& run, TorvaneApi::IScriptingProcess& process, TiXmlElement& processes)
{
    if (!WritesScriptingObject(run, process, "scripting process"))
        return;
    TiXmlElement& element = AppendScriptingElement(processes, "Process");
    element.SetAttribute("Name", process.GetPropertyValue("Name"));
    element.SetAttribute("Type", process.GetPropertyValue("Type"));
    element.SetAttribute("Instanced", Core::PropertyText::FromBool(process.IsInstanced()));
    TiXmlElement& interpretors = AppendScriptingElement(element, "Interpretors");
    for (TorvaneApi::IScriptingInterpretor* interpretor : process.InterpretorGetAll())
        SaveScriptingInterpretor(run, *interpretor, interpretors, element, {process.GetName()});
    ProcessesFormat::WriteObjectRows(&element, &process);
}

// ---- load

/// Where one element is read: its owners as made or found, the names the
/// file stores for them, and the path it takes.
struct SScriptingPlace
{
    TorvaneApi::IScriptingProcess* process = nullptr;
    TorvaneApi::IScriptingInterpretor* interpretor = nullptr;
    TorvaneApi::IScriptingObject* object = nullptr;
    bool editorPath = false;
    std::string processType;   ///< the "Type" of the "Process" element
    ScriptFolders storedNames; ///< the stored "Name"s of the enclosing elements
};

/// The attribute's text; a missing one fails the element, so no null text
/// goes on to a module.
std::string RequiredScriptingAttribute(const TiXmlElement& element, const char* name)
{
    const char* text = element.Attribute(name);
    if (text == nullptr)
        throw Core::CCoreException(Core::E_ITEM_NOT_FOUND,
                                   "The element ' " + element.ValueStr() + " ' has no ' " + name + " ' attribute",
                                   ProcessesStageFunction, ProcessesStageSource, __LINE__);
    return text;
}

/// The stored "Name" as the failure line names it ("" when absent).
std::string StoredScriptingName(const TiXmlElement& element)
{
    const char* text = element.Attribute("Name");
    return text != nullptr ? std::string(text) : std::string();
}

/// The name an element's object is made under: prefixed in prefab loads
/// when `prefixed`. A name that cannot be a path part fails the element.
std::string ScriptingNameToMake(const SProcessesRun& run, const TiXmlElement& element, bool prefixed)
{
    const std::string stored = RequiredScriptingAttribute(element, "Name");
    const std::string name = prefixed && run.IsPrefab() ? run.names.prefabPrefix + stored : stored;
    if (!Core::Os::IsSafeName(name))
        throw Core::CCoreException(Core::E_INVALID_OPERATION, "The name ' " + name + " ' is not a safe file name",
                                   ProcessesStageFunction, ProcessesStageSource, __LINE__);
    return name;
}

/// The object the editor or the module made; null (refused) fails the element.
template <class T>
T& MadeScriptingObject(T* object, const std::string& name)
{
    if (object == nullptr)
        throw Core::CCoreException(Core::E_INVALID_OPERATION, "' " + name + " ' was not created",
                                   ProcessesStageFunction, ProcessesStageSource, __LINE__);
    return *object;
}

/// The editor's scripting views; an editor without them fails the element.
TorvaneApi::IScriptingEditor& ScriptingEditorOf(const SProcessesRun& run)
{
    TorvaneApi::IEditorManager* manager = run.editor->GetEditorManager();
    TorvaneApi::IScriptingEditor* tool = manager != nullptr ? manager->GetScriptingEditor() : nullptr;
    return MadeScriptingObject(tool, "The editor's scripting views");
}

/// The failure line of an element of one level.
std::string ScriptingFailureLine(const char* what, const TiXmlElement& element)
{
    return "Database - Reading " + std::string(what) + " ' " + StoredScriptingName(element) +
           " ' failed. Some scripts may not run\n";
}

/// Whether the object has a property of that name (looked at, not fetched:
/// a fetched declared row would stay copied into the object).
bool HasScriptingProperty(const Core::CBase& object, const std::string& name)
{
    for (int index = 0; index < object.GetNumProperties(); ++index)
    {
        const Core::CCoreProperty* property = object.PeekProperty(index);
        if (property != nullptr && property->GetName() == name)
            return true;
    }
    return false;
}

/// Reads the element's rows, every child not named in `structure`, into
/// the object. A row the object does not have is skipped with a Warning;
/// the stored name is left to what the load made (prefixed or not).
void ReadScriptingRows(const TiXmlElement& element, Core::CBase& object, const std::set<std::string>& structure)
{
    for (const TiXmlElement* row = element.FirstChildElement(); row != nullptr; row = row->NextSiblingElement())
    {
        const std::string& name = row->ValueStr();
        if (structure.count(name) != 0 || name == "Name")
            continue;
        if (object.GetCollection(name) == nullptr && !HasScriptingProperty(object, name))
        {
            LogDatabaseWarning("Database - Row ' " + name + " ' of ' " + object.GetName() +
                               " ' is not a property of the object and is skipped\n");
            continue;
        }
        ProcessesFormat::ReadObjectRow(const_cast<TiXmlElement*>(row), &object);
    }
}

/// Runs `read` on every child element of `list`, whatever its name, in
/// order, each under its own guard: a failure costs that child only.
template <class Read>
void ReadScriptingList(const TiXmlElement& list, const char* what, Read read)
{
    for (const TiXmlElement* child = list.FirstChildElement(); child != nullptr; child = child->NextSiblingElement())
        TryObject([&] { read(*child); }, [&] { return ScriptingFailureLine(what, *child); });
}

/// The first child element when it is named `name`, else null.
const TiXmlElement* FirstScriptingChildNamed(const TiXmlElement& element, const char* name)
{
    const TiXmlElement* first = element.FirstChildElement();
    return first != nullptr && first->ValueStr() == name ? first : nullptr;
}

/// Makes one event, reads its text and its rows.
void LoadScriptingEvent(SProcessesRun& run, const TiXmlElement& element, const SScriptingPlace& place)
{
    const std::string name = ScriptingNameToMake(run, element, false);
    const std::string type = RequiredScriptingAttribute(element, "Type");
    TorvaneApi::IScriptingEvent* event = nullptr;
    if (place.editorPath)
    {
        event = ScriptingEditorOf(run).EventCreate(name, type, place.object->GetName(), place.interpretor->GetName(),
                                                   place.process->GetName(), 0);
        MadeScriptingObject(event, name);
        ScriptingEditorOf(run).NotifyObjectLoaded(name);
    }
    else
        event = &MadeScriptingObject(place.object->EventAdd(name, type), name);
    std::string folder;
    if (place.editorPath && run.IsPrefab())
    {
        // The editor keeps the prefab's texts where the prefab was saved,
        // under the names it was saved with.
        folder = Core::Os::JoinPath(Core::Os::JoinPath(run.names.rootFolder, run.names.prefabName), "AIScripting");
        folder = ScriptFolderOf(folder, place.storedNames);
    }
    else
        folder = ScriptFolderOf(run.scriptingFolder, {place.process->GetName(), place.interpretor->GetName(),
                                                      place.object->GetName()});
    SerializeEventText(run, folder, *event);
    ReadScriptingRows(element, *event, {"Parameters"});
}

/// The scripting object of the element, made or, on the editor path of a
/// merge load, found: a merge makes no owners through the editor, so the
/// events go to an object of that name the scene has.
TorvaneApi::IScriptingObject& MakeScriptingObject(SProcessesRun& run, const TiXmlElement& element, bool& made,
                                                   const SScriptingPlace& place)
{
    const std::string name = ScriptingNameToMake(run, element, true);
    const std::string type = RequiredScriptingAttribute(element, "Type");
    if (!place.editorPath)
        return MadeScriptingObject(place.interpretor->ObjectAdd(name, type), name);
    made = run.mode != SM_MERGE;
    if (!made)
        return MadeScriptingObject(place.interpretor->ObjectGet(name), name);
    TorvaneApi::IScriptingEditor& editor = ScriptingEditorOf(run);
    TorvaneApi::IScriptingObject& object = MadeScriptingObject(
        editor.ObjectCreate(name, type, place.interpretor->GetName(), place.process->GetName(), 0), name);
    editor.NotifyObjectLoaded(name);
    return object;
}

/// Makes (or finds) one scripting object and reads its rows and events.
void LoadScriptingObject(SProcessesRun& run, const TiXmlElement& element, SScriptingPlace place)
{
    bool made = true;
    place.object = &MakeScriptingObject(run, element, made, place);
    place.storedNames.push_back(RequiredScriptingAttribute(element, "Name"));
    if (made)
        ReadScriptingRows(element, *place.object, {"Events"});
    if (const TiXmlElement* events = FirstScriptingChildNamed(element, "Events"))
        ReadScriptingList(*events, "scripting event",
                          [&](const TiXmlElement& child) { LoadScriptingEvent(run, child, place); });
}

/// Makes one scripting file, unless its interpretor holds its name already,
/// and reads its text and rows.
void LoadScriptingFile(SProcessesRun& run, const TiXmlElement& element, const SScriptingPlace& place,
                       std::set<std::string>& taken)
{
    const std::string name = ScriptingNameToMake(run, element, !place.editorPath);
    // A second file of that name would share the first one's ".script".
    if (!taken.insert(name).second)
        throw Core::CCoreException(Core::E_ALREADY_EXISTS, "A scripting file of that name exists",
                                   ProcessesStageFunction, ProcessesStageSource, __LINE__);
    TorvaneApi::IScriptingFile* file = nullptr;
    if (place.editorPath)
    {
        TorvaneApi::IScriptingEditor& editor = ScriptingEditorOf(run);
        file = editor.ScriptingFileCreate(name, place.interpretor->GetName(), place.process->GetName(), 0);
        if (file != nullptr)
            editor.NotifyObjectLoaded(name);
    }
    else
        file = place.interpretor->ScriptingFileAdd(name);
    if (file == nullptr)
        throw Core::CCoreException(Core::E_INVALID_OPERATION, "Scripting file cannot be created",
                                   ProcessesStageFunction, ProcessesStageSource, __LINE__);
    const ScriptFolders folders = {place.process->GetName(), place.interpretor->GetName()};
    SerializeFileText(run, ScriptFolderOf(run.scriptingFolder, folders), *file);
    const char* runAtStartup = element.Attribute("Run_at_startup");
    if (runAtStartup != nullptr && HasScriptingProperty(*file, "Run_at_startup"))
        file->SetPropertyValue("Run_at_startup", runAtStartup);
    else if (runAtStartup != nullptr)
        LogDatabaseWarning("Database - The scripting file ' " + name + " ' has no ' Run_at_startup ' to set\n");
    ReadScriptingRows(element, *file, {});
}

/// The interpretor of the element: made, or found by type (prefab) or by
/// name (merge) on the editor path.
TorvaneApi::IScriptingInterpretor& MakeScriptingInterpretor(SProcessesRun& run, const TiXmlElement& element, bool& made,
                                                             const SScriptingPlace& place)
{
    const std::string name = ScriptingNameToMake(run, element, true);
    const std::string type = RequiredScriptingAttribute(element, "Type");
    if (!place.editorPath)
        return MadeScriptingObject(place.process->InterpretorAdd(name, type), name);
    made = run.mode != SM_MERGE;
    if (!made)
        return MadeScriptingObject(place.process->InterpretorGet(name), name);
    TorvaneApi::IScriptingEditor& editor = ScriptingEditorOf(run);
    if (run.IsPrefab())
        if (TorvaneApi::IScriptingInterpretor* found = editor.InterpretorFindByType(place.processType, type))
        {
            made = false;
            return *found;
        }
    TorvaneApi::IScriptingInterpretor& interpretor =
        MadeScriptingObject(editor.InterpretorCreate(name, type, place.process->GetName(), 0), name);
    editor.NotifyObjectLoaded(name);
    return interpretor;
}

/// Makes (or finds) one interpretor and reads its rows, files and objects.
void LoadScriptingInterpretor(SProcessesRun& run, const TiXmlElement& element, SScriptingPlace place)
{
    bool made = true;
    place.interpretor = &MakeScriptingInterpretor(run, element, made, place);
    place.storedNames.push_back(RequiredScriptingAttribute(element, "Name"));
    if (made)
        ReadScriptingRows(element, *place.interpretor, {"Files", "Objects"});
    const TiXmlElement* list = element.FirstChildElement();
    if (list != nullptr && list->ValueStr() == "Files")
    {
        // Files the interpretor has already (a merge, a prefab into a found
        // interpretor) hold their names as well.
        std::set<std::string> taken;
        for (TorvaneApi::IScriptingFile* file : place.interpretor->ScriptingFileGetAll())
            taken.insert(file->GetName());
        ReadScriptingList(*list, "scripting file",
                          [&](const TiXmlElement& child) { LoadScriptingFile(run, child, place, taken); });
        list = list->NextSiblingElement();
    }
    if (list != nullptr && list->ValueStr() == "Objects")
        ReadScriptingList(*list, "scripting object",
                          [&](const TiXmlElement& child) { LoadScriptingObject(run, child, place); });
}

/// The process of the element: made, or found by type (prefab) or by name
/// (merge) on the editor path.
TorvaneApi::IScriptingProcess& MakeScriptingProcess(SProcessesRun& run, const TiXmlElement& element, bool& made,
                                                     const SScriptingPlace& place)
{
    const std::string name = ScriptingNameToMake(run, element, true);
    if (!place.editorPath)
        return MadeScriptingObject(run.scripting.ProcessAdd(name, place.processType), name);
    made = run.mode != SM_MERGE;
    if (!made)
        return MadeScriptingObject(run.scripting.ProcessGet(name), name);
    TorvaneApi::IScriptingEditor& editor = ScriptingEditorOf(run);
    if (run.IsPrefab())
        if (TorvaneApi::IScriptingProcess* found = editor.ProcessFindByType(place.processType))
        {
            made = false;
            return *found;
        }
    TorvaneApi::IScriptingProcess& process =
        MadeScriptingObject(editor.ProcessCreate(name, place.processType, 0), name);
    editor.NotifyObjectLoaded(name);
    return process;
}

/// Makes (or finds) one process, on the path its "Instanced" gives, and
/// reads its rows and interpretors.
void LoadScriptingProcess(SProcessesRun& run, const TiXmlElement& element)
{
    SScriptingPlace place;
    const char* instanced = element.Attribute("Instanced");
    place.editorPath = run.editor != nullptr && (instanced == nullptr || std::string(instanced) == "False");
    place.processType = RequiredScriptingAttribute(element, "Type");
    bool made = true;
    place.process = &MakeScriptingProcess(run, element, made, place);
    place.storedNames.push_back(RequiredScriptingAttribute(element, "Name"));
    if (made)
        ReadScriptingRows(element, *place.process, {"Interpretors"});
    const TiXmlElement* interpretors = FirstScriptingChildNamed(element, "Interpretors");
    if (interpretors == nullptr)
        return;
    for (const TiXmlElement* child = interpretors->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement())
        if (child->ValueStr() == "Interpretor")
            TryObject([&] { LoadScriptingInterpretor(run, *child, place); },
                      [&] { return ScriptingFailureLine("scripting interpretor", *child); });
}

}

void CFileSystemDatabaseSerializerInterface::SerializeScriptingProcesses()
{
    const std::string path = Core::Os::JoinPath(paths.sceneAIScripting, "processes.xml");
    if (modules.scripting == nullptr)
    {
        // Writing an emptied file would lose the scene's scripts for good.
        if (!loading)
            LogDatabaseWarning("Database - ' " + path + " ' is not saved: its module is absent\n");
        return;
    }
    // The logic objects raise the events of these interpretors from the
    // logic thread: none runs while interpretors and events come and go.
    const TorvaneApi::CHeldContext<TorvaneApi::ILogicInterface> logicSection(modules.logic);
    SProcessesRun run{*this, *modules.scripting, modules.editor, mode, names, paths.sceneAIScripting};
    CStageDocument file(path);
    if (loading)
    {
        file.Load();
        if (TiXmlElement* root = file.FirstElement())
            ReadScriptingList(*root, "scripting process",
                              [&](const TiXmlElement& child) { LoadScriptingProcess(run, child); });
        return;
    }
    TiXmlElement& root = *file.GetDocument().LinkEndChild(new TiXmlElement("Processes"))->ToElement();
    for (TorvaneApi::IScriptingProcess* process : modules.scripting->ProcessGetAll())
        SaveScriptingProcess(run, *process, root);
    file.Save();
}

}
