#include "import/ui/ImportSession.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QTableView>

#include "common/KavarinError.h"
#include "import/LookupDatabases.h"
#include "main_window/frmKV2.h"
#include "main_window/views/TreeListView.h"
#include "project/ProgramFolder.h"

namespace kv {

namespace {

// The name start-up gives the program-wide lookup connection.
const char* const kLookupConnection = "TreeClassLookupConnection";

QSqlTableModel* GridModel(const frmKV2& window) {
    return qobject_cast<QSqlTableModel*>(window.TreeList().Grid()->model());
}

class SessionHolder : public QObject {
public:
    explicit SessionHolder(frmKV2& window) : QObject(&window), session(window) {
        setObjectName("ImportSessionHolder");
    }
    ImportSession session;
};

}  // namespace

QSqlDatabase ImportSession::Project() const {
    if (QSqlTableModel* model = GridModel(window_)) return model->database();
    RaiseError(err::FileAccess, "No project is open");
}

QSqlDatabase ImportSession::Lookup() const {
    const QString path = EnsureTreeClassLookup(Folder());
    if (QSqlDatabase::contains(kLookupConnection)) {
        QSqlDatabase db = QSqlDatabase::database(kLookupConnection);
        if (db.isOpen() && QFileInfo(db.databaseName()) == QFileInfo(path)) return db;
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(kLookupConnection);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", kLookupConnection);
    db.setDatabaseName(path);
    db.setConnectOptions("QSQLITE_OPEN_READWRITE");  // never creates an empty database
    if (!db.open())
        RaiseError(err::FileNotFound, ("Error unable to find file " + path).toStdString());
    return db;
}

QString ImportSession::Folder() const { return ProgramFolder(); }

int ImportSession::TreeRowCount() const {
    QSqlTableModel* model = GridModel(window_);
    if (!model) return 0;
    QSqlQuery count(model->database());
    return count.exec("SELECT COUNT(*) FROM EditTrees") && count.next() ? count.value(0).toInt() : 0;
}

void ImportSession::RefreshTreeGrid() const {
    if (QSqlTableModel* model = GridModel(window_)) model->select();
}

ImportSession& SessionOf(frmKV2& window) {
    auto* holder = window.findChild<SessionHolder*>("ImportSessionHolder", Qt::FindDirectChildrenOnly);
    if (!holder) holder = new SessionHolder(window);
    return holder->session;
}

}  // namespace kv
