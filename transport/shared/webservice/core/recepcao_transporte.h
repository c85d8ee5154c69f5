#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

#include "dfe/codes/core/conversao.h"
#include "transport/shared/webservice/core/identificacao_resposta.h"

// What the receptions of the transport documents (CT-e, MDF-e) share on a family's request frame
// (Base): the batch and receipt numbers, the answer's identification and times, the message
// before compression, the guards that stop a call, the reading of the answer of one document
// (its protocol given to the document when authorised) and the names of the files. The family's
// description F names, beside the receipt queries' (Componente, Lista, kProtocolo,
// AnexarProtocolo):
//   Excecao                          the family's exception
//   RetSincrono                      the reader of the answer of one document
//   kSincrono                        whether a new reception is synchronous
//   Protocolo(ret), Chave(ret)       the answer's protocol record and key
//   XMLProtocolo(ret)                the protocol's text as the reader gives it
//   kExigirAutorizado                whether the answer's own status must be 100 as well
//   kProtocoloComoRecebido           whether the protocol's bytes are taken as received
// The members are defined in recepcao_transporte_impl.h, instantiated by the family.

namespace transport::webservice {

// The element of a signed document: from its first opening tag to the first closing tag after
// it, without the declaration or anything around it; empty when there is none. The name must
// end where the tag's name ends: "<GTVe" also begins "<GTVeProc", the wrapper of a document
// already processed.
QString ElementoDocumento(const QString& xml, const QString& nome);

// The log lines of the answer of one document.
QString LinhasLogSincrona(const QString& versao, dfe::TFxTipoAmbiente tpAmb,
                          const QString& verAplic, const QString& status, const QString& descricao,
                          int cUF, const QDateTime& dhRecbto, const char* tagChave,
                          const QString& chave);

template <class Base, class F>
class TRecepcaoTransporte : public Base, public TIdentificacaoResposta {
public:
    // The family's status and layout of a reception.
    TRecepcaoTransporte(typename F::Componente* owner, typename F::Lista& lista,
                        typename Base::TStatusFamilia status, typename Base::TLayoutFamilia layout);
    ~TRecepcaoTransporte() override;
    // The answer's fields emptied and a new reader; Lote and Sincrono survive.
    void Clear() override;

    QString Lote() const { return lote_.trimmed(); }
    void SetLote(const QString& v) { lote_ = v; }
    QString Recibo() const { return recibo_.trimmed(); }
    bool Sincrono = F::kSincrono;

    QDateTime dhRecbto() const { return dhRecbto_; }
    int TMed() const { return tMed_; }
    QString Protocolo() const { return protocolo_; }
    // The message before compression (a compressed send).
    QString MsgUnZip() const { return msgUnZip_; }

protected:
    // The report of a guard that stops the call even when the log handler marks it handled.
    [[noreturn]] void Recusar(const QString& erro);
    // Reads the answer of one document (texto, its root already the reader's); the protocol's
    // time stands for the reception's with comRecebimento. True when the document is authorised:
    // its protocol is then given to it.
    bool LerRespostaSincrona(const QString& texto, bool comRecebimento);
    // The files of a synchronous reception: by the receipt ("pro-rec") or the batch ("pro-lot").
    QString PrefixoSincrono();
    // A number names the files only when it is made of digits.
    QString PrefixoDeArquivo(const QString& prefixo);

    typename F::Lista& lista_;
    QString lote_, recibo_;
    QString protocolo_, chave_;
    int tMed_ = 0;
    QDateTime dhRecbto_;
    QString msgUnZip_;
    std::unique_ptr<typename F::RetSincrono> retornoSincrono_;
};

}  // namespace transport::webservice
