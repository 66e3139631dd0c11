#ifndef PRISMANE_CONTROLMULTIPLEINPUTLISTENER_H
#define PRISMANE_CONTROLMULTIPLEINPUTLISTENER_H

// Several players on one machine: reads every mouse and keyboard apart
// through a raw input source and gives each device a control manager of its
// own ("Mouse0".., "Keyboard0"..). It never opens OIS devices and never
// moves the camera by itself. The application's message pump hands it the
// waiting raw input (PumpRawInput) before the frame. The devices are read
// system-wide, so their input counts only while the render window has the
// keyboard focus: what is typed into another application is dropped.

#include "graphics/input/CustomControlGraphicListener.h"
#include "graphics/input/RawInputSource.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Prismane
{

class CControlMultipleInputListener : public CCustomControlGraphicListener
{
public:
    static const int MAX_MICE_COUNT = 8;
    static const int MAX_KEYBOARDS_COUNT = 4;

    /// Keyboard and mouse unbuffered; disabled, so no OIS device opens.
    CControlMultipleInputListener(Ogre::RenderWindow* renderWindow, Ogre::Camera* ogreCamera,
                                  const std::string& overlayName);
    ~CControlMultipleInputListener() override;

    /// Replaces the raw input source; before InitializeInput (tests).
    void SetRawInputSource(std::unique_ptr<IRawInputSource> source);

    /// Registers with the source, lists its devices (skipping names with
    /// "RDP", at most 8 mice and 4 keyboards), reads the mappings and makes
    /// one manager per device with default bindings. False, with no manager
    /// made, when the source cannot register.
    bool InitializeInput(Core::IModule* owner) override;
    /// Dispatches one raw input record of a listed device while the window
    /// has the focus; a record of an unknown device dispatches nothing.
    virtual void HandleRawInput(const SRawInputRecord& record);
    /// Reads and handles every waiting record of the source.
    void PumpRawInput();
    /// The held-back single clicks whose click window has passed.
    bool frameStarted(const Ogre::FrameEvent& event) override;
    /// Asks again whether the render window has the keyboard focus.
    void windowFocusChange(Ogre::RenderWindow* window) override;
    /// True while raw input is delivered: the render window has the focus
    /// (always without a window).
    bool HasWindowFocus() const { return windowFocused; }

    std::uint16_t GetMiceCount() const { return std::uint16_t(miceCount); }
    std::uint16_t GetKeyboardsCount() const { return std::uint16_t(keyboardsCount); }
    /// The device name of mouse or keyboard index; empty out of range.
    std::string GetMouseName(int index) const;
    std::string GetKeyboardName(int index) const;
    /// Entry i: the position in the manager-id list of device i's manager.
    const std::array<std::int16_t, MAX_MICE_COUNT>& GetMiceMapping() const { return miceMapping; }
    const std::array<std::int16_t, MAX_KEYBOARDS_COUNT>& GetKeyboardMapping() const { return keyboardMapping; }
    /// Copies the first GetMiceCount (GetKeyboardsCount) entries; an entry
    /// that names no position is replaced by the device's own index.
    void SetMiceMapping(const std::int16_t* mapping);
    void SetKeyboardMapping(const std::int16_t* mapping);
    /// The registry id of mouse manager (keyboard manager) position i, -1
    /// out of range.
    std::int32_t GetMouseManagerIdAt(int position) const;
    std::int32_t GetKeyboardManagerIdAt(int position) const;

    /// The Windows virtual-key codes bound to each keyboard's default key
    /// action, in binding order.
    static const std::array<std::uint8_t, 11> DEFAULT_KEY_CODES;

protected:
    /// Dispatches each mouse's held-back single click once the click window
    /// has passed since the last click.
    bool ProcessUnbufferedMouseInput(const Ogre::FrameEvent& event) override;
    /// Whether the render window has the keyboard focus now (true without
    /// a window); a hook so that tests move the focus without a display.
    virtual bool QueryWindowFocus() const;

private:
    /// Listens to the render window's focus changes and reads the focus.
    void WatchWindowFocus();
    /// A raw press of button (c, d) of mouse index.
    void PressRawButton(int mouseIndex, std::int32_t singleCode, std::int32_t doubleCode, float x, float y);
    /// The manager id serving mouse (keyboard) device i through the mapping.
    std::int32_t MouseManagerFor(int device) const;
    std::int32_t KeyboardManagerFor(int device) const;

    std::unique_ptr<IRawInputSource> source;
    std::array<std::int32_t, MAX_MICE_COUNT> mouseManagerIds;
    std::array<std::int32_t, MAX_KEYBOARDS_COUNT> keyboardManagerIds;
    std::uint32_t miceCount;
    std::uint32_t keyboardsCount;
    std::array<std::uintptr_t, MAX_MICE_COUNT> mouseHandles;
    std::array<std::uintptr_t, MAX_KEYBOARDS_COUNT> keyboardHandles;
    std::array<std::string, MAX_MICE_COUNT> mouseNames;
    std::array<std::string, MAX_KEYBOARDS_COUNT> keyboardNames;
    std::array<std::int16_t, MAX_MICE_COUNT> miceMapping;
    std::array<std::int16_t, MAX_KEYBOARDS_COUNT> keyboardMapping;
    bool windowFocused;
};

}

#endif
