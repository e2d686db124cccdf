// SPDX-License-Identifier: MIT
#pragma once
// The graphics unit: colours, fonts, pens, brushes, surfaces and canvases.

#include "platform/vcl/Canvas.h"
#include "platform/vcl/Colors.h"
#include "platform/vcl/Font.h"
#include "platform/vcl/Surface.h"
#include "platform/vcl/Types.h"
