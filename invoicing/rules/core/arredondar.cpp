#include "invoicing/rules/core/arredondar.h"

#include <cfenv>
#include <cmath>

namespace invoicing {

namespace {

// Forces round-to-nearest while the rounding runs and restores the caller's mode.
class TModoArredondamento {
public:
    TModoArredondamento() : anterior_(std::fegetround()) { std::fesetround(FE_TONEAREST); }
    ~TModoArredondamento() { std::fesetround(anterior_); }
    TModoArredondamento(const TModoArredondamento&) = delete;
    TModoArredondamento& operator=(const TModoArredondamento&) = delete;

private:
    int anterior_;
};

long double Frac(long double v) {
    return v - std::trunc(v);
}

}  // namespace

double Arredondar(int casas, double valor) {
    const TModoArredondamento modo;
    const bool negativo = valor < 0;
    const long double a = std::fabs(static_cast<long double>(valor));
    const long double p = std::pow(10.0L, std::abs(casas));
    const long double i = std::trunc(a / 10);
    const long double f = Frac(a / 10);
    // The kept digits with the representation noise removed (half away from zero, 9 decimals).
    const long double v = std::floor(f * 10 * p * 1e9L + 0.5L) / 1e9L;
    long double k = std::trunc(v);
    const long double d = std::trunc(Frac(v) * 100);
    if (d > 50) {
        k += 1;
    } else if (d == 50) {
        if (static_cast<long long>(k) % 2 != 0)  // the last kept digit is odd
            k += 1;
        else if (Frac(v * 10) > 0.00001L)
            k += 1;
    }
    const long double r = i * 10 + k / p;
    return static_cast<double>(negativo ? -r : r);
}

TArredondar FuncaoArredondar() {
    return [](int casas, double valor) { return Arredondar(casas, valor); };
}

}  // namespace invoicing
