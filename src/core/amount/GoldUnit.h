#pragma once

// The suffixes of large amounts. Unit n stands for 1000 to the power n; `a` is never shown.
// clang-format off
enum class GoldUnit {
    a, K, M, B, T, q, Q, s, S, o, N, d, U, D,
    JJ, KK, LL, MM, NN, OO, PP, QQ, RR, SS, TT, UU, VV, WW, XX, YY, ZZ
};
// clang-format on
