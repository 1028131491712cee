// Marks a printf-style function so the compiler checks its calls against the C99 printf
// rules the program relies on (MinGW would otherwise assume the Windows C library's).
#pragma once

#if defined(__MINGW32__)
#define QUARN_FORMAT_CHECK(format_index, first_arg) __attribute__((format(gnu_printf, format_index, first_arg)))
#else
#define QUARN_FORMAT_CHECK(format_index, first_arg) __attribute__((format(printf, format_index, first_arg)))
#endif
