// SPDX-License-Identifier: MIT
#pragma once
// Tells when a window is blocked by a modal one, while it is watched. A blocked window gets
// no more mouse events, so a drag under way there would never see its release.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace calstrip {

class ModalBlockWatch : public QObject {
public:
    explicit ModalBlockWatch(std::function<void()> blocked);
    ~ModalBlockWatch() override;

    // Watches window in place of the window watched before.
    void watch(QWidget* window);
    void stop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> FBlocked;
    QPointer<QWidget> FWindow;
};

}  // namespace calstrip
