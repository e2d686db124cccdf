// SPDX-License-Identifier: MIT
#pragma once
// Registers the forms layer's classes with the form storage: TForm, TMemo, TButton and
// TLabel (and the class library's own first). Calling it again does nothing.

void RegisterFormClasses();
