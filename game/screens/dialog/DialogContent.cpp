// How a text-dialog template fills the conversation window: the title, the
// main text, the partner's picture, and the answer lines that pass their
// filters (the player's Intelligence, the partner's party status, the line's
// condition, the quest events that showed or hid it), numbered 1, 2, 3 in
// template order over the offered lines only. Special line ids turn a line
// into a revive offer or a skill-training offer; on a quest board, empty
// lines take random board quests.

#include "game/screens/dialog/DialogWindow.h"

#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/screens/dialog/DialogQuests.h"
#include "game/screens/dialog/DialogWorld.h"
#include "game/rules/rpg/RPGBaseLevel.h"
#include "game/rules/rpg/RPGSkill.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/base/text/TextFunctions.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/TeammateUnit.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Ashgrave
{

namespace
{
namespace DialogContentParts
{

const char* const kDialogBlack = "FF000000";
const char* const kDialogHover = "FF408080";
const char* const kDialogOnceColour = "FFCE9A63";
/// The title's text is centred on this x of the dialog window.
constexpr float kDialogTitleCentre = 510.0f;

/// The skills the training lines -800 .. -809 offer, by their line's place.
const char* const kDialogTrainingPrefixes[] = {
    "Increase Melee skill (",        "Increase Unarmed skill (",    "Increase Smalls arms skill (",
    "Increase Rifles skill (",       "Increase Heavy weapons skill (", "Increase Medical skill (",
    "Increase Explosives skill (",   "Increase Mechanical skill (", "Increase Leadership skill (",
    "Increase Survival skill ("};

/// "Option3" and its kin: the property of line `line` with that prefix and suffix.
std::string DialogLineProperty(const char* prefix, int line, const char* suffix = "")
{
    return prefix + std::to_string(line) + suffix;
}

bool DialogIsFighterLine(std::int32_t id) { return id >= -299 && id <= -100; }
bool DialogIsRecruitLine(std::int32_t id) { return id >= -599 && id <= -500; }
bool DialogIsDismissLine(std::int32_t id) { return id >= -699 && id <= -600; }
bool DialogIsTrainingLine(std::int32_t id) { return id >= -899 && id <= -800; }

/// The player unit's Intelligence; 0 without a player.
int DialogPlayerIntelligence()
{
    CTeammateUnit* player = DialogWorld().GetPlayerUnit();
    if (player == nullptr)
        return 0;
    const CRPGBaseLevel* intelligence = player->GetRpgRecord().GetPrimaryAttribute(RPG_INTELLIGENCE);
    return intelligence != nullptr ? intelligence->value : 0;
}

/// Whether a recruit line (a partner outside the party) or a dismiss line
/// (a partner inside it) fits the partner; every other line does.
bool DialogPartnerFits(std::int32_t id, const std::string& partnerName)
{
    if (!DialogIsRecruitLine(id) && !DialogIsDismissLine(id))
        return true;
    CTeammateUnit* partner = DialogWorld().FindTeammateUnit(partnerName);
    if (partner == nullptr)
        return false;
    return DialogIsRecruitLine(id) ? !partner->PlayerControlled : partner->PlayerControlled;
}

}
}

using namespace DialogContentParts;

bool CDialogWindow::IsTakenBoardLine(const std::string& lineText) const
{
    const CQuest* quest = FindBoardQuest(lineText);
    return quest != nullptr && !DialogQuests().IsWaiting(quest);
}

void CDialogWindow::ShowTemplateWindows(Core::CPropertiesCollection& dialog, const std::string& templateName)
{
    // Only the window steps run inside the GUI's section: the lines' tests
    // reach the scene, whose section comes before the GUI's.
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    if (gui != nullptr && gui->IsWindowPresent("DialogWindow") && gui->IsWindowPresent("NPCDialogTitle"))
    {
        const std::string shownTitle = BoundedShownText(PartnerTitle, "dialog partner", PartnerName, "title");
        TorvaneApi::IGUIWindow* title = gui->WindowGet("NPCDialogTitle");
        TorvaneApi::IGUIFont* font = title->GetFont(true);
        const float extent = font != nullptr ? font->GetTextExtent(shownTitle, 1.0f) : 0.0f;
        // As wide as its text: the layout's width, moved by the text's half,
        // would reach past the window's right edge.
        title->SetPosition(kDialogTitleCentre - extent * 0.5f, title->GetYPosition());
        title->SetWidth(extent);
        title->SetText(shownTitle);
    }
    // Each change of a label's formatting lays its text out anew: the last
    // template's line goes first, so that only the next one is measured.
    for (TorvaneApi::IGUIWindow* line : LineWindows)
    {
        if (line == nullptr)
            continue;
        line->Hide();
        line->SetText(std::string());
        line->SetPropertyValue("HorzLabelFormatting", "WordWrapLeftAligned");
        line->SetPropertyValue("VertLabelFormatting", "TopAligned");
        line->SetPropertyValue("NormalTextColour", kDialogBlack);
        line->SetPropertyValue("HoverTextColour", kDialogHover);
        line->SetPropertyValue("PushedTextColour", kDialogHover);
    }
    OfferedOptions.clear();
    CurrentDialog = templateName;

    const std::string mainText =
        BoundedShownText(dialog.GetPropertyValue("Main_text"), "dialog", templateName, "Main_text");
    const std::string sound = dialog.GetPropertyValue("Sound");
    if (gui != nullptr && gui->IsWindowPresent("DialogReplay"))
    {
        TorvaneApi::IGUIWindow* replay = gui->WindowGet("DialogReplay");
        if (sound.empty())
            replay->Hide();
        else
            replay->Show();
    }
    CurrentSound = sound;
    if (MainTextWindow != nullptr)
    {
        MainTextWindow->SetText(DecodeLineBreaks(mainText));
        MainTextWindow->SetPropertyValue("NormalTextColour", kDialogBlack);
    }
    if (std::find(SeenDialogs.begin(), SeenDialogs.end(), templateName) == SeenDialogs.end())
        SeenDialogs.push_back(templateName);
    if (PictureWindow != nullptr)
        ShowPicture();
}

void CDialogWindow::ShowPicture()
{
    // The partner's template names the picture: an image the GUI does not
    // know leaves the last picture rather than end the conversation.
    try
    {
        PictureWindow->SetPropertyValue("Image", PictureImage);
    }
    catch (const Core::CCoreException& failure)
    {
        if (Core::ILog* log = GameLog())
            log->Write("The dialog partner's picture \"" + PictureImage +
                           "\" is not shown: " + failure.GetDescription() + "\n",
                       Core::LMT_WARNING);
    }
}

void CDialogWindow::AddDialogOption(const std::string& templateName)
{
    Core::CPropertiesCollection* dialog =
        RpgGame().GetTemplates().GetGameSettings().FindTextDialog(templateName);
    if (dialog == nullptr)
    {
        if (Core::ILog* log = GameLog())
            log->Write("Ashgrave - the dialog ' " + templateName +
                           " ' is not in TextDialogs.template (missing, or refused when it was read); it is not shown\n",
                       Core::LMT_WARNING);
        return;
    }

    ShowTemplateWindows(*dialog, templateName);

    // A key dialog is where the partner resumes next time.
    if (dialog->GetPropertyValueAsInt("Key_dialog") != 0)
    {
        if (CTeammateUnit* teammate = DialogWorld().FindTeammateUnit(PartnerName))
            teammate->DialogText = templateName;
        else if (CNPCUnit* npc = DialogWorld().FindNPCUnit(PartnerName))
            npc->DialogText = templateName;
    }

    const int intelligence = DialogPlayerIntelligence();
    int offered = 0;
    for (int line = 1; line <= kDialogLineCount; ++line)
    {
        const std::string textProperty = DialogLineProperty("Option", line);
        const bool clever = intelligence >= dialog->GetPropertyValueAsInt(DialogLineProperty("Int_prereq_", line));
        std::int32_t id = dialog->GetPropertyValueAsInt(DialogLineProperty("Option", line, "_id"));
        const bool partnerFits = DialogPartnerFits(id, PartnerName);

        // A board offer the player took has left the waiting list: its line empties.
        const std::string shown = DecodeLineBreaks(dialog->GetPropertyValue(textProperty));
        if (IsBoard != 0 && IsTakenBoardLine(shown))
            dialog->SetPropertyValue(textProperty, std::string());
        std::string text = BoundedShownText(dialog->GetPropertyValue(textProperty), "dialog", templateName,
                                            textProperty.c_str());
        if (DialogIsTrainingLine(id))
            text = GetTrainingText(id);
        text = DecodeLineBreaks(text);
        const bool holds = EvaluateCondition(dialog->GetPropertyValue(DialogLineProperty("SoundLine", line)));
        if (!clever || !partnerFits || !holds)
            continue;

        std::string next;
        if (!text.empty())
        {
            const int state = GetLineState(id);
            if (state == 2 || (state == 0 && dialog->GetPropertyValueAsInt(DialogLineProperty("Visible", line)) == 0))
                continue;
            if (DialogIsFighterLine(id))
                text = FormatFighterLine(text);
            next = dialog->GetPropertyValue(DialogLineProperty("Option", line, "_next"));
        }
        else
        {
            if (IsBoard == 0 || dialog->GetPropertyValueAsInt("Use_first") == 0)
                continue;
            const SDialogBoardOffer board = DialogQuests().TakeRandomBoardQuest();
            if (board.quest == nullptr)
                continue;
            text = board.alias;
            dialog->SetPropertyValue(textProperty, text);
            AddBoardQuest(text, board.quest);
            next = board.boardDialog;
            dialog->SetPropertyValue(DialogLineProperty("Option", line, "_next"), next);
        }
        const bool once = dialog->GetPropertyValueAsInt(DialogLineProperty("Finit", line)) != 0;
        ++offered;
        PutOption({offered, id, next, false, PartnerName, templateName, text, std::string()});
        SetOptionLine(text, once ? -offered : offered);
    }
}

void CDialogWindow::SetOptionLine(const std::string& text, int number)
{
    const int line = std::abs(number);
    if (line < 1 || line > kDialogLineCount || LineWindows[line - 1] == nullptr)
        return;
    TorvaneApi::IGUIWindow* window = LineWindows[line - 1];
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(EngineApis().GetGUI());
    window->SetText(std::to_string(line) + ") " + text);
    window->Show();
    window->SetPropertyValue("NormalTextColour", number > 0 ? kDialogBlack : kDialogOnceColour);
}

std::string CDialogWindow::FormatFighterLine(const std::string& text)
{
    std::string name, second, third;
    if (!SplitFighterLine(text, name, second, third))
        return text;
    CTeammateUnit* fighter = DialogWorld().FindTeammateUnit(name);
    if (fighter == nullptr || !fighter->IsDown())
        return text;
    const int level = fighter->GetRpgRecord().characterLevel;
    const int price = static_cast<int>(std::trunc(level * 2.5));
    return name + ", Level: " + std::to_string(level) + ", Serum: " + std::to_string(price);
}

bool CDialogWindow::SplitFighterLine(const std::string& text, std::string& name, std::string& second,
                                     std::string& third)
{
    const std::size_t firstComma = text.find(',');
    if (firstComma == std::string::npos)
        return false;
    const std::size_t secondComma = text.find(',', firstComma + 1);
    if (secondComma == std::string::npos)
        return false;
    const std::size_t stop = text.find('.', secondComma + 1);
    name = text.substr(0, firstComma);
    second = text.substr(firstComma + 1, secondComma - firstComma - 1);
    third = text.substr(secondComma + 1, stop == std::string::npos ? std::string::npos : stop - secondComma - 1);
    return !name.empty() && !second.empty() && !third.empty();
}

std::string CDialogWindow::GetTrainingText(std::int32_t lineId)
{
    if (lineId > -800 || lineId < -809)
        return std::string();
    CTeammateUnit* player = DialogWorld().GetPlayerUnit();
    const int place = -800 - lineId;
    const CRPGSkill* skill = player != nullptr ? player->GetRpgRecord().GetSkill(RPG_MELEE + place) : nullptr;
    if (skill == nullptr)
        return std::string();
    const float price = static_cast<float>(skill->level * static_cast<double>(skill->step) / 50.0);
    return kDialogTrainingPrefixes[place] + FloatToString(price, true) + " serum)";
}

void CDialogWindow::PutOption(const CDialogOption& option)
{
    const auto same = std::find_if(OfferedOptions.begin(), OfferedOptions.end(), [&option](const CDialogOption& kept) {
        return kept.LineId == option.LineId && kept.LinePartner == option.LinePartner &&
               kept.LineText == option.LineText;
    });
    if (same != OfferedOptions.end())
        OfferedOptions.erase(same);
    OfferedOptions.push_back(option);
}

}
