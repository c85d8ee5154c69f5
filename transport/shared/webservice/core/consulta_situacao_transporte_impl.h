/*
 * Keeps the state of one situation query for a transport document and turns it into a request, an
 * interpreted answer, files and log lines. DefinirChave supplies the key that DefinirDadosMsg puts
 * in the request, that names the files and that the log repeats. The answer reaches these members
 * in two forms: the raw text in FPRetWS, which DocumentoComEventos cuts, and the protocol record
 * protDFe_, which CopiarProtocolo fills. AplicarAutorizacao and ConferirDigest read that record,
 * so it must be filled before they run.
 */
#pragma once

// The members of the transport families' situation queries (consulta_situacao_transporte.h);
// included by the one source of a family that instantiates them.

#include "dfe/util/core/dfe_util.h"
#include "dfe/util/core/texto_xml.h"
#include "dfe/webservice/core/linhas_log.h"
#include "platform/fxutil/ibge_uf.h"
#include "transport/shared/webservice/core/consulta_situacao_transporte.h"

namespace transport::webservice {

// Empties what an earlier answer left, so a second query on the same object does not show the
// first one's protocol, time or document. The key stays, because it belongs to the query and not
// to the answer.
template <class Base, class F>
void TConsultaSituacaoTransporte<Base, F>::LimparSituacao() {
    this->NomearArquivos("ped-sit", "sit");
    protocolo_.clear();
    dhRecbto_ = QDateTime();
    retDFe_.clear();
    LimparIdentificacao(this->FPConfiguracoes);
}

template <class Base, class F>
void TConsultaSituacaoTransporte<Base, F>::DefinirChave(const QString& valor) {
    // The comparison is with the value as given, before any reduction, so setting the stored key
    // again returns without a new validation.
    if (valor == chave_)
        return;
    const QString chave = dfe::DesdePrimeirosDigitos(valor);
    // The check runs on the reduced text and before the assignment: a refused value raises and
    // leaves the earlier key in place. The message quotes the value as the caller wrote it.
    if (!dfe::util::ValidarChaveAcesso(chave))
        throw typename F::Excecao(QStringLiteral("Chave \"") + valor +
                                  QStringLiteral("\" inválida."));
    chave_ = chave;
}

template <class Base, class F>
QString TConsultaSituacaoTransporte<Base, F>::GerarUFSoap() {
    return QStringLiteral("<cUF>") + QString::number(cUF_) + QStringLiteral("</cUF>");
}

template <class Base, class F>
QString TConsultaSituacaoTransporte<Base, F>::GerarPrefixoArquivo() {
    return chave_.trimmed();
}

// Copies field by field, so a field that is not listed here would keep its earlier value in
// protDFe_; one added to the record has to be added here too.
template <class Base, class F>
void TConsultaSituacaoTransporte<Base, F>::CopiarProtocolo(const dfe::TProcDFe& prot) {
    protDFe_.PathDFe = prot.PathDFe;
    protDFe_.PathRetConsReciDFe = prot.PathRetConsReciDFe;
    protDFe_.PathRetConsSitDFe = prot.PathRetConsSitDFe;
    protDFe_.tpAmb = prot.tpAmb;
    protDFe_.verAplic = prot.verAplic;
    protDFe_.chDFe = prot.chDFe;
    protDFe_.dhRecbto = prot.dhRecbto;
    protDFe_.nProt = prot.nProt;
    protDFe_.digVal = prot.digVal;
    protDFe_.cStat = prot.cStat;
    protDFe_.xMotivo = prot.xMotivo;
}

// The protocol number decides: without one, the stored protocol, time and message stay as they
// were. With one, the protocol's reason replaces the message in FPMsg.
template <class Base, class F>
void TConsultaSituacaoTransporte<Base, F>::AplicarAutorizacao() {
    if (protDFe_.nProt.isEmpty())
        return;
    protocolo_ = protDFe_.nProt;
    dhRecbto_ = protDFe_.dhRecbto;
    this->FPMsg = protDFe_.xMotivo;
}

// Raises only when the check is asked for, both digests are present and they differ. An answer
// without digVal, or a document without a digest, is therefore not reported as a mismatch. The
// comparison is exact and case-sensitive, as Base64 text needs.
template <class Base, class F>
void TConsultaSituacaoTransporte<Base, F>::ConferirDigest(bool validar,
                                                          const QString& digestDocumento,
                                                          const QString& numId) const {
    if (validar && !protDFe_.digVal.isEmpty() && !digestDocumento.isEmpty() &&
        protDFe_.digVal != digestDocumento)
        throw typename F::Excecao(QStringLiteral("DigestValue do documento ") + numId +
                                  QStringLiteral(" não confere."));
}

// Builds one text from the processed document and the events in the raw answer. With kSigla "CTe"
// the result is CTeDFe holding procCTe, with processado inside it, followed by procEventoCTe with
// the events; both inner elements carry versao_.
template <class Base, class F>
QString TConsultaSituacaoTransporte<Base, F>::DocumentoComEventos(const QString& processado) const {
    const QString sigla = QString::fromLatin1(F::kSigla);
    const QString& ret = this->FPRetWS;
    // The search is for the opening of the tag without its end, so attributes after the name do
    // not matter. With no event in the answer the result is an empty string and nothing is
    // assembled.
    const qsizetype ev = ret.indexOf(QStringLiteral("<procEvento") + sigla);
    if (ev < 0)
        return QString();
    // The events run up to the answer's closing tag, searched from the first event on. With ev 100
    // and fim 400, 300 characters are taken; if the closing tag is not found, fim is -1 and the
    // rest of the text is taken.
    const qsizetype fim = ret.indexOf(QStringLiteral("</retConsSit") + sigla, ev);
    return QLatin1Char('<') + sigla + QStringLiteral("DFe><proc") + sigla +
           QStringLiteral(" versao=\"") + versao_ + QStringLiteral("\">") + processado +
           QStringLiteral("</proc") + sigla + QStringLiteral("><procEvento") + sigla +
           QStringLiteral(" versao=\"") + versao_ + QStringLiteral("\">") +
           (fim > ev ? ret.mid(ev, fim - ev) : ret.mid(ev)) + QStringLiteral("</procEvento") +
           sigla + QStringLiteral("></") + sigla + QStringLiteral("DFe>");
}

template <class Base, class F>
QString TConsultaSituacaoTransporte<Base, F>::ConteudoProcEvento(const QString& xml) {
    return dfe::util::ConteudoSemEnvoltorios(
        xml, QStringLiteral("procEvento") + QLatin1String(F::kSigla));
}

// The folder comes from the event's own XML: its date, its author and the given type.
template <class Base, class F>
QString TConsultaSituacaoTransporte<Base, F>::PastaDoEvento(const QString& xml,
                                                            dfe::TFxTipoEvento tipo) {
    // The first ten characters are the date part of an ISO time: "2024-05-10T09:30:00-03:00" gives
    // "2024-05-10". The hour and the offset play no part in the folder.
    const QDate dia = QDate::fromString(
        dfe::util::SeparaDados(xml, QStringLiteral("dhEvento")).left(10), Qt::ISODate);
    QString autor = dfe::util::SeparaDados(xml, QStringLiteral("CNPJ"));
    // The author may be a person instead of a company, so CPF is read when there is no CNPJ.
    if (autor.isEmpty())
        autor = dfe::util::SeparaDados(xml, QStringLiteral("CPF"));
    QString pasta = this->ConfiguracoesFamilia().Arquivos().GetPathEvento(tipo, autor, QString(),
                                                                          QDateTime(dia, QTime()));
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    return pasta;
}

// A dhEmi of zero means no issue date, so the current time stands in even when porEmissao is true.
template <class Base, class F>
QDateTime TConsultaSituacaoTransporte<Base, F>::DataDaPastaOuHojeSemEmissao(
    bool porEmissao, platform::base::TDateTime dhEmi) {
    return porEmissao && dhEmi != 0 ? platform::base::TDateTimeToDateTime(dhEmi)
                                    : QDateTime::currentDateTime();
}

// The folder is taken by value, so the separator added here does not reach the caller. Nothing is
// written without both a composed document in retDFe_ and a valid key, since the key forms the
// file name, as in the key followed by "-CTeDFe.xml".
template <class Base, class F>
void TConsultaSituacaoTransporte<Base, F>::GravarDocumentoComEventos(QString pasta,
                                                                     bool chaveValida) {
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    if (!retDFe_.isEmpty() && chaveValida)
        this->componente_->Gravar(
            chave_ + QLatin1Char('-') + QLatin1String(F::kSigla) + QStringLiteral("DFe.xml"),
            retDFe_, pasta);
}

template <class Base, class F>
void TConsultaSituacaoTransporte<Base, F>::DefinirDadosMsg() {
    typename F::Pedido cons;
    cons.tpAmb = tpAmb_;
    // kChavePedido is a pointer to member: each family names the field of its own request that
    // receives the key, and this code serves them all.
    cons.*F::kChavePedido = chave_;
    cons.Versao = this->FPVersaoServico;
    this->FPDadosMsg = cons.GerarXML();
}

template <class Base, class F>
QString TConsultaSituacaoTransporte<Base, F>::GerarMsgLog() {
    const QString crlf = QStringLiteral("\r\n");
    // Each value is put into its own line before the lines are joined, so a "%1" inside an
    // answer's text is not taken for a placeholder of another line.
    return QStringLiteral("Versão Layout: %1 ").arg(versao_) + crlf +
           QStringLiteral("Identificador: %1 ").arg(chave_) + crlf +
           QStringLiteral("Ambiente: %1 ").arg(dfe::TipoAmbienteToStr(tpAmb_)) + crlf +
           QStringLiteral("Versão Aplicativo: %1 ").arg(verAplic_) + crlf +
           QStringLiteral("Status Código: %1 ").arg(cStat_) + crlf +
           QStringLiteral("Status Descrição: %1 ").arg(xMotivo_) + crlf +
           QStringLiteral("UF: %1 ").arg(platform::fxutil::UFDoCodigoIBGE(cUF_)) + crlf +
           QStringLiteral("Chave Acesso: %1 ").arg(chave_) + crlf +
           QStringLiteral("Recebimento: %1 ").arg(dfe::DataHoraLog(dhRecbto_)) + crlf +
           QStringLiteral("Protocolo: %1 ").arg(protocolo_) + crlf +
           QStringLiteral("Digest Value: %1 ").arg(protDFe_.digVal) + crlf;
}

}  // namespace transport::webservice
