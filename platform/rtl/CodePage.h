// SPDX-License-Identifier: MIT
#pragma once
// Texts are bytes, one character each, in Windows-1252: Latin-1 except for the printable
// characters that code page places at 0x80 to 0x9F.

char32_t CharacterOfByte(unsigned char byte);

// The byte of a character; '?' for a character the code page lacks.
char ByteOfCharacter(char32_t character);
