// A push button's click raised on 1,000 push buttons linked to button
// components, each click reaching its component's handler 44 at the next
// logic tick: the GUI manager's dispatch hands it to the components' shared
// route, which queues a copy, and the tick delivers the queue to the
// components. Beside it the bare CEGUI subscriber of the GUI event
// benchmark, which fills an event the same way and hands it straight to a
// button component of its own, whose handler 44 runs the same count.
//
// Both sides share one CEGUI, started by the GUI manager over the engine's
// graphics application on a small GL window with the sample's GUI archive;
// nothing is drawn. Each side has its own 1,000 buttons and components.
//
// It needs an X display (Xvfb will do); without DISPLAY it skips.

#include "graphics/gui/GUIManager.h"
#include "graphics/gui/widgets/GUIWindowFamily.h"

#include "logic/LogicManager.h"
#include "logic/module/BuiltInFactories.h"

#include <Core/Event.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/Scripting.h>

#include <benchmark/benchmark.h>

#include "bench/BenchmarkPairs.h"
#include "bench/GuiBenchmarkScene.h"
#include "tests/support/LogicFakes.h"

#include <CEGUI/Window.h>
#include <CEGUI/WindowManager.h>
#include <CEGUI/widgets/PushButton.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{

const BenchSupport::Sized<int> kButtons(1000, 20);
const double kTarget = 2.0;

/// The bare side's subscriber: an event filled as the GUI manager fills it,
/// handed straight to the button's component.
struct SBareSubscriber
{
    TorvaneApi::IComponent* component;
    Core::CEvent* event;

    bool operator()(const CEGUI::EventArgs& args) const
    {
        const CEGUI::Window* window = static_cast<const CEGUI::WindowEventArgs&>(args).window;
        event->SetID(44);
        event->SetData(reinterpret_cast<void*>(static_cast<std::uintptr_t>(window->getID())));
        component->RaiseEvent(event);
        return true;
    }
};

/// The GUI scene with both sides' buttons and components.
class CRig : public BenchSupport::CGuiBenchmarkScene
{
public:
    CRig()
    {
        if (!Error().empty())
            return;
        AddFacade();
        logic->SetGUIInterface(facade.get());
        for (const Axilane::SBuiltInComponentKind& kind : Axilane::GetBuiltInComponentKinds())
            if (std::string(kind.typeName) == "GUIButton")
                factory = std::make_unique<Axilane::CBuiltInComponentFactory>(kind);
        for (int index = 0; index < kButtons; ++index)
        {
            const std::string number = std::to_string(index);
            TorvaneApi::IGUIWindow* engine = facade->WindowAdd("TaharezLook/Button", "Engine" + number, "");
            CEGUI::Window* engineWindow = dynamic_cast<TorvaneApi::CGUIWindowCore&>(*engine).GetCeguiWindow();
            engineWindow->setID(static_cast<CEGUI::uint>(index));
            TorvaneApi::IComponent* linked = Component("EngineButton" + number, engineCount);
            linked->SetPropertyValue("Object", "Engine" + number);
            engineButtons.push_back(engineWindow);

            CEGUI::Window* bare =
                CEGUI::WindowManager::getSingleton().createWindow("TaharezLook/Button", "Bare" + number);
            bare->setID(static_cast<CEGUI::uint>(index));
            bare->subscribeEvent(CEGUI::PushButton::EventClicked,
                                 CEGUI::Event::Subscriber(SBareSubscriber{Component("BareButton" + number, bareCount),
                                                                          &bareEvent}));
            bareButtons.push_back(bare);
        }
    }

    ~CRig()
    {
        // The components end their subscriptions while the GUI is still there.
        for (TorvaneApi::IComponent* component : components)
            factory->Destroy(component);
        logic->SetGUIInterface(nullptr);
    }

    /// Clicks every button of one side once.
    static void ClickAll(const std::vector<CEGUI::Window*>& buttons)
    {
        for (CEGUI::Window* button : buttons)
        {
            CEGUI::WindowEventArgs args(button);
            button->fireEvent(CEGUI::PushButton::EventClicked, args);
        }
    }

    Axilane::CLogicManager* logic = Axilane::CLogicManager::GetInstance();
    LogicFakes::FakeScriptingEvent engineCount{"EngineCount"};
    LogicFakes::FakeScriptingEvent bareCount{"BareCount"};
    Core::CEvent bareEvent;
    std::vector<CEGUI::Window*> engineButtons;
    std::vector<CEGUI::Window*> bareButtons;

private:
    /// A button component whose handler 44 runs `count`.
    TorvaneApi::IComponent* Component(const std::string& name, LogicFakes::FakeScriptingEvent& count)
    {
        TorvaneApi::IComponent* component = factory->Create(nullptr, name);
        component->GetBlueprint()->AddEventHandler("OnClick", TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE, &count,
                                                   44, true);
        components.push_back(component);
        return component;
    }

    std::unique_ptr<Axilane::CBuiltInComponentFactory> factory;
    std::vector<TorvaneApi::IComponent*> components;
};

std::unique_ptr<CRig> rig;

CRig* Rig(benchmark::State& state) { return BenchSupport::GuiRig(rig, state); }

void ComponentDelivery(benchmark::State& state)
{
    CRig* clicks = Rig(state);
    if (!clicks)
        return;
    const int before = clicks->engineCount.runs;
    for (auto _ : state)
    {
        CRig::ClickAll(clicks->engineButtons);
        clicks->logic->Update(0);
    }
    // Every click must have reached its handler by the tick after it.
    if (clicks->engineCount.runs - before != static_cast<int>(state.iterations()) * kButtons)
        state.SkipWithError("clicks did not reach their handlers");
}

void BareSubscriber(benchmark::State& state)
{
    CRig* clicks = Rig(state);
    if (!clicks)
        return;
    for (auto _ : state)
        CRig::ClickAll(clicks->bareButtons);
    benchmark::DoNotOptimize(clicks->bareCount.runs);
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const std::vector<BenchSupport::Pair> pairs = {
        {"1,000 linked push button clicks to their handlers", "GuiComponentDelivery", ComponentDelivery,
         "BareCeguiSubscriber", BareSubscriber},
    };
    const int result = BenchSupport::RunPairs(argc, argv, pairs, "engine/bare", kTarget);
    rig.reset();
    return result;
}
