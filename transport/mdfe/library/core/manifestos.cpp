#include "transport/mdfe/library/core/manifestos.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <filesystem>

#include "dfe/util/core/dfe_util.h"
#include "dfe/xml/core/texto_recebido.h"
#include "dfe/xml/core/xml_base.h"
#include "dfe/xml/core/xml_document.h"
#include "platform/base/date_time.h"
#include "transport/mdfe/library/conversions/core/mdfe_exception.h"
#include "transport/mdfe/library/core/fx_mdfe.h"
#include "transport/mdfe/library/core/leitura_externa_mdfe.h"
#include "transport/mdfe/library/xml/core/mdfe_tamanhos.h"

namespace transport::mdfe {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

QString Namespace() {
    return QString::fromLatin1(kNameSpaceMDFe);
}

// The text between a modal's opening and closing tags, trimmed; empty when absent.
QString ConteudoModal(const QString& xml, const QString& tag) {
    const QString abre = QLatin1Char('<') + tag + QLatin1Char('>');
    const qsizetype ini = xml.indexOf(abre);
    if (ini < 0)
        return QString();
    const qsizetype fim = xml.indexOf(QStringLiteral("</") + tag + QLatin1Char('>'), ini);
    if (fim < 0)
        return QString();
    return xml.mid(ini + abre.size(), fim - ini - abre.size()).trimmed();
}

QString RecusaTamanho() {
    return QStringLiteral("XML do MDF-e recusado: maior que o limite de 32 MB");
}

// Bytes past the cap are refused; a text in them past its schema maximum first, naming the
// element, in the words of the reader's own check (of a file past four times the cap only its
// start is looked at).
[[noreturn]] void RecusarAcimaDoLimite(QIODevice& origem) {
    const QByteArray bytes = origem.read(4 * TManifestos::kTamanhoMaximo);
    if (const auto erro =
            dfe::ErroTamanhoNoTexto(QByteArrayView(bytes), TamanhoMaximoMDFe, kMaiorTextoMDFe))
        throw EFxMDFeException(*erro);
    throw EFxMDFeException(RecusaTamanho());
}

}  // namespace

// ---- TManifesto ----

TManifesto::TManifesto(TManifestos& colecao) : TDocumentoTransporte(colecao) {
    TConfiguracoesMDFe& c = Configuracoes();
    TIde& ide = modelo_->Ide();
    ide.verProc = QStringLiteral("FxMDFe");
    ide.modelo = QStringLiteral("58");
    modelo_->infMDFe().versao = VersaoMDFeToDbl(c.Geral().VersaoDF);
    ide.tpAmb = c.WebServices().Ambiente;
    ide.tpEmis = c.Geral().FormaEmissao;
}

TManifesto::~TManifesto() = default;

TFxMDFe& TManifesto::DonoDa(TManifestos& colecao) {
    return colecao.FxMDFe();
}

void TManifesto::CopiarOpcoes() {
    TConfiguracoesMDFe& c = Configuracoes();
    TMDFeXmlWriterOptions& o = writer_->Opcoes();
    o.FormatoAlerta = c.Geral().FormatoAlerta;
    o.RetirarAcentos = c.Geral().RetirarAcentos;
    o.RetirarEspacos = c.Geral().RetirarEspacos;
    o.IdentarXML = c.Geral().IdentarXML;
    o.QuebraLinha = c.WebServices().QuebradeLinha;
    o.NormatizarMunicipios = c.Arquivos().NormatizarMunicipios;
    o.PathArquivoMunicipios = c.Arquivos().PathArquivoMunicipios;
    Dono().AplicarTimeZone();
    writer_->IdCSRT = c.RespTec().IdCSRT;
    writer_->CSRT = c.RespTec().CSRT;
}

bool TManifesto::LerXML(const QString& xml) {
    SetXMLOriginal(xml);
    reader_->SetArquivo(xmlOriginal_);
    reader_->LerXml();
    return true;
}

void TManifesto::Assinar() {
    // Every signature, with or without a hook, is made with the issuer's own certificate.
    Dono().ConferirCertificadoEmitente(modelo_->Emit().CNPJCPF);
    // The QR-code group is put into the signed text, never signed itself: a group left from an
    // earlier signature is not written again, nor the earlier signature.
    modelo_->infMDFeSupl().qrCodMDFe.clear();
    modelo_->signature().Clear();
    GerarXML();
    QString assinado =
        Dono().SSL().Assinar(xmlOriginal_, QStringLiteral("MDFe"), QStringLiteral("infMDFe"));

    // The signature's values go back into the model.
    dfe::TFxXmlDocument doc;
    doc.LoadFromXml(assinado);
    dfe::TFxXmlNode* assinatura = dfe::Descendente(doc.Root(), QStringLiteral("Signature"));
    dfe::LerValoresAssinatura(assinatura, modelo_->signature());

    // infMDFeSupl goes between infMDFe and Signature, as the writer writes it.
    const QString qr = Dono().GetURLQRCode(*modelo_);
    modelo_->infMDFeSupl().qrCodMDFe = qr;
    if (!componente::InserirAntesDaAssinatura(assinado, "</infMDFe>",
                                              QStringLiteral("<infMDFeSupl><qrCodMDFe><![CDATA[") +
                                                  qr +
                                                  QStringLiteral("]]></qrCodMDFe></infMDFeSupl>")))
        throw EFxMDFeException(QStringLiteral("Assinatura não encontrada no XML"));
    xmlAssinado_ = dfe::ComDeclaracaoUTF8(assinado);
    xmlOriginal_ = xmlAssinado_;
    GravarAssinado(Configuracoes().Arquivos().SalvarApenasMDFeProcessados);
}

void TManifesto::FalhaValidacao(const char* prefixo, const QString& erro) {
    ErroValidacao =
        QString::fromUtf8(prefixo) + QString::number(modelo_->Ide().nMDF) + kCRLF + Alertas;
    ErroValidacaoCompleto = ErroValidacao + kCRLF + erro;
    throw EFxMDFeException(Configuracoes().Geral().ExibirErroSchema ? ErroValidacaoCompleto
                                                                    : ErroValidacao);
}

void TManifesto::Validar() {
    const QString xml = TextoParaValidar();
    TFxMDFe& dono = Dono();
    const double versao = modelo_->infMDFe().versao;
    const QString documento =
        dfe::util::ExtrairGrupoComNamespace(xml, QStringLiteral("MDFe"), Namespace());
    if (documento.isEmpty())
        FalhaValidacao("Falha na validação dos dados do Manifesto: ",
                       QStringLiteral("MDFe não encontrada no XML"));

    const TSchemaMDFe schemaModal = TFxMDFe::IdentificaSchemaModal(xml);
    const QString tag = TFxMDFe::ElementoModal(schemaModal);
    const QString modal =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>") + QLatin1Char('<') +
        (tag.isEmpty() ? QStringLiteral("Erro") : tag) + QStringLiteral(" xmlns=\"") + Namespace() +
        QStringLiteral("\">") + (tag.isEmpty() ? QString() : ConteudoModal(xml, tag)) +
        QStringLiteral("</") + (tag.isEmpty() ? QStringLiteral("Erro") : tag) + QLatin1Char('>');
    // A manifest without a known modal names the schema of schErro, which does not exist: the
    // core's validator raises its missing-file error.
    QString erro;
    if (!dono.SSL().Validar(modal, dono.GerarNomeArqSchemaModal(xml, versao), erro))
        FalhaValidacao("Falha na validação do Modal do Manifesto: ", erro);
    erro.clear();
    if (!dono.SSL().Validar(documento,
                            dono.GerarNomeArqSchema(TLayOutMDFe::LayMDFeRecepcao, versao), erro))
        FalhaValidacao("Falha na validação dos dados do Manifesto: ", erro);
}

bool TManifesto::VerificarAssinatura() {
    return ConferirAssinatura(XMLAssinado(), false);
}

bool TManifesto::VerificarAssinaturaExterna() {
    // The text as received, never signed here: a manifest from outside is checked as it came.
    return ConferirAssinatura(TextoParaValidar(), true);
}

bool TManifesto::ConferirAssinatura(const QString& xml, bool externa) {
    QString erro;
    bool ok = false;
    if (dfe::util::ExtrairGrupoComNamespace(xml, QStringLiteral("MDFe"), Namespace()).isEmpty())
        erro = QStringLiteral("MDFe não encontrada no XML");
    else if (!externa)
        ok = Dono().SSL().VerificarAssinatura(xml, erro, QStringLiteral("infMDFe"));
    else
        ok = Dono().SSL().VerificarAssinaturaExterna(
                 xml, erro, QStringLiteral("infMDFe"), modelo_->Emit().CNPJCPF,
                 modelo_->Ide().dhEmi ? platform::base::TDateTimeToDateTime(modelo_->Ide().dhEmi)
                                      : QDateTime()) &&
             ProtocoloDoMDFe(*modelo_, erro);
    if (!ok)
        ErroValidacao = QStringLiteral("Falha na validação da assinatura do Manifesto: ") +
                        QString::number(modelo_->Ide().nMDF) + kCRLF + erro;
    return ok;
}

QString TManifesto::CalcularNomeArquivoCompleto(QString nomeArquivo, QString pathArquivo) {
    if (nomeArquivo.isEmpty())
        nomeArquivo = NomePadrao();
    if (nomeArquivo.contains(QLatin1Char('/')) || nomeArquivo.contains(QLatin1Char('\\')))
        return nomeArquivo;
    QString pasta = pathArquivo;
    if (pasta.isEmpty()) {
        TConfiguracoesMDFe& c = Configuracoes();
        pasta = c.Arquivos().GetPathMDFe(
            componente::DataDaPasta(c.Arquivos().EmissaoPathMDFe, modelo_->Ide().dhEmi),
            modelo_->Emit().CNPJCPF, modelo_->Emit().IE);
    }
    const std::filesystem::path caminho =
        std::filesystem::path(pasta.toStdString()) / nomeArquivo.toStdString();
    return QString::fromStdString(caminho.string());
}

void TManifesto::Imprimir() {
    colecao_.Imprimir(modelo_.get());
}

void TManifesto::ImprimirPDF() {
    colecao_.ImprimirPDF(modelo_.get());
}

bool TManifesto::ImprimirPDF(QIODevice& stream) {
    return colecao_.ImprimirPDF(stream, modelo_.get());
}

QString TManifesto::ImprimirPDFDoEmail() {
    TFxMDFeDAMDFeClass* damdfe = Dono().DAMDFE();
    if (!damdfe)
        return QString();
    damdfe->ImprimirDAMDFePDF(modelo_.get());
    // Named by the key in the DAMDFE's folder.
    const std::filesystem::path pdf = std::filesystem::path(damdfe->PathPDF().toStdString()) /
                                      (NumID() + QStringLiteral("-mdfe.pdf")).toStdString();
    return QString::fromStdString(pdf.string());
}

// ---- TManifestos ----

TManifestos::TManifestos(TFxMDFe* owner)
    : TColecaoTransporte(owner, "AOwner deve ser do tipo TFxMDFe", "Nenhum MDFe carregado") {}

TManifestos::~TManifestos() = default;

TConfiguracoesMDFe& TManifestos::Configuracoes() const {
    return owner_->Configuracoes();
}

void TManifestos::Imprimir(TMDFe* mdfe) {
    owner_->ExigirDAMDFE().ImprimirDAMDFe(mdfe);
}

void TManifestos::ImprimirPDF(TMDFe* mdfe) {
    owner_->ExigirDAMDFE().ImprimirDAMDFePDF(mdfe);
}

bool TManifestos::ImprimirPDF(QIODevice& stream, TMDFe* mdfe) {
    TFxMDFeDAMDFeClass& damdfe = owner_->ExigirDAMDFE();
    dfe::RecomecarStream(stream);
    damdfe.ImprimirDAMDFePDF(stream, mdfe);
    return true;
}

bool TManifestos::LoadFromString(const QString& aXMLString, bool aGerarMDFe) {
    // A text past its schema maximum is refused naming the element, before the size cap and
    // before anything is copied: the pass over the text costs no memory.
    if (const auto erro = dfe::ErroTamanhoNoTexto(aXMLString, TamanhoMaximoMDFe, kMaiorTextoMDFe))
        throw EFxMDFeException(*erro);
    if (aXMLString.size() > kTamanhoMaximo)
        throw EFxMDFeException(RecusaTamanho());
    QString texto = aXMLString;
    // The text is already decoded (files and streams decode their bytes by their declaration);
    // a byte-order mark goes, and one read as three 8-bit characters means the rest is UTF-8
    // read as 8-bit text.
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
    else if (texto.startsWith(QStringLiteral("\u00EF\u00BB\u00BF")))
        texto = dfe::DecodificarUtf8Estrito(texto.mid(3).toLatin1());
    static const QRegularExpression declaracao(QStringLiteral("<\\?xml[^>]*\\?>"));
    texto.remove(declaracao);

    static const QString kFecha = QStringLiteral("</MDFe>");
    static const QString kEnvoltorios[] = {QStringLiteral("</mdfeProc>"),
                                           QStringLiteral("</MDFeProc>"),
                                           QStringLiteral("</procMDFe>")};
    // One walk with a moving offset: each document ends at its processed wrapper's closing tag
    // when that comes before the next document's end, else at its own "</MDFe>".
    qsizetype de = 0;
    while (true) {
        const qsizetype fimDoc = texto.indexOf(kFecha, de);
        if (fimDoc < 0)
            break;
        const qsizetype proximo = texto.indexOf(kFecha, fimDoc + kFecha.size());
        qsizetype fim = fimDoc + kFecha.size();
        for (const QString& envoltorio : kEnvoltorios) {
            const qsizetype e = texto.indexOf(envoltorio, fimDoc);
            if (e >= 0 && (proximo < 0 || e < proximo)) {
                fim = e + envoltorio.size();
                break;
            }
        }
        TManifesto& item = CarregarTrecho(texto, de, fim);
        de = fim;
        // A manifest loaded signed keeps its text: regenerating would change what was signed.
        if (aGerarMDFe && !dfe::util::XmlEstaAssinado(item.XMLOriginal()))
            item.GerarXML();
    }
    return Count() > 0;
}

bool TManifestos::LoadFromStream(QIODevice& stream, bool aGerarMDFe) {
    stream.seek(0);
    if (stream.size() > kTamanhoMaximo)
        RecusarAcimaDoLimite(stream);
    return LoadFromString(dfe::DecodificarXML(stream.read(kTamanhoMaximo + 1)), aGerarMDFe);
}

bool TManifestos::LoadFromFile(const QString& caminhoArquivo, bool aGerarMDFe) {
    return CarregarArquivo(caminhoArquivo, [&](QFile& f) {
        if (f.size() > kTamanhoMaximo)
            RecusarAcimaDoLimite(f);
        return LoadFromString(dfe::DecodificarXML(f.read(kTamanhoMaximo + 1)), aGerarMDFe);
    });
}

}  // namespace transport::mdfe
