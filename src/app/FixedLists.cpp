#include "app/FixedLists.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/ControlLookup.h"
#include "common/Numbers.h"
#include "main_window/frmKV2.h"
#include "main_window/views/AnalysisAreaView.h"
#include "main_window/views/CrownFactorsView.h"
#include "main_window/views/TreeListView.h"

namespace kv {
namespace {

QString Plain(double value) { return QString::fromStdString(BlankLedNumberText(value)); }

}  // namespace

void FillFirstFixedLists(QWidget* w) {
    auto* windReduce = Find<QComboBox>(w, "cboWindReduce");
    auto* slopeFire = Find<QComboBox>(w, "cboSlope_1");
    for (int i = 0; i <= 10; ++i) {
        if (i > 0) windReduce->addItem(Plain(0.1 * i));
        slopeFire->addItem(Plain(10.0 * i));
    }

    auto* moisture = Find<QComboBox>(w, "cboMoistContent");
    for (int i = 3; i <= 20; ++i) {
        moisture->addItem(Plain(10.0 * i));
        if (i != 20) moisture->addItem(Plain(10.0 * i + 5));
    }
    moisture->setCurrentIndex(15);

    slopeFire->setCurrentIndex(0);
    // ".3" is none of the item texts, which carry a leading blank.
    if (windReduce->isEditable()) windReduce->setEditText(".3");
    else windReduce->setCurrentText(".3");
}

void FillInputsPageLists(QWidget* w) {
    auto* main = qobject_cast<frmKV2*>(w);
    if (!main) return;
    main->CrownFactors().FillFixedLists();
    main->TreeList().FillFixedPickers();
    main->AnalysisArea().FillSlopeList();
}

}  // namespace kv
