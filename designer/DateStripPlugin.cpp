// SPDX-License-Identifier: MIT
#include "DateStripPlugin.h"

#include <QIcon>
#include <calstrip/DateStrip.h>

namespace calstrip {

// Tells Qt Designer how to list, create and include the strip widget. The answers are constants
// that must agree: the class in name() and the header in includeFile() are both repeated in the
// XML of domXml().
DateStripPlugin::DateStripPlugin(QObject* parent)
    : QObject(parent)
{
}

QString DateStripPlugin::name() const { return QStringLiteral("calstrip::DateStrip"); }
QString DateStripPlugin::group() const { return QStringLiteral("Date/Time"); }
QString DateStripPlugin::toolTip() const { return QStringLiteral("Date strip"); }

QString DateStripPlugin::whatsThis() const
{
    return QStringLiteral("One month as a row of day slots; drag across the days to select a range.");
}

QString DateStripPlugin::includeFile() const { return QStringLiteral("calstrip/DateStrip.h"); }
// A null icon makes Designer fall back to its default one.
QIcon DateStripPlugin::icon() const { return {}; }
bool DateStripPlugin::isContainer() const { return false; }
// Qt's parent-child ownership deletes the strip together with its parent.
QWidget* DateStripPlugin::createWidget(QWidget* parent) { return new DateStrip(parent); }

QString DateStripPlugin::domXml() const
{
    return QStringLiteral(R"(<ui language="c++" displayname="Date Strip">
  <widget class="calstrip::DateStrip" name="dateStrip"/>
  <customwidgets>
    <customwidget>
      <class>calstrip::DateStrip</class>
      <extends>QWidget</extends>
      <header>calstrip/DateStrip.h</header>
    </customwidget>
  </customwidgets>
</ui>
)");
}

}  // namespace calstrip
