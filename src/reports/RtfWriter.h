#pragma once
// Writes a report document as RTF: the same paragraphs, tables, pictures
// and page breaks that the paginator prints, for word processors.
#include <QByteArray>

#include "reports/ReportDocument.h"

namespace kv {

QByteArray ReportRtf(const ReportDocument& document);

}  // namespace kv
