#pragma once
// The version 2 inputs report: a project database's tree table as it stood
// before its surface deposition proportions are reset, in the layout of
// the inputs report's tree table, with the species codes as stored.
#include <QSqlDatabase>
#include <QString>
#include <vector>

#include "import/TreeRow.h"

class QWidget;

namespace kv {

inline const char* const kVersion2ReportTitle =
    "Kavarin - Version 2 Input Values before conversion of Surface Deposition values";

// Every row of the database's EditTrees table in table order; empty cells
// read as 0 or an empty text.
std::vector<TreeRow> ReadEditTreesRows(QSqlDatabase db);

// Composes the report on the report surface; the document is left open.
void ComposeVersion2Inputs(const std::vector<TreeRow>& rows, const QString& fileName, QWidget* parent = nullptr);
// Composes the report and shows it in the preview window.
void ReportVersion2Inputs(const std::vector<TreeRow>& rows, const QString& fileName, QWidget* parent = nullptr);

}  // namespace kv
