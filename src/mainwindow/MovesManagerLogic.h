#pragma once
// The moves manager without its widgets: a slider over the journal
// positions 0 .. TransTop, a list with a "Start" row and one row per
// transaction, the labels of the current position, the replay buttons and
// the window's two timers (replay follow-up every 50 ms, button enabling
// every 300 ms). The window calls the handlers and then shows the state.
#include <QList>
#include <QString>

struct MovesManagerRow {
    QString moves;        // "Start", or the transaction's number
    QString source;       // "Name :" + game name on the "Start" row
    QString destination;  // "Game No.:" + game number on the "Start" row
    QString cards;        // empty on the "Start" row
    bool grey = false;    // an inner member of a group
};

class MovesManagerLogic {
public:
    // Window heights in twips, collapsed and expanded.
    static constexpr int CollapsedHeight = 1400;
    static constexpr int ExpandedHeight = 5000;

    // Reads the journal: slider range and value, the rows, the highlighted
    // row and the labels of the current position; collapses the window.
    void Load();

    // ---- State shown by the window -------------------------------------------
    const QList<MovesManagerRow>& Rows() const { return m_rows; }
    int SliderMax() const { return m_sliderMax; }
    int SliderValue() const { return m_sliderValue; }
    // The row of the current position (bold, dark red and selected), from 0:
    // row 0 is "Start", row k is transaction k.
    int HighlightedRow() const { return m_highlighted; }
    QString Text1() const { return m_text1; }  // the move's places
    QString Text2() const { return m_text2; }  // "Move : " and the position
    QString Text3() const { return m_text3; }  // "Cards Moved : " and the count
    QString Caption() const { return m_caption; }
    bool Expanded() const { return m_expanded; }
    QString MoreCaption() const;  // "More >>" or "<< Less"
    int Height() const { return m_expanded ? ExpandedHeight : CollapsedHeight; }

    bool SliderEnabled() const { return m_sliderEnabled; }
    bool BackEnabled() const { return m_backEnabled; }             // "<"
    bool ForwardEnabled() const { return m_forwardEnabled; }       // ">"
    bool ReplayBackEnabled() const { return m_replayBackEnabled; }
    bool ReplayForwardEnabled() const { return m_replayForwardEnabled; }
    bool ReplayStopEnabled() const { return m_replayStopEnabled; }
    bool ReplayTimerOn() const { return m_replayTimerOn; }  // 50 ms
    bool MoveTimerOn() const { return m_moveTimerOn; }      // 300 ms

    // ---- Handlers --------------------------------------------------------------
    // The slider was moved to value: the table goes there by whole steps and
    // the slider follows to where it stopped (a group's boundary).
    void Scroll(int value);
    // "<" and ">": one position back or forward, kept within the range.
    void StepBack();
    void StepForward();
    // A click on a list row (from 0). Ignored while the replay is followed.
    void ClickRow(int row);
    // The three replay buttons drive the main window's replay timers.
    void ReplayBack();
    void ReplayForward();
    void ReplayStop();
    // The window's timers.
    void ReplayTick();
    void MoveTick();
    // "More >>" / "<< Less".
    void ToggleMore();

    // The labels for journal position p.
    void ShowLabels(int p);

private:
    void followPosition();
    void enableControls(bool idle);

    QList<MovesManagerRow> m_rows;
    int m_sliderMax = 0;
    int m_sliderValue = 0;
    int m_highlighted = 0;
    QString m_text1;
    QString m_text2;
    QString m_text3;
    QString m_caption;
    bool m_expanded = false;
    bool m_sliderEnabled = true;
    bool m_backEnabled = true;
    bool m_forwardEnabled = true;
    bool m_replayBackEnabled = true;
    bool m_replayForwardEnabled = true;
    bool m_replayStopEnabled = false;
    bool m_replayTimerOn = false;
    bool m_moveTimerOn = true;
};
