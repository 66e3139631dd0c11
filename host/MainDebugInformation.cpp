// The root module's debug information: what the core library loaded and
// how its threads and queue stand.

#include "host/Main.h"

#include <Core/CoreProperty.h>
#include <Core/EventsQueue.h>
#include <Core/PropertiesCollection.h>
#include <Core/Threaded.h>

#include <cstdio>

namespace
{

/// Adds an integer entry.
Core::CCoreProperty* AddInteger(Core::CPropertiesCollection* collection, const char* name, int value, bool readonly)
{
    Core::CCoreProperty* property = collection->AddProperty(name);
    property->SetType(Core::CCoreProperty::CPT_INT);
    property->SetValueAsInt(value);
    property->SetReadonly(readonly);
    return property;
}

/// Adds a read-only text entry (its type left as AddProperty makes it).
void AddText(Core::CPropertiesCollection* collection, const std::string& name, const std::string& value)
{
    Core::CCoreProperty* property = collection->AddProperty(name);
    property->SetValue(value);
    property->SetReadonly(true);
}

/// Adds "<prefix>1", "<prefix>2", ... holding the given texts.
void AddNumberedTexts(Core::CPropertiesCollection* collection, const char* prefix, const std::vector<std::string>& texts)
{
    for (size_t i = 0; i < texts.size(); ++i)
    {
        char name[64];
        std::snprintf(name, sizeof(name), "%s%d", prefix, static_cast<int>(i + 1));
        AddText(collection, name, texts[i]);
    }
}

}

int CMain::CreateDebugInformationInterface()
{
    Core::CPropertiesCollection* tree = GetDebugInformation();

    AddInteger(tree, "Loaded libraries", GetLoadedLibrariesCount(), true);
    AddInteger(tree, "Loaded modules", static_cast<int>(GetModuleLibraryNames().size()), true);
    AddText(tree, "Loaded .cfg file", GetLoadedCfgFileName());
    AddInteger(tree, "Debug interfaces", GetDebugInterfacesCount(), true);

    AddInteger(tree->AddCollection("Main thread"), "Timeout interval", mainThreadTimeout, true);

    Core::CCoreProperty* queued = tree->AddCollection("Queue")->AddProperty("Queued messages");
    queued->SetType(Core::CCoreProperty::CPT_INT);

    short threaded = 0;
    short runningCount = 0;
    std::vector<std::string> moduleNames;
    for (Core::IModule* child : GetChildModules())
    {
        moduleNames.push_back(child->GetName());
        if (Core::IThreaded* thread = dynamic_cast<Core::IThreaded*>(child))
        {
            ++threaded;
            if (thread->IsThreadRunning())
                ++runningCount;
        }
    }
    Core::CPropertiesCollection* threading = tree->AddCollection("Threading");
    AddInteger(threading, "Native threads", static_cast<short>(2 + threaded), false);
    AddInteger(threading, "Running worker threads", runningCount, false)->SetLinked(true);

    AddNumberedTexts(tree->AddCollection("Libraries"), "Library", GetModuleLibraryNames());
    AddNumberedTexts(tree->AddCollection("Modules"), "Module", moduleNames);

    return Core::CMultithreadedParentModule::CreateDebugInformationInterface();
}

int CMain::UpdateDebugInformation()
{
    if (GetUseDebugInformation())
    {
        Core::CPropertiesCollection* tree = GetDebugInformation();
        Core::CPropertiesCollection* threading = tree->GetCollection("Threading");
        Core::CCoreProperty* runningProperty =
            threading != nullptr ? threading->GetProperty("Running worker threads") : nullptr;
        if (runningProperty != nullptr)
        {
            short runningCount = 0;
            for (Core::IModule* child : GetChildModules())
            {
                Core::IThreaded* thread = dynamic_cast<Core::IThreaded*>(child);
                if (thread != nullptr && thread->IsThreadRunning())
                    ++runningCount;
            }
            runningProperty->SetLinked(false);
            runningProperty->SetValueAsInt(runningCount);
            runningProperty->SetLinked(true);
        }

        Core::CPropertiesCollection* queue = tree->GetCollection("Queue");
        Core::CCoreProperty* queuedProperty = queue != nullptr ? queue->GetProperty("Queued messages") : nullptr;
        if (queuedProperty != nullptr && GetEventsQueue() != nullptr)
            queuedProperty->SetValueAsInt(GetEventsQueue()->GetEventsNumber());
    }
    return Core::CMultithreadedParentModule::UpdateDebugInformation();
}
