#ifndef ASHGRAVE_EFFECT_H
#define ASHGRAVE_EFFECT_H

// The effect actor: something a scene shows for a while at a place (a trail,
// a burst, a death, a sound). Effects are made once by their factory, wait
// in the scene's effect pool, and are placed, bound to what they follow and
// started when the game needs one. Starting shows the node the effect's
// node component wraps, stopping hides it; a timed effect stops itself once
// it has run for its duration, and an effect with a follow-up asks the scene
// for the follow-up effect at its place when it stops.

#include "logic/Actor.h"

#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <string>

namespace TorvaneApi
{
class IComponent;
}

namespace Ashgrave
{

class CEffectPool;

/// A pooled effect actor.
class CEffect : public Axilane::CActor
{
public:
    /// The type number of no effect (no type, no follow-up).
    static constexpr std::int32_t kNoEffectType = 187;

    /// An inactive effect of that name, scripting object, type name and factory.
    CEffect(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
            const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// Leaves the pool that made it; the factory took its objects down.
    ~CEffect() override;

    /// Places the effect (its node component with it).
    void SetPosition(const TorvaneMath::CVector3& place) override;
    /// The actor the effect follows from now on (null: none).
    virtual void SetFollowTarget(TorvaneApi::IActor* target);
    /// Starts the effect: shows the node and starts the duration count.
    virtual void Activate();
    /// Stops the effect: hides the node; a follow-up effect starts at its place.
    virtual void Deactivate();
    /// Follows the target and stops a timed effect whose duration has run out.
    void Update(int elapsedMilliseconds) override;

    /// The effect type number (kNoEffectType: none).
    std::int32_t GetEffectType() const { return EffectType; }
    /// Sets the effect type number.
    void SetEffectType(std::int32_t type) { EffectType = type; }
    /// The "Node" component wrapping the effect's node, or null.
    TorvaneApi::IComponent* GetNodeComponent() const { return NodeComponent; }
    /// Sets the node component (null: none).
    void SetNodeComponent(TorvaneApi::IComponent* component) { NodeComponent = component; }
    /// Whether the effect stops by itself after its duration.
    bool IsTimed() const { return Timed; }
    /// The duration of a timed effect (milliseconds).
    std::int16_t GetDuration() const { return Duration; }
    /// Makes the effect timed with that duration (milliseconds), or untimed.
    void SetTimed(bool timed, std::int16_t durationMilliseconds);
    /// Whether a follow-up effect starts when this one stops.
    bool HasFollowUp() const { return FollowUp; }
    /// The follow-up effect type number (kNoEffectType: none).
    std::int32_t GetFollowUpType() const { return FollowUpType; }
    /// Sets the follow-up effect type; kNoEffectType clears the follow-up.
    void SetFollowUp(std::int32_t type);
    /// Whether the effect runs.
    bool IsActive() const { return Active; }
    /// The actor followed, or null.
    TorvaneApi::IActor* GetFollowTarget() const { return FollowTarget; }
    /// The pool that made the effect and is told when it goes (null: none).
    CEffectPool* GetPool() const { return Pool; }
    /// Sets the pool that made the effect (null: none).
    void SetPool(CEffectPool* pool) { Pool = pool; }

protected:
    std::int32_t EffectType = kNoEffectType;
    TorvaneApi::IComponent* NodeComponent = nullptr;
    bool Timed = false;
    std::int16_t Duration = 0;
    bool FollowUp = false;
    std::int32_t FollowUpType = kNoEffectType;
    bool Active = false;
    int ActiveMilliseconds = 0;
    TorvaneApi::IActor* FollowTarget = nullptr;
    CEffectPool* Pool = nullptr;

private:
    /// Shows or hides the node the node component wraps, under the graphics
    /// section (Activate and Deactivate share it).
    void ShowNode(bool show);
};

}

#endif
