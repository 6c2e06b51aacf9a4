#pragma once
// The splash window: the product artwork and its version, shown while the
// program starts. It goes after two seconds, or at once on a click or a key;
// then it tells the start-up to go on.
#include <QImage>
#include <QTimer>
#include <QWidget>

class QLabel;

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    // 5475 x 3675 twips at 15 twips a pixel.
    static constexpr int kWidth = 365;
    static constexpr int kHeight = 245;
    static constexpr int kShowMs = 2000;

    explicit SplashWindow(QWidget* parent = nullptr);

    // Shows the window centred on the screen and starts its timer.
    void Start();

signals:
    // The splash has been hidden; the main window may come.
    void Finished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void finish();

    QImage m_artwork;
    QLabel* lblVersion = nullptr;
    QTimer tmrSplash{this};
    bool m_finished = false;
};
