#pragma once

#include <QObject>
#include <QString>

/// The object of type T named `name` under `root`: a widget, a data set, a menu or one of
/// its items, a tab's class. Tests reach a window's parts this way, as the window keeps its
/// members to itself; a part that is not there stops the test program with its name.
template <typename T> T* part(const QObject& root, const QString& name)
{
    T* found = root.findChild<T*>(name);
    if (found == nullptr)
        qFatal("no %s named \"%s\"", T::staticMetaObject.className(), qPrintable(name));
    return found;
}
