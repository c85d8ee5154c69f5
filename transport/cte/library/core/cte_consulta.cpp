/*
 * Asks the web service for the situation of one CT-e by its access key and folds the reply into
 * the loaded document with that key. DefinirURL picks the endpoint; TratarResposta then parses the
 * reply into the object's own fields, lets a cancellation take precedence over the authorization,
 * and hands a matching document to AtualizarConhecimento. That step attaches the protocol, saves
 * the files and passes on to GravarEventosDaConsulta. The later steps read chave_, protDFe_ and
 * procEventoCTe_ as TratarResposta left them, so its order matters.
 */
#include "transport/cte/library/core/cte_consulta.h"

#include "dfe/codes/core/conversao.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/util/core/texto_xml.h"
#include "dfe/webservice/core/protocolo_documento.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/ibge_uf.h"
#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/core/conhecimentos.h"
#include "transport/cte/library/core/cte_protocolo.h"
#include "transport/cte/library/core/fx_cte.h"
#include "transport/shared/webservice/core/consulta_situacao_transporte_impl.h"

// Instantiates the template here, where the _impl header is included, so its members are emitted
// in this translation unit.
template class transport::webservice::TConsultaSituacaoTransporte<
    transport::cte::TCTeWebService, transport::cte::TFamiliaConsultaCTe>;

namespace transport::cte {

TCTeConsulta::TCTeConsulta(TFxCTe* owner, TConhecimentos& conhecimentos)
    : TConsultaSituacaoTransporte(owner, TStatusFxCTe::stCTeConsulta, TLayOutCTe::LayCTeConsulta),
      conhecimentos_(conhecimentos) {
    NomearServico("CteConsulta", "/cteConsultaCT", "CTeConsultaV4");
    Clear();
}

void TCTeConsulta::Clear() {
    TCTeWebService::Clear();
    LimparSituacao();
    protDFe_ = dfe::TProcDFe(QString(), QString(), QString(), QString());
    retCancCTe_ = TRetCancCTe();
    procEventoCTe_.Clear();
}

// The key's first two digits give cUF_, so a key starting with 35 yields 35 and an empty key
// yields 0. The first loaded document, if there is one, decides the environment ahead of the
// configuration.
void TCTeConsulta::DefinirURL() {
    FPHeaderElement = VersaoCTe400(ConfiguracoesCTe()) ? QString() : QStringLiteral("cteCabecMsg");
    cUF_ = chave_.left(2).toInt();
    const TCTe* primeiro = conhecimentos_.Count() > 0 ? &conhecimentos_.Items(0).CTe() : nullptr;
    tpAmb_ = primeiro ? primeiro->ide().tpAmb : ConfiguracoesCTe().WebServices().Ambiente;
    const TFxCTe::TSecaoServico s = componente_->SecaoConsulta(chave_, primeiro);
    LocalizarEndereco(s.modelo, s.uf, s.ambiente, LayOutCTeToServico(PLayout), s.versao);
}

// Returns true only when the final cStat_ counts as processed or cancelled; otherwise no document
// is touched and no file is written.
bool TCTeConsulta::TratarResposta() {
    TRetConsSitCTe ret(FPVersaoServico);
    LerSituacao(ret, "cteConsultaCTResult");
    dhRecbto_ = ret.dhRecbto;

    bool cancelado = false;
    // The cancellation's protocol number and date replace those of the query, and the flag keeps
    // AplicarAutorizacao from running later.
    if (ret.retCancCTe.cStat > 0) {
        retCancCTe_ = ret.retCancCTe;
        cancelado = true;
        protocolo_ = ret.retCancCTe.nProt;
        dhRecbto_ = ret.retCancCTe.dhRecbto;
        FPMsg = ret.xMotivo;
    }

    CopiarProtocolo(ret.protCTe);

    if (chave_.isEmpty()) {
        chave_ = protDFe_.chDFe;  // as the authority wrote it
        dhRecbto_ = protDFe_.dhRecbto;
    }

    if (ret.procEventoCTe.Count() > 0) {
        // Copies of every event, in the reply's order; a cancellation event (the last one
        // wins) stands for the document's situation.
        procEventoCTe_ = ret.procEventoCTe;
        if (AplicarEventos(procEventoCTe_,
                           [](const auto& e) -> const TRetEventoCTe& { return e.RetEventoCTe; }))
            cancelado = true;
    }

    if (!cancelado)
        AplicarAutorizacao();

    const bool ok = TFxCTe::cStatProcessado(cStat_) || TFxCTe::cStatCancelado(cStat_);
    // Only the first document whose NumID matches the key is updated.
    if (ok)
        for (int i = 0; i < conhecimentos_.Count(); ++i)
            if (conhecimentos_.Items(i).NumID() == dfe::DesdePrimeirosDigitos(chave_)) {
                AtualizarConhecimento(conhecimentos_.Items(i), ret);
                break;
            }
    // With no document loaded, AtualizarConhecimento is never reached, so the events are saved
    // from here.
    if (ok && conhecimentos_.Count() == 0 && ExtrairEventos &&
        ConfiguracoesCTe().Arquivos().SalvarEvento &&
        FPRetWS.contains(QStringLiteral("<procEventoCTe")))
        GravarEventosDaConsulta();
    return ok;
}

void TCTeConsulta::AtualizarConhecimento(Conhecimento& doc, const TRetConsSitCTe& ret) {
    TConfiguracoesCTe& c = ConfiguracoesCTe();
    const int statProt = protDFe_.cStat.toInt();
    // Attaching needs protocol XML and a protocol status that is not a cancellation. The one
    // exception is cUF 51 with cStat 101: there a cancelled protocol is still attached, while the
    // same reply with cUF 35 is not.
    const bool anexar = !ret.XMLprotCTe.isEmpty() &&
                        (!TFxCTe::cStatCancelado(statProt) || (ret.cUF == 51 && ret.cStat == 101));
    TCTe& cte = doc.CTe();
    ConferirDigest(c.Geral().ValidarDigest, cte.signature().DigestValue, doc.NumID());
    dfe::TProcDFe& proc = cte.procCTe();
    // Set even when nothing is attached; the other fields change only under anexar.
    proc.cStat = protDFe_.cStat;
    if (anexar) {
        proc.Id = ret.protCTe.Id;
        proc.tpAmb = tpAmb_;
        proc.verAplic = verAplic_;
        proc.chDFe = ret.chCTe.isEmpty() ? protDFe_.chDFe : ret.chCTe;
        proc.dhRecbto = dhRecbto_;
        proc.nProt = protocolo_;
        proc.digVal = protDFe_.digVal;
        proc.xMotivo = protDFe_.xMotivo;

        // Must come before the extraction below, which cuts the processed element out of
        // doc.XMLOriginal().
        MontarProcessadoCTe(*componente_, doc, FPVersaoServico, ret.XMLprotCTe);

        const QString elemento = c.Geral().ModeloDF() == TModeloCTe::moCTeSimp
                                     ? QStringLiteral("cteSimpProc")
                                     : QStringLiteral("cteProc");
        retDFe_ =
            DocumentoComEventos(dfe::util::SeparaDados(doc.XMLOriginal(), elemento, false, false));

        auto& a = c.Arquivos();
        // A key taken unchecked from the answer names no file unless it has the key's shape.
        if (a.Salvar && (!a.SalvarApenasCTeProcessados || doc.Processado()))
            GravarDocumentoComEventos(
                a.GetPathCTe(DataDaPastaOuHojeSemEmissao(a.EmissaoPathCTe, cte.ide().dhEmi),
                             cte.Emit().CNPJ, cte.Emit().IE),
                dfe::util::ValidarChaveAcesso(chave_));
        SalvarProcessadoCTe(*componente_, doc);
    }
    // Independent of anexar, so events are saved even when the protocol was not attached.
    if (ExtrairEventos)
        GravarEventosDaConsulta();
}

// Rewraps each event in procEventoCTe_ and saves it if configured. The expected name length leaves
// out the "ID" prefix: 6 + 44 + 3 = 53 for version 4.00, and 6 + 44 + 2 = 52 otherwise.
void TCTeConsulta::GravarEventosDaConsulta() {
    // The identifier: "ID", the event type (6), the key (44) and the sequence (3 in 4.00,
    // 2 before).
    const int tamanho = versao_.toDouble() == 4.0 ? 53 : 52;
    for (int i = 0; i < procEventoCTe_.Count(); ++i) {
        TRetEventoCTe& ev = procEventoCTe_.Items(i).RetEventoCTe;
        QString xml = QStringLiteral("<procEventoCTe versao=\"") + versao_ +
                      QStringLiteral("\" xmlns=\"") + componente_->GetNameSpaceURI() +
                      QStringLiteral("\">") + ConteudoProcEvento(QString::fromUtf8(ev.XML)) +
                      QStringLiteral("</procEventoCTe>");
        ev.XML = xml.toUtf8();

        // A name of another shape is not the layout's identifier: that file is not written.
        const QString nome = dfe::NomeArquivoDoIdEvento(xml, tamanho);

        bool ok = false;
        const QString pasta = PastaDoEvento(
            xml, StrToTpEventoCTe(ok, dfe::util::SeparaDados(xml, QStringLiteral("tpEvento"))));

        // Removes the prefix as plain text wherever it occurs, once the name and folder have been
        // derived.
        xml.remove(QStringLiteral("ds:"));
        ev.XML = xml.toUtf8();
        // Controls the file only; the event in memory has already been rewritten.
        if (ConfiguracoesCTe().Arquivos().SalvarEvento && !xml.isEmpty() && !nome.isEmpty())
            componente_->Gravar(nome + QStringLiteral("-procEventoCTe.xml"), xml, pasta);
    }
}

}  // namespace transport::cte
