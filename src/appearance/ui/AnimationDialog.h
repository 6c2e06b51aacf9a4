#pragma once
// The animation dialog: four sliders for the speeds of card moves, undo
// and redo, undo all and redo all, and replay. A slider shows 50 minus the
// stored speed, so further right is faster; "OK" stores them.
#include <QDialog>

#include <array>

class QGroupBox;
class QPushButton;
class QSlider;

class AnimationDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSliderMax = 50;

    // Builds the dialog and runs its load: the sliders set from the stored
    // speeds, the captions written, the "Animation" event raised.
    explicit AnimationDialog(QWidget* owner = nullptr);

private:
    void writeCaptions();
    void ok();

    std::array<QGroupBox*, 4> m_frames{};
    std::array<QSlider*, 4> m_sliders{};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};

// Opens the animation dialog modally, owned by the given window.
void ShowAnimationDialog(QWidget* owner);
