#include "project/ui/FireOnlyMode.h"

#include <QComboBox>
#include <QLineEdit>

#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "project/ui/RowAccess.h"

namespace kv {

void SetFireOnlyMode(frmKV2& w, bool fireOnly, int16_t cbhIndex, double cbd, int16_t& cchIndex) {
    Program().FireOnlyMode = fireOnly;
    if (!fireOnly) return;

    w.cboCBHPlay->clear();
    w.cboCCHPlay->clear();
    for (int n = 1; n <= 200; ++n) {
        if (n > 1) w.cboCCHPlay->addItem(QString::number(n));
        if (n < 200) w.cboCBHPlay->addItem(QString::number(n));
    }
    if (cbhIndex == -99) {
        w.cboCCHPlay->setCurrentIndex(0);
        w.cboCBHPlay->setCurrentIndex(0);
    } else {
        if (cchIndex < 0) cchIndex = -1;
        settings::SetPosition(w.cboCCHPlay, cchIndex, "FOCanopyCeilingHeight");
        settings::SetPosition(w.cboCBHPlay, cbhIndex, "FOCanopyBaseHeight");
        w.txtCBHUsed->setText(w.cboCBHPlay->itemText(cbhIndex));
    }
    w.txtCBDUsed->setText(cbd == -99 ? QStringLiteral("0") : settings::PlainText(cbd));
    if (w.txtCBDUsed->text().isEmpty()) w.txtCBDUsed->setText("0");
}

}  // namespace kv
