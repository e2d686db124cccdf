// SPDX-License-Identifier: MIT
#pragma once
// The strip's two arrow buttons, which step the month on show back and forward.

namespace calstrip {

enum class Arrow { Previous, Next };

}  // namespace calstrip
