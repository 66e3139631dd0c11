#ifndef TESTS_SUPPORT_QUEUEDRAWINPUTSOURCE_H
#define TESTS_SUPPORT_QUEUEDRAWINPUTSOURCE_H

// The raw input source of the tests: the devices and records the test
// gives, and a registration it can refuse.

#include "graphics/input/RawInputSource.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace TestSupport
{

class CQueuedRawInputSource : public Prismane::IRawInputSource
{
public:
    CQueuedRawInputSource() = default;
    explicit CQueuedRawInputSource(std::vector<Prismane::SRawInputDevice> theDevices) : devices(std::move(theDevices))
    {
    }

    bool Register() override { return registers; }
    std::vector<Prismane::SRawInputDevice> ListDevices() override { return devices; }
    bool Read(Prismane::SRawInputRecord& record) override
    {
        if (records.empty())
            return false;
        record = records.front();
        records.pop_front();
        return true;
    }

    /// What Register answers.
    bool registers = true;
    std::vector<Prismane::SRawInputDevice> devices;
    /// Read hands these out, oldest first.
    std::deque<Prismane::SRawInputRecord> records;
};

/// A device of the kind, handle and name.
inline Prismane::SRawInputDevice RawDevice(std::uintptr_t handle, Prismane::RAW_INPUT_DEVICE_KIND kind,
                                           const std::string& name)
{
    Prismane::SRawInputDevice device;
    device.handle = handle;
    device.kind = kind;
    device.name = name;
    return device;
}

}

#endif
