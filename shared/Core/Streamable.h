#ifndef CORE_STREAMABLE_H
#define CORE_STREAMABLE_H

namespace Core
{

class ISimpleCallback;

/// Where a streamed object's data stands.
enum STREAMABLE_STATE
{
    SS_NONE = 0,
    SS_LOADING,
    SS_LOADED,
    SS_UNLOADED
};

/// The streaming part of every engine object: whether it is streamed, its
/// state, and the callback told about it (not owned).
class CStreamable
{
public:
    CStreamable() : streamable(false), streamableState(SS_NONE), streamableCallback(nullptr) {}
    CStreamable(const CStreamable& other)
        : streamable(other.streamable),
          streamableState(other.streamableState),
          streamableCallback(other.streamableCallback)
    {
    }
    CStreamable& operator=(const CStreamable& other)
    {
        streamable = other.streamable;
        streamableState = other.streamableState;
        streamableCallback = other.streamableCallback;
        return *this;
    }
    virtual ~CStreamable() {}

    bool IsStreamable() const { return streamable; }
    void SetStreamable(bool value) { streamable = value; }
    STREAMABLE_STATE GetStreamableState() const { return streamableState; }
    void SetStreamableState(STREAMABLE_STATE state) { streamableState = state; }
    ISimpleCallback* GetStreamableCallback() const { return streamableCallback; }
    void SetStreamableCallback(ISimpleCallback* callback) { streamableCallback = callback; }

protected:
    bool streamable;
    STREAMABLE_STATE streamableState;
    ISimpleCallback* streamableCallback;
};

}

#endif
