// Some library code (the C library's and Qt's wide-vector routines) can leave the
// upper halves of the AVX registers in use. Until they are cleared, every plain
// SSE instruction, which is all of our arithmetic, runs several times slower on
// many x86 processors. Call this before a long computation that follows drawing.
#pragma once

namespace ostrevan {

inline void ClearUpperVectorState() {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool avx = __builtin_cpu_supports("avx");
    // Inlined, so the caller may hold values in vector registers here: vzeroupper
    // clears the upper halves of all sixteen, so all sixteen are declared clobbered.
    if (avx)
        __asm__ volatile("vzeroupper" ::: "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8",
                         "xmm9", "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15", "memory");
#endif
}

}  // namespace ostrevan
