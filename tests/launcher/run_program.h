// The program runner now lives with the other shared test helpers.
#pragma once

#include "common/run_program.h"
