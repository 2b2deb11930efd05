#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/source/SourceError.h"

namespace tavo::bake {

/// The named values that a source can refer to.
using Values = std::map<std::string, std::string, std::less<>>;

/// Replaces each `$(name)` with that value, and each `$(expression)` with its result. An expression has numbers,
/// names, brackets, + - * / %, // for whole division, < > == and the functions sin and cos of degrees.
std::string Substitute(std::string_view text, const Values& values, const Location& where);

/// One set of values for each turn of a repetition such as "n in 1..20" or "colour in red green blue".
/// Each has `n_index` too, counted from 0.
std::vector<Values> Repeat(std::string_view repetition, const Values& values, const Location& where);

float ParseNumber(std::string_view text, const Location& where);
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");

}  // namespace tavo::bake
