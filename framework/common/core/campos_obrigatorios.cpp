/*
 * Picks the labels of the fields not filled and builds from them the message that tells the user
 * what is missing.
 */
#include "framework/common/core/campos_obrigatorios.h"

namespace framework {

QStringList CamposNaoPreenchidos(const QVector<TCampoObrigatorio>& Campos) {
    QStringList faltando;
    for (const auto& c : Campos) {
        if (!c.Preenchido) {
            faltando << c.Rotulo;
        }
    }
    return faltando;
}

QString MensagemCamposObrigatorios(const QVector<TCampoObrigatorio>& Campos) {
    QString linhas;
    for (const QString& rotulo : CamposNaoPreenchidos(Campos)) {
        linhas += QStringLiteral("\r\n\u2022 ") + rotulo;
    }
    // Each line brings its own leading break, and the heading alone is never returned, so callers
    // can test for emptiness.
    return linhas.isEmpty() ? QString()
                            : QStringLiteral("Preencha os campos obrigatórios:") + linhas;
}

}  // namespace framework
