// A layout's identity and sizes set from one table.
#include "banking/boleto/core/fx_banco_identidade.h"

namespace banking {

void TFxBancoIdentificado::DefinirIdentidade(const IdentidadeBanco& identidade) {
    const auto definir = [](int& membro, int valor) {
        if (valor >= 0) {
            membro = valor;
        }
    };
    definir(fpNumero, identidade.numero);
    definir(fpDigito, identidade.digito);
    if (identidade.nome != nullptr) {
        fpNome = QString::fromUtf8(identidade.nome);
    }
    definir(fpNumeroCorrespondente, identidade.correspondente);
    definir(fpTamanhoMaximoNossoNum, identidade.nossoNumero);
    definir(fpTamanhoAgencia, identidade.agencia);
    definir(fpTamanhoConta, identidade.conta);
    definir(fpTamanhoCarteira, identidade.carteira);
}

}  // namespace banking
