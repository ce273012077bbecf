// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The mode a page's doctype puts it in, as browsers decide it, through the
// whole reader: the parser's own lists are not trusted.

#include "html/html_reader.h"

#include <QTest>

using namespace tinctor;

Q_DECLARE_METATYPE(tinctor::QuirksMode)

class TestQuirksMode : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fromDoctype_data();
    void fromDoctype();
};

void TestQuirksMode::fromDoctype_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<tinctor::QuirksMode>("mode");
    const auto quirks = QuirksMode::Quirks;
    const auto limited = QuirksMode::LimitedQuirks;
    const auto none = QuirksMode::NoQuirks;
    QTest::newRow("html5 doctype") << QByteArray("<!DOCTYPE html><p>") << none;
    QTest::newRow("doctype name in any case") << QByteArray("<!doctype HTML><p>") << none;
    QTest::newRow("legacy-compat system identifier")
        << QByteArray("<!DOCTYPE html SYSTEM \"about:legacy-compat\">") << none;
    QTest::newRow("no doctype") << QByteArray("<html><p>") << quirks;
    QTest::newRow("doctype after a comment still counts") << QByteArray("<!-- x --><!DOCTYPE html>") << none;
    QTest::newRow("doctype after an element is too late") << QByteArray("<p><!DOCTYPE html>") << quirks;
    QTest::newRow("other name") << QByteArray("<!DOCTYPE svg>") << quirks;
    QTest::newRow("no name") << QByteArray("<!DOCTYPE>") << quirks;
    QTest::newRow("malformed after the name") << QByteArray("<!DOCTYPE html bogus>") << quirks;
    QTest::newRow("html 3.2 by prefix")
        << QByteArray("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">") << quirks;
    QTest::newRow("html 4.0 transitional")
        << QByteArray("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\" \"http://x\">")
        << quirks;
    QTest::newRow("public identifier in lower case")
        << QByteArray("<!DOCTYPE html PUBLIC \"-//ietf//dtd html//en\">") << quirks;
    QTest::newRow("whole public identifier") << QByteArray("<!DOCTYPE html PUBLIC \"HTML\">") << quirks;
    QTest::newRow("ibm system identifier")
        << QByteArray("<!DOCTYPE html SYSTEM \"http://www.ibm.com/data/dtd/v11/ibmxhtml1-transitional.dtd\">")
        << quirks;
    QTest::newRow("html 4.01 transitional without system identifier")
        << QByteArray("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">") << quirks;
    QTest::newRow("html 4.01 transitional with system identifier")
        << QByteArray("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                      "\"http://www.w3.org/TR/html4/loose.dtd\">")
        << limited;
    QTest::newRow("html 4.01 frameset with system identifier")
        << QByteArray("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\" "
                      "\"http://www.w3.org/TR/html4/frameset.dtd\">")
        << limited;
    QTest::newRow("xhtml 1.0 transitional")
        << QByteArray("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">")
        << limited;
    QTest::newRow("xhtml 1.0 frameset without system identifier")
        << QByteArray("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Frameset//EN\">") << limited;
    QTest::newRow("html 4.01 strict") << QByteArray("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                                                    "\"http://www.w3.org/TR/html4/strict.dtd\">")
                                      << none;
    QTest::newRow("xhtml 1.0 strict")
        << QByteArray("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">")
        << none;
}

void TestQuirksMode::fromDoctype()
{
    QFETCH(QByteArray, page);
    QFETCH(tinctor::QuirksMode, mode);
    QCOMPARE(readHtmlDocument({page.constData(), std::size_t(page.size())}).quirksMode(), mode);
}

QTEST_APPLESS_MAIN(TestQuirksMode)
#include "tst_quirks_mode.moc"
