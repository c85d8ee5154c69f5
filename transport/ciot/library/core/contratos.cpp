#include "transport/ciot/library/core/contratos.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>

#include "dfe/util/core/texto_xml.h"
#include "platform/base/date_time.h"
#include "platform/base/text_encoding.h"
#include "transport/ciot/library/core/fx_ciot.h"
#include "transport/ciot/library/model/core/ciot.h"
#include "transport/ciot/library/xml/core/ciotr.h"
#include "transport/ciot/library/xml/core/ciotw.h"

namespace transport::ciot {

namespace {

const QString kSufixo = QStringLiteral("-CIOT.xml");

[[noreturn]] void NaoImplementado(const char* operacao) {
    throw EFxCIOTException(QStringLiteral("TContrato.") + QLatin1String(operacao) +
                           QStringLiteral(", não implementado"));
}

std::filesystem::path Caminho(const QString& texto) {
    return std::filesystem::path(texto.toStdU16String());
}

QString Texto(const std::filesystem::path& p) {
    return QString::fromStdU16String(p.u16string());
}

bool TemPasta(const QString& nome) {
    return Caminho(nome).has_parent_path();
}

// Files and streams hold UTF-8; a text that is not valid UTF-8 came from Windows-1252.
QString DecodificarBytes(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (platform::base::IsValidUtf8(bytes))
        return QString::fromUtf8(bytes);
    return platform::base::DecodeWindows1252(bytes);
}

}  // namespace

QString MascararCredenciais(const QString& xml) {
    static const QRegularExpression credencial(QStringLiteral(
        "(<((?:[A-Za-z_][\\w.-]*:)?(?:Senha|Token|Integrador))(?:\\s[^>]*)?>)[^<]*(</\\2\\s*>)"));
    QString texto = xml;
    texto.replace(credencial, QStringLiteral("\\1***\\3"));
    return texto;
}

// ---- TContrato ----

TContrato::TContrato(TContratos& colecao)
    : colecao_(colecao),
      ciot_(std::make_unique<TCIOT>()),
      writer_(std::make_unique<TCIOTW>(ciot_.get())),
      reader_(std::make_unique<TCIOTR>(ciot_.get())) {
    TConfiguracoesCIOT& c = Configuracoes();
    writer_->SetIntegradora(c.Geral().Integradora);
    ciot_->Integradora().Usuario = c.Geral().Usuario;
    ciot_->Integradora().Senha = c.Geral().Senha;
    ciot_->Integradora().Integrador = c.Geral().HashIntegrador;
}

TContrato::~TContrato() {
    // The model goes after the frame and the reader that point at it.
    writer_.reset();
    reader_.reset();
    ciot_.reset();
}

TFxCIOT& TContrato::Dono() const {
    return colecao_.FxCIOT();
}

TConfiguracoesCIOT& TContrato::Configuracoes() const {
    return colecao_.Configuracoes();
}

QString TContrato::NumID() const {
    return Dono().Relogio().toString(QStringLiteral("yyyyMMddhhmmss"));
}

QString TContrato::PastaCIOT() const {
    TConfiguracoesCIOT& c = Configuracoes();
    return c.Arquivos().GetPathCIOT(platform::base::DateTimeToTDateTime(Dono().Relogio()),
                                    c.Geral().CNPJEmitente);
}

QString TContrato::NomePadrao(const QString& pasta) const {
    const QString id = NumID();
    const std::filesystem::path dir = Caminho(pasta);
    QString nome = id + kSufixo;
    // Two generations within one second would otherwise replace the first file.
    for (int n = 2; std::filesystem::exists(dir / Caminho(nome)); ++n)
        nome = id + QLatin1Char('-') + QString::number(n) + kSufixo;
    return nome;
}

QString TContrato::CalcularNomeArquivoCompleto(const QString& nomeArquivo,
                                               const QString& pathArquivo) const {
    if (!nomeArquivo.isEmpty() && TemPasta(nomeArquivo))
        return nomeArquivo;
    const QString pasta = pathArquivo.isEmpty() ? PastaCIOT() : pathArquivo;
    const QString nome = nomeArquivo.isEmpty() ? NomePadrao(pasta) : nomeArquivo;
    return Texto(Caminho(pasta) / Caminho(nome));
}

void TContrato::SetXMLOriginal(const QString& value) {
    xmlOriginal_ = dfe::util::ConverteXMLtoUTF8(value);
    if (xmlOriginal_.contains(QLatin1String("<signature"), Qt::CaseInsensitive))
        xmlAssinado_ = xmlOriginal_;
    else
        xmlAssinado_.clear();
}

QString TContrato::XMLAssinado() {
    if (xmlAssinado_.isEmpty())
        Assinar();
    return xmlAssinado_;
}

QString TContrato::GerarXML() {
    TConfiguracoesCIOT& c = Configuracoes();
    writer_->SetIntegradora(c.Geral().Integradora);
    TCIOTWClass& w = writer_->CIOTWClass();
    dfe::TGeradorOpcoes& o = w.Gerador().Opcoes;
    o.FormatoAlerta = c.Geral().FormatoAlerta;
    o.RetirarAcentos = c.Geral().RetirarAcentos;
    o.RetirarEspacos = c.Geral().RetirarEspacos;
    o.IdentarXML = c.Geral().IdentarXML;
    w.Ambiente = c.WebServices().AmbienteCodigo();
    Dono().AplicarTimeZone();

    writer_->GerarXml();
    SetXMLOriginal(w.Gerador().ArquivoFormatoXML);
    if (!NomeArq.isEmpty()) {
        const QString pasta =
            TemPasta(NomeArq) ? Texto(Caminho(NomeArq).parent_path()) : PastaCIOT();
        NomeArq = Texto(Caminho(pasta) / Caminho(NomePadrao(pasta)));
    }
    alertas_ = w.Gerador().ListaDeAlertas.join(QStringLiteral("\r\n"));
    return xmlOriginal_;
}

void TContrato::Assinar() {
    xmlAssinado_ = dfe::util::ConverteXMLtoUTF8(GerarXML());
    xmlOriginal_ = dfe::util::RemoverDeclaracaoXML(xmlAssinado_);
    if (Configuracoes().Arquivos().Salvar)
        Dono().Gravar(NomeArq.isEmpty() ? CalcularNomeArquivoCompleto() : NomeArq,
                      MascararCredenciais(xmlOriginal_));
}

bool TContrato::GravarXML(const QString& nomeArquivo, const QString& pathArquivo) {
    if (xmlOriginal_.isEmpty())
        GerarXML();
    NomeArq = CalcularNomeArquivoCompleto(nomeArquivo, pathArquivo);
    return Dono().Gravar(NomeArq, MascararCredenciais(xmlOriginal_));
}

bool TContrato::GravarStream(QIODevice& stream) {
    if (xmlOriginal_.isEmpty())
        GerarXML();
    if (auto* buffer = qobject_cast<QBuffer*>(&stream)) {
        buffer->buffer().clear();
        buffer->seek(0);
    } else if (!stream.isSequential()) {
        stream.seek(0);
        if (auto* arquivo = qobject_cast<QFile*>(&stream))
            arquivo->resize(0);
    }
    stream.write(MascararCredenciais(xmlOriginal_).toUtf8());
    return true;
}

bool TContrato::LerXML(const QString& aXML) {
    SetXMLOriginal(aXML);
    reader_->Leitor().Arquivo = dfe::util::ParseText(aXML, true, false);
    reader_->LerXml();
    return true;
}

bool TContrato::LerArqIni(const QString&) {
    NaoImplementado("LerArqIni");
}

QString TContrato::GerarCIOTIni() {
    NaoImplementado("GerarCIOTIni");
}

void TContrato::EnviarEmail(const QString& sPara, const QString& sAssunto,
                            const QStringList& sMensagem, bool /*enviaPDF*/, const QStringList& sCC,
                            const QStringList& anexos, const QStringList& sReplyTo) {
    TFxCIOT& dono = Dono();
    if (!dono.MAIL)
        throw EFxCIOTException(QStringLiteral("Componente DIZeVavi não associado"));
    const QStringList arquivos = anexos;
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    GravarStream(stream);
    const QByteArray bytes = stream.data();
    dono.EnviarEmail(sPara, sAssunto, sMensagem, sCC, arquivos, &bytes, NumID() + kSufixo, sReplyTo,
                     {});
}

// ---- TContratos ----

TContratos::TContratos(TFxCIOT* owner) : owner_(owner) {
    if (!owner_)
        throw EFxCIOTException(QStringLiteral("AOwner deve ser do tipo TFxCIOT"));
}

TContratos::~TContratos() = default;

TConfiguracoesCIOT& TContratos::Configuracoes() const {
    return owner_->Configuracoes();
}

TContrato& TContratos::Add() {
    itens_.push_back(std::make_unique<TContrato>(*this));
    return *itens_.back();
}

TContrato& TContratos::Insert(int index) {
    auto it = itens_.insert(itens_.begin() + std::clamp<qsizetype>(index, 0, Count()),
                            std::make_unique<TContrato>(*this));
    return **it;
}

void TContratos::SetItem(int, const TContrato&) {
    NaoImplementado("Assign");
}

void TContratos::GerarCIOT() {
    for (auto& c : itens_)
        c->GerarXML();
}

void TContratos::Assinar() {
    for (auto& c : itens_)
        c->Assinar();
}

QString TContratos::GerarIni() {
    return itens_.empty() ? QString() : itens_.front()->GerarCIOTIni();
}

bool TContratos::LoadFromString(const QString& aXMLString, bool /*aGerarCIOT*/) {
    static const QString fecha = QStringLiteral("</CIOT>");
    QString resto = aXMLString;
    qsizetype pos;
    while ((pos = resto.indexOf(fecha)) >= 0) {
        const QString parte = resto.left(pos + fecha.size());
        resto = resto.mid(pos + fecha.size()).trimmed();
        Add().LerXML(parte);
    }
    return Count() > 0;
}

bool TContratos::LoadFromFile(const QString& caminhoArquivo, bool aGerarCIOT) {
    QFile f(caminhoArquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EFxCIOTException(QStringLiteral("Arquivo não encontrado: ") + caminhoArquivo);
    const int antes = Count();
    const bool ok = LoadFromString(DecodificarBytes(f.readAll()), aGerarCIOT);
    if (ok)
        for (int i = antes; i < Count(); ++i)
            Items(i).NomeArq = caminhoArquivo;
    return ok;
}

bool TContratos::LoadFromStream(QIODevice& stream, bool aGerarCIOT) {
    stream.seek(0);
    return LoadFromString(DecodificarBytes(stream.readAll()), aGerarCIOT);
}

bool TContratos::LoadFromIni(const QString&) {
    NaoImplementado("LoadFromIni");
}

bool TContratos::GravarXML(const QString& pathNomeArquivo) {
    QString nome, pasta;
    if (!pathNomeArquivo.isEmpty()) {
        const std::filesystem::path p = Caminho(pathNomeArquivo);
        nome = Texto(p.filename());
        pasta = Texto(p.parent_path());
    }
    bool ok = true;
    for (auto& item : itens_) {
        ok = item->GravarXML(nome, pasta);
        if (!ok)
            break;
    }
    return ok;
}

}  // namespace transport::ciot
