#ifndef CORE_CALLBACK_H
#define CORE_CALLBACK_H

namespace Core
{

/// A listener with a hook before and one after an operation, handed to other
/// modules (GUI events, input, physics collisions). The pointer is whatever the
/// caller documents; the answer tells the caller whether to go on.
class ICallback
{
public:
    ICallback() {}
    ICallback(const ICallback&) {}
    ICallback& operator=(const ICallback&) { return *this; }
    virtual ~ICallback();

    virtual bool CallPre(void* data) = 0;
    virtual bool CallPost(void* data) = 0;
};

/// A listener with one hook.
class ISimpleCallback
{
public:
    ISimpleCallback() {}
    ISimpleCallback(const ISimpleCallback&) {}
    ISimpleCallback& operator=(const ISimpleCallback&) { return *this; }
    virtual ~ISimpleCallback();

    virtual bool Call(void* data) = 0;
};

/// Default callbacks: every hook answers true (go on). Derive and override
/// the hooks of interest.
class CCallback : public ICallback
{
public:
    ~CCallback() override;
    bool CallPre(void* data) override;
    bool CallPost(void* data) override;
};

class CSimpleCallback : public ISimpleCallback
{
public:
    ~CSimpleCallback() override;
    bool Call(void* data) override;
};

}

#endif
