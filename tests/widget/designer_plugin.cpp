// SPDX-License-Identifier: MIT
// The Designer plugin as Designer and QUiLoader use it: a form holding a DateStrip with a
// few properties set yields a DateStrip with those properties.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QUiLoader>
#include <calstrip/DateStrip.h>
#include <memory>

using calstrip::DateStrip;

namespace {

// Loads a form from text with QUiLoader, which makes the strip through the plugin in
// CALSTRIP_DESIGNER_PLUGIN_DIR, and reads the form's properties back from the widget.
const char* const Form = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Holidays</class>
 <widget class="QWidget" name="Holidays">
  <layout class="QVBoxLayout" name="layout">
   <item>
    <widget class="calstrip::DateStrip" name="strip">
     <property name="minimumDate">
      <date><year>2026</year><month>3</month><day>1</day></date>
     </property>
     <property name="maximumDate">
      <date><year>2026</year><month>3</month><day>31</day></date>
     </property>
     <property name="selectionMode">
      <enum>calstrip::DateStrip::SingleRange</enum>
     </property>
     <property name="selectionColor">
      <color><red>255</red><green>128</green><blue>0</blue></color>
     </property>
    </widget>
   </item>
  </layout>
 </widget>
</ui>
)";

}  // namespace

TEST(DesignerPlugin, OffersTheStripAndLoadsAFormWithIt)
{
    QUiLoader loader;
    // With the default paths gone, a plugin installed elsewhere cannot supply the widget in place
    // of the one built here.
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(CALSTRIP_DESIGNER_PLUGIN_DIR));
    ASSERT_TRUE(loader.availableWidgets().contains(QStringLiteral("calstrip::DateStrip")));

    QByteArray text(Form);
    QBuffer buffer(&text);
    // The form has no parent, so the pointer owns it and the strip inside it. The loader returns
    // null on failure and keeps the reason in errorString.
    const std::unique_ptr<QWidget> form(loader.load(&buffer));
    ASSERT_TRUE(form) << loader.errorString().toStdString();
    // Matches type as well as name, so a plain widget standing in for an unknown class would not
    // be found.
    auto* strip = form->findChild<DateStrip*>(QStringLiteral("strip"));
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->minimumDate(), QDate(2026, 3, 1));
    EXPECT_EQ(strip->maximumDate(), QDate(2026, 3, 31));
    // The form sets no page: March follows from the bounds, which leave no other month.
    EXPECT_EQ(std::pair(strip->yearShown(), strip->monthShown()), std::pair(2026, 3));
    EXPECT_EQ(strip->selectionMode(), DateStrip::SingleRange);
    EXPECT_EQ(strip->selectionColor(), QColor(255, 128, 0));
}
