#pragma once

class QSize;
class QWidget;

namespace ui {

// Keeps `window` at `size`, with no maximise button: its controls sit where
// they were laid out, so a larger window would only add empty blue.
void keepFixedSize(QWidget& window, const QSize& size);

} // namespace ui
