#pragma once

class QLineEdit;
class QWidget;

// Gives the colour labels inside paletteFrame their colours, on the frame's
// own background, and makes a click on one add its colour code to message.
void installColourPalette(QWidget* paletteFrame, QLineEdit* message);
