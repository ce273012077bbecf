// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// What the file commands ask of the user and tell them: file names, the
// questions before a save or a close, and messages. The program shows
// dialogs (DialogPrompts); a test answers in their place.

#include <QString>

class DocumentPrompts {
public:
    enum class CloseAnswer { Save, Discard, Cancel };

    virtual ~DocumentPrompts() = default;

    // A file to open or to save to; empty when the user cancels.
    virtual QString openPath() = 0;
    virtual QString savePath(const QString& suggested) = 0;
    // Save / Discard / Cancel before the window closes.
    virtual CloseAnswer askBeforeClosing(const QString& question) = 0;
    // Overwrite (true) or Cancel.
    virtual bool askOverwrite(const QString& question) = 0;
    // A calm message: why something was not done, or what to know.
    virtual void tell(const QString& message) = 0;

protected:
    DocumentPrompts() = default;
    DocumentPrompts(const DocumentPrompts&) = default;
    DocumentPrompts& operator=(const DocumentPrompts&) = default;
};
