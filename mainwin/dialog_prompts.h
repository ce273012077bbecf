// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The file commands' questions and messages as the desktop's own dialogs,
// each modal to the main window.

#include "mainwin/document_prompts.h"

class QWidget;

class DialogPrompts : public DocumentPrompts {
public:
    explicit DialogPrompts(QWidget& window) : m_window(window) {}

    QString openPath() override;
    QString savePath(const QString& suggested) override;
    CloseAnswer askBeforeClosing(const QString& question) override;
    bool askOverwrite(const QString& question) override;
    void tell(const QString& message) override;

private:
    QWidget& m_window;
};
