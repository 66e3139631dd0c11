#ifndef PRISMANE_EVDEVINPUTSOURCE_H
#define PRISMANE_EVDEVINPUTSOURCE_H

// The raw input source of Linux: every mouse and keyboard is its own event
// device (/dev/input/event*), read without blocking and apart from the
// others. Nothing is grabbed: the desktop keeps receiving the same input.

#include "graphics/input/RawInputSource.h"

#include <linux/input.h>

#include <bitset>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace Prismane
{

/// What an event device can be used as; a device may be both.
struct SEvdevDeviceKinds
{
    bool keyboard = false;
    bool mouse = false;
};

/// Classifies a device by the event types, keys and relative axes it
/// reports: a keyboard has the keys A to Z, a mouse relative X and Y and a
/// left button. Power buttons, touch pads and joysticks are neither.
SEvdevDeviceKinds ClassifyEvdevDevice(
    const std::bitset<EV_CNT>& eventTypes, const std::bitset<KEY_CNT>& keys, const std::bitset<REL_CNT>& axes);

/// Turns the event stream of one device into raw input records, so the
/// translation can run without a device. Keys become records at once; mouse
/// motion and buttons gather until the report that closes them.
class CEvdevEventDecoder
{
public:
    /// Decodes for device handle, reading key events when the device is a
    /// keyboard and motion and buttons when it is a mouse.
    CEvdevEventDecoder(std::uintptr_t theDevice, SEvdevDeviceKinds theKinds);

    /// Consumes one event; true, with record filled, when it completes one.
    bool Consume(const input_event& event, SRawInputRecord& record);

private:
    /// A key press, autorepeat or release of a key with a virtual-key code.
    bool DecodeKey(const input_event& event, SRawInputRecord& record) const;
    /// Notes a transition of the left, right or middle button.
    void NoteButton(const input_event& event);
    /// The gathered mouse report, when it holds motion or a transition.
    bool CloseReport(SRawInputRecord& record);
    /// Forgets the report gathered so far.
    void ClearReport();

    std::uintptr_t device;
    SEvdevDeviceKinds kinds;
    std::int64_t motionX = 0;
    std::int64_t motionY = 0;
    std::uint16_t buttonFlags = 0;
    /// After the kernel dropped events, everything up to the next report
    /// end is a partial report and is discarded.
    bool discarding = false;
};

class CEvdevInputSource : public IRawInputSource
{
public:
    /// Reads the event devices of folder (event0, event1...).
    explicit CEvdevInputSource(std::string theFolder = "/dev/input");
    ~CEvdevInputSource() override;
    CEvdevInputSource(const CEvdevInputSource&) = delete;
    CEvdevInputSource& operator=(const CEvdevInputSource&) = delete;

    /// Opens the mice and keyboards that can be read; always true, since
    /// there is nothing to register and a device that cannot be opened is
    /// simply not offered.
    bool Register() override;
    /// The mice and keyboards open now, after looking for new ones and
    /// dropping unplugged ones. A device that is both is listed once per
    /// kind, with one handle.
    std::vector<SRawInputDevice> ListDevices() override;
    /// The next record of any device, without blocking; none before Register.
    bool Read(SRawInputRecord& record) override;

private:
    /// An open file descriptor, closed with its owner.
    class CDescriptor
    {
    public:
        explicit CDescriptor(int theDescriptor) : descriptor(theDescriptor) {}
        ~CDescriptor();
        CDescriptor(CDescriptor&& other) noexcept : descriptor(other.descriptor) { other.descriptor = -1; }
        CDescriptor& operator=(CDescriptor&& other) noexcept;
        CDescriptor(const CDescriptor&) = delete;
        CDescriptor& operator=(const CDescriptor&) = delete;
        /// The descriptor to read and query.
        int Get() const { return descriptor; }

    private:
        int descriptor;
    };

    struct SOpenDevice
    {
        std::string path;
        CDescriptor descriptor;
        std::uintptr_t handle = 0;
        std::string name;
        SEvdevDeviceKinds kinds;
        CEvdevEventDecoder decoder;
    };

    /// Opens the mice and keyboards of the folder not open yet.
    void OpenNewDevices();
    /// Opens and classifies one path; false when it is no readable mouse or keyboard.
    bool OpenDevice(const std::string& path);
    /// Closes the devices that are gone.
    void DropUnpluggedDevices();
    /// Reads what every device has waiting into the pending records.
    void ReadDevices();
    /// Reads one device until it has nothing waiting; false when it is gone.
    bool DrainDevice(SOpenDevice& device);

    std::string folder;
    std::vector<SOpenDevice> devices;
    std::deque<SRawInputRecord> pending;
    std::uintptr_t nextHandle = 1;
    bool registered = false;
};

}

#endif
