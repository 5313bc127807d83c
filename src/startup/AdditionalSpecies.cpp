/*
 * Builds the additional species file from the catalogue's type "I" entries, tells whether a text
 * can be written into that file, and finds a species' place in the catalogue.
 */
#include "startup/AdditionalSpecies.h"

#include "common/RecordFile.h"
#include "model/TreeSpecies.h"
#include "project/ProgramFolder.h"

namespace kv {

QString AdditionalSpeciesPath() { return ProgramFile(kAdditionalSpeciesFile); }

void WriteAdditionalSpeciesFile(const TreeSpecies& catalogue, const QString& path) {
    std::vector<Record> records;
    for (const Species& species : catalogue) {
        // Only type "I" species are written, so species of any other type never reach the file.
        if (species.SType != "I") continue;
        records.push_back({species.SpeciesCode, species.SpeciesName, species.Surrogate,
                           species.PoundsPerCubicFeet, species.exclude});
    }
    WriteRecordFile(path.toStdString(), records);
}

bool StorableSpeciesText(const QString& text) {
    return !text.contains('"') && !text.contains('\r') && !text.contains('\n');
}

long CataloguePosition(const TreeSpecies& catalogue, const Species& species) {
    long position = 0;
    for (const Species& each : catalogue) {
        ++position;
        // Matches by address, not by code, so a copy of a catalogue species gives 0. Example: the
        // third species visited gives 3.
        if (&each == &species) return position;
    }
    return 0;
}

}  // namespace kv
