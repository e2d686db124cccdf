// SPDX-License-Identifier: MIT
#include "WidgetCollection.h"

#include "DateRangeEditPlugin.h"
#include "DateStripPlugin.h"

namespace calstrip {

// Creates one plugin object per widget as a child of the collection, which therefore owns them;
// Designer receives plain pointers from customWidgets.
WidgetCollection::WidgetCollection(QObject* parent)
    : QObject(parent)
{
    m_widgets.append(new DateStripPlugin(this));
    m_widgets.append(new DateRangeEditPlugin(this));
}

QList<QDesignerCustomWidgetInterface*> WidgetCollection::customWidgets() const { return m_widgets; }

}  // namespace calstrip
