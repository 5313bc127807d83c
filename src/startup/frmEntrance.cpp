/*
 * Runs the start dialog. It offers a new or an existing inventory, asks the start-up services for
 * the file and the project, and on success shows the main window and closes itself. Continue and a
 * double click on either option take the same path. The Exit button and a close from the window
 * system both end the program through Exit and services.Quit. leaving_ tells closeEvent whether
 * the dialog asked for its own close, and a dialog made by ShowStartDialog deletes itself once
 * closed.
 */
#include "startup/frmEntrance.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "startup/ProgramPicture.h"
#include "startup/StartDialogServices.h"
#include "window_conventions/ButtonLooks.h"
#include "window_conventions/CommandButton.h"
#include "window_conventions/EnterKey.h"
#include "window_conventions/FlatBorders.h"
#include "window_conventions/UserDialogs.h"

namespace kv {
namespace {

// Twip sizes become pixels at a fixed 15 per pixel. Example: 5520 by 3405 twips gives a 368 by 227
// pixel dialog.
constexpr int kTwipsPerPixel = 15;

QFont SansSerif(double points) {
    // The font is asked for by family name, and Qt substitutes another font when that one is not
    // installed.
    QFont font("MS Sans Serif");
    font.setPointSizeF(points);
    return font;
}

}  // namespace

frmEntrance::frmEntrance(StartDialogServices& services, std::function<QWidget*()> mainWindow, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint), services_(services), mainWindow_(std::move(mainWindow)) {
    setObjectName("frmEntrance");
    setWindowTitle(QString());
    // The proportions of the original layout; the dialog grows when the
    // desktop's fonts need more room.
    resize(5520 / kTwipsPerPixel, 3405 / kTwipsPerPixel);
    setWindowIcon(QIcon(ProgramPicture(64, 64)));

    Image1 = new QLabel;
    Image1->setObjectName("Image1");
    // 870 by 750 twips gives a 58 by 50 pixel picture.
    Image1->setPixmap(ProgramPicture(870 / kTwipsPerPixel, 750 / kTwipsPerPixel));
    Label1 = new QLabel("What would you like to do?");
    Label1->setObjectName("Label1");
    Label1->setFont(SansSerif(18));

    tabEntrance = new QTabWidget;
    tabEntrance->setObjectName("tabEntrance");
    auto* page = new QWidget;
    optNew_0 = new QRadioButton("Start a new inventory");
    optNew_0->setObjectName("optNew_0");
    optNew_0->setToolTip("Double Click to Start a New Inventory");
    optExisting_0 = new QRadioButton("Open an existing  inventory");
    optExisting_0->setObjectName("optExisting_0");
    optExisting_0->setToolTip("Double Click to Open an Inventory");
    optNew_0->setChecked(true);
    auto* options = new QVBoxLayout(page);
    options->addWidget(optNew_0);
    options->addWidget(optExisting_0);
    options->addStretch();
    tabEntrance->addTab(page, "Kavarin Inventory");

    auto makeButton = [](const char* name, const char* caption, const char* tip) {
        auto* button = new CommandButton(caption);
        button->setObjectName(name);
        button->setToolTip(tip);
        // 1395 by 360 twips fixes each button at 93 by 24 pixels.
        button->setFixedSize(1395 / kTwipsPerPixel, 360 / kTwipsPerPixel);
        button->setFont(SansSerif(8.25));
        return button;
    };
    cmdContinue = makeButton("cmdContinue", "Continue", "Proceed with Selected Action");
    cmdCancel = makeButton("cmdCancel", "Exit", "Close Program");

    auto* top = new QHBoxLayout;
    top->addWidget(Image1);
    top->addWidget(Label1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdContinue);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tabEntrance, 1);
    layout->addLayout(buttons);

    // expandedTo takes the larger width and the larger height separately, so neither falls below
    // 368 by 227.
    setMinimumSize(sizeHint().expandedTo(QSize(5520 / kTwipsPerPixel, 3405 / kTwipsPerPixel)));
    resize(minimumSize());
    // The dialog is centred on the primary screen's available area, and stays where it is when
    // there is no screen.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    FlattenFormControls(this);
    ConnectButtonLooks(this);
    // The filter turns a double click on either option into Continue.
    optNew_0->installEventFilter(this);
    optExisting_0->installEventFilter(this);
    SetEnterButton(this, cmdContinue);
    connect(cmdContinue, &QPushButton::clicked, this, [this] { Continue(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { Exit(); });
}

bool frmEntrance::eventFilter(QObject* watched, QEvent* event) {
    // The option is checked first, so Continue runs the double-clicked action, not the one checked
    // before. The event is consumed.
    if (event->type() == QEvent::MouseButtonDblClick && (watched == optNew_0 || watched == optExisting_0)) {
        static_cast<QRadioButton*>(watched)->setChecked(true);
        Continue();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool frmEntrance::Continue() {
    // Only the checked action runs. A false result leaves the dialog open for another try.
    const bool tookOver = optNew_0->isChecked() ? StartNewInventory() : OpenExistingInventory();
    if (tookOver) HandOverToMainWindow();
    return tookOver;
}

bool frmEntrance::StartNewInventory() {
    // The current file is set before choosing. A chosen path replaces it, and a cancel leaves this
    // name current.
    services_.SetCurrentProjectFile("MasterKV3.Mdb");
    const std::optional<QString> chosen = services_.ChooseNewFileName();
    if (!chosen) return false;
    // Declining to replace the file stops before anything is created.
    if (!services_.ConfirmReplaceFile(*chosen)) return false;
    try {
        // Any std::exception from creation is shown and counts as nothing created; exceptions of
        // other types pass on.
        return services_.NewProjectFile();
    } catch (const std::exception& error) {
        ShowMessage(this, QString("The new inventory could not be created: ") + error.what(),
                    MessageIcon::Critical);
        return false;
    }
}

bool frmEntrance::OpenExistingInventory() {
    // The chooser already makes the chosen path current, so its result is checked only for a
    // cancel.
    const std::optional<QString> chosen = services_.ChooseFileToOpen();
    if (!chosen) return false;
    try {
        return services_.OpenProjectFile();
    } catch (const std::exception& error) {
        ShowMessage(this, QString("The inventory could not be opened: ") + error.what(),
                    MessageIcon::Critical);
        return false;
    }
}

void frmEntrance::HandOverToMainWindow() {
    // With no main window nothing is shown, but the dialog still closes as if it had handed over.
    if (QWidget* window = mainWindow_()) {
        window->show();
        window->raise();
    }
    // Set before close, so closeEvent hides the dialog and accepts the close instead of treating
    // it as a request to quit.
    leaving_ = true;
    close();
    // Lets pending events, such as the main window's showing, be handled before Continue returns.
    QCoreApplication::processEvents();
}

void frmEntrance::Exit() {
    leaving_ = true;
    // The main window's closing closes this dialog too, and the events run
    // below may then delete it (it deletes itself on close): nothing of it
    // is touched once it is gone.
    const QPointer<frmEntrance> self(this);
    // A local reference, so Quit can still be called after this dialog has been deleted.
    StartDialogServices& services = services_;
    // The hidden main window asks nothing; its closing closes its own windows.
    try {
        // An exception from getting or closing the main window is swallowed, so the program still
        // quits.
        if (QWidget* window = mainWindow_()) window->close();
    } catch (...) {
    }
    QCoreApplication::processEvents();
    // self is null once the dialog has been deleted. Otherwise it is closed here, with leaving_
    // already set.
    if (self) close();
    services.Quit();
}

void frmEntrance::closeEvent(QCloseEvent* event) {
    // Closed by the window system: leave the program rather than run on
    // without a window.
    if (!leaving_) {
        // The close is refused, and Exit closes the dialog again, this time with leaving_ set,
        // before ending the program.
        event->ignore();
        Exit();
        return;
    }
    // Hidden, then accepted. With WA_DeleteOnClose set by ShowStartDialog, the accepted close also
    // deletes the dialog.
    hide();
    event->accept();
}

// Escape does nothing; only Continue, Exit or a close ends the dialog.
void frmEntrance::reject() {}

frmEntrance* ShowStartDialog(StartDialogServices& services, std::function<QWidget*()> mainWindow) {
    auto* dialog = new frmEntrance(services, std::move(mainWindow));
    // Set before show, so every accepted close deletes the dialog; the returned pointer must not
    // be kept past that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

}  // namespace kv
