#pragma once
// Placing the import windows' controls where their layouts put them, in
// twips (15 to a pixel for the font the layouts were made for), and the flat
// buttons they share. Where the installed font is wider than that one, every
// place and size grows by the same factor, so the proportions stay and no
// caption is cut off.
#include <QFont>
#include <QString>

class QPushButton;
class QWidget;

namespace kv {

// "MS Sans Serif" 8.25, or what the system puts in its place.
QFont WindowFont();
// 1, or how much wider the window font is than the layouts' font.
double TwipScale();
int TwipsToPixels(int twips);
void PlaceTwips(QWidget* control, int left, int top, int width, int height);
void SizeTwips(QWidget* window, int width, int height);

// A flat command button (back colour &HFFC0C0, "MS Sans Serif" 8.25) with
// its hover look.
QPushButton* FlatButton(QWidget* parent, const QString& name, const QString& caption,
                        const QString& tip = QString());

// Runs a command handler; a failure it raises is shown in a box, so none
// leaves the handler.
template <typename Work>
void RunGuarded(QWidget* parent, Work&& work);

void ShowFailure(QWidget* parent, const QString& text);

}  // namespace kv

#include "common/KavarinError.h"

template <typename Work>
void kv::RunGuarded(QWidget* parent, Work&& work) {
    try {
        work();
    } catch (const KavarinError& error) {
        ShowFailure(parent, QString::fromStdString(error.Description()));
    }
}
