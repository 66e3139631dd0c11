#ifndef ASHGRAVE_EASERAMP_H
#define ASHGRAVE_EASERAMP_H

// The game's one small interpolator: a value moves from a start to an end
// over a progress from 0 to 1 whose speed rises by the acceleration before
// the middle and falls by the deceleration after it, so motion eases in and
// out. Fades, camera moves, timers and colour changes all run on it, every
// frame, so an update is a handful of float operations. CEaseRamp ramps a
// float, CEaseRampVector (ramps/EaseRampVector.h) a vector, by one rule.

namespace Ashgrave
{

/// A ramp of a value of type `Value` (float or a three-component vector).
template <class Value>
struct TEaseRamp
{
    Value range{};              ///< end minus start
    float progress = 0.0f;      ///< 0 at the start, 1 or more at the end
    float acceleration = 0.0f;  ///< added to the speed per unit of time below progress 0.5
    float deceleration = 0.0f;  ///< taken from the speed per unit of time from 0.5 on
    bool done = false;          ///< arrived; cleared only by Start
    Value start{};              ///< the value at progress 0
    Value end{};                ///< the value at progress 1
    float speed = 0.0f;         ///< progress per unit of elapsed time

    /// Starts the ramp afresh; done at once when start equals end; with
    /// evaluate, one update of no elapsed time follows.
    void Start(const Value& startValue, const Value& endValue, float initialSpeed, float theAcceleration,
               float theDeceleration, bool evaluate)
    {
        start = startValue;
        end = endValue;
        speed = initialSpeed;
        range = end - start;
        done = start == end;
        progress = 0.0f;
        acceleration = theAcceleration;
        deceleration = theDeceleration;
        if (evaluate)
            Update(0.0f);
    }

    /// Advances the ramp by `elapsed` and answers its value: exactly the end
    /// once progress reaches 1 or the speed falls to 0 or below.
    Value Update(float elapsed)
    {
        const float before = progress;
        if (before < 0.5f)
            speed = speed + elapsed * acceleration;
        else
            speed = speed - elapsed * deceleration;
        progress = before + elapsed * speed;
        if (progress >= 1.0f || speed <= 0.0f)
        {
            done = true;
            return end;
        }
        return start + range * progress;
    }
};

/// A ramp of one float.
using CEaseRamp = TEaseRamp<float>;

}

#endif
