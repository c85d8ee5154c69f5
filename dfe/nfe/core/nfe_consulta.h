#pragma once

#include <QDateTime>
#include <QString>

#include "dfe/nfe/core/nfe_webservice_base.h"
#include "dfe/nfe/events/core/ret_env_evento.h"
#include "dfe/webservice/core/dfe_comum.h"

namespace dfe::nfe {

class TNotasFiscais;
class NotaFiscal;

// The old-style cancellation result of a protocol query.
struct TRetCancNFe {
    QString versao;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QString chNFE;
    QDateTime dhRecbto;
    QString nProt;
};

// The protocol query (consSitNFe) of one key: the answer's protocol, cancellation and
// cancellation events, brought into the loaded note of that key.
class TNFeConsulta : public TNFeWebService {
public:
    TNFeConsulta(TFxNFe* owner, TNotasFiscais& notas);
    QString ClassName() const override { return QStringLiteral("TNFeConsulta"); }
    void Clear() override;

    QString NFeChave() const { return chave_; }
    // Refuses a value that is not an access key (prefix allowed): "Chave "..." inválida.".
    void SetNFeChave(const QString& valor);
    bool ExtrairEventos = false;

    QString Protocolo, XMotivo, versao, verAplic;
    QDateTime DhRecbto;
    TFxTipoAmbiente TpAmb = TFxTipoAmbiente::taProducao;
    int cStat = 0, cUF = 0;
    // The answer's authorisation protocol and its text as received.
    TProtDFeCollectionItem protNFe;
    QString XMLprotNFe;
    TRetCancNFe retCancNFe;
    // The note's events in the answer, each read whole (XML holds its text).
    TListaEvento<TRetEventoNFe> procEventoNFe;
    // The note's nfeProc with the answer's events, when there are events.
    QString RetNFeDFe;

protected:
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarUFSoap() override;
    QString GerarPrefixoArquivo() override;

private:
    void AtualizarNota(NotaFiscal& nota);
    // The answer's events text (from the first procEventoNFe to the end of the answer) and
    // the version of its first event.
    QString TextoEventos(QString& versaoEventos) const;
    // Each event of the text saved on its own in the event folder.
    void SalvarEventos(QString eventos, const QString& versaoEventos);
    TNotasFiscais& notas_;
    QString chave_;
};

}  // namespace dfe::nfe
