// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/name_plate.h"

#include "platform/accessibility.h"
#include "platform/fonts.h"
#include "platform/merge_line.h"
#include "platform/still_label.h"
#include "platform/twips.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWindow>

namespace {

constexpr double kStep = 50;       // twips per tick
constexpr double kLastPlace = 900; // the bar's right-most place

// Enabling a running timer leaves it counting, as the sweep expects.
void enable(QTimer* timer)
{
    if (!timer->isActive())
        timer->start();
}

} // namespace

NamePlate::NamePlate(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Frame2"));
    platform::placeTwips(this, 1440, 600, 975, 375);
    // The maker's name tells a screen-reader user nothing about the colours.
    platform::markAsDecoration(this);
    // Opaque, so that each step of the sweep repaints the plate alone and not
    // the code box's caption it overlaps.
    setAutoFillBackground(true);

    // The sweep repaints the name under it some 125 times a second.
    Label5 = new platform::StillLabel(QStringLiteral("Malvoy"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setWordWrap(true);
    Label5->setFont(platform::makeFont(QStringLiteral("Times New Roman"), 14.25));
    Label5->setBackgroundRole(QPalette::Button);
    Label5->setForegroundRole(QPalette::ButtonText);
    Label5->setAutoFillBackground(true);
    platform::placeTwips(Label5, 0, 0, 915, 450);

    Line1 = new platform::MergeLine(this, QLineF(0, 0, 0, 360), 10, palette().color(QPalette::Button));
    Line1->setObjectName(QStringLiteral("Line1"));

    Timer1 = new QTimer(this);
    Timer1->setInterval(8);
    connect(Timer1, &QTimer::timeout, this, &NamePlate::Timer1_Timer);
    Timer2 = new QTimer(this);
    Timer2->setInterval(5000);
    connect(Timer2, &QTimer::timeout, this, &NamePlate::Timer2_Timer);
    Timer1->start();
    Timer2->start();
}

void NamePlate::Timer1_Timer()
{
    Line1->setX1(Line1->X1() + kStep);
    Line1->setX2(Line1->X1());
    if (Line1->X1() > kLastPlace) {
        Line1->hide();
        Line1->setX1(0);
        Line1->setX2(0);
        Timer1->stop();
        enable(Timer2);
    }
}

void NamePlate::Timer2_Timer()
{
    Line1->show();
    enable(Timer1);
    Timer2->stop();
}

void NamePlate::showEvent(QShowEvent* event)
{
    // The native window exists from the first show on: from then on its
    // exposure says whether anyone can see the sweep.
    if (!m_watching && window()->windowHandle()) {
        window()->windowHandle()->installEventFilter(this);
        window()->installEventFilter(this);
        m_watching = true;
    }
    QWidget::showEvent(event);
}

bool NamePlate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == window()->windowHandle()) {
        if (window()->windowHandle()->isExposed())
            resume();
        else
            pause();
    } else if (event->type() == QEvent::Hide && watched == window()) {
        pause();
    }
    return QWidget::eventFilter(watched, event);
}

void NamePlate::pause()
{
    if (m_paused)
        return;
    m_paused = true;
    Timer1->stop();
    Timer2->stop();
    Line1->hide();
    Line1->setX1(0);
    Line1->setX2(0);
}

void NamePlate::resume()
{
    if (!m_paused)
        return;
    m_paused = false;
    Timer2->start();
}
