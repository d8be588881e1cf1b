#include "SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt {
namespace {

inline uint32_t Channel(uint32_t v, int i) {
    return (v >> (8 * i)) & 0xffu;
}

inline uint32_t To8(float f) {
    f = f < 0 ? 0 : (f > 1 ? 1 : f);
    return static_cast<uint32_t>(f * 255.0f + 0.5f);
}

// Multiplies a texel by a tint given in 0..256 fixed point.
inline uint32_t Modulate(uint32_t texel, const uint32_t tint[4]) {
    return ((texel & 0xffu) * tint[0] >> 8) | (((texel >> 8 & 0xffu) * tint[1] >> 8) << 8) |
           (((texel >> 16 & 0xffu) * tint[2] >> 8) << 16) | (((texel >> 24) * tint[3] >> 8) << 24);
}

// The texel's luminance in its colour channels, its alpha kept (weights 77, 150, 29 of 256).
inline uint32_t Grey(uint32_t texel) {
    const uint32_t y =
        ((texel & 0xffu) * 77 + (texel >> 8 & 0xffu) * 150 + (texel >> 16 & 0xffu) * 29 + 128) >> 8;
    return (texel & 0xff000000u) | y * 0x010101u;
}

// Rounds each 16-bit lane of x (at most 65153) divided by 255, leaving the results in the lanes' low bytes.
inline uint32_t Div255Lanes(uint32_t x) {
    return ((x + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

// src over *dst with coverage `alpha` (0..255): two channels per multiply. The source's own alpha byte is
// taken as opaque, so the result's alpha is alpha + dst alpha * (1 - alpha).
inline void BlendPixel(uint32_t* dst, uint32_t src, uint32_t alpha) {
    if (alpha >= 255) {
        *dst = src | 0xff000000u;
        return;
    }
    if (alpha == 0) return;
    const uint32_t inv = 255 - alpha, s = src | 0xff000000u, d = *dst;
    uint32_t rb = (s & 0x00ff00ffu) * alpha + (d & 0x00ff00ffu) * inv + 0x00800080u;
    uint32_t ga = ((s >> 8) & 0x00ff00ffu) * alpha + ((d >> 8) & 0x00ff00ffu) * inv + 0x00800080u;
    *dst = Div255Lanes(rb) | (Div255Lanes(ga) << 8);
}

// The same blend without branches (exact at 0 and 255 too), for runs whose alphas vary texel by texel.
inline uint32_t Over(uint32_t d, uint32_t src) {
    const uint32_t alpha = src >> 24, inv = 255 - alpha, s = src | 0xff000000u;
    uint32_t rb = (s & 0x00ff00ffu) * alpha + (d & 0x00ff00ffu) * inv + 0x00800080u;
    uint32_t ga = ((s >> 8) & 0x00ff00ffu) * alpha + ((d >> 8) & 0x00ff00ffu) * inv + 0x00800080u;
    return Div255Lanes(rb) | (Div255Lanes(ga) << 8);
}

#if defined(__SSE2__)
// Over for four pixels at once: each channel in a 16-bit lane.
inline __m128i Over4(__m128i d, __m128i src) {
    const __m128i zero = _mm_setzero_si128(), k255 = _mm_set1_epi16(255), k128 = _mm_set1_epi16(128);
    const __m128i a32 = _mm_srli_epi32(src, 24);
    const __m128i a16 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));
    const __m128i s = _mm_or_si128(src, _mm_set1_epi32(static_cast<int>(0xff000000u)));
    auto half = [&](__m128i sh, __m128i dh, __m128i ah) {
        __m128i x = _mm_add_epi16(
            _mm_add_epi16(_mm_mullo_epi16(sh, ah), _mm_mullo_epi16(dh, _mm_sub_epi16(k255, ah))), k128);
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(a16, a16));
    __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(a16, a16));
    return _mm_packus_epi16(lo, hi);
}
#endif

#if defined(__SSE2__)
// Grey for four pixels at once. Each weighted sum stays below 65536, so 16-bit products in the 32-bit lanes
// are exact.
inline __m128i Grey4(__m128i v) {
    const __m128i low = _mm_set1_epi32(0xff);
    const __m128i sum = _mm_add_epi16(
        _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(v, low), _mm_set1_epi32(77)),
                      _mm_mullo_epi16(_mm_and_si128(_mm_srli_epi32(v, 8), low), _mm_set1_epi32(150))),
        _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(_mm_srli_epi32(v, 16), low), _mm_set1_epi32(29)),
                      _mm_set1_epi32(128)));
    const __m128i y = _mm_srli_epi32(sum, 8);
    const __m128i alpha = _mm_and_si128(v, _mm_set1_epi32(static_cast<int>(0xff000000u)));
    return _mm_or_si128(_mm_or_si128(alpha, y), _mm_or_si128(_mm_slli_epi32(y, 8), _mm_slli_epi32(y, 16)));
}
#endif

// The texels a bilinear sample may reach, bottom-up, inclusive.
struct TexelBox {
    int x0, x1, y0, y1;
};

#if defined(__x86_64__) || defined(__i386__)
#define RT_HAVE_AVX2_PATHS 1
#define RT_AVX2 __attribute__((target("avx2")))
#include <immintrin.h>

bool g_allowAvx2 = true;

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has && g_allowAvx2;
}

// Each channel of eight pixels in 16-bit lanes (two halves), alpha spread over its pixel's four lanes.
RT_AVX2 inline __m256i AlphaLanes(__m256i a32, bool high) {
    const __m256i a16 = _mm256_or_si256(a32, _mm256_slli_epi32(a32, 16));
    return high ? _mm256_unpackhi_epi32(a16, a16) : _mm256_unpacklo_epi32(a16, a16);
}

// x / 255 rounded, for 16-bit lanes holding at most 65153 (x already has its + 128).
RT_AVX2 inline __m256i Div255(__m256i x) {
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

// s x a + d x (255 - a), / 255, per 16-bit lane.
RT_AVX2 inline __m256i MixLanes(__m256i sh, __m256i dh, __m256i ah) {
    const __m256i k255 = _mm256_set1_epi16(255), k128 = _mm256_set1_epi16(128);
    return Div255(_mm256_add_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(sh, ah), _mm256_mullo_epi16(dh, _mm256_sub_epi16(k255, ah))),
        k128));
}

// Over for eight pixels: the straight-alpha source's alpha weighs it against what is there.
RT_AVX2 inline __m256i Over8(__m256i d, __m256i src) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i a32 = _mm256_srli_epi32(src, 24);
    const __m256i s = _mm256_or_si256(src, _mm256_set1_epi32(static_cast<int>(0xff000000u)));
    const __m256i lo =
        MixLanes(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), AlphaLanes(a32, false));
    const __m256i hi =
        MixLanes(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), AlphaLanes(a32, true));
    return _mm256_packus_epi16(lo, hi);
}

// d x (255 - a) / 255 per 16-bit lane.
RT_AVX2 inline __m256i KeepLanes(__m256i dh, __m256i ah) {
    const __m256i k255 = _mm256_set1_epi16(255), k128 = _mm256_set1_epi16(128);
    return Div255(_mm256_add_epi16(_mm256_mullo_epi16(dh, _mm256_sub_epi16(k255, ah)), k128));
}

// A premultiplied source over eight pixels: src + dst x (1 - src alpha).
RT_AVX2 inline __m256i OverPremultiplied8(__m256i d, __m256i p) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i a32 = _mm256_srli_epi32(p, 24);
    const __m256i lo = KeepLanes(_mm256_unpacklo_epi8(d, zero), AlphaLanes(a32, false));
    const __m256i hi = KeepLanes(_mm256_unpackhi_epi8(d, zero), AlphaLanes(a32, true));
    return _mm256_adds_epu8(_mm256_packus_epi16(lo, hi), p);
}

// Each channel times the tint's (1 .. 256, as 16-bit lanes r g b a r g b a), / 256.
RT_AVX2 inline __m256i Modulate8(__m256i v, __m256i tint16) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(v, zero), tint16), 8);
    const __m256i hi = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(v, zero), tint16), 8);
    return _mm256_packus_epi16(lo, hi);
}

RT_AVX2 inline __m256i Grey8(__m256i v) {
    const __m256i low = _mm256_set1_epi32(0xff);
    const __m256i sum = _mm256_add_epi16(
        _mm256_add_epi16(
            _mm256_mullo_epi16(_mm256_and_si256(v, low), _mm256_set1_epi32(77)),
            _mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi32(v, 8), low), _mm256_set1_epi32(150))),
        _mm256_add_epi16(
            _mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi32(v, 16), low), _mm256_set1_epi32(29)),
            _mm256_set1_epi32(128)));
    const __m256i y = _mm256_srli_epi32(sum, 8);
    const __m256i alpha = _mm256_and_si256(v, _mm256_set1_epi32(static_cast<int>(0xff000000u)));
    return _mm256_or_si256(_mm256_or_si256(alpha, y),
                           _mm256_or_si256(_mm256_slli_epi32(y, 8), _mm256_slli_epi32(y, 16)));
}

// Eight texels by index: plain loads, quicker than the gather instruction on the processors measured.
RT_AVX2 inline __m256i Gather8(const int* base, __m256i index) {
    alignas(32) int at[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(at), index);
    const __m128i lo = _mm_setr_epi32(base[at[0]], base[at[1]], base[at[2]], base[at[3]]);
    const __m128i hi = _mm_setr_epi32(base[at[4]], base[at[5]], base[at[6]], base[at[7]]);
    return _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
}

RT_AVX2 inline __m256i LaneIndex() {
    return _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
}

// Lanes below n (0 .. 8) selected.
RT_AVX2 inline __m256i FirstLanes(int n) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), LaneIndex());
}

// Eight texels from `p`, or only the first `n` of them (the rest zero): nothing past them is read.
RT_AVX2 inline __m256i Load8(const uint32_t* p, int n) {
    return n >= 8 ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p))
                  : _mm256_maskload_epi32(reinterpret_cast<const int*>(p), FirstLanes(n));
}

// The eight texels ending at `last`, or only the last `n` of them (the rest zero): nothing before them is
// read.
RT_AVX2 inline __m256i Load8Ending(const uint32_t* last, int n) {
    const int* from = reinterpret_cast<const int*>(last) - 7;
    if (n >= 8) return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    return _mm256_maskload_epi32(from, _mm256_cmpgt_epi32(LaneIndex(), _mm256_set1_epi32(7 - n)));
}

// Stores v over eight pixels, or the first `n` of them: opaque ones replace what is there, clear ones leave
// it, others blend.
template <bool kPremultiplied>
RT_AVX2 inline void Put8(uint32_t* dst, __m256i v, int n) {
    auto* d8 = reinterpret_cast<__m256i*>(dst);
    if (n >= 8) {
        const __m256i alphas = _mm256_srli_epi32(v, 24);
        const int opaque = _mm256_movemask_epi8(_mm256_cmpeq_epi32(alphas, _mm256_set1_epi32(255)));
        if (opaque == -1) {
            _mm256_storeu_si256(d8, v);
            return;
        }
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alphas, _mm256_setzero_si256())) == -1) return;
        const __m256i d = _mm256_loadu_si256(d8);
        _mm256_storeu_si256(d8, kPremultiplied ? OverPremultiplied8(d, v) : Over8(d, v));
        return;
    }
    const __m256i mask = FirstLanes(n);
    const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(dst), mask);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(dst), mask,
                           kPremultiplied ? OverPremultiplied8(d, v) : Over8(d, v));
}

// Nearest texels stepped in 16.16 fixed point along the span, clamped to the image (w x h texels, top row
// first), gathered eight at a time; kPremultiplied: the texels (and the tint) have their alpha multiplied in,
// so a blend costs one multiply per channel. `rows` spans alike but for their texel row, tys[r] (16.16), go
// `stride` pixels apart.
template <bool kPlain, bool kGrey, bool kPremultiplied>
RT_AVX2 void NearestSpanAvx2(uint32_t* dst0, ptrdiff_t stride, int rows, int count, const uint32_t* pixels, int w,
                             int h, int32_t tx, const int32_t* tys, int32_t stepX, int32_t stepY,
                             const uint32_t tint[4]) {
    const int* texels = reinterpret_cast<const int*>(pixels);
    const __m256i lane = LaneIndex();
    const __m256i vx0 =
        _mm256_add_epi32(_mm256_set1_epi32(tx), _mm256_mullo_epi32(_mm256_set1_epi32(stepX), lane));
    const __m256i dy = _mm256_mullo_epi32(_mm256_set1_epi32(stepY), lane);
    const __m256i stepX8 = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(stepX) * 8u));
    const __m256i stepY8 = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(stepY) * 8u));
    const __m256i zero = _mm256_setzero_si256(), maxX = _mm256_set1_epi32(w - 1),
                  maxY = _mm256_set1_epi32(h - 1), width = _mm256_set1_epi32(w);
    const __m256i tint16 = _mm256_setr_epi16(
        static_cast<int16_t>(tint[0]), static_cast<int16_t>(tint[1]), static_cast<int16_t>(tint[2]),
        static_cast<int16_t>(tint[3]), static_cast<int16_t>(tint[0]), static_cast<int16_t>(tint[1]),
        static_cast<int16_t>(tint[2]), static_cast<int16_t>(tint[3]), static_cast<int16_t>(tint[0]),
        static_cast<int16_t>(tint[1]), static_cast<int16_t>(tint[2]), static_cast<int16_t>(tint[3]),
        static_cast<int16_t>(tint[0]), static_cast<int16_t>(tint[1]), static_cast<int16_t>(tint[2]),
        static_cast<int16_t>(tint[3]));
    // One texel row when unrotated: only the column varies.
    const bool oneRow = stepY == 0;
    // At most a texel a pixel along one row (drawn at its size or larger, either way): eight pixels read at
    // most eight neighbouring texels, one load and a permute (masked at the row's end).
    const bool near = oneRow && stepX >= -65536 && stepX <= 65536;
    // Up to two texels a pixel (drawn down to half its size): at most fifteen neighbouring texels, two loads
    // and two permutes.
    const bool nearTwo = oneRow && stepX >= -2 * 65536 && stepX <= 2 * 65536;
    for (int r = 0; r < rows; ++r) {
    uint32_t* const dst = dst0 + stride * r;
    const int32_t ty = tys[r];
    __m256i vx = vx0;
    __m256i vy = _mm256_add_epi32(_mm256_set1_epi32(ty), dy);
    // Texel for pixel, forwards or backwards (a flip), inside the image: plain loads, no gathers.
    if (oneRow && (stepX == 65536 || stepX == -65536) && ty >= 0 && (ty >> 16) < h) {
        const int first = tx >> 16, last = first + (stepX > 0 ? count - 1 : 1 - count);
        if (tx >= 0 && std::min(first, last) >= 0 && std::max(first, last) < w) {
            const uint32_t* row = pixels + static_cast<size_t>(h - 1 - (ty >> 16)) * w;
            const __m256i reverse = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
            for (int i = 0; i < count; i += 8) {
                const int n = std::min(8, count - i);
                // Backwards: texels first - i - 7 .. first - i, the last n of them wanted, reversed.
                __m256i v = stepX > 0 ? Load8(row + first + i, n)
                                      : _mm256_permutevar8x32_epi32(Load8Ending(row + first - i, n), reverse);
                if constexpr (!kPlain) v = Modulate8(v, tint16);
                if constexpr (kGrey) v = Grey8(v);
                Put8<kPremultiplied>(dst + i, v, n);
            }
            continue;
        }
    }
    const __m256i rowStart = _mm256_mullo_epi32(
        _mm256_sub_epi32(maxY, _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(vy, 16), zero), maxY)),
        width);
    const int* row = texels + static_cast<size_t>(h - 1 - std::clamp(ty >> 16, 0, h - 1)) * w;
    for (int i = 0; i < count; i += 8) {
        const __m256i col = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(vx, 16), zero), maxX);
        __m256i v;
        if (near) {
            const int lo = stepX >= 0 ? _mm256_cvtsi256_si32(col) : _mm256_extract_epi32(col, 7);
            const __m256i at = _mm256_sub_epi32(col, _mm256_set1_epi32(lo));
            const __m256i window = Load8(reinterpret_cast<const uint32_t*>(row) + lo, w - lo);
            v = _mm256_permutevar8x32_epi32(window, at);
        } else if (nearTwo) {
            const int lo = stepX >= 0 ? _mm256_cvtsi256_si32(col) : _mm256_extract_epi32(col, 7);
            const __m256i at = _mm256_sub_epi32(col, _mm256_set1_epi32(lo));
            const uint32_t* from = reinterpret_cast<const uint32_t*>(row) + lo;
            // The permutes read each index's low three bits: the upper window serves indices from eight.
            const __m256i low = _mm256_permutevar8x32_epi32(Load8(from, w - lo), at);
            const __m256i high = _mm256_permutevar8x32_epi32(Load8(from + 8, w - lo - 8), at);
            v = _mm256_blendv_epi8(low, high, _mm256_cmpgt_epi32(at, _mm256_set1_epi32(7)));
        } else if (oneRow) {
            v = Gather8(texels, _mm256_add_epi32(rowStart, col));
        } else {
            const __m256i r = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(vy, 16), zero), maxY);
            v = Gather8(texels, _mm256_add_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(maxY, r), width), col));
            vy = _mm256_add_epi32(vy, stepY8);
        }
        if constexpr (!kPlain) v = Modulate8(v, tint16);
        if constexpr (kGrey) v = Grey8(v);
        Put8<kPremultiplied>(dst + i, v, count - i);
        vx = _mm256_add_epi32(vx, stepX8);
    }
    }
}

RT_AVX2 inline __m256i Clamp8(__m256i v, __m256i lo, __m256i hi) {
    return _mm256_min_epi32(_mm256_max_epi32(v, lo), hi);
}

// a x (256 - w) + b x w, / 256, rounded, per 16-bit lane.
RT_AVX2 inline __m256i Lerp16(__m256i a, __m256i b, __m256i wt) {
    const __m256i k256 = _mm256_set1_epi16(256), k128 = _mm256_set1_epi16(128);
    return _mm256_srli_epi16(
        _mm256_add_epi16(
            _mm256_add_epi16(_mm256_mullo_epi16(a, _mm256_sub_epi16(k256, wt)), _mm256_mullo_epi16(b, wt)),
            k128),
        8);
}

// Four texels (below left, below right, above left, above right) weighed by the sample's place between them.
RT_AVX2 inline __m256i BilinearLanes(__m256i t00, __m256i t01, __m256i t10, __m256i t11, __m256i wx,
                                     __m256i wy) {
    return Lerp16(Lerp16(t00, t01, wx), Lerp16(t10, t11, wx), wy);
}

// Bilinear samples of premultiplied texels: (tx, ty) is the sample less half a texel, in 16.16 fixed point;
// the four texels around it are clamped to the box (bottom-up), then interpolated with 8-bit weights.
template <bool kPlain, bool kGrey>
RT_AVX2 void BilinearSpanAvx2(uint32_t* dst, int count, const uint32_t* premultiplied, int w, int h,
                              TexelBox box, int32_t tx, int32_t ty, int32_t stepX, int32_t stepY,
                              const uint32_t tint[4]) {
    const int* texels = reinterpret_cast<const int*>(premultiplied);
    const __m256i lane = LaneIndex();
    __m256i vx = _mm256_add_epi32(_mm256_set1_epi32(tx), _mm256_mullo_epi32(_mm256_set1_epi32(stepX), lane));
    __m256i vy = _mm256_add_epi32(_mm256_set1_epi32(ty), _mm256_mullo_epi32(_mm256_set1_epi32(stepY), lane));
    const __m256i stepX8 = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(stepX) * 8u));
    const __m256i stepY8 = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(stepY) * 8u));
    const __m256i loX = _mm256_set1_epi32(box.x0), hiX = _mm256_set1_epi32(box.x1);
    const __m256i loY = _mm256_set1_epi32(box.y0), hiY = _mm256_set1_epi32(box.y1);
    const __m256i one = _mm256_set1_epi32(1), top = _mm256_set1_epi32(h - 1), width = _mm256_set1_epi32(w);
    const __m256i byte = _mm256_set1_epi32(0xff);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i tint16 = _mm256_setr_epi16(
        static_cast<int16_t>(tint[0]), static_cast<int16_t>(tint[1]), static_cast<int16_t>(tint[2]),
        static_cast<int16_t>(tint[3]), static_cast<int16_t>(tint[0]), static_cast<int16_t>(tint[1]),
        static_cast<int16_t>(tint[2]), static_cast<int16_t>(tint[3]), static_cast<int16_t>(tint[0]),
        static_cast<int16_t>(tint[1]), static_cast<int16_t>(tint[2]), static_cast<int16_t>(tint[3]),
        static_cast<int16_t>(tint[0]), static_cast<int16_t>(tint[1]), static_cast<int16_t>(tint[2]),
        static_cast<int16_t>(tint[3]));
    for (int i = 0; i < count; i += 8) {
        const __m256i ix = _mm256_srai_epi32(vx, 16), iy = _mm256_srai_epi32(vy, 16);
        const __m256i c0 = Clamp8(ix, loX, hiX), c1 = Clamp8(_mm256_add_epi32(ix, one), loX, hiX);
        const __m256i r0 = _mm256_mullo_epi32(_mm256_sub_epi32(top, Clamp8(iy, loY, hiY)), width);
        const __m256i r1 =
            _mm256_mullo_epi32(_mm256_sub_epi32(top, Clamp8(_mm256_add_epi32(iy, one), loY, hiY)), width);
        const __m256i t00 = Gather8(texels, _mm256_add_epi32(r0, c0));
        const __m256i t01 = Gather8(texels, _mm256_add_epi32(r0, c1));
        const __m256i t10 = Gather8(texels, _mm256_add_epi32(r1, c0));
        const __m256i t11 = Gather8(texels, _mm256_add_epi32(r1, c1));
        const __m256i wx = _mm256_and_si256(_mm256_srli_epi32(vx, 8), byte);
        const __m256i wy = _mm256_and_si256(_mm256_srli_epi32(vy, 8), byte);
        __m256i lo = BilinearLanes(_mm256_unpacklo_epi8(t00, zero), _mm256_unpacklo_epi8(t01, zero),
                                   _mm256_unpacklo_epi8(t10, zero), _mm256_unpacklo_epi8(t11, zero),
                                   AlphaLanes(wx, false), AlphaLanes(wy, false));
        __m256i hi = BilinearLanes(_mm256_unpackhi_epi8(t00, zero), _mm256_unpackhi_epi8(t01, zero),
                                   _mm256_unpackhi_epi8(t10, zero), _mm256_unpackhi_epi8(t11, zero),
                                   AlphaLanes(wx, true), AlphaLanes(wy, true));
        if constexpr (!kPlain) {
            lo = _mm256_srli_epi16(_mm256_mullo_epi16(lo, tint16), 8);
            hi = _mm256_srli_epi16(_mm256_mullo_epi16(hi, tint16), 8);
        }
        __m256i v = _mm256_packus_epi16(lo, hi);
        if constexpr (kGrey) v = Grey8(v);
        Put8<true>(dst + i, v, count - i);
        vx = _mm256_add_epi32(vx, stepX8);
        vy = _mm256_add_epi32(vy, stepY8);
    }
}

// Bilinear samples along one texel row pair (an unrotated quad's row): the two rows are blended once into
// `line` across the box's texels (with a copy of each end beside it), then each pixel weighs two neighbours
// of that line. `line` holds the box's width + 10 texels.
template <bool kPlain, bool kGrey>
RT_AVX2 void BilinearRowAvx2(uint32_t* dst, int count, const uint32_t* premultiplied, int w, int h,
                             TexelBox box, int32_t tx, int32_t ty, int32_t stepX, const uint32_t tint[4],
                             uint32_t* line) {
    const int iy = ty >> 16;
    const uint32_t* row0 =
        premultiplied + static_cast<size_t>(h - 1 - std::clamp(iy, box.y0, box.y1)) * w + box.x0;
    const uint32_t* row1 =
        premultiplied + static_cast<size_t>(h - 1 - std::clamp(iy + 1, box.y0, box.y1)) * w + box.x0;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i wy = _mm256_set1_epi16(static_cast<int16_t>((static_cast<uint32_t>(ty) >> 8) & 0xffu));
    const int n = box.x1 - box.x0 + 1;
    for (int k = 0; k < n; k += 8) {
        const __m256i a = Load8(row0 + k, n - k), b = Load8(row1 + k, n - k);
        const __m256i lo = Lerp16(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero), wy);
        const __m256i hi = Lerp16(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero), wy);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(line + 1 + k), _mm256_packus_epi16(lo, hi));
    }
    line[0] = line[1];
    line[n + 1] = line[n];
    const int* texels = reinterpret_cast<const int*>(line);
    const __m256i lane = LaneIndex();
    __m256i vx = _mm256_add_epi32(_mm256_set1_epi32(tx), _mm256_mullo_epi32(_mm256_set1_epi32(stepX), lane));
    const __m256i stepX8 = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(stepX) * 8u));
    // Line index of the left neighbour: texel x sits at x - x0 + 1; clamped so that both neighbours exist.
    const __m256i offset = _mm256_set1_epi32(1 - box.x0), hiIndex = _mm256_set1_epi32(n),
                  one = _mm256_set1_epi32(1);
    const __m256i byte = _mm256_set1_epi32(0xff);
    const __m256i tint16 = _mm256_setr_epi16(
        static_cast<int16_t>(tint[0]), static_cast<int16_t>(tint[1]), static_cast<int16_t>(tint[2]),
        static_cast<int16_t>(tint[3]), static_cast<int16_t>(tint[0]), static_cast<int16_t>(tint[1]),
        static_cast<int16_t>(tint[2]), static_cast<int16_t>(tint[3]), static_cast<int16_t>(tint[0]),
        static_cast<int16_t>(tint[1]), static_cast<int16_t>(tint[2]), static_cast<int16_t>(tint[3]),
        static_cast<int16_t>(tint[0]), static_cast<int16_t>(tint[1]), static_cast<int16_t>(tint[2]),
        static_cast<int16_t>(tint[3]));
    // At most a texel a pixel (the picture drawn at its size or larger) eight pixels read at most nine
    // neighbouring texels of the line: two loads and two permutes instead of sixteen single reads. The line
    // has room for the loads past its end.
    const bool near = stepX >= 0 && stepX <= 65536;
    for (int i = 0; i < count; i += 8) {
        const __m256i c0 = Clamp8(_mm256_add_epi32(_mm256_srai_epi32(vx, 16), offset), zero, hiIndex);
        __m256i t0, t1;
        if (near) {
            const int first = _mm256_cvtsi256_si32(c0);
            const __m256i at = _mm256_sub_epi32(c0, _mm256_set1_epi32(first));
            t0 = _mm256_permutevar8x32_epi32(
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + first)), at);
            t1 = _mm256_permutevar8x32_epi32(
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + first + 1)), at);
        } else {
            t0 = Gather8(texels, c0);
            t1 = Gather8(texels, _mm256_add_epi32(c0, one));
        }
        const __m256i wx = _mm256_and_si256(_mm256_srli_epi32(vx, 8), byte);
        __m256i lo =
            Lerp16(_mm256_unpacklo_epi8(t0, zero), _mm256_unpacklo_epi8(t1, zero), AlphaLanes(wx, false));
        __m256i hi =
            Lerp16(_mm256_unpackhi_epi8(t0, zero), _mm256_unpackhi_epi8(t1, zero), AlphaLanes(wx, true));
        if constexpr (!kPlain) {
            lo = _mm256_srli_epi16(_mm256_mullo_epi16(lo, tint16), 8);
            hi = _mm256_srli_epi16(_mm256_mullo_epi16(hi, tint16), 8);
        }
        __m256i v = _mm256_packus_epi16(lo, hi);
        if constexpr (kGrey) v = Grey8(v);
        Put8<true>(dst + i, v, count - i);
        vx = _mm256_add_epi32(vx, stepX8);
    }
}

// One texel row (the box's texels from `texels`, bottom-up row already chosen) weighed along x for `count`
// pixels into `out` (room for count + 8): each pixel between its two neighbours, as BilinearSpanAvx2 does.
// `line` holds the box's width + 10 texels.
RT_AVX2 void BilinearAlongXAvx2(uint32_t* out, int count, const uint32_t* texels, TexelBox box, int32_t tx,
                                int32_t stepX, uint32_t* line) {
    const int n = box.x1 - box.x0 + 1;
    // Each end's copy beside it: line index i holds texel x0 + i - 1, clamped to the box.
    line[0] = texels[0];
    std::memcpy(line + 1, texels, static_cast<size_t>(n) * sizeof(uint32_t));
    line[n + 1] = texels[n - 1];
    const int* at = reinterpret_cast<const int*>(line);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lane = LaneIndex();
    __m256i vx = _mm256_add_epi32(_mm256_set1_epi32(tx), _mm256_mullo_epi32(_mm256_set1_epi32(stepX), lane));
    const __m256i stepX8 = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(stepX) * 8u));
    const __m256i offset = _mm256_set1_epi32(1 - box.x0), hiIndex = _mm256_set1_epi32(n),
                  one = _mm256_set1_epi32(1), byte = _mm256_set1_epi32(0xff);
    const bool near = stepX >= 0 && stepX <= 65536;
    for (int i = 0; i < count; i += 8) {
        const __m256i c0 = Clamp8(_mm256_add_epi32(_mm256_srai_epi32(vx, 16), offset), zero, hiIndex);
        __m256i t0, t1;
        if (near) {
            const int first = _mm256_cvtsi256_si32(c0);
            const __m256i rel = _mm256_sub_epi32(c0, _mm256_set1_epi32(first));
            t0 = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + first)),
                                             rel);
            t1 = _mm256_permutevar8x32_epi32(
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + first + 1)), rel);
        } else {
            t0 = Gather8(at, c0);
            t1 = Gather8(at, _mm256_add_epi32(c0, one));
        }
        const __m256i wx = _mm256_and_si256(_mm256_srli_epi32(vx, 8), byte);
        const __m256i lo =
            Lerp16(_mm256_unpacklo_epi8(t0, zero), _mm256_unpacklo_epi8(t1, zero), AlphaLanes(wx, false));
        const __m256i hi =
            Lerp16(_mm256_unpackhi_epi8(t0, zero), _mm256_unpackhi_epi8(t1, zero), AlphaLanes(wx, true));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(lo, hi));
        vx = _mm256_add_epi32(vx, stepX8);
    }
}

// Bilinear samples on `rows` rows of an unrotated quad, `stride` pixels apart, row r sampling texel row
// tys[r] (the sample less half a texel, 16.16; the column as BilinearSpanAvx2 takes it): each texel row is
// weighed along x once into a row of pixels, kept while the rows that follow need it (a picture drawn
// larger shares its texel rows among several pixel rows), then each pixel row weighs the two around it.
// `scratch` holds the box's width + 10 texels and two rows of count + 8 pixels.
template <bool kPlain, bool kGrey>
RT_AVX2 void BilinearRowsAvx2(uint32_t* dst0, ptrdiff_t stride, int rows, int count, const uint32_t* premultiplied,
                              int w, int h, TexelBox box, int32_t tx, const int32_t* tys, int32_t stepX,
                              const uint32_t tint[4], uint32_t* scratch) {
    uint32_t* line = scratch;
    uint32_t* along[2] = {line + (box.x1 - box.x0) + 11, line + (box.x1 - box.x0) + 11 + count + 8};
    int held[2] = {INT32_MIN, INT32_MIN};  // the texel row each holds
    auto rowOf = [&](int texelRow, int avoid) -> const uint32_t* {
        for (int k = 0; k < 2; ++k)
            if (held[k] == texelRow) return along[k];
        const int k = held[0] == avoid ? 1 : 0;
        held[k] = texelRow;
        return along[k];
    };
    const __m256i zero = _mm256_setzero_si256();
    const __m256i tint16 = _mm256_setr_epi16(
        static_cast<int16_t>(tint[0]), static_cast<int16_t>(tint[1]), static_cast<int16_t>(tint[2]),
        static_cast<int16_t>(tint[3]), static_cast<int16_t>(tint[0]), static_cast<int16_t>(tint[1]),
        static_cast<int16_t>(tint[2]), static_cast<int16_t>(tint[3]), static_cast<int16_t>(tint[0]),
        static_cast<int16_t>(tint[1]), static_cast<int16_t>(tint[2]), static_cast<int16_t>(tint[3]),
        static_cast<int16_t>(tint[0]), static_cast<int16_t>(tint[1]), static_cast<int16_t>(tint[2]),
        static_cast<int16_t>(tint[3]));
    for (int r = 0; r < rows; ++r) {
        const int iy = tys[r] >> 16;
        const int below = std::clamp(iy, box.y0, box.y1), above = std::clamp(iy + 1, box.y0, box.y1);
        const uint32_t* rows2[2];
        for (int k = 0; k < 2; ++k) {
            const int texelRow = k ? above : below;
            const bool had = held[0] == texelRow || held[1] == texelRow;
            uint32_t* out = const_cast<uint32_t*>(rowOf(texelRow, k ? below : above));
            if (!had)
                BilinearAlongXAvx2(out, count, premultiplied + static_cast<size_t>(h - 1 - texelRow) * w + box.x0,
                                   box, tx, stepX, line);
            rows2[k] = out;
        }
        const __m256i wy = _mm256_set1_epi16(static_cast<int16_t>((static_cast<uint32_t>(tys[r]) >> 8) & 0xffu));
        uint32_t* dst = dst0 + stride * r;
        for (int i = 0; i < count; i += 8) {
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows2[0] + i));
            const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows2[1] + i));
            __m256i lo = Lerp16(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero), wy);
            __m256i hi = Lerp16(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero), wy);
            if constexpr (!kPlain) {
                lo = _mm256_srli_epi16(_mm256_mullo_epi16(lo, tint16), 8);
                hi = _mm256_srli_epi16(_mm256_mullo_epi16(hi, tint16), 8);
            }
            __m256i v = _mm256_packus_epi16(lo, hi);
            if constexpr (kGrey) v = Grey8(v);
            Put8<true>(dst + i, v, count - i);
        }
    }
}

// Eight coverages (0 .. 255, one a byte) times alpha / 255, rounded exactly, one a 32-bit lane: every step
// stays below 65536, so 16-bit products serve.
RT_AVX2 inline __m256i ScaledCoverage8(uint64_t bytes, __m256i alpha) {
    const __m256i cov = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(bytes)));
    const __m256i x = _mm256_add_epi32(_mm256_mullo_epi16(cov, alpha), _mm256_set1_epi32(128));
    return _mm256_srli_epi32(_mm256_add_epi32(x, _mm256_srli_epi32(x, 8)), 8);
}

// Colour lanes (r g b 255 per pixel, 16-bit) mixed over eight pixels by per-pixel alphas in 32-bit lanes.
RT_AVX2 inline __m256i MixColour8(__m256i d, __m256i colourLanes, __m256i alphas) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo = MixLanes(colourLanes, _mm256_unpacklo_epi8(d, zero), AlphaLanes(alphas, false));
    const __m256i hi = MixLanes(colourLanes, _mm256_unpackhi_epi8(d, zero), AlphaLanes(alphas, true));
    return _mm256_packus_epi16(lo, hi);
}

// Coverage (0 .. 255) scaled by alpha, then the colour blended by it, eight pixels at a time. The colour's
// channels are spread into lanes once; eight clear coverages leave the pixels unread.
RT_AVX2 void CoverageSpanAvx2(uint32_t* dst, const uint8_t* coverage, int count, uint32_t rgb,
                              uint32_t alpha) {
    const __m256i colour = _mm256_set1_epi32(static_cast<int>(rgb | 0xff000000u));
    const __m256i colourLanes = _mm256_unpacklo_epi8(colour, _mm256_setzero_si256());
    const __m256i a = _mm256_set1_epi32(static_cast<int>(alpha));
    const bool solid = alpha >= 255;
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        uint64_t bytes;
        std::memcpy(&bytes, coverage + i, sizeof bytes);
        if (bytes == 0) continue;
        auto* d8 = reinterpret_cast<__m256i*>(dst + i);
        if (solid && bytes == ~uint64_t{0}) {
            _mm256_storeu_si256(d8, colour);
            continue;
        }
        _mm256_storeu_si256(d8, MixColour8(_mm256_loadu_si256(d8), colourLanes, ScaledCoverage8(bytes, a)));
    }
    if (i < count) {
        const int n = count - i;
        // Byte by byte: a copy of a variable length would be a library call on every glyph row.
        uint64_t bytes = 0;
        for (int k = 0; k < n; ++k) bytes |= uint64_t{coverage[i + k]} << (8 * k);
        if (bytes == 0) return;
        const __m256i mask = FirstLanes(n);
        const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(dst + i), mask);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + i), mask,
                               MixColour8(d, colourLanes, ScaledCoverage8(bytes, a)));
    }
}

// (share + d x inv) / 255 per channel of eight pixels: share holds a colour's channels times its alpha plus
// the rounding, inv 255 less that alpha.
RT_AVX2 inline __m256i BlendShare8(__m256i d, __m256i share, __m256i inv) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo = Div255(_mm256_add_epi16(share, _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), inv)));
    const __m256i hi = Div255(_mm256_add_epi16(share, _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), inv)));
    return _mm256_packus_epi16(lo, hi);
}

// One colour (its alpha below 255) blended over a run: its share (colour x alpha, rounding included) is
// worked out once, so a pixel costs one multiply per channel.
RT_AVX2 void SolidSpanAvx2(uint32_t* dst, int count, uint32_t src) {
    const uint32_t alpha = src >> 24;
    const __m256i s = _mm256_set1_epi32(static_cast<int>(src | 0xff000000u));
    const __m256i share = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, _mm256_setzero_si256()),
                                                              _mm256_set1_epi16(static_cast<int16_t>(alpha))),
                                           _mm256_set1_epi16(128));
    const __m256i inv = _mm256_set1_epi16(static_cast<int16_t>(255 - alpha));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        auto* d8 = reinterpret_cast<__m256i*>(dst + i);
        _mm256_storeu_si256(d8, BlendShare8(_mm256_loadu_si256(d8), share, inv));
    }
    if (i < count) {
        const __m256i mask = FirstLanes(count - i);
        const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(dst + i), mask);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + i), mask, BlendShare8(d, share, inv));
    }
}

// One opaque colour stored over a run, 32 bytes a store.
RT_AVX2 void FillSpanAvx2(uint32_t* dst, size_t count, uint32_t value) {
    const __m256i v = _mm256_set1_epi32(static_cast<int>(value));
    size_t i = 0;
    // Aligned stores from the first 32-byte boundary: none is split across two cache lines.
    for (; i < count && (reinterpret_cast<uintptr_t>(dst + i) & 31) != 0; ++i) dst[i] = value;
    for (; i + 16 <= count; i += 16) {
        _mm256_store_si256(reinterpret_cast<__m256i*>(dst + i), v);
        _mm256_store_si256(reinterpret_cast<__m256i*>(dst + i + 8), v);
    }
    for (; i < count; ++i) dst[i] = value;
}
#endif

// dst[i] = src[i] over dst[i] for a run.
inline void OverRun(uint32_t* dst, const uint32_t* src, int count) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= count; i += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), Over4(d, sv));
    }
#endif
    for (; i < count; ++i) dst[i] = Over(dst[i], src[i]);
}

// A run of one colour: stored when opaque, else blended with the source's share worked out once.
void SolidSpan(uint32_t* dst, int count, uint32_t src, uint32_t alpha) {
    if (alpha == 0 || count <= 0) return;
    if (alpha >= 255) {
#if defined(RT_HAVE_AVX2_PATHS)
        if (HasAvx2()) {
            FillSpanAvx2(dst, static_cast<size_t>(count), src | 0xff000000u);
            return;
        }
#endif
        int i = 0;
#if defined(__SSE2__)
        const __m128i v = _mm_set1_epi32(static_cast<int>(src | 0xff000000u));
        for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
#endif
        for (; i < count; ++i) dst[i] = src | 0xff000000u;
        return;
    }
#if defined(RT_HAVE_AVX2_PATHS)
    if (HasAvx2()) {
        SolidSpanAvx2(dst, count, (src & 0x00ffffffu) | (alpha << 24));
        return;
    }
#endif
    int i = 0;
#if defined(__SSE2__)
    const __m128i sv = _mm_set1_epi32(static_cast<int>((src & 0x00ffffffu) | (alpha << 24)));
    for (; i + 4 <= count; i += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), Over4(d, sv));
    }
#endif
    const uint32_t inv = 255 - alpha, s = src | 0xff000000u;
    const uint32_t rbS = (s & 0x00ff00ffu) * alpha + 0x00800080u;
    const uint32_t gaS = ((s >> 8) & 0x00ff00ffu) * alpha + 0x00800080u;
    for (; i < count; ++i) {
        const uint32_t d = dst[i];
        const uint32_t rb = rbS + (d & 0x00ff00ffu) * inv, ga = gaS + ((d >> 8) & 0x00ff00ffu) * inv;
        dst[i] = Div255Lanes(rb) | (Div255Lanes(ga) << 8);
    }
}

// A run of texels stepped in 16.16 fixed point (tx, ty in texels from the bottom-left), nearest texel;
// kPlain: untinted, kGrey: in greyscale.
template <bool kPlain, bool kGrey>
void TexelSpan(uint32_t* dst, int count, const PixelImage& image, int32_t tx, int32_t ty, int32_t stepX,
               int32_t stepY, const uint32_t tint[4]);

// Spans on `rows` rows `stride` pixels apart, alike but for their texel row tys[r] (see TexelSpan). With
// AVX2, a premultiplied copy of the texels (null: none) is drawn with kPlainPremultiplied and
// tintPremultiplied in place of kPlain and tint.
template <bool kPlain, bool kGrey, bool kPlainPremultiplied>
void TexelSpans(uint32_t* dst, ptrdiff_t stride, int rows, int count, const PixelImage& image, int32_t tx,
                const int32_t* tys, int32_t stepX, int32_t stepY, const uint32_t tint[4],
                const uint32_t* premultiplied, const uint32_t tintPremultiplied[4], bool opaque = false) {
    // Opaque texels replace what was under them: a row that samples the texel row of the row before it
    // (a picture drawn taller than its texels) is that row again, copied.
    if (opaque && stepY == 0 && rows > 1) {
        const int h = image.height;
        int r = 0;
        while (r < rows) {
            const int texelRow = std::clamp(tys[r] >> 16, 0, h - 1);
            int same = r + 1;
            while (same < rows && std::clamp(tys[same] >> 16, 0, h - 1) == texelRow) ++same;
            uint32_t* first = dst + stride * r;
            TexelSpans<kPlain, kGrey, kPlainPremultiplied>(first, stride, 1, count, image, tx, tys + r, stepX,
                                                           stepY, tint, premultiplied, tintPremultiplied);
            for (int k = r + 1; k < same; ++k)
                std::memcpy(dst + stride * k, first, static_cast<size_t>(count) * sizeof(uint32_t));
            r = same;
        }
        return;
    }
#if defined(RT_HAVE_AVX2_PATHS)
    if (HasAvx2()) {
        if (premultiplied)
            NearestSpanAvx2<kPlainPremultiplied, kGrey, true>(dst, stride, rows, count, premultiplied,
                                                              image.width, image.height, tx, tys, stepX, stepY,
                                                              tintPremultiplied);
        else
            NearestSpanAvx2<kPlain, kGrey, false>(dst, stride, rows, count, image.pixels.data(), image.width,
                                                  image.height, tx, tys, stepX, stepY, tint);
        return;
    }
#else
    (void)premultiplied;
    (void)tintPremultiplied;
#endif
    for (int r = 0; r < rows; ++r)
        TexelSpan<kPlain, kGrey>(dst + stride * r, count, image, tx, tys[r], stepX, stepY, tint);
}

template <bool kPlain, bool kGrey>
void TexelSpan(uint32_t* dst, int count, const PixelImage& image, int32_t tx, int32_t ty, int32_t stepX,
               int32_t stepY, const uint32_t tint[4]) {
    const int w = image.width, h = image.height;
    const uint32_t* texels = image.pixels.data();
    // Texels are gathered a chunk at a time, then blended together.
    constexpr int kChunk = 64;
    uint32_t buffer[kChunk];
    const int64_t lastX = static_cast<int64_t>(tx) + static_cast<int64_t>(stepX) * (count - 1);
    const int64_t lastY = static_cast<int64_t>(ty) + static_cast<int64_t>(stepY) * (count - 1);
    auto inside = [](int64_t v, int size) { return v >= 0 && (v >> 16) < size; };
    // Stepping is linear, so both ends inside means every texel is.
    const bool unclamped = inside(tx, w) && inside(lastX, w) && inside(ty, h) && inside(lastY, h);
#if defined(__SSE2__)
    // Unrotated, inside and untinted, the common case: four texels gathered straight into a blend.
    if (kPlain && stepY == 0 && unclamped) {
        const uint32_t* row = texels + static_cast<size_t>(h - 1 - (ty >> 16)) * w;
        const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xff000000u));
        int i = 0;
        for (; i + 4 <= count; i += 4, tx += 4 * stepX) {
            __m128i sv = _mm_set_epi32(
                static_cast<int>(row[(tx + 3 * stepX) >> 16]), static_cast<int>(row[(tx + 2 * stepX) >> 16]),
                static_cast<int>(row[(tx + stepX) >> 16]), static_cast<int>(row[tx >> 16]));
            if constexpr (kGrey) sv = Grey4(sv);
            // Four opaque texels replace what is there, four clear ones leave it: no blend, no read.
            const __m128i alphas = _mm_and_si128(sv, alphaBits);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, alphaBits)) == 0xffff) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), sv);
                continue;
            }
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_setzero_si128())) == 0xffff) continue;
            __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), Over4(d, sv));
        }
        for (; i < count; ++i, tx += stepX) {
            const uint32_t texel = row[tx >> 16];
            dst[i] = Over(dst[i], kGrey ? Grey(texel) : texel);
        }
        return;
    }
#endif
    for (int done = 0; done < count; done += kChunk) {
        const int n = std::min(kChunk, count - done);
        if (stepY == 0) {  // one texel row: the common unrotated case
            const uint32_t* row = texels + static_cast<size_t>(h - 1 - std::clamp(ty >> 16, 0, h - 1)) * w;
            if (unclamped)
                for (int k = 0; k < n; ++k, tx += stepX) buffer[k] = row[tx >> 16];
            else
                for (int k = 0; k < n; ++k, tx += stepX) buffer[k] = row[std::clamp(tx >> 16, 0, w - 1)];
        } else if (unclamped) {
            for (int k = 0; k < n; ++k, tx += stepX, ty += stepY)
                buffer[k] = texels[static_cast<size_t>(h - 1 - (ty >> 16)) * w + (tx >> 16)];
        } else {
            for (int k = 0; k < n; ++k, tx += stepX, ty += stepY)
                buffer[k] = texels[static_cast<size_t>(h - 1 - std::clamp(ty >> 16, 0, h - 1)) * w +
                                   std::clamp(tx >> 16, 0, w - 1)];
        }
        if (!kPlain)
            for (int k = 0; k < n; ++k) buffer[k] = Modulate(buffer[k], tint);
        if (kGrey)
            for (int k = 0; k < n; ++k) buffer[k] = Grey(buffer[k]);
        OverRun(dst + done, buffer, n);
    }
}

// Bilinear samples (see BilinearSpanAvx2), one pixel at a time.
template <bool kPlain, bool kGrey>
void BilinearSpan(uint32_t* dst, int count, const uint32_t* texels, int w, int h, TexelBox box, int32_t tx,
                  int32_t ty, int32_t stepX, int32_t stepY, const uint32_t tint[4], uint32_t* line) {
#if defined(RT_HAVE_AVX2_PATHS)
    if (HasAvx2()) {
        if (stepY == 0 && line)
            BilinearRowAvx2<kPlain, kGrey>(dst, count, texels, w, h, box, tx, ty, stepX, tint, line);
        else
            BilinearSpanAvx2<kPlain, kGrey>(dst, count, texels, w, h, box, tx, ty, stepX, stepY, tint);
        return;
    }
#endif
    auto lerp = [](uint32_t a, uint32_t b, uint32_t wt) { return (a * (256 - wt) + b * wt + 128) >> 8; };
    for (int i = 0; i < count; ++i, tx += stepX, ty += stepY) {
        const int ix = tx >> 16, iy = ty >> 16;
        const int c0 = std::clamp(ix, box.x0, box.x1), c1 = std::clamp(ix + 1, box.x0, box.x1);
        const size_t r0 = static_cast<size_t>(h - 1 - std::clamp(iy, box.y0, box.y1)) * w;
        const size_t r1 = static_cast<size_t>(h - 1 - std::clamp(iy + 1, box.y0, box.y1)) * w;
        const uint32_t t00 = texels[r0 + c0], t01 = texels[r0 + c1], t10 = texels[r1 + c0],
                       t11 = texels[r1 + c1];
        const uint32_t wx = (static_cast<uint32_t>(tx) >> 8) & 0xffu,
                       wy = (static_cast<uint32_t>(ty) >> 8) & 0xffu;
        uint32_t p = 0;
        for (int k = 0; k < 4; ++k) {
            uint32_t v = lerp(lerp(Channel(t00, k), Channel(t01, k), wx),
                              lerp(Channel(t10, k), Channel(t11, k), wx), wy);
            if (!kPlain) v = v * tint[k] >> 8;
            p |= v << (8 * k);
        }
        if (kGrey) p = Grey(p);
        const uint32_t inv = 255 - (p >> 24), d = dst[i];
        uint32_t out = 0;
        for (int k = 0; k < 4; ++k) {
            const uint32_t x = Channel(d, k) * inv + 128;
            out |= std::min<uint32_t>(255, Channel(p, k) + ((x + (x >> 8)) >> 8)) << (8 * k);
        }
        dst[i] = out;
    }
}

inline int32_t ToFixed(double v) {
    v = std::clamp(v, -2.0e9 / 65536, 2.0e9 / 65536) * 65536;
    return static_cast<int32_t>(v < 0 ? v - 0.5 : v + 0.5);
}

bool InPie(const RadialFill& fill, float s, float t) {
    float dx = s - fill.center.x, dy = t - fill.center.y;
    if (dx == 0 && dy == 0) return true;
    constexpr float kTurn = 6.2831853f;
    if (std::fabs(fill.sweep) >= kTurn) return true;
    float angle = std::atan2(dy, dx) - fill.start;
    if (fill.sweep >= 0) {
        angle = std::fmod(angle, kTurn);
        if (angle < 0) angle += kTurn;
        return angle <= fill.sweep;
    }
    angle = std::fmod(-angle, kTurn);
    if (angle < 0) angle += kTurn;
    return angle <= -fill.sweep;
}

}  // namespace

bool SoftwareRenderer::UsesWideSpans() {
#if defined(RT_HAVE_AVX2_PATHS)
    return HasAvx2();
#else
    return false;
#endif
}

bool SoftwareRenderer::SetAvx2Allowed(bool allowed) {
#if defined(RT_HAVE_AVX2_PATHS)
    g_allowAvx2 = allowed;
    return HasAvx2();
#else
    return false;
#endif
}

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    if (r.Empty()) return {0, 0, 0, 0};
    return r;
}

void SoftwareRenderer::Resize(int width, int height) {
    pending_.clear();
    previous_.clear();
    pictured_.clear();
    holdsPrevious_ = false;
    redrawn_.clear();
    surface_ = PixelImage(std::max(width, 1), std::max(height, 1));
    clip_ = Full();
    quads_ = 0;
}

void SoftwareRenderer::StartFrame(Color color) {
    Flush();
    redrawn_.clear();
    rasteredRows_ = 0;
    // Premultiplied copies of images no frame has drawn for a while go.
    ++frame_;
    for (auto it = premultiplied_.begin(); it != premultiplied_.end();)
        it = frame_ - it->second.lastFrame > 120 ? premultiplied_.erase(it) : std::next(it);
    for (auto it = greyed_.begin(); it != greyed_.end();)
        it = frame_ - it->second.lastFrame > 120 ? greyed_.erase(it) : std::next(it);
    signature_ = 14695981039346656037ull;
    Fold(surface_.width);
    Fold(surface_.height);
    Fold(color);
    quads_ = 0;
}

void SoftwareRenderer::Clear(Color color) {
    StartFrame(color);
    if (measuring_) return;
    // Whatever was drawn before is covered: the clear is the frame's first drawing.
    Command cmd;
    cmd.kind = Command::Kind::Fill;
    cmd.rect = Full();
    cmd.cover = cmd.rect;
    cmd.tint = color;
    pending_.push_back(cmd);
}

void SoftwareRenderer::SetFrameReuse(bool reuse) {
    frameReuse_ = reuse;
    previous_.clear();
    pictured_.clear();
    holdsPrevious_ = false;
}

void SoftwareRenderer::Load(const PixelImage& image) {
    if (image.width != surface_.width || image.height != surface_.height) return;
    pending_.clear();
    previous_.clear();
    pictured_.clear();
    holdsPrevious_ = false;
    std::copy(image.pixels.begin(), image.pixels.end(), surface_.pixels.begin());
}

Color SoftwareRenderer::GetPixel(int x, int y) const {
    Flush();
    if (x < 0 || y < 0 || x >= surface_.width || y >= surface_.height) return Color::Clear();
    return PixelImage::Unpack(surface_.At(x, surface_.height - 1 - y));
}

const uint32_t* SoftwareRenderer::PremultipliedOf(const PixelImage& image) {
    if (image.id == 0) return nullptr;
    Premultiplied& entry = premultiplied_[image.id];
    entry.lastFrame = frame_;
    if (entry.texels.size() != image.pixels.size()) {
        entry.texels.resize(image.pixels.size());
        for (size_t i = 0; i < image.pixels.size(); ++i) {
            const uint32_t v = image.pixels[i], a = v >> 24;
            uint32_t rb = (v & 0x00ff00ffu) * a + 0x00800080u, g = ((v >> 8) & 0xffu) * a + 0x80u;
            rb = Div255Lanes(rb);
            g = ((g + (g >> 8)) >> 8) & 0xffu;
            entry.texels[i] = rb | (g << 8) | (a << 24);
        }
    }
    return entry.texels.data();
}

const PixelImage* SoftwareRenderer::GreyedOf(const PixelImage& image) {
    if (image.id == 0) return nullptr;
    Greyed& entry = greyed_[image.id];
    entry.lastFrame = frame_;
    if (entry.image.id == 0) {
        entry.image = PixelImage(image.width, image.height);
        for (size_t i = 0; i < image.pixels.size(); ++i) entry.image.pixels[i] = Grey(image.pixels[i]);
        entry.image.id = PixelImage::NextId();
    }
    return &entry.image;
}

void SoftwareRenderer::DrawQuad(const std::array<Vector2, 4>& c, const PixelImage* image, UvRect uv,
                                Color tint, const RadialFill* fill, bool bilinear) {
    if (tint.a <= 0 || clip_.Empty()) return;
    if (image && image->Empty()) image = nullptr;
    if (measuring_) {
        Fold(c);
        Fold(image ? image->id : 0);
        Fold(uv);
        Fold(tint);
        Fold(clip_);
        if (fill) Fold(*fill);
        if (grey_) Fold(grey_);
        if (bilinear && image) Fold(bilinear);
        ++quads_;
        return;
    }
    Vector2 ex = c[3] - c[0], ey = c[1] - c[0];
    float det = ex.x * ey.y - ex.y * ey.x;
    if (!(std::fabs(det) >= 1e-6f)) return;
    ++quads_;
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
          maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
          maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    // Far-off corners are clamped before they become pixel indices.
    auto pixel = [](float v) { return static_cast<int>(std::clamp(v, -1.0e8f, 1.0e8f)); };
    Command cmd;
    cmd.kind = Command::Kind::Quad;
    cmd.rect = {std::max(clip_.x0, pixel(std::floor(minX))), std::max(clip_.y0, pixel(std::floor(minY))),
                std::min(clip_.x1, pixel(std::ceil(maxX))), std::min(clip_.y1, pixel(std::ceil(maxY)))};
    if (cmd.rect.Empty()) return;
    // A picture of one colour (a dim layer's white square) samples to that colour everywhere: drawn as
    // the colour, it blends without fetching a texel.
    if (image && !grey_) {
        if (const int64_t texel = UniformTexelOf(*image); texel >= 0) {
            const Color t = PixelImage::Unpack(static_cast<uint32_t>(texel));
            tint = Color{tint.r * t.r, tint.g * t.g, tint.b * t.b, tint.a * t.a};
            image = nullptr;
            if (tint.a <= 0) return;
        }
    }
    cmd.corners = c;
    cmd.image = image;
    cmd.imageId = image ? image->id : 0;
    cmd.uv = uv;
    cmd.tint = tint;
    cmd.grey = grey_;
    cmd.hasFill = fill != nullptr;
    if (fill) cmd.fill = *fill;
    // Untinted greyscale texels are the same whatever draws them: a greyscale copy, drawn plainly.
    if (cmd.grey && image && !fill && To8(tint.r) == 255 && To8(tint.g) == 255 && To8(tint.b) == 255 &&
        To8(tint.a) == 255) {
        if (const PixelImage* greyed = GreyedOf(*image)) {
            cmd.image = image = greyed;
            cmd.grey = false;
        }
    }
    // Bilinear samples weigh premultiplied texels; the wide nearest spans blend them for fewer multiplies.
    if (image && !fill && (bilinear || UsesWideSpans())) {
        cmd.premultiplied = PremultipliedOf(*image);
        cmd.bilinear = bilinear && cmd.premultiplied != nullptr;
    }
    // An upright quad of opaque colour paints every pixel wholly inside it opaque: what lies under those
    // pixels need not be drawn.
    const bool upright = c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y;
    // A pixel is drawn where its centre falls inside the quad (give or take the spans' rounding), so tiles
    // that meet at a fraction of a pixel leave no gap between their covers.
    auto firstCentre = [&](float v) { return pixel(std::ceil(v - 0.5f + 1e-3f)); };
    if (upright && !fill && To8(tint.a) == 255 && (!image || IsOpaque(*image)))
        cmd.cover = PixelRect{firstCentre(minX), firstCentre(minY), firstCentre(maxX - 2e-3f),
                              firstCentre(maxY - 2e-3f)}
                        .Intersect(cmd.rect);
    pending_.push_back(cmd);
}

int64_t SoftwareRenderer::UniformTexelOf(const PixelImage& image) {
    if (image.id == 0 || image.pixels.empty()) return -1;
    auto [it, added] = uniform_.try_emplace(image.id, -1);
    if (added) {
        const uint32_t first = image.pixels.front();
        if (std::all_of(image.pixels.begin(), image.pixels.end(), [first](uint32_t t) { return t == first; }))
            it->second = first;
    }
    return it->second;
}

bool SoftwareRenderer::IsOpaque(const PixelImage& image) {
    if (image.id == 0) return false;
    auto [it, added] = opaque_.try_emplace(image.id, false);
    if (added)
        it->second = std::all_of(image.pixels.begin(), image.pixels.end(),
                                 [](uint32_t texel) { return (texel >> 24) == 255; });
    return it->second;
}

void SoftwareRenderer::RasterQuad(const Command& cmd, int yFrom, int yTo) const {
    const std::array<Vector2, 4>& c = cmd.corners;
    const PixelImage* image = cmd.image;
    const UvRect uv = cmd.uv;
    const Color tint = cmd.tint;
    const RadialFill* fill = cmd.hasFill ? &cmd.fill : nullptr;
    // p = o + s * ex + t * ey, with (s, t) in [0, 1).
    Vector2 o = c[0], ex = c[3] - c[0], ey = c[1] - c[0];
    float det = ex.x * ey.y - ex.y * ey.x;
    const int x0 = cmd.rect.x0, x1 = cmd.rect.x1;
    const int y0 = std::max(cmd.rect.y0, yFrom), y1 = std::min(cmd.rect.y1, yTo);
    if (y0 >= y1) return;
    const float dsdx = ey.y / det, dtdx = -ex.y / det;
    const float dsdy = -ey.x / det, dtdy = ex.x / det;
    // Row spans divide by the per-pixel steps: once per quad.
    const float invDsdx = dsdx != 0 ? 1 / dsdx : 0, invDtdx = dtdx != 0 ? 1 / dtdx : 0;
    const uint32_t tint8[4] = {To8(tint.r) + 1, To8(tint.g) + 1, To8(tint.b) + 1, To8(tint.a) + 1};
    const uint32_t solid = cmd.grey ? Grey(PixelImage::Pack(tint)) : PixelImage::Pack(tint);
    const bool plainTexels = tint8[0] == 256 && tint8[1] == 256 && tint8[2] == 256 && tint8[3] == 256;
    const float du = uv.u1 - uv.u0, dv = uv.v1 - uv.v0;
    const int w = surface_.width, h = surface_.height;
    // Fixed-point stepping holds textures up to 32767 texels a side.
    const bool fastTexels = image && image->width <= 32767 && image->height <= 32767;
    const bool bilinear = fastTexels && cmd.bilinear && cmd.premultiplied && !fill;
    // Bilinear texels are premultiplied, so is their tint; samples stay inside the uv rectangle.
    const uint32_t tintPremultiplied[4] = {To8(tint.r * tint.a) + 1, To8(tint.g * tint.a) + 1,
                                           To8(tint.b * tint.a) + 1, To8(tint.a) + 1};
    const bool plainPre = tintPremultiplied[0] == 256 && tintPremultiplied[1] == 256 &&
                          tintPremultiplied[2] == 256 && tintPremultiplied[3] == 256;
    TexelBox box{};
    uint32_t* line = nullptr;
    if (bilinear) {
        const float iw = static_cast<float>(image->width), ih = static_cast<float>(image->height);
        auto range = [](float a, float b, float size, int& lo, int& hi) {
            const int last = static_cast<int>(size) - 1;
            lo = std::clamp(static_cast<int>(std::floor(std::min(a, b) * size + 1e-3f)), 0, last);
            hi = std::clamp(static_cast<int>(std::ceil(std::max(a, b) * size - 1e-3f)) - 1, lo, last);
        };
        range(uv.u0, uv.u1, iw, box.x0, box.x1);
        range(uv.v0, uv.v1, ih, box.y0, box.y1);
        // A blended texel row of a bilinear span, kept for the next (with room for eight-texel loads past
        // its last texel).
        thread_local std::vector<uint32_t> scratch;
        // Two rows of pixels besides for the upright quad's rows (BilinearRowsAvx2).
        const size_t need = static_cast<size_t>(box.x1 - box.x0) + 11 + 2 * static_cast<size_t>(x1 - x0 + 8);
        if (scratch.size() < need) scratch.resize(need);
        line = scratch.data();
    }
    // Pixel by pixel, for pies and textures too large to step in fixed point; greyscale is chosen per quad.
    auto pixelByPixel = [&](auto grey, uint32_t* row, float s, float t, int from, int to) {
        for (int i = from; i < to; ++i) {
            float si = s + dsdx * static_cast<float>(i), ti = t + dtdx * static_cast<float>(i);
            if (si < 0 || si >= 1 || ti < 0 || ti >= 1) continue;
            if (fill && !InPie(*fill, si, ti)) continue;
            uint32_t src = solid;
            if (image) {
                float u = uv.u0 + si * du, v = uv.v0 + ti * dv;
                int tx =
                    std::clamp(static_cast<int>(u * static_cast<float>(image->width)), 0, image->width - 1);
                int ty =
                    std::clamp(static_cast<int>(v * static_cast<float>(image->height)), 0, image->height - 1);
                src = image->pixels[static_cast<size_t>(image->height - 1 - ty) * image->width + tx];
                if (!plainTexels) src = Modulate(src, tint8);
                if constexpr (decltype(grey)::value) src = Grey(src);
            }
            BlendPixel(row + i, src, Channel(src, 3));
        }
    };
    // The span of x (from the rectangle's left) where s is inside [0, 1), then where t is too.
    auto spanOf = [&](float s, float t, bool checkT, int& from, int& to) {
        float lo = 0, hi = static_cast<float>(x1 - x0);
        auto narrow = [&](float v, float dv_, float inverse) {
            if (dv_ == 0) {
                if (v < 0 || v >= 1) hi = -1;
                return;
            }
            float a = (0 - v) * inverse, b = (1 - v) * inverse;
            if (a > b) std::swap(a, b);
            lo = std::max(lo, a);
            hi = std::min(hi, b);
        };
        narrow(s, dsdx, invDsdx);
        if (checkT) narrow(t, dtdx, invDtdx);
        from = static_cast<int>(std::ceil(lo - 1e-4f));
        to = static_cast<int>(std::ceil(hi - 1e-4f));
        if (hi <= lo) to = from;
        from = std::max(from, 0);
        to = std::min(to, x1 - x0);
    };
    // Fixed-point texel steps per pixel along a row: the same on every row.
    const int32_t stepX = image ? ToFixed(static_cast<double>(dsdx) * du * image->width) : 0;
    const int32_t stepY = image ? ToFixed(static_cast<double>(dtdx) * dv * image->height) : 0;
    // kept: the row's first texel column, when every row starts on the same one (unrotated), else null.
    // tys: the texel rows (16.16) of `rows` nearest-texel rows from y up, when the caller has them (unrotated).
    auto drawRow = [&](int y, float s, float t, int from, int to, const int32_t* kept = nullptr, int rows = 1,
                       const int32_t* tys = nullptr) {
        uint32_t* row = surface_.pixels.data() + static_cast<size_t>(h - 1 - y) * w + x0;
        if (fill || (image && !fastTexels)) {
            if (cmd.grey)
                pixelByPixel(std::true_type{}, row, s, t, from, to);
            else
                pixelByPixel(std::false_type{}, row, s, t, from, to);
            return;
        }
        if (from >= to) return;
        if (!image) {
            SolidSpan(row + from, to - from, solid, Channel(solid, 3));
            return;
        }
        // Texel coordinates at the first pixel's centre, then per pixel.
        const double tf = static_cast<double>(t) + static_cast<double>(dtdx) * from;
        int32_t tx = kept ? *kept
                          : ToFixed((uv.u0 + (static_cast<double>(s) + static_cast<double>(dsdx) * from) * du) *
                                    image->width),
                ty = tys ? tys[0] : ToFixed((uv.v0 + tf * dv) * image->height);
        uint32_t* out = row + from;
        const int n = to - from;
        if (bilinear) {
            // Between the texel centres around the sample.
            tx -= 1 << 15;
            ty -= 1 << 15;
            const uint32_t* texels = cmd.premultiplied;
            const int iw = image->width, ih = image->height;
            if (cmd.grey) {
                if (plainPre)
                    BilinearSpan<true, true>(out, n, texels, iw, ih, box, tx, ty, stepX, stepY,
                                             tintPremultiplied, line);
                else
                    BilinearSpan<false, true>(out, n, texels, iw, ih, box, tx, ty, stepX, stepY,
                                              tintPremultiplied, line);
            } else if (plainPre) {
                BilinearSpan<true, false>(out, n, texels, iw, ih, box, tx, ty, stepX, stepY,
                                          tintPremultiplied, line);
            } else {
                BilinearSpan<false, false>(out, n, texels, iw, ih, box, tx, ty, stepX, stepY,
                                           tintPremultiplied, line);
            }
            return;
        }
        const uint32_t* pre = cmd.premultiplied;
        auto nearest = [&](auto grey) {
            constexpr bool kGrey = decltype(grey)::value;
            auto span = [&](auto plain, auto plainPremultiplied) {
                TexelSpans<decltype(plain)::value, kGrey, decltype(plainPremultiplied)::value>(
                    out, -static_cast<ptrdiff_t>(w), rows, n, *image, tx, tys ? tys : &ty, stepX, stepY,
                    tint8, pre, tintPremultiplied, !cmd.cover.Empty());
            };
            if (plainTexels) {
                if (plainPre)
                    span(std::true_type{}, std::true_type{});
                else
                    span(std::true_type{}, std::false_type{});
            } else if (plainPre) {
                span(std::false_type{}, std::true_type{});
            } else {
                span(std::false_type{}, std::false_type{});
            }
        };
        if (cmd.grey)
            nearest(std::true_type{});
        else
            nearest(std::false_type{});
    };
    const float px = static_cast<float>(x0) + 0.5f - o.x;
    if (dtdx == 0 && dsdy == 0 && !fill) {
        // Unrotated: s follows x alone and t follows y alone, so every row spans the same pixels.
        const float s = px * dsdx;
        int from = 0, to = 0;
        spanOf(s, 0, false, from, to);
        if (from >= to) return;
        const int32_t tx = image ? ToFixed((uv.u0 + (static_cast<double>(s) + static_cast<double>(dsdx) * from) *
                                                        du) *
                                           image->width)
                                 : 0;
#if defined(RT_HAVE_AVX2_PATHS)
        // Drawn taller than its texels, neighbouring rows weigh the same texel rows: the rows inside the quad
        // (one run of them, t being linear in y) in one call, sharing those.
        if (bilinear && HasAvx2() && std::fabs(static_cast<double>(dtdy) * dv * image->height) < 1) {
            thread_local std::vector<int32_t> tys;
            tys.clear();
            int first = y0;
            for (int y = y0; y < y1; ++y) {
                const float t = (static_cast<float>(y) + 0.5f - o.y) * dtdy;
                if (t < 0 || t >= 1) {
                    if (!tys.empty()) break;
                    first = y + 1;
                    continue;
                }
                tys.push_back(ToFixed((uv.v0 + static_cast<double>(t) * dv) * image->height) - (1 << 15));
            }
            if (tys.empty()) return;
            uint32_t* out = surface_.pixels.data() + static_cast<size_t>(h - 1 - first) * w + x0 + from;
            const int rows = static_cast<int>(tys.size()), n = to - from;
            const uint32_t* texels = cmd.premultiplied;
            const int32_t bx = tx - (1 << 15);
            auto draw = [&](auto plain, auto grey) {
                BilinearRowsAvx2<decltype(plain)::value, decltype(grey)::value>(
                    out, -static_cast<ptrdiff_t>(w), rows, n, texels, image->width, image->height, box, bx,
                    tys.data(), stepX, tintPremultiplied, line);
            };
            if (cmd.grey) {
                if (plainPre)
                    draw(std::true_type{}, std::true_type{});
                else
                    draw(std::false_type{}, std::true_type{});
            } else if (plainPre) {
                draw(std::true_type{}, std::false_type{});
            } else {
                draw(std::false_type{}, std::false_type{});
            }
            return;
        }
#endif
        if (image && fastTexels && !bilinear) {
            // Nearest texels: the rows inside the quad (one run of them, t being linear in y) in one call.
            thread_local std::vector<int32_t> tys;
            tys.clear();
            int first = y0;
            for (int y = y0; y < y1; ++y) {
                const float t = (static_cast<float>(y) + 0.5f - o.y) * dtdy;
                if (t < 0 || t >= 1) {
                    if (!tys.empty()) break;
                    first = y + 1;
                    continue;
                }
                tys.push_back(ToFixed((uv.v0 + static_cast<double>(t) * dv) * image->height));
            }
            if (!tys.empty()) drawRow(first, s, 0, from, to, &tx, static_cast<int>(tys.size()), tys.data());
            return;
        }
        for (int y = y0; y < y1; ++y) {
            const float t = (static_cast<float>(y) + 0.5f - o.y) * dtdy;
            if (t < 0 || t >= 1) continue;
            drawRow(y, s, t, from, to, &tx);
        }
        return;
    }
    for (int y = y0; y < y1; ++y) {
        float py = static_cast<float>(y) + 0.5f - o.y;
        float s = px * dsdx + py * dsdy, t = px * dtdx + py * dtdy;
        int from = 0, to = 0;
        spanOf(s, t, true, from, to);
        if (from >= to) continue;
        drawRow(y, s, t, from, to);
    }
}

void SoftwareRenderer::FillRect(float x, float y, float width, float height, Color color) {
    DrawQuad({Vector2{x, y}, Vector2{x, y + height}, Vector2{x + width, y + height}, Vector2{x + width, y}},
             nullptr, {}, color);
}

void SoftwareRenderer::DrawCoverage(int x, int top, const uint8_t* coverage, int width, int height, int pitch,
                                    Color color, uint64_t name) {
    if (!coverage || color.a <= 0 || width <= 0 || height <= 0) return;
    if (measuring_) {
        Fold(coverage);
        Fold(x);
        Fold(top);
        Fold(color);
        Fold(clip_);
        if (grey_) Fold(grey_);
        return;
    }
    Command cmd;
    cmd.kind = Command::Kind::Coverage;
    cmd.rect = PixelRect{x, top - height + 1, x + width, top + 1}.Intersect(clip_);
    if (cmd.rect.Empty()) return;
    cmd.tint = color;
    cmd.grey = grey_;
    cmd.coverage = coverage;
    cmd.x = x;
    cmd.top = top;
    cmd.pitch = pitch;
    cmd.imageId = name;
    pending_.push_back(cmd);
}

void SoftwareRenderer::RasterCoverage(const Command& cmd, int yFrom, int yTo) const {
    const uint32_t packed = PixelImage::Pack(cmd.tint);
    const uint32_t rgb = (cmd.grey ? Grey(packed) : packed) & 0x00ffffffu, alpha = To8(cmd.tint.a);
    const int y0 = std::max(cmd.rect.y0, yFrom), y1 = std::min(cmd.rect.y1, yTo);
#if defined(RT_HAVE_AVX2_PATHS)
    const bool wide = HasAvx2();
#endif
    for (int y = y0; y < y1; ++y) {
        const uint8_t* cov = cmd.coverage + static_cast<size_t>(cmd.top - y) * cmd.pitch;
        uint32_t* line =
            surface_.pixels.data() + static_cast<size_t>(surface_.height - 1 - y) * surface_.width;
#if defined(RT_HAVE_AVX2_PATHS)
        if (wide) {
            CoverageSpanAvx2(line + cmd.rect.x0, cov + (cmd.rect.x0 - cmd.x), cmd.rect.x1 - cmd.rect.x0, rgb,
                             alpha);
            continue;
        }
#endif
        for (int px = cmd.rect.x0; px < cmd.rect.x1; ++px)
            BlendPixel(line + px, rgb, (cov[px - cmd.x] * alpha + 127) / 255);
    }
}

void SoftwareRenderer::RasterFill(const Command& cmd, int yFrom, int yTo) const {
    const uint32_t value = PixelImage::Pack(cmd.tint);
    const int y0 = std::max(cmd.rect.y0, yFrom), y1 = std::min(cmd.rect.y1, yTo);
    if (y0 >= y1) return;
    const int w = surface_.width;
    uint32_t* top = surface_.pixels.data() + static_cast<size_t>(surface_.height - y1) * w;
    // Whole rows lie one after another: one run.
    if (cmd.rect.x0 == 0 && cmd.rect.x1 == w) {
        const size_t count = static_cast<size_t>(y1 - y0) * static_cast<size_t>(w);
#if defined(RT_HAVE_AVX2_PATHS)
        if (HasAvx2()) {
            FillSpanAvx2(top, count, value | 0xff000000u);
            return;
        }
#endif
        std::fill_n(top, count, value | 0xff000000u);
        return;
    }
    for (int y = y0; y < y1; ++y) {
        uint32_t* line = surface_.pixels.data() + static_cast<size_t>(surface_.height - 1 - y) * w;
        SolidSpan(line + cmd.rect.x0, cmd.rect.x1 - cmd.rect.x0, value, 255);
    }
}

namespace {

// The pixels of a thin line, one per column (x-major) or per row (y-major), handed to `plot`.
template <class Plot>
void LinePixels(Vector2 a, Vector2 b, Plot&& plot) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const bool xMajor = std::fabs(dx) >= std::fabs(dy);
    const float along0 = xMajor ? std::min(a.x, b.x) : std::min(a.y, b.y);
    const float along1 = xMajor ? std::max(a.x, b.x) : std::max(a.y, b.y);
    // Whole-pixel centres the line passes along its longer axis.
    const int first = static_cast<int>(std::ceil(along0 - 0.5f)),
              last = static_cast<int>(std::floor(along1 - 0.5f));
    if (first > last) {
        plot(static_cast<int>(std::floor((a.x + b.x) / 2)), static_cast<int>(std::floor((a.y + b.y) / 2)));
        return;
    }
    const float slope = xMajor ? dy / dx : dx / dy;
    const Vector2 start = xMajor ? (a.x <= b.x ? a : b) : (a.y <= b.y ? a : b);
    for (int i = first; i <= last; ++i) {
        const float centre = static_cast<float>(i) + 0.5f;
        if (xMajor)
            plot(i, static_cast<int>(std::floor(start.y + (centre - start.x) * slope)));
        else
            plot(static_cast<int>(std::floor(start.x + (centre - start.y) * slope)), i);
    }
}

}  // namespace

void SoftwareRenderer::DrawLine(Vector2 a, Vector2 b, Color color) {
    if (color.a <= 0 || clip_.Empty()) return;
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
    // Far-off ends are cut to a margin around the surface first: the pixels between stay the same.
    const float margin = 4.0f * static_cast<float>(std::max(surface_.width, surface_.height));
    if (std::max(std::fabs(a.x), std::fabs(b.x)) > margin ||
        std::max(std::fabs(a.y), std::fabs(b.y)) > margin) {
        double t0 = 0, t1 = 1;
        const double ax = a.x, ay = a.y, dx = static_cast<double>(b.x) - ax,
                     dy = static_cast<double>(b.y) - ay;
        for (int axis = 0; axis < 2; ++axis) {
            const double p = axis ? ay : ax, q = axis ? dy : dx;
            if (q == 0) {
                if (std::fabs(p) > margin) return;
                continue;
            }
            double e0 = (-margin - p) / q, e1 = (margin - p) / q;
            if (e0 > e1) std::swap(e0, e1);
            t0 = std::max(t0, e0);
            t1 = std::min(t1, e1);
        }
        if (t0 > t1) return;
        a = {static_cast<float>(ax + dx * t0), static_cast<float>(ay + dy * t0)};
        b = {static_cast<float>(ax + dx * t1), static_cast<float>(ay + dy * t1)};
    }
    if (measuring_) {
        Fold(std::array<Vector2, 4>{a, b, a, b});
        Fold(color);
        Fold(clip_);
        if (grey_) Fold(grey_);
        return;
    }
    Command cmd;
    cmd.kind = Command::Kind::Line;
    cmd.rect = PixelRect{static_cast<int>(std::floor(std::min(a.x, b.x))) - 1,
                         static_cast<int>(std::floor(std::min(a.y, b.y))) - 1,
                         static_cast<int>(std::ceil(std::max(a.x, b.x))) + 1,
                         static_cast<int>(std::ceil(std::max(a.y, b.y))) + 1}
                   .Intersect(clip_);
    if (cmd.rect.Empty()) return;
    cmd.corners = {a, b, b, a};
    cmd.tint = color;
    cmd.grey = grey_;
    pending_.push_back(cmd);
}

void SoftwareRenderer::RasterLine(const Command& cmd, int yFrom, int yTo) const {
    const int y0 = std::max(cmd.rect.y0, yFrom), y1 = std::min(cmd.rect.y1, yTo);
    if (y0 >= y1) return;
    const uint32_t packed = cmd.grey ? Grey(PixelImage::Pack(cmd.tint)) : PixelImage::Pack(cmd.tint);
    const uint32_t alpha = packed >> 24;
    LinePixels(cmd.corners[0], cmd.corners[1], [&](int x, int y) {
        if (y < y0 || y >= y1 || x < cmd.rect.x0 || x >= cmd.rect.x1) return;
        uint32_t* pixel =
            surface_.pixels.data() + static_cast<size_t>(surface_.height - 1 - y) * surface_.width + x;
        SolidSpan(pixel, 1, packed, alpha);
    });
}

namespace {

// Whether two kept calls draw the same pixels over the same picture. A coverage mask is taken as the same
// only under a name (its bytes are not compared), and a quad of unnamed pixels never.
bool SameCall(const SoftwareRenderer::Command& a, const SoftwareRenderer::Command& b) {
    using Kind = SoftwareRenderer::Command::Kind;
    auto sameRect = [](const PixelRect& p, const PixelRect& q) {
        return p.x0 == q.x0 && p.y0 == q.y0 && p.x1 == q.x1 && p.y1 == q.y1;
    };
    auto sameColor = [](Color p, Color q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; };
    if (a.kind != b.kind || !sameRect(a.rect, b.rect) || !sameRect(a.cover, b.cover) ||
        !sameColor(a.tint, b.tint) || a.grey != b.grey)
        return false;
    if (a.kind == Kind::Coverage)
        return a.imageId != 0 && a.imageId == b.imageId && a.x == b.x && a.top == b.top && a.pitch == b.pitch;
    for (size_t i = 0; i < a.corners.size(); ++i)
        if (a.corners[i].x != b.corners[i].x || a.corners[i].y != b.corners[i].y) return false;
    if (a.kind != Kind::Quad) return true;
    if (a.image != b.image || a.imageId != b.imageId || (a.image && a.imageId == 0)) return false;
    if ((a.premultiplied == nullptr) != (b.premultiplied == nullptr) || a.bilinear != b.bilinear) return false;
    if (a.uv.u0 != b.uv.u0 || a.uv.v0 != b.uv.v0 || a.uv.u1 != b.uv.u1 || a.uv.v1 != b.uv.v1) return false;
    if (a.hasFill != b.hasFill) return false;
    return !a.hasFill || (a.fill.center.x == b.fill.center.x && a.fill.center.y == b.fill.center.y &&
                          a.fill.start == b.fill.start && a.fill.sweep == b.fill.sweep);
}

// A key of what SameCall compares (0: a call never taken as the same); equal calls have equal keys.
uint64_t CallKey(const SoftwareRenderer::Command& c) {
    using Kind = SoftwareRenderer::Command::Kind;
    if ((c.kind == Kind::Coverage && c.imageId == 0) || (c.kind == Kind::Quad && c.image && c.imageId == 0))
        return 0;
    uint64_t h = 14695981039346656037ull;
    auto mix = [&h](uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 1099511628211ull;
    };
    auto bits = [](float f) {
        uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        return static_cast<uint64_t>(u);
    };
    auto rect = [&](const PixelRect& r) {
        mix((static_cast<uint64_t>(static_cast<uint32_t>(r.x0)) << 32) | static_cast<uint32_t>(r.y0));
        mix((static_cast<uint64_t>(static_cast<uint32_t>(r.x1)) << 32) | static_cast<uint32_t>(r.y1));
    };
    mix(static_cast<uint64_t>(c.kind));
    rect(c.rect);
    rect(c.cover);
    mix(bits(c.tint.r) << 32 | bits(c.tint.g));
    mix(bits(c.tint.b) << 32 | bits(c.tint.a));
    mix(c.grey);
    mix(c.imageId);
    if (c.kind == Kind::Coverage) {
        mix((static_cast<uint64_t>(static_cast<uint32_t>(c.x)) << 32) | static_cast<uint32_t>(c.top));
        mix(static_cast<uint64_t>(c.pitch));
    } else {
        for (const Vector2& p : c.corners) mix(bits(p.x) << 32 | bits(p.y));
    }
    if (c.kind == Kind::Quad) {
        mix(bits(c.uv.u0) << 32 | bits(c.uv.v0));
        mix(bits(c.uv.u1) << 32 | bits(c.uv.v1));
        mix(reinterpret_cast<uintptr_t>(c.image));
        mix((c.premultiplied != nullptr) | (c.bilinear ? 2u : 0u) | (c.hasFill ? 4u : 0u));
        if (c.hasFill) {
            mix(bits(c.fill.center.x) << 32 | bits(c.fill.center.y));
            mix(bits(c.fill.start) << 32 | bits(c.fill.sweep));
        }
    }
    return h | 1;
}

size_t SamePrefix(const std::vector<SoftwareRenderer::Command>& a,
                  const std::vector<SoftwareRenderer::Command>& b) {
    const size_t n = std::min(a.size(), b.size());
    size_t i = 0;
    while (i < n && SameCall(a[i], b[i])) ++i;
    return i;
}

}  // namespace

// Sorted, with overlapping or touching ranges made one.
static void MergeRows(std::vector<std::pair<int, int>>& rows) {
    std::sort(rows.begin(), rows.end());
    size_t merged = 0;
    for (const auto& r : rows) {
        if (merged > 0 && r.first <= rows[merged - 1].second)
            rows[merged - 1].second = std::max(rows[merged - 1].second, r.second);
        else
            rows[merged++] = r;
    }
    rows.resize(merged);
}

long SoftwareRenderer::GetRedrawnPixelCount() const {
    long rows = 0;
    for (const auto& [y0, y1] : redrawn_) rows += y1 - y0;
    return rows * surface_.width;
}

void SoftwareRenderer::FindDamage() const {
    // The calls of both lists that stay, in the same order: a pixel that none of the others reaches is drawn
    // by the same calls in the same order as before, so it keeps its colour. A call that does not stay marks
    // its rows; a call found only far ahead is taken as new rather than dropping every call before it.
    constexpr size_t kLookAhead = 64;
    const int h = surface_.height;
    damage_.clear();
    // Room for every call of both lists marking its rows: how many marks a frame makes varies far more than how
    // many calls it has, so a capacity sized by the marks alone grew again long after the frames had settled.
    damage_.reserve(pending_.size() + previous_.size());
    auto mark = [&](const Command& c) {
        const int y0 = std::max(c.rect.y0, 0), y1 = std::min(c.rect.y1, h);
        if (!c.rect.Empty() && y0 < y1) damage_.emplace_back(y0, y1);
    };
    size_t j = 0;
    for (size_t i = 0; i < pending_.size(); ++i) {
        const uint64_t key = keys_[i];
        if (key != 0 && j < previous_.size() && previousKeys_[j] == key && SameCall(pending_[i], previous_[j])) {
            ++j;
            continue;
        }
        size_t found = previous_.size();
        if (key != 0) {
            auto it = std::lower_bound(previousIndex_.begin(), previousIndex_.end(),
                                       std::make_pair(key, static_cast<uint32_t>(j)));
            if (it != previousIndex_.end() && it->first == key && it->second - j <= kLookAhead &&
                SameCall(pending_[i], previous_[it->second]))
                found = it->second;
        }
        if (found == previous_.size()) {
            mark(pending_[i]);
            continue;
        }
        for (; j < found; ++j) mark(previous_[j]);
        ++j;
    }
    for (; j < previous_.size(); ++j) mark(previous_[j]);
    MergeRows(damage_);
}

void SoftwareRenderer::Flush() const {
    if (pending_.empty()) return;
    // Frame reuse: the `reuse` leading calls come from the kept picture; when this frame shares a longer run
    // of leading calls with the last one, a new picture is taken after those `take` calls.
    size_t reuse = 0, take = 0;
    if (frameReuse_) {
        const bool fits = picture_.width == surface_.width && picture_.height == surface_.height;
        if (fits && !pictured_.empty() && SamePrefix(pending_, pictured_) == pictured_.size())
            reuse = pictured_.size();
        take = SamePrefix(pending_, previous_);
        if (take < 2 || take <= reuse) take = 0;
        if (take > 0 && !fits) picture_ = PixelImage(surface_.width, surface_.height);
        keys_.resize(pending_.size());
        for (size_t i = 0; i < pending_.size(); ++i) keys_[i] = CallKey(pending_[i]);
    }
    reusedLast_ = reuse;
    // Only the changed rows when the surface still shows the last flush.
    if (frameReuse_ && holdsPrevious_) {
        FindDamage();
    } else {
        damage_.clear();
        damage_.emplace_back(0, surface_.height);
    }
    // Band by band, so the rows being blended stay in the cache while every drawing passes over them. Each
    // band lists the drawings that reach it (in drawing order), so a band passes over only its own.
    const int h = surface_.height;
    const int band = std::max(1, kBandBytes / (4 * surface_.width));
    const int bands = (h + band - 1) / band;
    thread_local std::vector<std::vector<uint32_t>> reaching;
    if (reaching.size() < static_cast<size_t>(bands)) reaching.resize(static_cast<size_t>(bands));
    // Each band's list has room for every call: a camera that moves spreads the calls over other bands, and a
    // list grown only as far as its most crowded frame yet would grow again.
    for (int b = 0; b < bands; ++b) {
        reaching[static_cast<size_t>(b)].clear();
        reaching[static_cast<size_t>(b)].reserve(pending_.capacity());
    }
    // Drawings that paint a rectangle opaque, latest last: a band under them starts there.
    thread_local std::vector<uint32_t> covers;
    covers.clear();
    covers.reserve(pending_.capacity());  // grows with the calls' own room only
    for (size_t i = 0; i < pending_.size(); ++i) {
        const Command& cmd = pending_[i];
        if (cmd.rect.Empty()) continue;
        const int b0 = std::max(cmd.rect.y0, 0) / band, b1 = (std::min(cmd.rect.y1, h) - 1) / band;
        for (int b = b0; b <= b1; ++b) reaching[static_cast<size_t>(b)].push_back(static_cast<uint32_t>(i));
        if (!cmd.cover.Empty()) covers.push_back(static_cast<uint32_t>(i));
    }
    // The call before `limit` from which on opaque drawings paint every pixel of rows [from, to) (0 when
    // they do not): the latest ones first, their spans across the rows joined until they reach from edge to
    // edge (a grid of opaque tiles hides what was drawn before it as one whole-row drawing does).
    // Only wide drawings are joined, and a few of them: tiles are wide, while the many small opaque pictures
    // of a busy frame would cost more to join than the calls they could hide.
    constexpr size_t kJoined = 16;
    auto coverOf = [&](int from, int to, size_t limit) -> uint32_t {
        std::array<std::pair<int, int>, kJoined> spans;
        size_t joined = 0;
        const int w = surface_.width;
        for (size_t k = covers.size(); k-- > 0;) {
            if (covers[k] >= limit) continue;
            const PixelRect& r = pending_[covers[k]].cover;
            if (r.y0 > from || r.y1 < to) continue;
            if (r.x0 <= 0 && r.x1 >= w) return covers[k];
            // A tile the screen's edge cuts may be narrow: it still closes the row at that edge.
            if (joined == kJoined || ((r.x1 - r.x0) * 8 < w && r.x0 > 0 && r.x1 < w)) continue;
            // Kept sorted by their left edge; covered once they leave no gap from one edge to the other.
            std::pair<int, int> span{std::max(r.x0, 0), std::min(r.x1, w)};
            size_t at = joined++;
            for (; at > 0 && spans[at - 1].first > span.first; --at) spans[at] = spans[at - 1];
            spans[at] = span;
            int reach = 0;
            for (size_t i = 0; i < joined && spans[i].first <= reach; ++i) reach = std::max(reach, spans[i].second);
            if (reach >= w) return covers[k];
        }
        return 0;
    };
    auto raster = [&](const Command& cmd, int from, int to) {
        rasteredRows_ += std::max(0, std::min(to, cmd.rect.y1) - std::max(from, cmd.rect.y0));
        switch (cmd.kind) {
            case Command::Kind::Quad:
                RasterQuad(cmd, from, to);
                break;
            case Command::Kind::Coverage:
                RasterCoverage(cmd, from, to);
                break;
            case Command::Kind::Fill:
                RasterFill(cmd, from, to);
                break;
            case Command::Kind::Line:
                RasterLine(cmd, from, to);
                break;
        }
    };
    // Rows that later opaque calls of this frame hide whole, split at the seams of a grid of tiles.
    auto hiddenFrom = [&](auto& self, int from, int to, size_t limit) -> bool {
        if (coverOf(from, to, pending_.size()) >= limit) return true;
        if (to - from <= 8) return false;
        const int middle = from + (to - from) / 2;
        return self(self, from, middle, limit) && self(self, middle, to, limit);
    };
    // A picture that this frame's later calls hide everywhere (a moving camera's tiles over the backdrop)
    // is not taken: the frames after it move too.
    if (take > 0) {
        bool hidden = true;
        for (int b = 0; b < bands && hidden; ++b)
            hidden = hiddenFrom(hiddenFrom, b * band, std::min(h, b * band + band), take);
        if (hidden) take = 0;
    }
    // A new picture: the `take` leading calls over every row, drawn into the picture itself (the calls it
    // already holds are not drawn again), while the surface keeps what it shows.
    if (take > 0) {
        std::swap(surface_, picture_);
        for (int b = 0; b < bands; ++b) {
            const int from = b * band, to = std::min(h, from + band);
            uint32_t start = coverOf(from, to, take);
            if (reuse > 0 && start < reuse) start = static_cast<uint32_t>(reuse);
            const std::vector<uint32_t>& list = reaching[static_cast<size_t>(b)];
            for (auto it = std::lower_bound(list.begin(), list.end(), start); it != list.end() && *it < take; ++it)
                raster(pending_[*it], from, to);
        }
        std::swap(surface_, picture_);
    }
    const size_t pictured = take > 0 ? take : reuse;
    const size_t width = static_cast<size_t>(surface_.width);
    auto nextRows = damage_.cbegin();
    for (int b = 0; b < bands; ++b) {
        const int bandFrom = b * band, bandTo = std::min(h, bandFrom + band);
        while (nextRows != damage_.cend() && nextRows->second <= bandFrom) ++nextRows;
        const std::vector<uint32_t>& list = reaching[static_cast<size_t>(b)];
        // From the latest opaque cover, or past the pictured calls, whose pixels are copied in. Rows that
        // a later cover spans only in part (a band across the seam of two rows of tiles) are halved.
        auto drawRows = [&](auto& self, int from, int to) -> void {
            uint32_t start = coverOf(from, to, pending_.size());
            if (to - from > 8) {
                const int middle = from + (to - from) / 2;
                if (coverOf(from, middle, pending_.size()) > start ||
                    coverOf(middle, to, pending_.size()) > start) {
                    self(self, from, middle);
                    self(self, middle, to);
                    return;
                }
            }
            if (pictured > 0 && start < pictured) {
                const size_t first = static_cast<size_t>(h - to) * width,
                             count = static_cast<size_t>(to - from) * width;
                std::copy_n(picture_.pixels.data() + first, count, surface_.pixels.data() + first);
                start = static_cast<uint32_t>(pictured);
            }
            for (auto it = std::lower_bound(list.begin(), list.end(), start); it != list.end(); ++it)
                raster(pending_[*it], from, to);
        };
        for (auto rows = nextRows; rows != damage_.cend() && rows->first < bandTo; ++rows)
            drawRows(drawRows, std::max(bandFrom, rows->first), std::min(bandTo, rows->second));
    }
    // The kept lists take the calls' own room: assigned exactly, they would grow again on any frame with a
    // call more than the last, while the calls' list grows by doubling and has long settled.
    if (take > 0) {
        pictured_.reserve(pending_.capacity());
        pictured_.assign(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(take));
    }
    // The frame's rows so far (a frame read before its end flushes more than once).
    const bool more = !redrawn_.empty();
    redrawn_.insert(redrawn_.end(), damage_.begin(), damage_.end());
    if (more) MergeRows(redrawn_);
    if (frameReuse_) {
        previous_.reserve(pending_.capacity());
        previous_.assign(pending_.begin(), pending_.end());
        previousKeys_.swap(keys_);
        previousIndex_.clear();
        for (size_t i = 0; i < previousKeys_.size(); ++i)
            if (previousKeys_[i] != 0) previousIndex_.emplace_back(previousKeys_[i], static_cast<uint32_t>(i));
        std::sort(previousIndex_.begin(), previousIndex_.end());
        holdsPrevious_ = true;
    }
    pending_.clear();
}

void SoftwareRenderer::DrawSegment(Vector2 a, Vector2 b, float widthA, float widthB, Color colorA,
                                   Color colorB) {
    Vector2 d = b - a;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len < 1e-4f) return;
    Vector2 n{-d.y / len, d.x / len};
    // Colour changes along the segment: a few slices keep the gradient visible.
    int slices = std::clamp(static_cast<int>(len / 8), 1, 16);
    for (int i = 0; i < slices; ++i) {
        float f0 = static_cast<float>(i) / slices, f1 = static_cast<float>(i + 1) / slices,
              fm = (f0 + f1) / 2;
        Vector2 p0 = a + d * f0, p1 = a + d * f1;
        float w0 = (widthA + (widthB - widthA) * f0) / 2, w1 = (widthA + (widthB - widthA) * f1) / 2;
        Color col{colorA.r + (colorB.r - colorA.r) * fm, colorA.g + (colorB.g - colorA.g) * fm,
                  colorA.b + (colorB.b - colorA.b) * fm, colorA.a + (colorB.a - colorA.a) * fm};
        DrawQuad({p0 - n * w0, p0 + n * w0, p1 + n * w1, p1 - n * w1}, nullptr, {}, col);
    }
}

}  // namespace rt
