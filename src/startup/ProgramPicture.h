#pragma once
// The program's picture: shown on the splash window and the start dialog
// and used as the icon of its windows.
#include <QPixmap>

namespace kv {

QPixmap ProgramPicture(int width, int height);

}  // namespace kv
