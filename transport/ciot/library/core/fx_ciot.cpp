/*
 * Ties the CIOT settings, the contracts and the requests into one component on top of the general
 * TFxDFe. A send checks the number of contracts, signs the list and hands over to the web
 * services; the lookups translate a CIOT layout into the base's service names under a fixed model
 * and state; a mail is wrapped in a status change.
 */
#include "transport/ciot/library/core/fx_ciot.h"

#include "transport/ciot/library/core/ciot_webservices.h"
#include "transport/ciot/library/core/contratos.h"
#include "transport/shared/component/core/componente_transporte.h"

namespace transport::ciot {

// The base builds its settings through this factory; the static_cast in Configuracoes() relies on
// it returning a TConfiguracoesCIOT.
TFxCIOT::TFxCIOT()
    : TFxDFe([](TFxDFe* dono) -> std::unique_ptr<dfe::TConfiguracoes> {
          return std::make_unique<TConfiguracoesCIOT>(dono);
      }) {
    contratos_ = std::make_unique<TContratos>(this);
    webServices_ = std::make_unique<TWebServices>(this);
}

// The contracts go first, then the requests.
TFxCIOT::~TFxCIOT() {
    contratos_.reset();
    webServices_.reset();
}

bool TFxCIOT::Enviar(const QString& aNomePDF) {
    if (!componente::QuantidadeAceita(*this, contratos_->Count(), 1, "ERRO: Nenhum CIOT adicionado",
                                      "CIOT", " CIOT"))
        return false;
    // Signing generates the request again, so it has to come before the send.
    contratos_->Assinar();
    return webServices_->Envia(aNomePDF);
}

void TFxCIOT::SetStatus(TStatusFxCIOT value) {
    if (value == status_)
        return;
    // Stored before the event, so a handler that reads Status() sees the new value.
    status_ = value;
    if (OnStatusChange)
        OnStatusChange(*this);
}

namespace {
const QString kModelo = QStringLiteral("CIOT");
const QString kUF = QStringLiteral("XX");
}  // namespace

void TFxCIOT::LerServicoDeParams(TLayOutCIOT layOutServico, double& versao, QString& url) {
    // Goes in as the version asked for and comes back as the version found.
    versao = VersaoCIOTToDbl(Configuracoes().Geral().VersaoDF);
    url.clear();
    TFxDFe::LerServicoDeParams(kModelo, kUF, Configuracoes().WebServices().Ambiente,
                               LayOutCIOTToServico(layOutServico), versao, url);
}

QString TFxCIOT::LerVersaoDeParams(TLayOutCIOT layOutServico) {
    const double versao = TFxDFe::LerVersaoDeParams(
        kModelo, kUF, Configuracoes().WebServices().Ambiente, LayOutCIOTToServico(layOutServico),
        VersaoCIOTToInt(Configuracoes().Geral().VersaoDF));
    return QString::number(versao, 'f', 2);
}

QString TFxCIOT::GerarNomeArqSchema(TLayOutCIOT aLayOut, double versaoServico) {
    const QString schema = ObterSchemaDoServico(LayOutCIOTToServico(aLayOut));
    QString arquivo;
    // An empty schema name skips the search and leaves the result empty.
    if (!schema.isEmpty())
        LocalizarSchema(schema, versaoServico, arquivo);
    return arquivo;
}

void TFxCIOT::EnviarEmail(const QString& sPara, const QString& sAssunto,
                          const QStringList& sMensagem, const QStringList& sCC,
                          const QStringList& anexos, const QByteArray* streamCIOT,
                          const QString& nomeArq, const QStringList& sReplyTo,
                          const QStringList& sBCC) {
    SetStatus(TStatusFxCIOT::stCIOTEmail);
    try {
        TFxDFe::EnviarEmail(sPara, sAssunto, sMensagem, sCC, anexos, streamCIOT, nomeArq, sReplyTo,
                            sBCC);
    } catch (...) {
        // Restored before rethrowing, so whoever catches the error finds the component idle.
        SetStatus(TStatusFxCIOT::stCIOTIdle);
        throw;
    }
    SetStatus(TStatusFxCIOT::stCIOTIdle);
}

}  // namespace transport::ciot
