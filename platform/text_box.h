// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A line edit that tells of every change of its text, typed, pasted or set
// from code (inside the setting call), and that lets a key filter drop typed
// characters before they enter the box. A dropped control character, such as
// Ctrl+V's, also stops the editing shortcut it belongs to.

#include <QLineEdit>

#include <functional>

namespace platform {

class TextBox : public QLineEdit {
    Q_OBJECT

public:
    // Takes a typed character's code; gives it back to admit it, or 0.
    using KeyFilter = std::function<char16_t(char16_t)>;

    explicit TextBox(QWidget* parent = nullptr);

    void setKeyFilter(KeyFilter filter) { m_keyFilter = std::move(filter); }

Q_SIGNALS:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    KeyFilter m_keyFilter;
};

} // namespace platform
