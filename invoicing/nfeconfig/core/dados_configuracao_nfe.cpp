/*
 * Lists the mandatory NF-e items that are empty by walking a fixed table, so the captions come out
 * in the table's order.
 */
#include "invoicing/nfeconfig/core/dados_configuracao_nfe.h"

#include <utility>

namespace invoicing {

QString CamposObrigatoriosNFe(const dfe::TConfiguracaoNFe& c, const QString& paginaGeral,
                              const QString& paginaEmail) {
    const struct {
        // A reference is enough: the table lives only during this call, and the caller's strings
        // outlast it.
        const QString& valor;
        QString titulo;
        const QString& pagina;
    } itens[] = {
        {c.CertificadoNumero, QStringLiteral("Número do certificado"), paginaGeral},
        {c.Email, QStringLiteral("Email"), paginaEmail},
        {c.OrientacaoDANFE, QStringLiteral("Orientação do DANFE"), paginaGeral},
        {c.TipoAmbiente, QStringLiteral("Tipo de ambiente"), paginaGeral},
        {c.UFDestino, QStringLiteral("UF"), paginaGeral},
    };
    QString faltam;
    for (const auto& i : itens) {
        // A value made only of spaces counts as empty.
        if (!i.valor.trimmed().isEmpty())
            continue;
        faltam += QStringLiteral("\r\n") + i.titulo;
        if (!i.pagina.isEmpty())
            faltam += QStringLiteral(", na página \"%1\"").arg(i.pagina);
    }
    return faltam;
}

}  // namespace invoicing
