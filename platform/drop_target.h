// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Makes a widget a drop target whose drops a caller decides on: the
// widget's own handling of drags (a line edit inserting dropped text) is
// set aside, a drag it does not welcome is refused (the pointer shows that
// it cannot drop here) and passes on to the widgets around it, and a
// welcome drop is a copy. It does not look into the data.

#include <functional>

class QMimeData;
class QWidget;

namespace platform {

// `welcomes` says whether dragged data may be dropped; `take` gets the data
// of a welcome drop.
void takeDrops(QWidget* widget, std::function<bool(const QMimeData&)> welcomes,
               std::function<void(const QMimeData&)> take);

} // namespace platform
