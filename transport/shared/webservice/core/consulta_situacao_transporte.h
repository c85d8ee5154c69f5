#pragma once

#include <QDateTime>
#include <QString>

#include "dfe/codes/core/conversao.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "platform/base/date_time.h"
#include "transport/shared/webservice/core/identificacao_resposta.h"

// What the situation queries of the transport documents (CT-e, MDF-e) share on a family's
// request frame (Base): the key asked, the header's cUF of the key, the files named by the key,
// the answer's identification, its authorisation protocol, the protocol and time that stand for
// the document's situation (the last event of a situation kind, else the authorisation), the
// digest check of a loaded document, the file of the document with its events and the log lines.
// The family's description F names:
//   Excecao                        the family's exception
//   kSigla                         the document's name in the elements ("CTe")
//   EventoDeSituacao(tipo)         whether an event of that kind stands for the situation
//   Pedido, kChavePedido           the request (consSitX) and its member taking the key
// The members are defined in consulta_situacao_transporte_impl.h, instantiated by the family.

namespace transport::webservice {

template <class Base, class F>
class TConsultaSituacaoTransporte : public Base, public TIdentificacaoResposta {
public:
    using Base::Base;

    QString Protocolo() const { return protocolo_; }
    QDateTime DhRecbto() const { return dhRecbto_; }
    QString XMotivo() const { return xMotivo_; }

protected:
    // The files' names and the answer's fields emptied; the key survives.
    void LimparSituacao();
    // The key from its first pair of digits on; an invalid one raises F::Excecao
    // "Chave "<value>" inválida.".
    void DefinirChave(const QString& valor);
    QString GerarUFSoap() override;
    QString GerarPrefixoArquivo() override;
    // The request of the key in the answer's environment and the service's version.
    void DefinirDadosMsg() override;
    // The answer's identification, the key, the receipt time, the protocol and its digest.
    QString GerarMsgLog() override;
    // The answer (the SOAP body's resultado element) read into ret, which the service's version
    // made; none raises, and so does one that cannot be read. Its identification and status are
    // kept, its reason becomes the message.
    template <class Ret>
    void LerSituacao(Ret& ret, const char* resultado);
    // The content of a processed event: the answer may wrap each one in an element of the same
    // name, so every such wrapper is taken off.
    static QString ConteudoProcEvento(const QString& xml);
    // The event folder of a processed event of that kind, by its author (CNPJ, else CPF) and the
    // day of its dhEvento.
    QString PastaDoEvento(const QString& xml, dfe::TFxTipoEvento tipo);
    // The answer's authorisation protocol, field by field.
    void CopiarProtocolo(const dfe::TProcDFe& prot);
    // The protocol, time and reason of the last result of a situation kind among the answer's
    // events (retEvento(item): an event's answer); true when there was one.
    template <class Eventos, class RetEvento>
    bool AplicarEventos(const Eventos& eventos, RetEvento retEvento);
    // Without a situation event, the authorisation protocol's number, time and reason.
    void AplicarAutorizacao();
    // With validar, a digest other than the document's (both given) raises "DigestValue do
    // documento <key> não confere."; Base64 is case-sensitive, so they are compared as they are.
    void ConferirDigest(bool validar, const QString& digestDocumento, const QString& numId) const;
    // "<XDFe><procX versao=...>processed document</procX><procEventoX versao=...>the answer's
    // events up to its end</procEventoX></XDFe>" when the answer has events, else empty.
    QString DocumentoComEventos(const QString& processado) const;
    // The day of a document's folder: its emission's with porEmissao, else today's; unlike the
    // folder of a document written or printed, one without an emission date (zero) also goes
    // under today's.
    static QDateTime DataDaPastaOuHojeSemEmissao(bool porEmissao, platform::base::TDateTime dhEmi);
    // The document with its events, when there is one and chaveValida, saved in its folder as
    // "<key>-<sigla>DFe.xml".
    void GravarDocumentoComEventos(QString pasta, bool chaveValida);

    QString chave_;
    QString protocolo_;
    QDateTime dhRecbto_;
    QString retDFe_;
    dfe::TProcDFe protDFe_{QString(), QString(), QString(), QString()};
};

template <class Base, class F>
template <class Ret>
void TConsultaSituacaoTransporte<Base, F>::LerSituacao(Ret& ret, const char* resultado) {
    this->FPRetWS = dfe::ExtrairConteudoResposta(this->FPRetornoWS, QString::fromLatin1(resultado));
    this->VerificarSemResposta();
    this->LerRetornoDoServico(ret);
    CopiarIdentificacao(ret);
    this->FPMsg = xMotivo_;
}

template <class Base, class F>
template <class Eventos, class RetEvento>
bool TConsultaSituacaoTransporte<Base, F>::AplicarEventos(const Eventos& eventos,
                                                          RetEvento retEvento) {
    bool situacao = false;
    for (int i = 0; i < eventos.Count(); ++i) {
        const auto& ev = retEvento(eventos.Items(i));
        for (int j = 0; j < ev.retEvento.Count(); ++j) {
            const auto& r = ev.retEvento.Items(j).RetInfEvento;
            if (!F::EventoDeSituacao(r.tpEvento))
                continue;
            situacao = true;
            protocolo_ = r.nProt;
            dhRecbto_ = platform::base::TDateTimeToDateTime(r.dhRegEvento);
            this->FPMsg = r.xMotivo;
        }
    }
    return situacao;
}

}  // namespace transport::webservice
