// What a wait for input found, from the terminal up to the console layer.
#pragma once

enum class InputStatus { Data, Timeout, End, Interrupted };
