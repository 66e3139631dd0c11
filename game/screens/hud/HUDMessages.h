#ifndef ASHGRAVE_HUD_HUDMESSAGES_H
#define ASHGRAVE_HUD_HUDMESSAGES_H

// The column of message icons in the HUD's lower right panel: up to five
// icons, one per game event the subsystems report ("Your inventory is
// full.", "Critical hit"), each an image chosen by the message's kind with
// the message text as its tooltip. A new icon pops four times. Icons carry
// no display time: one stays until five newer messages have pushed it out
// of the column, or the scene goes and the column is emptied.
//
// The player's HUD record keeps one of these by value and forwards its
// message operations to it; the in-game GUI builder hands it the five
// "ActionInfo" windows, which the GUI owns. Texts are kept whole, whatever
// their length: the game formats them into strings, never into fixed
// buffers that would cut a long item or quest name short.

#include "game/screens/gui/fader/GUISizePulse.h"
#include "game/world/views/HUDMessages.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace TorvaneApi
{
class IGUIWindow;
}

namespace Ashgrave
{

/// One place of the message column.
struct HUDMessageSlot
{
    TorvaneApi::IGUIWindow* window = nullptr; ///< its static image ("ActionInfo1" to "ActionInfo5"), not owned
    std::string image;                        ///< the image reference shown; empty while the slot is free
    std::string tooltip;                      ///< the message text
};

/// The HUD's message column.
class CHUDMessages : public IHUDMessages
{
public:
    /// How many messages the column holds.
    static constexpr std::size_t kSlotCount = 5;
    /// The windows of the slots, slot 0 (lowest, oldest) first.
    using CSlotWindows = std::array<TorvaneApi::IGUIWindow*, kSlotCount>;

    /// No windows, no slots, every pulse idle.
    CHUDMessages() = default;
    /// Stops every pulse (the pulses' own destructors), windows back to their size.
    ~CHUDMessages() override = default;
    CHUDMessages(const CHUDMessages&) = delete;
    CHUDMessages& operator=(const CHUDMessages&) = delete;

    /// The windows "ActionInfo1" to "ActionInfo5", given by the in-game GUI
    /// builder before it calls ResetMessages.
    void SetWindows(const CSlotWindows& windows);
    /// Hides the five windows and makes five free slots over them.
    void ResetMessages();
    /// Shows a message: its icon in the first free slot, or, with the
    /// column full, at the top after the oldest has been dropped; the new
    /// icon pops and every other pulse stops. Nothing before ResetMessages.
    void ShowMessage(std::uint32_t kind, std::string text) override;
    /// The image reference of a message kind ("set:… image:…"); unlisted kinds share one.
    static std::string MessageImage(std::uint32_t kind);
    /// Advances the five pulses by a frame's elapsed milliseconds.
    void UpdatePulses(int elapsedMilliseconds);
    /// Scene unload: hides the five windows and frees every slot (the slots stay).
    void ClearMessages();
    /// The GUI went with the windows: forgets them, the slots and the pulses
    /// without a call to a window.
    void ForgetWindows();

    /// The slots, slot 0 first; empty before ResetMessages.
    const std::vector<HUDMessageSlot>& GetMessageSlots() const { return MessageSlots; }
    /// Whether the pulse of that slot runs.
    bool IsPulsing(std::size_t slot) const { return slot < kSlotCount && MessagePulses[slot].IsActive(); }

private:
    /// Shows the windows of the used slots and hides the others.
    void RefreshVisibility();

    CSlotWindows windows{};                            ///< as the builder gave them
    std::vector<HUDMessageSlot> MessageSlots;          ///< slot 0 lowest and oldest
    std::array<CGUISizePulse, kSlotCount> MessagePulses; ///< pulse i pops slot i's window
};

}

#endif
