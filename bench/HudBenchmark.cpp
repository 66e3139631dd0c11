// One frame's refresh of the player's HUD record: the status indicators'
// health, stamina and level, one doctrine icon swapped and the three running
// doctrines' timers, three party cards' health and level, one message into
// the message column (full, so the column moves up), one timed hint and one
// timed subtitle, then the record's Update of 16 ms (the message icon's size
// pulse, the avatar border's alpha pulse, the hint and subtitle timers and
// the party cards' alpha); beside bare CEGUI setting the same texts,
// properties, progress, alphas, sizes and visibility on the same windows.
//
// The record is built with CreateWindows through the GUI facade on a real
// CEGUI, over the sample's GUI archive: the game's scheme, its fonts and
// layouts, and the in-game screen under "PlayerDefaultHUD". Both sides hold
// the GUI's context around their frame, as the game holds the render section
// around the HUD. Nothing is drawn.
//
// The sample's archive lacks a few of the images and looks the HUD names:
// the benchmark uses a message kind and images the archive has, and makes
// each missing look a plain copy of TaharezLook's of its window's kind (the
// builder refuses a look CEGUI lacks), so that neither side times CEGUI
// refusing media.
//
// It needs an X display (Xvfb will do); without DISPLAY both sides skip.

#include "bench/BenchmarkPairs.h"
#include "bench/GuiBenchmarkScene.h"

#include "game/base/EngineApis.h"
#include "game/base/FaceLookup.h"
#include "game/screens/hud/PlayerHUD.h"
#include "game/world/units/BaseUnit.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include "tests/support/BuildTree.h"

#include <Core/CoreException.h>
#include <Core/Eventable.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <CEGUI/Exceptions.h>
#include <CEGUI/falagard/WidgetLookManager.h>
#include <CEGUI/Window.h>
#include <CEGUI/widgets/ProgressBar.h>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CPlayerHUD;

constexpr double kTarget = 1.5;
constexpr std::int32_t kFrameMilliseconds = 16;
constexpr int kPartySize = 3;
/// Doctrines running at once; a frame swaps one of them for the next.
constexpr int kRunningDoctrines = 3;
const char* const kDoctrineImages[kRunningDoctrines] = {"ThickSkin", "Brawler", "Fury"};
/// A message kind the sample's image sets have the icon of.
constexpr std::uint32_t kMessageKind = 0;
const char* const kMessageImage = "Dedaro_Inventory/Doctrine";
const char* const kSubtitleIcon = "DedaroCommonAvatar";
const char* const kAvatarBorder = "MainCharacterAvatar_StaticImage_Border";
/// The message column's fixed places, as the column keeps them.
constexpr float kMessageX = 15.0f;
constexpr float kMessageY[CPlayerHUD::kSlotCount] = {190.0f, 156.0f, 122.0f, 88.0f, 54.0f};
const char* const kValueMarkup = "[font='Journal-16Bold'][colour='FF004080']";
const char* const kPlainMarkup = "[font='Journal-16'][colour='FF000000']";

/// The GUI handed to the game's parts (the party panel reaches it so).
class CHudBenchApis : public Ashgrave::IEngineApis
{
public:
    TorvaneApi::IGraphicsInterface* GetGraphics() const override { return nullptr; }
    TorvaneApi::IPhysicsInterface* GetPhysics() const override { return nullptr; }
    TorvaneApi::ISoundInterface* GetSound() const override { return nullptr; }
    TorvaneApi::IScriptingInterface* GetScripting() const override { return nullptr; }
    TorvaneApi::ILogicInterface* GetLogic() const override { return nullptr; }
    TorvaneApi::IGUIInterface* GetGUI() const override { return gui; }
    TorvaneApi::IInputInterface* GetInput() const override { return nullptr; }

    TorvaneApi::IGUIInterface* gui = nullptr;   ///< the facade, not owned

private:
    Ashgrave::CHandedFace<Ashgrave::IEngineApis> handed{*this};
};

/// A party member of the player's: a unit with "PlayerControlled" set.
class CPartyUnit : public Ashgrave::CBaseUnit
{
public:
    explicit CPartyUnit(const std::string& name) : CBaseUnit(name, nullptr, "TeammateUnit", nullptr)
    {
        DisplayName = name;
        AddProperty("PlayerControlled")->SetValueAsBool(true);
    }
};

/// A look the HUD names, and TaharezLook's of its window's kind.
struct SStandInLook
{
    const char* name;
    const char* copied;
};
const SStandInLook kStandInLooks[] = {
    {"Dedaro/CharacterSheet/HintWindow", "TaharezLook/FrameWindow"},
    {"Dedaro/MainHud/LeftBottom", "TaharezLook/FrameWindow"},
    {"Dedaro/MainHud/RightBottom", "TaharezLook/FrameWindow"},
    {"Dedaro/MainHud/TopCenter", "TaharezLook/FrameWindow"},
    {"Dedaro/CharacterSheet/HintsLeft", "TaharezLook/Button"},
    {"Dedaro/CharacterSheet/HintsOpen", "TaharezLook/Button"},
    {"Dedaro/CharacterSheet/HintsRight", "TaharezLook/Button"},
    {"Dedaro/CharacterSheet/TogglePlay", "TaharezLook/Button"},
    {"Dedaro/InventoryWindow/FastBuy", "TaharezLook/Button"},
    {"Dedaro/CharacterSheet/ScavangeProgressBar", "TaharezLook/ProgressBar"},
    {"Dedaro/PlayerHUD/ExperienceProgressBar", "TaharezLook/ProgressBar"},
    {"Dedaro/PlayerHUD/HealthProgressBar", "TaharezLook/ProgressBar"},
    {"Dedaro/PlayerHUD/StaminaProgressBar", "TaharezLook/ProgressBar"},
};

CEGUI::Window* Cegui(TorvaneApi::IGUIWindow* window) { return TorvaneApi::CeguiWindowOf(window); }

CEGUI::ProgressBar* CeguiBar(TorvaneApi::IGUIWindow* window)
{
    return static_cast<CEGUI::ProgressBar*>(TorvaneApi::CeguiWindowOf(window));
}

CEGUI::ProgressBar* CeguiBar(TorvaneApi::IGUIProgressBar* bar)
{
    return CeguiBar(dynamic_cast<TorvaneApi::IGUIWindow*>(bar));
}

/// The CEGUI windows the bare side changes, fetched once from the built HUD.
struct SBareWindows
{
    CEGUI::ProgressBar* health = nullptr;
    CEGUI::ProgressBar* stamina = nullptr;
    CEGUI::Window* level = nullptr;
    std::array<CEGUI::Window*, kRunningDoctrines> doctrineIcons{};
    std::array<CEGUI::ProgressBar*, kRunningDoctrines> doctrineTimers{};
    std::array<CEGUI::ProgressBar*, kPartySize> partyHealth{};
    std::array<std::array<CEGUI::Window*, 4>, kPartySize> partyFaded{};   // avatar, health bar, level strip, level
    std::array<CEGUI::Window*, kPartySize> partyLevel{};
    std::array<CEGUI::Window*, CPlayerHUD::kSlotCount> messages{};
    float messageWidth = 0.0f, messageHeight = 0.0f;
    CEGUI::Window* hintTitle = nullptr;
    CEGUI::Window* hintMessages = nullptr;
    CEGUI::Window* hintWindow = nullptr;
    CEGUI::Window* hintOpen = nullptr;
    CEGUI::Window* subtitleIcon = nullptr;
    CEGUI::Window* subtitleText = nullptr;
    CEGUI::Window* subtitleBackground = nullptr;
    CEGUI::Window* subtitleNext = nullptr;
    CEGUI::Window* avatarBorder = nullptr;
};

/// The GUI scene, the game's media loaded, the HUD built on it with three
/// party cards, three running doctrines and the avatar border pulsing, and
/// the bare side's windows.
class CHudRig : public BenchSupport::CGuiBenchmarkScene
{
public:
    CHudRig()
    {
        if (!CGuiBenchmarkScene::Error().empty())
            return;
        AddFacade();
        apis.gui = facade.get();
        try
        {
            Build();
        }
        catch (const Core::CCoreException& failure)
        {
            error = "the HUD's set-up failed: " + failure.GetFullDescription();
        }
        catch (const CEGUI::Exception& failure)
        {
            error = std::string("the HUD's set-up failed in CEGUI: ") + failure.getMessage().c_str();
        }
    }

    ~CHudRig()
    {
        // The record's windows go with CEGUI: it forgets them first.
        hud.ReleaseWindows();
        facade.reset();
        gui.reset();
    }

    /// Empty when the set-up worked.
    std::string Error() const
    {
        if (!CGuiBenchmarkScene::Error().empty())
            return CGuiBenchmarkScene::Error();
        return error;
    }

    CHudBenchApis apis;
    Core::CEventable clicks;
    std::vector<std::unique_ptr<CPartyUnit>> party;
    CPlayerHUD hud;
    SBareWindows bare;
    std::int64_t hudFrame = 0;
    std::int64_t bareFrame = 0;

private:
    void Build()
    {
        TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(facade.get());
        facade->LoadScheme("Dedaro.scheme", "");
        const std::string media = TestSupport::SampleFolder() + "/Media/GUI";
        std::vector<std::string> layouts;
        for (const auto& entry : std::filesystem::directory_iterator(media))
        {
            if (entry.path().extension() == ".font")
                facade->CreateFont(entry.path().filename().string());
            if (entry.path().extension() == ".layout")
                layouts.push_back(entry.path().filename().string());
        }
        for (const std::string& layout : layouts)
            facade->LoadWindowLayout(layout, std::string());
        AddStandInLooks();

        TorvaneApi::IGUIWindow* sheet = facade->WindowGet("PlayerDefaultHUD");
        facade->SetRootSheet(sheet);
        hud.CreateWindows(*facade, *sheet, clicks);

        for (int index = 0; index < kPartySize; ++index)
        {
            party.push_back(std::make_unique<CPartyUnit>("Ally" + std::to_string(index + 1)));
            hud.PartyPanel.AddPartyMember(party.back().get());
        }
        if (hud.PartyPanel.GetPartyMembers().size() != kPartySize)
        {
            error = "the party panel made no cards";
            return;
        }
        for (int doctrine = 0; doctrine < kRunningDoctrines; ++doctrine)
            hud.GetStatus()->SetDoctrineIcon(DoctrineIcon(doctrine));
        hud.GetStatus()->PulseAvatarBorder(true);
        FetchBareWindows();
    }

    /// The looks the HUD names that the sample's look file lacks, each a
    /// plain copy of TaharezLook's of its kind; a look the file has stays.
    static void AddStandInLooks()
    {
        CEGUI::WidgetLookManager& looks = CEGUI::WidgetLookManager::getSingleton();
        std::string spec = "<Falagard version=\"7\">";
        for (const SStandInLook& look : kStandInLooks)
            if (!looks.isWidgetLookAvailable(look.name))
                spec += std::string("<WidgetLook name=\"") + look.name + "\" inherits=\"" + look.copied + "\"/>";
        spec += "</Falagard>";
        looks.parseLookNFeelSpecificationFromString(spec);
    }

    void FetchBareWindows()
    {
        bare.health = CeguiBar(hud.GetWindow(CPlayerHUD::HW_HEALTH_BAR));
        bare.stamina = CeguiBar(hud.GetWindow(CPlayerHUD::HW_STAMINA_BAR));
        bare.level = Cegui(hud.GetWindow(CPlayerHUD::HW_CHARACTER_LEVEL));
        const std::vector<Ashgrave::HUDDoctrineSlot>& slots = hud.GetStatus()->GetDoctrineIconSlots();
        for (int slot = 0; slot < kRunningDoctrines; ++slot)
        {
            bare.doctrineIcons[slot] = Cegui(slots[slot].icon);
            bare.doctrineTimers[slot] = CeguiBar(slots[slot].timer);
        }
        const std::vector<Ashgrave::HUDPartyMember>& cards = hud.PartyPanel.GetPartyMembers();
        for (int card = 0; card < kPartySize; ++card)
        {
            bare.partyHealth[card] = CeguiBar(cards[card].healthBar);
            bare.partyLevel[card] = Cegui(cards[card].level);
            bare.partyFaded[card] = {Cegui(cards[card].avatar), Cegui(cards[card].healthBar),
                                     Cegui(cards[card].levelBackground), Cegui(cards[card].level)};
        }
        for (int slot = 0; slot < CPlayerHUD::kSlotCount; ++slot)
            bare.messages[slot] = Cegui(hud.GetWindow(static_cast<CPlayerHUD::EHUDWindow>(CPlayerHUD::HW_ACTION_INFO_1 + slot)));
        TorvaneApi::IGUIWindow* topMessage =
            hud.GetWindow(static_cast<CPlayerHUD::EHUDWindow>(CPlayerHUD::HW_ACTION_INFO_1 + CPlayerHUD::kSlotCount - 1));
        bare.messageWidth = topMessage->GetWidth();
        bare.messageHeight = topMessage->GetHeight();
        bare.hintTitle = Cegui(hud.GetWindow(CPlayerHUD::HW_HINT_TITLE));
        bare.hintMessages = Cegui(hud.GetWindow(CPlayerHUD::HW_HINT_MESSAGES));
        bare.hintWindow = Cegui(hud.GetWindow(CPlayerHUD::HW_HINT_WINDOW));
        bare.hintOpen = Cegui(hud.GetWindow(CPlayerHUD::HW_HINT_OPEN));
        bare.subtitleIcon = Cegui(hud.GetWindow(CPlayerHUD::HW_SUBTITLES_ICON));
        bare.subtitleText = Cegui(hud.GetWindow(CPlayerHUD::HW_SUBTITLES_TEXT));
        bare.subtitleBackground = Cegui(hud.GetWindow(CPlayerHUD::HW_SUBTITLES_BACKGROUND));
        bare.subtitleNext = Cegui(hud.GetWindow(CPlayerHUD::HW_SUBTITLES_NEXT));
        bare.avatarBorder = Cegui(facade->WindowGet(kAvatarBorder));
    }

public:
    /// The doctrine's icon record as the game hands it.
    static Ashgrave::HUDDoctrineIcon DoctrineIcon(std::int64_t doctrine)
    {
        Ashgrave::HUDDoctrineIcon icon;
        icon.doctrineId = static_cast<std::int32_t>(doctrine);
        icon.tooltip = "Doctrine " + std::to_string(doctrine);
        icon.image = std::string("set:Dedaro_Doctrines image:") + kDoctrineImages[doctrine % kRunningDoctrines];
        icon.show = true;
        return icon;
    }

private:
    std::string error;
};

std::unique_ptr<CHudRig> rig;

// What changes from frame to frame, the same on both sides.
float Health(std::int64_t frame) { return 40.0f + static_cast<float>(frame % 60); }
float Stamina(std::int64_t frame) { return 80.0f - static_cast<float>(frame % 50); }
std::int16_t Level(std::int64_t frame) { return static_cast<std::int16_t>(1 + frame % 30); }
float MemberHealth(std::int64_t frame, int card) { return 50.0f + static_cast<float>((frame + card * 7) % 50); }
std::int16_t MemberLevel(std::int64_t frame, int card) { return static_cast<std::int16_t>(2 + (frame + card) % 20); }
float DoctrineLeft(std::int64_t frame, int running) { return 1.0f - static_cast<float>((frame + running) % 100) * 0.01f; }
std::string MessageText(std::int64_t frame) { return "You found item " + std::to_string(frame) + "."; }
std::string HintText(std::int64_t frame) { return "Press the key to use item " + std::to_string(frame) + "."; }
std::string SubtitleText(std::int64_t frame) { return "Line " + std::to_string(frame) + " of the dialogue."; }
constexpr float kHintSeconds = 6.0f;
constexpr float kSubtitleSeconds = 4.0f;

void HudFrame(benchmark::State& state)
{
    CHudRig* ready = BenchSupport::GuiRig(rig, state);
    if (!ready)
        return;
    CPlayerHUD& hud = ready->hud;
    Ashgrave::CHUDStatusIndicators& status = *hud.GetStatus();
    std::array<Ashgrave::CBaseUnit*, kPartySize> members{};
    for (int card = 0; card < kPartySize; ++card)
        members[card] = ready->party[card].get();
    for (auto _ : state)
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(ready->facade.get());
        const std::int64_t frame = ready->hudFrame++;
        status.SetHealth(Health(frame), 100.0f);
        status.SetStamina(Stamina(frame), 100.0f);
        status.SetPlayerLevel(Level(frame));
        // The oldest running doctrine ends, the next one starts in its slot.
        Ashgrave::HUDDoctrineIcon ended;
        ended.doctrineId = static_cast<std::int32_t>(frame);
        status.SetDoctrineIcon(ended);
        status.SetDoctrineIcon(CHudRig::DoctrineIcon(frame + kRunningDoctrines));
        for (int running = 1; running <= kRunningDoctrines; ++running)
            status.SetDoctrineTimer(static_cast<std::int32_t>(frame + running), DoctrineLeft(frame, running));
        for (int card = 0; card < kPartySize; ++card)
        {
            hud.PartyPanel.SetPartyMemberHealth(members[card], MemberHealth(frame, card), 100.0f);
            hud.PartyPanel.SetPartyMemberLevel(members[card], MemberLevel(frame, card));
        }
        hud.Messages.ShowMessage(kMessageKind, MessageText(frame));
        hud.Hints.ShowHint(Ashgrave::SHUDShownHint{"Hint", HintText(frame), kHintSeconds});
        hud.Subtitles.ShowSubtitle(Ashgrave::SHUDSubtitleLine{SubtitleText(frame), kSubtitleSeconds, "Line",
                                                              kSubtitleIcon});
        hud.Update(kFrameMilliseconds);
    }
}

/// A bar's progress and its tooltip, as the status bars show them.
void BareBar(CEGUI::ProgressBar* bar, const char* what, float current, float maximum)
{
    char tooltip[160];
    std::snprintf(tooltip, sizeof(tooltip), "%s: %s%d / %d%s", what, kValueMarkup, static_cast<int>(current),
                  static_cast<int>(maximum), kPlainMarkup);
    bar->setProgress(current / maximum);
    bar->setTooltipText(tooltip);
}

CEGUI::UVector2 Absolute(float x, float y) { return CEGUI::UVector2(CEGUI::UDim(0.0f, x), CEGUI::UDim(0.0f, y)); }

void BareCeguiFrame(benchmark::State& state)
{
    CHudRig* ready = BenchSupport::GuiRig(rig, state);
    if (!ready)
        return;
    SBareWindows& w = ready->bare;
    const CEGUI::String image = "Image";
    const CEGUI::String messageImage = kMessageImage;
    const CEGUI::String subtitleImage = CEGUI::String("Dedaro_PlayerHUD/") + kSubtitleIcon;
    const CEGUI::String hintTitle = "Hint";
    std::array<std::string, CPlayerHUD::kSlotCount> messageTexts;
    // The column is full from the start, as the record's is after its first frames.
    for (int slot = 0; slot < CPlayerHUD::kSlotCount; ++slot)
        messageTexts[slot] = MessageText(ready->bareFrame - CPlayerHUD::kSlotCount + slot);
    const int top = CPlayerHUD::kSlotCount - 1;
    float pulse = 1.0f;
    for (auto _ : state)
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(ready->facade.get());
        const std::int64_t frame = ready->bareFrame++;
        BareBar(w.health, "Health", Health(frame), 100.0f);
        BareBar(w.stamina, "Stamina", Stamina(frame), 100.0f);
        w.level->setText(std::to_string(Level(frame)));

        const int swapped = static_cast<int>(frame % kRunningDoctrines);
        w.doctrineIcons[swapped]->setVisible(false);
        w.doctrineIcons[swapped]->setTooltipText("");
        w.doctrineTimers[swapped]->setVisible(false);
        w.doctrineTimers[swapped]->setProgress(0.0f);
        w.doctrineIcons[swapped]->setProperty(
            image, CEGUI::String("Dedaro_Doctrines/") + kDoctrineImages[(frame + kRunningDoctrines) % kRunningDoctrines]);
        w.doctrineIcons[swapped]->setVisible(true);
        w.doctrineIcons[swapped]->setTooltipText("Doctrine " + std::to_string(frame + kRunningDoctrines));
        w.doctrineTimers[swapped]->setVisible(true);
        w.doctrineTimers[swapped]->setProgress(1.0f);
        for (int running = 1; running <= kRunningDoctrines; ++running)
            w.doctrineTimers[(frame + running) % kRunningDoctrines]->setProgress(DoctrineLeft(frame, running));

        for (int card = 0; card < kPartySize; ++card)
        {
            w.partyHealth[card]->setProgress(MemberHealth(frame, card) / 100.0f);
            w.partyLevel[card]->setText(std::to_string(MemberLevel(frame, card)));
        }

        // The message column: the top icon's pulse ends (its size back), the
        // column back in its places, the icons move down one place and the
        // new one enters at the top, every icon shown.
        w.messages[top]->setSize(CEGUI::USize(CEGUI::UDim(0.0f, w.messageWidth), CEGUI::UDim(0.0f, w.messageHeight)));
        w.messages[top]->setPosition(Absolute(kMessageX, kMessageY[top]));
        for (int slot = 0; slot < CPlayerHUD::kSlotCount; ++slot)
            w.messages[slot]->setPosition(Absolute(kMessageX, kMessageY[slot]));
        for (int slot = 0; slot < top; ++slot)
            messageTexts[slot] = messageTexts[slot + 1];
        messageTexts[top] = MessageText(frame);
        for (int slot = 0; slot < CPlayerHUD::kSlotCount; ++slot)
        {
            w.messages[slot]->setProperty(image, messageImage);
            w.messages[slot]->setTooltipText(messageTexts[slot]);
        }
        for (CEGUI::Window* message : w.messages)
            message->setVisible(true);

        w.hintTitle->setText(hintTitle);
        w.hintMessages->setText(HintText(frame));
        w.hintWindow->setVisible(true);
        w.hintOpen->setVisible(false);

        w.subtitleIcon->setProperty(image, subtitleImage);
        w.subtitleIcon->setVisible(true);
        w.subtitleBackground->setVisible(true);
        w.subtitleNext->setVisible(false);
        w.subtitleText->setText(SubtitleText(frame));

        // The frame's pulses: the new message icon grows, the avatar border
        // fades, the party cards are drawn full.
        const float grown = 1.0f + 0.016f;
        w.messages[top]->setWidth(CEGUI::UDim(0.0f, w.messageWidth * grown));
        w.messages[top]->setHeight(CEGUI::UDim(0.0f, w.messageHeight * grown));
        w.messages[top]->setPosition(Absolute(kMessageX - w.messageWidth * (grown - 1.0f) * 0.5f,
                                              kMessageY[top] - w.messageHeight * (grown - 1.0f) * 0.5f));
        pulse = pulse > 0.3f ? pulse - 0.02f : 1.0f;
        if (w.avatarBorder != nullptr)
            w.avatarBorder->setAlpha(pulse);
        for (const std::array<CEGUI::Window*, 4>& card : w.partyFaded)
            for (CEGUI::Window* window : card)
                window->setAlpha(1.0f);
    }
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const int result = BenchSupport::RunPairs(
        argc, argv,
        {{"one frame's HUD refresh (status, doctrines, 3 party cards, message, hint, subtitle, Update)",
          "PlayerHUDFrame", HudFrame, "BareCeguiFrame", BareCeguiFrame}},
        "HUD/bare CEGUI", kTarget);
    // CEGUI and the HUD's windows go before the process's static objects do.
    rig.reset();
    return result;
}
