// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// tinctor-contrast's style-sheet form without the reader: its arguments,
// and the verdicts and five formats over readings made by hand, so that
// each rule (which pair is required, what fails, what only warns, which
// status wins) is pinned down apart from the reader's own answers.

#include "cli/contrast_command.h"
#include "cli/sheet_arguments.h"
#include "cli/sheet_check.h"
#include "cli/sheet_formats.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QXmlStreamReader>

#include <variant>

using namespace tinctor;

namespace {

// Builds a source with the declaration at line:column, its text, the value's place seven columns
// on (83:3 gives 83:10), and the value's byte range from begin to end, such as 1200 to 1204 for
// four bytes.
ValueSource sourceAt(int line, int column, std::string text, std::size_t begin, std::size_t end)
{
    ValueSource source;
    source.declaration = {line, column};
    source.declarationText = std::move(text);
    source.valuePlace = {line, column + 7};
    source.value = {begin, end};
    return source;
}

SlotReading slot(Color color, std::optional<ValueSource> source = std::nullopt)
{
    // The member between the colour and the source stays empty; without a source, findings on this
    // slot carry no line and column.
    return {color, {}, std::move(source)};
}

// White background, black text, a red link written at 83:3 that fails on
// the background; colour alone tells it from the text.
PageReading redLinkPage(ColorScheme scheme = ColorScheme::Light)
{
    PageReading page;
    page.scheme = scheme;
    page.back = slot({255, 255, 255}, sourceAt(2, 8, "background: #fff", 20, 24));
    page.text = slot({0, 0, 0});
    page.link = slot({255, 0, 0}, sourceAt(83, 3, "color: #f00", 1200, 1204));
    return page;
}

// Checks the pages as one file named site.css at the given level; the level is also stored on the
// whole check.
SheetCheck checkOf(std::vector<PageReading> pages, ReadableTarget target = ReadableTarget::AA)
{
    SheetReading reading;
    reading.pages = std::move(pages);
    SheetCheck check;
    check.target = target;
    check.files.push_back(checkReading("site.css", reading, target));
    return check;
}

QStringList lines(const std::string& text)
{
    // Skipping empty parts drops the empty entry a trailing newline would leave.
    return QString::fromStdString(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QJsonObject jsonOf(const std::string& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    // On a parse error the warning shows why, and the null document gives an empty object, so the
    // lookups that follow fail their comparisons.
    if (error.error != QJsonParseError::NoError)
        qWarning("%s", qPrintable(error.errorString()));
    return document.object();
}

QJsonObject member(const QJsonObject& object, const char* key)
{
    // A missing key gives an empty object, so nested calls such as member(member(a, "b"), "c")
    // carry on without a check at each step.
    return object.value(QLatin1String(key)).toObject();
}

} // namespace

// Most slots build readings by hand and call checkReading, checkStatus and the report functions
// directly; arguments and unreadableFileWins also run the whole command.
class TestSheetFormats : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void arguments_data();
    void arguments();
    void textLinesAndStatus();
    void linkTextRequiredOnlyByColorAlone();
    void unresolvedAndStates();
    void unreadableFileWins();
    void json();
    void sarif();
    void githubEscapes();
    void junit();
};

void TestSheetFormats::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("problem"); // empty: read

    // The only row that reads: --format=sarif in its joined form, --scope with its selector, and
    // "-" for standard input, which stays in the file list.
    QTest::newRow("sheets and options")
        << QStringList{QStringLiteral("--format=sarif"), QStringLiteral("a.css"), QStringLiteral("--scope"),
                       QStringLiteral(".x"), QStringLiteral("-")}
        << QString();
    // A bare six-digit colour beside a sheet is refused instead of being taken for a file name.
    QTest::newRow("a colour among sheets")
        << QStringList{QStringLiteral("a.css"), QStringLiteral("ffffff")}
        << QStringLiteral("'ffffff' is no style sheet, page or folder (FILE.css, - for standard input, "
                          "PAGE.html or a folder of pages): give either those or three colors, not both");
    QTest::newRow("--json belongs to the colours")
        << QStringList{QStringLiteral("a.css"), QStringLiteral("--json")}
        << QStringLiteral("'--json' belongs to the three-color form; with style sheets use --format json");
    QTest::newRow("unknown format") << QStringList{QStringLiteral("--format"), QStringLiteral("xml"),
                                                   QStringLiteral("a.css")}
                                    << QStringLiteral(
                                           "--format 'xml': expected text, json, sarif, github or junit");
    // Options alone, with no file, are refused.
    QTest::newRow("an option of the form, no sheet")
        << QStringList{QStringLiteral("--format"), QStringLiteral("json")}
        << QStringLiteral(
               "no style sheet or page given: name FILE.css, - for standard input, PAGE.html or a folder");
    QTest::newRow("standard input twice") << QStringList{QStringLiteral("-"), QStringLiteral("-")}
                                          << QStringLiteral("standard input can be read only once");
    QTest::newRow("scope without its selector")
        << QStringList{QStringLiteral("a.css"), QStringLiteral("--scope")}
        << QStringLiteral("--scope needs a selector, such as .markdown-body");
}

void TestSheetFormats::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);

    std::vector<std::string> list;
    for (const QString& argument : arguments)
        list.push_back(argument.toStdString());
    // Every row, even a refused one, is taken as the style-sheet form; readSheetArguments is where
    // the bad ones fail.
    QVERIFY(asksForSheets(list));
    // The result holds either the read arguments or the message that the command prints.
    const auto read = readSheetArguments(list);
    if (problem.isEmpty()) {
        QVERIFY(std::holds_alternative<SheetArguments>(read));
        const auto& sheetArguments = std::get<SheetArguments>(read);
        // The files keep their order, without the options or the selector among them.
        QCOMPARE(sheetArguments.files, (std::vector<std::string>{"a.css", "-"}));
        QCOMPARE(sheetArguments.options.scope, std::string(".x"));
        QVERIFY(sheetArguments.format == SheetFormat::Sarif);
        return;
    }
    QVERIFY(std::holds_alternative<std::string>(read));
    QCOMPARE(QString::fromStdString(std::get<std::string>(read)), problem);
    // The command answers a bad line with status 2 and the line on standard error.
    const CommandOutcome outcome = runContrastCommand(list);
    QCOMPARE(outcome.status, kBadArguments);
    QCOMPARE(QString::fromStdString(outcome.error),
             QStringLiteral("tinctor-contrast: ") + problem + QLatin1Char('\n'));
}

void TestSheetFormats::textLinesAndStatus()
{
    // The red link reaches 3.99:1 on white, short of 4.5:1, so the check ends with status 1.
    const SheetCheck check = checkOf({redLinkPage()});
    QCOMPARE(checkStatus(check), 1);
    // Three lines: the error at the link's declaration with the nearest readable colour, a note on
    // what besides colour marks links, and the file's summary.
    QCOMPARE(
        lines(sheetTextReport(check)),
        (QStringList{
            QStringLiteral(
                "site.css:83:3: error: links on the background 3.99:1, needs 4.5:1 (AA, light page); "
                "nearest readable #EE0000 (4.53:1)"),
            QStringLiteral("site.css:83:3: note: links told from the text by color alone: on hover they show "
                           "nothing but color, on focus nothing but color (light page)"),
            QStringLiteral("site.css: light page back #FFFFFF, text #000000, link #FF0000; 1 error, 0 "
                           "warnings: fails"),
        }));

    // At AAA the text needs 7:1 too, and a passing page ends with status 0.
    PageReading grey = redLinkPage();
    // #767676 on white gives 4.54:1, enough for AA's 4.5:1 but short of AAA's 7:1; the black link
    // is underlined, so no pair with the link fails.
    grey.text = slot({0x76, 0x76, 0x76});
    grey.link = slot({0, 0, 0});
    grey.linkCue = LinkCue::Underline;
    grey.linksUnderlined = true;
    QCOMPARE(checkStatus(checkOf({grey}, ReadableTarget::AA)), 0);
    const SheetCheck aaa = checkOf({grey}, ReadableTarget::AAA);
    QCOMPARE(checkStatus(aaa), 1);
    // The text has no source, so this error names only the file, with no line and column.
    QVERIFY(sheetTextReport(aaa).starts_with("site.css: error: text on the background 4.54:1, needs 7:1 "
                                             "(AAA, light page); nearest readable #595959"));
}

void TestSheetFormats::linkTextRequiredOnlyByColorAlone()
{
    // A dark red link in black text: 2.35:1 against the text.
    PageReading page = redLinkPage();
    page.link = slot({0x99, 0, 0}, sourceAt(5, 1, "color: #900", 50, 54));

    const SheetCheck alone = checkOf({page});
    // The third pair is the link against the text; with colour alone to tell them apart it is
    // required, fails at 2.35:1 and carries a suggestion.
    const PairCheck& required = alone.files[0].pages[0].pairs[2];
    QVERIFY(required.required);
    QVERIFY(!required.passes);
    QVERIFY(required.suggestion);
    QCOMPARE(checkStatus(alone), 1);

    // An underline tells them apart: information only, and the suggestion
    // for the link on the background is no longer held to 3:1 against the text.
    page.linkCue = LinkCue::Underline;
    page.linksUnderlined = true;
    const SheetCheck underlined = checkOf({page});
    const PairCheck& information = underlined.files[0].pages[0].pairs[2];
    QVERIFY(!information.required);
    // The same 2.35:1 now passes, as the pair is information only.
    QVERIFY(information.passes);
    QCOMPARE(checkStatus(underlined), 0);
    const QStringList text = lines(sheetTextReport(underlined));
    QVERIFY(
        text.contains(QStringLiteral("site.css:5:1: note: links against the text 2.35:1 (light page), not "
                                     "required: links stand out by an underline")));

    // Hover and focus: what they add besides colour is named.
    page.linkCue = LinkCue::None;
    // Back to no cue, with a darker red on hover that adds an underline; no focus state is given,
    // so focus shows nothing but colour.
    page.linksUnderlined = false;
    page.states.push_back({"hover", slot({0x66, 0, 0}), LinkCue::Underline});
    const SheetCheck withHover = checkOf({page});
    QCOMPARE(withHover.files[0].pages[0].hoverCue, LinkCue::Underline);
    QCOMPARE(withHover.files[0].pages[0].focusCue, LinkCue::None);
    QVERIFY(sheetTextReport(withHover).find("on hover they show an underline, on focus nothing but color") !=
            std::string::npos);
}

void TestSheetFormats::unresolvedAndStates()
{
    PageReading page = redLinkPage();
    // Dark blue on white, so the link on the background passes.
    page.link = slot({0, 0, 0x99});
    // Clearing the colour and giving a reason leaves the text unresolved; the error is placed at
    // its source, 4:3, not at the 4:10 named in the reason.
    page.text.color.reset();
    page.text.unresolved = "color-mix() at 4:10 is not evaluated";
    page.text.source = sourceAt(4, 3, "color: color-mix(in srgb, red, blue)", 30, 60);
    // A visited colour that fails only warns.
    page.states.push_back(
        {"visited", slot({0xBB, 0xBB, 0xFF}, sourceAt(9, 3, "color: #bbf", 90, 94)), LinkCue::None});
    const SheetCheck check = checkOf({page});
    // Status 1 comes from the unresolved text; the visited colour only warns.
    QCOMPARE(checkStatus(check), 1);
    const QStringList text = lines(sheetTextReport(check));
    QCOMPARE(
        text.value(0),
        QStringLiteral("site.css:4:3: error: text color unresolved: color-mix() at 4:10 is not evaluated "
                       "(light page)"));
    QVERIFY(text.value(2).startsWith(QStringLiteral(
        "site.css:9:3: warning: visited links on the background 1.80:1, needs 4.5:1 (AA, light "
        "page); nearest readable #")));
    // One error and one warning: the unresolved text and the visited colour at 1.80:1.
    QCOMPARE(text.value(3),
             QStringLiteral("site.css: light page back #FFFFFF, text unresolved, link #000099; 1 "
                            "error, 1 warning: fails"));

    // In JUnit only the pairs with the text fail, each for that reason.
    const std::string xml = sheetJunitReport(check);
    // A testcase that closes at once has passed.
    QVERIFY(xml.find("name=\"link/background\"/>") != std::string::npos);
    // The failure message is the text report's line without its file and place.
    QVERIFY(xml.find("<failure message=\"text color unresolved: color-mix() at 4:10 is not evaluated (light "
                     "page)\" type=\"contrast\"/>") != std::string::npos);

    // The state alone does not change the status.
    page.text = slot({0, 0, 0});
    // Only the colour is set, keeping the link's other fields; the underline takes the link/text
    // pair out of the required ones, and the failing visited state remains.
    page.link.color = Color{0, 0, 0x99};
    page.linkCue = LinkCue::Underline;
    QCOMPARE(checkStatus(checkOf({page})), 0);
}

void TestSheetFormats::unreadableFileWins()
{
    SheetCheck check = checkOf({redLinkPage()});
    // The unreadable file carries its own place, 2:1, into its error line.
    check.files.push_back(unreadableFile("broken.css", "not UTF-8", SheetPlace{2, 1}));
    // The unreadable file's 2 outranks the 1 that site.css alone gives.
    QCOMPARE(checkStatus(check), 2);
    const QStringList text = lines(sheetTextReport(check));
    QVERIFY(text.contains(QStringLiteral("broken.css:2:1: error: cannot read: not UTF-8")));
    QVERIFY(text.contains(QStringLiteral("broken.css: not checked")));

    // The command goes on past a missing file and ends with 2.
    const CommandOutcome outcome = runContrastCommand({"--format", "json", "/nonexistent/missing.css"});
    QCOMPARE(outcome.status, kBadArguments);
    // The file that could not be opened still has its entry, named as given, with a non-empty
    // error message.
    const QJsonObject file = jsonOf(outcome.output).value(QStringLiteral("files")).toArray().at(0).toObject();
    QCOMPARE(file.value(QStringLiteral("file")).toString(), QStringLiteral("/nonexistent/missing.css"));
    QVERIFY(!member(file, "error").value(QStringLiteral("message")).toString().isEmpty());
    QVERIFY(
        QString::fromStdString(outcome.error).startsWith(QStringLiteral("tinctor-contrast: /nonexistent/")));
}

void TestSheetFormats::json()
{
    PageReading dark = redLinkPage(ColorScheme::Dark);
    dark.back = slot({0x12, 0x12, 0x12});
    dark.text = slot({0xFF, 0xFF, 0xFF});
    // The same declaration gives both pages their link; the light argument spans bytes 100 to 104
    // and the dark one 106 to 110, and for this dark page the value is the dark argument's range.
    ValueSource lightDark = sourceAt(7, 3, "color: light-dark(#f00, #9cf)", 100, 104);
    lightDark.lightArgument = ByteRange{100, 104};
    lightDark.darkArgument = ByteRange{106, 110};
    lightDark.value = {106, 110};
    dark.link = slot({0x99, 0xCC, 0xFF}, lightDark);
    dark.linkCue = LinkCue::Underline;
    dark.linksUnderlined = true;
    SheetReading reading;
    // Light page first; the JSON keeps this order.
    reading.pages = {redLinkPage(), dark};
    reading.notFollowed.push_back({{1, 1}, "@import url(base.css) is not followed"});
    SheetCheck check;
    check.files.push_back(checkReading("site.css", reading, ReadableTarget::AA));

    // The reader's notices are lines of their own, in their words.
    QCOMPARE(lines(sheetTextReport(check)).value(0),
             QStringLiteral("site.css:1:1: warning: @import url(base.css) is not followed"));

    const QJsonObject report = jsonOf(sheetJsonReport(check));
    QCOMPARE(report.value(QStringLiteral("level")).toString(), QStringLiteral("AA"));
    const QJsonObject file = report.value(QStringLiteral("files")).toArray().at(0).toObject();
    QCOMPARE(file.value(QStringLiteral("not_followed"))
                 .toArray()
                 .at(0)
                 .toObject()
                 .value(QStringLiteral("line"))
                 .toInt(),
             1);
    const QJsonArray pages = file.value(QStringLiteral("pages")).toArray();
    QCOMPARE(pages.size(), 2);

    const QJsonObject light = pages.at(0).toObject();
    QCOMPARE(light.value(QStringLiteral("scheme")).toString(), QStringLiteral("light"));
    QCOMPARE(member(light, "colors").value(QStringLiteral("link")).toString(), QStringLiteral("#FF0000"));
    // The light page's link has no cue, so link_cue is null, not a string.
    QVERIFY(light.value(QStringLiteral("link_cue")).isNull());
    QCOMPARE(light.value(QStringLiteral("links_underlined")).toBool(), false);
    const QJsonObject linkSource = member(member(light, "sources"), "link");
    QCOMPARE(linkSource.value(QStringLiteral("line")).toInt(), 83);
    QCOMPARE(linkSource.value(QStringLiteral("declaration")).toString(), QStringLiteral("color: #f00"));
    // value_bytes is the source's begin and end offsets.
    QCOMPARE(linkSource.value(QStringLiteral("value_bytes")).toArray(), (QJsonArray{1200, 1204}));
    const QJsonObject linkBack = member(member(light, "pairs"), "link/background");
    // The full ratio is about 3.998, yet the text shows 3.99: the printed figure is cut to two
    // decimals, not rounded up to 4.00.
    QVERIFY(qAbs(linkBack.value(QStringLiteral("ratio")).toDouble() - 3.99847677) < 1e-8);
    QCOMPARE(linkBack.value(QStringLiteral("pass")).toBool(), false);
    QCOMPARE(member(member(light, "suggest"), "link/background").value(QStringLiteral("code")).toString(),
             QStringLiteral("#EE0000"));

    const QJsonObject darkPage = pages.at(1).toObject();
    QCOMPARE(darkPage.value(QStringLiteral("link_cue")).toString(), QStringLiteral("underline"));
    // The underline makes the link/text pair not required on the dark page.
    QCOMPARE(member(member(darkPage, "pairs"), "link/text").value(QStringLiteral("required")).toBool(),
             false);
    const QJsonObject darkSource = member(member(darkPage, "sources"), "link");
    QCOMPARE(darkSource.value(QStringLiteral("dark_bytes")).toArray(), (QJsonArray{106, 110}));
    QCOMPARE(darkSource.value(QStringLiteral("light_bytes")).toArray(), (QJsonArray{100, 104}));
}

void TestSheetFormats::sarif()
{
    const QJsonObject log = jsonOf(sheetSarifReport(checkOf({redLinkPage()})));
    QCOMPARE(log.value(QStringLiteral("version")).toString(), QStringLiteral("2.1.0"));
    const QJsonArray runs = log.value(QStringLiteral("runs")).toArray();
    QCOMPARE(runs.size(), 1);
    const QJsonObject run = runs.at(0).toObject();
    // Columns are counted in Unicode code points.
    QCOMPARE(run.value(QStringLiteral("columnKind")).toString(), QStringLiteral("unicodeCodePoints"));
    const QJsonArray rules = member(member(run, "tool"), "driver").value(QStringLiteral("rules")).toArray();
    QStringList ruleIds;
    for (const QJsonValue& rule : rules)
        ruleIds << rule.toObject().value(QStringLiteral("id")).toString();
    QVERIFY(ruleIds.contains(QStringLiteral("links-against-text")));

    const QJsonObject result = run.value(QStringLiteral("results")).toArray().at(0).toObject();
    QCOMPARE(result.value(QStringLiteral("ruleId")).toString(), QStringLiteral("links-on-background"));
    // ruleIndex points into the driver's rules array at the entry with the same id.
    QCOMPARE(ruleIds.at(result.value(QStringLiteral("ruleIndex")).toInt()),
             QStringLiteral("links-on-background"));
    QCOMPARE(result.value(QStringLiteral("level")).toString(), QStringLiteral("error"));
    const QJsonObject region = member(
        member(result.value(QStringLiteral("locations")).toArray().at(0).toObject(), "physicalLocation"),
        "region");
    // The region starts at the declaration, 83:3, not at its value.
    QCOMPARE(region.value(QStringLiteral("startLine")).toInt(), 83);
    QCOMPARE(region.value(QStringLiteral("startColumn")).toInt(), 3);
    const QJsonObject change = result.value(QStringLiteral("fixes"))
                                   .toArray()
                                   .at(0)
                                   .toObject()
                                   .value(QStringLiteral("artifactChanges"))
                                   .toArray()
                                   .at(0)
                                   .toObject();
    QCOMPARE(member(change, "artifactLocation").value(QStringLiteral("uri")).toString(),
             QStringLiteral("site.css"));
    const QJsonObject replacement = change.value(QStringLiteral("replacements")).toArray().at(0).toObject();
    // The deleted region is the value's bytes from sourceAt: offset 1200 and length 1204 minus
    // 1200, replaced by #EE0000.
    QCOMPARE(member(replacement, "deletedRegion").value(QStringLiteral("byteOffset")).toInt(), 1200);
    QCOMPARE(member(replacement, "deletedRegion").value(QStringLiteral("byteLength")).toInt(), 4);
    QCOMPARE(member(replacement, "insertedContent").value(QStringLiteral("text")).toString(),
             QStringLiteral("#EE0000"));
}

void TestSheetFormats::githubEscapes()
{
    SheetCheck check = checkOf({redLinkPage()});
    // A name with a comma and a colon, a message with a percent sign and a CR LF, and no place.
    check.files.push_back(unreadableFile("a,b:c.css", "100% broken\r\nreally", std::nullopt));
    const QStringList commands = lines(sheetGithubReport(check));
    // The pair's name becomes the title, and the message follows the double colon.
    QCOMPARE(commands.value(0),
             QStringLiteral(
                 "::error file=site.css,line=83,col=3,title=Links on the background::3.99:1, needs 4.5:1 "
                 "(AA, light page); nearest readable #EE0000 (4.53:1)"));
    // The note becomes a notice command.
    QCOMPARE(commands.value(1).left(30), QStringLiteral("::notice file=site.css,line=83"));
    // In the properties a comma becomes %2C and a colon %3A; in the message % becomes %25, CR %0D
    // and LF %0A; with no place, line and col are left out.
    QCOMPARE(commands.value(2),
             QStringLiteral("::error file=a%2Cb%3Ac.css,title=Cannot read::100%25 broken%0D%0Areally"));
}

void TestSheetFormats::junit()
{
    PageReading dark = redLinkPage(ColorScheme::Dark);
    dark.back = slot({0, 0, 0});
    dark.text = slot({0xFF, 0xFF, 0xFF});
    dark.link = slot({0x99, 0xCC, 0xFF});
    dark.linkCue = LinkCue::Weight; // so only the light page's link fails
    SheetReading reading;
    reading.pages = {redLinkPage(), dark};
    SheetCheck check;
    // The "&" here and the "<" and ">" in the next name must be escaped for the XML to parse.
    check.files.push_back(checkReading("a&b.css", reading, ReadableTarget::AA));
    check.files.push_back(unreadableFile("<gone>.css", "No such file or directory", std::nullopt));

    const std::string xml = sheetJunitReport(check);
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    int cases = 0;
    QStringList failures;
    QStringList errors;
    QString className;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("testcase")) {
            ++cases;
            // Failures and errors are filed under the testcase opened last, as its classname and
            // name joined by a space.
            className = reader.attributes().value(QLatin1String("classname")).toString() + QLatin1Char(' ') +
                        reader.attributes().value(QLatin1String("name")).toString();
        } else if (reader.name() == QLatin1String("failure")) {
            failures << className;
        } else if (reader.name() == QLatin1String("error")) {
            errors << className;
        }
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    // Two pages of three pairs each, and one read case for the unreadable file.
    QCOMPARE(cases, 2 * 3 + 1);
    // The classname joins the file and the page's scheme: a&b.css.light.
    QCOMPARE(failures, QStringList{QStringLiteral("a&b.css.light link/background")});
    QCOMPARE(errors, QStringList{QStringLiteral("<gone>.css read")});
}

QTEST_APPLESS_MAIN(TestSheetFormats)
#include "tst_sheet_formats.moc"
