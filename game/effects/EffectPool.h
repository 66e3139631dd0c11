#ifndef ASHGRAVE_EFFECTPOOL_H
#define ASHGRAVE_EFFECTPOOL_H

// The scene's pool of effect actors. Making an effect actor during play is
// expensive, so effects are made up front and wait here, one queue of free
// effects per effect type: the scene takes the first free one when it needs
// an effect and an effect that has ended goes back to the end of its type's
// queue, so that the free effects of a type take turns. The pool holds
// pointers only: the effects belong to the logic module, which destroys
// them; the scene's release empties the pool before that.

#include <array>
#include <cstddef>
#include <deque>
#include <vector>

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class CEffect;

/// The free and the handed-out effects of every effect type.
class CEffectPool
{
public:
    /// The number of effect types (0 .. 185).
    static constexpr int kEffectTypeCount = 186;

    CEffectPool();
    /// Forgets the effects; they are not touched.
    ~CEffectPool();

    CEffectPool(const CEffectPool&) = delete;
    CEffectPool& operator=(const CEffectPool&) = delete;

    /// Files a made effect at the end of its type's free queue; an effect
    /// without a valid type is refused with a Warning.
    void Add(CEffect* effect);
    /// The first free effect of the type, now handed out; null when none is free.
    CEffect* Acquire(int type);
    /// Gives a handed-out effect back to the end of its type's free queue.
    void Recycle(CEffect* effect);
    /// Updates every handed-out effect (effects do not update themselves);
    /// an effect that ends in its update goes back to its free queue.
    void UpdateActive(int elapsedMilliseconds);
    /// The handed-out effects that follow the actor end and go back to the
    /// pool: the actor leaves the scene or goes down.
    void ForgetActor(TorvaneApi::IActor* actor);
    /// Forgets every effect, free and handed out.
    void Release();

    /// The number of free effects of the type (0 for an invalid type).
    std::size_t CountFree(int type) const;
    /// The number of handed-out effects of the type (0 for an invalid type).
    std::size_t CountActive(int type) const;

private:
    /// Whether the number is an effect type.
    static bool IsType(int type) { return type >= 0 && type < kEffectTypeCount; }

    /// Free effects, taken from the front and returned at the back.
    std::array<std::deque<CEffect*>, kEffectTypeCount> freeEffects;
    /// Effects handed out and not returned yet.
    std::array<std::vector<CEffect*>, kEffectTypeCount> activeEffects;
};

}

#endif
