#pragma once
// The wizard's four pages and which of its "<< Back", "Next >>" and
// "Finish" labels answer on each: Back never on the first page, Next never
// on the last, Finish only there.
struct StudioWizardSteps {
    static constexpr int kPages = 4;
    static constexpr int kPreviewPage = kPages - 1;

    int page = 0;
    bool backEnabled = false;
    bool nextEnabled = true;
    bool finishEnabled = false;

    // Each is ignored where its label is disabled; true when the page changed.
    bool Next();
    bool Back();
};
