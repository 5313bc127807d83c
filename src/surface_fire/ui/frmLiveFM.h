#pragma once
// Estimates a live fuel moisture from the state of vegetative development.
// The opener sets the caption and the tag: "Herb" sends the moisture to the
// herb box, any other tag to the woody (shrub) box.
#include <QDialog>
#include <array>

class QPushButton;
class QRadioButton;

namespace kv {

class frmKV2;

class frmLiveFM : public QDialog {
    Q_OBJECT
public:
    explicit frmLiveFM(frmKV2& window);

    std::array<QRadioButton*, 5> optMC{};
    QPushButton* cmdClose;   // "Copy and Close"
    QPushButton* cmdCancel;  // "Cancel"

private:
    void CopyAndClose();

    frmKV2& window_;
};

}  // namespace kv
