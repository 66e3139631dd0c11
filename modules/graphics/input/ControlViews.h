#ifndef PRISMANE_CONTROLVIEWS_H
#define PRISMANE_CONTROLVIEWS_H

// The views handlers of other modules get of an execution record and of a
// mouse control structure. A view lives on the stack of the dispatch that
// makes it: handlers must not keep it.

#include "graphics/input/ControlExecutionInfo.h"

#include <TorvaneApi/Input.h>

namespace TorvaneApi
{

class CMouseControlStructure_ : public IMouseControlStructure
{
public:
    explicit CMouseControlStructure_(Prismane::CMouseControlStructure& theStructure) : structure(theStructure) {}

    int GetType() override { return structure.type; }
    /// x, y and wheel, in this order (the structure keeps them side by side).
    float* GetValues() override { return &structure.x; }

private:
    Prismane::CMouseControlStructure& structure;
};

class CControlExecutionInfo_ : public IControlExecutionInfo
{
public:
    explicit CControlExecutionInfo_(Prismane::CControlExecutionInfo& theRecord) : record(theRecord) {}

    int GetState() override { return record.state == 0 ? 0 : record.state == 1 ? 1 : 2; }
    unsigned int GetModifiers() override { return record.modifiers; }
    /// The key code byte, or (in a mouse event) the IMouseControlStructure
    /// view of the structure.
    void* GetData() override { return record.data; }
    unsigned int GetTime() override { return record.time; }

private:
    Prismane::CControlExecutionInfo& record;
};

}

namespace Prismane
{

/// Calls handler with the view of record, for a mouse event with the
/// record's data replaced by the structure's view for the call; the data is
/// restored afterwards, also when the handler throws.
void CallHandlerWithView(Core::ISimpleCallback& handler, CControlExecutionInfo& record, bool mouseEvent);

}

#endif
