#include "app/LoadSequence.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>

#include "app/SingleInstance.h"
#include "app/StartUp.h"
#include "app/StartupEnvironment.h"
#include "app/frmSplash.h"
#include "app/services/ProgramObjects.h"
#include "app/services/UserDialogs.h"
#include "common/Version.h"
#include "project/StaleFiles.h"

namespace kv {

bool RunLoadSequence(StartupEnvironment& env, SingleInstance& instance, frmSplash& splash) {
    splash.BeginLoading();
    Shared().AllowVersion2Files = 1;
    env.services.CorrectCustomFuelModels();
    if (!instance.Claim()) {
        ShowMessage(nullptr, "Error: you alrady have Kavarin Running", MessageIcon::Critical,
                    MessageButtons::Ok, kProgramTitle);
        return false;
    }
    QCoreApplication::processEvents();

    // Folders that cannot be made or entered are passed over.
    const QDir folder(env.programFolder);
    folder.mkpath("Logs");
    Shared().DataFolderPath = folder.filePath("Data");
    folder.mkpath("Data");
    QDir::setCurrent(Shared().DataFolderPath);
    Shared().WorkCopyPath = folder.filePath("KV_W_O_R_K.MDB");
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
