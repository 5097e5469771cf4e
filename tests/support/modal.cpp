/*
 * A repeating 10 ms timer polls for an active modal widget; it is stopped before act runs, so a
 * nested event loop cannot fire it again.
 */
#include "support/modal.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace testsupport {

void whenModal(std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(w);
        }
    });
    timer->start();
}

} // namespace testsupport
