// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The first show of Tinctor's main window in marks, for bench/startup.sh
// --trace: it starts as the program does and prints, in milliseconds since
// main() began, when each stage of the start-up had ended:
//   application=4.1 fonts=4.3 window=21.7 show=24.0 exposed=30.2 painted=41.5
// window is the main window made, show its show() returned, exposed the
// display's first expose of it and painted the end of the paint that
// followed. It then quits. What the time inside a stage goes to is the
// script's perf report's to say; this only says which stage it is in.

#include "mainwin/main_window.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <string>

namespace {

class Marks {
public:
    Marks() { m_clock.start(); }

    void mark(const char* stage)
    {
        m_line += std::string(m_line.empty() ? "" : " ") + stage + "=" +
                  std::to_string(double(m_clock.nsecsElapsed()) / 1e6).substr(0, 7);
    }
    void print() const { std::printf("%s\n", m_line.c_str()); }

private:
    QElapsedTimer m_clock;
    std::string m_line;
};

// Marks the first expose of a window, then the end of the paint after it.
class FirstPaint : public QObject {
public:
    FirstPaint(QWindow* window, Marks& marks) : QObject(window), m_marks(marks) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && !m_exposed && window->isExposed()) {
            m_exposed = true;
            m_marks.mark("exposed");
        }
        if (m_exposed && !m_painting &&
            (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose)) {
            m_painting = true;
            // Runs once the paint this event starts has been done and flushed.
            QTimer::singleShot(0, this, [this] {
                m_marks.mark("painted");
                m_marks.print();
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    Marks& m_marks;
    bool m_exposed = false;
    bool m_painting = false;
};

} // namespace

int main(int argc, char* argv[])
{
    Marks marks;
    QApplication application(argc, argv);
    marks.mark("application");
    platform::installFontSubstitutes();
    marks.mark("fonts");
    Form1 window;
    marks.mark("window");
    window.winId(); // the native window, so that its events can be watched
    window.windowHandle()->installEventFilter(new FirstPaint(window.windowHandle(), marks));
    window.show();
    marks.mark("show");
    return QApplication::exec();
}
