// Reading the user's additional species file. A record that cannot be used
// is reported with its line number and the rest are still read; the file is
// never deleted, and when it holds such records a copy is kept beside it as
// a .bak file, so nothing the user wrote is lost when it is next rewritten.
#include <optional>
#include <system_error>

#include "common/KavarinError.h"
#include "common/RecordFile.h"
#include "common/TextCase.h"
#include "common/TextFile.h"
#include "model/TreeSpecies.h"

namespace kv {

namespace {

constexpr const char* kProblemLead = "Problem reading additional species: ";

struct SpeciesRecord {
    int line = 0;
    std::string code, name, surrogate;
    double density = 0;
    bool exclude = false;
};

SpeciesRecord RecordOf(const std::string& line, int number) {
    const Record fields = ParseRecordLine(line, number);
    if (fields.size() != 5)
        RaiseError(err::AdditionalSpeciesFile,
                   "File not correctly formatted: 5 fields expected, found " +
                       std::to_string(fields.size()));
    SpeciesRecord r;
    r.line = number;
    r.code = FieldText(fields[0]);
    r.name = FieldText(fields[1]);
    r.surrogate = FieldText(fields[2]);
    r.density = FieldNumber(fields[3]);
    r.exclude = FieldBoolean(fields[4]);
    return r;
}

// The lines of the file, without their line ends.
std::vector<std::string> LinesOf(const std::string& content) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// A surrogate must have an equation set of its own and a wood density to
// scale the weights by. Its code must be written exactly as the catalogue
// writes it (case and all, no blanks): the computation looks it up so.
std::optional<std::string> SurrogateProblem(const TreeSpecies& catalogue, const SpeciesRecord& r) {
    const Species* surrogate = catalogue.Item(r.surrogate);
    if (surrogate && surrogate->SpeciesCode == r.surrogate && surrogate->SType == "N" &&
        surrogate->PoundsPerCubicFeet > 0)
        return std::nullopt;
    return "surrogate " + r.surrogate + " of species " + r.code +
           " is not a species of type N with a density above 0";
}

// Copies the file to the same name with .bak; the copy's name, or none.
std::optional<std::string> KeepCopy(const std::filesystem::path& file) {
    std::filesystem::path copy = file;
    copy.replace_extension(".bak");
    std::error_code failed;
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing, failed);
    if (failed) return std::nullopt;
    return copy.filename().string();
}

}  // namespace

void TreeSpecies::ImportFile(const std::filesystem::path& FilePath) {
    std::string content;
    try {
        content = ReadTextFile(FilePath);
    } catch (const KavarinError& e) {
        RaiseError(err::AdditionalSpeciesFile, kProblemLead + e.Description());
    }

    std::vector<SpeciesRecord> records;
    std::vector<std::string> problems;
    int number = 0;
    for (const std::string& line : LinesOf(content)) {
        ++number;
        if (Trim(line).empty()) continue;
        try {
            records.push_back(RecordOf(line, number));
        } catch (const KavarinError& e) {
            problems.push_back("line " + std::to_string(number) + ": " + e.Description());
        }
    }

    // A code the catalogue already knows refuses the whole file, unchanged;
    // none of its species are used, so the copy keeps them from being lost
    // when the file is next rewritten.
    for (const SpeciesRecord& r : records)
        for (const Species& known : *this)
            if (Trim(known.SpeciesCode) == Trim(r.code)) {
                KeepCopy(FilePath);
                RaiseError(err::AdditionalSpeciesFile, "Duplicate species encountered: " + r.code);
            }

    for (const SpeciesRecord& r : records) {
        if (auto problem = SurrogateProblem(*this, r)) {
            problems.push_back("line " + std::to_string(r.line) + ": " + *problem);
            continue;
        }
        // A code given twice in the file, or an empty code or name: the first
        // usable record wins and the others are passed over.
        if (r.code.empty() || r.name.empty() || list_.Find(r.code)) continue;
        Add(r.code, r.name, r.surrogate, r.density, "I", r.code, r.exclude);
    }

    if (problems.empty()) return;
    std::string text = kProblemLead;
    for (std::size_t i = 0; i < problems.size(); ++i) text += (i ? "\r" : "") + problems[i];
    text += "\rThe other additional species were read";
    if (auto copy = KeepCopy(FilePath))
        text += "; the file as it was is kept as " + *copy + ".";
    else
        text += "; a copy of the file as it was could not be written.";
    RaiseError(err::AdditionalSpeciesFile, text);
}

}  // namespace kv
