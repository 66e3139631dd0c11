// A push button's click raised on 1,000 subscribed buttons, handed to a
// receiver through the GUI manager's dispatch (its handler, the lookup of
// the window's receiver, the kind's event record filled with the kind's id
// and the window's number), beside a bare CEGUI subscriber per button that
// fills an event the same way and hands it to the same receiver.
//
// Both sides share one CEGUI, started by the GUI manager over the engine's
// graphics application on a small GL window with the sample's GUI archive
// (TaharezLook buttons); nothing is drawn. Each side has its own 1,000
// buttons. Firing an event changes nothing that the next firing meets, so
// the pair's rounds repeat the clicks many times over: one run of 1,000
// clicks is a few hundred microseconds, too short to stand alone against
// the machine's load.
//
// It needs an X display (Xvfb will do); without DISPLAY it skips.

#include "graphics/gui/GUIManager.h"

#include <Core/Event.h>
#include <Core/Eventable.h>

#include <benchmark/benchmark.h>

#include "bench/GuiBenchmarkScene.h"
#include "bench/BenchmarkPairs.h"

#include <CEGUI/Window.h>
#include <CEGUI/WindowManager.h>
#include <CEGUI/widgets/PushButton.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

const BenchSupport::Sized<int> kButtons(1000, 20);
const double kTarget = 1.5;

/// Adds up what it receives, so that neither side's work can be left out.
class CSummingReceiver : public Core::IEventable
{
public:
    int RaiseEvent(Core::IEvent* event) override
    {
        sum += event->GetID() + reinterpret_cast<std::intptr_t>(event->GetData());
        return 0;
    }
    std::intptr_t sum = 0;
};

/// The bare side's subscriber: the same event filled and handed on.
struct SBareSubscriber
{
    CSummingReceiver* receiver;
    Core::CEvent* event;
    std::int16_t id;

    bool operator()(const CEGUI::EventArgs& args) const
    {
        const CEGUI::Window* window = static_cast<const CEGUI::WindowEventArgs&>(args).window;
        event->SetID(id);
        event->SetData(reinterpret_cast<void*>(static_cast<std::uintptr_t>(window->getID())));
        receiver->RaiseEvent(event);
        return true;
    }
};

/// The GUI scene with both sides' buttons.
class CRig : public BenchSupport::CGuiBenchmarkScene
{
public:
    CRig()
    {
        if (!Error().empty())
            return;
        for (int index = 0; index < kButtons; ++index)
        {
            CEGUI::Window* engine = MakeButton("Engine", index);
            gui->SubscribeToPushButtonEvent(engine, &engineReceiver);
            engineButtons.push_back(engine);

            CEGUI::Window* bare = MakeButton("Bare", index);
            bare->subscribeEvent(CEGUI::PushButton::EventClicked,
                                 CEGUI::Event::Subscriber(SBareSubscriber{&bareReceiver, &bareEvent, 44}));
            bareButtons.push_back(bare);
        }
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

    CSummingReceiver engineReceiver;
    CSummingReceiver bareReceiver;
    Core::CEvent bareEvent;
    std::vector<CEGUI::Window*> engineButtons;
    std::vector<CEGUI::Window*> bareButtons;

private:
    static CEGUI::Window* MakeButton(const std::string& side, int index)
    {
        CEGUI::Window* button =
            CEGUI::WindowManager::getSingleton().createWindow("TaharezLook/Button", side + std::to_string(index));
        button->setID(static_cast<CEGUI::uint>(index));
        return button;
    }
};

std::unique_ptr<CRig> rig;

/// The rig, or null after the benchmark was marked skipped.
CRig* Rig(benchmark::State& state) { return BenchSupport::GuiRig(rig, state); }

void EngineDispatch(benchmark::State& state)
{
    CRig* clicks = Rig(state);
    if (!clicks)
        return;
    for (auto _ : state)
        CRig::ClickAll(clicks->engineButtons);
    benchmark::DoNotOptimize(clicks->engineReceiver.sum);
}

void BareSubscriber(benchmark::State& state)
{
    CRig* clicks = Rig(state);
    if (!clicks)
        return;
    for (auto _ : state)
        CRig::ClickAll(clicks->bareButtons);
    benchmark::DoNotOptimize(clicks->bareReceiver.sum);
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const std::vector<BenchSupport::Pair> pairs = {
        {"1,000 push button clicks", "GuiEventDispatch", EngineDispatch, "BareCeguiSubscriber", BareSubscriber},
    };
    const int result = BenchSupport::RunPairs(argc, argv, pairs, "engine/bare", kTarget);
    // CEGUI and the window go before the process's static objects do.
    rig.reset();
    return result;
}
