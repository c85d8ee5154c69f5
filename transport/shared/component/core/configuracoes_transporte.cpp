#include "transport/shared/component/core/configuracoes_transporte.h"

#include <filesystem>

namespace transport::componente {

QString PastaDoTipoEvento(const QString& pasta, dfe::TFxTipoEvento tipoEvento,
                          bool adicionarLiteral) {
    std::filesystem::path dir = pasta.toStdString();
    if (adicionarLiteral) {
        // The short names of the core's table are fixed identifiers, never outside data.
        const QString evento = dfe::TipoEventoToNome(tipoEvento);
        if (!evento.isEmpty())
            dir /= evento.toStdString();
    }
    std::filesystem::create_directories(dir);
    return QString::fromStdString(dir.string());
}

}  // namespace transport::componente
