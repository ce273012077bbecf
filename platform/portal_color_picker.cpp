// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "platform/portal_color_picker.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QWidget>

#include <cmath>

namespace platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kResponse = QStringLiteral("Response");

// The portal names the windows it may stand above by their X11 id only.
QString parentWindowId(const QWidget* window)
{
    // An id is given only on the xcb platform; elsewhere the empty string tells the portal there
    // is no parent window.
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    const WId id = window->window()->internalWinId();
    // The id is written in hex without a prefix: window id 0x2a gives "x11:2a". An id of 0 gives
    // the empty string.
    return id ? QStringLiteral("x11:%1").arg(id, 0, 16) : QString();
}

// The errors that mean nobody on the bus offers a colour pick at all.
bool meansNoPortal(const QDBusError& error)
{
    // Any other error, a refused call for one, counts as Failure::Failed rather than NoPortal.
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownMethod:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownObject:
    case QDBusError::NoServer:
    case QDBusError::Disconnected:
        return true;
    default:
        return false;
    }
}

} // namespace

PortalColorPicker::PortalColorPicker(QObject* parent) : QObject(parent)
{}

PortalColorPicker::~PortalColorPicker()
{
    // While a request is still open, the portal is asked to close it. send does not wait for a
    // reply, since the picker is going away.
    if (!m_answered && !m_requestPath.isEmpty()) {
        QDBusConnection::sessionBus().send(
            QDBusMessage::createMethodCall(kService, m_requestPath, kRequest, QStringLiteral("Close")));
    }
    // Disconnecting keeps a later Response from reaching a destroyed object.
    stopListening();
}

void PortalColorPicker::start(const QWidget* window)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        const QString why = bus.lastError().message();
        // Queued, so failed is emitted after start returns; a caller that connects to the signal
        // after calling start still hears it.
        QMetaObject::invokeMethod(
            this, [this, why] { fail(Failure::NoPortal, why); }, Qt::QueuedConnection);
        return;
    }
    // The portal answers on a request object named after the caller and a
    // token of its choosing; listening there before asking means the answer
    // cannot come before anyone hears it.
    const QString token = QStringLiteral("pick%1").arg(QRandomGenerator::global()->generate());
    QString sender = bus.baseService();
    // The bus's unique name loses its colon and has dots turned into underscores: ":1.42" becomes
    // "1_42", giving a request path such as .../request/1_42/pick7.
    sender.remove(QLatin1Char(':')).replace(QLatin1Char('.'), QLatin1Char('_'));
    if (!listenOn(QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token))) {
        QMetaObject::invokeMethod(
            this, [this] { fail(Failure::Failed, QStringLiteral("cannot listen for the answer")); },
            Qt::QueuedConnection);
        return;
    }

    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kObject, kScreenshot, QStringLiteral("PickColor"));
    call << parentWindowId(window) << QVariantMap{{QStringLiteral("handle_token"), token}};
    // The watcher is a child of the picker, so it dies with it; onCallFinished deletes it once the
    // call is done.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &PortalColorPicker::onCallFinished);
}

void PortalColorPicker::onCallFinished(QDBusPendingCallWatcher* call)
{
    call->deleteLater();
    // A Response or a failure may already have settled the pick; the call's reply then changes
    // nothing.
    if (m_answered)
        return;
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (reply.isError()) {
        stopListening();
        fail(meansNoPortal(reply.error()) ? Failure::NoPortal : Failure::Failed, reply.error().message());
        return;
    }
    // Older portals chose the request's name themselves.
    const QString handle = reply.value().path();
    // When the returned handle differs from the path being listened on, listening moves to the
    // returned one.
    if (handle != m_requestPath) {
        stopListening();
        if (!listenOn(handle))
            fail(Failure::Failed, QStringLiteral("cannot listen for the answer"));
    }
}

void PortalColorPicker::onResponse(uint response, const QVariantMap& results)
{
    if (m_answered)
        return;
    stopListening();
    // In the portal's Response, 0 is success, 1 is cancelled by the user, and any other value
    // ended the pick some other way.
    if (response == 1) {
        fail(Failure::Cancelled, {});
        return;
    }
    if (response != 0) {
        fail(Failure::Failed, QStringLiteral("the picker ended without a color"));
        return;
    }
    const QVariant value = results.value(QStringLiteral("color"));
    // The colour arrives still marshalled, as a QDBusArgument, and is unpacked by hand below.
    if (value.userType() != qMetaTypeId<QDBusArgument>()) {
        fail(Failure::Failed, QStringLiteral("the answer holds no color"));
        return;
    }
    const auto color = value.value<QDBusArgument>();
    // Only a structure of exactly three doubles is read; any other shape is refused before
    // reading.
    if (color.currentSignature() != QLatin1String("(ddd)")) {
        fail(Failure::Failed, QStringLiteral("the answer's color is not three numbers"));
        return;
    }
    double r = 0;
    double g = 0;
    double b = 0;
    color.beginStructure();
    color >> r >> g >> b;
    color.endStructure();
    // NaN and infinities are rejected. Finite values are passed on as the portal sent them, with
    // no range check here.
    if (!std::isfinite(r) || !std::isfinite(g) || !std::isfinite(b)) {
        fail(Failure::Failed, QStringLiteral("the answer's color is not a number"));
        return;
    }
    // Set before the signal, so any reply or Response that arrives afterwards is ignored.
    m_answered = true;
    Q_EMIT picked(r, g, b);
}

bool PortalColorPicker::listenOn(const QString& path)
{
    // QDBusConnection::connect takes a SLOT string. Its argument types must match the Response
    // signal, an unsigned code and a map, or nothing is delivered.
    if (!QDBusConnection::sessionBus().connect(kService, path, kRequest, kResponse, this,
                                               SLOT(onResponse(uint, QVariantMap))))
        return false;
    // The path is recorded only once connected; an empty m_requestPath means nothing is being
    // listened to.
    m_requestPath = path;
    return true;
}

void PortalColorPicker::stopListening()
{
    // Calling this again, or when nothing is heard, does nothing.
    if (m_requestPath.isEmpty())
        return;
    QDBusConnection::sessionBus().disconnect(kService, m_requestPath, kRequest, kResponse, this,
                                             SLOT(onResponse(uint, QVariantMap)));
    m_requestPath.clear();
}

void PortalColorPicker::fail(Failure why, const QString& detail)
{
    // Every failure sets m_answered, just as a picked colour does, so once an outcome is reported
    // later answers are dropped.
    m_answered = true;
    Q_EMIT failed(why, detail);
}

} // namespace platform
