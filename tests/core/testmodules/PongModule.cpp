// "TestPong": a threaded module that publishes ITestPong and counts its
// thread's updates.

#include "tests/core/testmodules/TestInterfaces.h"

#include <Core/CoreException.h>
#include <Core/ModuleCreationStruct.h>
#include <Core/ThreadedChildModule.h>

#include <atomic>

namespace
{

// The module's thread raises an atomic counter, and the API object reads it through a reference,
// so other threads can watch progress without a lock. The ping count is a plain int, so Ping and
// GetPingCount need callers that do not overlap.
class CPongApi : public ITestPong
{
public:
    explicit CPongApi(const std::atomic<int>& theUpdates) : updates(theUpdates) {}
    int GetUpdates() const override { return updates.load(); }
    int Ping(int n) override
    {
        ++pings;
        return n + 1;
    }
    int GetPingCount() const override { return pings; }
    void Fail() override
    {
        throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "Pong not found", "CPongApi::Fail", ".\\PongModule", __LINE__);
    }

private:
    const std::atomic<int>& updates;
    int pings = 0;
};

class CPongModule : public Core::CThreadedChildModule
{
public:
    CPongModule() : api(updates)
    {
        SetModuleName("TestPong");
        SetConfigFile("Main.ini", "pong");
        SetFixedUpdateFrameTime(0.005f);
    }

    int CreateInterfaces() override
    {
        api.Initialize(1.0f, this);
        // The collection gets the address of a member, which stays valid for the module's
        // lifetime, so nothing has to be freed separately.
        return interfaceCollection.AddInterface(&api);
    }

    int UpdateModule(int64_t) override
    {
        ++updates;
        return 0;
    }

private:
    // Declared before api, so it is destroyed after the object that refers to it.
    std::atomic<int> updates{0};
    CPongApi api;
};

Core::CModule_Creation_Struct creationRecord;

}

extern "C" Core::CModule_Creation_Struct* CreateExternalModule()
{
    return Core::FillCreationRecord<CPongModule>(creationRecord);
}
