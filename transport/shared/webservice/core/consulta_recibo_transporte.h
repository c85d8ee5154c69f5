#pragma once

#include <QString>
#include <memory>

#include "dfe/codes/core/conversao.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "transport/shared/webservice/core/identificacao_resposta.h"

// What the receipt queries of the transport documents (CT-e, MDF-e) share on a family's request
// frame (Base): consReci<doc> of a receipt, the reading of retConsReci<doc> with its protocols
// kept as the authority sent them, the log lines, and the polling of a batch in process with the
// protocols given to their documents. The family's description F names, beside the frame's:
//   Lista                                      the document list
//   kSigla                                     the document's name in the elements ("CTe")
//   kServico, kAcao, kResultado                the service, its action and its answer element
//   kProtocolo                                 the protocol element ("protCTe")
//   kRetRecepcao                               the component's status while polling
//   kRecibo                                    the status of the single receipt query
//   kLayoutRecibo                              the receipt layout
//   kNaoConfirmados, kAcrescentarNaoConfirmados the heading of the documents left unconfirmed,
//                                              and whether it follows the first protocol's text
//   Numero(doc), Processo(doc)                 a document's number and processed record
//   AnexarProtocolo(componente, lista, prot, versao) a protocol given to its document
// The members are defined in consulta_recibo_transporte_impl.h, instantiated by the family.

namespace transport::webservice {

template <class Base, class F>
class TConsultaReciboTransporte : public Base, public TIdentificacaoResposta {
public:
    // The status of the query, at the receipt layout.
    TConsultaReciboTransporte(typename F::Componente* owner, typename F::Lista& lista,
                              typename Base::TStatusFamilia status);
    ~TConsultaReciboTransporte() override;

    QString Recibo() const { return recibo_.trimmed(); }
    void SetRecibo(const QString& v) { recibo_ = v; }
    int cMsg() const { return cMsg_; }
    QString xMsg() const { return xMsg_; }

protected:
    // The answer's fields emptied and a new reader; Recibo survives.
    void LimparResposta();
    void DefinirDadosMsg() override;
    // Reads the answer into the fields; raises for an empty or unreadable one.
    void LerRetorno();
    QString LinhasLog(bool comMensagem) const;
    // The previous answer's protocols taken back out of the matching documents.
    void LimparProtocolos();
    // Polls while the batch is in process with the component's waits between the queries; true
    // when the batch is processed (104) and at least one document is confirmed, with the first
    // protocol's key and number.
    bool ConsultarAteProcessar(QString& chave, QString& protocolo);
    // The receipt names the files only when it is made of digits.
    QString PrefixoDoRecibo();

    typename F::Lista& lista_;
    QString recibo_;
    QString xMsg_;
    int cMsg_ = 0;
    std::unique_ptr<dfe::TRetConsReciDFe> retorno_;

private:
    bool AplicarProtocolos(QString& chave, QString& protocolo);
};

// The answer of a receipt on a family's receipt query (Consulta), for the poll of a batch
// (Sondagem) or one query of a receipt:
// - the poll is made again while the batch is in process (105); its Clear also takes the
//   previous answer's protocols back out of the matching documents, the status stays while the
//   poll goes on (Executar sets it back), the receipt names the files and the log has the
//   message; the family's class keeps the key and protocol it gives back, and Executar;
// - the single query is true for 104 (processed); the documents are left as they are.
template <class Consulta, class F, bool Sondagem>
class TRespostaReciboTransporte : public Consulta {
public:
    TRespostaReciboTransporte(typename F::Componente* owner, typename F::Lista& lista)
        : Consulta(owner, lista, Sondagem ? F::kRetRecepcao : F::kRecibo) {
        Clear();
    }
    void Clear() override {
        Consulta::Clear();
        if (Sondagem)
            this->LimparProtocolos();
        this->LimparResposta();
    }

protected:
    bool TratarResposta() override {
        this->LerRetorno();
        return this->cStat_ == (Sondagem ? 105 : 104);
    }
    void FinalizarServico() override {
        if (!Sondagem)
            Consulta::FinalizarServico();
    }
    QString GerarMsgLog() override { return this->LinhasLog(Sondagem); }
    QString GerarPrefixoArquivo() override {
        return Sondagem ? this->PrefixoDoRecibo() : Consulta::GerarPrefixoArquivo();
    }
};

template <class Consulta, class F>
using TRetRecepcaoTransporte = TRespostaReciboTransporte<Consulta, F, true>;
template <class Consulta, class F>
using TReciboTransporte = TRespostaReciboTransporte<Consulta, F, false>;

}  // namespace transport::webservice
