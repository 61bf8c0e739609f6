// Everything a program's forms use from the run time.
#pragma once

#include <forms/common_dialog.h>
#include <forms/controls.h>
#include <forms/dispatch.h>
#include <forms/error.h>
#include <forms/form.h>
#include <forms/menu.h>
#include <forms/program.h>
#include <forms/values.h>
#include <forms/variant.h>
