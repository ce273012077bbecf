// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Opening and closing the About and Help windows hundreds of times leaves
// nothing behind: not one widget, and no resident memory to speak of.
// (LeakSanitizer, in the sanitizer build, sees what the count cannot.)

#include "mainwin/main_window.h"
#include "platform/fonts.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

int windowsNamed(const char* name)
{
    int count = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        count += w->objectName() == QLatin1String(name);
    return count;
}

} // namespace

class TestWindowMemory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void aboutAndHelpLeaveNothingBehind();
};

void TestWindowMemory::initTestCase()
{
    platform::installFontSubstitutes();
}

void TestWindowMemory::aboutAndHelpLeaveNothingBehind()
{
    Form1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QAction* about = w.findChild<QAction*>(QStringLiteral("mnuAbout"));
    QAction* help = w.findChild<QAction*>(QStringLiteral("mnuHelp"));
    QVERIFY(about && help);

    const auto openAndClose = [&] {
        about->trigger();
        help->trigger();
        QCoreApplication::processEvents();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != &w && window->isVisible())
                window->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    // The first rounds fill caches of fonts, images and styles for good.
    for (int round = 0; round < 20; ++round)
        openAndClose();
    const qsizetype widgets = QApplication::allWidgets().size();
    const qint64 before = residentKiB();
    QVERIFY(before > 0);

    for (int round = 0; round < 300; ++round)
        openAndClose();

    QCOMPARE(windowsNamed("frmAbout"), 0);
    QCOMPARE(windowsNamed("Help"), 0);
    QCOMPARE(QApplication::allWidgets().size(), widgets);
    const qint64 grown = residentKiB() - before;
    qInfo("resident memory grew by %lld KiB over 300 rounds", grown);
    // Freed memory waits in AddressSanitizer's quarantine, so there only
    // LeakSanitizer judges.
    if (!kAddressSanitizer)
        QVERIFY2(grown < 8 * 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg(grown)));
}

QTEST_MAIN(TestWindowMemory)
#include "tst_window_memory.moc"
