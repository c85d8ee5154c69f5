#include "invoicing/nfeconfig/core/dados_configuracao_nfe.h"

#include <utility>

namespace invoicing {

QString CamposObrigatoriosNFe(const TConfiguracaoNFe& c) {
    const std::pair<QString, QString> itens[] = {
        {c.CertificadoNumero, QStringLiteral("Número do certificado")},
        {c.Email, QStringLiteral("Email")},
        {c.OrientacaoDANFE, QStringLiteral("Orientação do DANFE")},
        {c.TipoAmbiente, QStringLiteral("Tipo de ambiente")},
        {c.UFDestino, QStringLiteral("UF")},
    };
    QString faltam;
    for (const auto& [valor, titulo] : itens)
        if (valor.trimmed().isEmpty())
            faltam += QStringLiteral("\r\n") + titulo;
    return faltam;
}

}  // namespace invoicing
