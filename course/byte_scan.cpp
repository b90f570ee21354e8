// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/byte_scan.h"

#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TARBO_SCAN_X86 1
#endif

namespace course {

namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';
constexpr char kEndOfFile = '\x1A';

// One byte at a time: the rules as they read, for what the vector loops
// leave over and where there are none.
const char *findEitherByBytes(const char *p, const char *end, char a, char b)
{
    for (; p != end; ++p) {
        if (*p == a || *p == b)
            return p;
    }
    return end;
}

void addLineByte(char byte, bool &afterCr, std::uint32_t &sum)
{
    if (byte == kCR) {
        afterCr = true;
        return;
    }
    if (!(byte == kLF && afterCr))
        sum += static_cast<unsigned char>(byte);
    afterCr = false;
}

const char *addLineBytesByBytes(const char *p, const char *end, bool &afterCr, std::uint32_t &sum)
{
    for (; p != end; ++p) {
        if (*p == kEndOfFile)
            return p;
        addLineByte(*p, afterCr, sum);
    }
    return end;
}

#if defined(TARBO_SCAN_X86)

// SSE2 (every x86-64): 16 bytes a step.

__m128i load16(const char *at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
}

__m128i either16(const char *at, __m128i a, __m128i b)
{
    const __m128i v = load16(at);
    return _mm_or_si128(_mm_cmpeq_epi8(v, a), _mm_cmpeq_epi8(v, b));
}

const char *findEitherSse2(const char *p, const char *end, char a, char b)
{
    const __m128i va = _mm_set1_epi8(a);
    const __m128i vb = _mm_set1_epi8(b);
    // Four vectors a turn while nothing is found: long lines go by fast.
    while (end - p >= 64) {
        const __m128i found = _mm_or_si128(_mm_or_si128(either16(p, va, vb), either16(p + 16, va, vb)),
            _mm_or_si128(either16(p + 32, va, vb), either16(p + 48, va, vb)));
        if (_mm_movemask_epi8(found) != 0)
            break;
        p += 64;
    }
    while (end - p >= 16) {
        const int found = _mm_movemask_epi8(either16(p, va, vb));
        if (found != 0)
            return p + __builtin_ctz(static_cast<unsigned>(found));
        p += 16;
    }
    return findEitherByBytes(p, end, a, b);
}

// The 16 bytes at `at` that belong to lines, summed in two halves: a CR is
// dropped, and an LF whose byte before (at - 1, always readable) is a CR.
__m128i lineBytes16(const char *at, __m128i bytes)
{
    const __m128i cr = _mm_set1_epi8(kCR);
    const __m128i dropped = _mm_or_si128(_mm_cmpeq_epi8(bytes, cr),
        _mm_and_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(kLF)), _mm_cmpeq_epi8(load16(at - 1), cr)));
    return _mm_sad_epu8(_mm_andnot_si128(dropped, bytes), _mm_setzero_si128());
}

// From p (p - 1 readable) as far as whole vectors go before a byte 26.
const char *addLineBytesSse2(const char *p, const char *end, std::uint64_t &sum)
{
    const __m128i endOfFile = _mm_set1_epi8(kEndOfFile);
    __m128i total = _mm_setzero_si128();
    while (end - p >= 64) {
        const __m128i b0 = load16(p), b1 = load16(p + 16), b2 = load16(p + 32), b3 = load16(p + 48);
        const __m128i ends
            = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(b0, endOfFile), _mm_cmpeq_epi8(b1, endOfFile)),
                _mm_or_si128(_mm_cmpeq_epi8(b2, endOfFile), _mm_cmpeq_epi8(b3, endOfFile)));
        if (_mm_movemask_epi8(ends) != 0)
            break;
        total = _mm_add_epi64(total,
            _mm_add_epi64(_mm_add_epi64(lineBytes16(p, b0), lineBytes16(p + 16, b1)),
                _mm_add_epi64(lineBytes16(p + 32, b2), lineBytes16(p + 48, b3))));
        p += 64;
    }
    while (end - p >= 16) {
        const __m128i bytes = load16(p);
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, endOfFile)) != 0)
            break;
        total = _mm_add_epi64(total, lineBytes16(p, bytes));
        p += 16;
    }
    std::uint64_t halves[2];
    std::memcpy(halves, &total, sizeof halves);
    sum += halves[0] + halves[1];
    return p;
}

// AVX2, where the processor has it: the same, 32 bytes a step.

#define TARBO_AVX2 __attribute__((target("avx2")))

TARBO_AVX2 __m256i load32(const char *at)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(at));
}

TARBO_AVX2 __m256i either32(const char *at, __m256i a, __m256i b)
{
    const __m256i v = load32(at);
    return _mm256_or_si256(_mm256_cmpeq_epi8(v, a), _mm256_cmpeq_epi8(v, b));
}

TARBO_AVX2 const char *findEitherAvx2(const char *p, const char *end, char a, char b)
{
    const __m256i va = _mm256_set1_epi8(a);
    const __m256i vb = _mm256_set1_epi8(b);
    while (end - p >= 128) {
        const __m256i found = _mm256_or_si256(_mm256_or_si256(either32(p, va, vb), either32(p + 32, va, vb)),
            _mm256_or_si256(either32(p + 64, va, vb), either32(p + 96, va, vb)));
        if (_mm256_movemask_epi8(found) != 0)
            break;
        p += 128;
    }
    while (end - p >= 32) {
        const int found = _mm256_movemask_epi8(either32(p, va, vb));
        if (found != 0)
            return p + __builtin_ctz(static_cast<unsigned>(found));
        p += 32;
    }
    // Legacy SSE code after AVX code that leaves the upper halves of the
    // vector registers in use runs many times slower.
    _mm256_zeroupper();
    return findEitherSse2(p, end, a, b);
}

TARBO_AVX2 __m256i lineBytes32(const char *at, __m256i bytes)
{
    const __m256i cr = _mm256_set1_epi8(kCR);
    const __m256i dropped = _mm256_or_si256(_mm256_cmpeq_epi8(bytes, cr),
        _mm256_and_si256(
            _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(kLF)), _mm256_cmpeq_epi8(load32(at - 1), cr)));
    return _mm256_sad_epu8(_mm256_andnot_si256(dropped, bytes), _mm256_setzero_si256());
}

TARBO_AVX2 const char *addLineBytesAvx2(const char *p, const char *end, std::uint64_t &sum)
{
    const __m256i endOfFile = _mm256_set1_epi8(kEndOfFile);
    __m256i total = _mm256_setzero_si256();
    while (end - p >= 128) {
        const __m256i b0 = load32(p), b1 = load32(p + 32), b2 = load32(p + 64), b3 = load32(p + 96);
        const __m256i ends = _mm256_or_si256(
            _mm256_or_si256(_mm256_cmpeq_epi8(b0, endOfFile), _mm256_cmpeq_epi8(b1, endOfFile)),
            _mm256_or_si256(_mm256_cmpeq_epi8(b2, endOfFile), _mm256_cmpeq_epi8(b3, endOfFile)));
        if (_mm256_movemask_epi8(ends) != 0)
            break;
        total = _mm256_add_epi64(total,
            _mm256_add_epi64(_mm256_add_epi64(lineBytes32(p, b0), lineBytes32(p + 32, b1)),
                _mm256_add_epi64(lineBytes32(p + 64, b2), lineBytes32(p + 96, b3))));
        p += 128;
    }
    std::uint64_t quarters[4];
    std::memcpy(quarters, &total, sizeof quarters);
    sum += quarters[0] + quarters[1] + quarters[2] + quarters[3];
    _mm256_zeroupper();
    return addLineBytesSse2(p, end, sum);
}

#undef TARBO_AVX2

bool processorHasAvx2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

const bool kAvx2 = processorHasAvx2();

#endif

} // namespace

const char *findEither(const char *begin, const char *end, char a, char b)
{
#if defined(TARBO_SCAN_X86)
    return kAvx2 ? findEitherAvx2(begin, end, a, b) : findEitherSse2(begin, end, a, b);
#else
    return findEitherByBytes(begin, end, a, b);
#endif
}

const char *addLineBytes(const char *p, const char *end, bool &afterCr, std::uint32_t &sum)
{
    if (p == end || *p == kEndOfFile)
        return p;
    addLineByte(*p++, afterCr, sum);
#if defined(TARBO_SCAN_X86)
    // The vector loops look one byte back, which is now inside the block.
    std::uint64_t vectorSum = 0;
    const char *const from = p;
    p = kAvx2 ? addLineBytesAvx2(p, end, vectorSum) : addLineBytesSse2(p, end, vectorSum);
    if (p != from) {
        sum += static_cast<std::uint32_t>(vectorSum);
        afterCr = p[-1] == kCR;
    }
#endif
    return addLineBytesByBytes(p, end, afterCr, sum);
}

} // namespace course
