/*
 * Sends the loaded CT-e documents and queries the receipts of batches. Each call takes its layout
 * version from the first loaded document, then picks layout and address, service name and action,
 * and message; the reply is read either as one document's answer or as a batch receipt. The
 * configured model and Sincrono select the path in almost every step, so a new model has to be
 * handled in all of those branches. The transport templates shared with other document families
 * supply the rest of the exchange.
 */
#include "transport/cte/library/core/cte_recepcao.h"

#include <algorithm>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/util/core/compactacao.h"
#include "dfe/util/core/texto_xml.h"
#include "platform/fxutil/ibge_uf.h"
#include "platform/fxutil/texto.h"
#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/core/conhecimentos.h"
#include "transport/cte/library/core/cte_protocolo.h"
#include "transport/cte/library/core/fx_cte.h"
#include "transport/shared/webservice/core/consulta_recibo_transporte_impl.h"
#include "transport/shared/webservice/core/recepcao_transporte_impl.h"

// The two explicit instantiations generate the template members in this translation unit, which is
// why the _impl headers are included here. Other units can then link against them with the plain
// headers alone.
template class transport::webservice::TConsultaReciboTransporte<transport::cte::TCTeWebService,
                                                                transport::cte::TFamiliaReciboCTe>;
template class transport::webservice::TRecepcaoTransporte<transport::cte::TCTeWebService,
                                                          transport::cte::TFamiliaRecepcaoCTe>;

namespace transport::cte {

namespace {

const QString kCRLF = QStringLiteral("\r\n");
// 500 * 1024 bytes, the 500 Kbytes named in the refusal message.
constexpr qsizetype kLimiteMensagem = 512000;

// The layout version of a call: the first loaded document's (anything but 3.00 and 4.00
// counts as 2.00), else the configured one.
TVersaoCTe VersaoDaChamada(TConhecimentos& docs, const TConfiguracoesCTe& c) {
    if (docs.Count() == 0)
        return c.Geral().VersaoDF();
    // Comparing doubles with == works here because 3.0 and 4.0 have exact binary representations.
    // A document with versao 0 or 3.1 falls through to ve200.
    const double v = docs.Items(0).CTe().infCTe().versao;
    if (v == 4.0)
        return TVersaoCTe::ve400;
    if (v == 3.0)
        return TVersaoCTe::ve300;
    return TVersaoCTe::ve200;
}

// The environment of the first document must be the configured one.
void ConferirAmbiente(TConhecimentos& docs, const TConfiguracoesCTe& c) {
    // Only the first document is compared; an empty list passes, so a batch without documents can
    // still be sent.
    if (docs.Count() > 0 && docs.Items(0).CTe().ide().tpAmb != c.WebServices().Ambiente)
        throw EFxCTeException(
            QStringLiteral("Ambiente do XML (tpAmb) é diferente do configurado no Componente "
                           "(Configuracoes.WebServices.Ambiente)"));
}

// The section of a sending or receipt layout: the first document's (model, server, configured
// environment).
TFxCTe::TSecaoServico SecaoDoEnvio(TFxCTe& cte, TConhecimentos& docs) {
    return cte.SecaoEnvio(docs.Count() > 0 ? &docs.Items(0).CTe() : nullptr);
}

// A receipt or batch number names a file only when it is made of digits.
QString PrimeiroConteudo(const QString& retorno, std::initializer_list<const char*> nomes) {
    // Names are tried in the order given, and the first one whose content is not blank wins. An
    // element that is present but holds only white space counts as absent, and an empty string
    // means that none matched.
    for (const char* nome : nomes) {
        const QString c =
            dfe::ExtrairConteudoResposta(retorno, QString::fromLatin1(nome)).trimmed();
        if (!c.isEmpty())
            return c;
    }
    return QString();
}

// Every occurrence of a name, in any case, by another.
QString TrocarNome(QString texto, const QString& de, const QString& para) {
    // The parameter is a copy, so the caller's text stays as received. This is plain text
    // replacement, not XML parsing: opening and closing tags change together, and so does any
    // other occurrence of the name.
    return texto.replace(de, para, Qt::CaseInsensitive);
}

}  // namespace

void TCTeWebService::LocalizarEnvio(TConhecimentos& lista, TVersaoCTe versao,
                                    dfe::TFxTipoAmbiente& tpAmb) {
    TConfiguracoesCTe& c = ConfiguracoesCTe();
    // Throws before tpAmb is written or an address is looked up, so a mismatch leaves both
    // untouched.
    ConferirAmbiente(lista, c);
    tpAmb = c.WebServices().Ambiente;
    const TFxCTe::TSecaoServico s = SecaoDoEnvio(*componente_, lista);
    // Reads PLayout, so the caller must set the layout first. The version is the one derived from
    // the document, not necessarily the configured one.
    LocalizarEndereco(s.modelo, s.uf, s.ambiente, LayOutCTeToServico(PLayout),
                      VersaoCTeToDbl(versao));
}

// ---- sending ----

void TCTeRecepcao::InicializarServico() {
    // With 4.00 configured the batch path is closed whatever the caller asked for; with 3.00 the
    // caller's choice of Sincrono stands.
    if (VersaoCTe400(ConfiguracoesCTe()))
        Sincrono = true;
    // Stored for DefinirURL, which uses it for the address lookup.
    versaoDF_ = VersaoDaChamada(lista_, ConfiguracoesCTe());
    TCTeWebService::InicializarServico();
}

// Chooses layout and SOAP header by model, then resolves the address. Two versions are at work:
// the configured one decides whether the cteCabecMsg header is sent, while versaoDF_, taken from
// the first document, selects the address.
void TCTeRecepcao::DefinirURL() {
    TConfiguracoesCTe& c = ConfiguracoesCTe();
    const bool v4 = VersaoCTe400(c);
    const QString cabecalho = QStringLiteral("cteCabecMsg");
    switch (c.Geral().ModeloDF()) {
        case TModeloCTe::moCTeOS:
            PLayout = TLayOutCTe::LayCTeRecepcaoOS;
            FPHeaderElement = v4 ? QString() : cabecalho;
            break;
        case TModeloCTe::moGTVe:
            PLayout = TLayOutCTe::LayCTeRecepcaoGTVe;
            FPHeaderElement.clear();
            break;
        case TModeloCTe::moCTeSimp:
            PLayout = TLayOutCTe::LayCTeRecepcaoSimp;
            FPHeaderElement.clear();
            break;
        default:
            // Here Sincrono matters; the models above ignore it because they have a single layout
            // each.
            if (Sincrono) {
                PLayout = TLayOutCTe::LayCTeRecepcaoSinc;
                FPHeaderElement.clear();
            } else {
                PLayout = TLayOutCTe::LayCTeRecepcao;
                FPHeaderElement = v4 ? QString() : cabecalho;
            }
            break;
    }
    // With an empty list cUF_ keeps the value it already had.
    if (lista_.Count() > 0)
        cUF_ = lista_.Items(0).CTe().ide().cUF;
    // Has to come last, because the lookup depends on the PLayout chosen above.
    LocalizarEnvio(lista_, versaoDF_, tpAmb_);
}

void TCTeRecepcao::DefinirServicoEAction() {
    const bool v4 = VersaoCTe400(ConfiguracoesCTe());
    QString servico, acao;
    switch (ConfiguracoesCTe().Geral().ModeloDF()) {
        case TModeloCTe::moCTeOS:
            servico = v4 ? QStringLiteral("CTeRecepcaoOSV4") : QStringLiteral("CteRecepcaoOS");
            acao = v4 ? QStringLiteral("/cteRecepcaoOS") : QStringLiteral("/cteOSRecepcao");
            break;
        case TModeloCTe::moCTeSimp:
            // The simplified CT-e has only the V4 service name, so the configured version is not
            // consulted.
            servico = QStringLiteral("CTeRecepcaoSimpV4");
            acao = QStringLiteral("/cteRecepcaoSimp");
            break;
        case TModeloCTe::moGTVe:
            servico = v4 ? QStringLiteral("CTeRecepcaoGTVeV4") : QStringLiteral("CTeRecepcaoGTVe");
            acao = QStringLiteral("/cteRecepcaoGTVe");
            break;
        default:
            if (Sincrono) {
                servico =
                    v4 ? QStringLiteral("CTeRecepcaoSincV4") : QStringLiteral("CteRecepcaoSinc");
                acao = v4 ? QStringLiteral("/cteRecepcao") : QStringLiteral("/cteRecepcaoSinc");
            } else {
                servico = QStringLiteral("CteRecepcao");
                acao = QStringLiteral("/cteRecepcaoLote");
            }
            break;
    }
    // The action repeats the service namespace. A synchronous CT-e in 4.00 gets the WSDL namespace
    // followed by CTeRecepcaoSincV4, and its action adds /cteRecepcao to that.
    FPServico = GerarNameSpaceWsdl() + servico;
    FPSoapAction = FPServico + acao;
}

namespace {

// The models sent one document at a time whatever the version: the element sent, the refusal
// of more than one and whether only layout 4.00 compresses the message.
struct TEnvioUnicoCTe {
    TModeloCTe modelo;
    const char* elemento;
    const char* limite;
    // False means the message is compressed in every version; true leaves it as plain XML below
    // 4.00.
    bool compactarSoEm400;
};

constexpr TEnvioUnicoCTe kEnviosUnicosCTe[] = {
    {TModeloCTe::moCTeOS, "CTeOS",
     "ERRO: Conjunto de CT-e OS transmitidos (máximo de 1 CT-e OS) excedido. Quantidade atual: ",
     true},
    {TModeloCTe::moCTeSimp, "CTeSimp",
     "ERRO: Conjunto de CT-e Simplificado transmitidos (máximo de 1 CT-e Simplificado) "
     "excedido. Quantidade atual: ",
     true},
    {TModeloCTe::moGTVe, "GTVe",
     "ERRO: Conjunto de GTV-e transmitidos (máximo de 1 GTV-e) excedido. Quantidade atual: ",
     false},
};

// Null means the model is not in the table and Sincrono decides between one document and a batch.
// The pointer refers to the static table, so nobody has to free it.
const TEnvioUnicoCTe* EnvioUnicoCTe(TModeloCTe modelo) {
    for (const TEnvioUnicoCTe& e : kEnviosUnicosCTe)
        if (e.modelo == modelo)
            return &e;
    return nullptr;
}

}  // namespace

// Builds the message in three steps: choose element and rules, assemble the XML, then compress and
// measure. An empty limite doubles as the mark of the batch path, so each single-document case
// must set a refusal text.
void TCTeRecepcao::DefinirDadosMsg() {
    TConfiguracoesCTe& c = ConfiguracoesCTe();
    const bool v4 = VersaoCTe400(c);
    const int n = lista_.Count();
    QString elemento, limite;
    bool compactar = true;
    const TEnvioUnicoCTe* unico = EnvioUnicoCTe(c.Geral().ModeloDF());
    if (unico) {
        elemento = QString::fromLatin1(unico->elemento);
        limite = QString::fromUtf8(unico->limite);
        // For a CTeOS in 3.00 this gives !true || false, so plain XML; in 4.00 it gives true. For
        // a GTVe !false is already true in either version.
        compactar = !unico->compactarSoEm400 || v4;
    } else {
        elemento = QStringLiteral("CTe");
        if (Sincrono)
            limite = QStringLiteral(
                "ERRO: Conjunto de CT-e transmitidos (máximo de 1 CT-e) "
                "excedido. Quantidade atual: ");
        else
            compactar = false;
    }

    QString msg;
    if (limite.isEmpty()) {
        // The 3.00 batch: idLote, then every document in list order.
        msg = QStringLiteral("<enviCTe xmlns=\"") + componente_->GetNameSpaceURI() +
              QStringLiteral("\" versao=\"") + FPVersaoServico + QStringLiteral("\"><idLote>") +
              lote_ + QStringLiteral("</idLote>");
        for (int i = 0; i < n; ++i)
            msg += webservice::ElementoDocumento(lista_.Items(i).XMLAssinado(), elemento);
        msg += QStringLiteral("</enviCTe>");
    } else {
        if (n > 1)
            Recusar(limite + QString::number(n));
        // With no document loaded msg stays empty and continues through the steps below.
        if (n == 1)
            msg = webservice::ElementoDocumento(lista_.Items(0).XMLAssinado(), elemento);
    }

    if (compactar) {
        // Keeps the readable XML for MsgUnZip, since from the next line on msg holds only Base64.
        msgUnZip_ = msg;
        msg = QString::fromLatin1(dfe::util::CompactarGZipBase64(msg.toUtf8()));
    }
    // The limit counts what goes out: the Base64 text of a compressed message, else its bytes.
    const qsizetype tamanho = compactar ? msg.size() : msg.toUtf8().size();
    // Exactly 512000 still passes. The integer division makes 512001 print as 500 Kbytes, the same
    // figure as the limit itself.
    if (tamanho > kLimiteMensagem)
        Recusar(QStringLiteral("Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: ") +
                QString::number(tamanho / 1024) + QStringLiteral(" Kbytes"));
    FPDadosMsg = msg;
    // Drops the receipt of an earlier batch so that it cannot be taken for this sending's;
    // TratarResposta sets it again for a batch.
    recibo_.clear();
}

bool TCTeRecepcao::TratarResposta() {
    // The result element differs by service and version, so all known names are tried without
    // looking at the model.
    FPRetWS = PrimeiroConteudo(
        FPRetornoWS, {"cteRecepcaoLoteResult", "cteRecepcaoOSResult", "cteOSRecepcaoResult",
                      "cteRecepcaoOSCTResult", "cteRecepcaoSincResult", "CTeRecepcaoGTVeResult",
                      "cteRecepcaoSimpResult", "cteRecepcaoResult"});
    VerificarSemResposta();
    // Every model except the CT-e is answered per document, even when Sincrono is false. Only a
    // CT-e sent with Sincrono off goes on to the receipt below.
    if (ConfiguracoesCTe().Geral().ModeloDF() != TModeloCTe::moCTe || Sincrono)
        return TratarRespostaSincrona();

    // The batch's answer.
    dfe::TretEnvDFe ret(QStringLiteral("CTe"));
    LerRetornoDoServico(ret);
    CopiarIdentificacao(ret);
    dhRecbto_ = ret.infRec.dhRecbto;
    tMed_ = ret.infRec.tMed;
    FPMsg = xMotivo_;
    recibo_ = ret.infRec.nRec;
    // 103 means the batch was received, not that its documents are authorised; that takes a
    // receipt query with recibo_.
    return cStat_ == 103;
}

bool TCTeRecepcao::TratarRespostaSincrona() {
    const TModeloCTe modelo = ConfiguracoesCTe().Geral().ModeloDF();
    QString raiz;
    switch (modelo) {
        case TModeloCTe::moCTeOS:
            // The order of this list decides, not the position in the text: the first listed name
            // found anywhere in the reply becomes the root.
            for (const char* nome : {"retCTeOS", "retEnviOS", "retConsReciCTe"})
                if (FPRetWS.contains(QLatin1String(nome))) {
                    raiz = QString::fromLatin1(nome);
                    break;
                }
            break;
        case TModeloCTe::moCTeSimp:
            raiz = QStringLiteral("retCTeSimp");
            break;
        case TModeloCTe::moGTVe:
            raiz = QStringLiteral("retGTVe");
            break;
        default:
            raiz = QStringLiteral("retCTe");
            break;
    }
    QString texto = FPRetWS;
    // The root is renamed so that one reader, the one for the situation query's reply, serves
    // every model: <retGTVe> becomes <retConsSitCTe>. The check skips a CTeOS reply with none of
    // the known roots, as an empty search text would match at every position.
    if (!raiz.isEmpty())
        texto = TrocarNome(texto, raiz, QStringLiteral("retConsSitCTe"));

    return LerRespostaSincrona(texto, modelo == TModeloCTe::moCTe);
}

QString TCTeRecepcao::GerarPrefixoArquivo() {
    // This test differs from the one in TratarResposta: GTVe and CTeSimp with Sincrono off use the
    // batch number here although their answer is read as a single document's. CTeOS never does.
    if (ConfiguracoesCTe().Geral().ModeloDF() != TModeloCTe::moCTeOS && !Sincrono)
        return PrefixoDeArquivo(Lote());
    return PrefixoSincrono();
}

QString TCTeRecepcao::GerarMsgLog() {
    const QString ambiente = dfe::TipoAmbienteToStr(tpAmb_);
    const QString uf = platform::fxutil::UFDoCodigoIBGE(cUF_);
    // A batch answer has no protocol yet, so its log gives the receipt and the average time
    // instead.
    if (ConfiguracoesCTe().Geral().ModeloDF() == TModeloCTe::moCTe && !Sincrono)
        return QStringLiteral("Versão Layout: %1 ").arg(versao_) + kCRLF +
               QStringLiteral("Ambiente: %1 ").arg(ambiente) + kCRLF +
               QStringLiteral("Versão Aplicativo: %1 ").arg(verAplic_) + kCRLF +
               QStringLiteral("Status Código: %1 ").arg(cStat_) + kCRLF +
               QStringLiteral("Status Descrição: %1 ").arg(xMotivo_) + kCRLF +
               QStringLiteral("UF: %1 ").arg(uf) + kCRLF +
               QStringLiteral("Recibo: %1 ").arg(Recibo()) + kCRLF +
               QStringLiteral("Recebimento: %1 ").arg(DataHoraCTe(dhRecbto_)) + kCRLF +
               QStringLiteral("Tempo Médio: %1 ").arg(tMed_) + kCRLF;
    // The CT-e gives the protocol's code and text, the other models the reply's.
    const TRetConsSitCTe& r = *retornoSincrono_;
    const bool doProtocolo = ConfiguracoesCTe().Geral().ModeloDF() == TModeloCTe::moCTe;
    // The protocol's code is text and the reply's is a number, hence the conversion. For a CT-e
    // answered 104 with a protocol of 204, the log shows 204.
    return webservice::LinhasLogSincrona(
        versao_, tpAmb_, verAplic_, doProtocolo ? r.protCTe.cStat : QString::number(r.cStat),
        doProtocolo ? r.protCTe.xMotivo : r.xMotivo, cUF_, r.protCTe.dhRecbto, "chCTe", chave_);
}

// ---- receipt queries ----

int TFamiliaReciboCTe::Numero(Conhecimento& d) {
    return d.CTe().ide().nCT;
}

dfe::TProcDFe& TFamiliaReciboCTe::Processo(Conhecimento& d) {
    return d.CTe().procCTe();
}

void TCTeConsultaReciboBase::InicializarServico() {
    // Same version rule as the sending, so the query looks for its address under the version of
    // the loaded document.
    versaoDF_ = VersaoDaChamada(lista_, ConfiguracoesCTe());
    TCTeWebService::InicializarServico();
}

void TCTeConsultaReciboBase::DefinirURL() {
    FPHeaderElement = VersaoCTe400(ConfiguracoesCTe()) ? QString() : QStringLiteral("cteCabecMsg");
    PLayout = TLayOutCTe::LayCTeRetRecepcao;
    // Also repeats the environment check, so a receipt query throws too when the first loaded
    // document belongs to the other environment.
    LocalizarEnvio(lista_, versaoDF_, tpAmb_);
}

bool TCTeRetRecepcao::Executar() {
    return ConsultarAteProcessar(ChaveCTe, Protocolo);
}

}  // namespace transport::cte
