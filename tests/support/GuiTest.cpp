// SPDX-License-Identifier: MIT
#include "GuiTest.h"
