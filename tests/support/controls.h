// Typed access to a window's or dialog's controls by their object names.
#pragma once

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

namespace testsupport {

// The control of type T named `name` under `owner`, or a test failure and
// null if there is none.  FindDirectChildrenOnly also checks that the control
// sits directly on `owner`.
template <typename T>
T* ControlNamed(const QObject& owner, const QString& name, Qt::FindChildOptions options = Qt::FindChildrenRecursively) {
    T* control = owner.findChild<T*>(name, options);
    if (control == nullptr) {
        ADD_FAILURE() << "no control " << name.toStdString() << " in " << owner.objectName().toStdString();
    }
    return control;
}

}  // namespace testsupport
