// Some library code (the C library's and Qt's wide-vector routines) can leave the
// upper halves of the AVX registers in use. Until they are cleared, every plain
// SSE instruction, which is all of our arithmetic, runs several times slower on
// many x86 processors. Call this before a long computation that follows drawing.
#pragma once

namespace ostrevan {

inline void ClearUpperVectorState() {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool avx = __builtin_cpu_supports("avx");
    // All vector registers are caller-saved, so no caller holds a value in them here.
    if (avx) __asm__ volatile("vzeroupper" ::: "memory");
#endif
}

}  // namespace ostrevan
