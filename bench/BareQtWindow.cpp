// SPDX-License-Identifier: MIT
// The baseline of the start measurement: a plain Qt program that shows one window holding
// one widget and ends as soon as that window has been painted for the first time.

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class FirstPaintWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent* event) override
    {
        QWidget::paintEvent(event);
        QCoreApplication::quit();
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    FirstPaintWindow window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel("Hello"));
    window.resize(677, 356);
    window.show();
    return application.exec();
}
