// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/dialog_prompts.h"

#include "identity/identity.h"
#include "words/document_words.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

QString title()
{
    return QString::fromUtf8(tinctor::identity::kTitle);
}

} // namespace

QString DialogPrompts::openPath()
{
    return QFileDialog::getOpenFileName(&m_window, QStringLiteral("Open"), QString(),
                                        QString::fromStdString(words::openFilter()));
}

QString DialogPrompts::savePath(const QString& suggested)
{
    return QFileDialog::getSaveFileName(&m_window, QStringLiteral("Save As"), suggested,
                                        QString::fromStdString(words::saveFilter()));
}

DocumentPrompts::CloseAnswer DialogPrompts::askBeforeClosing(const QString& question)
{
    const auto answer = QMessageBox::question(&m_window, title(), question,
                                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                              QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return CloseAnswer::Save;
    return answer == QMessageBox::Discard ? CloseAnswer::Discard : CloseAnswer::Cancel;
}

bool DialogPrompts::askOverwrite(const QString& question)
{
    QMessageBox box(QMessageBox::Warning, title(), question, QMessageBox::Cancel, &m_window);
    QPushButton* overwrite = box.addButton(QStringLiteral("&Overwrite"), QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == overwrite;
}

void DialogPrompts::tell(const QString& message)
{
    QMessageBox::information(&m_window, title(), message);
}
