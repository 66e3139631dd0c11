/*
 * Builds the property table of a text dialog, shared by all its instances. Single rows alternate
 * with runs of five, one row per option, so an option's data is spread over several runs and tied
 * together only by the number in the property names.
 */
#include "game/rules/rpg/data/RpgSettingsTextDialog.h"

#include "game/rules/rpg/data/RpgSettingsRows.h"

namespace Ashgrave
{

namespace
{

// Sets the length of every numbered run below; raising it by one adds a row to each run and shifts
// the rows that follow.
const int kDialogOptions = 5;
const char* const kDialogSoundDescription = "The related sound of the text dialog template";
const char* const kDialogNextDescription = "The next text dialog related with this option";

/// "The option<n> of the text dialog template" and its Id form, one per option.
void DeclareDialogOptionTexts(Core::CPropertyTableBuilder<CRpgSettingsTextDialog>& builder, const char* suffix,
                              Core::COREPROPERTY_TYPE type, const char* initial, const char* what)
{
    for (int n = 1; n <= kDialogOptions; ++n)
    {
        const std::string option = "Option" + std::to_string(n);
        // The number goes into the description as well, which DeclareNumberedRows cannot do
        // because it gives a whole run one text. For n = 2 with "_id" and " Id" this yields
        // "Option2_id" and "The option2 Id of the text dialog template".
        builder.Stored(option + suffix, type, Core::CPropertyTable::WRITABLE,
                       "The option" + std::to_string(n) + what + " of the text dialog template", initial);
    }
}

}

CRpgSettingsTextDialog::CRpgSettingsTextDialog() = default;
CRpgSettingsTextDialog::~CRpgSettingsTextDialog() = default;

const Core::CPropertyTable& CRpgSettingsTextDialog::ClassProperties()
{
    // Runs once, on the first call, and adds 48 rows after those of the base class. The order of
    // the calls fixes the property indexes.
    static const Core::CPropertyTable table = [] {
        Core::CPropertyTableBuilder<CRpgSettingsTextDialog> builder(
            "CRpgSettingsTextDialog", ".\\RpgSettingsTextDialog.cpp", &Core::CBase::ClassProperties());
        DeclareRows(builder, {{"Name", Core::CPT_STRING, "New text dialog template", "The name of the text dialog template"},
                              {"Id", Core::CPT_INT, "0", "The Id of the text dialog template"},
                              {"Main_text", Core::CPT_STRING, "", "The main text of the text dialog template"},
                              {"Sound", Core::CPT_STRING, "", kDialogSoundDescription}});
        DeclareNumberedRows(builder, "SoundLine", "", kDialogOptions, Core::CPT_STRING, "", kDialogSoundDescription);
        DeclareRows(builder, {{"Scene", Core::CPT_STRING, "", "The related scene of the text dialog template"},
                              {"Tag", Core::CPT_STRING, "", "The related tag of the text dialog template"}});
        // With an empty suffix the names are plain Option1 to Option5; the _id and _next runs
        // follow as separate blocks.
        DeclareDialogOptionTexts(builder, "", Core::CPT_STRING, "", "");
        DeclareDialogOptionTexts(builder, "_id", Core::CPT_INT, "0", " Id");
        DeclareNumberedRows(builder, "Option", "_next", kDialogOptions, Core::CPT_STRING, "", kDialogNextDescription);
        DeclareRows(builder, {{"Use_first", Core::CPT_INT, "0", "Use this dialog as starting dialog"},
                              {"Key_dialog", Core::CPT_INT, "0", "This dialog is a key dialog"}});
        DeclareNumberedRows(builder, "Finit", "", kDialogOptions, Core::CPT_INT, "0",
                            "Use this option only one time (unless reset)");
        // Visible starts at 1, unlike the other integer runs, so an option is shown unless its
        // data says otherwise.
        DeclareNumberedRows(builder, "Visible", "", kDialogOptions, Core::CPT_INT, "1",
                            "Dialog line is visible (can be reseted)");
        DeclareNumberedRows(builder, "Int_prereq_", "", kDialogOptions, Core::CPT_INT, "0", "Intelligence prerequisite");
        DeclareNumberedRows(builder, "Int_reward_", "", kDialogOptions, Core::CPT_INT, "0", "Intelligence reward");
        return builder.Build();
    }();
    return table;
}

}
