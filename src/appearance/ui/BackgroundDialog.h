#pragma once
// The background dialog: six tabs, one per background mode, each with its
// choices and a preview; the colour-scheme editor; the tile switch and the
// change interval. It works on its own copy of the choice; "Apply" and
// "OK" store it and paint the table, "Cancel" forgets it.
#include "appearance/BackgroundChoice.h"
#include "appearance/ColorScheme.h"

#include <QDialog>

#include <array>

class BackgroundPreview;
class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSlider;
class QTabWidget;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

class BackgroundDialog : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog and runs its load: every setting read, the stored
    // mode's tab shown, every tab filled, the "Background" event raised.
    explicit BackgroundDialog(QWidget* owner = nullptr);

    const BackgroundChoice& Choice() const { return m_choice; }
    ColorScheme SliderScheme() const;

    void Apply();
    void reject() override;  // "Cancel", the close box and Escape

private:
    QWidget* texturesTab();
    QWidget* colorsTab();
    QWidget* picturesTab();
    QWidget* schemesTab();
    QWidget* customImagesTab();
    QWidget* imageFoldersTab();
    QGroupBox* sliderGroup(const QString& title, int first);

    void fillSchemes();
    void fillCustomImages();
    void showFolder(const QString& folder);
    // Opens the tree down to the shown folder and scrolls it into view; run
    // again as the folders above it come in from the disk.
    void revealShownFolder();
    void setSliders(const ColorScheme& scheme);
    void sliderMoved();
    void tabChosen(int tab);
    void changed();
    void ok();

    void previewTexture();
    void previewColor();
    void previewLarge();
    void previewScheme();
    void previewCustomImage();
    void previewFolderFile();

    BackgroundChoice m_choice;
    int m_storedMode = 0;
    bool m_loading = true;

    QTabWidget* SSTab1 = nullptr;
    QTreeWidget* tvTexture = nullptr;
    QListWidget* lvColor = nullptr;
    QCheckBox* chkFade = nullptr;
    QListWidget* lvLarge = nullptr;
    QListWidget* lvScheme = nullptr;
    std::array<QSlider*, 6> m_sliders{};
    std::array<QLabel*, 6> m_sliderLabels{};
    QPushButton* cmdSaveAs = nullptr;
    QPushButton* cmdDelete = nullptr;
    QListWidget* lvCustImg = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QComboBox* drvFolder = nullptr;
    QTreeView* dirFolder = nullptr;
    QFileSystemModel* m_folders = nullptr;
    QString m_shownFolder;
    QListWidget* filFolder = nullptr;
    BackgroundPreview* PicTex = nullptr;
    BackgroundPreview* PicColor = nullptr;
    BackgroundPreview* PicLarge = nullptr;
    BackgroundPreview* PicCustCol = nullptr;
    BackgroundPreview* picCustImg = nullptr;
    BackgroundPreview* picImageFolder = nullptr;
    QCheckBox* chkTile = nullptr;
    QComboBox* imcTimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdApply = nullptr;
};

// Opens the background dialog modally, owned by the given window.
void ShowBackgroundDialog(QWidget* owner);
