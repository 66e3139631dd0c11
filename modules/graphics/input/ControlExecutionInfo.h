#ifndef PRISMANE_CONTROLEXECUTIONINFO_H
#define PRISMANE_CONTROLEXECUTIONINFO_H

// The plain records an input listener makes of one key or mouse event and
// hands to the control managers, which run the bound action with it.

#include <cstdint>

namespace Core
{
class IModule;
}

namespace Prismane
{

class CGraphicListener;

/// Mouse codes: the type of a mouse control structure, and the code under
/// which a mouse manager binds it.
enum MOUSE_CONTROL_CODE
{
    MCC_LEFT_CLICK = 1,
    MCC_RIGHT_CLICK = 2,
    MCC_LEFT_DOUBLE_CLICK = 3,
    MCC_RIGHT_DOUBLE_CLICK = 4,
    MCC_MIDDLE_CLICK = 5,
    MCC_MIDDLE_DOUBLE_CLICK = 6,
    MCC_MOVE = 7
};

/// States of an execution record.
enum CONTROL_EXECUTION_STATE
{
    CES_RELEASED = 0,
    CES_HELD = 1, ///< a polled device or a raw-input record
    CES_PRESSED = 2
};

/// Modifier bits of key events.
enum KEY_MODIFIER_BITS
{
    KMB_CTRL = 1,
    KMB_SHIFT = 2,
    KMB_ALT = 4
};

/// Modifier bits of mouse events.
enum MOUSE_MODIFIER_BITS
{
    MMB_LEFT_HELD = 1,
    MMB_RIGHT_HELD = 2,
    MMB_MIDDLE_HELD = 4,
    MMB_CTRL = 8,
    MMB_SHIFT = 16,
    MMB_ALT = 32
};

/// One mouse event: its code and the relative motion it carries.
struct CMouseControlStructure
{
    std::int32_t type = 0; ///< a MOUSE_CONTROL_CODE
    float x = 0.0f;
    float y = 0.0f;
    float wheel = 0.0f;
};

/// One key or mouse event on its way to an action.
struct CControlExecutionInfo
{
    std::int32_t state = CES_RELEASED; ///< a CONTROL_EXECUTION_STATE
    std::uint32_t modifiers = 0;       ///< KEY_MODIFIER_BITS or MOUSE_MODIFIER_BITS
    /// The code byte of a key event, or the CMouseControlStructure of a
    /// mouse event; the record does not own it.
    void* data = nullptr;
    std::uint32_t time = 0;            ///< tick count of the event, in milliseconds
    /// Filled in by the manager before an action runs.
    Core::IModule* ownerModule = nullptr;
    /// The input listener that made the record; actions reach its stop flag.
    CGraphicListener* listener = nullptr;
};

/// Points a record's data somewhere else for one call and puts it back
/// afterwards, also when the call throws.
class CRecordDataSwap
{
public:
    CRecordDataSwap(CControlExecutionInfo& theRecord, void* data) : record(theRecord), saved(theRecord.data)
    {
        theRecord.data = data;
    }
    ~CRecordDataSwap() { record.data = saved; }
    CRecordDataSwap(const CRecordDataSwap&) = delete;
    CRecordDataSwap& operator=(const CRecordDataSwap&) = delete;

private:
    CControlExecutionInfo& record;
    void* const saved;
};

}

#endif
