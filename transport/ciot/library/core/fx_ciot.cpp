#include "transport/ciot/library/core/fx_ciot.h"

#include "transport/ciot/library/core/contratos.h"

namespace transport::ciot {

TFxCIOT::TFxCIOT()
    : TFxDFe([](TFxDFe* dono) -> std::unique_ptr<dfe::TConfiguracoes> {
          return std::make_unique<TConfiguracoesCIOT>(dono);
      }) {
    contratos_ = std::make_unique<TContratos>(this);
}

TFxCIOT::~TFxCIOT() {
    contratos_.reset();
}

void TFxCIOT::SetStatus(TStatusFxCIOT value) {
    if (value == status_)
        return;
    status_ = value;
    if (OnStatusChange)
        OnStatusChange(*this);
}

QString TFxCIOT::GerarNomeArqSchema(TLayOutCIOT aLayOut, double versaoServico) {
    const QString schema = ObterSchemaDoServico(LayOutCIOTToServico(aLayOut));
    QString arquivo;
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
        SetStatus(TStatusFxCIOT::stCIOTIdle);
        throw;
    }
    SetStatus(TStatusFxCIOT::stCIOTIdle);
}

}  // namespace transport::ciot
