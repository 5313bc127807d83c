#pragma once
// What a composed report holds, in print order: its paragraphs and tables.
#include <QStringList>
#include <vector>

#include "reports/ReportDocument.h"
#include "support/QtPrinters.h"

namespace kv::test {

inline QStringList Paragraphs(const ReportDocument& document) {
    QStringList texts;
    for (const ReportBlock& block : document.blocks)
        if (auto* paragraph = std::get_if<ParagraphBlock>(&block)) texts << paragraph->text;
    return texts;
}

inline std::vector<const ReportTable*> Tables(const ReportDocument& document) {
    std::vector<const ReportTable*> tables;
    for (const ReportBlock& block : document.blocks)
        if (auto* table = std::get_if<TableBlock>(&block)) tables.push_back(&table->table);
    return tables;
}

// The texts of a row, columns 1 to the last.
inline QStringList RowTexts(const ReportTable& table, int row) {
    QStringList texts;
    for (int c = 1; c <= table.Columns(); ++c) texts << table.At(row, c).text;
    return texts;
}

// The paragraphs from the first that equals `first`, `count` of them.
inline QStringList ParagraphsFrom(const ReportDocument& document, const QString& first, int count) {
    const QStringList all = Paragraphs(document);
    const int at = static_cast<int>(all.indexOf(first));
    return at < 0 ? QStringList() : all.mid(at, count);
}

}  // namespace kv::test

