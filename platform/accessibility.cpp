// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "platform/accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace platform {

namespace {

// Dynamic properties that the factory reads; a widget without them gets
// Qt's own interface.
constexpr char kRoleProperty[] = "platformAccessibleRole";
constexpr char kDecorationProperty[] = "platformDecoration";

// Reported to assistive technology as a Whitespace filler with no children and no text, so nothing
// the widget holds can be reached through it.
class Decoration : public QAccessibleWidget {
public:
    explicit Decoration(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Whitespace) {}

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }

    // Starts from Qt's own state for the widget and forces it invisible and unfocusable, so a
    // screen reader skips it even while the widget is on screen.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.focusable = false;
        return state;
    }
};

// Qt asks the installed factories for an interface for an object; returning nullptr lets Qt build
// its own. A widget marked as decoration gets Decoration even if it also has a role set.
QAccessibleInterface* factory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (widget->property(kDecorationProperty).toBool())
        return new Decoration(widget);
    const QVariant role = widget->property(kRoleProperty);
    // An invalid QVariant means setAccessibleRole was never called for this widget. The role is
    // stored as an int and cast back here.
    if (role.isValid())
        return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    return nullptr;
}

void installFactoryOnce()
{
    // A function-local static is initialised once, so the factory is installed a single time
    // however many widgets are given a role or marked.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    installFactoryOnce();
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

void markAsDecoration(QWidget* widget)
{
    installFactoryOnce();
    widget->setProperty(kDecorationProperty, true);
}

void setAccessibleNameKept(QWidget* widget, const QString& name)
{
    // Comparing first avoids a NameChanged event on the bus for a name that is already set.
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

} // namespace platform
