// SPDX-License-Identifier: MIT
// The Designer plugin as Designer and QUiLoader use it: a form holding a DateStrip with a
// few properties set yields a DateStrip with those properties, and so for a DateRangeEdit.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QLabel>
#include <QUiLoader>
#include <calstrip/DateRangeEdit.h>
#include <calstrip/DateStrip.h>
#include <memory>

using calstrip::DateStrip;

namespace {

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
    // With the default paths gone, a copy of the plugin installed elsewhere cannot make the test
    // pass in place of the one in the given directory.
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(CALSTRIP_DESIGNER_PLUGIN_DIR));
    // Fatal, as the form below cannot yield a DateStrip without the plugin.
    ASSERT_TRUE(loader.availableWidgets().contains(QStringLiteral("calstrip::DateStrip")));

    QByteArray text(Form);
    // The buffer points to text and copies nothing, so text must outlive the load.
    QBuffer buffer(&text);
    // Loaded without a parent, the form belongs to the test, and deleting it deletes the strip
    // found inside.
    const std::unique_ptr<QWidget> form(loader.load(&buffer));
    ASSERT_TRUE(form) << loader.errorString().toStdString();
    // Null unless the child is both a DateStrip and named strip, so a plain widget under that name
    // fails the next check.
    auto* strip = form->findChild<DateStrip*>(QStringLiteral("strip"));
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->minimumDate(), QDate(2026, 3, 1));
    EXPECT_EQ(strip->maximumDate(), QDate(2026, 3, 31));
    // The form sets no page. Bounds of 1 to 31 March 2026 leave one month to show, so the page
    // must have followed them there.
    EXPECT_EQ(std::pair(strip->yearShown(), strip->monthShown()), std::pair(2026, 3));
    EXPECT_EQ(strip->selectionMode(), DateStrip::SingleRange);
    EXPECT_EQ(strip->selectionColor(), QColor(255, 128, 0));
}

TEST(DesignerPlugin, OffersTheRangeFieldBesideTheStripAndLoadsAFormWithIt)
{
    const char* const form = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Report</class>
 <widget class="QWidget" name="Report">
  <layout class="QFormLayout" name="layout">
   <item row="0" column="0">
    <widget class="QLabel" name="label">
     <property name="text"><string>Report &amp;period:</string></property>
     <property name="buddy"><cstring>period</cstring></property>
    </widget>
   </item>
   <item row="0" column="1">
    <widget class="calstrip::DateRangeEdit" name="period">
     <property name="displayFormat"><string>d MMM yyyy</string></property>
     <property name="monthsShown"><number>3</number></property>
     <property name="readOnly"><bool>true</bool></property>
    </widget>
   </item>
  </layout>
 </widget>
</ui>
)";
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(CALSTRIP_DESIGNER_PLUGIN_DIR));
    const QStringList offered = loader.availableWidgets();
    // Not fatal, unlike the next check: this form holds no DateStrip, so the rest can still be
    // tested.
    EXPECT_TRUE(offered.contains(QStringLiteral("calstrip::DateStrip")));
    ASSERT_TRUE(offered.contains(QStringLiteral("calstrip::DateRangeEdit")));

    QByteArray text(form);
    QBuffer buffer(&text);
    const std::unique_ptr<QWidget> loaded(loader.load(&buffer));
    ASSERT_TRUE(loaded) << loader.errorString().toStdString();
    auto* period = loaded->findChild<calstrip::DateRangeEdit*>(QStringLiteral("period"));
    ASSERT_TRUE(period);
    EXPECT_EQ(period->displayFormat(), QStringLiteral("d MMM yyyy"));
    EXPECT_EQ(period->monthsShown(), 3);
    EXPECT_TRUE(period->isReadOnly());
    // The label comes before the field in the form, so its buddy is a name with no widget yet when
    // the label is read; the loader has to resolve it after the field is made.
    EXPECT_EQ(loaded->findChild<QLabel*>(QStringLiteral("label"))->buddy(), period);
}
