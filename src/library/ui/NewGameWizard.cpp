/*
 * Leads the player through four pages, name, foundation, tableau and preview, to design a new
 * game. The choices on the pages work on the shared definition, which the previews and the closing
 * summary read back. m_steps decides which page is shown and which of Back, Next and Finish are
 * allowed, and showStep() carries its state over to the widgets. Finish() saves the design under
 * the entered name, and ShowNewGameWizard starts the game afterwards if the player asked for that.
 */
#include "library/ui/NewGameWizard.h"

#include "core/App.h"
#include "core/Definitions.h"
#include "library/Studio.h"
#include "library/ui/StudioChoiceControls.h"
#include "library/ui/StudioPreview.h"
#include "platform/Pictures.h"
#include "platform/qt/DialogFlags.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

using StudioChoices::Flag;
using StudioChoices::List;

// A bold text along the bottom of the wizard that acts when clicked.
class WizardLabel : public QLabel {
    Q_OBJECT
public:
    WizardLabel(const QString& name, const QString& text, QWidget* parent) : QLabel(text, parent)
    {
        setObjectName(name);
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
        setCursor(Qt::PointingHandCursor);
        setContentsMargins(8, 4, 8, 4);
    }

signals:
    // A class with signals defined in a source file needs the moc include at the file's end;
    // without it the build fails.
    void clicked();

protected:
    // Acts on release, as a button does: pressing the label and letting go outside it calls the
    // click off. The event position is in the label's own coordinates, so it can be compared with
    // rect().
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (isEnabled() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            emit clicked();
    }
};

namespace {

constexpr int kBannerWidth = 150;
// Shared by the banner and the page stack, so that the two end at the same line.
constexpr int kPageHeight = 360;

// The picture down the wizard's left side: a few cards on the table.
QPixmap banner()
{
    QImage image(kBannerWidth, kPageHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient felt(0, 0, 0, kPageHeight);
    felt.setColorAt(0, QColor(16, 112, 56));
    felt.setColorAt(1, QColor(4, 56, 28));
    // A new QImage holds undefined pixels; the gradient covers all of them before anything else is
    // drawn.
    p.fillRect(image.rect(), felt);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    Pictures& pictures = app::pictures();
    const int cards[] = {1, 27, 40, 14};  // the four aces
    for (int i = 0; i < 4; ++i) {
        p.save();
        // The cards turn about one point, x = 150 / 2 - 6 = 69 and y = 160, by -18, -6, 6 and 18
        // degrees, which makes a fan. Each card's top left corner lies 35 left of and 110 above
        // that point. Saving and restoring the painter keeps one card's turn from adding to the
        // next.
        p.translate(kBannerWidth / 2.0 - 6, 160);
        p.rotate(-18 + i * 12);
        p.drawImage(QPointF(-35, -110), pictures.CardFace(cards[i]));
        p.restore();
    }
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(15);
    p.setFont(font);
    p.setPen(QColor(230, 245, 230));
    p.drawText(QRect(0, 250, kBannerWidth, 60), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Design your\nown game"));
    return QPixmap::fromImage(image);
}

QLabel* pageTitle(const QString& text, QWidget* parent)
{
    auto* title = new QLabel(text, parent);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont font = title->font();
    font.setBold(true);
    // Scaled from the current font, so a 10 point font gives a 14 point title.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    title->setFont(font);
    return title;
}

QLabel* note(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Gives each page the same head, a title over a line. The layout is already installed on the page,
// and the caller adds its contents below.
QVBoxLayout* pageLayout(QWidget* page, const QString& title)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 12, 16, 8);
    layout->addWidget(pageTitle(title, page));
    auto* rule = new QFrame(page);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);
    return layout;
}

}  // namespace

NewGameWizard::NewGameWizard(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("NewGameWizard"));
    setWindowTitle(QStringLiteral("New Game Wizard"));
    SetFixedDialogFlags(this);

    // A new design starts from the first standard game.
    Studio::StartNewDesign();

    auto* side = new QLabel(this);
    side->setObjectName(QStringLiteral("picBanner"));
    side->setPixmap(banner());
    side->setFixedSize(kBannerWidth, kPageHeight);

    // The pages change only through the labels below: no tabs to click.
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("SSTab1"));
    // The order is fixed: the index in the stack is m_steps.page, and the list of first controls
    // in showStep() follows it too. The stack takes ownership of the pages, which are made without
    // a parent.
    m_pages->addWidget(welcomePage());
    m_pages->addWidget(foundationPage());
    m_pages->addWidget(tableauPage());
    m_pages->addWidget(previewPage());
    m_pages->setFixedHeight(kPageHeight);

    auto* lbCancel = new WizardLabel(QStringLiteral("lbCancel"), QStringLiteral("Cancel"), this);
    m_lbBack = new WizardLabel(QStringLiteral("lbBack"), QStringLiteral("<< Back"), this);
    m_lbNext = new WizardLabel(QStringLiteral("lbNext"), QStringLiteral("Next >>"), this);
    m_lbFinish = new WizardLabel(QStringLiteral("lbFinish"), QStringLiteral("Finish"), this);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(side);
    top->addWidget(m_pages, 1);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    auto* labels = new QHBoxLayout;
    labels->setContentsMargins(12, 2, 12, 8);
    labels->addWidget(lbCancel);
    labels->addStretch();
    labels->addWidget(m_lbBack);
    labels->addSpacing(12);
    labels->addWidget(m_lbNext);
    labels->addSpacing(24);
    labels->addWidget(m_lbFinish);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addWidget(rule);
    layout->addLayout(labels);

    // The labels take no focus; the keyboard reaches them by shortcuts.
    const auto shortcut = [this](WizardLabel* label, const QKeySequence& keys, void (NewGameWizard::*act)()) {
        auto* key = new QShortcut(keys, this);
        connect(key, &QShortcut::activated, this, act);
        label->setToolTip(label->text() + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText)
                          + QLatin1Char(')'));
    };
    shortcut(m_lbBack, QKeySequence(Qt::ALT | Qt::Key_B), &NewGameWizard::Back);
    shortcut(m_lbNext, QKeySequence(Qt::ALT | Qt::Key_N), &NewGameWizard::Next);
    shortcut(m_lbFinish, QKeySequence(Qt::ALT | Qt::Key_F), &NewGameWizard::Finish);
    // Escape needs no shortcut of its own, because QDialog already answers it with reject().
    lbCancel->setToolTip(QStringLiteral("Cancel (Esc)"));
    connect(lbCancel, &WizardLabel::clicked, this, &QDialog::reject);
    connect(m_lbBack, &WizardLabel::clicked, this, &NewGameWizard::Back);
    connect(m_lbNext, &WizardLabel::clicked, this, &NewGameWizard::Next);
    connect(m_lbFinish, &WizardLabel::clicked, this, &NewGameWizard::Finish);

    // Given the whole dialog rather than single lists, so it runs after the pages with their
    // choices are in the stack.
    FillStudioChoices(this);
    // Connected after the fill, so that filling the lists does not redraw the pictures; the first
    // drawing is done once below.
    ConnectStudioChoices(this, [this](std::optional<List> list) {
        if (list && StudioChoices::ChangesPreview(*list)) drawPreviews();
    });
    drawPreviews();
    showStep();
    // The width is 150 + 440 = 590 pixels whatever the pages ask for; only the height follows the
    // layout.
    setFixedSize(kBannerWidth + 440, sizeHint().height());
    // The suggested name is selected, so typing replaces it.
    m_txtName->selectAll();
}

QWidget* NewGameWizard::welcomePage()
{
    auto* page = new QWidget;
    QVBoxLayout* layout = pageLayout(page, QStringLiteral("New Game Wizard"));
    layout->addWidget(note(QStringLiteral("Welcome to New Game Wizard. With this you can create totally new games by "
                                          "customizing entire rules for foundation, tableau and reserve."),
                           page));
    layout->addSpacing(24);
    auto* prompt = new QLabel(QStringLiteral("Please enter a name for this new game"), page);
    // Studio suggests a name, which the player may keep.
    m_txtName = new QLineEdit(Studio::NewGameName(), page);
    m_txtName->setObjectName(QStringLiteral("txtName"));
    prompt->setBuddy(m_txtName);
    layout->addWidget(prompt);
    layout->addWidget(m_txtName);
    layout->addSpacing(24);
    layout->addWidget(note(QStringLiteral("On the next pages you choose how the foundations and the tableau are "
                                          "built. The new game starts from the rules of Klondike."),
                           page));
    layout->addStretch();
    return page;
}

QWidget* NewGameWizard::foundationPage()
{
    auto* page = new QWidget;
    QVBoxLayout* layout = pageLayout(page, QStringLiteral("Foundation"));
    m_picFound = NewPreviewPicture(page, QStringLiteral("PicFound"), QSize(126, 36));
    layout->addWidget(m_picFound, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    auto* form = new QFormLayout;
    // Puts each caption above its list instead of beside it.
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->addRow(QStringLiteral("Foundation Card Arranging Order."), NewStudioChoiceList(page, List::GOrder));
    form->addRow(QStringLiteral("Foundation Base Card"), NewStudioChoiceList(page, List::GBase));
    form->addRow(QStringLiteral("Initial Cards in Foundation"), NewStudioChoiceList(page, List::GCards));
    layout->addLayout(form);
    layout->addStretch();
    return page;
}

QWidget* NewGameWizard::tableauPage()
{
    auto* page = new QWidget;
    QVBoxLayout* layout = pageLayout(page, QStringLiteral("Tableau"));
    // The foundation and tableau pages each show their own part of the design at their own size;
    // the preview page shows the whole of it.
    m_picTab = NewPreviewPicture(page, QStringLiteral("PicTab"), QSize(251, 123));
    layout->addWidget(m_picTab, 0, Qt::AlignHCenter);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Tableau Piles"), NewStudioChoiceList(page, List::HPiles));
    form->addRow(QStringLiteral("Tableau Card Arranging Order"), NewStudioChoiceList(page, List::HOrder));
    form->addRow(QStringLiteral("Tableau Space filling card"), NewStudioChoiceList(page, List::HSpace));
    auto* checks = new QHBoxLayout;
    checks->addWidget(NewStudioChoiceCheck(page, Flag::AceKing));
    checks->addWidget(NewStudioChoiceCheck(page, Flag::Multi));
    checks->addStretch();
    form->addRow(checks);
    form->addRow(QStringLiteral("Suits"), NewStudioChoiceList(page, List::Suits));
    layout->addLayout(form);
    layout->addStretch();
    return page;
}

QWidget* NewGameWizard::previewPage()
{
    auto* page = new QWidget;
    QVBoxLayout* layout = pageLayout(page, QStringLiteral("Preview"));
    m_picPreview = NewPreviewPicture(page, QStringLiteral("PicPreview"));
    layout->addWidget(m_picPreview, 0, Qt::AlignHCenter);
    // Left empty here; showStep() writes the text when the page is reached.
    m_summary = note(QString(), page);
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    layout->addWidget(m_summary);
    layout->addStretch();
    m_chkPlay = new QCheckBox(QStringLiteral("Play this game when the wizard closes"), page);
    m_chkPlay->setObjectName(QStringLiteral("chkPlay"));
    layout->addWidget(m_chkPlay);
    return page;
}

// Redraws the pictures of all three pages, the hidden ones too, so that they are up to date when
// the player turns to them.
void NewGameWizard::drawPreviews()
{
    m_picFound->setPixmap(FoundationPreviewOfDefinition());
    m_picTab->setPixmap(TableauPreviewOfDefinition());
    m_picPreview->setPixmap(DefinitionPreview());
}

// Brings the window in line with m_steps. It has to follow each change of the step, and the
// constructor calls it once for the first page.
void NewGameWizard::showStep()
{
    m_pages->setCurrentIndex(m_steps.page);
    // The keyboard starts on the page's first control.
    static const char* const firstControls[] = {"txtName", "imcGorder", "imcHPiles", "chkPlay"};
    if (auto* first = m_pages->currentWidget()->findChild<QWidget*>(QLatin1String(firstControls[m_steps.page])))
        first->setFocus();
    m_lbBack->setEnabled(m_steps.backEnabled);
    m_lbNext->setEnabled(m_steps.nextEnabled);
    m_lbFinish->setEnabled(m_steps.finishEnabled);
    // The name and rules may have changed on the earlier pages, so picture and summary are made
    // anew each time this page is reached. That also takes in choices which do not trigger a
    // redraw themselves.
    if (m_steps.page == StudioWizardSteps::kPreviewPage) {
        drawPreviews();
        const Definitions& def = app::definitions();
        // The label shows rich text, so the typed name is escaped; otherwise a less-than sign in
        // it could be read as markup. All values go into a single arg() call, so a "%2" inside the
        // name stays as typed instead of being filled in by a later value.
        m_summary->setText(QStringLiteral("<b>%1</b><br>Tableau: %2 piles, %3, space: %4<br>"
                                          "Foundations: %5 from %6, %7 dealt at the start")
                               .arg(m_txtName->text().toHtmlEscaped(), QString::number(def.HPiles()),
                                    Definitions::OrderName(def.HOrder()), Definitions::SpaceName(def.HSpace()),
                                    Definitions::OrderName(def.GOrder()), Definitions::BaseName(def.GBase()),
                                    QString::number(def.GCards())));
    }
}

// m_steps refuses a step that is not possible, and then the window is left as it is.
void NewGameWizard::Next()
{
    if (m_steps.Next()) showStep();
}

void NewGameWizard::Back()
{
    if (m_steps.Back()) showStep();
}

void NewGameWizard::Finish()
{
    // Guards against the shortcut, which can fire while Finish is disabled.
    if (!m_steps.finishEnabled) return;
    const QString name = m_txtName->text();
    // The false marks a new game, not an edited one. A refused save leaves the wizard open on its
    // page, with m_saved still empty.
    if (!Studio::SaveDesign(name, false)) return;
    m_saved = name;
    accept();
}

bool NewGameWizard::PlayWhenDone() const { return m_chkPlay->isChecked(); }

void ShowNewGameWizard(QWidget* owner)
{
    NewGameWizard wizard(owner);
    wizard.exec();
    // The wizard object still exists after exec(), so its fields can be read. The saved name is
    // tested first: a player may tick the box and then cancel, and then there is no game to start.
    if (!wizard.SavedName().isEmpty() && wizard.PlayWhenDone()) Studio::PlayGame(wizard.SavedName());
}

#include "NewGameWizard.moc"
