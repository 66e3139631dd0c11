// "TestSound": a module library that serves sound in the host's end-to-end
// tests, where no sound module runs. Its one module, "SoundModule", publishes
// the sound double (tests/support/SoundDouble.h) as the sound module's API
// object (version 1.0), so that the database's sound stage loads a scene's
// Sounds folder into it and saves back what it holds.

#include "tests/support/SoundDouble.h"

#include <Core/ChildModule.h>
#include <Core/Interface.h>
#include <Core/ModuleCreationStruct.h>

#include <memory>

namespace
{

const float kSoundInterfaceVersion = 1.0f;

/// The double as an API object the interface registry can hold.
class CPublishedSoundDouble : public TestSupport::CSoundInterfaceDouble, public Core::IInterface
{
public:
    int Initialize(float interfaceVersion, Core::IModule* module) override
    {
        version = interfaceVersion;
        parentModule = module;
        return 0;
    }
    int Destroy() override
    {
        version = 0.0f;
        parentModule = nullptr;
        return 0;
    }
};

class CSoundTestModule : public Core::CChildModule
{
public:
    CSoundTestModule() { SetModuleName("SoundModule"); }

    int CreateInterfaces() override
    {
        CChildModule::CreateInterfaces();
        sound = std::make_unique<CPublishedSoundDouble>();
        sound->Initialize(kSoundInterfaceVersion, this);
        interfaceCollection.AddInterface(sound.get());
        return 0;
    }

    int DestroyInterfaces() override
    {
        const int result = CChildModule::DestroyInterfaces();
        sound.reset();
        return result;
    }

    int EndModule() override
    {
        return CChildModule::EndModule();   // deletes this module
    }

private:
    std::unique_ptr<CPublishedSoundDouble> sound;
};

Core::CModule_Creation_Struct creationRecord;

}

extern "C" Core::CModule_Creation_Struct* CreateExternalModule()
{
    return Core::FillCreationRecord<CSoundTestModule>(creationRecord);
}
