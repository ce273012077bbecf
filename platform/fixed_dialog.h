// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A top-level window with a fixed dialog border: a title and a close box,
// no minimise or maximise button, no owner, a fixed client size in twips.
// Closing it deletes it, so that showing it again makes it afresh. It stays
// out of the taskbar where the desktop allows.

#include <QDialog>

namespace platform {

class FixedDialog : public QDialog {
    Q_OBJECT

public:
    FixedDialog(const QString& name, const QString& caption, int widthTwips, int heightTwips);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_shown = false;
};

} // namespace platform
