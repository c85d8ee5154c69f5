/*
 * Builds, sends and reads the requests of several NF-e and NFC-e web services: the taxpayer
 * registration query, DF-e distribution, NFC-e key list and download, administration of the NFC-e
 * security code (CSC), and a generic sender for XML supplied by the caller. The service classes
 * override steps of TNFeWebService: Clear resets the state, DefinirDadosMsg leaves the request in
 * FPDadosMsg, and TratarResposta takes the answer text from FPRetWS and returns whether the
 * service accepted the request. Except in the generic sender, LerResultado has to run before
 * FPRetWS is read, and the parsed answer stays in retorno_ for GerarMsgLog. The distribution and
 * the download also save the documents received and collect their paths in ListaArqs.
 */
#include "dfe/nfe/core/nfe_webservice_dfe.h"

#include <QDir>
#include <QRegularExpression>
#include <filesystem>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/webservice/core/linhas_log.h"
#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/xml_document.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/ibge_uf.h"

namespace dfe::nfe {

using namespace dfe::mensagens;

namespace {

const QString kCRLF = QStringLiteral("\r\n");

using dfe::DataHoraLog;

// Zero stands for "no date" and gives an empty text. The using-declaration above is needed because
// this overload would otherwise hide the QDateTime one it calls.
QString DataHoraLog(TDateTime d) {
    return d == 0 ? QString() : DataHoraLog(platform::base::TDateTimeToDateTime(d));
}

// A folder and a file name joined by the platform's rules.
QString Juntar(const QString& pasta, const QString& nome) {
    // lexically_normal works on the text alone and never looks at the disk: "a/./b" with "x.xml"
    // gives "a/b/x.xml" on a system that uses "/". An absolute nome would replace pasta
    // altogether, so callers pass bare file names.
    const std::filesystem::path p = std::filesystem::path(pasta.toStdString()) / nome.toStdString();
    return QString::fromStdString(p.lexically_normal().string());
}

// An invalid date becomes 0, the same "no date" mark that DataHoraLog prints as empty and
// TRetObterDFe::Clear sets.
TDateTime ParaTDateTime(const QDateTime& d) {
    return d.isValid() ? platform::base::DateTimeToTDateTime(d) : 0;
}

// The texts of an answer's opening log lines: the distribution writes them with accents, the
// NFC-e key list and download without.
struct TTextosCabecalhoLog {
    // Plain UTF-8 pointers let the tables be constexpr; CabecalhoLog decodes them with fromUtf8,
    // which the accented set depends on.
    const char* versao;
    const char* aplicativo;
    const char* codigo;
    const char* descricao;
};
constexpr TTextosCabecalhoLog kComAcentos{"Versão Layout: %1 ", "Versão Aplicativo: %1 ",
                                          "Status Código: %1 ", "Status Descrição: %1 "};
constexpr TTextosCabecalhoLog kSemAcentos{"Versao Layout: %1 ", "Versao Aplicativo: %1 ",
                                          "Status Codigo: %1 ", "Status Descricao: %1 "};

// Layout version, environment, application and status of an answer.
template <class Retorno>
QString CabecalhoLog(const TTextosCabecalhoLog& t, const Retorno& r) {
    // Works for any answer type that has versao, tpAmb, verAplic, cStat and xMotivo under exactly
    // these names.
    return LinhasLog({{QString::fromUtf8(t.versao), r.versao},
                      {QStringLiteral("Ambiente: %1 "), TipoAmbienteToStr(r.tpAmb)},
                      {QString::fromUtf8(t.aplicativo), r.verAplic},
                      {QString::fromUtf8(t.codigo), QString::number(r.cStat)},
                      {QString::fromUtf8(t.descricao), r.xMotivo}});
}

// The document of a processed NFC-e or event of the answer, pointing back to it.
TObterDFeDocumento Documento(TObterDFeTipoDocumento tipo, TFxTipoEvento tpEvento,
                             TObterDFeProcItem& origem) {
    // Origem keeps the address of the item, so the caller must pass one that will neither move nor
    // be destroyed while the document is in use. XML takes the inner document (XMLDFe), not the
    // whole processed wrapper. NomeArq stays empty until the file is saved.
    return {.Tipo = tipo,
            .Chave = origem.Chave,
            .Id = origem.Id,
            .tpEvento = tpEvento,
            .dhDoc = origem.dhDoc,
            .versao = origem.versao,
            .dhInc = origem.dhInc,
            .nProt = origem.nProt,
            .XML = origem.XMLDFe,
            .NomeArq = QString(),
            .Origem = &origem};
}

}  // namespace

// ---- registration query ----

TNFeConsultaCadastro::TNFeConsultaCadastro(TFxNFe* owner)
    : TNFeWebService(owner, "TNFeConsultaCadastro", TServicoNFe::Cadastro) {
    // Clear creates retorno_, which the other methods dereference without a test, so it has to run
    // here.
    Clear();
}

void TNFeConsultaCadastro::Clear() {
    TNFeWebService::Clear();
    verAplic.clear();
    xMotivo.clear();
    versao.clear();
    cStat = 0;
    DhCons = QDateTime();
    // Without a configuration cUF simply keeps its earlier value.
    if (FPConfiguracoes)
        cUF = FPConfiguracoes->WebServices().UFCodigo();
    // A new answer object replaces the old one, so references into the previous answer end here.
    retorno_ = std::make_unique<TRetConsCad>();
}

// True only when layout 4.00 and the state MT meet; the state is compared in capitals, so "mt"
// matches too. It switches both the body element and the extra wrapper around the message, which
// have to change together.
bool TNFeConsultaCadastro::MatoGrosso() const {
    return ConfiguracoesNFe().Geral().VersaoDF() == TVersaoDF::ve400 &&
           UF.toUpper() == QLatin1String("MT");
}

void TNFeConsultaCadastro::InicializarServico() {
    TNFeWebService::InicializarServico();
    // Saved after the base step and before the change below, so that FinalizarServico can put back
    // the element name the base left and the MT name doesn't leak into a later call for another
    // state.
    oldBodyElement_ = FPBodyElement;
    if (MatoGrosso())
        FPBodyElement = QStringLiteral("consultaCadastro");
}

void TNFeConsultaCadastro::FinalizarServico() {
    TNFeWebService::FinalizarServico();
    FPBodyElement = oldBodyElement_;
}

void TNFeConsultaCadastro::DefinirURL() {
    TConfiguracoesNFe& c = ConfiguracoesNFe();
    // The configured state is stored in UF itself, not in a local, because the message, the cUF
    // element of the SOAP header and MatoGrosso read that same field.
    if (UF.isEmpty())
        UF = c.WebServices().UF();
    LerEndereco(NFe().GetNomeModeloDFe(), UF, c.WebServices().Ambiente,
                VersaoDFToDbl(c.Geral().VersaoDF()));
}

void TNFeConsultaCadastro::DefinirDadosMsg() {
    TConsCad cons;
    cons.UF = UF;
    PreencherIdentificacao(cons);
    cons.Versao = FPVersaoServico;
    FPDadosMsg = cons.GerarXML();
    // For MT the body element is consultaCadastro, so nfeDadosMsg, the usual outer element, has to
    // be written inside the message.
    if (MatoGrosso())
        FPDadosMsg =
            QStringLiteral("<nfeDadosMsg>") + FPDadosMsg + QStringLiteral("</nfeDadosMsg>");
}

// The code comes from the state being queried, not from the configured one: UF "SP" gives
// <cUF>35</cUF>.
QString TNFeConsultaCadastro::GerarUFSoap() {
    return QStringLiteral("<cUF>") + QString::number(platform::fxutil::CodigoIBGEDaUF(UF)) +
           QStringLiteral("</cUF>");
}

// Copies the parsed answer into the public fields before judging it, so they are filled on a
// refusal as well. Only cStat 111 and 112 count as success.
bool TNFeConsultaCadastro::TratarResposta() {
    LerResultado();
    retorno_->XmlRetorno = FPRetWS;
    retorno_->LerXML();
    versao = retorno_->versao;
    verAplic = retorno_->verAplic;
    cStat = retorno_->cStat;
    xMotivo = retorno_->xMotivo;
    DhCons = retorno_->dhCons;
    cUF = retorno_->cUF;
    FPMsg = xMotivo;
    return cStat == 111 || cStat == 112;
}

QString TNFeConsultaCadastro::GerarMsgLog() {
    return LinhasLog({
        {QStringLiteral("Versão Layout: %1 "), retorno_->versao},
        {QStringLiteral("Versão Aplicativo: %1 "), retorno_->verAplic},
        {QStringLiteral("Status Código: %1 "), QString::number(retorno_->cStat)},
        {QStringLiteral("Status Descrição: %1 "), retorno_->xMotivo},
        {QStringLiteral("UF: %1 "), platform::fxutil::UFDoCodigoIBGE(retorno_->cUF)},
        {QStringLiteral("Consulta: %1 "), DataHoraLog(retorno_->dhCons)},
    });
}

// ---- DF-e distribution ----

TDistribuicaoDFe::TDistribuicaoDFe(TFxNFe* owner)
    : TNFeWebService(owner, "TDistribuicaoDFe", TServicoNFe::Distribuicao) {
    Clear();
}

// The body element is set after the base Clear so that nothing done there can replace it. The new
// TRetDistDFeInt drops the documents of the previous answer along with its status.
void TDistribuicaoDFe::Clear() {
    TNFeWebService::Clear();
    FPBodyElement = QStringLiteral("nfeDistDFeInteresse");
    FPHeaderElement.clear();
    retorno_ = std::make_unique<TRetDistDFeInt>(&NFe(), QStringLiteral("NFe"));
    ListaArqs.clear();
}

void TDistribuicaoDFe::DefinirURL() {
    TConfiguracoesNFe& c = ConfiguracoesNFe();
    // The address is looked up under "AN", the national environment, whatever state is configured.
    // The section prefix follows the document model found in chNFe.
    LerEndereco(ModeloDFToPrefixo(ModeloDaChave(chNFe)), QStringLiteral("AN"),
                c.WebServices().Ambiente, VersaoDFToDbl(c.Geral().VersaoDF()));
}

void TDistribuicaoDFe::DefinirDadosMsg() {
    TDistDFeInt d(FPVersaoServico, NsAtributoNFe(), QStringLiteral("nfeDadosMsg"),
                  QStringLiteral("consChNFe"), QStringLiteral("chNFe"), true);
    d.tpAmb = ConfiguracoesNFe().WebServices().Ambiente;
    d.cUFAutor = cUFAutor;
    d.CNPJCPF = CNPJCPF;
    // ultNSU, NSU and the key are all handed over, trimmed of stray blanks; no choice between them
    // is made here.
    d.ultNSU = ultNSU.trimmed();
    d.NSU = NSU.trimmed();
    d.Chave = chNFe.trimmed();
    FPDadosMsg = d.GerarXML();
}

// Gives the folder for one distributed document. The date is the current moment unless
// EmissaoPathNFe is on; then the first valid one of resDFe.dhEmi, resEvento.dhEvento and
// procEvento.dhEvento is taken. An item without a valid dhEmi but with a resEvento date is
// therefore filed by that event's date.
QString TDistribuicaoDFe::GerarPathDownload(const TdocZipCollectionItem& item) {
    TArquivosConfNFe& a = ConfiguracoesNFe().Arquivos();
    QDateTime data = QDateTime::currentDateTime();
    if (a.EmissaoPathNFe) {
        data = item.resDFe.dhEmi;
        if (!data.isValid())
            data = item.resEvento.dhEvento;
        if (!data.isValid())
            data = item.procEvento.dhEvento;
    }
    // For events the type and the CNPJ come from the event itself, while name and IE are read from
    // resDFe for all four kinds. TratarResposta lets only these four kinds through, so it never
    // gets the empty default.
    switch (item.schema) {
        case TSchemaDFe::schresNFe:
        case TSchemaDFe::schprocNFe:
            return a.GetPathDownload(item.resDFe.xNome, item.resDFe.CNPJCPF, item.resDFe.IE, data);
        case TSchemaDFe::schresEvento:
            return a.GetPathDownloadEvento(item.resEvento.tpEvento, item.resDFe.xNome,
                                           item.resEvento.CNPJCPF, item.resDFe.IE, data);
        case TSchemaDFe::schprocEventoNFe:
            return a.GetPathDownloadEvento(item.procEvento.tpEvento, item.resDFe.xNome,
                                           item.procEvento.CNPJ, item.resDFe.IE, data);
        default:
            return QString();
    }
}

bool TDistribuicaoDFe::TratarResposta() {
    LerResultado();
    retorno_->XmlRetorno = FPRetWS;
    retorno_->LerXml();
    TArquivosConfNFe& a = ConfiguracoesNFe().Arquivos();
    for (int i = 0; i < retorno_->docZip.Count(); ++i) {
        // Taken by reference: the file name set below has to stay in the answer for the caller to
        // see.
        TdocZipCollectionItem& item = retorno_->docZip.Items(i);
        const TSchemaDFe s = item.schema;
        const bool nfe = s == TSchemaDFe::schresNFe || s == TSchemaDFe::schresEvento ||
                         s == TSchemaDFe::schprocNFe || s == TSchemaDFe::schprocEventoNFe;
        // Only the NF-e kinds, named from a key or event Id of the layout's shape.
        NomeArq = nfe && !item.XML.isEmpty() ? retorno_->GerarNomeArquivo(item) : QString();
        // An item without a usable name is passed over and the loop goes on with the next. It is
        // logged with its NSU only if it had content, so empty items leave no trace in the log.
        if (NomeArq.isEmpty()) {
            item.NomeArq.clear();
            if (!item.XML.isEmpty())
                FazerLog(QStringLiteral("Documento do NSU ") + item.NSU +
                             QStringLiteral(" sem nome de arquivo válido: não foi salvo"),
                         false);
            continue;
        }
        // With saving off, neither the item's path nor ListaArqs is filled, although the member
        // NomeArq already holds the bare name.
        if (!a.Salvar)
            continue;
        const QString pasta = GerarPathDownload(item);
        item.NomeArq = Juntar(pasta, NomeArq);
        ListaArqs << item.NomeArq;
        const bool evento = s == TSchemaDFe::schresEvento || s == TSchemaDFe::schprocEventoNFe;
        // Events need SalvarEvento as well as Salvar; the other documents need only Salvar.
        if (!evento || a.SalvarEvento)
            NFe().Gravar(NomeArq, item.XML, pasta, true);
    }
    FPMsg = retorno_->xMotivo;
    // Success depends on the status alone, not on how many documents were named or saved.
    return retorno_->cStat == 137 || retorno_->cStat == 138;
}

QString TDistribuicaoDFe::GerarMsgLog() {
    const TRetDistDFeInt& r = *retorno_;
    return CabecalhoLog(kComAcentos, r) +
           LinhasLog({
               {QStringLiteral("Resposta: %1 "), DataHoraLog(r.dhResp)},
               {QStringLiteral("Último NSU: %1 "), r.ultNSU},
               {QStringLiteral("Máximo NSU: %1 "), r.maxNSU},
           });
}

// ---- NFC-e key list and download ----

namespace {

// The next raw element of that name from pos: "<" + name followed by a blank, "/" or ">",
// through the next end tag; pos moves past it.
QString ElementoBruto(const QString& texto, const QString& nome, int& pos) {
    const QString abre = QLatin1Char('<') + nome;
    int i = texto.indexOf(abre, pos);
    // Skips longer names that merely begin with nome. With nome "NFe" and the text
    // "<NFeRef/><NFe>a</NFe>", the match at 0 is followed by "R" and is rejected; the one at 9 is
    // followed by ">" and kept. The end tag is found at 15, pos becomes 21 and "<NFe>a</NFe>" is
    // returned.
    while (i >= 0) {
        const int k = i + abre.size();
        // At the end of the text the null character matches none of the accepted ones, so the
        // search goes on and ends with -1.
        const QChar c = k < texto.size() ? texto.at(k) : QChar();
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r') ||
            c == QLatin1Char(' ') || c == QLatin1Char('/') || c == QLatin1Char('>'))
            break;
        i = texto.indexOf(abre, i + 1);
    }
    // On failure the result is empty and pos is left alone. A prefixed tag such as "<x:NFe>" also
    // ends here, because the name must directly follow "<"; callers then fall back on the parser's
    // OuterXml.
    if (i < 0)
        return QString();
    const QString fecha = QStringLiteral("</") + nome + QLatin1Char('>');
    const int f = texto.indexOf(fecha, i);
    if (f < 0)
        return QString();
    pos = f + fecha.size();
    return texto.mid(i, pos - i);
}

// Fills item from one processed wrapper p. The parsed nodes supply the fields, while the stored
// XML comes from bruto, the matching piece of the received text. interno is "NFe" or "evento" and
// decides which fields are read.
void LerProcessado(const TFxXmlNode* p, const QString& interno, const QString& bruto,
                   TObterDFeProcItem& item) {
    item.versao = Atributo(p, QStringLiteral("versao"));
    item.dhInc = ParaTDateTime(DataHora(p, QStringLiteral("dhInc")));
    item.nProt = Texto(p, QStringLiteral("nProt"));
    // The received text is preferred over the parser's output because writing the XML anew can
    // change details that a digital signature covers.
    item.XML = bruto.isEmpty() ? p->OuterXml() : bruto;
    const TFxXmlNode* doc = Filho(p, interno);
    // With no inner document XMLDFe is not filled, and LerXml uses that to leave the item out of
    // Documentos.
    if (!doc)
        return;
    int pos = 0;
    QString dfe = ElementoBruto(item.XML, interno, pos);
    if (dfe.isEmpty())
        dfe = doc->OuterXml();
    // Once cut out of its wrapper, the inner element may lose a namespace that was declared only
    // on the wrapper, so it is put in here.
    item.XMLDFe = IncluirNamespaceNFe(dfe);
    // An invoice has its key inside the Id of infNFe and its issuer in emit; an event has the key,
    // the author and the date directly in infEvento. In both cases CPF is read only when CNPJ is
    // empty. The event branch sets neither xNome nor IE.
    if (interno == QLatin1String("NFe")) {
        if (const TFxXmlNode* inf = Filho(doc, QStringLiteral("infNFe"))) {
            item.Id = Atributo(inf, QStringLiteral("Id"));
            item.Chave = util::ExtrairChaveDoId(item.Id);
            if (const TFxXmlNode* e = Filho(inf, QStringLiteral("emit"))) {
                item.CNPJCPF = Texto(e, QStringLiteral("CNPJ"));
                if (item.CNPJCPF.isEmpty())
                    item.CNPJCPF = Texto(e, QStringLiteral("CPF"));
                item.xNome = Texto(e, QStringLiteral("xNome"));
                item.IE = Texto(e, QStringLiteral("IE"));
            }
            if (const TFxXmlNode* ide = Filho(inf, QStringLiteral("ide")))
                item.dhDoc = ParaTDateTime(DataHora(ide, QStringLiteral("dhEmi")));
        }
    } else if (const TFxXmlNode* inf = Filho(doc, QStringLiteral("infEvento"))) {
        item.Id = Atributo(inf, QStringLiteral("Id"));
        item.Chave = Texto(inf, QStringLiteral("chNFe"));
        item.CNPJCPF = Texto(inf, QStringLiteral("CNPJ"));
        if (item.CNPJCPF.isEmpty())
            item.CNPJCPF = Texto(inf, QStringLiteral("CPF"));
        item.dhDoc = ParaTDateTime(DataHora(inf, QStringLiteral("dhEvento")));
        bool ok = false;
        item.tpEvento = StrToTpEventoNFe(ok, Texto(inf, QStringLiteral("tpEvento")));
    }
}

}  // namespace

// XmlRetorno is left as it is; everything read from it is reset.
void TRetObterDFe::Clear() {
    versao.clear();
    tpAmb = TFxTipoAmbiente::taHomologacao;
    verAplic.clear();
    dhReq = 0;
    cStat = 0;
    xMotivo.clear();
    chNFCe.clear();
    dhEmisUltNfce = 0;
    nfeProc.Clear();
    procEventoNFe.Clear();
    // The documents point into nfeProc and procEventoNFe through Origem, so they have to be
    // emptied together with those lists.
    Documentos.Clear();
}

bool TRetObterDFe::LerXml() {
    if (XmlRetorno.trimmed().isEmpty())
        return false;
    // Set inside the callback to tell whether a root element was really handed over; the result is
    // true only if the reading succeeded and the callback ran.
    bool temRaiz = false;
    const bool ok = LerResposta(XmlRetorno, [&](const TFxXmlNode& raiz) {
        temRaiz = true;
        versao = Atributo(&raiz, QStringLiteral("versao"));
        LerAmbiente(&raiz, tpAmb);
        verAplic = Texto(&raiz, QStringLiteral("verAplic"));
        dhReq = ParaTDateTime(DataHora(&raiz, QStringLiteral("dhReq")));
        cStat = Inteiro(&raiz, QStringLiteral("cStat"));
        xMotivo = Texto(&raiz, QStringLiteral("xMotivo"));
        // Emptied here too, like the lists below, so that a second LerXml on the same object
        // doesn't add its results to the first ones.
        chNFCe.clear();
        for (const TFxXmlNode* c : raiz.Childrens().FindAllAnyNs(QStringLiteral("chNFCe"))) {
            // Blank keys are dropped; repeated ones are kept in the order received.
            const QString k = c->Content().trimmed();
            if (!k.isEmpty())
                chNFCe << k;
        }
        dhEmisUltNfce = ParaTDateTime(DataHora(&raiz, QStringLiteral("dhEmisUltNfce")));
        nfeProc.Clear();
        procEventoNFe.Clear();
        Documentos.Clear();
        const TFxXmlNode* proc = Filho(&raiz, QStringLiteral("proc"));
        // Leaves only the callback: an answer without proc, and so without documents, still counts
        // as read.
        if (!proc)
            return;
        if (const TFxXmlNode* np = Filho(proc, QStringLiteral("nfeProc"))) {
            int pos = 0;
            LerProcessado(np, QStringLiteral("NFe"),
                          ElementoBruto(XmlRetorno, QStringLiteral("nfeProc"), pos), nfeProc);
            if (!nfeProc.XMLDFe.isEmpty())
                Documentos.New() =
                    Documento(TObterDFeTipoDocumento::tdNFCe, TFxTipoEvento::teNaoMapeado, nfeProc);
        }
        // Declared outside the loop on purpose: each search goes on where the last one ended,
        // which pairs the second node with the second piece of raw text. Starting from 0 each time
        // would give every event the text of the first.
        int pos = 0;
        for (const TFxXmlNode* pe :
             proc->Childrens().FindAllAnyNs(QStringLiteral("procEventoNFe"))) {
            TObterDFeProcItem& ev = procEventoNFe.New();
            LerProcessado(pe, QStringLiteral("evento"),
                          ElementoBruto(XmlRetorno, QStringLiteral("procEventoNFe"), pos), ev);
        }
        // The list is complete: its items no longer move.
        for (int i = 0; i < procEventoNFe.Count(); ++i) {
            TObterDFeProcItem& ev = procEventoNFe.Items(i);
            if (!ev.XMLDFe.isEmpty())
                Documentos.New() = Documento(TObterDFeTipoDocumento::tdEvento, ev.tpEvento, ev);
        }
    });
    return ok && temRaiz;
}

// No service is named here because it depends on Tipo; DefinirLayout chooses it.
TNFeObterDFe::TNFeObterDFe(TFxNFe* owner) : TNFeWebService(owner, "TNFeObterDFe") {
    Clear();
}

// Runs in Clear and again in DefinirURL, since the caller may set Tipo in between. The default
// branch serves aotNenhum, which DefinirURL refuses before any address is looked up.
void TNFeObterDFe::DefinirLayout() {
    switch (Tipo) {
        case TFxObterTipo::aotListaChaves:
            UsarServico(TServicoNFe::ObterListagemChaves);
            break;
        case TFxObterTipo::aotDownloadXml:
            UsarServico(TServicoNFe::ObterDownloadXML);
            break;
        default:
            UsarServico(TServicoNFe::ObterDFe);
    }
}

void TNFeObterDFe::Clear() {
    TNFeWebService::Clear();
    FPBodyElement = QStringLiteral("nfeDadosMsg");
    FPHeaderElement.clear();
    DefinirLayout();
    retorno_.Clear();
    ListaArqs.clear();
}

// The final throw makes sure that control never returns to the caller, whatever GerarException
// does; the checks that use this method have no return of their own.
void TNFeObterDFe::Recusar(const QString& msg) {
    GerarException(msg);
    throw EFxNFeException(msg);
}

void TNFeObterDFe::DefinirURL() {
    if (Tipo == TFxObterTipo::aotNenhum)
        Recusar(QStringLiteral(
            "Obter DFe: informe o tipo da consulta (aotListaChaves ou aotDownloadXml)"));
    DefinirLayout();
    // Drops the service and action of an earlier query, which may have been of the other type,
    // before the address is read.
    FPServico.clear();
    FPSoapAction.clear();
    TConfiguracoesNFe& c = ConfiguracoesNFe();
    LerEndereco(QStringLiteral("NFCe"), c.WebServices().UF(), c.WebServices().Ambiente,
                VersaoDFToDbl(c.Geral().VersaoDF()));
}

void TNFeObterDFe::DefinirDadosMsg() {
    // The model is checked only for a download with a key filled in. An empty key passes this test
    // and goes on to GerarXML.
    if (Tipo == TFxObterTipo::aotDownloadXml && !ChNFCe.trimmed().isEmpty() &&
        ModeloDaChave(ChNFCe.trimmed()) != TModeloDF::moNFCe)
        Recusar(QStringLiteral("A chave informada nao e de uma NFC-e (modelo 65)"));
    TObterDFe o(FPVersaoServico, NsAtributoNFe(), QStringLiteral("nfceListagemChaves"),
                QStringLiteral("nfceDownloadXML"), QStringLiteral("chNFCe"));
    o.Tipo = Tipo;
    o.tpAmb = ConfiguracoesNFe().WebServices().Ambiente;
    // Zero means the date was not given, so the request keeps its own default; the same holds for
    // the final date.
    if (DataHoraInicial != 0)
        o.DataHoraInicial = platform::base::TDateTimeToDateTime(DataHoraInicial);
    if (DataHoraFinal != 0)
        o.DataHoraFinal = platform::base::TDateTimeToDateTime(DataHoraFinal);
    o.Chave = ChNFCe;
    // A failure while building the XML is turned into the same refusal as the other checks, so the
    // caller sees EFxNFeException with the original message.
    try {
        FPDadosMsg = o.GerarXML();
    } catch (const EFxDFeException& e) {
        Recusar(e.Mensagem());
    }
    // The message is validated against its schema before this method ends. A schema name that
    // can't be resolved is refused as well, so no message gets through unvalidated.
    const QString esquema = NFe().GerarNomeArqSchema(PLayout, FPVersaoServico.toDouble());
    if (esquema.isEmpty())
        Recusar(QStringLiteral("Arquivo de Schema \"") + SchemaNFeToStr(LayOutToSchema(PLayout)) +
                QStringLiteral("_v") + FPVersaoServico +
                QStringLiteral(".xsd\" nao encontrado na pasta de Schemas: ") + kCRLF +
                ConfiguracoesNFe().Arquivos().PathSchemas());
    FPMsg.clear();
    QString erro;
    if (!NFe().SSL().Validar(FPDadosMsg, esquema, erro))
        Recusar(QStringLiteral("Falha na validacao dos dados do servico Obter DFe: ") + erro);
}

bool TNFeObterDFe::TratarResposta() {
    LerResultado();
    // Needed before reading: LerXml returns at once on a blank answer, and the data of the
    // previous query would otherwise remain.
    retorno_.Clear();
    retorno_.XmlRetorno = FPRetWS;
    if (!retorno_.LerXml())
        GerarException(QStringLiteral("Nao foi possivel interpretar o retorno do servico Obter "
                                      "DFe") +
                       kCRLF + FPRetornoWS);
    FPMsg = retorno_.xMotivo;
    // Files are written only for a download answered with 200; a key list has nothing to save.
    if (Tipo == TFxObterTipo::aotDownloadXml && retorno_.cStat == 200) {
        TArquivosConfNFe& a = ConfiguracoesNFe().Arquivos();
        // Six digits, 44 characters and two digits, 52 in all. The middle group is the access key,
        // which must also pass ChaveAcessoBemFormada before the Id may become part of a file name.
        static const QRegularExpression formaId(QStringLiteral("^[0-9]{6}(.{44})[0-9]{2}$"));
        for (int i = 0; i < retorno_.Documentos.Count(); ++i) {
            TObterDFeDocumento& d = retorno_.Documentos.Items(i);
            // The document's own date is used when EmissaoPathNFe is on and the date was read;
            // otherwise the current moment decides the folder.
            const QDateTime data = a.EmissaoPathNFe && d.dhDoc != 0
                                       ? platform::base::TDateTimeToDateTime(d.dhDoc)
                                       : QDateTime::currentDateTime();
            QString nome, pasta;
            if (d.Tipo == TObterDFeTipoDocumento::tdEvento) {
                // Leaves before a name is formed, so unsaved events don't cause the log line about
                // missing names.
                if (!a.SalvarEvento)
                    continue;
                // Named by the event Id only when it has the Id's shape.
                const QString id = util::ExtrairChaveDoId(d.Id);
                const QRegularExpressionMatch m = formaId.match(id);
                if (m.hasMatch() && ChaveAcessoBemFormada(m.captured(1)))
                    nome = id + QStringLiteral("-ped-eve.xml");
                // LerProcessado reads no IE for events, so it is borrowed from the invoice in the
                // same answer.
                pasta = a.GetPathEvento(d.tpEvento, d.Origem ? d.Origem->CNPJCPF : QString(),
                                        retorno_.nfeProc.IE, data);
            } else {
                // If the invoice's Id gave no key, the requested one is used; either has to be
                // well formed to become a file name.
                const QString chave = d.Chave.isEmpty() ? ChNFCe.trimmed() : d.Chave;
                if (ChaveAcessoBemFormada(chave))
                    nome = chave + QStringLiteral("-nfe.xml");
                pasta = a.GetPathNFe(data, d.Origem ? d.Origem->CNPJCPF : QString(),
                                     d.Origem ? d.Origem->IE : QString(), 65);
            }
            // One document without a valid name doesn't stop the others. This comes before the
            // Salvar test, so it is logged even with saving off.
            if (nome.isEmpty()) {
                FazerLog(QStringLiteral("Documento ") + QString::number(i) +
                             QStringLiteral(" do download sem nome de arquivo válido: não foi "
                                            "salvo"),
                         false);
                continue;
            }
            if (!a.Salvar)
                continue;
            NFe().Gravar(nome, d.XML, pasta, true);
            d.NomeArq = Juntar(pasta, nome);
            // Copied to the source item too, so that nfeProc and procEventoNFe show the same path
            // as Documentos.
            if (d.Origem)
                d.Origem->NomeArq = d.NomeArq;
            ListaArqs << d.NomeArq;
        }
    }
    // The outcome rests on the status alone; documents left unsaved above don't change it.
    const int s = retorno_.cStat;
    return s == 100 || s == 101 || s == 107 || s == 200;
}

// The closing lines depend on Tipo: number of keys and last emission for a list, number of events
// for a download.
QString TNFeObterDFe::GerarMsgLog() {
    const TRetObterDFe& r = retorno_;
    QString s = CabecalhoLog(kSemAcentos, r) +
                LinhasLog({{QStringLiteral("Data/Hora Requisicao: %1 "), DataHoraLog(r.dhReq)}});
    if (Tipo == TFxObterTipo::aotListaChaves)
        s += LinhasLog({
            {QStringLiteral("Chaves retornadas: %1 "), QString::number(r.chNFCe.size())},
            {QStringLiteral("Emissao da ultima NFC-e: %1 "), DataHoraLog(r.dhEmisUltNfce)},
        });
    else if (Tipo == TFxObterTipo::aotDownloadXml)
        s += LinhasLog({{QStringLiteral("Eventos retornados: %1 "),
                         QString::number(r.procEventoNFe.Count())}});
    return s;
}

// ---- NFC-e security code ----

QString TAdmCSCNFCe::GerarXML() const {
    QString t = QStringLiteral("<admCscNFCe ") + NsAtributoNFe() + QStringLiteral(" versao=\"") +
                Escapar(Versao) + QStringLiteral("\"><tpAmb>") + TipoAmbienteToStr(tpAmb) +
                QStringLiteral("</tpAmb><indOp>") + IndOperacaoToStr(indOP) +
                QStringLiteral("</indOp>") + Elemento(QStringLiteral("raizCNPJ"), raizCNPJ);
    // The code's data is written only when revoking; for the other operations idCsc and codigoCsc
    // are ignored. idCsc is filled with zeros to six digits, so 7 becomes 000007; a longer number
    // is not cut.
    if (indOP == TIndOperacao::ioRevogaCSC)
        t += QStringLiteral("<dadosCsc><idCsc>") +
             QStringLiteral("%1").arg(idCsc, 6, 10, QLatin1Char('0')) + QStringLiteral("</idCsc>") +
             Elemento(QStringLiteral("codigoCsc"), codigoCsc) + QStringLiteral("</dadosCsc>");
    return t + QStringLiteral("</admCscNFCe>");
}

QString TAdmCSCNFCe::ObterNomeArquivo() const {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")) +
           QStringLiteral("-ped-csc.xml");
}

bool TRetAdmCSCNFCe::LerXml() {
    return LerResposta(XmlRetorno, [this](const TFxXmlNode& raiz) {
        versao = Atributo(&raiz, QStringLiteral("versao"));
        LerAmbiente(&raiz, tpAmb);
        bool ok = false;
        const TIndOperacao op = StrToIndOperacao(ok, Texto(&raiz, QStringLiteral("indOp")));
        // An operation that isn't recognised leaves indOP at its previous value.
        if (ok)
            indOP = op;
        cStat = Inteiro(&raiz, QStringLiteral("cStat"));
        xMotivo = Texto(&raiz, QStringLiteral("xMotivo"));
        // Prevents a repeated reading from listing the same codes twice.
        dadosCsc.Clear();
        for (const TFxXmlNode* d : raiz.Childrens().FindAllAnyNs(QStringLiteral("dadosCsc"))) {
            TRetdadosCscCollectionItem& i = dadosCsc.New();
            i.idCsc = Inteiro(d, QStringLiteral("idCsc"));
            i.codigoCsc = Texto(d, QStringLiteral("codigoCsc"));
        }
    });
}

TAdministrarCSCNFCe::TAdministrarCSCNFCe(TFxNFe* owner)
    : TNFeWebService(owner, "TAdministrarCSCNFCe", TServicoNFe::AdministrarCSC) {
    Clear();
}

// This step renews the answer only; it does not reset the request fields indOP, RaizCNPJ, idCsc
// and codigoCsc.
void TAdministrarCSCNFCe::Clear() {
    TNFeWebService::Clear();
    retorno_ = std::make_unique<TRetAdmCSCNFCe>();
}

void TAdministrarCSCNFCe::InicializarServico() {
    TNFeWebService::InicializarServico();
    // Set after the base step so that nothing done there replaces it.
    FPHeaderElement = QStringLiteral("nfeCabecMsg");
}

void TAdministrarCSCNFCe::DefinirDadosMsg() {
    TAdmCSCNFCe adm;
    adm.Versao = FPVersaoServico;
    adm.tpAmb = ConfiguracoesNFe().WebServices().Ambiente;
    adm.indOP = indOP;
    adm.raizCNPJ = RaizCNPJ;
    adm.idCsc = idCsc;
    adm.codigoCsc = codigoCsc;
    FPDadosMsg = adm.GerarXML();
}

void TAdministrarCSCNFCe::EnviarDados() {
    // Timeouts pass through unchanged and have to be caught first, or the broader handler would
    // rewrite them. The new message holds just the two error codes and the address. The address is
    // filled in last, so a percent sign followed by a digit inside it is not taken for a
    // placeholder.
    try {
        TNFeWebService::EnviarDados();
    } catch (const EFxDFeExceptionTimeOut&) {
        throw;
    } catch (const EFxDFeException&) {
        // The transport's report carries the answer, which may hold codes.
        throw EFxDFeException(QStringLiteral("Erro Interno: %1\r\nErro HTTP: %2\r\nURL: %3")
                                  .arg(InternalErrorCode())
                                  .arg(HTTPResultCode())
                                  .arg(FPURL));
    }
}

void TAdministrarCSCNFCe::VerificarSemResposta() {
    // The answer may carry codes: it never goes into the message.
    if (FPRetWS.isEmpty())
        throw EFxDFeException(QStringLiteral("Erro ao obter resposta do webservice."));
}

bool TAdministrarCSCNFCe::TratarResposta() {
    LerResultado();
    retorno_->XmlRetorno = FPRetWS;
    retorno_->LerXml();
    FPMsg = retorno_->xMotivo;
    // Accepts 150 to 153, both ends included.
    return retorno_->cStat >= 150 && retorno_->cStat <= 153;
}

QString TAdministrarCSCNFCe::GerarMsgLog() {
    // dadosCsc is deliberately absent from these lines: the log shows the status, never the
    // returned codes.
    return LinhasLog({
        {QStringLiteral("Versão Layout: %1 "), retorno_->versao},
        {QStringLiteral("Ambiente: %1 "), TipoAmbienteToStr(retorno_->tpAmb)},
        {QStringLiteral("Status Código: %1 "), QString::number(retorno_->cStat)},
        {QStringLiteral("Status Descrição: %1 "), retorno_->xMotivo},
    });
}

// ---- generic sender ----

TNFeEnvioWebService::TNFeEnvioWebService(TFxNFe* owner)
    : TNFeWebService(owner, "TNFeEnvioWebService") {
    Clear();
}

void TNFeEnvioWebService::Clear() {
    TNFeWebService::Clear();
    PStatus = TStatusFxNFe::stEnvioWebService;
}

void TNFeEnvioWebService::InicializarServico() {
    TNFeWebService::InicializarServico();
    // Besides PStatus, which Clear sets for this object, the owning component is given the same
    // status.
    NFe().SetStatus(TStatusFxNFe::stEnvioWebService);
}

void TNFeEnvioWebService::DefinirURL() {
    // The address is taken from the caller as it is, without a lookup in the configuration.
    FPURL = URLEnvio;
}

void TNFeEnvioWebService::DefinirServicoEAction() {
    // The caller's action is the SOAP action, and so the service.
    FPSoapAction = SoapActionEnvio;
    FPServico = FPSoapAction;
}

void TNFeEnvioWebService::DefinirDadosMsg() {
    FPDadosMsg = XMLEnvio;
}

bool TNFeEnvioWebService::TratarResposta() {
    // The whole content of the SOAP Body is kept, since the name of the answer's element depends
    // on the service called. It must be assigned before the check for an empty answer. No status
    // is interpreted: if nothing throws, the result is true, and the caller has to read the real
    // outcome from the text.
    FPRetWS = ExtrairConteudoResposta(FPRetornoWS, QStringLiteral("Body"));
    VerificarSemResposta();
    return true;
}

// The exception is ignored; the message names only the service, which here is the caller's SOAP
// action.
QString TNFeEnvioWebService::GerarMsgErro(const std::exception&) {
    return QStringLiteral("WebService: ") + FPServico + kCRLF +
           QStringLiteral("- Inativo ou Inoperante tente novamente.");
}

QString TNFeEnvioWebService::GerarVersaoDadosSoap() {
    // Uses the caller's Versao, not the FPVersaoServico that the other requests here carry.
    return QStringLiteral("<versaoDados>") + Versao + QStringLiteral("</versaoDados>");
}

}  // namespace dfe::nfe
