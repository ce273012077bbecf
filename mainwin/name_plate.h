// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The maker's name on the main window, Frame2, with a thick bar that sweeps
// across it from left to right, rests hidden for five seconds and sweeps
// again. A decoration: it touches nothing but its own line and timers.
// While its window is not on the screen (minimised, hidden, unmapped) both
// timers stand still, so that a Tinctor nobody sees uses no processor; shown
// again, it rests once and then sweeps as before.

#include <QWidget>

class QLabel;
class QTimer;

namespace platform {
class MergeLine;
}

class NamePlate : public QWidget {
    Q_OBJECT

public:
    explicit NamePlate(QWidget* parent);

    // One step of the sweep, and the end of a rest; public so that tests
    // need not wait for real time.
    void Timer1_Timer();
    void Timer2_Timer();

    platform::MergeLine* line() const { return Line1; }
    QTimer* stepTimer() const { return Timer1; }
    QTimer* restTimer() const { return Timer2; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void pause();
    void resume();

    QLabel* Label5;
    platform::MergeLine* Line1;
    QTimer* Timer1;
    QTimer* Timer2;
    bool m_paused = false;
    bool m_watching = false;
};
