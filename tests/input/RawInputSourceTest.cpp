// The Linux raw input source without devices: the key table, the choice of
// which event devices are mice and keyboards, the turning of evdev event
// streams into records, and a folder that offers nothing usable.
#include <gtest/gtest.h>

#include "graphics/input/EvdevInputSource.h"
#include "graphics/input/VirtualKeyTable.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

using namespace Prismane;

namespace
{

// Drives the evdev input code with hand-built kernel events and a temporary folder, then compares
// the results with expected values. Event and REPORT make up the streams, Decode passes them one
// by one to a CEvdevEventDecoder, and the tests check the records that come out. A decoder keeps
// state between calls: mouse motion and buttons gather until a report ends, while a key gives its
// record at once. The order of events in a list therefore matters, and a test that reuses a
// decoder builds on the reports it has already consumed.
input_event Event(std::uint16_t type, std::uint16_t code, std::int32_t value)
{
    // Zeroing the whole struct also clears the time stamp, so events differ only in the three
    // fields set below.
    input_event event = {};
    event.type = type;
    event.code = code;
    event.value = value;
    return event;
}

// Evdev ends each group of events that belong together with this marker. Without it a mouse
// decoder would hold on to its motion and buttons and give no record.
const input_event REPORT = Event(EV_SYN, SYN_REPORT, 0);

/// Feeds events to a decoder and collects the records it completes.
std::vector<SRawInputRecord> Decode(CEvdevEventDecoder& decoder, const std::vector<input_event>& events)
{
    std::vector<SRawInputRecord> records;
    for (const input_event& event : events)
    {
        // A fresh record for each event, so nothing written for an earlier event can show up in a
        // later record.
        SRawInputRecord record;
        // The record counts only when Consume returns true; one event adds at most one record to
        // the result.
        if (decoder.Consume(event, record))
            records.push_back(record);
    }
    return records;
}

SEvdevDeviceKinds Kinds(bool keyboard, bool mouse)
{
    SEvdevDeviceKinds kinds;
    kinds.keyboard = keyboard;
    kinds.mouse = mouse;
    return kinds;
}

// Given to every decoder at construction and expected back unchanged in the device field of its
// records.
const std::uintptr_t DEVICE = 7;

} // namespace

TEST(VirtualKeyTableTest, TranslatesLinuxKeysToVirtualKeys)
{
    // Linux numbers keys by their place on the keyboard, so letters need a real table, not one
    // fixed offset. The expected values do run in order: letters and digits equal their ASCII
    // codes (A is 65, 0 is 48), keypad digits count from 96 (KP9 is 96 + 9 = 105) and function
    // keys from 112 (F12 is 112 + 11 = 123). Left and right modifiers share one value, and KEY_MAX
    // checks the top end of the code range.
    const struct
    {
        std::uint16_t linuxKey;
        std::uint16_t virtualKey;
    } cases[] = {
        {KEY_A, 65}, {KEY_Q, 81}, {KEY_Z, 90}, {KEY_0, 48}, {KEY_1, 49}, {KEY_9, 57},
        {KEY_KP0, 96}, {KEY_KP1, 97}, {KEY_KP9, 105}, {KEY_KPASTERISK, 106}, {KEY_KPPLUS, 107},
        {KEY_KPMINUS, 109}, {KEY_KPDOT, 110}, {KEY_KPSLASH, 111},
        {KEY_F1, 112}, {KEY_F10, 121}, {KEY_F11, 122}, {KEY_F12, 123},
        {KEY_ESC, 27}, {KEY_SPACE, 32}, {KEY_ENTER, 13}, {KEY_TAB, 9}, {KEY_BACKSPACE, 8},
        {KEY_LEFT, 37}, {KEY_UP, 38}, {KEY_RIGHT, 39}, {KEY_DOWN, 40},
        {KEY_LEFTSHIFT, 16}, {KEY_RIGHTSHIFT, 16}, {KEY_LEFTCTRL, 17}, {KEY_RIGHTCTRL, 17},
        {KEY_LEFTALT, 18}, {KEY_RIGHTALT, 18},
        {KEY_INSERT, 45}, {KEY_DELETE, 46}, {KEY_HOME, 36}, {KEY_END, 35}, {KEY_PAGEUP, 33}, {KEY_PAGEDOWN, 34},
        {KEY_SEMICOLON, 186}, {KEY_MINUS, 189}, {KEY_SLASH, 191},
        // No virtual key: nothing, reserved, and mouse buttons that share the key codes.
        {KEY_RESERVED, 0}, {KEY_MUTE, 0}, {BTN_LEFT, 0}, {BTN_MIDDLE, 0}, {KEY_MAX, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinuxKeyToVirtualKey(c.linuxKey), c.virtualKey) << "Linux key " << c.linuxKey;
}

TEST(EvdevClassifierTest, KeyboardsNeedEveryLetterAndMiceRelativeMotionAndLeftButton)
{
    // KEY_CNT is KEY_MAX + 1, so every key code has a bit of its own.
    std::bitset<KEY_CNT> letters;
    for (int key : {KEY_Q, KEY_W, KEY_E, KEY_R, KEY_T, KEY_Y, KEY_U, KEY_I, KEY_O, KEY_P, KEY_A, KEY_S, KEY_D,
             KEY_F, KEY_G, KEY_H, KEY_J, KEY_K, KEY_L, KEY_Z, KEY_X, KEY_C, KEY_V, KEY_B, KEY_N, KEY_M})
        letters.set(key);
    // One letter short of the full set: this row fails if the classifier checks just a sample of
    // letters that leaves out M.
    std::bitset<KEY_CNT> letterMissing = letters;
    letterMissing.reset(KEY_M);
    std::bitset<KEY_CNT> leftButton;
    leftButton.set(BTN_LEFT);
    std::bitset<KEY_CNT> powerButton;
    powerButton.set(KEY_POWER);
    std::bitset<REL_CNT> motion;
    motion.set(REL_X).set(REL_Y);
    std::bitset<REL_CNT> wheelOnly;
    wheelOnly.set(REL_WHEEL);

    // Devices announce event types apart from the codes within them. The last row of the table has
    // every needed code bit but no EV_KEY, and must count as neither kind.
    const std::bitset<EV_CNT> keys = std::bitset<EV_CNT>().set(EV_KEY);
    const std::bitset<EV_CNT> keysAndMotion = std::bitset<EV_CNT>().set(EV_KEY).set(EV_REL);
    const std::bitset<EV_CNT> touchPad = std::bitset<EV_CNT>().set(EV_KEY).set(EV_ABS);

    // The non-matching rows each lack something a kind requires, and the row with both kinds shows
    // that being a keyboard doesn't rule out being a mouse.
    const struct
    {
        const char* what;
        std::bitset<EV_CNT> types;
        std::bitset<KEY_CNT> keys;
        std::bitset<REL_CNT> axes;
        bool keyboard;
        bool mouse;
    } cases[] = {
        {"keyboard", keys, letters, {}, true, false},
        {"keyboard without M", keys, letterMissing, {}, false, false},
        {"power button", keys, powerButton, {}, false, false},
        {"mouse", keysAndMotion, leftButton, motion, false, true},
        {"keyboard with a pointer", keysAndMotion, letters | leftButton, motion, true, true},
        {"touch pad, absolute only", touchPad, leftButton, {}, false, false},
        {"wheel without motion", keysAndMotion, leftButton, wheelOnly, false, false},
        {"motion without a left button", keysAndMotion, powerButton, motion, false, false},
        {"key bits without the key type", std::bitset<EV_CNT>().set(EV_REL), letters | leftButton, motion, false, false},
    };
    for (const auto& c : cases)
    {
        const SEvdevDeviceKinds kinds = ClassifyEvdevDevice(c.types, c.keys, c.axes);
        EXPECT_EQ(kinds.keyboard, c.keyboard) << c.what;
        EXPECT_EQ(kinds.mouse, c.mouse) << c.what;
    }
}

TEST(EvdevDecoderTest, MouseReportGivesOneRecordWithMotionAndButtonOnlyAtItsEnd)
{
    CEvdevEventDecoder decoder(DEVICE, Kinds(false, true));
    // One record is passed to all four calls; its fields are read only after the call that returns
    // true.
    SRawInputRecord record;
    EXPECT_FALSE(decoder.Consume(Event(EV_REL, REL_X, 5), record));
    EXPECT_FALSE(decoder.Consume(Event(EV_REL, REL_Y, -3), record));
    EXPECT_FALSE(decoder.Consume(Event(EV_KEY, BTN_LEFT, 1), record));
    ASSERT_TRUE(decoder.Consume(REPORT, record));
    EXPECT_EQ(record.device, DEVICE);
    EXPECT_EQ(record.kind, RIDK_MOUSE);
    EXPECT_EQ(record.relativeX, 5);
    EXPECT_EQ(record.relativeY, -3);
    EXPECT_EQ(record.buttonFlags, RMBF_LEFT_DOWN);

    // The next report starts from nothing.
    const std::vector<SRawInputRecord> next = Decode(decoder,
        {Event(EV_REL, REL_X, 2), Event(EV_REL, REL_X, 4), REPORT, Event(EV_KEY, BTN_LEFT, 0), REPORT});
    ASSERT_EQ(next.size(), 2u);
    // Motion within a report adds up: 2 + 4 = 6. Had the first report's motion stayed behind, X
    // would be 11 and Y would be -3.
    EXPECT_EQ(next[0].relativeX, 6);
    EXPECT_EQ(next[0].relativeY, 0);
    // The left button is still held here, as its release comes in the following report. The flags
    // tell of changes, not of buttons that are down.
    EXPECT_EQ(next[0].buttonFlags, 0);
    EXPECT_EQ(next[1].relativeX, 0);
    EXPECT_EQ(next[1].buttonFlags, RMBF_LEFT_UP);
}

TEST(EvdevDecoderTest, ButtonTransitionsGiveTheirFlags)
{
    const struct
    {
        std::uint16_t button;
        std::int32_t value;
        std::uint16_t flags;
    } cases[] = {
        {BTN_LEFT, 1, RMBF_LEFT_DOWN}, {BTN_LEFT, 0, RMBF_LEFT_UP},
        {BTN_RIGHT, 1, RMBF_RIGHT_DOWN}, {BTN_RIGHT, 0, RMBF_RIGHT_UP},
        {BTN_MIDDLE, 1, RMBF_MIDDLE_DOWN}, {BTN_MIDDLE, 0, RMBF_MIDDLE_UP},
    };
    for (const auto& c : cases)
    {
        // A new decoder for each row means the release rows see no press before them, so the flag
        // must follow from the event's value alone: 1 is down, 0 is up.
        CEvdevEventDecoder decoder(DEVICE, Kinds(false, true));
        const std::vector<SRawInputRecord> records = Decode(decoder, {Event(EV_KEY, c.button, c.value), REPORT});
        ASSERT_EQ(records.size(), 1u) << "button " << c.button;
        EXPECT_EQ(records[0].buttonFlags, c.flags) << "button " << c.button << " value " << c.value;
    }

    // A click within one report carries both transitions.
    CEvdevEventDecoder decoder(DEVICE, Kinds(false, true));
    const std::vector<SRawInputRecord> click =
        Decode(decoder, {Event(EV_KEY, BTN_RIGHT, 1), Event(EV_KEY, BTN_RIGHT, 0), REPORT});
    ASSERT_EQ(click.size(), 1u);
    // Flags are combined, so the later release must not overwrite the press.
    EXPECT_EQ(click[0].buttonFlags, RMBF_RIGHT_DOWN | RMBF_RIGHT_UP);
}

TEST(EvdevDecoderTest, ReportsWithNothingTheListenerReadsGiveNoRecord)
{
    // All four streams share this decoder, so an ignored report must also leave nothing behind for
    // the next one.
    CEvdevEventDecoder decoder(DEVICE, Kinds(false, true));
    EXPECT_TRUE(Decode(decoder, {REPORT}).empty());
    EXPECT_TRUE(Decode(decoder, {Event(EV_REL, REL_WHEEL, 1), REPORT}).empty());
    EXPECT_TRUE(Decode(decoder, {Event(EV_KEY, BTN_SIDE, 1), Event(EV_MSC, MSC_SCAN, 90001), REPORT}).empty());
    // Motion that cancels out within a report is no motion.
    EXPECT_TRUE(Decode(decoder, {Event(EV_REL, REL_X, 3), Event(EV_REL, REL_X, -3), REPORT}).empty());
}

TEST(EvdevDecoderTest, KeyPressRepeatAndReleaseGiveVirtualKeyRecordsAtOnce)
{
    CEvdevEventDecoder decoder(DEVICE, Kinds(true, false));
    const std::vector<SRawInputRecord> records = Decode(decoder,
        {Event(EV_MSC, MSC_SCAN, 0x70004), Event(EV_KEY, KEY_A, 1), REPORT, Event(EV_KEY, KEY_A, 2), REPORT,
            Event(EV_KEY, KEY_A, 0), REPORT, Event(EV_KEY, KEY_MUTE, 1), REPORT});
    // Press, repeat and release of KEY_A give the three records. The scan code, the report markers
    // and KEY_MUTE, which has no virtual key, give none.
    ASSERT_EQ(records.size(), 3u);
    // Value 2 is evdev's auto-repeat and counts as another key down; only value 0 sets keyUp.
    const bool keyUps[] = {false, false, true};
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        EXPECT_EQ(records[i].device, DEVICE);
        EXPECT_EQ(records[i].kind, RIDK_KEYBOARD);
        EXPECT_EQ(records[i].virtualKey, 65);
        EXPECT_EQ(records[i].keyUp, keyUps[i]) << "record " << i;
    }

    SRawInputRecord record;
    // No report marker follows, which shows that the key event itself completes the record.
    ASSERT_TRUE(decoder.Consume(Event(EV_KEY, KEY_KP1, 1), record));
    EXPECT_EQ(record.virtualKey, 97);
}

TEST(EvdevDecoderTest, EachKindReadsOnlyItsOwnEvents)
{
    const std::vector<input_event> mixed = {
        Event(EV_KEY, KEY_ESC, 1), Event(EV_REL, REL_X, 4), Event(EV_KEY, BTN_LEFT, 1), REPORT};

    CEvdevEventDecoder keyboard(DEVICE, Kinds(true, false));
    const std::vector<SRawInputRecord> keyboardRecords = Decode(keyboard, mixed);
    // BTN_LEFT arrives as EV_KEY too, but it translates to virtual key 0 and so adds no second
    // record.
    ASSERT_EQ(keyboardRecords.size(), 1u);
    EXPECT_EQ(keyboardRecords[0].kind, RIDK_KEYBOARD);
    EXPECT_EQ(keyboardRecords[0].virtualKey, 27);

    CEvdevEventDecoder mouse(DEVICE, Kinds(false, true));
    const std::vector<SRawInputRecord> mouseRecords = Decode(mouse, mixed);
    ASSERT_EQ(mouseRecords.size(), 1u);
    EXPECT_EQ(mouseRecords[0].kind, RIDK_MOUSE);
    EXPECT_EQ(mouseRecords[0].buttonFlags, RMBF_LEFT_DOWN);

    // A keyboard with a pointer gives both, and its left button is no key.
    CEvdevEventDecoder both(DEVICE, Kinds(true, true));
    const std::vector<SRawInputRecord> bothRecords = Decode(both, mixed);
    ASSERT_EQ(bothRecords.size(), 2u);
    // The key record comes first because it is complete at once, while the mouse record waits for
    // the marker at the end.
    EXPECT_EQ(bothRecords[0].kind, RIDK_KEYBOARD);
    EXPECT_EQ(bothRecords[1].kind, RIDK_MOUSE);
    EXPECT_EQ(bothRecords[1].relativeX, 4);
}

TEST(EvdevDecoderTest, EventsDroppedByTheKernelDiscardTheReportTheyBroke)
{
    CEvdevEventDecoder decoder(DEVICE, Kinds(true, true));
    const std::vector<SRawInputRecord> records = Decode(decoder,
        {Event(EV_REL, REL_X, 9), Event(EV_SYN, SYN_DROPPED, 0), Event(EV_REL, REL_Y, 5), Event(EV_KEY, KEY_B, 1),
            REPORT, Event(EV_REL, REL_Y, 1), REPORT});
    // SYN_DROPPED throws away the X motion of 9 gathered so far, and everything up to and
    // including the next marker is skipped, even KEY_B, which would otherwise give a record at
    // once. Only the Y motion of 1 in the report after that comes through.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].relativeX, 0);
    EXPECT_EQ(records[0].relativeY, 1);
}

TEST(EvdevInputSourceTest, FolderWithoutUsableDevicesOffersNothingAndStillRegisters)
{
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // the path is copied only afterwards.
    char folder[] = "/tmp/evdev-source-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path(folder);
    // Not event devices: a plain file under an event name, another name.
    std::ofstream(path + "/event0") << "not a device";
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // source looks at the folder.
    std::ofstream(path + "/mouse0") << "not a device";

    // The second folder is never created; a missing folder must behave like one without devices.
    const std::string folders[] = {path, path + "/missing"};
    for (const std::string& each : folders)
    {
        CEvdevInputSource source(each);
        EXPECT_TRUE(source.Register()) << each;
        EXPECT_TRUE(source.ListDevices().empty()) << each;
        SRawInputRecord record;
        EXPECT_FALSE(source.Read(record)) << each;
    }

    // rmdir removes only an empty folder, so both files go first. The checks above are EXPECTs,
    // which let the test run on to this cleanup when they fail.
    unlink((path + "/event0").c_str());
    unlink((path + "/mouse0").c_str());
    rmdir(folder);
}

TEST(EvdevInputSourceTest, PlatformSourceRegistersWhateverDevicesThereAre)
{
    const std::unique_ptr<IRawInputSource> source = CreatePlatformRawInputSource();
    ASSERT_NE(source, nullptr);
    // Nothing is asserted about the number of devices, since that depends on the machine running
    // the test.
    EXPECT_TRUE(source->Register());
}
