/*
 * Keeps a registration query's identifiers mutually exclusive: each setter clears the other two
 * fields, so the request filled from them carries at most one non-empty value.
 */
#include "dfe/webservice/core/identificacao_cadastro.h"

#include "dfe/webservice/core/dfe_comum.h"

namespace dfe {

void TIdentificacaoCadastro::SetIE(const QString& v) {
    ie_ = v;
    // An empty value touches only its own field, so assigning blanks after the real identifier
    // does not erase it.
    if (!v.isEmpty()) {
        cnpj_.clear();
        cpf_.clear();
    }
}

void TIdentificacaoCadastro::SetCNPJ(const QString& v) {
    cnpj_ = v;
    if (!v.isEmpty()) {
        ie_.clear();
        cpf_.clear();
    }
}

void TIdentificacaoCadastro::SetCPF(const QString& v) {
    cpf_ = v;
    if (!v.isEmpty()) {
        ie_.clear();
        cnpj_.clear();
    }
}

void TIdentificacaoCadastro::PreencherIdentificacao(TConsCad& cons) const {
    cons.IE = ie_;
    cons.CNPJ = cnpj_;
    cons.CPF = cpf_;
}

}  // namespace dfe
