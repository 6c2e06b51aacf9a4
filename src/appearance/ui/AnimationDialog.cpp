/*
 * Shows four speed sliders and stores their values on OK. The table kSpeeds drives everything:
 * entry i describes frame i and slider i, and the constructor, writeCaptions and ok all walk the
 * same indexes. Sliders run opposite to the stored speeds, so loading and saving both subtract
 * from kSliderMax. Nothing is saved while a slider moves, so Cancel has nothing to restore.
 */
#include "appearance/ui/AnimationDialog.h"

#include "appearance/AnimationSpeeds.h"
#include "core/App.h"
#include "appearance/SoundEvents.h"
#include "platform/qt/DialogParts.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

struct Speed {
    const char* frame;    // object name of the frame
    const char* slider;   // object name of its slider
    const char* caption;  // followed by the slider's position
    const IntSetting* setting;
};

// Needs one entry for each element of m_sliders, because the loops run to that array's size and
// index this table with it.
const Speed kSpeeds[] = {
    {"fraCard", "sldCard", "Card Moving Speed : ", &AnimationSpeeds::CardSpeed},
    {"fraUndo", "sldUndo", "Undo/Redo Speed : ", &AnimationSpeeds::UndoSpeed},
    {"fraUndoall", "sldUndoall", "Undoall/Redoall Speed : ", &AnimationSpeeds::UndoallSpeed},
    {"fraReplay", "sldReplay", "Replay Speed : ", &AnimationSpeeds::ReplaySpeed},
};

}  // namespace

AnimationDialog::AnimationDialog(QWidget* owner) : QDialog(owner)
{
    dialogparts::SetUpFixed(*this, "AnimationDialog", QStringLiteral("Animation"));

    auto* layout = new QVBoxLayout(this);
    for (std::size_t i = 0; i < m_sliders.size(); ++i) {
        auto* frame = new QGroupBox(this);
        frame->setObjectName(QString::fromLatin1(kSpeeds[i].frame));
        auto* slider = new QSlider(Qt::Horizontal, frame);
        slider->setObjectName(QString::fromLatin1(kSpeeds[i].slider));
        // The range is set before the load, since a slider clamps its value to the range it has at
        // that moment.
        slider->setRange(0, kSliderMax);
        slider->setPageStep(5);
        slider->setSingleStep(1);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(5);
        slider->setMinimumWidth(280);
        auto* frameLayout = new QVBoxLayout(frame);
        frameLayout->addWidget(slider);
        layout->addWidget(frame);
        m_frames[i] = frame;
        m_sliders[i] = slider;
    }

    // Creates cmdOK and cmdCancel through the references, so the connections to them have to come
    // later.
    layout->addLayout(dialogparts::OkCancelRow(*this, cmdOK, cmdCancel));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Load.
    for (std::size_t i = 0; i < m_sliders.size(); ++i)
        m_sliders[i]->setValue(kSliderMax - kSpeeds[i].setting->Get());
    // The sliders are not connected yet, so loading them wrote no captions. A slider loaded with
    // its present value would send no signal in any case.
    writeCaptions();
    for (QSlider* slider : m_sliders)
        connect(slider, &QSlider::valueChanged, this, &AnimationDialog::writeCaptions);
    connect(cmdOK, &QPushButton::clicked, this, &AnimationDialog::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    app::sounds().Animation();
}

// Rewrites all four captions whichever slider moved, so one slot serves them all.
void AnimationDialog::writeCaptions()
{
    for (std::size_t i = 0; i < m_sliders.size(); ++i)
        m_frames[i]->setTitle(QString::fromLatin1(kSpeeds[i].caption) + QString::number(m_sliders[i]->value()));
}

void AnimationDialog::ok()
{
    // Undoes the subtraction made on loading: a slider at 40 stores speed 10, which loads as 40
    // again.
    for (std::size_t i = 0; i < m_sliders.size(); ++i)
        kSpeeds[i].setting->Save(qint16(kSliderMax - m_sliders[i]->value()));
    accept();
}

void ShowAnimationDialog(QWidget* owner)
{
    AnimationDialog dialog(owner);
    dialog.exec();
}
