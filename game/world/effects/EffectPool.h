#ifndef ASHGRAVE_EFFECTPOOL_H
#define ASHGRAVE_EFFECTPOOL_H

// The scene's pool of effect actors. Making an effect actor during play is
// expensive, so effects are made up front and wait here, one queue of free
// effects per effect type: the scene takes the first free one when it needs
// an effect and an effect that has ended goes back to the end of its type's
// queue, so that the free effects of a type take turns. The pool holds
// pointers only: the effects belong to the logic module, which destroys
// them; the scene's release empties the pool before that.
//
// The pool makes its effects itself, by the factory type name of their
// effect type, as "Effect1", "Effect2", ...: Configure sets how many of each
// type are made up front and how many may exist at most (by the game's
// quality profile, 0 "Lowest" to 4 "Highest") and makes the first ones; a
// type whose free queue is empty gets one more on demand while it is under
// its maximum. The effects the pool made are removed through the logic
// module when the pool is released; an effect removed elsewhere first leaves
// the pool on its own (its destructor), so the pool never holds a dead one.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class CEffect;

/// Makes one effect of the type under the name; throws what its making throws.
using EffectMaker = std::function<CEffect*(const std::string& name, int type)>;
/// Removes an effect the pool made.
using EffectRemover = std::function<void(CEffect* effect)>;

/// The free and the handed-out effects of every effect type.
class CEffectPool
{
public:
    /// The number of effect types (0 .. 185).
    static constexpr int kEffectTypeCount = 186;

    /// The number of quality configurations (0 "Lowest" .. 4 "Highest").
    static constexpr int kConfigurationCount = 5;

    /// Every type: one made up front, at most five, none made yet; effects
    /// made through the logic module the game found.
    CEffectPool();
    /// Forgets the effects; they are not touched (they stop telling the pool they go).
    ~CEffectPool();

    CEffectPool(const CEffectPool&) = delete;
    CEffectPool& operator=(const CEffectPool&) = delete;

    /// Makes and removes effects through these instead of the logic module.
    void SetMaker(EffectMaker theMaker, EffectRemover theRemover);
    /// The counts of the quality configuration (0 .. 4; another number keeps
    /// the counts), every made count back to 0, then PreCreate.
    void Configure(int configuration);
    /// The quality configuration of a profile name ("Lowest" 0 .. "Highest" 4); -1 for another name.
    static int ConfigurationOfProfile(const std::string& profile);
    /// Makes the up-front effects of every type, whatever the maximum says.
    /// The types whose effects cannot be made are named in one Warning and
    /// give no effects until the next Configure or Release.
    void PreCreate();

    /// Files a made effect at the end of its type's free queue; the effect
    /// leaves the pool by itself when it goes. An effect without a valid
    /// type is refused with a Warning.
    void Add(CEffect* effect);
    /// The first free effect of the type, now handed out; when none is free,
    /// one is made while the type is under its maximum; null otherwise.
    CEffect* Acquire(int type);
    /// Gives a handed-out effect back to the end of its type's free queue.
    void Recycle(CEffect* effect);
    /// Updates every handed-out effect (effects do not update themselves);
    /// an effect that ends in its update goes back to its free queue.
    void UpdateActive(int elapsedMilliseconds);
    /// The handed-out effects that follow the actor end and go back to the
    /// pool: the actor leaves the scene or goes down.
    void ForgetActor(TorvaneApi::IActor* actor);
    /// Empties the pool: the effects it made stop (without follow-ups) and
    /// are removed through the logic module, those filed with Add are
    /// forgotten; made counts and the name counter start again at 0, the
    /// configuration stays.
    void Release();
    /// Forgets an effect that goes (its destructor calls it): out of every queue.
    void Forget(CEffect* effect);

    /// The number of free effects of the type (0 for an invalid type).
    std::size_t CountFree(int type) const;
    /// The number of handed-out effects of the type (0 for an invalid type).
    std::size_t CountActive(int type) const;
    /// The up-front count of the type (0 for an invalid type).
    int GetInitialCount(int type) const { return IsType(type) ? counts[type].initial : 0; }
    /// The most effects of the type the pool makes (0 for an invalid type).
    int GetMaximum(int type) const { return IsType(type) ? counts[type].maximum : 0; }
    /// The effects of the type made since the last Configure or Release (0 for an invalid type).
    int GetMadeCount(int type) const { return IsType(type) ? counts[type].made : 0; }

private:
    /// How many effects of one type are made up front, per batch and at most, and were made.
    struct SCounts
    {
        int initial = 1;
        int batch = 1;
        int maximum = 5;
        int made = 0;
        bool unavailable = false;   ///< its making failed: no more tries until Configure or Release
    };

    /// Whether the number is an effect type.
    static bool IsType(int type) { return type >= 0 && type < kEffectTypeCount; }
    /// Makes one effect of the type and files it as free; false when its
    /// making fails, which is warned here unless `failure` takes the reason.
    bool MakeEffect(int type, std::string* failure = nullptr);
    /// Makes an effect through the logic module the game found.
    static CEffect* MakeThroughLogic(const std::string& name, int type);
    /// Removes an effect through the logic module the game found.
    static void RemoveThroughLogic(CEffect* effect);
    /// The effects in the queues no longer tell the pool when they go.
    void LetGoOfFiled();

    std::array<SCounts, kEffectTypeCount> counts;
    /// The effects the pool made and has not removed.
    std::vector<CEffect*> made;
    /// The running number of made effects' names.
    std::uint64_t nameCounter = 0;
    EffectMaker maker;
    EffectRemover remover;

    /// Free effects, taken from the front and returned at the back.
    std::array<std::deque<CEffect*>, kEffectTypeCount> freeEffects;
    /// Effects handed out and not returned yet.
    std::array<std::vector<CEffect*>, kEffectTypeCount> activeEffects;
};

}

#endif
