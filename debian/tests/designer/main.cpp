// SPDX-License-Identifier: MIT
// Loads a form holding a calstrip::DateStrip through QUiLoader, which takes custom widgets
// from the Designer plugins in Qt's plugin folders, and prints the class of the widget made.
#include <QApplication>
#include <QBuffer>
#include <QTextStream>
#include <QUiLoader>
#include <QWidget>
#include <memory>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QUiLoader loader;
    QTextStream errors(stderr);
    if (!loader.availableWidgets().contains(QStringLiteral("calstrip::DateStrip"))) {
        errors << "no plugin offers calstrip::DateStrip in " << loader.pluginPaths().join(QStringLiteral(", ")) << "\n";
        return 1;
    }
    QByteArray form(R"(<ui version="4.0"><widget class="calstrip::DateStrip" name="strip"/></ui>)");
    QBuffer buffer(&form);
    const std::unique_ptr<QWidget> widget(loader.load(&buffer));
    if (!widget) {
        errors << "the form does not load: " << loader.errorString() << "\n";
        return 1;
    }
    QTextStream(stdout) << widget->metaObject()->className() << "\n";
    return 0;
}
