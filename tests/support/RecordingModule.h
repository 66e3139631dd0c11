#ifndef TESTS_SUPPORT_RECORDINGMODULE_H
#define TESTS_SUPPORT_RECORDINGMODULE_H

// An in-process module that writes every serialization hook and raised
// event it sees into a journal the test keeps, as "<name> Pre load",
// "<name> Serialize", "<name> Post", "<name> event 0x10000101".

#include <Core/ChildModule.h>
#include <Core/Event.h>

#include <cstdio>
#include <string>
#include <vector>

namespace TestSupport
{

class CRecordingModule : public Core::CChildModule
{
public:
    CRecordingModule(const std::string& moduleName, float theSerializationPriority,
                     std::vector<std::string>& theJournal)
        : journal(theJournal)
    {
        SetModuleName(moduleName);
        SetSerializationPriority(theSerializationPriority);
    }

    int PreSerialize(void*, bool load, void*, Core::ISerializableAdditionalData*) override
    {
        journal.push_back(GetName() + (load ? " Pre load" : " Pre save"));
        return 0;
    }
    int Serialize(void*, bool, void*, Core::ISerializableAdditionalData*) override
    {
        journal.push_back(GetName() + " Serialize");
        return 0;
    }
    int PostSerialize(void*, bool, void*, Core::ISerializableAdditionalData*) override
    {
        journal.push_back(GetName() + " Post");
        return 0;
    }
    int RaiseEvent(Core::IEvent* event) override
    {
        char text[32];
        std::snprintf(text, sizeof(text), " event 0x%x", event->GetType());
        journal.push_back(GetName() + text);
        return 0;
    }

private:
    std::vector<std::string>& journal;
};

}

#endif
