#include "platform/fixed_dialog.h"

#include "platform/twips.h"

namespace platform {

FixedDialog::FixedDialog(const QString& name, const QString& caption, int widthTwips, int heightTwips)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setFixedSize(toPixels(widthTwips), toPixels(heightTwips));
}

} // namespace platform
