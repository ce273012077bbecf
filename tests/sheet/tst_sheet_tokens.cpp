// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The tokenizer: rows of short texts and the tokens CSS Syntax's
// tokenization algorithms make of them (the section of each algorithm is
// named above its rows): escapes, numbers and their type flag, dimensions
// and their units, urls and bad urls, strings and bad strings, CDO and CDC,
// and whether a hash is an id.

#include "stage_fixture.h"

#include <QStringList>
#include <QTest>

using namespace tinctor;

namespace {

QString numberText(const SheetToken& token)
{
    return QString::number(token.number, 'g', 12) +
           (token.integer ? QStringLiteral(", integer") : QStringLiteral(", number"));
}

// One token as "kind(value)": ident(foo), number(1000, number),
// dimension(12, integer, px), hash(x34y, id), string(ab), bad-string, CDO.
QString tokenText(const SheetToken& token)
{
    using Kind = SheetToken::Kind;
    const QString value = QString::fromUtf8(token.value.data(), static_cast<qsizetype>(token.value.size()));
    const auto with = [](const char* kind, const QString& inside) {
        return QStringLiteral("%1(%2)").arg(QLatin1String(kind), inside);
    };
    switch (token.kind) {
    case Kind::Ident:
        return with("ident", value);
    case Kind::Function:
        return with("function", value);
    case Kind::AtKeyword:
        return with("at-keyword", value);
    case Kind::Hash:
        return with("hash",
                    value + (token.hashIsId ? QStringLiteral(", id") : QStringLiteral(", unrestricted")));
    case Kind::String:
        return with("string", value);
    case Kind::BadString:
        return QStringLiteral("bad-string");
    case Kind::Url:
        return with("url", value);
    case Kind::BadUrl:
        return QStringLiteral("bad-url");
    case Kind::Delim:
        return with("delim", value);
    case Kind::Number:
        return with("number", numberText(token));
    case Kind::Percentage:
        return with("percentage", QString::number(token.number, 'g', 12));
    case Kind::Dimension:
        return with("dimension", numberText(token) + QStringLiteral(", ") + value);
    case Kind::Whitespace:
        return QStringLiteral("ws");
    case Kind::Cdo:
        return QStringLiteral("CDO");
    case Kind::Cdc:
        return QStringLiteral("CDC");
    case Kind::Colon:
        return QStringLiteral(":");
    case Kind::Semicolon:
        return QStringLiteral(";");
    case Kind::Comma:
        return QStringLiteral(",");
    case Kind::OpenSquare:
        return QStringLiteral("[");
    case Kind::CloseSquare:
        return QStringLiteral("]");
    case Kind::OpenParen:
        return QStringLiteral("(");
    case Kind::CloseParen:
        return QStringLiteral(")");
    case Kind::OpenCurly:
        return QStringLiteral("{");
    case Kind::CloseCurly:
        return QStringLiteral("}");
    }
    return QStringLiteral("?");
}

QString tokensText(const QByteArray& text)
{
    const std::string copy = text.toStdString();
    const SheetTokens tokens = stages::tokensOf(copy);
    QStringList texts;
    for (const SheetToken& token : tokens.list)
        texts << tokenText(token);
    return texts.join(u' ');
}

} // namespace

class TestSheetTokens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tokens_data();
    void tokens();
    void tokensKeepTheirBytes();
};

void TestSheetTokens::tokens_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("tokens");

    // CSS Syntax, 4.3.7 Consume an escaped code point: one to six hex
    // digits and one white space after them; zero, a surrogate or a code
    // point beyond U+10FFFF is U+FFFD; any other character stands for itself.
    QTest::newRow("hex escape eats one space") << QByteArray("\\66 oo") << QStringLiteral("ident(foo)");
    QTest::newRow("six hex digits at most") << QByteArray("\\0000661") << QStringLiteral("ident(f1)");
    QTest::newRow("escaped zero") << QByteArray("\\0 x") << QString::fromUtf8("ident(\xEF\xBF\xBDx)");
    QTest::newRow("escaped surrogate") << QByteArray("\\D800") << QString::fromUtf8("ident(\xEF\xBF\xBD)");
    QTest::newRow("escape beyond U+10FFFF")
        << QByteArray("\\110000") << QString::fromUtf8("ident(\xEF\xBF\xBD)");
    QTest::newRow("escaped full stop starts an ident") << QByteArray("\\.x") << QStringLiteral("ident(.x)");
    // 4.3.8: a backslash before a newline is no valid escape.
    QTest::newRow("backslash before a newline")
        << QByteArray("\\\nx") << QStringLiteral("delim(\\) ws ident(x)");

    // 4.3.12 Consume a number: the type is "integer" unless a "." and
    // digits or an exponent are written.
    QTest::newRow("integer") << QByteArray("12") << QStringLiteral("number(12, integer)");
    QTest::newRow("signed fraction without integer part")
        << QByteArray("+.5") << QStringLiteral("number(0.5, number)");
    QTest::newRow("exponent") << QByteArray("1e3") << QStringLiteral("number(1000, number)");
    QTest::newRow("signed exponent") << QByteArray("-.5E-1") << QStringLiteral("number(-0.05, number)");
    QTest::newRow("a full stop without digits after it")
        << QByteArray("1.") << QStringLiteral("number(1, integer) delim(.)");
    QTest::newRow("an e without digits is a unit")
        << QByteArray("1e") << QStringLiteral("dimension(1, integer, e)");
    QTest::newRow("an exponent's sign without digits")
        << QByteArray("1e+x") << QStringLiteral("dimension(1, integer, e) delim(+) ident(x)");

    // 4.3.3 Consume a numeric token: a unit is any identifier after the
    // number, escapes and a leading hyphen included.
    QTest::newRow("pixels") << QByteArray("12px") << QStringLiteral("dimension(12, integer, px)");
    QTest::newRow("fractional em") << QByteArray("1.5em") << QStringLiteral("dimension(1.5, number, em)");
    QTest::newRow("exponent and unit")
        << QByteArray("1e3px") << QStringLiteral("dimension(1000, number, px)");
    QTest::newRow("escaped unit") << QByteArray("1\\70 x") << QStringLiteral("dimension(1, integer, px)");
    QTest::newRow("unit starting with a hyphen")
        << QByteArray("1-x") << QStringLiteral("dimension(1, integer, -x)");
    QTest::newRow("unit starting with two hyphens")
        << QByteArray("1--x") << QStringLiteral("dimension(1, integer, --x)");
    QTest::newRow("percentage") << QByteArray("50%") << QStringLiteral("percentage(50)");
    QTest::newRow("a hyphen before a digit is a sign")
        << QByteArray("1-2") << QStringLiteral("number(1, integer) number(-2, integer)");

    // 4.3.4 Consume an ident-like token and 4.3.6 Consume a url token:
    // url( with an unquoted value is one token, with a quoted one a function.
    QTest::newRow("url") << QByteArray("url(foo)") << QStringLiteral("url(foo)");
    QTest::newRow("url with white space around") << QByteArray("url(  foo  )") << QStringLiteral("url(foo)");
    QTest::newRow("url in capitals") << QByteArray("URL(x)") << QStringLiteral("url(x)");
    QTest::newRow("quoted url is a function")
        << QByteArray("url( \"foo\")") << QStringLiteral("function(url) ws string(foo) )");
    QTest::newRow("escaped parenthesis in a url") << QByteArray("url(a\\)b)") << QStringLiteral("url(a)b)");
    QTest::newRow("white space inside a url")
        << QByteArray("url(a b) x") << QStringLiteral("bad-url ws ident(x)");
    QTest::newRow("quote inside a url") << QByteArray("url(a\"b) x") << QStringLiteral("bad-url ws ident(x)");
    QTest::newRow("url ended by the text") << QByteArray("url(foo") << QStringLiteral("url(foo)");

    // 4.3.5 Consume a string token: a newline makes a bad string and is
    // read again; an escaped newline is left out; the end of the text ends it.
    QTest::newRow("newline makes a bad string")
        << QByteArray("\"abc\nx") << QStringLiteral("bad-string ws ident(x)");
    QTest::newRow("escaped newline in a string") << QByteArray("'a\\\nb'") << QStringLiteral("string(ab)");
    QTest::newRow("escapes in a string") << QByteArray("\"\\41 \\\"\"") << QStringLiteral("string(A\")");
    QTest::newRow("string ended by the text") << QByteArray("\"abc") << QStringLiteral("string(abc)");

    // 4.3.1 Consume a token: <!-- and --> are CDO and CDC; "--" before a
    // name is an identifier.
    QTest::newRow("CDO and CDC") << QByteArray("<!-- -->") << QStringLiteral("CDO ws CDC");
    QTest::newRow("no CDO") << QByteArray("<!-x") << QStringLiteral("delim(<) delim(!) ident(-x)");
    QTest::newRow("custom property name") << QByteArray("--x") << QStringLiteral("ident(--x)");
    QTest::newRow("CDC before a name") << QByteArray("-->x") << QStringLiteral("CDC ident(x)");

    // 4.3.1, U+0023 NUMBER SIGN: the hash's type flag is "id" when the
    // three code points after "#" would start an identifier (4.3.9).
    QTest::newRow("hash of a name") << QByteArray("#x34y") << QStringLiteral("hash(x34y, id)");
    QTest::newRow("hash of digits") << QByteArray("#123") << QStringLiteral("hash(123, unrestricted)");
    QTest::newRow("hash of a hyphen and a name") << QByteArray("#-x") << QStringLiteral("hash(-x, id)");
    QTest::newRow("hash of a hyphen and a digit")
        << QByteArray("#-1") << QStringLiteral("hash(-1, unrestricted)");
    QTest::newRow("hash of two hyphens") << QByteArray("#--") << QStringLiteral("hash(--, id)");
    QTest::newRow("hash of an escaped digit") << QByteArray("#\\31 23") << QStringLiteral("hash(123, id)");
    QTest::newRow("number sign alone") << QByteArray("# x") << QStringLiteral("delim(#) ws ident(x)");

    // 4.3.1, U+0040 COMMERCIAL AT, and 4.3.2 Consume comments.
    QTest::newRow("at-keyword") << QByteArray("@-x") << QStringLiteral("at-keyword(-x)");
    QTest::newRow("at before a digit") << QByteArray("@1") << QStringLiteral("delim(@) number(1, integer)");
    QTest::newRow("comments are dropped")
        << QByteArray("a/**/b/* open") << QStringLiteral("ident(a) ident(b)");
}

void TestSheetTokens::tokens()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, tokens);
    QCOMPARE(tokensText(text), tokens);
}

void TestSheetTokens::tokensKeepTheirBytes()
{
    // The bytes each token was written in, escapes and comments as written.
    const std::string text = "a{color:\\72 ed/* x */}";
    const SheetTokens tokens = stages::tokensOf(text);
    QStringList written;
    for (const SheetToken& token : tokens.list)
        written << QString::fromStdString(text.substr(token.begin, token.end - token.begin));
    QCOMPARE(written.join(u'|'), QStringLiteral("a|{|color|:|\\72 ed|}"));
}

QTEST_APPLESS_MAIN(TestSheetTokens)
#include "tst_sheet_tokens.moc"
