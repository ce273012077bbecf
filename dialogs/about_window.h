// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// frmAbout: the program's title and version, a short notice, the maker's
// credit line, and two clickable lines that write to the maker and open the
// maker's home page. Made afresh each time it is shown; deleted on close.

#include "platform/fixed_dialog.h"

class QIcon;
class QLabel;

namespace platform {
class ClickLabel;
}

class frmAbout : public platform::FixedDialog {
    Q_OBJECT

public:
    explicit frmAbout(const QIcon& mainIcon);

private:
    void Form_Load(const QIcon& mainIcon);
    void Label1_Click(int index);

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
};
