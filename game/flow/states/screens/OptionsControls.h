#ifndef ASHGRAVE_OPTIONSCONTROLS_H
#define ASHGRAVE_OPTIONSCONTROLS_H

// The controls of the "Options" sheet as a table: each row names a widget,
// its kind, its items and the setting it shows and stores. The screen walks
// the rows in two fixed orders, one to fill the controls and one to apply
// them: the setters have side effects on each other (a new level of detail
// marks the graphics preset "Custom"), so the orders are part of the
// behaviour.

#include "game/base/settings/SettingsManager.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Ashgrave
{

/// What kind of control a row is.
enum class EOptionsControlKind
{
    Combo,      ///< a combo box of fixed items showing a text setting
    Slider,     ///< a slider showing a percent setting as value / 100
    Resolution, ///< the combo box of the video modes
    ReadOnly    ///< a disabled combo box showing a text setting that apply stores nowhere
};

/// How a text setting is shown in its combo box and stored back.
enum class EOptionsTranslation
{
    Same,         ///< shown and stored as it is
    Antialiasing, ///< "Level 2" shows "Low", "Level 4" "Medium", "Level 8" "High"
    SoundDriver   ///< "Generic Hardware" shows "On", anything else "Off"
};

/// One control of the options sheet.
struct SOptionsControl
{
    EOptionsControlKind kind;                          ///< the control's kind
    const char* widget;                                ///< its window name
    std::vector<const char*> items;                    ///< combo items; an item's identifier is its index
    std::string (CSettingsManager::*getText)() const;  ///< the text setting (Combo, Resolution)
    void (CSettingsManager::*setText)(std::string);    ///< its setter
    int (CSettingsManager::*getPercent)() const;       ///< the percent setting (Slider)
    void (CSettingsManager::*setPercent)(int);         ///< its setter
    EOptionsTranslation translation;                   ///< how the text is shown
    int sliderId;                                      ///< the slider's widget identifier, 0 when it sends none
    bool live;                                         ///< a moved slider stores its setting at once
    const char* valueWidget;                           ///< the text beside a slider showing its percent
};

/// The controls in the order the screen fills them on entry; the two
/// read-only boxes come last.
const std::vector<const SOptionsControl*>& OptionsFillOrder();
/// The controls in the order apply stores them.
const std::vector<const SOptionsControl*>& OptionsApplyOrder();
/// The slider whose value-changed events carry `widgetId`, or null; only a
/// live one stores its setting when it moves, every one shows its percent.
const SOptionsControl* FindOptionsSlider(int widgetId);

/// The item text a stored setting shows.
std::string ShownOptionText(EOptionsTranslation translation, const std::string& stored);
/// The setting text a shown item stores.
std::string StoredOptionText(EOptionsTranslation translation, const std::string& shown);
/// The text beside a slider for its percent ("70%").
std::string OptionsPercentText(int percent);

}

#endif
