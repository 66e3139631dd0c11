#ifndef ASHGRAVE_RPGSETTINGSTEXTDIALOG_H
#define ASHGRAVE_RPGSETTINGSTEXTDIALOG_H

#include <TorvaneApi/AshgraveRpg/IRpgSettingsTextDialog.h>

namespace Ashgrave
{

/// One text dialog: a screen of a conversation, its main text and sound and
/// up to five options, each with its number and the dialog it leads to.
class CRpgSettingsTextDialog : public TorvaneApi::IRpgSettingsTextDialog
{
public:
    CRpgSettingsTextDialog();
    ~CRpgSettingsTextDialog() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
