// A whole project saved and loaded through the database's stages: the
// project request (every project stage, into Common) and the scene request
// (every scene stage, into Scenes/Start) of a project whose scene holds
// 10,003 objects, made by the other families' scene builders and a
// scripting runtime:
// - graphics: 1,500 nodes, 1,500 mesh instances on them, 300 lights, 200
//   particle systems and 200 billboard sets, all on nodes (3,700); none
//   skinned, since a project load takes a skinned mesh's skeleton away
//   today (its "Skeleton_name" row is saved as "", the row's kept value,
//   not the mesh's skeleton, and loading sets that name), after which the
//   scene's skinned instances fail their animations; the graphics family's
//   pairs, which run the scene stages only, time skinned ones;
// - physics: a world of 1,400 bodies, each with a box, and 400 ball joints
//   (3,200);
// - logic: 600 actors of a "Bool" and a "Float" component and a handler
//   each, 100 behaviors (1,900);
// - scripting: a "Lua" process with a "LuaBind" interpretor, a start-up
//   file and 600 scripting objects of one text event each, every actor's
//   "Float" component linked to the object of its actor's name (1,203).
// Beside it the plain way doing the same work on the same files:
// - the save: TinyXML building the same documents (each object's element
//   the stages' own, cloned, filled in from the objects with their bare
//   getters: Ogre, ODE and the logic and scripting API objects), every
//   script text written, each file replaced in one go; the files that hold
//   no objects of the scene (the project's, the scene file, the settings)
//   built as copies of the stages' own documents;
// - the load: TinyXML's LoadFile of the same files, a read of every row's
//   value and the same objects made by direct calls: bare Ogre and ODE, the
//   logic API, the scripting API with every script text read. The loads'
//   files do without the scene's graphics settings, whose shadow rows make
//   shadow textures, which the headless Ogre has no render system for.
// The files are written once by the stages; each side runs once a round on
// fresh modules (a fresh headless scene, the physics worlds removed, fresh
// logic and scripting modules), whose set-up is not timed. The loads are
// checked for every object, the saves for every object's element and the
// same set of files.

#include "bench/DatabasePairs.h"
#include "bench/DatabaseBenchSupport.h"

#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "physics/api/PhysicsAPIInterface.h"

#include <Core/Event.h>
#include <Core/os/SafeFile.h>
#include <Core/os/SuppliedFile.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneApi/Physics.h>
#include <TorvaneApi/Scripting.h>

#include <tinyxml.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace DatabaseBench
{

// Named apart from the other pairs' helpers, which a unity build puts into
// the same unit.
namespace ProjectBench
{

namespace
{

namespace fs = std::filesystem;

const BenchSupport::Sized<SGraphicsCounts> kGraphics({1500, 1500, 0, 300, 200, 200}, {30, 30, 0, 6, 4, 4});
const BenchSupport::Sized<SPhysicsCounts> kPhysics({1400, 400}, {28, 8});
const BenchSupport::Sized<SLogicCounts> kLogic({600, 100}, {12, 2});
/// Scripting objects, one per actor, named after it.
const BenchSupport::Sized<int> kScripts(600, 12);

const char* const kProject = "Bench";
const char* const kProcess = "Main";
const char* const kInterpretor = "Game";
const char* const kStartupFile = "Startup";
const char* const kEvent = "OnTick";

std::string Numbered(const char* stem, int index) { return stem + std::to_string(index); }

// ---- the folders ----------------------------------------------------------------

/// The folder holding one side's project: the loads' ("Load"), or a save's.
fs::path RootOf(const char* side)
{
    const fs::path root = RunFolder() / "Project" / side;
    fs::create_directories(root);
    return root;
}

fs::path ProjectFolder(const char* side) { return RootOf(side) / kProject; }
fs::path SceneFolder(const char* side) { return ProjectFolder(side) / "Scenes" / "Start"; }
fs::path GraphicsFolder(const char* side) { return SceneFolder(side) / "Graphics"; }
fs::path WorldsFile(const char* side) { return SceneFolder(side) / "Physics" / "pworlds.xml"; }
fs::path LogicFolder(const char* side) { return SceneFolder(side) / "AIScripting"; }
fs::path ProcessesFile(const char* side) { return LogicFolder(side) / "processes.xml"; }

// ---- the modules ------------------------------------------------------------------

/// Every module a side works on.
struct SProject
{
    std::unique_ptr<SGraphicsScene> graphics;
    std::unique_ptr<TorvaneApi::CPhysicsAPIInterface> physics =
        std::make_unique<TorvaneApi::CPhysicsAPIInterface>(0, nullptr);
    std::shared_ptr<LogicBench::SLogicModules> logic;

    ~SProject()
    {
        // The logic objects watch the scripting objects; the worlds live in
        // the physics module's manager, which outlives this API object.
        logic.reset();
        RemoveWorlds();
    }

    void RemoveWorlds()
    {
        std::vector<std::string> names;
        for (TorvaneApi::IWorld* world : physics->WorldGetAll())
            names.push_back(world->GetName());
        for (const std::string& name : names)
            physics->WorldRemove(name);
    }

    TorvaneApi::IScriptingInterface& Scripting() const { return ScriptingOf(*logic); }
    TorvaneApi::ILogicInterface& Logic() const { return LogicOf(*logic); }

    /// The project request, then the scene request, of `side`'s project.
    void Serialize(const char* side, bool load)
    {
        Vaultane::CFileSystemDatabaseSerializerInterface format;
        Vaultane::SModuleInterfaces modules;
        modules.graphics = &graphics->Graphics();
        modules.physics = physics.get();
        modules.logic = &Logic();
        modules.scripting = &Scripting();
        format.SetModuleInterfaces(modules);
        std::string project = ProjectFolder(side).string();
        format.Serialize(&project, load, Core::SF_PROJECT | Core::SF_BY_PATH, nullptr);
        std::string scene = (ProjectFolder(side) / "Scenes" / "Start.scs").string();
        format.Serialize(&scene, load, Core::SF_SCENE | Core::SF_BY_PATH, nullptr);
    }
};

/// A side's modules without objects.
std::unique_ptr<SProject> FreshProject()
{
    KeepTextureManager();
    auto project = std::make_unique<SProject>();
    project->graphics = FreshGraphicsScene(kGraphics.Get().skinned > 0);
    project->RemoveWorlds();
    project->logic = FreshLogicModules();
    return project;
}

/// The text of the event of scripting object `index`.
std::string EventText(int index)
{
    return "local node = gapi:NodeGet(\"" + Numbered("GNode", index) + "\")\nnode:Yaw(" +
           std::to_string(index % 7 + 1) + ")\n";
}

/// The scripting runtime: the process, its interpretor, the start-up file
/// and one object of one text event per actor, the actor's "Float"
/// component linked to it.
void MakeScripts(SProject& project)
{
    TorvaneApi::IScriptingInterpretor& interpretor =
        *project.Scripting().ProcessAdd(kProcess, "Lua")->InterpretorAdd(kInterpretor, "LuaBind");
    TorvaneApi::IScriptingFile& startup = *interpretor.ScriptingFileAdd(kStartupFile);
    startup.scriptText = "turning = true\n";
    for (int s = 0; s < kScripts; ++s)
    {
        TorvaneApi::IScriptingObject& object = *interpretor.ObjectAdd(Numbered("Actor", s), "Default");
        static_cast<TorvaneApi::IScriptingEventText*>(object.EventAdd(kEvent, "LUAText"))->SetScriptText(EventText(s));
        project.Logic().ComponentGet(Numbered("Actor", s) + ".Float")->SetScriptingObject(&object);
    }
}

/// The project to save, made through the families' builders.
std::unique_ptr<SProject> ProjectScene()
{
    KeepTextureManager();
    auto project = std::make_unique<SProject>();
    project->graphics = GraphicsScene(kGraphics);
    project->RemoveWorlds();
    BuildPhysicsWorld(*project->physics, kPhysics);
    project->logic = LogicScene(kLogic);
    MakeScripts(*project);
    return project;
}

// ---- the files --------------------------------------------------------------------

std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Every file below `folder`, by its path relative to it.
std::set<std::string> FilesBelow(const fs::path& folder)
{
    std::set<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.insert(fs::relative(entry.path(), folder).string());
    return files;
}

/// The folders a save of `side` needs before its first request: the
/// project's own and its scenes' (the requests make the rest).
void PrepareSave(const char* side) { fs::create_directories(ProjectFolder(side) / "Scenes"); }

/// The scene's graphics settings, which the saves write and the loads do
/// without: their shadow rows make shadow textures, which the headless
/// Ogre has no render system to make.
fs::path GraphicsSettings(const char* side) { return GraphicsFolder(side) / "graphics.xml"; }

/// The copy of the loads' graphics settings the plain save writes.
fs::path GraphicsSettingsCopy() { return RunFolder() / "Project" / "graphics.xml"; }

/// The files of the loads' project as the stages saved it.
std::set<std::string> savedFiles;

/// Writes the loads' project through the stages, once.
void WriteProject()
{
    static bool written = false;
    if (written)
        return;
    auto project = ProjectScene();
    PrepareSave("Load");
    project->Serialize("Load", false);
    savedFiles = FilesBelow(ProjectFolder("Load"));
    fs::rename(GraphicsSettings("Load"), GraphicsSettingsCopy());
    written = true;
}

/// The files the stages wrote for the loads, which every save writes too.
const std::set<std::string>& ProjectFiles()
{
    WriteProject();
    return savedFiles;
}

/// The files of the project the plain sides treat as whole documents: all
/// but the scene's files of objects and the script texts, by their path
/// relative to the project folder.
const std::vector<std::string>& DocumentFiles()
{
    static std::vector<std::string> documents;
    if (!documents.empty())
        return documents;
    WriteProject();
    const fs::path project = ProjectFolder("Load");
    std::set<fs::path> ofObjects = {WorldsFile("Load"), ProcessesFile("Load")};
    for (const char* file : {"nodes.xml", "entities.xml", "lights.xml", "particles.xml", "billboardsets.xml",
                             "animations.xml"})
        ofObjects.insert(GraphicsFolder("Load") / file);
    for (const char* file : {"behaviors.xml", "components.xml", "actors.xml"})
        ofObjects.insert(LogicFolder("Load") / file);
    for (const std::string& file : ProjectFiles())
        if (ofObjects.count(project / file) == 0 && fs::path(file).extension() != ".script")
            documents.push_back(file);
    return documents;
}


// ---- the checks -------------------------------------------------------------------

/// Every scripting object with its event and text, and every actor's
/// "Float" component linked to its object.
bool WholeScripts(SProject& project)
{
    TorvaneApi::IScriptingProcess* process = project.Scripting().ProcessGet(kProcess);
    TorvaneApi::IScriptingInterpretor* interpretor =
        process != nullptr ? process->InterpretorGet(kInterpretor) : nullptr;
    if (interpretor == nullptr || interpretor->ObjectGetAll().size() != std::size_t(kScripts) ||
        interpretor->ScriptingFileGet(kStartupFile) == nullptr ||
        interpretor->ScriptingFileGet(kStartupFile)->scriptText.empty())
        return false;
    for (int s = 0; s < kScripts; ++s)
    {
        TorvaneApi::IScriptingObject* object = interpretor->ObjectGet(Numbered("Actor", s));
        auto* event = object != nullptr ? dynamic_cast<TorvaneApi::IScriptingEventText*>(object->EventGet(kEvent))
                                        : nullptr;
        if (event == nullptr || event->GetScriptText() != EventText(s) ||
            project.Logic().ComponentGet(Numbered("Actor", s) + ".Float")->GetScriptingObject() != object)
            return false;
    }
    return true;
}

/// The loaded project holds every object.
bool WholeProject(SProject& project)
{
    return AllGraphicsThere(project.graphics->Scene(), kGraphics) && WholePhysicsWorld(*project.physics, kPhysics) &&
           WholeLogicScene(project.Logic(), kLogic) && WholeScripts(project);
}

/// The scripting objects in the processes' file.
int ScriptingObjectsIn(const fs::path& file)
{
    TiXmlDocument document;
    if (!document.LoadFile(file.string()))
        return -1;
    int objects = 0;
    for (const TiXmlElement* process = document.RootElement()->FirstChildElement(); process != nullptr;
         process = process->NextSiblingElement())
        ForEachListed(*process, "Interpretors", "Interpretor", [&](const TiXmlElement& interpretor) {
            ForEachListed(interpretor, "Objects", "Object", [&](const TiXmlElement&) { ++objects; });
        });
    return objects;
}

/// A saved project: the loads' set of files, every object's element, the
/// logic and scripting files and the script texts equal to the stages' own.
bool SavedWhole(const char* side)
{
    if (FilesBelow(ProjectFolder(side)) != ProjectFiles())
        return false;
    for (const char* file : {"behaviors.xml", "components.xml", "actors.xml", "processes.xml"})
        if (FileText(LogicFolder(side) / file) != FileText(LogicFolder("Load") / file))
            return false;
    for (int s = 0; s < kScripts; ++s)
    {
        const fs::path text =
            fs::path(kProcess) / kInterpretor / Numbered("Actor", s) / (std::string(kEvent) + ".script");
        if (FileText(LogicFolder(side) / text) != FileText(LogicFolder("Load") / text))
            return false;
    }
    return GraphicsSavedWhole(GraphicsFolder(side), kGraphics) && PhysicsSavedWhole(WorldsFile(side), kPhysics) &&
           ScriptingObjectsIn(ProcessesFile(side)) == kScripts;
}

void CheckProject(benchmark::State& state, bool whole)
{
    if (LoggedAnError())
        state.SkipWithError("the run logged an error");
    else if (!whole)
        state.SkipWithError("the project did not come back whole");
}

// ---- load -----------------------------------------------------------------------

void StagesProjectLoad(benchmark::State& state)
{
    WriteProject();
    auto project = FreshProject();
    // A project load confines what is read to the loaded project's folder;
    // the other families' files lie beside it, so the rule goes back after.
    const std::string confinedTo = Core::Os::ProjectFolder();
    for (auto _ : state)
        project->Serialize("Load", true);
    Core::Os::SetProjectFolder(confinedTo);
    CheckProject(state, WholeProject(*project));
}

const char* AttributeText(const TiXmlElement& element, const char* name)
{
    const char* text = element.Attribute(name);
    return text != nullptr ? text : "";
}

/// Every row of `element` but its name and the `structure` lists set on
/// the object.
void ReadRows(const TiXmlElement& element, Core::CBase& object, const std::set<std::string>& structure)
{
    for (const TiXmlElement* row = element.FirstChildElement(); row != nullptr; row = row->NextSiblingElement())
        if (structure.count(row->ValueStr()) == 0 && row->ValueStr() != "Name")
            if (const char* value = row->Attribute("Value"))
                object.SetPropertyValue(row->ValueStr(), value);
}

/// The processes' file and the script texts read into the scripting module.
void BareLoadScripts(TorvaneApi::IScriptingInterface& scripting, const char* side)
{
    TiXmlDocument document;
    document.LoadFile(ProcessesFile(side).string());
    for (const TiXmlElement* saved = document.RootElement()->FirstChildElement(); saved != nullptr;
         saved = saved->NextSiblingElement())
    {
        TorvaneApi::IScriptingProcess& process =
            *scripting.ProcessAdd(AttributeText(*saved, "Name"), AttributeText(*saved, "Type"));
        ReadRows(*saved, process, {"Interpretors"});
        ForEachListed(*saved, "Interpretors", "Interpretor", [&](const TiXmlElement& savedInterpretor) {
            TorvaneApi::IScriptingInterpretor& interpretor = *process.InterpretorAdd(
                AttributeText(savedInterpretor, "Name"), AttributeText(savedInterpretor, "Type"));
            ReadRows(savedInterpretor, interpretor, {"Files", "Objects"});
            const fs::path folder = LogicFolder(side) / process.GetName() / interpretor.GetName();
            ForEachListed(savedInterpretor, "Files", "File", [&](const TiXmlElement& savedFile) {
                TorvaneApi::IScriptingFile& file = *interpretor.ScriptingFileAdd(AttributeText(savedFile, "Name"));
                file.scriptText = FileText(folder / (file.GetName() + ".script"));
                file.SetPropertyValue("Run_at_startup", AttributeText(savedFile, "Run_at_startup"));
                ReadRows(savedFile, file, {});
            });
            ForEachListed(savedInterpretor, "Objects", "Object", [&](const TiXmlElement& savedObject) {
                TorvaneApi::IScriptingObject& object =
                    *interpretor.ObjectAdd(AttributeText(savedObject, "Name"), AttributeText(savedObject, "Type"));
                ReadRows(savedObject, object, {"Events"});
                ForEachListed(savedObject, "Events", "Event", [&](const TiXmlElement& savedEvent) {
                    TorvaneApi::IScriptingEvent& event =
                        *object.EventAdd(AttributeText(savedEvent, "Name"), AttributeText(savedEvent, "Type"));
                    static_cast<TorvaneApi::IScriptingEventText&>(event).SetScriptText(
                        FileText(folder / object.GetName() / (event.GetName() + ".script")));
                    ReadRows(savedEvent, event, {"Parameters"});
                });
            });
        });
    }
}

/// The documents of no scene objects: parsed and every row's value read.
void BareLoadDocuments(const char* side)
{
    std::size_t read = 0;
    for (const std::string& file : DocumentFiles())
    {
        if (ProjectFolder(side) / file == GraphicsSettings(side))
            continue;
        TiXmlDocument document;
        document.LoadFile((ProjectFolder(side) / file).string());
        if (const TiXmlElement* root = document.RootElement())
            read += ReadValues(*root);
    }
    benchmark::DoNotOptimize(read);
}

void BareProjectLoad(benchmark::State& state)
{
    WriteProject();
    DocumentFiles();
    auto project = FreshProject();
    auto bareWorld = FreshBareWorld();
    for (auto _ : state)
    {
        BareLoadDocuments("Load");
        BareLoadGraphics(project->graphics->Scene(), GraphicsFolder("Load"));
        BareLoadPhysics(*bareWorld, WorldsFile("Load"));
        // The scripts first: the components link to their objects.
        BareLoadScripts(project->Scripting(), "Load");
        BareLoadLogic(project->Logic(), LogicFolder("Load"), &project->Scripting());
    }
    CheckProject(state, AllGraphicsThere(project->graphics->Scene(), kGraphics) &&
                            BareWorldWhole(*bareWorld, kPhysics) && WholeLogicScene(project->Logic(), kLogic) &&
                            WholeScripts(*project));
}

// ---- save -----------------------------------------------------------------------

void StagesProjectSave(benchmark::State& state)
{
    WriteProject();
    auto project = ProjectScene();
    PrepareSave("StagesSave");
    for (auto _ : state)
        project->Serialize("StagesSave", false);
    CheckProject(state, SavedWhole("StagesSave"));
}

/// Prints `document` and replaces `file` with it in one go.
void WriteDocument(const TiXmlDocument& document, const fs::path& file)
{
    TiXmlPrinter printer;
    document.Accept(&printer);
    Core::Os::WriteFileAtomically(file.string(), printer.Str());
}

/// The elements of the processes' file the plain save fills in, from the
/// loads' file: the process down to its interpretor without objects, and
/// one object with its event.
struct SScriptSkeletons
{
    std::unique_ptr<TiXmlElement> process, object;
};

const SScriptSkeletons& ScriptSkeletons()
{
    static SScriptSkeletons skeletons;
    if (skeletons.process)
        return skeletons;
    WriteProject();
    TiXmlDocument document;
    document.LoadFile(ProcessesFile("Load").string());
    const TiXmlElement& process = *document.RootElement()->FirstChildElement();
    const TiXmlElement& objects =
        *process.FirstChildElement("Interpretors")->FirstChildElement()->FirstChildElement("Objects");
    skeletons.object.reset(objects.FirstChildElement()->Clone()->ToElement());
    skeletons.process.reset(process.Clone()->ToElement());
    skeletons.process->FirstChildElement("Interpretors")->FirstChildElement()->FirstChildElement("Objects")->Clear();
    return skeletons;
}

/// Every row of a cloned element but the `structure` lists from the
/// object's property of that name.
void WriteRows(TiXmlElement& element, Core::CBase& object, const std::set<std::string>& structure)
{
    for (TiXmlElement* row = element.FirstChildElement(); row != nullptr; row = row->NextSiblingElement())
        if (structure.count(row->ValueStr()) == 0)
            row->SetAttribute("Value", object.GetPropertyValue(row->ValueStr()));
}

void SetIdentity(TiXmlElement& element, Core::CBase& object, const char* second)
{
    element.SetAttribute("Name", object.GetPropertyValue("Name"));
    element.SetAttribute(second, object.GetPropertyValue(second));
}

/// The processes' file of the one process, and every script text.
void BareSaveScripts(TorvaneApi::IScriptingInterface& scripting, const char* side)
{
    const SScriptSkeletons& skeletons = ScriptSkeletons();
    TiXmlDocument document;
    TiXmlElement& root = *document.InsertEndChild(TiXmlElement("Processes"))->ToElement();
    TorvaneApi::IScriptingProcess& process = *scripting.ProcessGet(kProcess);
    TiXmlElement& savedProcess = *root.InsertEndChild(*skeletons.process)->ToElement();
    SetIdentity(savedProcess, process, "Type");
    WriteRows(savedProcess, process, {"Interpretors"});
    TorvaneApi::IScriptingInterpretor& interpretor = *process.InterpretorGet(kInterpretor);
    TiXmlElement& savedInterpretor = *savedProcess.FirstChildElement("Interpretors")->FirstChildElement();
    SetIdentity(savedInterpretor, interpretor, "Type");
    WriteRows(savedInterpretor, interpretor, {"Files", "Objects"});
    const fs::path folder = LogicFolder(side) / kProcess / kInterpretor;
    fs::create_directories(folder);
    TiXmlElement& savedFile = *savedInterpretor.FirstChildElement("Files")->FirstChildElement();
    TorvaneApi::IScriptingFile& file = *interpretor.ScriptingFileGet(kStartupFile);
    SetIdentity(savedFile, file, "Run_at_startup");
    WriteRows(savedFile, file, {});
    Core::Os::WriteFileAtomically((folder / (file.GetName() + ".script")).string(), file.scriptText);
    TiXmlElement& objects = *savedInterpretor.FirstChildElement("Objects");
    for (TorvaneApi::IScriptingObject* object : interpretor.ObjectGetAll())
    {
        TiXmlElement& savedObject = *objects.InsertEndChild(*skeletons.object)->ToElement();
        SetIdentity(savedObject, *object, "Type");
        WriteRows(savedObject, *object, {"Events"});
        auto& event = static_cast<TorvaneApi::IScriptingEventText&>(*object->EventGet(kEvent));
        TiXmlElement& savedEvent = *savedObject.FirstChildElement("Events")->FirstChildElement();
        SetIdentity(savedEvent, event, "Type");
        WriteRows(savedEvent, event, {"Parameters"});
        const fs::path texts = folder / object->GetName();
        fs::create_directory(texts);
        Core::Os::WriteFileAtomically((texts / (event.GetName() + ".script")).string(), event.GetScriptText());
    }
    WriteDocument(document, ProcessesFile(side));
}

/// The documents of no scene objects, each a copy of the stages' own.
struct SDocumentCopies
{
    std::vector<std::unique_ptr<TiXmlDocument>> documents;   ///< in DocumentFiles' order
};

const SDocumentCopies& DocumentCopies()
{
    static SDocumentCopies copies;
    if (!copies.documents.empty())
        return copies;
    for (const std::string& file : DocumentFiles())
    {
        const fs::path path = ProjectFolder("Load") / file;
        copies.documents.push_back(std::make_unique<TiXmlDocument>());
        copies.documents.back()->LoadFile((path == GraphicsSettings("Load") ? GraphicsSettingsCopy() : path).string());
    }
    return copies;
}

void BareSaveDocuments(const char* side)
{
    const SDocumentCopies& copies = DocumentCopies();
    for (std::size_t index = 0; index < copies.documents.size(); ++index)
    {
        const fs::path file = ProjectFolder(side) / DocumentFiles()[index];
        fs::create_directories(file.parent_path());
        TiXmlDocument document;
        for (const TiXmlNode* node = copies.documents[index]->FirstChild(); node != nullptr; node = node->NextSibling())
            document.LinkEndChild(node->Clone());
        WriteDocument(document, file);
    }
}

void BareProjectSave(benchmark::State& state)
{
    WriteProject();
    DocumentCopies();
    ScriptSkeletons();
    auto project = ProjectScene();
    auto bareWorld = BarePhysicsScene(kPhysics);
    const char* side = "BareSave";
    PrepareSave(side);
    fs::create_directories(GraphicsFolder(side));
    fs::create_directories(WorldsFile(side).parent_path());
    fs::create_directories(LogicFolder(side));
    for (auto _ : state)
    {
        BareSaveDocuments(side);
        BareSaveGraphics(project->graphics->Scene(), GraphicsFolder(side), GraphicsFolder("Load"));
        BareSavePhysics(*bareWorld, WorldsFile(side), WorldsFile("Load"));
        BareSaveScripts(project->Scripting(), side);
        BareSaveLogic(project->Logic(), LogicFolder(side), LogicFolder("Load"));
    }
    CheckProject(state, SavedWhole(side));
}

}

}

std::vector<BenchSupport::Pair> ProjectPairs()
{
    using namespace ProjectBench;
    return { BenchSupport::OneRun({ "Project save of a project whose scene holds 10,003 objects", "StagesProjectSave",
                                    StagesProjectSave, "BareProjectSave", BareProjectSave }),
             BenchSupport::OneRun({ "Project load of a project whose scene holds 10,003 objects", "StagesProjectLoad",
                                    StagesProjectLoad, "BareProjectLoad", BareProjectLoad }) };
}

}
