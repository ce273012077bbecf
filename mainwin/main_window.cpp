// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/main_window.h"

#include "color/color_code.h"
#include "color/start_colors.h"
#include "identity/identity.h"
#include "mainwin/accessible_names.h"
#include "mainwin/color_drops.h"
#include "mainwin/color_history.h"
#include "mainwin/color_vision_menu.h"
#include "mainwin/contrast_strip.h"
#include "mainwin/edit_menu.h"
#include "mainwin/file_commands.h"
#include "mainwin/menus.h"
#include "mainwin/name_plate.h"
#include "mainwin/page_commands.h"
#include "mainwin/page_document.h"
#include "mainwin/page_model.h"
#include "mainwin/panel_keys.h"
#include "mainwin/q_color.h"
#include "mainwin/readable_command.h"
#include "mainwin/screen_pick_command.h"
#include "mainwin/slot_panel.h"
#include "mainwin/vision_preview.h"
#include "platform/balloon.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/shape.h"
#include "platform/slider.h"
#include "platform/tab_strip.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "platform/undo_keys.h"
#include "words/document_words.h"
#include "words/window_words.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSessionManager>
#include <QStatusBar>
#include <QVBoxLayout>

using tinctor::CodeState;
using tinctor::Color;
using tinctor::Component;

namespace {

constexpr std::array<Component, 3> kComponents = {Component::R, Component::G, Component::B};

QFont sampleFont()
{
    return platform::makeFont(QStringLiteral("Arial"), 9.75);
}

const QString kSampleText = QStringLiteral("Это образец текста на фоне страницы.\n"
                                           "Легко ли его читать?\n"
                                           "Ссылка показана выше.\n");

} // namespace

Form1::Form1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(QIcon(QStringLiteral(":/tinctor/tinctor.png")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(platform::makeFont(QStringLiteral("MS Sans Serif"), 8.25));

    m_menus = new Menus(*this);
    m_page = new PageModel({tinctor::startColor(tinctor::kBackSlot), tinctor::startColor(tinctor::kTextSlot),
                            tinctor::startColor(tinctor::kLinkSlot)},
                           this);
    // The client area keeps its fixed size; the contrast strip adds a row
    // below it rather than taking room from it.
    auto* central = new QWidget(this);
    auto* rows = new QVBoxLayout(central);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    auto* client = new QWidget(central);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(platform::toPixels(4725), platform::toPixels(3885));
    rows->addWidget(client);
    setCentralWidget(central);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    createCodeBoxes(client);
    Frame2 = new NamePlate(client);
    createPreview(client);
    createPanels(client);
    // Made last, so that its readouts come last in the keyboard's order.
    m_contrast = new ContrastStrip(*m_page, central);
    rows->addWidget(m_contrast);
    auto* vision = new ColorVisionMenu(m_menus->menu(Menus::Bar::View), this);
    connect(vision, &ColorVisionMenu::visionChanged, m_page, &PageModel::setVision);
    connectEditor();
    Form_Load();
    // The Edit menu's items in their order: history and clipboard, then the
    // other ways of setting a slot.
    m_history = new ColorHistory(*m_page, m_editor, this);
    for (int slot = tinctor::kFirstSlot; slot <= tinctor::kLastSlot; ++slot)
        m_history->watch(slot, Frame[slot]->sliders(), txtCode[slot]);
    QMenu* mnuEdit = m_menus->menu(Menus::Bar::Edit);
    new EditMenu(*this, *m_page, *m_history, mnuEdit);
    new ScreenPickCommand(*this, *this, mnuEdit);
    new ReadableCommand(*this, *m_page, *this, mnuEdit, *m_contrast);
    for (int slot = tinctor::kFirstSlot; slot <= tinctor::kLastSlot; ++slot)
        wireColorDrags(*this, *m_page, slot, txtCode[slot], slotSwatch[slot], Frame[slot]);
    new PageCommands(*m_page, *m_history, m_menus->menu(Menus::Bar::View), mnuEdit);
    m_file = new FileCommands(*this, *m_page, *m_history, *this, m_menus->menu(Menus::Bar::File));
    connect(m_page, &PageModel::slotKnownChanged, this, &Form1::paintCodeBox);
    connect(m_file, &FileCommands::linkNoticeChanged, this, &Form1::showLinkNotice);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &Form1::answerSessionEnd);
    setAcceptDrops(true);
    centreOnScreen();
}

Form1::~Form1() = default;

void Form1::closeEvent(QCloseEvent* event)
{
    // Unsaved changes are asked about before the closing rule, which never
    // refuses a close once it runs.
    if (!m_closeDecided && !m_file->mayClose()) {
        event->ignore();
        return;
    }
    m_closeDecided = true;
    m_menus->QueryUnload();
    event->accept();
}

void Form1::closeWithoutAsking()
{
    m_closeDecided = true;
    close();
}

// At the session's end the question is asked only where the session
// manager allows it; otherwise the window closes with nothing saved.
void Form1::answerSessionEnd(QSessionManager& manager)
{
    if (m_closeDecided)
        return;
    if (!manager.allowsInteraction()) {
        m_closeDecided = true;
        return;
    }
    const bool mayEnd = m_file->mayClose();
    manager.release();
    if (mayEnd)
        m_closeDecided = true;
    else
        manager.cancel();
}

bool Form1::openSheet(const QString& path, const tinctor::SheetOptions& options)
{
    return m_file->openFile(path, options);
}

namespace {

// The first local style sheet or web page among dropped files.
QString droppedDocument(const QMimeData* data)
{
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        if (url.isLocalFile() &&
            (path.endsWith(QStringLiteral(".css"), Qt::CaseInsensitive) || isWebPage(path)))
            return path;
    }
    return {};
}

} // namespace

void Form1::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedDocument(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* event)
{
    const QString path = droppedDocument(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    m_file->openFile(path);
}

void Form1::createCodeBoxes(QWidget* client)
{
    struct Row {
        const char* label;
        const char* caption;
        const char* swatch;
        const char* code;
    };
    // The code boxes' texts as the window is laid out, before the start-up
    // pass writes the start colours' codes over them: the window's own
    // design-time texts, kept though they differ from the start colours.
    const std::array<Row, 3> rows = {{
        {"Label4", "Back Color Code:", "sp_bg", "FFFFFF"},
        {"Label2", "Text Color Code:", "sp_Text", "FFFFFF"},
        {"Label3", "Link Color Code:", "sp_Link", "000000"},
    }};
    for (int slot = tinctor::kFirstSlot; slot <= tinctor::kLastSlot; ++slot) {
        const Row& row = rows[slot - 1];
        const int top = (slot - 1) * 600;

        auto* label = new QLabel(QLatin1String(row.caption), client);
        label->setObjectName(QLatin1String(row.label));
        platform::placeTwips(label, 120, top, 1335, 255);

        auto* code = new platform::TextBox(client);
        code->setObjectName(QStringLiteral("txtCode(%1)").arg(slot));
        code->setAlignment(Qt::AlignCenter);
        code->setMaxLength(6);
        code->setText(QLatin1String(row.code));
        code->setKeyFilter(tinctor::filterCodeKey);
        platform::placeTwips(code, 120, top + 240, 855, 270);
        label->setBuddy(code);
        txtCode[slot] = code;

        auto* swatch = new platform::Shape(client);
        swatch->setObjectName(QLatin1String(row.swatch));
        platform::placeTwips(swatch, 1080, top + 240, 255, 255);
        slotSwatch[slot] = swatch;
    }
}

void Form1::createPreview(QWidget* client)
{
    auto* frame = new QGroupBox(client);
    frame->setObjectName(QStringLiteral("Frame1"));
    platform::placeTwips(frame, 50, 1800, 2285, 2055);
    // The samples' font, given before they are made: a sample made in the
    // window's font would lay its text out in that font first, and the
    // font system would look up Cyrillic fallbacks for a font never shown.
    frame->setFont(sampleFont());

    txt_LinkTest = new QLineEdit(QString::fromUtf8(tinctor::identity::kHomePage), frame);
    txt_LinkTest->setObjectName(QStringLiteral("txt_LinkTest"));
    txt_LinkTest->setFrame(false);
    // Opaque, so that a colour change repaints the sample and not the frame
    // beneath it too.
    txt_LinkTest->setAutoFillBackground(true);
    txt_LinkTest->setCursorPosition(0);
    platform::placeTwips(txt_LinkTest, 50, 120, 2175, 255);

    txt_TextTest = new QPlainTextEdit(kSampleText, frame);
    txt_TextTest->setObjectName(QStringLiteral("txt_TextTest"));
    txt_TextTest->setFrameShape(QFrame::NoFrame);
    txt_TextTest->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control, as everywhere else in the window.
    txt_TextTest->setTabChangesFocus(true);
    txt_TextTest->document()->setDocumentMargin(1);
    platform::placeTwips(txt_TextTest, 50, 360, 2175, 1650);
    m_preview = new VisionPreview(*m_page, frame, txt_TextTest, txt_LinkTest);
    accessible::namePreview(*frame, *txt_LinkTest, *txt_TextTest);
}

void Form1::createPanels(QWidget* client)
{
    TabStrip1 = new platform::TabStrip(client);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->addTab(QString::fromStdString(words::slotName(tinctor::kBackSlot)),
                      QStringLiteral("Цвет фона"));
    TabStrip1->addTab(QString::fromStdString(words::slotName(tinctor::kTextSlot)),
                      QStringLiteral("Цвет Текста"));
    TabStrip1->addTab(QString::fromStdString(words::slotName(tinctor::kLinkSlot)),
                      QStringLiteral("Цвет Ссылки"));
    platform::placeTwips(TabStrip1, 2400, 0, 2415, 3975);
    new PanelKeys(*this, *TabStrip1);

    Frame[1] = new SlotPanel(1, QStringLiteral("BackColor :"), client);
    platform::placeTwips(Frame[1], 2400, 360, 2295, 3495);
    Frame[2] = new SlotPanel(2, QStringLiteral("Text Color"), client);
    platform::placeTwips(Frame[2], 2400, 4080, 2295, 3495);
    Frame[2]->hide();
    Frame[3] = new SlotPanel(3, QStringLiteral("Link Color :"), client);
    platform::placeTwips(Frame[3], 0, 4080, 2295, 3495);
    Frame[3]->hide();

    for (int slot = tinctor::kFirstSlot; slot <= tinctor::kLastSlot; ++slot) {
        const Color first = tinctor::startColor(slot);
        Frame[slot]->slider(Component::R)->setValue(first.r);
        Frame[slot]->slider(Component::G)->setValue(first.g);
        Frame[slot]->slider(Component::B)->setValue(first.b);
    }
}

void Form1::connectEditor()
{
    for (int slot = tinctor::kFirstSlot; slot <= tinctor::kLastSlot; ++slot) {
        connect(txtCode[slot], &platform::TextBox::Change, this,
                [this, slot] { m_editor.codeChanged(slot); });
        for (Component c : kComponents) {
            connect(Frame[slot]->slider(c), &platform::Slider::Scroll, this,
                    [this, slot, c] { m_editor.sliderScrolled(slot, c); });
        }
        // The code and value boxes would take the undo keys for their own
        // text; Edit > Undo undoes colours wherever the focus is.
        platform::leaveUndoKeysToWindow(txtCode[slot]);
        for (Component c : kComponents)
            platform::leaveUndoKeysToWindow(Frame[slot]->valueBox(c));
    }
    // Another page of the document is shown: its colours go into the
    // sliders as a command's would, but as no step to undo.
    connect(m_page, &PageModel::pageShown, this, [this](const tinctor::Page& page) {
        for (int slot = tinctor::kFirstSlot; slot <= tinctor::kLastSlot; ++slot)
            m_editor.setSlotColor(slot, page.slot(slot));
    });
    connect(TabStrip1, &platform::TabStrip::Click, this, &Form1::TabStrip1_Click);
}

void Form1::Form_Load()
{
    CurTab = 1;
    m_editor.startUp();
}

void Form1::TabStrip1_Click(int index)
{
    if (index == CurTab || index < tinctor::kFirstSlot || index > tinctor::kLastSlot)
        return;
    Frame[CurTab]->hide();
    platform::moveTwips(Frame[index], 2400, 360);
    Frame[index]->show();
    CurTab = index;
}

int Form1::commandSlot() const
{
    for (int slot = tinctor::kFirstSlot; slot <= tinctor::kLastSlot; ++slot) {
        if (txtCode[slot]->hasFocus())
            return slot;
    }
    return CurTab;
}

void Form1::applySlotColor(int slot, Color color)
{
    m_editor.setSlotColor(slot, color);
    m_history->record(slot);
    // Set by the user, even to the colour it stood in.
    if (tinctor::isSlot(slot))
        m_page->markSlotKnown(slot);
}

void Form1::showSlotMessage(int slot, const QString& message)
{
    if (tinctor::isSlot(slot))
        platform::showBalloon(txtCode[std::size_t(slot)], message);
}

void Form1::centreOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect place(QPoint(), sizeHint());
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
    }
}

int Form1::sliderValue(int slot, Component c) const
{
    return Frame[slot]->slider(c)->value();
}

void Form1::setSliderValue(int slot, Component c, int value)
{
    Frame[slot]->slider(c)->setValue(value);
}

void Form1::setValueText(int slot, Component c, const std::string& text)
{
    Frame[slot]->valueBox(c)->setText(QString::fromStdString(text));
}

std::string Form1::codeText(int slot) const
{
    return txtCode[slot]->text().toStdString();
}

void Form1::setCodeText(int slot, const std::string& text)
{
    txtCode[slot]->setText(QString::fromStdString(text));
}

void Form1::showCodeState(int slot, CodeState state)
{
    m_codeState[slot] = state;
    paintCodeBox(slot);
}

// A code that is no colour code, and a colour the document does not tell,
// look alike: the box's colour is not to be trusted.
void Form1::paintCodeBox(int slot)
{
    platform::TextBox* box = txtCode[slot];
    if (m_codeState[slot] == CodeState::NotHex) {
        platform::setBackColor(box, QColor(255, 220, 160));
        box->setToolTip(QStringLiteral("Not a colour code: use six hexadecimal digits, 0-9 and a-f."));
        return;
    }
    QStringList tip;
    if (!m_page->slotKnown(slot)) {
        platform::setBackColor(box, QColor(255, 220, 160));
        tip << QString::fromStdString(words::unknownColor(slot, m_page->unknownReason(slot)));
    } else {
        box->setPalette(QPalette());
    }
    if (slot == tinctor::kLinkSlot && !m_linkNotice.isEmpty())
        tip << m_linkNotice;
    box->setToolTip(tip.join(QLatin1Char('\n')));
}

// The status line shows only while there is something to tell.
void Form1::showLinkNotice(const QString& notice)
{
    m_linkNotice = notice;
    paintCodeBox(tinctor::kLinkSlot);
    if (!notice.isEmpty()) {
        // The window is narrow: the whole notice is in the tooltip too.
        statusBar()->showMessage(notice);
        statusBar()->setToolTip(notice);
        statusBar()->show();
    } else if (auto* line = findChild<QStatusBar*>()) {
        line->clearMessage();
        line->hide();
    }
}

void Form1::setComponentSwatch(int slot, Component c, Color color)
{
    Frame[slot]->swatch(c)->setBackColor(toQColor(color));
    accessible::nameComponentSwatch(*Frame[slot]->swatch(c), slot, c, color);
}

void Form1::slotColorShown(int slot, Color color)
{
    slotSwatch[slot]->setBackColor(toQColor(color));
    accessible::nameSlotSwatch(*slotSwatch[slot], slot, color);
    m_page->slotShown(slot, color);
}
