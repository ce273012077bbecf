// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The first show of Tinctor's main window in marks, for bench/startup.sh
// --trace: it starts as the program does and prints, in milliseconds since
// main() began, when each stage of the start-up had ended:
//   application=4.1 window=21.7 show=24.0 exposed=30.2 painted=41.5
// application is the application made (with the program's font
// substitutes), window the main window made, show its show() returned,
// exposed the display's first expose of it and painted the end of the paint
// that followed. Then it quits, so that a run under callgrind counts the
// start-up alone. With --empty it does the same for the yardstick's window
// (bench/empty_window.h). What the time inside a stage goes to is for a
// profiler to say; this only says which stage it is in.

#include "empty_window.h"
#include "mainwin/main_window.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <memory>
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
    const bool empty = argc > 1 && std::strcmp(argv[1], "--empty") == 0;
    QApplication application(argc, argv);
    if (!empty)
        platform::installFontSubstitutes();
    marks.mark("application");
    std::unique_ptr<QWidget> window;
    if (empty) {
        window = std::make_unique<QWidget>();
        buildEmptyWindow(*window);
    } else {
        window = std::make_unique<Form1>();
    }
    marks.mark("window");
    window->winId(); // the native window, so that its events can be watched
    window->windowHandle()->installEventFilter(new FirstPaint(window->windowHandle(), marks));
    window->show();
    marks.mark("show");
    return QApplication::exec();
}
