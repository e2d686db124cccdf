// SPDX-License-Identifier: MIT
#pragma once
// The forms unit: forms and the application object.

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
