#pragma once
// The game editor: the created games with a preview and the rules of the
// selected one, and the commands to make, change, delete, play them and
// read their rules.
#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class WinRateSample;

class GameEditorWindow : public QDialog {
    Q_OBJECT
public:
    // What the editor leaves to do once it has closed.
    enum class Then { Nothing, Play, OpenWizard };

    explicit GameEditorWindow(QWidget* owner);

    Then AfterClose() const { return m_then; }
    // The game to play when AfterClose() is Play.
    QString GameToPlay() const { return m_playName; }
    // The selected game's name; empty when the list is empty.
    QString SelectedGame() const;

    // Lists the created games again, selecting the named one (the first
    // when it is not listed).
    void Fill(const QString& select = QString());
    // Shows the game's preview and details.
    void ShowGame(const QString& name);
    // How often the selected game can be won, estimated in the background
    // from a sample of its deals; an empty line while there is nothing to show.
    void ShowWinRate(const QString& text);
    WinRateSample* WinRate() const { return m_winRateSample; }

private:
    void setSelectionCommands(bool enabled);
    void newGame();
    void editGame();
    void deleteGame();
    void play();
    void rules();
    void openWizard();
    void closeEditor();

    QTreeWidget* m_lvGames = nullptr;
    QTreeWidget* m_lvWiz = nullptr;
    QGroupBox* m_frame = nullptr;
    QLabel* m_pic1 = nullptr;
    QLabel* m_winRate = nullptr;
    WinRateSample* m_winRateSample = nullptr;
    QPushButton* m_cmdRules = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QPushButton* m_cmdEdit = nullptr;
    QPushButton* m_cmdPlay = nullptr;
    Then m_then = Then::Nothing;
    QString m_playName;
};

// Opens the editor modally, owned by the given window; afterwards starts
// the game chosen to play or opens the wizard.
void ShowGameStudio(QWidget* owner);
