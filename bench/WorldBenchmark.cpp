// The world's trigger areas beside a plain loop doing the same work: one
// frame of 500 round triggers (the game's "RoundTrigger" factory on the
// real logic module, as a scene file adds them) watching one reference
// that walks a circle through their field, each updated as its owner does
// it, raising its enter, inside and leave events, the owner hearing enter
// and leave; beside a loop over a vector of the same centres and radii
// doing the same squared-distance tests and keeping the same inside flags
// and event counts. Both sides walk the same path and must count the same
// events.

#include "bench/BenchmarkPairs.h"
#include "bench/GameBenchApis.h"

#include "game/world/actors/ActorTrigger.h"
#include "game/world/actors/factories/ActorFactoryTrigger.h"
#include "game/world/actors/factories/GameActorFactory.h"
#include "game/flow/module/ActorFactoryTable.h"

#include "logic/Actor.h"
#include "logic/LogicManager.h"
#include "logic/module/Axilane.h"

#include <Core/Event.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneMath/Vector3.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{

const BenchSupport::Sized<int> kTriggers(500, 50);
/// Half the side of the square field the triggers stand in.
constexpr float kField = 100.0f;
/// The reference's walk: a circle about the field's centre, one step a frame.
constexpr float kWalkRadius = 60.0f;
constexpr float kWalkStep = 0.5f;
constexpr int kFrameMilliseconds = 40;

/// Aborts the program with the reason: sides that do different work measure nothing.
[[noreturn]] void Refuse(const std::string& reason)
{
    std::fprintf(stderr, "WorldBenchmark: %s\n", reason.c_str());
    std::abort();
}

/// The events counted on one side.
struct SEventCounts
{
    std::int64_t entered = 0;
    std::int64_t inside = 0;
    std::int64_t left = 0;

    bool operator==(const SEventCounts& other) const
    {
        return entered == other.entered && inside == other.inside && left == other.left;
    }
};

/// Where the reference stands at frame `frame` of its walk.
TorvaneMath::CVector3 WalkAt(std::int64_t frame)
{
    const double angle = static_cast<double>(frame) * kWalkStep / kWalkRadius;
    return TorvaneMath::CVector3(static_cast<float>(kWalkRadius * std::cos(angle)), 0.0f,
                                 static_cast<float>(kWalkRadius * std::sin(angle)));
}

/// The actor the triggers belong to: it hears their enter and leave events.
class CTriggerOwner : public Axilane::CActor
{
public:
    CTriggerOwner() : CActor("Owner", nullptr, "Owner", nullptr) {}
    int RaiseEvent(Core::IEvent* event) override
    {
        if (event->GetID() == Ashgrave::CActorTrigger::kEnterEvent)
            ++counts->entered;
        else if (event->GetID() == Ashgrave::CActorTrigger::kLeaveEvent)
            ++counts->left;
        return 0;
    }
    SEventCounts* counts = nullptr;
};

/// A round trigger that counts the inside events raised on it, as a
/// listener of "OnTrigger" would.
class CCountingTrigger : public Ashgrave::CActorTrigger
{
public:
    CCountingTrigger(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                     const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
        : CActorTrigger(name, theScriptingObject, theTypeName, theFactory)
    {
    }
    int RaiseEvent(Core::IEvent* event) override
    {
        if (event->GetID() == kInsideEvent)
            ++counts->inside;
        return CActorTrigger::RaiseEvent(event);
    }
    SEventCounts* counts = nullptr;
};

/// The game's round-trigger factory making counting triggers.
class CCountingTriggerFactory : public Ashgrave::TTriggerFactory<CCountingTrigger>
{
public:
    explicit CCountingTriggerFactory(const Ashgrave::STriggerKind& theKind) : TTriggerFactory<CCountingTrigger>(theKind) {}
};

const Ashgrave::SFactoryRow kReferenceRow = {"Reference", false, false, nullptr, 0};

/// One plain trigger: its centre, squared radius and inside flag.
struct SPlainTrigger
{
    TorvaneMath::CVector3 centre;
    float squaredRadius;
    bool inside;
};

/// The logic module with the game's round-trigger factory, the reference
/// and the triggers; and the same field for the plain loop.
struct CTriggerField
{
    CTriggerField()
    {
        logicModule = new Axilane::CAxilane();
        logicModule->CreateInterfaces();
        logic = Axilane::CLogicManager::GetInstance()->GetLogicInterface();
        std::string archive = "Game.xml";
        logicModule->PreSerialize(&archive, true, reinterpret_cast<void*>(std::uintptr_t{0x41}), nullptr);
        apis.logic = logic;
        // The round trigger's own row of the game's table, its actors counting.
        std::unique_ptr<TorvaneApi::IActorFactory> round(
            Ashgrave::CActorFactoryTable::Rows()[206 - 1].maker());
        auto* table = dynamic_cast<Ashgrave::CTriggerFactory*>(round.get());
        if (table == nullptr || table->GetTypeName() != "RoundTrigger")
            Refuse("row 206 is no round-trigger factory");
        logic->ActorFactoryRegister(new CCountingTriggerFactory(table->GetKind()));
        logic->ActorFactoryRegister(new Ashgrave::TGameActorFactory<Axilane::CActor>(kReferenceRow));
        reference = logic->ActorAdd("Player", "Reference", nullptr);
        owner.counts = &ours;

        std::mt19937 random(93);
        std::uniform_real_distribution<float> coordinate(-kField, kField);
        std::uniform_real_distribution<float> radius(4.0f, 8.0f);
        for (int index = 0; index < kTriggers; ++index)
        {
            auto* trigger = dynamic_cast<CCountingTrigger*>(
                logic->ActorAdd("Trigger" + std::to_string(index), "RoundTrigger", nullptr));
            if (trigger == nullptr)
                Refuse("the factory made no round trigger");
            const TorvaneMath::CVector3 at(coordinate(random), 0.0f, coordinate(random));
            const float size = radius(random);
            trigger->SetPosition(at);
            trigger->SetPropertyValue("Radius", std::to_string(size));
            trigger->counts = &ours;
            owner.ComponentAdd(trigger);
            triggers.push_back(trigger);
            plain.push_back({at, trigger->GetRadius() * trigger->GetRadius(), false});
        }
    }

    ~CTriggerField()
    {
        owner.ComponentRemoveAll();
        Axilane::CLogicManager* logicManager = Axilane::CLogicManager::GetInstance();
        logicManager->ResetScene();
        logicManager->ResetProject();
        logicModule->DestroyInterfaces();
        logicModule->EndModule();
    }

    Bench::CGameBenchApis apis;
    Axilane::CAxilane* logicModule = nullptr;
    TorvaneApi::ILogicInterface* logic = nullptr;
    TorvaneApi::IActor* reference = nullptr;
    CTriggerOwner owner;
    std::vector<CCountingTrigger*> triggers;
    std::vector<SPlainTrigger> plain;
    std::int64_t oursFrame = 0;
    std::int64_t plainFrame = 0;
    SEventCounts ours;
    SEventCounts plainCounts;
};

std::unique_ptr<CTriggerField> field;

CTriggerField& Field()
{
    if (!field)
        field = std::make_unique<CTriggerField>();
    return *field;
}

void TriggerFrame(benchmark::State& state)
{
    CTriggerField& world = Field();
    for (auto _ : state)
    {
        world.reference->SetPosition(WalkAt(world.oursFrame++));
        for (CCountingTrigger* trigger : world.triggers)
            trigger->Update(kFrameMilliseconds);
    }
    state.counters["entered"] = static_cast<double>(world.ours.entered);
}

void PlainTriggerLoop(benchmark::State& state)
{
    CTriggerField& world = Field();
    SEventCounts& counts = world.plainCounts;
    for (auto _ : state)
    {
        const TorvaneMath::CVector3 at = WalkAt(world.plainFrame++);
        for (SPlainTrigger& trigger : world.plain)
        {
            const bool now = at.SquaredDistance(trigger.centre) < trigger.squaredRadius;
            if (now && !trigger.inside)
                ++counts.entered;
            else if (!now && trigger.inside)
                ++counts.left;
            else if (now)
                ++counts.inside;
            trigger.inside = now;
        }
        benchmark::DoNotOptimize(counts);
    }
    state.counters["entered"] = static_cast<double>(counts.entered);
}

/// Both sides walked their own frames; the first frames both walked must
/// have raised the same events. Replays the shorter walk on both from the start.
void CheckSameEvents()
{
    CTriggerField& world = Field();
    const std::int64_t frames = std::min<std::int64_t>(world.oursFrame, world.plainFrame);
    if (frames == 0)
        return;
    world.ours = SEventCounts();
    world.plainCounts = SEventCounts();
    world.reference->SetPosition(TorvaneMath::CVector3(10.0f * kField, 0.0f, 0.0f));
    for (CCountingTrigger* trigger : world.triggers)
        trigger->Update(kFrameMilliseconds);
    for (SPlainTrigger& trigger : world.plain)
        trigger.inside = false;
    world.ours = SEventCounts();
    for (std::int64_t frame = 0; frame < std::min<std::int64_t>(frames, 20000); ++frame)
    {
        world.reference->SetPosition(WalkAt(frame));
        for (CCountingTrigger* trigger : world.triggers)
            trigger->Update(kFrameMilliseconds);
        const TorvaneMath::CVector3 at = WalkAt(frame);
        for (SPlainTrigger& trigger : world.plain)
        {
            const bool now = at.SquaredDistance(trigger.centre) < trigger.squaredRadius;
            if (now && !trigger.inside)
                ++world.plainCounts.entered;
            else if (!now && trigger.inside)
                ++world.plainCounts.left;
            else if (now)
                ++world.plainCounts.inside;
            trigger.inside = now;
        }
    }
    if (!(world.ours == world.plainCounts))
        Refuse("the triggers raised " + std::to_string(world.ours.entered) + "/" +
               std::to_string(world.ours.inside) + "/" + std::to_string(world.ours.left) +
               " enter/inside/leave events, the plain loop counted " + std::to_string(world.plainCounts.entered) +
               "/" + std::to_string(world.plainCounts.inside) + "/" + std::to_string(world.plainCounts.left));
    if (world.ours.entered == 0 || world.ours.inside == 0)
        Refuse("the walk met no trigger");
    std::printf("both sides raised %lld enter, %lld inside and %lld leave events over %lld frames\n",
                static_cast<long long>(world.ours.entered), static_cast<long long>(world.ours.inside),
                static_cast<long long>(world.ours.left),
                static_cast<long long>(std::min<std::int64_t>(frames, 20000)));
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    BenchSupport::Pair frame{"frame of 500 round triggers", "TriggerFrame", TriggerFrame, "PlainTriggerLoop",
                             PlainTriggerLoop};
    const int result = BenchSupport::RunPairs(argc, argv, {frame}, "engine/plain", 1.5);
    CheckSameEvents();
    field.reset();
    return result;
}
