#ifndef PRISMANE_RAWINPUTSOURCE_H
#define PRISMANE_RAWINPUTSOURCE_H

// Where the multiple-input listener reads each mouse and keyboard apart
// from the others. The records carry what the listener needs, in the terms
// of the raw input model it was made for: device handles, Windows
// virtual-key codes and button transition flags.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Prismane
{

/// The two kinds of raw input device.
enum RAW_INPUT_DEVICE_KIND
{
    RIDK_MOUSE = 0,
    RIDK_KEYBOARD = 1
};

/// Button transitions of a mouse record.
enum RAW_MOUSE_BUTTON_FLAGS
{
    RMBF_LEFT_DOWN = 0x0001,
    RMBF_LEFT_UP = 0x0002,
    RMBF_RIGHT_DOWN = 0x0004,
    RMBF_RIGHT_UP = 0x0008,
    RMBF_MIDDLE_DOWN = 0x0010,
    RMBF_MIDDLE_UP = 0x0020,
    RMBF_WHEEL = 0x0400
};

/// One device the source offers.
struct SRawInputDevice
{
    std::uintptr_t handle = 0;
    RAW_INPUT_DEVICE_KIND kind = RIDK_MOUSE;
    std::string name;
};

/// One event of one device.
struct SRawInputRecord
{
    std::uintptr_t device = 0;
    RAW_INPUT_DEVICE_KIND kind = RIDK_MOUSE;
    /// Keyboard: the virtual-key code and whether the key went up.
    std::uint16_t virtualKey = 0;
    bool keyUp = false;
    /// Mouse: the relative motion and the RAW_MOUSE_BUTTON_FLAGS.
    std::int32_t relativeX = 0;
    std::int32_t relativeY = 0;
    std::uint16_t buttonFlags = 0;
};

class IRawInputSource
{
public:
    virtual ~IRawInputSource() {}
    /// Starts delivering mouse and keyboard records; false when it cannot.
    virtual bool Register() = 0;
    /// Every mouse and keyboard present now.
    virtual std::vector<SRawInputDevice> ListDevices() = 0;
    /// The next waiting record, without blocking; false when none waits.
    virtual bool Read(SRawInputRecord& record) = 0;
};

/// The source of this platform: Linux event devices (/dev/input/event*)
/// that can be read; none when there are none.
std::unique_ptr<IRawInputSource> CreatePlatformRawInputSource();

}

#endif
