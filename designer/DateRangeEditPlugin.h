// SPDX-License-Identifier: MIT
#pragma once
// The Qt Designer plugin's range field: DateRangeEdit in the widget box under "Date/Time".

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace calstrip {

class DateRangeEditPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit DateRangeEditPlugin(QObject* parent = nullptr);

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
