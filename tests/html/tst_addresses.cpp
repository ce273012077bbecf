// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Addresses written in a page at site/guide/index.html, resolved as a
// browser resolves them, with the site's root at site/ and three --map
// prefixes.

#include "html/addresses.h"

#include <QTest>

using namespace tinctor;

class TestAddresses : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resolve_data();
    void resolve();
};

void TestAddresses::resolve_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("base");  // null where the page has no <base>
    QTest::addColumn<QString>("expected"); // the kind, then the path or the reason
    const QByteArray noBase;

    QTest::newRow("relative") << QByteArray("a.css") << noBase << "File site/guide/a.css";
    QTest::newRow("white space around, line break inside")
        << QByteArray(" \t../css/\na.css\r\n") << noBase << "File site/css/a.css";
    QTest::newRow("query and fragment dropped")
        << QByteArray("site.css?digest=1a2b#top") << noBase << "File site/guide/site.css";
    QTest::newRow("a query alone names the page itself")
        << QByteArray("?v=2") << noBase << "File site/guide/index.html";
    QTest::newRow("percent escapes decoded")
        << QByteArray("my%20theme%2Ecss") << noBase << "File site/guide/my theme.css";
    QTest::newRow("malformed escapes and %00 kept")
        << QByteArray("100%25%zz%00%4") << noBase << "File site/guide/100%%zz%00%4";
    QTest::newRow("dot segments") << QByteArray("./x/../y/./z.css") << noBase << "File site/guide/y/z.css";
    QTest::newRow("escaped dot segments") << QByteArray("%2e%2E/a.css") << noBase << "File site/a.css";
    QTest::newRow("relative may leave the root")
        << QByteArray("../../../shared/a.css") << noBase << "File ../shared/a.css";
    QTest::newRow("backslashes") << QByteArray("..\\css\\a.css") << noBase << "File site/css/a.css";
    QTest::newRow("root-relative") << QByteArray("/css//a.css") << noBase << "File site/css/a.css";
    QTest::newRow("root-relative cannot climb above the root")
        << QByteArray("/../x/../../etc/passwd") << noBase << "File site/etc/passwd";
    QTest::newRow("root-relative cannot climb by escapes either")
        << QByteArray("/%2e%2e/%2F..%2Fx.css") << noBase << "File site/x.css";

    QTest::newRow("base folder") << QByteArray("a.css") << QByteArray("../theme/") << "File site/theme/a.css";
    QTest::newRow("base file: its folder")
        << QByteArray("a.css") << QByteArray("../theme/page.html") << "File site/theme/a.css";
    QTest::newRow("base leaves root-relative at the root")
        << QByteArray("/a.css") << QByteArray("../theme/") << "File site/a.css";
    QTest::newRow("base empty: the page") << QByteArray("a.css") << QByteArray("") << "File site/guide/a.css";
    QTest::newRow("base data: passed over")
        << QByteArray("a.css") << QByteArray("data:text/html,x") << "File site/guide/a.css";
    QTest::newRow("base on disk") << QByteArray("../a.css") << QByteArray("file:///srv/www/")
                                  << "File /srv/a.css";
    QTest::newRow("base on the web, mapped")
        << QByteArray("css/a.css") << QByteArray("https://example.com/static/docs/")
        << "File site/assets/docs/css/a.css";
    QTest::newRow("base on the web, root-relative outside the map")
        << QByteArray("/other.css") << QByteArray("https://example.com/static/")
        << "Remote https://example.com/other.css";
    QTest::newRow("base on the web, not mapped")
        << QByteArray("../../a.css") << QByteArray("http://other.org/x/") << "Remote http://other.org/a.css";
    QTest::newRow("base on the web lends its scheme")
        << QByteArray("//other.org/a.css") << QByteArray("http://x.org/") << "Remote http://other.org/a.css";

    QTest::newRow("remote") << QByteArray("HTTPS://other.org/a.css?v=1") << noBase
                            << "Remote https://other.org/a.css";
    QTest::newRow("scheme-relative") << QByteArray("//other.org/a.css") << noBase
                                     << "Remote https://other.org/a.css";
    QTest::newRow("scheme-relative with backslashes")
        << QByteArray("\\\\other.org\\a.css") << noBase << "Remote https://other.org/a.css";
    QTest::newRow("mapped") << QByteArray("https://Example.COM/static/css/a%20b.css") << noBase
                            << "File site/assets/css/a b.css";
    QTest::newRow("mapped prefix ends at a segment's end")
        << QByteArray("https://example.com/statics/a.css") << noBase
        << "Remote https://example.com/statics/a.css";
    QTest::newRow("mapped by scheme, other scheme") << QByteArray("http://example.com/static/a.css") << noBase
                                                    << "Remote http://example.com/static/a.css";
    QTest::newRow("dot segments resolved before the map")
        << QByteArray("https://example.com/static/../x.css") << noBase << "Remote https://example.com/x.css";
    QTest::newRow("mapped, escapes cannot climb out of the folder")
        << QByteArray("https://example.com/static/%2e%2e/%2e%2e/x.css") << noBase << "File site/assets/x.css";
    QTest::newRow("scheme-relative mapped by an https prefix")
        << QByteArray("//cdn.example.net/lib/a.css") << noBase << "File vendor/lib/a.css";
    QTest::newRow("prefix without a scheme maps either")
        << QByteArray("http://fonts.example.org/f.css") << noBase << "File fonts/f.css";

    QTest::newRow("file:") << QByteArray("file:///srv/www/a%20b.css") << noBase << "File /srv/www/a b.css";
    QTest::newRow("file: on localhost, cannot climb above /")
        << QByteArray("file://localhost/../srv/a.css") << noBase << "File /srv/a.css";
    QTest::newRow("file: on another computer") << QByteArray("file://server/share/a.css") << noBase
                                               << "NotRead a file: address on another computer is not read";
    QTest::newRow("data:") << QByteArray("data:text/css,body{}") << noBase
                           << "NotRead a data: address is not read";
    QTest::newRow("javascript: in capitals")
        << QByteArray("JavaScript:void(0)") << noBase << "NotRead a javascript: address is not read";
    QTest::newRow("empty") << QByteArray("") << noBase << "NotRead an empty address is not read";
    QTest::newRow("white space alone")
        << QByteArray(" \n ") << noBase << "NotRead an empty address is not read";
}

void TestAddresses::resolve()
{
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, base);
    QFETCH(QString, expected);
    AddressContext context{"site/guide/index.html",
                           "site",
                           std::nullopt,
                           {{"https://example.com/static", "site/assets"},
                            {"https://cdn.example.net/", "vendor"},
                            {"//fonts.example.org", "fonts"}}};
    if (!base.isNull())
        context.base = base.toStdString();
    const ResolvedAddress resolved = resolveAddress(written.toStdString(), context);
    const char* kinds[] = {"File", "Remote", "NotRead"};
    const std::string& said = resolved.kind == ResolvedAddress::Kind::NotRead ? resolved.why : resolved.path;
    QCOMPARE(QString::fromLatin1(kinds[int(resolved.kind)]) + u' ' + QString::fromStdString(said), expected);
}

QTEST_APPLESS_MAIN(TestAddresses)
#include "tst_addresses.moc"
