#pragma once
// How the surface fuels page names the source of the current profile, the
// same when the source is taken and when a project holding it is opened.
#include <QString>

#include "surface_fire/SurfaceProfile.h"

namespace kv {

// "FBPS: " and the model's line for a model of the built-in sets; "Area: ",
// the area, ", File: " and the file for a file; "None" without a source.
QString ProfileSourceDescription(const SurfaceProfileSource& source);

}  // namespace kv
