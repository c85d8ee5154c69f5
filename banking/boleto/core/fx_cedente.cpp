/*
 * Normalises the beneficiary's branch, account and tax number as they are set, so the getters
 * return the stored form, not the typed one.
 */
#include "banking/boleto/core/fx_cedente.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "platform/fxutil/cpf_cnpj.h"
#include "platform/fxutil/formatadores.h"
#include "platform/fxutil/texto.h"

namespace banking {

void TFxCedente::SetAgencia(const QString& valor) {
    if (valor == agencia_) {
        return;
    }
    // The size is the one of the bank selected at this moment.
    agencia_ = AjustarNumeroPorTamanho(valor, boleto_->Banco().TamanhoAgencia(), false);
}

void TFxCedente::SetConta(const QString& valor) {
    if (valor == conta_) {
        return;
    }
    conta_ = AjustarNumeroPorTamanho(valor, boleto_->Banco().TamanhoConta(), false);
}

void TFxCedente::SetCNPJCPF(const QString& valor) {
    if (valor == cnpjCpf_) {
        return;
    }
    QString doc = platform::fxutil::SomenteLetrasENumeros(valor).toUpper();
    if (doc.isEmpty()) {
        cnpjCpf_.clear();
        return;
    }
    // Reads tipoInscricao_, so that is set first; under pJuridica, 11 characters still count as a
    // CPF.
    bool cpf = tipoInscricao_ == pFisica || doc.size() == 11;
    QString numero = cpf ? doc.right(11) : doc.right(14);
    QString erro =
        cpf ? platform::fxutil::ValidarCPF(numero) : platform::fxutil::ValidarCNPJ(numero);
    // Throwing before the assignment keeps the earlier number.
    if (!erro.isEmpty()) {
        throw EFxBoleto(erro);
    }
    cnpjCpf_ = cpf ? platform::fxutil::FormatarCPF(numero) : platform::fxutil::FormatarCNPJ(numero);
}

}  // namespace banking
