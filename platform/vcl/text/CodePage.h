// SPDX-License-Identifier: MIT
#pragma once
// Texts are bytes, one character each, in Windows-1252: Latin-1 except for the printable
// characters that code page places at 0x80 to 0x9F.

char32_t CharacterOfByte(unsigned char byte);
