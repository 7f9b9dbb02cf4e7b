#pragma once

#include <QObject>

namespace ui {

/// Keeps fonts flowing from a window to its parts under an application style sheet.
///
/// With a sheet on, Qt stops handing a parent's font to its children. Its propagation
/// attribute brings back fonts set on a parent later, but a part created after its
/// window's font was set still starts from the application font; this filter lets every
/// part without a font of its own take its parent's when it is polished.
class FontInheritance : public QObject
{
    Q_OBJECT
public:
    /// Turns the propagation on for the running application; once is enough.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace ui
