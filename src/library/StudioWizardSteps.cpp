/*
 * Moves the page between 0 and kPreviewPage and keeps the labels in step: Next from page 2 reaches
 * 3, disables itself and enables Finish.
 */
#include "library/StudioWizardSteps.h"

bool StudioWizardSteps::Next()
{
    if (!nextEnabled || page >= kPreviewPage) return false;
    backEnabled = true;
    ++page;
    if (page == kPreviewPage) {
        nextEnabled = false;
        finishEnabled = true;
    }
    return true;
}

bool StudioWizardSteps::Back()
{
    if (!backEnabled || page <= 0) return false;
    nextEnabled = true;
    finishEnabled = false;
    --page;
    if (page == 0) backEnabled = false;
    return true;
}
