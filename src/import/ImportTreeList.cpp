#include "import/ImportTreeList.h"

#include "common/KavarinError.h"

namespace kv {

void ShowImportReadError(ImportPrompts& prompts, int record, const KavarinError& error) {
    prompts.ShowMessage(QString("Error reading record %1, import stopped\n%2 - %3")
                            .arg(record)
                            .arg(error.Number())
                            .arg(QString::fromStdString(error.Description())),
                        PromptIcon::Error);
}

ImportResult ImportTreeList(const ImportRequest& request, ImportContext& context) {
    ImportResult result;
    if (request.mode.compare("Standard", Qt::CaseInsensitive) == 0)
        ImportStandardFile(request.path, context);
    else if (request.mode.compare("FVSScan", Qt::CaseInsensitive) == 0)
        result.stands = ScanFvsFile(request.path, context);
    else if (request.mode.compare("FVSImport", Qt::CaseInsensitive) == 0)
        ImportFvsStand(request, context);
    else
        context.window.MarkCrownCalcNeeded();
    return result;
}

}  // namespace kv
