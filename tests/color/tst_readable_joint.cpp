// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The joint step of text and link, on pages where the link alone has no
// readable answer: the text steps away from the background, the link takes
// its nearer answer, and the page then passes.

#include "color/readable_joint.h"
#include "tests/support/web_code.h"

#include <QTest>

using namespace tinctor;

class TestReadableJoint : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textStepsSoThatTheLinkHasAnAnswer_data();
    void textStepsSoThatTheLinkHasAnAnswer();
};

void TestReadableJoint::textStepsSoThatTheLinkHasAnAnswer_data()
{
    QTest::addColumn<quint32>("back");
    QTest::addColumn<quint32>("text");
    QTest::addColumn<quint32>("link");
    QTest::addColumn<QString>("answer");

    QTest::newRow("grey text on white: darker text")
        << 0xFFFFFFu << 0x555555u << 0x0B5CADu << QStringLiteral("#2D2D2D #2E77CA");
    QTest::newRow("grey text on a dark page: lighter text")
        << 0x121212u << 0x9A9A9Au << 0x8AB4F8u << QStringLiteral("#DBDBDB #557DBD");
    QTest::newRow("a mid-grey background leaves no answer")
        << 0x777777u << 0x000000u << 0x0000EEu << QStringLiteral("none");
}

void TestReadableJoint::textStepsSoThatTheLinkHasAnAnswer()
{
    QFETCH(quint32, back);
    QFETCH(quint32, text);
    QFETCH(quint32, link);
    QFETCH(QString, answer);
    const Page page{web(back), web(text), web(link)};
    QVERIFY(!readableSuggestion(page, 3, ReadableTarget::AA).nearer);

    const auto joint = jointTextAndLink(page, ReadableTarget::AA);
    QCOMPARE(joint ? webCode(joint->text) + u' ' + webCode(joint->link) : QStringLiteral("none"), answer);
    if (joint)
        QVERIFY(pagePasses(page.withSlot(2, joint->text).withSlot(3, joint->link), ReadableTarget::AA));
}

QTEST_GUILESS_MAIN(TestReadableJoint)
#include "tst_readable_joint.moc"
