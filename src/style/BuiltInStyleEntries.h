#pragma once
// The entries of the built-in styles, kept as data: for each number the steps that turn a
// style into that built-in style, in the order in which they must run.

#include <functional>
#include <initializer_list>
#include <vector>

namespace kbs {

class TEditorStyle;

using BuiltInStep = std::function<void(TEditorStyle&)>;

// The steps of built-in style `number`; none for 0 (the defaults) and for unknown numbers.
const std::vector<BuiltInStep>& BuiltInStyleSteps(int number);

// The mode of an element in a style that shows only a few: 1 for the elements in `ones`,
// 2 for those in `twos`, 0 for all others.
int BuiltInMode(int number, std::initializer_list<int> ones, std::initializer_list<int> twos);

}  // namespace kbs
