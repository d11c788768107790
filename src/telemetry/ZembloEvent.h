#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "platform/AnalyticsRecord.h"

// One telemetry event as the dashboards know it: the kind of record, the custom event's name or the
// transaction's source, which level it reports and its parameters in the order sent. The manager's
// one send pairs it with the values of a call.
struct ZembloEvent {
    using Kind = engine::AnalyticsRecord::Kind;

    // Current: the level count now. Next: one more, the level being played or about to be.
    enum class Level { Current, Next };
    // A spending is sent with a negative amount.
    enum class Amount { Earned, Spent };
    // Integer64 only carries a transaction's amount and balance.
    enum class Type { Text, Integer, Real, Integer64 };

    struct Param {
        const char* key = nullptr;
        Type type = Type::Text;
    };
    static constexpr std::size_t kMaxParams = 8;

    // What a caller hands over; the parameter's type decides how it is sent (a whole number goes out
    // as its decimal text for a text parameter, as a real for a real one).
    using Value = std::variant<std::string, int32_t, int64_t, double>;

    Kind kind = Kind::Custom;
    const char* name = "";    // custom events
    const char* source = "";  // transactions
    Level level = Level::Current;
    Amount amount = Amount::Earned;
    std::array<Param, kMaxParams> params{};
    std::size_t paramCount = 0;

    // Defined before its first use: clang cannot call a member template in a constant expression
    // ahead of its definition.
    template <std::size_t N>
    static constexpr ZembloEvent WithParams(ZembloEvent event, const Param (&params)[N]) {
        static_assert(N <= kMaxParams, "raise kMaxParams");
        for (std::size_t i = 0; i < N; ++i) event.params[i] = params[i];
        event.paramCount = N;
        return event;
    }

    static constexpr ZembloEvent Custom(const char* name, Level level) {
        return {.kind = Kind::Custom, .name = name, .level = level};
    }
    template <std::size_t N>
    static constexpr ZembloEvent Custom(const char* name, Level level, const Param (&params)[N]) {
        return WithParams(Custom(name, level), params);
    }
    // Sent with the values (amount, balance).
    static constexpr ZembloEvent Transaction(const char* source, Level level, Amount amount) {
        ZembloEvent event{.kind = Kind::Transaction, .source = source, .level = level, .amount = amount};
        return WithParams(event, {{"amount", Type::Integer64}, {"balance", Type::Integer64}});
    }
    template <std::size_t N>
    static constexpr ZembloEvent LevelRecord(Kind kind, Level level, const Param (&params)[N]) {
        return WithParams({.kind = kind, .level = level}, params);
    }
};
