/*
 * Hands a storage error's number and description on to RaiseError.
 */
#include "project/StorageError.h"

#include "common/KavarinError.h"

namespace kv {

void RaiseStorageError(int32_t number, const QString& description) {
    RaiseError(number, description.toStdString());
}

}  // namespace kv
