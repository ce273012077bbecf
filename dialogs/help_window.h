// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Help: shows the help page Help.html in an HTML view that fills the
// window. The page is a file beside the program (or, once installed, in
// the program's data folder), not part of the program.

#include "platform/fixed_dialog.h"

class QIcon;

namespace platform {
class HtmlView;
}

class Help : public platform::FixedDialog {
    Q_OBJECT

public:
    explicit Help(const QIcon& mainIcon);

    // Where the page is looked for: beside the program, then in its data
    // folder; the first that exists, or else the one beside the program.
    static QString pagePath();

private:
    void Form_Load(const QIcon& mainIcon);

    platform::HtmlView* Web;
};
