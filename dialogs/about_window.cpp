// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "dialogs/about_window.h"

#include "identity/identity.h"
#include "platform/click_label.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/open_link.h"
#include "platform/twips.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kNotice = QStringLiteral(
    "Программа распространяется бесплатно. Использовать её в коммерческих целях можно только с "
    "согласия автора. Пожелания, замечания, жалобы и благодарности присылайте по электронной почте.");

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect place)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    return label;
}

} // namespace

frmAbout::frmAbout(const QIcon& mainIcon)
    : platform::FixedDialog(QStringLiteral("frmAbout"), QStringLiteral("About MyApp"), 5730, 3255)
{

    picIcon = makeLabel(this, "picIcon", QString(), platform::twipsRect(240, 240, 540, 540));

    lblTitle = makeLabel(this, "lblTitle", QStringLiteral("Application Title"),
                         platform::twipsRect(1050, 240, 3885, 480));
    platform::setPaletteColor(lblTitle, QPalette::WindowText, QColor(0, 0, 255));
    lblTitle->setFont(platform::makeFont(QStringLiteral("Times New Roman"), 12));

    lblVersion =
        makeLabel(this, "lblVersion", QStringLiteral("Version"), platform::twipsRect(1050, 780, 3885, 225));

    lblDescription = makeLabel(this, "lblDescription", QString(), platform::twipsRect(330, 960, 5085, 1170));
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platform::setPaletteColor(lblDescription, QPalette::WindowText, QColor(64, 64, 64));
    lblDescription->setFont(platform::makeFont(QStringLiteral("Times New Roman Cyr"), 8.25));

    QLabel* credit = makeLabel(this, "Label3", QStringLiteral("Production: Ziruri Zezaz"),
                               platform::twipsRect(960, 1800, 3975, 255));
    credit->setAlignment(Qt::AlignCenter);
    credit->setFont(platform::makeFont(QStringLiteral("Tahoma"), 9.75));

    struct Link {
        QString caption;
        QString toolTip;
        const char* cursor;
        int top;
    };
    const Link links[] = {
        {QStringLiteral("Malvoy: ") + QString::fromUtf8(tinctor::identity::kContactEmail),
         QStringLiteral("Создать сообщение"), ":/tinctor/cursor_letter.png", 2160},
        {QString::fromUtf8(tinctor::identity::kHomePage),
         QStringLiteral("Посетить страничку автора и заработать денег"), ":/tinctor/cursor_globe.png", 2400},
    };
    for (int k = 0; k < 2; ++k) {
        auto* label = new platform::ClickLabel(links[k].caption, this);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(k));
        label->setGeometry(platform::twipsRect(840, links[k].top, 4095, 255));
        label->setAlignment(Qt::AlignCenter);
        label->setToolTip(links[k].toolTip);
        label->setCursor(QCursor(QPixmap(QLatin1String(links[k].cursor)), 0, 0));
        platform::setPaletteColor(label, QPalette::WindowText, QColor(0, 0, 255));
        connect(label, &platform::ClickLabel::Click, this, [this, k] { Label1_Click(k); });
    }

    auto* separator = new QWidget(this);
    separator->setObjectName(QStringLiteral("Line1(0)"));
    separator->setGeometry(platform::toPixels(105), platform::toPixels(2760), platform::toPixels(5654 - 105),
                           2);
    separator->setAutoFillBackground(true);
    platform::setPaletteColor(separator, QPalette::Window, Qt::white);

    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(platform::twipsRect(2280, 2880, 1260, 345));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    Form_Load(mainIcon);
}

void frmAbout::Form_Load(const QIcon& mainIcon)
{
    setWindowIcon(mainIcon);
    const QPixmap picture = mainIcon.pixmap(32, 32);
    picIcon->setPixmap(picture);
    picIcon->resize(picture.deviceIndependentSize().toSize());
    setWindowTitle(QStringLiteral("About ") + QString::fromUtf8(tinctor::identity::kTitle));
    lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                            .arg(tinctor::identity::kMajor)
                            .arg(tinctor::identity::kMinor)
                            .arg(tinctor::identity::kRevision));
    lblTitle->setText(QString::fromUtf8(tinctor::identity::kTitle));
    lblDescription->setText(kNotice);
}

void frmAbout::Label1_Click(int index)
{
    if (index == 0)
        platform::OpenLink(QStringLiteral("mailto:") + QString::fromUtf8(tinctor::identity::kContactEmail) +
                           QStringLiteral("?subject=") + QString::fromUtf8(tinctor::identity::kTitle));
    else if (index == 1)
        platform::OpenLink(QString::fromUtf8(tinctor::identity::kHomePage));
}
