#include "game/world/effects/EffectPool.h"

#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/world/effects/Effect.h"
#include "game/world/effects/EffectTypes.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <TorvaneApi/Logic.h>

#include <algorithm>
#include <string>

namespace Ashgrave
{

namespace
{

void WritePoolWarning(const std::string& line)
{
    if (Core::ILog* log = GameLog())
        log->Write(line + "\n", Core::LMT_WARNING);
}

template <class List>
bool PoolListHolds(const List& list, const CEffect* effect)
{
    return std::find(list.begin(), list.end(), effect) != list.end();
}

/// Up-front count and maximum of one type in the five quality configurations.
struct SConfiguredType
{
    int type;
    int initial[CEffectPool::kConfigurationCount];
    int maximum[CEffectPool::kConfigurationCount];
};

/// Every type not listed below.
const SConfiguredType kOtherTypes = {-1, {0, 0, 0, 1, 1}, {0, 1, 3, 10, 20}};

/// The types with counts of their own: voices and hits many units make at
/// once get more, the long ambience none (the scene plays it by itself).
const SConfiguredType kConfiguredTypes[] = {
    {0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},        // background sound
    {1, {0, 0, 4, 6, 9}, {3, 3, 4, 6, 10}},       // dedaro growl
    {2, {0, 0, 4, 5, 8}, {1, 1, 3, 10, 20}},      // dedaro hurt
    {3, {0, 0, 3, 3, 5}, {10, 10, 10, 10, 20}},   // dedaro female
    {4, {0, 0, 2, 3, 3}, {0, 1, 3, 10, 20}},      // fat dedaro
    {6, {0, 0, 0, 1, 1}, {1, 1, 1, 1, 3}},        // pickup
    {7, {0, 0, 0, 1, 1}, {0, 1, 1, 1, 3}},        // knife hit
    {8, {0, 0, 0, 1, 1}, {5, 5, 5, 10, 20}},      // bullet trail
    {10, {0, 0, 0, 1, 1}, {2, 2, 5, 10, 20}},     // blood burst
    {14, {0, 0, 0, 1, 1}, {1, 1, 3, 10, 20}},     // flame thrower
    {15, {0, 0, 0, 1, 1}, {2, 3, 4, 5, 5}},       // ragdoll
    {20, {0, 0, 0, 1, 1}, {0, 3, 4, 6, 8}},       // rifle shot
    {22, {0, 0, 0, 1, 1}, {0, 2, 2, 2, 5}},       // machine-gun shot
    {23, {0, 0, 0, 1, 1}, {0, 3, 3, 3, 3}},       // baseball swing
    {37, {0, 0, 0, 1, 1}, {5, 5, 5, 5, 5}},       // grenade explosion
    {46, {0, 0, 3, 4, 6}, {0, 1, 3, 10, 20}},     // body hit
    {47, {0, 0, 2, 2, 3}, {0, 1, 3, 10, 20}},     // chest hit
    {48, {0, 0, 3, 5, 7}, {0, 1, 3, 10, 20}},     // projectile hit
    {54, {0, 0, 0, 1, 1}, {0, 1, 0, 10, 20}},     // burning prop
    {55, {0, 0, 0, 1, 1}, {1, 1, 3, 10, 20}},     // walking
    {59, {0, 0, 3, 6, 6}, {0, 1, 3, 6, 6}},       // character attacked
    {72, {0, 0, 3, 7, 7}, {0, 1, 3, 10, 20}},     // teammate attacked
    {76, {0, 0, 2, 2, 2}, {0, 1, 3, 10, 20}},     // teammate command response
    {80, {0, 0, 0, 4, 4}, {0, 1, 3, 10, 20}},     // teammate battle
    {92, {0, 0, 0, 3, 3}, {0, 1, 3, 10, 20}},     // teammate successful attack
    {96, {0, 0, 1, 3, 3}, {0, 1, 3, 10, 20}},     // female teammate attacked
    {97, {0, 0, 2, 2, 2}, {0, 1, 3, 10, 20}},     // female teammate command response
    {98, {0, 0, 0, 4, 4}, {0, 1, 3, 10, 20}},     // female teammate battle
    {101, {0, 0, 0, 6, 6}, {0, 1, 3, 10, 20}},    // female teammate successful attack
    {106, {0, 0, 0, 3, 3}, {0, 1, 3, 10, 20}},    // tank projectile explosion
    {113, {0, 0, 0, 1, 1}, {1, 1, 1, 1, 1}},      // doctrine learnt
    {114, {0, 0, 0, 1, 1}, {1, 1, 1, 1, 1}},      // doctrine not learnt
    {115, {0, 0, 0, 1, 1}, {1, 1, 1, 1, 1}},      // health pack
    {116, {0, 0, 0, 1, 1}, {1, 1, 1, 1, 1}},      // stamina drink
};

/// The counts of the type's row, or of the other types.
const SConfiguredType& ConfiguredType(int type)
{
    for (const SConfiguredType& row : kConfiguredTypes)
        if (row.type == type)
            return row;
    return kOtherTypes;
}

}

CEffectPool::CEffectPool() : maker(&CEffectPool::MakeThroughLogic), remover(&CEffectPool::RemoveThroughLogic) {}

CEffectPool::~CEffectPool()
{
    // The effects outlive the pool in the logic module: they must not call it when they go.
    LetGoOfFiled();
    for (CEffect* effect : made)
        effect->SetPool(nullptr);
}

void CEffectPool::LetGoOfFiled()
{
    for (std::deque<CEffect*>& free : freeEffects)
        for (CEffect* effect : free)
            effect->SetPool(nullptr);
    for (std::vector<CEffect*>& active : activeEffects)
        for (CEffect* effect : active)
            effect->SetPool(nullptr);
}

void CEffectPool::SetMaker(EffectMaker theMaker, EffectRemover theRemover)
{
    maker = std::move(theMaker);
    remover = std::move(theRemover);
}

int CEffectPool::ConfigurationOfProfile(const std::string& profile)
{
    static const char* const profiles[kConfigurationCount] = {"Lowest", "Low", "Medium", "High", "Highest"};
    for (int configuration = 0; configuration < kConfigurationCount; ++configuration)
        if (profile == profiles[configuration])
            return configuration;
    return -1;
}

void CEffectPool::Configure(int configuration)
{
    if (configuration >= 0 && configuration < kConfigurationCount)
    {
        for (int type = 0; type < kEffectTypeCount; ++type)
        {
            const SConfiguredType& row = ConfiguredType(type);
            counts[type].initial = row.initial[configuration];
            counts[type].maximum = row.maximum[configuration];
            counts[type].batch = 1;
            counts[type].made = 0;
            counts[type].unavailable = false;
        }
    }
    PreCreate();
}

void CEffectPool::PreCreate()
{
    // The types whose making fails here share one line: a game without the
    // sound factories would otherwise write one per sound.
    std::vector<std::string> missing;
    std::string firstReason;
    for (int type = 0; type < kEffectTypeCount; ++type)
        for (int count = 0; count < counts[type].initial && !counts[type].unavailable; ++count)
        {
            std::string reason;
            if (!MakeEffect(type, &reason))
            {
                missing.push_back("\"" + EffectTypeName(type) + "\"");
                if (firstReason.empty())
                    firstReason = reason;
            }
        }
    if (missing.empty())
        return;
    std::string names;
    for (const std::string& name : missing)
        names += (names.empty() ? "" : ", ") + name;
    WritePoolWarning("The effect pool makes no " + names + " effects: " + firstReason);
}

bool CEffectPool::MakeEffect(int type, std::string* failure)
{
    if (counts[type].unavailable || !maker)
        return false;
    const std::string name = "Effect" + std::to_string(static_cast<std::uint32_t>(++nameCounter));
    CEffect* effect = nullptr;
    std::string reason = "its factory made no effect";
    try
    {
        effect = maker(name, type);
    }
    catch (const Core::CCoreException& refusal)
    {
        reason = refusal.GetDescription();
    }
    if (effect == nullptr)
    {
        // One line per type (or per PreCreate): the game goes on without these effects.
        counts[type].unavailable = true;
        if (failure != nullptr)
            *failure = reason;
        else
            WritePoolWarning("The effect pool makes no \"" + EffectTypeName(type) + "\" effects: " + reason);
        return false;
    }
    effect->SetEffectType(type);
    effect->SetPool(this);
    effect->SetSerializable(false);
    effect->SetAutomaticUpdate(false);
    // Hidden until it is started; a new effect must not start its follow-up.
    const std::int32_t followUp = effect->GetFollowUpType();
    effect->SetFollowUp(CEffect::kNoEffectType);
    effect->Deactivate();
    effect->SetFollowUp(followUp);
    made.push_back(effect);
    freeEffects[type].push_back(effect);
    ++counts[type].made;
    return true;
}

CEffect* CEffectPool::MakeThroughLogic(const std::string& name, int type)
{
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    if (logic == nullptr)
        return nullptr;
    TorvaneApi::IActor* actor = logic->ActorCreate(name, EffectTypeName(type), nullptr);
    auto* effect = dynamic_cast<CEffect*>(actor);
    if (effect == nullptr && actor != nullptr)
        logic->ActorRemove(actor);
    return effect;
}

void CEffectPool::RemoveThroughLogic(CEffect* effect)
{
    if (TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic())
        logic->ActorRemove(effect->GetName());
}

void CEffectPool::Add(CEffect* effect)
{
    if (effect == nullptr)
        return;
    const int type = effect->GetEffectType();
    if (!IsType(type))
    {
        WritePoolWarning("The effect \"" + effect->GetName() + "\" has no effect type (" + std::to_string(type) +
                         "): the pool does not keep it");
        return;
    }
    // Filing an effect twice would hand it out twice.
    if (PoolListHolds(freeEffects[type], effect) || PoolListHolds(activeEffects[type], effect))
        return;
    freeEffects[type].push_back(effect);
    // Told when the effect goes, wherever it is removed.
    effect->SetPool(this);
}

CEffect* CEffectPool::Acquire(int type)
{
    if (!IsType(type))
        return nullptr;
    if (freeEffects[type].empty())
    {
        // The maximum is weighed before a batch, not within it.
        if (counts[type].made >= counts[type].maximum)
            return nullptr;
        for (int count = 0; count < counts[type].batch; ++count)
            if (!MakeEffect(type))
                break;
        if (freeEffects[type].empty())
            return nullptr;
    }
    CEffect* effect = freeEffects[type].front();
    freeEffects[type].pop_front();
    activeEffects[type].push_back(effect);
    return effect;
}

void CEffectPool::Recycle(CEffect* effect)
{
    if (effect == nullptr)
        return;
    const int type = effect->GetEffectType();
    if (!IsType(type))
        return;
    std::vector<CEffect*>& active = activeEffects[type];
    const auto handedOut = std::find(active.begin(), active.end(), effect);
    if (handedOut != active.end())
        active.erase(handedOut);
    // An effect returned twice must still wait in the queue only once.
    if (!PoolListHolds(freeEffects[type], effect))
        freeEffects[type].push_back(effect);
}

void CEffectPool::UpdateActive(int elapsedMilliseconds)
{
    for (std::vector<CEffect*>& active : activeEffects)
    {
        if (active.empty())
            continue;
        // An effect that ends in its update may give itself back, which
        // changes the list: walk a copy, and pass over what left meanwhile.
        const std::vector<CEffect*> walked = active;
        for (CEffect* effect : walked)
        {
            if (!PoolListHolds(active, effect))
                continue;
            const bool wasRunning = effect->IsActive();
            effect->Update(elapsedMilliseconds);
            if (wasRunning && !effect->IsActive())
                Recycle(effect);
        }
    }
}

void CEffectPool::ForgetActor(TorvaneApi::IActor* actor)
{
    if (actor == nullptr)
        return;
    for (std::vector<CEffect*>& active : activeEffects)
    {
        const std::vector<CEffect*> walked = active;
        for (CEffect* effect : walked)
        {
            if (!PoolListHolds(active, effect) || effect->GetFollowTarget() != actor)
                continue;
            effect->Deactivate();
            Recycle(effect);
        }
    }
}

void CEffectPool::Release()
{
    LetGoOfFiled();
    for (std::deque<CEffect*>& free : freeEffects)
        free.clear();
    for (std::vector<CEffect*>& active : activeEffects)
        active.clear();
    // Taken out of the pool first: neither a stopping effect nor a removal
    // below reaches the queues again.
    const std::vector<CEffect*> removed = std::move(made);
    made.clear();
    for (CEffect* effect : removed)
    {
        if (effect->IsActive())
        {
            // The scene goes: no follow-up starts now.
            effect->SetFollowUp(CEffect::kNoEffectType);
            effect->Deactivate();
        }
        effect->SetPool(nullptr);
    }
    for (CEffect* effect : removed)
    {
        try
        {
            if (remover)
                remover(effect);
        }
        catch (const Core::CCoreException& failure)
        {
            WritePoolWarning("The effect \"" + effect->GetName() + "\" is not removed: " + failure.GetDescription());
        }
    }
    for (int type = 0; type < kEffectTypeCount; ++type)
    {
        freeEffects[type].clear();
        activeEffects[type].clear();
        counts[type].made = 0;
        counts[type].unavailable = false;
    }
    nameCounter = 0;
}

void CEffectPool::Forget(CEffect* effect)
{
    if (effect == nullptr)
        return;
    made.erase(std::remove(made.begin(), made.end(), effect), made.end());
    for (std::deque<CEffect*>& free : freeEffects)
        free.erase(std::remove(free.begin(), free.end(), effect), free.end());
    for (std::vector<CEffect*>& active : activeEffects)
        active.erase(std::remove(active.begin(), active.end(), effect), active.end());
}

std::size_t CEffectPool::CountFree(int type) const { return IsType(type) ? freeEffects[type].size() : 0; }

std::size_t CEffectPool::CountActive(int type) const { return IsType(type) ? activeEffects[type].size() : 0; }

}
