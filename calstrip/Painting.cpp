// Painting of the strip.

#include "calstrip/Calstrip.h"

void TCalstrip::WMPaint(TWMPaint&) {}

TRect TCalstrip::PrevButtonRect() const { return {}; }

TRect TCalstrip::NextButtonRect() const { return {}; }

void TCalstrip::PaintArrowButtons() {}

void TCalstrip::FillSelection(TRect) {}

void TCalstrip::PaintTickMarks() {}

void TCalstrip::PaintStoredSelections() {}
