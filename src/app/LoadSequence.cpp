#include "app/LoadSequence.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>

#include "app/SingleInstance.h"
#include "app/StartUp.h"
#include "app/StartupEnvironment.h"
#include "common/Version.h"
#include "project/StaleFiles.h"
#include "startup/frmSplash.h"
#include "window_conventions/UserDialogs.h"

namespace kv {

bool RunLoadSequence(StartupEnvironment& env, SingleInstance& instance, frmSplash& splash) {
    splash.BeginLoading();
    env.allowVersion2Files = 1;
    env.services.CorrectCustomFuelModels();
    if (!instance.Claim()) {
        ShowMessage(nullptr, "Error: you alrady have Kavarin Running", MessageIcon::Critical,
                    MessageButtons::Ok, kDefaultMessageTitle);
        return false;
    }
    QCoreApplication::processEvents();

    // Folders that cannot be made or entered are passed over.
    const QDir folder(env.programFolder);
    folder.mkpath("Logs");
    env.dataFolderPath = folder.filePath("Data");
    folder.mkpath("Data");
    // Where reports go unless the user says otherwise: the printer set-up's
    // PDF file, saved reports and the diagnostic output.
    folder.mkpath("Reports");
    QDir::setCurrent(env.dataFolderPath);
    env.workCopyPath = folder.filePath("KV_W_O_R_K.MDB");
    // What a killed run left half-written goes; this is the only running
    // instance, and no project is open yet.
    RemoveStaleTemporaryFiles(env.programFolder);
    // The read-only masters are kept with the program and written out when
    // missing; one that cannot be written is reported when it is needed.
    try {
        env.services.WriteMissingMasters(env.programFolder);
    } catch (const std::exception&) {
    }

    splash.lblApp->setText(
        frmSplash::ReleaseText(kProgramVersion.major, kProgramVersion.minor, kProgramVersion.revision));
    splash.lblCopyRight->setText(QString());  // the version information holds no legal notice
    splash.show();
    QCoreApplication::processEvents();

    env.mainWindow = env.services.LoadMainWindow();
    return true;
}

bool LaunchProgram(StartupEnvironment& env, SingleInstance& instance) {
    auto* splash = new frmSplash;
    if (!RunLoadSequence(env, instance, *splash)) {
        delete splash;
        return false;
    }
    QObject::connect(splash, &frmSplash::handOver, [&env] { StartUp(env); });
    splash->EndLoading();
    return true;
}

}  // namespace kv
