// SPDX-License-Identifier: MIT
#pragma once
// The Qt Designer plugin's strip: DateStrip in the widget box under "Date/Time".

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace calstrip {

class DateStripPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit DateStripPlugin(QObject* parent = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget* createWidget(QWidget* parent) override;
    QString domXml() const override;
};

}  // namespace calstrip
