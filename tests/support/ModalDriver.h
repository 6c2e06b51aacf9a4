#pragma once
// Drives the next modal dialog of a type from a GUI test: once it is the
// active modal window, the action runs on it (clicks a button, types a
// name, accepts). Polls, so it can be armed before the dialog opens.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

template <typename Dialog>
void WhenModal(std::function<void(Dialog*)> action, int timeoutMs = 5000)
{
    auto* timer = new QTimer(qApp);
    auto waited = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, waited, action, timeoutMs] {
        *waited += 10;
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(dialog);
        } else if (*waited > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}
