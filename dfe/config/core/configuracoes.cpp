#include "dfe/config/core/configuracoes.h"

#include <openssl/rand.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/base/core/validador_documento.h"
#include "dfe/codes/core/leg_conversao.h"
#include "dfe/config/core/ini_segredo.h"
#include "dfe/config/core/leitura_ini.h"
#include "dfe/security/core/dfe_ssl.h"
#include "platform/base/ini_file.h"

namespace dfe {

using platform::base::TIniFile;

namespace {

const QString kDFe = QStringLiteral("DFe");
const QString kProxy = QStringLiteral("Proxy");

struct UFItem {
    const char* sigla;
    int codigo;
};
constexpr UFItem kUFs[] = {{"AC", 12}, {"AL", 27}, {"AP", 16}, {"AM", 13}, {"BA", 29}, {"CE", 23},
                           {"DF", 53}, {"ES", 32}, {"GO", 52}, {"MA", 21}, {"MT", 51}, {"MS", 50},
                           {"MG", 31}, {"PA", 15}, {"PB", 25}, {"PR", 41}, {"PE", 26}, {"PI", 22},
                           {"RJ", 33}, {"RN", 24}, {"RS", 43}, {"RO", 11}, {"RR", 14}, {"SC", 42},
                           {"SP", 35}, {"SE", 28}, {"TO", 17}};

QString ComDelimitador(const QString& path) {
    QString p = path.trimmed();
    if (!p.isEmpty() && !p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return p;
}

QString SemDelimitador(const QString& path) {
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

QByteArray Xor(const QByteArray& data, const QByteArray& key) {
    QByteArray out = data;
    for (int i = 0; i < out.size(); ++i)
        out[i] = static_cast<char>(out[i] ^ key[i % key.size()]);
    return out;
}

}  // namespace

using ini::LerBool;
using ini::LerEnum;
using ini::LerStr;

QString PastaPrograma() {
    QString dir;
    if (QCoreApplication::instance())
        dir = QCoreApplication::applicationDirPath();
    else
        dir = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
    return ComDelimitador(dir);
}

TDFeSSL* TGrupoConf::SSL() const {
    return owner_ && owner_->Owner() ? &owner_->Owner()->SSL() : nullptr;
}

// ---- general ----

void TGeralConf::SetSSLLib(TSSLLib value) {
    definindoSSLLib_ = true;
    try {
        switch (value) {
            case TSSLLib::libNone:
                SetSSLCryptLib(TSSLCryptLib::cryNone);
                SetSSLHttpLib(TSSLHttpLib::httpNone);
                SetSSLXmlSignLib(TSSLXmlSignLib::xsNone);
                break;
            case TSSLLib::libOpenSSL:
                SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
                SetSSLHttpLib(TSSLHttpLib::httpOpenSSL);
                SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
                break;
            case TSSLLib::libCapicom:
                SetSSLCryptLib(TSSLCryptLib::cryCapicom);
                SetSSLHttpLib(TSSLHttpLib::httpWinINet);
                SetSSLXmlSignLib(TSSLXmlSignLib::xsMsXmlCapicom);
                break;
            case TSSLLib::libCapicomSoap:
                SetSSLCryptLib(TSSLCryptLib::cryCapicom);
                SetSSLHttpLib(TSSLHttpLib::httpIndy);
                SetSSLXmlSignLib(TSSLXmlSignLib::xsMsXmlCapicom);
                break;
            case TSSLLib::libWinCrypt:
                SetSSLCryptLib(TSSLCryptLib::cryWinCrypt);
                SetSSLHttpLib(TSSLHttpLib::httpWinHttp);
                SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
                break;
            case TSSLLib::libCustom:
                break;
        }
    } catch (...) {
        definindoSSLLib_ = false;
        throw;
    }
    definindoSSLLib_ = false;
    sslLib_ = value;
}

void TGeralConf::RecalcularSSLLib() {
    if (definindoSSLLib_)
        return;
    using C = TSSLCryptLib;
    using H = TSSLHttpLib;
    using X = TSSLXmlSignLib;
    if (cryptLib_ == C::cryNone && httpLib_ == H::httpNone && xmlSignLib_ == X::xsNone)
        sslLib_ = TSSLLib::libNone;
    else if (cryptLib_ == C::cryOpenSSL && httpLib_ == H::httpOpenSSL &&
             xmlSignLib_ == X::xsLibXml2)
        sslLib_ = TSSLLib::libOpenSSL;
    else if (cryptLib_ == C::cryCapicom && httpLib_ == H::httpWinINet &&
             xmlSignLib_ == X::xsMsXmlCapicom)
        sslLib_ = TSSLLib::libCapicom;
    else if (cryptLib_ == C::cryCapicom && httpLib_ == H::httpIndy &&
             xmlSignLib_ == X::xsMsXmlCapicom)
        sslLib_ = TSSLLib::libCapicomSoap;
    else if (cryptLib_ == C::cryWinCrypt && httpLib_ == H::httpWinHttp &&
             xmlSignLib_ == X::xsLibXml2)
        sslLib_ = TSSLLib::libWinCrypt;
    else
        sslLib_ = TSSLLib::libCustom;
}

void TGeralConf::SetSSLCryptLib(TSSLCryptLib value) {
    if (auto* ssl = SSL())
        ssl->SetSSLCryptLib(value);  // a value the facade refuses raises before it is stored
    cryptLib_ = value;
    RecalcularSSLLib();
}

void TGeralConf::SetSSLHttpLib(TSSLHttpLib value) {
    if (auto* ssl = SSL())
        ssl->SetSSLHttpLib(value);
    httpLib_ = value;
    RecalcularSSLLib();
}

void TGeralConf::SetSSLXmlSignLib(TSSLXmlSignLib value) {
    if (auto* ssl = SSL())
        ssl->SetSSLXmlSignLib(value);
    xmlSignLib_ = value;
    RecalcularSSLLib();
}

int TGeralConf::FormaEmissaoCodigo() const {
    return legTipoEmissaoToStr(FormaEmissao).toInt();
}

void TGeralConf::Assign(const TGeralConf& s) {
    SetSSLCryptLib(s.cryptLib_);
    SetSSLHttpLib(s.httpLib_);
    SetSSLXmlSignLib(s.xmlSignLib_);
    FormaEmissao = s.FormaEmissao;
    Salvar = s.Salvar;
    ExibirErroSchema = s.ExibirErroSchema;
    FormatoAlerta = s.FormatoAlerta;
    RetirarAcentos = s.RetirarAcentos;
    RetirarEspacos = s.RetirarEspacos;
    IdentarXML = s.IdentarXML;
    ValidarDigest = s.ValidarDigest;
}

void TGeralConf::GravarIni(TIniFile& ini) const {
    ini.WriteInteger(kDFe, "SSLCryptLib", static_cast<int>(cryptLib_));
    ini.WriteInteger(kDFe, "SSLHttpLib", static_cast<int>(httpLib_));
    ini.WriteInteger(kDFe, "SSLXmlSignLib", static_cast<int>(xmlSignLib_));
    const QString& s = owner_->SessaoIni;
    if (s.isEmpty())
        return;
    ini.WriteInteger(s, "FormaEmissao", static_cast<int>(FormaEmissao));
    ini.WriteBool(s, "SalvarGer", Salvar);
    ini.WriteBool(s, "ExibirErroSchema", ExibirErroSchema);
    ini.WriteString(s, "FormatoAlerta", FormatoAlerta);
    ini.WriteBool(s, "RetirarAcentos", RetirarAcentos);
    ini.WriteBool(s, "RetirarEspacos", RetirarEspacos);
    ini.WriteBool(s, "IdentarXML", IdentarXML);
    ini.WriteBool(s, "ValidarDigest", ValidarDigest);
}

void TGeralConf::LerIni(const TIniFile& ini) {
    TSSLCryptLib c = cryptLib_;
    TSSLHttpLib h = httpLib_;
    TSSLXmlSignLib x = xmlSignLib_;
    LerEnum(ini, kDFe, "SSLCryptLib", c, 5);
    LerEnum(ini, kDFe, "SSLHttpLib", h, 5);
    LerEnum(ini, kDFe, "SSLXmlSignLib", x, 5);
    SetSSLCryptLib(c);
    SetSSLHttpLib(h);
    SetSSLXmlSignLib(x);
    const QString& s = owner_->SessaoIni;
    if (s.isEmpty())
        return;
    LerEnum(ini, s, "FormaEmissao", FormaEmissao, MemberCount<TFxTipoEmissao>());
    LerBool(ini, s, "SalvarGer", Salvar);
    LerBool(ini, s, "ExibirErroSchema", ExibirErroSchema);
    LerStr(ini, s, "FormatoAlerta", FormatoAlerta);
    LerBool(ini, s, "RetirarAcentos", RetirarAcentos);
    LerBool(ini, s, "RetirarEspacos", RetirarEspacos);
    LerBool(ini, s, "IdentarXML", IdentarXML);
    LerBool(ini, s, "ValidarDigest", ValidarDigest);
}

// ---- web services ----

void TWebServicesConf::SetUF(const QString& value) {
    for (const auto& uf : kUFs) {
        if (value == QLatin1String(uf.sigla)) {
            uf_ = value;
            ufCodigo_ = uf.codigo;
            return;
        }
    }
}

int TWebServicesConf::AmbienteCodigo() const {
    return legTipoAmbienteToStr(Ambiente).toInt();
}

void TWebServicesConf::SetProxyHost(const QString& v) {
    proxyHost_ = v;
    if (auto* ssl = SSL())
        ssl->ProxyHost = v;
}
void TWebServicesConf::SetProxyPort(const QString& v) {
    proxyPort_ = v;
    if (auto* ssl = SSL())
        ssl->ProxyPort = v;
}
void TWebServicesConf::SetProxyUser(const QString& v) {
    proxyUser_ = v;
    if (auto* ssl = SSL())
        ssl->ProxyUser = v;
}
void TWebServicesConf::SetProxyPass(const QString& v) {
    proxyPass_ = v;
    if (auto* ssl = SSL())
        ssl->ProxyPass = v;
}
void TWebServicesConf::SetTimeOut(int v) {
    timeOut_ = v;
    if (auto* ssl = SSL())
        ssl->TimeOut = v;
}
void TWebServicesConf::SetTimeOutPorThread(bool v) {
    timeOutPorThread_ = v;
    if (auto* ssl = SSL())
        ssl->TimeOutPorThread = v;
}
void TWebServicesConf::SetSSLType(TSSLType v) {
    sslType_ = v;
    if (auto* ssl = SSL())
        ssl->SSLType = v;
}
void TWebServicesConf::SetArquivoCA(const QString& v) {
    arquivoCA_ = v.trimmed();
    if (auto* ssl = SSL())
        ssl->SetArquivoCA(arquivoCA_);
}

QString TWebServicesConf::LerParamsIniServicos() const {
    const QString name = owner_->Arquivos().IniServicos().trimmed();
    if (name.isEmpty() || !QFileInfo::exists(name))
        return QString();
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

QString TWebServicesConf::LerParamsInterno() const {
    // The built-in service addresses of a family are a Qt resource named after it.
    QFile f(QStringLiteral(":/") + ResourceName);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

void TWebServicesConf::LerParams() {
    QString content = LerParamsIniServicos();
    if (content.isEmpty())
        content = LerParamsInterno();
    content.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Params = content.split(QLatin1Char('\n'));
    if (!Params.isEmpty() && Params.last().isEmpty())
        Params.removeLast();
}

void TWebServicesConf::Assign(const TWebServicesConf& s) {
    Visualizar = s.Visualizar;
    SetUF(s.uf_);
    Ambiente = s.Ambiente;
    SetProxyHost(s.proxyHost_);
    SetProxyPort(s.proxyPort_);
    SetProxyUser(s.proxyUser_);
    SetProxyPass(s.proxyPass_);
    AguardarConsultaRet = s.AguardarConsultaRet;
    SetTentativas(s.tentativas_);
    SetIntervaloTentativas(s.intervalo_);
    AjustaAguardaConsultaRet = s.AjustaAguardaConsultaRet;
    Salvar = s.Salvar;
    SetTimeOut(s.timeOut_);
    SetTimeOutPorThread(s.timeOutPorThread_);
    QuebradeLinha = s.QuebradeLinha;
    SetSSLType(s.sslType_);
    SetArquivoCA(s.arquivoCA_);
    ResourceName = s.ResourceName;
    Params = s.Params;
    TimeZoneModo = s.TimeZoneModo;
    TimeZoneStr = s.TimeZoneStr;
}

void TWebServicesConf::GravarIni(TIniFile& ini) const {
    ini.WriteString(kDFe, "UF", uf_);
    ini.WriteInteger(kDFe, "TimeZone.Modo", static_cast<int>(TimeZoneModo));
    ini.WriteString(kDFe, "TimeZone.Str", TimeZoneStr);
    ini.WriteString(kProxy, "Servidor", proxyHost_);
    ini.WriteString(kProxy, "Porta", proxyPort_);
    ini.WriteString(kProxy, "Usuario", proxyUser_);
    if (!owner_->ChaveCryptINI.isEmpty())
        ini.WriteString(kProxy, "Senha", owner_->CifrarSegredo(proxyPass_.toUtf8()));
    const QString& s = owner_->SessaoIni;
    if (s.isEmpty())
        return;
    ini.WriteInteger(s, "Ambiente", static_cast<int>(Ambiente));
    ini.WriteBool(s, "SalvarWS", Salvar);
    ini.WriteInteger(s, "Timeout", timeOut_);
    ini.WriteBool(s, "TimeoutPorThread", timeOutPorThread_);
    ini.WriteBool(s, "Visualizar", Visualizar);
    ini.WriteBool(s, "AjustaAguardaConsultaRet", AjustaAguardaConsultaRet);
    ini.WriteInteger(s, "AguardarConsultaRet", static_cast<int>(AguardarConsultaRet));
    ini.WriteInteger(s, "IntervaloTentativas", static_cast<int>(intervalo_));
    ini.WriteInteger(s, "Tentativas", tentativas_);
    ini.WriteInteger(s, "SSLType", static_cast<int>(sslType_));
    ini.WriteString(s, "ArquivoCA", arquivoCA_);
    ini.WriteString(s, "QuebradeLinha", QuebradeLinha);
}

void TWebServicesConf::LerIni(const TIniFile& ini, bool validarAmbiente) {
    if (ini.ValueExists(kDFe, "UF"))
        SetUF(ini.ReadString(kDFe, "UF", uf_));
    LerEnum(ini, kDFe, "TimeZone.Modo", TimeZoneModo, 3);
    LerStr(ini, kDFe, "TimeZone.Str", TimeZoneStr);
    if (ini.ValueExists(kProxy, "Servidor"))
        SetProxyHost(ini.ReadString(kProxy, "Servidor", proxyHost_));
    if (ini.ValueExists(kProxy, "Porta"))
        SetProxyPort(ini.ReadString(kProxy, "Porta", proxyPort_));
    if (ini.ValueExists(kProxy, "Usuario"))
        SetProxyUser(ini.ReadString(kProxy, "Usuario", proxyUser_));
    SetProxyPass(QString::fromUtf8(owner_->DecifrarSegredo(ini.ReadString(kProxy, "Senha", ""))));
    const QString& s = owner_->SessaoIni;
    if (s.isEmpty())
        return;
    if (ini.ValueExists(s, "Ambiente")) {
        const QString text = ini.ReadString(s, "Ambiente", QString());
        const int n = ini.ReadInteger(s, "Ambiente", -1);
        if (n == 0 || n == 1)
            Ambiente = static_cast<TFxTipoAmbiente>(n);
        else if (validarAmbiente)
            throw EFxConversaoEnumeradoException(
                text + QStringLiteral(" não é valor válido para TFxTipoAmbiente"));
    }
    LerBool(ini, s, "SalvarWS", Salvar);
    if (ini.ValueExists(s, "Timeout"))
        SetTimeOut(ini.ReadInteger(s, "Timeout", timeOut_));
    if (ini.ValueExists(s, "TimeoutPorThread"))
        SetTimeOutPorThread(ini.ReadBool(s, "TimeoutPorThread", timeOutPorThread_));
    LerBool(ini, s, "Visualizar", Visualizar);
    LerBool(ini, s, "AjustaAguardaConsultaRet", AjustaAguardaConsultaRet);
    if (ini.ValueExists(s, "AguardarConsultaRet"))
        AguardarConsultaRet = static_cast<unsigned>(qMax(
            0, ini.ReadInteger(s, "AguardarConsultaRet", static_cast<int>(AguardarConsultaRet))));
    if (ini.ValueExists(s, "IntervaloTentativas"))
        SetIntervaloTentativas(static_cast<unsigned>(
            qMax(0, ini.ReadInteger(s, "IntervaloTentativas", static_cast<int>(intervalo_)))));
    if (ini.ValueExists(s, "Tentativas"))
        SetTentativas(ini.ReadInteger(s, "Tentativas", tentativas_));
    TSSLType t = sslType_;
    LerEnum(ini, s, "SSLType", t, 8);
    SetSSLType(t);
    if (ini.ValueExists(s, "ArquivoCA"))
        SetArquivoCA(ini.ReadString(s, "ArquivoCA", arquivoCA_));
    LerStr(ini, s, "QuebradeLinha", QuebradeLinha);
}

// ---- certificates ----

void TCertificadosConf::SetURLPFX(const QString& v) {
    urlPFX_ = v;
    if (auto* ssl = SSL())
        ssl->SetURLPFX(v);
}
void TCertificadosConf::SetArquivoPFX(const QString& v) {
    arquivoPFX_ = v;
    if (auto* ssl = SSL())
        ssl->SetArquivoPFX(v);
}
void TCertificadosConf::SetNumeroSerie(const QString& v) {
    QString n = v;
    n.remove(QRegularExpression(QStringLiteral("\\s")));
    numeroSerie_ = n.toUpper().trimmed();
    if (auto* ssl = SSL())
        ssl->SetNumeroSerie(numeroSerie_);
}
void TCertificadosConf::SetDadosPFX(const QByteArray& v) {
    dadosPFX_ = v;
    if (auto* ssl = SSL())
        ssl->SetDadosPFX(v);
}
void TCertificadosConf::SetPastaCertificados(const QString& v) {
    pastaCertificados_ = v.trimmed();
    if (auto* ssl = SSL())
        ssl->PastaCertificados = pastaCertificados_;
}
void TCertificadosConf::SetModuloPKCS11(const QString& v) {
    moduloPKCS11_ = v.trimmed();
    if (auto* ssl = SSL())
        ssl->ModuloPKCS11 = moduloPKCS11_;
}
QByteArray TCertificadosConf::Senha() const {
    return senhaChave_.isEmpty() ? QByteArray() : Xor(senhaCifrada_, senhaChave_);
}
void TCertificadosConf::SetSenha(const QByteArray& v) {
    senhaChave_ = QByteArray(32, '\0');
    RAND_bytes(reinterpret_cast<unsigned char*>(senhaChave_.data()), senhaChave_.size());
    senhaCifrada_ = Xor(v, senhaChave_);
    if (auto* ssl = SSL())
        ssl->SetSenha(v);
}

void TCertificadosConf::Assign(const TCertificadosConf& s) {
    SetURLPFX(s.urlPFX_);
    SetArquivoPFX(s.arquivoPFX_);
    SetDadosPFX(s.dadosPFX_);
    SetNumeroSerie(s.numeroSerie_);
    SetSenha(s.Senha());
    SetPastaCertificados(s.pastaCertificados_);
    SetModuloPKCS11(s.moduloPKCS11_);
    VerificarValidade = s.VerificarValidade;
}

void TCertificadosConf::GravarIni(TIniFile& ini) const {
    ini.WriteString(kDFe, "URLPFX", urlPFX_);
    ini.WriteString(kDFe, "ArquivoPFX", arquivoPFX_);
    ini.WriteString(kDFe, "DadosPFX", QString::fromLatin1(dadosPFX_.toBase64()));
    if (!owner_->ChaveCryptINI.isEmpty())
        ini.WriteString(kDFe, "Senha", owner_->CifrarSegredo(Senha()));
    ini.WriteString(kDFe, "NumeroSerie", numeroSerie_);
    ini.WriteBool(kDFe, "VerificarValidade", VerificarValidade);
    ini.WriteString(kDFe, "PastaCertificados", pastaCertificados_);
    ini.WriteString(kDFe, "ModuloPKCS11", moduloPKCS11_);
}

void TCertificadosConf::LerIni(const TIniFile& ini) {
    if (ini.ValueExists(kDFe, "URLPFX"))
        SetURLPFX(ini.ReadString(kDFe, "URLPFX", urlPFX_));
    if (ini.ValueExists(kDFe, "ArquivoPFX"))
        SetArquivoPFX(ini.ReadString(kDFe, "ArquivoPFX", arquivoPFX_));
    SetDadosPFX(QByteArray::fromBase64(ini.ReadString(kDFe, "DadosPFX", "").toLatin1()));
    SetSenha(owner_->DecifrarSegredo(ini.ReadString(kDFe, "Senha", "")));
    if (ini.ValueExists(kDFe, "NumeroSerie"))
        SetNumeroSerie(ini.ReadString(kDFe, "NumeroSerie", numeroSerie_));
    LerBool(ini, kDFe, "VerificarValidade", VerificarValidade);
    if (ini.ValueExists(kDFe, "PastaCertificados"))
        SetPastaCertificados(ini.ReadString(kDFe, "PastaCertificados", pastaCertificados_));
    if (ini.ValueExists(kDFe, "ModuloPKCS11"))
        SetModuloPKCS11(ini.ReadString(kDFe, "ModuloPKCS11", moduloPKCS11_));
}

// ---- files ----

QString TagOrdenacaoPathToDisplayName(TTagOrdenacaoPath tag) {
    switch (tag) {
        case TTagOrdenacaoPath::opNenhum:
            return QStringLiteral("(nenhum)");
        case TTagOrdenacaoPath::opCNPJ:
            return QStringLiteral("CNPJ");
        case TTagOrdenacaoPath::opModelo:
            return QStringLiteral("Modelo");
        case TTagOrdenacaoPath::opData:
            return QStringLiteral("Data");
        case TTagOrdenacaoPath::opLiteral:
            return QStringLiteral("Literal");
        case TTagOrdenacaoPath::opIE:
            return QStringLiteral("IE");
    }
    return QString();
}

TArquivosConf::TArquivosConf(TConfiguracoes* owner) : TGrupoConf(owner) {
    const QString pasta = PastaPrograma();
    pathSalvar_ = pasta + QStringLiteral("Docs");
    pathSchemas_ = pasta + QStringLiteral("Schemas");
    iniServicos_ = pasta + owner->WebServices().ResourceName + QStringLiteral(".ini");
}

QString TArquivosConf::PathSalvar() const {
    return ComDelimitador(pathSalvar_);
}
QString TArquivosConf::PathSchemas() const {
    return ComDelimitador(pathSchemas_);
}

void TArquivosConf::SetSepararPorMes(bool v) {
    porMes_ = v;
    if (!v)
        porDia_ = false;
}

void TArquivosConf::SetSepararPorDia(bool v) {
    porDia_ = v;
    if (v)
        porMes_ = true;
}

QString TArquivosConf::GetPath(const QString& aPath, const QString& aLiteral, const QString& cnpj,
                               const QString& ie, const QDateTime& data,
                               const QString& modeloDescr) {
    QString dir = SemDelimitador(aPath.isEmpty() ? PathSalvar() : aPath);
    if (OrdenacaoPath.empty()) {
        if (SepararPorCNPJ)
            OrdenacaoPath.push_back(TTagOrdenacaoPath::opCNPJ);
        if (SepararPorIE)
            OrdenacaoPath.push_back(TTagOrdenacaoPath::opIE);
        if (SepararPorModelo)
            OrdenacaoPath.push_back(TTagOrdenacaoPath::opModelo);
        if (porAno_ || porMes_ || porDia_)
            OrdenacaoPath.push_back(TTagOrdenacaoPath::opData);
        if (AdicionarLiteral)
            OrdenacaoPath.push_back(TTagOrdenacaoPath::opLiteral);
    }
    const auto nivel = [&](const QString& text) {
        // Levels come from documents and answers: keep only safe characters.
        QString safe = text;
        safe.remove(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")));
        if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
            return;
        dir += QLatin1Char('/') + safe;
    };
    for (const TTagOrdenacaoPath item : OrdenacaoPath) {
        switch (item) {
            case TTagOrdenacaoPath::opCNPJ: {
                QString doc = SomenteAlfanumericos(cnpj);
                if (doc.isEmpty() && owner_->Owner())
                    doc = SomenteAlfanumericos(owner_->Owner()->SSL().CertCNPJ());
                if (!doc.isEmpty())
                    nivel(doc);
                break;
            }
            case TTagOrdenacaoPath::opModelo:
                nivel(!modeloDescr.isEmpty() || !owner_->Owner()
                          ? modeloDescr
                          : owner_->Owner()->GetNomeModeloDFe());
                break;
            case TTagOrdenacaoPath::opData: {
                const QDate d = data.isValid() ? data.date() : QDate::currentDate();
                const QString ano = d.toString(QStringLiteral("yyyy"));
                const QString mes = d.toString(QStringLiteral("MM"));
                if (porAno_)
                    nivel(ano);
                if (porMes_) {
                    nivel(porAno_ ? mes : ano + mes);
                    if (porDia_)
                        nivel(d.toString(QStringLiteral("dd")));
                }
                break;
            }
            case TTagOrdenacaoPath::opLiteral:
                if (!aLiteral.isEmpty() && !dir.endsWith(aLiteral))
                    nivel(aLiteral);
                break;
            case TTagOrdenacaoPath::opIE: {
                QString digits;
                for (const QChar c : ie) {
                    if (c.isDigit())
                        digits += c;
                }
                if (!digits.isEmpty())
                    nivel(digits);
                break;
            }
            case TTagOrdenacaoPath::opNenhum:
                break;
        }
    }
    QDir().mkpath(dir);
    return dir;
}

QString TArquivosConf::GetPathDownload(const QString& xNome, const QString& cnpj, const QString& ie,
                                       const QDateTime& data) {
    if (DownloadDFe.PathDownload.isEmpty())
        DownloadDFe.PathDownload = PathSalvar();
    QString base = SemDelimitador(DownloadDFe.PathDownload);
    const QString nome = SomenteAlfanumericos(xNome);
    if (DownloadDFe.SepararPorNome && !nome.isEmpty())
        base += QLatin1Char('/') + nome;
    return GetPath(base, QStringLiteral("Down"), cnpj, ie, data);
}

QString TArquivosConf::GetPathDownloadEvento(TFxTipoEvento tipoEvento, const QString& xNome,
                                             const QString& cnpj, const QString& ie,
                                             const QDateTime& data) {
    if (DownloadDFe.PathDownload.isEmpty())
        DownloadDFe.PathDownload = PathSalvar();
    QString base = SemDelimitador(DownloadDFe.PathDownload);
    const QString nome = SomenteAlfanumericos(xNome);
    if (DownloadDFe.SepararPorNome && !nome.isEmpty())
        base += QLatin1Char('/') + nome;
    QString dir = GetPath(base, QStringLiteral("Evento"), cnpj, ie, data);
    if (AdicionarLiteral) {
        const QString evento = TipoEventoToNome(tipoEvento);
        if (!evento.isEmpty())
            dir += QLatin1Char('/') + evento;
    }
    QDir().mkpath(dir);
    return dir;
}

void TArquivosConf::Assign(const TArquivosConf& s) {
    pathSalvar_ = s.pathSalvar_;
    pathSchemas_ = s.pathSchemas_;
    SetIniServicos(s.iniServicos_);
    Salvar = s.Salvar;
    AdicionarLiteral = s.AdicionarLiteral;
    SepararPorCNPJ = s.SepararPorCNPJ;
    SepararPorIE = s.SepararPorIE;
    SepararPorModelo = s.SepararPorModelo;
    SetSepararPorAno(s.porAno_);
    SetSepararPorMes(s.porMes_);
    SetSepararPorDia(s.porDia_);
    OrdenacaoPath = s.OrdenacaoPath;
    DownloadDFe = s.DownloadDFe;
}

void TArquivosConf::GravarIni(TIniFile& ini) const {
    const QString& s = owner_->SessaoIni;
    if (s.isEmpty())
        return;
    ini.WriteString(s, "PathSalvar", PathSalvar());
    ini.WriteString(s, "PathSchemas", PathSchemas());
    ini.WriteString(s, "IniServicos", IniServicos());
    ini.WriteBool(s, "SalvarArq", Salvar);
    ini.WriteBool(s, "AdicionarLiteral", AdicionarLiteral);
    ini.WriteBool(s, "SepararPorCNPJ", SepararPorCNPJ);
    ini.WriteBool(s, "SepararPorIE", SepararPorIE);
    ini.WriteBool(s, "SepararPorModelo", SepararPorModelo);
    ini.WriteBool(s, "SepararPorAno", porAno_);
    ini.WriteBool(s, "SepararPorMes", porMes_);
    ini.WriteBool(s, "SepararPorDia", porDia_);
    ini.WriteString(s, "Download.PathDownload", DownloadDFe.PathDownload);
    ini.WriteBool(s, "Download.SepararPorNome", DownloadDFe.SepararPorNome);
}

void TArquivosConf::LerIni(const TIniFile& ini) {
    const QString& s = owner_->SessaoIni;
    if (s.isEmpty())
        return;
    LerStr(ini, s, "PathSalvar", pathSalvar_);
    LerStr(ini, s, "PathSchemas", pathSchemas_);
    LerStr(ini, s, "IniServicos", iniServicos_);
    LerBool(ini, s, "SalvarArq", Salvar);
    LerBool(ini, s, "AdicionarLiteral", AdicionarLiteral);
    LerBool(ini, s, "SepararPorCNPJ", SepararPorCNPJ);
    LerBool(ini, s, "SepararPorIE", SepararPorIE);
    LerBool(ini, s, "SepararPorModelo", SepararPorModelo);
    bool ano = porAno_, mes = porMes_, dia = porDia_;
    LerBool(ini, s, "SepararPorAno", ano);
    LerBool(ini, s, "SepararPorMes", mes);
    LerBool(ini, s, "SepararPorDia", dia);
    SetSepararPorAno(ano);
    SetSepararPorMes(mes);
    SetSepararPorDia(dia);
    LerStr(ini, s, "Download.PathDownload", DownloadDFe.PathDownload);
    LerBool(ini, s, "Download.SepararPorNome", DownloadDFe.SepararPorNome);
}

// ---- responsible technician ----

void TRespTecConf::Assign(const TRespTecConf& s) {
    IdCSRT = s.IdCSRT;
    CSRT = s.CSRT;
}

void TRespTecConf::GravarIni(TIniFile& ini) const {
    const QString& s = owner_->SessaoIni;
    if (s.isEmpty())
        return;
    ini.WriteInteger(s, "IdCSRT", IdCSRT);
    if (!owner_->ChaveCryptINI.isEmpty())
        ini.WriteString(s, "CSRT", owner_->CifrarSegredo(CSRT.toUtf8()));
}

void TRespTecConf::LerIni(const TIniFile& ini) {
    const QString& s = owner_->SessaoIni;
    if (s.isEmpty())
        return;
    if (ini.ValueExists(s, "IdCSRT"))
        IdCSRT = ini.ReadInteger(s, "IdCSRT", IdCSRT);
    CSRT = QString::fromUtf8(owner_->DecifrarSegredo(ini.ReadString(s, "CSRT", "")));
}

// ---- configuration ----

TConfiguracoes::TConfiguracoes(TDonoConfiguracoes* owner, bool criarGrupos) : owner_(owner) {
    if (criarGrupos)
        CriarGrupos();
}

TConfiguracoes::~TConfiguracoes() = default;

std::unique_ptr<TConfiguracoes> TConfiguracoes::CreateNomearSessao(TDonoConfiguracoes* owner,
                                                                   const QString& sessaoIni) {
    auto c = std::make_unique<TConfiguracoes>(owner);
    c->SessaoIni = sessaoIni;
    return c;
}

void TConfiguracoes::CriarGrupos() {
    geral_ = CreateGeralConf();
    webServices_ = CreateWebServicesConf();
    certificados_ = CreateCertificadosConf();
    arquivos_ = CreateArquivosConf();
    respTec_ = CreateRespTecConf();
}

std::unique_ptr<TGeralConf> TConfiguracoes::CreateGeralConf() {
    return std::make_unique<TGeralConf>(this);
}
std::unique_ptr<TWebServicesConf> TConfiguracoes::CreateWebServicesConf() {
    return std::make_unique<TWebServicesConf>(this);
}
std::unique_ptr<TCertificadosConf> TConfiguracoes::CreateCertificadosConf() {
    return std::make_unique<TCertificadosConf>(this);
}
std::unique_ptr<TArquivosConf> TConfiguracoes::CreateArquivosConf() {
    return std::make_unique<TArquivosConf>(this);
}
std::unique_ptr<TRespTecConf> TConfiguracoes::CreateRespTecConf() {
    return std::make_unique<TRespTecConf>(this);
}

void TConfiguracoes::Assign(const TConfiguracoes& s) {
    geral_->Assign(*s.geral_);
    webServices_->Assign(*s.webServices_);
    certificados_->Assign(*s.certificados_);
    arquivos_->Assign(*s.arquivos_);
    respTec_->Assign(*s.respTec_);
}

void TConfiguracoes::GravarIni(TIniFile& ini) const {
    geral_->GravarIni(ini);
    webServices_->GravarIni(ini);
    certificados_->GravarIni(ini);
    arquivos_->GravarIni(ini);
    respTec_->GravarIni(ini);
}

void TConfiguracoes::LerIni(const TIniFile& ini, bool validarAmbiente) {
    geral_->LerIni(ini);
    webServices_->LerIni(ini, validarAmbiente);
    certificados_->LerIni(ini);
    arquivos_->LerIni(ini);
    respTec_->LerIni(ini);
}

void TConfiguracoes::LerParams(const QString& nomeArqParams) {
    if (!QFileInfo::exists(nomeArqParams))
        throw EFxDFeException(QStringLiteral("Arquivo de Parâmetro não encontrado: ") +
                              nomeArqParams);
    QFile f(nomeArqParams);
    if (!f.open(QIODevice::ReadOnly))
        throw EFxDFeException(QStringLiteral("Arquivo de Parâmetro não encontrado: ") +
                              nomeArqParams);
    QString content = QString::fromUtf8(f.readAll());
    content.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    webServices_->Params = content.split(QLatin1Char('\n'));
}

QString TConfiguracoes::CifrarSegredo(const QByteArray& valor) const {
    if (ChaveCryptINI.isEmpty())
        throw EFxDFeException(QStringLiteral("Chave de criptografia do INI não informada"));
    return CifrarSegredoINI(valor, ChaveCryptINI);
}

QByteArray TConfiguracoes::DecifrarSegredo(const QString& texto) const {
    // Without the key nothing secret can be read: such values were never written by us.
    if (texto.trimmed().isEmpty() || ChaveCryptINI.isEmpty())
        return QByteArray();
    return DecifrarSegredoINI(texto, ChaveCryptINI).value_or(QByteArray());
}

}  // namespace dfe
