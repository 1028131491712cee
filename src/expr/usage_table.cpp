// Usage lines of the arithmetic, comparison, logic and conversion commands.
#include "interp/usage.h"

namespace {
// Each entry pairs a command name with its usage line. Numeric comparisons take -unsigned, text
// comparisons take -nocase, and ++, --, incr and decr share one option set. The expr, calc,
// explain, funct, arity and let names appear twice, and the two lines for let differ, so the array
// holds both texts for each of these names.
const CommandUsage kExprUsage[] = {
    {"+", "+ a b"}, {"-", "- a b"}, {"*", "* a b"}, {"/", "/ a b"}, {"**", "** a b"}, {"%", "% a b"},
    {"&", "& a b"}, {"|", "| a b"}, {"^", "^ a b"}, {"&&", "&& a b"}, {"||", "|| a b"},
    {"<<", "<< a count ?width?"}, {">>", ">> a count ?width?"},
    {"==", "== a b ?-unsigned?"}, {"!=", "!= a b ?-unsigned?"}, {"<", "< a b ?-unsigned?"},
    {">", "> a b ?-unsigned?"}, {"<=", "<= a b ?-unsigned?"}, {">=", ">= a b ?-unsigned?"},
    {"eq", "eq a b ?-nocase?"}, {"ne", "ne a b ?-nocase?"}, {"lt", "lt a b ?-nocase?"},
    {"gt", "gt a b ?-nocase?"}, {"le", "le a b ?-nocase?"}, {"ge", "ge a b ?-nocase?"},
    {"eqi", "eqi a b"}, {"nei", "nei a b"}, {"lti", "lti a b"}, {"gti", "gti a b"}, {"lei", "lei a b"},
    {"gei", "gei a b"}, {"eqn", "eqn a b length ?-nocase?"}, {"nen", "nen a b length ?-nocase?"},
    {"!", "! value ?-unsigned?"}, {"~", "~ value ?-unsigned?"}, {"+++", "+++ name-or-value"},
    {"++", "++ name-or-value ?step? ?-unsigned? ?-width bits?"},
    {"--", "-- name-or-value ?step? ?-unsigned? ?-width bits?"},
    {"incr", "incr name-or-value ?step? ?-unsigned? ?-width bits?"},
    {"decr", "decr name-or-value ?step? ?-unsigned? ?-width bits?"},
    {"+=", "+= name value ?-unsigned?"}, {"-=", "-= name value ?-unsigned?"},
    {"*=", "*= name value ?-unsigned?"}, {"/=", "/= name value ?-unsigned?"},
    {"&=", "&= name value ?-unsigned?"}, {"|=", "|= name value ?-unsigned?"},
    {"^=", "^= name value ?-unsigned?"}, {"?", "? condition then ?:? else"},
    {"any", "any value ?value ...?"}, {"all", "all value ?value ...?"},
    {"min", "min value ?value ...?"}, {"max", "max value ?value ...?"},
    {"mean", "mean value ?value ...?"}, {"median", "median value ?value ...?"},
    {"mode", "mode value ?value ...?"}, {"fmod", "fmod x y"}, {"fib", "fib n"},
    {"bool", "bool ?value?"}, {"true", "true ?value?"}, {"false", "false ?value?"}, {"sbool", "sbool ?value?"},
    {"bit", "bit invert value ?-8|-16|-32|-64?"},
    {"char", "char value"}, {"uchar", "uchar value"}, {"short", "short value"}, {"ushort", "ushort value"},
    {"long", "long value"}, {"ulong", "ulong value"}, {"int", "int value"}, {"wide", "wide value"},
    {"signed", "signed value"}, {"uint", "uint value"}, {"unsigned", "unsigned value"},
    {"float", "float value"}, {"double", "double value"}, {"atof", "atof value"}, {"ftoa", "ftoa value"},
    {"ceil", "ceil value"}, {"round", "round value ?places?"}, {"trunc", "trunc value places"},
    {"fpart", "fpart value ?precision?"}, {"fraction", "fraction value"}, {"integral", "integral value"},
    {"precision", "precision value"},
    {"expr", "expr word ?word ...?"},
    {"calc", "calc word ?word ...? ?-explain?"},
    {"explain", "explain word ?word ...?"},
    {"funct", "funct name ?arg ...?"},
    {"arity", "arity name"},
    {"let", "let name ... op ?value ...?"},
    {"expr", "expr arg ?arg ...?"}, {"calc", "calc word ?word ...? ?-explain?"}, {"explain", "explain word ?word ...?"},
    {"funct", "funct name ?arg ...?"}, {"arity", "arity name"}, {"let", "let name ?name ...? op ?value ...?"},
    {"content", "content text open close ?-var name?"},
};
}  // namespace

// The whole array is returned as a span, both copies of the repeated names included. Callers get a
// view of static storage.
std::span<const CommandUsage> quarnExprUsage() { return kExprUsage; }
