// "TestRecorder": a module library for the host's end-to-end tests. Its one
// module, "Recorder", appends a line to Recorder.txt in the working
// directory for every hook the engine calls on it, so a test can read
// afterwards, from outside the process, what the host made the engine do.
//
// Keys of its section "recorder" in Main.ini:
//   QuitAfterUpdates  after that many updates the module posts the quit
//                     event (absent or negative: never)
//   QuitReason        the data value of that quit event (absent: 0, a
//                     normal end; 1, QR_FAILURE, stands in for a module
//                     that stops the engine after a fatal error)
//   FailInitialize    non-zero: InitializeData fails, before recording
//   LogicTypes        non-zero: after each project load (PostSerialize) the
//                     module asks the logic module's API object ("Axilane",
//                     version 1.0) how many factories each family holds and
//                     records "LogicTypes components N behaviors N actors N
//                     graphs N" ("LogicTypes no Axilane" without one)
//   InitializeDelay   milliseconds InitializeData waits after recording,
//                     so that start-up is still running meanwhile
//   ProjectLoadAfterUpdates
//                     after that many updates the module posts a project
//                     load request of the project folder, as the host does
//                     at start (absent or negative: never)
//   StopAfterUpdates  after that many updates the module posts the stop
//                     event of the application category (0x10000102)
//   ProjectSaveAfterUpdates
//                     after that many updates the module posts a project
//                     save request (0x41) of the project folder
//   Scene             a scene path below the project folder, as StartupScene
//                     gives one ("/Scenes/Start.scs"), for the two keys below
//   SceneSaveAfterUpdates, SceneLoadAfterUpdates
//                     update counts (separated by spaces) after which the
//                     module posts a save or load request of that scene
//   SceneSavesAs      entries "<updates>=<scene path>" (separated by spaces):
//                     after that many updates the module posts a save
//                     request of the scene to that path below the project
//                     folder ("130=/Scenes/Later.scs"), so that saves made
//                     at different moments of one run stay side by side
//   SerializeMaterials
//                     material names (separated by spaces) that the module
//                     marks to be saved with the project, through the
//                     graphics module's API object, before it posts that
//                     save request; the update counts of every key start
//                     once all of them exist, since another module may make
//                     them in code after the first frames, however slowly
//                     the machine draws them
//   WaitForNodes      scene node names (separated by spaces): the update
//                     counts of every key start once all of them exist, as
//                     for SerializeMaterials; a module that builds its
//                     objects after its first rendered frame builds them
//                     however many updates a busy machine runs before it
//   ReportMaterials   material names (separated by spaces): after each
//                     project load the module records "Material <name>
//                     serializable <True|False>" ("Material <name> missing"
//                     when there is none); the media's materials are not
//                     serializable, those a project file made again are
//                     as they were saved
//   ReportWindows     GUI window names (separated by spaces), and
//   ReportWindowsAfterUpdates
//                     update counts (separated by spaces): after each the
//                     module records "Window <name> present" or "Window
//                     <name> missing" ("Windows no GUI" without the GUI
//                     API object), "after <updates>" added to each line

#include <Core/ChildModule.h>
#include <Core/Event.h>
#include <Core/ModuleCreationStruct.h>
#include <Core/Notifiable.h>
#include <Core/SerializableEvent.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsResources.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Logic.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{

const char* const RecordFileName = "Recorder.txt";

/// Appends one line and closes the file at once, so the test sees it even
/// when the host is killed or never ends normally.
void Record(const std::string& line)
{
    if (std::FILE* file = std::fopen(RecordFileName, "a"))
    {
        std::fputs((line + "\n").c_str(), file);
        std::fclose(file);
    }
}

/// The words of a configuration value separated by spaces.
std::vector<std::string> Words(const std::string& value)
{
    std::vector<std::string> words;
    std::istringstream text(value);
    for (std::string word; text >> word;)
        words.push_back(word);
    return words;
}

std::string Hex(unsigned long value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "0x%lx", value);
    return text;
}

class CRecorderModule : public Core::CChildModule
{
public:
    CRecorderModule()
    {
        SetModuleName("Recorder");
        SetConfigFile("Main.ini", "recorder");
    }

    int InitializeData(Core::CIniPairs* values) override
    {
        const int result = CChildModule::InitializeData(values);
        Core::CINIReader& ini = GetIniReader();
        if (std::atoi(ini._GetIniValue("FailInitialize").c_str()) != 0)
            return 1;
        quitAfterUpdates = Count(ini._GetIniValue("QuitAfterUpdates"));
        quitReason = static_cast<unsigned int>(std::atoi(ini._GetIniValue("QuitReason").c_str()));
        projectLoadAfterUpdates = Count(ini._GetIniValue("ProjectLoadAfterUpdates"));
        stopAfterUpdates = Count(ini._GetIniValue("StopAfterUpdates"));
        projectSaveAfterUpdates = Count(ini._GetIniValue("ProjectSaveAfterUpdates"));
        recordLogicTypes = std::atoi(ini._GetIniValue("LogicTypes").c_str()) != 0;
        scene = ini._GetIniValue("Scene");
        sceneSavesAfter = Counts(ini._GetIniValue("SceneSaveAfterUpdates"));
        sceneLoadsAfter = Counts(ini._GetIniValue("SceneLoadAfterUpdates"));
        savesAs = SavesAs(ini._GetIniValue("SceneSavesAs"));
        materialsToSave = Words(ini._GetIniValue("SerializeMaterials"));
        nodesToWaitFor = Words(ini._GetIniValue("WaitForNodes"));
        materialsToReport = Words(ini._GetIniValue("ReportMaterials"));
        windowsToReport = Words(ini._GetIniValue("ReportWindows"));
        windowReportsAfter = Counts(ini._GetIniValue("ReportWindowsAfterUpdates"));
        Record("InitializeData ProjectDirectory=" + ini._GetIniValue("ProjectDirectory"));
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(ini._GetIniValue("InitializeDelay").c_str())));
        return result;
    }

    int UpdateModule(int64_t) override
    {
        // The first update means the main loop runs: from now on the host
        // turns SIGINT and SIGTERM into the quit event.
        if (!ready)
        {
            Record("Ready");
            ready = true;
        }
        if (!MaterialsToSaveExist() || !NodesToWaitForExist())
            return 0;
        ++updates;
        if (projectLoadAfterUpdates >= 0 && updates == projectLoadAfterUpdates && GetNotificationHandler() != nullptr)
            PostProject(Core::CET_LOAD);
        if (stopAfterUpdates >= 0 && updates == stopAfterUpdates && GetNotificationHandler() != nullptr)
        {
            Core::CEvent* stop = new Core::CEvent();
            stop->SetType(Core::CET_APPLICATION | Core::CET_STOP);
            GetNotificationHandler()->PostEvent(stop);
        }
        if (projectSaveAfterUpdates >= 0 && updates == projectSaveAfterUpdates && GetNotificationHandler() != nullptr)
        {
            MarkMaterialsToSave();
            PostProject(Core::CET_SAVE);
        }
        if (GetNotificationHandler() != nullptr && !scene.empty())
        {
            if (Contains(sceneSavesAfter, updates))
                PostScene(Core::CET_SAVE);
            if (Contains(sceneLoadsAfter, updates))
                PostScene(Core::CET_LOAD);
        }
        for (const SSaveAs& save : savesAs)
            if (save.updates == updates && GetNotificationHandler() != nullptr)
                PostScene(Core::CET_SAVE, save.scene);
        if (Contains(windowReportsAfter, updates))
            RecordWindows();
        if (quitAfterUpdates >= 0 && updates == quitAfterUpdates && GetNotificationHandler() != nullptr)
        {
            Core::CEvent* quit = new Core::CEvent();
            quit->SetType(Core::CET_QUIT);
            quit->SetData(reinterpret_cast<void*>(static_cast<std::uintptr_t>(quitReason)));
            GetNotificationHandler()->PostEvent(quit);
        }
        return 0;
    }

    int RegisterAditionalInterfaces(Core::CInterfaceCollectionsByModule* interfaces) override
    {
        // The core library keeps the registry for the whole run.
        registry = interfaces;
        return 0;
    }

    int RaiseEvent(Core::IEvent* event) override
    {
        Record("RaiseEvent " + Hex(event->GetType()));
        return 0;
    }

    int PreSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData*) override
    {
        RecordSerialization("Pre", archive, load, flags);
        return 0;
    }
    int Serialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData*) override
    {
        RecordSerialization("Serialize", archive, load, flags);
        return 0;
    }
    int PostSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData*) override
    {
        RecordSerialization("Post", archive, load, flags);
        const bool projectLoad = load && (reinterpret_cast<uintptr_t>(flags) & Core::SF_PROJECT) != 0;
        if (recordLogicTypes && projectLoad)
            RecordLogicTypes();
        if (projectLoad)
            RecordMaterials();
        return 0;
    }

    int EndModule() override
    {
        Record("EndModule");
        return CChildModule::EndModule();   // deletes this module
    }

private:
    /// A count from the configuration; -1 when absent.
    static int Count(const std::string& value) { return value.empty() ? -1 : std::atoi(value.c_str()); }

    /// The counts of a configuration value separated by spaces.
    static std::vector<int> Counts(const std::string& value)
    {
        std::vector<int> counts;
        for (const std::string& word : Words(value))
            counts.push_back(std::atoi(word.c_str()));
        return counts;
    }

    /// One entry of SceneSavesAs.
    struct SSaveAs
    {
        int updates;
        std::string scene;
    };

    /// The entries "<updates>=<scene path>" of a configuration value; one
    /// without "=" is left out.
    static std::vector<SSaveAs> SavesAs(const std::string& value)
    {
        std::vector<SSaveAs> saves;
        for (const std::string& word : Words(value))
        {
            const std::string::size_type equals = word.find('=');
            if (equals != std::string::npos)
                saves.push_back(SSaveAs{std::atoi(word.substr(0, equals).c_str()), word.substr(equals + 1)});
        }
        return saves;
    }

    static bool Contains(const std::vector<int>& counts, int count)
    {
        for (int each : counts)
            if (each == count)
                return true;
        return false;
    }

    /// The project folder: the parent of the Bin folder the engine runs in.
    std::string ProjectFolder()
    {
        const std::string directory = GetIniReader()._GetIniValue("ProjectDirectory");
        return directory.substr(0, directory.find_last_of("\\/"));
    }

    /// A load or save request (`category`) by path of the scene `path`
    /// below the project folder; by default the scene of the key Scene.
    void PostScene(unsigned int category, const std::string& path = std::string())
    {
        // Each request points to its own text, which outlives it.
        scenePaths.push_back(std::make_unique<std::string>(ProjectFolder() + (path.empty() ? scene : path)));
        Core::CSerializableEvent* request = new Core::CSerializableEvent();
        request->SetType(category);
        request->SetData(reinterpret_cast<void*>(static_cast<uintptr_t>(Core::SF_SCENE | Core::SF_BY_PATH)));
        request->SetArchive(scenePaths.back().get());
        GetNotificationHandler()->PostEvent(request);
    }

    /// A load or save request (`category`) of the project folder by path.
    void PostProject(unsigned int category)
    {
        // The event only points to its archive: the text must outlive it.
        static std::string projectFolder;
        projectFolder = ProjectFolder();
        Core::CSerializableEvent* request = new Core::CSerializableEvent();
        request->SetType(category);
        request->SetData(reinterpret_cast<void*>(static_cast<uintptr_t>(Core::SF_PROJECT | Core::SF_BY_PATH)));
        request->SetArchive(&projectFolder);
        GetNotificationHandler()->PostEvent(request);
    }

    /// The graphics module's API object, or null.
    TorvaneApi::IGraphicsInterface* Graphics() const
    {
        Core::IInterfaceCollection* published = registry != nullptr ? registry->GetInstance("GraphicModule") : nullptr;
        return published != nullptr ? dynamic_cast<TorvaneApi::IGraphicsInterface*>(published->GetInterface(1.0f))
                                    : nullptr;
    }

    /// Whether every material of SerializeMaterials is there yet; once they
    /// are, the answer is kept.
    bool MaterialsToSaveExist()
    {
        if (materialsFound || materialsToSave.empty())
            return materialsFound = true;
        TorvaneApi::IGraphicsInterface* graphics = Graphics();
        if (graphics == nullptr)
            return materialsFound = true;   // nothing to wait for: the save marks nothing
        TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
        std::vector<std::string> missing = materialsToSave;
        for (TorvaneApi::IMaterial* material : graphics->MaterialGetAll())
            missing.erase(std::remove(missing.begin(), missing.end(), material->GetName()), missing.end());
        return materialsFound = missing.empty();
    }

    bool NodesToWaitForExist()
    {
        if (nodesFound || nodesToWaitFor.empty())
            return nodesFound = true;
        TorvaneApi::IGraphicsInterface* graphics = Graphics();
        if (graphics == nullptr)
            return nodesFound = true;   // no graphics: no node will come
        TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
        std::vector<std::string> missing = nodesToWaitFor;
        for (TorvaneApi::INode* node : graphics->NodeGetAll())
            missing.erase(std::remove(missing.begin(), missing.end(), node->GetName()), missing.end());
        return nodesFound = missing.empty();
    }

    /// Marks the materials of SerializeMaterials to be saved with the project.
    void MarkMaterialsToSave() const
    {
        TorvaneApi::IGraphicsInterface* graphics = Graphics();
        if (graphics == nullptr || materialsToSave.empty())
            return;
        TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
        for (const std::string& materialName : materialsToSave)
            if (TorvaneApi::IMaterial* material = graphics->MaterialGet(materialName))
                material->SetSerializable(true);
    }

    /// Records whether each material of ReportMaterials is to be saved.
    void RecordMaterials() const
    {
        TorvaneApi::IGraphicsInterface* graphics = Graphics();
        if (graphics == nullptr || materialsToReport.empty())
            return;
        TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
        for (const std::string& materialName : materialsToReport)
        {
            TorvaneApi::IMaterial* material = graphics->MaterialGet(materialName);
            Record("Material " + materialName +
                   (material != nullptr ? " serializable " + material->GetPropertyValue("Serializable")
                                        : std::string(" missing")));
        }
    }

    /// Records whether each window of ReportWindows is there now.
    void RecordWindows() const
    {
        Core::IInterfaceCollection* published = registry != nullptr ? registry->GetInstance("GraphicModule") : nullptr;
        auto* gui = published != nullptr ? dynamic_cast<TorvaneApi::IGUIInterface*>(published->GetInterface(1.00001f))
                                         : nullptr;
        const std::string when = " after " + std::to_string(updates);
        if (gui == nullptr)
        {
            Record("Windows no GUI" + when);
            return;
        }
        TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        for (const std::string& windowName : windowsToReport)
            Record("Window " + windowName + (gui->IsWindowPresent(windowName) ? " present" : " missing") + when);
    }

    void RecordLogicTypes() const
    {
        Core::IInterfaceCollection* published = registry != nullptr ? registry->GetInstance("Axilane") : nullptr;
        TorvaneApi::ILogicInterface* logic =
            published != nullptr ? dynamic_cast<TorvaneApi::ILogicInterface*>(published->GetInterface(1.0f)) : nullptr;
        if (logic == nullptr)
        {
            Record("LogicTypes no Axilane");
            return;
        }
        Record("LogicTypes components " + std::to_string(logic->ComponentGetRegisteredTypes().size()) +
               " behaviors " + std::to_string(logic->BehaviorGetRegisteredTypes().size()) + " actors " +
               std::to_string(logic->ActorGetRegisteredTypes().size()) + " graphs " +
               std::to_string(logic->GraphGetRegisteredTypes().size()));
    }

    static void RecordSerialization(const char* hook, void* archive, bool load, void* flags)
    {
        const std::string path = archive != nullptr ? *static_cast<const std::string*>(archive) : "<none>";
        Record(std::string(hook) + (load ? " load " : " save ") +
               Hex(static_cast<unsigned long>(reinterpret_cast<uintptr_t>(flags))) + " " + path);
    }

    int quitAfterUpdates = -1;
    unsigned int quitReason = 0;
    int projectLoadAfterUpdates = -1;
    int stopAfterUpdates = -1;
    int projectSaveAfterUpdates = -1;
    bool recordLogicTypes = false;
    std::string scene;
    std::vector<int> sceneSavesAfter;
    std::vector<int> sceneLoadsAfter;
    std::vector<SSaveAs> savesAs;
    std::vector<std::unique_ptr<std::string>> scenePaths;
    std::vector<std::string> materialsToSave;
    std::vector<std::string> materialsToReport;
    std::vector<std::string> windowsToReport;
    std::vector<int> windowReportsAfter;
    Core::CInterfaceCollectionsByModule* registry = nullptr;
    int updates = 0;
    bool ready = false;            ///< "Ready" recorded
    bool materialsFound = false;   ///< every material of SerializeMaterials exists
    std::vector<std::string> nodesToWaitFor;
    bool nodesFound = false;       ///< every node of WaitForNodes exists
};

Core::CModule_Creation_Struct creationRecord;

}

extern "C" Core::CModule_Creation_Struct* CreateExternalModule()
{
    return Core::FillCreationRecord<CRecorderModule>(creationRecord);
}
