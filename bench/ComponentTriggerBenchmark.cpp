// One step's worth of trigger reports: 1,000 contacts with the watched
// shapes of 100 triggers offered to a real world's collision handling, each
// trigger reporting into its trigger component, whose handler for
// "OnObjectInTrigger" runs a (counting) script event; beside raising the
// same 1,000 events, built as a trigger builds its report, straight into
// plain components with the same handler. The difference is what the
// physics module's contact handling and the trigger kind add to the
// component's dispatch.
//
// The worlds live in the headless Ogre of the tests: no display is needed.

#include "BenchmarkPairs.h"

#include "Component.h"
#include "LogicFakes.h"
#include "LogicManager.h"
#include "components/TriggerComponents.h"
#include "module/BuiltInFactories.h"
#include "physics/PhysicsFacadeRig.h"

#include "api/Geometry.h"
#include "api/World.h"
#include "ode/Contact.h"
#include "world/ContactReport.h"
#include "world/PhysicsApplication.h"

#include <Core/Event.h>
#include <TorvaneApi/EventHandler.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

const int kTriggers = 100;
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

}

int main(int argc, char** argv)
{
    const int result = BenchSupport::RunPairs(
        argc, argv,
        {{"1,000 trigger reports into trigger components", "TriggerReportsIntoComponents",
          TriggerReportsIntoComponents, "RaiseEventOnPlainComponents", RaiseEventOnPlainComponents}},
        "engine/plain", 1.50);
    shared.reset();
    return result;
}
