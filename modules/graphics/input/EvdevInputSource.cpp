/*
 * Reads Linux event devices without blocking and turns their events into SRawInputRecord entries.
 * OpenDevice probes a device, keeps it when ClassifyEvdevDevice finds a keyboard or mouse, and
 * gives it its own CEvdevEventDecoder. Read serves records from the pending queue and turns to the
 * devices only when that queue is empty; DrainDevice then feeds the waiting events to the decoder,
 * which keeps unfinished mouse reports between calls. Register has to come before Read, while
 * ListDevices also works without it.
 */
#include "graphics/input/EvdevInputSource.h"

#include "graphics/input/VirtualKeyTable.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <iterator>
#include <limits>
#include <utility>

namespace Prismane
{

namespace
{

// Key event values of evdev.
const std::int32_t KEY_VALUE_RELEASE = 0;
const std::int32_t KEY_VALUE_PRESS = 1;
const std::int32_t KEY_VALUE_REPEAT = 2;

// Events taken from a device in one read, and reads of one device per
// call: a device that keeps every batch full is read again on the next call
// rather than holding this one.
const std::size_t READ_BATCH = 64;
// With batches of 64, one call takes at most 1024 events from a device.
const int MAX_READS_PER_DEVICE = 16;

const std::size_t BITS_PER_LONG = sizeof(unsigned long) * CHAR_BIT;

/// Reads one EVIOCGBIT capability set (type 0: the event types) of an open
/// device; empty when the device does not answer.
template <std::size_t Count>
std::bitset<Count> ReadCapabilities(int descriptor, unsigned int type)
{
    // The kernel writes an array of longs; bits are tested through it so
    // the order is right on either byte order.
    unsigned long words[(Count + BITS_PER_LONG - 1) / BITS_PER_LONG] = {};
    // Stays all zero when the query fails, so such a device counts as neither keyboard nor mouse.
    std::bitset<Count> bits;
    if (ioctl(descriptor, EVIOCGBIT(type, sizeof(words)), words) < 0)
        return bits;
    // With 64-bit longs, BTN_LEFT (272) is bit 16 of word 4.
    for (std::size_t bit = 0; bit < Count; ++bit)
        bits[bit] = ((words[bit / BITS_PER_LONG] >> (bit % BITS_PER_LONG)) & 1UL) != 0;
    return bits;
}

/// The device's own name; empty when it has none.
std::string ReadDeviceName(int descriptor)
{
    char name[256] = {};
    // The kernel is offered one byte less than the buffer holds, so the last byte stays zero and
    // even a shortened name is terminated.
    if (ioctl(descriptor, EVIOCGNAME(sizeof(name) - 1), name) < 0)
        return std::string();
    return std::string(name);
}

/// The event device entries of folder (event0, event1...), event2 before
/// event10, so handles follow the kernel's numbering on the first scan.
std::vector<std::string> ListEventEntries(const std::string& folder)
{
    std::vector<std::string> entries;
    DIR* directory = opendir(folder.c_str());
    if (directory == nullptr)
        return entries;
    while (const dirent* entry = readdir(directory))
    {
        const std::string name = entry->d_name;
        if (name.compare(0, 5, "event") == 0)
            entries.push_back(name);
    }
    closedir(directory);
    std::sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return entries;
}

/// A gathered motion sum in the record's range.
std::int32_t ClampMotion(std::int64_t motion)
{
    // The sum is gathered in 64 bits and limited here instead of wrapping: 3000000000 becomes
    // 2147483647.
    const std::int64_t low = std::numeric_limits<std::int32_t>::min();
    const std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return std::int32_t(std::min(std::max(motion, low), high));
}

} // namespace

SEvdevDeviceKinds ClassifyEvdevDevice(
    const std::bitset<EV_CNT>& eventTypes, const std::bitset<KEY_CNT>& keys, const std::bitset<REL_CNT>& axes)
{
    SEvdevDeviceKinds kinds;
    if (eventTypes[EV_KEY])
    {
        // The letters are not contiguous codes: test each one.
        static const int LETTERS[] = {KEY_A, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I,
            KEY_J, KEY_K, KEY_L, KEY_M, KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R, KEY_S, KEY_T, KEY_U, KEY_V,
            KEY_W, KEY_X, KEY_Y, KEY_Z};
        kinds.keyboard = std::all_of(std::begin(LETTERS), std::end(LETTERS), [&keys](int key) { return keys[key]; });
    }
    // Touch pads usually report absolute positions and so fail the relative axis tests. The result
    // does not depend on the keyboard test, so a combined device gets both kinds.
    kinds.mouse = eventTypes[EV_REL] && eventTypes[EV_KEY] && axes[REL_X] && axes[REL_Y] && keys[BTN_LEFT];
    return kinds;
}

// --- CEvdevEventDecoder ---------------------------------------------------

CEvdevEventDecoder::CEvdevEventDecoder(std::uintptr_t theDevice, SEvdevDeviceKinds theKinds)
    : device(theDevice),
      kinds(theKinds)
{
}

bool CEvdevEventDecoder::Consume(const input_event& event, SRawInputRecord& record)
{
    if (event.type == EV_SYN)
    {
        if (event.code == SYN_DROPPED)
        {
            // The kernel lost events here, so what was gathered so far belongs to an incomplete
            // report.
            ClearReport();
            discarding = true;
            return false;
        }
        if (event.code != SYN_REPORT)
            return false;
        if (discarding)
        {
            // This report end yields nothing, and decoding resumes after it. Example: X +5,
            // SYN_DROPPED, X +3, SYN_REPORT, X +2, SYN_REPORT gives one record with relativeX 2.
            discarding = false;
            ClearReport();
            return false;
        }
        return CloseReport(record);
    }
    if (discarding)
        return false;

    if (event.type == EV_KEY)
    {
        // Mouse buttons share the EV_KEY type with keys, so they are picked out first. On a device
        // that is only a mouse, the remaining buttons fail the keyboard test below and give no
        // record.
        if (kinds.mouse && (event.code == BTN_LEFT || event.code == BTN_RIGHT || event.code == BTN_MIDDLE))
        {
            NoteButton(event);
            return false;
        }
        return kinds.keyboard && DecodeKey(event, record);
    }
    if (event.type == EV_REL && kinds.mouse)
    {
        if (event.code == REL_X)
            motionX += event.value;
        else if (event.code == REL_Y)
            motionY += event.value;
    }
    return false;
}

bool CEvdevEventDecoder::DecodeKey(const input_event& event, SRawInputRecord& record) const
{
    // Raw input repeats the key-down while a key is held, so an autorepeat
    // is one more press.
    if (event.value != KEY_VALUE_PRESS && event.value != KEY_VALUE_REPEAT && event.value != KEY_VALUE_RELEASE)
        return false;
    const std::uint16_t virtualKey = LinuxKeyToVirtualKey(event.code);
    if (virtualKey == 0)
        return false;
    record = SRawInputRecord();
    record.device = device;
    record.kind = RIDK_KEYBOARD;
    record.virtualKey = virtualKey;
    record.keyUp = event.value == KEY_VALUE_RELEASE;
    return true;
}

void CEvdevEventDecoder::NoteButton(const input_event& event)
{
    std::uint16_t down = RMBF_LEFT_DOWN;
    std::uint16_t up = RMBF_LEFT_UP;
    if (event.code == BTN_RIGHT)
    {
        down = RMBF_RIGHT_DOWN;
        up = RMBF_RIGHT_UP;
    }
    else if (event.code == BTN_MIDDLE)
    {
        down = RMBF_MIDDLE_DOWN;
        up = RMBF_MIDDLE_UP;
    }
    // Flags are combined, so one report can hold several transitions, such as left down with right
    // up. A repeat value adds nothing.
    if (event.value == KEY_VALUE_PRESS)
        buttonFlags |= down;
    else if (event.value == KEY_VALUE_RELEASE)
        buttonFlags |= up;
}

bool CEvdevEventDecoder::CloseReport(SRawInputRecord& record)
{
    // Reports without mouse content, such as one that closes a key event, end here. All three
    // values are 0 already, so nothing needs clearing.
    if (motionX == 0 && motionY == 0 && buttonFlags == 0)
        return false;
    record = SRawInputRecord();
    record.device = device;
    record.kind = RIDK_MOUSE;
    record.relativeX = ClampMotion(motionX);
    record.relativeY = ClampMotion(motionY);
    record.buttonFlags = buttonFlags;
    ClearReport();
    return true;
}

void CEvdevEventDecoder::ClearReport()
{
    motionX = 0;
    motionY = 0;
    buttonFlags = 0;
}

// --- CEvdevInputSource ----------------------------------------------------

CEvdevInputSource::CDescriptor::~CDescriptor()
{
    if (descriptor >= 0)
        close(descriptor);
}

CEvdevInputSource::CDescriptor& CEvdevInputSource::CDescriptor::operator=(CDescriptor&& other) noexcept
{
    if (this != &other)
    {
        // Erasing from the devices vector relies on this assignment: remove_if moves later devices
        // onto removed ones, whose descriptors would otherwise stay open.
        if (descriptor >= 0)
            close(descriptor);
        descriptor = other.descriptor;
        other.descriptor = -1;
    }
    return *this;
}

CEvdevInputSource::CEvdevInputSource(std::string theFolder) : folder(std::move(theFolder))
{
}

CEvdevInputSource::~CEvdevInputSource() = default;

bool CEvdevInputSource::Register()
{
    OpenNewDevices();
    registered = true;
    return true;
}

std::vector<SRawInputDevice> CEvdevInputSource::ListDevices()
{
    // Has to come before the search for new devices. A new device can appear under the path of an
    // unplugged one, and OpenNewDevices would skip that path while the old entry is still listed.
    DropUnpluggedDevices();
    OpenNewDevices();
    std::vector<SRawInputDevice> list;
    for (const SOpenDevice& device : devices)
    {
        if (device.kinds.mouse)
            list.push_back(SRawInputDevice{device.handle, RIDK_MOUSE, device.name});
        if (device.kinds.keyboard)
            list.push_back(SRawInputDevice{device.handle, RIDK_KEYBOARD, device.name});
    }
    return list;
}

bool CEvdevInputSource::Read(SRawInputRecord& record)
{
    if (!registered)
        return false;
    // One pass over the devices may queue many records, which the following calls return one at a
    // time. Records of a device that has gone since are still delivered.
    if (pending.empty())
        ReadDevices();
    if (pending.empty())
        return false;
    record = pending.front();
    pending.pop_front();
    return true;
}

void CEvdevInputSource::OpenNewDevices()
{
    for (const std::string& entry : ListEventEntries(folder))
    {
        const std::string path = folder + "/" + entry;
        // Only accepted devices are remembered by path, so each scan opens and probes the rejected
        // entries again.
        const bool open = std::any_of(
            devices.begin(), devices.end(), [&path](const SOpenDevice& device) { return device.path == path; });
        if (!open)
            OpenDevice(path);
    }
}

bool CEvdevInputSource::OpenDevice(const std::string& path)
{
    // O_NONBLOCK lets DrainDevice stop when nothing is waiting, and O_CLOEXEC keeps the descriptor
    // out of programs started later. On the early returns below, CDescriptor closes the device.
    CDescriptor descriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (descriptor.Get() < 0)
        return false;
    const SEvdevDeviceKinds kinds = ClassifyEvdevDevice(ReadCapabilities<EV_CNT>(descriptor.Get(), 0),
        ReadCapabilities<KEY_CNT>(descriptor.Get(), EV_KEY), ReadCapabilities<REL_CNT>(descriptor.Get(), EV_REL));
    if (!kinds.keyboard && !kinds.mouse)
        return false;
    // Taken only after the device is accepted. Handles count up from 1, and a device plugged in
    // again gets a new one.
    const std::uintptr_t handle = nextHandle++;
    std::string name = ReadDeviceName(descriptor.Get());
    devices.push_back(SOpenDevice{path, std::move(descriptor), handle, std::move(name), kinds,
        CEvdevEventDecoder(handle, kinds)});
    return true;
}

void CEvdevInputSource::DropUnpluggedDevices()
{
    // An unplugged device's descriptor stays open but answers no query.
    devices.erase(std::remove_if(devices.begin(), devices.end(),
                      [](const SOpenDevice& device) {
                          int version = 0;
                          return ioctl(device.descriptor.Get(), EVIOCGVERSION, &version) < 0;
                      }),
        devices.end());
}

void CEvdevInputSource::ReadDevices()
{
    // remove_if calls its predicate exactly once per device, so this single pass both reads the
    // devices and picks out those that are gone.
    devices.erase(std::remove_if(devices.begin(), devices.end(),
                      [this](SOpenDevice& device) { return !DrainDevice(device); }),
        devices.end());
}

bool CEvdevInputSource::DrainDevice(SOpenDevice& device)
{
    input_event events[READ_BATCH];
    for (int reads = 0; reads < MAX_READS_PER_DEVICE; ++reads)
    {
        const ssize_t bytes = read(device.descriptor.Get(), events, sizeof(events));
        // Nothing waiting is the usual answer; any other failure (ENODEV
        // when unplugged) means the device is gone.
        if (bytes < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        const std::size_t count = std::size_t(bytes) / sizeof(input_event);
        for (std::size_t i = 0; i < count; ++i)
        {
            SRawInputRecord record;
            // A mouse report may be split between two batches or calls; the device's own decoder
            // keeps the unfinished part.
            if (device.decoder.Consume(events[i], record))
                pending.push_back(record);
        }
        // A batch that is not full means nothing more was waiting, which saves a read that would
        // most likely return EAGAIN.
        if (count < READ_BATCH)
            break;
    }
    return true;
}

std::unique_ptr<IRawInputSource> CreatePlatformRawInputSource()
{
    return std::unique_ptr<IRawInputSource>(new CEvdevInputSource("/dev/input"));
}

}
