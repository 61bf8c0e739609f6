// Helpers for tests and tools that drive the programs' real windows as a user would: one
// include for all of them.
#pragma once

#include "captions.h"
#include "input.h"
#include "modal.h"
#include "pixels.h"
#include "programs.h"
