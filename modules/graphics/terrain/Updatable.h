#ifndef ET_UPDATABLE_H
#define ET_UPDATABLE_H

// Kit objects that collect edits and push them out in one batch (to their
// listeners, or to the graphics card) when their owner says so.

namespace ET
{

class Updatable
{
public:
    /// Owned through the concrete classes.
    virtual ~Updatable() = default;
    /// Pushes the pending changes out; owners call it after a batch of edits.
    virtual void update() = 0;
};

}

#endif
