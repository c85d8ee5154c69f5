/*
 * Supplies named calculation cases, each with a base, its percentages and the expected amount,
 * ending with inputs that must be refused.
 */
#pragma once

#include <vector>

namespace tax {

// The amounts of the integer rule; also run against the database's SP_RTC_VALOR.
struct TCasoValorRTC {
    const char* nome;
    double base, aliquota, reducao, diferimento;
    double esperado;  // < 0: refused
};

inline const std::vector<TCasoValorRTC>& CasosValorRTC() {
    // The worked case: 26.5 less 40 % is 15.9, and 15.9 % of 1234.56 is 196.295, rounded to
    // 196.30; deferring 30 % of that leaves 137.41. With 33.3333 % off, 0.1 becomes 0.0667, which
    // gives 6.67 on 10000.
    static const std::vector<TCasoValorRTC> casos = {
        {"plain", 1000, 0.9, 0, 0, 9.00},
        {"reduced rate 7.08", 100, 17.7, 60, 0, 7.08},
        {"0.005 going up", 0.50, 1, 0, 0, 0.01},
        {"0.0049 going down", 0.49, 1, 0, 0, 0.00},
        {"worked 26.5 less 40", 1234.56, 26.5, 40, 0, 196.30},
        {"30 % deferred", 1234.56, 26.5, 40, 30, 137.41},
        {"100 % deferred", 1234.56, 26.5, 40, 100, 0.00},
        {"100 % reduced", 1234.56, 26.5, 100, 0, 0.00},
        {"zero base", 0, 26.5, 0, 0, 0.00},
        {"effective rate to four decimals", 10000, 0.1, 33.3333, 0, 6.67},
        {"largest base", 99999999999.9999, 100, 0, 0, 100000000000.00},
        {"largest base deferred", 99999999999.9999, 26.5, 0, 50, 13250000000.00},
        {"base above the range", 100000000000.0, 1, 0, 0, -1},
        {"negative base", -0.01, 1, 0, 0, -1},
        {"reduction above 100", 100, 1, 100.0001, 0, -1},
        {"rate above 100", 100, 100.0001, 0, 0, -1},
        {"negative deferral", 100, 1, 0, -0.0001, -1},
    };
    return casos;
}

}  // namespace tax
