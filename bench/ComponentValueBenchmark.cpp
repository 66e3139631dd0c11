// Scene files and editors set and read value components as text by name:
// 10,000 writes and reads of a Float component's "Object" and of a Vector3
// component's "X", beside reading each text with strtof into a plain float
// and printing it back with snprintf("%f"). The component adds the row's
// look-up by name and the text it hands back.
//
// And one step's worth of trigger reports: 1,000 contacts with the watched
// shapes of 100 triggers offered to a real world's collision handling, each
// trigger reporting into its trigger component, whose handler for
// "OnObjectInTrigger" runs a (counting) script event; beside raising the
// same 1,000 events, built as a trigger builds its report, straight into
// plain components with the same handler. The difference is what the
// physics module's contact handling and the trigger kind add to the
// component's dispatch. The worlds live in the headless Ogre of the tests:
// no display is needed.
//
// To time another value row, add a side below and a line to kPairs.

#include "bench/BenchmarkPairs.h"

#include "logic/Component.h"
#include "tests/support/LogicFakes.h"
#include "logic/LogicManager.h"
#include "physics/api/Geometry.h"
#include "physics/api/World.h"
#include "logic/components/TriggerComponents.h"
#include "logic/module/BuiltInFactories.h"
#include "physics/ode/Contact.h"
#include "tests/support/physics/PhysicsFacadeRig.h"
#include "physics/world/ContactReport.h"
#include "physics/world/PhysicsApplication.h"

#include <Core/Event.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/EventHandler.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

const BenchSupport::Sized<int> kTexts(10000, 100);

/// The texts every side writes, one after the other: numbers with a few
/// decimals across a few orders of magnitude, as scene files hold them.
const std::vector<std::string>& Texts()
{
    static std::vector<std::string> texts;
    if (texts.empty())
        for (int i = 0; i < kTexts; ++i)
        {
            char text[32];
            std::snprintf(text, sizeof(text), "%.3f", (i - kTexts / 2) * 0.731);
            texts.push_back(text);
        }
    return texts;
}

/// One component of a built-in kind, made by its factory and destroyed with it.
class CValueComponentHolder
{
public:
    explicit CValueComponentHolder(const std::string& typeName)
    {
        for (const Axilane::SBuiltInComponentKind& kind : Axilane::GetBuiltInComponentKinds())
            if (typeName == kind.typeName)
                factory = std::make_unique<Axilane::CBuiltInComponentFactory>(kind);
        component = factory->Create(nullptr, "Value");
    }
    ~CValueComponentHolder() { factory->Destroy(component); }
    CValueComponentHolder(const CValueComponentHolder&) = delete;
    CValueComponentHolder& operator=(const CValueComponentHolder&) = delete;

    TorvaneApi::IComponent& Get() const { return *component; }

private:
    std::unique_ptr<Axilane::CBuiltInComponentFactory> factory;
    TorvaneApi::IComponent* component = nullptr;
};

/// Writes every text to `row` of a new `typeName` component by name and reads it back.
void WriteAndReadRow(benchmark::State& state, const char* typeName, const char* rowName)
{
    const std::vector<std::string>& texts = Texts();
    CValueComponentHolder holder(typeName);
    TorvaneApi::IComponent& component = holder.Get();
    const std::string row = rowName;
    for (auto _ : state)
        for (const std::string& text : texts)
        {
            component.SetPropertyValue(row, text);
            std::string shown = component.GetPropertyValue(row);
            benchmark::DoNotOptimize(shown.data());
        }
}

void FloatObjectByName(benchmark::State& state) { WriteAndReadRow(state, "Float", "Object"); }

void Vector3XByName(benchmark::State& state) { WriteAndReadRow(state, "Vector3", "X"); }

/// The same texts read into a plain float and printed back.
void PlainFloatText(benchmark::State& state)
{
    const std::vector<std::string>& texts = Texts();
    float value = 0.0f;
    for (auto _ : state)
        for (const std::string& text : texts)
        {
            value = std::strtof(text.c_str(), nullptr);
            benchmark::DoNotOptimize(value);
            char shown[50];
            std::snprintf(shown, sizeof(shown), "%f", static_cast<double>(value));
            benchmark::DoNotOptimize(shown);
        }
}

const BenchSupport::Sized<int> kTriggers(100, 10);
const int kTouchers = 10;
const short kInTrigger = 32;

/// The ODE geometry of a shape of the world.
Kinetar::Ode::CGeometry* GeometryOf(TorvaneApi::IStaticShape* shape)
{
    return static_cast<TorvaneApi::CGeometry*>(shape)->GetGeometry();
}

/// A world with 100 triggers, each watching a box and linked to a trigger
/// component, 10 shapes that touch them, the 1,000 contacts of one step,
/// and 100 plain components with the same handler as the baseline's receivers.
struct CTriggerScene
{
    CTriggerScene()
    {
        Axilane::CLogicManager::GetInstance()->SetPhysicsInterface(&rig.facade);
        for (const Axilane::SBuiltInComponentKind& kind : Axilane::GetBuiltInComponentKinds())
            if (std::string(kind.typeName) == "Trigger")
                factory = std::make_unique<Axilane::CBuiltInComponentFactory>(kind);
        world = rig.World("Bench");
        std::vector<TorvaneApi::IStaticShape*> touchers;
        for (int i = 0; i < kTouchers; ++i)
        {
            touchers.push_back(rig.Box(world, "Toucher" + std::to_string(i), TorvaneMath::CVector3(0, 0, 0)));
            touchers.back()->SetTriggerFlags(1);
        }
        for (int t = 0; t < kTriggers; ++t)
        {
            const std::string name = "Trigger" + std::to_string(t);
            TorvaneApi::IStaticShape* watched = rig.Box(world, name + "Box", TorvaneMath::CVector3(0, 0, 0));
            world->AddTrigger(name, watched);
            components.push_back(Handled(factory->Create(nullptr, name)));
            components.back()->SetPropertyValue("World", "Bench");
            components.back()->SetPropertyValue("Object", name);
            for (TorvaneApi::IStaticShape* toucher : touchers)
                contacts.push_back(
                    std::make_unique<Kinetar::Ode::CContact>(GeometryOf(watched), GeometryOf(toucher), dContactGeom{}));
            plain.push_back(std::make_unique<Axilane::CComponent>(name, nullptr, "Trigger", nullptr));
            Handled(plain.back().get());
        }
        application = static_cast<TorvaneApi::CWorld*>(world)->GetApplication();
    }

    ~CTriggerScene()
    {
        for (TorvaneApi::IComponent* component : components)
            factory->Destroy(component);
        plain.clear();
        Axilane::CLogicManager::GetInstance()->SetPhysicsInterface(nullptr);
    }

    /// Gives `component` the handler of the in-trigger event.
    TorvaneApi::IComponent* Handled(TorvaneApi::IComponent* component)
    {
        component->GetBlueprint()->AddEventHandler("OnObjectInTrigger", TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE,
                                                   &script, kInTrigger, true);
        return component;
    }

    TestSupport::CPhysicsFacadeRig rig;
    LogicFakes::FakeScriptingEvent script;
    std::unique_ptr<Axilane::CBuiltInComponentFactory> factory;
    TorvaneApi::IWorld* world = nullptr;
    Kinetar::CPhysicsApplication* application = nullptr;
    std::vector<TorvaneApi::IComponent*> components;
    std::vector<std::unique_ptr<Axilane::CComponent>> plain;
    std::vector<std::unique_ptr<Kinetar::Ode::CContact>> contacts;
};

std::unique_ptr<CTriggerScene> shared;

CTriggerScene& Shared()
{
    if (!shared)
        shared = std::make_unique<CTriggerScene>();
    return *shared;
}

void TriggerReportsIntoComponents(benchmark::State& state)
{
    CTriggerScene& scene = Shared();
    const int before = scene.script.runs;
    for (auto _ : state)
        for (const std::unique_ptr<Kinetar::Ode::CContact>& contact : scene.contacts)
            benchmark::DoNotOptimize(scene.application->Collision(contact.get()));
    if (scene.script.runs - before != static_cast<int>(state.iterations()) * kTriggers * kTouchers)
        state.SkipWithError("not every report reached a handler");
}

void RaiseEventOnPlainComponents(benchmark::State& state)
{
    CTriggerScene& scene = Shared();
    const int before = scene.script.runs;
    for (auto _ : state)
        for (std::size_t i = 0; i < scene.contacts.size(); ++i)
        {
            // The report a trigger raises: its own event over its own record.
            Kinetar::SContactReport report{nullptr, scene.contacts[i].get()};
            Core::CEvent event;
            event.SetID(kInTrigger);
            event.SetType(static_cast<unsigned int>(i));
            event.SetData(&report);
            scene.plain[i / kTouchers]->RaiseEvent(&event);
        }
    if (scene.script.runs - before != static_cast<int>(state.iterations()) * kTriggers * kTouchers)
        state.SkipWithError("not every event reached a handler");
}

/// The pairs; those sharing the plain side stand next to each other.
const std::vector<BenchSupport::Pair> kPairs = {
    {"Float \"Object\" by name, 10,000 writes and reads", "FloatObjectByName", FloatObjectByName, "PlainFloatText",
     PlainFloatText},
    {"Vector3 \"X\" by name, 10,000 writes and reads", "Vector3XByName", Vector3XByName, "PlainFloatText",
     PlainFloatText},
    {"1,000 trigger reports into trigger components", "TriggerReportsIntoComponents", TriggerReportsIntoComponents,
     "RaiseEventOnPlainComponents", RaiseEventOnPlainComponents, 1.50},
};

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const int result = BenchSupport::RunPairs(argc, argv, kPairs, "engine/plain", 2.00);
    shared.reset();
    return result;
}
