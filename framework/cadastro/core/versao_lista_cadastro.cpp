/*
 * Keeps the list versions in one map for the process, keyed by upper-cased name, with one mutex
 * guarding reads and increments.
 */
#include "framework/cadastro/core/versao_lista_cadastro.h"

#include <QHash>
#include <mutex>

namespace framework {

namespace {

std::mutex gTrava;
QHash<QString, std::uint64_t>& Versoes() {
    static QHash<QString, std::uint64_t> versoes;
    return versoes;
}

}  // namespace

std::uint64_t VersaoListaCadastro(const QString& Registro) {
    std::lock_guard<std::mutex> trava(gTrava);
    return Versoes().value(Registro.toUpper(), 0);
}

std::uint64_t IncrementarVersaoListaCadastro(const QString& Registro) {
    std::lock_guard<std::mutex> trava(gTrava);
    // A new name is inserted at 0, so its first raise returns 1.
    return ++Versoes()[Registro.toUpper()];
}

}  // namespace framework
