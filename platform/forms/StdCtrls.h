// SPDX-License-Identifier: MIT
#pragma once
// The standard controls: memos, buttons and labels.

#include "platform/forms/Button.h"
#include "platform/forms/Label.h"
#include "platform/forms/Memo.h"
