#include "app/FixedLists.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "app/ControlLookup.h"
#include "common/Format.h"
#include "common/Numbers.h"

namespace kv {
namespace {

QString Plain(double value) { return QString::fromStdString(BlankLedNumberText(value)); }
QString Formatted(double value, const char* pattern) {
    return QString::fromStdString(FormatNumber(value, pattern));
}

template <typename List>
void Append(List* list, const QString& text) {
    list->addItem(text);
}

}  // namespace

void FillFirstFixedLists(QWidget* w) {
    auto* activity = Find<QComboBox>(w, "cboActivity");
    for (const char* text : {"Composite", "High Lead Harvest, All Species", "Pre-commercial Thinning, Pines",
                             "Pre-commercial Thinning, Others", "Ground Lead Harvest, Pines",
                             "Ground Lead Harvest, Others"})
        Append(activity, text);

    auto* predominant = Find<QComboBox>(w, "cboPreDomSpecies");
    for (const char* text : {"Composite", "Ponderosa Pine", "Western Redcedar",
                             "Douglas-fir, Grand Fir, Lodgepole Pine, Larch & Spruce"})
        Append(predominant, text);

    for (int k = 1; k <= 3; ++k) {
        auto* factors = Find<QComboBox>(w, QString("cboBioAdjust_%1").arg(k));
        for (int i = 0; i <= 10; ++i) Append(factors, Plain(0.1 * i));
    }

    // Fractions in steps of 0.05: each tenth, then the half step after it.
    auto* prop = Find<QListWidget>(w, "lstProp");
    for (int i = 0; i <= 10; ++i) {
        Append(prop, Formatted(0.1 * i, "0.00"));
        if (i != 10) Append(prop, Formatted(0.1 * i + 0.05, "0.00"));
    }
    auto* propCrown = Find<QListWidget>(w, "lstPropCrwn");
    for (int i = 0; i <= 20; ++i) {
        Append(propCrown, Formatted(0.1 * i, "0.00"));
        if (i != 20) Append(propCrown, Formatted(0.1 * i + 0.05, "0.00"));
    }

    auto* cbdAdjust = Find<QComboBox>(w, "cboCBDAdjust");
    for (int i = 0; i <= 50; ++i) Append(cbdAdjust, Formatted(0.1 * i, "0.000"));
    cbdAdjust->setCurrentIndex(10);
    auto* cbhAdjust = Find<QComboBox>(w, "cboCBHAdjust");
    for (int i = 0; i <= 30; ++i) Append(cbhAdjust, Formatted(0.1 * i, "0.000"));
    cbhAdjust->setCurrentIndex(10);

    auto* runMean = Find<QComboBox>(w, "cboRunMean");
    auto* runMeanCbd = Find<QComboBox>(w, "cboRunMeanCBD");
    for (int i = 2; i <= 28; i += 2) {
        Append(runMean, Plain(i + 1));
        Append(runMeanCbd, Plain(i + 1));
    }

    // The environment page fills its own lists (wind adjustment, fire
    // slope, foliar moisture).
    auto* crownProp = Find<QComboBox>(w, "cboCrownProp");
    auto* slopeArea = Find<QComboBox>(w, "cboSlope_0");
    for (int i = 0; i <= 10; ++i) {
        Append(crownProp, Plain(0.1 * i));
        Append(slopeArea, Plain(10.0 * i));
    }
    slopeArea->setCurrentIndex(0);
}

void FillCrownClassAndTopLists(QWidget* w) {
    auto* crownClass = Find<QListWidget>(w, "lstCrownClass");
    for (const char* text : {"D  - Dominant", "CD - Co-dominant", "I  - Intermediate", "S  - Suppressed"})
        Append(crownClass, text);
    auto* top = Find<QComboBox>(w, "cboTip");
    for (const char* text : {"0", "4", "5", "6"}) Append(top, text);
}

}  // namespace kv
