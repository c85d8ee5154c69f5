#pragma once

#include <QString>
#include <cstdint>

// What the channel configuration dialog shows for its current row: which editors are read only,
// visible or enabled, and their captions, by the row's channel and key.

namespace transport {

struct TEstadoEditoresCanalCIOT {
    bool CanalSomenteLeitura = true;
    bool AtivaHabilitada = false;
    bool SelecionarCertificadoVisivel = false;
    bool SelecionarCertificadoHabilitado = false;
    bool LimparCertificadoVisivel = false;
    bool LimparCertificadoHabilitado = false;
    bool CertificadoSomenteLeitura = false;
    QString LegendaCertificado;
    bool MatrizVisivel = false;
    QString LegendaMatriz;
    bool IntegradorVisivel = false;
    bool operator==(const TEstadoEditoresCanalCIOT&) const = default;
};

// `existeLinha`: the table is open with a current or inserted row; `credencialNula`: its
// REF_CREDENCIAL is null. Channels are compared exactly.
TEstadoEditoresCanalCIOT EstadoEditoresCanalCIOT(bool existeLinha, std::int64_t id,
                                                 const QString& canal, bool credencialNula);

// The certificate picker's filter: the certificate's CNPJ, normalised, equals the company's.
bool CertificadoDaEmpresaCIOT(const QString& cnpjEmpresa, const QString& cnpjCertificado);
// The company CNPJ normalises to 14 characters; otherwise the dialog warns with
// kMensagemCNPJEmpresaCertificadoCIOT and offers no certificate.
bool CNPJEmpresaValidoParaCertificadoCIOT(const QString& cnpjEmpresa);
inline const QString kTituloCertificadoCIOT = QStringLiteral("Certificado do CIOT");
inline const QString kMensagemCNPJEmpresaCertificadoCIOT =
    QStringLiteral("Confira o CNPJ da empresa na Central de Configurações.");

}  // namespace transport
