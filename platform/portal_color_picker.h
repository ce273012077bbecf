// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Asks the desktop's portal to pick a colour from the screen, the way a
// Wayland session allows it: the portal shows its own picker and answers
// later, on a request object of its own. One picker asks once and answers
// once, with either a colour or the reason there is none. It waits for the
// user as long as the user takes: the portal's own picker decides when the
// pick ends.
//
// It speaks D-Bus on the session bus only when asked to pick.

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QDBusPendingCallWatcher;
class QWidget;

namespace platform {

class PortalColorPicker : public QObject {
    Q_OBJECT

public:
    enum class Failure {
        NoPortal,  // no session bus, or nothing on it answers PickColor
        Cancelled, // the user cancelled the portal's picker
        Failed,    // the portal answered with an error or with no colour
    };
    Q_ENUM(Failure)

    explicit PortalColorPicker(QObject* parent = nullptr);
    // A request still waiting is withdrawn.
    ~PortalColorPicker() override;

    // Sends the request; `window`, when given, is the window the portal's
    // picker belongs to.
    void start(const QWidget* window = nullptr);

Q_SIGNALS:
    // The colour as the portal gives it: red, green and blue, each a finite
    // number meant to lie in 0..1, left to the caller to round.
    void picked(double red, double green, double blue);
    void failed(platform::PortalColorPicker::Failure why, QString detail);

private Q_SLOTS:
    // Named by its signature: Qt D-Bus connects signals only that way.
    void onResponse(uint response, const QVariantMap& results);

private:
    void onCallFinished(QDBusPendingCallWatcher* call);
    bool listenOn(const QString& path);
    void stopListening();
    void fail(Failure why, const QString& detail);

    QString m_requestPath;
    bool m_answered = false;
};

} // namespace platform
