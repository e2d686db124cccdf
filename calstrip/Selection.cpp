// Range selection by mouse: the rubber band and the commit of a dragged range.

#include "calstrip/Calstrip.h"

void TCalstrip::MouseMove(TShiftState shift, int x, int y)
{
    TPaintBox::MouseMove(shift, x, y);
}

void TCalstrip::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    TPaintBox::MouseUp(button, shift, x, y);
}
