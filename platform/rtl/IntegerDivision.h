// SPDX-License-Identifier: MIT
#pragma once
// Integer quotients rounded down, up or to the nearest, for a positive divisor; for any
// integer type, __int128 included.

// The largest integer at most dividend / divisor.
template <typename Integer> constexpr Integer FloorDivide(Integer dividend, Integer divisor)
{
    Integer quotient = dividend / divisor;
    return dividend % divisor != 0 && dividend < 0 ? quotient - 1 : quotient;
}

// The smallest integer at least dividend / divisor.
template <typename Integer> constexpr Integer CeilDivide(Integer dividend, Integer divisor)
{
    Integer quotient = dividend / divisor;
    return dividend % divisor != 0 && dividend > 0 ? quotient + 1 : quotient;
}

// dividend / divisor rounded to the nearest integer, halves away from zero.
template <typename Integer> constexpr Integer RoundDivide(Integer dividend, Integer divisor)
{
    Integer half = divisor / 2;
    return dividend >= 0 ? (dividend + half) / divisor : (dividend - half) / divisor;
}
