/*
 * Implements the CT-e items and the list that loads and owns them. Loading cuts a text into one
 * piece per document, and each piece becomes an item whose model is filled by its reader. In the
 * other direction an item's model is written to text, signed, and given its QR-code group, and the
 * result replaces both the original and the signed text. Validation, signature checks and business
 * rules work on those texts and on the model, and leave their messages in the item's error fields.
 * The kTipos table ties a model to its element, schema layout and closing tags, so signing,
 * validating and loading name documents alike.
 */
#include "transport/cte/library/core/conhecimentos.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <algorithm>
#include <array>

#include "dfe/dfe/core/passos_componente.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/xml/core/texto_recebido.h"
#include "dfe/xml/core/xml_base.h"
#include "dfe/xml/core/xml_document.h"
#include "platform/base/date_time.h"
#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/core/fx_cte.h"
#include "transport/cte/library/xml/core/cte_tamanhos.h"

namespace transport::cte {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// The kind of a document: its element, the schema layout and the closing tags of the bare and
// processed documents.
struct TTipoConhecimento {
    // modelo is the lookup key of TipoDoModelo; the closing tags serve LoadFromString, which tries
    // them in the order they are declared here.
    TModeloCTe modelo;
    const char* elemento;
    TLayOutCTe layout;
    const char* fechaProc;
    const char* fechaProcAntigo;
    const char* fechaProcPacoteAnterior;  // the older package's wrapper, where there is one
};
// The CT-e row has to stay first: TipoDoModelo falls back to row 0 and LoadFromString starts from
// it when no other closing tag is found.
constexpr std::array<TTipoConhecimento, 4> kTipos = {{
    {TModeloCTe::moCTe, "CTe", TLayOutCTe::LayCTeRecepcao, "</cteProc>", "</procCTe>", nullptr},
    {TModeloCTe::moCTeOS, "CTeOS", TLayOutCTe::LayCTeRecepcaoOS, "</cteOSProc>", "</procCTeOS>",
     nullptr},
    {TModeloCTe::moGTVe, "GTVe", TLayOutCTe::LayCTeRecepcaoGTVe, "</GTVeProc>", "</procGTVe>",
     nullptr},
    {TModeloCTe::moCTeSimp, "CTeSimp", TLayOutCTe::LayCTeRecepcaoSimp, "</cteSimpProc>",
     "</procCTeSimp>", "</cteProcSimp>"},
}};

const TTipoConhecimento& TipoDoModelo(TModeloCTe modelo) {
    for (const auto& t : kTipos)
        if (t.modelo == modelo)
            return t;
    return kTipos[0];
}

// The model of a document from its fields: the simplified kinds by tpCTe, else by ide.modelo.
TModeloCTe ModeloDoDocumento(const TCTe& c) {
    // tpCTe is looked at before modelo because a simplified CT-e also carries modelo 57, and the
    // switch alone would take it for an ordinary CT-e.
    if (c.ide().tpCTe == TTipoCTe::tcCTeSimp || c.ide().tpCTe == TTipoCTe::tcSubstCTeSimpl)
        return TModeloCTe::moCTeSimp;
    switch (c.ide().modelo) {
        case 64:
            return TModeloCTe::moGTVe;
        case 67:
            return TModeloCTe::moCTeOS;
        default:
            return TModeloCTe::moCTe;
    }
}

// The element with the CT-e namespace declared on it: the serialised node keeps the
// namespace it inherited.
QString ComNamespace(const dfe::TFxXmlNode& no) {
    QString xml = no.OuterXml();
    const QString ns = QString::fromLatin1(kCTeNamespace);
    // The element name ends at the first blank, slash or '>', so <rodo><RNTRC> gives 5 and the
    // attribute lands right after "<rodo". Only the opening tag, up to the first '>', is searched
    // for an existing declaration, since one on a descendant would not cover this element.
    const qsizetype fimNome = xml.indexOf(QRegularExpression(QStringLiteral("[\\s/>]")));
    const QString inicio = xml.left(xml.indexOf(QLatin1Char('>')));
    if (fimNome > 0 && !inicio.contains(QStringLiteral("xmlns=\"") + ns))
        xml.insert(fimNome, QStringLiteral(" xmlns=\"") + ns + QLatin1Char('"'));
    return xml;
}

// The document element: the root, or the root's child of that name (a processed document).
dfe::TFxXmlNode* ElementoDoDocumento(const dfe::TFxXmlDocument& doc, const QString& nome) {
    // Only the root and its direct children are considered, and null means not found. The node
    // returned belongs to doc's tree, so callers keep doc alive while they use it.
    dfe::TFxXmlNode* raiz = doc.Root();
    if (!raiz)
        return nullptr;
    if (raiz->LocalName() == nome)
        return raiz;
    return raiz->Childrens().FindAnyNs(nome);
}

// Reduces a formatted document number to the characters the access key carries: 12.345.678/0001-95
// becomes 12345678000195. Letters are kept as well as digits.
QString SomenteDigitosLetras(const QString& s) {
    QString r;
    for (QChar c : s)
        if (c.isLetterOrNumber())
            r += c;
    return r;
}

QString Xml(const QString& texto) {
    return texto.toHtmlEscaped();
}

// A text past its schema maximum is refused, naming the element, before it is copied, decoded
// or parsed, so that the refusal costs no memory whatever the size of the text.
template <typename Texto>
void RecusarTextoLongo(const Texto& texto) {
    // No value from ErroTamanhoNoTexto means the text is within its limits; otherwise the value is
    // the message to raise. Being a template, this serves both decoded text and raw bytes.
    if (const auto erro = dfe::ErroTamanhoNoTexto(texto, TamanhoMaximoCTe, kMaiorTextoCTe))
        throw EFxCTeException(*erro);
}

}  // namespace

// ---- Conhecimento ----

Conhecimento::Conhecimento(TConhecimentos& colecao) : TDocumentoTransporte(colecao) {
    // The defaults are copied from the configuration once, when the item is made. Changing the
    // configured model, environment or emission form afterwards does not alter items already in
    // the list.
    TIde& ide = modelo_->ide();
    TConfiguracoesCTe& c = Configuracoes();
    ide.tpCTe = TTipoCTe::tcNormal;
    ide.verProc = QStringLiteral("FxCTe");
    ide.indGlobalizado = dfe::TIndicador::tiNao;
    modelo_->infCteSub().indAlteraToma = dfe::TIndicador::tiNao;
    ide.modelo = ModeloCTeToStr(c.Geral().ModeloDF()).toInt();
    modelo_->infCTe().versao = VersaoCTeToDbl(c.Geral().VersaoDF());
    ide.tpAmb = c.WebServices().Ambiente;
    ide.tpEmis = c.Geral().FormaEmissao;
    // With no DACTE linked, tpImp keeps the value the model was created with.
    if (const TFxCTeDACTEClass* dacte = Dono().DACTE())
        ide.tpImp = dacte->TipoDACTE;
}

Conhecimento::~Conhecimento() = default;

TFxCTe& Conhecimento::DonoDa(TConhecimentos& colecao) {
    return colecao.FxCTe();
}

void Conhecimento::CopiarOpcoes() {
    TConfiguracoesCTe& c = Configuracoes();
    dfe::CopiarOpcoesEscrita(writer_->Opcoes(), c);
    Dono().AplicarTimeZone();
    dfe::CopiarIdentificacaoEscrita(*writer_, c);
}

bool Conhecimento::LerXML(const QString& xml) {
    SetXMLOriginal(xml);
    // The reader is given the stored text rather than the argument, so the model is filled from
    // what the item keeps in xmlOriginal_.
    reader_->SetArquivo(xmlOriginal_);
    // The parsed tree is the reader's only while it reads: a loaded document keeps its text and
    // its model, not the tree.
    struct Liberar {
        TCTeXmlReader& r;
        // The destructor runs on the normal return and also when LerXml throws, so the tree is
        // released on both paths. Failure shows as an exception; the method's only return value is
        // true.
        ~Liberar() { r.Liberar(); }
    } liberar{*reader_};
    reader_->LerXml();
    return true;
}

void Conhecimento::Assinar() {
    // Every signature, with or without a hook, is made with the issuer's own certificate.
    Dono().ConferirCertificadoEmitente(modelo_->Emit().CNPJ);
    // The QR-code group is put into the signed text, never signed itself: a group left from an
    // earlier signature is not written again.
    modelo_->infCTeSupl().qrCodCTe.clear();
    // The text is regenerated from the model here, so edits made directly to xmlOriginal_ are not
    // what gets signed.
    GerarXML();
    // The element to sign follows the configured ModeloDF, whereas ElementoDocumento goes by the
    // document's own fields. The two have to agree for the element to be found in the generated
    // text.
    const QString elemento =
        QString::fromLatin1(TipoDoModelo(Configuracoes().Geral().ModeloDF()).elemento);
    QString assinado = Dono().SSL().Assinar(xmlOriginal_, elemento, QStringLiteral("infCte"));

    // The signature's values go back into the model.
    dfe::TFxXmlDocument doc;
    // The signed text is parsed only to read the signature back. The QR-code group is then
    // inserted into the text itself, not through this tree, because serialising again could change
    // the signed bytes.
    doc.LoadFromXml(assinado);
    dfe::TFxXmlNode* documento = ElementoDoDocumento(doc, elemento);
    dfe::TFxXmlNode* assinatura =
        documento ? documento->Childrens().FindAnyNs(QStringLiteral("Signature")) : nullptr;
    dfe::LerValoresAssinatura(assinatura, modelo_->signature());

    // infCTeSupl goes between infCte and Signature.
    const QString qr = Dono().GetURLQRCode(*modelo_);
    // The model holds the plain address and only the text is escaped: an & in it is written as
    // &amp;amp; would be wrong, so Xml() is applied once, at the insertion.
    modelo_->infCTeSupl().qrCodCTe = qr;
    // The signature refers to infCte alone, so a group placed after </infCte> leaves the digest
    // intact. If the insertion point is missing the exception comes before either text field
    // receives the signed text.
    if (!componente::InserirAntesDaAssinatura(assinado, "</infCte>",
                                              QStringLiteral("<infCTeSupl><qrCodCTe>") + Xml(qr) +
                                                  QStringLiteral("</qrCodCTe></infCTeSupl>")))
        throw EFxCTeException(QStringLiteral("Assinatura não encontrada no XML"));
    // Both fields get the same text, so a later reader of XMLOriginal also sees the signed
    // document with its QR-code group.
    xmlAssinado_ = assinado;
    xmlOriginal_ = assinado;
    GravarAssinado(Configuracoes().Arquivos().SalvarApenasCTeProcessados);
}

QString Conhecimento::ElementoDocumento() const {
    return QString::fromLatin1(TipoDoModelo(ModeloDoDocumento(*modelo_)).elemento);
}

TLayOutCTe Conhecimento::LayoutDocumento() const {
    return TipoDoModelo(ModeloDoDocumento(*modelo_)).layout;
}

// Runs in two stages, the modal against its own schema and then the whole document, and throws at
// the first stage that fails. When both pass it returns without touching the error fields.
void Conhecimento::Validar() {
    const QString xml = TextoParaValidar();
    const QString elemento = ElementoDocumento();
    TFxCTe& dono = Dono();
    QString erro;
    bool valido = false;
    dfe::TFxXmlDocument doc;
    // documento points into doc, so doc is declared outside the try block and lives as long as the
    // pointer is used.
    dfe::TFxXmlNode* documento = nullptr;
    try {
        doc.LoadFromXml(xml);
        documento = ElementoDoDocumento(doc, elemento);
    } catch (const std::exception& e) {
        // A text that does not parse is not thrown from here: the parser's message is kept,
        // documento stays null, and the failure is reported through the common message at the end.
        erro = QString::fromUtf8(e.what());
    }
    if (!documento) {
        if (erro.isEmpty())
            erro = elemento + QStringLiteral(" não encontrada no XML");
    } else {
        const TIde& ide = modelo_->ide();
        const bool tipoComModal =
            ide.tpCTe == TTipoCTe::tcNormal || ide.tpCTe == TTipoCTe::tcSubstituto ||
            ide.tpCTe == TTipoCTe::tcCTeSimp || ide.tpCTe == TTipoCTe::tcSubstCTeSimpl;
        // Model 57 has its modal checked whatever the modal is, model 67 only for road transport
        // of something other than valuables, and model 64 not at all. So a CT-e OS with
        // tsTranspValores goes straight to the document's schema.
        const bool validaModal =
            tipoComModal &&
            (ide.modelo == 57 || (ide.modelo == 67 && ide.modal == dfe::TModal::mdRodoviario &&
                                  ide.tpServ != TTipoServico::tsTranspValores));
        const double versao = modelo_->infCTe().versao;
        if (validaModal) {
            dfe::TFxXmlNode* infModal = dfe::Descendente(
                dfe::Descendente(documento, QStringLiteral("infCte")), QStringLiteral("infModal"));
            // The modal is the first element child of infModal; text nodes such as the line breaks
            // of an indented file are skipped.
            dfe::TFxXmlNode* modal = nullptr;
            if (infModal)
                for (int i = 0; i < infModal->Childrens().Count() && !modal; ++i)
                    if (infModal->Childrens()[i]->NodeType() == dfe::TFxXmlNodeType::ntElement)
                        modal = infModal->Childrens()[i];
            // The modal is validated as a document of its own, so it gets a declaration and,
            // through ComNamespace, the namespace it would otherwise only inherit.
            const QString textoModal =
                modal ? QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>") +
                            ComNamespace(*modal)
                      : QString();
            QString erroModal;
            // The schema is looked up from a short stub made of the element's name: for rodoOS it
            // is <infModal><rodoOS></infModal>.
            const QString schemaModal =
                modal ? dono.GerarNomeArqSchemaModal(QStringLiteral("<infModal><") +
                                                         modal->LocalName() +
                                                         QStringLiteral("></infModal>"),
                                                     versao)
                      : QString();
            // From here an empty erroModal means the modal passed. It is cleared on success, and a
            // failure that came without a message gets a general one, so that it cannot be
            // mistaken for a pass.
            if (!modal)
                erroModal = QStringLiteral("infModal não encontrada no XML");
            else if (dono.SSL().Validar(textoModal, schemaModal, erroModal))
                erroModal.clear();
            else if (erroModal.isEmpty())
                erroModal = QStringLiteral("Modal inválido");
            if (!erroModal.isEmpty()) {
                // ErroValidacao names the document and carries the alerts; ErroValidacaoCompleto
                // adds the schema's message. ExibirErroSchema only picks which of them is thrown,
                // and both stay readable on the item.
                ErroValidacao = QStringLiteral("Falha na validação do Modal do Conhecimento: ") +
                                QString::number(ide.nCT) + kCRLF + Alertas;
                ErroValidacaoCompleto = ErroValidacao + kCRLF + erroModal;
                throw EFxCTeException(Configuracoes().Geral().ExibirErroSchema
                                          ? ErroValidacaoCompleto
                                          : ErroValidacao);
            }
        }
        // Just the document element is validated, so the wrapper and protocol of a processed
        // document take no part in the result.
        valido = dono.SSL().Validar(ComNamespace(*documento),
                                    dono.GerarNomeArqSchema(LayoutDocumento(), versao), erro);
    }
    if (valido)
        return;
    ErroValidacao = QStringLiteral("Falha na validação dos dados do Conhecimento: ") +
                    QString::number(modelo_->ide().nCT) + kCRLF + Alertas;
    ErroValidacaoCompleto = ErroValidacao + kCRLF + erro;
    throw EFxCTeException(Configuracoes().Geral().ExibirErroSchema ? ErroValidacaoCompleto
                                                                   : ErroValidacao);
}

bool Conhecimento::VerificarAssinatura() {
    return ConferirAssinatura(false);
}

bool Conhecimento::VerificarAssinaturaExterna() {
    return ConferirAssinatura(true);
}

bool Conhecimento::ConferirAssinatura(bool externa) {
    // XMLAssinado signs an item that has no signature yet, so checking an unsigned item can
    // regenerate and sign it first.
    const QString xml = XMLAssinado();
    const QString elemento = ElementoDocumento();
    QString erro;
    bool ok = false;
    // The element is looked for before the signature, so a text of another kind is reported as
    // such and not as a bad signature.
    if (dfe::util::ExtrairGrupoComNamespace(xml, elemento, QString::fromLatin1(kCTeNamespace))
            .isEmpty())
        erro = elemento + QStringLiteral(" não encontrada no XML");
    else if (!externa)
        ok = Dono().SSL().VerificarAssinatura(xml, erro, QStringLiteral("infCte"));
    else {
        // An unset emission time is handed on as an invalid QDateTime instead of being converted
        // to a date.
        const TDateTime emissao = modelo_->ide().dhEmi;
        ok = Dono().SSL().VerificarAssinaturaExterna(
            xml, erro, QStringLiteral("infCte"), modelo_->Emit().CNPJ,
            emissao ? platform::base::TDateTimeToDateTime(emissao) : QDateTime());
        // A protocol stands only as this document's: the authority's answer names its key and
        // the digest of the signature it received.
        if (ok && !modelo_->procCTe().PertenceAoDocumento(modelo_->infCTe().Id.mid(3),
                                                          modelo_->signature().DigestValue)) {
            ok = false;
            erro = QStringLiteral(
                "O protocolo do XML não pertence a este CT-e (chave ou resumo diferentes)");
        }
    }
    if (!ok)
        ErroValidacao = QStringLiteral("Falha na validação da assinatura do Conhecimento: ") +
                        QString::number(modelo_->ide().nCT) + kCRLF + erro;
    return ok;
}

bool Conhecimento::ValidarRegrasdeNegocios() {
    const TIde& ide = modelo_->ide();
    TConfiguracoesCTe& c = Configuracoes();
    QString erros;
    // Each failed rule adds one line and the checks go on, so a single run reports every broken
    // rule together.
    auto falha = [&](const char* mensagem) { erros += QString::fromUtf8(mensagem) + kCRLF; };

    // 502: the key's fields; the issuer's document padded on the left, as the key carries it.
    const QString id = modelo_->infCTe().Id;
    const QDate emissao = platform::base::TDateTimeToDateTime(ide.dhEmi).date();
    const QString emitente = SomenteDigitosLetras(modelo_->Emit().CNPJ).toUpper();
    // The widths add up to 43: 2 cUF, 2 year, 2 month, 14 issuer, 2 modelo, 3 serie, 9 nCT, 1
    // tpEmis, 8 cCT. Serie 1 gives 001, nCT 4321 gives 000004321, and the CPF 12345678909 gives
    // 00012345678909.
    const QString campos = QStringLiteral("%1").arg(ide.cUF, 2, 10, QLatin1Char('0')) +
                           QStringLiteral("%1").arg(emissao.year() % 100, 2, 10, QLatin1Char('0')) +
                           QStringLiteral("%1").arg(emissao.month(), 2, 10, QLatin1Char('0')) +
                           emitente.rightJustified(14, QLatin1Char('0')) +
                           QStringLiteral("%1").arg(ide.modelo, 2, 10, QLatin1Char('0')) +
                           QStringLiteral("%1").arg(ide.serie, 3, 10, QLatin1Char('0')) +
                           QStringLiteral("%1").arg(ide.nCT, 9, 10, QLatin1Char('0')) +
                           dfe::TipoEmissaoToStr(ide.tpEmis) +
                           QStringLiteral("%1").arg(ide.cCT, 8, 10, QLatin1Char('0'));
    // Position 3 skips the "CTe" prefix, and 43 characters leave out the last of the key's 44, its
    // check digit, which this comparison does not cover.
    if (id.mid(3, 43) != campos)
        falha(
            "502-Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação "
            "dos campos correspondentes");
    if (!dfe::util::ValidarCodigoDFe(ide.cCT, ide.nCT, 8))
        falha("897-Rejeição: Código numérico em formato inválido ");
    if (c.WebServices().Ambiente != ide.tpAmb)
        falha(
            "252-Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do "
            "ambiente do CT-e difere do ambiente do Web Service)");
    // 889 is the last serie admitted and 890 the first refused.
    if (ide.serie > 889)
        falha("503-Rejeição: Série utilizada fora da faixa permitida no Web Service (0-889)");
    // Integer division leaves the first two of the seven digits of cMun, the state's code: 3304557
    // gives 33.
    if (modelo_->Emit().enderEmit().cMun / 100000 != c.WebServices().UFCodigo())
        falha("226-Rejeição: Código da UF do Emitente diverge da UF autorizadora");

    if (!erros.isEmpty())
        erros.prepend(QStringLiteral("Erro(s) nas Regras de negócios do Conhecimento: ") +
                      QString::number(ide.nCT) + kCRLF);
    // Assigned on success too, so the messages of an earlier run do not linger after the document
    // is corrected.
    ErroRegrasdeNegocios = erros;
    return erros.isEmpty();
}

QString Conhecimento::CalcularNomeArquivoCompleto(QString nomeArquivo, QString pathArquivo) {
    if (nomeArquivo.isEmpty())
        nomeArquivo = NomePadrao();
    QString pasta;
    const QFileInfo info(nomeArquivo);
    // A name that already contains a separator is taken as a complete path, and pathArquivo and
    // the configured folder are then ignored.
    if (nomeArquivo.contains(QLatin1Char('/')) || nomeArquivo.contains(QLatin1Char('\\'))) {
        return nomeArquivo;
    }
    if (pathArquivo.isEmpty()) {
        TConfiguracoesCTe& c = Configuracoes();
        // The folder depends on the issuer and on a date, chosen by DataDaPasta from the
        // EmissaoPathCTe switch and the emission time.
        pasta = c.Arquivos().GetPathCTe(
            componente::DataDaPasta(c.Arquivos().EmissaoPathCTe, modelo_->ide().dhEmi),
            modelo_->Emit().CNPJ, modelo_->Emit().IE);
    } else {
        pasta = pathArquivo;
    }
    if (!pasta.endsWith(QLatin1Char('/')) && !pasta.endsWith(QLatin1Char('\\')))
        pasta += QLatin1Char('/');
    return pasta + info.fileName();
}

void Conhecimento::Imprimir() {
    colecao_.Imprimir(modelo_.get());
}

void Conhecimento::ImprimirPDF() {
    colecao_.ImprimirPDF(modelo_.get());
}

void Conhecimento::ImprimirPDF(QIODevice& stream) {
    colecao_.ImprimirPDF(stream, modelo_.get());
}

QString Conhecimento::ImprimirPDFDoEmail() {
    // A missing DACTE gives an empty path here, unlike the printing methods of the list, which
    // require one and raise.
    TFxCTeDACTEClass* dacte = Dono().DACTE();
    if (!dacte)
        return QString();
    dacte->ImprimirDACTePDF(modelo_.get());
    // Named by the key in the DACTE's folder.
    QString pasta = dacte->PathPDF();
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    // The path is composed here, not returned by the DACTE, so it has to match the name under
    // which the DACTE saves its PDF.
    return pasta + NumID() + QStringLiteral("-cte.pdf");
}

// ---- TConhecimentos ----

void TConhecimentos::Imprimir(TCTe* cte) {
    owner_->ExigirDACTE().ImprimirDACTe(cte);
}

void TConhecimentos::ImprimirPDF(TCTe* cte) {
    owner_->ExigirDACTE().ImprimirDACTePDF(cte);
}

void TConhecimentos::ImprimirPDF(QIODevice& stream, TCTe* cte) {
    // The DACTE is required before the buffer is emptied, so the call that fails for want of one
    // leaves the caller's data in place.
    TFxCTeDACTEClass& dacte = owner_->ExigirDACTE();
    if (auto* buffer = qobject_cast<QBuffer*>(&stream)) {
        // A QBuffer is emptied and rewound so that a shorter PDF does not leave the tail of older
        // contents. Other devices are written from wherever they stand.
        buffer->buffer().clear();
        buffer->seek(0);
    }
    dacte.ImprimirDACTePDF(stream, cte);
}

TConhecimentos::TConhecimentos(TFxCTe* owner)
    : TColecaoTransporte(owner, "AOwner deve ser do tipo TFxCTe", "Nenhum CTe carregado") {}

TConhecimentos::~TConhecimentos() = default;

// Checks all items even after one fails and joins their messages in list order. An empty list
// gives true and an empty erros.
bool TConhecimentos::ValidarRegrasdeNegocios(QString& erros) {
    erros.clear();
    bool ok = true;
    for (auto& item : itens_)
        if (!item->ValidarRegrasdeNegocios()) {
            erros += item->ErroRegrasdeNegocios + kCRLF;
            ok = false;
        }
    return ok;
}

bool TConhecimentos::LoadFromString(const QString& aXMLString, bool aGerarCTe) {
    RecusarTextoLongo(aXMLString);
    QString texto = aXMLString;
    // The text is already decoded (files and streams decode their bytes by their declaration);
    // a byte-order mark goes, and one read as three 8-bit characters means the rest is UTF-8
    // read as 8-bit text, decoded strictly (invalid bytes refused naming the element).
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
    else if (texto.startsWith(QStringLiteral("\u00EF\u00BB\u00BF")))
        texto = dfe::DecodificarUtf8Estrito(texto.mid(3).toLatin1());
    // The text is decoded by now, so the encoding its declaration names no longer applies. With
    // the declaration at 0 and "?>" at 36, 38 characters are removed; one without its "?>" is left
    // alone.
    const qsizetype decl = texto.indexOf(QLatin1String("<?"));
    if (decl >= 0) {
        const qsizetype fim = texto.indexOf(QLatin1String("?>"), decl);
        if (fim >= 0)
            texto.remove(decl, fim + 2 - decl);
    }

    // The kind is settled once for the whole text by its closing tags, not by the configured
    // ModeloDF, so the documents of one text are expected to be of one kind.
    const TTipoConhecimento* tipo = &kTipos[0];
    if (texto.contains(QLatin1String("</CTeOS>")))
        tipo = &TipoDoModelo(TModeloCTe::moCTeOS);
    else if (texto.contains(QLatin1String("</GTVe>")))
        tipo = &TipoDoModelo(TModeloCTe::moGTVe);
    else if (texto.contains(QLatin1String("</CTeSimp>")))
        tipo = &TipoDoModelo(TModeloCTe::moCTeSimp);
    const QString fecha = QStringLiteral("</") + QLatin1String(tipo->elemento) + QLatin1Char('>');
    const QString fechaProc = QString::fromLatin1(tipo->fechaProc);
    const QString fechaProcAntigo = QString::fromLatin1(tipo->fechaProcAntigo);
    const QString fechaProcAnterior = tipo->fechaProcPacoteAnterior
                                          ? QString::fromLatin1(tipo->fechaProcPacoteAnterior)
                                          : QString();

    // One walk with a moving offset: each document ends at its processed wrapper's closing
    // tag, or at its own element's. A read that raises leaves no new entry.
    const std::size_t antes = itens_.size();
    // de is where the next piece starts. Whatever precedes a document, such as its wrapper's
    // opening tag or a line break, therefore goes into that document's piece.
    qsizetype de = 0;
    try {
        // The next document's end, found for each document, is where the walk goes on.
        qsizetype fimDoc = texto.indexOf(fecha);
        while (fimDoc >= 0) {
            qsizetype fim = -1;
            const qsizetype proc = texto.indexOf(fechaProc, fimDoc);
            if (proc >= 0)
                fim = proc + fechaProc.size();
            else if (const qsizetype antigo = texto.indexOf(fechaProcAntigo, fimDoc); antigo >= 0)
                fim = antigo + fechaProcAntigo.size();
            else if (!fechaProcAnterior.isEmpty()) {
                const qsizetype anterior = texto.indexOf(fechaProcAnterior, fimDoc);
                if (anterior >= 0)
                    fim = anterior + fechaProcAnterior.size();
            }
            // A wrapper found after the next document's end belongs to that one.
            const qsizetype proximoDoc = texto.indexOf(fecha, fimDoc + fecha.size());
            // In <CTe>…</CTe><cteProc><CTe>…</CTe></cteProc> the first document finds the second's
            // wrapper. That end lies past the next </CTe>, so the first piece is cut at its own
            // closing tag.
            if (fim < 0 || (proximoDoc >= 0 && fim > proximoDoc + fecha.size()))
                fim = fimDoc + fecha.size();
            Conhecimento& item = CarregarTrecho(texto, de, fim);
            de = fim;
            // A document loaded signed keeps its text: regenerating would change what was signed.
            if (aGerarCTe && item.XMLOriginal().indexOf(QLatin1String("<Signature")) < 0)
                item.GerarXML();
            fimDoc = proximoDoc;
        }
    } catch (...) {
        // Entries added by this call are dropped and those present before it stay, so a failed
        // load leaves the list as it was.
        itens_.resize(antes);
        throw;
    }
    // Tells whether the list holds anything, items from earlier loads included, not how many this
    // text added.
    return Count() > 0;
}

bool TConhecimentos::LoadFromStream(QIODevice& stream, bool aGerarCTe) {
    // Reading starts at the beginning wherever the stream stands, so a buffer just written can be
    // passed as it is.
    stream.seek(0);
    const QByteArray bytes = stream.readAll();
    // The raw bytes are checked before decoding, and LoadFromString checks the decoded text again
    // before copying it.
    RecusarTextoLongo(bytes);
    return LoadFromString(dfe::DecodificarXML(bytes), aGerarCTe);
}

bool TConhecimentos::LoadFromFile(const QString& caminhoArquivo, bool aGerarCTe) {
    // CarregarArquivo supplies the open file; the lambda only turns its bytes into documents, by
    // the same steps as LoadFromStream.
    return CarregarArquivo(caminhoArquivo, [&](QFile& f) {
        const QByteArray bytes = f.readAll();
        RecusarTextoLongo(bytes);
        return LoadFromString(dfe::DecodificarXML(bytes), aGerarCTe);
    });
}

}  // namespace transport::cte
