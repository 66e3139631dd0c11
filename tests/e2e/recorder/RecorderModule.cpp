// "TestRecorder": a module library for the host's end-to-end tests. Its one
// module, "Recorder", appends a line to Recorder.txt in the working
// directory for every hook the engine calls on it, so a test can read
// afterwards, from outside the process, what the host made the engine do.
//
// Keys of its section "recorder" in Main.ini:
//   QuitAfterUpdates  after that many updates the module posts the quit
//                     event (absent or negative: never)
//   FailInitialize    non-zero: InitializeData fails, before recording

#include <Core/ChildModule.h>
#include <Core/Event.h>
#include <Core/ModuleCreationStruct.h>
#include <Core/Notifiable.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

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
        const std::string quitAfter = ini._GetIniValue("QuitAfterUpdates");
        quitAfterUpdates = quitAfter.empty() ? -1 : std::atoi(quitAfter.c_str());
        Record("InitializeData ProjectDirectory=" + ini._GetIniValue("ProjectDirectory"));
        return result;
    }

    int UpdateModule(int64_t) override
    {
        // The first update means the main loop runs: from now on the host
        // turns SIGINT and SIGTERM into the quit event.
        if (updates++ == 0)
            Record("Ready");
        if (quitAfterUpdates >= 0 && updates == quitAfterUpdates && GetNotificationHandler() != nullptr)
        {
            Core::CEvent* quit = new Core::CEvent();
            quit->SetType(Core::CET_QUIT);
            GetNotificationHandler()->PostEvent(quit);
        }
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
        return 0;
    }

    int EndModule() override
    {
        Record("EndModule");
        return CChildModule::EndModule();   // deletes this module
    }

private:
    static void RecordSerialization(const char* hook, void* archive, bool load, void* flags)
    {
        const std::string path = archive != nullptr ? *static_cast<const std::string*>(archive) : "<none>";
        Record(std::string(hook) + (load ? " load " : " save ") +
               Hex(static_cast<unsigned long>(reinterpret_cast<uintptr_t>(flags))) + " " + path);
    }

    int quitAfterUpdates = -1;
    int updates = 0;
};

Core::CModule_Creation_Struct creationRecord;

}

extern "C" Core::CModule_Creation_Struct* CreateExternalModule()
{
    return Core::FillCreationRecord<CRecorderModule>(creationRecord);
}
