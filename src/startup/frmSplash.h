#pragma once
// The splash window: shown while the program prepares itself, then handed
// over to the start-up routine after 3000 ms, at a key press or at a click.
#include <QWidget>

class QLabel;
class QTimer;

namespace kv {

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // The load sequence runs between these two; no hand-over is taken
    // meanwhile, and one that came due is taken when loading ends.
    void BeginLoading();
    void EndLoading();
    bool HandedOver() const { return handedOver_; }

    // "Release 3.0.58" for version 3.00.0058.
    static QString ReleaseText(int major, int minor, int revision);

    QLabel* Image1;
    QLabel* Label2;
    QLabel* lblRegMark;
    QLabel* Label3;
    QLabel* lblApp;
    QLabel* Label1;
    QLabel* lblCopyRight;
    QTimer* Timer1;

signals:
    // Emitted once, after the window has closed itself.
    void handOver();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void HandOver();

    bool loading_ = false;
    bool handOverDue_ = false;
    bool handedOver_ = false;
};

}  // namespace kv
