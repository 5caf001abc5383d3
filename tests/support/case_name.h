#pragma once
// Table cases appear in test output under their own `name`.
#include <gtest/gtest.h>

#include <string>

namespace trevo::testing {

struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& param_info) const {
    return param_info.param.name;
  }
};

}  // namespace trevo::testing
