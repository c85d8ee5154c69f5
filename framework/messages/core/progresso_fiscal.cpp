#include "framework/messages/core/progresso_fiscal.h"

#include <memory>

#include "framework/messages/core/mensagem_control.h"

namespace framework {

void ExecutarComProgressoFiscal(TAoProgressoFiscal& aoProgresso,
                                const std::function<void()>& operacao) {
    if (!operacao) {
        throw EArgumentNilException(QStringLiteral("Operacao"));
    }
    const TAoProgressoFiscal anterior = aoProgresso;
    auto espera = std::make_shared<TIdEspera>(0);
    aoProgresso = [espera](const QString& texto) {
        if (texto.isEmpty()) {
            TMensagemControl::ConcluirEspera(*espera);
            *espera = 0;
        } else if (*espera == 0) {
            *espera = TMensagemControl::IniciarEspera(texto, 0, 0, true);
        } else {
            TMensagemControl::AtualizarEspera(*espera, texto, 0, 0);
        }
    };
    struct TRestaurar {
        TAoProgressoFiscal& Variavel;
        const TAoProgressoFiscal& Anterior;
        std::shared_ptr<TIdEspera> Espera;
        ~TRestaurar() {
            Variavel = Anterior;
            try {
                if (*Espera != 0) {
                    TMensagemControl::ConcluirEspera(*Espera);
                }
            } catch (...) {
                // Ending the wait must not hide the operation's own outcome.
            }
        }
    } restaurar{aoProgresso, anterior, espera};
    operacao();
}

}  // namespace framework
