#include "app/KavarinProgram.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include "app/LoadSequence.h"
#include "app/ProgramWiring.h"
#include "app/SingleInstance.h"
#include "app/frmSplash.h"
#include "app/services/UserDialogs.h"
#include "common/KavarinError.h"
#include "import/LookupDatabases.h"
#include "main_window/frmKV2.h"
#include "project/MasterDatabases.h"
#include "project/ProgramFolder.h"
#include "surface_fire/CustomFuelModelCorrection.h"

namespace kv {

KavarinProgram::KavarinProgram(QStringList arguments, QString startFolder) {
    env_.programFolder = ProgramFolder();
    env_.arguments = std::move(arguments);
    env_.startFolder = std::move(startFolder);
    // A user's set file that cannot be corrected is left as it was; the user
    // is told and the program starts all the same.
    env_.correctCustomFuelModels = [this] {
        try {
            CorrectCustomFuelModels(env_.programFolder.toStdString());
        } catch (const KavarinError& error) {
            ShowMessage(nullptr, QString::fromStdString(error.Description()), MessageIcon::Critical);
        } catch (const std::exception& error) {
            ShowMessage(nullptr, QString::fromLocal8Bit(error.what()), MessageIcon::Critical);
        }
    };
    env_.writeMissingMasters = [](const QString& folder) { WriteMissingMasterDatabases(folder); };
    env_.writeTreeClassMaster = [](const QString& folder) { WriteMissingLookupMasters(folder); };
    env_.quit = [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); };
    env_.loadMainWindow = [this] {
        auto* window = new frmKV2;
        window->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(window, &QObject::destroyed, qApp, &QCoreApplication::quit);
        WireMainWindow(*window, env_);
        return window;
    };
    instance_ = std::make_unique<SingleInstance>(env_.programFolder);
}

KavarinProgram::~KavarinProgram() {
    // A window still open goes first: its commands use the program's state;
    // a splash still waiting to hand over would hand over to nothing.
    delete MainWindow();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<frmSplash*>(window)) delete window;
}

bool KavarinProgram::Start() { return LaunchProgram(env_, *instance_); }

frmKV2* KavarinProgram::MainWindow() const { return qobject_cast<frmKV2*>(env_.mainWindow.data()); }

}  // namespace kv
