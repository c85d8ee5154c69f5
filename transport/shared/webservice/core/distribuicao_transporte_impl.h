/*
 * Asks the national service for documents addressed to a taxpayer and sorts what comes back.
 * DefinirPedido turns the public query fields into the request; TratarResposta extracts the
 * answer, reads it into retorno_ and takes each item through refusal, naming, signature check,
 * listing and saving. The reader is shared state: the item loop changes its items in place, and
 * callers see those changes through retDistDFeInt(). Clear renews the reader and the file lists
 * between calls.
 */
#pragma once

// The members of the transport families' distributions (distribuicao_transporte.h); included by
// the one source of a family that instantiates them.

#include <QDateTime>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/codes/core/conversao.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "dfe/webservice/core/linhas_log.h"
#include "transport/shared/webservice/core/distribuicao_transporte.h"

namespace transport::webservice {

template <class Base, class F>
TDistribuicaoTransporte<Base, F>::TDistribuicaoTransporte(typename F::Componente* owner,
                                                          typename Base::TStatusFamilia status,
                                                          typename Base::TLayoutFamilia layout)
    : Base(owner, status, layout) {
    // The reader must exist from the start, because retDistDFeInt() and GerarMsgLog dereference it
    // without a test. Within a constructor the call reaches this class's Clear, not one of a
    // derived class.
    Clear();
}

template <class Base, class F>
TDistribuicaoTransporte<Base, F>::~TDistribuicaoTransporte() = default;

template <class Base, class F>
void TDistribuicaoTransporte<Base, F>::Clear() {
    // The base is reset first, so the operation and the prefixes below are set on top of its
    // reset.
    Base::Clear();
    this->FPBodyElement = QString::fromLatin1(F::kOperacao);
    this->NomearArquivos("con-dist-dfe", "dist-dfe");
    // The old reader is destroyed here, so a reference taken from retDistDFeInt() before a Clear
    // must not be used after it.
    retorno_ =
        std::make_unique<dfe::TRetDistDFeInt>(this->componente_, QString::fromLatin1(F::kSigla));
    listaArqs_.clear();
    nomeArq_.clear();
}

template <class Base, class F>
QString TDistribuicaoTransporte<Base, F>::PastaDocumentoDistribuido(
    const dfe::TdocZipCollectionItem& item) const {
    auto& a = this->componente_->Configuracoes().Arquivos();
    QDateTime data = QDateTime::currentDateTime();
    // The current time is the default. When the folders follow the document, its issue date is
    // used if valid, otherwise the event's date.
    if (F::PastaPorEmissao(a))
        data = item.resDFe.dhEmi.isValid() ? item.resDFe.dhEmi : item.procEvento.dhEvento;
    // An item that is not a processed document goes to the event folder, under the CNPJ of the
    // event, while the name and the IE still come from resDFe.
    QString pasta =
        F::Documento(item.schema)
            ? a.GetPathDownload(item.resDFe.xNome, item.resDFe.CNPJCPF, item.resDFe.IE, data)
            : a.GetPathDownloadEvento(item.procEvento.tpEvento, item.resDFe.xNome,
                                      item.procEvento.CNPJ, item.resDFe.IE, data);
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    return pasta;
}

template <class Base, class F>
void TDistribuicaoTransporte<Base, F>::DefinirPedido(const QString& chave, bool comUFAutor,
                                                     int cUFAutor) {
    const QString sigla = QString::fromLatin1(F::kSigla);
    // The element names are formed from the family's sigla: "CTe" gives consChCTe and chCTe. The
    // last NSU, the single NSU and the key are all handed over below, and the choice between them
    // is left to TDistDFeInt.
    dfe::TDistDFeInt dist(
        this->FPVersaoServico,
        QStringLiteral("xmlns=\"") + this->componente_->GetNameSpaceURI() + QLatin1Char('"'),
        QString::fromLatin1(F::kCorpo), QStringLiteral("consCh") + sigla,
        QStringLiteral("ch") + sigla, comUFAutor);
    dist.tpAmb = this->ConfiguracoesFamilia().WebServices().Ambiente;
    dist.cUFAutor = cUFAutor;
    dist.CNPJCPF = CNPJCPF;
    dist.ultNSU = ultNSU;
    dist.NSU = NSU;
    dist.Chave = chave.trimmed();
    this->FPDadosMsg = dist.GerarXML();
}

template <class Base, class F>
bool TDistribuicaoTransporte<Base, F>::TratarResposta() {
    const QString crlf = QStringLiteral("\r\n");
    // The content must be extracted into FPRetWS before the two calls below, which check that
    // there is an answer and read it.
    this->FPRetWS = dfe::ExtrairConteudoResposta(
        this->FPRetornoWS, QString::fromLatin1(F::kOperacao) + QStringLiteral("Result"));
    this->VerificarSemResposta();
    this->LerRetornoDoServico(*retorno_);
    const auto& a = this->ConfiguracoesFamilia().Arquivos();
    for (int i = 0; i < retorno_->docZip.Count(); ++i) {
        dfe::TdocZipCollectionItem& item = retorno_->docZip.Items(i);
        // With this flag a passed-over item leaves the name empty. If A is kept and B, the last,
        // is refused, NomeArq() is empty; without the flag it is still A.
        if (F::kNomeDoUltimoItem)
            nomeArq_.clear();
        // Only this family's names and folders: what the core proposed is set aside.
        item.NomeArq.clear();
        // A document the core refused on its own (its reason names the NSU) is logged; the
        // query goes past it.
        if (!item.Recusa.isEmpty()) {
            bool tratado = false;
            this->componente_->FazerLog(
                QStringLiteral("Documento distribuído recusado: ") + item.Recusa, tratado);
            continue;
        }
        if (item.XML.isEmpty())
            continue;
        const QString nome = F::NomeDoItem(item);
        if (nome.isEmpty())
            continue;
        // A document from outside counts only when the external check of its signature and its
        // issuer's certificate passes (the family's list checks what else it needs); one that
        // fails is dropped.
        if (F::Documento(item.schema)) {
            // A new list for each item keeps documents of earlier items out of this check.
            typename F::Lista conferir(this->componente_);
            QString erro;
            // Stays false unless both the loading and the verification succeed. An exception ends
            // in the same refusal, with its text as the logged reason, so one bad document does
            // not stop the loop.
            bool assinado = false;
            try {
                assinado =
                    conferir.LoadFromString(item.XML) && conferir.VerificarAssinaturaExterna(erro);
            } catch (const std::exception& e) {
                erro = QString::fromUtf8(e.what());
            }
            if (!assinado) {
                bool tratado = false;
                this->componente_->FazerLog(
                    QStringLiteral("Documento distribuído recusado: ") + nome + crlf + erro,
                    tratado);
                // The item stays in the collection, but without its text, so a caller that walks
                // the reader does not find the refused document there.
                item.XML.clear();
                continue;
            }
        }
        // The name is recorded before the saving options are looked at, so ListaArqs() also holds
        // items for which no file is written.
        nomeArq_ = nome;
        listaArqs_ << nome;
        if (!a.Salvar)
            continue;
        const QString pasta = PastaDocumentoDistribuido(item);
        item.NomeArq = pasta + nome;
        const bool evento = item.schema == F::kEsquemaEvento;
        // Only an event can be held back here: when the family sets kEventoSoComSalvarEvento and
        // SalvarEvento is off. Its NomeArq is already set by then, so a filled path does not prove
        // that the file exists.
        if (!F::kEventoSoComSalvarEvento || !evento || a.SalvarEvento)
            this->componente_->Gravar(nome, item.XML, pasta);
    }
    this->FPMsg = retorno_->xMotivo;
    // These two statuses count as success. With any other the result is false, but files already
    // written in the loop remain.
    return retorno_->cStat == 137 || retorno_->cStat == 138;
}

template <class Base, class F>
QString TDistribuicaoTransporte<Base, F>::GerarMsgLog() {
    const QString crlf = QStringLiteral("\r\n");
    const dfe::TRetDistDFeInt& r = *retorno_;
    return QStringLiteral("Versão Layout: %1 ").arg(r.versao) + crlf +
           QStringLiteral("Ambiente: %1 ").arg(dfe::TipoAmbienteToStr(r.tpAmb)) + crlf +
           QStringLiteral("Versão Aplicativo: %1 ").arg(r.verAplic) + crlf +
           QStringLiteral("Status Código: %1 ").arg(r.cStat) + crlf +
           QStringLiteral("Status Descrição: %1 ").arg(r.xMotivo) + crlf +
           QStringLiteral("Resposta: %1 ").arg(dfe::DataHoraLog(r.dhResp)) + crlf +
           QStringLiteral("Último NSU: %1 ").arg(r.ultNSU) + crlf +
           QStringLiteral("Máximo NSU: %1 ").arg(r.maxNSU) + crlf;
}

// The exception is left unnamed because the text is fixed: the cause of the failure does not
// appear in this message.
template <class Base, class F>
QString TDistribuicaoTransporte<Base, F>::GerarMsgErro(const std::exception&) {
    return QStringLiteral("WebService Distribuição de DFe:\r\n") +
           QStringLiteral("- Inativo ou Inoperante tente novamente.");
}

}  // namespace transport::webservice
