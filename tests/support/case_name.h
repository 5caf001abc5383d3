#pragma once
// Table cases appear in test output under their own name: the case's `name`, or the case itself
// when it is a string. GoogleTest takes only letters, digits and underscores there, so anything
// else in a readable name becomes an underscore.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <type_traits>

namespace trevo::testing {

struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& param_info) const {
    std::string name;
    if constexpr (std::is_convertible_v<const Case&, std::string_view>) {
      name = std::string_view(param_info.param);
    } else {
      name = std::string_view(param_info.param.name);
    }
    for (char& c : name) {
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
  }
};

}  // namespace trevo::testing
