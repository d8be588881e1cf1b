/*
 * Fills the sample record with fixed values and the current UTC time.
 */
#include "services/analytics/EventKinds.h"

#include <chrono>

#include "Clock.h"

namespace Kyr::Mobile::Services {
namespace {

// Gives midnight UTC at the start of that day, as sys_days counts whole days.
EventDateTime Day(int year, unsigned month, unsigned day) {
    using namespace std::chrono;
    return {sys_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day))};
}

}  // namespace

// example_nilable_bool is not assigned, so it stays empty and shows how an absent value travels,
// as does the middle entry of example_array_of_nilable_ints.
ExampleEventLog::ExampleEventLog() {
    auto& p = payload;
    p.example_string = "Example";
    p.example_bool = true;
    p.example_double = -1.618;
    p.example_date = {rt::Clock::Current().UtcNow()};
    p.example_enum = ExampleEnum::two_b;
    p.example_nilable_int = 7;
    p.example_list = {1, 1, 2, 3, 5};
    p.example_array = {8, 13, 21};
    p.example_struct = {76, "Name"};
    p.example_array_of_structs = {{1, "Name One"}, {2, "Name Two"}};
    p.example_array_of_enums = {ExampleEnum::two_b, ExampleEnum::one_a};
    p.example_array_of_dates = {Day(1986, 1, 1), Day(1968, 3, 6)};
    p.example_array_of_nilable_ints = {1, std::nullopt, 3};
    p.example_single_destination = true;
}

}  // namespace Kyr::Mobile::Services
