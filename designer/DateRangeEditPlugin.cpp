// SPDX-License-Identifier: MIT
#include "DateRangeEditPlugin.h"

#include <QIcon>
#include <calstrip/DateRangeEdit.h>

namespace calstrip {

// Describes DateRangeEdit to Designer through fixed answers and builds a real widget only in
// createWidget. The class name and the header path appear both in the methods and in the XML of
// domXml, and have to agree.
DateRangeEditPlugin::DateRangeEditPlugin(QObject* parent)
    : QObject(parent)
{
}

QString DateRangeEditPlugin::name() const { return QStringLiteral("calstrip::DateRangeEdit"); }
QString DateRangeEditPlugin::group() const { return QStringLiteral("Date/Time"); }
QString DateRangeEditPlugin::toolTip() const { return QStringLiteral("Date range edit"); }

QString DateRangeEditPlugin::whatsThis() const
{
    return QStringLiteral("A field for a range of days: typed, or picked on a date strip or from presets.");
}

QString DateRangeEditPlugin::includeFile() const { return QStringLiteral("calstrip/DateRangeEdit.h"); }
QIcon DateRangeEditPlugin::icon() const { return {}; }
// With false, Designer does not let other widgets be dropped into the field.
bool DateRangeEditPlugin::isContainer() const { return false; }
QWidget* DateRangeEditPlugin::createWidget(QWidget* parent) { return new DateRangeEdit(parent); }

QString DateRangeEditPlugin::domXml() const
{
    // The first widget element is what a drop on a form creates; the customwidgets entry tells
    // Designer the base class and the header for generated code.
    return QStringLiteral(R"(<ui language="c++" displayname="Date Range Edit">
  <widget class="calstrip::DateRangeEdit" name="dateRangeEdit"/>
  <customwidgets>
    <customwidget>
      <class>calstrip::DateRangeEdit</class>
      <extends>QWidget</extends>
      <header>calstrip/DateRangeEdit.h</header>
    </customwidget>
  </customwidgets>
</ui>
)");
}

}  // namespace calstrip
