// Text helpers of the progression screens: trimming localized texts and filling their "{0}", "{1}" ...
// placeholders (every occurrence; a placeholder without an argument stays as it is).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ProgressionScreens {

std::string Trimmed(std::string_view text);
std::string FillPlaceholders(std::string format, const std::vector<std::string>& args);

}  // namespace ProgressionScreens
