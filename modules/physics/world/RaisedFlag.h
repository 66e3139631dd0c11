#ifndef KINETAR_RAISEDFLAG_H
#define KINETAR_RAISEDFLAG_H

// A flag held up for one scope, and lowered on every way out of it (a
// listener may throw out of a step). Worlds and their manager mark with it
// the walks that removals must not cut into.

namespace Kinetar
{

class CRaisedFlag
{
public:
    /// Raises `theFlag` until this goes.
    explicit CRaisedFlag(bool& theFlag) : flag(theFlag) { flag = true; }
    /// Lowers the flag.
    ~CRaisedFlag() { flag = false; }
    CRaisedFlag(const CRaisedFlag&) = delete;
    CRaisedFlag& operator=(const CRaisedFlag&) = delete;

private:
    bool& flag;
};

}

#endif
