#ifndef CORE_TIMEMANAGER_H
#define CORE_TIMEMANAGER_H

#include <cstdint>

namespace Core
{

/// How a time manager's clock is meant to run.
enum TIMER_TYPE
{
    TT_REALTIME = 0,
    TT_FIXED = 1
};

/// A module's clock, in milliseconds. Update() moves the current time on by
/// the operating-system time passed since the previous Update (or since
/// construction or Resume); while paused the current time stands still, and
/// the time spent paused is never counted.
class CTimeManager
{
public:
    CTimeManager();
    CTimeManager(const CTimeManager& other) = default;
    CTimeManager& operator=(const CTimeManager& other) = default;
    virtual ~CTimeManager();

    /// Stops the clock.
    void Pause();
    /// Restarts the clock from now.
    void Resume();
    /// Advances the current time from the OS clock unless paused.
    void Update();

    TIMER_TYPE GetType() const { return type; }
    void SetType(TIMER_TYPE value) { type = value; }
    /// The fixed frame rate, sign-extended to 64 bits.
    int64_t GetFixedFramerate() const { return static_cast<int64_t>(fixedFramerate); }
    /// Stores the rate and its sign-extended 64-bit form.
    void SetFixedFramerate(int32_t rate)
    {
        fixedFramerate = rate;
        fixedFramerate64 = static_cast<int64_t>(rate);
    }
    bool IsPaused() const { return paused; }
    bool IsStopped() const { return stopped; }
    /// The current time in milliseconds.
    int64_t GetTickCount() const { return currentTime; }
    void SetCurrentTime(int64_t ticks) { currentTime = ticks; }

protected:
    TIMER_TYPE type;
    int32_t fixedFramerate;
    bool paused;
    bool stopped;
    int64_t currentTime;      ///< milliseconds
    int64_t fixedFramerate64; ///< fixedFramerate, sign-extended
    int64_t lastOsTick;       ///< OS clock reading at the last Update, Resume or construction
};

}

#endif
