#pragma once
// Estimates a live fuel moisture from the state of vegetative development.
// The opener sets the caption and the tag: "Herb" sends the moisture to the
// herb box, any other tag to the woody (shrub) box.
#include <QDialog>
#include <optional>
#include <array>

class QPushButton;
class QRadioButton;

namespace kv {


class frmLiveFM : public QDialog {
    Q_OBJECT
public:
    explicit frmLiveFM(QWidget* parent = nullptr);

    // The moisture of the stage chosen, once "Copy and Close" was clicked.
    std::optional<double> Moisture() const { return moisture_; }

    std::array<QRadioButton*, 5> optMC{};
    QPushButton* cmdClose;   // "Copy and Close"
    QPushButton* cmdCancel;  // "Cancel"

private:
    void CopyAndClose();

    std::optional<double> moisture_;
};

}  // namespace kv
