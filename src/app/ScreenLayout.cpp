#include "app/ScreenLayout.h"

#include "model/ConstVar.h"

float storeScaleFromWidth (int width)
{
    const auto s = (float)((double)width / 1000.0);
    ConstVar::getInstance()->scale = s;
    return s;
}
