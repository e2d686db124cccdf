// Month navigation: the press handler's arrow tests and the two month steps.

#include "calstrip/Calstrip.h"

void TCalstrip::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TPaintBox::MouseDown(button, shift, x, y);
}

void TCalstrip::StepMonthBack()
{
}

void TCalstrip::StepMonthForward()
{
}
