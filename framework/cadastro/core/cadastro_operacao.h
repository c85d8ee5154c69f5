#pragma once

#include <initializer_list>

namespace framework {

// What a register operation does.
enum class TAcaoCadastroSimples { csIncluir, csEditar, csExcluir };

// How a write ended: refused, committed, or unknown (the commit's confirmation was lost).
enum class TConfirmacaoCadastro { ccRejeitada, ccConfirmada, ccIndeterminada };

// A set of register operations (the user's register rights on a window).
class TPermissoesCadastroSimples {
public:
    TPermissoesCadastroSimples() = default;
    TPermissoesCadastroSimples(std::initializer_list<TAcaoCadastroSimples> acoes) {
        for (auto a : acoes)
            Incluir(a);
    }
    static TPermissoesCadastroSimples Todas() {
        return {TAcaoCadastroSimples::csIncluir, TAcaoCadastroSimples::csEditar,
                TAcaoCadastroSimples::csExcluir};
    }
    bool Contem(TAcaoCadastroSimples a) const { return (bits_ & Bit(a)) != 0; }
    void Incluir(TAcaoCadastroSimples a) { bits_ |= Bit(a); }
    void Excluir(TAcaoCadastroSimples a) { bits_ &= ~Bit(a); }
    bool Vazia() const { return bits_ == 0; }
    bool operator==(const TPermissoesCadastroSimples&) const = default;

private:
    static unsigned Bit(TAcaoCadastroSimples a) { return 1u << static_cast<unsigned>(a); }
    unsigned bits_ = 0;
};

}  // namespace framework
