#include "tools/utilities/core/lancamento.h"

namespace tools::utilities {

bool LancamentoAutorizado(const QStringList& argumentos, const QString& token) {
    return !token.isEmpty() && !argumentos.isEmpty() && argumentos.first() == token;
}

}  // namespace tools::utilities
