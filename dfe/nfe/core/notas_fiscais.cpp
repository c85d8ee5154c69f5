/*
 * Holds NF-e notes and carries each one through generation, signing, validation, saving, printing
 * and loading. A note ties one data model to a writer and a reader, and keeps two texts beside it:
 * the latest XML and its signed form, which becomes empty when an unsigned text replaces it.
 * Signing works on the writer's own XML tree where it can and may keep that tree, so that
 * validation need not parse the text again; the tree must be released before the writer runs
 * again. The collection loads texts holding one or several documents and applies checks and
 * printing to all its notes. Failures are mostly thrown as EFxNFeException, while signature checks
 * return false and leave the reason in ErroValidacao.
 */
#include "dfe/nfe/core/notas_fiscais.h"

#include <libxml/tree.h>
#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "dfe/dfe/core/passos_componente.h"
#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/xml/core/nfe_tamanhos.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/webservice/core/dist_dfe.h"
#include "dfe/xml/core/texto_recebido.h"
#include "dfe/xml/core/xml_document.h"
#include "platform/base/date_time.h"

namespace dfe::nfe {

namespace {

// Put in front of a text signed through the tree, which comes back without a declaration.
const QString kDeclaracaoUTF8 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

using dfe::ComDeclaracaoUTF8;
using dfe::DeclaracaoUTF8;

// The text from the first `abre` at or after `de` up to the next `fecha`; empty when absent.
QString TextoEntre(const QString& texto, qsizetype de, QLatin1String abre, QLatin1String fecha) {
    const qsizetype ini = texto.indexOf(abre, de);
    if (ini < 0)
        return QString();
    // The end mark is searched only after the start mark, so a quote that closes the start mark
    // itself is not taken for the end.
    const qsizetype fim = texto.indexOf(fecha, ini + abre.size());
    return fim < 0 ? QString() : texto.mid(ini + abre.size(), fim - ini - abre.size());
}

// The text of the first element <tag> at or after `de` that holds text only.
QString ConteudoDaTag(const QString& texto, qsizetype de, const char* tag) {
    // Matches the opening tag only without attributes or prefix, which is how the signature's
    // value elements are looked up.
    const QString abre = QLatin1Char('<') + QLatin1String(tag) + QLatin1Char('>');
    const QString fecha = QStringLiteral("</") + QLatin1String(tag) + QLatin1Char('>');
    // An occurrence whose next "<" is not its own closing tag has child elements and is passed
    // over; the search resumes one character later.
    for (qsizetype ini = texto.indexOf(abre, de); ini >= 0; ini = texto.indexOf(abre, ini + 1)) {
        const qsizetype conteudo = ini + abre.size();
        const qsizetype proximo = texto.indexOf(QLatin1Char('<'), conteudo);
        // With no further "<" in the text no later occurrence can be closed either, so the search
        // ends here.
        if (proximo < 0)
            return QString();
        if (QStringView(texto).mid(proximo).startsWith(fecha))
            return texto.mid(conteudo, proximo - conteudo);
    }
    return QString();
}

// Makes `bytes` the content of the stream. A QBuffer gets its data exchanged whole, so nothing of
// a longer old content remains; other devices are opened truncated when closed and are written
// from the start.
void Substituir(QIODevice& stream, const QByteArray& bytes) {
    if (auto* buffer = qobject_cast<QBuffer*>(&stream)) {
        const QIODevice::OpenMode modo =
            buffer->isOpen() ? buffer->openMode() : QIODevice::ReadWrite;
        // QBuffer ignores setData while it is open, hence the close, and the reopening in the
        // caller's mode afterwards.
        buffer->close();
        buffer->setData(bytes);
        buffer->open(modo);
        // Leaves the position at the end, as a write would; a caller that wants to read must seek
        // to 0 first.
        buffer->seek(bytes.size());
        return;
    }
    if (!stream.isOpen())
        stream.open(QIODevice::WriteOnly | QIODevice::Truncate);
    stream.seek(0);
    stream.write(bytes);
}

void Esvaziar(QIODevice& stream) {
    Substituir(stream, QByteArray());
}

// Joins a file name inside its folder (the name may not leave it).
QString Juntar(const QString& pasta, const QString& nome) {
    // The path is normalised as text, without touching the disk: "/x/./y" and "n.xml" give
    // "/x/y/n.xml".
    const std::filesystem::path p = std::filesystem::path(pasta.toStdString()) / nome.toStdString();
    return QString::fromStdString(p.lexically_normal().string());
}

// Searches the siblings from `n` on and everything below them, depth first. libxml2 keeps the
// prefix out of `name`, so the comparison is by local name in whatever namespace. A null `n` gives
// false.
bool TemElemento(const xmlNode* n, const char* nome) {
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (std::strcmp(reinterpret_cast<const char*>(n->name), nome) == 0 ||
            TemElemento(n->children, nome))
            return true;
    }
    return false;
}

// A tree whose text Validar takes whole as the NFe group: the root NFe declaring its default
// namespace first, and no other NFe inside it.
bool ArvoreDeNFe(const xmlDoc* doc) {
    // The cast is needed only because xmlDocGetRootElement takes a non-const pointer; nothing is
    // changed here.
    const xmlNode* raiz = doc ? xmlDocGetRootElement(const_cast<xmlDocPtr>(doc)) : nullptr;
    // nsDef is the first namespace declared on the root, and one without a prefix is the default
    // namespace.
    return raiz && std::strcmp(reinterpret_cast<const char*>(raiz->name), "NFe") == 0 &&
           raiz->nsDef && !raiz->nsDef->prefix && !TemElemento(raiz->children, "NFe");
}

}  // namespace

namespace {

// A text past its schema maximum is refused, naming the element, before it is copied, decoded
// or parsed, so that the refusal costs no memory whatever the size of the text.
template <typename Texto>
void RecusarTextoLongo(const Texto& texto) {
    // A template so that the same limits apply to raw bytes before decoding and to text already
    // decoded.
    if (const auto erro = dfe::ErroTamanhoNoTexto(texto, TamanhoMaximoNFe, kMaiorTextoNFe))
        throw EFxNFeException(*erro);
}

}  // namespace

// Turns whatever the shared decoder throws into EFxNFeException, so callers of the note classes
// deal with one type.
QString DecodificarXML(const QByteArray& bytes) {
    try {
        return dfe::DecodificarXML(bytes);
    } catch (const std::exception& e) {
        throw EFxNFeException(QString::fromUtf8(e.what()));
    }
}

// ---- NotaFiscal ----

NotaFiscal::NotaFiscal(TNotasFiscais& colecao)
    : colecao_(colecao),
      nfe_(std::make_unique<TNFe>()),
      writer_(std::make_unique<TNFeXmlWriter>(*nfe_)),
      reader_(std::make_unique<TNFeXmlReader>(nfe_.get())) {
    // The model exists before the writer and the reader, which are both bound to it. What follows
    // are starting values only; a loaded document or the caller may overwrite them.
    TConfiguracoesNFe& c = Configuracoes();
    TNFe& n = *nfe_;
    n.Ide.tpNF = TTipoNFe::tnSaida;
    n.Ide.indPag = TIndicadorPagamento::ipVista;
    n.Ide.verProc = QStringLiteral("FxNFe");
    n.Emit.EnderEmit.xPais = QStringLiteral("BRASIL");
    n.Emit.EnderEmit.cPais = 1058;
    n.Emit.EnderEmit.nro = QStringLiteral("SEM NUMERO");
    n.Dest.EnderDest.xPais = QStringLiteral("BRASIL");
    n.Dest.EnderDest.cPais = 1058;
    // Model, version, environment and form of emission are taken from the configuration once, when
    // the note is created. A later change of the configuration does not reach the Ide fields of
    // notes that already exist.
    n.Ide.modelo = ModeloDFToStr(c.Geral().ModeloDF()).toInt();
    n.infNFe.Versao = VersaoDFToDbl(c.Geral().VersaoDF());
    n.Ide.tpAmb = c.WebServices().Ambiente;
    n.Ide.tpEmis = c.Geral().FormaEmissao;
    // Without a print component tpImp keeps the model's own default.
    if (TFxDFeDANFeReport* danfe = Dono().DANFE())
        n.Ide.tpImp = danfe->TipoDANFE();
}

NotaFiscal::~NotaFiscal() {
    // The signed tree may be the writer's own, lent: it goes back before the writer goes.
    LiberarArvore();
    // Reader and writer refer to the model, so they are destroyed before it.
    reader_.reset();
    writer_.reset();
    nfe_.reset();
}

// Copies the data, both texts, the messages and the file name. The note stays in its own
// collection and keeps its own writer and reader.
void NotaFiscal::Assign(const NotaFiscal& source) {
    if (&source == this)
        return;
    // The content is copied into the existing model instead of exchanging the object, because the
    // writer and the reader are bound to that object.
    nfe_->Assign(*source.nfe_);
    xmlOriginal_ = source.xmlOriginal_;
    xmlAssinado_ = source.xmlAssinado_;
    // The source's signed tree may be its writer's, lent until that writer runs again: the
    // copy validates its text.
    LiberarArvore();
    Alertas = source.Alertas;
    ErroValidacao = source.ErroValidacao;
    ErroValidacaoCompleto = source.ErroValidacaoCompleto;
    NomeArq = source.NomeArq;
}

TFxNFe& NotaFiscal::Dono() const {
    return colecao_.FxNFe();
}

TConfiguracoesNFe& NotaFiscal::Configuracoes() const {
    return colecao_.Configuracoes();
}

// Searched anew on each call, so it follows changes in the collection; -1 when the note is not in
// it.
int NotaFiscal::Index() const {
    return colecao_.IndexOf(this);
}

// Keeps the two texts in step. A signed text becomes the signed one as well; an unsigned text
// clears the old signed form, so that XMLAssinado() signs again and never returns a signature over
// earlier data.
void NotaFiscal::SetXMLOriginal(const QString& xml) {
    xmlOriginal_ = ComDeclaracaoUTF8(xml);
    if (dfe::util::XmlEstaAssinado(xmlOriginal_))
        xmlAssinado_ = xmlOriginal_;
    else
        xmlAssinado_.clear();
}

// Signs on demand. A plain read can therefore generate the document, use the certificate, write a
// file and throw.
QString NotaFiscal::XMLAssinado() {
    if (xmlAssinado_.isEmpty())
        Assinar();
    return xmlAssinado_;
}

bool NotaFiscal::Confirmada() const {
    return TFxNFe::CstatConfirmada(cStat());
}

bool NotaFiscal::Processada() const {
    return TFxNFe::CstatProcessado(cStat());
}

bool NotaFiscal::Cancelada() const {
    return TFxNFe::CstatCancelada(cStat());
}

// The status of the protocol as a number; an empty or non-numeric text gives 0.
int NotaFiscal::cStat() const {
    return nfe_->procNFe.cStat.trimmed().toInt();
}

// Takes the Id from the first place where two digits stand together, so "NFe3526..." gives
// "3526...". The rest is not checked, and letters further on stay in; NomeArquivoPadrao tests the
// shape before it uses the result. Empty when there is no such pair.
QString NotaFiscal::NumID() const {
    const QString& id = nfe_->infNFe.ID;
    for (int i = 0; i + 1 < id.size(); ++i)
        if (id.at(i).isDigit() && id.at(i + 1).isDigit())
            return id.mid(i);
    return QString();
}

// Called before each run of the writer, so that changes made to the configuration since the last
// run take effect.
void NotaFiscal::CopiarOpcoes() {
    TConfiguracoesNFe& c = Configuracoes();
    TNFeXmlWriterOptions& o = writer_->Opcoes();
    CopiarOpcoesEscrita(o, c);
    o.CamposFatObrigatorios = c.Geral().CamposFatObrigatorios;
    o.ForcarGerarTagRejeicao938 = c.Geral().ForcarGerarTagRejeicao938;
    o.ForcarGerarTagRejeicao906 = c.Geral().ForcarGerarTagRejeicao906;
    Dono().AplicarTimeZone();
    CopiarIdentificacaoEscrita(*writer_, c);
}

// Generates from the model and replaces the stored text. An unsigned result also drops the earlier
// signed text through SetXMLOriginal. The Id is noted first because AposGerar must know whether
// the run changed it.
QString NotaFiscal::GerarXML() {
    const QString idAnterior = nfe_->infNFe.ID;
    GerarDocumento();
    TextoDoDocumento();
    AposGerar(idAnterior);
    return xmlOriginal_;
}

// The caller may run the writer or change its document, so a tree it lent is given back before it
// is handed out.
TNFeXmlWriter& NotaFiscal::NFeW() {
    LiberarArvore();
    return *writer_;
}

// Tree and text are dropped together: textoDaArvore_ has a meaning only as the text of the tree
// held.
void NotaFiscal::LiberarArvore() {
    arvoreAssinada_.reset();
    textoDaArvore_.clear();
}

// Rebuilds the writer's document but not the stored text. Assinar uses it alone to avoid writing
// out a text it may not need.
void NotaFiscal::GerarDocumento() {
    LiberarArvore();
    CopiarOpcoes();
    writer_->GerarXml();
}

void NotaFiscal::TextoDoDocumento() {
    SetXMLOriginal(QString::fromUtf8(writer_->Document().Xml()));
}

// A note that already has a file name gets a new one in the same folder when its Id changed:
// "/xml/<old key>-nfe.xml" becomes "/xml/<new key>-nfe.xml". An Id that is not a well-formed key
// makes this throw. The writer's alerts are kept for the message of Validar.
void NotaFiscal::AposGerar(const QString& idAnterior) {
    if (!NomeArq.isEmpty() && nfe_->infNFe.ID != idAnterior)
        NomeArq = CalcularNomeArquivoCompleto(QString(), QFileInfo(NomeArq).path());
    Alertas = writer_->ListaDeAlertas().join(QStringLiteral("\r\n"));
}

void NotaFiscal::ConferirCertificado() {
    Dono().ConferirCertificadoEmitente(nfe_->Emit.CNPJCPF);
}

// Always generates again from the model, so a signature read from a file is replaced. On success
// both texts hold the signed document, the signature's values are in the model and, where the
// model calls for it, the QR code supplement is added before saving.
void NotaFiscal::Assinar() {
    // Comes first so that a certificate that does not match the issuer stops the call before the
    // document is generated.
    ConferirCertificado();
    LiberarArvore();
    // The writer's tree is signed as it stands, to the bytes its text would be signed to;
    // the text is written only where the tree cannot be signed so (or the signing fails, to
    // leave the generated text as before).
    const QString idAnterior = nfe_->infNFe.ID;
    GerarDocumento();
    QString assinado;
    // Receives the signed tree. It may share the writer's document, which is why it must be either
    // kept in arvoreAssinada_ or released before the writer runs again.
    TXmlDocCompartilhado arvore;
    bool pelaArvore = false;
    try {
        // An indented text would first lose its formatting: that one is signed as text.
        pelaArvore = !writer_->Document().SaveOptions().testFlag(TSaveOption::xmlsoFormat) &&
                     Dono().SSL().AssinarArvore(writer_->Document().XmlDoc(), QStringLiteral("NFe"),
                                                QStringLiteral("infNFe"), assinado, arvore);
        if (pelaArvore)
            AposGerar(idAnterior);
    } catch (...) {
        // Leaves the generated document in xmlOriginal_, so the caller can still look at what
        // could not be signed.
        TextoDoDocumento();
        throw;
    }
    if (pelaArvore) {
        assinado.prepend(kDeclaracaoUTF8);
    } else {
        // Reached when the text is indented or the tree signer declined without an exception: the
        // document is written out and signed as text.
        TextoDoDocumento();
        AposGerar(idAnterior);
        assinado = Dono().SSL().Assinar(ComDeclaracaoUTF8(xmlOriginal_), QStringLiteral("NFe"),
                                        QStringLiteral("infNFe"));
    }
    xmlAssinado_ = assinado;
    xmlOriginal_ = assinado;
    // The tree is kept only when Validar would find the same NFe group in the text; otherwise
    // validation works on the text.
    if (pelaArvore && ArvoreDeNFe(arvore.get())) {
        arvoreAssinada_ = std::move(arvore);
        // This copy shares its data with xmlAssinado_. Validar relies on that sharing to see,
        // without comparing characters, that the text has not been replaced since.
        textoDaArvore_ = xmlAssinado_;
    }
    arvore.reset();  // a tree lent by the writer and not kept goes back before it runs again

    // The signature's values go back into the model. The signature closes the document, so
    // they are looked for from its signed part on.
    const qsizetype inicioAssinatura =
        std::max<qsizetype>(0, assinado.lastIndexOf(QLatin1String("<SignedInfo")));
    nfe_->signature.URI = TextoEntre(assinado, inicioAssinatura, QLatin1String("<Reference URI=\""),
                                     QLatin1String("\""));
    nfe_->signature.DigestValue = ConteudoDaTag(assinado, inicioAssinatura, "DigestValue");
    nfe_->signature.SignatureValue = ConteudoDaTag(assinado, inicioAssinatura, "SignatureValue");
    nfe_->signature.X509Certificate = ConteudoDaTag(assinado, inicioAssinatura, "X509Certificate");

    // Runs after the signature's values are in the model, because the QR code is built from that
    // model, and before saving, because it changes the signed text. It also releases the tree, so
    // these notes are validated from their text.
    if (nfe_->Ide.modelo == 65 ||
        (nfe_->Ide.modelo == 55 && nfe_->Ide.tpImp == TFxTipoImpressao::tiSimplificadoTipo2))
        GerarQRCode();

    // With SalvarApenasNFeProcessadas the signed but not yet processed note is not written here. A
    // name worked out at this point is used for this write only and is not stored in NomeArq.
    TConfiguracoesNFe& c = Configuracoes();
    if (c.Arquivos().Salvar && !c.Arquivos().SalvarApenasNFeProcessadas) {
        const QString nome = NomeArq.isEmpty() ? CalcularNomeArquivoCompleto() : NomeArq;
        Dono().Gravar(nome, xmlAssinado_);
    }
}

// Sets the QR code and the consultation address in the model, then puts the infNFeSupl group into
// the signed text. If the group or its place cannot be found, both texts stay as they were.
void NotaFiscal::GerarQRCode() {
    nfe_->infNFeSupl.qrCode = Dono().GetURLQRCode(*nfe_);
    // The consultation address is written from layout 4.00 on; for earlier versions urlChave is
    // left untouched.
    if (nfe_->infNFe.Versao >= 4)
        nfe_->infNFeSupl.urlChave =
            Dono().GetURLConsultaNFCe(nfe_->Ide.cUF, nfe_->Ide.tpAmb, nfe_->infNFe.Versao);
    // The supplement lies outside the signed element: it is written by the writer and put
    // into the signed text, which otherwise stays byte for byte. An unindented text takes the
    // group written alone; an indented one, cut from a whole run.
    LiberarArvore();
    CopiarOpcoes();
    const QString fimTag = QStringLiteral("</infNFeSupl>");
    QString supl;
    if (!writer_->Document().SaveOptions().testFlag(TSaveOption::xmlsoFormat)) {
        supl = QString::fromUtf8(writer_->GerarSuplemento());
        // The group must be exactly one infNFeSupl element, as it is spliced into the text without
        // further parsing.
        if (!supl.startsWith(QLatin1String("<infNFeSupl")) || !supl.endsWith(fimTag))
            return;
    } else {
        writer_->GerarXml();
        const QString gerado = QString::fromUtf8(writer_->Document().Xml());
        const int ini = gerado.indexOf(QLatin1String("<infNFeSupl"));
        const int fim = gerado.indexOf(fimTag, ini);
        // Both marks must be found before cutting; otherwise the positions would select the wrong
        // part of the text.
        if (ini < 0 || fim < 0)
            return;
        supl = gerado.mid(ini, fim + fimTag.size() - ini);
    }
    QString texto = xmlAssinado_;
    // A group already in the text is replaced and not added to, so repeated calls leave a single
    // supplement.
    const int velhoIni = texto.indexOf(QLatin1String("<infNFeSupl"));
    if (velhoIni >= 0) {
        const int velhoFim = texto.indexOf(fimTag, velhoIni);
        texto.replace(velhoIni, velhoFim + fimTag.size() - velhoIni, supl);
    } else {
        const int posInf = texto.indexOf(QLatin1String("</infNFe>"));
        if (posInf < 0)
            return;
        // Nine is the length of "</infNFe>": the group goes right after the signed element and
        // before the signature, leaving the signed bytes unchanged.
        texto.insert(posInf + 9, supl);
    }
    xmlAssinado_ = texto;
    xmlOriginal_ = texto;
}

// Prefers the signed text. It is returned as a shared copy without edits, which the isSharedWith
// test in Validar needs.
QString NotaFiscal::TextoParaValidar() const {
    return xmlAssinado_.isEmpty() ? xmlOriginal_ : xmlAssinado_;
}

// Checks the NFe group against the schema of its version and returns silently when it holds;
// otherwise it fills the error fields and throws. A tree kept by Assinar offers a shorter way, but
// only its acceptance counts: a rejection there still goes through the text.
void NotaFiscal::Validar() {
    const QString xml = TextoParaValidar();
    bool ok = false;
    const TModeloDF modelo = StrToModeloDF(ok, QString::number(nfe_->Ide.modelo));
    const TVersaoDF versao = DblToVersaoDF(ok, nfe_->infNFe.Versao);
    // Version, model and state decide between the authorization and the older reception layout,
    // and with it the schema file.
    const TLayOut layout = TFxNFe::EhAutorizacao(versao, modelo, nfe_->Ide.cUF)
                               ? TLayOut::LayNfeAutorizacao
                               : TLayOut::LayNfeRecepcao;
    // The tree the signature left is what this text reads as; a refusal is worked out on the
    // text, for the message.
    if (arvoreAssinada_ && xml.isSharedWith(textoDaArvore_) &&
        Dono().SSL().ValidarArvoreValida(arvoreAssinada_.get(),
                                         Dono().GerarNomeArqSchema(layout, nfe_->infNFe.Versao)))
        return;
    // Only the NFe group is validated, so a loaded nfeProc is checked without its envelope and
    // protocol.
    const QString grupo = dfe::util::ExtrairGrupoComNamespace(xml, QStringLiteral("NFe"),
                                                              QString::fromLatin1(kNFeNamespace));
    QString erro;
    bool valido = false;
    if (grupo.isEmpty())
        erro = QStringLiteral("NFe não encontrada no XML");
    else
        valido = Dono().SSL().Validar(grupo, Dono().GerarNomeArqSchema(layout, nfe_->infNFe.Versao),
                                      erro);
    if (valido)
        return;
    // Both messages are stored whatever the setting: the short one with the note's number and the
    // writer's alerts, the complete one with the schema error added. ExibirErroSchema only chooses
    // which of them is thrown.
    ErroValidacao = QStringLiteral("Falha na validação dos dados da nota: ") +
                    QString::number(nfe_->Ide.nNF) + QStringLiteral("\r\n") + Alertas;
    ErroValidacaoCompleto = ErroValidacao + QStringLiteral("\r\n") + erro;
    throw EFxNFeException(Configuracoes().Geral().ExibirErroSchema ? ErroValidacaoCompleto
                                                                   : ErroValidacao);
}

// Checks the signature on the document alone, without comparing issuer, date or protocol.
bool NotaFiscal::VerificarAssinatura() {
    return ConferirAssinatura(false);
}

// For notes received from others: the issuer's CNPJ or CPF and the emission date go into the
// check, and the protocol must belong to the note.
bool NotaFiscal::VerificarAssinaturaExterna() {
    return ConferirAssinatura(true);
}

// Reports a failed check by returning false with the reason in ErroValidacao; a success leaves
// that field as it was.
bool NotaFiscal::ConferirAssinatura(bool externa) {
    // The whole document is checked (NFe or nfeProc): the check reads the signed element at
    // the layout's place and refuses any other shape, so that what verifies is what was read.
    const QString grupo = TextoParaValidar();
    QString erro;
    bool ok = false;
    if (dfe::util::ExtrairGrupoComNamespace(grupo, QStringLiteral("NFe"),
                                            QString::fromLatin1(kNFeNamespace))
            .isEmpty())
        erro = QStringLiteral("NFe não encontrada no XML");
    else if (externa) {
        // An emission date of 0 means none was given and is passed as a null QDateTime, not
        // converted to a real day. Further down, mid(3) takes the "NFe" prefix off the Id, leaving
        // the key that the protocol is compared with.
        ok = Dono().SSL().VerificarAssinaturaExterna(
            grupo, erro, QStringLiteral("infNFe"), nfe_->Emit.CNPJCPF,
            nfe_->Ide.dEmi ? platform::base::TDateTimeToDateTime(nfe_->Ide.dEmi) : QDateTime());
        // A protocol stands only as this note's: the authority's answer names its key and the
        // digest of the signature it received.
        if (ok && !nfe_->procNFe.PertenceAoDocumento(nfe_->infNFe.ID.mid(3),
                                                     nfe_->signature.DigestValue)) {
            ok = false;
            erro = QStringLiteral(
                "O protocolo do XML não pertence a esta NF-e (chave ou resumo diferentes)");
        }
    } else
        ok = Dono().SSL().VerificarAssinatura(grupo, erro, QStringLiteral("infNFe"));
    if (!ok)
        ErroValidacao = QStringLiteral("Falha na validação da assinatura da nota: ") +
                        QString::number(nfe_->Ide.nNF) + QStringLiteral("\r\n") + erro;
    return ok;
}

// The reader gets the stored text, which has the declaration added. The result is true whenever
// the reader does not throw. A tree left from an earlier signing does no harm: the new text does
// not share its data, so Validar passes it by.
bool NotaFiscal::LerXML(const QString& xml) {
    SetXMLOriginal(xml);
    reader_->SetArquivo(xmlOriginal_);
    reader_->LerXml();
    return true;
}

QString NotaFiscal::NomeArquivoPadrao() const {
    const QString id = NumID();
    // The key becomes a file name only in its own shape: a loaded Id may carry anything.
    if (!ChaveAcessoBemFormada(id))
        throw EFxNFeException(QStringLiteral("ID Inválido. Impossível Salvar XML"));
    return id + QStringLiteral("-nfe.xml");
}

// The date handed to GetPathNFe is the emission date or today's, as configured, so the same note
// saved on two days can land in two folders when the emission date is not used. The result ends in
// "/".
QString NotaFiscal::PastaArquivoPadrao() {
    TConfiguracoesNFe& c = Configuracoes();
    const QDateTime data = c.Arquivos().EmissaoPathNFe
                               ? platform::base::TDateTimeToDateTime(nfe_->Ide.dEmi)
                               : QDateTime::currentDateTime();
    QString pasta =
        c.Arquivos().GetPathNFe(data, nfe_->Emit.CNPJCPF, nfe_->Emit.IE, nfe_->Ide.modelo);
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    return pasta;
}

// A name containing "/" is a full path and is returned as it is, with `pathArquivo` ignored:
// "/x/a.xml" with "/tmp" stays "/x/a.xml", while "a.xml" with "/tmp" gives "/tmp/a.xml". Empty
// arguments are filled in from the key and the configured folder, and an empty name with a
// malformed key throws.
QString NotaFiscal::CalcularNomeArquivoCompleto(QString nomeArquivo, QString pathArquivo) {
    if (nomeArquivo.isEmpty())
        nomeArquivo = NomeArquivoPadrao();
    if (nomeArquivo.contains(QLatin1Char('/')))
        return nomeArquivo;
    if (pathArquivo.isEmpty())
        pathArquivo = PastaArquivoPadrao();
    return Juntar(pathArquivo, nomeArquivo);
}

// Generates first when there is no text yet, because the default name needs the Id. An existing
// text is saved as it stands, even if the model changed since.
bool NotaFiscal::GravarXML(const QString& nomeArquivo, const QString& pathArquivo) {
    if (xmlOriginal_.isEmpty())
        GerarXML();
    NomeArq = CalcularNomeArquivoCompleto(nomeArquivo, pathArquivo);
    return Dono().Gravar(NomeArq, xmlOriginal_);
}

// NomeArq keeps the XML name; the file written beside it swaps the last suffix only, so
// "<key>-nfe.xml" leads to "<key>-nfe.txt".
bool NotaFiscal::GravarTXT(const QString& nomeArquivo, const QString& pathArquivo) {
    NomeArq = CalcularNomeArquivoCompleto(nomeArquivo, pathArquivo);
    const QFileInfo info(NomeArq);
    const QString txt = Juntar(info.path(), info.completeBaseName() + QStringLiteral(".txt"));
    return Dono().Gravar(txt, GerarTXT());
}

// Writes the same text GravarXML would save, as UTF-8, replacing what the stream held.
bool NotaFiscal::GravarStream(QIODevice& stream) {
    if (xmlOriginal_.isEmpty())
        GerarXML();
    Substituir(stream, xmlOriginal_.toUtf8());
    return true;
}

void NotaFiscal::Imprimir() {
    TFxDFeDANFeReport* danfe = Dono().DANFE();
    if (!danfe)
        throw EFxNFeException(QStringLiteral("Componente DA") +
                              ModeloDFToPrefixo(Configuracoes().Geral().ModeloDF()) +
                              QStringLiteral(" não associado."));
    // Passing the note prints this one alone; the collection's methods pass nullptr instead.
    danfe->ImprimirDANFE(nfe_.get());
}

void NotaFiscal::ImprimirPDF() {
    TFxDFeDANFeReport* danfe = Dono().DANFE();
    if (!danfe)
        throw EFxNFeException(QStringLiteral("Componente DA") +
                              ModeloDFToPrefixo(Configuracoes().Geral().ModeloDF()) +
                              QStringLiteral(" não associado."));
    // The position must be set before printing, since the component reads it from its own field
    // and receives only the note's data.
    danfe->IndexImpressaoIndividual = Index() + danfe->DeslocamentoIndiceImpressao();
    danfe->ImprimirDANFEPDF(nfe_.get());
}

bool NotaFiscal::ImprimirPDF(QIODevice& stream) {
    TFxDFeDANFeReport* danfe = Dono().DANFE();
    if (!danfe)
        throw EFxNFeException(QStringLiteral("Componente DA") +
                              ModeloDFToPrefixo(Configuracoes().Geral().ModeloDF()) +
                              QStringLiteral(" não associado."));
    // Emptied only after the component is known to exist, so a refused call leaves the caller's
    // stream as it was.
    Esvaziar(stream);
    danfe->ImprimirDANFEPDF(stream, nfe_.get());
    return true;
}

void NotaFiscal::EnviarEmail(const QString& sPara, const QString& sAssunto,
                             const QStringList& sMensagem, bool enviaPDF, const QStringList& sCC,
                             const QStringList& anexos, const QStringList& sReplyTo,
                             bool manterPDFSalvo, const QStringList& sBCC) {
    TFxNFe& dono = Dono();
    if (!dono.MAIL)
        throw EFxNFeException(QStringLiteral("Componente DIZeVavi não associado"));
    // Gives the path of the PDF, or an empty text when none was asked for or no print component is
    // attached; the message can then still go out with the XML.
    const auto imprimirPDF = [&] {
        if (!enviaPDF || !dono.DANFE())
            return QString();
        dono.DANFE()->ImprimirDANFEPDF(nfe_.get());
        return dono.DANFE()->ArquivoPDF;
    };
    // The XML, its attachment name and the PDF are handed over as functions, so this class decides
    // how each is made and the shared routine when.
    dono.EnviarEmailXml([this](QIODevice& s) { GravarStream(s); },
                        [this] { return NumID() + QStringLiteral("-nfe.xml"); }, imprimirPDF,
                        manterPDFSalvo, sPara, sAssunto, sMensagem, sCC, anexos, sReplyTo, sBCC);
}

// ---- TNotasFiscais ----

TNotasFiscais::TNotasFiscais(TFxNFe* owner) : owner_(owner) {
    // Refused here because the other methods use owner_ without testing it.
    if (!owner)
        throw EFxNFeException(QStringLiteral("AOwner deve ser do tipo TFxNFe"));
}

TNotasFiscais::~TNotasFiscais() = default;

TConfiguracoesNFe& TNotasFiscais::Configuracoes() const {
    return owner_->Configuracoes();
}

// Compares addresses, not content: two equal notes have different positions.
int TNotasFiscais::IndexOf(const NotaFiscal* item) const {
    for (int i = 0; i < Count(); ++i)
        if (itens_[static_cast<size_t>(i)].get() == item)
            return i;
    return -1;
}

bool TNotasFiscais::VerificarAssinatura(QString& erros) {
    return ConferirAssinaturas(false, erros);
}

bool TNotasFiscais::VerificarAssinaturaExterna(QString& erros) {
    return ConferirAssinaturas(true, erros);
}

// Goes through every note even after a failure, so `erros` lists all the rejected ones, each
// ending in CRLF. An empty collection is a failure, not a trivial success.
bool TNotasFiscais::ConferirAssinaturas(bool externa, QString& erros) {
    erros.clear();
    if (itens_.empty()) {
        erros = QStringLiteral("Nenhuma ") + ModeloDFToPrefixo(Configuracoes().Geral().ModeloDF()) +
                QStringLiteral(" carregada");
        return false;
    }
    bool resultado = true;
    for (auto& n : itens_)
        if (!(externa ? n->VerificarAssinaturaExterna() : n->VerificarAssinatura())) {
            erros += n->ErroValidacao + QStringLiteral("\r\n");
            resultado = false;
        }
    return resultado;
}

// Called first in each printing method below, which then use the component without a test of their
// own.
void TNotasFiscais::ExigirDANFE() const {
    if (!owner_->DANFE())
        throw EFxNFeException(QStringLiteral("Componente DANFE não associado."));
}

void TNotasFiscais::Imprimir() {
    ExigirDANFE();
    // nullptr names no single note, which is how the collection's calls differ from those of
    // NotaFiscal.
    owner_->DANFE()->ImprimirDANFE(nullptr);
}

void TNotasFiscais::ImprimirCancelado() {
    ExigirDANFE();
    owner_->DANFE()->ImprimirDANFECancelado(nullptr);
}

void TNotasFiscais::ImprimirResumido() {
    ExigirDANFE();
    owner_->DANFE()->ImprimirDANFEResumido(nullptr);
}

void TNotasFiscais::ImprimirPDF() {
    ExigirDANFE();
    owner_->DANFE()->ImprimirDANFEPDF(nullptr);
}

void TNotasFiscais::ImprimirPDF(QIODevice& stream) {
    ExigirDANFE();
    owner_->DANFE()->ImprimirDANFEPDF(stream, nullptr);
}

void TNotasFiscais::ImprimirResumidoPDF() {
    ExigirDANFE();
    owner_->DANFE()->ImprimirDANFEResumidoPDF(nullptr);
}

void TNotasFiscais::ImprimirResumidoPDF(QIODevice& stream) {
    ExigirDANFE();
    owner_->DANFE()->ImprimirDANFEResumidoPDF(stream, nullptr);
}

// Adds every note found in the text to the collection, after those already there. Blanks between
// documents are skipped, and `aGerarNFe` writes the XML again from the model for unsigned
// documents only.
bool TNotasFiscais::LoadFromString(const QString& aXMLString, bool aGerarNFe) {
    RecusarTextoLongo(aXMLString);
    QString texto = aXMLString;
    // A byte order mark may arrive as one character, or as three when its UTF-8 bytes were decoded
    // one by one; either would stand before the first element and break the parse.
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
    else if (texto.startsWith(QStringLiteral("\u00EF\u00BB\u00BF")))
        texto.remove(0, 3);
    // All declarations go, not just the first: with several documents back to back, the later ones
    // would stand in the middle of the text, where XML does not allow them. SetXMLOriginal adds
    // one to each note again.
    static const QRegularExpression declaracao(QStringLiteral("<\\?[^>]*\\?>"));
    texto.remove(declaracao);

    // Each document is parsed whole through the XML layer (a DOCTYPE or a nesting beyond its
    // depth is refused with the layer's message); a text may hold several back to back. A
    // root other than a note (nfeProc, procNFe or NFe) loads nothing.
    const QByteArray bytes = texto.toUtf8();
    // Positions count bytes of the UTF-8 form, the unit in which the parser reports where a
    // document ends; character positions would drift at the first accent.
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        while (pos < bytes.size() && std::strchr(" \t\r\n", bytes.at(pos)))
            ++pos;
        if (pos >= bytes.size())
            break;
        const QByteArray resto = bytes.mid(pos);
        // Receives the length of the first document in `resto`, which is then both the cut for
        // this note and the step to the next one.
        qsizetype fim = -1;
        QString erro;
        xmlDocPtr doc = dfe::ParseXmlSeguroPrimeiro(resto, fim, erro);
        if (!doc) {
            // Text that holds no note at all loads nothing, as before.
            if (!resto.contains("</NFe>") && erro != QString::fromUtf8(dfe::kMensagemDTDRecusado))
                break;
            // Text that does hold a note, or a refused DOCTYPE, is an error and not something to
            // skip.
            throw EFxNFeException(QStringLiteral("XML da NF-e recusado: ") + erro);
        }
        const xmlNode* raiz = xmlDocGetRootElement(doc);
        // Copied before xmlFreeDoc, since raiz->name belongs to the tree.
        const QByteArray nome =
            raiz ? QByteArray(reinterpret_cast<const char*>(raiz->name)) : QByteArray();
        xmlFreeDoc(doc);
        const QString documento = QString::fromUtf8(resto.left(fim));
        pos += fim;
        // Another kind of document is passed over, and the loop goes on with whatever follows it.
        if (nome != "nfeProc" && nome != "procNFe" && nome != "NFe")
            continue;
        NotaFiscal& nota = Add();
        nota.LerXML(documento);
        // A document loaded signed keeps its text: the model need not give it back whole.
        if (aGerarNFe && !dfe::util::XmlEstaAssinado(documento))
            nota.GerarXML();
    }
    // Tells whether the collection holds notes now, which includes those loaded before this call.
    return Count() > 0;
}

bool TNotasFiscais::LoadFromFile(const QString& caminhoArquivo, bool aGerarNFe) {
    QFile f(caminhoArquivo);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        throw EFxNFeException(QStringLiteral("Arquivo: %1 não encontrado.").arg(caminhoArquivo));
    const QByteArray bytes = f.readAll();
    // Measured on the raw bytes, before the decoder makes a second copy.
    RecusarTextoLongo(bytes);
    // Marks where the new notes begin, so that notes loaded earlier keep their own file names.
    const int antes = Count();
    const bool ok = LoadFromString(DecodificarXML(bytes), aGerarNFe);
    if (ok)
        for (int i = antes; i < Count(); ++i)
            Items(i).NomeArq = caminhoArquivo;
    return ok;
}

bool TNotasFiscais::LoadFromStream(QIODevice& stream, bool aGerarNFe) {
    // Reads from the beginning whatever the current position, so a stream just filled by
    // GravarStream can be passed directly.
    stream.seek(0);
    const QByteArray bytes = stream.readAll();
    RecusarTextoLongo(bytes);
    return LoadFromString(DecodificarXML(bytes), aGerarNFe);
}

// Writes all notes into one text file: a first line with their number, such as "NOTA FISCAL|2",
// then the lines of each note with blank ones left out. An empty collection writes nothing and
// returns false.
bool TNotasFiscais::GravarTXT(const QString& aPathNomeArquivo) {
    if (itens_.empty())
        return false;
    QStringList linhas;
    linhas << QStringLiteral("NOTA FISCAL|") + QString::number(Count());
    for (auto& n : itens_)
        for (const QString& l : n->GerarTXT().split(QStringLiteral("\r\n")))
            if (!l.trimmed().isEmpty())
                linhas << l;
    // Without a path the file is NFe.TXT in the saving folder, and an earlier one there is
    // overwritten.
    const QString arquivo =
        aPathNomeArquivo.isEmpty()
            ? Juntar(Configuracoes().Arquivos().PathSalvar(), QStringLiteral("NFe.TXT"))
            : aPathNomeArquivo;
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFxNFeException(QStringLiteral("Erro ao salvar: ") + arquivo);
    // The CRLF stands between lines only, so the file ends without a line break.
    f.write(linhas.join(QStringLiteral("\r\n")).toUtf8());
    return true;
}

}  // namespace dfe::nfe
