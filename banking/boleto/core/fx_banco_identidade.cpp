// A layout's identity and sizes set in two calls.
#include "banking/boleto/core/fx_banco_identidade.h"

namespace banking {

namespace {

// Zero is a real value and is stored; only a negative one keeps the member.
void Definir(int& membro, int valor) {
    if (valor >= 0) {
        membro = valor;
    }
}

}  // namespace

void TFxBancoIdentificado::DefinirIdentidade(int numero, int digito, const char* nome,
                                             int correspondente) {
    Definir(fpNumero, numero);
    Definir(fpDigito, digito);
    // Null keeps the current name, while an empty text replaces it.
    if (nome != nullptr) {
        fpNome = QString::fromUtf8(nome);
    }
    Definir(fpNumeroCorrespondente, correspondente);
}

// Each size is decided separately: (11, -1, 7, -1) changes nosso número and account and keeps
// agency and wallet.
void TFxBancoIdentificado::DefinirTamanhos(int nossoNumero, int agencia, int conta, int carteira) {
    Definir(fpTamanhoMaximoNossoNum, nossoNumero);
    Definir(fpTamanhoAgencia, agencia);
    Definir(fpTamanhoConta, conta);
    Definir(fpTamanhoCarteira, carteira);
}

}  // namespace banking
