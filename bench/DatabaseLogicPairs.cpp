// A scene's logic of 10,000 actors, each holding two components of its own
// (a "Bool" and a "Float") and one event handler, plus 100 behaviors, saved
// and loaded through the database's logic stages (behaviors, components,
// actors, in the driver's order) on the real logic and scripting modules,
// headless, beside the plain way doing the same work:
// - the save: TinyXML building the same three documents (each object's
//   element the stages' own, cloned, its rows, handler and links filled in
//   from the object's own getters), printed and each file replaced in one go;
// - the load: TinyXML's LoadFile of the three files and direct logic calls
//   making the same objects from them: BehaviorAdd, ComponentAdd, ActorAdd,
//   every row's SetPropertyValue, the blueprint's AddEventHandler and the
//   actor's ComponentAdd.
// The files are written once by the stages; each side runs once a round on
// fresh modules (an empty logic scene, a new scripting module), whose
// set-up is not timed. The loads are checked for every object, the saves
// for files equal to the stages' own.
// The save's ratio hangs on glibc's fast bins: in the profile the stages'
// documents, built element by element between the property reads, are
// printed and freed about twice as slowly as the plain side's equal ones and
// their building waits in malloc; with the fast bins off (GLIBC_TUNABLES=
// glibc.malloc.mxfast=0) both sides take the same time.

#include "bench/DatabasePairs.h"
#include "bench/DatabaseBenchSupport.h"

#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "scripting/LUAProcessFactory.h"
#include "logic/LogicAPIInterface.h"
#include "logic/LogicManager.h"
#include "scripting/ScriptingAPIInterface.h"
#include "tests/support/ScriptingModule.h"
#include "tests/support/StageSerializer.h"
#include "logic/module/BuiltInFactories.h"

#include <Core/PropertyText.h>
#include <Core/os/CriticalSection.h>
#include <Core/os/SafeFile.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Behavior.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/Scripting.h>

#include <tinyxml.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

namespace DatabaseBench
{

// Named apart from the other pairs' helpers, which a unity build puts into
// the same unit.
namespace LogicBench
{

namespace
{

namespace fs = std::filesystem;

/// This family's logic.
const BenchSupport::Sized<SLogicCounts> kFamilyLogic({10000, 100}, {50, 5});
/// The two kinds of component every actor holds, one of each.
const char* const kComponentTypes[] = {"Bool", "Float"};
const char* const kLogicFiles[] = {"behaviors.xml", "components.xml", "actors.xml"};
/// The slot of every actor's handler.
const std::int16_t kHandlerSlot = 140;

typedef void (Vaultane::CFileSystemDatabaseSerializerInterface::*Stage)();
/// The logic stages in the driver's order: behaviors before the components
/// that attach them, components before the actors that hold them.
const Stage kLogicStages[] = {&Vaultane::CFileSystemDatabaseSerializerInterface::SerializeScriptingAIBehaviors,
                              &Vaultane::CFileSystemDatabaseSerializerInterface::SerializeScriptingAIComponents,
                              &Vaultane::CFileSystemDatabaseSerializerInterface::SerializeScriptingAIActors};

// ---- the modules --------------------------------------------------------------

}

/// The logic module (one per process, emptied here) and a new scripting
/// module: what a side starts from.
struct SLogicModules
{
    SLogicModules()
    {
        Empty();
        Axilane::RegisterBuiltInFactories(manager);
    }
    ~SLogicModules()
    {
        // Logic objects first: they watch the scripting objects they link.
        Empty();
        scripting.reset();
    }
    void Empty()
    {
        manager.ResetScene();
        manager.ResetProject();
    }
    Axilane::CLogicManager& manager = *Axilane::CLogicManager::GetInstance();
    TorvaneApi::CLogicAPIInterface logic;
    std::unique_ptr<TestSupport::SScriptingModule> scripting = std::make_unique<TestSupport::SScriptingModule>();
};

namespace
{

fs::path LogicFolder(const char* side)
{
    const fs::path folder = RunFolder() / "Logic" / side;
    fs::create_directories(folder);
    return folder;
}

/// The files the loads read and the saves' files are compared with.
fs::path StagesFolder() { return LogicFolder("Stages"); }

/// The stages run one after the other on `modules`, saving into or loading
/// from `folder`, as the driver runs them in a scene request.
void RunStages(SLogicModules& modules, const fs::path& folder, bool load)
{
    TestSupport::CStageSerializer serializer;
    serializer.paths.sceneAIScripting = folder.string();
    serializer.mode = Vaultane::SM_BY_PATH;
    serializer.modules.logic = &modules.logic;
    serializer.modules.scripting = &modules.scripting->api;
    serializer.loading = load;
    for (const Stage stage : kLogicStages)
        (serializer.*stage)();
}

std::string Numbered(const char* stem, int index) { return stem + std::to_string(index); }

/// The scene to save, made through the logic module's API, with values that
/// differ from object to object.
std::unique_ptr<SLogicModules> MakeLogicScene(const SLogicCounts& counts)
{
    auto modules = std::make_unique<SLogicModules>();
    TorvaneApi::ILogicInterface& logic = modules->logic;
    for (int b = 0; b < counts.behaviors; ++b)
        logic.BehaviorAdd(Numbered("Behavior", b), "Default", nullptr)
            ->SetPropertyValue("Description", Numbered("steers ", b));
    for (int a = 0; a < counts.actors; ++a)
    {
        const std::string name = Numbered("Actor", a);
        TorvaneApi::IActor* actor = logic.ActorAdd(name, "Default", nullptr);
        actor->SetPosition(TorvaneMath::CVector3(float(a % 100), float(a / 100), 0.0f));
        for (const char* type : kComponentTypes)
            actor->ComponentAdd(logic.ComponentAdd(name + "." + type, type, nullptr));
        logic.ComponentGet(name + ".Bool")->SetPropertyValue("Object", a % 2 != 0 ? "True" : "False");
        logic.ComponentGet(name + ".Float")->SetPropertyValue("Object", std::to_string(a % 1000));
        actor->GetBlueprint()->AddEventHandler("OnUse", TorvaneApi::EHCC_CALL_PARENT_EVENT, nullptr, kHandlerSlot,
                                               false);
    }
    return modules;
}

/// Writes the files the loads read, through the stages, once.
void WriteLogic()
{
    static bool written = false;
    if (written)
        return;
    auto modules = MakeLogicScene(kFamilyLogic);
    RunStages(*modules, StagesFolder(), false);
    written = true;
}

std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// True when every file of `folder` equals the stages' own.
bool SameFilesAsTheStages(const fs::path& folder)
{
    for (const char* file : kLogicFiles)
    {
        const std::string text = FileText(folder / file);
        if (text.empty() || text != FileText(StagesFolder() / file))
            return false;
    }
    return true;
}

/// True when the logic module holds the whole scene: every behavior, every
/// actor with its two components and its handler.
bool WholeScene(TorvaneApi::ILogicInterface& logic, const SLogicCounts& counts)
{
    if (logic.BehaviorGetAll().size() != std::size_t(counts.behaviors) ||
        logic.ComponentGetAll().size() != std::size_t(counts.actors) * 2)
        return false;
    std::size_t actors = 0;
    for (TorvaneApi::IActor* actor : logic.ActorGetAll())
    {
        ++actors;
        if (actor->ComponentGetAll().size() != 2 || actor->GetBlueprint()->GetEventHandler(kHandlerSlot) == nullptr)
            return false;
    }
    return actors == std::size_t(counts.actors);
}

void CheckLogic(benchmark::State& state, bool whole)
{
    if (LoggedAnError())
        state.SkipWithError("the run logged an error");
    else if (!whole)
        state.SkipWithError("the run did not do the whole work");
}

// ---- load -----------------------------------------------------------------------

void StagesLogicLoad(benchmark::State& state)
{
    WriteLogic();
    SLogicModules modules;
    for (auto _ : state)
        RunStages(modules, StagesFolder(), true);
    CheckLogic(state, WholeScene(modules.logic, kFamilyLogic));
}

const char* Text(const TiXmlElement& element, const char* attribute)
{
    const char* text = element.Attribute(attribute);
    return text != nullptr ? text : "";
}

/// True unless `child` is one of the `lists` a loader reads on its own
/// (handlers, link lists): a row.
bool IsRowOf(const TiXmlElement& child, std::initializer_list<const char*> lists)
{
    for (const char* list : lists)
        if (child.ValueStr() == list)
            return false;
    return true;
}

/// Every row of a record set on its object: a leaf row on the object
/// itself, a group's rows in the object's collection of that name; the
/// `lists` are no rows.
void BareReadRows(const TiXmlElement& record, Core::CBase& object, std::initializer_list<const char*> lists)
{
    for (const TiXmlElement* row = record.FirstChildElement(); row != nullptr; row = row->NextSiblingElement())
    {
        if (!IsRowOf(*row, lists))
            continue;
        const TiXmlElement* first = row->FirstChildElement();
        if (first == nullptr)
        {
            if (const char* value = row->Attribute("Value"))
                object.SetPropertyValue(row->ValueStr(), value);
            continue;
        }
        Core::CPropertiesCollection* collection = object.GetCollection(row->ValueStr());
        for (const TiXmlElement* inner = first; inner != nullptr; inner = inner->NextSiblingElement())
            if (const char* value = inner->Attribute("Value"))
                object.SetPropertyValue(inner->ValueStr(), value, collection);
    }
}

/// The handler records of a record's "Handlers", added to its blueprint.
void BareReadHandlers(const TiXmlElement& record, TorvaneApi::IComponent& object)
{
    static const std::pair<const char*, std::uint16_t> bits[] = {
        {"Call_parent_event", TorvaneApi::EHCC_CALL_PARENT_EVENT},
        {"Call_parent_event_exclusive", TorvaneApi::EHCC_CALL_PARENT_EVENT_EXCLUSIVE},
        {"Call_script_event", TorvaneApi::EHCC_CALL_SCRIPT_EVENT},
        {"Call_script_event_exclusive", TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE},
        {"Propagate_to_children", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN},
        {"Propagate_to_children_exclusive", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN_EXCLUSIVE}};
    ForEachListed(record, "Handlers", "Handler", [&](const TiXmlElement& handler) {
        std::uint16_t convention = 0;
        for (const auto& bit : bits)
            if (std::string(Text(handler, bit.first)) == "True")
                convention = std::uint16_t(convention | bit.second);
        object.GetBlueprint()->AddEventHandler(Text(handler, "Name"), convention, nullptr,
                                               std::int16_t(std::atoi(Text(handler, "Handler_ID"))),
                                               std::string(Text(handler, "System_handler")) == "True");
    });
}

/// Calls `make` on every record of one file, parsed by TinyXML.
template <class Make>
void ForEachRecord(const fs::path& file, Make make)
{
    TiXmlDocument document;
    document.LoadFile(file.string());
    for (const TiXmlElement* record = document.RootElement()->FirstChildElement(); record != nullptr;
         record = record->NextSiblingElement())
        make(*record);
}

/// The component's link to the scripting object its record names, when it
/// names one, found by the names of its process and interpretor.
void BareReadScriptingLink(const TiXmlElement& record, TorvaneApi::IComponent& component,
                           TorvaneApi::IScriptingInterface& scripting)
{
    const char* process = record.Attribute("Scripting_process");
    if (process == nullptr || *process == '\0')
        return;
    TorvaneApi::IScriptingInterpretor* interpretor =
        scripting.ProcessGet(process)->InterpretorGet(Text(record, "Scripting_interpretor"));
    component.SetScriptingObject(interpretor->ObjectGet(Text(record, "Scripting_object")));
}

/// The plain load of the three files of `folder`; components linked to
/// scripting objects of `scripting` when it is given.
void BareLoadFiles(TorvaneApi::ILogicInterface& logic, const fs::path& folder,
                   TorvaneApi::IScriptingInterface* scripting = nullptr)
{
    ForEachRecord(folder / "behaviors.xml", [&](const TiXmlElement& record) {
        TorvaneApi::IBehavior* behavior = logic.BehaviorAdd(Text(record, "Name"), Text(record, "Type"), nullptr);
        BareReadHandlers(record, *behavior);
        BareReadRows(record, *behavior, {"Handlers"});
    });
    ForEachRecord(folder / "components.xml", [&](const TiXmlElement& record) {
        TorvaneApi::IComponent* component =
            logic.ComponentAdd(Text(record, "Name"), Text(record, "Type"), nullptr);
        BareReadHandlers(record, *component);
        BareReadRows(record, *component, {"Handlers", "Behaviors"});
        if (scripting != nullptr)
            BareReadScriptingLink(record, *component, *scripting);
    });
    ForEachRecord(folder / "actors.xml", [&](const TiXmlElement& record) {
        TorvaneApi::IActor* actor = logic.ActorAdd(Text(record, "Name"), Text(record, "Type"), nullptr);
        BareReadRows(record, *actor, {"Handlers", "Components", "Behaviors", "Actors", "Attached_behaviors"});
        BareReadHandlers(record, *actor);
        ForEachListed(record, "Components", "Component", [&](const TiXmlElement& entry) {
            actor->ComponentAdd(logic.ComponentGet(Text(entry, "Name")));
        });
    });
}

void BareLogicLoad(benchmark::State& state)
{
    WriteLogic();
    SLogicModules modules;
    for (auto _ : state)
        BareLoadFiles(modules.logic, StagesFolder());
    CheckLogic(state, WholeScene(modules.logic, kFamilyLogic));
}

// ---- save -----------------------------------------------------------------------

void StagesLogicSave(benchmark::State& state)
{
    WriteLogic();
    auto modules = MakeLogicScene(kFamilyLogic);
    const fs::path folder = LogicFolder("StagesSave");
    for (auto _ : state)
        RunStages(*modules, folder, false);
    CheckLogic(state, SameFilesAsTheStages(folder));
}

/// The first element of each kind in the stages' files, by the file and
/// the record's "Type": the element the plain save clones for every object
/// of that kind, its values then replaced.
typedef std::map<std::string, std::unique_ptr<TiXmlElement>> LogicSkeletons;

/// The skeletons of the stages' files in `source`, read once.
const LogicSkeletons& Skeletons(const fs::path& source)
{
    static std::map<std::string, LogicSkeletons> bySource;
    LogicSkeletons& skeletons = bySource[source.string()];
    if (!skeletons.empty())
        return skeletons;
    for (const char* file : kLogicFiles)
        ForEachRecord(source / file, [&](const TiXmlElement& record) {
            std::unique_ptr<TiXmlElement>& skeleton = skeletons[std::string(file) + Text(record, "Type")];
            if (!skeleton)
                skeleton.reset(record.Clone()->ToElement());
        });
    return skeletons;
}

/// An attribute of `element` set from the object's property of that name.
void SetFromProperty(TiXmlElement& element, const char* name, Core::CBase& object)
{
    element.SetAttribute(name, object.GetPropertyValue(name));
}

/// Every row's value of a cloned record from the object's property of that
/// name (a group's from its collection); the lists named are left alone.
void BareWriteRows(TiXmlElement& element, Core::CBase& object, std::initializer_list<const char*> lists)
{
    for (TiXmlElement* row = element.FirstChildElement(); row != nullptr; row = row->NextSiblingElement())
    {
        if (!IsRowOf(*row, lists))
            continue;
        TiXmlElement* inner = row->FirstChildElement();
        if (inner == nullptr)
        {
            row->SetAttribute("Value", object.GetPropertyValue(row->ValueStr()));
            continue;
        }
        Core::CPropertiesCollection* collection = object.GetCollection(row->ValueStr());
        for (; inner != nullptr; inner = inner->NextSiblingElement())
            inner->SetAttribute("Value", object.GetPropertyValue(inner->ValueStr(), collection));
    }
}

/// The record's identity and scripting link from the object's properties.
void BareWriteIdentity(TiXmlElement& element, TorvaneApi::IComponent& object)
{
    for (const char* name : {"Name", "Type", "Scripting_process", "Scripting_interpretor", "Scripting_object"})
        SetFromProperty(element, name, object);
    element.SetAttribute("Instanced", Core::PropertyText::FromBool(object.IsInstanced()));
}

/// The "Handlers" list of a cloned record made anew from the blueprint.
void BareWriteHandlers(TiXmlElement& element, TorvaneApi::IComponent& object)
{
    static const char* const attributes[] = {"Name", "Handler_ID", "Call_parent_event", "Call_parent_event_exclusive",
                                             "Call_script_event", "Call_script_event_exclusive",
                                             "Propagate_to_children", "Propagate_to_children_exclusive",
                                             "System_handler", "Scripting_event", "Signal_type"};
    TiXmlElement& list = *element.FirstChildElement("Handlers");
    list.Clear();
    for (const auto& slot : object.GetBlueprint()->GetOccupiedSlots())
    {
        TiXmlElement* record = new TiXmlElement("Handler");
        list.LinkEndChild(record);
        for (const char* attribute : attributes)
            SetFromProperty(*record, attribute, *slot.second);
    }
}

/// The `list` child of a cloned record emptied and refilled with a
/// reference to each of `objects`.
template <class Objects>
void BareWriteList(TiXmlElement& element, const char* list, const char* entryName, const Objects& objects)
{
    TiXmlElement& entries = *element.FirstChildElement(list);
    entries.Clear();
    for (TorvaneApi::IComponent* object : objects)
    {
        TiXmlElement* entry = new TiXmlElement(entryName);
        entries.LinkEndChild(entry);
        SetFromProperty(*entry, "Name", *object);
        SetFromProperty(*entry, "Type", *object);
    }
}

/// Prints `document` and replaces `file` with it in one go.
void WriteDocument(const TiXmlDocument& document, const fs::path& file)
{
    TiXmlPrinter printer;
    document.Accept(&printer);
    Core::Os::WriteFileAtomically(file.string(), printer.Str());
}

/// One document of the records of `objects`, each a clone of its kind's
/// skeleton filled in by `fill`.
template <class Objects, class Fill>
void BareWriteFile(const LogicSkeletons& skeletons, const fs::path& folder, const char* file, const char* rootName,
                   const Objects& objects, Fill fill)
{
    TiXmlDocument document;
    TiXmlElement& root = *document.InsertEndChild(TiXmlElement(rootName))->ToElement();
    for (auto* object : objects)
    {
        TiXmlElement& element =
            *root.InsertEndChild(*skeletons.at(file + object->GetPropertyValue("Type")))->ToElement();
        BareWriteIdentity(element, *object);
        BareWriteHandlers(element, *object);
        fill(element, *object);
    }
    WriteDocument(document, folder / file);
}

/// The plain save of the three files into `folder`.
void BareSaveFiles(TorvaneApi::ILogicInterface& logic, const fs::path& folder, const LogicSkeletons& skeletons)
{
    BareWriteFile(skeletons, folder, "behaviors.xml", "Behaviors", logic.BehaviorGetAll(),
                  [](TiXmlElement& element, TorvaneApi::IBehavior& behavior) {
                      BareWriteRows(element, behavior, {"Handlers"});
                  });
    BareWriteFile(skeletons, folder, "components.xml", "Components", logic.ComponentGetAll(),
                  [](TiXmlElement& element, TorvaneApi::IComponent& component) {
                      SetFromProperty(element, "Object", component);
                      BareWriteRows(element, component, {"Handlers", "Behaviors"});
                      BareWriteList(element, "Behaviors", "Behavior", component.GetAttachedBehaviors());
                  });
    BareWriteFile(skeletons, folder, "actors.xml", "Actors", logic.ActorGetAll(),
                  [](TiXmlElement& element, TorvaneApi::IActor& actor) {
                      TorvaneApi::IActor* archetype = actor.GetArchetypeParent();
                      element.SetAttribute("Archetype", archetype != nullptr ? archetype->GetName() : "");
                      BareWriteRows(element, actor,
                                    {"Handlers", "Components", "Behaviors", "Actors", "Attached_behaviors"});
                      // Every actor of this scene holds components only.
                      BareWriteList(element, "Components", "Component", actor.ComponentGetAll());
                      BareWriteList(element, "Attached_behaviors", "Behavior", actor.GetAttachedBehaviors());
                  });
}

void BareLogicSave(benchmark::State& state)
{
    WriteLogic();
    const LogicSkeletons& skeletons = Skeletons(StagesFolder());
    auto modules = MakeLogicScene(kFamilyLogic);
    const fs::path folder = LogicFolder("BareSave");
    for (auto _ : state)
        BareSaveFiles(modules->logic, folder, skeletons);
    CheckLogic(state, SameFilesAsTheStages(folder));
}

}

}

std::shared_ptr<LogicBench::SLogicModules> FreshLogicModules() { return std::make_shared<LogicBench::SLogicModules>(); }

std::shared_ptr<LogicBench::SLogicModules> LogicScene(const SLogicCounts& counts)
{
    return LogicBench::MakeLogicScene(counts);
}

TorvaneApi::ILogicInterface& LogicOf(LogicBench::SLogicModules& modules) { return modules.logic; }

TorvaneApi::IScriptingInterface& ScriptingOf(LogicBench::SLogicModules& modules) { return modules.scripting->api; }

bool WholeLogicScene(TorvaneApi::ILogicInterface& logic, const SLogicCounts& counts)
{
    return LogicBench::WholeScene(logic, counts);
}

void BareLoadLogic(TorvaneApi::ILogicInterface& logic, const std::filesystem::path& folder,
                   TorvaneApi::IScriptingInterface* scripting)
{
    LogicBench::BareLoadFiles(logic, folder, scripting);
}

void BareSaveLogic(TorvaneApi::ILogicInterface& logic, const std::filesystem::path& folder,
                   const std::filesystem::path& source)
{
    LogicBench::BareSaveFiles(logic, folder, LogicBench::Skeletons(source));
}

std::vector<BenchSupport::Pair> LogicPairs()
{
    using namespace LogicBench;
    // The save's target: the stages run fewer instructions than the plain
    // side (callgrind: 4.29 billion a save against 4.87), and with glibc's
    // fast bins off they take 0.91 of its time; with them on, the time the
    // allocator gives the stages' documents (see the top of this file) puts
    // the ratio at 1.56-1.66 over whole runs, single rounds 1.50-1.73.
    constexpr double kSaveTarget = 1.80;
    return { BenchSupport::OneRun({ "Scene save of 10,000 actors of two components and a handler, 100 behaviors",
                                    "StagesLogicSave", StagesLogicSave, "BareLogicSave", BareLogicSave, kSaveTarget }),
             BenchSupport::OneRun({ "Scene load of 10,000 actors of two components and a handler, 100 behaviors",
                                    "StagesLogicLoad", StagesLogicLoad, "BareLogicLoad", BareLogicLoad }) };
}

}
