// Reading the user's additional species file. A record that cannot be used
// is reported with its line number and the rest are still read. Nothing the
// user wrote is lost: the file as it was is first kept beside it as a .bak
// file, and only then does the file keep just the records that were read,
// so that the same records are not reported again at every start.
#include "model/AdditionalSpeciesFile.h"

#include <cmath>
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

// A name beside the file that nothing holds yet: addspecies3.bak, then
// addspecies3-2.bak and so on, so that an earlier copy is never replaced.
std::filesystem::path FreeCopyName(const std::filesystem::path& file) {
    std::filesystem::path copy = file;
    copy.replace_extension(".bak");
    for (int n = 2; std::filesystem::exists(copy); ++n) {
        copy = file;
        copy.replace_filename(file.stem().string() + "-" + std::to_string(n) + ".bak");
    }
    return copy;
}

// Copies the file beside itself; the copy's name, or none.
std::optional<std::string> KeepCopy(const std::filesystem::path& file) {
    const std::filesystem::path copy = FreeCopyName(file);
    std::error_code failed;
    std::filesystem::copy_file(file, copy, failed);
    if (failed) return std::nullopt;
    return copy.filename().string();
}

}  // namespace

std::optional<std::string> AdditionalSpeciesProblem(const TreeSpecies& catalogue, const std::string& code,
                                                    const std::string& name, const std::string& surrogate,
                                                    double density) {
    if (Trim(code).empty()) return "the species has no code";
    if (name.empty()) return "species " + code + " has no name";
    if (!std::isfinite(density) || !(density > 0)) return "the density of species " + code + " is not above 0";
    const Species* used = catalogue.Item(surrogate);
    if (!used) return "the surrogate " + surrogate + " of species " + code + " is not in the species list";
    // The computation looks the surrogate up as written.
    if (used->SpeciesCode != surrogate)
        return "the surrogate " + surrogate + " of species " + code + " must be written " + used->SpeciesCode;
    if (used->SType != "N")
        return "the surrogate " + surrogate + " of species " + code +
               " has no crown weight equations of its own (only a core species can be a surrogate)";
    if (!CanBeSurrogate(*used))
        return "the surrogate " + surrogate + " (" + Trim(used->SpeciesName) + ") of species " + code +
               " has no wood density to scale the weights by";
    return std::nullopt;
}

bool CanBeSurrogate(const Species& species) { return species.SType == "N" && species.PoundsPerCubicFeet > 0; }

void TreeSpecies::ImportFile(const std::filesystem::path& FilePath) {
    std::string content;
    try {
        content = ReadTextFile(FilePath);
    } catch (const KavarinError& e) {
        RaiseError(err::AdditionalSpeciesFile, kProblemLead + e.Description());
    }

    std::vector<std::string> problems;
    std::string kept;  // the lines of the species read, as they were written
    int number = 0;
    for (const std::string& line : LinesOf(content)) {
        ++number;
        if (Trim(line).empty()) continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        try {
            const SpeciesRecord r = RecordOf(line, number);
            if (auto problem = AdditionalSpeciesProblem(*this, r.code, r.name, r.surrogate, r.density)) {
                problems.push_back(where + *problem);
                continue;
            }
            if (const Species* known = list_.Find(Trim(r.code))) {
                problems.push_back(where + "the code " + r.code + " is already the code of " +
                                   Trim(known->SpeciesName));
                continue;
            }
            Add(r.code, r.name, r.surrogate, r.density, "I", r.code, r.exclude);
            kept += line + "\r\n";
        } catch (const KavarinError& e) {
            problems.push_back(where + e.Description());
        }
    }
    if (problems.empty()) return;

    std::string text = kProblemLead;
    for (std::size_t i = 0; i < problems.size(); ++i) text += (i ? "\r" : "") + problems[i];
    text += "\rThe other additional species were read";
    const std::optional<std::string> copy = KeepCopy(FilePath);
    if (!copy) {
        text += "; a copy of the file could not be written, so the file was left as it was.";
        RaiseError(err::AdditionalSpeciesFile, text);
    }
    try {
        ReplaceTextFile(FilePath, kept);
        text += ". The file as it was is kept as " + *copy + ", and " + FilePath.filename().string() +
                " now holds the species that were read.";
    } catch (const KavarinError&) {
        text += ". The file as it was is kept as " + *copy + ".";
    }
    RaiseError(err::AdditionalSpeciesFile, text);
}

}  // namespace kv
