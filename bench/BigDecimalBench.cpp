/*
 * Times five operations for BigDecimal and for GMP, on whole numbers and on numbers with
 * BigDecimal::kScale fraction digits. Registration happens while the statics are initialized, and
 * each benchmark then makes its operands from fixed seeds, so both libraries get the same digits.
 */
#include "core/amount/BigDecimal.h"
#include "support/GmpDecimal.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <random>

// Each operation on two amounts of 300 digits, from text to text, beside the same by GMP.
// BigDecimal should take at most three times as long.
namespace {

constexpr std::size_t kDigits = 300;

std::string Amount(unsigned seed, std::size_t fractionDigits) {
    std::minstd_rand random(seed);
    std::string text(kDigits, '0');
    // Digits run from 1 to 9, so no leading zero shortens the number.
    for (char& digit : text) digit = static_cast<char>('1' + random() % 9);
    // The point goes before the last fractionDigits digits: 20 of them put it at index 280. More
    // than kDigits would wrap the unsigned subtraction.
    if (fractionDigits > 0) text.insert(kDigits - fractionDigits, 1, '.');
    return text;
}

struct Compare {
    int operator()(const auto& a, const auto& b) const { return a.CompareTo(b); }
};

template <class Decimal, class Operation>
void Run(benchmark::State& state) {
    const auto fractionDigits = static_cast<std::size_t>(state.range(0));
    const std::string a = Amount(1, fractionDigits), b = Amount(2, fractionDigits);
    // Both operands are parsed anew in each pass, so parsing counts in the time.
    for (auto _ : state) benchmark::DoNotOptimize(Operation()(Decimal(a), Decimal(b)));
}

template <class Operation>
bool Register(const std::string& name) {
    for (auto* added :
         {benchmark::RegisterBenchmark((name + "/BigDecimal").c_str(), Run<BigDecimal, Operation>),
          benchmark::RegisterBenchmark((name + "/GMP").c_str(), Run<GmpDecimal, Operation>)}) {
        added->ArgName("fraction")->Arg(0)->Arg(BigDecimal::kScale);
    }
    // The constant result lets the registrations below be chained with &&, which runs them in
    // order.
    return true;
}

const bool registered = Register<std::plus<>>("Add") && Register<std::minus<>>("Subtract") &&
                        Register<std::multiplies<>>("Multiply") && Register<std::divides<>>("Divide") &&
                        Register<Compare>("Compare");

}  // namespace
