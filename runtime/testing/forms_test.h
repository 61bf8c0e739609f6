// Helpers for tests and tools that drive the programs' real windows as a user would: one
// include for the ones every test needs, the script of input steps among them. The test fixture
// (program_fixture.h), the failing form and the random walk have headers of their own, included
// where used.
#pragma once

#include "captions.h"
#include "input.h"
#include "modal.h"
#include "pixels.h"
#include "programs.h"
#include "script.h"
