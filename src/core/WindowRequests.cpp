/*
 * Stores the background before announcing it, so a directly connected slot reading
 * ShownBackground() gets the new one.
 */
#include "core/WindowRequests.h"

void WindowRequests::ShowBackground(const TableBackground& background)
{
    m_background = background;
    emit BackgroundShown(background);
}
