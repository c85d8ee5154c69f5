/*
 * Holds a component's settings in five groups and moves them between memory, an INI file and the
 * security facade. TConfiguracoes owns the groups and runs Assign, GravarIni and LerIni over them
 * in one fixed order; each group does its part by walking the static field table from its Campos.
 * Many setters also pass their value to the facade, so reading or copying settings updates it as
 * well. SessaoIni and ChaveCryptINI must be set before the INI calls: without the first the
 * component's own fields are skipped, without the second secrets are not written and are read as
 * empty.
 */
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
#include "dfe/config/core/campos_ini.h"
#include "dfe/config/core/ini_segredo.h"
#include "dfe/config/core/leitura_ini.h"
#include "dfe/security/core/dfe_ssl.h"
#include "platform/base/ini_file.h"

namespace dfe {

using platform::base::TIniFile;

namespace {

struct UFItem {
    const char* sigla;
    int codigo;
};
// The state abbreviations SetUF accepts, with the numeric code of each. The comparison is exact,
// so "SP" gives 35 while "sp" is not found.
constexpr UFItem kUFs[] = {{"AC", 12}, {"AL", 27}, {"AP", 16}, {"AM", 13}, {"BA", 29}, {"CE", 23},
                           {"DF", 53}, {"ES", 32}, {"GO", 52}, {"MA", 21}, {"MT", 51}, {"MS", 50},
                           {"MG", 31}, {"PA", 15}, {"PB", 25}, {"PR", 41}, {"PE", 26}, {"PI", 22},
                           {"RJ", 33}, {"RN", 24}, {"RS", 43}, {"RO", 11}, {"RR", 14}, {"SC", 42},
                           {"SP", 35}, {"SE", 28}, {"TO", 17}};

// Trims the path and ends it with one slash if it has none: "/srv/Docs" becomes "/srv/Docs/". An
// empty path stays empty, since a lone slash would mean the root folder.
QString ComDelimitador(const QString& path) {
    QString p = path.trimmed();
    if (!p.isEmpty() && !p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return p;
}

// Removes every trailing slash, so "/a//" becomes "/a", but stops at one character to keep the
// root "/" intact.
QString SemDelimitador(const QString& path) {
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

// Applying it twice with the same key gives the data back. The key repeats, so byte 32 of the data
// meets byte 0 of a 32-byte key; an empty key would divide by zero unless the data is empty too.
QByteArray Xor(const QByteArray& data, const QByteArray& key) {
    QByteArray out = data;
    for (int i = 0; i < out.size(); ++i)
        out[i] = static_cast<char>(out[i] ^ key[i % key.size()]);
    return out;
}

}  // namespace

using ini::LerBool;
using ini::LerStr;

// Qt knows the program folder once an application object exists; before that the link
// /proc/self/exe, which Linux provides, is followed to the executable. The result ends in a slash,
// so file names can be appended directly.
QString PastaPrograma() {
    QString dir;
    if (QCoreApplication::instance())
        dir = QCoreApplication::applicationDirPath();
    else
        dir = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
    return ComDelimitador(dir);
}

// Null while the group has no configuration or the configuration has no owner; the setters then
// keep the value in the group alone.
TDFeSSL* TGrupoConf::SSL() const {
    return owner_ && owner_->Owner() ? &owner_->Owner()->SSL() : nullptr;
}

// A group written and read in its section by its field table alone (and copied by it).
#define DFE_CONF_GRAVAR_LER(Grupo)                            \
    void Grupo::GravarIni(TIniFile& ini) const {              \
        ini::Gravar(*this, Campos(), ini, owner_->SessaoIni); \
    }                                                         \
    void Grupo::LerIni(const TIniFile& ini) {                 \
        ini::Ler(*this, Campos(), ini, owner_->SessaoIni);    \
    }
// For groups whose whole state is in the field table. TWebServicesConf and TArquivosConf copy more
// than that, so each has an Assign of its own.
#define DFE_CONF_COPIAR_GRAVAR_LER(Grupo) \
    void Grupo::Assign(const Grupo& s) {  \
        ini::Copiar(*this, s, Campos());  \
    }                                     \
    DFE_CONF_GRAVAR_LER(Grupo)

// ---- general ----

namespace {

// The libraries each named set stands for; any other combination is libCustom.
struct TConjuntoSSL {
    TSSLLib lib;
    TSSLCryptLib crypt;
    TSSLHttpLib http;
    TSSLXmlSignLib xmlSign;
};

// The three library choices differ from row to row as a combination, so RecalcularSSLLib can match
// one row at most. A new row must keep that true, or the earlier of two equal ones would be
// reported.
constexpr TConjuntoSSL kConjuntosSSL[] = {
    {TSSLLib::libNone, TSSLCryptLib::cryNone, TSSLHttpLib::httpNone, TSSLXmlSignLib::xsNone},
    {TSSLLib::libOpenSSL, TSSLCryptLib::cryOpenSSL, TSSLHttpLib::httpOpenSSL,
     TSSLXmlSignLib::xsLibXml2},
    {TSSLLib::libCapicom, TSSLCryptLib::cryCapicom, TSSLHttpLib::httpWinINet,
     TSSLXmlSignLib::xsMsXmlCapicom},
    {TSSLLib::libCapicomSoap, TSSLCryptLib::cryCapicom, TSSLHttpLib::httpIndy,
     TSSLXmlSignLib::xsMsXmlCapicom},
    {TSSLLib::libWinCrypt, TSSLCryptLib::cryWinCrypt, TSSLHttpLib::httpWinHttp,
     TSSLXmlSignLib::xsLibXml2},
};

}  // namespace

// Chooses the three libraries of a named set through their own setters, so each choice also
// reaches the facade. A value without a row, such as libCustom, leaves the three choices as they
// are and changes just the name.
void TGeralConf::SetSSLLib(TSSLLib value) {
    // While this is true RecalcularSSLLib does nothing; otherwise the half-applied set would be
    // named libCustom between one setter and the next.
    definindoSSLLib_ = true;
    try {
        for (const TConjuntoSSL& c : kConjuntosSSL)
            if (c.lib == value) {
                SetSSLCryptLib(c.crypt);
                SetSSLHttpLib(c.http);
                SetSSLXmlSignLib(c.xmlSign);
            }
    } catch (...) {
        // The flag has to fall on a failure too, or later calls to the single setters would no
        // longer update sslLib_.
        definindoSSLLib_ = false;
        throw;
    }
    definindoSSLLib_ = false;
    // Reached when no setter raised, so a refused library leaves the former name in place.
    sslLib_ = value;
}

// Derives the set name from the three current choices. cryOpenSSL, httpOpenSSL and xsLibXml2 give
// libOpenSSL; changing the second to httpWinHttp matches no row and gives libCustom.
void TGeralConf::RecalcularSSLLib() {
    if (definindoSSLLib_)
        return;
    sslLib_ = TSSLLib::libCustom;
    for (const TConjuntoSSL& c : kConjuntosSSL)
        if (cryptLib_ == c.crypt && httpLib_ == c.http && xmlSignLib_ == c.xmlSign) {
            sslLib_ = c.lib;
            return;
        }
}

// The order matters: the facade first, then the field, then the set name, so that an exception
// from the facade leaves this group unchanged. The two setters below follow the same order.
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

// The number comes from the text of the code, not from the ordinal that the INI holds under
// FormaEmissao. A text that is not a number would give 0.
int TGeralConf::FormaEmissaoCodigo() const {
    return legTipoEmissaoToStr(FormaEmissao).toInt();
}

// The table is built on the first call and shared by every instance, so its functions take the
// group as an argument. SSLLib has no row: reading or copying the three library fields runs their
// setters, which work it out again.
const ini::TCampos<TGeralConf>& TGeralConf::Campos() {
    using G = TGeralConf;
    using ini::TSecao;
    // The library choices go through their setters, which forward them to the security
    // facade (a choice it refuses raises before it is stored).
    static const ini::TCampos<G> campos = {
        ini::PropriedadeEnum(TSecao::DFe, "SSLCryptLib", 5, &G::SSLCryptLib, &G::SetSSLCryptLib),
        ini::PropriedadeEnum(TSecao::DFe, "SSLHttpLib", 5, &G::SSLHttpLib, &G::SetSSLHttpLib),
        ini::PropriedadeEnum(TSecao::DFe, "SSLXmlSignLib", 5, &G::SSLXmlSignLib,
                             &G::SetSSLXmlSignLib),
        ini::CampoEnum(TSecao::Sessao, "FormaEmissao", &G::FormaEmissao,
                       MemberCount<TFxTipoEmissao>()),
        ini::Campo(TSecao::Sessao, "SalvarGer", &G::Salvar),
        ini::Campo(TSecao::Sessao, "ExibirErroSchema", &G::ExibirErroSchema),
        ini::Campo(TSecao::Sessao, "FormatoAlerta", &G::FormatoAlerta),
        ini::Campo(TSecao::Sessao, "RetirarAcentos", &G::RetirarAcentos),
        ini::Campo(TSecao::Sessao, "RetirarEspacos", &G::RetirarEspacos),
        ini::Campo(TSecao::Sessao, "IdentarXML", &G::IdentarXML),
        ini::Campo(TSecao::Sessao, "ValidarDigest", &G::ValidarDigest),
    };
    return campos;
}

DFE_CONF_COPIAR_GRAVAR_LER(TGeralConf)

// ---- web services ----

void TWebServicesConf::SetUF(const QString& value) {
    // An abbreviation that is not found leaves both uf_ and ufCodigo_ as they were, so the two
    // keep describing the same state.
    for (const auto& uf : kUFs) {
        if (value == QLatin1String(uf.sigla)) {
            uf_ = value;
            ufCodigo_ = uf.codigo;
            return;
        }
    }
}

// Converts the text of the environment code to a number; the INI holds the ordinal instead, so the
// two must not be interchanged.
int TWebServicesConf::AmbienteCodigo() const {
    return legTipoAmbienteToStr(Ambiente).toInt();
}

namespace {

// Keeps a connection setting and passes it on to the security facade when there is one.
template <class Valor>
void Repassar(TDFeSSL* ssl, Valor& campo, const Valor& valor, Valor TDFeSSL::*destino) {
    // Chosen when the last argument points to a data member of the facade. The group's copy is set
    // in either case, so it can be read back without a facade.
    campo = valor;
    if (ssl)
        ssl->*destino = valor;
}

// The same for a setting the facade takes through its own setter.
template <class Valor>
void Repassar(TDFeSSL* ssl, Valor& campo, const Valor& valor,
              void (TDFeSSL::*definir)(const Valor&)) {
    // Chosen when the last argument points to a member function. The field takes the value before
    // the facade's setter runs, the reverse of the library choices in TGeralConf.
    campo = valor;
    if (ssl)
        (ssl->*definir)(valor);
}

}  // namespace

void TWebServicesConf::SetProxyHost(const QString& v) {
    Repassar(SSL(), proxyHost_, v, &TDFeSSL::ProxyHost);
}
void TWebServicesConf::SetTimeOut(int v) {
    Repassar(SSL(), timeOut_, v, &TDFeSSL::TimeOut);
}
void TWebServicesConf::SetProxyPort(const QString& v) {
    Repassar(SSL(), proxyPort_, v, &TDFeSSL::ProxyPort);
}
void TWebServicesConf::SetTimeOutPorThread(bool v) {
    Repassar(SSL(), timeOutPorThread_, v, &TDFeSSL::TimeOutPorThread);
}
void TWebServicesConf::SetProxyUser(const QString& v) {
    Repassar(SSL(), proxyUser_, v, &TDFeSSL::ProxyUser);
}
void TWebServicesConf::SetSSLType(TSSLType v) {
    Repassar(SSL(), sslType_, v, &TDFeSSL::SSLType);
}
void TWebServicesConf::SetProxyPass(const QString& v) {
    Repassar(SSL(), proxyPass_, v, &TDFeSSL::ProxyPass);
}
// The trimmed path is both stored and forwarded, so the group and the facade hold the same text.
void TWebServicesConf::SetArquivoCA(const QString& v) {
    arquivoCA_ = v.trimmed();
    if (auto* ssl = SSL())
        ssl->SetArquivoCA(arquivoCA_);
}

// Reads the service file the files group names. No name, a missing file, one that cannot be opened
// and an empty one all give an empty text, which LerParams takes as the sign to use the built-in
// addresses.
QString TWebServicesConf::LerParamsIniServicos() const {
    const QString name = owner_->Arquivos().IniServicos().trimmed();
    if (name.isEmpty() || !QFileInfo::exists(name))
        return QString();
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Needs ResourceName to be set; a name without a matching resource gives an empty text instead of
// an error.
QString TWebServicesConf::LerParamsInterno() const {
    // The built-in service addresses of a family are a Qt resource named after it.
    QFile f(QStringLiteral(":/") + ResourceName);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Fills Params with the lines of the external service file or, when that yields nothing, of the
// built-in resource. The two sources are not merged: an external file with some content replaces
// the resource entirely.
void TWebServicesConf::LerParams() {
    QString content = LerParamsIniServicos();
    if (content.isEmpty())
        content = LerParamsInterno();
    // Done before the split, as each line of a file with Windows line ends would otherwise keep a
    // carriage return at its end.
    content.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Params = content.split(QLatin1Char('\n'));
    // A final line break makes split return an extra empty entry: "A\nB\n" gives A, B and an empty
    // text, and the last is dropped. With no content at all the one empty entry goes too and
    // Params ends up empty.
    if (!Params.isEmpty() && Params.last().isEmpty())
        Params.removeLast();
}

const ini::TCampos<TWebServicesConf>& TWebServicesConf::Campos() {
    using W = TWebServicesConf;
    using ini::TSecao;
    // Rows made with Propriedade or PropriedadeEnum go through the setters, so loading a file also
    // hands the proxy, timeout and protocol values to the facade. ResourceName and Params have no
    // row and are handled in Assign.
    static const ini::TCampos<W> campos = {
        ini::Propriedade(TSecao::DFe, "UF", &W::UF, &W::SetUF),
        ini::CampoEnum(TSecao::DFe, "TimeZone.Modo", &W::TimeZoneModo, 3),
        ini::Campo(TSecao::DFe, "TimeZone.Str", &W::TimeZoneStr),
        ini::Propriedade(TSecao::Proxy, "Servidor", &W::ProxyHost, &W::SetProxyHost),
        ini::Propriedade(TSecao::Proxy, "Porta", &W::ProxyPort, &W::SetProxyPort),
        ini::Propriedade(TSecao::Proxy, "Usuario", &W::ProxyUser, &W::SetProxyUser),
        ini::Segredo<W>(
            TSecao::Proxy, "Senha", [](const W& w) { return w.proxyPass_.toUtf8(); },
            [](W& w, const QByteArray& v) { w.SetProxyPass(QString::fromUtf8(v)); },
            [](W& w, const W& o) { w.SetProxyPass(o.proxyPass_); }),
        // An environment outside the type raises when the caller validates, else it is left.
        {TSecao::Sessao, "Ambiente",
         [](const W& w, TIniFile& ini, const QString& s, const QString& k) {
             // The ordinal is written, matching the 0 or 1 that the reader below accepts.
             ini.WriteInteger(s, k, static_cast<int>(w.Ambiente));
         },
         [](W& w, const TIniFile& ini, const QString& s, const QString& k, bool validar) {
             // A missing key is not an error even under strict reading; the current environment
             // stays.
             if (!ini.ValueExists(s, k))
                 return;
             // The raw text is fetched beside the number so that the exception can quote what the
             // file really holds.
             const QString text = ini.ReadString(s, k, QString());
             // The default of -1 lies outside the two accepted ordinals, so a value that falls
             // back to it counts as invalid and not as environment 0.
             const int n = ini.ReadInteger(s, k, -1);
             if (n == 0 || n == 1)
                 w.Ambiente = static_cast<TFxTipoAmbiente>(n);
             else if (validar)
                 throw EFxConversaoEnumeradoException(
                     text + QStringLiteral(" não é valor válido para TFxTipoAmbiente"));
         },
         [](W& w, const W& o) { w.Ambiente = o.Ambiente; }},
        ini::Campo(TSecao::Sessao, "SalvarWS", &W::Salvar),
        ini::Propriedade(TSecao::Sessao, "Timeout", &W::TimeOut, &W::SetTimeOut),
        ini::Propriedade(TSecao::Sessao, "TimeoutPorThread", &W::TimeOutPorThread,
                         &W::SetTimeOutPorThread),
        ini::Campo(TSecao::Sessao, "Visualizar", &W::Visualizar),
        ini::Campo(TSecao::Sessao, "AjustaAguardaConsultaRet", &W::AjustaAguardaConsultaRet),
        ini::Campo(TSecao::Sessao, "AguardarConsultaRet", &W::AguardarConsultaRet),
        ini::Propriedade(TSecao::Sessao, "IntervaloTentativas", &W::IntervaloTentativas,
                         &W::SetIntervaloTentativas),
        ini::Propriedade(TSecao::Sessao, "Tentativas", &W::Tentativas, &W::SetTentativas),
        ini::PropriedadeEnum(TSecao::Sessao, "SSLType", 8, &W::SSLType, &W::SetSSLType),
        ini::Propriedade(TSecao::Sessao, "ArquivoCA", &W::ArquivoCA, &W::SetArquivoCA),
        ini::Campo(TSecao::Sessao, "QuebradeLinha", &W::QuebradeLinha),
    };
    return campos;
}

// ResourceName and Params are not INI settings, so the table does not carry them and they are
// copied by hand after it.
void TWebServicesConf::Assign(const TWebServicesConf& s) {
    ini::Copiar(*this, s, Campos());
    ResourceName = s.ResourceName;
    Params = s.Params;
}

void TWebServicesConf::GravarIni(TIniFile& ini) const {
    ini::Gravar(*this, Campos(), ini, owner_->SessaoIni);
}

// The strictness flag has an effect on the Ambiente row alone; the other rows of this table ignore
// it.
void TWebServicesConf::LerIni(const TIniFile& ini, bool validarAmbiente) {
    ini::Ler(*this, Campos(), ini, owner_->SessaoIni, validarAmbiente);
}

// ---- certificates ----

void TCertificadosConf::SetURLPFX(const QString& v) {
    Repassar(SSL(), urlPFX_, v, &TDFeSSL::SetURLPFX);
}
void TCertificadosConf::SetArquivoPFX(const QString& v) {
    Repassar(SSL(), arquivoPFX_, v, &TDFeSSL::SetArquivoPFX);
}
void TCertificadosConf::SetNumeroSerie(const QString& v) {
    // Without spaces, in capitals.
    QString n = v;
    // Removes white space inside the number as well as around it, tabs and line breaks included: "
    // 0a 1b " is stored and forwarded as "0A1B".
    n.remove(QRegularExpression(QStringLiteral("\\s")));
    Repassar(SSL(), numeroSerie_, n.toUpper().trimmed(), &TDFeSSL::SetNumeroSerie);
}
void TCertificadosConf::SetDadosPFX(const QByteArray& v) {
    Repassar(SSL(), dadosPFX_, v, &TDFeSSL::SetDadosPFX);
}
void TCertificadosConf::SetPastaCertificados(const QString& v) {
    Repassar(SSL(), pastaCertificados_, v.trimmed(), &TDFeSSL::PastaCertificados);
}
void TCertificadosConf::SetModuloPKCS11(const QString& v) {
    Repassar(SSL(), moduloPKCS11_, v.trimmed(), &TDFeSSL::ModuloPKCS11);
}
// The folder goes to the facade's trust object and not to the facade itself, so Repassar does not
// fit here.
void TCertificadosConf::SetPastaConfianca(const QString& v) {
    pastaConfianca_ = v.trimmed();
    if (auto* ssl = SSL())
        ssl->Confianca().SetPastaAdicional(pastaConfianca_);
}
// Undoes the mask SetSenha applied. An empty key means that no password has been set yet, and it
// must be caught here because Xor takes a remainder by the key length.
QByteArray TCertificadosConf::Senha() const {
    return senhaChave_.isEmpty() ? QByteArray() : Xor(senhaCifrada_, senhaChave_);
}
// Keeps the password masked with a 32-byte key that is drawn anew on each call, so the key and the
// masked text must be replaced together. An empty password still gets a key, and Senha then gives
// an empty result.
void TCertificadosConf::SetSenha(const QByteArray& v) {
    senhaChave_ = QByteArray(32, '\0');
    RAND_bytes(reinterpret_cast<unsigned char*>(senhaChave_.data()), senhaChave_.size());
    senhaCifrada_ = Xor(v, senhaChave_);
    // The facade receives the password itself, not the masked form.
    if (auto* ssl = SSL())
        ssl->SetSenha(v);
}

const ini::TCampos<TCertificadosConf>& TCertificadosConf::Campos() {
    using C = TCertificadosConf;
    using ini::TSecao;
    // The rows run in order, so on reading the certificate's address, file and data are set before
    // its password. The password is copied through Senha and SetSenha, which gives the target a
    // key of its own instead of sharing the source's.
    static const ini::TCampos<C> campos = {
        ini::Propriedade(TSecao::DFe, "URLPFX", &C::URLPFX, &C::SetURLPFX),
        ini::Propriedade(TSecao::DFe, "ArquivoPFX", &C::ArquivoPFX, &C::SetArquivoPFX),
        // The certificate itself, as Base64; read whether present or not (missing: none).
        {TSecao::DFe, "DadosPFX",
         [](const C& c, TIniFile& ini, const QString& s, const QString& k) {
             // Base64 turns the binary certificate into plain ASCII, so the Latin-1 conversion
             // here and on reading loses nothing.
             ini.WriteString(s, k, QString::fromLatin1(c.dadosPFX_.toBase64()));
         },
         [](C& c, const TIniFile& ini, const QString& s, const QString& k, bool) {
             c.SetDadosPFX(QByteArray::fromBase64(ini.ReadString(s, k, QString()).toLatin1()));
         },
         [](C& c, const C& o) { c.SetDadosPFX(o.dadosPFX_); }},
        ini::Segredo<C>(
            TSecao::DFe, "Senha", [](const C& c) { return c.Senha(); },
            [](C& c, const QByteArray& v) { c.SetSenha(v); },
            [](C& c, const C& o) { c.SetSenha(o.Senha()); }),
        ini::Propriedade(TSecao::DFe, "NumeroSerie", &C::NumeroSerie, &C::SetNumeroSerie),
        ini::Campo(TSecao::DFe, "VerificarValidade", &C::VerificarValidade),
        ini::Propriedade(TSecao::DFe, "PastaCertificados", &C::PastaCertificados,
                         &C::SetPastaCertificados),
        ini::Propriedade(TSecao::DFe, "ModuloPKCS11", &C::ModuloPKCS11, &C::SetModuloPKCS11),
        ini::Propriedade(TSecao::DFe, "PastaConfianca", &C::PastaConfianca, &C::SetPastaConfianca),
    };
    return campos;
}

DFE_CONF_COPIAR_GRAVAR_LER(TCertificadosConf)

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
    // Reached by a value that matches none of the cases.
    return QString();
}

// Sets the default folders beside the program. The owner must not be null, and its web services
// group must exist already, because the service file takes its name from ResourceName: a name X
// gives X.ini in the program folder.
TArquivosConf::TArquivosConf(TConfiguracoes* owner) : TGrupoConf(owner) {
    const QString pasta = PastaPrograma();
    pathSalvar_ = pasta + QStringLiteral("Docs");
    pathSchemas_ = pasta + QStringLiteral("Schemas");
    iniServicos_ = pasta + owner->WebServices().ResourceName + QStringLiteral(".ini");
}

// The delimiter is added on reading, not on storing, so pathSalvar_ keeps the text as it was
// given.
QString TArquivosConf::PathSalvar() const {
    return ComDelimitador(pathSalvar_);
}
QString TArquivosConf::PathSchemas() const {
    return ComDelimitador(pathSchemas_);
}

// A day level exists only beneath a month level, so switching the month off switches the day off
// as well. SetSepararPorDia keeps the same rule from the other side by switching the month on.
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

// Builds a folder from the base path and one level per entry of OrdenacaoPath, creates it and
// returns it. With CNPJ, year, month and literal switched on, base "/d", CNPJ 123, a date in March
// 2024 and the literal "Down" give "/d/123/2024/03/Down". An empty aPath means PathSalvar.
QString TArquivosConf::GetPath(const QString& aPath, const QString& aLiteral, const QString& cnpj,
                               const QString& ie, const QDateTime& data,
                               const QString& modeloDescr) {
    QString dir = SemDelimitador(aPath.isEmpty() ? PathSalvar() : aPath);
    // An order that is already set takes precedence over the switches. The list built here stays
    // in the member, so later calls use it as it stands; with every switch off it remains empty
    // and is tested again next time.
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
        // A separator inside a text would open a further level, so "12/34" becomes the single
        // level "1234".
        safe.remove(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")));
        // The names "." and ".." are dropped because they would stay in the folder or climb out of
        // it; an empty text would leave a double slash.
        if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
            return;
        dir += QLatin1Char('/') + safe;
    };
    for (const TTagOrdenacaoPath item : OrdenacaoPath) {
        switch (item) {
            case TTagOrdenacaoPath::opCNPJ: {
                QString doc = SomenteAlfanumericos(cnpj);
                // Without a CNPJ from the document the one in the certificate is used; when that
                // is empty too, the level is left out.
                if (doc.isEmpty() && owner_->Owner())
                    doc = SomenteAlfanumericos(owner_->Owner()->SSL().CertCNPJ());
                if (!doc.isEmpty())
                    nivel(doc);
                break;
            }
            case TTagOrdenacaoPath::opModelo:
                // The given description comes first, then the component's own model name. With
                // neither, the text is empty and nivel adds nothing.
                nivel(!modeloDescr.isEmpty() || !owner_->Owner()
                          ? modeloDescr
                          : owner_->Owner()->GetNomeModeloDFe());
                break;
            case TTagOrdenacaoPath::opData: {
                // A missing or invalid date files the document under today.
                const QDate d = data.isValid() ? data.date() : QDate::currentDate();
                const QString ano = d.toString(QStringLiteral("yyyy"));
                const QString mes = d.toString(QStringLiteral("MM"));
                if (porAno_)
                    nivel(ano);
                if (porMes_) {
                    // Beneath a year folder the month stands alone, as in "2024/03"; without one
                    // it carries the year, "202403", so that the same month of two years does not
                    // share a folder.
                    nivel(porAno_ ? mes : ano + mes);
                    if (porDia_)
                        nivel(d.toString(QStringLiteral("dd")));
                }
                break;
            }
            case TTagOrdenacaoPath::opLiteral:
                // Skipped when the path already ends in the literal, so a base of "/d/Down" does
                // not become "/d/Down/Down".
                if (!aLiteral.isEmpty() && !dir.endsWith(aLiteral))
                    nivel(aLiteral);
                break;
            case TTagOrdenacaoPath::opIE: {
                // Just the digits of the registration count: "12.345-6" gives "123456", and a text
                // without digits adds no level.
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
    // Creates the missing parent folders too, and a folder that already exists is no error.
    QDir().mkpath(dir);
    return dir;
}

// Puts the name level directly under the download folder and lets GetPath add the usual levels
// beneath it. The literal "Down" appears when the level order includes opLiteral.
QString TArquivosConf::GetPathDownload(const QString& xNome, const QString& cnpj, const QString& ie,
                                       const QDateTime& data) {
    // The default is stored and not just used, so from then on it is also what GravarIni writes
    // under Download.PathDownload.
    if (DownloadDFe.PathDownload.isEmpty())
        DownloadDFe.PathDownload = PathSalvar();
    QString base = SemDelimitador(DownloadDFe.PathDownload);
    const QString nome = SomenteAlfanumericos(xNome);
    if (DownloadDFe.SepararPorNome && !nome.isEmpty())
        base += QLatin1Char('/') + nome;
    return GetPath(base, QStringLiteral("Down"), cnpj, ie, data);
}

// Works as GetPathDownload does, with the literal "Evento" and, when literals are on, a last level
// named after the event type.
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
        // An event type without a name adds no level, so its files stay in the folder GetPath
        // returned.
        if (!evento.isEmpty())
            dir += QLatin1Char('/') + evento;
    }
    // GetPath created its own folder before the event level was added, so the longer path needs a
    // call of its own.
    QDir().mkpath(dir);
    return dir;
}

const ini::TCampos<TArquivosConf>& TArquivosConf::Campos() {
    using A = TArquivosConf;
    using ini::TSecao;
    // The folders are written with their trailing delimiter and read as they stand.
    const auto pasta = [](const char* chave, QString A::*m, QString (A::*get)() const) {
        // Writing goes through the getter, which adds the delimiter, while reading and copying
        // touch the field itself; PathSalvar and PathSchemas add the delimiter again when asked.
        return ini::TCampo<A>{TSecao::Sessao, chave,
                              [get](const A& a, TIniFile& ini, const QString& s, const QString& k) {
                                  ini.WriteString(s, k, (a.*get)());
                              },
                              [m](A& a, const TIniFile& ini, const QString& s, const QString& k,
                                  bool) { LerStr(ini, s, k, a.*m); },
                              [m](A& a, const A& o) { a.*m = o.*m; }};
    };
    // Makes a row that just writes. Its empty Ler and Copiar are passed over by the table walk,
    // because the SepararPorAno row reads and copies the month and day as well.
    const auto porData = [](const char* chave, bool A::*m) {
        return ini::TCampo<A>{TSecao::Sessao,
                              chave,
                              [m](const A& a, TIniFile& ini, const QString& s, const QString& k) {
                                  ini.WriteBool(s, k, a.*m);
                              },
                              {},
                              {}};
    };
    static const ini::TCampos<A> campos = {
        pasta("PathSalvar", &A::pathSalvar_, &A::PathSalvar),
        pasta("PathSchemas", &A::pathSchemas_, &A::PathSchemas),
        ini::Campo(TSecao::Sessao, "IniServicos", &A::iniServicos_),
        ini::Campo(TSecao::Sessao, "SalvarArq", &A::Salvar),
        ini::Campo(TSecao::Sessao, "AdicionarLiteral", &A::AdicionarLiteral),
        ini::Campo(TSecao::Sessao, "SepararPorCNPJ", &A::SepararPorCNPJ),
        ini::Campo(TSecao::Sessao, "SepararPorIE", &A::SepararPorIE),
        ini::Campo(TSecao::Sessao, "SepararPorModelo", &A::SepararPorModelo),
        // The year, month and day switches depend on each other: the three are read first
        // and then set in that order (with the year's field), so that a file holding only
        // some of them ends as it always did.
        {TSecao::Sessao, "SepararPorAno",
         [](const A& a, TIniFile& ini, const QString& s, const QString& k) {
             ini.WriteBool(s, k, a.porAno_);
         },
         [](A& a, const TIniFile& ini, const QString& s, const QString&, bool) {
             // The locals start from the current values, so a switch missing from the file keeps
             // its setting.
             bool ano = a.porAno_, mes = a.porMes_, dia = a.porDia_;
             LerBool(ini, s, QStringLiteral("SepararPorAno"), ano);
             LerBool(ini, s, QStringLiteral("SepararPorMes"), mes);
             LerBool(ini, s, QStringLiteral("SepararPorDia"), dia);
             a.SetSepararPorAno(ano);
             a.SetSepararPorMes(mes);
             // The day comes last and therefore wins: with month 0 and day 1 in the file, the
             // month setter clears both and this call switches both on again.
             a.SetSepararPorDia(dia);
         },
         [](A& a, const A& o) {
             a.SetSepararPorAno(o.porAno_);
             a.SetSepararPorMes(o.porMes_);
             a.SetSepararPorDia(o.porDia_);
         }},
        porData("SepararPorMes", &A::porMes_),
        porData("SepararPorDia", &A::porDia_),
        {TSecao::Sessao, "Download.PathDownload",
         [](const A& a, TIniFile& ini, const QString& s, const QString& k) {
             ini.WriteString(s, k, a.DownloadDFe.PathDownload);
         },
         [](A& a, const TIniFile& ini, const QString& s, const QString& k, bool) {
             LerStr(ini, s, k, a.DownloadDFe.PathDownload);
         },
         [](A& a, const A& o) { a.DownloadDFe.PathDownload = o.DownloadDFe.PathDownload; }},
        {TSecao::Sessao, "Download.SepararPorNome",
         [](const A& a, TIniFile& ini, const QString& s, const QString& k) {
             ini.WriteBool(s, k, a.DownloadDFe.SepararPorNome);
         },
         [](A& a, const TIniFile& ini, const QString& s, const QString& k, bool) {
             LerBool(ini, s, k, a.DownloadDFe.SepararPorNome);
         },
         [](A& a, const A& o) { a.DownloadDFe.SepararPorNome = o.DownloadDFe.SepararPorNome; }},
    };
    return campos;
}

// OrdenacaoPath has no INI key and is copied separately. An empty order copied from the source
// makes GetPath build one from the copied switches.
void TArquivosConf::Assign(const TArquivosConf& s) {
    ini::Copiar(*this, s, Campos());
    OrdenacaoPath = s.OrdenacaoPath;
}

DFE_CONF_GRAVAR_LER(TArquivosConf)

// ---- responsible technician ----

const ini::TCampos<TRespTecConf>& TRespTecConf::Campos() {
    using R = TRespTecConf;
    using ini::TSecao;
    // IdCSRT is stored as it is, while CSRT is written encrypted and just when there is a key.
    // Reading replaces CSRT in any case, so a file read without the key empties it.
    static const ini::TCampos<R> campos = {
        ini::Campo(TSecao::Sessao, "IdCSRT", &R::IdCSRT),
        ini::Segredo<R>(
            TSecao::Sessao, "CSRT", [](const R& r) { return r.CSRT.toUtf8(); },
            [](R& r, const QByteArray& v) { r.CSRT = QString::fromUtf8(v); },
            [](R& r, const R& o) { r.CSRT = o.CSRT; }),
    };
    return campos;
}

DFE_CONF_COPIAR_GRAVAR_LER(TRespTecConf)

// ---- configuration ----

TConfiguracoes::TConfiguracoes(TDonoConfiguracoes* owner, bool criarGrupos) : owner_(owner) {
    // With criarGrupos false the groups do not exist until CriarGrupos is called; Assign,
    // GravarIni and LerIni dereference them and must wait for that.
    if (criarGrupos)
        CriarGrupos();
}

TConfiguracoes::~TConfiguracoes() = default;

// The section name is set after construction, which is early enough because the groups look it up
// when they are written or read.
std::unique_ptr<TConfiguracoes> TConfiguracoes::CreateNomearSessao(TDonoConfiguracoes* owner,
                                                                   const QString& sessaoIni) {
    auto c = std::make_unique<TConfiguracoes>(owner);
    c->SessaoIni = sessaoIni;
    return c;
}

// The web services group has to come before the files group, whose constructor reads ResourceName
// from it.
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

// Copies group by group through the field tables, so the values also reach this configuration's
// own facade where setters forward them. SessaoIni and ChaveCryptINI are not copied: the target
// keeps its own section and key.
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

// When validarAmbiente makes an invalid environment raise, the general group and the web service
// rows before Ambiente have already changed, while the later groups are still unread.
void TConfiguracoes::LerIni(const TIniFile& ini, bool validarAmbiente) {
    geral_->LerIni(ini);
    webServices_->LerIni(ini, validarAmbiente);
    certificados_->LerIni(ini);
    arquivos_->LerIni(ini);
    respTec_->LerIni(ini);
}

// Loads the service parameters from a file the caller names. Unlike TWebServicesConf::LerParams
// there is no fallback: a file that is missing or cannot be opened raises, and Params keeps its
// former content.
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
    // A final line break leaves an empty last entry here, which TWebServicesConf::LerParams would
    // drop: "A\nB\n" gives three entries.
    webServices_->Params = content.split(QLatin1Char('\n'));
}

// Raises instead of returning the value readable. The secret fields test the key before calling,
// so saving without a key skips them and does not fail here.
QString TConfiguracoes::CifrarSegredo(const QByteArray& valor) const {
    if (ChaveCryptINI.isEmpty())
        throw EFxDFeException(QStringLiteral("Chave de criptografia do INI não informada"));
    return CifrarSegredoINI(valor, ChaveCryptINI);
}

QByteArray TConfiguracoes::DecifrarSegredo(const QString& texto) const {
    // Without the key nothing secret can be read: such values were never written by us.
    if (texto.trimmed().isEmpty() || ChaveCryptINI.isEmpty())
        return QByteArray();
    // A text that cannot be decrypted with this key counts as an empty secret, so loading the
    // remaining settings goes on.
    return DecifrarSegredoINI(texto, ChaveCryptINI).value_or(QByteArray());
}

}  // namespace dfe
