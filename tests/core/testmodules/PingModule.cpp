// "TestPing": looks up TestPong's API object, pings it when the application
// starts, records every hook it sees and, when asked through its
// configuration ("QuitAfterUpdates"), posts the quit event itself: after that
// many updates of its own and at least one of TestPong's thread, which is
// scheduled independently and may not have run yet.

#include "tests/core/testmodules/TestInterfaces.h"

#include <Core/ChildModule.h>
#include <Core/Event.h>
#include <Core/ModuleCreationStruct.h>
#include <Core/Notifiable.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{

// The module publishes three API objects that hold pointers to its own journal and Pong answer, so
// a caller reads the current values rather than a snapshot, and only while the module lives. The
// hooks feed that shared state: configuration is read first, the interfaces are published, and
// Pong's interface is looked up. The lookup has to come before the start event, or no ping is sent
// and the answer stays -1. Updates then count towards the optional quit.
class CPingApi : public ITestPing
{
public:
    CPingApi(float theVersion, const std::vector<std::string>* theJournal, const int* theAnswer)
        : which(theVersion), journal(theJournal), answer(theAnswer) {}
    float Which() const override { return which; }
    const std::vector<std::string>& Journal() const override { return *journal; }
    int PongAnswer() const override { return *answer; }

private:
    float which;
    const std::vector<std::string>* journal;
    const int* answer;
};

class CPingModule : public Core::CChildModule
{
public:
    CPingModule()
    {
        SetModuleName("TestPing");
        SetConfigFile("Main.ini", "ping");
        SetSerializationPriority(0.5f);
    }

    int InitializeData(Core::CIniPairs* values) override
    {
        const int result = CChildModule::InitializeData(values);
        const std::string quitAfter = GetIniReader()._GetIniValue("QuitAfterUpdates");
        // A missing or empty value gives -1, which turns the quit off. "3" asks for three updates;
        // "0", or text that atoi cannot read, gives 0 and is met at the first update.
        quitAfterUpdates = quitAfter.empty() ? -1 : std::atoi(quitAfter.c_str());
        journal.push_back("InitializeData ProjectDirectory=" + GetIniReader()._GetIniValue("ProjectDirectory") +
                          " Colour=" + GetIniReader()._GetIniValue("Colour"));
        return result;
    }

    int CreateInterfaces() override
    {
        for (float version : { 1.0f, 1.001f, 1.00001f })
        {
            // The collection gets raw pointers, and apis owns the objects. Holding them through
            // unique_ptr keeps their addresses fixed when the vector grows.
            apis.emplace_back(new CPingApi(version, &journal, &pongAnswer));
            apis.back()->Initialize(version, this);
            interfaceCollection.AddInterface(apis.back().get());
        }
        return 0;
    }

    int DestroyInterfaces() override
    {
        // The base call comes first because the collection still points to the objects that
        // clear() deletes.
        const int result = CChildModule::DestroyInterfaces();
        apis.clear();
        return result;
    }

    int RegisterAditionalInterfaces(Core::CInterfaceCollectionsByModule* interfaces) override
    {
        Core::IInterfaceCollection* pongs = interfaces->GetInstance("TestPong");
        // pong ends up null both when the module is absent and when its interface is missing or of
        // another type; the journal does not tell these apart.
        pong = pongs != nullptr ? dynamic_cast<ITestPong*>(pongs->GetInterface(1.0f)) : nullptr;
        journal.push_back(pong != nullptr ? "found TestPong" : "no TestPong");
        return 0;
    }

    int RaiseEvent(Core::IEvent* event) override
    {
        char text[32];
        std::snprintf(text, sizeof(text), "event 0x%x", event->GetType());
        journal.push_back(text);
        // The type must equal both bits together, so an event with only one of them, or with
        // further bits, sends no ping. Pong adds one, so 41 makes the answer 42.
        if (event->GetType() == (Core::CET_APPLICATION | Core::CET_START) && pong != nullptr)
            pongAnswer = pong->Ping(41);
        return 0;
    }

    int UpdateModule(int64_t) override
    {
        ++updates;
        // Without Pong there is no thread to wait for, so its absence counts as having run.
        const bool pongRan = pong == nullptr || pong->GetUpdates() > 0;
        // The test is >= rather than ==, so a quit held back by Pong or by a missing handler is
        // tried again at later updates. With a limit of 3 and Pong first seen running at update 5,
        // it is posted at 5, and quitPosted keeps it from being posted twice.
        if (quitAfterUpdates >= 0 && updates >= quitAfterUpdates && pongRan && !quitPosted &&
            GetNotificationHandler() != nullptr)
        {
            quitPosted = true;
            Core::CEvent* quit = new Core::CEvent();
            quit->SetType(Core::CET_QUIT);
            GetNotificationHandler()->PostEvent(quit);
        }
        return 0;
    }

    int PreSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData*) override
    {
        return Record("Pre", archive, load, flags);
    }
    int Serialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData*) override
    {
        return Record("Serialize", archive, load, flags);
    }
    int PostSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData*) override
    {
        return Record("Post", archive, load, flags);
    }

private:
    // The archive must be null or point to a std::string, whose text is taken as the path. The
    // flags pointer is printed as a number and not followed. For example, hook "Pre", a load,
    // flags 0x3 and path "a/b" give "Ping Pre load 0x3 a/b".
    int Record(const std::string& hook, void* archive, bool load, void* flags)
    {
        char text[64];
        std::snprintf(text, sizeof(text), " %s 0x%lx ", load ? "load" : "save",
                      static_cast<unsigned long>(reinterpret_cast<uintptr_t>(flags)));
        const std::string path = archive != nullptr ? *static_cast<const std::string*>(archive) : "";
        journal.push_back("Ping " + hook + text + path);
        return 0;
    }

    std::vector<std::unique_ptr<CPingApi>> apis;
    std::vector<std::string> journal;
    // Not owned; it belongs to the other module and stays null until the lookup succeeds.
    ITestPong* pong = nullptr;
    int pongAnswer = -1;
    int quitAfterUpdates = -1;
    bool quitPosted = false;
    int updates = 0;
};

// Has static storage because its address is returned to the caller of CreateExternalModule.
Core::CModule_Creation_Struct creationRecord;

}

extern "C" Core::CModule_Creation_Struct* CreateExternalModule()
{
    return Core::FillCreationRecord<CPingModule>(creationRecord);
}
