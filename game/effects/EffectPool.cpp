/*
 * Lends out effects by type, moving each pointer between a free queue and a list of active ones.
 * Acquire takes from the front of the queue and Recycle returns to the back, while UpdateActive
 * and ForgetActor recycle the effects that end. The effect's own type number picks the lists, so
 * it must not change while the pool holds the effect.
 */
#include "game/effects/EffectPool.h"

#include "game/GameLog.h"
#include "game/effects/Effect.h"

#include <Core/Log.h>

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
    // A linear search by address, so the cost grows with the number of effects of one type.
    return std::find(list.begin(), list.end(), effect) != list.end();
}

}

CEffectPool::CEffectPool() = default;

CEffectPool::~CEffectPool() = default;

void CEffectPool::Add(CEffect* effect)
{
    if (effect == nullptr)
        return;
    const int type = effect->GetEffectType();
    // The type indexes the arrays directly, so this test has to come first.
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
}

CEffect* CEffectPool::Acquire(int type)
{
    // An empty queue gives null instead of a new effect, and the caller has to cope with that.
    if (!IsType(type) || freeEffects[type].empty())
        return nullptr;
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
    // An effect that was not handed out is no error here: it just joins the free queue if it is
    // missing there.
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
        // Spares the copy below for types with nothing running.
        if (active.empty())
            continue;
        // An effect that ends in its update may give itself back, which
        // changes the list: walk a copy, and pass over what left meanwhile.
        const std::vector<CEffect*> walked = active;
        for (CEffect* effect : walked)
        {
            if (!PoolListHolds(active, effect))
                continue;
            // Only a change from running to stopped counts as an end. An effect handed out but not
            // yet activated stays in the active list.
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
            // Tested against the live list, since ending one effect may already have returned
            // another from the copy.
            if (!PoolListHolds(active, effect) || effect->GetFollowTarget() != actor)
                continue;
            // Stopped before it is queued, so the next Acquire does not hand out a running effect.
            effect->Deactivate();
            Recycle(effect);
        }
    }
}

void CEffectPool::Release()
{
    for (std::deque<CEffect*>& free : freeEffects)
        free.clear();
    for (std::vector<CEffect*>& active : activeEffects)
        active.clear();
}

std::size_t CEffectPool::CountFree(int type) const { return IsType(type) ? freeEffects[type].size() : 0; }

std::size_t CEffectPool::CountActive(int type) const { return IsType(type) ? activeEffects[type].size() : 0; }

}
