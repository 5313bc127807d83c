/*
 * Runs the add and edit species dialog. The constructor builds the form, and when editing it fills
 * the form from the chosen species and locks the code. Choosing a surrogate copies its density and
 * canopy default into the form, but only once the dialog has been shown. Save checks the typed
 * values in turn, adds the species to the catalogue and rewrites the additional species file,
 * reporting each outcome in lblMessage. An edited species is removed first and is put back, at the
 * catalogue's end, when a check refuses the save.
 */
#include "startup/frmAddSpecies.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "model/AdditionalSpeciesFile.h"
#include "model/TreeSpecies.h"
#include "startup/AdditionalSpecies.h"
#include "startup/SpeciesList.h"
#include "window_conventions/ButtonLooks.h"
#include "window_conventions/CommandButton.h"
#include "window_conventions/EnterKey.h"
#include "window_conventions/FlatBorders.h"
#include "window_conventions/WidgetNames.h"

namespace kv {

// The dialog keeps a reference to the catalogue, so the catalogue must outlive it. editing_ is
// fixed here by whether a species was given.
frmAddSpecies::frmAddSpecies(TreeSpecies& catalogue, const Species* edited, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      catalogue_(catalogue),
      editing_(edited != nullptr) {
    setObjectName("frmAddSpecies");
    setWindowTitle(editing_ ? "Edit Species" : "Add Species");
    setModal(true);

    txtSpeciesCode = Named(new QLineEdit(" "), "txtSpeciesCode");
    txtSpeciesName = Named(new QLineEdit(" "), "txtSpeciesName");
    cboNativeSpecies = Named(new QComboBox, "cboNativeSpecies");
    txtPoundsPerCubicFoot = Named(new QLineEdit(" "), "txtPoundsPerCubicFoot");
    optInclude = Named(new QRadioButton("Include in Canopy Calculations"), "optInclude");
    optExclude = Named(new QRadioButton("Exclude from Canopy Calculations"), "optExclude");
    // Only the caption follows the mode; both modes run the same Save.
    cmdOK = Named(new CommandButton(editing_ ? "Save" : "Add"), "cmdOK");
    cmdCancel = Named(new CommandButton("Close"), "cmdCancel");
    lblMessage = Named(new QLabel, "lblMessage");
    // Include is the default until a surrogate choice or the edited species changes it.
    optInclude->setChecked(true);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel("Species Code"), 0, 0);
    fields->addWidget(txtSpeciesCode, 0, 1);
    fields->addWidget(new QLabel("2 - 6 Characters"), 0, 2);
    fields->addWidget(new QLabel("Species Name"), 1, 0);
    fields->addWidget(txtSpeciesName, 1, 1, 1, 2);
    fields->addWidget(new QLabel("Surrogate"), 2, 0);
    fields->addWidget(cboNativeSpecies, 2, 1, 1, 2);
    fields->addWidget(new QLabel("Density"), 3, 0);
    fields->addWidget(txtPoundsPerCubicFoot, 3, 1);
    fields->addWidget(new QLabel("Pounds per cubic foot"), 3, 2);

    auto* canopy = new QGroupBox("Default for Canopy Calculations");
    auto* canopyLayout = new QVBoxLayout(canopy);
    canopyLayout->addWidget(optInclude);
    canopyLayout->addWidget(optExclude);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    // The message wraps within the dialog's width instead of widening it.
    lblMessage->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(canopy);
    layout->addWidget(lblMessage);
    layout->addLayout(buttons);

    // Load: flat boxes, the surrogate list with its first row chosen.
    FlattenFormControls(this);
    ConnectButtonLooks(this);
    FillSurrogates();
    // Through this filter the code box upper-cases typed letters and selects its text on focus.
    txtSpeciesCode->installEventFilter(this);
    SetEnterButton(this, cmdOK);

    // Connected after FillSurrogates, so filling the list fires nothing. Later index changes reach
    // SurrogateChosen, which ignores them until the dialog has been shown.
    connect(cboNativeSpecies, &QComboBox::currentIndexChanged, this, [this] { SurrogateChosen(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (FlashButton(cmdOK, false)) Save();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        // Closing always reports Accepted, whether or not anything was saved.
        if (FlashButton(cmdCancel, false)) done(QDialog::Accepted);
    });

    if (edited) {
        txtSpeciesName->setText(Text(edited->SpeciesName));
        txtSpeciesCode->setText(Text(edited->SpeciesCode));
        txtPoundsPerCubicFoot->setText(QString::fromStdString(PlainNumberText(edited->PoundsPerCubicFeet)));
        if (edited->exclude) optExclude->setChecked(true);
        // The code is the key Save removes and re-adds by, so it cannot change while editing.
        txtSpeciesCode->setEnabled(false);
        const Species* surrogate = catalogue_.Item(edited->Surrogate);
        // surrogateListLoading_ is still true here, so selecting the surrogate keeps the edited
        // density and canopy choice. A surrogate missing from the catalogue gives an empty name,
        // and any name not in the list selects row 0.
        SelectSurrogateByName(surrogate ? Text(surrogate->SpeciesName) : QString());
    }
}

// Item data is the 1-based position counted over every catalogue species, so it still names the
// catalogue entry after the rows are sorted.
void frmAddSpecies::FillSurrogates() {
    long position = 0;
    for (const Species& species : catalogue_) {
        ++position;
        // Only species an addition can be saved with: "No Trees" has no wood density.
        if (CanBeSurrogate(species))
            cboNativeSpecies->addItem(Text(species.SpeciesName), static_cast<qlonglong>(position));
    }
    // Sorting moves rows together with their data, so row 0 becomes the first name alphabetically.
    cboNativeSpecies->model()->sort(0);
    cboNativeSpecies->setCurrentIndex(cboNativeSpecies->count() > 0 ? 0 : -1);
}

// Compares against the trimmed item text. The first match wins, and when nothing matches row 0 is
// chosen.
void frmAddSpecies::SelectSurrogateByName(const QString& name) {
    int row = 0;
    for (int i = 0; i < cboNativeSpecies->count(); ++i)
        if (cboNativeSpecies->itemText(i).trimmed() == name) {
            row = i;
            break;
        }
    cboNativeSpecies->setCurrentIndex(row);
}

void frmAddSpecies::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Cleared only after the base show, so the choices made while loading are not copied. From
    // here on each surrogate choice copies.
    surrogateListLoading_ = false;
}

bool frmAddSpecies::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSpeciesCode && event->type() == QEvent::KeyPress) {
        // Any key press in the code box clears the last message.
        lblMessage->clear();
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // A single typed character that changes under toUpper is swallowed, and its capital is
        // inserted instead. Example: typing "p" inserts "P", while "P", digits and keys whose text
        // has no lower case pass through. Pasted text is left unchanged.
        if (typed.size() == 1 && typed != typed.toUpper()) {
            txtSpeciesCode->insert(typed.toUpper());
            return true;
        }
    }
    if (watched == txtSpeciesCode && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(txtSpeciesCode, &QLineEdit::selectAll, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

// Escape does nothing here.
void frmAddSpecies::reject() {}

// Looks the surrogate up by the catalogue position stored in the item data, then copies its
// density and its exclusion as the new species' default.
void frmAddSpecies::SurrogateChosen() {
    if (surrogateListLoading_ || cboNativeSpecies->currentIndex() < 0) return;
    const Species* surrogate = catalogue_.Item(cboNativeSpecies->currentData().toLongLong());
    if (!surrogate) return;
    txtPoundsPerCubicFoot->setText(QString::fromStdString(PlainNumberText(surrogate->PoundsPerCubicFeet)));
    if (surrogate->exclude) optExclude->setChecked(true);
    else optInclude->setChecked(true);
}

void frmAddSpecies::Save() {
    // A density that does not parse stops the save before the catalogue is touched.
    const std::optional<double> density = TryStrictValue(txtPoundsPerCubicFoot->text().toStdString());
    if (!density) {
        lblMessage->setText("Not saved - Specific Gravity not numeric");
        return;
    }
    // Zero is refused as well as negatives, although the message speaks only of less than 0.
    if (!(*density > 0)) {
        lblMessage->setText("Not saved - Specific Gravity less than 0");
        return;
    }
    const QString typedCode = txtSpeciesCode->text();
    const QString code = typedCode.trimmed();
    // The length is measured on the text as typed, padding included, while the code that is
    // checked and saved is trimmed. Example: " AB " has length 4 and is saved as "AB", while "  "
    // has length 2 but trims to empty and is refused.
    if (typedCode.size() < 2 || typedCode.size() > 6 || code.isEmpty()) {
        lblMessage->setText("Not saved - Species code must be 2 - 6 charatcers");
        return;
    }
    // The species file has no escape for these; refusing them keeps it readable.
    if (!StorableSpeciesText(typedCode) || !StorableSpeciesText(txtSpeciesName->text())) {
        lblMessage->setText("Not saved - No double quotes or line breaks in code or name");
        return;
    }
    // A null surrogate stops the save with a message, before anything is removed.
    const Species* surrogate = catalogue_.Item(cboNativeSpecies->currentData().toLongLong());
    if (!surrogate) {
        lblMessage->setText("Not saved - Choose a surrogate species");
        return;
    }
    // The surrogate's code is copied before the catalogue is changed below.
    const std::string surrogateCode = surrogate->SpeciesCode;

    // A changed species is taken out and added again at the end.
    std::optional<Species> removed;
    // The old entry is removed first so the duplicate check below does not find the species
    // itself. If no entry has this code, nothing is removed and nothing will be restored.
    if (editing_) {
        if (Species* old = catalogue_.Item(code.toStdString())) {
            removed = *old;
            catalogue_.Remove(code.toStdString());
        }
        lblMessage->setText("Saving changes to species ...");
    } else {
        lblMessage->setText("Adding Species ...");
    }
    // Puts the removed species back, with all its saved fields, at the end of the catalogue. Every
    // refusal after the removal calls it.
    auto restore = [&] {
        if (removed)
            catalogue_.Add(removed->SpeciesCode, removed->SpeciesName, removed->Surrogate,
                           removed->PoundsPerCubicFeet, removed->SType, removed->SpeciesCode,
                           removed->exclude);
    };
    // The comparison is made in upper case, so "abc" collides with an existing "ABC". When adding,
    // this refuses any code already in use.
    for (const Species& species : catalogue_) {
        if (Text(species.SpeciesCode).toUpper() == code.toUpper()) {
            restore();
            lblMessage->setText("Not saved - Duplicate Species Code");
            return;
        }
    }
    QString name = txtSpeciesName->text();
    // Only an empty name becomes "No Name"; a name made of spaces is kept.
    if (name.isEmpty()) name = "No Name";
    // What the species file's reader would refuse at the next start is
    // refused here, by the same rule.
    if (const std::optional<std::string> problem = AdditionalSpeciesProblem(
            catalogue_, code.toStdString(), name.toStdString(), surrogateCode, *density)) {
        restore();
        lblMessage->setText("Not saved - " + QString::fromStdString(*problem));
        return;
    }
    try {
        // The new entry goes at the catalogue's end with type "I", the type the file rewrite
        // selects, so the file includes it.
        catalogue_.Add(code.toStdString(), name.toStdString(), surrogateCode, *density, "I",
                       code.toStdString(), optExclude->isChecked());
        // A KavarinError from either call is shown and ends the save. restore is not called on
        // this path.
        WriteAdditionalSpeciesFile(catalogue_, AdditionalSpeciesPath());
    } catch (const KavarinError& error) {
        lblMessage->setText(QString("Not saved - ") + error.what());
        return;
    }
    if (editing_) {
        lblMessage->setText(name + " Changes saved");
    } else {
        lblMessage->setText(name + " Added");
        // After an addition the text fields are cleared for the next species, while the surrogate
        // and the canopy choice stay.
        txtSpeciesCode->clear();
        txtSpeciesName->clear();
        txtPoundsPerCubicFoot->clear();
    }
    // Runs the main window's installed rebuild, if one is set, so its list shows the new or
    // changed species.
    RefreshSpeciesList();
}

}  // namespace kv
