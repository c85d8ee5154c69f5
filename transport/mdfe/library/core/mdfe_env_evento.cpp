/*
 * Builds, signs and reads back a batch of MDF-e events, and gives the shared distribution request
 * its MDF-e parts. DefinirURL must run before DefinirDadosMsg, because it stores in tpAmb_ the
 * environment that is then written into each event. DefinirDadosMsg works on a batch of its own
 * and gives the resulting Ids back to the caller's events. TratarResposta pairs the results with
 * those events by key, joins each result to the signed text kept in FPDadosMsg and names the file
 * by the Id. The distribution part limits the size of an answer and decides the file names of
 * received documents.
 */
#include "transport/mdfe/library/core/mdfe_env_evento.h"

#include "dfe/base/core/dfe_exception.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/util/core/texto_xml.h"
#include "dfe/webservice/core/protocolo_documento.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/ibge_uf.h"
#include "platform/fxutil/texto.h"
#include "transport/mdfe/library/conversions/core/mdfe_exception.h"
#include "transport/mdfe/library/core/fx_mdfe.h"
#include "transport/shared/webservice/core/distribuicao_transporte_impl.h"
#include "transport/shared/webservice/core/envio_evento_transporte.h"

// The member bodies come from the _impl header and are generated here, so other sources can
// include the plain header and link to this instantiation.
template class transport::webservice::TDistribuicaoTransporte<
    transport::mdfe::TMDFeWebService, transport::mdfe::TFamiliaDistribuicaoMDFe>;

namespace transport::mdfe {

using dfe::TFxTipoEvento;

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// The detail fields of the event's own kind only.
TDetEvento DetalheDoTipo(const TInfEvento& ev) {
    // The detail starts empty and each case copies only its own fields, so values left over from
    // another kind of event do not reach the signed XML.
    const TDetEvento& o = ev.detEvento;
    TDetEvento d;
    switch (ev.tpEvento) {
        case TFxTipoEvento::teCancelamento:
            d.nProt = o.nProt;
            d.xJust = o.xJust;
            break;
        case TFxTipoEvento::teEncerramento:
            d.nProt = o.nProt;
            d.dtEnc = o.dtEnc;
            d.cUF = o.cUF;
            d.cMun = o.cMun;
            d.indEncPorTerceiro = o.indEncPorTerceiro;
            break;
        case TFxTipoEvento::teInclusaoCondutor:
            d.xNome = o.xNome;
            d.CPF = o.CPF;
            break;
        case TFxTipoEvento::teInclusaoDFe:
            d.nProt = o.nProt;
            d.cMunCarrega = o.cMunCarrega;
            d.xMunCarrega = o.xMunCarrega;
            d.infDoc = o.infDoc;
            break;
        case TFxTipoEvento::tePagamentoOperacao:
            d.nProt = o.nProt;
            d.infViagens = o.infViagens;
            d.infPag = o.infPag;
            // infPrazo goes only with a payment marked ipPrazo. With two payments, the first
            // ipPrazo and the second not, only the second has its list emptied.
            for (int i = 0; i < d.infPag.Count(); ++i)
                if (d.infPag.Items(i).indPag != TIndPag::ipPrazo)
                    d.infPag.Items(i).infPrazo().Clear();
            break;
        case TFxTipoEvento::teConfirmaServMDFe:
            d.nProt = o.nProt;
            break;
        case TFxTipoEvento::teAlteracaoPagtoServMDFe:
            d.nProt = o.nProt;
            // The change of payment carries one payment: the first.
            if (o.infPag.Count() > 0)
                d.infPag.New() = o.infPag.Items(0);
            break;
        // A kind without a case gives an empty detail and no error here; refusing it is left to
        // Validar.
        default:
            break;
    }
    return d;
}

}  // namespace

// ---- events ----

void TMDFeEnvEvento::DefinirURL() {
    // The first event speaks for the whole batch: its environment and its key decide the address,
    // even when the configured environment or state differs.
    const TInfEvento& ev = PrimeiroEvento();
    cnpj_ = ev.CNPJCPF;
    tpAmb_ = ev.tpAmb;
    // The state comes from the key's leading digits, after any prefix is dropped: a key written
    // "MDFe35..." becomes "35...", which is São Paulo. Only the version is taken from the
    // settings.
    LocalizarEndereco(PLayout,
                      platform::fxutil::UFDoCodigoIBGE(
                          dfe::util::ExtrairUFChaveAcesso(dfe::DesdePrimeirosDigitos(ev.chMDFe))),
                      tpAmb_, VersaoMDFeToDbl(ConfiguracoesMDFe().Geral().VersaoDF));
}

void TMDFeEnvEvento::DefinirDadosMsg() {
    // The message's own request: the caller's events with only their kind's detail, cOrgao
    // never copied (the key's state is written).
    TEventoMDFe lote;
    lote.idLote = idLote;
    for (int i = 0; i < evento_.Evento.Count(); ++i) {
        const TInfEvento& o = evento_.Evento.Items(i).InfEvento;
        TInfEvento& ev = lote.Evento.New().InfEvento;
        // Every event gets the environment stored by DefinirURL, not its own, so one batch cannot
        // mix environments.
        ev.tpAmb = tpAmb_;
        ev.CNPJCPF = o.CNPJCPF;
        ev.chMDFe = o.chMDFe;
        ev.dhEvento = o.dhEvento;
        ev.tpEvento = o.tpEvento;
        ev.nSeqEvento = o.nSeqEvento;
        ev.versaoEvento = o.versaoEvento;
        ev.detEvento = DetalheDoTipo(o);
    }
    // The first event's kind chooses the detail schema for the whole batch. An empty batch has
    // teNaoMapeado instead of a kind.
    const TFxTipoEvento tipo = lote.Evento.Count() > 0 ? lote.Evento.Items(0).InfEvento.tpEvento
                                                       : TFxTipoEvento::teNaoMapeado;
    const TGrupoEventoMDFe* d = GrupoEventoMDFe(tipo);
    // The version and the options must be set before GerarXml, which builds the text from them.
    lote.Versao = FPVersaoServico;
    AjustarOpcoes(lote.Opcoes());
    lote.GerarXml();
    const QString xml = dfe::util::ConverteXMLtoUTF8(lote.XmlEnvio);

    // Each eventoMDFe signed on its infEvento.
    FPDadosMsg = webservice::AssinarEventos<EFxMDFeException>(componente_->SSL(), xml,
                                                              QStringLiteral("eventoMDFe"));
    // Validation comes after signing, so the text checked is exactly the one sent. A kind without
    // a group is passed on as schErro.
    Validar(FPDadosMsg, d ? d->esquema : TSchemaMDFe::schErro);
    // Reached only when validation has not thrown. TratarResposta later builds the file names from
    // these Ids.
    webservice::CopiarIdsEventos(lote, evento_);
}

// Validates in two passes, first the whole message against the layout's schema and then the detail
// group alone against the schema of its kind. The first failure throws, so the message is not
// sent.
void TMDFeEnvEvento::Validar(const QString& xml, TSchemaMDFe schema) {
    const QString prefixo = QStringLiteral("Falha na validação dos dados do Evento: ");
    const double versao = FPVersaoServico.toDouble();
    QString erro;
    if (!componente_->SSL().Validar(xml, componente_->GerarNomeArqSchema(PLayout, versao), erro))
        throw EFxMDFeException(prefixo + erro);
    const TGrupoEventoMDFe* d = GrupoEventoMDFe(schema);
    if (!d)
        throw EFxMDFeException(prefixo + QStringLiteral("tipo de evento sem schema"));
    const QString detalhe = webservice::DetalheDoEvento(xml, QString::fromLatin1(d->grupo),
                                                        componente_->GetNameSpaceURI());
    if (!componente_->SSL().Validar(detalhe, componente_->GerarNomeArqSchemaEvento(schema, versao),
                                    erro))
        throw EFxMDFeException(prefixo + erro);
}

// Copies each result to its event and builds the processed event from the request as signed and
// the result as received.
bool TMDFeEnvEvento::TratarResposta() {
    evento_.idLote = idLote;
    FPRetWS = dfe::ExtrairConteudoResposta(FPRetornoWS, QStringLiteral("mdfeRecepcaoEventoResult"))
                  .trimmed();
    // Content that does not begin with '<' still has its markup escaped and is decoded before it
    // is read.
    if (!FPRetWS.startsWith(QLatin1Char('<')))
        FPRetWS = dfe::util::ParseText(FPRetWS, true, false);
    LerRetornoEvento();
    if (cStat_ != 135 && cStat_ != 136)
        return false;

    // The result elements are also taken as raw text, to keep their bytes in the processed event.
    // They are matched to the parsed results by position, so the counts must agree: with 2 raw
    // texts and 3 parsed results, each event uses the parsed result's XML.
    const QStringList recebidos =
        dfe::util::ElementosComoRecebidos(FPRetWS, QStringLiteral("infEvento"));
    const bool comoRecebidos = recebidos.size() == retorno_->retEvento.Count();
    const QString versao = componente_->LerVersaoDeParams(TLayOutMDFe::LayMDFeEvento);
    for (int i = 0; i < evento_.Evento.Count(); ++i) {
        TInfEventoCollectionItem& item = evento_.Evento.Items(i);
        // Keys are compared from their first digits, so a key with a prefix equals the same key
        // without one. The first match wins, and an event without a match is left as it was.
        int achado = -1;
        for (int r = 0; r < retorno_->retEvento.Count() && achado < 0; ++r)
            if (dfe::DesdePrimeirosDigitos(retorno_->retEvento.Items(r).RetInfEvento.chMDFe) ==
                dfe::DesdePrimeirosDigitos(item.InfEvento.chMDFe))
                achado = r;
        if (achado < 0)
            continue;
        TRetInfEvento& ret = retorno_->retEvento.Items(achado).RetInfEvento;
        TRetInfEvento& dest = item.RetInfEvento;
        // Copied before the processed event is built, so the event keeps its status even when the
        // building fails.
        webservice::CopiarResultadoEvento(ret, dest, &TRetInfEvento::chMDFe);
        const QString resultado =
            comoRecebidos && !recebidos.at(achado).isEmpty() ? recebidos.at(achado) : ret.XML;
        QString proc;
        try {
            proc = MontarProcEventoMDFe(versao, FPDadosMsg, resultado);
        } catch (const std::exception&) {
            // A failure here costs only this event its processed XML and its file; the rest of the
            // batch goes on.
            continue;
        }
        const QString nome = NomeArquivoProcEventoMDFe(item.InfEvento.Id);
        // The Id becomes part of a file name, so a file is written only for 52 plain digits. "ID"
        // followed by 110111, a 44-digit key and 01 gives 6 + 44 + 2 = 52.
        const QString digitos = dfe::DesdePrimeirosDigitos(item.InfEvento.Id);
        if (ConfiguracoesMDFe().Arquivos().SalvarEvento && digitos.size() == 52 &&
            platform::fxutil::ApenasDigitos(digitos)) {
            QString pasta = ConfiguracoesMDFe().Arquivos().GetPathEvento(
                evento_.Evento.Items(0).InfEvento.tpEvento, item.InfEvento.CNPJCPF);
            if (!pasta.endsWith(QLatin1Char('/')))
                pasta += QLatin1Char('/');
            componente_->Gravar(nome, proc, pasta);
            ret.NomeArquivo = pasta + nome;
            dest.NomeArquivo = ret.NomeArquivo;
        }
        // Both copies of the result now hold the processed event instead of the bare result,
        // whether or not a file was saved.
        ret.XML = proc;
        dest.XML = proc;
    }
    return true;
}

// ---- distribution ----

void TDistribuicaoDFe::DefinirDadosMsg() {
    DefinirPedido(chMDFe, false, 0);
}

// The names are built from values inside the received documents, so a key or Id of the wrong form
// gives an empty name, as does any other schema.
QString TFamiliaDistribuicaoMDFe::NomeDoItem(const dfe::TdocZipCollectionItem& item) {
    if (item.schema == dfe::TSchemaDFe::schprocMDFe) {
        const QString chave = platform::fxutil::SomenteLetrasENumeros(item.resDFe.chDFe);
        return dfe::ChaveDeArquivo(chave) ? chave + QStringLiteral("-mdfe.xml") : QString();
    }
    if (item.schema == dfe::TSchemaDFe::schprocEventoMDFe) {
        // The event Id: type (6), key (44) and sequence (2).
        const QString id = dfe::DesdePrimeirosDigitos(item.procEvento.Id);
        const bool forma = id.size() == 52 && platform::fxutil::ApenasDigitos(id) &&
                           dfe::ChaveDeArquivo(id.mid(6, 44));
        return forma ? id + QStringLiteral("-procEventoMDFe.xml") : QString();
    }
    return QString();
}

bool TDistribuicaoDFe::TratarResposta() {
    // An answer of exactly 16,777,216 still passes. A larger one throws instead of returning
    // false, before the shared code reads it.
    if (FPRetornoWS.size() > kTamanhoMaximoResposta)
        throw EFxMDFeException(
            QStringLiteral("Resposta da distribuição recusada: maior que o limite de 16 MB"));
    return TDistribuicaoTransporte::TratarResposta();
}

}  // namespace transport::mdfe
