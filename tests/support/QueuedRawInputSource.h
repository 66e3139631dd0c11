#ifndef TESTS_SUPPORT_QUEUEDRAWINPUTSOURCE_H
#define TESTS_SUPPORT_QUEUEDRAWINPUTSOURCE_H

// The raw input source of the tests: the devices and records the test
// gives, and a registration it can refuse.

#include <RawInputSource.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace TestSupport
{

class CQueuedRawInputSource : public IRawInputSource
{
public:
    CQueuedRawInputSource() = default;
    explicit CQueuedRawInputSource(std::vector<SRawInputDevice> devices) : devices(std::move(devices)) {}

    bool Register() override { return registers; }
    std::vector<SRawInputDevice> ListDevices() override { return devices; }
    bool Read(SRawInputRecord& record) override
    {
        if (records.empty())
            return false;
        record = records.front();
        records.pop_front();
        return true;
    }

    /// What Register answers.
    bool registers = true;
    std::vector<SRawInputDevice> devices;
    /// Read hands these out, oldest first.
    std::deque<SRawInputRecord> records;
};

/// A device of the kind, handle and name.
inline SRawInputDevice RawDevice(std::uintptr_t handle, RAW_INPUT_DEVICE_KIND kind, const std::string& name)
{
    SRawInputDevice device;
    device.handle = handle;
    device.kind = kind;
    device.name = name;
    return device;
}

}

#endif
