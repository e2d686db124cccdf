// SPDX-License-Identifier: MIT
#include "access/classic/ClassicAccessibility.h"

#include <memory>

#include "access/StripAccessible.h"
#include "calstrip/Calstrip.h"
#include "calstrip/ClassicStripAccess.h"
#include "platform/forms/Application.h"
#include "platform/forms/QtControlHost.h"

namespace calstrip::access {

namespace {

QAccessibleInterface* ClassicStripFactory(const QString&, QObject* object)
{
    auto* host = dynamic_cast<TQtControlHost*>(object);
    if (!host || !dynamic_cast<TCalstrip*>(host->Control()))
        return nullptr;
    // An arrow's error goes where the host sends a mouse press's: the application's handling.
    return new StripAccessible(host, std::make_unique<ClassicStripAccess>(*host, ::HandleException));
}

}  // namespace

// Qt keeps a factory once however often it is given.
void InstallClassicAccessibility() { QAccessible::installFactory(ClassicStripFactory); }

}  // namespace calstrip::access
