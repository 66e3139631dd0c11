// The world's trigger areas beside a plain loop doing the same work: one
// frame of round triggers (the game's "RoundTrigger" factory on the real
// logic module, as a scene file adds them) watching one reference that
// walks a circle through their field, each updated as its owner does it,
// raising its enter, inside and leave events, the owner hearing enter and
// leave; beside a loop over a vector of the same centres and radii doing
// the same squared-distance tests and keeping the same inside flags and
// event counts. Both sides move the reference along the same path through
// its actor and read its position from the actor for every trigger, as
// each trigger reads its own reference's, and must count the same events. The frame runs at 100, 500 and 2,000 triggers, each field as
// dense as the others (its side, and the walk's circle, grow with the
// root of its count), and its growth is its cost per trigger at 500 and at
// 2,000 against its cost per trigger at 100 (target 1.3 at 2,000).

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

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{

/// The three sizes of the field.
const BenchSupport::Sized<int> kSmallField(100, 10);
const BenchSupport::Sized<int> kMiddleField(500, 50);
const BenchSupport::Sized<int> kLargeField(2000, 200);
/// Half the side of the square field 500 triggers stand in; a field of
/// another count is as dense.
constexpr float kField = 100.0f;
/// The reference's walk through 500 triggers: a circle about the field's
/// centre, one step a frame; its radius grows with the field's side.
constexpr float kWalkRadius = 60.0f;
constexpr float kWalkStep = 0.5f;
constexpr int kFrameMilliseconds = 40;
/// The targets of the frame pairs and of the growth to 2,000 against 100.
constexpr double kFrameTarget = 1.5;
constexpr double kGrowthTarget = 1.3;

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

/// Where the reference stands at frame `frame` of its walk on a circle of that radius.
TorvaneMath::CVector3 WalkAt(std::int64_t frame, float radius)
{
    const double angle = static_cast<double>(frame) * kWalkStep / radius;
    return TorvaneMath::CVector3(static_cast<float>(radius * std::cos(angle)), 0.0f,
                                 static_cast<float>(radius * std::sin(angle)));
}

/// The actor the triggers belong to: it hears their enter and leave events.
class CTriggerOwner : public Axilane::CActor
{
public:
    explicit CTriggerOwner(const std::string& name) : CActor(name, nullptr, "Owner", nullptr) {}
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

/// One size: its owner, its triggers and the same field for the plain loop,
/// the frames each side walked and the events each counted.
struct SField
{
    explicit SField(int theCount)
        : count(theCount), scale(std::sqrt(static_cast<float>(theCount) / 500.0f)),
          owner("Owner" + std::to_string(theCount))
    {
    }

    int count;
    float scale;    ///< the field's side and the walk's radius against 500 triggers'
    CTriggerOwner owner;
    std::vector<CCountingTrigger*> triggers;
    std::vector<SPlainTrigger> plain;
    std::int64_t oursFrame = 0;
    std::int64_t plainFrame = 0;
    SEventCounts ours;
    SEventCounts plainCounts;
};

/// The logic module with the game's round-trigger factory, the reference
/// and the three sizes' triggers.
struct CTriggerWorld
{
    CTriggerWorld()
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
        for (int size : {kSmallField.Get(), kMiddleField.Get(), kLargeField.Get()})
        {
            fields.push_back(std::make_unique<SField>(size));
            Fill(*fields.back(), 93u + static_cast<unsigned>(fields.size()));
        }
    }

    ~CTriggerWorld()
    {
        for (auto& field : fields)
            field->owner.ComponentRemoveAll();
        Axilane::CLogicManager* logicManager = Axilane::CLogicManager::GetInstance();
        logicManager->ResetScene();
        logicManager->ResetProject();
        logicModule->DestroyInterfaces();
        logicModule->EndModule();
    }

    /// The field's triggers, spread over its square, and their plain copies.
    void Fill(SField& field, unsigned seed)
    {
        field.owner.counts = &field.ours;
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> coordinate(-kField * field.scale, kField * field.scale);
        std::uniform_real_distribution<float> radius(4.0f, 8.0f);
        for (int index = 0; index < field.count; ++index)
        {
            auto* trigger = dynamic_cast<CCountingTrigger*>(logic->ActorAdd(
                "Trigger" + std::to_string(field.count) + "_" + std::to_string(index), "RoundTrigger", nullptr));
            if (trigger == nullptr)
                Refuse("the factory made no round trigger");
            const TorvaneMath::CVector3 at(coordinate(random), 0.0f, coordinate(random));
            const float size = radius(random);
            trigger->SetPosition(at);
            trigger->SetPropertyValue("Radius", std::to_string(size));
            trigger->counts = &field.ours;
            field.owner.ComponentAdd(trigger);
            field.triggers.push_back(trigger);
            field.plain.push_back({at, trigger->GetRadius() * trigger->GetRadius(), false});
        }
    }

    Bench::CGameBenchApis apis;
    Axilane::CAxilane* logicModule = nullptr;
    TorvaneApi::ILogicInterface* logic = nullptr;
    TorvaneApi::IActor* reference = nullptr;
    std::vector<std::unique_ptr<SField>> fields;
};

std::unique_ptr<CTriggerWorld> world;

CTriggerWorld& World()
{
    if (!world)
        world = std::make_unique<CTriggerWorld>();
    return *world;
}

/// The plain loop's frame of the field around `reference`.
void PlainFrame(SField& field, TorvaneApi::IActor& reference, SEventCounts& counts)
{
    for (SPlainTrigger& trigger : field.plain)
    {
        const bool now = reference.GetPosition().SquaredDistance(trigger.centre) < trigger.squaredRadius;
        if (now && !trigger.inside)
            ++counts.entered;
        else if (!now && trigger.inside)
            ++counts.left;
        else if (now)
            ++counts.inside;
        trigger.inside = now;
    }
}

template <std::size_t Size>
void TriggerFrame(benchmark::State& state)
{
    CTriggerWorld& triggers = World();
    SField& field = *triggers.fields[Size];
    for (auto _ : state)
    {
        triggers.reference->SetPosition(WalkAt(field.oursFrame++, kWalkRadius * field.scale));
        for (CCountingTrigger* trigger : field.triggers)
            trigger->Update(kFrameMilliseconds);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(field.triggers.size()));
    state.counters["entered"] = static_cast<double>(field.ours.entered);
}

template <std::size_t Size>
void PlainTriggerLoop(benchmark::State& state)
{
    CTriggerWorld& triggers = World();
    SField& field = *triggers.fields[Size];
    for (auto _ : state)
    {
        triggers.reference->SetPosition(WalkAt(field.plainFrame++, kWalkRadius * field.scale));
        PlainFrame(field, *triggers.reference, field.plainCounts);
        benchmark::DoNotOptimize(field.plainCounts);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(field.plain.size()));
    state.counters["entered"] = static_cast<double>(field.plainCounts.entered);
}

/// Both sides walked their own frames; the first frames both walked must
/// have raised the same events. Replays the shorter walk on both from the start.
void CheckSameEvents(SField& field, TorvaneApi::IActor* reference)
{
    const std::int64_t frames = std::min<std::int64_t>(std::min(field.oursFrame, field.plainFrame), 20000);
    if (frames == 0)
        return;
    const float radius = kWalkRadius * field.scale;
    reference->SetPosition(TorvaneMath::CVector3(10.0f * kField * field.scale, 0.0f, 0.0f));
    for (CCountingTrigger* trigger : field.triggers)
        trigger->Update(kFrameMilliseconds);
    for (SPlainTrigger& trigger : field.plain)
        trigger.inside = false;
    field.ours = SEventCounts();
    field.plainCounts = SEventCounts();
    for (std::int64_t frame = 0; frame < frames; ++frame)
    {
        reference->SetPosition(WalkAt(frame, radius));
        for (CCountingTrigger* trigger : field.triggers)
            trigger->Update(kFrameMilliseconds);
        PlainFrame(field, *reference, field.plainCounts);
    }
    const std::string size = std::to_string(field.count) + " triggers: ";
    if (!(field.ours == field.plainCounts))
        Refuse(size + "the triggers raised " + std::to_string(field.ours.entered) + "/" +
               std::to_string(field.ours.inside) + "/" + std::to_string(field.ours.left) +
               " enter/inside/leave events, the plain loop counted " + std::to_string(field.plainCounts.entered) +
               "/" + std::to_string(field.plainCounts.inside) + "/" + std::to_string(field.plainCounts.left));
    if (field.ours.entered == 0 || field.ours.inside == 0)
        Refuse(size + "the walk met no trigger");
    std::printf("%sboth sides raised %lld enter, %lld inside and %lld leave events over %lld frames\n", size.c_str(),
                static_cast<long long>(field.ours.entered), static_cast<long long>(field.ours.inside),
                static_cast<long long>(field.ours.left), static_cast<long long>(frames));
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    BenchSupport::GrowthPairs pairs({kSmallField, kMiddleField, kLargeField});
    pairs.AddSeries(
        "TriggerFrame", {TriggerFrame<0>, TriggerFrame<1>, TriggerFrame<2>},
        [](const std::string& count) { return "frame of " + count + " round triggers"; },
        "the trigger frame's cost per trigger",
        {{"PlainTriggerLoop", {PlainTriggerLoop<0>, PlainTriggerLoop<1>, PlainTriggerLoop<2>}}}, kGrowthTarget);
    const int result = BenchSupport::RunPairs(argc, argv, pairs.Pairs(), "engine/plain", kFrameTarget);
    if (world)
        for (auto& field : world->fields)
            CheckSameEvents(*field, world->reference);
    world.reset();
    return result;
}
