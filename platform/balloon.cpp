// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "platform/balloon.h"

#include <QLabel>
#include <QTimer>
#include <QToolTip>

namespace platform {

namespace {

// The balloon is a child of the anchor with tooltip window flags. It floats as its own window, is
// deleted with the anchor, and is found again by its object name. Its child timer hides it after
// kBalloonMsecs.
QLabel* makeBalloon(QWidget* anchor)
{
    auto* balloon = new QLabel(anchor, Qt::ToolTip | Qt::FramelessWindowHint);
    balloon->setObjectName(QStringLiteral("balloon"));
    // Showing it must not activate it, and mouse events go through it, so key presses keep going
    // to the window that has the focus.
    balloon->setAttribute(Qt::WA_ShowWithoutActivating);
    balloon->setAttribute(Qt::WA_TransparentForMouseEvents);
    balloon->setFocusPolicy(Qt::NoFocus);
    balloon->setFrameStyle(QFrame::Box | QFrame::Plain);
    balloon->setMargin(3);
    balloon->setFont(QToolTip::font());
    // A QLabel fills its background with the Window role, so the tooltip colours are copied into
    // Window and WindowText.
    QPalette colors = QToolTip::palette();
    colors.setColor(QPalette::Window, colors.color(QPalette::ToolTipBase));
    colors.setColor(QPalette::WindowText, colors.color(QPalette::ToolTipText));
    balloon->setPalette(colors);
    balloon->setAutoFillBackground(true);
    auto* timer = new QTimer(balloon);
    timer->setSingleShot(true);
    timer->setInterval(kBalloonMsecs);
    QObject::connect(timer, &QTimer::timeout, balloon, &QWidget::hide);
    return balloon;
}

} // namespace

void showBalloon(QWidget* anchor, const QString& message)
{
    // Only a direct child is reused, so each new message replaces the text of the one balloon
    // instead of stacking another.
    auto* balloon = anchor->findChild<QLabel*>(QStringLiteral("balloon"), Qt::FindDirectChildrenOnly);
    if (!balloon)
        balloon = makeBalloon(anchor);
    balloon->setText(message);
    balloon->adjustSize();
    // The balloon is a top-level window, so the anchor's bottom-left corner is mapped to global
    // coordinates.
    balloon->move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    balloon->show();
    balloon->raise();
    // Each message gets its full time, however soon it follows the last.
    balloon->findChild<QTimer*>()->start();
}

QString shownBalloonText(const QWidget* anchor)
{
    const auto* balloon = anchor->findChild<QLabel*>(QStringLiteral("balloon"), Qt::FindDirectChildrenOnly);
    // Once the timer has hidden the balloon, its old text still sits in the label but is not
    // reported.
    return balloon && balloon->isVisible() ? balloon->text() : QString();
}

} // namespace platform
