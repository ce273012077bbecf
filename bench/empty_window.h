// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The yardstick of bench/startup.sh: the smallest Qt Widgets window with
// the controls Tinctor is made of, a line edit and a slider. What it costs
// to start, to hold in memory and to sit idle is what Qt itself costs on
// this machine; Tinctor's figures are read as ratios to it.

#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>
#include <QWidget>

inline void buildEmptyWindow(QWidget& window)
{
    window.setWindowTitle(QStringLiteral("Empty"));
    auto* layout = new QVBoxLayout(&window);
    // First in the focus chain, as Tinctor's first code box is: both
    // windows then blink a text cursor while they sit idle.
    layout->addWidget(new QLineEdit(&window));
    layout->addWidget(new QSlider(Qt::Vertical, &window));
}
