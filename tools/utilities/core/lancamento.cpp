#include "tools/utilities/core/lancamento.h"

namespace tools::utilities {

QString MensagemLancamentoRecusado(const QString& codigo) {
    return QStringLiteral(
               "Não foi possível abrir o aplicativo. Contate o suporte Técnico, Código do "
               "Erro: ") +
           codigo;
}

bool LancamentoAutorizado(const QStringList& argumentos, const QString& token) {
    return !token.isEmpty() && !argumentos.isEmpty() && argumentos.first() == token;
}

}  // namespace tools::utilities
