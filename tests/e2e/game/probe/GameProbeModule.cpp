// "TestGameProbe": a module library for the game's end-to-end tests. Its
// module "GameProbe" looks the game's API object up the way other modules
// do (module "Ashgrave", version 1.0) and writes what it found to
// Recorder.txt in the working directory, then "Ready" at its first update,
// when the main loop runs.

#include <Core/ChildModule.h>
#include <Core/InterfaceCollection.h>
#include <Core/ModuleCreationStruct.h>
#include <TorvaneApi/GameAPI.h>

#include <cstdio>
#include <string>

namespace
{

void Write(const std::string& line)
{
    if (std::FILE* file = std::fopen("Recorder.txt", "a"))
    {
        std::fputs((line + "\n").c_str(), file);
        std::fclose(file);
    }
}

class CGameProbeModule : public Core::CChildModule
{
public:
    CGameProbeModule() { SetModuleName("GameProbe"); }

    int RegisterAditionalInterfaces(Core::CInterfaceCollectionsByModule* interfaces) override
    {
        TorvaneApi::IDedaroGameAPIInterface* game =
            interfaces != nullptr ? Core::FindPublished<TorvaneApi::IDedaroGameAPIInterface>(
                                        interfaces->GetInstance("Ashgrave"), 1.0f)
                                  : nullptr;
        Write(game != nullptr ? "Ashgrave 1.0 found" : "Ashgrave 1.0 missing");
        return 0;
    }

    int UpdateModule(int64_t) override
    {
        if (!ready)
            Write("Ready");
        ready = true;
        return 0;
    }

private:
    bool ready = false;
};

Core::CModule_Creation_Struct probeRecord;

}

extern "C" Core::CModule_Creation_Struct* CreateExternalModule()
{
    return Core::FillCreationRecord<CGameProbeModule>(probeRecord);
}
