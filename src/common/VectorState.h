#pragma once
// Drawing routines of the window library run AVX code that leaves the upper
// halves of the vector registers in use. Until they are cleared, the
// arithmetic of this program (SSE code) and the maths library run many times
// slower: a crown computation four times, a loop of powers twenty times. The
// long computations clear them when they start; it costs next to nothing.
namespace kv {

void ClearUpperVectorState();

}  // namespace kv
