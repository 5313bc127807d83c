/*
 * Clears the upper halves of the vector registers when the processor reports AVX, on x86-64 GNU
 * builds; other builds get an empty function.
 */
#include "common/VectorState.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

namespace kv {
namespace {
__attribute__((target("avx"))) void ZeroUpper() { _mm256_zeroupper(); }
}  // namespace

void ClearUpperVectorState() {
    // The processor check runs once, on the first call.
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) ZeroUpper();
}

}  // namespace kv
#else
namespace kv {
void ClearUpperVectorState() {}
}  // namespace kv
#endif
