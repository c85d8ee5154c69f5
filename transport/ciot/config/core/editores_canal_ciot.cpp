/*
 * Works out which channel editors are read only, visible or enabled as a plain value with no
 * widgets, so the dialog applies it and tests compare it whole. The certificate checks compare
 * documents after NormalizarDocumentoCIOT, never as typed.
 */
#include "transport/ciot/config/core/editores_canal_ciot.h"

#include "transport/ciot/operacao/core/operacao_ciot.h"

namespace transport {

TEstadoEditoresCanalCIOT EstadoEditoresCanalCIOT(bool existeLinha, std::int64_t id,
                                                 const QString& canal, bool credencialNula) {
    TEstadoEditoresCanalCIOT e;
    const QString c = existeLinha ? canal : QString();
    const bool certificado = c == kCanalANTT || c == kCanalPamcard;
    // Only a row not yet stored, with a key of zero or below, may change its channel: -1 gives
    // false, 5 gives true, and no row also gives true.
    e.CanalSomenteLeitura = !(existeLinha && id <= 0);
    e.AtivaHabilitada = certificado || c == kCanalEFrete;
    e.SelecionarCertificadoVisivel = certificado;
    e.SelecionarCertificadoHabilitado = certificado;
    e.LimparCertificadoVisivel = certificado;
    e.LimparCertificadoHabilitado = certificado && !credencialNula;
    e.CertificadoSomenteLeitura = certificado;
    if (c == kCanalANTT)
        e.LegendaCertificado = QStringLiteral("Número de série do certificado da ETC");
    else if (c == kCanalPamcard)
        e.LegendaCertificado = QStringLiteral("Certificado de homologação Pamcard");
    else
        e.LegendaCertificado = QStringLiteral("Referência da credencial (sem senha ou token)");
    e.MatrizVisivel = existeLinha && c != kCanalANTT;
    e.LegendaMatriz = c == kCanalPamcard ? QStringLiteral("CNPJ da matriz Pamcard")
                                         : QStringLiteral("Matriz ou unidade");
    e.IntegradorVisivel = c == kCanalEFrete;
    return e;
}

bool CNPJEmpresaValidoParaCertificadoCIOT(const QString& cnpjEmpresa) {
    return NormalizarDocumentoCIOT(cnpjEmpresa).size() == 14;
}

// Two blank documents would compare equal, so the dialog checks the company's CNPJ length before
// it uses this filter.
bool CertificadoDaEmpresaCIOT(const QString& cnpjEmpresa, const QString& cnpjCertificado) {
    return NormalizarDocumentoCIOT(cnpjCertificado) == NormalizarDocumentoCIOT(cnpjEmpresa);
}

}  // namespace transport
