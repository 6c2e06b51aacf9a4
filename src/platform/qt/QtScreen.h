#pragma once
// The primary screen of the desktop, measured in twips at 15 twips a pixel.
#include "platform/IScreen.h"

class QtScreen : public IScreen {
public:
    int WidthTwips() const override;
};
