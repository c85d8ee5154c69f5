#pragma once

#include <QDateTime>
#include <QString>

#include "dfe/nfe/core/nfe_webservice_base.h"

namespace dfe {
struct TProtDFeCollectionItem;
}

namespace dfe::nfe {

class TNotasFiscais;
class NotaFiscal;

// Batch sending (enviNFe): synchronous answers are read at once and their protocol applied;
// asynchronous ones give a receipt.
class TNFeRecepcao : public TNFeWebService {
public:
    TNFeRecepcao(TFxNFe* owner, TNotasFiscais& notas);
    QString ClassName() const override { return QStringLiteral("TNFeRecepcao"); }
    void Clear() override;

    QString Lote() const { return lote_.trimmed(); }
    void SetLote(const QString& v) { lote_ = v; }
    QString Recibo() const { return recibo_.trimmed(); }
    bool Sincrono = false;
    bool Zipado = false;
    TVersaoDF VersaoDF = TVersaoDF::ve400;
    QString versao, verAplic, xMotivo, Protocolo;
    TFxTipoAmbiente TpAmb = TFxTipoAmbiente::taProducao;
    int cStat = 0, cUF = 0, TMed = 0;
    QDateTime dhRecbto;

protected:
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    TNotasFiscais& notas_;
    QString lote_, recibo_;
};

// Applies an authority's protocol to a document: procNFe, the nfeProc text for an authorised
// one, and its saving. Raises EFxNFeException when the digest differs.
void AplicarProtocoloNFe(TFxNFe& nfe, NotaFiscal& nota, const TProtDFeCollectionItem& prot,
                         const QString& versaoServico);
// A processed note saved: over the file it was loaded from, and under its standard name.
void GravarNotaProcessada(TFxNFe& nfe, NotaFiscal& nota);
// Applies a protocol to the first document of its key; false when no document has that key.
bool AplicarProtocoloNaNota(TFxNFe& nfe, TNotasFiscais& notas, const TProtDFeCollectionItem& prot,
                            const QString& versaoServico);

}  // namespace dfe::nfe
