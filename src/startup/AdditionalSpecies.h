#pragma once
// The user's additional species (type "I") and the file that keeps them
// between runs, addspecies3.txt in the program folder: one record a line,
// code, name, surrogate, density, exclude.
#include <QString>

namespace kv {

inline const char* const kAdditionalSpeciesFile = "addspecies3.txt";

class TreeSpecies;
class Species;

// The additional species file of the program folder.
QString AdditionalSpeciesPath();

// Rewrites the file with every species of type "I" of the catalogue, in
// catalogue order. The new file replaces the old one only once it is
// written in full; failures throw KavarinError.
void WriteAdditionalSpeciesFile(const TreeSpecies& catalogue, const QString& path);

// A text the file can carry: no double quote and no line break.
bool StorableSpeciesText(const QString& text);

// 1-based catalogue position of a species; 0 when it is not in the catalogue.
long CataloguePosition(const TreeSpecies& catalogue, const Species& species);

}  // namespace kv
